#include "experiments/plane/maths/plane_tasks.h"

#include "shell/maths/fraction.h"
#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gmpxx.h>

namespace plane {

namespace {

// A redraw that the generator could repeat forever (a scripted or broken
// source) stops after this many tries and takes a fixed fallback instead.
constexpr int kMaxDraws = 10000;

double Redraw(const std::function<double()>& draw, const std::function<bool(double)>& again, double fallback)
{
    for (int n = 0; n < kMaxDraws; ++n) {
        const double v = draw();
        if (!again(v)) return v;
    }
    return fallback;
}

// A single-precision value as the program shows it: seven significant digits.
QString SingleText(float v)
{
    return SignedText(QString::number(double(v), 'g', 7).toDouble());
}

// Task 8 in exact rationals: the product of the factors, the first applied
// on the right, is the shown matrix, each entry read as the one number it
// spells (0.2 is 1/5, 1/3 a third). An entry that spells no number fails.
bool ExactFactorsGive(const Answers& in, int count)
{
    using Exact = std::array<mpq_class, 4>;  // a11, a12, a21, a22
    Exact product{1, 0, 0, 1};
    for (int k = 0; k < count; ++k) {
        Exact f;
        for (int i = 0; i < 4; ++i) {
            const auto v = FracEntry(in.text2[22 + 4 * k + i]);
            if (!v) return false;
            f[i] = *v;
        }
        product = {f[0] * product[0] + f[1] * product[2], f[0] * product[1] + f[1] * product[3],
                   f[2] * product[0] + f[3] * product[2], f[2] * product[1] + f[3] * product[3]};
    }
    for (int i = 0; i < 4; ++i)
        if (product[i] != FracValue(in.label3[4 + i])) return false;
    return true;
}

}  // namespace

Mat2 Multiply(const Mat2& l, const Mat2& r)
{
    return {l.a11 * r.a11 + l.a12 * r.a21, l.a11 * r.a12 + l.a12 * r.a22, l.a21 * r.a11 + l.a22 * r.a21,
            l.a21 * r.a12 + l.a22 * r.a22};
}

std::array<QString, 4> GenerateT7()
{
    auto entry = [] { return Truncate(9 * Random() - 4); };
    const double a = Redraw(entry, [](double v) { return v == 0; }, 1);
    double c = Redraw(entry, [](double v) { return v == 0; }, 2);
    if (c == a) c = -a;

    std::array<QString, 4> out;
    out[0] = SignedText(0.5 * a);
    out[1] = SignedText(0.5 * c);

    // m is a tenth held in single precision; a drawn 0 becomes the double 0.3,
    // and then the products are doubles too.
    bool single = false;
    float mf = 0;
    double md = 0.3;
    for (int n = 0; n < kMaxDraws; ++n) {
        mf = float(TruncateDecimals(3 * Random() - 1, 1));
        single = mf != 0;
        md = single ? double(mf) : 0.3;
        const bool tooLarge = single ? std::fabs(mf * float(a)) > 2.0f || std::fabs(mf * float(c)) > 2.0f
                                     : std::fabs(md * a) > 2 || std::fabs(md * c) > 2;
        if (!tooLarge) break;
        // Past the last try the double 0.3 keeps both entries within 2.
        single = false;
        md = 0.3;
    }
    if (single) {
        out[2] = SingleText(mf * float(a));
        out[3] = SingleText(mf * float(c));
    } else {
        out[2] = SignedText(md * a);
        out[3] = SignedText(md * c);
    }
    return out;
}

std::array<QString, 4> GenerateT8()
{
    std::array<double, 4> e{};  // a11, a12, a21, a22
    int n = 0;
    for (;;) {
        for (double& x : e) x = Truncate(5 * Random() - 2);
        if (e[3] * e[0] - e[2] * e[1] != 0) break;
        if (++n >= kMaxDraws) {
            e = {2, 1, 1, -1};
            break;
        }
    }
    int zeros = 0;
    for (double x : e) zeros += x == 0;
    if (zeros == 2) {
        for (double& x : e)
            if (x == 0) {
                x = -2;
                break;
            }
    }
    if (e[0] == 1 && e[3] == 1)
        for (double& x : e) x = -x;
    std::array<QString, 4> out;
    for (int i = 0; i < 4; ++i) out[i] = GeneralText(e[i]);
    return out;
}

std::optional<int> FactorCount(const QString& countText)
{
    const std::optional<long> n = TypedWhole(countText);
    if (!n || *n < 1 || *n > 4) return std::nullopt;
    return int(*n);
}

int OpenFactorBoxes(const QString& countText) { return 4 * FactorCount(countText).value_or(0); }

bool AcceptedK(const QString& text)
{
    const TypedNumber v = ReadTypedNumber(text);
    if (v.isNumber()) return sgn(v.value) > 0 && v.value != 1;
    const QString t = AnswerText(text);
    return t.size() == 1 && t[0] >= QLatin1Char('a') && t[0] <= QLatin1Char('z');
}

bool SlopeMatches(const QString& typed, const QString& label2, const QString& label0)
{
    const double q = NumericValue(label2) / NumericValue(label0);
    const std::optional<double> k = AnswerDouble(typed, 0);
    if (!std::isfinite(q) || !k) return false;
    // The quotient of two shown decimals can miss the decimal slope by the
    // last bit (0.6 / 1.5 is just below 0.4); a relative allowance far below
    // any shown digit lets the right slope through.
    return std::fabs(*k - q) <= 1e-9 * std::max(1.0, std::fabs(q));
}

ItemBoxes BoxesOf(Item item)
{
    static const ItemBoxes boxes[ItemCount] = {{0, 3, 10},   {4, 7, 10},   {8, 11, 10}, {12, 15, 10},
                                               {16, 19, 10}, {20, 20, 10}, {21, 37, 40}};
    return boxes[item];
}

Marks Mark(const Answers& in)
{
    Marks m;
    // A box is compared by its value; an empty box is 0, and one that is no
    // number matches nothing.
    auto equals = [&](int first, double a, double b, double c, double d) {
        const double want[4] = {a, b, c, d};
        for (int i = 0; i < 4; ++i)
            if (AnswerDouble(in.text2[first + i], 0) != want[i]) return false;
        return true;
    };
    auto is = [&](int i, double want) { return AnswerDouble(in.text2[i], 0) == want; };

    m.pass[Task3] = equals(0, -1, 0, 0, 1);
    m.pass[Task4A] = equals(4, 0, -1, -1, 0);
    m.pass[Task4B] = equals(8, -1, 0, 0, -1);
    m.pass[Task5] = is(12, 1) && is(13, 0) && is(14, 0) && AcceptedK(in.text2[15]);
    m.pass[Task6] = is(16, 1) && is(17, 0) && AcceptedK(in.text2[18]) && is(19, 1);
    m.pass[Task7] = SlopeMatches(in.text2[20], in.label3[2], in.label3[0]);

    // A count of 1 is A itself, not a decomposition: it is not marked.
    const std::optional<int> n = FactorCount(in.text2[21]);
    m.pass[Task8] = n && *n > 1 && ExactFactorsGive(in, *n);

    for (int i = 0; i < 38; ++i) m.colour[i] = in.enabled[i] ? 1 : 0;
    for (int item = 0; item < ItemCount; ++item) {
        if (!m.pass[item]) continue;
        const ItemBoxes b = BoxesOf(Item(item));
        m.score += b.points;
        for (int i = b.first; i <= b.last; ++i)
            if (in.enabled[i]) m.colour[i] = 2;
    }
    return m;
}

bool StoredScaled(Part part) { return part == Face || part == Mouth || part == LeftEye || part == RightEye; }

Figure InitialFigure()
{
    Figure f;
    const double h = 3.141592 / 180;
    auto curve = [&](double rx, double ry, double cx, double cy) {
        std::vector<QPointF> pts;
        pts.reserve(361);
        for (int j = 0; j <= 360; ++j) {
            const double t = j * h;
            pts.emplace_back((rx * std::cos(t) + cx) * 500, (ry * std::sin(t) + cy) * 500);
        }
        return pts;
    };
    const double l = 3.0 / 4, r = 5.0 / 4, low = 4.0 / 5;
    f[Face] = curve(1, 1, 1, 1);
    f[Mouth] = curve(0.25, 0.125, 1, 0.5);
    f[LeftEye] = curve(0.125, 0.08, l, 1.4);
    f[RightEye] = curve(0.125, 0.08, r, 1.4);
    f[Pupils] = {{l, 1.4}, {r, 1.4}};
    f[Nose] = {{l, low}, {r, low}, {1.0, 1.25}};
    f[Brows] = {{0.55, 1.7}, {0.95, 1.6}, {1.05, 1.6}, {1.45, 1.7}};
    return f;
}

Figure Transformed(const Mat2& a, const Figure& f)
{
    Figure out;
    for (int p = 0; p < PartCount; ++p) {
        out[p].reserve(f[p].size());
        for (const QPointF& q : f[p])
            out[p].emplace_back(a.a11 * q.x() + a.a12 * q.y(), a.a21 * q.x() + a.a22 * q.y());
    }
    return out;
}

bool FigureFinite(const Figure& f)
{
    for (int p = 0; p < PartCount; ++p) {
        const double scale = StoredScaled(Part(p)) ? 1 : 500;
        for (const QPointF& q : f[p])
            if (!std::isfinite(q.x() * scale) || !std::isfinite(q.y() * scale)) return false;
    }
    return true;
}

Figure AtOrigin(const Figure& f)
{
    Figure out;
    for (int p = 0; p < PartCount; ++p) out[p].assign(f[p].size(), QPointF(0, 0));
    return out;
}

}  // namespace plane

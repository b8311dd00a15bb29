#include "experiments/transform3d/maths/t3d_tasks.h"

#include "shell/maths/fraction.h"
#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

#include <cmath>
#include <gmpxx.h>
#include <limits>

namespace t3d {

namespace {

// One draw in single precision, as the generator hands it out; a double
// just below 1 must not round up to 1 and so leave its range.
double Draw()
{
    float r = static_cast<float>(Random());
    if (r >= 1.0f) r = std::nextafter(1.0f, 0.0f);
    if (!(r >= 0.0f)) r = 0.0f;
    return r;
}

// Int(Draw() * scale + offset).
int DrawInt(double scale, double offset) { return static_cast<int>(std::floor(Draw() * scale + offset)); }

QString Plain(double x) { return GeneralText(x); }

Mat3 Diag(double a, double b, double c)
{
    Mat3 m = Zero();
    m[0] = a;
    m[4] = b;
    m[8] = c;
    return m;
}

// Tasks 5 and 6 mark an answer in exact rationals, each entry read as the one
// number it spells (0.2 is 1/5, 2/3 two thirds), so the decimals and fractions
// of a right answer compare as the numbers they write; an entry that spells
// no number fails.
using ExactMat3 = std::array<mpq_class, 9>;

ExactMat3 MultiplyExact(const ExactMat3& a, const ExactMat3& b)
{
    ExactMat3 c;
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            for (int k = 0; k < 3; ++k) c[3 * r + col] += a[3 * r + k] * b[3 * k + col];
    return c;
}

// Whether the product of the first `used` grids is the shown matrix, exactly.
// An entry that is no number fails.
bool ExactProductIs(const std::array<Texts, 4>& grids, int used, const Captions& shown)
{
    ExactMat3 p;
    for (int g = 0; g < used; ++g) {
        ExactMat3 f;
        for (int k = 0; k < 9; ++k) {
            const auto v = AnswerExact(grids[g][k], 0);
            if (!v) return false;
            f[k] = *v;
        }
        p = g == 0 ? f : MultiplyExact(p, f);
    }
    for (int i = 0; i < 9; ++i)
        if (p[i] != FracValue(shown[i])) return false;
    return true;
}

// Tasks 1 to 4: every box is its expected entry, read as one number at its
// nearest double (an empty box is 0); a box that is no number fails.
bool AllEqual(const Texts& typed, const Mat3& expected)
{
    for (int k = 0; k < 9; ++k) {
        const auto v = AnswerDouble(typed[k], 0);
        if (!v || !(*v == expected[k])) return false;
    }
    return true;
}

}  // namespace

Mat3 Identity() { return Diag(1, 1, 1); }
Mat3 Zero() { return Mat3{}; }

Mat3 Multiply(const Mat3& a, const Mat3& b)
{
    // Each entry as its sum in doubles, without leaving their range on the way.
    Mat3 c{};
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) {
            ScaledNumber s;
            for (int k = 0; k < 3; ++k) s = s + ScaledNumber::of(a[3 * r + k]) * ScaledNumber::of(b[3 * k + col]);
            c[3 * r + col] = s.value();
        }
    return c;
}

int porm()
{
    Reseed();
    return Draw() - 0.5 > 0 ? 1 : -1;
}

Mat3 shensuo()
{
    Reseed();
    const int a = DrawInt(3, 1);
    const int b = DrawInt(3, 1);
    const int c = DrawInt(3, 2);
    return Diag(a, b, c);
}

Mat3 duichen()
{
    Reseed();
    const int a = porm();
    const int b = porm();
    const int c = porm();
    Mat3 m = Diag(a, b, c);
    if (a == 1 && b == 1 && c == 1) m[0] = -m[0];
    return m;
}

Mat3 jianqie()
{
    Reseed();
    Mat3 m = Identity();
    const int s = DrawInt(3, 1);
    static const int cells[3][2] = {{1, 2}, {3, 5}, {6, 7}};
    for (int e = 0; e < 2; ++e) {
        const int size = DrawInt(3, 1);
        m[cells[s - 1][e]] = size * porm();
    }
    return m;
}

Mat3 matrix(bool& mirrorUsed, int* kindOut)
{
    Reseed();
    const int kind = mirrorUsed ? DrawInt(2, 1) : DrawInt(3, 0);
    Mat3 m = kind == 0 ? duichen() : kind == 1 ? shensuo() : jianqie();
    if (kind == 0) mirrorUsed = true;
    if (kindOut) *kindOut = kind;
    return m;
}

// ---- Task 1

Task1 GenerateTask1()
{
    Reseed();
    Task1 t;
    for (QString& c : t.label2) c = QStringLiteral("0");
    for (int k : {0, 4, 8}) t.label2[k] = Plain(DrawInt(10, 1));
    t.label3 = Plain(DrawInt(10, 1));
    return t;
}

bool MarkTask1(const Captions& label2, const QString& label3, const Texts& text1)
{
    const double L = NumericValue(label3);
    Mat3 e = Zero();
    for (int k : {0, 4, 8}) e[k] = L / NumericValue(label2[k]);
    return AllEqual(text1, e);
}

// ---- Task 2

QString GenerateTask2()
{
    Reseed();
    const int s = DrawInt(3, 1);
    return s == 1 ? QStringLiteral("XOY") : s == 2 ? QStringLiteral("XOZ") : QStringLiteral("YOZ");
}

bool MarkTask2(const QString& label4, const Texts& text2)
{
    Mat3 e = label4 == QLatin1String("XOY")   ? Diag(1, 1, -1)
             : label4 == QLatin1String("XOZ") ? Diag(1, -1, 1)
                                              : Diag(-1, 1, 1);
    return AllEqual(text2, e);
}

// ---- Task 3

Captions GenerateTask3()
{
    Reseed();
    Captions c;
    for (QString& s : c) s = QStringLiteral("0");
    for (int k : {0, 4, 8}) c[k] = QStringLiteral("1");
    const int s = DrawInt(3, 1);
    static const int cells[3][2] = {{1, 2}, {3, 5}, {6, 7}};
    for (int e = 0; e < 2; ++e) {
        const int m = DrawInt(10, 1);
        c[cells[s - 1][e]] = Plain(m * porm());
    }
    return c;
}

bool MarkTask3(const Captions& label5, const Texts& text3)
{
    Mat3 e{};
    for (int k = 0; k < 9; ++k) e[k] = -NumericValue(label5[k]);
    for (int k : {0, 4, 8}) e[k] = 1;
    return AllEqual(text3, e);
}

// ---- Task 4

Task4 GenerateTask4()
{
    Reseed();
    const int s = DrawInt(3, 1);
    const int p = porm();
    Task4 t;
    switch (s) {
    case 1:
        t.label6 = QStringLiteral("红");
        t.label7 = p > 0 ? QStringLiteral("X") : QStringLiteral("Z");
        break;
    case 2:
        t.label6 = QStringLiteral("蓝");
        t.label7 = p > 0 ? QStringLiteral("X") : QStringLiteral("Y");
        break;
    default:
        t.label6 = QStringLiteral("绿");
        t.label7 = p > 0 ? QStringLiteral("Y") : QStringLiteral("Z");
        break;
    }
    return t;
}

Mat3 ExpectedTask4(const QString& label6, const QString& label7)
{
    if (label6 == QStringLiteral("红"))
        return label7 == QLatin1String("X") ? Mat3{0, 1, 0, -1, 0, 0, 0, 0, 1} : Mat3{1, 0, 0, 0, 0, -1, 0, 1, 0};
    if (label6 == QStringLiteral("蓝"))
        return label7 == QLatin1String("X") ? Mat3{0, 0, 1, 0, 1, 0, -1, 0, 0} : Mat3{1, 0, 0, 0, 0, 1, 0, -1, 0};
    return label7 == QLatin1String("Y") ? Mat3{0, -1, 0, 1, 0, 0, 0, 0, 1} : Mat3{0, 0, -1, 0, 1, 0, 1, 0, 0};
}

bool MarkTask4(const QString& label6, const QString& label7, const Texts& text4)
{
    return AllEqual(text4, ExpectedTask4(label6, label7));
}

// ---- Task 5

Task5 GenerateTask5()
{
    Reseed();
    Task5 t;
    const int kind = DrawInt(3, 1);
    t.label8 = kind == 1 ? QStringLiteral("原点") : kind == 2 ? QStringLiteral("直线") : QStringLiteral("平面");
    auto signedDraw = [] {
        const int m = DrawInt(5, 1);
        return m * porm();
    };
    t.k1 = signedDraw();
    t.k2 = signedDraw();
    std::array<double, 3> a{}, b{}, c{};
    // The shown matrix must map space onto a plane, as the statement says:
    // rows a and b that come out parallel (the image would be a line) are
    // drawn again.
    auto parallel = [&] {
        return a[1] * b[2] - a[2] * b[1] == 0 && a[2] * b[0] - a[0] * b[2] == 0 && a[0] * b[1] - a[1] * b[0] == 0;
    };
    do {
        for (int i = 0; i < 3; ++i) {
            a[i] = signedDraw();
            b[i] = signedDraw();
            c[i] = t.k1 * a[i] + t.k2 * b[i];
        }
    } while (parallel());
    t.row = DrawInt(3, 1);
    const std::array<double, 3>* rows[3];
    if (t.row == 1) {
        rows[0] = &c, rows[1] = &a, rows[2] = &b;
    } else if (t.row == 2) {
        rows[0] = &a, rows[1] = &c, rows[2] = &b;
    } else {
        rows[0] = &a, rows[1] = &b, rows[2] = &c;
    }
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 3; ++i) t.label9[3 * r + i] = Plain((*rows[r])[i]);
    return t;
}

bool MarkTask5Kind(const QString& label8, const QString& text5)
{
    const long rank = label8 == QStringLiteral("原点")   ? 0
                      : label8 == QStringLiteral("直线") ? 1
                      : label8 == QStringLiteral("平面") ? 2
                                                         : -1;
    return rank >= 0 && TypedWhole(text5) == rank;
}

std::array<double, 3> PlaneNormal(double k1, double k2, int row)
{
    if (row == 1) return {1, -k1, -k2};
    if (row == 2) return {k1, -1, k2};
    return {k1, k2, -1};
}

bool MarkTask5Plane(double k1, double k2, int row, const QString& text6, const QString& text7,
                    const QString& text8)
{
    // Every box must hold a number: an empty one, or text that is no
    // number, fails the item.
    const TypedNumber typed[3] = {ReadTypedNumber(text6), ReadTypedNumber(text7), ReadTypedNumber(text8)};
    for (const TypedNumber& t : typed)
        if (!t.isNumber()) return false;
    const mpq_class& x = typed[0].value;
    const mpq_class& y = typed[1].value;
    const mpq_class& z = typed[2].value;
    // Three zeros are no plane's equation.
    if (sgn(x) == 0 && sgn(y) == 0 && sgn(z) == 0) return false;
    const auto nd = PlaneNormal(k1, k2, row);
    const mpq_class n[3] = {mpq_class(nd[0]), mpq_class(nd[1]), mpq_class(nd[2])};
    return x * n[1] == y * n[0] && x * n[2] == z * n[0] && y * n[2] == z * n[1];
}

// ---- Task 6

Task6 GenerateTask6(bool& mirrorUsed)
{
    Reseed();
    Task6 t;
    t.count = DrawInt(3, 2);
    Mat3 prod;
    if (t.count == 2) {
        t.factors[0] = jianqie();
        t.factors[1] = matrix(mirrorUsed);
        prod = Multiply(t.factors[0], t.factors[1]);
    } else {
        t.factors[0] = jianqie();
        t.factors[1] = duichen();
        t.factors[2] = shensuo();
        prod = Multiply(Multiply(t.factors[0], t.factors[1]), t.factors[2]);
    }
    for (int i = 0; i < 9; ++i) t.label10[i] = Plain(prod[i] + 0.0);  // no "-0"
    return t;
}

std::optional<int> OpenGrids(const QString& countText)
{
    const auto v = TypedWhole(countText);
    if (!v || *v < 1 || *v > 4) return std::nullopt;
    return int(*v);
}

Task6Mark MarkTask6(const QString& text9, const std::array<Texts, 4>& grids, const Captions& label10)
{
    Task6Mark m;
    const auto count = TypedWhole(text9);
    if (!count || *count < 2 || *count > 4) return m;
    m.used = int(*count);
    m.pass = ExactProductIs(grids, m.used, label10);
    return m;
}

int Score(const Passes& p)
{
    return (p.t1 ? 15 : 0) + (p.t2 ? 15 : 0) + (p.t3 ? 15 : 0) + (p.t4 ? 15 : 0) + (p.t5kind ? 10 : 0) +
           (p.t5plane ? 10 : 0) + (p.t6 ? 20 : 0);
}

}  // namespace t3d

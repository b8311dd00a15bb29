#include "experiments/markov/maths/markov_tasks.h"

#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace markov {

namespace {

// A draw in whole hundredths, 0 to 99: the limits below compare whole numbers,
// so a sum that is exactly 0.9 or 1 on paper is never taken for a larger one.
int HundredthsDraw() { return int(Truncate(100 * Random())); }

double Hundredths(int h) { return h / 100.0; }

// Both bands are judged on the decimal difference: one that is exactly t on
// paper may come out a hair either side of t in binary, and the allowance
// puts it on the side the band says.
constexpr double kEdge = 1e-9;

// Within t, strictly: a difference of exactly t fails.
bool Within(double value, double expected, double t) { return std::fabs(value - expected) < t - kEdge; }
// Within t or on it: a difference of exactly t passes.
bool WithinOrOn(double value, double expected, double t) { return std::fabs(value - expected) <= t + kEdge; }

// The word problems ask for a probability or a percentage: half a point of the
// percentage (0.005 of the probability) either way passes.
constexpr double kWordBand = 0.005;

}  // namespace

double HundredthDraw() { return Hundredths(HundredthsDraw()); }

namespace {

// One column (a, b, 1 - a - b) with a + b <= 0.9, as whole hundredths.
void StochasticColumn(Mat3& pmat, int j)
{
    int a = HundredthsDraw();
    int b = HundredthsDraw();
    while (a + b > 90) {
        a = HundredthsDraw();
        b = HundredthsDraw();
    }
    pmat[0][j] = Hundredths(a);
    pmat[1][j] = Hundredths(b);
    pmat[2][j] = Hundredths(100 - a - b);
}

void WriteMatrix(Exercise& e, int first, const Mat3& pmat)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e.labdata[first + 3 * i + j] = GeneralText(pmat[i][j]);
}

QString Percent(double p) { return GeneralText(std::round(100 * p)); }

QString WholeNumber(double n) { return TrimBlanks(SignedText(n)); }

}  // namespace

Mat3 CreatMat()
{
    Mat3 pmat{};
    for (int j = 0; j < 3; ++j) StochasticColumn(pmat, j);
    return pmat;
}

void CreatMat2(Mat3& pmat)
{
    for (int j = 0; j < 2; ++j) {
        int a = HundredthsDraw();
        while (a > 90) a = HundredthsDraw();
        pmat[0][j] = Hundredths(a);
        pmat[1][j] = Hundredths(100 - a);
    }
}

Exercise::Exercise()
{
    for (int i = 0; i < kDataLabels; ++i) labdata << QString();
}

void SetT1(Exercise& e)
{
    const Mat3 pmat = CreatMat();
    const double r = Random();
    WriteMatrix(e, 0, pmat);
    if (r <= 0.5) {
        e.labjd[0] = QStringLiteral("1");
        return;
    }
    // One of the first eight entries is spoiled; the last one never is.
    const int k = int(Truncate(8 * Random()));
    const double r2 = Random();
    QString& caption = e.labdata[k];
    const bool zero = caption == QStringLiteral("0");
    if (r2 < 0.5)
        caption = zero ? QStringLiteral("0.7") : QStringLiteral("0");
    else
        caption = zero ? QStringLiteral("0.8") : QStringLiteral("-") + SignedText(pmat[k / 3][k % 3]);
    e.labjd[0] = QStringLiteral("0");
}

void SetT2(Exercise& e)
{
    Mat3 pmat = CreatMat();
    const double r = Random();
    if (r >= 0.5) {
        // Columns 1 and 2 become unit columns. The last three placements make
        // P regular when column 0 lets the chain reach every state on cycles of
        // coprime lengths, but a zero there can still spoil that: the key is
        // always the regularity test itself.
        for (int i = 0; i < 3; ++i) pmat[i][1] = pmat[i][2] = 0;
        struct Case {
            int rowCol2, rowCol1;
        };
        static const Case cases[9] = {{0, 1}, {1, 1}, {2, 2}, {1, 2}, {2, 0}, {2, 1}, {1, 0}, {0, 0}, {0, 2}};
        const int c = int(Truncate(9 * Random() + 1));
        const Case& k = cases[std::clamp(c, 1, 9) - 1];
        pmat[k.rowCol2][2] = 1;
        pmat[k.rowCol1][1] = 1;
    }
    WriteMatrix(e, 9, pmat);
    e.labjd[1] = IsRegular(pmat) ? QStringLiteral("1") : QStringLiteral("0");
}

void SetT3(Exercise& e)
{
    WriteMatrix(e, 18, CreatMat());
    e.label12 = WholeNumber(Truncate(180 * Random() + 80));
}

void SetT4(Exercise& e)
{
    WriteMatrix(e, 27, CreatMat());
    int a = HundredthsDraw();
    int b = HundredthsDraw();
    while (a + b > 90) {
        a = HundredthsDraw();
        b = HundredthsDraw();
    }
    e.labdata[36] = GeneralText(Hundredths(a));
    e.labdata[37] = GeneralText(Hundredths(b));
    e.labdata[38] = GeneralText(Hundredths(100 - a - b));
    e.label19 = WholeNumber(Truncate(100 * Random() + 50));
}

void SetT5(Exercise& e)
{
    Mat3 pmat{};
    CreatMat2(pmat);
    e.labdata[39] = Percent(pmat[0][0]);
    e.labdata[40] = Percent(pmat[1][0]);
    e.labdata[41] = Percent(pmat[0][1]);
    e.labdata[42] = Percent(pmat[1][1]);
}

void SetT6(Exercise& e)
{
    auto drawIn = [](int lo, int hi) {
        int h = HundredthsDraw();
        while (h < lo || h > hi) h = HundredthsDraw();
        return h;
    };
    const int a = drawIn(91, 99);
    const int b = drawIn(30, 70);
    const int c = drawIn(0, 21);
    e.labdata[43] = GeneralText(a);
    e.labdata[44] = GeneralText(b);
    e.labdata[45] = GeneralText(c);
}

void SetT7(Exercise& e)
{
    const Mat3 pmat = CreatMat();
    e.labdata[46] = Percent(pmat[0][0]);
    e.labdata[47] = Percent(pmat[1][0]);
    e.labdata[48] = Percent(pmat[2][0]);
    e.labdata[49] = Percent(pmat[0][1]);
    e.labdata[50] = Percent(pmat[1][1]);
    e.labdata[51] = Percent(pmat[0][2]);
    e.labdata[52] = Percent(pmat[1][2]);
    for (int first : {53, 55}) {
        int x = HundredthsDraw();
        int y = HundredthsDraw();
        while (x + y > 100) {
            x = HundredthsDraw();
            y = HundredthsDraw();
        }
        e.labdata[first] = GeneralText(x);
        e.labdata[first + 1] = GeneralText(y);
    }
}

Exercise Generate()
{
    Exercise e;
    SetT1(e);
    SetT2(e);
    SetT3(e);
    SetT4(e);
    SetT5(e);
    SetT6(e);
    SetT7(e);
    return e;
}

bool IsRegular(const Mat3& p)
{
    // Only where the entries are positive matters, so the powers are taken on
    // that pattern: exact, with nothing to underflow. For a 3x3 matrix a power
    // that is positive throughout, if there is one, comes by the fifth.
    using Pattern = std::array<std::array<bool, 3>, 3>;
    Pattern base{}, power{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) power[i][j] = base[i][j] = p[i][j] > 0;
    for (int k = 1; k <= 5; ++k) {
        bool positive = true;
        for (const auto& row : power)
            for (bool v : row) positive = positive && v;
        if (positive) return true;
        Pattern next{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int m = 0; m < 3; ++m) next[i][j] = next[i][j] || (base[i][m] && power[m][j]);
        power = next;
    }
    return false;
}

Mat3 Power(const Mat3& a, int n)
{
    Mat3 r{};
    for (int i = 0; i < 3; ++i) r[i][i] = 1;
    for (int step = 0; step < n; ++step) {
        Mat3 next{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) next[i][j] = (a[i][0] * r[0][j] + a[i][1] * r[1][j]) + a[i][2] * r[2][j];
        r = next;
    }
    return r;
}

Vec3 Apply(const Mat3& m, const Vec3& x)
{
    Vec3 y{};
    for (int i = 0; i < 3; ++i) y[i] = (x[0] * m[i][0] + x[1] * m[i][1]) + x[2] * m[i][2];
    return y;
}

const QStringList& AcceptedConclusions()
{
    static const QStringList list{
        QStringLiteral("当幂的次数很大时，可把幂的任一列作为稳态向量"),
        QStringLiteral("当幂的次数很大时可把幂的任一列作为稳态向量"),
        QStringLiteral("当幂的次数很大时，把幂的列作为稳态向量"),
        QStringLiteral("当幂的次数很大时把幂的列作为稳态向量"),
        QStringLiteral("当幂的次数很大时把幂的任一列作为稳态向量"),
        QStringLiteral("当P的幂的次数很大时，可把幂的任一列作为稳态向量"),
        QStringLiteral("当P的幂的次数很大时可把幂的任一列作为稳态向量"),
        QStringLiteral("当P的幂的次数很大时把幂的列作为稳态向量"),
        QStringLiteral("把幂的列作为稳态向量"),
        QStringLiteral("把幂的任一列作为稳态向量"),
        QStringLiteral("把P的幂的任一列作为稳态向量"),
        QStringLiteral("把P的幂的列作为稳态向量"),
    };
    return list;
}

namespace {

// A percentage may be typed with the "%" the page prints after its box, in
// either width.
QString WithoutPercentSign(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace()) --end;
    return end > 0 && (text[end - 1] == u'%' || text[end - 1] == u'％') ? text.left(end - 1) : text;
}

// What a word problem's box holds: a probability, or a percentage, which the
// page prints "%" after.
enum class Unit { Probability, Percent };

// One marking pass: the boxes' texts, the points and the green boxes.
class Marker {
public:
    Marker(const QStringList& text1, Marks& marks) : m_text(text1), m_marks(marks) {}

    QString text(int box) const { return box < m_text.size() ? m_text[box] : QString(); }
    // A numeric box's value; nullopt for an empty box (nothing but blanks)
    // and for text that is no number, both of which fail their item.
    std::optional<double> number(int box, Unit unit = Unit::Probability) const
    {
        const QString t = text(box);
        const TypedNumber n = ReadTypedNumber(unit == Unit::Percent ? WithoutPercentSign(t) : t);
        return n.isNumber() ? std::optional<double>(n.nearest) : std::nullopt;
    }

    // An item: every box passing, or nothing. test(box, k) is asked of the
    // k-th box of the list.
    template <class Test>
    int item(std::initializer_list<int> boxes, int points, Test test)
    {
        std::size_t k = 0;
        for (int b : boxes)
            if (!test(b, k++)) return 0;
        for (int b : boxes) m_marks.green[b] = true;
        return points;
    }
    // An item of numeric boxes, each strictly within t of its expected value:
    // expected[k] belongs to the k-th box.
    int near(std::initializer_list<int> boxes, std::initializer_list<double> expected, double t, int points)
    {
        Q_ASSERT(boxes.size() == expected.size());
        return item(boxes, points, [&](int b, std::size_t k) {
            const std::optional<double> v = number(b);
            return v && Within(*v, std::data(expected)[k], t);
        });
    }
    // An item of numeric boxes that must hold their expected values exactly.
    int exactly(std::initializer_list<int> boxes, std::initializer_list<double> expected, int points)
    {
        Q_ASSERT(boxes.size() == expected.size());
        return item(boxes, points, [&](int b, std::size_t k) { return number(b) == std::data(expected)[k]; });
    }
    // A word problem's one box: the typed probability, or percentage of it,
    // within the word band of the expected probability or on its edge.
    int word(int box, double expected, int points, Unit unit = Unit::Probability)
    {
        const std::optional<double> v = number(box, unit);
        if (!v || !WithinOrOn(unit == Unit::Percent ? *v / 100 : *v, expected, kWordBand)) return 0;
        m_marks.green[box] = true;
        return points;
    }

private:
    const QStringList& m_text;
    Marks& m_marks;
};

double Caption(const Exercise& page, int i) { return NumericValue(page.labdata.value(i)); }

Mat3 ReadMatrix(const Exercise& page, int first)
{
    Mat3 m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = Caption(page, first + 3 * i + j);
    return m;
}

int ScoreT3(Marker& m, const Exercise& page)
{
    int points = 0;
    if (const auto n = Exponent(page.label12)) {
        const Mat3 r = Power(ReadMatrix(page, 18), *n);
        points += m.near({2, 3, 4}, {r[0][0], r[1][0], r[2][0]}, 0.001, 5);
        points += m.near({5, 6, 7, 8, 9, 10, 11, 12, 13},
                         {r[0][0], r[0][1], r[0][2], r[1][0], r[1][1], r[1][2], r[2][0], r[2][1], r[2][2]}, 0.001, 5);
    }
    points += m.item({14}, 5, [&](int b, std::size_t) { return AcceptedConclusions().contains(AnswerText(m.text(b))); });
    return points;
}

int ScoreT4(Marker& m, const Exercise& page)
{
    const auto k = Exponent(page.label19);
    if (!k) return 0;
    const Vec3 x0{Caption(page, 36), Caption(page, 37), Caption(page, 38)};
    const Vec3 y = Apply(Power(ReadMatrix(page, 27), *k), x0);
    return m.near({15, 16, 17}, {y[0], y[1], y[2]}, 0.001, 5);
}

int ScoreT5(Marker& m, const Exercise& page)
{
    Mat3 a{};
    a[0][0] = Caption(page, 39) / 100;
    a[1][0] = Caption(page, 40) / 100;
    a[0][1] = Caption(page, 41) / 100;
    a[1][1] = Caption(page, 42) / 100;
    int points = m.near({18, 19, 20, 21}, {a[0][0], a[0][1], a[1][0], a[1][1]}, 0.001, 10);
    points += m.exactly({22, 23}, {1, 0}, 5);
    const double p = Power(a, 2)[1][0];
    points += m.word(24, p, 5, Unit::Percent);
    return points;
}

int ScoreT6(Marker& m, const Exercise& page)
{
    const double a = Caption(page, 43) / 100, b = Caption(page, 44) / 100, c = Caption(page, 45) / 100;
    Mat3 s{};
    s[0][0] = a;
    s[1][1] = b;
    s[1][0] = 1 - a;
    s[0][1] = 1 - b;
    int points = m.near({25, 26, 27, 28}, {s[0][0], s[0][1], s[1][0], s[1][1]}, 0.001, 5);
    const Vec3 monday{1 - c, c, 0};
    points += m.word(29, Apply(Power(s, 1), monday)[1], 5, Unit::Percent);
    points += m.word(30, Apply(Power(s, 2), monday)[1], 5, Unit::Percent);
    points += m.word(31, Apply(Power(s, 4), Vec3{1, 0, 0})[0], 5);
    return points;
}

int ScoreT7(Marker& m, const Exercise& page)
{
    Mat3 a{};
    a[0][0] = Caption(page, 46) / 100;
    a[1][0] = Caption(page, 47) / 100;
    a[2][0] = Caption(page, 48) / 100;
    a[0][1] = Caption(page, 49) / 100;
    a[1][1] = Caption(page, 50) / 100;
    a[2][1] = (1 - a[0][1]) - a[1][1];
    a[0][2] = Caption(page, 51) / 100;
    a[1][2] = Caption(page, 52) / 100;
    a[2][2] = (1 - a[0][2]) - a[1][2];
    int points = m.near({32, 33, 34, 35, 36, 37, 38, 39, 40},
                        {a[0][0], a[0][1], a[0][2], a[1][0], a[1][1], a[1][2], a[2][0], a[2][1], a[2][2]}, 0.01, 10);
    const double g = Caption(page, 53) / 100, md = Caption(page, 54) / 100;
    points += m.word(41, Apply(Power(a, 1), Vec3{g, md, (1 - g) - md})[2], 5);
    const double mm = Caption(page, 55) / 100, p = Caption(page, 56) / 100;
    points += m.word(42, Apply(Power(a, 5), Vec3{(1 - mm) - p, mm, p})[0], 5);
    return points;
}

}  // namespace

Marks Mark(const QStringList& text1, const Exercise& page)
{
    Marks marks;
    Marker m(text1, marks);
    marks.points[0] = m.exactly({0}, {NumericValue(page.labjd[0])}, 5);
    marks.points[1] = m.exactly({1}, {NumericValue(page.labjd[1])}, 5);
    marks.points[2] = ScoreT3(m, page);
    marks.points[3] = ScoreT4(m, page);
    marks.points[4] = ScoreT5(m, page);
    marks.points[5] = ScoreT6(m, page);
    marks.points[6] = ScoreT7(m, page);
    for (int p : marks.points) marks.score += p;
    return marks;
}

// ----- the lab window -----

std::optional<int> Exponent(const QString& text)
{
    const auto n = RoundToInt16(NumericValue(text));
    return n ? std::optional<int>(*n) : std::nullopt;
}

std::optional<Mat3> LabPower(const Mat3& p, int n)
{
    Mat3 r = Power(p, n);
    for (auto& row : r)
        for (double& v : row) {
            v = RoundHalfAway(v, 4);
            if (!std::isfinite(v)) return std::nullopt;
        }
    return r;
}

std::optional<Vec3> LabState(const Mat3& p, const Vec3& x0, int n)
{
    const Mat3 r = Power(p, n);
    Vec3 y{};
    for (int i = 0; i < 3; ++i) {
        y[i] = RoundHalfAway((r[i][1] * x0[1] + r[i][0] * x0[0]) + r[i][2] * x0[2], 4);
        if (!std::isfinite(y[i])) return std::nullopt;
    }
    return y;
}

} // namespace markov

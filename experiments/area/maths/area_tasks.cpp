#include "experiments/area/maths/area_tasks.h"

#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

#include <cmath>

namespace area {

namespace {

constexpr double kPi = 3.141592;

// Answers are compared with decimal bands; the allowance keeps a difference
// that is exactly on a band's edge in decimal (1.804 - 1.754) inside the band
// although its binary value lies a hair beyond.
constexpr double kEdge = 1e-9;

// The distance of a typed answer from the expected label's number; nullopt
// when the answer is no number. An empty box reads as 0.
std::optional<double> Difference(const QString& answer, const QString& expected)
{
    const std::optional<double> typed = AnswerDouble(answer, 0);
    if (!typed) return std::nullopt;
    return std::abs(*typed - NumericValue(expected));
}

const Curve kCurves[5] = {
    {0, 1, 1200, 3, "f(x) = e^{x}", "曲边梯形范围：[0,1]"},
    {0, 1, 2000, 2, "f(x) = x^{2}", "曲边梯形范围：[0,1]"},
    {1, 2, 2000, 1, "f(x) = \\frac{1}{x}", "曲边梯形范围：[1,2]"},
    {0, 4, 1200, 0, "f(x) = \\sqrt{x}", "曲边梯形范围：[0,4]"},
    {0, 1.570796, 2000, 4, "f(x) = \\sin x", "曲边梯形范围：[0,pi/2]"},
};

}  // namespace

Pt VertexAt(int thetaDeg)
{
    const double t = thetaDeg * kPi / 180;
    return {TruncateHalfUp(20 * std::cos(t), 1), TruncateHalfUp(20 * std::sin(t), 1)};
}

QString VertexListText(const std::vector<Pt>& pts)
{
    QString s;
    for (const Pt& p : pts) s += QStringLiteral("(") + SignedText(p.x) + "," + SignedText(p.y) + "),";
    return s;
}

double TriangleArea(const Pt& p0, const Pt& p1, const Pt& p2)
{
    return std::abs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) / 2;
}

double FanArea(const Pt& pivot, const std::vector<Pt>& pts)
{
    double s = 0;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) s += TriangleArea(pivot, pts[i], pts[i + 1]);
    return s;
}

TriangleTask TriangleFromAngles(const std::array<int, 3>& angles)
{
    TriangleTask t;
    t.angles = angles;
    for (int i = 0; i < 3; ++i) t.pts[i] = VertexAt(angles[i]);
    t.area = TriangleArea(t.pts[0], t.pts[1], t.pts[2]);
    return t;
}

TriangleTask DrawTriangle()
{
    // Each step is 50 to 114 degrees, so the vertices are distinct and run
    // counter-clockwise.
    std::array<int, 3> a{};
    a[0] = static_cast<int>(Truncate(70 * Random() + 50));
    a[1] = a[0] + static_cast<int>(Truncate(65 * Random() + 50));
    a[2] = a[1] + static_cast<int>(Truncate(65 * Random() + 50));
    return TriangleFromAngles(a);
}

HexagonTask HexagonFromAngles(const std::array<int, 6>& angles)
{
    HexagonTask h;
    h.angles = angles;
    for (int i = 0; i < 6; ++i) h.pts[i] = VertexAt(angles[i]);
    h.area = FanArea(h.pts[0], std::vector<Pt>(h.pts.begin() + 1, h.pts.end()));
    return h;
}

HexagonTask DrawHexagon()
{
    std::array<int, 6> a{};
    do {
        a[0] = static_cast<int>(Truncate(50 * Random() + 30));
        for (int k = 1; k < 6; ++k) a[k] = a[k - 1] + static_cast<int>(Truncate(45 * Random() + 30));
    } while (a[5] - a[0] >= 360);
    return HexagonFromAngles(a);
}

int DrawCurve() { return static_cast<int>(Truncate(5 * Random() + 1)); }

const Curve* CurveInfo(int curve) { return curve >= 1 && curve <= 5 ? &kCurves[curve - 1] : nullptr; }

double CurveValue(int curve, double x)
{
    switch (curve) {
    case 1: return std::exp(x);
    case 2: return x * x;
    case 3: return 1 / x;
    case 4: return std::sqrt(x);
    case 5: return std::sin(x);
    default: return 0;
    }
}

std::optional<int> PointCount(const QString& text)
{
    const std::optional<long> n = TypedWhole(text);
    if (!n || *n < 1 || *n > 8) return std::nullopt;
    return static_cast<int>(*n);
}

PointTable MakePointTable(int curve, double xa, double xb, int n)
{
    PointTable t;
    const double h = (xb - xa) / (n + 1);
    for (int i = 0; i <= n + 1; ++i) {
        const double x = xa + h * i;
        t.xs << GeneralText(TruncateHalfUp(x, 3));
        t.ys << (CurveInfo(curve) ? SignedText(TruncateHalfUp(CurveValue(curve, x), 3)) : QString());
    }
    // The polygon runs from (xa, 0) over the listed points; the fan from the
    // corner (xb, 0) closes it.
    std::vector<Pt> q{{xa, 0}};
    for (int i = 0; i <= n + 1; ++i) q.push_back({NumericValue(t.xs[i]), NumericValue(t.ys[i])});
    t.area = FanArea({xb, 0}, q);
    return t;
}

int MarkByBands(const QString& answer, const QString& expected, std::span<const MarkBand> bands)
{
    const std::optional<double> d = Difference(answer, expected);
    if (!d) return 0;
    for (const MarkBand& b : bands)
        if (b.strict ? *d < b.within - kEdge : *d <= b.within + kEdge) return b.points;
    return 0;
}

int MarkTask1(const QString& answer, const QString& expected)
{
    static constexpr MarkBand kScale[] = {{0.01, 20}, {0.5, 10}};
    return MarkByBands(answer, expected, kScale);
}

int MarkTask2(const QString& answer, const QString& expected)
{
    static constexpr MarkBand kScale[] = {{0.01, 30}, {0.5, 15}};
    return MarkByBands(answer, expected, kScale);
}

int MarkTask3(const QString& answer, const QString& expected)
{
    // A difference of exactly 1 earns nothing.
    static constexpr MarkBand kScale[] = {{0.05, 50}, {0.5, 30}, {1, 20, true}};
    return MarkByBands(answer, expected, kScale);
}

}  // namespace area

#pragma once
// The exercises of the area task sheet without any widget: the random
// figures, the values the sheet expects, and the marking of typed answers.
// Every number the page lists is rounded first, and the expected areas are
// computed from those listed numbers, so a student working from the page can
// reach them exactly.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace area {

struct Pt {
    double x = 0;
    double y = 0;
};

// A vertex on the circle of radius 20 at a whole angle in degrees, each
// coordinate truncated to one decimal after adding a half.
Pt VertexAt(int thetaDeg);

// "( 12.9, 15.3)," per point, the last one too, with no blanks between points.
QString VertexListText(const std::vector<Pt>& pts);

// |det(P1 - P0, P2 - P0)| / 2.
double TriangleArea(const Pt& p0, const Pt& p1, const Pt& p2);
// The sum of the triangles pivot, pts[i], pts[i+1], each taken positive.
double FanArea(const Pt& pivot, const std::vector<Pt>& pts);

// Task 1: a triangle inscribed in the circle.
struct TriangleTask {
    std::array<int, 3> angles{};
    std::array<Pt, 3> pts{};
    double area = 0;
};
TriangleTask TriangleFromAngles(const std::array<int, 3>& angles);
TriangleTask DrawTriangle();  // three Random() values

// Task 2: a convex hexagon inscribed in the circle.
struct HexagonTask {
    std::array<int, 6> angles{};
    std::array<Pt, 6> pts{};
    double area = 0;
};
HexagonTask HexagonFromAngles(const std::array<int, 6>& angles);
// Six Random() values per draw. A draw whose angles span a full turn or more
// would give a self-crossing outline, so it is drawn again.
HexagonTask DrawHexagon();

// Task 3: the five curves, numbered 1 to 5.
struct Curve {
    double xa;
    double xb;
    double k;           // plot factor: one unit of x or y is k twips
    int formulaIndex;   // which of the formula objects OLE2(0..4) shows it
    const char* markup; // its formula
    const char* interval;
};
int DrawCurve();  // one Random() value: 1 to 5
// The curve's data; nullptr for a number outside 1 to 5 (no curve drawn yet).
const Curve* CurveInfo(int curve);
double CurveValue(int curve, double x);

// The number of points n typed in Text4: a number whose value is a whole
// number from 1 to 8 ("3", "3.0", "6/2", full-width "３"), or nullopt for
// anything else (empty, out of range, not whole, no number such as "3abc").
std::optional<int> PointCount(const QString& text);

// The table of n + 2 equally spaced points of a curve over [xa, xb], both ends
// included, rounded to three decimals, and the area of the polygon they span
// with (xa, 0) and (xb, 0), computed from the listed texts. With no curve
// (curve 0) the y row stays empty.
struct PointTable {
    QStringList xs;  // GeneralText
    QStringList ys;  // SignedText, or empty
    double area = 0;
};
PointTable MakePointTable(int curve, double xa, double xb, int n);

// Marking: the points for one typed answer against the expected text of a
// hidden label. The answer is read whole, at its value ("346.91/2" is
// 173.455); an empty box counts as 0, and text that is no number ("5abc",
// "1 73.5") earns nothing.
//
// One band of a task's scale: a difference up to `within` (decimal edge
// included) earns `points`; a strict band stops just below `within`.
struct MarkBand {
    double within;
    int points;
    bool strict = false;
};
// The points of the first band, nearest first, that holds the difference; 0 beyond them all.
int MarkByBands(const QString& answer, const QString& expected, std::span<const MarkBand> bands);
int MarkTask1(const QString& answer, const QString& expected);  // 20 / 10 / 0
int MarkTask2(const QString& answer, const QString& expected);  // 30 / 15 / 0
int MarkTask3(const QString& answer, const QString& expected);  // 50 / 30 / 20 / 0

// What the expected-value labels hold before anything has computed them:
// far larger than any area of the sheet, so nothing typed comes near it.
inline const char* const kPlaceholderExpected = "12345678";

}  // namespace area

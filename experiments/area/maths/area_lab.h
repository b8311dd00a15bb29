#pragma once
// The arithmetic behind the experiment 1 lab window and the determinant
// calculator, kept apart from the widgets so it can be checked without a display.
#include <QPointF>
#include <QString>
#include <array>
#include <gmpxx.h>
#include <optional>
#include <utility>

namespace AreaLab {

// A 2×2 matrix; a12 is row 1, column 2.
struct Mat2 {
    double a11 = 0, a12 = 0, a21 = 0, a22 = 0;
};

// The same matrix at the exact values of its boxes, as the calculator, D
// and the column operations work on it: a decimal is the fraction it writes.
struct ExactMat2 {
    mpq_class a11, a12, a21, a22;
};
// The four boxes a11, a12, a21, a22 read as a lab reads them (LabExact);
// nullopt when one holds a number beyond a double.
std::optional<ExactMat2> ReadExact(const std::array<QString, 4>& boxes);

// a11·a22 − a12·a21.
mpq_class Det(const ExactMat2& m);

// What "确 定" does with the column indices i, j and the factor k.
enum class OpRefusal { None, EqualColumns, ColumnOutOfRange, TooLarge };
QString RefusalMessage(OpRefusal r);

struct ColumnOp {
    OpRefusal refusal = OpRefusal::None;
    // The result boxes, by the matrix place: Text1(10) = a11, Text1(9) = a12,
    // Text1(8) = a21, Text1(6) = a22.
    QString t11, t12, t21, t22;
};
// c_i + k·c_j on the working matrix w, worked exactly and rounded once to
// two decimals, halves away from zero. Only i chooses the operation; j has
// to be the other column. A working matrix or k beyond a double (nullopt),
// or a result beyond it, is too large.
ColumnOp ColumnOperation(const std::optional<ExactMat2>& w, double i, double j, const std::optional<mpq_class>& k);

// Picture units per matrix unit for the largest absolute entry m.
double ScaleFor(double m);
// The largest absolute entry of both matrices.
double LargestEntry(const Mat2& a, const Mat2& b);

// The seven points of the drawing: 0 the origin, 1..3 the typed matrix's
// first column, column sum and second column, 4..6 the same for the working
// matrix, all times the scale.
using Points = std::array<QPointF, 7>;
// With reduce > 1 every point is divided by it as it is computed, so entries
// near the largest double still give finite points (drawn clipped at
// half / reduce).
Points FigurePoints(const Mat2& m, const Mat2& w, double reduce = 1);
Points Zoomed(const Points& pt, double zoom);

// The part of the segment a–b inside the square ±half, or nothing when it
// misses the square or is not finite. Huge entries would otherwise hand the
// painter coordinates it cannot raster.
std::optional<std::pair<QPointF, QPointF>> ClipSegment(QPointF a, QPointF b, double half);

// The zoom factor is 1 + 0.2·steps; it stops at 0.2 so the figures never
// collapse or turn over.
constexpr int MinZoomSteps = -4;
double ZoomFactor(int steps);

}  // namespace AreaLab

#pragma once
// The arithmetic of experiment 8's lab window: the conic ±x²/m² ± y²/n² = 1,
// its plot scale, the curve points in standard position and turned, and the
// coefficients of the turned equation Ax² + Bxy + Cy² = 1.
#include <QList>
#include <QPointF>
#include <QString>
#include <gmpxx.h>
#include <cstdint>

namespace conics {

constexpr double kTEnd = 6.2831852;
constexpr double kDeg = 3.1415926 / 180;

enum class Kind { Ellipse, HyperbolaX, HyperbolaY };
// m and n are never both negative and never 0.
Kind KindOf(double m, double n);

// A parameter as the lab reads it from its box: the leading number, 0 for
// empty or non-numeric text. The lab takes a non-zero size between 1e-75
// and 1e75, where the powers the equation needs neither overflow nor
// vanish; a number beyond that, or beyond a double, is refused.
enum class ParameterCheck { Ok, Zero, TooLarge, TooSmall };
ParameterCheck CheckParameter(const QString& text);
// What the lab says to a refused parameter: the program's words for a
// number too large, and the same words for one too small.
QString ParameterMessage(ParameterCheck check);
// The value where the check is Ok, else 0.
double ParameterValue(const QString& text);
// The angle in degrees from its box: outside 0..180, or unreadable, it is 0.
double AngleValue(const QString& text);

// The plot scale from k = max(|m|, |n|).
int16_t PlotScale(double m, double n);

// The exact value of a parameter's box where the check is Ok (a typed 0.1
// is 1/10), else 0.
mpq_class ParameterExact(const QString& text);

// The standard-equation labels: the sign before x² ("" when it is a plus),
// the denominator m², the sign before y², the denominator n², each square
// worked exactly and rounded once.
struct StandardLabels {
    QString xSign, xDen, ySign, yDen;
};
StandardLabels StandardEquation(const mpq_class& m, const mpq_class& n);

// A, B, C of the turned equation, each cut to three decimals downwards.
struct Coefficients {
    double a = 0, b = 0, c = 0;
};
Coefficients RotatedCoefficients(double m, double n, double thetaDeg);
// v cut to three decimals: Int(v * 1000 + 0.005) / 1000.
double CutThree(double v);
// B and C as shown after their formulas: "+" and the number for v >= 0,
// "-…" otherwise.
QString SignedCoefficient(double v);

// One point per step of the curve parameter, in picture units (single
// precision), for the standard curve and the curve turned by thetaDeg.
QList<QPointF> StandardCurve(double m, double n, double scale);
QList<QPointF> RotatedCurve(double m, double n, double scale, double thetaDeg);
// The whole degree number of a parameter value (hyperbolas skip multiples of 90).
int DegreeOf(double t);

} // namespace conics

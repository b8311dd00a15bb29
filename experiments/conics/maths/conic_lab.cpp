/*
 * Does the calculations behind the lab window: it checks and reads typed parameters, words the
 * standard equation, works out the turned equation's coefficients and lists the points of both
 * curves. The signs of m and n choose the conic through KindOf, while their squares are the
 * denominators. A rejected text reads as 0, which must not reach RotatedCoefficients, as that
 * divides by m²n².
 */
#include "experiments/conics/maths/conic_lab.h"

#include "shell/maths/exacttext.h"
#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

#include <cmath>

namespace conics {

// 3 and 2 give an ellipse, 3 and -2 a hyperbola crossing the x axis, -3 and 2 one crossing the y
// axis. Two negatives would also count as an ellipse, so the window turns them away beforehand.
Kind KindOf(double m, double n)
{
    if (m * n > 0) return Kind::Ellipse;
    return m > 0 ? Kind::HyperbolaX : Kind::HyperbolaY;
}

ParameterCheck CheckParameter(const QString& text)
{
    // A text of a number's shape that is no number lies beyond a double's
    // range, above it or below its smallest size.
    const TypedNumber typed = ReadTypedNumber(text);
    if (typed.shaped && !typed.isNumber())
        return std::isinf(typed.nearest) ? ParameterCheck::TooLarge : ParameterCheck::TooSmall;
    const double v = LabNumber(text);
    if (!std::isfinite(v)) return ParameterCheck::TooLarge;
    if (v == 0) return ParameterCheck::Zero;
    const double a = std::abs(v);
    // With both sizes between 1e-75 and 1e75, m²n² stays between 1e-300 and 1e300, inside a
    // double's range.
    if (a > 1e75) return ParameterCheck::TooLarge;
    if (a < 1e-75) return ParameterCheck::TooSmall;
    return ParameterCheck::Ok;
}

QString ParameterMessage(ParameterCheck check)
{
    switch (check) {
    case ParameterCheck::TooLarge: return TooLargeText();
    case ParameterCheck::TooSmall: return QStringLiteral("您输入的数太小，错误！请重新输入！！");
    case ParameterCheck::Ok:
    case ParameterCheck::Zero: break;
    }
    return {};
}

double ParameterValue(const QString& text)
{
    return CheckParameter(text) == ParameterCheck::Ok ? LabNumber(text) : 0;
}

double AngleValue(const QString& text)
{
    const double v = LabNumber(text);
    // NaN (a number too large for a double) fails both tests; it is out of range too.
    if (!(v >= 0 && v <= 180)) return 0;
    return v;
}

int16_t PlotScale(double m, double n)
{
    const double k = std::max(std::abs(m), std::abs(n));
    if (k < 6) return 3 * 200;
    if (k == 6) return 3 * 150;
    if (k == 7) return 3 * 100;
    if (k == 8) return 3 * 80;
    if (k == 9) return 3 * 60;
    if (k == 10) return 3 * 40;
    if (k < 30) return 3 * 30;
    // Here k - 7 lies between 23 and 34, and 70 - k below between 9 and 29, so both roundings have
    // a result: 35 gives 3 * 28 = 84 and 45 gives 3 * 25 = 75.
    if (k < 41) return int16_t(3 * *RoundToInt16(k - 7));
    if (k < 61) return int16_t(3 * *RoundToInt16(70 - k));
    return 3 * 15;
}

mpq_class ParameterExact(const QString& text)
{
    if (CheckParameter(text) != ParameterCheck::Ok) return 0;
    return *LabExact(text);
}

StandardLabels StandardEquation(const mpq_class& m, const mpq_class& n)
{
    StandardLabels l;
    l.xSign = sgn(m) < 0 ? QStringLiteral("-") : QString();  // a leading plus is not shown
    l.ySign = sgn(n) < 0 ? QStringLiteral("-") : QStringLiteral("+");
    l.xDen = ExactSignedText(m * m);
    l.yDen = ExactSignedText(n * n);
    return l;
}

// Cuts to three decimals: 1/9 becomes 111.11 and then 0.111. The added 0.005 keeps a product just
// under a whole number, such as 249.99999, from losing its last digit.
double CutThree(double v) { return IntFloor(v * 1000 + 0.005) / 1000; }

// Works out the numerators over the common denominator m²n² and divides at the end. For m = 3, n =
// 2 at 90 degrees they are 9, 0 and 4 over 36, thus 0.25, 0 and 0.111: x² and y² have changed
// places.
Coefficients RotatedCoefficients(double m, double n, double thetaDeg)
{
    const double t = thetaDeg * kDeg;
    const double c = std::cos(t), s = std::sin(t);
    const double s2 = std::sin(kDeg * (2 * thetaDeg));
    const double m2 = m * m, n2 = n * n, d = m * m * n * n;
    Coefficients k;
    switch (KindOf(m, n)) {
    case Kind::Ellipse:
        k = {n2 * c * c + m2 * s * s, (n2 - m2) * s2, n2 * s * s + m2 * c * c};
        break;
    case Kind::HyperbolaX:
        k = {n2 * c * c - m2 * s * s, (m2 + n2) * s2, n2 * s * s - m2 * c * c};
        break;
    case Kind::HyperbolaY:
        k = {m2 * s * s - n2 * c * c, -(m2 + n2) * s2, m2 * c * c - n2 * s * s};
        break;
    }
    return {CutThree(k.a / d), CutThree(k.b / d), CutThree(k.c / d)};
}

// The text follows another term, so a value of 0 or more needs an explicit plus; a negative one
// brings its own minus.
QString SignedCoefficient(double v)
{
    if (v >= 0) return QStringLiteral("+") + TrimBlanks(SignedText(v));
    return GeneralText(v);
}

int DegreeOf(double t) { return int(IntFloor(t * 180 / 3.1415926 + 0.05)); }

namespace {
QPointF Single(double x, double y) { return QPointF(float(x), float(y)); }
} // namespace

QList<QPointF> StandardCurve(double m, double n, double S)
{
    QList<QPointF> pts;
    const Kind kind = KindOf(m, n);
    double x = 0, y = 0;
    for (double t = 0; t <= kTEnd; t += kDeg) {
        const bool pole = DegreeOf(t) % 90 == 0;
        switch (kind) {
        case Kind::Ellipse:
            x = S * m * std::cos(t);
            y = S * n * std::sin(t);
            break;
        case Kind::HyperbolaX:
            // Where cos t is 0 the branch has no point; the axis point stands in.
            if (pole) {
                x = 0;
            } else {
                x = S * m / std::cos(t);
                y = S * n * std::tan(t);
            }
            break;
        case Kind::HyperbolaY:
            if (pole) {
                y = 0;
            } else {
                x = S * m * std::tan(t);
                y = S * n / std::cos(t);
            }
            break;
        }
        pts << Single(x, y);
    }
    return pts;
}

// Turns each point (x, y) of the standard curve counter-clockwise to (xc - ys, xs + yc): at 90
// degrees (1800, 0) goes to (0, 1800). For a hyperbola the multiples of 90 degrees are left out,
// so its list is shorter than StandardCurve's.
QList<QPointF> RotatedCurve(double m, double n, double S, double thetaDeg)
{
    QList<QPointF> pts;
    const Kind kind = KindOf(m, n);
    const double th = thetaDeg * kDeg;
    const double c = std::cos(th), s = std::sin(th);
    for (double t = 0; t <= kTEnd; t += kDeg) {
        if (kind == Kind::Ellipse) {
            pts << Single(S * (m * c * std::cos(t) - n * s * std::sin(t)),
                          S * (m * s * std::cos(t) + n * c * std::sin(t)));
            continue;
        }
        if (DegreeOf(t) % 90 == 0) continue;
        if (kind == Kind::HyperbolaX)
            pts << Single(S * m * c / std::cos(t) - S * n * s * std::tan(t),
                          S * (m * s / std::cos(t) + n * c * std::tan(t)));
        else
            pts << Single(S * m * std::tan(t) * c - S * n * s / std::cos(t),
                          S * (m * std::tan(t) * s + n * c / std::cos(t)));
    }
    return pts;
}

} // namespace conics

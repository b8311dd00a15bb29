#include "experiments/volume/maths/volume_lab.h"

#include "shell/maths/numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace volume {

LabData& Lab()
{
    static LabData lab;
    return lab;
}

void MtoV(const Mat3& m, Pts<8>& v)
{
    for (int c = 0; c < 3; ++c) {
        const double e1 = m[c][0], e2 = m[c][1], e3 = m[c][2];
        v[0][c] = 0;
        v[1][c] = e1;
        v[2][c] = e2;
        v[3][c] = e3;
        v[4][c] = e1 + e2;
        v[5][c] = e1 + e3;
        v[6][c] = e2 + e3;
        v[7][c] = e1 + e2 + e3;
    }
}

ColumnResult ApplyColumnStep(LabData& lab, const QString& iText, const QString& kText, const QString& jText)
{
    // A column typed beyond the 16-bit range is rejected like any column
    // outside 1..3.
    const auto i = RoundToInt16(NumericValue(iText));
    const auto j = RoundToInt16(NumericValue(jText));
    if (!i || !j || *i < 1 || *i > 3 || *j < 1 || *j > 3) return {};
    if (*i == *j) return {ColumnOutcome::EqualColumns, 0};
    // The multiplier is held in single precision; one that does not fit is
    // rejected rather than filling the matrix with infinities.
    const double kd = NumericValue(kText);
    if (!std::isfinite(kd) || std::fabs(kd) > FLT_MAX) return {};
    const double k = double(float(kd));
    Mat3* from = nullptr;
    Mat3* to = nullptr;
    int target = 0;
    if (lab.ColStep == 1) {
        from = &lab.MatD;
        to = &lab.MatD1;
        target = 1;
    } else if (lab.ColStep == 2) {
        from = &lab.MatD1;
        to = &lab.MatD2;
        target = 2;
    } else {
        return {ColumnOutcome::Done, 0};
    }
    *to = *from;
    for (int r = 0; r < 3; ++r) (*to)[r][*i - 1] = k * (*to)[r][*j - 1] + (*to)[r][*i - 1];
    return {ColumnOutcome::Done, target};
}

namespace {

// A number as m·2^e, 0.5 <= |m| < 1 or m = 0. A product or sum of two rounds
// exactly as the same operation on plain doubles does, since scaling by a
// power of two is exact, but it never leaves the doubles' range on the way:
// only the final value can overflow or underflow.
struct Scaled {
    double m = 0;
    int e = 0;
};

Scaled Scale(double x)
{
    Scaled s;
    s.m = std::frexp(x, &s.e);
    return s;
}

Scaled Times(Scaled a, Scaled b)
{
    Scaled r = Scale(a.m * b.m);
    r.e += a.e + b.e;
    return r;
}

Scaled Plus(Scaled a, Scaled b)
{
    // A zero adds nothing, and two zeros sum with the sign a double's sum gives.
    if (a.m == 0 && b.m == 0) return {a.m + b.m, 0};
    if (a.m == 0) return b;
    if (b.m == 0) return a;
    // The smaller one scaled down to nothing is below half the larger one's
    // last bit, where the plain sum drops it too.
    const int e = std::max(a.e, b.e);
    Scaled r = Scale(std::ldexp(a.m, a.e - e) + std::ldexp(b.m, b.e - e));
    if (r.m != 0) r.e += e;
    return r;
}

Scaled Product(double x, double y, double z) { return Times(Times(Scale(x), Scale(y)), Scale(z)); }

}  // namespace

double Sarrus(const Mat3& a)
{
    const Scaled p = Plus(Plus(Product(a[0][0], a[1][1], a[2][2]), Product(a[0][2], a[1][0], a[2][1])),
                          Product(a[0][1], a[1][2], a[2][0]));
    const Scaled q = Plus(Plus(Product(a[0][2], a[1][1], a[2][0]), Product(a[0][0], a[1][2], a[2][1])),
                          Product(a[0][1], a[1][0], a[2][2]));
    const Scaled d = Plus(p, {-q.m, q.e});
    return std::ldexp(d.m, d.e);
}

std::optional<double> StrictNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace volume

#include "experiments/volume/maths/volume_lab.h"

#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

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
    // refused rather than filling the matrix with infinities.
    const double kd = LabNumber(kText);
    if (!std::isfinite(kd) || std::fabs(kd) > FLT_MAX) return {ColumnOutcome::TooLarge, 0};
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

double Sarrus(const Mat3& a)
{
    auto product = [&](int c0, int c1, int c2) {
        return ScaledNumber::of(a[0][c0]) * ScaledNumber::of(a[1][c1]) * ScaledNumber::of(a[2][c2]);
    };
    const ScaledNumber p = product(0, 1, 2) + product(2, 0, 1) + product(1, 2, 0);
    const ScaledNumber q = product(2, 1, 0) + product(0, 2, 1) + product(1, 0, 2);
    return (p - q).value();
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

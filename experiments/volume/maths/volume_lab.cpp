/*
 * Keeps the parallelepiped's matrices as exact fractions and goes over to doubles only for
 * drawing. A column step reads the typed texts, takes D or D1 as its source according to ColStep,
 * and writes the next matrix in the shared LabData. It leaves the vertex sets as they were; the
 * returned target tells the caller which matrix changed, and Nearest followed by MtoV gives its
 * new vertices.
 */
#include "experiments/volume/maths/volume_lab.h"

#include "shell/maths/exacttext.h"
#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

#include <cmath>

namespace volume {

LabData& Lab()
{
    static LabData lab;
    return lab;
}

Mat3 Nearest(const ExactMat3& m)
{
    Mat3 d{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) d[r][c] = NearestDouble(m[r][c]);
    return d;
}

void MtoV(const Mat3& m, Pts<8>& v)
{
    // Here c is the coordinate and the columns are the edges: the identity matrix gives vertex 4 =
    // (1, 1, 0) and vertex 7 = (1, 1, 1).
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
    const std::optional<mpq_class> k = LabExact(kText);
    if (!k) return {ColumnOutcome::TooLarge, 0};
    const ExactMat3* from = nullptr;
    ExactMat3* to = nullptr;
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
    // The sum is built in a copy, so an entry found too large in a later row leaves the target
    // matrix untouched.
    ExactMat3 m = *from;
    for (int r = 0; r < 3; ++r) {
        // Since i and j differ, column j keeps its old values throughout the loop.
        m[r][*i - 1] += *k * m[r][*j - 1];
        // A matrix a double cannot hold could not be drawn.
        if (BeyondDouble(m[r][*i - 1])) return {ColumnOutcome::TooLarge, 0};
    }
    *to = m;
    return {ColumnOutcome::Done, target};
}

mpq_class Sarrus(const ExactMat3& a)
{
    auto product = [&](int c0, int c1, int c2) -> mpq_class { return a[0][c0] * a[1][c1] * a[2][c2]; };
    return product(0, 1, 2) + product(2, 0, 1) + product(1, 2, 0) -
           (product(2, 1, 0) + product(0, 2, 1) + product(1, 0, 2));
}

CalculatorEntry ReadCalculatorEntry(const QString& text)
{
    CalculatorEntry e;
    const TypedNumber t = ReadTypedNumber(text);
    if (!t.shaped) {
        e.fault = CalculatorEntry::NoNumber;
        return e;
    }
    // The shape was tested first, so a missing value here can be reported as too large.
    const std::optional<mpq_class> v = LabExact(text);
    if (!v) e.fault = CalculatorEntry::TooLarge;
    else e.value = *v;
    return e;
}

}  // namespace volume

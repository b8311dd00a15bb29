/*
 * Works on 2×2 matrices in two number types. Determinants and column operations run on exact
 * fractions read from box texts, and a column operation returns either a refusal or four texts
 * ready for the boxes. The drawing runs on doubles: FigurePoints scales both matrices alike,
 * Zoomed stretches its points about the origin, and ClipSegment trims an edge to the picture. No
 * state is kept between calls.
 */
#include "experiments/area/maths/area_lab.h"

#include "shell/maths/exacttext.h"
#include "shell/maths/geometry.h"
#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

#include <algorithm>
#include <cmath>

namespace AreaLab {

std::optional<ExactMat2> ReadExact(const std::array<QString, 4>& boxes)
{
    std::array<mpq_class, 4> v;
    for (int n = 0; n < 4; ++n) {
        std::optional<mpq_class> e = LabExact(boxes[n]);
        // One box beyond a double voids the whole matrix, so a caller never gets a partly filled
        // one.
        if (!e) return std::nullopt;
        v[n] = std::move(*e);
    }
    return ExactMat2{v[0], v[1], v[2], v[3]};
}

mpq_class Det(const ExactMat2& m) { return m.a11 * m.a22 - m.a12 * m.a21; }

QString RefusalMessage(OpRefusal r)
{
    switch (r) {
    case OpRefusal::EqualColumns:
        return QStringLiteral("您输入的两个列标相等，错误！请重新输入！！");
    case OpRefusal::ColumnOutOfRange:
        return QStringLiteral("您输入的列标只能是1或2，错误！请重新输入！！");
    case OpRefusal::TooLarge:
        return TooLargeText();
    case OpRefusal::None:
        break;
    }
    return {};
}

ColumnOp ColumnOperation(const std::optional<ExactMat2>& w, double i, double j, const std::optional<mpq_class>& k)
{
    ColumnOp op;
    // Equality is tested before range, so 3 and 3 is reported as equal columns, while 1.5 and 2 is
    // out of range.
    if (i == j) {
        op.refusal = OpRefusal::EqualColumns;
        return op;
    }
    if ((i != 1 && i != 2) || (j != 1 && j != 2)) {
        op.refusal = OpRefusal::ColumnOutOfRange;
        return op;
    }
    if (!w || !k) {
        op.refusal = OpRefusal::TooLarge;
        return op;
    }
    // For rows (1, 3) and (2, 4) with i = 1 and k = 2, r1 = 1 + 2·3 = 7 and r2 = 2 + 2·4 = 10.
    const mpq_class r1 = RoundedToDecimals(i == 1 ? w->a11 + *k * w->a12 : w->a12 + *k * w->a11, 2);
    const mpq_class r2 = RoundedToDecimals(i == 1 ? w->a21 + *k * w->a22 : w->a22 + *k * w->a21, 2);
    // Beyond a double the next step and the drawing would be lost.
    if (BeyondDouble(r1) || BeyondDouble(r2)) {
        op.refusal = OpRefusal::TooLarge;
        return op;
    }
    auto rounded = [](const mpq_class& v) { return TrimBlanks(ExactSignedText(v)); };
    if (i == 1) {
        op.t11 = rounded(r1);
        op.t21 = rounded(r2);
        // The column that was not operated on skips the rounding to two decimals.
        op.t12 = ExactSignedText(w->a12);
        op.t22 = ExactSignedText(w->a22);
    } else {
        op.t12 = rounded(r1);
        op.t22 = rounded(r2);
        op.t11 = ExactSignedText(w->a11);
        op.t21 = ExactSignedText(w->a21);
    }
    return op;
}

double ScaleFor(double m)
{
    if (m <= 1) return 800;
    if (m <= 2) return 650;
    if (m <= 3) return 550;
    if (m <= 4) return 450;
    if (m <= 5) return 350;
    if (m <= 6) return 250;
    // The scale shrinks no further, so an entry of 20 lands at 4000, outside a ±3000 picture, and
    // is left to the clipping.
    return 200;
}

double LargestEntry(const Mat2& a, const Mat2& b)
{
    double m = 0;
    // A NaN entry loses the comparison inside std::max and leaves m unchanged.
    for (double v : {a.a11, a.a12, a.a21, a.a22, b.a11, b.a12, b.a21, b.a22}) m = std::max(m, std::abs(v));
    return m;
}

Points FigurePoints(const Mat2& m, const Mat2& w, double reduce)
{
    // Dividing the scale first matters: 200 · 1e308 would already be infinite before a later
    // division could help.
    double s = ScaleFor(LargestEntry(m, w)) / reduce;
    Points pt;
    pt[0] = QPointF(0, 0);
    pt[1] = QPointF(s * m.a11, s * m.a21);
    pt[3] = QPointF(s * m.a12, s * m.a22);
    pt[2] = pt[1] + pt[3];
    pt[4] = QPointF(s * w.a11, s * w.a21);
    pt[6] = QPointF(s * w.a12, s * w.a22);
    pt[5] = pt[4] + pt[6];
    return pt;
}

Points Zoomed(const Points& pt, double zoom)
{
    Points q;
    q[0] = QPointF(0, 0);
    for (int n = 1; n < 7; ++n) q[n] = pt[n] * zoom;
    return q;
}

std::optional<std::pair<QPointF, QPointF>> ClipSegment(QPointF a, QPointF b, double half)
{
    return ::ClipSegment(a, b, QRectF(-half, -half, 2 * half, 2 * half));
}

// Steps below −4 count as −4, giving 0.2; three steps give 1.6.
double ZoomFactor(int steps) { return 1 + 0.2 * std::max(steps, MinZoomSteps); }

}  // namespace AreaLab

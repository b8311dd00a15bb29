#include "shell/geometry.h"

#include <algorithm>
#include <cmath>

std::optional<std::pair<QPointF, QPointF>> ClipSegment(QPointF a, QPointF b, const QRectF& r)
{
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return std::nullopt;
    // Liang–Barsky: the segment is a + t·(b − a), t in [0, 1].
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        // Ends on opposite sides near the largest double: halve both, clip
        // in half the scale, and double again.
        auto half = ClipSegment(a / 2, b / 2, QRectF(r.topLeft() / 2, r.size() / 2));
        if (!half) return std::nullopt;
        return std::make_pair(half->first * 2, half->second * 2);
    }
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int n = 0; n < 4; ++n) {
        if (p[n] == 0) {
            if (q[n] < 0) return std::nullopt;
            continue;
        }
        const double t = q[n] / p[n];
        if (p[n] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    return std::make_pair(QPointF(a.x() + t0 * dx, a.y() + t0 * dy), QPointF(a.x() + t1 * dx, a.y() + t1 * dy));
}

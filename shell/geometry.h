#pragma once
// Plane geometry the drawings share.
#include <QPointF>
#include <QRectF>
#include <optional>
#include <utility>

// The part of the segment a–b inside the rectangle, or nothing when it misses
// it or an end is not finite.
std::optional<std::pair<QPointF, QPointF>> ClipSegment(QPointF a, QPointF b, const QRectF& r);

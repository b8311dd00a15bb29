#pragma once
// Plane and space geometry the drawings share.
#include <QPointF>
#include <QRectF>
#include <array>
#include <optional>
#include <utility>
#include <vector>

// The part of the segment a–b inside the rectangle, or nothing when it misses
// it or an end is not finite. Every picture that draws lines cuts them here.
// For any finite vertices, however far off, the ends are the exact ones to
// far within a pixel; an end that is cut lies on the rectangle's edge, one
// that is not is the vertex itself.
std::optional<std::pair<QPointF, QPointF>> ClipSegment(QPointF a, QPointF b, const QRectF& r);

// ---- Space figures on their way to a 3D picture

// A corner of a figure and its colour (red, green, blue, 0..1).
struct SpacePoint {
    std::array<double, 3> p{};
    std::array<double, 3> rgb{};
};
// A 4 x 4 matrix in OpenGL's order, column after column: element (row r,
// column c) is m[4c + r].
using Mat4 = std::array<double, 16>;
Mat4 Multiply(const Mat4& a, const Mat4& b);

// The part of a convex polygon that the matrix m (projection times
// model-view) maps into the view volume, as normalised device coordinates
// (x, y and z each within -1..1), colours carried along: at least three
// corners, or none when nothing of it is inside or a corner is not finite.
// Any finite coordinates will do, up to the largest double. Corners within
// 2^26 view widths of the view are clipped in double precision (which places
// them far within a pixel); a polygon reaching farther, unless it lies
// plainly outside, is clipped exactly, in rational arithmetic, since where it
// crosses the view can hang on the last of hundreds of digits.
std::vector<SpacePoint> ClipPolygonToView(const Mat4& m, const std::vector<SpacePoint>& polygon);
// The same for the segment a-b.
std::optional<std::pair<SpacePoint, SpacePoint>> ClipSegmentToView(const Mat4& m, const SpacePoint& a,
                                                                    const SpacePoint& b);

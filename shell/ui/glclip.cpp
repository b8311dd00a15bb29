/*
 * Draws faces and edges that are clipped on the processor first. The constructor saves the current
 * matrices and multiplies them into one view matrix, each drawing call clips against it and emits
 * the result under identity matrices, and the destructor restores the saved state, so the same
 * context must be current throughout.
 */
#include "shell/ui/glclip.h"

#include <GL/gl.h>

ClippedFigure::ClippedFigure()
{
    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    m_mode = mode;
    glGetDoublev(GL_PROJECTION_MATRIX, m_projection.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, m_modelView.data());
    // Projection stands on the left because the model-view matrix applies to a point first.
    m_view = Multiply(m_projection, m_modelView);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

ClippedFigure::~ClippedFigure()
{
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(m_projection.data());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(m_modelView.data());
    glMatrixMode(GLenum(m_mode));
}

namespace {
void Emit(const SpacePoint& s)
{
    glColor3d(s.rgb[0], s.rgb[1], s.rgb[2]);
    glVertex3d(s.p[0], s.p[1], s.p[2]);
}
// Segments from points[i] to points[i + 1], for i = 0, step, 2 step, ...
void Lines(const Mat4& view, const std::vector<SpacePoint>& points, std::size_t step)
{
    glBegin(GL_LINES);
    // Testing i + 1 covers an empty list and a leftover point: five points give two segments at
    // step 2 and four at step 1.
    for (std::size_t i = 0; i + 1 < points.size(); i += step)
        if (const auto seg = ClipSegmentToView(view, points[i], points[i + 1])) {
            Emit(seg->first);
            Emit(seg->second);
        }
    glEnd();
}
}  // namespace

void ClippedFigure::segments(const std::vector<SpacePoint>& points) { Lines(m_view, points, 2); }

void ClippedFigure::strip(const std::vector<SpacePoint>& points) { Lines(m_view, points, 1); }

void ClippedFigure::face(const std::vector<SpacePoint>& corners)
{
    // Clipping may add corners, but a convex face stays convex, as GL_POLYGON requires.
    const std::vector<SpacePoint> inside = ClipPolygonToView(m_view, corners);
    if (inside.empty()) return;
    glBegin(GL_POLYGON);
    for (const SpacePoint& s : inside) Emit(s);
    glEnd();
}

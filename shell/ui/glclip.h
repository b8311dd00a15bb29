#pragma once
// Faces and edges of a 3D figure whose coordinates may lie far outside the
// picture, up to the largest double. OpenGL takes coordinates in single
// precision, where such a point becomes an infinity and takes its whole face
// or edge with it; so each face and edge is clipped to the view in double
// precision first (shell/maths/geometry.h), and only what lies inside goes on to
// OpenGL, in device coordinates.
#include "shell/maths/geometry.h"

#include <vector>

class ClippedFigure {
public:
    // Takes the projection and model-view matrices now current; while the
    // object lives both are the identity (nothing else may be drawn through
    // it), and they are put back when it goes.
    ClippedFigure();
    ~ClippedFigure();
    ClippedFigure(const ClippedFigure&) = delete;
    ClippedFigure& operator=(const ClippedFigure&) = delete;

    // A convex face, each corner in its own colour.
    void face(const std::vector<SpacePoint>& corners);
    // Segments from points[0] to points[1], points[2] to points[3], ...
    void segments(const std::vector<SpacePoint>& points);
    // Segments joining each point to the next.
    void strip(const std::vector<SpacePoint>& points);

private:
    Mat4 m_projection{}, m_modelView{}, m_view{};
    int m_mode = 0;
};

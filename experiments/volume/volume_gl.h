#pragma once
// Immediate-mode drawing of experiment 9: the fixed camera, the coloured axes
// and the four solids. Every function expects a current compatibility-profile
// context.
#include "experiments/volume/maths/volume_tasks.h"

#include <QSurfaceFormat>

namespace volume {

// The format every experiment 9 view asks for: compatibility profile (the
// drawing is immediate mode), depth buffer, double buffering.
QSurfaceFormat ViewFormat();

// Viewport, light grey background, flat shading, depth test, an orthographic
// box 20 units high, and the eye at (90, 90, 90) looking at the origin.
// Returns false (and sets nothing) for a zero width or height.
bool GLView(int w, int h);
void DrawAxes();
// The parallelepiped as faces: opposite faces alike in violet, blue, yellow-green.
void DrawBox(const Vec3* v);
// Its twelve edges in one colour, visible through faces drawn before them.
void DrawBoxEdges(const Vec3* v, float r, float g, float b);
void DrawTetra(const Vec3* v);
void DrawFrustum3(const Vec3* v);
void DrawFrustum4(const Vec3* v);

}  // namespace volume

#pragma once
// freeglut draws the cones and spheres of the 3D pictures. Its glutInit ends
// the whole program, with nothing but a line on stderr, when the X display has
// no GLX extension; so nothing may call into freeglut before OpenGLUsable()
// has said yes. Both 3D experiments ask here before they make their pictures.
// This file owns the whole check, the pictures' shared context included; the
// pictures (shell/ui/glpicture.h) use it, and it knows nothing of them.
#include <QString>
#include <QSurfaceFormat>
#include <functional>

class QOffscreenSurface;
class QOpenGLContext;
class QWidget;

// The format the 3D pictures ask for: compatibility profile (they draw in
// immediate mode), depth buffer, double buffering.
QSurfaceFormat PictureFormat();

// Whether the 3D pictures can be drawn: the X display has the GLX extension
// that freeglut needs, and the toolkit can make an OpenGL context current.
// Asked once per run; the answer is kept.
bool OpenGLUsable();
// The one OpenGL context that every 3D picture (shell/ui/glpicture.h) draws
// with, and the offscreen surface it is made current on. Made at the first
// call and kept for the program's life (it goes with the application object);
// false, and not tried again, when it cannot be made.
bool MakeSharedContext();
// The shared context and its surface once made, otherwise nullptr.
QOpenGLContext* SharedContext();
QOffscreenSurface* SharedSurface();
// Whether making the shared context was tried and failed.
bool SharedContextFailed();
// What the user is told when they cannot be drawn.
QString NoOpenGLText();
// The quick half of OpenGLUsable(): the display has the GLX extension. Enough
// to make the pictures, which are plain widgets: making the context loads the
// driver, which takes longer than a window may take to open, so the pictures
// make it once their window is on screen, and tell the user through
// SayNoOpenGLOnce() when it cannot be made.
bool OpenGLLikely();
// OpenGLLikely(); the first time it says no, the user is also told so, over
// `window` once it is on screen.
bool OpenGLLikelyOrSayOnce(QWidget* window = nullptr);
// Tells the user, the first time in a run, that the 3D pictures cannot be
// drawn: a box over `window` once it is on screen (never from inside the
// constructor of a window that is being built).
void SayNoOpenGLOnce(QWidget* window);
// Tells the user so whether or not they were told before, the same way, and
// then runs `after`; SayNoOpenGLOnce() says nothing more in this run.
void SayNoOpenGL(QWidget* window, std::function<void()> after = {});

// What stands in a 3D picture's place when OpenGL is not usable: an empty
// light grey area (no OpenGL widget at all, which the toolkit cannot host then).
QWidget* EmptyPicture(QWidget* parent);

// Runs glutInit the first time it is called, with a dummy argument list.
// False, and freeglut left untouched, when OpenGL is not usable.
bool EnsureGlutInit();

// The arrowheads of the coordinate axes: freeglut wire cones at `reach` on
// the x (red), y (green) and z (blue) axes, pointing outwards. Nothing is
// drawn where freeglut cannot run.
void DrawAxisCones(double reach, double base, double height, int slices, int stacks);

// Test seam: replaces the check (nullptr gives the real one back) and forgets
// that the user was told.
void SetOpenGLProbeForTest(std::function<bool()> probe);

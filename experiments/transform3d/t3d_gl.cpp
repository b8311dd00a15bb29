/*
 * Decides whether the 3D lab can draw, ends the program when it cannot, and passes a picture's
 * frame and mouse events to functions its owner sets. Probe and End hold optional replacements in
 * static storage; while they are empty, the real OpenGL check and the real exit run.
 */
#include "experiments/transform3d/t3d_gl.h"

#include "shell/ui/glut.h"

#include <GL/freeglut.h>
#include <QMouseEvent>
#include <cstdlib>

namespace t3d {

namespace {
std::function<bool()>& Probe()
{
    static std::function<bool()> p;
    return p;
}
std::function<void()>& End()
{
    static std::function<void()> e;
    return e;
}
}  // namespace

QSurfaceFormat LabFormat()
{
    QSurfaceFormat f = PictureFormat();
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    return f;
}

bool GlAvailable()
{
    if (Probe()) return Probe()();
    return OpenGLUsable();
}

void NoPixelFormat(QWidget* lab)
{
    // End is looked up when this callback runs, not when it is handed over, so a replacement set
    // in between still counts.
    SayNoOpenGL(lab, [] {
        if (End()) {
            End()();
            return;
        }
        // The user has been told; the program ends here, with the exit
        // status of a normal end.
        std::exit(0);
    });
}

void SetGlProbeForTest(std::function<bool()> probe) { Probe() = std::move(probe); }
void SetEndProgramForTest(std::function<void()> end) { End() = std::move(end); }

}  // namespace t3d

T3dPicture::T3dPicture(QWidget* parent) : GlPicture(parent)
{
    setMouseTracking(false);
}

void T3dPicture::initializeGL() { EnsureGlutInit(); }

void T3dPicture::paintGL()
{
    if (frame) frame();
}

void T3dPicture::mousePressEvent(QMouseEvent* e)
{
    if (mouseDown) mouseDown(e);
}

void T3dPicture::mouseMoveEvent(QMouseEvent* e)
{
    if (mouseMove) mouseMove(e);
}

void T3dPicture::mouseReleaseEvent(QMouseEvent* e)
{
    if (mouseUp) mouseUp(e);
}

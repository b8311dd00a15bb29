#include "experiments/transform3d/t3d_gl.h"

#include "shell/ui/msgbox.h"

#include "shell/ui/glut.h"

#include <GL/freeglut.h>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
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
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setVersion(2, 1);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    f.setDepthBufferSize(24);
    f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return f;
}

bool GlAvailable()
{
    if (Probe()) return Probe()();
    QOpenGLContext context;
    context.setFormat(LabFormat());
    if (!context.create()) return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid()) return false;
    const bool ok = context.makeCurrent(&surface);
    if (ok) context.doneCurrent();
    return ok;
}

void NoPixelFormat()
{
    MsgBox(QStringLiteral("there has no PixelFormat"));
    if (End()) {
        End()();
        return;
    }
    std::exit(1);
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

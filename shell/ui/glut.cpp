/*
 * Finds out whether OpenGL can be used, creates the one context the pictures share, and tells the
 * user when there is none. The checks go from cheap to costly: HasGlx only asks the display, while
 * OpenGLUsable also creates the context. Answers are kept in two function-local statics, so each
 * real check runs once, and GLUT is initialised only after they succeed.
 */
#include "shell/ui/glut.h"

#include "shell/ui/msgbox.h"
#include "shell/ui/sheetkit.h"

#include <GL/freeglut.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPointer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <optional>

// Xlib's macros (None, Bool, Status...) clash with Qt's names: it comes last.
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

// An empty optional means not asked yet, which differs from a stored no. A probe, when set,
// overrides both answers and is asked anew on each call.
struct State {
    std::function<bool()> probe;
    std::optional<bool> glx;
    std::optional<bool> usable;
    bool told = false;
};
State& S()
{
    static State s;
    return s;
}

// What glutInit checks: the display named by DISPLAY answers and has GLX.
// The toolkit's own connection is asked when it is an X11 one.
bool DisplayHasGlx()
{
    ::Display* dpy = nullptr;
    // Only a connection opened here may be closed below; the toolkit's is still in use.
    bool own = false;
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        dpy = x11->display();
#endif
    if (!dpy) {
        dpy = XOpenDisplay(nullptr);
        own = true;
    }
    if (!dpy) return false;
    int opcode = 0, event = 0, error = 0;
    const bool ok = XQueryExtension(dpy, "GLX", &opcode, &event, &error) && glXQueryExtension(dpy, &error, &event);
    if (own) XCloseDisplay(dpy);
    return ok;
}

bool HasGlx()
{
    State& s = S();
    if (!s.glx) s.glx = DisplayHasGlx();
    return *s.glx;
}

// Both objects belong to the application and are deleted with it. The QPointers then turn null, so
// late callers, such as a picture's destructor, see that the context is gone.
struct Shared {
    QPointer<QOpenGLContext> context;
    QPointer<QOffscreenSurface> surface;
    bool failed = false;
};

Shared& Gl()
{
    static Shared s;
    return s;
}

}  // namespace

bool MakeSharedContext()
{
    Shared& s = Gl();
    if (s.context && s.surface) return true;
    // A failed attempt is not repeated. A missing application object is not recorded as a failure,
    // so a later call can still succeed.
    if (s.failed || !QCoreApplication::instance()) return false;
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    // The pictures draw in immediate mode.
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setVersion(2, 1);
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(f);
    auto* surface = new QOffscreenSurface(nullptr, QCoreApplication::instance());
    if (context->create()) {
        // The surface takes the format the context really got, which may differ from the one
        // requested; they must match for makeCurrent to work.
        surface->setFormat(context->format());
        surface->create();
    }
    // If create failed, the surface was never created either, and this one test catches every
    // case. Making the context current is the final proof that it works.
    if (!context->isValid() || !surface->isValid() || !context->makeCurrent(surface)) {
        delete context;
        delete surface;
        s.failed = true;
        return false;
    }
    context->doneCurrent();
    s.context = context;
    s.surface = surface;
    return true;
}

QOpenGLContext* SharedContext() { return Gl().context && Gl().surface ? Gl().context.data() : nullptr; }

QOffscreenSurface* SharedSurface() { return Gl().context && Gl().surface ? Gl().surface.data() : nullptr; }

bool SharedContextFailed() { return Gl().failed; }

QSurfaceFormat PictureFormat()
{
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setVersion(2, 1);
    f.setDepthBufferSize(24);
    f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return f;
}

// HasGlx comes first, so no context is attempted on a display without GLX. The first answer, yes
// or no, is kept.
bool OpenGLUsable()
{
    State& s = S();
    if (s.probe) return s.probe();
    // The pictures' own shared context: made once, and kept for them.
    if (!s.usable) s.usable = HasGlx() && MakeSharedContext();
    return *s.usable;
}

// Creates no context, so it is quick, but a yes here can still be followed by a no from
// OpenGLUsable.
bool OpenGLLikely()
{
    State& s = S();
    if (s.probe) return s.probe();
    return HasGlx();
}

void SayNoOpenGL(QWidget* window, std::function<void()> after)
{
    // Set now, not when the message appears, so a second SayNoOpenGLOnce cannot queue another
    // while the window is still coming up.
    S().told = true;
    // The window may be deleted before the message runs; the guarded pointer is then null instead
    // of dangling.
    const QPointer<QWidget> parent(window);
    WhenOnScreen(window, [parent, after] {
        MsgBox(NoOpenGLText(), parent);
        if (after) after();
    });
}

void SayNoOpenGLOnce(QWidget* window)
{
    if (!S().told) SayNoOpenGL(window);
}

bool OpenGLLikelyOrSayOnce(QWidget* parent)
{
    if (OpenGLLikely()) return true;
    SayNoOpenGLOnce(parent);
    return false;
}

QString NoOpenGLText() { return QStringLiteral("there has no PixelFormat"); }

// The same grey that a GlPicture paints when it cannot render.
QWidget* EmptyPicture(QWidget* parent)
{
    auto* w = new QWidget(parent);
    FillBackground(w, QColor(230, 230, 230));
    return w;
}

bool EnsureGlutInit()
{
    static bool done = false;
    if (done) return true;
    // freeglut ends the whole process when it cannot open the display, so this check has to come
    // before glutInit, which may run only once.
    if (!OpenGLUsable()) return false;
    done = true;
    static char name[] = "lumidex";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    glutInit(&argc, argv);
    return true;
}

void DrawAxisCones(double reach, double base, double height, int slices, int stacks)
{
    if (!EnsureGlutInit()) return;
    struct Axis {
        float r, g, b;
        float x, y, z;
        float angle, ax, ay;  // turns the cone, which points along z, onto its axis
    };
    const float d = float(reach);
    // A turn of 90 degrees about y takes z to x, and -90 about x takes z to y; the z cone needs
    // none. The colours are red, green and blue for x, y and z.
    const Axis axes[3] = {{1, 0, 0, d, 0, 0, 90, 0, 1}, {0, 1, 0, 0, d, 0, -90, 1, 0}, {0, 0, 1, 0, 0, d, 0, 0, 0}};
    for (const Axis& a : axes) {
        glColor3f(a.r, a.g, a.b);
        glPushMatrix();
        // Translating before rotating turns each cone in place: its base sits at reach and its tip
        // at reach + height.
        glTranslatef(a.x, a.y, a.z);
        if (a.angle != 0) glRotatef(a.angle, a.ax, a.ay, 0);
        glutWireCone(base, height, slices, stacks);
        glPopMatrix();
    }
}

// An empty function brings back the real checks with the answers they already hold. Clearing told
// lets the message that is shown once appear again.
void SetOpenGLProbeForTest(std::function<bool()> probe)
{
    S().probe = std::move(probe);
    S().told = false;
}

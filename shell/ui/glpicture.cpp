#include "shell/ui/glpicture.h"

#include "shell/ui/glut.h"
#include "shell/ui/msgbox.h"

#include <GL/gl.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <cmath>

namespace {
// Device pixels per window pixel of the picture now current (1 with none).
float g_pixelRatio = 1;
}  // namespace

// Starts the shared context as soon as a window that needs it is on screen:
// loading the driver and generating the code of the first drawings take a
// few hundred milliseconds under a software renderer, better spent while the
// user reads the window than in the click that shows the first picture.
// One per window; it goes when it has run.
class GlPictureWarmup : public QObject {
public:
    explicit GlPictureWarmup(QWidget* window) : QObject(window)
    {
        setObjectName(QStringLiteral("GlPictureWarmup"));
        WhenOnScreen(window, [this, window] {
            if (MakeSharedContext()) {
                for (GlPicture* p : window->findChildren<GlPicture*>())
                    if (!p->m_initialized) p->render();
            } else {
                SayNoOpenGLOnce(window);
            }
            deleteLater();
        });
    }
};

void GlPicture::PrepareWhenShown(QWidget* window)
{
    if (!window || SharedContextFailed() || SharedContext()) return;
    if (window->findChild<GlPictureWarmup*>(QStringLiteral("GlPictureWarmup"), Qt::FindDirectChildrenOnly)) return;
    new GlPictureWarmup(window);
}

GlPicture::GlPicture(QWidget* parent) : QWidget(parent)
{
    // Every pixel comes from the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GlPicture::showEvent(QShowEvent* e)
{
    PrepareWhenShown(window());
    QWidget::showEvent(e);
}

GlPicture::~GlPicture()
{
    // Freed in its context; once the context is gone, so are its objects.
    const bool current = m_fbo && SharedContext() && SharedContext()->makeCurrent(SharedSurface());
    m_fbo.reset();
    if (current) SharedContext()->doneCurrent();
}

QSize GlPicture::pixelSize() const
{
    const qreal dpr = devicePixelRatioF();
    return {int(std::lround(width() * dpr)), int(std::lround(height() * dpr))};
}

bool GlPicture::isValid() const { return m_fbo && SharedContext(); }

bool GlPicture::makeCurrent()
{
    if (m_current) return true;
    const QSize px = pixelSize();
    if (px.isEmpty() || !MakeSharedContext()) return false;
    if (!SharedContext()->makeCurrent(SharedSurface())) return false;
    if (!m_fbo || m_fbo->size() != px) {
        m_fbo.reset();
        m_fbo = std::make_unique<QOpenGLFramebufferObject>(px, QOpenGLFramebufferObject::CombinedDepthStencil);
    }
    if (!m_fbo->isValid() || !m_fbo->bind()) {
        m_fbo.reset();
        SharedContext()->doneCurrent();
        return false;
    }
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    for (GLenum mode : {GL_TEXTURE, GL_PROJECTION, GL_MODELVIEW}) {
        glMatrixMode(mode);
        glPushMatrix();
        glLoadIdentity();
    }
    glViewport(0, 0, px.width(), px.height());
    g_pixelRatio = float(devicePixelRatioF());
    glLineWidth(g_pixelRatio);
    glPointSize(g_pixelRatio);
    m_current = true;
    return true;
}

void GlLineWidth(float px) { glLineWidth(px * g_pixelRatio); }

static void RestoreState()
{
    g_pixelRatio = 1;
    for (GLenum mode : {GL_TEXTURE, GL_PROJECTION, GL_MODELVIEW}) {
        glMatrixMode(mode);
        glPopMatrix();
    }
    glPopClientAttrib();
    glPopAttrib();
}

void GlPicture::doneCurrent()
{
    if (!m_current) return;
    m_current = false;
    RestoreState();
    m_fbo->release();
    SharedContext()->doneCurrent();
}

bool GlPicture::render()
{
    if (!makeCurrent()) return false;
    if (!m_initialized) {
        m_initialized = true;
        initializeGL();
    }
    paintGL();
    // Read with the default pixel-store state, the framebuffer still bound.
    RestoreState();
    m_current = false;
    m_image = m_fbo->toImage();
    m_fbo->release();
    SharedContext()->doneCurrent();
    m_image.setDevicePixelRatio(devicePixelRatioF());
    return true;
}

QImage GlPicture::grabFramebuffer() { return render() ? m_image : QImage(); }

void GlPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (render())
        p.drawImage(QPoint(0, 0), m_image);
    else
        p.fillRect(rect(), QColor(230, 230, 230));  // as an empty picture
}

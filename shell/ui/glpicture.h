#pragma once
// A picture drawn with OpenGL and shown as an ordinary widget. The scene is
// drawn into an offscreen framebuffer of one context that every picture of
// the program shares, read back, and painted like an image, so the window
// around it stays a raster window: a new frame costs the picture alone, not a
// recomposition of the whole window through OpenGL (which is what a window
// holding a QOpenGLWidget pays on every frame), and a window with four
// pictures starts one context, not four.
#include <QImage>
#include <QWidget>
#include <memory>

class QOpenGLFramebufferObject;

// The width of the lines drawn next in the current picture, in the window's
// own pixels: the framebuffer has the screen's device pixels, so
// on a screen with display scaling the width is multiplied by its pixel
// ratio, and a 3D line is as thick as the rest of the window's drawing.
void GlLineWidth(float px);

class GlPicture : public QWidget {
    Q_OBJECT
public:
    explicit GlPicture(QWidget* parent = nullptr);
    ~GlPicture() override;

    // Draws the scene now and returns it.
    QImage grabFramebuffer();
    // True once the picture has been drawn: the context and its framebuffer exist.
    bool isValid() const;
    // Makes the shared context current on this picture's framebuffer, in the
    // state a fresh context has (identity matrices, default attributes, the
    // viewport on the whole picture), except that lines and points are as
    // wide as one of the window's pixels (see GlLineWidth); doneCurrent()
    // puts everything back, so no picture sees what another one set. False
    // when there is no context.
    bool makeCurrent();
    void doneCurrent();

    // Starts the shared context and draws the window's pictures once, off
    // screen, right after `window` is first on screen (nothing when the
    // context exists). Pictures call it when shown; a window that opens
    // another one with pictures may call it for itself.
    static void PrepareWhenShown(QWidget* window);

protected:
    // Called once, current, before the first paintGL().
    virtual void initializeGL() {}
    virtual void paintGL() = 0;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    friend class GlPictureWarmup;
    bool render();
    QSize pixelSize() const;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    QImage m_image;
    bool m_initialized = false;
    bool m_current = false;
};

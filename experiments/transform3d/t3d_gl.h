#pragma once
// OpenGL pieces of the 3D lab: the context format, the check that a context
// can be made at all, freeglut's one-time start, and the picture widget.
#include "shell/ui/glpicture.h"

#include <QSurfaceFormat>
#include <functional>

namespace t3d {

// A compatibility-profile format with depth buffer and double buffering:
// the lab draws in immediate mode.
QSurfaceFormat LabFormat();

// Whether the lab's pictures can be drawn (OpenGLUsable of shell/ui/glut.h).
bool GlAvailable();
// The lab's answer when it cannot: once `lab` is on screen, the message, then
// the program ends.
void NoPixelFormat(QWidget* lab);

// Test seams: replace the availability check and the end of the program.
void SetGlProbeForTest(std::function<bool()> probe);
void SetEndProgramForTest(std::function<void()> end);

}  // namespace t3d

// A picture of the lab: an OpenGL picture whose frame and mouse handling the
// window supplies.
class T3dPicture : public GlPicture {
    Q_OBJECT
public:
    explicit T3dPicture(QWidget* parent = nullptr);
    std::function<void()> frame;
    std::function<void(QMouseEvent*)> mouseDown, mouseMove, mouseUp;

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

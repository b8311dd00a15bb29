/*
 * Draws one of the task sheet's four solids in an OpenGL picture, lets the left button turn it and
 * reports the point in space under the mouse. Each view has an index that selects its solid, scale
 * and angles in the SheetData it was given. A drag changes the angles and asks for a repaint;
 * other moves go through PointUnder, which redraws the scene, reads the depth and emits hovered.
 * PickVertex can then match that point to a vertex.
 */
#include "experiments/volume/solidview.h"

#include "experiments/volume/volume_gl.h"
#include "shell/ui/glut.h"

#include "shell/ui/glpicture.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QMouseEvent>
#include <QPixmap>
#include <cmath>

namespace volume {

namespace {

struct ViewSpec {
    float lift;   // translation along y
    float scale;
};
constexpr ViewSpec kSpec[4] = {{-2.5f, 0.5f}, {-2.5f, 0.5f}, {-4.f, 0.3f}, {-4.f, 0.3f}};

}  // namespace

SheetData& Sheet()
{
    static SheetData d;
    return d;
}

int VertexCount(int picture)
{
    // The apex of the two frustums is not counted. An index outside 0..3 gives 0 here and a null
    // pointer from DisplayVertices, so a loop over the vertices does not run.
    static constexpr int n[4] = {8, 4, 6, 8};
    return picture >= 0 && picture < 4 ? n[picture] : 0;
}

const Vec3* DisplayVertices(const SheetData& d, int picture)
{
    switch (picture) {
    case 0: return d.A0.data();
    case 1: return d.A1.data();
    case 2: return d.A2.data();
    case 3: return d.A3.data();
    default: return nullptr;
    }
}

int PickVertex(const Vec3& p, const Vec3* v, int n)
{
    // The first vertex closer than 2 units wins, even if a later one is nearer.
    for (int k = 0; k < n; ++k)
        if (Distance3(p, v[k]) < 2) return k;
    return -1;
}

QCursor DragCursor() { return QCursor(QPixmap(QStringLiteral(":/content/volume/cursor101.png")), 0, 0); }
QCursor PickCursor() { return QCursor(QPixmap(QStringLiteral(":/content/volume/cursor102.png")), 0, 0); }

SolidView::SolidView(int index, SheetData* data, QWidget* parent)
    : GlPicture(parent), m_index(index), m_data(data)
{
    // Without tracking, Qt sends moves only while a button is down, and hovering would report
    // nothing.
    setMouseTracking(true);
}

void SolidView::initializeGL() { EnsureGlutInit(); }

void SolidView::placeScene(bool withAxes)
{
    const ViewSpec s = kSpec[m_index];
    // OpenGL applies the last call first: a vertex is scaled, then lifted, then turned. In picture
    // 0 a height of 10 becomes 10 * 0.5 - 2.5 = 2.5. The axes are drawn before the scaling and so
    // keep their size.
    glRotatef(m_data->RotX[m_index], 1, 0, 0);
    glRotatef(m_data->RotY[m_index], 0, 1, 0);
    glTranslatef(0, s.lift, 0);
    if (withAxes) DrawAxes();
    glScalef(s.scale, s.scale, s.scale);
}

void SolidView::drawScene()
{
    const qreal dpr = devicePixelRatioF();
    if (!GLView(int(std::lround(width() * dpr)), int(std::lround(height() * dpr)))) return;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    placeScene(true);
    const SheetData& d = *m_data;
    switch (m_index) {
    case 0: DrawBox(d.A0.data()); break;
    case 1: DrawTetra(d.A1.data()); break;
    case 2: DrawFrustum3(d.A2.data()); break;
    case 3: DrawFrustum4(d.A3.data()); break;
    }
    if (m_index >= 2) {
        // The edges of the pyramid the frustum was cut from, up to its apex.
        GlLineWidth(2);
        glColor3f(0.6f, 0.6f, 0.6f);
        glBegin(GL_LINES);
        const Vec3* v = m_index == 2 ? d.B2.data() : d.B3.data();
        const int ends = m_index == 2 ? 3 : 4;
        const Vec3& apex = v[m_index == 2 ? 6 : 8];
        for (int k = 0; k < ends; ++k) {
            glVertex3f(float(v[k][0]), float(v[k][1]), float(v[k][2]));
            glVertex3f(float(apex[0]), float(apex[1]), float(apex[2]));
        }
        glEnd();
        GlLineWidth(1);
    }
    glPopMatrix();
}

void SolidView::paintGL() { drawScene(); }

std::optional<Vec3> SolidView::PointUnder(int x, int y)
{
    // No context before the first paint: nothing to read yet.
    if (width() <= 0 || height() <= 0 || !isValid()) return std::nullopt;
    makeCurrent();
    // The depth of the last paint is not guaranteed to survive composition,
    // so the same scene is drawn again (giving the same picture) before the
    // one pixel is read.
    drawScene();
    // The matrices must be those the solid was drawn with, scaling included, so that the point
    // comes back in the solid's own coordinates and can be compared with its vertices.
    glPushMatrix();
    placeScene(false);
    GLdouble model[16], proj[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, proj);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glPopMatrix();
    const qreal dpr = devicePixelRatioF();
    const int wx = int(std::lround(x * dpr));
    // Qt counts rows from the top and OpenGL from the bottom: in a viewport 400 high, at a pixel
    // ratio of 1, row 0 becomes 399.
    const int wy = int(std::lround(viewport[3] - y * dpr - 1));
    GLfloat depth = 1;
    glReadPixels(wx, wy, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    GLdouble px = 0, py = 0, pz = 0;
    const bool ok = gluUnProject(wx, wy, depth, model, proj, viewport, &px, &py, &pz) == GL_TRUE;
    doneCurrent();
    if (!ok) return std::nullopt;
    return Vec3{px, py, pz};
}

void SolidView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    // The one LastX and LastY pair is shared by the views using this data, so each drag must start
    // by setting it here.
    m_data->LastX = int(std::lround(e->position().x()));
    m_data->LastY = int(std::lround(e->position().y()));
    setCursor(DragCursor());
}

void SolidView::mouseMoveEvent(QMouseEvent* e)
{
    const double x = e->position().x(), y = e->position().y();
    // Only the left button alone turns the solid, one degree per pixel: 30 pixels to the right add
    // 30 to RotY. With a second button held the move counts as hovering.
    if (e->buttons() == Qt::LeftButton) {
        m_data->RotY[m_index] += float(x - m_data->LastX);
        m_data->RotX[m_index] += float(y - m_data->LastY);
        m_data->LastX = int(std::lround(x));
        m_data->LastY = int(std::lround(y));
        update();
        return;
    }
    if (const auto p = PointUnder(int(std::lround(x)), int(std::lround(y)))) emit hovered(m_index, *p);
}

void SolidView::mouseReleaseEvent(QMouseEvent*) { unsetCursor(); }

}  // namespace volume

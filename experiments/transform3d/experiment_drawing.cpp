// What the lab's two pictures show: the axes and the figure with its
// lettering drawn with OpenGL, and the camera that dragging turns.
#include "experiments/transform3d/experiment.h"
#include "experiments/transform3d/t3d_gl.h"
#include "shell/twips.h"
#include "shell/ui/glclip.h"
#include "shell/ui/glpicture.h"
#include "shell/ui/glut.h"

#include <GL/freeglut.h>
#include <GL/glu.h>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>
#include <vector>

using namespace t3d;

namespace {

// The drag cursor: two curved arrows circling round, hot spot at the top left.
QCursor RotateCursor()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 4.0}, std::pair{QColor(Qt::black), 2.0}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        const QRectF ring(6, 6, 20, 20);
        p.drawArc(ring, 20 * 16, 140 * 16);
        p.drawArc(ring, 200 * 16, 140 * 16);
        // Arrowheads at the ends of the two arcs.
        p.drawLine(QPointF(6.5, 13), QPointF(4, 9));
        p.drawLine(QPointF(6.5, 13), QPointF(10, 10));
        p.drawLine(QPointF(25.5, 19), QPointF(28, 23));
        p.drawLine(QPointF(25.5, 19), QPointF(22, 22));
    }
    p.end();
    return QCursor(pm, 0, 0);
}

// A corner of the figure in its colour.
SpacePoint Corner(const Points& p, int c, const float (&rgb)[3])
{
    return {{p[0][c], p[1][c], p[2][c]}, {rgb[0], rgb[1], rgb[2]}};
}

const int kFaces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {1, 5, 6, 2}, {0, 4, 7, 3}, {7, 6, 2, 3}, {4, 0, 1, 5}};

void InitView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glShadeModel(GL_SMOOTH);
    GlLineWidth(1);
    // The box goes on the model-view matrix, the camera after it.
    glOrtho(-3, 3, -3, 3, -100, 100);
    // Opaque: the picture is composed into the window.
    glClearColor(0.2f, 0.2f, 0.2f, 1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glClear(GL_COLOR_BUFFER_BIT);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void DrawAxes()
{
    const float ends[3][3] = {{3, 0, 0}, {0, 3, 0}, {0, 0, 3}};
    for (int a = 0; a < 3; ++a) {
        glColor3f(a == 0, a == 1, a == 2);
        glBegin(GL_LINE_LOOP);
        glVertex3f(0, 0, 0);
        glVertex3f(ends[a][0], ends[a][1], ends[a][2]);
        glEnd();
    }
    DrawAxisCones(3, 0.027, 0.09, 10, 10);
}

// The faces are pushed a little back in depth, so that the lettering and the
// edge vectors drawn in their planes afterwards always win the depth test
// instead of breaking up against them.
void BeginFaces()
{
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
}
void EndFaces() { glDisable(GL_POLYGON_OFFSET_FILL); }

// The figures are drawn through ClippedFigure: a figure however large (its
// entries up to the largest double) shows clipped to its picture.
void DrawCube(const Points& p)
{
    static const float colours[6][3] = {{0.2f, 0.2f, 1}, {0.8f, 0, 0.8f}, {1, 0.2f, 0.2f},
                                        {0, 0.8f, 0.8f}, {0, 0.8f, 0},    {0.8f, 0.8f, 0}};
    BeginFaces();
    {
        ClippedFigure figure;
        for (int f = 0; f < 6; ++f) {
            std::vector<SpacePoint> corners;
            for (int v : kFaces[f]) corners.push_back(Corner(p, v, colours[f]));
            figure.face(corners);
        }
    }
    EndFaces();
}

void DrawPlane(const Points& p)
{
    static const float colours[4][3] = {{0.2f, 0.2f, 1}, {0, 0.8f, 0}, {1, 0.2f, 0.2f}, {0, 0, 0}};
    BeginFaces();
    {
        ClippedFigure figure;
        for (const auto& face : kFaces) {
            std::vector<SpacePoint> corners;
            for (int i = 0; i < 4; ++i) corners.push_back(Corner(p, face[i], colours[i]));
            figure.face(corners);
        }
    }
    EndFaces();
}

void DrawLine(const Points& p)
{
    static const float yellow[3] = {1, 1, 0}, cyan[3] = {0, 1, 1};
    std::vector<SpacePoint> points;
    for (const auto& face : kFaces)
        for (int v : face) points.push_back(Corner(p, v, points.size() % 2 == 0 ? yellow : cyan));
    ClippedFigure figure;
    figure.strip(points);
}

void DrawPoint()
{
    if (!EnsureGlutInit()) return;
    glColor3f(1, 1, 1);
    glutSolidSphere(0.1, 30, 30);
}

void DrawEdges(const Points& p)
{
    static const float white[3] = {1, 1, 1};
    GlLineWidth(3);
    std::vector<SpacePoint> ends;
    for (int end : {7, 5, 0}) {
        ends.push_back(Corner(p, 4, white));
        ends.push_back(Corner(p, end, white));
    }
    ClippedFigure figure;
    figure.segments(ends);
}

void DrawLettering(const Lettering& l)
{
    GlLineWidth(3);
    const std::array<double, 3> dark{0.2, 0.2, 0.2};
    ClippedFigure figure;
    for (int s = 0; s < 7; ++s) {
        // The d's stroke carries its stem's two ends after the bowl.
        const Stroke& st = l[s];
        const std::size_t n = s == 4 ? st.size() - 2 : st.size();
        std::vector<SpacePoint> points;
        for (std::size_t i = 0; i < n; ++i) points.push_back({st[i], dark});
        figure.strip(points);
        if (s == 4) figure.segments({{st[n], dark}, {st[n + 1], dark}});
    }
}

}  // namespace

// ---- Pictures

void experiment::picture_origin_Paint() { picture_origin->update(); }

int experiment::changeClass() const
{
    if (m_typedStep && m_typedStepAs == change_array) return StepClass(*m_typedStep);
    return StepClass(change_array);
}

void experiment::picture_change_Paint()
{
    const int cls = changeClass();
    picture_change->update();
    if (cls == 3) return;
    if (picture_change->isVisible()) {
        change->setEnabled(false);
        rotate->setEnabled(false);
    }
    nextstep->setEnabled(false);
}

void experiment::letter(const Mat3& steps)
{
    const double f = std::pow(1.2, zoom);
    for (Face face : {Face::Origin, Face::Back, Face::Top, Face::Bottom, Face::Left, Face::Right}) {
        Lettering l = FaceLettering(face);
        ApplyTo(l, data_array);
        ApplyTo(l, steps);
        ScaleTo(l, f);
        DrawLettering(l);
    }
}

void experiment::frameLeft()
{
    InitView();
    glMatrixMode(GL_MODELVIEW);
    gluLookAt(camera.x, camera.y, camera.z, 0, 0, 0, 0, 1, 0);
    glPushMatrix();
    DrawAxes();
    DrawCube(now_point);
    letter(chan_array_l);
    DrawEdges(now_point);
    glPopMatrix();
}

void experiment::frameRight()
{
    InitView();
    glMatrixMode(GL_MODELVIEW);
    gluLookAt(camera.x, camera.y, camera.z, 0, 0, 0, 0, 1, 0);
    glPushMatrix();
    DrawAxes();
    switch (changeClass()) {
    case 3:
        DrawCube(new_point);
        letter(chan_array_r);
        DrawEdges(new_point);
        break;
    case 2:
        DrawPlane(new_point);
        letter(chan_array_r);
        break;
    case 1:
        DrawLine(new_point);
        letter(chan_array_r);
        break;
    default:
        DrawPoint();
        break;
    }
    glPopMatrix();
}

// ---- Camera

void experiment::seteyepoint(double dx, double dy)
{
    if (!camera.turn(dx, dy)) return;
    picture_origin_Paint();
    picture_change_Paint();
}

void experiment::mouseDown(T3dPicture* p, QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || e->buttons() != Qt::LeftButton) return;
    mouse_x0 = int(std::lround(PxToTw(e->position().x())));
    mouse_y0 = int(std::lround(PxToTw(e->position().y())));
    p->setCursor(RotateCursor());
}

void experiment::mouseMove(QMouseEvent* e)
{
    if (e->buttons() != Qt::LeftButton) return;
    const float dx = float(PxToTw(e->position().x()) - mouse_x0) / 500.0f;
    const float dy = float(PxToTw(e->position().y()) - mouse_y0) / 500.0f;
    seteyepoint(dx, dy);
}

void experiment::mouseUp(T3dPicture* p) { p->unsetCursor(); }

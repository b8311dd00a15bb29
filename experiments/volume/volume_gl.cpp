#include "experiments/volume/volume_gl.h"

#include "shell/ui/glut.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>

namespace volume {

namespace {

void Vertex(const Vec3& p) { glVertex3f(float(p[0]), float(p[1]), float(p[2])); }

void Violet() { glColor3f(152 / 255.f, 1 / 255.f, 223 / 255.f); }
void BlueFace() { glColor3f(3 / 255.f, 124 / 255.f, 219 / 255.f); }
void YellowGreen() { glColor3f(151 / 255.f, 218 / 255.f, 18 / 255.f); }

void Quad(const Vec3* v, int a, int b, int c, int d)
{
    Vertex(v[a]);
    Vertex(v[b]);
    Vertex(v[c]);
    Vertex(v[d]);
}

}  // namespace

QSurfaceFormat ViewFormat() { return PictureFormat(); }

bool GLView(int w, int h)
{
    if (w <= 0 || h <= 0) return false;
    // The pictures have no alpha: the grey is opaque.
    glClearColor(0.9f, 0.9f, 0.9f, 1.f);
    glShadeModel(GL_FLAT);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double wide = double(10LL * w) / h;
    glOrtho(-wide, wide, -10, 10, -900, 900);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(90, 90, 90, 0, 0, 0, 0, 1, 0);
    return true;
}

void DrawAxes()
{
    // Nothing is drawn where freeglut cannot draw the cones.
    if (!EnsureGlutInit()) return;
    glLineWidth(2);
    glBegin(GL_LINES);
    glColor3f(1, 0, 0);
    glVertex3f(0, 0, 0);
    glVertex3f(10, 0, 0);
    glColor3f(0, 1, 0);
    glVertex3f(0, 0, 0);
    glVertex3f(0, 10, 0);
    glColor3f(0, 0, 1);
    glVertex3f(0, 0, 0);
    glVertex3f(0, 0, 10);
    glEnd();
    glLineWidth(1);
    DrawAxisCones(10, 0.1, 1.0, 20, 9);
}

void DrawBox(const Vec3* v)
{
    glBegin(GL_QUADS);
    Violet();
    Quad(v, 3, 5, 7, 6);
    Quad(v, 0, 2, 4, 1);
    BlueFace();
    Quad(v, 0, 3, 6, 2);
    Quad(v, 1, 4, 7, 5);
    YellowGreen();
    Quad(v, 2, 6, 7, 4);
    Quad(v, 0, 1, 5, 3);
    glEnd();
}

void DrawBoxEdges(const Vec3* v, float r, float g, float b)
{
    glColor3f(r, g, b);
    glDisable(GL_DEPTH_TEST);
    glLineWidth(1.5f);
    glBegin(GL_LINE_LOOP);
    Quad(v, 0, 1, 4, 2);
    glEnd();
    glBegin(GL_LINE_LOOP);
    Quad(v, 3, 5, 7, 6);
    glEnd();
    glBegin(GL_LINES);
    for (auto [p, q] : {std::pair{0, 3}, std::pair{1, 5}, std::pair{4, 7}, std::pair{2, 6}}) {
        Vertex(v[p]);
        Vertex(v[q]);
    }
    glEnd();
    glLineWidth(1);
    glEnable(GL_DEPTH_TEST);
}

void DrawTetra(const Vec3* v)
{
    // Under flat shading each triangle of the strip takes the colour of its
    // last vertex: faces 012, 123, 230, 301 come out in four colours.
    glBegin(GL_TRIANGLE_STRIP);
    Violet();
    Vertex(v[0]);
    Vertex(v[1]);
    Vertex(v[2]);
    glColor3f(0, 0, 1);
    Vertex(v[3]);
    BlueFace();
    Vertex(v[0]);
    YellowGreen();
    Vertex(v[1]);
    glEnd();
}

void DrawFrustum3(const Vec3* v)
{
    glBegin(GL_QUADS);
    Violet();
    Quad(v, 0, 3, 4, 1);
    BlueFace();
    Quad(v, 0, 2, 5, 3);
    YellowGreen();
    Quad(v, 1, 4, 5, 2);
    glEnd();
    glBegin(GL_TRIANGLES);
    glColor3f(1, 0, 1);
    Vertex(v[0]);
    Vertex(v[1]);
    Vertex(v[2]);
    Vertex(v[3]);
    Vertex(v[5]);
    Vertex(v[4]);
    glEnd();
}

void DrawFrustum4(const Vec3* v)
{
    glBegin(GL_QUADS);
    glColor3f(0, 0, 1);
    Quad(v, 0, 4, 7, 3);
    Quad(v, 1, 2, 6, 5);
    glColor3f(0, 1, 0);
    Quad(v, 2, 3, 7, 6);
    Quad(v, 0, 4, 5, 1);
    glColor3f(1, 0, 0);
    Quad(v, 4, 5, 6, 7);
    Quad(v, 0, 1, 2, 3);
    glEnd();
}

}  // namespace volume

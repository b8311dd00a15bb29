/*
 * Draws the box, the tetrahedron, the two frustums and the axes in immediate mode. GLView has to
 * run first in the same context, since the drawing relies on its camera, depth test and flat
 * shading, under which the last vertex of a face decides its colour. The box goes through
 * ClippedFigure, while the other solids send their corners straight to OpenGL as floats. Corner
 * numbers index the array passed in, which must hold every corner named.
 */
#include "experiments/volume/volume_gl.h"

#include "shell/ui/glclip.h"
#include "shell/ui/glpicture.h"
#include "shell/ui/glut.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>

namespace volume {

namespace {

void Vertex(const Vec3& p) { glVertex3f(float(p[0]), float(p[1]), float(p[2])); }

// The three face colours, as 8-bit red, green, blue.
constexpr int kViolet[3] = {152, 1, 223};
constexpr int kBlueFace[3] = {3, 124, 219};
constexpr int kYellowGreen[3] = {151, 218, 18};

void Colour(const int (&c)[3]) { glColor3f(c[0] / 255.f, c[1] / 255.f, c[2] / 255.f); }
void Violet() { Colour(kViolet); }
void BlueFace() { Colour(kBlueFace); }
void YellowGreen() { Colour(kYellowGreen); }
std::array<double, 3> Rgb(const int (&c)[3]) { return {c[0] / 255.0, c[1] / 255.0, c[2] / 255.0}; }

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
    // The height stays 20 units and the width follows the window: 400 by 200 pixels give 20, so x
    // runs from -20 to 20. The 10LL makes the product 64-bit, so a large w cannot overflow int.
    const double wide = double(10LL * w) / h;
    // The eye is about 156 units from the origin, so the negative near plane also keeps what lies
    // behind the eye.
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
    GlLineWidth(2);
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
    GlLineWidth(1);
    DrawAxisCones(10, 0.1, 1.0, 20, 9);
}

// Corners 1, 2 and 3 are the neighbours of corner 0; 4 joins 1 and 2, 5 joins 1 and 3, 6 joins 2
// and 3, and 7 is opposite 0.
void DrawBox(const Vec3* v)
{
    // A box typed near the largest double still shows, clipped to the picture.
    static const int faces[6][4] = {{3, 5, 7, 6}, {0, 2, 4, 1}, {0, 3, 6, 2}, {1, 4, 7, 5}, {2, 6, 7, 4}, {0, 1, 5, 3}};
    static const std::array<double, 3> colours[3] = {Rgb(kViolet), Rgb(kBlueFace), Rgb(kYellowGreen)};
    ClippedFigure figure;
    for (int f = 0; f < 6; ++f) {
        std::vector<SpacePoint> corners;
        // Faces are listed in opposite pairs, so f / 2 picks the colour: faces 2 and 3 both give
        // 1, blue.
        for (int i : faces[f]) corners.push_back({v[i], colours[f / 2]});
        figure.face(corners);
    }
}

void DrawBoxEdges(const Vec3* v, float r, float g, float b)
{
    static const int edges[12][2] = {{0, 1}, {1, 4}, {4, 2}, {2, 0}, {3, 5}, {5, 7},
                                     {7, 6}, {6, 3}, {0, 3}, {1, 5}, {4, 7}, {2, 6}};
    glDisable(GL_DEPTH_TEST);
    GlLineWidth(1.5f);
    {
        ClippedFigure figure;
        std::vector<SpacePoint> ends;
        // Each two points in a row form one edge, 24 points in all.
        for (const auto& e : edges)
            for (int i : e) ends.push_back({v[i], {r, g, b}});
        figure.segments(ends);
    }
    GlLineWidth(1);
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
    // Corners 0 and 1 are sent again to close the solid: six strip vertices make four triangles.
    Vertex(v[0]);
    YellowGreen();
    Vertex(v[1]);
    glEnd();
}

// Corners 0 to 2 form one base and 3 to 5 the other, i + 3 joined to i; the apex, 6, is not drawn.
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

// Corner i + 4 is joined to corner i, and the apex, 8, is not drawn.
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

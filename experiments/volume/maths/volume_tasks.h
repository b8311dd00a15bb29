#pragma once
// The exercises of the volume task sheet without any widget: the four random
// solids, the volumes the sheet expects and the marking of typed answers.
// Every expected volume is computed from the very coordinates the page shows,
// so a student working from the printed vertices reaches it.
#include <QString>
#include <array>
#include <optional>

namespace volume {

using Vec3 = std::array<double, 3>;  // x, y (up), z
template <std::size_t N>
using Pts = std::array<Vec3, N>;     // one entry per vertex

// Determinant of the matrix whose columns are c1, c2, c3, by the rule of
// Sarrus in a fixed order of products.
double Det3(const Vec3& c1, const Vec3& c2, const Vec3& c3);
double Distance3(const Vec3& p, const Vec3& q);
Vec3 Minus(const Vec3& a, const Vec3& b);

// An edge of azimuth a, elevation e (whole degrees) and length len, each
// coordinate truncated to one decimal.
Vec3 EdgeVector(int azimuthDeg, int elevationDeg, int length);

// The parallelepiped: 0 the corner, 1..3 the ends of edges 1..3, 4 = e1+e2,
// 5 = e1+e3, 6 = e2+e3, 7 = e1+e2+e3 (each plus the corner).
struct Parallelepiped {
    Pts<8> v{};
    double volume = 0;  // |det|
};
// The tetrahedron: 0 the corner, 1..3 the far ends of the three edges.
struct Tetrahedron {
    Pts<4> v{};
    double volume = 0;  // |det| / 6
};
// The triangular frustum: 0..2 the larger end, 3..5 the smaller, 6 the apex
// of the pyramid it was cut from.
struct Frustum3 {
    Pts<7> v{};
    double volume = 0;
};
// The quadrilateral frustum: 0..3 the base in y = 0, 4..7 the top face, 8 the apex.
struct Frustum4 {
    Pts<9> v{};
    double volume = 0;  // the top face split along 4-6
    int passes = 0;     // top faces drawn until vertex 7 lay at a height of 5 to 30
};
// The diagonal along which the top face of the quadrilateral frustum is cut
// into two triangles. Its vertices are shown rounded to tenths, so they are
// seldom in one plane, and the solid a student reads off the page depends on
// the diagonal; either is a fair reading. The base lies in y = 0 and is always
// cut along 0-2.
enum class TopSplit { Along46, Along57 };
// The frustum's volume from its vertices (8 the apex): the pyramid over the
// base less the pyramid over the top face, each as two tetrahedra whose
// volumes are determinants of edges from the apex.
double Frustum4Volume(const Pts<9>& v, TopSplit split);

// The generators, in the order the sheet calls them; each draws its own
// values from Random().
Tetrahedron GenerateTetrahedron();        // 12 draws
Parallelepiped GenerateParallelepiped();  // 12 draws
Frustum3 GenerateFrustum3();              // 12 draws
Frustum4 GenerateFrustum4();              // 5 draws + 3 per pass

// The top face of the quadrilateral frustum for three given heights of
// vertices 4, 5, 6 (base and apex already in f). False when vertex 7 cannot
// be found (its line runs parallel to the plane of 4, 5, 6).
bool PlaceTopFace(Frustum4& f, double y4, double y5, double y6);
// Base vertex at a whole angle on the circle of radius 20 (pi = 3.141592).
Vec3 BaseVertex(int angleDeg);

// Caption of a vertex label: "(-3.2,11.7,9.8),".
QString VertexCaption(const Vec3& v);
// Caption of the apex label of task 5: "( 0, 45.3, 0)".
QString ApexCaption(const Vec3& v);

// The apex as read from its box: blanks at both ends aside, the first
// character and the last are skipped as brackets and the rest is split at the
// first two commas. Each piece is one number, blanks around it allowed; a
// piece of nothing but blanks, or one the commas leave no room for, is 0.
// nullopt when a piece is text that is no number ("1 .5", "30.25)").
std::optional<Vec3> ReadApex(const QString& text);
// True when the text holds a full-width bracket or comma.
bool HasFullWidthPunctuation(const QString& text);

// The five answers in marking order: txtAnswer2, txtAnswer3, txtT4, txtAnswer4, txtAnswer5.
struct Expected {
    double ans2 = 0, ans3 = 0, ans4 = 0;
    double ans5 = 0, ans5Split57 = 0;  // the frustum with its top face split along 4-6 or 5-7: either earns the marks
    Vec3 apex{};
};
enum class Grade { Wrong, Partial, Full };
struct Marks {
    bool formatError = false;  // nothing was marked
    std::array<Grade, 5> grade{};
    double score = 0;
};
Marks MarkSheet(const std::array<QString, 5>& typed, const Expected& e);

}  // namespace volume

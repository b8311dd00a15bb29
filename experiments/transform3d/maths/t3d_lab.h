#pragma once
// The 3D lab's computations without any window: the unit cube and its
// images, the class of a step matrix, the rotation about an axis, the camera
// and the lettering of the faces.
#include "experiments/transform3d/maths/t3d_tasks.h"

#include <array>
#include <gmpxx.h>
#include <optional>
#include <vector>

namespace t3d {

// A point set: coordinate 0..2, vertex 0..7 (column c is vertex Vc).
using Points = std::array<std::array<double, 8>, 3>;

// V0..V3 the face z = 1, V4..V7 the face z = 0; V4 the origin.
Points UnitCube();
// Every vertex column multiplied by m.
Points Apply(const Mat3& m, const Points& p);
Points Scaled(const Points& p, double factor);

// The class of a step matrix: 0 point, 1 line, 2 plane, 3 solid, decided by
// zero rows and pairwise parallel rows only.
int StepClass(const Mat3& t);
// The same for a step typed in the boxes, judged on the exact values of its
// entries: rows typed 0.1 0.2 0.3 and 0.3 0.6 0.9 are parallel, though
// their nearest doubles are not.
using ExactMat9 = std::array<mpq_class, 9>;
int StepClass(const ExactMat9& t);

// The rotation by `degrees` about the axis (m, n, p) through the origin
// (degrees turned into radians with the factor 0.017453). nullopt when the
// axis has no direction (all zero) or a value is not finite.
std::optional<Mat3> RotationAbout(double m, double n, double p, double degrees);

// The shared camera: polar angle theta from +y (strictly between 0 and 180),
// azimuth phi about y, distance r; angles in degrees.
struct Camera {
    double theta = 45, phi = 45, r = 1;
    double x = 0, y = 0, z = 0;
    void place();
    // Turns by dx degrees of azimuth and -dy of polar angle. False (nothing
    // changes) when the polar angle would leave (0, 180).
    bool turn(double dx, double dy);
};
Camera StartCamera();

// The lettering x x d s: seven strokes of points (x, y, z) on one face.
using Stroke = std::vector<std::array<double, 3>>;
using Lettering = std::array<Stroke, 7>;
enum class Face { Origin, Back, Top, Bottom, Right, Left };
// The number of points of each stroke that are computed and drawn (the
// d's stroke carries its stem's two ends after them).
Lettering FaceLettering(Face face);
void ApplyTo(Lettering& l, const Mat3& m);
void ScaleTo(Lettering& l, double factor);

// The product calculator's matrices, entry 3r + c holding row r, column c,
// at their exact values; nullopt stands for an entry beyond a double.
using ExactEntries = std::array<std::optional<mpq_class>, 9>;
// left · right, each entry the sum of its three products worked exactly.
// An entry is nullopt when one of the entries it is made of is, or when it
// lies beyond a double itself.
ExactEntries ExactProduct(const ExactEntries& left, const ExactEntries& right);

}  // namespace t3d

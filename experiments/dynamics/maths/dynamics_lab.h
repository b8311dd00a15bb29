#pragma once
// The computations of experiment 6's trajectory lab window and eigenvalue
// calculator, apart from their windows.
#include <QPointF>
#include <QString>
#include <array>
#include <gmpxx.h>

#include "experiments/dynamics/maths/dynamics_tasks.h"

namespace dyn {

// A matrix typed into four boxes, row by row. Each entry is read as a lab's
// value box (LabNumber) for the picture's arithmetic; the eigen-analysis works
// from the values typed (LabExact), so that equal eigenvalues are told
// exactly: a typed number at its exact value (0.1 is a tenth, 1/3 a third),
// other text at the exact number it begins with.
struct TypedMatrix {
    Mat2 A{};
    std::array<mpq_class, 4> exact{};
    bool finite = false;  // every entry fits a double; exact holds only then
};
TypedMatrix ReadTypedMatrix(const std::array<QString, 4>& boxes);
// A matrix of shown numbers, each standing for its 15-digit value.
TypedMatrix ShownMatrix(const Mat2& A);
// The eigen-analysis of the exact values, or of the doubles where one does not
// fit (the complex form with parts that are no number).
EigenSystem Analyse(const TypedMatrix& m);

// A double eigenvalue's eigenvectors: a multiple of the identity takes every
// vector, (1, 0) and (0, 1) stand for them; any other matrix has one
// direction, (1, y) from the first row of A - l I, or (0, 1) where that row
// is zero.
struct RepeatedVectors {
    bool scalar = false;
    std::array<double, 2> v1{};
};
RepeatedVectors VectorsOfRepeated(const TypedMatrix& m);

// The eigenvalue calculator's result for a typed matrix.
struct CalcResult {
    bool real = false;
    // A double eigenvalue with a single eigenvector: v2 stays empty.
    bool oneVector = false;
    QString lambda1, lambda2;       // Label1(1), Label1(2)
    std::array<QString, 4> vectors; // Label1(4..7): v1 upper, lower, v2 upper, lower
};
CalcResult Calculate(const TypedMatrix& m);
inline CalcResult Calculate(const Mat2& A) { return Calculate(ShownMatrix(A)); }

// The lab window's generated matrices (entries as the boxes show them).
Mat2 GenerateRealMatrix();
Mat2 GenerateComplexMatrix();
// F diag(l1, l2) Finv and F C Finv before rounding.
Mat2 RealFromEigenvalues(double l1, double l2);
Mat2 ComplexFromPair(double alpha, double beta);

// The first 31 points of the trajectory of x(k+1) = A x(k) and the plot scale.
struct Trajectory {
    // Equal eigenvalues and not a multiple of the identity: the matrix cannot
    // be diagonalised, nothing is drawn.
    bool notDiagonalisable = false;
    std::array<QPointF, 31> points{};
    double scale = 0;
};
Trajectory ComputeTrajectory(const TypedMatrix& m, QPointF x0);
inline Trajectory ComputeTrajectory(const Mat2& A, QPointF x0) { return ComputeTrajectory(ShownMatrix(A), x0); }
// A plotted coordinate: s * v, or 10000 (off the picture) when it is too large
// or not a number.
double PlotCoordinate(double s, double v);

}  // namespace dyn

#pragma once
// The computations of experiment 6's trajectory lab window and eigenvalue
// calculator, apart from their windows.
#include <QPointF>
#include <QString>
#include <array>

#include "experiments/dynamics/maths/dynamics_tasks.h"

namespace dyn {

// The eigenvalue calculator's result for a typed matrix.
struct CalcResult {
    bool real = false;
    QString lambda1, lambda2;       // Label1(1), Label1(2)
    std::array<QString, 4> vectors; // Label1(4..7): v1 upper, lower, v2 upper, lower
};
CalcResult Calculate(const Mat2& A);

// The lab window's generated matrices (entries as the boxes show them).
Mat2 GenerateRealMatrix();
Mat2 GenerateComplexMatrix();
// F diag(l1, l2) Finv and F C Finv before rounding.
Mat2 RealFromEigenvalues(double l1, double l2);
Mat2 ComplexFromPair(double alpha, double beta);

// The first 31 points of the trajectory of x(k+1) = A x(k) and the plot scale.
struct Trajectory {
    bool equalEigenvalues = false;  // disc = 0: nothing to draw
    std::array<QPointF, 31> points{};
    double scale = 0;
};
Trajectory ComputeTrajectory(const Mat2& A, QPointF x0);
// A plotted coordinate: s * v, or 10000 (off the picture) when it is too large
// or not a number.
double PlotCoordinate(double s, double v);

}  // namespace dyn

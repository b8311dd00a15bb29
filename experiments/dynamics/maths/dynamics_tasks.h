#pragma once
// Experiment 6's exercises: generation of the six tasks, the eigen-analysis of
// a 2x2 matrix and the marking of every answer box. Plain functions over the
// texts of the labels and boxes, so they run without a window.
#include <QString>
#include <QStringList>
#include <array>
#include <gmpxx.h>
#include <utility>
#include <vector>

namespace dyn {

using Mat2 = std::array<std::array<double, 2>, 2>;

// The matrix product x y.
Mat2 Mul(const Mat2& x, const Mat2& y);

// Redraw loops give up after this many tries and take a value that always
// qualifies, so a generator whose draws repeat can never hang the window.
inline constexpr int kMaxDraws = 1000;

// Three diagonal blocks side by side: columns 0-1 the attractor, 2-3 the
// repeller, 4-5 the saddle.
using Blocks = std::array<std::array<double, 6>, 2>;
Blocks SetMat();

// The six orders of the blocks shown in tasks 1 to 3; index 1..6 (0 unused).
const std::array<QString, 7>& Perms();
// 1..6, equally likely.
int DrawOrder();
// Task t's matrix (t = 1, 2, 3) for the chosen order, as the four label texts
// row by row, and the kind of its origin (1 attractor, 2 repeller, 3 saddle).
int KindOfTask(int order, int task);
Mat2 BlockOfKind(const Blocks& m, int kind);

// Task 4: the eigenvector matrix P (1..4) and its inverse.
Mat2 BasisP(int j);
Mat2 BasisPinv(int j);
int DrawBasis();
// d1 and d2 for task 4, each drawn again while it is 1 (an eigenvalue 1 makes
// the origin none of the three kinds the task asks for), and d2 again while it
// equals d1 (a multiple of the identity has no line of greatest attraction or
// repulsion to ask for).
std::pair<double, double> DrawTask4Eigenvalues();
// P diag(d1, d2) Pinv with every entry cut to hundredths.
Mat2 Task4Matrix(int j, double d1, double d2);

// Task 6's predator-prey model. p0 is never the critical rate itself: there
// the populations stay level, and the task only asks for growth or decline.
struct Model {
    double a = 0, b = 0, d = 0, p0 = 0;
    double pcrit = 0;  // truncated to 4 decimals
};
Model SetT6();

// Cuts to hundredths towards zero, with an allowance of 0.001 for binary noise
// (0.6667 -> 0.66, 0.4999999 -> 0.5). NaN and infinities pass unchanged.
double CutHundredths(double x);

// Eigen-analysis of task 4.
struct Eigen {
    // Columns: v1 = (1, y1) of the larger eigenvalue, v2 = (x2, 1) of the
    // smaller one, unrounded; then (lambda1, lambda2) rounded to 4 decimals.
    std::array<std::array<double, 3>, 2> E{};
    // The slopes y/x of v1 and v2 rounded to 4 decimals, worked from the
    // unrounded eigenvectors, so no earlier cut shifts them.
    std::array<double, 2> slope{};
};
// Fills e from Analyse when the eigenvalues are real and distinct; false
// otherwise (e keeps what it held).
bool Tezhengzhi(const Mat2& A, Eigen& e);

// The eigenvalues of A = (a b; c d) and, when they are real and distinct, an
// eigenvector for each. Every entry is taken at the decimal value it shows
// (its 15-digit form, when that names the double exactly: what was typed) and
// the work is done in exact rationals and 256-bit floats, so the real/complex
// decision is exact, nothing in between overflows or underflows, and a result
// is infinite only when its true value is beyond a double.
struct EigenSystem {
    enum class Kind {
        Real,      // two distinct real eigenvalues, l1 > l2 (as doubles l1 >= l2), v1 and v2
        Repeated,  // one double eigenvalue: re, with im = 0
        Complex,   // re +- im i, im > 0; NaN parts for an entry that is not a number
    };
    Kind kind = Kind::Complex;
    double l1 = 0, l2 = 0;
    double re = 0, im = 0;
    // v1 = (1, y) from the first row of A - l1 I, v2 = (x, 1) from the second
    // row of A - l2 I. When b = 0 or c = 0 the eigenvalues are a and d
    // themselves and a row of A - l I that is all zeros says nothing: v1 is
    // then (0, 1) and v2 (1, 0) where the eigenvector has that direction.
    std::array<double, 2> v1{}, v2{};
};
EigenSystem Analyse(const Mat2& A);
// The same for finite entries given as exact rationals, row by row: a, b, c, d.
EigenSystem Analyse(const std::array<mpq_class, 4>& m);
// An entry as the exact rational it stands for: its 15-digit decimal form
// when that reads back as the same double (so 0.1 is 1/10, as typed),
// otherwise the double's own binary value.
mpq_class ExactEntry(double x);

// The result of one marker: its points and which of its boxes passed.
struct Mark {
    int points = 0;
    std::vector<bool> green;
};

// Boxes 0 to 7 of tasks 1 to 4, one point a check: each typed eigenvalue is
// l1 or l2 (the second not the first again), (2, 3) and (4, 5) are
// eigenvectors of A for the typed eigenvalues, and boxes 6 and 7 repeat them.
// Eleven green flags, 8 to 10 left for the task's own checks.
Mark MarkEigenPairs(const Mat2& A, double l1, double l2, const QStringList& boxes);
// Tasks 1 to 3: M as shown in the task's labels, the kind digit, the 11 boxes.
Mark MarkDiagonal(const Mat2& M, int kind, const QStringList& boxes);
// Task 4: A as shown, the eigen state, the 11 boxes Text1(33..43).
Mark MarkTask4(const Mat2& A, Eigen& e, const QStringList& boxes);
// Task 5: Text1(44..46).
Mark MarkTask5(const QStringList& boxes);
// Task 6: a, b, d, p0 as shown, pcrit, Text1(47..53).
Mark MarkTask6(double a, double b, double d, double p0, double pcrit, const QStringList& boxes);

// A line box as it is compared: as AnswerText has it (full-width letters as
// ASCII ones), every blank removed.
QString ReducedLine(const QString& text);

}  // namespace dyn

#include "experiments/dynamics/maths/dynamics_lab.h"

#include "shell/maths/numbers.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace dyn {

namespace {

// The eigenvector directions of every generated matrix and their inverse.
const Mat2 kF{{{2, -1}, {-1, 1}}};
const Mat2 kFinv{{{1, 1}, {1, 2}}};

double Small() { return TruncateDecimals(Random(), 2); }       // 0.00 .. 0.99
double Large() { return TruncateDecimals(Random() + 1.5, 2); }  // 1.50 .. 2.49
double Signed() { return TruncateDecimals(2 * Random() - 1, 2); }  // -1.00 .. 0.99

// Draws a pair until fits(first, second) holds, both values again after a
// miss; after kMaxDraws misses it takes the fallback, which always fits.
std::pair<double, double> DrawPair(double (*draw)(), bool (*fits)(double, double), std::pair<double, double> fallback)
{
    double first = draw();
    for (int tries = 0;; ++tries) {
        const double second = draw();
        if (fits(first, second)) return {first, second};
        if (tries >= kMaxDraws) return fallback;
        first = draw();
    }
}

}  // namespace

CalcResult Calculate(const Mat2& A)
{
    CalcResult r;
    const EigenSystem e = Analyse(A);
    if (e.kind == EigenSystem::Kind::Real) {
        r.real = true;
        r.lambda1 = GeneralTextOrOverflow(RoundHalfAway(e.l1, 4));
        r.lambda2 = GeneralTextOrOverflow(RoundHalfAway(e.l2, 4));
        r.vectors = {GeneralTextOrOverflow(CutHundredths(e.v1[0])), GeneralTextOrOverflow(CutHundredths(e.v1[1])),
                     GeneralTextOrOverflow(CutHundredths(e.v2[0])), GeneralTextOrOverflow(CutHundredths(e.v2[1]))};
        return r;
    }
    const double alpha = RoundHalfAway(e.re, 4);
    const double beta = RoundHalfAway(e.im, 4);
    auto pair = [&](double im) {
        return QStringLiteral("(") + SignedTextOrOverflow(alpha) + QStringLiteral(",") + SignedTextOrOverflow(im) +
               QStringLiteral(")");
    };
    r.lambda1 = pair(beta);
    r.lambda2 = pair(-beta);
    return r;
}

Mat2 RealFromEigenvalues(double l1, double l2) { return Mul(Mul(kF, Mat2{{{l1, 0}, {0, l2}}}), kFinv); }

Mat2 ComplexFromPair(double alpha, double beta)
{
    return Mul(Mul(kF, Mat2{{{alpha, -beta}, {beta, alpha}}}), kFinv);
}

Mat2 GenerateRealMatrix()
{
    const double u = Random();
    double l1 = 0, l2 = 0;
    if (u < 0.3) {
        std::tie(l1, l2) = DrawPair(Small, [](double a, double b) { return a != b && a * b != 0; }, {0.5, 0.25});
    } else if (u < 0.7) {
        l1 = Large();
        l2 = Small();
        for (int tries = 0; l2 == 0; ++tries) l2 = tries < kMaxDraws ? Small() : 0.5;
    } else {
        std::tie(l1, l2) = DrawPair(Large, [](double a, double b) { return a != b; }, {2, 1.6});
    }
    // The exact entries are hundredths; rounding to the nearest one removes
    // the binary noise of the products, so the shown matrix keeps l1 and l2.
    Mat2 A = RealFromEigenvalues(l1, l2);
    for (auto& row : A)
        for (double& x : row) x = RoundHalfAway(x, 2);
    return A;
}

Mat2 GenerateComplexMatrix()
{
    const double u = Random();
    double alpha = 0, beta = 0;
    if (u < 0.3) {
        const double v = Random();
        if (v <= 0.4) {
            alpha = 0.8;
            beta = 0.6;
        } else if (v <= 0.75) {
            alpha = 0.866;
            beta = 0.5;
        } else {
            alpha = 0.707;
            beta = 0.707;
        }
    } else if (u < 0.7) {
        alpha = Truncate(5 * Random() + 1) / 10;
        beta = Truncate(4 * Random() + 6) / 10;
    } else {
        std::tie(alpha, beta) = DrawPair(Signed, [](double a, double b) { return a * b != 0; }, {0.5, 0.5});
    }
    // The exact entries are thousandths; rounding half away from zero keeps
    // them, negative ones included, so (0.8, 0.6) stays on the unit circle.
    Mat2 A = ComplexFromPair(alpha, beta);
    for (auto& row : A)
        for (double& x : row) x = RoundHalfAway(x, 3);
    return A;
}

Trajectory ComputeTrajectory(const Mat2& A, QPointF x0)
{
    Trajectory t;
    t.points[0] = x0;
    const EigenSystem e = Analyse(A);
    if (e.kind == EigenSystem::Kind::Repeated) {
        t.equalEigenvalues = true;
        return t;
    }
    if (e.kind == EigenSystem::Kind::Real) {
        const double l1 = e.l1, l2 = e.l2;
        const auto& w1 = e.v1;
        const auto& w2 = e.v2;
        const double D = w1[0] * w2[1] - w2[0] * w1[1];
        const double c1 = (x0.x() * w2[1] - x0.y() * w2[0]) / D;
        const double c2 = (w1[0] * x0.y() - w1[1] * x0.x()) / D;
        for (int k = 1; k <= 30; ++k) {
            const double p1 = c1 * std::pow(l1, k), p2 = c2 * std::pow(l2, k);
            t.points[k] = QPointF(p1 * w1[0] + p2 * w2[0], p1 * w1[1] + p2 * w2[1]);
        }
        const double m = std::max(std::abs(l1), std::abs(l2));
        t.scale = m < 1 ? 1500 : m < 1.5 ? 800 : m < 2 ? 300 : 500;
        return t;
    }
    // Complex pair alpha +- beta i (or an entry too large to read: the dots
    // then fall off the picture). The dots are A^k x0, the matrix applied
    // again and again: in the eigenvectors' own coordinates the orbit turns on
    // a circle, but A's own orbit runs on an ellipse; only the plot's scale
    // comes from the eigenvalues' length r.
    const double r = std::hypot(e.re, e.im);
    for (int k = 1; k <= 30; ++k) {
        const QPointF& p = t.points[k - 1];
        t.points[k] = QPointF(A[0][0] * p.x() + A[0][1] * p.y(), A[1][0] * p.x() + A[1][1] * p.y());
    }
    t.scale = r > 2 ? 500 : r > 1 ? 800 : 1500;
    return t;
}

double PlotCoordinate(double s, double v)
{
    const double x = s * v;
    return std::abs(x) < 10000 ? x : 10000;
}

}  // namespace dyn

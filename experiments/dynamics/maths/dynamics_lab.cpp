#include "experiments/dynamics/maths/dynamics_lab.h"

#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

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

TypedMatrix ReadTypedMatrix(const std::array<QString, 4>& boxes)
{
    TypedMatrix m;
    m.finite = true;
    for (int i = 0; i < 4; ++i) {
        const double x = LabNumber(boxes[i]);
        m.A[i / 2][i % 2] = x;
        if (!std::isfinite(x)) {
            m.finite = false;
            continue;
        }
        m.exact[i] = *LabExact(boxes[i]);
    }
    return m;
}

TypedMatrix ShownMatrix(const Mat2& A)
{
    TypedMatrix m;
    m.A = A;
    m.finite = AllFinite(A);
    if (m.finite)
        for (int i = 0; i < 4; ++i) m.exact[i] = ExactEntry(A[i / 2][i % 2]);
    return m;
}

EigenSystem Analyse(const TypedMatrix& m) { return m.finite ? Analyse(m.exact) : Analyse(m.A); }

RepeatedVectors VectorsOfRepeated(const TypedMatrix& m)
{
    const mpq_class &a = m.exact[0], &b = m.exact[1], &c = m.exact[2], &d = m.exact[3];
    RepeatedVectors r;
    // The eigenvalue is (a + d) / 2, so the first row of A - l I is ((a - d) / 2, b).
    r.scalar = sgn(b) == 0 && sgn(c) == 0;
    if (r.scalar)
        r.v1 = {1, 0};
    else if (sgn(b) != 0)
        r.v1 = {1, NearestDouble((d - a) / (2 * b))};
    else
        r.v1 = {0, 1};
    return r;
}

CalcResult Calculate(const TypedMatrix& m)
{
    CalcResult r;
    auto eigenvalue = [](double l) { return GeneralTextOrOverflow(RoundHalfAway(l, 4)); };
    auto component = [](double x) { return GeneralTextOrOverflow(CutHundredths(x)); };
    const EigenSystem e = Analyse(m);
    if (e.kind == EigenSystem::Kind::Real) {
        r.real = true;
        r.lambda1 = eigenvalue(e.l1);
        r.lambda2 = eigenvalue(e.l2);
        r.vectors = {component(e.v1[0]), component(e.v1[1]), component(e.v2[0]), component(e.v2[1])};
        return r;
    }
    if (e.kind == EigenSystem::Kind::Repeated) {
        // One real eigenvalue, twice.
        r.real = true;
        r.lambda1 = r.lambda2 = eigenvalue(e.re);
        const RepeatedVectors v = VectorsOfRepeated(m);
        r.oneVector = !v.scalar;
        r.vectors = {component(v.v1[0]), component(v.v1[1])};
        if (v.scalar) {
            r.vectors[2] = component(0);
            r.vectors[3] = component(1);
        }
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

namespace {
// The plot scale of real eigenvalues whose larger size is m.
double RealScale(double m) { return m < 1 ? 1500 : m < 1.5 ? 800 : m < 2 ? 300 : 500; }
}  // namespace

Trajectory ComputeTrajectory(const TypedMatrix& m, QPointF x0)
{
    Trajectory t;
    t.points[0] = x0;
    const Mat2& A = m.A;
    const EigenSystem e = Analyse(m);
    if (e.kind == EigenSystem::Kind::Repeated) {
        if (!VectorsOfRepeated(m).scalar) {
            t.notDiagonalisable = true;
            return t;
        }
        // A multiple of the identity: x(k) = l^k x0. A zero component stays
        // 0 even where l^k leaves a double's range.
        const double l = e.re;
        for (int k = 1; k <= 30; ++k) {
            const double p = std::pow(l, k);
            t.points[k] = QPointF(x0.x() == 0 ? 0 : p * x0.x(), x0.y() == 0 ? 0 : p * x0.y());
        }
        t.scale = RealScale(std::abs(l));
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
        t.scale = RealScale(std::max(std::abs(l1), std::abs(l2)));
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

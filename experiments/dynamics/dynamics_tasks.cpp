/*
 * Draws the random matrices and parameters of the tasks and marks the typed answers. SetMat packs
 * three diagonal 2x2 blocks side by side, KindOfTask tells which kind belongs to a task, and
 * BlockOfKind cuts that block out for MarkDiagonal. Task 4 builds its matrix from two distinct
 * eigenvalues and an integer basis, and Tezhengzhi works eigenvalues and vectors back out for
 * marking. SetT6 draws the numbers MarkTask6 takes. The marking functions read the boxes by fixed
 * position and return points with a green flag for each box.
 */
#include "experiments/dynamics/dynamics_tasks.h"

#include "shell/numbers.h"

#include <algorithm>
#include <cmath>

namespace dyn {

namespace {

// Tolerances in the marking are strict decimal bands. A difference that is
// exactly on the band's edge in decimal (1.999 against 2 with band 0.001) may
// come out a hair inside in binary; the allowance keeps it outside, as a
// strict band means.
constexpr double kEdge = 1e-9;
bool Within(double d, double band) { return d < band - kEdge; }

// Redraw loops give up after this many tries and take a value that always
// qualifies, so a generator whose draws repeat can never hang the window.
constexpr int kMaxDraws = 1000;

// Rounds to the nearest hundredth, so the top of the range can come out: a draw of 0.999 with span
// 0.8 and base 0.2 gives 99.92 + 0.5, cut to 100, hence 1.00.
double Hundredth(double span, double base) { return Truncate((Random() * span + base) * 100 + 0.5) / 100; }

Mat2 Mul(const Mat2& x, const Mat2& y)
{
    Mat2 r{};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) r[i][j] = x[i][0] * y[0][j] + x[i][1] * y[1][j];
    return r;
}

// The eigenvector check: u is not zero and A u = lambda u in both rows.
bool IsEigenvector(const Mat2& A, double lambda, double x, double y)
{
    if (x == 0 && y == 0) return false;
    return std::abs(A[0][0] * x + A[0][1] * y - lambda * x) < 1e-10 &&
           std::abs(A[1][0] * x + A[1][1] * y - lambda * y) < 1e-10;
}

}  // namespace

Blocks SetMat()
{
    Blocks m{};
    // The attractor: two distinct entries from 0.20 to 1.00.
    m[0][0] = Hundredth(0.8, 0.2);
    m[1][1] = Hundredth(0.8, 0.2);
    // Equal entries are parted without a new draw: two 0.73 become 0.5 and 0.73, and two 0.5
    // become 0.6 and 0.5.
    if (m[0][0] == m[1][1]) m[0][0] = m[0][0] == 0.5 ? 0.6 : 0.5;
    // The repeller: two distinct entries from 1.00 to 4.00.
    m[0][2] = Hundredth(3, 1);
    m[1][3] = Hundredth(3, 1);
    if (m[0][2] == m[1][3]) m[0][2] = m[0][2] == 1.2 ? 1.4 : 1.2;
    // The saddle: one from each range.
    m[0][4] = Hundredth(3, 1);
    m[1][5] = Hundredth(0.8, 0.2);
    return m;
}

const std::array<QString, 7>& Perms()
{
    static const std::array<QString, 7> p{QString(),          QStringLiteral("123"), QStringLiteral("132"),
                                          QStringLiteral("213"), QStringLiteral("231"), QStringLiteral("312"),
                                          QStringLiteral("321")};
    return p;
}

int DrawOrder()
{
    const int o = static_cast<int>(Truncate(Random() * 6 + 1));
    return std::clamp(o, 1, 6);
}

// Order 4 is "231", so task 1 gets kind 2. The clamp keeps clear of the empty entry 0; task must
// be 1 to 3.
int KindOfTask(int order, int task) { return Perms()[std::clamp(order, 1, 6)].at(task - 1).digitValue(); }

Mat2 BlockOfKind(const Blocks& m, int kind)
{
    const int c = 2 * (kind - 1);
    return {{{m[0][c], m[0][c + 1]}, {m[1][c], m[1][c + 1]}}};
}

Mat2 BasisP(int j)
{
    // Each basis has determinant 1, which makes its inverse integer too. A change here needs the
    // matching case in BasisPinv.
    switch (j) {
    case 2: return {{{2, -3}, {-1, 2}}};
    case 3: return {{{1, -2}, {-1, 3}}};
    case 4: return {{{3, -1}, {-2, 1}}};
    default: return {{{1, -1}, {-1, 2}}};
    }
}

Mat2 BasisPinv(int j)
{
    switch (j) {
    case 2: return {{{2, 3}, {1, 2}}};
    case 3: return {{{3, 2}, {1, 1}}};
    case 4: return {{{1, 1}, {2, 3}}};
    default: return {{{2, 1}, {1, 1}}};
    }
}

int DrawBasis() { return std::clamp(static_cast<int>(Truncate(Random() * 4 + 1)), 1, 4); }

double DrawEigenvalue() { return Hundredth(1.8, 0.2); }

std::pair<double, double> DrawTask4Eigenvalues()
{
    const double d1 = DrawEigenvalue();
    double d2 = DrawEigenvalue();
    // The eigenvalues must differ, or Tezhengzhi finds no positive discriminant. The last resort
    // steps down from 2 to 1.99 and otherwise up by 0.01, so it cannot equal d1.
    for (int tries = 1; d2 == d1; ++tries) d2 = tries < kMaxDraws ? DrawEigenvalue() : (d1 == 2 ? 1.99 : d1 + 0.01);
    return {d1, d2};
}

Mat2 Task4Matrix(int j, double d1, double d2)
{
    const Mat2 diag{{{d1, 0}, {0, d2}}};
    // P D P^-1 has d1 and d2 as eigenvalues: j = 1 with 1.5 and 0.5 gives rows (2.5, 1) and (-2,
    // -0.5), with trace 2 and determinant 0.75.
    Mat2 A = Mul(Mul(BasisP(j), diag), BasisPinv(j));
    for (auto& row : A)
        for (double& x : row) {
            // The exact entries are whole hundredths, so 0.01 is enough to lift a product that
            // landed just below one. Negative entries are cut by magnitude.
            if (x > 0)
                x = Truncate(x * 100 + 0.01) / 100;
            else if (x < 0)
                x = -Truncate(-x * 100 + 0.01) / 100 + 0.0;  // never a negative zero
        }
    return A;
}

Model SetT6()
{
    Model m;
    auto draw = [](double span, double base) { return Truncate((Random() * span + base) * 100) / 100; };
    int tries = 0;
    do {
        m.a = draw(0.35, 0.25);
        m.b = draw(0.35, 0.25);
    } while (m.a <= m.b && ++tries < kMaxDraws);
    if (m.a <= m.b) {
        m.a = 0.59;
        m.b = 0.25;
    }
    m.d = draw(0.3, 1.1);
    // This is (1 - a)(d - 1) / b, the p0 at which one eigenvalue is exactly 1. For a = 0.5, b =
    // 0.4, d = 1.1 it is 0.05 / 0.4 = 0.125.
    const double pcrit = (m.a + m.d - m.a * m.d - 1) / m.b;
    tries = 0;
    do {
        m.p0 = draw(0.3, 0.1);
        // The loop asks for two distinct real eigenvalues. 0.1 meets that even for a = 0.59, b =
        // 0.58, d = 1.1, where the discriminant is 2.8561 - 2.828 = 0.0281.
        if (++tries >= kMaxDraws) m.p0 = 0.1;
    } while ((m.a + m.d) * (m.a + m.d) - 4 * (m.a * m.d + m.b * m.p0) <= 0 && tries < kMaxDraws);
    m.pcrit = Truncate(pcrit * 10000) / 10000;
    return m;
}

double CutHundredths(double x)
{
    // The 0.1 makes up for binary noise: 0.29 * 100 falls a hair under 29 and still gives 0.29,
    // while 1.236 is cut to 1.23.
    if (x > 0) return Truncate(x * 100 + 0.1) / 100;
    if (x < 0) return -Truncate(std::abs(x) * 100 + 0.1) / 100;
    return 0;
}

double RoundAway4(double x)
{
    if (x > 0) return Truncate(x * 10000 + 0.5) / 10000;
    return -Truncate(std::abs(x) * 10000 + 0.5) / 10000;
}

double RoundUp4(double x) { return Truncate(x * 10000 + 0.5) / 10000; }

std::array<double, 2> Eigenvector(const Mat2& A, double lambda, bool first)
{
    const std::array<double, 2> r1{A[0][0] - lambda, A[0][1]};
    const std::array<double, 2> r2{A[1][0], A[1][1] - lambda};
    // (x, y) with row . (x, y) = 0.
    auto nullOf = [](const std::array<double, 2>& r) { return std::array<double, 2>{-r[1], r[0]}; };
    std::array<double, 2> v;
    // A non-zero off-diagonal entry guarantees that the component to be scaled to 1 is not zero.
    // Otherwise the row with the larger entries is used, since a zero row fixes no direction.
    if (first && A[0][1] != 0)
        v = nullOf(r1);
    else if (!first && A[1][0] != 0)
        v = nullOf(r2);
    else {
        const double n1 = std::max(std::abs(r1[0]), std::abs(r1[1]));
        const double n2 = std::max(std::abs(r2[0]), std::abs(r2[1]));
        if (n1 == 0 && n2 == 0) return first ? std::array<double, 2>{1, 0} : std::array<double, 2>{0, 1};
        v = nullOf(n1 >= n2 ? r1 : r2);
    }
    // The first vector is scaled to x = 1 and the second to y = 1, unless that component is 0.
    // Rows (2.5, 1) and (-2, -0.5) give (1, -1) for 1.5 and (-0.5, 1) for 0.5.
    const int unit = first ? (v[0] != 0 ? 0 : 1) : (v[1] != 0 ? 1 : 0);
    const double s = v[unit];
    return {v[0] / s + 0.0, v[1] / s + 0.0};
}

bool Tezhengzhi(const Mat2& A, Eigen& e)
{
    const double disc = (A[0][0] - A[1][1]) * (A[0][0] - A[1][1]) + 4 * A[0][1] * A[1][0];
    // Written as a negation so that NaN is refused as well. On false, e is left as it was.
    if (!(disc > 0) || !std::isfinite(disc)) return false;
    const double l1 = (A[0][0] + A[1][1] + std::sqrt(disc)) / 2;
    const double l2 = (A[0][0] + A[1][1] - std::sqrt(disc)) / 2;
    const auto v1 = Eigenvector(A, l1, true);
    const auto v2 = Eigenvector(A, l2, false);
    // Columns 0 and 1 of E hold the vectors, column 2 the eigenvalues, the larger one in row 0.
    e.E[0][0] = CutHundredths(v1[0]);
    e.E[1][0] = CutHundredths(v1[1]);
    e.E[0][1] = CutHundredths(v2[0]);
    e.E[1][1] = CutHundredths(v2[1]);
    e.E[0][2] = RoundUp4(l1);
    e.E[1][2] = RoundUp4(l2);
    return true;
}

QString ReducedLine(const QString& text)
{
    QString t = TrimBlanks(text);
    t.remove(QLatin1Char(' '));
    return t;
}

Mark MarkDiagonal(const Mat2& M, int kind, const QStringList& boxes)
{
    Mark r;
    r.green.assign(11, false);
    auto N = [&](int i) { return NumericValue(boxes.value(i)); };
    const double m1 = M[0][0], m2 = M[1][1];
    const double e1 = N(0), e2 = N(1);
    auto pass = [&](std::initializer_list<int> idx) {
        ++r.points;
        for (int i : idx) r.green[i] = true;
    };
    if (e1 == m1 || e1 == m2) pass({0});
    if ((e2 == m1 || e2 == m2) && e2 != e1) pass({1});
    // Tested against the eigenvalue typed in box 0, so the two eigenvalues may come in either
    // order as long as each vector goes with its own.
    if (IsEigenvector(M, e1, N(2), N(3))) pass({2, 3});
    if (IsEigenvector(M, e2, N(4), N(5))) pass({4, 5});
    if (N(6) != 0 && N(6) == e1) pass({6});
    if (N(7) != 0 && N(7) == e2) pass({7});
    if (N(8) == kind) pass({8});

    const QString xAxis = QStringLiteral("y=0"), yAxis = QStringLiteral("x=0"), none = QStringLiteral("0");
    QString attract, repel;
    // The strongest attraction lies along the axis of the smaller entry, the strongest repulsion
    // along that of the larger. Entries 0.3 and 0.5 with kind 1 expect "y=0" and, for the
    // repelling line, "0".
    switch (kind) {
    case 1:
        attract = m2 > m1 ? xAxis : yAxis;
        repel = none;
        break;
    case 2:
        attract = none;
        repel = m2 >= m1 ? yAxis : xAxis;
        break;
    default:
        attract = m2 > m1 ? xAxis : yAxis;
        repel = m2 > m1 ? yAxis : xAxis;
        break;
    }
    const QString a = ReducedLine(boxes.value(9)), p = ReducedLine(boxes.value(10));
    if (!a.isEmpty() && a == attract) pass({9});
    if (!p.isEmpty() && p == repel) pass({10});
    // There are nine single points to win, and a faultless sheet is raised to 10.
    if (r.points == 9) r.points = 10;
    return r;
}

Mark MarkTask4(const Mat2& A, Eigen& e, const QStringList& boxes)
{
    Mark r;
    r.green.assign(11, false);
    Tezhengzhi(A, e);
    auto N = [&](int i) { return NumericValue(boxes.value(i)); };
    auto pass = [&](std::initializer_list<int> idx) {
        ++r.points;
        for (int i : idx) r.green[i] = true;
    };
    const double l1 = e.E[0][2], l2 = e.E[1][2];
    const double n0 = N(0), n1 = N(1);
    if (n0 == l1 || n0 == l2) pass({0});
    if ((n1 == l1 || n1 == l2) && n1 != n0) pass({1});
    if (IsEigenvector(A, n0, N(2), N(3))) pass({2, 3});
    if (IsEigenvector(A, n1, N(4), N(5))) pass({4, 5});
    if (N(6) == n0 && N(6) != 0) pass({6});
    if (N(7) == n1 && N(7) != 0) pass({7});

    const int kind = (l1 < 1 && l2 < 1) ? 1 : (l1 > 1 && l2 > 1) ? 2 : 3;
    if (N(8) == kind) pass({8});
    const double slope1 = RoundAway4(e.E[1][0] / e.E[0][0]);
    const double slope2 = RoundAway4(e.E[1][1] / e.E[0][1]);
    // The smaller eigenvalue's slope answers for attraction and the larger one's for repulsion; a
    // direction that the kind does not have expects 0.
    const double k1 = kind == 2 ? 0 : slope2;
    const double k2 = kind == 1 ? 0 : slope1;
    // An expected slope can be 0, so a blank box is given a value far from it and earns nothing.
    auto slopeAnswer = [&](int i) { return TrimBlanks(boxes.value(i)).isEmpty() ? -1000.0 : N(i); };
    if (Within(std::abs(slopeAnswer(9) - k1), 0.001)) pass({9});
    if (Within(std::abs(slopeAnswer(10) - k2), 0.001)) pass({10});
    if (r.points == 9) r.points = 10;
    return r;
}

Mark MarkTask5(const QStringList& boxes)
{
    static const std::array<QStringList, 3> accepted{
        QStringList{QStringLiteral("=1"), QStringLiteral("= 1"), QStringLiteral("等于1")},
        QStringList{QStringLiteral(">1"), QStringLiteral("> 1"), QStringLiteral("大于1")},
        QStringList{QStringLiteral("<1"), QStringLiteral("< 1"), QStringLiteral("小于1")}};
    Mark r;
    r.green.assign(3, false);
    for (int i = 0; i < 3; ++i)
        if (accepted[i].contains(TrimBlanks(boxes.value(i)))) {
            r.points += 5;
            r.green[i] = true;
        }
    return r;
}

Mark MarkTask6(double a, double b, double d, double p0, double pcrit, const QStringList& boxes)
{
    Mark r;
    r.green.assign(7, false);
    auto N = [&](int i) { return NumericValue(boxes.value(i)); };
    auto pass = [&](int i, int points) {
        r.points += points;
        r.green[i] = true;
    };
    const double disc = (a - d) * (a - d) - 4 * b * p0;
    // Holding disc at 0 or above keeps NaN out of both eigenvalues. With a = 0.5, b = 0.4, d =
    // 1.1, p0 = 0.1, disc is 0.2 and the eigenvalues are about 1.0236 and 0.5764.
    const double root = std::sqrt(std::max(disc, 0.0));
    const double l1 = (a + d + root) / 2, l2 = (a + d - root) / 2;

    const double n47 = N(0), n48 = N(1);
    if (Within(std::abs(n47 - l1), 0.001) || Within(std::abs(n47 - l2), 0.001)) pass(0, 6);
    if ((Within(std::abs(n48 - l1), 0.0001) || Within(std::abs(n48 - l2), 0.0001)) && n48 != n47) pass(1, 6);

    const bool grow = p0 < pcrit;
    for (int i : {2, 3}) {
        // The answer 0 also needs text in the box, so an empty one cannot pass for it.
        const bool ok = grow ? N(i) == 1 : (N(i) == 0 && !boxes.value(i).isEmpty());
        if (ok) pass(i, 6);
    }

    // "=p" and ">p" against the critical rate.
    auto relation = [&](int i, QChar sign) {
        const QString t = TrimBlanks(boxes.value(i));
        return t.startsWith(sign) && Within(std::abs(NumericValue(t.mid(1)) - pcrit), 0.001);
    };
    if (relation(4, u'=')) pass(4, 7);

    // The ratio asked for is the one at which both populations stay level:
    // at p = pcrit the larger eigenvalue is 1 and its eigenvector is (1, r)
    // with r = (1 - a) / b rats per owl. Either way round is accepted.
    const double ratio = b != 0 ? (1 - a) / b : 0;
    const double n52 = N(5);
    // With a = 0.5 and b = 0.4 the ratio is 1.25, so 1.25 and 0.8 both pass. Testing for 0 first
    // keeps 1 / ratio from dividing by zero.
    if (ratio != 0 && (Within(std::abs(n52 - RoundAway4(ratio)), 0.01) ||
                       Within(std::abs(n52 - RoundAway4(1 / ratio)), 0.01)))
        pass(5, 7);

    if (relation(6, u'>')) pass(6, 7);
    return r;
}

}  // namespace dyn

#pragma once
// The right answers of a generated dynamical-systems sheet, worked out from the
// numbers its labels show with whole-number arithmetic (hundredths, exact
// fractions) and the closed eigenvalue formula, apart from the program's own
// eigen-analysis. Shared by the marking tests and the sheet's window test;
// with them the Random() values that make a generate draw given numbers.
#include "testkit.h"
#include "exactkit.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>
#include <vector>

// The Random() value that makes Truncate((r * span + base) * 100 + 0.5) a given hundredth.
inline double Rounded(double span, double base, double want) { return std::max(0.0, (want - 0.004 - base) / span); }
// The same without the half: Truncate((r * span + base) * 100).
inline double Cut(double span, double base, double want) { return (want - base) / span + 1e-9; }

namespace truth {

// A shown number in whole hundredths ("-0.35" -> -35); false when the text is
// no decimal with at most two places.
inline bool Hundredths(const QString& text, long long& out)
{
    const std::optional<qint64> units = DecimalUnits(text, 2);
    if (units) out = *units;
    return units.has_value();
}

// p / q rounded to the given places, halves away from zero, without trailing zeros.
inline QString DecimalText(long long p, long long q, int decimals)
{
    if (q < 0) {
        p = -p;
        q = -q;
    }
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const long long units = (2 * std::llabs(p) * scale + q) / (2 * q);
    const QString digits = QString::number(units).rightJustified(decimals + 1, u'0');
    QString text = digits.left(digits.size() - decimals);
    QString frac = digits.right(decimals);
    while (frac.endsWith(u'0')) frac.chop(1);
    if (!frac.isEmpty()) text += u'.' + frac;
    if (p < 0 && units != 0) text.prepend(u'-');
    return text;
}

// A positive p / q to 4 significant digits, as the sheet asks in task 6.
inline QString Significant4(long long p, long long q)
{
    long long P = p, Q = q;
    int e = 0;  // p / q = m * 10^e with 0.1 <= m < 1
    while (P >= Q) {
        Q *= 10;
        ++e;
    }
    while (P * 10 < Q) {
        P *= 10;
        --e;
    }
    return DecimalText(p, q, std::max(0, 4 - e));
}

struct Sheet {
    QStringList answers;    // Text1(0..53): a right answer for each box
    QStringList fractions;  // Text1(0..53): the same as an exact fraction where there is one
    QStringList wrong;      // Text1(0..53): a wrong answer for each box
    std::vector<int> cost;  // the points lost when box i alone holds its wrong answer
    QString problem;        // why the sheet has no right answer, or empty
};

// A task of nine one-point checks scores 10 when all pass.
inline int MatrixTaskPoints(int failedChecks) { return failedChecks == 0 ? 10 : 9 - failedChecks; }

// The costs of the 11 boxes of a matrix task. An eigenvalue box feeds three
// checks: its own, its eigenvector's (the vector is tested against the typed
// eigenvalue) and its base's (the base must repeat it).
inline void MatrixTaskCosts(Sheet& s)
{
    const int checks[11] = {3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int c : checks) s.cost.push_back(10 - MatrixTaskPoints(c));
}

// A wrong entry for one box of an eigenvector (x, y): a zero vector or one off
// the eigenvector's line.
inline QString WrongEntry(long long self, long long other)
{
    if (other == 0) return QString::number(self == 0 ? 1 : 0);
    return QString::number(self + 1);
}

inline QString EigenText(long long hundredths) { return DecimalText(hundredths, 100, 2); }

// p / q as a fraction in lowest terms.
inline QString Fraction(long long p, long long q)
{
    mpq_class v(mpz_class(static_cast<long>(p)), mpz_class(static_cast<long>(q)));
    v.canonicalize();
    return FractionText(v);
}
inline QString EigenFraction(long long hundredths) { return Fraction(hundredths, 100); }
// A kind, a trend or another whole answer n as a fraction: 2n/2.
inline QString WholeFraction(long long n) { return QStringLiteral("%1/2").arg(2 * n); }
inline QString OffEigenText(long long hundredths) { return DecimalText(10 * hundredths + 5, 1000, 3); }

// Tasks 1 to 3 from a diagonal block's four labels.
inline void DiagonalTask(Sheet& s, const QStringList& l)
{
    long long m[4];
    for (int i = 0; i < 4; ++i)
        if (!Hundredths(l[i], m[i])) s.problem += QStringLiteral("label %1 ").arg(l[i]);
    if (m[1] != 0 || m[2] != 0) s.problem += QStringLiteral("not diagonal ");
    const long long m1 = m[0], m2 = m[3];
    if (m1 == m2) s.problem += QStringLiteral("equal eigenvalues ");
    if (m1 == 100 || m2 == 100) s.problem += QStringLiteral("eigenvalue 1 ");
    const int kind = m1 < 100 && m2 < 100 ? 1 : m1 > 100 && m2 > 100 ? 2 : 3;
    const QString along1 = QStringLiteral("y=0"), along2 = QStringLiteral("x=0"), none = QStringLiteral("0");
    QString attract, repel;
    if (kind == 1) {
        attract = m1 < m2 ? along1 : along2;
        repel = none;
    } else if (kind == 2) {
        attract = none;
        repel = m1 > m2 ? along1 : along2;
    } else {
        attract = m1 < 100 ? along1 : along2;
        repel = m1 > 100 ? along1 : along2;
    }
    s.answers << EigenText(m1) << EigenText(m2) << "1" << "0" << "0" << "1" << EigenText(m1) << EigenText(m2)
              << QString::number(kind) << attract << repel;
    s.fractions << EigenFraction(m1) << EigenFraction(m2) << "1/3" << "0/3" << "0/3" << "1/3" << EigenFraction(m1)
                << EigenFraction(m2) << WholeFraction(kind) << attract << repel;
    auto otherLine = [&](const QString& t) { return t == along1 ? along2 : along1; };
    s.wrong << OffEigenText(m1) << OffEigenText(m2) << WrongEntry(1, 0) << WrongEntry(0, 1) << WrongEntry(0, 1)
            << WrongEntry(1, 0) << OffEigenText(m1) << OffEigenText(m2) << QString::number(kind % 3 + 1)
            << otherLine(attract) << otherLine(repel);
    MatrixTaskCosts(s);
}

// Task 4 from its four labels: the eigenvalues are found as the hundredths
// that make det(A - L I) zero, the eigenvectors as whole-number null vectors.
inline void Task4(Sheet& s, const QStringList& l)
{
    long long h[4];
    for (int i = 0; i < 4; ++i)
        if (!Hundredths(l[i], h[i])) s.problem += QStringLiteral("label %1 ").arg(l[i]);
    std::vector<long long> roots;
    for (long long L = -2000; L <= 2000; ++L)
        if ((h[0] - L) * (h[3] - L) - h[1] * h[2] == 0) roots.push_back(L);
    if (roots.size() != 2) {
        s.problem += QStringLiteral("task 4 has no two hundredth eigenvalues ");
        roots = {0, 0};
    }
    const long long big = roots[1], small = roots[0];
    if (big == 100 || small == 100) s.problem += QStringLiteral("task 4 eigenvalue 1 ");
    const int kind = big < 100 ? 1 : small > 100 ? 2 : 3;
    auto vector = [&](long long L) {
        long long x = h[1], y = L - h[0];
        if (x == 0 && y == 0) {
            x = L - h[3];
            y = h[2];
        }
        const long long g = std::gcd(std::llabs(x), std::llabs(y));
        if (g > 1) {
            x /= g;
            y /= g;
        }
        if (x == 0) s.problem += QStringLiteral("task 4 vertical eigenvector ");
        return std::pair{x, y};
    };
    const auto [x1, y1] = vector(big);
    const auto [x2, y2] = vector(small);
    auto slope = [](long long x, long long y) { return x != 0 ? DecimalText(y, x, 4) : QString(); };
    auto slopeOff = [](long long x, long long y) { return x != 0 ? DecimalText(100 * y + x, 100 * x, 4) : QString(); };
    const QString k1 = kind == 2 ? QStringLiteral("0") : slope(x2, y2);
    const QString k2 = kind == 1 ? QStringLiteral("0") : slope(x1, y1);
    const QString k1Off = kind == 2 ? QStringLiteral("0.01") : slopeOff(x2, y2);
    const QString k2Off = kind == 1 ? QStringLiteral("0.01") : slopeOff(x1, y1);
    s.answers << EigenText(big) << EigenText(small) << QString::number(x1) << QString::number(y1)
              << QString::number(x2) << QString::number(y2) << EigenText(big) << EigenText(small)
              << QString::number(kind) << k1 << k2;
    // The eigenvectors scaled to a first component 1, the slopes exact.
    auto slopeFraction = [](long long x, long long y) { return x != 0 ? Fraction(y, x) : QString(); };
    s.fractions << EigenFraction(big) << EigenFraction(small) << "1" << slopeFraction(x1, y1) << "1"
                << slopeFraction(x2, y2) << EigenFraction(big) << EigenFraction(small) << WholeFraction(kind)
                << (kind == 2 ? QStringLiteral("0") : slopeFraction(x2, y2))
                << (kind == 1 ? QStringLiteral("0") : slopeFraction(x1, y1));
    s.wrong << OffEigenText(big) << OffEigenText(small) << WrongEntry(x1, y1) << WrongEntry(y1, x1)
            << WrongEntry(x2, y2) << WrongEntry(y2, x2) << OffEigenText(big) << OffEigenText(small)
            << QString::number(kind % 3 + 1) << k1Off << k2Off;
    MatrixTaskCosts(s);
}

// Task 6 from Label1(16..23): a, b, d, a, d, growth in percent, b, p0.
inline void Task6(Sheet& s, const QStringList& l)
{
    long long v[8];
    for (int i = 0; i < 8; ++i)
        if (!Hundredths(l[i], v[i])) s.problem += QStringLiteral("label %1 ").arg(l[i]);
    const long long A = v[0], B = v[1], D = v[2], P = v[7];
    if (v[3] != A || v[4] != D || v[6] != B || v[5] != 100 * (D - 100))
        s.problem += QStringLiteral("task 6 labels disagree ");
    if (B <= 0 || A >= 100 || D <= 100) s.problem += QStringLiteral("task 6 model out of range ");
    // In ten-thousandths: (a - d)^2 - 4 b p0, and B P0 against (100 - A)(D - 100)
    // for the larger eigenvalue against 1.
    const long long disc = (A - D) * (A - D) - 4 * B * P;
    if (disc <= 0) s.problem += QStringLiteral("task 6 eigenvalues not real and distinct ");
    const long long level = (100 - A) * (D - 100);
    if (B * P == level) s.problem += QStringLiteral("task 6 populations level ");
    const bool grow = B * P < level;
    const long double root = std::sqrt(static_cast<long double>(std::max(disc, 0LL)));
    const long double l1 = (A + D + root) / 200, l2 = (A + D - root) / 200;
    const QString pcrit = Significant4(level, 100 * std::max(B, 1LL));
    s.answers << QString::number(static_cast<double>(l1), 'g', 4) << QString::number(static_cast<double>(l2), 'g', 4)
              << (grow ? "1" : "0") << (grow ? "1" : "0") << "=" + pcrit
              << Significant4(100 - A, std::max(B, 1LL)) << ">" + pcrit;
    // The eigenvalues are irrational; the critical rate exact, not cut to 4 decimals.
    const QString pcritExact = Fraction(level, 100 * std::max(B, 1LL));
    s.fractions << s.answers.mid(s.answers.size() - 7, 2) << WholeFraction(grow) << WholeFraction(grow)
                << "=" + pcritExact << Fraction(100 - A, std::max(B, 1LL)) << ">" + pcritExact;
    s.wrong << "-1" << "-1" << (grow ? "0" : "1") << (grow ? "0" : "1")
            << "=" + Significant4(level + B, 100 * std::max(B, 1LL)) << "-1" << "<" + pcrit;
    for (int c : {6, 6, 6, 6, 7, 7, 7}) s.cost.push_back(c);
}

// A^k x0 for a matrix A = F C F^-1 with C = r R(theta), F = (2 -1; -1 1),
// the lab's eigenvector directions: F r^k R(k theta) F^-1 x0, in closed form.
inline std::pair<double, double> RotationPower(double alpha, double beta, int k, double x, double y)
{
    const double r = std::pow(std::hypot(alpha, beta), k), t = k * std::atan2(beta, alpha);
    const double u = x + y, v = x + 2 * y;  // F^-1 x0
    const double ru = r * (std::cos(t) * u - std::sin(t) * v), rv = r * (std::sin(t) * u + std::cos(t) * v);
    return {2 * ru - rv, -ru + rv};
}

// The whole sheet from its 24 labels.
inline Sheet Solve(const QStringList& labels)
{
    Sheet s;
    for (int t = 0; t < 3; ++t) DiagonalTask(s, labels.mid(4 * t, 4));
    Task4(s, labels.mid(12, 4));
    s.answers << "=1" << ">1" << "<1";
    s.fractions << "=1" << ">1" << "<1";
    s.wrong << "<1" << "=1" << ">1";
    for (int i = 0; i < 3; ++i) s.cost.push_back(5);
    Task6(s, labels.mid(16, 8));
    return s;
}

}  // namespace truth

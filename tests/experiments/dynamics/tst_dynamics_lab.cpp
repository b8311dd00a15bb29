#include "experiments/dynamics/dynamics_colours.h"
#include "experiments/dynamics/maths/dynamics_lab.h"
#include "shell/maths/numbers.h"
#include "support_dynamics.h"

#include <QTest>
#include <cmath>
#include <gmpxx.h>
#include <limits>
#include <random>

using namespace dyn;

// The true eigen-analysis of a typed matrix, worked from its decimal texts in
// exact rationals and 8192-bit floats by the textbook formulas (enough digits
// to outlast their cancellation for entries from 1e-300 to 1e308), and the
// check that a shown text is what the display rules make of a true value.
namespace exact {

constexpr mp_bitcnt_t kBits = 8192;

// "-0.05", ".5", " 3", "1E+308", "-1.2e-3" as the exact rational they name.
bool ReadDecimal(QString t, mpq_class& out)
{
    t = t.trimmed();
    const bool negative = t.startsWith(u'-');
    if (negative || t.startsWith(u'+')) t.remove(0, 1);
    long exponent = 0;
    const qsizetype e = t.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e >= 0) {
        bool ok = false;
        exponent = t.mid(e + 1).toLong(&ok);
        if (!ok) return false;
        t.truncate(e);
    }
    const qsizetype dot = t.indexOf(u'.');
    if (dot >= 0) {
        exponent -= static_cast<long>(t.size() - dot - 1);
        t.remove(dot, 1);
    }
    if (t.isEmpty()) return false;
    for (QChar ch : t)
        if (!ch.isDigit()) return false;
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
    const mpz_class digits(t.toStdString(), 10);
    out = exponent >= 0 ? mpq_class(digits * power) : mpq_class(digits, power);
    out.canonicalize();
    if (negative) out = -out;
    return true;
}

mpq_class Exact(const QString& text)
{
    mpq_class q;
    if (!ReadDecimal(text, q)) qFatal("not a decimal: %s", qPrintable(text));
    return q;
}

struct Eigen2 {
    enum Kind { Real, Repeated, Complex } kind = Complex;
    bool scalar = false;  // Repeated: a multiple of the identity
    mpf_class l1{0, kBits}, l2{0, kBits}, re{0, kBits}, im{0, kBits};
    mpf_class v[4] = {mpf_class(0, kBits), mpf_class(0, kBits), mpf_class(0, kBits), mpf_class(0, kBits)};
};

// typed: a11, a12, a21, a22.
Eigen2 Solve(const QStringList& typed)
{
    const mpq_class a = Exact(typed[0]), b = Exact(typed[1]), c = Exact(typed[2]), d = Exact(typed[3]);
    auto F = [](const mpq_class& q) { return mpf_class(q, kBits); };
    Eigen2 r;
    const mpq_class disc = (a - d) * (a - d) + 4 * b * c;
    if (sgn(disc) <= 0) {
        r.kind = sgn(disc) == 0 ? Eigen2::Repeated : Eigen2::Complex;
        r.re = F((a + d) / 2);
        r.im = sqrt(F(-disc)) / 2;
        if (r.kind == Eigen2::Repeated) {
            // Every vector when A = l I, shown as the unit vectors; otherwise
            // the null space of A - l I, one line: (b, l - a) from its first
            // row, or, where that row is zero, (0, 1).
            r.scalar = sgn(b) == 0 && sgn(c) == 0;
            r.v[0] = sgn(b) != 0 || r.scalar ? 1 : 0;
            r.v[1] = sgn(b) != 0 ? mpf_class((r.re - F(a)) / F(b), kBits) : mpf_class(r.scalar ? 0 : 1, kBits);
            r.v[2] = 0;
            r.v[3] = 1;
        }
        return r;
    }
    r.kind = Eigen2::Real;
    if (sgn(b) == 0 || sgn(c) == 0) {  // triangular: the diagonal, exactly
        r.l1 = F(a > d ? a : d);
        r.l2 = F(a > d ? d : a);
    } else {
        r.l1 = (F(a + d) + sqrt(F(disc))) / 2;
        r.l2 = (F(a + d) - sqrt(F(disc))) / 2;
    }
    // v1 = (1, y) from row 1 of A - l1 I, v2 = (x, 1) from row 2 of A - l2 I.
    // Where that row is (0, 0) the eigenvector comes from the other row.
    r.v[0] = 1;
    if (sgn(b) != 0)
        r.v[1] = (r.l1 - F(a)) / F(b);
    else if (a > d)  // l1 = a; row 2: c x + (d - a) y = 0
        r.v[1] = F(c / (a - d));
    else {  // l1 = d; row 1: (a - d) x = 0
        r.v[0] = 0;
        r.v[1] = 1;
    }
    r.v[3] = 1;
    if (sgn(c) != 0)
        r.v[2] = (r.l2 - F(d)) / F(c);
    else if (d < a)  // l2 = d; row 1: (a - d) x + b y = 0
        r.v[2] = F(-b / (a - d));
    else {  // l2 = a; row 2: (d - a) y = 0
        r.v[2] = 1;
        r.v[3] = 0;
    }
    return r;
}

enum class Rule { FourDecimals, Hundredths };

// Empty when `shown` is the display of the true value x: the overflow word
// exactly when |x| is beyond a double; else x rounded to 4 decimals, halves
// away from zero, or cut to hundredths as |x| 100 + 0.1 truncated (a value
// within 1e-9 of such a cut may land on either side); and where that needs
// more than the 15 significant digits shown, x to those 15 digits.
QString Mismatch(const QString& shown, const mpf_class& x, Rule rule)
{
    mp_exp_t e10 = 0;
    const std::string digits = x.get_str(e10, 10, 20);
    const bool minus = !digits.empty() && digits[0] == '-';
    const QString why = QStringLiteral("shows %1 for %2.%3e%4")
                            .arg(shown, minus ? QStringLiteral("-0") : QStringLiteral("0"),
                                 QString::fromStdString(digits.substr(minus ? 1 : 0)))
                            .arg(e10);
    const mpf_class ax = abs(x);
    if (ax > mpf_class(std::numeric_limits<double>::max(), kBits))
        return shown == QStringLiteral("溢出") ? QString() : why;
    mpq_class q;
    if (!ReadDecimal(shown, q)) return why;
    const mpf_class s(q, kBits);
    const double limit = rule == Rule::FourDecimals ? 1e10 : 1e13;
    if (ax >= limit) {
        const double e = std::floor(std::log10(ax.get_d()));
        const double tol = 0.5 * std::pow(10.0, e - 14) + 2.3e-16 * ax.get_d();
        return mpf_class(abs(s - x), kBits).get_d() <= tol ? QString() : why;
    }
    const int sign = sgn(x);
    if (rule == Rule::FourDecimals) {
        const mpf_class units = floor(mpf_class(ax * 10000 + mpf_class(0.5, kBits), kBits));
        return s == sign * units / 10000 ? QString() : why;
    }
    const mpf_class u(ax * 100 + mpf_class(1, kBits) / 10, kBits);
    const mpf_class f = floor(u);
    for (const mpf_class& units : {f, mpf_class(f - 1, kBits), mpf_class(f + 1, kBits)}) {
        const bool near = units == f || (units < f ? u - f < 1e-7 : f + 1 - u < 1e-7);
        if (near && s == sign * units / 100) return QString();
    }
    return why;
}

// "(re,im)" as the calculator shows a complex eigenvalue.
QString PairMismatch(const QString& shown, const mpf_class& re, const mpf_class& im)
{
    if (!shown.startsWith(u'(') || !shown.endsWith(u')')) return QStringLiteral("no pair: ") + shown;
    const QStringList parts = shown.mid(1, shown.size() - 2).split(u',');
    if (parts.size() != 2) return QStringLiteral("no pair: ") + shown;
    const QString m = Mismatch(parts[0], re, Rule::FourDecimals);
    return m.isEmpty() ? Mismatch(parts[1], im, Rule::FourDecimals) : m;
}

// Empty when the calculator's result for the typed matrix is right.
QString CalculatorMismatch(const QStringList& typed)
{
    Mat2 A{};
    for (int i = 0; i < 4; ++i) A[i / 2][i % 2] = NumericValue(typed[i]);
    const CalcResult got = Calculate(A);
    const Eigen2 want = Solve(typed);
    if (got.real == (want.kind == Eigen2::Complex)) return QStringLiteral("wrong kind: ") + got.lambda1;
    if (got.oneVector != (want.kind == Eigen2::Repeated && !want.scalar))
        return QStringLiteral("wrong number of eigenvectors: ") + got.lambda1;
    QStringList errors;
    if (want.kind == Eigen2::Repeated) {
        // A double eigenvalue, written twice in the real form.
        errors << Mismatch(got.lambda1, want.re, Rule::FourDecimals) << Mismatch(got.lambda2, want.re, Rule::FourDecimals);
        for (int i = 0; i < (want.scalar ? 4 : 2); ++i) errors << Mismatch(got.vectors[i], want.v[i], Rule::Hundredths);
        if (!want.scalar && !(got.vectors[2].isEmpty() && got.vectors[3].isEmpty()))
            errors << QStringLiteral("a second eigenvector: ") + got.vectors[2];
    } else if (got.real) {
        errors << Mismatch(got.lambda1, want.l1, Rule::FourDecimals) << Mismatch(got.lambda2, want.l2, Rule::FourDecimals);
        for (int i = 0; i < 4; ++i) errors << Mismatch(got.vectors[i], want.v[i], Rule::Hundredths);
    } else {
        errors << PairMismatch(got.lambda1, want.re, want.im) << PairMismatch(got.lambda2, want.re, -want.im);
    }
    errors.removeAll(QString());
    return errors.join(QStringLiteral("; "));
}

// A typed entry as the test reads it: empty is 0, a decimal by ReadDecimal,
// a fraction by GMP, full-width forms as their ASCII ones.
mpq_class Typed(const QString& text)
{
    const QString t = text.normalized(QString::NormalizationForm_KC).trimmed();
    if (t.isEmpty()) return 0;
    if (!t.contains(u'/')) return Exact(t);
    mpq_class q(t.toStdString());
    q.canonicalize();
    return q;
}

}  // namespace exact

static QStringList Texts(const Mat2& A)
{
    return {SignedText(A[0][0]), SignedText(A[0][1]), SignedText(A[1][0]), SignedText(A[1][1])};
}

class TestDynamicsLab : public QObject {
    Q_OBJECT
private slots:
    void calculator_data()
    {
        QTest::addColumn<QList<double>>("a");
        QTest::addColumn<bool>("real");
        QTest::addColumn<QStringList>("shown");  // lambda1, lambda2, then v1 and v2 for a real pair
        QTest::newRow("task 4 example") << QList<double>{0.7, 0.2, -0.4, 0.1} << true
                                        << QStringList{"0.5", "0.3", "1", "-1", "-0.5", "1"};
        QTest::newRow("rotation") << QList<double>{0.8, -0.6, 0.6, 0.8} << false
                                  << QStringList{"( .8, .6)", "( .8,-.6)"};
        // A double eigenvalue is real, written twice: a shear has one
        // eigenvector, the zero matrix (all boxes empty) takes every vector.
        QTest::newRow("shear, repeated eigenvalue") << QList<double>{1, 1, 0, 1} << true
                                                    << QStringList{"1", "1", "1", "0", "", ""};
        QTest::newRow("all empty") << QList<double>{0, 0, 0, 0} << true << QStringList{"0", "0", "1", "0", "0", "1"};
        // (5 -+ sqrt 33) / 2 = 5.37228..., -0.37228...: halves away from zero on both sides.
        QTest::newRow("1 2 3 4") << QList<double>{1, 2, 3, 4} << true
                                 << QStringList{"5.3723", "-0.3723", "1", "2.18", "-1.45", "1"};
        // -1 +- sqrt(6) i: the real part is -1, not -0.9999.
        QTest::newRow("negative real part") << QList<double>{-1, -2, 3, -1} << false
                                            << QStringList{"(-1, 2.4495)", "(-1,-2.4495)"};
        // Huge entries whose results a double holds: 1e300 (1 1; 1 1) has the eigenvalues
        // 2e300 and 0 with (1, 1) and (-1, 1); 1e300 (1 -1; 1 1) has 1e300 +- 1e300 i.
        QTest::newRow("huge, real") << QList<double>{1e300, 1e300, 1e300, 1e300} << true
                                    << QStringList{"2E+300", "0", "1", "1", "-1", "1"};
        QTest::newRow("huge, complex") << QList<double>{1e300, -1e300, 1e300, 1e300} << false
                                       << QStringList{"( 1E+300, 1E+300)", "( 1E+300,-1E+300)"};
        // Only a true overflow shows the overflow word, never NaN or Inf: 1e308 (1 1; 1 1)
        // has the eigenvalue 2e308.
        QTest::newRow("true overflow") << QList<double>{1e308, 1e308, 1e308, 1e308} << true
                                       << QStringList{"溢出", "0", "1", "1", "-1", "1"};
        QTest::newRow("number too large to read") << QList<double>{std::nan(""), 0, 0, 1} << false
                                                  << QStringList{"(溢出,溢出)", "(溢出,溢出)"};
        // A diagonal matrix gets true eigenvectors, each beside its own eigenvalue.
        QTest::newRow("diag(2, 3)") << QList<double>{2, 0, 0, 3} << true << QStringList{"3", "2", "0", "1", "1", "0"};
        QTest::newRow("triangular") << QList<double>{1, 0, 1, 2} << true << QStringList{"2", "1", "0", "1", "-1", "1"};
    }
    void calculator()
    {
        QFETCH(QList<double>, a);
        QFETCH(bool, real);
        QFETCH(QStringList, shown);
        const CalcResult r = Calculate(Mat2{{{a[0], a[1]}, {a[2], a[3]}}});
        QCOMPARE(r.real, real);
        QCOMPARE(r.oneVector, real && shown.value(4).isEmpty());
        QStringList got{r.lambda1, r.lambda2};
        if (real) got << QStringList(r.vectors.begin(), r.vectors.end());
        QCOMPARE(got, shown);
    }

    // Matrices typed as a student would, checked against the true values.
    void eigenTruth_data()
    {
        QTest::addColumn<QStringList>("typed");
        // Triangular with decimals: an off-diagonal 0 makes the eigenvalues the
        // diagonal entries; (1, 0) and (0, 1) are the true directions here.
        QTest::newRow("upper triangular") << QStringList{"-0.05", "-0.879", "0", "0.33"};
        QTest::newRow("lower triangular") << QStringList{"-0.395", "0", "-0.963", "0.16"};
        QTest::newRow("diagonal, smaller first") << QStringList{"0.07", "0", "0", "0.91"};
        QTest::newRow("lower, larger first") << QStringList{"0.83", "0", "0.27", "-0.4"};
        QTest::newRow("upper, larger first") << QStringList{"0.83", "-0.6", "0", "-0.4"};
        // A double eigenvalue typed in decimals: (a - d)^2 + 4bc is 0 exactly.
        QTest::newRow("double eigenvalue in decimals") << QStringList{"0.4", "0.01", "-1", "0.2"};
        QTest::newRow("double eigenvalue, other side") << QStringList{"0.3", "0.1", "-0.1", "0.1"};
        // Eigenvalues about 4 and -1.2346e29: cancellation would show 0.
        QTest::newRow("cancellation") << QStringList{"-123456789012345678901234567890.12345678", "2", "3", "4"};
        QTest::newRow("cancellation, positive") << QStringList{"4", "3", "2", "98765432109876543210.5"};
        // Finite results of huge entries.
        QTest::newRow("1e308 beside small entries") << QStringList{"1e308", "2", "3", "4"};
        QTest::newRow("all 1e155") << QStringList{"1e155", "1e155", "1e155", "1e155"};
        QTest::newRow("all 1e300") << QStringList{"1e300", "1e300", "1e300", "1e300"};
        QTest::newRow("complex 1e300") << QStringList{"1e300", "-1e300", "1e300", "1e300"};
        QTest::newRow("opposite huge diagonal") << QStringList{"1e308", "1e-300", "1e-300", "-1e308"};
        QTest::newRow("equal huge diagonal, tiny coupling") << QStringList{"1e308", "1e-300", "1e-300", "1e308"};
        QTest::newRow("huge diagonal difference, triangular") << QStringList{"1e308", "0", "5", "-1e308"};
        QTest::newRow("true overflow") << QStringList{"1e308", "1e308", "1e308", "1e308"};
        QTest::newRow("vector overflows") << QStringList{"1e-300", "1e-300", "0", "1e308"};
        // Tiny entries: real eigenvalues, not the complex form.
        QTest::newRow("underflow, diagonal") << QStringList{"1e-300", "0", "0", "2e-300"};
        QTest::newRow("underflow, full") << QStringList{"1e-300", "2e-300", "3e-300", "4e-300"};
        QTest::newRow("underflow, complex") << QStringList{"1e-300", "-2e-300", "3e-300", "4e-300"};
        QTest::newRow("1 2 3 4") << QStringList{"1", "2", "3", "4"};
        // The ends of the doubles: the smallest steps above zero (1 to 4 of
        // them, as the doubles' own 15-digit texts: a step holds no more
        // digits than that), the largest double itself, a signed zero, and
        // the two ends side by side.
        QTest::newRow("subnormal entries")
            << QStringList{"4.94065645841247E-324", "9.88131291682493E-324", "1.48219693752374E-323", "1.97626258336499E-323"};
        QTest::newRow("subnormal, complex")
            << QStringList{"4.94065645841247E-324", "-9.88131291682493E-324", "1.48219693752374E-323", "1.97626258336499E-323"};
        QTest::newRow("largest double, complex")
            << QStringList{"1.7976931348623157e308", "1.7976931348623157e308", "-1.7976931348623157e308",
                           "1.7976931348623157e308"};
        QTest::newRow("largest double, real")
            << QStringList{"1.7976931348623157e308", "-1.7976931348623157e308", "-1.7976931348623157e308",
                           "1.7976931348623157e308"};
        QTest::newRow("negative zeros") << QStringList{"-0", "1", "1", "-0"};
        QTest::newRow("largest beside smallest")
            << QStringList{"1e308", "4.94065645841247E-324", "4.94065645841247E-324", "-1e308"};
        QTest::newRow("largest beside smallest, complex")
            << QStringList{"1e308", "4.94065645841247E-324", "-4.94065645841247E-324", "1e308"};
    }
    void eigenTruth()
    {
        QFETCH(QStringList, typed);
        const QString m = exact::CalculatorMismatch(typed);
        QVERIFY2(m.isEmpty(), qPrintable(m));
    }

    // Random matrices of two- and three-decimal entries, a quarter of them
    // triangular and some with a double eigenvalue built in.
    void eigenProperty()
    {
        std::mt19937_64 rng(20240601);
        auto uniform = [&](long long lo, long long hi) { return std::uniform_int_distribution<long long>(lo, hi)(rng); };
        auto decimal = [](long long units, int places) {
            const long long scale = places == 2 ? 100 : 1000;
            const QString whole = QString::number(std::llabs(units) / scale);
            const QString frac = QString::number(std::llabs(units) % scale).rightJustified(places, u'0');
            return (units < 0 ? QStringLiteral("-") : QString()) + whole + u'.' + frac;
        };
        const long long ranges[] = {10, 100, 1000, 10000, 100000};
        for (int n = 0; n < 10000; ++n) {
            const int places = uniform(2, 3);
            const long long range = ranges[uniform(0, 4)];
            QStringList typed;
            for (int i = 0; i < 4; ++i) typed << decimal(uniform(-range, range), places);
            if (n % 4 == 0) {
                const long long zero = uniform(0, 2);  // 0: a12, 1: a21, 2: both
                if (zero != 1) typed[1] = QStringLiteral("0");
                if (zero != 0) typed[2] = QStringLiteral("0");
            } else if (n % 20 == 1) {
                // (a - d) = 2uv, b = s u^2, c = -s v^2 in hundredths: 4bc = -(a - d)^2.
                const long long u = uniform(1, 30), v = uniform(1, 30), s = uniform(0, 1) ? 1 : -1;
                const long long d = uniform(-300, 300);
                typed = QStringList{decimal(d + 2 * u * v * s, 2), decimal(s * u * u, 2), decimal(-s * v * v, 2),
                                    decimal(d, 2)};
            }
            const QString m = exact::CalculatorMismatch(typed);
            QVERIFY2(m.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(typed.join(u' '), m)));
        }
    }

    void generators_data()
    {
        QTest::addColumn<bool>("complex");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("texts");
        // F C F^-1 = (alpha - 3 beta, -5 beta; 2 beta, alpha + 3 beta), exact in thousandths.
        QTest::newRow("complex 0.8 0.6") << true << QList<double>{0.1, 0.2}
                                         << QStringList{"-1", "-3", " 1.2", " 2.6"};
        QTest::newRow("complex 0.866 0.5") << true << QList<double>{0.1, 0.5}
                                           << QStringList{"-.634", "-2.5", " 1", " 2.366"};
        QTest::newRow("complex tenths") << true << QList<double>{0.5, 0.0, 0.0} << QStringList{"-1.7", "-3", " 1.2", " 1.9"};
        QTest::newRow("real small, equal drawn again")
            << false << QList<double>{0.1, 0.5, 0.5, 0.25, 0.5} << QStringList{" 0", "-.5", " .25", " .75"};
        QTest::newRow("real large and small") << false << QList<double>{0.5, 0.5, 0.0, 0.25}
                                              << QStringList{" 3.75", " 3.5", "-1.75", "-1.5"};
    }
    void generators()
    {
        QFETCH(bool, complex);
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, texts);
        ScriptedRandom r(std::vector<double>(draws.begin(), draws.end()));
        QCOMPARE(Texts(complex ? GenerateComplexMatrix() : GenerateRealMatrix()), texts);
        QCOMPARE(r.drawn(), draws.size());
    }

    // Every generated real matrix shows F diag(l1, l2) F^-1 exactly: A (2, -1) = l1 (2, -1)
    // and A (-1, 1) = l2 (-1, 1) in whole hundredths, with l1, l2 from their ranges.
    void realGeneratorShowsItsEigenvalues()
    {
        for (uint64_t seed = 1; seed <= 3000; ++seed) {
            SeedRandom(seed);
            const QStringList t = Texts(GenerateRealMatrix());
            long long h[4];
            for (int i = 0; i < 4; ++i) QVERIFY2(truth::Hundredths(t[i], h[i]), qPrintable(t.join(u'|')));
            const long long l1 = h[3] - 2 * h[2], l2 = h[3] - h[2];
            const bool eigen = 2 * h[0] - h[1] == 2 * l1 && h[0] - h[1] == l2;
            auto small = [](long long l) { return l >= 1 && l <= 99; };
            auto large = [](long long l) { return l >= 150 && l <= 249; };
            const bool ranges = (small(l1) && small(l2)) || (large(l1) && small(l2)) || (large(l1) && large(l2));
            QVERIFY2(eigen && ranges && l1 != l2,
                     qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(t.join(u'|'))));
        }
    }

    // Every generated complex matrix shows F C F^-1 exactly, C = (alpha -beta; beta alpha) with
    // (alpha, beta) a preset, tenths or hundredths; the preset (0.8, 0.6) keeps |lambda| = 1 exactly
    // and the others to the thousandths the boxes show.
    void complexGeneratorShowsItsEigenvalues()
    {
        for (uint64_t seed = 1; seed <= 3000; ++seed) {
            SeedRandom(seed);
            const QStringList t = Texts(GenerateComplexMatrix());
            long long m[4];
            for (int i = 0; i < 4; ++i) {
                const std::optional<qint64> units = DecimalUnits(t[i], 3);
                QVERIFY2(units, qPrintable(t.join(u'|')));
                m[i] = *units;
            }
            // F^-1 A F with F^-1 = (1 1; 1 2), F = (2 -1; -1 1).
            const long long p00 = m[0] + m[2], p01 = m[1] + m[3], p10 = m[0] + 2 * m[2], p11 = m[1] + 2 * m[3];
            const long long c00 = 2 * p00 - p01, c01 = -p00 + p01, c10 = 2 * p10 - p11, c11 = -p10 + p11;
            const long long alpha = c00, beta = c10;
            const QString where = QStringLiteral("seed %1: %2").arg(seed).arg(t.join(u'|'));
            QVERIFY2(c11 == alpha && c01 == -beta, qPrintable(where));
            const bool preset = (alpha == 800 && beta == 600) || (alpha == 866 && beta == 500) || (alpha == 707 && beta == 707);
            const bool tenths = alpha % 100 == 0 && beta % 100 == 0 && alpha >= 100 && alpha <= 500 && beta >= 600 &&
                                beta <= 900;
            const bool hundredths = alpha % 10 == 0 && beta % 10 == 0 && alpha >= -1000 && alpha <= 990 &&
                                    beta >= -1000 && beta <= 990 && alpha != 0 && beta != 0;
            QVERIFY2(preset || tenths || hundredths, qPrintable(where));
            if (preset) {
                const long long square = alpha * alpha + beta * beta;  // |lambda|^2 in millionths
                QVERIFY2(alpha == 800 ? square == 1000000 : std::abs(std::sqrt(square * 1e-6) - 1) < 0.0002,
                         qPrintable(where));
            }
        }
    }

    // The dots of a generated complex matrix are A^k x0, the orbit on an ellipse.
    void complexTrajectoriesAreThePowers()
    {
        for (uint64_t seed = 1; seed <= 500; ++seed) {
            SeedRandom(seed);
            const QStringList t = Texts(GenerateComplexMatrix());
            const Mat2 A{{{NumericValue(t[0]), NumericValue(t[1])}, {NumericValue(t[2]), NumericValue(t[3])}}};
            // alpha, beta of the shown matrix: F^-1 A F = (alpha -beta; beta alpha).
            const double p00 = A[0][0] + A[1][0], p01 = A[0][1] + A[1][1];
            const double p10 = A[0][0] + 2 * A[1][0], p11 = A[0][1] + 2 * A[1][1];
            const double alpha = 2 * p00 - p01, beta = 2 * p10 - p11;
            const double x = seed % 2 ? 1 : -3, y = seed % 3 ? 0.5 : 2;
            const Trajectory tr = ComputeTrajectory(A, QPointF(x, y));
            QVERIFY(!tr.notDiagonalisable);
            for (int k = 0; k <= 30; ++k) {
                const auto [ex, ey] = truth::RotationPower(alpha, beta, k, x, y);
                const double tol = 1e-9 * std::max(1.0, std::pow(std::hypot(alpha, beta), k)) * 10;
                QVERIFY2(std::abs(tr.points[k].x() - ex) < tol && std::abs(tr.points[k].y() - ey) < tol,
                         qPrintable(QStringLiteral("seed %1, %2, k=%3").arg(seed).arg(t.join(u'|')).arg(k)));
            }
        }
    }

    void repeatingDrawsStillEnd()
    {
        ScriptedRandom r({0.0});  // every draw 0: the redraw loops must give up
        const Mat2 A = GenerateRealMatrix();
        const Mat2 C = GenerateComplexMatrix();
        QVERIFY(std::isfinite(A[0][0]) && std::isfinite(C[0][0]));
    }

    void realTrajectory()
    {
        const Trajectory t = ComputeTrajectory(Mat2{{{2, 0}, {0, 0.5}}}, QPointF(1, 1));
        QVERIFY(!t.notDiagonalisable);
        QCOMPARE(t.scale, 500.0);
        QCOMPARE(t.points[1], QPointF(2, 0.5));
        QCOMPARE(t.points[3], QPointF(8, 0.125));
        QCOMPARE(PlotCoordinate(t.scale, t.points[4].x()), 8000.0);
        QCOMPARE(PlotCoordinate(t.scale, t.points[5].x()), 10000.0);
        QCOMPARE(PlotCoordinate(-500, 30), 10000.0);
        QCOMPARE(PlotCoordinate(500, std::nan("")), 10000.0);
    }

    void trajectoriesFollowThePowers_data()
    {
        QTest::addColumn<QList<double>>("a");
        QTest::newRow("diag, smaller first") << QList<double>{0.5, 0, 0, 2};
        QTest::newRow("triangular") << QList<double>{1, 0, 1, 2};
        QTest::newRow("negative eigenvalue") << QList<double>{0.7, 0.2, -0.4, -1.1};
        QTest::newRow("rotation") << QList<double>{0.8, -0.6, 0.6, 0.8};
        QTest::newRow("negative real part") << QList<double>{-0.8, -0.6, 0.6, -0.8};
        QTest::newRow("zero trace") << QList<double>{0, -1, 1, 0};
        QTest::newRow("preset on an ellipse") << QList<double>{-1, -3, 1.2, 2.6};
    }
    void trajectoriesFollowThePowers()
    {
        QFETCH(QList<double>, a);
        const Mat2 A{{{a[0], a[1]}, {a[2], a[3]}}};
        const Trajectory t = ComputeTrajectory(A, QPointF(1, 1));
        // Every real case, and the complex ones of the form (a -b; b a), must
        // give exactly A^k x0.
        QPointF p(1, 1);
        for (int k = 1; k <= 8; ++k) {
            p = QPointF(A[0][0] * p.x() + A[0][1] * p.y(), A[1][0] * p.x() + A[1][1] * p.y());
            QVERIFY2(std::abs(t.points[k].x() - p.x()) < 1e-9 && std::abs(t.points[k].y() - p.y()) < 1e-9,
                     qPrintable(QStringLiteral("k=%1").arg(k)));
        }
    }

    // Only a matrix that cannot be diagonalised is refused: equal
    // eigenvalues and not a multiple of the identity. A multiple of the
    // identity is drawn as x(k) = l^k x0, every other matrix as A^k x0.
    void trajectoryRule_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<double>("scale");
        QTest::newRow("2I") << QStringList{"2", "0", "0", "2"} << true << 500.0;
        QTest::newRow("0.5I") << QStringList{"0.5", "0", "0", "0.5"} << true << 1500.0;
        QTest::newRow("I") << QStringList{"1", "0", "0", "1"} << true << 800.0;
        QTest::newRow("-1.6I") << QStringList{"-1.6", "0", "0", "-1.6"} << true << 300.0;
        QTest::newRow("a third of I") << QStringList{"1/3", "0", "0", "1/3"} << true << 1500.0;
        QTest::newRow("all empty: the zero matrix") << QStringList{"", "", "", ""} << true << 1500.0;
        QTest::newRow("shear") << QStringList{"1", "1", "0", "1"} << false << 0.0;
        QTest::newRow("lower shear") << QStringList{"2", "0", "-1", "2"} << false << 0.0;
        QTest::newRow("decimal, triangular") << QStringList{"0.5", "0.25", "0", "0.5"} << false << 0.0;
        // (0.4 - 0.2)^2 + 4 (0.01)(-1) = 0 in the typed decimals, though not in binary.
        QTest::newRow("decimal, full") << QStringList{"0.4", "0.01", "-1", "0.2"} << false << 0.0;
        // (0 - 1)^2 + 4 (1/3)(-3/4) = 0 in the typed fractions, though not in binary.
        QTest::newRow("fractions") << QStringList{"0", "1/3", "-3/4", "1"} << false << 0.0;
        QTest::newRow("diagonal") << QStringList{"2", "0", "0", "0.5"} << true << 500.0;
        QTest::newRow("two eigenvectors") << QStringList{"0.7", "0.2", "-0.4", "0.1"} << true << 1500.0;
        QTest::newRow("diagonal fractions") << QStringList{"1/2", "0", "0", "1/3"} << true << 1500.0;
    }
    void trajectoryRule()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, drawn);
        const TypedMatrix m = ReadTypedMatrix({typed[0], typed[1], typed[2], typed[3]});
        const QPointF x0(1, -2);
        const Trajectory t = ComputeTrajectory(m, x0);
        QCOMPARE(t.notDiagonalisable, !drawn);
        if (!drawn) return;
        QTEST(t.scale, "scale");
        // A^k x0 by the matrix applied again and again, from the typed values.
        mpq_class a[4];
        for (int i = 0; i < 4; ++i) a[i] = exact::Typed(typed[i]);
        mpq_class x = 1, y = -2;
        for (int k = 1; k <= 12; ++k) {
            const mpq_class nx = a[0] * x + a[1] * y, ny = a[2] * x + a[3] * y;
            x = nx;
            y = ny;
            const double ex = x.get_d(), ey = y.get_d();
            QVERIFY2(std::abs(t.points[k].x() - ex) <= 1e-12 * std::max(1.0, std::abs(ex)) &&
                         std::abs(t.points[k].y() - ey) <= 1e-12 * std::max(1.0, std::abs(ey)),
                     qPrintable(QStringLiteral("k=%1: (%2, %3)").arg(k).arg(t.points[k].x()).arg(t.points[k].y())));
        }
    }

    // The eigenvalue calculator on a double eigenvalue: the real form twice;
    // a multiple of the identity shows two eigenvectors, any other matrix its
    // one eigenvector. Each row's eigenvalue and eigenvector are checked here
    // to satisfy A v = l v exactly in the typed values.
    void doubleEigenvalue_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("lambda");  // exact, as the test checks it
        QTest::addColumn<QString>("shown");   // the calculator's eigenvalue
        QTest::addColumn<QStringList>("v1");
        QTest::addColumn<bool>("scalar");
        QTest::newRow("2I") << QStringList{"2", "0", "0", "2"} << "2" << "2" << QStringList{"1", "0"} << true;
        QTest::newRow("0.5I") << QStringList{"0.5", "0", "0", "0.5"} << "1/2" << "0.5" << QStringList{"1", "0"} << true;
        QTest::newRow("I") << QStringList{"1", "0", "0", "1"} << "1" << "1" << QStringList{"1", "0"} << true;
        QTest::newRow("-1/3 I") << QStringList{"-1/3", "0", "0", "-1/3"} << "-1/3" << "-0.3333"
                                << QStringList{"1", "0"} << true;
        QTest::newRow("all empty") << QStringList{"", "", "", ""} << "0" << "0" << QStringList{"1", "0"} << true;
        QTest::newRow("shear") << QStringList{"1", "1", "0", "1"} << "1" << "1" << QStringList{"1", "0"} << false;
        QTest::newRow("lower shear") << QStringList{"1", "0", "1", "1"} << "1" << "1" << QStringList{"0", "1"}
                                     << false;
        QTest::newRow("integers") << QStringList{"3", "-4", "1", "-1"} << "1" << "1" << QStringList{"1", "1/2"}
                                  << false;
        QTest::newRow("decimal, triangular") << QStringList{"0.5", "0.25", "0", "0.5"} << "1/2" << "0.5"
                                             << QStringList{"1", "0"} << false;
        QTest::newRow("decimals") << QStringList{"0.4", "0.01", "-1", "0.2"} << "3/10" << "0.3"
                                  << QStringList{"1", "-10"} << false;
        QTest::newRow("hundredths") << QStringList{"0.13", "0.01", "-0.01", "0.11"} << "3/25" << "0.12"
                                    << QStringList{"1", "-1"} << false;
        QTest::newRow("fractions") << QStringList{"0", "1/3", "-3/4", "1"} << "1/2" << "0.5"
                                   << QStringList{"1", "3/2"} << false;
        QTest::newRow("full-width") << QStringList{QStringLiteral("２"), QStringLiteral("１"), QStringLiteral("－１"),
                                                   QStringLiteral("０")}
                                    << "1" << "1" << QStringList{"1", "-1"} << false;
    }
    void doubleEigenvalue()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, lambda);
        QFETCH(QString, shown);
        QFETCH(QStringList, v1);
        QFETCH(bool, scalar);
        // The row itself: A v = l v, v not zero, exactly.
        mpq_class a[4];
        for (int i = 0; i < 4; ++i) a[i] = exact::Typed(typed[i]);
        const mpq_class l = exact::Typed(lambda), x = exact::Typed(v1[0]), y = exact::Typed(v1[1]);
        QVERIFY(sgn(x) != 0 || sgn(y) != 0);
        QVERIFY(a[0] * x + a[1] * y == l * x && a[2] * x + a[3] * y == l * y);
        QCOMPARE(scalar, sgn(a[1]) == 0 && sgn(a[2]) == 0 && a[0] == a[3]);

        const CalcResult r = Calculate(ReadTypedMatrix({typed[0], typed[1], typed[2], typed[3]}));
        QVERIFY(r.real);
        QCOMPARE(r.lambda1, shown);
        QCOMPARE(r.lambda2, shown);
        QCOMPARE(r.oneVector, !scalar);
        const QStringList second = scalar ? QStringList{"0", "1"} : QStringList{"", ""};
        QCOMPARE(QStringList(r.vectors.begin(), r.vectors.end()),
                 (QStringList{GeneralText(x.get_d()), GeneralText(y.get_d())} + second));
    }

    void hugeEntriesStayOffThePicture()
    {
        const Trajectory t = ComputeTrajectory(Mat2{{{1e300, 1e300}, {-1e300, 1e300}}}, QPointF(1, 1));
        for (int k = 1; k <= 30; ++k) QCOMPARE(PlotCoordinate(t.scale, t.points[k].x()), 10000.0);
    }

    void dotColours()
    {
        QCOMPARE(DotColor(1, 0), QColor(0, 255, 0));
        QCOMPARE(DotColor(2, 1), QColor(251, 4, 4));
        QCOMPARE(DotColor(3, 30), QColor(135, 135, 120));
        QCOMPARE(DotColor(4, 2), QColor(8, 8, 247));
        QCOMPARE(DotColor(5, 0), DotColor(1, 0));
    }
};

QTEST_GUILESS_MAIN(TestDynamicsLab)
#include "tst_dynamics_lab.moc"

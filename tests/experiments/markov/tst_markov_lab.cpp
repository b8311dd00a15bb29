// The Markov lab's non-zero solution, checked against the test's own exact
// work: ranks from determinants and minors, the solution line from a cross
// product of two rows.
#include "exactkit.h"
#include "experiments/markov/maths/markov_lab.h"

#include <QStringList>
#include <QTest>
#include <random>

using namespace markov;

namespace {

// A decimal ("-0.08") or a fraction of whole numbers ("-1/3") as the test
// writes it, read here, not by the lab's reader.
mpq_class Exact(const QString& text)
{
    if (!text.contains(u'/')) return DecimalValue(text);
    mpq_class q(text.toStdString());
    q.canonicalize();
    return q;
}

ExactMat3 Matrix(const QStringList& entries)
{
    ExactMat3 m;
    for (int k = 0; k < 9; ++k) m[k / 3][k % 3] = Exact(entries[k]);
    return m;
}

// What the lab is to do with m, worked independently of its elimination.
struct Expected {
    Solution::Status status = Solution::Ok;
    bool twoByTwo = false;
    ExactVec3 x{};
};

ExactVec3 Cross(const std::array<mpq_class, 3>& u, const std::array<mpq_class, 3>& v)
{
    return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

bool IsZero(const ExactVec3& v) { return sgn(v[0]) == 0 && sgn(v[1]) == 0 && sgn(v[2]) == 0; }

// The matrix a 2x2 system (a b; c d) stands for in the lab's grid: its block
// top left, nothing else.
ExactMat3 Embedded(const mpq_class& a, const mpq_class& b, const mpq_class& c, const mpq_class& d)
{
    ExactMat3 m{};
    m[0][0] = a, m[0][1] = b, m[1][0] = c, m[1][1] = d;
    return m;
}

Expected Work(const ExactMat3& m)
{
    Expected e;
    // Nothing typed but zeros: the zero matrix itself.
    if (m == ExactMat3{}) {
        e.status = Solution::Empty;
        return e;
    }
    // A 2x2 system is one that its own top left block, put back in an
    // empty grid, gives again.
    e.twoByTwo = m == Embedded(m[0][0], m[0][1], m[1][0], m[1][1]);
    // A vector spanning the solutions when they form one line; zero when
    // there is only the zero solution or more than one free direction.
    ExactVec3 v{};
    if (e.twoByTwo) {
        const mpq_class det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
        // Rank 1: a non-zero row (p, q) leaves the line (-q, p).
        if (sgn(det) == 0) {
            for (int r = 0; r < 2 && IsZero(v); ++r) v = {-m[r][1], 0, m[r][0]};
        }
    } else {
        const mpq_class det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                              m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                              m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        // Rank 2: the cross product of two independent rows is orthogonal
        // to every row.
        if (sgn(det) == 0) {
            for (auto [a, b] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
                if (!IsZero(v)) break;
                v = Cross(m[a], m[b]);
            }
        }
    }
    const mpq_class t = v[0] + v[1] + v[2];
    if (IsZero(v) || sgn(t) == 0) {
        e.status = Solution::Faulty;
        return e;
    }
    for (int i = 0; i < 3; ++i) e.x[i] = v[i] / t;
    return e;
}

// Four decimals, halves away from zero, by the test's own division.
mpq_class FourDecimals(const mpq_class& v)
{
    mpz_class units;
    const mpz_class twice = 2 * abs(v.get_num()) * 10000 + v.get_den();
    mpz_fdiv_q(units.get_mpz_t(), twice.get_mpz_t(), mpz_class(2 * v.get_den()).get_mpz_t());
    if (sgn(v) < 0) units = -units;
    mpq_class r(units, 10000);
    r.canonicalize();
    return r;
}

void CheckAgainstOwnWork(const ExactMat3& m)
{
    const Solution s = NonZeroSolution(m);
    const Expected e = Work(m);
    QCOMPARE(int(s.status), int(e.status));
    if (e.status != Solution::Ok) return;
    QCOMPARE(s.twoByTwo, e.twoByTwo);
    // A x = 0 exactly, before rounding, and the entries sum to 1.
    const int n = s.twoByTwo ? 2 : 3;
    const ExactVec3 x = s.twoByTwo ? ExactVec3{s.exact[0], s.exact[2], 0} : s.exact;
    if (s.twoByTwo) QCOMPARE(sgn(s.exact[1]), 0);
    for (int r = 0; r < 3; ++r) {
        mpq_class row;
        for (int c = 0; c < n; ++c) row += m[r][c] * x[c];
        QCOMPARE(sgn(row), 0);
    }
    QVERIFY(x[0] + x[1] + x[2] == 1);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(s.exact[i] == e.x[i]);
        QVERIFY(s.x[i] == FourDecimals(e.x[i]));
    }
}

}  // namespace

class TestMarkovLab : public QObject {
    Q_OBJECT
private slots:
    void nonZeroSolution_data()
    {
        QTest::addColumn<QStringList>("m");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("twoByTwo");
        QTest::addColumn<QStringList>("x");  // the shown values, x1..x3 (x2 0 for 2x2)
        const QStringList none;
        auto faulty = [&](const char* name, const QStringList& m) {
            QTest::newRow(name) << m << int(Solution::Faulty) << false << none;
        };
        QTest::newRow("2x2 in the corner") << QStringList{"-0.3", "0.2", "0", "0.3", "-0.2", "0", "0", "0", "0"}
                                           << int(Solution::Ok) << true << QStringList{"0.4", "0", "0.6"};
        // A third row makes the system 3x3: x1 = 0 from it, x2 = 0 from
        // the first, x3 free.
        QTest::newRow("third row 0.5") << QStringList{"-0.3", "0.2", "0", "0.3", "-0.2", "0", "0.5", "0", "0"}
                                       << int(Solution::Ok) << false << QStringList{"0", "0", "1"};
        QTest::newRow("P - I of a 3x3 chain")
            << QStringList{"-0.5", "0.25", "0.25", "0.25", "-0.5", "0.25", "0.25", "0.25", "-0.5"}
            << int(Solution::Ok) << false << QStringList{"0.3333", "0.3333", "0.3333"};
        // The top left 2x2 block is singular; the system is not.
        QTest::newRow("singular corner, solution (2, -1, 0)")
            << QStringList{"1", "2", "1", "2", "4", "3", "1", "2", "2"} << int(Solution::Ok) << false
            << QStringList{"2", "-1", "0"};
        QTest::newRow("singular corner, solution a third each")
            << QStringList{"1", "1", "-2", "2", "2", "-4", "1", "0", "-1"} << int(Solution::Ok) << false
            << QStringList{"0.3333", "0.3333", "0.3333"};
        QTest::newRow("2x2 leading zero: x2 = 0") << QStringList{"0", "1", "0", "0", "0", "0", "0", "0", "0"}
                                                 << int(Solution::Ok) << true << QStringList{"1", "0", "0"};
        QTest::newRow("a third typed as a fraction") << QStringList{"1/3", "-1", "0", "0", "0", "0", "0", "0", "0"}
                                                     << int(Solution::Ok) << true << QStringList{"0.75", "0", "0.25"};
        // (1e-300 -1e300) x = 0: x = (1e600, 1) / (1e600 + 1).
        QTest::newRow("coefficients far apart")
            << QStringList{"1/1" + QString(300, u'0'), "-1" + QString(300, u'0'), "0", "0", "0", "0", "0", "0", "0"}
            << int(Solution::Ok) << true << QStringList{"1", "0", "0"};
        // Only the zero solution.
        faulty("identity", {"1", "0", "0", "0", "1", "0", "0", "0", "1"});
        faulty("diag(2, 3, 4)", {"2", "0", "0", "0", "3", "0", "0", "0", "4"});
        faulty("diag(1, 1, 0.5)", {"1", "0", "0", "0", "1", "0", "0", "0", "0.5"});
        faulty("2x2 (1 2; 3 4)", {"1", "2", "0", "3", "4", "0", "0", "0", "0"});
        faulty("3x3 of rank 3", {"1", "0", "1", "0", "1", "0", "0", "0", "1"});
        // The line sums to 0: (1, -2, 1) and (1, -1).
        faulty("tenths 0.1 .. 0.9", {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"});
        faulty("1 .. 9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
        faulty("2x2 entries sum to zero", {"1", "1", "0", "0", "0", "0", "0", "0", "0"});
        // More than one free direction.
        faulty("3x3 of rank 1", {"1", "1", "1", "2", "2", "2", "3", "3", "3"});
        faulty("only the third column", {"0", "0", "1", "0", "0", "0", "0", "0", "0"});
        QTest::newRow("all zero") << QStringList(9, "0") << int(Solution::Empty) << false << none;
        // (1 1 + 10^-309) x = 0: x = ((1 + d) / d, -1 / d), d = 10^-309.
        QTest::newRow("a solution beyond a double")
            << QStringList{"1", "1." + QString(308, u'0') + "1", "0", "0", "0", "0", "0", "0", "0"}
            << int(Solution::OutOfRange) << true << none;
    }
    void nonZeroSolution()
    {
        QFETCH(QStringList, m);
        QFETCH(int, status);
        QFETCH(bool, twoByTwo);
        QFETCH(QStringList, x);
        const ExactMat3 a = Matrix(m);
        const Solution s = NonZeroSolution(a);
        QCOMPARE(int(s.status), status);
        if (status == Solution::OutOfRange) return;
        CheckAgainstOwnWork(a);
        if (status != Solution::Ok) return;
        QCOMPARE(s.twoByTwo, twoByTwo);
        for (int i = 0; i < 3; ++i) QVERIFY2(s.x[i] == Exact(x[i]), qPrintable(QString::fromStdString(s.x[i].get_str())));
    }

    // Integer and one-decimal matrices of rank 1, 2 and 3, 2x2 and 3x3, as
    // products B C of random integer factors with the rank's inner size.
    void randomMatricesAgreeWithOwnWork()
    {
        std::mt19937 g(5103);
        std::uniform_int_distribution<int> entry(-4, 4);
        int shown = 0, refused = 0;
        for (int n = 0; n < 3000; ++n) {
            const int size = 2 + n % 2;
            const int rank = 1 + (n / 2) % size;
            const bool tenths = (n / 6) % 2 == 1;
            int b[3][3] = {}, c[3][3] = {};
            for (int i = 0; i < size; ++i)
                for (int k = 0; k < rank; ++k) b[i][k] = entry(g), c[k][i] = entry(g);
            ExactMat3 m{};
            for (int i = 0; i < size; ++i)
                for (int j = 0; j < size; ++j) {
                    int v = 0;
                    for (int k = 0; k < rank; ++k) v += b[i][k] * c[k][j];
                    m[i][j] = tenths ? mpq_class(v, 10) : mpq_class(v);
                    m[i][j].canonicalize();
                }
            CheckAgainstOwnWork(m);
            if (QTest::currentTestFailed()) {
                qWarning("matrix %d", n);
                return;
            }
            (NonZeroSolution(m).status == Solution::Ok ? shown : refused)++;
        }
        // Both outcomes are common, so both were checked.
        QVERIFY(shown > 500);
        QVERIFY(refused > 500);
    }
};

QTEST_APPLESS_MAIN(TestMarkovLab)
#include "tst_markov_lab.moc"

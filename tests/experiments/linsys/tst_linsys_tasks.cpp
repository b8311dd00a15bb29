#include "exactkit.h"
#include "experiments/linsys/maths/linsys_tasks.h"
#include "shell/maths/numbers.h"
#include "support_linsys.h"
#include "testkit.h"

#include <QTest>
#include <gmpxx.h>
#include <optional>

using namespace linsys;

Q_DECLARE_METATYPE(linsys::Answers)

namespace {
Answers with(Answers a, QStringList Answers::*field, int index, const QString& text)
{
    (a.*field)[index] = text;
    return a;
}
Answers withMatrix(const QList<QList<QString>>& rows)
{
    Answers a = fixture::perfect();
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 8; ++j) a.text4[i * 8 + j] = rows[i][j];
    return a;
}
QList<QList<QString>> systemTexts()
{
    QList<QList<QString>> rows;
    for (const auto& r : fixture::system()) {
        QList<QString> t;
        for (int v : r) t << QString::number(v);
        rows << t;
    }
    return rows;
}
Answers withVector(Answers a, int column, const QList<QString>& entries)
{
    for (int r = 0; r < 7; ++r) a.text4[48 + column * 7 + r] = entries[r];
    return a;
}
// An exact solver for the network, written apart from the marking: the six
// crossings as the figure balances them, solved by Gauss-Jordan elimination
// on rationals.
using Q = mpq_class;
using Solution = std::array<Q, 7>;
using System = std::array<std::array<Q, 8>, 6>;  // x1..x7 | right-hand side

System crossings(const std::array<Q, 9>& T)
{
    return {{{1, 0, 1, 0, 0, 0, 0, T[0] + T[3]},   // T0 + T3 = x1 + x3
             {1, -1, 0, 1, 0, 0, 0, T[1]},         // T1 + x2 = x1 + x4
             {0, 1, 0, 0, -1, 0, 0, T[4] - T[2]},  // T2 + x2 = x5 + T4
             {0, 0, 1, 0, 0, 1, 0, T[5] + T[7]},   // x3 + x6 = T5 + T7
             {0, 0, 0, 1, 0, 1, -1, 0},            // x4 + x6 = x7
             {0, 0, 0, 0, 1, 0, -1, T[8] - T[6]}}};  // x5 + T6 = T8 + x7
}

// The solution with x_f = a and x_g = b (0-based), of the homogeneous system
// when asked; nullopt when x_f and x_g cannot both be chosen freely.
std::optional<Solution> solveWithFree(const System& sys, int f, int g, const Q& a, const Q& b, bool homogeneous)
{
    std::array<int, 5> bound{};
    for (int j = 0, k = 0; j < 7; ++j)
        if (j != f && j != g) bound[k++] = j;
    std::array<std::array<Q, 6>, 6> m;
    for (int i = 0; i < 6; ++i) {
        for (int k = 0; k < 5; ++k) m[i][k] = sys[i][bound[k]];
        m[i][5] = (homogeneous ? Q(0) : sys[i][7]) - sys[i][f] * a - sys[i][g] * b;
    }
    for (int k = 0; k < 5; ++k) {
        int pivot = k;
        while (pivot < 6 && m[pivot][k] == 0) ++pivot;
        if (pivot == 6) return std::nullopt;
        std::swap(m[k], m[pivot]);
        for (int c = 5; c >= k; --c) m[k][c] /= m[k][k];
        for (int i = 0; i < 6; ++i)
            if (i != k && m[i][k] != 0)
                for (int c = 5; c >= k; --c) m[i][c] -= m[i][k] * m[k][c];
    }
    if (m[5][5] != 0) return std::nullopt;  // inconsistent
    Solution x;
    x[f] = a;
    x[g] = b;
    for (int k = 0; k < 5; ++k) x[bound[k]] = m[k][5];
    return x;
}

bool solvesCrossings(const System& sys, const Solution& x)
{
    for (const auto& row : sys) {
        Q sum = 0;
        for (int j = 0; j < 7; ++j) sum += row[j] * x[j];
        if (sum != row[7]) return false;
    }
    return true;
}

QList<QString> texts(const Solution& x)
{
    QList<QString> t;
    for (const Q& v : x) t << QString::fromStdString(v.get_str());
    return t;
}

Solution scaled(const Solution& x, const Q& c)
{
    Solution y;
    for (int j = 0; j < 7; ++j) y[j] = x[j] * c;
    return y;
}

// Non-negative flows, as a student finds them in question (4): the smallest
// x6 on a grid of 50 for which some x7 keeps every flow non-negative, and the
// smallest such x7; every solution is p0 + x6 u + x7 v.
std::optional<Solution> nonNegativeFlows(const System& sys)
{
    const std::optional<Solution> p0 = solveWithFree(sys, 5, 6, 0, 0, false);
    const std::optional<Solution> u = solveWithFree(sys, 5, 6, 1, 0, true);
    const std::optional<Solution> v = solveWithFree(sys, 5, 6, 0, 1, true);
    if (!p0 || !u || !v) return std::nullopt;
    for (int s = 0; s <= 20000; s += 50) {
        Q low = 0, high = 1e9;
        bool possible = true;
        for (int k = 0; k < 7 && possible; ++k) {
            const Q rest = (*p0)[k] + s * (*u)[k];  // x_k = rest + t v_k >= 0
            if ((*v)[k] > 0) low = std::max(low, Q(-rest / (*v)[k]));
            else if ((*v)[k] < 0) high = std::min(high, Q(-rest / (*v)[k]));
            else possible = rest >= 0;
        }
        if (!possible || low > high) continue;
        Solution x;
        for (int k = 0; k < 7; ++k) x[k] = (*p0)[k] + s * (*u)[k] + low * (*v)[k];
        return x;
    }
    return std::nullopt;
}
} // namespace

class TestLinsysTasks : public QObject {
    Q_OBJECT
private slots:
    void generatedFlows()
    {
        ScriptedRandom r({0.0, 0.999, 0.5, 0.1, 0.2, 0.3, 0.4, 0.6, 0.7});
        Flows f = GenerateFlows();
        Flows expected{100, 550, 350, 150, 200, 250, 300, 400, 450};
        QCOMPARE(f, expected);
    }

    void referenceMatrix()
    {
        TextMatrix m = BuildReference(fixture::flows());
        const auto sys = fixture::system();
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 7; ++j) QCOMPARE(NumericValue(m[i][j]), double(sys[i][j]));
        // Column 8 in its text forms: sums in SignedText, row 2 as typed.
        QCOMPARE(m[0][7], QStringLiteral(" 700"));
        QCOMPARE(m[1][7], QStringLiteral("200"));
        QCOMPARE(m[2][7], QStringLiteral(" 0"));
        QCOMPARE(m[4][7], QStringLiteral("0"));
        QCOMPARE(m[5][7], QStringLiteral(" 100"));
    }

    void changedFlows_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("changed");
        QStringList f = fixture::flows();
        QTest::newRow("as generated") << f << 0;
        QStringList lead = f;
        lead[0] = " 0400";
        QTest::newRow("leading blank and zero") << lead << 0;
        QStringList cleared = f;
        cleared[3] = "";
        QTest::newRow("cleared box counts") << cleared << 1;
        QStringList three = f;
        three[0] = "1";
        three[1] = "x";
        three[8] = "999";
        QTest::newRow("three") << three << 3;
        QStringList typed = f;
        typed[0] = "800/2";
        typed[1] = QStringLiteral("２００");
        typed[2] = " +200 ";
        QTest::newRow("same values typed otherwise") << typed << 0;
        QStringList spoilt = f;
        spoilt[0] = "400abc";
        spoilt[1] = "2 00";
        QTest::newRow("no numbers count") << spoilt << 2;
    }
    void changedFlows()
    {
        QFETCH(QStringList, boxes);
        QFETCH(int, changed);
        Flows f0{400, 200, 200, 300, 200, 200, 100, 200, 200};
        QCOMPARE(CountChangedFlows(boxes, f0), changed);
    }

    void marking_data()
    {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<int>("score");
        const Answers p = fixture::perfect();
        QTest::newRow("perfect") << p << 100;
        QTest::newRow("milk with trailing zero") << with(p, &Answers::text1, 1, "0.2720") << 100;
        QTest::newRow("milk without leading zero") << with(p, &Answers::text1, 1, ".272") << 100;
        QTest::newRow("milk in grams") << with(with(with(p, &Answers::text1, 1, "27.216"), &Answers::text1, 2, "39.494"),
                                                &Answers::text1, 3, "23.54")
                                       << 100;
        QTest::newRow("milk 0.27") << with(p, &Answers::text1, 1, "0.27") << 98;
        QTest::newRow("exists 1.0") << with(p, &Answers::text1, 0, "1.0") << 100;
        QTest::newRow("question 2 empty existence") << with(p, &Answers::text1, 4, "") << 98;
        QTest::newRow("question 2 不存在 reads 0") << with(p, &Answers::text1, 4, "不存在") << 100;
        QTest::newRow("question 2 不存在 among blanks") << with(p, &Answers::text1, 4, QStringLiteral("\u3000不存在 ")) << 100;
        QTest::newRow("question 2 存在 reads 1") << with(p, &Answers::text1, 4, "存在") << 90;
        QTest::newRow("question 2 other words close it") << with(p, &Answers::text1, 4, "无") << 90;
        QTest::newRow("question 2 0abc closes it") << with(p, &Answers::text1, 4, "0abc") << 90;
        QTest::newRow("question 2 only blanks is empty") << with(p, &Answers::text1, 4, "  ") << 98;
        QTest::newRow("question 2 0 as a fraction") << with(p, &Answers::text1, 4, "0/5") << 100;
        QTest::newRow("question 2 full-width 0") << with(p, &Answers::text1, 4, QStringLiteral("０")) << 100;
        QTest::newRow("exists 存在") << with(p, &Answers::text1, 0, "存在") << 100;
        QTest::newRow("exists 存在 after an ideographic blank")
            << with(p, &Answers::text1, 0, QString::fromUtf8("\u3000存在")) << 100;
        QTest::newRow("exists 存在 among no-break spaces")
            << with(p, &Answers::text1, 0, QString::fromUtf8("\u00A0存在\u00A0")) << 100;
        QTest::newRow("exists 不存在") << with(p, &Answers::text1, 0, "不存在") << 96;
        QTest::newRow("exists 2/2") << with(p, &Answers::text1, 0, "2/2") << 100;
        QTest::newRow("exists full-width") << with(p, &Answers::text1, 0, QStringLiteral("１")) << 100;
        QTest::newRow("exists 1abc") << with(p, &Answers::text1, 0, "1abc") << 96;
        QTest::newRow("exists 1/2") << with(p, &Answers::text1, 0, "1/2") << 96;
        QTest::newRow("milk as a fraction") << with(p, &Answers::text1, 1, "34/125") << 100;
        QTest::newRow("milk in grams as a fraction") << with(p, &Answers::text1, 1, "3402/125") << 100;
        QTest::newRow("milk numerator alone right") << with(p, &Answers::text1, 1, "0.272/2") << 98;
        QTest::newRow("milk with trailing text") << with(p, &Answers::text1, 1, "0.272abc") << 98;
        QTest::newRow("milk with a blank inside") << with(p, &Answers::text1, 1, "0 .272") << 98;
        QTest::newRow("whey in full-width digits") << with(p, &Answers::text1, 3, QStringLiteral("０．２３５")) << 100;
        QTest::newRow("x1 as a fraction") << with(p, &Answers::text2, 1, "600/2") << 100;
        QTest::newRow("x1 numerator alone right") << with(p, &Answers::text2, 1, "300/2") << 70;
        QTest::newRow("x4 = 0 typed abc") << with(p, &Answers::text2, 4, "abc") << 70;
        QTest::newRow("x4 = 0 typed 存在") << with(p, &Answers::text2, 4, "存在") << 70;
        QTest::newRow("x4 = 0 left empty") << with(p, &Answers::text2, 4, "") << 100;
        QTest::newRow("x3 with trailing text") << with(p, &Answers::text2, 3, "400abc") << 70;
        QTest::newRow("T0 as a fraction") << with(p, &Answers::text3, 0, "800/2") << 100;
        QTest::newRow("T0 in full-width digits") << with(p, &Answers::text3, 0, QStringLiteral("４００")) << 100;
        // Balance, matrix and particular solution need the red boxes' values.
        QTest::newRow("T0 with trailing text") << with(p, &Answers::text3, 0, "400abc") << 40;
        QTest::newRow("T8 with a blank inside") << with(p, &Answers::text3, 8, "2 00") << 40;
        QTest::newRow("question 2 says a mix exists") << with(p, &Answers::text1, 4, "1") << 90;
        QTest::newRow("reason inside a sentence") << with(p, &Answers::text1, 8, "因为方程组的解为负，不合实际") << 100;
        QTest::newRow("reason empty") << with(p, &Answers::text1, 8, "") << 96;
        QTest::newRow("remedy missing") << with(p, &Answers::text1, 9, "减少脂肪") << 96;
        QTest::newRow("one crossing off") << with(p, &Answers::text2, 7, "1") << 70;
        QTest::newRow("all empty") << Answers{QStringList(10, QString()), QStringList(8, QString()), fixture::flows(),
                                              QStringList(69, QString())}
                                   << 0;
    }
    void marking()
    {
        QFETCH(Answers, answers);
        QFETCH(int, score);
        Marks m = Mark(answers, BuildReference(answers.text3));
        QCOMPARE(m.score, score);
    }

    void matrixItem_data()
    {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<bool>("passes");
        auto rows = systemTexts();
        QTest::newRow("unreduced system") << withMatrix(rows) << true;
        auto reordered = rows;
        std::swap(reordered[0], reordered[5]);
        std::swap(reordered[2], reordered[3]);
        QTest::newRow("rows reordered") << withMatrix(reordered) << true;
        auto scaled = rows;
        for (auto& c : scaled[1]) c = QString::number(-3 * c.toInt());
        for (auto& c : scaled[4]) c = QString::number(2 * c.toInt()) + "/4";
        QTest::newRow("rows negated and scaled") << withMatrix(scaled) << true;
        auto decimals = rows;
        decimals[0][7] = "700.0";
        QTest::newRow("decimal entry") << withMatrix(decimals) << true;
        // Cells as a Chinese input method types them: full-width digits,
        // minus and slash, ideographic blanks around.
        auto wide = scaled;
        for (auto& r : wide)
            for (auto& c : r) c = QString::fromUtf8("\u3000") + FullWidth(c);
        QTest::newRow("full-width cells") << withMatrix(wide) << true;
        auto swapped = rows;
        for (auto& r : swapped) std::swap(r[0], r[1]);
        QTest::newRow("columns swapped") << withMatrix(swapped) << false;
        auto wrong = rows;
        wrong[3][7] = "401";
        QTest::newRow("one wrong cell") << withMatrix(wrong) << false;
        auto invalid = rows;
        invalid[2][2] = "1/0";
        QTest::newRow("zero denominator") << withMatrix(invalid) << false;
        auto garbage = rows;
        garbage[1][1] = "abc";
        QTest::newRow("not a number") << withMatrix(garbage) << false;
        auto huge = rows;
        huge[0][0] = QString(60, u'9');
        QTest::newRow("huge integer") << withMatrix(huge) << false;
    }
    void matrixItem()
    {
        QFETCH(Answers, answers);
        QFETCH(bool, passes);
        Marks m = Mark(answers, BuildReference(answers.text3));
        QCOMPARE(m.matrix, passes);
        QCOMPARE(m.score, passes ? 100 : 80);
    }

    // The reference is built from the red boxes as they stand, each read at
    // its value; a red box that is no number leaves the matrix item
    // unreachable.
    void referenceFromOddRedBoxes_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");  // the student's cell of column 8 that follows it
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("passes");
        QTest::newRow("blank inside T1") << 1 << "2 00" << 2 << "200" << false;
        QTest::newRow("blank inside T1, read as 0") << 1 << "2 00" << 2 << "0" << false;
        QTest::newRow("non-number in T1") << 1 << "abc" << 2 << "0" << false;
        QTest::newRow("full-width digits in T1") << 1 << QStringLiteral("２００") << 2 << "200" << true;
        QTest::newRow("T1 as a fraction") << 1 << "401/2" << 2 << "200.5" << true;
        QTest::newRow("T1 numerator alone") << 1 << "200/2" << 2 << "200" << false;
        QTest::newRow("T0 as a fraction") << 0 << "801/2" << 1 << "700.5" << true;
        QTest::newRow("sum written with an exponent") << 0 << "99999999999999999700" << 1 << "100000000000000000000"
                                                      << true;
    }
    void referenceFromOddRedBoxes()
    {
        QFETCH(int, red);
        QFETCH(QString, typed);
        QFETCH(int, row);
        QFETCH(QString, cell);
        QFETCH(bool, passes);
        Answers a = fixture::perfect();
        a.text3[red] = typed;
        a.text4[(row - 1) * 8 + 7] = cell;
        QCOMPARE(Mark(a, BuildReference(a.text3)).matrix, passes);
    }

    void basisItem_data()
    {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<bool>("passes");
        const Answers p = fixture::perfect();
        // The system's homogeneous solutions are s (1, 0, -1, -1, 0, 1, 0) + t (0, 1, 0, 1, 1, 0, 1);
        // any two of them with (s1, t1), (s2, t2) independent are a basis.
        QTest::newRow("as given") << p << true;
        QTest::newRow("first negated") << withVector(p, 0, {"-1", "0", "1", "1", "0", "-1", "0"}) << true;
        QTest::newRow("second negated") << withVector(p, 1, {"0", "-1", "0", "-1", "-1", "0", "-1"}) << true;
        QTest::newRow("first doubled") << withVector(p, 0, {"2", "0", "-2", "-2", "0", "2", "0"}) << true;
        QTest::newRow("swapped") << withVector(withVector(p, 0, {"0", "1", "0", "1", "1", "0", "1"}), 1,
                                                {"1", "0", "-1", "-1", "0", "1", "0"})
                                 << true;
        // x4 and x5 free: (s, t) = (-1, 0) and (1, 1).
        QTest::newRow("free x4, x5") << withVector(withVector(p, 0, {"-1", "0", "1", "1", "0", "-1", "0"}), 1,
                                                    {"1", "1", "-1", "0", "1", "1", "1"})
                                     << true;
        // (s, t) = (1, 1) and (1, -1).
        QTest::newRow("sum and difference") << withVector(withVector(p, 0, {"1", "1", "-1", "0", "1", "1", "1"}), 1,
                                                           {"1", "-1", "-1", "-2", "-1", "1", "-1"})
                                            << true;
        QTest::newRow("a third, as fractions") << withVector(p, 0, {"1/3", "0", "-1/3", "-2/6", " 0 ", "1/3", ""}) << true;
        QTest::newRow("a half, as decimals") << withVector(p, 1, {"0", "0.5", "", ".5", "0.50", "0", "1/2"}) << true;
        QTest::newRow("scale beyond 32 bits")
            << withVector(p, 0, {"4294967296", "0", "-4294967296", "-4294967296", "0", "4294967296", "0"}) << true;
        // Read exactly, not rounded: 0.6 is not 1.
        QTest::newRow("0.6 is not 1, 0.5 not 0") << withVector(p, 0, {"0.6", "0.5", "-1", "-1", "0", "1.4", "0"}) << false;
        QTest::newRow("1.5 is not 2") << withVector(p, 0, {"1.5", "0", "-1", "-1", "0", "1", "0"}) << false;
        QTest::newRow("beyond 32 bits") << withVector(p, 0, {"1", "0", "-1", "-1", "0", "1", "4294967296"}) << false;
        QTest::newRow("dependent: second a multiple of the first")
            << withVector(p, 1, {"-2", "0", "2", "2", "0", "-2", "0"}) << false;
        QTest::newRow("dependent: the same vector twice")
            << withVector(p, 1, {"1", "0", "-1", "-1", "0", "1", "0"}) << false;
        QTest::newRow("second left empty") << withVector(p, 1, {"", "", "", "", "", "", ""}) << false;
        QTest::newRow("one entry off") << withVector(p, 1, {"0", "1", "0", "1", "1", "0", "2"}) << false;
        QTest::newRow("the particular solution as a basis vector")
            << withVector(p, 1, {"300", "100", "400", "0", "100", "0", "0"}) << false;
        QTest::newRow("not a number") << withVector(p, 0, {"1", "0", "-1", "-1", "0", "1", "x"}) << false;
        QTest::newRow("exponent") << withVector(p, 0, {"1e0", "0", "-1", "-1", "0", "1", "0"}) << false;
    }
    void basisItem()
    {
        QFETCH(Answers, answers);
        QFETCH(bool, passes);
        QCOMPARE(Mark(answers, BuildReference(answers.text3)).basis, passes);
    }

    void inconsistentFlowsEarnNoParticularSolution()
    {
        Answers a = fixture::perfect();
        a.text3[0] = "450";  // the network no longer balances as a whole
        QVERIFY(!FlowsConsistent(a.text3));
        // The reduced reference then ends in (0 ... 0 | 1); a student who copies
        // that column still has no solution of the system.
        a = withVector(a, 2, {"0", "0", "0", "0", "0", "1", "0"});
        Marks m = Mark(a, BuildReference(a.text3));
        QVERIFY(!m.particular);
        QCOMPARE(m.reducedReference[5][7], QStringLiteral("1"));
        a = withVector(a, 2, {"0", "0", "0", "0", "0", "0", "0"});
        QVERIFY(!Mark(a, BuildReference(a.text3)).particular);
    }

    void particularSolution()
    {
        Answers p = fixture::perfect();
        QVERIFY(Mark(p, BuildReference(p.text3)).particular);
        QVERIFY(!Mark(withVector(p, 2, {"300", "100", "400", "0", "100", "0", "1"}), BuildReference(p.text3)).particular);
    }

    // Any solution of the system: the sheet's (300, 100, 400, 0, 100, 0, 0)
    // plus s (1, 0, -1, -1, 0, 1, 0) + t (0, 1, 0, 1, 1, 0, 1).
    void particularSolutionAnyOfTheSystem_data()
    {
        QTest::addColumn<QList<QString>>("x");
        QTest::addColumn<bool>("passes");
        QTest::newRow("x6 = x7 = 0") << QList<QString>{"300", "100", "400", "0", "100", "0", "0"} << true;
        QTest::newRow("flows of question (4), s = t = 100")
            << QList<QString>{"400", "200", "300", "0", "200", "100", "100"} << true;
        QTest::newRow("s = 300, t = 0: a negative flow") << QList<QString>{"600", "100", "100", "-300", "100", "300", "0"}
                                                          << true;
        QTest::newRow("s = 1/2, t = 0.25, as typed")
            << QList<QString>{"300.5", "100.25", "399.5", "-1/4", "100.25", "1/2", "0.25"} << true;
        QTest::newRow("x7 off by one") << QList<QString>{"400", "200", "300", "0", "200", "100", "101"} << false;
        QTest::newRow("a basis vector") << QList<QString>{"1", "0", "-1", "-1", "0", "1", "0"} << false;
        QTest::newRow("all empty") << QList<QString>{"", "", "", "", "", "", ""} << false;
        QTest::newRow("not a number") << QList<QString>{"300", "100", "400", "0", "100", "0", "o"} << false;
    }
    void particularSolutionAnyOfTheSystem()
    {
        QFETCH(QList<QString>, x);
        QFETCH(bool, passes);
        const Answers a = withVector(fixture::perfect(), 2, x);
        const Marks m = Mark(a, BuildReference(a.text3));
        QCOMPARE(m.particular, passes);
        QCOMPARE(m.score, passes ? 100 : 90);
    }

    // Red boxes corrected by half units give a fractional particular
    // solution. With x6 = x7 = 0 the rows give x5 = T8 - T6, x2 = x5 + T4 - T2,
    // x3 = T5 + T7, x1 = T0 + T3 - x3 and x4 = 0; row 2, x1 - x2 = T1, holds
    // because the network balances as a whole:
    // x = (600.5 + 100 - 700, -100 + 100 - 100, 400 + 300, 0, 100 - 200, 0, 0)
    //   = (1/2, -100, 700, 0, -100, 0, 0).
    void fractionalParticularSolution_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passes");
        QTest::newRow("decimal") << 0 << "0.5" << true;
        QTest::newRow("fraction") << 0 << "1/2" << true;
        QTest::newRow("without the leading zero") << 0 << ".5" << true;
        QTest::newRow("unreduced fraction, blanks") << 0 << " 2/4 " << true;
        QTest::newRow("trailing zero") << 0 << "0.50" << true;
        QTest::newRow("rounded up to 1") << 0 << "1" << false;
        QTest::newRow("rounded to even 0") << 0 << "0" << false;
        QTest::newRow("close but not equal") << 0 << "0.5001" << false;
        QTest::newRow("not a number") << 0 << "abc" << false;
        QTest::newRow("negative whole entry as a fraction") << 1 << "-200/2" << true;
        QTest::newRow("negative entry with the wrong sign") << 4 << "100" << false;
        QTest::newRow("x7 not zero") << 6 << "1/2" << false;
        QTest::newRow("x7 left empty reads as 0") << 6 << "" << true;
    }
    void fractionalParticularSolution()
    {
        QFETCH(int, entry);
        QFETCH(QString, typed);
        QFETCH(bool, passes);
        Answers a = fixture::perfect();
        a.text3 = QStringList{"600.5", "100.5", "100", "100", "100", "400", "200", "300", "100"};
        QVERIFY(FlowsConsistent(a.text3));
        QList<QString> x{"0.5", "-100", "700", "0", "-100", "0", "0"};
        x[entry] = typed;
        a = withVector(a, 2, x);
        const Marks m = Mark(a, BuildReference(a.text3));
        QCOMPARE(m.reducedReference[0][7], QStringLiteral("1/2"));
        QCOMPARE(m.particular, passes);
    }

    // Generated networks, the student's one correction making the data
    // consistent. Every basis the system has (each pair of free unknowns, both
    // orders, scale 1 and -2) and the non-negative flows as the particular
    // solution earn the item's points; a dependent pair and non-solutions do
    // not. Each sheet is marked against its own reference. The seeds come in
    // rows of a thousand so that no single call nears QtTest's limit for one
    // test function on a loaded machine.
    void everyGeneralSolutionOfAGeneratedNetworkPasses_data()
    {
        QTest::addColumn<int>("first");
        for (int first = 1; first <= 10000; first += 1000)
            QTest::addRow("seeds %d-%d", first, first + 999) << first;
    }
    void everyGeneralSolutionOfAGeneratedNetworkPasses()
    {
        QFETCH(int, first);
        // The homogeneous system does not depend on the flows: its bases,
        // one per pair of unknowns that can be chosen freely, as typed.
        const System homogeneous = crossings({});
        std::vector<std::pair<Solution, Solution>> bases;
        for (int i = 0; i < 7; ++i)
            for (int j = i + 1; j < 7; ++j) {
                const std::optional<Solution> b1 = solveWithFree(homogeneous, i, j, 1, 0, true);
                const std::optional<Solution> b2 = solveWithFree(homogeneous, i, j, 0, 1, true);
                if (b1 && b2) bases.emplace_back(*b1, *b2);
            }
        QCOMPARE(int(bases.size()), 15);
        // Per pair: as found, swapped, both at scale -2, swapped at scale -2.
        std::vector<std::array<std::pair<QList<QString>, QList<QString>>, 4>> typedBases;
        for (const auto& [b1, b2] : bases) {
            const Solution c1 = scaled(b1, -2), c2 = scaled(b2, -2);
            typedBases.push_back({std::pair{texts(b1), texts(b2)}, std::pair{texts(b2), texts(b1)},
                                  std::pair{texts(c1), texts(c2)}, std::pair{texts(c2), texts(c1)}});
        }

        for (uint64_t seed = uint64_t(first); seed < uint64_t(first) + 1000; ++seed) {
            SeedRandom(seed);
            const Flows f = GenerateFlows();
            std::array<Q, 9> T;
            for (int k = 0; k < 9; ++k) T[k] = f[k];
            const Q in = T[0] + T[2] + T[3] + T[6], out = T[1] + T[4] + T[5] + T[7] + T[8];
            if (in < out) T[std::array{0, 2, 3, 6}[seed % 4]] += out - in;
            else T[std::array{1, 4, 5, 7, 8}[seed % 5]] += in - out;
            QStringList text3;
            for (const Q& t : T) text3 << QString::fromStdString(t.get_str());
            const TextMatrix reference = BuildReference(text3);
            const ExactSystem system = ReadSystem(reference);
            const System sys = crossings(T);

            Answers a = fixture::perfect();
            a.text3 = text3;
            a.text4.clear();
            for (const auto& row : sys)
                for (const Q& c : row) a.text4 << QString::fromStdString(c.get_str());
            a.text4 += QStringList(21, QString());

            const std::optional<Solution> flows = nonNegativeFlows(sys);
            QVERIFY(flows);
            QVERIFY(solvesCrossings(sys, *flows));
            for (const Q& x : *flows) QVERIFY(x >= 0);
            a = withVector(a, 2, texts(*flows));
            if (!ParticularPasses(a.text4, system)) QFAIL(qPrintable(texts(*flows).join(u',')));
            Solution off = *flows;
            off[seed % 7] += 1;
            QVERIFY(!ParticularPasses(withVector(a, 2, texts(off)).text4, system));

            // Every pair in each of its four forms on every sheet, written
            // over the basis boxes of one copy of the sheet's texts.
            QStringList typed = a.text4;
            for (const auto& forms : typedBases)
                for (const auto& [first, second] : forms) {
                    for (int r = 0; r < 7; ++r) {
                        typed[48 + r] = first[r];
                        typed[55 + r] = second[r];
                    }
                    if (!BasisPasses(typed, system)) QFAIL(qPrintable(typed.mid(48, 14).join(u',')));
                }
            const auto& [b1, b2] = bases[seed % bases.size()];
            QVERIFY(!BasisPasses(withVector(withVector(a, 0, texts(b1)), 1, texts(scaled(b1, -2))).text4, system));
            Solution notHomogeneous = b2;
            notHomogeneous[seed % 7] += 1;
            QVERIFY(!BasisPasses(withVector(withVector(a, 0, texts(b1)), 1, texts(notHomogeneous)).text4, system));

            // One whole sheet: the flows in the green boxes and as the
            // particular solution, one of the bases, the system as written.
            a.text2 = QStringList{QString()} + texts(*flows);
            const auto& [first, second] = typedBases[seed / 4 % typedBases.size()][seed % 4];
            a = withVector(withVector(a, 0, first), 1, second);
            const Marks m = Mark(a, reference);
            QVERIFY(m.balance && m.matrix && m.basis && m.particular);
            QCOMPARE(m.score, 100);
        }
    }

    // Generated networks made consistent by one corrected red box, the whole
    // sheet worked here: the non-negative flows in the green boxes and as the
    // particular solution, the system as written, the page's basis. Typed as
    // shown it earns 100. Then one green and one red box are typed otherwise:
    // with blanks around, a plus sign, as a fraction (in lowest terms or not),
    // in full-width digits (the same 100); as "x/2", marked as
    // the value x/2 is (the balance by this test's own crossings, the
    // student's matrix then written for that value); followed by letters or
    // with a blank inside, and where 0 is right as "abc" or "存在" (no number:
    // the balance lost, and for a red box the matrix and the particular
    // solution too).
    void typedFlowsOfGeneratedNetworks()
    {
        for (uint64_t seed = 1; seed <= 1000; ++seed) {
            SeedRandom(seed);
            const Flows f = GenerateFlows();
            std::array<Q, 9> T;
            for (int k = 0; k < 9; ++k) T[k] = f[k];
            const Q in = T[0] + T[2] + T[3] + T[6], out = T[1] + T[4] + T[5] + T[7] + T[8];
            if (in < out) T[std::array{0, 2, 3, 6}[seed % 4]] += out - in;
            else T[std::array{1, 4, 5, 7, 8}[seed % 5]] += in - out;
            const std::optional<Solution> flows = nonNegativeFlows(crossings(T));
            QVERIFY(flows);

            auto sheet = [&](const std::array<Q, 9>& t) {
                Answers a = fixture::perfect();
                a.text3.clear();
                for (const Q& v : t) a.text3 << *DecimalText(v);
                a.text2 = QStringList{QString()} + texts(*flows);
                a.text4.clear();
                for (const auto& row : crossings(t))
                    for (const Q& c : row) a.text4 << QString::fromStdString(c.get_str());
                a.text4 += fixture::perfect().text4.mid(48, 14);
                a.text4 += texts(*flows);
                return a;
            };
            const Answers a = sheet(T);
            const QString where = QStringLiteral("seed %1, flows %2: ").arg(seed).arg(a.text3.join(u' '));
            QVERIFY2(Mark(a, BuildReference(a.text3)).score == 100, qPrintable(where));

            // A green box: x_k is right or the balance fails.
            const int k = int(seed % 7) + 1;
            for (const auto& [text, value, how] : Spellings(a.text2[k], (*flows)[k - 1])) {
                Answers b = a;
                b.text2[k] = text;
                bool balances = false;
                if (value) {
                    Solution x = *flows;
                    x[k - 1] = *value;
                    balances = solvesCrossings(crossings(T), x);
                }
                const Marks m = Mark(b, BuildReference(b.text3));
                QVERIFY2(m.balance == balances && m.score == (balances ? 100 : 70),
                         qPrintable(where + QStringLiteral("x%1 typed \"%2\" (%3)").arg(k).arg(text, how)));
            }

            // A red box: the sheet as the student works it for the value
            // typed, so the matrix follows it; the flows found for T balance
            // only where that value keeps the crossings solved by them.
            const int r = int(seed % 9);
            for (const auto& [text, value, how] : Spellings(a.text3[r], T[r])) {
                std::array<Q, 9> t = T;
                if (value) t[r] = *value;
                Answers b = sheet(t);
                b.text3[r] = text;
                const Marks m = Mark(b, BuildReference(b.text3));
                const bool solved = value && solvesCrossings(crossings(t), *flows);
                const QString what = where + QStringLiteral("T%1 typed \"%2\" (%3)").arg(r).arg(text, how);
                QVERIFY2(m.matrix == value.has_value(), qPrintable(what));
                QVERIFY2(m.balance == solved && m.particular == solved, qPrintable(what));
                QVERIFY2(m.basis, qPrintable(what));
                QVERIFY2(m.score == 40 + (value ? 20 : 0) + (solved ? 40 : 0), qPrintable(what));
            }
        }
    }

    void colours()
    {
        Answers a = fixture::perfect();
        a.text1[4] = "";
        Marks m = Mark(a, BuildReference(a.text3));
        QVERIFY(!m.green1[4]);
        QVERIFY(m.white1[5] && m.white1[6] && m.white1[7]);
        a.text1[4] = "1";
        m = Mark(a, BuildReference(a.text3));
        QVERIFY(!m.white1[5] && !m.green1[8] && !m.green1[9]);
    }
};

QTEST_APPLESS_MAIN(TestLinsysTasks)
#include "tst_linsys_tasks.moc"

#include "experiments/linsys/maths/linsys_tasks.h"
#include "shell/maths/numbers.h"
#include "support_linsys.h"

#include <QTest>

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
        QTest::newRow("question 2 non-numeric existence") << with(p, &Answers::text1, 4, "不存在") << 100;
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

    // The reference is built from the red boxes as they stand; whatever a red
    // box holds, the reference reads it as a fraction text (a non-number as 0),
    // so the matrix item stays reachable.
    void referenceFromOddRedBoxes_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");  // the student's cell of column 8 that follows it
        QTest::addColumn<QString>("cell");
        QTest::newRow("blank inside T1") << 1 << "2 00" << 2 << "200";
        QTest::newRow("non-number in T1") << 1 << "abc" << 2 << "0";
        QTest::newRow("full-width digits in T1") << 1 << QStringLiteral("２００") << 2 << "0";
        QTest::newRow("sum written with an exponent") << 0 << "99999999999999999700" << 1 << "100000000000000000000";
    }
    void referenceFromOddRedBoxes()
    {
        QFETCH(int, red);
        QFETCH(QString, typed);
        QFETCH(int, row);
        QFETCH(QString, cell);
        Answers a = fixture::perfect();
        a.text3[red] = typed;
        a.text4[(row - 1) * 8 + 7] = cell;
        QVERIFY(Mark(a, BuildReference(a.text3)).matrix);
    }

    void basisItem_data()
    {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<bool>("passes");
        const Answers p = fixture::perfect();
        QTest::newRow("as given") << p << true;
        QTest::newRow("first negated") << withVector(p, 0, {"-1", "0", "1", "1", "0", "-1", "0"}) << true;
        QTest::newRow("second negated") << withVector(p, 1, {"0", "-1", "0", "-1", "-1", "0", "-1"}) << true;
        QTest::newRow("first doubled") << withVector(p, 0, {"2", "0", "-2", "-2", "0", "2", "0"}) << false;
        QTest::newRow("swapped") << withVector(withVector(p, 0, {"0", "1", "0", "1", "1", "0", "1"}), 1,
                                                {"1", "0", "-1", "-1", "0", "1", "0"})
                                 << false;
        QTest::newRow("0.6 rounds to 1, 0.5 to 0") << withVector(p, 0, {"0.6", "0.5", "-1", "-1", "0", "1.4", "0"}) << true;
        QTest::newRow("1.5 rounds to 2") << withVector(p, 0, {"1.5", "0", "-1", "-1", "0", "1", "0"}) << false;
        QTest::newRow("beyond 32 bits") << withVector(p, 0, {"1", "0", "-1", "-1", "0", "1", "4294967296"}) << false;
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

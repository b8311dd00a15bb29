#include "experiments/dynamics/dynamics_lab.h"
#include "experiments/dynamics/dynamics_tasks.h"
#include "shell/numbers.h"

#include <QTest>

using namespace dyn;

Q_DECLARE_METATYPE(dyn::Mat2)

// The Random() value that makes Truncate((r * span + base) * 100 + 0.5) a given hundredth.
static double Rounded(double span, double base, double want) { return std::max(0.0, (want - 0.004 - base) / span); }
// The same without the half: Truncate((r * span + base) * 100).
static double Cut(double span, double base, double want) { return (want - base) / span + 1e-9; }

static QStringList Boxes(std::initializer_list<const char*> texts)
{
    QStringList l;
    for (const char* t : texts) l << QString::fromUtf8(t);
    return l;
}

static int Greens(const Mark& m) { return static_cast<int>(std::count(m.green.begin(), m.green.end(), true)); }

class TestDynamicsTasks : public QObject {
    Q_OBJECT
private slots:
    void diagonalBlocks_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QList<double>>("entries");  // attractor, repeller, saddle diagonals
        QTest::newRow("distinct") << QList<double>{0.3, 0.8, 2.5, 3.1, 4.0, 0.2}
                                  << QList<double>{0.3, 0.8, 2.5, 3.1, 4.0, 0.2};
        QTest::newRow("equal attractor 0.5") << QList<double>{0.5, 0.5, 2.5, 3.1, 1.0, 1.0}
                                             << QList<double>{0.6, 0.5, 2.5, 3.1, 1.0, 1.0};
        QTest::newRow("equal attractor 0.37") << QList<double>{0.37, 0.37, 1.2, 1.2, 1.0, 1.0}
                                              << QList<double>{0.5, 0.37, 1.4, 1.2, 1.0, 1.0};
        QTest::newRow("equal repeller 2.5") << QList<double>{1.0, 0.2, 2.5, 2.5, 3, 0.9}
                                            << QList<double>{1.0, 0.2, 1.2, 2.5, 3, 0.9};
    }
    void diagonalBlocks()
    {
        QFETCH(QList<double>, draws);
        QFETCH(QList<double>, entries);
        const double spans[6] = {0.8, 0.8, 3, 3, 3, 0.8}, bases[6] = {0.2, 0.2, 1, 1, 1, 0.2};
        std::vector<double> script;
        for (int i = 0; i < 6; ++i) script.push_back(Rounded(spans[i], bases[i], draws[i]));
        ScriptedRandom r(script);
        const Blocks m = SetMat();
        QCOMPARE(r.drawn(), 6);
        const double got[6] = {m[0][0], m[1][1], m[0][2], m[1][3], m[0][4], m[1][5]};
        for (int i = 0; i < 6; ++i) QCOMPARE(got[i], entries[i]);
        QCOMPARE(m[0][1] + m[1][0] + m[0][3] + m[1][2] + m[0][5] + m[1][4], 0.0);
    }

    void everyOrderShowsEachKindOnce()
    {
        for (int order = 1; order <= 6; ++order) {
            QSet<int> kinds;
            for (int t = 1; t <= 3; ++t) kinds << KindOfTask(order, t);
            QCOMPARE(kinds, (QSet<int>{1, 2, 3}));
        }
        ScriptedRandom r({0.0, 0.99999, 0.5});
        QCOMPARE(DrawOrder(), 1);
        QCOMPARE(DrawOrder(), 6);
        QCOMPARE(DrawOrder(), 4);
    }

    void task4Matrix_data()
    {
        QTest::addColumn<int>("j");
        QTest::addColumn<double>("d1");
        QTest::addColumn<double>("d2");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("P1 0.5 0.3") << 1 << 0.5 << 0.3 << QStringList{"0.7", "0.2", "-0.4", "0.1"};
        QTest::newRow("P2") << 2 << 1.2 << 0.35 << QStringList{"3.75", "5.1", "-1.7", "-2.2"};
        QTest::newRow("P4 hundredths kept") << 4 << 0.2 << 2.0 << QStringList{"-3.4", "-5.4", "3.6", "5.6"};
    }
    void task4Matrix()
    {
        QFETCH(int, j);
        QFETCH(double, d1);
        QFETCH(double, d2);
        QFETCH(QStringList, labels);
        const Mat2 A = Task4Matrix(j, d1, d2);
        QCOMPARE((QStringList{GeneralText(A[0][0]), GeneralText(A[0][1]), GeneralText(A[1][0]),
                              GeneralText(A[1][1])}),
                 labels);
        Eigen e;
        QVERIFY(Tezhengzhi(A, e));
        QCOMPARE(e.E[0][2], std::max(d1, d2));
        QCOMPARE(e.E[1][2], std::min(d1, d2));
    }

    void task4EigenvaluesAreDistinct()
    {
        // 0.2 + 1.8 r hundredths: 1.1, 1.1 again, then 0.56.
        ScriptedRandom r({Rounded(1.8, 0.2, 1.1), Rounded(1.8, 0.2, 1.1), Rounded(1.8, 0.2, 0.56)});
        const auto [d1, d2] = DrawTask4Eigenvalues();
        QCOMPARE(d1, 1.1);
        QCOMPARE(d2, 0.56);
        ScriptedRandom same({Rounded(1.8, 0.2, 0.7)});  // never anything else: the loop still ends
        const auto [e1, e2] = DrawTask4Eigenvalues();
        QVERIFY(e1 != e2);
    }

    void predatorPrey()
    {
        // a, b drawn again while a <= b: (0.3, 0.4) then (0.5, 0.4); d = 1.1; p0 0.39 fails the
        // discriminant test? (0.5+1.1)^2 - 4(0.55 + 0.4*0.39) = 2.56 - 2.824 < 0, so p0 again: 0.1.
        ScriptedRandom r({Cut(0.35, 0.25, 0.3), Cut(0.35, 0.25, 0.4), Cut(0.35, 0.25, 0.5), Cut(0.35, 0.25, 0.4),
                          Cut(0.3, 1.1, 1.1), Cut(0.3, 0.1, 0.39), Cut(0.3, 0.1, 0.1)});
        const Model m = SetT6();
        QCOMPARE(r.drawn(), 7);
        QCOMPARE(m.a, 0.5);
        QCOMPARE(m.b, 0.4);
        QCOMPARE(m.d, 1.1);
        QCOMPARE(m.p0, 0.1);
        QCOMPARE(m.pcrit, 0.125);
        QCOMPARE(SignedText((m.d - 1) * 100), QStringLiteral(" 10"));
    }

    void pcritIsTruncated()
    {
        // (1 - 0.41)(1.39 - 1)/0.27 = 0.85222...; p0 0.1 at once.
        ScriptedRandom r({Cut(0.35, 0.25, 0.41), Cut(0.35, 0.25, 0.27), Cut(0.3, 1.1, 1.39), Cut(0.3, 0.1, 0.1)});
        QCOMPARE(SetT6().pcrit, 0.8522);
    }

    void roundings_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("cut");
        QTest::addColumn<double>("away4");
        QTest::addColumn<double>("up4");
        QTest::newRow("2/3") << 2.0 / 3 << 0.66 << 0.6667 << 0.6667;
        QTest::newRow("-2/3") << -2.0 / 3 << -0.66 << -0.6667 << -0.6666;
        QTest::newRow("almost a half") << 0.4999999 << 0.5 << 0.5 << 0.5;
        QTest::newRow("-0.3722813") << -0.3722813 << -0.37 << -0.3723 << -0.3722;
        QTest::newRow("zero") << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void roundings()
    {
        QFETCH(double, x);
        QFETCH(double, cut);
        QFETCH(double, away4);
        QFETCH(double, up4);
        QCOMPARE(CutHundredths(x), cut);
        QCOMPARE(RoundAway4(x), away4);
        QCOMPARE(RoundUp4(x), up4);
    }

    void diagonalMarking_data()
    {
        QTest::addColumn<double>("m1");
        QTest::addColumn<double>("m2");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("passed");  // box offsets that turn green, as digits/letters 0..a
        QTest::newRow("attractor full") << 0.3 << 0.8 << 1
                                        << Boxes({"0.3", "0.8", "1", "0", "0", "1", "0.3", "0.8", "1", "y=0", "0"}) << 10
                                        << "0123456789a";
        QTest::newRow("order swapped, spelled differently")
            << 0.3 << 0.8 << 1 << Boxes({".8", "0.30", "0", "-2", "0.5", "0", "0.8", "0.3", " 1.0", " y = 0 ", "0"})
            << 10 << "0123456789a";
        QTest::newRow("same eigenvalue twice") << 0.3 << 0.8 << 1
                                               << Boxes({"0.3", "0.3", "1", "0", "1", "0", "0.3", "0.3", "1", "y=0", "0"})
                                               << 8 << "023456789a";
        QTest::newRow("wrong first eigenvalue") << 0.3 << 0.8 << 1
                                                << Boxes({"0.5", "0.8", "1", "0", "0", "1", "0.5", "0", "2", "Y=0", ""})
                                                << 3 << "1456";
        QTest::newRow("zero vectors, lines wrong") << 0.3 << 0.8 << 1
                                                   << Boxes({"0.3", "0.8", "0", "0", "1", "1", "", "", "", "x=0", "0.0"})
                                                   << 2 << "01";
        QTest::newRow("repeller lines") << 3.5 << 1.2 << 2
                                        << Boxes({"3.5", "1.2", "1", "0", "0", "1", "3.5", "1.2", "2", "0", "y=0"})
                                        << 10 << "0123456789a";
        QTest::newRow("repeller other way") << 1.2 << 3.5 << 2 << Boxes({"", "", "", "", "", "", "", "", "", "0", "x=0"})
                                            << 2 << "9a";
        QTest::newRow("saddle") << 2.4 << 0.6 << 3 << Boxes({"", "", "", "", "", "", "", "", "3", "x=0", "y=0"}) << 3
                                << "89a";
        QTest::newRow("saddle of two ones") << 1.0 << 1.0 << 3
                                            << Boxes({"1", "1", "1", "0", "0", "1", "1", "1", "3", "x=0", "y=0"}) << 8
                                            << "023456789a";
        QTest::newRow("huge number") << 0.3 << 0.8 << 1 << Boxes({"1e999", "", "1e999", "0", "", "", "1e999"}) << 0
                                     << "";
    }
    void diagonalMarking()
    {
        QFETCH(double, m1);
        QFETCH(double, m2);
        QFETCH(int, kind);
        QFETCH(QStringList, boxes);
        QFETCH(int, points);
        QFETCH(QString, passed);
        const Mat2 M{{{m1, 0}, {0, m2}}};
        const Mark m = MarkDiagonal(M, kind, boxes);
        QCOMPARE(m.points, points);
        QString got;
        for (int i = 0; i < 11; ++i)
            if (m.green[i]) got += QString::number(i, 16);
        QCOMPARE(got, passed);
    }

    void task4Marking_data()
    {
        QTest::addColumn<int>("j");
        QTest::addColumn<double>("d1");
        QTest::addColumn<double>("d2");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("passed");
        QTest::newRow("full") << 1 << 0.5 << 0.3
                              << Boxes({"0.5", "0.3", "1", "-1", "-1", "2", "0.5", "0.3", "1", "-2", "0"}) << 10
                              << "0123456789a";
        QTest::newRow("other order and multiples")
            << 1 << 0.5 << 0.3 << Boxes({".3", "0.50", "-0.5", "1", "2", "-2", "0.3", "0.5", "1", "-1.9995", "0"}) << 10
            << "0123456789a";
        QTest::newRow("slope off, k2 empty, exact eigenvalue only")
            << 1 << 0.5 << 0.3 << Boxes({"0.5001", "0.3", "1", "-0.99", "0", "0", "0", "0.3", "2", "-1.998", ""}) << 2
            << "17";
        QTest::newRow("same eigenvalue twice") << 1 << 0.5 << 0.3 << Boxes({"0.5", "0.5"}) << 1 << "0";
        QTest::newRow("cut components give the slope")
            << 3 << 0.9 << 0.6 << Boxes({"", "", "", "", "", "", "", "", "1", "-1.515", "0"}) << 3 << "89a";
        QTest::newRow("exact slope fails after the cut")
            << 3 << 0.9 << 0.6 << Boxes({"", "", "", "", "", "", "", "", "1", "-1.5", "0"}) << 2 << "8a";
        QTest::newRow("negative slope of v2") << 2 << 0.8 << 0.4 << Boxes({"", "", "", "", "", "", "", "", "1", "-0.667", "0"})
                                              << 3 << "89a";
        QTest::newRow("saddle") << 1 << 1.5 << 0.3 << Boxes({"", "", "", "", "", "", "", "", "3", "-2", "-1"}) << 3
                                << "89a";
        QTest::newRow("repeller") << 4 << 1.5 << 1.2 << Boxes({"", "", "", "", "", "", "", "", "2", "0", "-0.66"})
                                  << 3 << "89a";
        QTest::newRow("strict band edge") << 1 << 0.5 << 0.3 << Boxes({"", "", "", "", "", "", "", "", "", "-1.999", "-0.001"})
                                          << 0 << "";
    }
    void task4Marking()
    {
        QFETCH(int, j);
        QFETCH(double, d1);
        QFETCH(double, d2);
        QFETCH(QStringList, boxes);
        QFETCH(int, points);
        QFETCH(QString, passed);
        Eigen e;
        const Mark m = MarkTask4(Task4Matrix(j, d1, d2), e, boxes);
        QCOMPARE(m.points, points);
        QString got;
        for (int i = 0; i < 11; ++i)
            if (m.green[i]) got += QString::number(i, 16);
        QCOMPARE(got, passed);
    }

    void task5Marking_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("points");
        QTest::newRow("all") << Boxes({"=1", ">1", "<1"}) << 15;
        QTest::newRow("spaced and in words") << Boxes({"  = 1 ", "大于1", "< 1"}) << 15;
        QTest::newRow("two blanks, bare, full width") << Boxes({"=  1", "1", "＜1"}) << 0;
        QTest::newRow("swapped") << Boxes({"<1", ">1", "=1"}) << 5;
    }
    void task5Marking()
    {
        QFETCH(QStringList, boxes);
        QFETCH(int, points);
        QCOMPARE(MarkTask5(boxes).points, points);
    }

    void task6Marking_data()
    {
        QTest::addColumn<double>("p0");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("passed");
        QTest::newRow("full") << 0.1 << Boxes({"1.024", "0.5764", "1", "1", "=0.125", "1.25", ">0.125"}) << 45 << "0123456";
        QTest::newRow("spelled otherwise") << 0.1 << Boxes({"0.576", "1.0236", " 1", "1.0", " = 0.125", "0.8", " >0.1254"})
                                           << 45 << "0123456";
        QTest::newRow("tight second band") << 0.1 << Boxes({"0.576", "1.024", "0", "", "=0.1254", "1.309", ">=0.125"})
                                           << 13 << "04";
        QTest::newRow("same value twice") << 0.1 << Boxes({"1.0236", "1.0236"}) << 6 << "0";
        QTest::newRow("decline needs a typed 0") << 0.2 << Boxes({"", "", "0", "", "0.125", "", "0.125"}) << 6 << "2";
        QTest::newRow("decline, blank counts as typed") << 0.2 << Boxes({"", "", " ", "0"}) << 12 << "23";
        QTest::newRow("band edge of pcrit") << 0.1 << Boxes({"", "", "", "", "=0.126", "1.26", ">0.124"}) << 0 << "";
    }
    void task6Marking()
    {
        QFETCH(double, p0);
        QFETCH(QStringList, boxes);
        QFETCH(int, points);
        QFETCH(QString, passed);
        const Mark m = MarkTask6(0.5, 0.4, 1.1, p0, 0.125, boxes);
        QCOMPARE(m.points, points);
        QString got;
        for (int i = 0; i < 7; ++i)
            if (m.green[i]) got += QString::number(i);
        QCOMPARE(got, passed);
    }

    void eigenvectorOfTriangularMatrices()
    {
        const Mat2 tri{{{1, 0}, {1, 2}}};
        const auto v1 = Eigenvector(tri, 2, true);
        QCOMPARE(v1[0] * 1 + v1[1] * 0, 2 * v1[0]);
        QCOMPARE(v1[0] * 1 + v1[1] * 2, 2 * v1[1]);
        const Mat2 diag{{{2, 0}, {0, 3}}};
        QCOMPARE(Eigenvector(diag, 3, true), (std::array<double, 2>{0, 1}));
        QCOMPARE(Eigenvector(diag, 2, false), (std::array<double, 2>{1, 0}));
    }
};

QTEST_GUILESS_MAIN(TestDynamicsTasks)
#include "tst_dynamics_tasks.moc"

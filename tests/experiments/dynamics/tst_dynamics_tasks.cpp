#include "experiments/dynamics/maths/dynamics_lab.h"
#include "experiments/dynamics/maths/dynamics_tasks.h"
#include "shell/maths/numbers.h"
#include "support_dynamics.h"

#include <QTest>

using namespace dyn;

Q_DECLARE_METATYPE(dyn::Mat2)

static QStringList Boxes(std::initializer_list<const char*> texts)
{
    QStringList l;
    for (const char* t : texts) l << QString::fromUtf8(t);
    return l;
}


// One generate of the sheet, as its labels show it: Label1(0..23).
struct Generated {
    QStringList labels;
    int order = 0;
    double pcrit = 0;
};

static Generated Generate()
{
    Generated g;
    const Blocks mat = SetMat();
    const int basis = DrawBasis();
    g.order = DrawOrder();
    for (int t = 1; t <= 3; ++t) {
        const Mat2 block = BlockOfKind(mat, KindOfTask(g.order, t));
        g.labels << GeneralText(block[0][0]) << GeneralText(block[0][1]) << GeneralText(block[1][0])
                 << GeneralText(block[1][1]);
    }
    const auto [d1, d2] = DrawTask4Eigenvalues();
    const Mat2 A = Task4Matrix(basis, d1, d2);
    g.labels << GeneralText(A[0][0]) << GeneralText(A[0][1]) << GeneralText(A[1][0]) << GeneralText(A[1][1]);
    const Model m = SetT6();
    g.labels << GeneralText(m.a) << GeneralText(m.b) << GeneralText(m.d) << GeneralText(m.a) << GeneralText(m.d)
             << SignedText((m.d - 1) * 100) << GeneralText(m.b) << GeneralText(m.p0);
    g.pcrit = m.pcrit;
    return g;
}

// Submit on the generated sheet: the six markers, boxes Text1(0..53).
static Mark Submit(const Generated& g, const QStringList& boxes)
{
    auto n = [&](int i) { return NumericValue(g.labels[i]); };
    auto matrix = [&](int first) { return Mat2{{{n(first), n(first + 1)}, {n(first + 2), n(first + 3)}}}; };
    Mark all;
    auto add = [&](const Mark& m) {
        all.points += m.points;
        all.green.insert(all.green.end(), m.green.begin(), m.green.end());
    };
    for (int t = 1; t <= 3; ++t)
        add(MarkDiagonal(matrix(4 * (t - 1)), KindOfTask(g.order, t), boxes.mid(11 * (t - 1), 11)));
    Eigen e;
    add(MarkTask4(matrix(12), e, boxes.mid(33, 11)));
    add(MarkTask5(boxes.mid(44, 3)));
    add(MarkTask6(n(16), n(17), n(18), n(23), g.pcrit, boxes.mid(47, 7)));
    return all;
}

class TestDynamicsTasks : public QObject {
    Q_OBJECT
private slots:
    // Random() values for the blocks: S(x) draws x from the range 0.20 .. 1.00,
    // L(x) from 1.00 .. 4.00; a drawn 1.00 is drawn again.
    void diagonalBlocks_data()
    {
        auto S = [](double x) { return Rounded(0.8, 0.2, x); };
        auto L = [](double x) { return Rounded(3, 1, x); };
        QTest::addColumn<QList<double>>("script");
        QTest::addColumn<QList<double>>("entries");  // attractor, repeller, saddle diagonals
        QTest::newRow("distinct") << QList<double>{S(0.3), S(0.8), L(2.5), L(3.1), L(4.0), S(0.2)}
                                  << QList<double>{0.3, 0.8, 2.5, 3.1, 4.0, 0.2};
        QTest::newRow("equal attractor 0.5") << QList<double>{S(0.5), S(0.5), L(2.5), L(3.1), L(1.01), S(0.99)}
                                             << QList<double>{0.6, 0.5, 2.5, 3.1, 1.01, 0.99};
        QTest::newRow("equal attractor 0.37") << QList<double>{S(0.37), S(0.37), L(1.2), L(1.2), L(2), S(0.5)}
                                              << QList<double>{0.5, 0.37, 1.4, 1.2, 2, 0.5};
        QTest::newRow("equal repeller 2.5") << QList<double>{S(0.99), S(0.2), L(2.5), L(2.5), L(3), S(0.9)}
                                            << QList<double>{0.99, 0.2, 1.2, 2.5, 3, 0.9};
        QTest::newRow("ones drawn again") << QList<double>{S(1), S(0.3), S(0.8), L(1), L(1), L(2.5), L(3.1), L(4), S(0.2)}
                                          << QList<double>{0.3, 0.8, 2.5, 3.1, 4.0, 0.2};
        // Two ones would make a saddle without a line of attraction or
        // repulsion: each is drawn again.
        QTest::newRow("saddle of two ones") << QList<double>{S(0.3), S(0.8), L(2.5), L(3.1), L(1), L(1.5), S(1), S(0.4)}
                                            << QList<double>{0.3, 0.8, 2.5, 3.1, 1.5, 0.4};
    }
    void diagonalBlocks()
    {
        QFETCH(QList<double>, script);
        QFETCH(QList<double>, entries);
        ScriptedRandom r(std::vector<double>(script.begin(), script.end()));
        const Blocks m = SetMat();
        QCOMPARE(r.drawn(), script.size());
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

    void task4Eigenvalues_data()
    {
        auto E = [](double x) { return Rounded(1.8, 0.2, x); };  // 0.2 + 1.8 r in hundredths
        QTest::addColumn<QList<double>>("script");
        QTest::addColumn<double>("d1");
        QTest::addColumn<double>("d2");
        QTest::newRow("equal drawn again") << QList<double>{E(1.1), E(1.1), E(0.56)} << 1.1 << 0.56;
        QTest::newRow("first is one") << QList<double>{E(1), E(1.1), E(0.56)} << 1.1 << 0.56;
        QTest::newRow("second is one") << QList<double>{E(0.5), E(1), E(1), E(2)} << 0.5 << 2.0;
        QTest::newRow("ends") << QList<double>{E(0.2), E(2)} << 0.2 << 2.0;
    }
    void task4Eigenvalues()
    {
        QFETCH(QList<double>, script);
        QFETCH(double, d1);
        QFETCH(double, d2);
        ScriptedRandom r(std::vector<double>(script.begin(), script.end()));
        const auto [e1, e2] = DrawTask4Eigenvalues();
        QCOMPARE(e1, d1);
        QCOMPARE(e2, d2);
        QCOMPARE(r.drawn(), script.size());
    }

    void repeatingDrawsStillEnd()
    {
        for (double x : {0.7, 1.0}) {
            ScriptedRandom same({Rounded(1.8, 0.2, x)});  // never anything else: the loops still end
            const auto [e1, e2] = DrawTask4Eigenvalues();
            QVERIFY(e1 != e2 && e1 != 1 && e2 != 1);
        }
        ScriptedRandom ones({Rounded(3, 1, 1)});  // 1.00 in both ranges
        const Blocks m = SetMat();
        for (double x : {m[0][0], m[1][1], m[0][2], m[1][3], m[0][4], m[1][5]}) QVERIFY(x != 1);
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

    void levelPopulationsDrawnAgain()
    {
        // a 0.5, b 0.25, d 1.1: pcrit = 0.5 * 0.1 / 0.25 = 0.2 exactly. p0 = 0.2 would keep both
        // populations level, where neither growth nor decline is right: p0 is drawn again.
        ScriptedRandom r({Cut(0.35, 0.25, 0.5), Cut(0.35, 0.25, 0.25), Cut(0.3, 1.1, 1.1), Cut(0.3, 0.1, 0.2),
                          Cut(0.3, 0.1, 0.21)});
        const Model m = SetT6();
        QCOMPARE(r.drawn(), 5);
        QCOMPARE(m.pcrit, 0.2);
        QCOMPARE(m.p0, 0.21);
    }

    // The four-decimal roundings of these values are the shared helper's rows.
    void cutHundredths_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("cut");
        QTest::newRow("2/3") << 2.0 / 3 << 0.66;
        QTest::newRow("-2/3") << -2.0 / 3 << -0.66;
        QTest::newRow("almost a half") << 0.4999999 << 0.5;
        QTest::newRow("-0.3722813") << -0.3722813 << -0.37;
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("too large to cut") << 1e300 << 1e300;
        QTest::newRow("infinite") << -HUGE_VAL << -HUGE_VAL;
    }
    void cutHundredths()
    {
        QFETCH(double, x);
        QFETCH(double, cut);
        QCOMPARE(CutHundredths(x), cut);
    }
    void cutHundredthsKeepsNaN() { QVERIFY(std::isnan(CutHundredths(std::nan("")))); }

    // The eigenvalue and eigenvector checks shared by the diagonal blocks of
    // tasks 1 to 3 and the full matrix of task 4.
    void eigenPairs_data()
    {
        QTest::addColumn<Mat2>("A");
        QTest::addColumn<double>("l1");
        QTest::addColumn<double>("l2");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("passed");
        const Mat2 diag{{{0.3, 0}, {0, 0.8}}};
        // [[2, 1], [1, 2]]: 3 along (1, 1), 1 along (1, -1).
        const Mat2 full{{{2, 1}, {1, 2}}};
        QTest::newRow("diagonal block, all right") << diag << 0.3 << 0.8
                                                   << Boxes({"0.3", "0.8", "2", "0", "0", "-1", "0.3", "0.8"}) << 6
                                                   << "01234567";
        QTest::newRow("diagonal block, swapped order") << diag << 0.3 << 0.8
                                                       << Boxes({"0.8", "0.3", "0", "1", "1", "0", "0.8", "0.3"}) << 6
                                                       << "01234567";
        QTest::newRow("diagonal block, second repeats first") << diag << 0.3 << 0.8
                                                              << Boxes({"0.3", "0.3", "1", "0", "1", "0", "0.3", "0.3"})
                                                              << 5 << "0234567";
        QTest::newRow("task-4 matrix, all right") << full << 3.0 << 1.0
                                                  << Boxes({"3", "1", "1", "1", "2", "-2", "3", "1"}) << 6 << "01234567";
        QTest::newRow("task-4 matrix, zero vector and wrong vector") << full << 3.0 << 1.0
                                                                     << Boxes({"3", "1", "0", "0", "1", "1", "3", "1"})
                                                                     << 4 << "0167";
        QTest::newRow("task-4 matrix, zero repeats pass nothing") << full << 3.0 << 1.0
                                                                  << Boxes({"0", "0", "", "", "", "", "0", "0"}) << 0 << "";
    }
    void eigenPairs()
    {
        QFETCH(Mat2, A);
        QFETCH(double, l1);
        QFETCH(double, l2);
        QFETCH(QStringList, boxes);
        QFETCH(int, points);
        QFETCH(QString, passed);
        const Mark m = MarkEigenPairs(A, l1, l2, boxes);
        QCOMPARE(m.points, points);
        QCOMPARE(int(m.green.size()), 11);
        QString got;
        for (int i = 0; i < 11; ++i)
            if (m.green[i]) got += QString::number(i, 16);
        QCOMPARE(got, passed);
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
        QTest::newRow("saddle next to one") << 1.01 << 0.99 << 3
                                            << Boxes({"1.01", "0.99", "1", "0", "0", "1", "1.01", "0.99", "3", "x=0", "y=0"})
                                            << 10 << "0123456789a";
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
        // v2 = (-2, 3): the slope is -1.5 exactly, not that of a vector cut to (-0.66, 1).
        QTest::newRow("slope of a cut vector fails")
            << 3 << 0.9 << 0.6 << Boxes({"", "", "", "", "", "", "", "", "1", "-1.515", "0"}) << 2 << "8a";
        QTest::newRow("exact slope passes")
            << 3 << 0.9 << 0.6 << Boxes({"", "", "", "", "", "", "", "", "1", "-1.5", "0"}) << 3 << "89a";
        // A = (5.05 3.22; -4.83 -3): eigenvalues 1.83 with (1, -1) and 0.22 with (-2, 3).
        QTest::newRow("saddle 1.83 0.22")
            << 3 << 1.83 << 0.22 << Boxes({"1.83", "0.22", "1", "-1", "-2", "3", "1.83", "0.22", "3", "-1.5", "-1"})
            << 10 << "0123456789a";
        QTest::newRow("negative slope of v2") << 2 << 0.8 << 0.4 << Boxes({"", "", "", "", "", "", "", "", "1", "-0.667", "0"})
                                              << 3 << "89a";
        QTest::newRow("saddle") << 1 << 1.5 << 0.3 << Boxes({"", "", "", "", "", "", "", "", "3", "-2", "-1"}) << 3
                                << "89a";
        // v1 = (3, -2): slope -2/3 rounds to -0.6667; -0.66 is 0.0067 off.
        QTest::newRow("repeller") << 4 << 1.5 << 1.2 << Boxes({"", "", "", "", "", "", "", "", "2", "0", "-0.6667"})
                                  << 3 << "89a";
        QTest::newRow("repeller, cut slope") << 4 << 1.5 << 1.2
                                             << Boxes({"", "", "", "", "", "", "", "", "2", "0", "-0.66"}) << 2 << "89";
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
        // 1.024 is 0.0004 off 1.0236068: the second box takes the same band as the first.
        QTest::newRow("same band in both boxes") << 0.1 << Boxes({"0.576", "1.024", "0", "", "=0.1254", "1.309", ">=0.125"})
                                                 << 19 << "014";
        QTest::newRow("second band is strict") << 0.1 << Boxes({"", "1.0247", "", "", "", "", ""}) << 0 << "";
        QTest::newRow("same value twice") << 0.1 << Boxes({"1.0236", "1.0236"}) << 6 << "0";
        QTest::newRow("decline needs a typed 0") << 0.2 << Boxes({"", "", "0", "", "0.125", "", "0.125"}) << 6 << "2";
        QTest::newRow("decline, blank counts as typed") << 0.2 << Boxes({"", "", " ", "0"}) << 12 << "23";
        QTest::newRow("band edge of pcrit") << 0.1 << Boxes({"", "", "", "", "=0.126", "1.26", ">0.124"}) << 0 << "";
        // r = 1.25 thousand rats per owl: 1250 rats per owl, 0.0008 owls per rat.
        QTest::newRow("ratio in rats per owl") << 0.1 << Boxes({"", "", "", "", "", "1250", ""}) << 7 << "5";
        QTest::newRow("ratio in rats, within 10") << 0.1 << Boxes({"", "", "", "", "", "1259.9", ""}) << 7 << "5";
        QTest::newRow("ratio in rats, 10 off") << 0.1 << Boxes({"", "", "", "", "", "1260", ""}) << 0 << "";
        QTest::newRow("owls per rat") << 0.1 << Boxes({"", "", "", "", "", "0.0008", ""}) << 7 << "5";
        QTest::newRow("owls per rat, 0.00001 off") << 0.1 << Boxes({"", "", "", "", "", "0.00081", ""}) << 0 << "";
        QTest::newRow("ratio left empty") << 0.1 << Boxes({"", "", "", "", "", "", ""}) << 0 << "";
        QTest::newRow("ratio typed 0") << 0.1 << Boxes({"", "", "", "", "", "0", ""}) << 0 << "";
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

    // Every generated sheet can be answered fully: the answers worked out
    // independently from its labels score 100, and one wrong answer loses
    // exactly the points of the checks that read its box.
    void everySheetIsSolvable()
    {
        for (uint64_t seed = 1; seed <= 1000; ++seed) {
            SeedRandom(seed);
            const Generated g = Generate();
            const truth::Sheet s = truth::Solve(g.labels);
            const QString where = QStringLiteral("seed %1, labels %2: ").arg(seed).arg(g.labels.join(u'|'));
            QVERIFY2(s.problem.isEmpty(), qPrintable(where + s.problem));
            const Mark right = Submit(g, s.answers);
            QVERIFY2(right.points == 100,
                     qPrintable(where + QStringLiteral("%1 points for %2").arg(right.points).arg(s.answers.join(u'|'))));
            for (int i = 0; i < 54; ++i) {
                QStringList boxes = s.answers;
                boxes[i] = s.wrong[i];
                const Mark m = Submit(g, boxes);
                QVERIFY2(m.points == 100 - s.cost[i] && !m.green[i],
                         qPrintable(where + QStringLiteral("box %1 = %2 gives %3 points").arg(i).arg(boxes[i]).arg(m.points)));
            }
        }
    }

    // Over many models the level ratio r = (1 - a)/b (thousands of rats per
    // owl), worked out here from the shown hundredths, earns the ratio's 7
    // points in each of its forms: r and 1/r to four significant digits, r in
    // whole rats per owl and to the hundredth of a rat, and the owls per rat
    // to four significant digits. A ratio 20 rats off, or 10% off in owls per
    // rat, earns nothing.
    void ratioInEveryUnit()
    {
        for (uint64_t seed = 1; seed <= 10000; ++seed) {
            SeedRandom(seed);
            const Model m = SetT6();
            long long A = 0, B = 0, D = 0, P = 0;
            QVERIFY(truth::Hundredths(GeneralText(m.a), A) && truth::Hundredths(GeneralText(m.b), B) &&
                    truth::Hundredths(GeneralText(m.d), D) && truth::Hundredths(GeneralText(m.p0), P));
            const long long rats = 1000 * (100 - A);  // rats per owl = rats / B
            auto marks = [&](const QString& typed) -> bool {
                QStringList boxes(7);
                boxes[5] = typed;
                return MarkTask6(m.a, m.b, m.d, m.p0, m.pcrit, boxes).green[5];
            };
            const QString right[] = {truth::Significant4(100 - A, B), truth::Significant4(B, 100 - A),
                                     truth::DecimalText(rats, B, 0), truth::DecimalText(rats, B, 2),
                                     truth::Significant4(B, rats)};
            const QString wrong[] = {truth::DecimalText(rats + 20 * B, B, 2), truth::Significant4(11 * B, 10 * rats),
                                     QString(), QStringLiteral("0")};
            const QString where = QStringLiteral("seed %1, a %2, b %3: ").arg(seed).arg(m.a).arg(m.b);
            for (const QString& t : right) QVERIFY2(marks(t), qPrintable(where + t + " refused"));
            for (const QString& t : wrong) QVERIFY2(!marks(t), qPrintable(where + t + " accepted"));
        }
    }

    void eigenvectorOfTriangularMatrices()
    {
        const EigenSystem tri = Analyse(Mat2{{{1, 0}, {1, 2}}});
        QCOMPARE(tri.l1, 2.0);
        const auto v1 = tri.v1;
        QCOMPARE(v1[0] * 1 + v1[1] * 0, 2 * v1[0]);
        QCOMPARE(v1[0] * 1 + v1[1] * 2, 2 * v1[1]);
        const EigenSystem diag = Analyse(Mat2{{{2, 0}, {0, 3}}});
        QCOMPARE(diag.v1, (std::array<double, 2>{0, 1}));
        QCOMPARE(diag.v2, (std::array<double, 2>{1, 0}));
    }
};

QTEST_GUILESS_MAIN(TestDynamicsTasks)
#include "tst_dynamics_tasks.moc"

#include "experiments/markov/markov_tasks.h"
#include "shell/numbers.h"

#include <QTest>

using namespace markov;

namespace {

// The Random() value that gives the hundredth draw h.
double H(int h) { return (h + 0.5) / 100.0; }

// Draws for one matrix column with no redraws.
void Column(std::vector<double>& v, int a, int b)
{
    v.push_back(H(a));
    v.push_back(H(b));
}

// A page with easy numbers: a doubly stochastic P in tasks 3 and 4 (every
// power tends to 1/3 everywhere), small 2x2 chains and a 3x3 weather chain.
Exercise Fixture()
{
    Exercise e;
    e.labjd[0] = QStringLiteral("1");
    e.labjd[1] = QStringLiteral("0");
    const QStringList sym{"0.5", "0.25", "0.25", "0.25", "0.5", "0.25", "0.25", "0.25", "0.5"};
    for (int i = 0; i < 9; ++i) {
        e.labdata[18 + i] = sym[i];
        e.labdata[27 + i] = sym[i];
    }
    e.labdata[36] = "0.2";
    e.labdata[37] = "0.3";
    e.labdata[38] = "0.5";
    e.label12 = "80";
    e.label19 = "50";
    const QStringList rest{"80", "20", "30", "70",                       // task 5
                           "95", "50", "10",                             // task 6
                           "50", "30", "20", "20", "60", "10", "30",     // task 7 matrix
                           "40", "30", "50", "20"};                      // task 7 vectors
    for (int i = 0; i < rest.size(); ++i) e.labdata[39 + i] = rest[i];
    return e;
}

// Every answer to the fixture right.
QStringList RightAnswers()
{
    QStringList t;
    for (int i = 0; i < kAnswerBoxes; ++i) t << QString();
    t[0] = "1";
    t[1] = "0";
    for (int i = 2; i <= 13; ++i) t[i] = "0.333";
    t[14] = QStringLiteral("把幂的任一列作为稳态向量");
    for (int i = 15; i <= 17; ++i) t[i] = "0.3333";
    const QStringList rest{"0.8", "0.3", "0.2", "0.7", "1", "0", "30",        // task 5
                           "0.95", "0.5", "0.05", "0.5", "9.5", "9.275", "0.913",  // task 6
                           "0.5", "0.2", "0.1", "0.3", "0.6", "0.3", "0.2", "0.2", "0.6",  // task 7 P
                           "0.32", "0.239"};
    for (int i = 0; i < rest.size(); ++i) t[18 + i] = rest[i];
    return t;
}

}  // namespace

class TestMarkovTasks : public QObject {
    Q_OBJECT

private slots:
    void stochasticColumnsRedrawAboveNinetyHundredths()
    {
        // 50 + 50 is too much; 45 + 45 is exactly the limit and stays.
        ScriptedRandom r({H(50), H(50), H(45), H(45), H(0), H(0), H(99), H(0), H(10), H(80)});
        const Mat3 p = CreatMat();
        QCOMPARE(r.drawn(), 10);
        const double expected[3][3] = {{0.45, 0, 0.1}, {0.45, 0, 0.8}, {0.1, 1, 0.1}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) QCOMPARE(GeneralText(p[i][j]), GeneralText(expected[i][j]));
    }

    void taskOneSpoilsOneEntry_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("r2");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        // Column 0 is (0, 0.35, 0.65): entry 0 holds 0, entry 3 holds 0.35.
        QTest::newRow("half is still stochastic") << 0.5 << 0 << 0.0 << "0" << "1";
        QTest::newRow("non-zero becomes 0") << 0.6 << 3 << 0.2 << "0" << "0";
        QTest::newRow("non-zero gets a minus and a blank") << 0.6 << 3 << 0.5 << "- .35" << "0";
        QTest::newRow("zero becomes 0.7") << 0.6 << 0 << 0.49 << "0.7" << "0";
        QTest::newRow("zero becomes 0.8") << 0.6 << 0 << 0.9 << "0.8" << "0";
    }
    void taskOneSpoilsOneEntry()
    {
        QFETCH(double, r);
        QFETCH(int, k);
        QFETCH(double, r2);
        QFETCH(QString, caption);
        QFETCH(QString, key);
        std::vector<double> v;
        Column(v, 0, 35);
        Column(v, 20, 30);
        Column(v, 10, 10);
        v.push_back(r);
        v.push_back((k + 0.5) / 8);
        v.push_back(r2);
        ScriptedRandom s(v);
        Exercise e;
        SetT1(e);
        QCOMPARE(e.labjd[0], key);
        QCOMPARE(e.labdata[k], caption);
        QCOMPARE(e.labdata[8], QStringLiteral("0.8"));  // never the spoiled one
    }

    void taskOneNeverSpoilsTheLastEntry()
    {
        // The largest k draw still lands on entry 7.
        std::vector<double> v;
        Column(v, 10, 20);
        Column(v, 30, 40);
        Column(v, 50, 20);
        v.push_back(0.99);
        v.push_back(0.999999);
        v.push_back(0.1);
        ScriptedRandom s(v);
        Exercise e;
        SetT1(e);
        QCOMPARE(e.labdata[7], QStringLiteral("0"));
        QCOMPARE(e.labdata[8], QStringLiteral("0.3"));
    }

    void taskTwoPlacesTheOnes_data()
    {
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("rowCol2");
        QTest::addColumn<int>("rowCol1");
        QTest::addColumn<QString>("key");
        const int table[9][3] = {{0, 1, 0}, {1, 1, 0}, {2, 2, 0}, {1, 2, 0}, {2, 0, 0},
                                 {2, 1, 0}, {1, 0, 1}, {0, 0, 1}, {0, 2, 1}};
        for (int c = 1; c <= 9; ++c)
            QTest::addRow("c=%d", c) << c << table[c - 1][0] << table[c - 1][1]
                                     << QString::number(table[c - 1][2]);
    }
    void taskTwoPlacesTheOnes()
    {
        QFETCH(int, c);
        QFETCH(int, rowCol2);
        QFETCH(int, rowCol1);
        QFETCH(QString, key);
        std::vector<double> v;
        Column(v, 20, 30);
        Column(v, 40, 40);
        Column(v, 60, 10);
        v.push_back(0.5);                // not kept as drawn
        v.push_back((c - 1 + 0.5) / 9);  // the case
        ScriptedRandom s(v);
        Exercise e;
        SetT2(e);
        QCOMPARE(e.labjd[1], key);
        // Column 0 keeps its draw; columns 1 and 2 hold one 1 each.
        QCOMPARE(e.labdata[9], QStringLiteral("0.2"));
        QCOMPARE(e.labdata[12], QStringLiteral("0.3"));
        QCOMPARE(e.labdata[15], QStringLiteral("0.5"));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(e.labdata[9 + 3 * i + 1], QString(i == rowCol1 ? "1" : "0"));
            QCOMPARE(e.labdata[9 + 3 * i + 2], QString(i == rowCol2 ? "1" : "0"));
        }
    }

    void taskTwoKeepsADrawnMatrixBelowHalf()
    {
        std::vector<double> v;
        Column(v, 20, 30);
        Column(v, 40, 40);
        Column(v, 60, 10);
        v.push_back(0.49);
        ScriptedRandom s(v);
        Exercise e;
        SetT2(e);
        QCOMPARE(e.labjd[1], QStringLiteral("1"));
        QCOMPARE(e.labdata[10], QStringLiteral("0.4"));
        QCOMPARE(e.labdata[17], QStringLiteral("0.3"));
    }

    void exponentsSpanTheirRanges_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("k");
        QTest::newRow("lowest") << 0.0 << "80" << "50";
        QTest::newRow("highest") << 0.999999 << "259" << "149";
    }
    void exponentsSpanTheirRanges()
    {
        QFETCH(double, r);
        QFETCH(QString, n);
        QFETCH(QString, k);
        Exercise e;
        {
            std::vector<double> v;
            for (int i = 0; i < 3; ++i) Column(v, 10, 10);
            v.push_back(r);
            ScriptedRandom s(v);
            SetT3(e);
        }
        {
            // x0 (60, 40) is too much and is drawn again: (25, 35).
            std::vector<double> v;
            for (int i = 0; i < 3; ++i) Column(v, 10, 10);
            v.insert(v.end(), {H(60), H(40), H(25), H(35), r});
            ScriptedRandom s(v);
            SetT4(e);
        }
        QCOMPARE(e.label12, n);
        QCOMPARE(e.label19, k);
        QCOMPARE(e.labdata[36], QStringLiteral("0.25"));
        QCOMPARE(e.labdata[37], QStringLiteral("0.35"));
        QCOMPARE(e.labdata[38], QStringLiteral("0.4"));
    }

    void wordProblemsShowWholePercentages()
    {
        Exercise e;
        {
            // 95 is above 90 and drawn again.
            ScriptedRandom s({H(95), H(29), H(90)});
            SetT5(e);
        }
        QCOMPARE(e.labdata[39], QStringLiteral("29"));
        QCOMPARE(e.labdata[40], QStringLiteral("71"));
        QCOMPARE(e.labdata[41], QStringLiteral("90"));
        QCOMPARE(e.labdata[42], QStringLiteral("10"));
        {
            // 90 is never healthy-to-healthy; 29 and 71 fall outside 30..70; 22 is above 21.
            ScriptedRandom s({H(90), H(91), H(29), H(71), H(70), H(22), H(21)});
            SetT6(e);
        }
        QCOMPARE(e.labdata[43], QStringLiteral("91"));
        QCOMPARE(e.labdata[44], QStringLiteral("70"));
        QCOMPARE(e.labdata[45], QStringLiteral("21"));
        {
            // Today's pair (70, 40) is too much; Monday's (0, 99) is fine.
            std::vector<double> v;
            Column(v, 33, 29);
            Column(v, 10, 80);
            Column(v, 0, 0);
            v.insert(v.end(), {H(70), H(40), H(60), H(40), H(0), H(99)});
            ScriptedRandom s(v);
            SetT7(e);
        }
        const QStringList expected{"33", "29", "38", "10", "80", "0", "0", "60", "40", "0", "99"};
        for (int i = 0; i < expected.size(); ++i) QCOMPARE(e.labdata[46 + i], expected[i]);
    }

    void generatedPagesAreSound()
    {
        SeedRandom(20240601);
        for (int round = 0; round < 300; ++round) {
            const Exercise e = Generate();
            auto v = [&](int i) { return NumericValue(e.labdata[i]); };
            for (int i = 0; i < kDataLabels; ++i) QVERIFY(!e.labdata[i].isEmpty());
            QCOMPARE(v(39) + v(40), 100.0);
            QCOMPARE(v(41) + v(42), 100.0);
            QCOMPARE(v(46) + v(47) + v(48), 100.0);
            QVERIFY(v(49) + v(50) <= 100 && v(51) + v(52) <= 100);
            QVERIFY(v(53) + v(54) <= 100 && v(55) + v(56) <= 100);
            QVERIFY(v(43) >= 91 && v(43) <= 99);
            for (int first : {18, 27})
                for (int j = 0; j < 3; ++j) QCOMPARE(v(first + j) + v(first + 3 + j) + v(first + 6 + j), 1.0);
            QVERIFY(e.labjd[0] == "1" || e.labjd[0] == "0");
            QVERIFY(e.labjd[1] == "1" || e.labjd[1] == "0");
        }
    }

    void powers()
    {
        const Mat3 a{{{0.5, 0.2, 0.1}, {0.3, 0.6, 0.3}, {0.2, 0.2, 0.6}}};
        const Mat3 id = Power(a, -3);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) QCOMPARE(id[i][j], i == j ? 1.0 : 0.0);
        const Vec3 y = Apply(Power(a, 5), Vec3{0.3, 0.5, 0.2});
        QVERIFY(std::fabs(y[0] - 0.239287) < 1e-12);
        QVERIFY(std::fabs(y[1] - 0.428745) < 1e-12);
        QVERIFY(std::fabs(y[2] - 0.331968) < 1e-12);
    }

    void everythingRightScoresNinety()
    {
        const Marks m = Mark(RightAnswers(), Fixture());
        QCOMPARE(m.score, 90);
        const std::array<int, 7> points{5, 5, 15, 5, 20, 20, 20};
        QCOMPARE(m.points, points);
        for (bool g : m.green) QVERIFY(g);
    }

    void emptyBoxesScoreNothing()
    {
        QStringList empty;
        for (int i = 0; i < kAnswerBoxes; ++i) empty << QString();
        const Marks m = Mark(empty, Fixture());
        QCOMPARE(m.score, 0);
        for (bool g : m.green) QVERIFY(!g);
    }

    // One box changed from the right answers: the points that item loses.
    void oneItem_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lost");
        QTest::newRow("yes as 1.0") << 0 << "1.0" << 0;
        QTest::newRow("yes after a blank") << 0 << " 1" << 0;
        QTest::newRow("yes answered no") << 0 << "0" << 5;
        QTest::newRow("no left empty") << 1 << "" << 5;
        QTest::newRow("no as letters reads 0") << 1 << "abc" << 0;
        QTest::newRow("no as blanks reads 0") << 1 << "  " << 0;
        QTest::newRow("q inside 0.001") << 3 << "0.3342" << 0;
        QTest::newRow("q outside 0.001") << 3 << "0.3345" << 5;
        QTest::newRow("power entry wrong") << 13 << "0.5" << 5;
        QTest::newRow("conclusion with blanks around") << 14 << QStringLiteral("  当P的幂的次数很大时把幂的列作为稳态向量 ") << 0;
        QTest::newRow("conclusion with a full stop") << 14 << QStringLiteral("把幂的任一列作为稳态向量。") << 5;
        QTest::newRow("conclusion with a half-width comma")
            << 14 << QStringLiteral("当幂的次数很大时,可把幂的任一列作为稳态向量") << 5;
        QTest::newRow("state vector off") << 16 << "0.3" << 5;
        QTest::newRow("radio matrix as percentages") << 18 << "80" << 10;
        QTest::newRow("initial vector 1.000") << 22 << "1.000" << 0;
        QTest::newRow("initial vector 0.999") << 22 << "0.999" << 5;
        QTest::newRow("initial vector too large for a number") << 23 << "1e999" << 5;
        QTest::newRow("music share 0 passes under one half") << 24 << "0" << 0;
        QTest::newRow("music share 79 percent") << 24 << "79" << 0;
        QTest::newRow("music share 80 percent") << 24 << "80" << 5;
        QTest::newRow("health matrix edge 0.001 off") << 27 << "0.051" << 5;
        QTest::newRow("health matrix inside") << 27 << "0.0505" << 0;
        QTest::newRow("Tuesday far off") << 29 << "60" << 5;
        QTest::newRow("Friday as a probability only") << 31 << "91.3" << 5;
        QTest::newRow("weather matrix 0.009 off") << 32 << "0.509" << 0;
        QTest::newRow("weather matrix edge 0.01 off") << 38 << "0.21" << 10;
        QTest::newRow("weather matrix edge 0.01 below") << 38 << "0.19" << 10;
        QTest::newRow("poor tomorrow far off") << 41 << "0.83" << 5;
        QTest::newRow("Saturday empty") << 42 << "" << 5;
    }
    void oneItem()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(int, lost);
        QStringList t = RightAnswers();
        t[box] = text;
        const Marks m = Mark(t, Fixture());
        QCOMPARE(m.score, 90 - lost);
        QCOMPARE(m.green[box], lost == 0);
    }

    void exponentTooLargeForSixteenBitsFailsItsItems()
    {
        Exercise e = Fixture();
        e.label12 = "40000";
        e.label19 = "1e999";
        const Marks m = Mark(RightAnswers(), e);
        QCOMPARE(m.points[2], 5);  // only the conclusion
        QCOMPARE(m.points[3], 0);
    }

    // ----- the lab window -----

    void labExponents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::newRow("half to even down") << "2.5" << 2;
        QTest::newRow("half to even up") << "3.5" << 4;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("lowest") << "-32768" << -32768;
        QTest::newRow("too large") << "32768" << -1;
        QTest::newRow("beyond doubles") << "1e999" << -1;
    }
    void labExponents()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        const auto e = Exponent(text);
        if (n == -1) QVERIFY(!e);
        else QCOMPARE(*e, n);
    }

    void labPowerAndState()
    {
        const Mat3 p{{{0.5, 0.25, 0.25}, {0.25, 0.5, 0.25}, {0.25, 0.25, 0.5}}};
        const auto r = LabPower(p, 50);
        QVERIFY(r);
        for (const auto& row : *r)
            for (double v : row) QCOMPARE(TrimBlanks(SignedText(v)), QStringLiteral(".3333"));
        const auto y = LabState(p, Vec3{1, 0, 0}, 0);
        QVERIFY(y);
        QCOMPARE((*y)[0], 1.0);
        QCOMPARE(FourDecimals(0.66666), 0.6667);
        QCOMPARE(FourDecimals(-0.12345), -0.1234);  // towards zero after adding a half
        // Entries above 1 raised high leave the doubles.
        const Mat3 big{{{1e200, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        QVERIFY(!LabPower(big, 5));
        QVERIFY(!LabState(big, Vec3{1, 0, 0}, 5));
    }

    void nonZeroSolutions_data()
    {
        QTest::addColumn<QList<double>>("m");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("twoByTwo");
        QTest::addColumn<QList<double>>("x");
        const QList<double> none;
        QTest::newRow("2x2 in the corner") << QList<double>{-0.3, 0.2, 0, 0.3, -0.2, 0, 0, 0, 0} << int(Solution::Ok)
                                           << true << QList<double>{0.4, 0, 0.6};
        QTest::newRow("third row 0.5 still empty") << QList<double>{-0.3, 0.2, 0, 0.3, -0.2, 0, 0.5, 0, 0}
                                                   << int(Solution::Ok) << true << QList<double>{0.4, 0, 0.6};
        QTest::newRow("third row 0.6 makes 3x3, singular corner")
            << QList<double>{-0.3, 0.2, 0, 0.3, -0.2, 0, 0.6, 0, 0} << int(Solution::Faulty) << false << none;
        QTest::newRow("P - I of a 3x3 chain")
            << QList<double>{-0.5, 0.25, 0.25, 0.25, -0.5, 0.25, 0.25, 0.25, -0.5} << int(Solution::Ok) << false
            << QList<double>{0.3333, 0.3333, 0.3333};
        QTest::newRow("singular corner with a solution")
            << QList<double>{1, 1, -2, 2, 2, -4, 1, 0, -1} << int(Solution::Faulty) << false << none;
        QTest::newRow("all zero") << QList<double>(9, 0.0) << int(Solution::Empty) << false << none;
        QTest::newRow("2x2 leading zero") << QList<double>{0, 1, 0, 0, 0, 0, 0, 0, 0} << int(Solution::Faulty) << true
                                          << none;
        QTest::newRow("2x2 entries sum to zero") << QList<double>{1, 1, 0, 0, 0, 0, 0, 0, 0} << int(Solution::Faulty)
                                                 << true << none;
        QTest::newRow("3x3 entries sum to zero")
            << QList<double>{1, 0, 1, 0, 1, 0, 0, 0, 1} << int(Solution::Faulty) << false << none;
        QTest::newRow("huge coefficients") << QList<double>{1e-300, -1e300, 0, 0, 0, 0, 0, 0, 0}
                                           << int(Solution::OutOfRange) << true << none;
        QTest::newRow("number beyond doubles")
            << QList<double>{std::nan(""), 1, 0, 1, 1, 0, 1, 0, 0} << int(Solution::OutOfRange) << false << none;
    }
    void nonZeroSolutions()
    {
        QFETCH(QList<double>, m);
        QFETCH(int, status);
        QFETCH(bool, twoByTwo);
        QFETCH(QList<double>, x);
        Mat3 a{};
        for (int i = 0; i < 9; ++i) a[i / 3][i % 3] = m[i];
        const Solution s = NonZeroSolution(a);
        QCOMPARE(int(s.status), status);
        if (status != Solution::Ok) return;
        QCOMPARE(s.twoByTwo, twoByTwo);
        for (int i = 0; i < 3; ++i) QCOMPARE(s.x[i], x[i]);
    }
};

QTEST_GUILESS_MAIN(TestMarkovTasks)
#include "tst_markov_tasks.moc"

/*
 * Feeds the exercise generator scripted random draws and checks the captions and keys it writes,
 * then marks answer sheets and checks the points and green boxes. An Exercise carries the data
 * from one half to the other: the SetT functions or Generate fill it, and Mark judges a list of
 * answer texts against it. Small tests use one fixed page with hand-worked answers, while the
 * large ones take seeded pages and let markovcheck solve them from their captions. Scripted values
 * must stand in the exact order the generator draws them, redraws included. The last tests cover
 * the lab window's exponent reader, powers, states and four-decimal rounding.
 */
#include "experiments/markov/maths/markov_tasks.h"
#include "shell/maths/numbers.h"
#include "support_markov.h"
#include "exactkit.h"

#include <QSet>
#include <QTest>
#include <climits>
#include <functional>

using namespace markov;

namespace {

// A lab exponent that is not read.
constexpr int kRefused = INT_MIN;

// The Random() value that gives the hundredth draw h.
double H(int h) { return (h + 0.5) / 100.0; }

// Draws for one matrix column with no redraws.
void Column(std::vector<double>& v, int a, int b)
{
    // Two draws settle a column of three, because the last entry is what they leave of 1: (20, 30)
    // gives 0.2, 0.3, 0.5. A pair summing above 90 would be drawn again and take two more values,
    // shifting everything scripted after it.
    v.push_back(H(a));
    v.push_back(H(b));
}

// A page with easy numbers: a doubly stochastic P in tasks 3 and 4 (every
// power tends to 1/3 everywhere), small 2x2 chains and a 3x3 weather chain.
Exercise Fixture()
{
    // Captions are stored row by row: 18 to 26 hold the matrix of task 3, 27 to 35 that of task 4,
    // and 36 to 38 the start vector of task 4. Captions 0 to 17 are not set, since the answers to
    // tasks 1 and 2 are marked here by the labjd keys alone.
    Exercise e;
    e.labjd[0] = QStringLiteral("1");
    e.labjd[1] = QStringLiteral("0");
    // The power n of this matrix differs from 1/3 by at most 2/3 of 0.25^n in any entry, so at the
    // exponents 80 and 50 below the difference is far under every tolerance. The start vector then
    // has no visible effect on the result either.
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
    // From here on the captions are percentages. The task 7 matrix shows its first column whole
    // (50, 30, 20) and only the upper two entries of the others, so 20, 60 implies 20 and 10, 30
    // implies 60. The last pair, 50 and 20, gives the second and third entries of a vector whose
    // first is the remaining 0.3; powers() takes that vector five steps on.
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
    // 0.333 is about 0.00033 away from 1/3, inside the strict 0.001 band of these boxes.
    for (int i = 2; i <= 13; ++i) t[i] = "0.333";
    t[14] = QStringLiteral("把幂的任一列作为稳态向量");
    for (int i = 15; i <= 17; ++i) t[i] = "0.3333";
    // The units change from box to box: boxes 24, 29 and 30 (30, 9.5 and 9.275) are percentages,
    // the others probabilities. The order must follow the box numbers from 18 to 42, since the
    // loop below places the answers by position.
    const QStringList rest{"0.8", "0.3", "0.2", "0.7", "1", "0", "30",        // task 5
                           "0.95", "0.5", "0.05", "0.5", "9.5", "9.275", "0.913",  // task 6
                           "0.5", "0.2", "0.1", "0.3", "0.6", "0.3", "0.2", "0.2", "0.6",  // task 7 P
                           "0.32", "0.239"};
    for (int i = 0; i < rest.size(); ++i) t[18 + i] = rest[i];
    return t;
}

// The items of the sheet: their boxes and points.
struct Item {
    // An item is marked as a whole: one wrong box costs all its points and takes the green from
    // all its boxes.
    QList<int> boxes;
    int points;
};
const QList<Item>& Items()
{
    // The rows hold tasks 1 to 4 (30 points), tasks 5 and 6 (40) and task 7 (20), 90 together.
    // Boxes 0 to 42 each stand in exactly one item; a box listed twice or left out would make the
    // expected scores below wrong.
    static const QList<Item> items{
        {{0}, 5}, {{1}, 5}, {{2, 3, 4}, 5}, {{5, 6, 7, 8, 9, 10, 11, 12, 13}, 5}, {{14}, 5}, {{15, 16, 17}, 5},
        {{18, 19, 20, 21}, 10}, {{22, 23}, 5}, {{24}, 5}, {{25, 26, 27, 28}, 5}, {{29}, 5}, {{30}, 5}, {{31}, 5},
        {{32, 33, 34, 35, 36, 37, 38, 39, 40}, 10}, {{41}, 5}, {{42}, 5}};
    return items;
}
const Item& ItemOf(int box)
{
    // The result refers into the static list, so the address of an item identifies it. The sets of
    // failed items rely on this: they hold pointers, and a copied item would not be found in them.
    for (const Item& i : Items())
        if (i.boxes.contains(box)) return i;
    return Items().front();
}
// The one box that takes a sentence instead of a number. Tests that retype every numeric box leave
// it at its right text, so its 5 points stay on the sheet.
constexpr int kConclusion = 14;
bool Percentage(int box) { return box == 24 || box == 29 || box == 30; }

// Whether 0 is a right answer for a box whose right value is v: the band of
// its item, strict but in the word problems, applied to the probability.
bool ZeroIsRight(int box, const mpq_class& v)
{
    // This is the distance from a typed 0 to the right value. For the percentage boxes v is itself
    // in percent, so a right value of 0.4 accepts 0.
    const mpq_class size = abs(v);
    switch (box) {
    case 0: case 1: case 22: case 23: return size == 0;
    case 24: case 29: case 30: return size <= mpq_class(1, 2);  // percent: 0.005 of the probability
    case 31: case 41: case 42: return size <= mpq_class(1, 200);
    // Strict bands: a weather matrix entry of exactly 0.01 does not accept 0, while 0.009 would.
    // The other matrix, power and state boxes have the tighter 0.001.
    default: return size < (box >= 32 ? mpq_class(1, 100) : mpq_class(1, 1000));
    }
}

// Marks and the item points they should show: every box green except those of
// the failed items, and 90 less those items' points.
void ExpectFailedItems(const Marks& m, const QSet<const Item*>& failed, const QByteArray& where)
{
    // Points are taken once per item however many of its boxes are wrong, which is why the failed
    // items come as a set and not as a list of boxes.
    int lost = 0;
    for (const Item* i : failed) lost += i->points;
    QVERIFY2(m.score == 90 - lost, (where + " scored " + QByteArray::number(m.score)).constData());
    for (int b = 0; b < kAnswerBoxes; ++b)
        QVERIFY2(m.green[b] == !failed.contains(&ItemOf(b)), (where + " box " + QByteArray::number(b)).constData());
}

}  // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to supply its rows. Each test makes its own Exercise and its own script or seed, so none
// needs another to have run before it.
class TestMarkovTasks : public QObject {
    Q_OBJECT

private slots:
    void stochasticColumnsRedrawAboveNinetyHundredths()
    {
        // 50 + 50 is too much; 45 + 45 is exactly the limit and stays.
        ScriptedRandom r({H(50), H(50), H(45), H(45), H(0), H(0), H(99), H(0), H(10), H(80)});
        // The ten draws go as follows: 50, 50 is refused, 45, 45 makes column 0, 0, 0 makes column
        // 1, 99, 0 is refused and 10, 80 makes column 2. The count of draws below proves that both
        // refusals took a whole new pair.
        const Mat3 p = CreatMat();
        QCOMPARE(r.drawn(), 10);
        // Compared as text, because a remainder such as 1 - 0.45 - 0.45 in doubles need not be the
        // double nearest to 0.1.
        const double expected[3][3] = {{0.45, 0, 0.1}, {0.45, 0, 0.8}, {0.1, 1, 0.1}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) QCOMPARE(GeneralText(p[i][j]), GeneralText(expected[i][j]));
    }

    void taskOneSpoilsOneEntry_data()
    {
        // Here r decides whether the matrix is spoiled (0.5 is still left alone), k picks the
        // entry and r2 picks the wrong value put there. The caption is what entry k must show
        // afterwards, and the key is 1 only for the matrix left stochastic.
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("r2");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        // Column 0 is (0, 0.35, 0.65): entry 0 holds 0, entry 3 holds 0.35.
        QTest::newRow("half is still stochastic") << 0.5 << 0 << 0.0 << "0" << "1";
        // Putting 0 in place of 0.35 leaves column 0 with a sum of 0.65. The next row breaks the
        // other rule, with a negative entry. For an entry that is already 0 neither change would
        // work, so it becomes 0.7 or 0.8 and the column sums to more than 1.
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
        // The middle of the k-th eighth, so that rounding cannot tip the draw into a neighbour: k
        // = 3 gives 0.4375, and 8 times that is 3.5, cut to 3.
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
        // Entries 7 and 8 both come out as 0.3 from these columns (1 - 0.3 - 0.4 and 1 - 0.5 -
        // 0.2). The 0 that replaces one of them therefore shows which entry was hit.
        Column(v, 10, 20);
        Column(v, 30, 40);
        Column(v, 50, 20);
        v.push_back(0.99);
        // Eight times this is 7.999992, which is cut to 7. A range of nine entries would have
        // given 8 and spoiled the last one.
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
        // Each row gives the row of the 1 in column 2, the row of the 1 in column 1, and the key.
        // Column j holds the moves out of state j. In the first six cases state 1 or 2 keeps
        // itself for ever, or, in case 4, the two only pass to each other, so no power is positive
        // throughout. In the last three every state leads back to state 0, whose column is
        // positive here.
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
        // The limit falls differently from task 1: there 0.5 still leaves the matrix alone, here
        // it already replaces two columns, and only a smaller value keeps the drawn matrix.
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
            // Caption 9 + 3i + j is row i, column j of this matrix, so these two lines check all
            // six entries of columns 1 and 2, the zeros as well as the ones.
            QCOMPARE(e.labdata[9 + 3 * i + 1], QString(i == rowCol1 ? "1" : "0"));
            QCOMPARE(e.labdata[9 + 3 * i + 2], QString(i == rowCol2 ? "1" : "0"));
        }
    }

    // The key is whether P is regular, for every placement: a zero in column
    // 0 can leave a state unreachable or make the chain periodic even where the
    // ones stand in one of the last three places.
    void taskTwoKeyFollowsRegularity_data()
    {
        QTest::addColumn<QList<int>>("columns");  // (a, b) in hundredths per drawn column
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("key");
        // c = 8: both ones in row 0, so row 1 lives on column 0 alone.
        QTest::newRow("ones in row 0, column 0 never reaches 1")
            << QList<int>{5, 0, 40, 40, 60, 10} << 0.5 << 8 << "0";
        // Column 0 is (0, 0.1, 0.9) and both other states go to 0, so the chain alternates between
        // state 0 and the other two. Every state can be reached, yet each power has zeros; a key
        // worked out from reachability alone would be wrong here.
        QTest::newRow("ones in row 0, no self-loop: period 2")
            << QList<int>{0, 10, 40, 40, 60, 10} << 0.5 << 8 << "0";
        QTest::newRow("ones in row 0, column 0 positive") << QList<int>{10, 10, 40, 40, 60, 10} << 0.5 << 8 << "1";
        // c = 9: 1 -> 2 -> 0; from 0 the chain must be able to enter 1.
        QTest::newRow("1 to 2 to 0, column 0 never reaches 1")
            << QList<int>{81, 0, 40, 40, 60, 10} << 0.5 << 9 << "0";
        // Column 0 is (0, 0.1, 0.9) again, which gives the loops 0 to 1 to 2 to 0 and 0 to 2 to 0.
        // Their lengths 3 and 2 have no common divisor but 1, so some power is positive
        // everywhere.
        QTest::newRow("1 to 2 to 0, cycles of 2 and 3") << QList<int>{0, 10, 40, 40, 60, 10} << 0.5 << 9 << "1";
        // c = 7: 1 -> 0, 2 -> 1; column (0, 0, 1) leaves the pure 3-cycle.
        QTest::newRow("3-cycle only") << QList<int>{0, 0, 40, 40, 60, 10} << 0.5 << 7 << "0";
        QTest::newRow("3-cycle and 2-cycle") << QList<int>{0, 10, 40, 40, 60, 10} << 0.5 << 7 << "1";
        // Kept as drawn: state 2 absorbing, or state 0 never re-entered.
        QTest::newRow("drawn, state 2 absorbing") << QList<int>{20, 30, 40, 40, 0, 0} << 0.2 << 1 << "0";
        // Row 0 is (0.2, 0, 0): once the chain leaves state 0 it cannot return, so two entries of
        // that row stay 0 in every power.
        QTest::newRow("drawn, row 0 empty but for column 0")
            << QList<int>{20, 30, 0, 40, 0, 10} << 0.2 << 1 << "0";
        // The columns are (0, 0.3, 0.7), (0.4, 0, 0.6) and (0, 0.1, 0.9). Every state can reach
        // every other and state 2 can stay where it is, which rules out a period, so three zeros
        // in P do not stop it from being regular.
        QTest::newRow("drawn, zeros yet regular") << QList<int>{0, 30, 40, 0, 0, 10} << 0.2 << 1 << "1";
    }
    void taskTwoKeyFollowsRegularity()
    {
        QFETCH(QList<int>, columns);
        QFETCH(double, r);
        QFETCH(int, c);
        QFETCH(QString, key);
        std::vector<double> v;
        for (int j = 0; j < 3; ++j) Column(v, columns[2 * j], columns[2 * j + 1]);
        v.push_back(r);
        // It matters only for the rows with r = 0.5. With r = 0.2 the matrix stays as drawn and no
        // placement is chosen, so c is just a filler there.
        v.push_back((c - 1 + 0.5) / 9);
        ScriptedRandom s(v);
        Exercise e;
        SetT2(e);
        QCOMPARE(e.labjd[1], key);
    }

    void taskTwoKeepsADrawnMatrixBelowHalf()
    {
        std::vector<double> v;
        Column(v, 20, 30);
        Column(v, 40, 40);
        Column(v, 60, 10);
        // The script ends here on purpose: a matrix that is kept needs no further draw to choose a
        // placement.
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
        // The two rows are the ends of 180 possible exponents in task 3 and 100 in task 4:
        // 0.999999 of 180 is cut to 179, and 80 + 179 = 259.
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
            // The exponent is drawn after the three columns; task 4 below draws its start vector
            // between the two. Each script sits in its own block, so that the first is gone before
            // the second is set up.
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
            // The limit of 90 from the matrix columns does not hold for these vectors: 60, 40 is
            // kept although it leaves nothing for the third state, and only the 110 of 70, 40 is
            // refused.
            v.insert(v.end(), {H(70), H(40), H(60), H(40), H(0), H(99)});
            ScriptedRandom s(v);
            SetT7(e);
        }
        // The third entry, 38, is shown for the first matrix column only, so the other columns and
        // both vectors take two captions each: 3 + 2 + 2 + 2 + 2 = 11.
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
            // Only two of the three entries are shown for these columns and vectors. The reader
            // has to work out the third as what is left of 100, so a sum above 100 would make it
            // negative.
            QVERIFY(v(49) + v(50) <= 100 && v(51) + v(52) <= 100);
            QVERIFY(v(53) + v(54) <= 100 && v(55) + v(56) <= 100);
            QVERIFY(v(43) >= 91 && v(43) <= 99);
            // Both matrices are stored by rows, so the entries of one column lie three captions
            // apart. QCOMPARE allows for rounding between doubles, which sums of decimals such as
            // these need.
            for (int first : {18, 27})
                for (int j = 0; j < 3; ++j) QCOMPARE(v(first + j) + v(first + 3 + j) + v(first + 6 + j), 1.0);
            QVERIFY(e.labjd[0] == "1" || e.labjd[0] == "0");
            QVERIFY(e.labjd[1] == "1" || e.labjd[1] == "0");
        }
    }

    // Over thousands of sheets: task 2's key agrees with a regularity test
    // of its own; the true answers, worked out from the data captions alone,
    // earn all 90 points; a word-problem answer moved by 0.01 of the
    // probability (a percentage point) loses exactly its item, one moved by
    // 0.005 still passes.
    void generatedSheetsMarkTheirTrueAnswers()
    {
        int regular = 0, irregular = 0;
        for (uint64_t seed = 1; seed <= 4000; ++seed) {
            SeedRandom(seed);
            const Exercise e = Generate();
            // The solver is given the finished page only, so a caption that disagrees with the
            // generator's own key or with the marking shows up as a lost point.
            const markovcheck::Sheet right = markovcheck::Solve(e);
            const QByteArray where = "seed " + QByteArray::number(qulonglong(seed));
            QVERIFY2(e.labjd[1] == right.text[1], where.constData());
            (right.text[1] == "1" ? regular : irregular) += 1;

            const Marks full = Mark(right.text, e);
            QVERIFY2(full.score == 90, (where + " scored " + QByteArray::number(full.score)).constData());
            for (int b = 0; b < kAnswerBoxes; ++b) QVERIFY2(full.green[b], (where + " box " + QByteArray::number(b)).constData());

            // Successive seeds go through the word problems in turn, and the sign changes after
            // each full round. Each problem is thus moved both up and down in the course of the
            // run.
            const markovcheck::Word& word = right.words[seed % right.words.size()];
            const int sign = (seed / right.words.size()) % 2 ? 1 : -1;
            QStringList t = right.text;
            t[word.box] = word.text(word.thousandths(10 * sign));
            const Marks off = Mark(t, e);
            // Each word problem is an item of one box worth 5 points, so a miss gives 85 and takes
            // the green from that box alone.
            QVERIFY2(off.score == 85, (where + " " + t[word.box].toUtf8() + " scored " + QByteArray::number(off.score)).constData());
            for (int b = 0; b < kAnswerBoxes; ++b) QCOMPARE(off.green[b], b != word.box);
            // Five thousandths is exactly the edge of the band, which counts as right. This needs
            // the shift to be made on the exact value and not on a rounded answer.
            t[word.box] = word.text(word.thousandths(5 * sign));
            QVERIFY2(Mark(t, e).score == 90, (where + " " + t[word.box].toUtf8()).constData());
        }
        // Both keys occur often enough for the agreement to mean something.
        QVERIFY(regular > 1000 && irregular > 1000);
    }

    // Over a thousand sheets every numeric box is read whole: the right
    // value typed as a fraction (a percentage with its "%"), in full-width
    // digits, with blanks around or a plus sign passes; x/2 is marked as the
    // decimal x/2 is; x followed by letters, x with a blank inside and, where
    // 0 is right, a word fail their item and nothing else.
    void generatedSheetsReadEveryBoxWhole()
    {
        for (uint64_t seed = 1; seed <= 1000; ++seed) {
            SeedRandom(seed);
            const Exercise e = Generate();
            markovcheck::Sheet right = markovcheck::Solve(e);
            // The exact values of the powers are needed too, since the fractions below are written
            // from right.exact for every numeric box.
            markovcheck::AddExactPowers(right, e);
            const QByteArray where = "seed " + QByteArray::number(qulonglong(seed));
            // Builds a whole sheet by asking typed for the text of each numeric box. It captures
            // right by reference, so right must not change between the calls.
            auto sheet = [&](const std::function<QString(int)>& typed) {
                QStringList t = right.text;
                for (int b = 0; b < kAnswerBoxes; ++b)
                    if (b != kConclusion) t[b] = typed(b);
                return t;
            };

            ExpectFailedItems(Mark(sheet([&](int b) {
                                  return FractionText(right.exact[b]) + (Percentage(b) ? "%" : "");
                              }), e),
                              {}, where + " fractions");
            ExpectFailedItems(Mark(sheet([&](int b) { return FullWidth(right.text[b]); }), e), {},
                              where + " full width");

            // Other spellings of the values shown: blanks around, a plus
            // sign, a fraction not in lowest terms.
            for (const QString how : {QStringLiteral("blanks around"), QStringLiteral("plus sign"),
                                      QStringLiteral("fraction not in lowest terms")}) {
                ExpectFailedItems(Mark(sheet([&](int b) {
                                      // A value that has no spelling of the wanted kind falls back
                                      // to its plain right text, which must pass as well.
                                      for (const Spelled& w : Spellings(right.text[b], DecimalValue(right.text[b])))
                                          if (w.how == how) return w.text;
                                      return right.text[b];
                                  }), e),
                                  {}, where + " " + how.toUtf8());
            }

            // The halves are compared with their decimal twins and not simply expected to fail:
            // half of 0 is still right, and half of a very small entry can stay inside its band. A
            // reader that stopped at the slash would take the whole value and score too high.
            const Marks halves = Mark(sheet([&](int b) { return right.text[b] + "/2"; }), e);
            const Marks halfValues =
                Mark(sheet([&](int b) { return *DecimalText(DecimalValue(right.text[b]) / 2); }), e);
            QVERIFY2(halves.score == halfValues.score && halves.green == halfValues.green, where.constData());

            QSet<const Item*> all;
            for (const Item& i : Items())
                if (i.boxes.front() != kConclusion) all << &i;
            ExpectFailedItems(Mark(sheet([&](int b) { return right.text[b] + "abc"; }), e), all, where + " abc");
            ExpectFailedItems(Mark(sheet([&](int b) { return BlankInside(right.text[b]); }), e), all,
                              where + " blank inside");

            // The boxes where 0 is right: 0 passes there, words do not.
            QSet<int> zero;
            // Several zero boxes can belong to one item, for example two entries of a matrix; the
            // set makes that item count once.
            QSet<const Item*> zeroItems;
            for (int b = 0; b < kAnswerBoxes; ++b)
                if (b != kConclusion && ZeroIsRight(b, right.exact[b])) {
                    zero << b;
                    zeroItems << &ItemOf(b);
                }
            for (const QString& word : {QStringLiteral("0"), QStringLiteral("abc"), QStringLiteral("存在")}) {
                QStringList t = right.text;
                for (int b : zero) t[b] = word;
                // These boxes are where a reader that turns unreadable text into 0 would give
                // points away. The digit 0 must keep all 90 points, while a word must lose every
                // item that has such a box.
                ExpectFailedItems(Mark(t, e), word == "0" ? QSet<const Item*>{} : zeroItems, where + " " + word.toUtf8());
            }

            // One box alone, a different one on each sheet.
            int box = int(seed % (kAnswerBoxes - 1));
            // Steps over the conclusion: the draw runs from 0 to 41, so 13 stays 13 but 14 becomes
            // 15 and 41 becomes 42. Every numeric box gets its turn within 42 successive seeds.
            if (box >= kConclusion) ++box;
            for (const QString& typed : {right.text[box] + "abc", BlankInside(right.text[box])}) {
                QStringList t = right.text;
                t[box] = typed;
                ExpectFailedItems(Mark(t, e), {&ItemOf(box)}, where + " " + typed.toUtf8());
            }
            // A failed check inside ExpectFailedItems returns from that helper only, so without
            // this test the loop would go on to the next sheets.
            if (QTest::currentTestFailed()) return;  // one sheet's messages are enough
        }
    }

    void powers()
    {
        const Mat3 a{{{0.5, 0.2, 0.1}, {0.3, 0.6, 0.3}, {0.2, 0.2, 0.6}}};
        // A negative exponent gives the identity and not an inverse.
        const Mat3 id = Power(a, -3);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) QCOMPARE(id[i][j], i == j ? 1.0 : 0.0);
        // Five steps from Monday to Saturday with the fixture's task 7 matrix. The first entry,
        // 0.239287, is the exact value behind the answer 0.239 in box 42; the first step alone
        // takes it from 0.3 to 0.15 + 0.1 + 0.02 = 0.27.
        const Vec3 y = Apply(Power(a, 5), Vec3{0.3, 0.5, 0.2});
        QVERIFY(std::fabs(y[0] - 0.239287) < 1e-12);
        QVERIFY(std::fabs(y[1] - 0.428745) < 1e-12);
        QVERIFY(std::fabs(y[2] - 0.331968) < 1e-12);
    }

    void everythingRightScoresNinety()
    {
        const Marks m = Mark(RightAnswers(), Fixture());
        QCOMPARE(m.score, 90);
        // Points per task: task 3 has three items of 5, and tasks 5 and 7 each have a matrix of 10
        // and two items of 5.
        const std::array<int, 7> points{5, 5, 15, 5, 20, 20, 20};
        QCOMPARE(m.points, points);
        for (bool g : m.green) QVERIFY(g);
    }

    void emptyBoxesScoreNothing()
    {
        // Some right answers are 0, such as boxes 1 and 23, so this also proves that an empty box
        // is not read as 0.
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
        // The points of the whole item that holds the box, so one wrong matrix entry can cost 10.
        QTest::addColumn<int>("lost");
        QTest::newRow("yes as 1.0") << 0 << "1.0" << 0;
        QTest::newRow("yes after a blank") << 0 << " 1" << 0;
        QTest::newRow("yes answered no") << 0 << "0" << 5;
        QTest::newRow("no left empty") << 1 << "" << 5;
        QTest::newRow("yes as a fraction") << 0 << "3/3" << 0;
        QTest::newRow("yes in full-width digits") << 0 << QStringLiteral("１") << 0;
        QTest::newRow("yes followed by letters") << 0 << "1abc" << 5;
        QTest::newRow("yes with a blank inside") << 0 << "1 .0" << 5;
        QTest::newRow("no as letters") << 1 << "abc" << 5;
        QTest::newRow("no as a word") << 1 << QStringLiteral("存在") << 5;
        QTest::newRow("no as blanks is empty") << 1 << "  " << 5;
        QTest::newRow("no as an ideographic blank is empty") << 1 << QStringLiteral("\u3000") << 5;
        QTest::newRow("no as a fraction") << 1 << "0/7" << 0;
        QTest::newRow("q as a third") << 3 << "1/3" << 0;
        QTest::newRow("q read by its numerator only would pass") << 3 << "0.333/2" << 5;
        // 0.3342 is about 0.00087 above 1/3 and 0.3345 about 0.00117, one on each side of the
        // 0.001 limit.
        QTest::newRow("q inside 0.001") << 3 << "0.3342" << 0;
        QTest::newRow("q outside 0.001") << 3 << "0.3345" << 5;
        QTest::newRow("power entry wrong") << 13 << "0.5" << 5;
        QTest::newRow("conclusion with blanks around") << 14 << QStringLiteral("  当P的幂的次数很大时把幂的列作为稳态向量 ") << 0;
        QTest::newRow("conclusion with ideographic blanks around")
            << 14 << QString::fromUtf8("\u3000把幂的任一列作为稳态向量\u3000") << 0;
        QTest::newRow("conclusion with a full-width P") << 14 << QString::fromUtf8("把\uFF30的幂的列作为稳态向量") << 0;
        QTest::newRow("conclusion with a full-width lower-case p")
            << 14 << QString::fromUtf8("把\uFF50的幂的列作为稳态向量") << 5;
        QTest::newRow("conclusion with a full stop") << 14 << QStringLiteral("把幂的任一列作为稳态向量。") << 5;
        QTest::newRow("conclusion with a half-width comma")
            << 14 << QStringLiteral("当幂的次数很大时,可把幂的任一列作为稳态向量") << 5;
        QTest::newRow("state vector off") << 16 << "0.3" << 5;
        QTest::newRow("radio matrix as percentages") << 18 << "80" << 10;
        QTest::newRow("initial vector 1.000") << 22 << "1.000" << 0;
        QTest::newRow("initial vector 0.999") << 22 << "0.999" << 5;
        // The right value is 0, so a number too large to hold must be refused and must not end up
        // as 0.
        QTest::newRow("initial vector too large for a number") << 23 << "1e999" << 5;
        QTest::newRow("initial vector 2/2") << 22 << "2/2" << 0;
        QTest::newRow("initial vector 0 as letters") << 23 << "abc" << 5;
        QTest::newRow("initial vector 0 as a word") << 23 << QStringLiteral("无") << 5;
        QTest::newRow("radio matrix as a fraction") << 18 << "4/5" << 0;
        // The sign divides by 100, so this reads as 0.008 where 0.8 is right.
        QTest::newRow("radio matrix with a percent sign") << 18 << "0.8%" << 10;
        // The word problems pass within half a percentage point (0.005 of the
        // probability), its edge included. Music after two breaks: 0.8 * 0.2 +
        // 0.2 * 0.7 = 0.3; ill on Tuesday 0.05 * 0.9 + 0.5 * 0.1 = 0.095, on
        // Wednesday 0.09275; healthy on Friday 0.91281875; poor tomorrow 0.32;
        // good on Saturday 0.239287.
        QTest::newRow("music share 0 far below") << 24 << "0" << 5;
        QTest::newRow("music share 79 percent") << 24 << "79" << 5;
        QTest::newRow("music share 80 percent") << 24 << "80" << 5;
        QTest::newRow("music share half a point above") << 24 << "30.5" << 0;
        QTest::newRow("music share half a point below") << 24 << "29.5" << 0;
        QTest::newRow("music share just past the edge") << 24 << "30.51" << 5;
        QTest::newRow("music share one point off") << 24 << "29" << 5;
        // Without a sign the box is still read in percent: 0.3 means 0.3 percent, far from 30.
        // That is also why 3/10 fails below while 60/2% passes.
        QTest::newRow("music share as a probability") << 24 << "0.3" << 5;
        QTest::newRow("music share with its percent sign") << 24 << "30%" << 0;
        QTest::newRow("music share, blanks around the percent sign") << 24 << " 30 % " << 0;
        QTest::newRow("music share, two percent signs") << 24 << "30%%" << 5;
        QTest::newRow("music share, percent sign alone") << 24 << "%" << 5;
        QTest::newRow("music share, percent sign first") << 24 << "%30" << 5;
        QTest::newRow("music share as a fraction") << 24 << "3/10" << 5;
        QTest::newRow("music share as a fraction of percent") << 24 << "60/2%" << 0;
        QTest::newRow("music share followed by letters") << 24 << "30abc" << 5;
        // What an input method types in full-width mode: ％ (U+FF05) is %.
        QTest::newRow("music share, full-width digits and percent sign")
            << 24 << QString::fromUtf8("\uFF13\uFF10\uFF0E\uFF10\uFF10\uFF05") << 0;
        QTest::newRow("music share, full-width percent sign") << 24 << QString::fromUtf8("30.00\uFF05") << 0;
        QTest::newRow("music share, ideographic blanks round the full-width percent sign")
            << 24 << QString::fromUtf8("\u300030\u3000\uFF05\u3000") << 0;
        QTest::newRow("music share, two full-width percent signs") << 24 << QString::fromUtf8("30\uFF05\uFF05") << 5;
        QTest::newRow("music share, full-width percent sign first") << 24 << QString::fromUtf8("\uFF0530") << 5;
        QTest::newRow("Tuesday, full-width digits and percent sign")
            << 29 << QString::fromUtf8("\uFF19\uFF0E\uFF15\uFF05") << 0;
        QTest::newRow("Tuesday, full-width percent sign") << 29 << QString::fromUtf8("9.5\uFF05") << 0;
        QTest::newRow("Wednesday, full-width digits and percent sign")
            << 30 << QString::fromUtf8("\uFF19\uFF0E\uFF12\uFF17\uFF15\uFF05") << 0;
        QTest::newRow("Wednesday, full-width percent sign") << 30 << QString::fromUtf8("9.275\uFF05") << 0;
        QTest::newRow("Friday with a full-width percent sign") << 31 << QString::fromUtf8("0.913\uFF05") << 5;
        QTest::newRow("Tuesday rounded to 10") << 29 << "10" << 0;
        QTest::newRow("Tuesday 10.01") << 29 << "10.01" << 5;
        QTest::newRow("Wednesday rounded to 9.3") << 30 << "9.3" << 0;
        // The right value less half a point: 9.275 - 0.5 = 8.775. The rows marked as edges sit
        // exactly on a limit, so they also catch a comparison made in rounded doubles.
        QTest::newRow("Wednesday on the lower edge") << 30 << "8.775" << 0;
        QTest::newRow("Wednesday 8.77") << 30 << "8.77" << 5;
        QTest::newRow("Wednesday as a fraction with its percent sign") << 30 << "371/40%" << 0;
        QTest::newRow("Tuesday as a fraction") << 29 << "19/2" << 0;
        QTest::newRow("Friday on the upper edge") << 31 << "0.91781875" << 0;
        QTest::newRow("Friday 0.918") << 31 << "0.918" << 5;
        QTest::newRow("Friday with a percent sign") << 31 << "0.913%" << 5;
        QTest::newRow("poor tomorrow on the edge") << 41 << "0.325" << 0;
        QTest::newRow("poor tomorrow 0.3251") << 41 << "0.3251" << 5;
        QTest::newRow("poor tomorrow 0.31") << 41 << "0.31" << 5;
        QTest::newRow("poor tomorrow as a fraction") << 41 << "8/25" << 0;
        QTest::newRow("poor tomorrow, a blank inside") << 41 << "0.3 2" << 5;
        QTest::newRow("Saturday on the lower edge") << 42 << "0.234287" << 0;
        QTest::newRow("Saturday 0.234") << 42 << "0.234" << 5;
        QTest::newRow("Saturday 0.249") << 42 << "0.249" << 5;
        // Here the edge is outside, unlike in the word problems: 0.051 is exactly 0.001 from 0.05
        // and fails.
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
        // The total would fall further if the changed box disturbed another item, so the score
        // guards the rest of the sheet and the green check the box itself.
        QCOMPARE(m.score, 90 - lost);
        QCOMPARE(m.green[box], lost == 0);
    }

    void exponentTooLargeForSixteenBitsFailsItsItems()
    {
        Exercise e = Fixture();
        // Both exponents are beyond 32767. The typed answers of about 1/3 would still suit so high
        // a power, so the points are lost because the exponent is not accepted, not because the
        // values are off.
        e.label12 = "40000";
        e.label19 = "1e999";
        const Marks m = Mark(RightAnswers(), e);
        QCOMPARE(m.points[2], 5);  // only the conclusion
        QCOMPARE(m.points[3], 0);
    }

    // ----- the lab window -----

    // n, or kRefused where no exponent is read.
    void labExponents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::newRow("half to even down") << "2.5" << 2;
        QTest::newRow("half to even up") << "3.5" << 4;
        // Unlike the answer boxes, the lab reads letters as 0, so they give the exponent 0 and are
        // not refused.
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("lowest") << "-32768" << -32768;
        QTest::newRow("too large") << "32768" << kRefused;
        QTest::newRow("beyond doubles") << "1e999" << kRefused;
        QTest::newRow("full-width digit") << QString::fromUtf8("\uFF12") << 2;
        QTest::newRow("ideographic blanks") << QString::fromUtf8("\u30002\u3000") << 2;
        QTest::newRow("full-width minus") << QString::fromUtf8("\uFF0D1") << -1;
        QTest::newRow("full-width, too large") << QString::fromUtf8("\uFF13\uFF12\uFF17\uFF16\uFF18") << kRefused;
        QTest::newRow("full-width lowest") << QString::fromUtf8("\uFF0D\uFF13\uFF12\uFF17\uFF16\uFF18") << -32768;
    }
    void labExponents()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        const auto e = Exponent(text);
        // The marker for a refusal lies far below -32768, the lowest exponent expected here, so it
        // cannot be mistaken for one. An accepted exponent is dereferenced only in the other
        // branch.
        if (n == kRefused) QVERIFY(!e);
        else QCOMPARE(*e, n);
    }

    void labPowerAndState()
    {
        const Mat3 p{{{0.5, 0.25, 0.25}, {0.25, 0.5, 0.25}, {0.25, 0.25, 0.5}}};
        const auto r = LabPower(p, 50);
        QVERIFY(r);
        for (const auto& row : *r)
            for (double v : row) QCOMPARE(TrimBlanks(SignedText(v)), QStringLiteral(".3333"));
        // Zero steps must give back the start vector itself.
        const auto y = LabState(p, Vec3{1, 0, 0}, 0);
        QVERIFY(y);
        QCOMPARE((*y)[0], 1.0);
        // Entries above 1 raised high leave the doubles.
        const Mat3 big{{{1e200, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        // The second power already needs 1e400, past the largest double of about 1.8e308, so there
        // is no result to show. The state must be refused as well, although it starts from small
        // numbers.
        QVERIFY(!LabPower(big, 5));
        QVERIFY(!LabState(big, Vec3{1, 0, 0}, 5));
    }

    // Results are shown to four decimals, halves away from zero on both sides
    // of zero: x_0 = x0 shows each typed entry rounded.
    void labFourDecimals_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("shown");
        QTest::newRow("up") << 0.66666 << ".6667";
        QTest::newRow("half away from zero") << -0.12345 << "-.1235";
        QTest::newRow("minus one stays whole") << -1.0 << "-1";
        QTest::newRow("minus a third") << -1.0 / 3 << "-.3333";
        QTest::newRow("minus a quarter") << -0.25 << "-.25";
        QTest::newRow("positive half") << 0.00005 << ".0001";
        // Rounding gives a zero that came from a negative number; it must be shown without the
        // minus.
        QTest::newRow("tiny negative shows no sign") << -0.00004 << "0";
    }
    void labFourDecimals()
    {
        QFETCH(double, v);
        QFETCH(QString, shown);
        // The matrix can be all zeros because no step is taken: only the rounding acts on the
        // typed entry.
        const Mat3 p{};
        const auto y = LabState(p, Vec3{v, 0, 0}, 0);
        QVERIFY(y);
        QCOMPARE(TrimBlanks(SignedText((*y)[0])), shown);
        // A power shows its entries the same way: (-1)^1 and (-1/3)^1.
        const Mat3 q{{{v, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        // The exponent 1 leaves the entry as typed, so any difference in the text comes from
        // rounding and not from the multiplication.
        QCOMPARE(TrimBlanks(SignedText((*LabPower(q, 1))[0][0])), shown);
    }
};

// Runs with a core application only, without a display, which is enough since the tests pass texts
// and numbers and open no window.
QTEST_GUILESS_MAIN(TestMarkovTasks)
#include "tst_markov_tasks.moc"

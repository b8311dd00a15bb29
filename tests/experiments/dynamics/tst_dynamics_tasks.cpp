/*
 * Checks the generation and marking of a six-task sheet on planar linear dynamics, along with the
 * eigenvalue code behind it. Table tests replace the random source by a scripted one or hand a
 * marker fixed boxes, then compare draws, points and green boxes with worked values. The
 * sheet-wide tests seed the source, let Generate draw the labels, have truth::Solve work out
 * answers from those labels alone, and pass the answers to Submit. Checks and Expected predict the
 * score when chosen boxes are spoilt. The draws share one random source, so it must be seeded or
 * scripted before the first draw, and the order of draws decides the sheet.
 */
#include "exactkit.h"
#include "experiments/dynamics/maths/dynamics_lab.h"
#include "experiments/dynamics/maths/dynamics_tasks.h"
#include "shell/maths/numbers.h"
#include "support_dynamics.h"

#include <QSet>
#include <QTest>
#include <functional>

using namespace dyn;

// Lets Mat2 be a column type in addColumn and QFETCH, which carry their values through QVariant;
// eigenPairs needs this.
Q_DECLARE_METATYPE(dyn::Mat2)

static QStringList Boxes(std::initializer_list<const char*> texts)
{
    // The texts are decoded as UTF-8 because several rows hold full-width digits, ideographic
    // blanks and Chinese words, which a Latin-1 reading would break into other characters.
    QStringList l;
    for (const char* t : texts) l << QString::fromUtf8(t);
    return l;
}


// One generate of the sheet, as its labels show it: Label1(0..23).
struct Generated {
    // Labels 0 to 11 are the matrices of tasks 1 to 3, four each and row by row, and 12 to 15 the
    // matrix of task 4. Labels 16 to 23 are a, b, d, a, d, the signed percentage of d - 1, b and
    // p0.
    QStringList labels;
    // The order and pcrit are not among the labels, yet the markers need them, so they travel
    // beside the labels from Generate to Submit.
    int order = 0;
    double pcrit = 0;
};

static Generated Generate()
{
    // The calls below draw from one random stream. Moving one of them, say DrawOrder before
    // DrawBasis, would give a seed another sheet.
    Generated g;
    const Blocks mat = SetMat();
    const int basis = DrawBasis();
    g.order = DrawOrder();
    for (int t = 1; t <= 3; ++t) {
        // The order decides which of the three drawn blocks task t shows. Submit calls KindOfTask
        // with the same order, so the kind it marks against belongs to the block shown here.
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
    // pcrit is kept as SetT6 returned it, since no label exists from which Submit could read it
    // back.
    g.pcrit = m.pcrit;
    return g;
}

// Submit on the generated sheet: the six markers, boxes Text1(0..53).
static Mark Submit(const Generated& g, const QStringList& boxes)
{
    // The markers get the numbers read back from the label texts, not the doubles that were drawn,
    // so marking rests on what the sheet displays.
    auto n = [&](int i) { return NumericValue(g.labels[i]); };
    auto matrix = [&](int first) { return Mat2{{{n(first), n(first + 1)}, {n(first + 2), n(first + 3)}}}; };
    Mark all;
    // Flags are appended in task order, so green[i] belongs to box i only while the markers are
    // added in this sequence and each returns one flag per box: 4 * 11 + 3 + 7 = 54.
    auto add = [&](const Mark& m) {
        all.points += m.points;
        all.green.insert(all.green.end(), m.green.begin(), m.green.end());
    };
    // Task t reads four labels from 4(t - 1) and eleven boxes from 11(t - 1). Task 2, for example,
    // takes labels 4 to 7 and boxes 11 to 21.
    for (int t = 1; t <= 3; ++t)
        add(MarkDiagonal(matrix(4 * (t - 1)), KindOfTask(g.order, t), boxes.mid(11 * (t - 1), 11)));
    // MarkTask4 wants an Eigen to work with; nothing here reads it afterwards.
    Eigen e;
    add(MarkTask4(matrix(12), e, boxes.mid(33, 11)));
    add(MarkTask5(boxes.mid(44, 3)));
    // Labels 16, 17, 18 and 23 are a, b, d and p0. Their repeats at 19, 20 and 22 and the
    // percentage at 21 are for display and are not read back.
    add(MarkTask6(n(16), n(17), n(18), n(23), g.pcrit, boxes.mid(47, 7)));
    return all;
}

// The checks of the sheet: the boxes each reads, the boxes it turns green and
// its points. In tasks 1 to 4 nine one-point checks that all pass give 10.
struct Check {
    int task;  // 0..3 the matrix tasks; 4 and 5 tasks 5 and 6
    // Box numbers count over the whole sheet, 0 to 53. A check can read a box it does not turn
    // green: the second eigenvalue's check also reads the first eigenvalue.
    QList<int> reads;
    QList<int> greens;
    int points;
};
static const QList<Check>& Checks()
{
    // The table is built on the first call and shared by the later ones. Its full score is 4 * 10
    // + 3 * 5 + 4 * 6 + 3 * 7 = 100.
    static const QList<Check> checks = [] {
        QList<Check> c;
        for (int t = 0; t < 4; ++t) {
            // From b on, a matrix task has two eigenvalues, two vectors of two components, two
            // bases, the kind and two line or slope boxes. Vectors and bases depend on the
            // eigenvalue typed for them, so spoiling box b fails four checks: both eigenvalues,
            // the first vector and the first base.
            const int b = 11 * t;
            c << Check{t, {b}, {b}, 1} << Check{t, {b, b + 1}, {b + 1}, 1}
              << Check{t, {b, b + 2, b + 3}, {b + 2, b + 3}, 1} << Check{t, {b + 1, b + 4, b + 5}, {b + 4, b + 5}, 1}
              << Check{t, {b, b + 6}, {b + 6}, 1} << Check{t, {b + 1, b + 7}, {b + 7}, 1};
            for (int i = 8; i <= 10; ++i) c << Check{t, {b + i}, {b + i}, 1};
        }
        for (int i = 44; i <= 46; ++i) c << Check{4, {i}, {i}, 5};
        c << Check{5, {47}, {47}, 6} << Check{5, {47, 48}, {48}, 6};
        // Boxes 49 and 50 give 6 points each, boxes 51 to 53 give 7 each.
        for (int i = 49; i <= 53; ++i) c << Check{5, {i}, {i}, i < 51 ? 6 : 7};
        return c;
    }();
    return checks;
}

// The score and green boxes of a sheet whose boxes are right but for those in
// `broken`, which hold no number.
static Mark Expected(const QSet<int>& broken)
{
    // Only for boxes that hold no number. A wrong number is another case: a first eigenvalue that
    // is wrong but readable still lets the second one pass.
    Mark m;
    m.green.assign(54, false);
    int passed[4] = {};
    for (const Check& c : Checks()) {
        bool ok = true;
        // One broken box among those read fails the whole check, and then none of its boxes turns
        // green.
        for (int b : c.reads) ok = ok && !broken.contains(b);
        if (!ok) continue;
        for (int b : c.greens) m.green[b] = true;
        if (c.task < 4) ++passed[c.task];
        else m.points += c.points;
    }
    // The tenth point needs all nine checks of a task. With only box 0 broken four checks fail and
    // five pass, so task 1 gives 5 and the sheet 95; with only box 8 broken eight pass, giving 8
    // and 98.
    for (int n : passed) m.points += n == 9 ? 10 : n;
    return m;
}

// The boxes read as numbers: all but the line boxes of tasks 1 to 3 and task
// 5's relations. Task 6's "=p" and ">p" boxes hold a sign before theirs.
static QList<int> NumericBoxes()
{
    QList<int> boxes;
    for (int i = 0; i < 54; ++i) {
        // Offsets 9 and 10 hold line equations in tasks 1 to 3, that is boxes 9, 10, 20, 21, 31
        // and 32. In task 4 the same offsets hold slopes, which are numbers, hence the limit i <
        // 33. That leaves 45 boxes.
        const bool line = i < 33 && i % 11 >= 9;
        if (!line && (i < 44 || i > 46)) boxes << i;
    }
    return boxes;
}
static QString SignOf(const QString& answer)
{
    // Gives the one leading sign, or an empty string for a plain number, so callers can cut off
    // size() characters and put the sign back without treating the two cases apart.
    return answer.startsWith(u'=') || answer.startsWith(u'>') ? answer.left(1) : QString();
}

// A slot ending in _data fills the table that the slot without the ending reads back through
// QFETCH, once per row. The column names and types in such a pair must agree, or the fetch fails
// at run time.
class TestDynamicsTasks : public QObject {
    Q_OBJECT
private slots:
    // Random() values for the blocks: S(x) draws x from the range 0.20 .. 1.00,
    // L(x) from 1.00 .. 4.00; a drawn 1.00 is drawn again.
    void diagonalBlocks_data()
    {
        // The arguments are the width of the range, its low end and the value wanted. Scripting
        // the raw random number this way ties the test to the formula low + width * r.
        auto S = [](double x) { return Rounded(0.8, 0.2, x); };
        auto L = [](double x) { return Rounded(3, 1, x); };
        QTest::addColumn<QList<double>>("script");
        QTest::addColumn<QList<double>>("entries");  // attractor, repeller, saddle diagonals
        // The draws come in the order attractor pair, repeller pair, then the saddle's value above
        // 1 and its value below 1.
        QTest::newRow("distinct") << QList<double>{S(0.3), S(0.8), L(2.5), L(3.1), L(4.0), S(0.2)}
                                  << QList<double>{0.3, 0.8, 2.5, 3.1, 4.0, 0.2};
        // An equal pair is settled without a further draw: the second value stays and the first is
        // replaced. Here 0.5 and 0.5 become 0.6 and 0.5, while 0.37 twice becomes 0.5 and 0.37, so
        // the substitute differs from the value kept.
        QTest::newRow("equal attractor 0.5") << QList<double>{S(0.5), S(0.5), L(2.5), L(3.1), L(1.01), S(0.99)}
                                             << QList<double>{0.6, 0.5, 2.5, 3.1, 1.01, 0.99};
        QTest::newRow("equal attractor 0.37") << QList<double>{S(0.37), S(0.37), L(1.2), L(1.2), L(2), S(0.5)}
                                              << QList<double>{0.5, 0.37, 1.4, 1.2, 2, 0.5};
        // The repeller does the same with its own substitutes: 2.5 twice becomes 1.2 and 2.5, and
        // 1.2 twice, in the row above, becomes 1.4 and 1.2.
        QTest::newRow("equal repeller 2.5") << QList<double>{S(0.99), S(0.2), L(2.5), L(2.5), L(3), S(0.9)}
                                            << QList<double>{0.99, 0.2, 1.2, 2.5, 3, 0.9};
        // Nine scripted values yield six entries, because three of them are a 1.00 that is thrown
        // away: one in the attractor and two in a row in the repeller.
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
        // The script must be in place before SetMat draws and must outlive the call, so r is a
        // named local and not a temporary.
        ScriptedRandom r(std::vector<double>(script.begin(), script.end()));
        const Blocks m = SetMat();
        // Using exactly the scripted number of values shows that neither a redraw too many nor one
        // too few took place, which the entries alone would not reveal.
        QCOMPARE(r.drawn(), script.size());
        // The three 2x2 blocks stand side by side in two rows and six columns, so the diagonal of
        // block k sits at [0][2k] and [1][2k + 1].
        const double got[6] = {m[0][0], m[1][1], m[0][2], m[1][3], m[0][4], m[1][5]};
        for (int i = 0; i < 6; ++i) QCOMPARE(got[i], entries[i]);
        // QCOMPARE's tolerance for doubles is relative, so against 0.0 it asks for an exact zero.
        QCOMPARE(m[0][1] + m[1][0] + m[0][3] + m[1][2] + m[0][5] + m[1][4], 0.0);
    }

    void everyOrderShowsEachKindOnce()
    {
        for (int order = 1; order <= 6; ++order) {
            QSet<int> kinds;
            for (int t = 1; t <= 3; ++t) kinds << KindOfTask(order, t);
            // A set drops repeats, so equality with {1, 2, 3} means the three tasks show three
            // different kinds.
            QCOMPARE(kinds, (QSet<int>{1, 2, 3}));
        }
        // The ends and the middle of the random range fit 1 + floor(6r): 0 gives 1, 0.99999 gives
        // 1 + 5 = 6 and 0.5 gives 1 + 3 = 4.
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
        // Trace and determinant confirm such a row by hand: 0.7 + 0.1 = 0.8 = 0.5 + 0.3, and 0.7 *
        // 0.1 + 0.2 * 0.4 = 0.15 = 0.5 * 0.3.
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
        // The entries are compared as label texts, which also pins how they are shown: rounding
        // noise such as 0.7000000000000001 must not reach a label.
        QCOMPARE((QStringList{GeneralText(A[0][0]), GeneralText(A[0][1]), GeneralText(A[1][0]),
                              GeneralText(A[1][1])}),
                 labels);
        Eigen e;
        QVERIFY(Tezhengzhi(A, e));
        // The larger eigenvalue comes first whatever the order of d1 and d2. The P4 row, with 0.2
        // before 2.0, is the one that needs the swap.
        QCOMPARE(e.E[0][2], std::max(d1, d2));
        QCOMPARE(e.E[1][2], std::min(d1, d2));
    }

    void task4Eigenvalues_data()
    {
        auto E = [](double x) { return Rounded(1.8, 0.2, x); };  // 0.2 + 1.8 r in hundredths
        QTest::addColumn<QList<double>>("script");
        QTest::addColumn<double>("d1");
        QTest::addColumn<double>("d2");
        // Only the second value is drawn again when it equals the first; the first 1.1 is kept.
        QTest::newRow("equal drawn again") << QList<double>{E(1.1), E(1.1), E(0.56)} << 1.1 << 0.56;
        QTest::newRow("first is one") << QList<double>{E(1), E(1.1), E(0.56)} << 1.1 << 0.56;
        // The redraw repeats as long as needed: two ones in a row are thrown away before 2.00 is
        // taken.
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
            // With 0.7 the two eigenvalues would stay equal, with 1.0 both would stay one. Each
            // scripted source ends with its turn of the loop, so the next starts afresh.
            ScriptedRandom same({Rounded(1.8, 0.2, x)});  // never anything else: the loops still end
            const auto [e1, e2] = DrawTask4Eigenvalues();
            // Only the properties the sheet depends on are checked, not which values are used once
            // the redraws give up.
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
        // Seven draws are two pairs for a and b, one d and two tries for p0. A rejected pair is
        // replaced as a whole, not just its b.
        QCOMPARE(r.drawn(), 7);
        QCOMPARE(m.a, 0.5);
        QCOMPARE(m.b, 0.4);
        QCOMPARE(m.d, 1.1);
        QCOMPARE(m.p0, 0.1);
        // pcrit = (1 - a)(d - 1)/b = 0.5 * 0.1/0.4 = 0.125. The p0 of 0.1 lies below it.
        QCOMPARE(m.pcrit, 0.125);
        // A positive percentage has a blank where a negative one has its minus. In doubles (1.1 -
        // 1) * 100 is slightly more than 10, and the text must still read 10.
        QCOMPARE(SignedText((m.d - 1) * 100), QStringLiteral(" 10"));
    }

    void pcritIsTruncated()
    {
        // (1 - 0.41)(1.39 - 1)/0.27 = 0.85222...; p0 0.1 at once.
        ScriptedRandom r({Cut(0.35, 0.25, 0.41), Cut(0.35, 0.25, 0.27), Cut(0.3, 1.1, 1.39), Cut(0.3, 0.1, 0.1)});
        // Four decimals are kept. The discriminant (0.41 + 1.39)^2 - 4(0.5699 + 0.27 * 0.1) is
        // about 0.85, so the first p0 is accepted and the four scripted values are enough.
        QCOMPARE(SetT6().pcrit, 0.8522);
    }

    void levelPopulationsDrawnAgain()
    {
        // a 0.5, b 0.25, d 1.1: pcrit = 0.5 * 0.1 / 0.25 = 0.2 exactly. p0 = 0.2 would keep both
        // populations level, where neither growth nor decline is right: p0 is drawn again.
        ScriptedRandom r({Cut(0.35, 0.25, 0.5), Cut(0.35, 0.25, 0.25), Cut(0.3, 1.1, 1.1), Cut(0.3, 0.1, 0.2),
                          Cut(0.3, 0.1, 0.21)});
        const Model m = SetT6();
        // The fifth draw is due to p0 = pcrit alone: with p0 = 0.2 the discriminant is 2.56 -
        // 4(0.55 + 0.05) = 0.16, which is positive and would have been accepted.
        QCOMPARE(r.drawn(), 5);
        QCOMPARE(m.pcrit, 0.2);
        QCOMPARE(m.p0, 0.21);
    }

    // The four-decimal roundings of these values are the shared helper's rows.
    void cutHundredths_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("cut");
        // The cut goes toward zero for both signs, so 2/3 and -2/3 give 0.66 and -0.66; a floor
        // would turn the second into -0.67.
        QTest::newRow("2/3") << 2.0 / 3 << 0.66;
        QTest::newRow("-2/3") << -2.0 / 3 << -0.66;
        // The value is rounded to four decimals before the cut: 0.4999999 becomes 0.5000 and stays
        // 0.5, where a direct cut would give 0.49.
        QTest::newRow("almost a half") << 0.4999999 << 0.5;
        QTest::newRow("-0.3722813") << -0.3722813 << -0.37;
        QTest::newRow("zero") << 0.0 << 0.0;
        // Such a value has no hundredths to cut and does not fit an integer type, so it must come
        // back unchanged, as must the infinity below.
        QTest::newRow("too large to cut") << 1e300 << 1e300;
        QTest::newRow("infinite") << -HUGE_VAL << -HUGE_VAL;
    }
    void cutHundredths()
    {
        QFETCH(double, x);
        QFETCH(double, cut);
        // The comparison is by bits because QCOMPARE would let a small relative difference between
        // doubles pass.
        COMPARE_BITS(CutHundredths(x), cut);
    }
    // NaN equals nothing, not even itself, so it cannot be a row of the table above and is tested
    // with isnan.
    void cutHundredthsKeepsNaN() { QVERIFY(std::isnan(CutHundredths(std::nan("")))); }

    // The eigenvalue and eigenvector checks shared by the diagonal blocks of
    // tasks 1 to 3 and the full matrix of task 4.
    void eigenPairs_data()
    {
        // Boxes are listed as both eigenvalues, the first vector, the second vector and the two
        // bases. The passed column names the green ones by index.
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
        // Either eigenvalue may come first, as long as the vectors and bases follow the same
        // order.
        QTest::newRow("diagonal block, swapped order") << diag << 0.3 << 0.8
                                                       << Boxes({"0.8", "0.3", "0", "1", "1", "0", "0.8", "0.3"}) << 6
                                                       << "01234567";
        // Only the repeated eigenvalue loses its point. The second vector and base are checked
        // against the 0.3 typed for them, and against that they are right.
        QTest::newRow("diagonal block, second repeats first") << diag << 0.3 << 0.8
                                                              << Boxes({"0.3", "0.3", "1", "0", "1", "0", "0.3", "0.3"})
                                                              << 5 << "0234567";
        QTest::newRow("task-4 matrix, all right") << full << 3.0 << 1.0
                                                  << Boxes({"3", "1", "1", "1", "2", "-2", "3", "1"}) << 6 << "01234567";
        // (0, 0) satisfies Av = lv for any l and is refused for that reason. (1, 1) belongs to 3,
        // not to the 1 typed as second eigenvalue.
        QTest::newRow("task-4 matrix, zero vector and wrong vector") << full << 3.0 << 1.0
                                                                     << Boxes({"3", "1", "0", "0", "1", "1", "3", "1"})
                                                                     << 4 << "0167";
        // The bases do equal the eigenvalues typed above them, but a base of 0 is not credited, so
        // a sheet of zeros earns nothing.
        QTest::newRow("task-4 matrix, zero repeats pass nothing") << full << 3.0 << 1.0
                                                                  << Boxes({"0", "0", "", "", "", "", "0", "0"}) << 0 << "";
        // [[2, 3], [1, 4]]: 5 along (1, 1), 1 along (3, -1), that is (1, -1/3).
        const Mat2 third{{{2, 3}, {1, 4}}};
        QTest::newRow("eigenvector with a fraction component")
            << third << 5.0 << 1.0 << Boxes({"5", "1", "1", "1", "1", "-1/3", "10/2", "1"}) << 6 << "01234567";
        QTest::newRow("eigenvector in full-width digits")
            << third << 5.0 << 1.0 << Boxes({"5", "1", "1", "1", "３", "－１", "5", "1"}) << 6 << "01234567";
        // The 1/3 in place of 1 costs three checks: the eigenvalue, the vector, since (1, -1) is
        // no eigenvector for 1/3, and the base, since 1 differs from the 1/3 typed above. 5/1
        // passes as 5.
        QTest::newRow("a fraction is not its numerator")
            << third << 5.0 << 1.0 << Boxes({"5/1", "1/3", "1", "1", "1", "-1", "5", "1"}) << 3 << "0236";
        // A first eigenvalue that is no number fails every check that reads
        // it, the second eigenvalue's among them; an empty box reads 0.
        QTest::newRow("first eigenvalue no number") << third << 5.0 << 1.0
                                                    << Boxes({"5abc", "1", "1", "1", "1", "-1/3", "5", "1"}) << 2 << "457";
        // The blank makes 1 .0 unreadable; it is not shortened to 1. The first vector loses its
        // one point and the other checks do not notice.
        QTest::newRow("eigenvector with a blank inside") << third << 5.0 << 1.0
                                                         << Boxes({"5", "1", "1 .0", "1", "1", "-1/3", "5", "1"}) << 5
                                                         << "014567";
        QTest::newRow("empty eigenvector entry reads 0") << diag << 0.3 << 0.8
                                                         << Boxes({"0.3", "0.8", "1", "", "", "1", "0.3", "0.8"}) << 6
                                                         << "01234567";
        QTest::newRow("base that is no number") << diag << 0.3 << 0.8
                                                << Boxes({"0.3", "0.8", "1", "0", "0", "1", "0.3abc", "0.8 0"}) << 4
                                                << "012345";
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
        // Eleven flags come back although eight boxes are passed in, one for each box of a matrix
        // task. The rows expect offsets 8 to 10 to stay unset here.
        QCOMPARE(int(m.green.size()), 11);
        QString got;
        // Base 16 keeps one character per box, so offset 10 becomes a and the passed strings stay
        // unambiguous.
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
        // Offset 8 is the kind, 9 the line of attraction and 10 the line of repulsion, with 0 for
        // no such line. The smaller eigenvalue 0.3 belongs to the x axis, hence y=0; an attractor
        // has no line of repulsion.
        QTest::newRow("attractor full") << 0.3 << 0.8 << 1
                                        << Boxes({"0.3", "0.8", "1", "0", "0", "1", "0.3", "0.8", "1", "y=0", "0"}) << 10
                                        << "0123456789a";
        QTest::newRow("order swapped, spelled differently")
            << 0.3 << 0.8 << 1 << Boxes({".8", "0.30", "0", "-2", "0.5", "0", "0.8", "0.3", " 1.0", " y = 0 ", "0"})
            << 10 << "0123456789a";
        // Eight of the nine checks pass and give 8 points; the extra point comes only with all
        // nine.
        QTest::newRow("same eigenvalue twice") << 0.3 << 0.8 << 1
                                               << Boxes({"0.3", "0.3", "1", "0", "1", "0", "0.3", "0.3", "1", "y=0", "0"})
                                               << 8 << "023456789a";
        // The base 0.5 passes because it matches the eigenvalue typed, even though that eigenvalue
        // is wrong. Line boxes are strict: Y=0 is not y=0, and an empty box does not count as 0.
        QTest::newRow("wrong first eigenvalue") << 0.3 << 0.8 << 1
                                                << Boxes({"0.5", "0.8", "1", "0", "0", "1", "0.5", "0", "2", "Y=0", ""})
                                                << 3 << "1456";
        QTest::newRow("lines in full-width letters, ideographic blanks")
            << 0.3 << 0.8 << 1
            << (Boxes({"0.3", "0.8", "1", "0", "0", "1", "0.3", "0.8", "1"}) << QString::fromUtf8("\u3000\uFF59 =\u30000")
                                                                               << "0")
            << 10 << "0123456789a";
        // The line boxes compare text, not value: 0.0 is refused where 0 is the answer.
        QTest::newRow("zero vectors, lines wrong") << 0.3 << 0.8 << 1
                                                   << Boxes({"0.3", "0.8", "0", "0", "1", "1", "", "", "", "x=0", "0.0"})
                                                   << 2 << "01";
        // For a repeller the line of repulsion follows the larger eigenvalue: 3.5 on the x axis
        // gives y=0, and in the next row 3.5 on the y axis gives x=0.
        QTest::newRow("repeller lines") << 3.5 << 1.2 << 2
                                        << Boxes({"3.5", "1.2", "1", "0", "0", "1", "3.5", "1.2", "2", "0", "y=0"})
                                        << 10 << "0123456789a";
        QTest::newRow("repeller other way") << 1.2 << 3.5 << 2 << Boxes({"", "", "", "", "", "", "", "", "", "0", "x=0"})
                                            << 2 << "9a";
        // A saddle has both lines. The value below 1 stands on the y axis and attracts along x=0,
        // the value above 1 repels along y=0.
        QTest::newRow("saddle") << 2.4 << 0.6 << 3 << Boxes({"", "", "", "", "", "", "", "", "3", "x=0", "y=0"}) << 3
                                << "89a";
        QTest::newRow("saddle next to one") << 1.01 << 0.99 << 3
                                            << Boxes({"1.01", "0.99", "1", "0", "0", "1", "1.01", "0.99", "3", "x=0", "y=0"})
                                            << 10 << "0123456789a";
        // 1e999 is beyond the range of a double, so a base repeating it earns nothing either. The
        // list is shorter than eleven boxes; the marker must cope with absent ones.
        QTest::newRow("huge number") << 0.3 << 0.8 << 1 << Boxes({"1e999", "", "1e999", "0", "", "", "1e999"}) << 0
                                     << "";
        QTest::newRow("saddle typed as fractions")
            << 2.15 << 0.52 << 3
            << Boxes({"43/20", "13/25", "1/3", "0/3", "0", "2", "43/20", "13/25", "6/2", "x=0", "y=0"}) << 10
            << "0123456789a";
        // 3.92/2 is 1.96, which fails the eigenvalue, its vector and its base. The second
        // eigenvalue still passes, since the first is a number and differs from it.
        QTest::newRow("numerator only is another value")
            << 3.92 << 1.2 << 2 << Boxes({"3.92/2", "1.2", "1", "0", "0", "1", "3.92", "1.2", "2", "0", "y=0"}) << 6
            << "145789a";
        QTest::newRow("kind spelled otherwise") << 0.3 << 0.8 << 1
                                                << Boxes({"", "", "", "", "", "", "", "", "２/2", "", ""})
                                                << 1 << "8";
        QTest::newRow("kind followed by letters")
            << 0.3 << 0.8 << 1 << Boxes({"", "", "", "", "", "", "", "", "1abc", "", ""}) << 0 << "";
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
        // For basis 1 the vectors are (1, -1) for 0.5 and (1, -2) for 0.3. Offset 9 takes the
        // slope of the smaller eigenvalue's vector, -2, and offset 10 is 0 because nothing repels.
        QTest::newRow("full") << 1 << 0.5 << 0.3
                              << Boxes({"0.5", "0.3", "1", "-1", "-1", "2", "0.5", "0.3", "1", "-2", "0"}) << 10
                              << "0123456789a";
        // Multiples of a vector count, as (-0.5, 1) does for (1, -2). The slope still belongs to
        // the smaller eigenvalue when that one is typed first, and -1.9995 is within 0.001 of -2.
        QTest::newRow("other order and multiples")
            << 1 << 0.5 << 0.3 << Boxes({".3", "0.50", "-0.5", "1", "2", "-2", "0.3", "0.5", "1", "-1.9995", "0"}) << 10
            << "0123456789a";
        // Eigenvalues have no tolerance, so 0.5001 fails, while slopes have a narrow one that
        // -1.998 misses by being 0.002 off.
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
        // (2, -1) for 0.8 and (-3, 2) for 0.4, typed with a first component 1.
        QTest::newRow("fractions") << 2 << 0.8 << 0.4
                                   << Boxes({"4/5", "2/5", "1", "-1/2", "1", "-2/3", "4/5", "2/5", "1", "-2/3", "0/3"})
                                   << 10 << "0123456789a";
        QTest::newRow("slope not in lowest terms") << 2 << 0.8 << 0.4
                                                   << Boxes({"", "", "", "", "", "", "", "", "1", "-4/6", "0"}) << 3
                                                   << "89a";
        QTest::newRow("slopes that are no numbers")
            << 2 << 0.8 << 0.4 << Boxes({"", "", "", "", "", "", "", "", "1", "-2/3abc", "存在"}) << 1
            << "8";
        // A box of blanks counts as empty, and an empty slope box is not taken for 0, though an
        // empty vector component is.
        QTest::newRow("slope of blanks is empty")
            << 2 << 0.8 << 0.4 << Boxes({"", "", "", "", "", "", "", "", "1", "-0.667", " \u3000"})
            << 2 << "89";
        // With 1.5 above 1 and 0.3 below it both slopes are asked for: -2 from (1, -2) and -1 from
        // (1, -1).
        QTest::newRow("saddle") << 1 << 1.5 << 0.3 << Boxes({"", "", "", "", "", "", "", "", "3", "-2", "-1"}) << 3
                                << "89a";
        // v1 = (3, -2): slope -2/3 rounds to -0.6667; -0.66 is 0.0067 off.
        QTest::newRow("repeller") << 4 << 1.5 << 1.2 << Boxes({"", "", "", "", "", "", "", "", "2", "0", "-0.6667"})
                                  << 3 << "89a";
        QTest::newRow("repeller, cut slope") << 4 << 1.5 << 1.2
                                             << Boxes({"", "", "", "", "", "", "", "", "2", "0", "-0.66"}) << 2 << "89";
        // Both answers lie exactly 0.001 from -2 and 0, and neither passes: the band excludes its
        // edge.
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
        // One blank between sign and number is allowed, and the Chinese words for "greater than"
        // stand for the > sign.
        QTest::newRow("spaced and in words") << Boxes({"  = 1 ", "大于1", "< 1"}) << 15;
        // Two blanks inside, a missing sign and "greater than" where "less than" is right each
        // fail.
        QTest::newRow("two blanks, bare, a word for another") << Boxes({"=  1", "1", "大于1"}) << 0;
        QTest::newRow("full width, as an input method types") << Boxes({"＝１", "大于１", "＜1"}) << 15;
        QTest::newRow("an ideographic blank inside") << Boxes({"=\u30001", "＞　１", "<1"}) << 15;
        // Each box has its own relation, so only the middle one, unchanged by the swap, keeps its
        // 5 points.
        QTest::newRow("swapped") << Boxes({"<1", ">1", "=1"}) << 5;
        QTest::newRow("every Unicode blank around")
            << QStringList{QString::fromUtf8("\u3000=1\u3000"), QString::fromUtf8("\t大于1\u00A0"), QString::fromUtf8("< 1\u3000")}
            << 15;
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
        // With a = 0.5, b = 0.4, d = 1.1 and p0 = 0.1 the eigenvalues are 0.8 plus or minus half
        // the root of 0.2, about 1.0236 and 0.5764. As p0 is below 0.125 both populations take 1,
        // and the ratio is 0.5/0.4 = 1.25.
        QTest::newRow("full") << 0.1 << Boxes({"1.024", "0.5764", "1", "1", "=0.125", "1.25", ">0.125"}) << 45 << "0123456";
        // The eigenvalues may be swapped, the ratio may be inverted to 0.8, and 0.1254 is within
        // 0.001 of pcrit.
        QTest::newRow("spelled otherwise") << 0.1 << Boxes({"0.576", "1.0236", " 1", "1.0", " = 0.125", "0.8", " >0.1254"})
                                           << 45 << "0123456";
        // 1.024 is 0.0004 off 1.0236068: the second box takes the same band as the first.
        QTest::newRow("same band in both boxes") << 0.1 << Boxes({"0.576", "1.024", "0", "", "=0.1254", "1.309", ">=0.125"})
                                                 << 19 << "014";
        QTest::newRow("second band is strict") << 0.1 << Boxes({"", "1.0247", "", "", "", "", ""}) << 0 << "";
        QTest::newRow("same value twice") << 0.1 << Boxes({"1.0236", "1.0236"}) << 6 << "0";
        // With p0 = 0.2 above 0.125 the right answer is 0 for both populations, and a box left
        // empty must not earn it. The bare 0.125 fails because its sign is missing.
        QTest::newRow("decline needs a typed 0") << 0.2 << Boxes({"", "", "0", "", "0.125", "", "0.125"}) << 6 << "2";
        QTest::newRow("decline, blanks are empty") << 0.2 << Boxes({"", "", " ", "0"}) << 6 << "3";
        // Each answer sits on the edge of its band, 0.001 from pcrit or 0.01 from the ratio 1.25,
        // and fails.
        QTest::newRow("band edge of pcrit") << 0.1 << Boxes({"", "", "", "", "=0.126", "1.26", ">0.124"}) << 0 << "";
        // r = 1.25 thousand rats per owl: 1250 rats per owl, 0.0008 owls per rat.
        QTest::newRow("ratio in rats per owl") << 0.1 << Boxes({"", "", "", "", "", "1250", ""}) << 7 << "5";
        QTest::newRow("ratio in rats, within 10") << 0.1 << Boxes({"", "", "", "", "", "1259.9", ""}) << 7 << "5";
        QTest::newRow("ratio in rats, 10 off") << 0.1 << Boxes({"", "", "", "", "", "1260", ""}) << 0 << "";
        QTest::newRow("owls per rat") << 0.1 << Boxes({"", "", "", "", "", "0.0008", ""}) << 7 << "5";
        QTest::newRow("owls per rat, 0.00001 off") << 0.1 << Boxes({"", "", "", "", "", "0.00081", ""}) << 0 << "";
        QTest::newRow("ratio left empty") << 0.1 << Boxes({"", "", "", "", "", "", ""}) << 0 << "";
        QTest::newRow("ratio typed 0") << 0.1 << Boxes({"", "", "", "", "", "0", ""}) << 0 << "";
        QTest::newRow("fractions") << 0.1 << Boxes({"1.024", "0.5764", "2/2", "1", "=1/8", "5/4", "> 1/8"}) << 45
                                   << "0123456";
        QTest::newRow("full-width signs and digits")
            << 0.1 << Boxes({"１．０２４", "0.5764", "１", "1", "＝０．１２５", "4/5", "＞0.125"}) << 45 << "0123456";
        // The three unreadable numbers cost 6 + 7 + 7 + 7 in all with box 2 among them, leaving 3
        // * 6 = 18 points.
        QTest::newRow("numbers followed by letters")
            << 0.1 << Boxes({"1.024", "0.5764", "1abc", "1", "=0.125abc", "5/4abc", ">0.125 0"}) << 18 << "013";
        // A sign alone must not be read as a sign followed by 0.
        QTest::newRow("a sign with no number") << 0.1 << Boxes({"", "", "", "", "=", "", ">abc"}) << 0 << "";
        QTest::newRow("a sign twice") << 0.1 << Boxes({"", "", "", "", "==0.125", "", ">>0.125"}) << 0 << "";
        // The second eigenvalue is checked against the first: with no first
        // number it fails too.
        QTest::newRow("first eigenvalue no number") << 0.1 << Boxes({"1.024abc", "0.5764"}) << 0 << "";
        QTest::newRow("decline, a word for 0") << 0.2 << Boxes({"", "", "存在", "abc"}) << 0 << "";
        QTest::newRow("decline as fractions") << 0.2 << Boxes({"", "", "0/2", "０"}) << 12 << "23";
    }
    void task6Marking()
    {
        QFETCH(double, p0);
        QFETCH(QStringList, boxes);
        QFETCH(int, points);
        QFETCH(QString, passed);
        // The model is fixed and only p0 varies by row, so pcrit stays 0.125 while p0 decides
        // between growth and decline.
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
            // Seeding just before Generate makes a sheet depend on its seed alone, so the seed in
            // a failure message is enough to draw it again.
            SeedRandom(seed);
            const Generated g = Generate();
            const truth::Sheet s = truth::Solve(g.labels);
            const QString where = QStringLiteral("seed %1, labels %2: ").arg(seed).arg(g.labels.join(u'|'));
            // A sheet that truth::Solve cannot answer must stop the test here, since its answers
            // would be of no use below.
            QVERIFY2(s.problem.isEmpty(), qPrintable(where + s.problem));
            const Mark right = Submit(g, s.answers);
            QVERIFY2(right.points == 100,
                     qPrintable(where + QStringLiteral("%1 points for %2").arg(right.points).arg(s.answers.join(u'|'))));
            // One box at a time gets a wrong answer while the other 53 stay right, so a lost point
            // can be traced to that box. In a matrix task a single failed check costs 2 points,
            // from 10 to 8.
            for (int i = 0; i < 54; ++i) {
                QStringList boxes = s.answers;
                boxes[i] = s.wrong[i];
                const Mark m = Submit(g, boxes);
                QVERIFY2(m.points == 100 - s.cost[i] && !m.green[i],
                         qPrintable(where + QStringLiteral("box %1 = %2 gives %3 points").arg(i).arg(boxes[i]).arg(m.points)));
            }
        }
    }

    // Over a thousand sheets every number box is read whole: the right values
    // as exact fractions (an eigenvector with a fraction component, the slopes,
    // the critical rate and the ratio), in full-width digits and signs, with
    // blanks around, a plus sign or as a fraction not in lowest terms earn
    // full marks; x/2 is marked as the decimal x/2 is; x followed by letters,
    // x with a blank inside and, where 0 is right, a word fail the checks that
    // read the box and no other.
    void generatedSheetsReadEveryBoxWhole()
    {
        const QList<int> numeric = NumericBoxes();
        // QVERIFY2 returns only from this lambda when it fails, so the seed loop would run on; the
        // currentTestFailed test at the end of the loop stops it.
        auto expect = [](const Mark& got, const Mark& want, const QString& where) {
            QVERIFY2(got.points == want.points && got.green == want.green,
                     qPrintable(where + QStringLiteral(": %1 points, %2 expected").arg(got.points).arg(want.points)));
        };
        for (uint64_t seed = 1; seed <= 1000; ++seed) {
            SeedRandom(seed);
            const Generated g = Generate();
            const truth::Sheet s = truth::Solve(g.labels);
            const QString where = QStringLiteral("seed %1, labels %2").arg(seed).arg(g.labels.join(u'|'));
            QVERIFY2(s.problem.isEmpty(), qPrintable(where + s.problem));
            // Starts from the right answers and replaces just the listed boxes by what f makes of
            // them.
            auto typed = [&](const std::function<QString(int)>& f, const QList<int>& boxes) {
                QStringList t = s.answers;
                for (int b : boxes) t[b] = f(b);
                return t;
            };
            const Mark full = Expected({});

            expect(Submit(g, s.fractions), full, where + " fractions " + s.fractions.join(u'|'));
            expect(Submit(g, typed([&](int b) { return FullWidth(s.answers[b]); }, numeric)), full,
                   where + " full width");

            // Other spellings of the same values: blanks around the box, a
            // plus sign before the number, a fraction not in lowest terms.
            for (const QString how : {QStringLiteral("blanks around"), QStringLiteral("plus sign"),
                                      QStringLiteral("fraction not in lowest terms")}) {
                expect(Submit(g, typed(
                                     [&](int b) {
                                         if (how == QStringLiteral("blanks around"))
                                             return QStringLiteral(" ") + s.answers[b] + QChar(0x3000);
                                         // The sign of the relation boxes is taken off before the
                                         // number is respelled and put back in front; otherwise a
                                         // plus sign or a fraction would be built around the sign.
                                         const QString sign = SignOf(s.answers[b]);
                                         const QString shown = s.answers[b].mid(sign.size());
                                         for (const Spelled& w : Spellings(shown, DecimalValue(shown)))
                                             if (w.how == how) return sign + w.text;
                                         // A value without such a spelling keeps its plain answer,
                                         // which is right as well, so full marks are still
                                         // expected.
                                         return s.answers[b];
                                     },
                                     numeric)),
                       full, where + " " + how);
            }

            // The score of a halved sheet is not worked out in advance: both spellings of x/2 go
            // through Submit and must agree in points and green boxes. A reader that stopped at
            // the slash would see x and differ.
            const Mark halves = Submit(g, typed([&](int b) { return s.answers[b] + "/2"; }, numeric));
            const Mark halfValues = Submit(g, typed(
                                                  [&](int b) {
                                                      const QString sign = SignOf(s.answers[b]);
                                                      const mpq_class v = DecimalValue(s.answers[b].mid(sign.size()));
                                                      // Half of a finite decimal is again a finite
                                                      // decimal, so the result can be dereferenced without
                                                      // a test.
                                                      return sign + *DecimalText(v / 2);
                                                  },
                                                  numeric));
            expect(halves, halfValues, where + " halves");

            const QSet<int> all(numeric.begin(), numeric.end());
            // With every number box unreadable only the text boxes count: two line checks in each
            // of tasks 1 to 3 and task 5, 6 + 15 = 21 points.
            expect(Submit(g, typed([&](int b) { return s.answers[b] + "abc"; }, numeric)), Expected(all),
                   where + " letters after");
            expect(Submit(g, typed([&](int b) { return BlankInside(s.answers[b]); }, numeric)), Expected(all),
                   where + " blank inside");

            // A word where 0 is right is a case of its own: a reader that returned 0 for
            // unreadable text would accept it.
            QList<int> zero;
            for (int b : numeric)
                if (s.answers[b] == "0") zero << b;
            for (const QString& word : {QStringLiteral("abc"), QStringLiteral("存在")})
                expect(Submit(g, typed([&](int) { return word; }, zero)), Expected({zero.begin(), zero.end()}),
                       where + " " + word + " where 0 is right");

            // One box alone, a different one on each sheet.
            const int box = numeric[int(seed % numeric.size())];
            for (const QString& t : {s.answers[box] + "abc", BlankInside(s.answers[box])})
                expect(Submit(g, typed([&](int) { return t; }, {box})), Expected({box}), where + " " + t);
            if (QTest::currentTestFailed()) return;  // one sheet's messages are enough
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
            // The labels are turned into whole hundredths, so the expected ratios come from
            // integer arithmetic and owe nothing to the doubles in the model.
            QVERIFY(truth::Hundredths(GeneralText(m.a), A) && truth::Hundredths(GeneralText(m.b), B) &&
                    truth::Hundredths(GeneralText(m.d), D) && truth::Hundredths(GeneralText(m.p0), P));
            // r = (100 - A)/B, times 1000 for single rats. With a = 0.5 and b = 0.4 this is
            // 50000/40 = 1250 rats per owl.
            const long long rats = 1000 * (100 - A);  // rats per owl = rats / B
            // Only the ratio box is filled and only its flag is read. The stated bool return type
            // turns green[5] into a plain value before the temporary Mark is gone.
            auto marks = [&](const QString& typed) -> bool {
                QStringList boxes(7);
                boxes[5] = typed;
                return MarkTask6(m.a, m.b, m.d, m.p0, m.pcrit, boxes).green[5];
            };
            // For a = 0.5 and b = 0.4 these are 1.25, 0.8, 1250 in whole rats and in hundredths,
            // and 0.0008 owls per rat.
            const QString right[] = {truth::Significant4(100 - A, B), truth::Significant4(B, 100 - A),
                                     truth::DecimalText(rats, B, 0), truth::DecimalText(rats, B, 2),
                                     truth::Significant4(B, rats)};
            // In the same example the first is 1250 + 20 = 1270 and the second 1.1 * 0.0008 =
            // 0.00088; an empty box and 0 must fail too.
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
        // Av = 2v is checked row by row instead of against a fixed vector, so any multiple of (0,
        // 1) would do.
        QCOMPARE(v1[0] * 1 + v1[1] * 0, 2 * v1[0]);
        QCOMPARE(v1[0] * 1 + v1[1] * 2, 2 * v1[1]);
        const EigenSystem diag = Analyse(Mat2{{{2, 0}, {0, 3}}});
        // The larger eigenvalue leads even when it stands second on the diagonal, so v1 is the
        // vector of 3. Here the exact components are fixed, not just the direction.
        QCOMPARE(diag.v1, (std::array<double, 2>{0, 1}));
        QCOMPARE(diag.v2, (std::array<double, 2>{1, 0}));
    }

    // Eigenvalues are the doubles nearest to the exact ones, to the last bit:
    // IEEE's square root is correctly rounded, and a rational's nearest
    // double is worked here from its binary form.
    void eigenvaluesAreTheNearestDoubles_data()
    {
        QTest::addColumn<QStringList>("m");  // a, b, c, d as "p/q"
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("first");   // l1, or the real part
        QTest::addColumn<double>("second");  // l2, or the imaginary part
        // 1 + 2^-53 lies halfway between 1 and the next double, and a tie would go to the even
        // one, 1. The extra 2^-200 tips it upward, which is lost if the sum passes through a
        // double on the way.
        const mpq_class hair = mpq_class(1) + mpq_class(mpz_class(1), mpz_class(1) << 53) +
                               mpq_class(mpz_class(1), mpz_class(1) << 200);
        // 3/2^1076 is 0.75 * 2^-1074, nearer to the smallest subnormal than to 0, so it must not
        // vanish.
        const QString tiny = QString::fromStdString(mpq_class(mpz_class(3), mpz_class(1) << 1076).get_str());
        QTest::newRow("1 + 2^-53 + 2^-200 on the diagonal: up")
            << QStringList{QString::fromStdString(hair.get_str()), "0", "0", "0"} << int(EigenSystem::Kind::Real)
            << 1.0 + std::ldexp(1.0, -52) << 0.0;
        QTest::newRow("three quarters of the smallest subnormal: up")
            << QStringList{tiny, "0", "0", "0"} << int(EigenSystem::Kind::Real) << std::ldexp(1.0, -1074) << 0.0;
        // The characteristic equation is l^2 = 2, so both values are one correctly rounded root
        // with opposite signs.
        QTest::newRow("plus and minus the root of 2") << QStringList{"0", "2", "1", "0"}
                                                      << int(EigenSystem::Kind::Real) << std::sqrt(2.0)
                                                      << -std::sqrt(2.0);
        QTest::newRow("1 plus or minus i times the root of 2")
            << QStringList{"1", "-2", "1", "1"} << int(EigenSystem::Kind::Complex) << 1.0 << std::sqrt(2.0);
        // For a repeated eigenvalue the value is expected in re and 0 in im, so this row shares
        // the branch of the complex one.
        QTest::newRow("a third, twice") << QStringList{"1/3", "0", "0", "1/3"} << int(EigenSystem::Kind::Repeated)
                                        << 1.0 / 3.0 << 0.0;
    }
    void eigenvaluesAreTheNearestDoubles()
    {
        QFETCH(QStringList, m);
        QFETCH(int, kind);
        QFETCH(double, first);
        QFETCH(double, second);
        std::array<mpq_class, 4> entries;
        for (int i = 0; i < 4; ++i) {
            entries[i] = mpq_class(m[i].toStdString());
            // GMP does not reduce a fraction built from a string, and its rational arithmetic
            // requires reduced operands.
            entries[i].canonicalize();
        }
        const EigenSystem r = Analyse(entries);
        // The kind is compared as an int because the table column holds it as one. It comes before
        // the values since it decides which pair of fields is meaningful.
        QCOMPARE(int(r.kind), kind);
        if (r.kind == EigenSystem::Kind::Real) {
            COMPARE_BITS(r.l1, first);
            COMPARE_BITS(r.l2, second);
        } else {
            COMPARE_BITS(r.re, first);
            COMPARE_BITS(r.im, second);
        }
    }
};

// The tests need no window system, so a core application is enough. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDynamicsTasks)
#include "tst_dynamics_tasks.moc"

/*
 * Checks how the six tasks are drawn, marked and scored. The generators take no source of random
 * numbers as an argument: a ScriptedRandom or SeededDraws declared before the call governs the
 * draws, so it must exist first, and the order of generator calls decides which sheet comes out.
 * Tables pin single cases by hand; the long seeded loops then generate whole sheets, build answers
 * as exact fractions with t3dtruth, type them in many spellings and compare the marking with a
 * verdict worked out apart from it. Counters at the end of those loops show that cases with
 * fractions did occur.
 */
#include "experiments/transform3d/maths/t3d_tasks.h"
#include "shell/maths/numbers.h"
#include "support_t3d.h"

#include <QTest>
#include <cmath>

using namespace t3d;

Q_DECLARE_METATYPE(t3d::Mat3)
Q_DECLARE_METATYPE(t3d::Passes)

namespace {

std::vector<double> V(const QList<double>& l) { return std::vector<double>(l.begin(), l.end()); }

// Boxes past the end of the list keep an empty text and entries past the ninth are dropped, so
// T({}) is an empty grid and T({"9"}) fills the first box alone.
Texts T(const QStringList& l)
{
    Texts t;
    for (int k = 0; k < 9 && k < l.size(); ++k) t[k] = l[k];
    return t;
}

Texts FromMat(const Mat3& m)
{
    Texts t;
    for (int k = 0; k < 9; ++k) t[k] = GeneralText(m[k]);
    return t;
}

QString Join(const Texts& t) { return QStringList(t.begin(), t.end()).join(u' '); }

// Unlike T it reads nine entries without looking at the length: the list must hold all nine.
Captions Cap(const QStringList& l)
{
    Captions c;
    for (int k = 0; k < 9; ++k) c[k] = l[k];
    return c;
}

// The reflection in a coordinate plane named by its two axes ("XOZ"): the
// third axis turned.
t3dtruth::Q3 Reflection(const QString& plane)
{
    t3dtruth::Q3 m;
    // i steps over X, Y, Z and 4 * i over the diagonal 0, 4, 8. "XOZ" has X and Z but no Y, giving
    // diag(1, -1, 1); the O matches none of them.
    for (int i = 0; i < 3; ++i) m[4 * i] = plane.contains(QChar(u'X' + i)) ? 1 : -1;
    return m;
}

// The quarter turn about a coordinate axis that carries the unit axis n (the
// normal of a face of the lab's cube) onto the unit axis t: R = t·nᵀ − n·tᵀ +
// a·aᵀ with a = ±(n × t) the third axis, which takes n to t, t to −n and
// keeps a.
t3dtruth::Q3 QuarterTurn(int n, int t)
{
    // The axes are numbered 0, 1, 2 and add to 3, so this is the one left over; n and t must
    // differ. For n = 1, t = 0 it is 2, and the entries 1 at index 1, -1 at 3 and 1 at 8 make (0 1
    // 0; -1 0 0; 0 0 1), the "red X" matrix of task4_data.
    const int a = 3 - n - t;
    t3dtruth::Q3 m;
    m[3 * t + n] = 1;
    m[3 * n + t] = -1;
    m[3 * a + a] = 1;
    return m;
}

// The rank of a matrix whose image is the named kind.
int RankOf(const QString& kind) { return kind == "原点" ? 0 : kind == "直线" ? 1 : 2; }

using Values9 = std::array<std::optional<mpq_class>, 9>;

// The values of a grid typed rightly in every box. The tests take it, replace one box by the value
// of the text they try and let IsMatrix or the task 6 rule judge; an empty optional stands for
// text that is no number.
Values9 Right(const t3dtruth::Q3& m)
{
    Values9 v;
    for (int k = 0; k < 9; ++k) v[k] = m[k];
    return v;
}

// Every box a number and that number the matrix's entry.
bool IsMatrix(const Values9& typed, const t3dtruth::Q3& m)
{
    for (int k = 0; k < 9; ++k)
        if (!typed[k] || *typed[k] != m[k]) return false;
    return true;
}

// The ways of typing each box of a matrix grid: the spellings of its entry,
// and a box left empty or blank, which is 0.
using GridWays = std::array<std::vector<Spelled>, 9>;
GridWays Ways(const t3dtruth::Q3& m)
{
    GridWays w;
    for (int k = 0; k < 9; ++k) {
        w[k] = Spellings(t3dtruth::Typed(m[k]), m[k]);
        // Empty counts as 0, so this way is right where the entry is 0 and wrong elsewhere: the
        // same text must pass in one box and fail in another.
        w[k].push_back({QString(), mpq_class(0), QStringLiteral("empty")});
        w[k].push_back({QStringLiteral(" \u3000"), mpq_class(0), QStringLiteral("blanks only")});
    }
    return w;
}

// Ways of Spellings that type every value rightly.
const char* const kRightWays[] = {"as shown", "blanks around", "full width", "fraction", "fraction not in lowest terms"};
// Looks a spelling up by its exact name. Each name in kRightWays must be one that Spellings
// produces for the value at hand, or qFatal stops the whole run; it does not return, so no value
// follows it.
QString SpelledAs(const std::vector<Spelled>& ways, const char* how)
{
    for (const Spelled& sp : ways)
        if (sp.how == QLatin1String(how)) return sp.text;
    qFatal("no spelling %s", how);
}

// Counts the entries off the diagonal (index not 0, 4 or 8) that are not 0. row, if given,
// receives the row of the last one found, so a caller that needs them all in one row has to check
// the others against it.
int OffDiagonalNonZero(const Mat3& m, int* row)
{
    int n = 0;
    for (int k = 0; k < 9; ++k)
        if (k % 4 != 0 && m[k] != 0) {
            ++n;
            if (row) *row = k / 3;
        }
    return n;
}

}  // namespace

class TestT3dTasks : public QObject {
    Q_OBJECT
private slots:
    void elementary_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<Mat3>("want");
        // The last entry starts at 2 where the others start at 1, so even three draws of 0 do not
        // give the identity.
        QTest::newRow("stretch low") << "shensuo" << QList<double>{0, 0, 0} << Mat3{1, 0, 0, 0, 1, 0, 0, 0, 2};
        // A draw picks one of three whole numbers: 1 to 3 for the first two entries, 2 to 4 for
        // the last. Draws near 1 must still give the top value, not one beyond it.
        QTest::newRow("stretch high") << "shensuo" << QList<double>{0.9999, 0.99, 0.9999999} << Mat3{3, 0, 0, 0, 3, 0, 0, 0, 4};
        // Three +1 signs would be the identity: the first is turned.
        QTest::newRow("mirror all plus") << "duichen" << QList<double>{0.9, 0.9, 0.9} << Mat3{-1, 0, 0, 0, 1, 0, 0, 0, 1};
        // A draw of exactly 0.5 gives -1.
        QTest::newRow("mirror half") << "duichen" << QList<double>{0.5, 0.9, 0.1} << Mat3{-1, 0, 0, 0, 1, 0, 0, 0, -1};
        // The first draw picks the row; each of its two off-diagonal boxes then takes a size and a
        // sign. Here 0.0 is row 0, 0.9 and 0.9 give 3 and +, 0.0 and 0.1 give 1 and -: the row 1 3
        // -1.
        QTest::newRow("shear row 0") << "jianqie" << QList<double>{0.0, 0.9, 0.9, 0.0, 0.1}
                                     << Mat3{1, 3, -1, 0, 1, 0, 0, 0, 1};
        QTest::newRow("shear row 1") << "jianqie" << QList<double>{0.5, 0.5, 0.2, 0.4, 0.7}
                                     << Mat3{1, 0, 0, -2, 1, 2, 0, 0, 1};
        QTest::newRow("shear row 2") << "jianqie" << QList<double>{0.7, 0.1, 0.6, 0.1, 0.6}
                                     << Mat3{1, 0, 0, 0, 1, 0, 1, 1, 1};
    }
    void elementary()
    {
        QFETCH(QString, which);
        QFETCH(QList<double>, draws);
        QFETCH(Mat3, want);
        ScriptedRandom s(V(draws));
        const Mat3 got = which == "shensuo" ? shensuo() : which == "duichen" ? duichen() : jianqie();
        QCOMPARE(got, want);
        // The script must be used up exactly: a generator that draws once more or once less would
        // shift the later draws of a whole sheet.
        QCOMPARE(s.drawn(), draws.size());
    }

    void pormSign_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("sign");
        QTest::newRow("0") << 0.0 << -1;
        QTest::newRow("0.5") << 0.5 << -1;
        QTest::newRow("0.51") << 0.51 << 1;
        QTest::newRow("0.999") << 0.999 << 1;
    }
    void pormSign()
    {
        QFETCH(double, draw);
        QFETCH(int, sign);
        ScriptedRandom s({draw});
        QCOMPARE(porm(), sign);
    }

    void randomMatrix_data()
    {
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("mirrorAfter");
        // The first draw picks the kind: 0.1 gives a reflection (0), 0.5 a stretch (1), 0.9 a
        // shear (2). The rest feed the matrix itself, three draws for a reflection or a stretch
        // and five for a shear.
        QTest::newRow("reflection") << false << QList<double>{0.1, 0.9, 0.9, 0.9} << 0 << true;
        QTest::newRow("stretch") << false << QList<double>{0.5, 0, 0, 0} << 1 << false;
        QTest::newRow("shear") << false << QList<double>{0.9, 0, 0, 0.6, 0, 0.6} << 2 << false;
        // After a reflection only stretches and shears are drawn.
        QTest::newRow("used, low") << true << QList<double>{0.1, 0, 0, 0} << 1 << true;
        // With the flag set the first draw chooses between two kinds only: 0.1 is now a stretch
        // and 0.6 a shear.
        QTest::newRow("used, high") << true << QList<double>{0.6, 0, 0, 0.6, 0, 0.6} << 2 << true;
    }
    void randomMatrix()
    {
        QFETCH(bool, mirror);
        QFETCH(QList<double>, draws);
        QFETCH(int, kind);
        QFETCH(bool, mirrorAfter);
        ScriptedRandom s(V(draws));
        int got = -1;
        // mirror goes in saying whether a reflection was already drawn and comes out set if one is
        // drawn now; the kind comes back through the pointer. The matrix itself is left to the
        // other tests.
        matrix(mirror, &got);
        QCOMPARE(got, kind);
        QCOMPARE(mirror, mirrorAfter);
    }

    // Over many seeded draws: the kinds keep their shapes.
    void elementaryShapes()
    {
        SeededDraws draws(10);
        for (int i = 0; i < 2000; ++i) {
            const Mat3 st = shensuo();
            QVERIFY(st != Identity());
            QCOMPARE(OffDiagonalNonZero(st, nullptr), 0);
            QVERIFY(st[0] >= 1 && st[0] <= 3 && st[4] >= 1 && st[4] <= 3 && st[8] >= 2 && st[8] <= 4);
            const Mat3 re = duichen();
            QVERIFY(re != Identity());
            for (int k : {0, 4, 8}) QVERIFY(std::abs(re[k]) == 1);
            int row = -1;
            const Mat3 sh = jianqie();
            QCOMPARE(OffDiagonalNonZero(sh, &row), 2);
            for (int k = 0; k < 9; ++k)
                if (k % 4 != 0 && sh[k] != 0) QCOMPARE(k / 3, row);
            for (int k : {0, 4, 8}) QCOMPARE(sh[k], 1.0);
            // Set afresh in each round, so a reflection (kind 0) may not turn up in any of the
            // 2000.
            bool used = true;
            int kind = -1;
            matrix(used, &kind);
            QVERIFY(kind == 1 || kind == 2);
        }
    }

    void generateTask1()
    {
        // Each draw gives 1 + floor(10 · draw): 0.25 is 3, 0.55 is 6 and 0.95 is 10 on the
        // diagonal, then 0.65 is 7 for label3.
        ScriptedRandom s({0.25, 0.55, 0.95, 0.65});
        const Task1 t = GenerateTask1();
        QCOMPARE(t.label2, Cap({"3", "0", "0", "0", "6", "0", "0", "0", "10"}));
        QCOMPARE(t.label3, QStringLiteral("7"));
    }

    // Task 1's first diagonal box, L/d expected, read whole: a decimal or a
    // fraction at its nearest double; anything else is no number and fails.
    void task1Entry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("L");
        QTest::addColumn<int>("d");
        QTest::addColumn<bool>("pass");
        QTest::newRow("decimal") << "2.5" << 5 << 2 << true;
        QTest::newRow("fraction") << "10/3" << 10 << 3 << true;
        QTest::newRow("signs both below") << "-10/-3" << 10 << 3 << true;
        QTest::newRow("blanks around") << " 10 / 3 " << 10 << 3 << true;
        QTest::newRow("full width") << "１０／３" << 10 << 3 << true;
        // This decimal is not 10/3, but both round to the same double, which is what task 1
        // compares; 3.3333 in the next row rounds to another one and fails.
        QTest::newRow("the same double as a decimal") << "3.3333333333333335" << 10 << 3 << true;
        QTest::newRow("a decimal short of it") << "3.3333" << 10 << 3 << false;
        QTest::newRow("two slashes") << "10/3/1" << 10 << 3 << false;
        // By its first part alone this would be 8/9, the expected L/d, and worked through it would
        // be 4/9; two slashes make it no number at all.
        QTest::newRow("8/9 over 2") << "8/9/2" << 8 << 9 << false;
        QTest::newRow("over zero") << "10/0" << 10 << 3 << false;
        QTest::newRow("over nothing") << "10/" << 10 << 3 << false;
        // Stopping at the letters would read 5, the expected 5/1, so this row shows that the whole
        // text counts.
        QTest::newRow("letters after") << "5abc" << 5 << 1 << false;
        QTest::newRow("blank inside") << "1 0/3" << 10 << 3 << false;
        QTest::newRow("too large") << "1e400" << 10 << 3 << false;
    }
    void task1Entry()
    {
        QFETCH(QString, text);
        QFETCH(int, L);
        QFETCH(int, d);
        QFETCH(bool, pass);
        // D = diag(d, 1, 1) makes the answer diag(L/d, L, L). The other boxes are typed rightly,
        // so the verdict depends on the first one.
        const Captions D = Cap({QString::number(d), "0", "0", "0", "1", "0", "0", "0", "1"});
        const QString l = QString::number(L);
        QCOMPARE(MarkTask1(D, l, T({text, "", "", "", l, "", "", "", l})), pass);
    }

    void markTask1_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("pass");
        // D = diag(3, 6, 10), L = 10: diag(10/3, 5/3, 1).
        QTest::newRow("fractions") << QStringList{"10/3", "", "", "", "5/3", "", "", "", "1"} << true;
        QTest::newRow("unreduced") << QStringList{"20/6", "0", "0", "0", "10/6", "0", "0", "0", "2/2"} << true;
        QTest::newRow("signs both below") << QStringList{"-10/-3", "", "", "", "5/3", "", "", "", "1.0"} << true;
        QTest::newRow("decimal") << QStringList{"3.33", "", "", "", "5/3", "", "", "", "1"} << false;
        QTest::newRow("over zero") << QStringList{"10/3", "", "", "", "5/0", "", "", "", "1"} << false;
        QTest::newRow("zero over zero off diagonal") << QStringList{"10/3", "0/0", "", "", "5/3", "", "", "", "1"} << false;
        QTest::newRow("wrong off diagonal") << QStringList{"10/3", "1", "", "", "5/3", "", "", "", "1"} << false;
        QTest::newRow("letters off diagonal") << QStringList{"10/3", "abc", "", "", "5/3", "", "", "", "1"} << false;
        QTest::newRow("存在 off diagonal") << QStringList{"10/3", "", "", "存在", "5/3", "", "", "", "1"} << false;
        QTest::newRow("blanks only off diagonal") << QStringList{"10/3", " ", "\t", "　", "5/3", "", "", "", "1"} << true;
        QTest::newRow("all empty") << QStringList{} << false;
    }
    void markTask1()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, pass);
        QCOMPARE(MarkTask1(Cap({"3", "0", "0", "0", "6", "0", "0", "0", "10"}), "10", T(typed)), pass);
    }

    void task2_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("plane");
        QTest::addColumn<QStringList>("right");
        QTest::newRow("XOY") << 0.1 << "XOY" << QStringList{"1", "", "", "", "1", "", "", "", "-1"};
        QTest::newRow("XOZ") << 0.5 << "XOZ" << QStringList{"1", "", "", "", "-1", "", "", "", "1"};
        QTest::newRow("YOZ") << 0.9 << "YOZ" << QStringList{"-1", "0", "0", "0", "1", "0", "0", "0", "1"};
    }
    void task2()
    {
        QFETCH(double, draw);
        QFETCH(QString, plane);
        QFETCH(QStringList, right);
        ScriptedRandom s({draw});
        QCOMPARE(GenerateTask2(), plane);
        QVERIFY(MarkTask2(plane, T(right)));
        QStringList wrong = right;
        // Box 4, the middle of the diagonal, is 1 or -1 in all three rows of the table, so
        // swapping its sign makes a wrong answer each time.
        wrong[4] = wrong[4] == "1" ? "-1" : "1";
        QVERIFY(!MarkTask2(plane, T(wrong)));
        QVERIFY(!MarkTask2(plane, T({})));
    }

    // Tasks 2 to 4 read every box whole: a 1 typed as 1/2 is a half.
    void task2Readings_data()
    {
        QTest::addColumn<QString>("first");   // typed for the 1 of "XOY"
        QTest::addColumn<QString>("second");  // typed for a 0
        QTest::addColumn<bool>("pass");
        QTest::newRow("as shown") << "1" << "0" << true;
        QTest::newRow("2/2 and 0/5") << "2/2" << "0/5" << true;
        QTest::newRow("full width") << "１" << "０" << true;
        QTest::newRow("decimal and blanks") << " 1.0 " << "\u3000" << true;
        QTest::newRow("1/2 for a 1") << "1/2" << "0" << false;
        QTest::newRow("letters after") << "1abc" << "0" << false;
        QTest::newRow("letters for 0") << "1" << "abc" << false;
        QTest::newRow("存在 for 0") << "1" << "存在" << false;
        QTest::newRow("½ for 0") << "1" << "½" << false;
    }
    void task2Readings()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, pass);
        // Box 0 (right value 1) and box 1 (right value 0) take the texts under test; the rest
        // already make diag(1, 1, -1).
        QCOMPARE(MarkTask2("XOY", T({first, second, "", "", "1", "", "", "", "-1"})), pass);
    }

    void task3()
    {
        // Row 1 carries the shear: 4 and -1.
        ScriptedRandom s({0.5, 0.35, 0.9, 0.05, 0.2});
        // 0.5 picks row 1, 0.35 with 0.9 gives 4 and 0.05 with 0.2 gives -1: size, then sign, as
        // in jianqie but from a wider range.
        const Captions c = GenerateTask3();
        QCOMPARE(c, Cap({"1", "0", "0", "4", "1", "-1", "0", "0", "1"}));
        // The right answer is the inverse of the shown shear. For a shear in one row that is the
        // same matrix with the two off-diagonal entries negated: row (4 1 -1) becomes (-4 1 1).
        QVERIFY(MarkTask3(c, T({"1", "", "", "-4", "1", "1", "", "", "1"})));
        QVERIFY(MarkTask3(c, T({"1", "0", "-0", "-4", "1", "1", "0", "0", "1"})));
        QVERIFY(!MarkTask3(c, T({"1", "", "", "4", "1", "-1", "", "", "1"})));  // D itself
        QVERIFY(!MarkTask3(c, T({"1", "", "", "-4", "1", "1", "", "", ""})));
    }

    void task4_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("axis");
        QTest::addColumn<Mat3>("want");
        // The first draw picks the colour, the second one of the two axes that are not the face's
        // own normal: red (normal y) offers X or Z, blue (normal z) X or Y, green (normal x) Y or
        // Z.
        QTest::newRow("red X") << QList<double>{0.1, 0.9} << "红" << "X" << Mat3{0, 1, 0, -1, 0, 0, 0, 0, 1};
        QTest::newRow("red Z") << QList<double>{0.1, 0.2} << "红" << "Z" << Mat3{1, 0, 0, 0, 0, -1, 0, 1, 0};
        QTest::newRow("blue X") << QList<double>{0.5, 0.9} << "蓝" << "X" << Mat3{0, 0, 1, 0, 1, 0, -1, 0, 0};
        QTest::newRow("blue Y") << QList<double>{0.5, 0.5} << "蓝" << "Y" << Mat3{1, 0, 0, 0, 0, 1, 0, -1, 0};
        QTest::newRow("green Y") << QList<double>{0.9, 0.9} << "绿" << "Y" << Mat3{0, -1, 0, 1, 0, 0, 0, 0, 1};
        QTest::newRow("green Z") << QList<double>{0.9, 0.1} << "绿" << "Z" << Mat3{0, 0, -1, 0, 1, 0, 1, 0, 0};
    }
    void task4()
    {
        QFETCH(QList<double>, draws);
        QFETCH(QString, colour);
        QFETCH(QString, axis);
        QFETCH(Mat3, want);
        ScriptedRandom s(V(draws));
        const Task4 t = GenerateTask4();
        QCOMPARE(t.label6, colour);
        QCOMPARE(t.label7, axis);
        QCOMPARE(ExpectedTask4(colour, axis), want);
        QVERIFY(MarkTask4(colour, axis, FromMat(want)));
        Mat3 transposed{};
        // Index k = 3r + c takes its value from 3c + r. The transpose of a rotation is its
        // inverse, the same quarter turn the other way, which must not pass.
        for (int k = 0; k < 9; ++k) transposed[k] = want[3 * (k % 3) + k / 3];
        QVERIFY(!MarkTask4(colour, axis, FromMat(transposed)));
        // The face's normal goes onto the named positive axis.
        const int normal = colour == "红" ? 1 : colour == "蓝" ? 2 : 0;
        const int target = axis == "X" ? 0 : axis == "Y" ? 1 : 2;
        // This is row target, column normal: a 1 there says that the image of the normal is the
        // target axis with a plus sign.
        QCOMPARE(want[3 * target + normal], 1.0);
    }

    void generateTask5_data()
    {
        QTest::addColumn<QList<double>>("draws");
        // kind 平面; k1 = 2, k2 = -3; a = (1, 2, 3), b = (-1, -1, -1); row 1.
        const QList<double> head{0.9, 0.3, 0.9, 0.5, 0.1};
        // Sizes and signs alternate between the two rows: 0.0, 0.9 is a's 1, 0.0, 0.1 is b's -1,
        // then 0.3, 0.9 is a's 2, and so on up to a = (1, 2, 3), b = (-1, -1, -1). The last draw,
        // 0.2, puts the combined row first.
        const QList<double> rows{0.0, 0.9, 0.0, 0.1, 0.3, 0.9, 0.0, 0.1, 0.5, 0.9, 0.0, 0.1, 0.2};
        QTest::newRow("independent rows") << head + rows;
        // a = (1, 1, 1) and b = (2, 2, 2) are parallel: both are drawn again.
        const QList<double> parallel{0.0, 0.9, 0.2, 0.9, 0.0, 0.9, 0.2, 0.9, 0.0, 0.9, 0.2, 0.9};
        QTest::newRow("parallel rows drawn again") << head + parallel + rows;
    }
    void generateTask5()
    {
        QFETCH(QList<double>, draws);
        ScriptedRandom s(V(draws));
        const Task5 t = GenerateTask5();
        QCOMPARE(t.label8, QStringLiteral("平面"));
        QCOMPARE(t.k1, 2.0);
        QCOMPARE(t.k2, -3.0);
        QCOMPARE(t.row, 1);
        // Row 1 is 2 · (1, 2, 3) - 3 · (-1, -1, -1) = (5, 7, 9); the rows below it are a and b.
        QCOMPARE(t.label9, Cap({"5", "7", "9", "1", "2", "3", "-1", "-1", "-1"}));
        // X = 2Y - 3Z, so the normal is (1, -2, 3); the first column (5, 1, -1) gives 5 - 2 - 3 =
        // 0.
        QVERIFY(MarkTask5Plane(t.k1, t.k2, t.row, "1", "-2", "3"));
    }

    // Over thousands of sheets the shown matrix has rank 2, so its image is
    // the plane through the origin the statement speaks of, and the normal of
    // that plane (computed here from two independent columns) passes, as does
    // any multiple of it.
    void task5RankTwo()
    {
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            SeededDraws draws(seed);
            for (int i = 0; i < 2000; ++i) {
                const Task5 t = GenerateTask5();
                long long m[3][3];
                // Whole numbers keep the determinant and the cross products exact, so the
                // comparisons with 0 need no tolerance.
                for (int k = 0; k < 9; ++k) m[k / 3][k % 3] = std::llround(NumericValue(t.label9[k]));
                const long long det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
                QCOMPARE(det, 0LL);
                // Rank 2: some pair of columns is independent; its cross product is the normal.
                long long n[3] = {0, 0, 0};
                bool found = false;
                for (int p = 0; p < 3 && !found; ++p)
                    for (int q = p + 1; q < 3 && !found; ++q) {
                        // The image is spanned by the columns, so the normal comes from two
                        // columns, not two rows. The loops stop at the first independent pair, and
                        // n keeps that pair's product.
                        const long long u[3] = {m[0][p], m[1][p], m[2][p]}, v[3] = {m[0][q], m[1][q], m[2][q]};
                        n[0] = u[1] * v[2] - u[2] * v[1];
                        n[1] = u[2] * v[0] - u[0] * v[2];
                        n[2] = u[0] * v[1] - u[1] * v[0];
                        found = n[0] != 0 || n[1] != 0 || n[2] != 0;
                    }
                QVERIFY2(found, qPrintable(QStringList(t.label9.begin(), t.label9.end()).join(u' ')));
                // A plane's equation may be multiplied by any number but 0, including a negative
                // one.
                for (long long f : {1LL, -3LL}) {
                    const QString x = QString::number(f * n[0]), y = QString::number(f * n[1]), z = QString::number(f * n[2]);
                    QVERIFY2(MarkTask5Plane(t.k1, t.k2, t.row, x, y, z),
                             qPrintable(QStringLiteral("%1 %2 %3").arg(x, y, z)));
                }
            }
        }
    }

    void task5Kind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pass");
        // The kind is answered by the dimension of the image: 0 for 原点, 1 for 直线, 2 for 平面.
        QTest::newRow("origin") << "原点" << "0" << true;
        QTest::newRow("line") << "直线" << "1" << true;
        QTest::newRow("plane") << "平面" << "2" << true;
        QTest::newRow("plane wrong") << "平面" << "1" << false;
        // The rank is read by its value.
        QTest::newRow("blank before") << "平面" << " 2" << true;
        QTest::newRow("blank after") << "平面" << "2 " << true;
        QTest::newRow("decimal") << "平面" << "2.0" << true;
        QTest::newRow("full width") << "平面" << "２" << true;
        QTest::newRow("plus sign") << "平面" << "+2" << true;
        QTest::newRow("fraction of 2") << "平面" << "4/2" << true;
        QTest::newRow("2/2 is 1") << "平面" << "2/2" << false;
        QTest::newRow("2/2 for a line") << "直线" << "2/2" << true;
        QTest::newRow("exponent") << "直线" << "1e0" << true;
        QTest::newRow("a half") << "直线" << "1/2" << false;
        QTest::newRow("letters after") << "平面" << "2abc" << false;
        QTest::newRow("blank inside") << "平面" << "2 .0" << false;
        QTest::newRow("letters for 0") << "原点" << "abc" << false;
        QTest::newRow("存在 for 0") << "原点" << "存在" << false;
        QTest::newRow("minus 0") << "原点" << "-0" << true;
        // Here nothing typed is not 0: although 0 is the right rank, an empty box fails, unlike
        // the empty boxes of a matrix grid.
        QTest::newRow("empty") << "原点" << "" << false;
        QTest::newRow("blanks only") << "原点" << "  " << false;
    }
    void task5Kind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(bool, pass);
        QCOMPARE(MarkTask5Kind(kind, typed), pass);
    }

    void task5Plane_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("k1");
        QTest::addColumn<double>("k2");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("pass");
        // row names the row that combines the other two. Row 1 here is X = 2Y - 3Z, or X - 2Y + 3Z
        // = 0; for k1 = 4, k2 = 1 row 2 is 4X - Y + Z = 0 and row 3 is 4X + Y - Z = 0.
        QTest::newRow("row 1") << 1 << 2.0 << -3.0 << QStringList{"1", "-2", "3"} << true;
        QTest::newRow("row 1 multiple") << 1 << 2.0 << -3.0 << QStringList{"-2", "4", "-6"} << true;
        QTest::newRow("row 1 wrong signs") << 1 << 2.0 << -3.0 << QStringList{"1", "2", "-3"} << false;
        QTest::newRow("row 1 third empty") << 1 << 2.0 << -3.0 << QStringList{"1", "-2", ""} << false;
        // Tenths that miss in binary doubles, read as the decimals they are.
        QTest::newRow("row 1 decimals") << 1 << 2.0 << -3.0 << QStringList{"0.1", "-0.2", "0.3"} << true;
        QTest::newRow("row 2") << 2 << 4.0 << 1.0 << QStringList{"4", "-1", "1"} << true;
        QTest::newRow("row 3") << 3 << 4.0 << 1.0 << QStringList{"4", "1", "-1"} << true;
        QTest::newRow("row 3 as row 2") << 3 << 4.0 << 1.0 << QStringList{"4", "-1", "1"} << false;
        // Three zeros are proportional to any normal, but 0 = 0 is no plane, so proportionality
        // alone is not enough to pass.
        QTest::newRow("zeros") << 3 << 4.0 << 1.0 << QStringList{"0", "0", "0"} << false;
        QTest::newRow("letters") << 3 << 4.0 << 1.0 << QStringList{"a", "b", "c"} << false;
        // Both this triple and the next are (4, 1, -1) times a power of ten and so right on paper.
        // They are expected to fail all the same: 4e400 and 4e308 lie beyond the largest double,
        // about 1.8e308.
        QTest::newRow("too large") << 3 << 4.0 << 1.0 << QStringList{"4e400", "1e400", "-1e400"} << false;
        QTest::newRow("overflowing products") << 3 << 4.0 << 1.0 << QStringList{"4e308", "1e308", "-1e308"} << false;
        // 4X - Y + Z = 0 with a leading 1.
        QTest::newRow("leading 1 in fractions") << 2 << 4.0 << 1.0 << QStringList{"1", "-1/4", "1/4"} << true;
        QTest::newRow("fractions, signs swapped") << 2 << 4.0 << 1.0 << QStringList{"1", "1/4", "-1/4"} << false;
        QTest::newRow("fraction beside a decimal") << 2 << 4.0 << 1.0 << QStringList{"1", "-0.25", "1/4"} << true;
        QTest::newRow("unreduced, sign below") << 2 << 4.0 << 1.0 << QStringList{"8/8", "2/-8", "3/12"} << true;
        QTest::newRow("thirds") << 1 << 2.0 << -3.0 << QStringList{"1/3", "-2/3", "1"} << true;
        QTest::newRow("a fraction makes the tenths exact") << 1 << 2.0 << -3.0 << QStringList{"0.1", "-0.2", "3/10"}
                                                           << true;
        QTest::newRow("fractions of 0") << 2 << 4.0 << 1.0 << QStringList{"0/4", "0", "0/1"} << false;
        // 5X - 3Y + Z = 0 in decimals: with a leading 1 in fifths, in tenths.
        QTest::newRow("leading 1 in fifths") << 3 << -5.0 << 3.0 << QStringList{"1", "-0.6", "0.2"} << true;
        QTest::newRow("leading 1 in fifths, a sign off") << 3 << -5.0 << 3.0 << QStringList{"1", "0.6", "0.2"} << false;
        QTest::newRow("tenths") << 3 << -5.0 << 3.0 << QStringList{"0.5", "-0.3", "0.1"} << true;
        QTest::newRow("fifths beside a fraction") << 3 << -3.0 << 5.0 << QStringList{"-0.6", "1/1", "-0.2"} << true;
        // Text beside a number is no number, with a fraction or without.
        QTest::newRow("trailing text after a fraction") << 2 << 4.0 << 1.0 << QStringList{"1", "-1/4abc", "1/4"} << false;
        QTest::newRow("two slashes") << 2 << 4.0 << 1.0 << QStringList{"1", "-1/4/1", "1/4"} << false;
        QTest::newRow("blanks around the parts") << 2 << 4.0 << 1.0 << QStringList{"1", " - 1 / 4 ", "1/ 4"} << true;
        QTest::newRow("leading numbers without a fraction") << 2 << 4.0 << 1.0 << QStringList{"4abc", "-1", "1"}
                                                            << false;
        // -24 · (1, -2, 3) = (-24, 48, -72): by its leading number the first box would complete a
        // right answer.
        QTest::newRow("-24abc") << 1 << 2.0 << -3.0 << QStringList{"-24abc", "48", "-72"} << false;
        QTest::newRow("1abc") << 1 << 2.0 << -3.0 << QStringList{"1abc", "-2", "3"} << false;
        QTest::newRow("0x1") << 1 << 2.0 << -3.0 << QStringList{"0x1", "-2", "3"} << false;
        QTest::newRow("½") << 2 << 4.0 << 1.0 << QStringList{"2", "-½", "½"} << false;
        QTest::newRow("blank inside") << 1 << 2.0 << -3.0 << QStringList{"1", "-2", "3 .0"} << false;
        QTest::newRow("full width") << 2 << 4.0 << 1.0 << QStringList{"４", "－１", "１"} << true;
        QTest::newRow("blanks only") << 1 << 2.0 << -3.0 << QStringList{"1", "-2", " "} << false;
    }
    void task5Plane()
    {
        QFETCH(int, row);
        QFETCH(double, k1);
        QFETCH(double, k2);
        QFETCH(QStringList, typed);
        QFETCH(bool, pass);
        QCOMPARE(MarkTask5Plane(k1, k2, row, typed[0], typed[1], typed[2]), pass);
    }

    // Over seeded draws the shown matrix satisfies the plane the marking expects.
    void task5Consistent()
    {
        SeededDraws draws(5);
        for (int i = 0; i < 500; ++i) {
            const Task5 t = GenerateTask5();
            const auto n = PlaneNormal(t.k1, t.k2, t.row);
            for (int col = 0; col < 3; ++col) {
                double dot = 0;
                // The dot product of the normal with a column, whose entries stand 3 apart. All
                // are small whole numbers in a double, so the sum is exactly 0 if the column lies
                // in the plane.
                for (int r = 0; r < 3; ++r) dot += n[r] * NumericValue(t.label9[3 * r + col]);
                QCOMPARE(dot, 0.0);
            }
            // k1 and k2 are never 0, so all three coefficients of the plane are non-zero;
            // fractionAnswersPass changes one coefficient at a time and relies on another being
            // non-zero.
            QVERIFY(t.k1 != 0 && t.k2 != 0 && std::abs(t.k1) <= 5 && std::abs(t.k2) <= 5);
        }
    }

    void generateTask6()
    {
        SeededDraws draws(6);
        int counts[5] = {};
        for (int i = 0; i < 600; ++i) {
            bool mirror = false;
            const Task6 t = GenerateTask6(mirror);
            // count is 2, 3 or 4 and indexes the array directly, which is why it has five places.
            ++counts[t.count];
            const Mat3 p = t.count == 2 ? Multiply(t.factors[0], t.factors[1])
                                        : Multiply(Multiply(t.factors[0], t.factors[1]), t.factors[2]);
            for (int k = 0; k < 9; ++k) QCOMPARE(NumericValue(t.label10[k]), p[k]);
            // The shown answer itself passes.
            std::array<Texts, 4> grids{FromMat(t.factors[0]), FromMat(t.factors[1]), FromMat(t.factors[2]), Texts{}};
            // A sheet of count 4 has three factors and is answered with a count of 3. The third
            // grid is filled even when the count is 2, since a grid beyond the count is not read.
            const Task6Mark m = MarkTask6(QString::number(t.count == 4 ? 3 : t.count), grids, t.label10);
            QVERIFY(m.pass);
        }
        // All three counts must turn up among the 600 sheets, or the checks above would not have
        // covered each of them.
        QVERIFY(counts[2] > 0 && counts[3] > 0 && counts[4] > 0);
    }

    void openGrids_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("open");  // -1: unchanged
        // 1 opens a grid although MarkTask6 refuses it as an answer ("count 1" there): opening
        // takes 1 to 4, marking 2 to 4.
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("4") << "4" << 4;
        QTest::newRow("2.0") << "2.0" << 2;
        QTest::newRow("2 blank") << "2 " << 2;
        QTest::newRow("0") << "0" << -1;
        QTest::newRow("5") << "5" << -1;
        QTest::newRow("2.5") << "2.5" << -1;
        QTest::newRow("blank before") << " 2" << 2;
        QTest::newRow("plus sign") << "+2" << 2;
        QTest::newRow("full width") << "２" << 2;
        QTest::newRow("fraction of 2") << "4/2" << 2;
        QTest::newRow("2/2 is 1") << "2/2" << 1;
        QTest::newRow("exponent") << "1e0" << 1;
        QTest::newRow("3.5") << "3.5" << -1;
        QTest::newRow("letters after") << "4abc" << -1;
        QTest::newRow("blank inside") << "4 .0" << -1;
        QTest::newRow("blanks only") << "  " << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("letters") << "ab" << -1;
    }
    void openGrids()
    {
        QFETCH(QString, count);
        QFETCH(int, open);
        const auto v = OpenGrids(count);
        QCOMPARE(v ? *v : -1, open);
    }

    void markTask6_data()
    {
        // A = J·E with J the shear (1 2 0; 0 1 0; 0 0 1), E = diag(1, -1, 1).
        QTest::addColumn<QString>("count");
        QTest::addColumn<QList<QStringList>>("grids");
        QTest::addColumn<int>("used");
        QTest::addColumn<bool>("pass");
        const QStringList J{"1", "2", "0", "0", "1", "0", "0", "0", "1"};
        const QStringList E{"1", "0", "0", "0", "-1", "0", "0", "0", "1"};
        const QStringList I{"1", "", "", "", "1", "", "", "", "1"};
        const QStringList A{"1", "-2", "0", "0", "-1", "0", "0", "0", "1"};
        // (1 2; 0 1) · (1 0; 0 -1) = (1 -2; 0 -1), the upper left corner of A. In the other order,
        // next row, the product is (1 2; 0 -1) and fails: the order of the grids matters.
        QTest::newRow("J E") << "2" << QList<QStringList>{J, E, {}, {}} << 2 << true;
        QTest::newRow("E J") << "2" << QList<QStringList>{E, J, {}, {}} << 2 << false;
        QTest::newRow("I A") << "2" << QList<QStringList>{I, A, {}, {}} << 2 << true;
        // The 9 in the fourth grid lies beyond the count and must not disturb the product.
        QTest::newRow("three") << "3" << QList<QStringList>{J, I, E, {"9"}} << 3 << true;
        QTest::newRow("four") << "4" << QList<QStringList>{I, J, I, E} << 4 << true;
        // A alone is the right matrix, but the answer must have at least two factors; a refused
        // count leaves used at 0.
        QTest::newRow("count 1") << "1" << QList<QStringList>{A, {}, {}, {}} << 0 << false;
        // The count is read by its value.
        QTest::newRow("count 2.0") << "2.0" << QList<QStringList>{J, E, {}, {}} << 2 << true;
        QTest::newRow("count blank") << "2 " << QList<QStringList>{J, E, {}, {}} << 2 << true;
        QTest::newRow("count 4/2") << "4/2" << QList<QStringList>{J, E, {}, {}} << 2 << true;
        QTest::newRow("count full width") << "３" << QList<QStringList>{J, I, E, {}} << 3 << true;
        QTest::newRow("count 2/2") << "2/2" << QList<QStringList>{J, E, {}, {}} << 0 << false;
        QTest::newRow("count 2abc") << "2abc" << QList<QStringList>{J, E, {}, {}} << 0 << false;
        QTest::newRow("count 2.5") << "2.5" << QList<QStringList>{J, E, {}, {}} << 0 << false;
        QTest::newRow("count empty") << "" << QList<QStringList>{J, E, {}, {}} << 0 << false;
        // 3 · 0.3333 = 0.9999 and 3 · -0.6667 = -2.0001, and neither is rounded to the shown 1 and
        // -2.
        QTest::newRow("decimal thirds") << "2" << QList<QStringList>{{"3", "", "", "", "1", "", "", "", "1"},
                                                                    {"0.3333", "-0.6667", "", "", "-1", "", "", "", "1"}, {}, {}}
                                        << 2 << false;
        QTest::newRow("too large") << "2" << QList<QStringList>{{"1e200", "", "", "", "1", "", "", "", "1"},
                                                               {"1e200", "", "", "", "-1", "", "", "", "1"}, {}, {}}
                                   << 2 << false;
        const QStringList S3{"3", "", "", "", "1", "", "", "", "1"};
        QTest::newRow("fraction thirds") << "2" << QList<QStringList>{S3, {"1/3", "-2/3", "", "", "-1", "", "", "", "1"}, {}, {}}
                                         << 2 << true;
        QTest::newRow("fraction thirds, wrong") << "2" << QList<QStringList>{S3, {"1/3", "2/3", "", "", "-1", "", "", "", "1"}, {}, {}}
                                                << 2 << false;
        // J · diag(1/2, 1, 1) has the corner (1/2 2; 0 1); times diag(2, -1, 1) it is (1 -2; 0
        // -1), so a fraction in one factor may cancel only in a later one.
        QTest::newRow("fractions in three")
            << "3" << QList<QStringList>{J, {"1/2", "", "", "", "1", "", "", "", "1"}, {"2", "", "", "", "-1", "", "", "", "1"}, {}}
            << 3 << true;
        // Read as 0 the fraction over 0 would complete the product.
        QTest::newRow("fraction over 0") << "2" << QList<QStringList>{I, {"1", "-2", "5/0", "", "-1", "", "", "", "1"}, {}, {}}
                                         << 2 << false;
        // (-2.5 -2.9; 0 1)·(-0.4 1.96; 0 -1) in the upper left corners: -2.5·1.96
        // in binary doubles leaves the product's -2 by the last bit.
        QTest::newRow("decimals that doubles miss")
            << "2" << QList<QStringList>{{"-2.5", "-2.9", "", "", "1", "", "", "", "1"},
                                        {"-0.4", "1.96", "", "", "-1", "", "", "", "1"}, {}, {}}
            << 2 << true;
        // Read by its leading number the entry would complete the product.
        QTest::newRow("trailing text after a fraction") << "2" << QList<QStringList>{I, {"1", "-2", "", "", "-1/1abc", "", "", "", "1"}, {}, {}}
                                                        << 2 << false;
        QTest::newRow("two slashes") << "2" << QList<QStringList>{I, {"1", "-2", "0/1/1", "", "-1", "", "", "", "1"}, {}, {}}
                                     << 2 << false;
        QTest::newRow("trailing text without a fraction")
            << "2" << QList<QStringList>{I, {"1", "-2abc", "", "", "-1", "", "", "", "1"}, {}, {}} << 2 << false;
        QTest::newRow("letters for 0") << "2" << QList<QStringList>{I, {"1", "-2", "abc", "", "-1", "", "", "", "1"}, {}, {}}
                                       << 2 << false;
        QTest::newRow("0x1 for a 1") << "2" << QList<QStringList>{I, {"0x1", "-2", "", "", "-1", "", "", "", "1"}, {}, {}}
                                     << 2 << false;
        QTest::newRow("no numerator") << "2" << QList<QStringList>{I, {"1", "-2", "/3", "", "-1", "", "", "", "1"}, {}, {}}
                                      << 2 << false;
        {
            // Every box a paste as long as a box takes, a third to 32,765
            // places: marked at once, wrong.
            const QString third = "0." + QString(32765, u'3');
            const QStringList pasted(9, third);
            QTest::newRow("pastes") << "4" << QList<QStringList>{pasted, pasted, pasted, pasted} << 4 << false;
        }
        // A grid beyond the count holds a fraction: not read, the product is whole.
        QTest::newRow("fraction in a grid not read") << "2" << QList<QStringList>{J, E, {"1/3"}, {}} << 2 << true;
    }
    void markTask6()
    {
        QFETCH(QString, count);
        QFETCH(QList<QStringList>, grids);
        QFETCH(int, used);
        QFETCH(bool, pass);
        std::array<Texts, 4> g{};
        for (int i = 0; i < 4; ++i) g[i] = T(grids[i]);
        const Task6Mark m = MarkTask6(count, g, Cap({"1", "-2", "0", "0", "-1", "0", "0", "0", "1"}));
        // used is compared for failing rows too: it is the count as read, 0 when that is refused,
        // and it keeps its value when an entry is what fails.
        QCOMPARE(m.used, used);
        QCOMPARE(m.pass, pass);
    }

    // Over many generated sheets, answers other than the sheet's own, worked
    // out exactly in the test and typed as fractions, earn the marks: the
    // image plane's equation scaled so that each of its non-zero coefficients
    // is 1, and the product regrouped with the shear last (reflection ·
    // stretch · (RD)⁻¹·J·(RD), or E · E⁻¹·J·E for two factors). The same
    // answers with one entry a third off do not. Typed as finite decimals
    // (the plane with a leading 1, and the plane and that form in tenths and
    // fifths; the regrouped factors wherever every entry has a finite decimal)
    // they earn the marks too, and a tenth off they do not.
    void fractionAnswersPass()
    {
        // Tallies of the answers that were more than plain whole numbers. The loop would pass just
        // as well on sheets that bring no fractions, so the minimums at the end keep it from
        // losing its point unseen.
        int planesInFractions = 0, productsInFractions = 0;
        int planesInDecimals = 0, planesDoublesMiss = 0, productsInDecimals = 0;
        for (uint64_t seed = 1; seed <= 10000; ++seed) {
            // One source per seed serves both generators in turn, so the seed in a message is
            // enough to draw the same sheets again, provided the order of the two calls stays.
            SeededDraws draws(seed);
            const Task5 t5 = GenerateTask5();
            bool mirror = false;
            const Task6 t6 = GenerateTask6(mirror);
            const QString where = QStringLiteral("seed %1: ").arg(seed);

            const auto n = t3dtruth::ImageNormal(t5.label9);
            // Scales the normal so that coefficient lead is 1: (4, -1, 1) with lead 0 becomes 1,
            // -1/4, 1/4. A coefficient of 0 cannot be divided by and is passed over.
            for (int lead = 0; lead < 3; ++lead) {
                if (n[lead] == 0) continue;
                QStringList typed;
                for (const mpq_class& x : n) typed << t3dtruth::Typed(x / n[lead]);
                planesInFractions += typed.join(u' ').contains(u'/');
                QVERIFY2(MarkTask5Plane(t5.k1, t5.k2, t5.row, typed[0], typed[1], typed[2]),
                         qPrintable(where + typed.join(u' ') + " refused"));
                const int other = (lead + 1) % 3;
                // The coefficient lead stays 1, so moving one of the others by 1/3 cannot be made
                // good by a common factor.
                typed[other] = t3dtruth::Typed(n[other] / n[lead] + mpq_class(1, 3));
                QVERIFY2(!MarkTask5Plane(t5.k1, t5.k2, t5.row, typed[0], typed[1], typed[2]),
                         qPrintable(where + typed.join(u' ') + " accepted"));
            }
            // The normal as it is, in tenths and in fifths; then for each non-zero x the form with
            // that coefficient 1, again with its tenths and fifths.
            std::vector<mpq_class> scales{1, mpq_class(1, 10), mpq_class(1, 5)};
            for (const mpq_class& x : n)
                if (x != 0) scales.insert(scales.end(), {1 / x, 1 / (10 * x), 1 / (5 * x)});
            for (const mpq_class& scale : scales) {
                QStringList typed;
                // DecimalText gives nothing for a value without a finite decimal, such as 1/3. The
                // list then ends up shorter than three and the scale is skipped below.
                for (const mpq_class& x : n)
                    if (const std::optional<QString> d = DecimalText(x * scale)) typed << *d;
                if (typed.size() < 3) continue;
                ++planesInDecimals;
                // The proportionality in binary doubles of the typed decimals.
                const double t[3] = {typed[0].toDouble(), typed[1].toDouble(), typed[2].toDouble()};
                const double nd[3] = {n[0].get_d(), n[1].get_d(), n[2].get_d()};
                // The same cross products in doubles: for (0.1, -0.2, 0.3) against (1, -2, 3), 0.1
                // · 3 comes to 0.30000000000000004 and not 0.3. Counting these shows how often the
                // marking has to be exact to accept a right answer.
                planesDoublesMiss += t[0] * nd[1] != t[1] * nd[0] || t[0] * nd[2] != t[2] * nd[0] ||
                                     t[1] * nd[2] != t[2] * nd[1];
                QVERIFY2(MarkTask5Plane(t5.k1, t5.k2, t5.row, typed[0], typed[1], typed[2]),
                         qPrintable(where + typed.join(u' ') + " refused"));
                const int other = int(seed % 3);
                // n[other] · scale was typed as a finite decimal above and a tenth more keeps it
                // finite, so the result can be dereferenced.
                typed[other] = *DecimalText(n[other] * scale + mpq_class(1, 10));
                QVERIFY2(!MarkTask5Plane(t5.k1, t5.k2, t5.row, typed[0], typed[1], typed[2]),
                         qPrintable(where + typed.join(u' ') + " accepted"));
            }

            // The drawn factors give the shown matrix.
            t3dtruth::Q3 drawn = t3dtruth::Exact(t6.factors[0]);
            // factors has three places, but with a count of 2 only the first two belong to the
            // sheet.
            for (int f = 1; f < (t6.count == 2 ? 2 : 3); ++f) drawn = t3dtruth::Mul(drawn, t3dtruth::Exact(t6.factors[f]));
            QVERIFY2(drawn == t3dtruth::Exact(t6.label10), qPrintable(where + "factors"));
            const t3dtruth::Regrouped g = t3dtruth::ShearLast(t6);
            t3dtruth::Q3 product = g.grids[0];
            for (int f = 1; f < g.used; ++f) product = t3dtruth::Mul(product, g.grids[f]);
            // The regrouped answer is checked before it is typed; otherwise a slip in ShearLast
            // would look like a refusal by the marking.
            QVERIFY2(product == drawn, qPrintable(where + "regrouped"));
            std::array<Texts, 4> grids{};
            for (int f = 0; f < g.used; ++f) grids[f] = t3dtruth::Typed(g.grids[f]);
            productsInFractions += !t3dtruth::AllWhole(g.grids[g.used - 1]);
            const QString shown = QStringList(t6.label10.begin(), t6.label10.end()).join(u' ');
            QVERIFY2(MarkTask6(g.count, grids, t6.label10).pass, qPrintable(where + shown + " regrouped refused"));
            // The last factor's first entry off the diagonal a third off.
            grids[g.used - 1][1] = t3dtruth::Typed(g.grids[g.used - 1][1] + mpq_class(1, 3));
            // Stretches, shears and reflections are invertible, so an entry changed in the last
            // factor changes the product: the added 1/3 puts a third of the first column of the
            // factors before it onto the second column.
            QVERIFY2(!MarkTask6(g.count, grids, t6.label10).pass, qPrintable(where + shown + " a third off accepted"));

            std::array<Texts, 4> decimals{};
            bool finite = true;
            for (int f = 0; f < g.used && finite; ++f) {
                // One grid with an entry such as 1/3 is enough to leave the sheet out of the
                // decimal checks; a mixture of decimals and fractions is not tried here.
                const std::optional<Texts> d = t3dtruth::Decimals(g.grids[f]);
                finite = d.has_value();
                if (finite) decimals[f] = *d;
            }
            if (!finite) continue;
            productsInDecimals += !t3dtruth::AllWhole(g.grids[g.used - 1]);
            QVERIFY2(MarkTask6(g.count, decimals, t6.label10).pass, qPrintable(where + shown + " in decimals refused"));
            decimals[g.used - 1][1] = *DecimalText(g.grids[g.used - 1][1] + mpq_class(1, 10));
            QVERIFY2(!MarkTask6(g.count, decimals, t6.label10).pass, qPrintable(where + shown + " a tenth off accepted"));
        }
        // The fractions were not just whole numbers written another way.
        QVERIFY(planesInFractions > 1000);
        QVERIFY(productsInFractions > 1000);
        // Nor the decimals, and some of the planes miss in binary doubles.
        qInfo("planes in decimals %d (doubles miss %d), products in decimals %d", planesInDecimals, planesDoublesMiss,
              productsInDecimals);
        QVERIFY(planesInDecimals > 1000 && planesDoublesMiss > 100);
        QVERIFY(productsInDecimals > 100);
    }

    // Over a thousand generated sheets, one box after another of every task
    // typed in each way of Spellings, the other boxes right: the task is
    // marked as the values typed are by its own rule, worked here apart from
    // the marking (tasks 1 to 4: the matrix, exactly; task 5: the rank, and
    // coefficients proportional to the image's normal; task 6: the product of
    // as many grids as the count's value), and text that is no number fails
    // its task. Every right way at once, in every box, passes.
    void everyBoxReadWhole()
    {
        using t3dtruth::Q3;
        int fractionsInTask1 = 0, fractionsInTask6 = 0, checked = 0;
        for (uint64_t seed = 1; seed <= 1000; ++seed) {
            // All six generators draw from this one source in order; adding, removing or moving a
            // call changes the sheets after it for the same seed.
            SeededDraws draws(seed);
            const Task1 t1 = GenerateTask1();
            const QString plane = GenerateTask2();
            const Captions shear = GenerateTask3();
            const Task4 t4 = GenerateTask4();
            const Task5 t5 = GenerateTask5();
            bool mirror = false;
            const Task6 t6 = GenerateTask6(mirror);
            const QString where = QStringLiteral("seed %1, ").arg(seed);
            // A failed QVERIFY2 returns from the lambda alone: the failure is recorded and the
            // loops go on to the remaining boxes. right is the verdict worked out here, marked the
            // one under test.
            auto expect = [&](bool marked, bool right, const QString& what, const QString& text) {
                ++checked;
                QVERIFY2(marked == right, qPrintable(where + what + ": \"" + text + (right ? "\" refused" : "\" accepted")));
            };

            // Tasks 1 to 4: one matrix each.
            Q3 stretch;
            for (int k : {0, 4, 8}) stretch[k] = t3dtruth::Whole(t1.label3) / t3dtruth::Whole(t1.label2[k]);
            // The order is that of the cases in mark below: expected[0] belongs to task 1 and
            // expected[3] to task 4.
            const Q3 expected[4] = {stretch, Reflection(plane), t3dtruth::Inverse(t3dtruth::Exact(shear)),
                                    QuarterTurn(t4.label6 == "绿" ? 0 : t4.label6 == "红" ? 1 : 2,
                                                t4.label7 == "X" ? 0 : t4.label7 == "Y" ? 1 : 2)};
            auto mark = [&](int task, const Texts& t) {
                switch (task) {
                case 0: return MarkTask1(t1.label2, t1.label3, t);
                case 1: return MarkTask2(plane, t);
                case 2: return MarkTask3(shear, t);
                default: return MarkTask4(t4.label6, t4.label7, t);
                }
            };
            for (int task = 0; task < 4; ++task) {
                const Q3& e = expected[task];
                const Texts right = t3dtruth::Typed(e);
                const GridWays ways = Ways(e);
                // Task 1's diagonal every third seed, the other boxes in turn.
                const int k = task == 0 && seed % 3 == 0 ? int(seed / 3 % 3 * 4) : int((seed + task) % 9);
                // k is the box to vary: for task 1 seed 3 gives 3 / 3 % 3 * 4 = 4, seed 6 gives 8
                // and seed 9 gives 0; otherwise seed and task step through all nine. Fractions can
                // appear in task 1 on the diagonal only, hence its extra turns.
                fractionsInTask1 += task == 0 && e[k].get_den() != 1;
                for (const Spelled& sp : ways[k]) {
                    Texts t = right;
                    t[k] = sp.text;
                    // v follows t: the value of the text typed goes into the same box, and
                    // IsMatrix of the values is the verdict to expect. An empty box where the
                    // entry is 1 has the value 0 and must be refused; where the entry is 0 it must
                    // be accepted.
                    Values9 v = Right(e);
                    v[k] = sp.value;
                    expect(mark(task, t), IsMatrix(v, e), QStringLiteral("task %1 box %2 %3").arg(task + 1).arg(k).arg(sp.how),
                           sp.text);
                }
                for (const char* how : kRightWays) {
                    Texts t;
                    for (int k = 0; k < 9; ++k) t[k] = SpelledAs(ways[k], how);
                    expect(mark(task, t), true, QStringLiteral("task %1 every box %2").arg(task + 1).arg(how), Join(t));
                }
                if (const auto d = t3dtruth::Decimals(e))
                    expect(mark(task, *d), true, QStringLiteral("task %1 in decimals").arg(task + 1), Join(*d));
            }

            // Task 5: the rank of a kind of image.
            const int rank = RankOf(t5.label8);
            std::vector<Spelled> ranks = Spellings(QString::number(rank), rank);
            // No value rather than 0, in contrast to Ways: an empty rank box must fail even for
            // 原点.
            ranks.push_back({QString(), std::nullopt, QStringLiteral("empty")});
            ranks.push_back({QStringLiteral("  "), std::nullopt, QStringLiteral("blanks only")});
            ranks.push_back({QString::number(rank) + QStringLiteral(".0"), mpq_class(rank), QStringLiteral("point 0")});
            for (const Spelled& sp : ranks)
                expect(MarkTask5Kind(t5.label8, sp.text), sp.value && *sp.value == rank, "task 5 kind " + sp.how, sp.text);

            // Task 5: the plane through the origin the shown matrix maps onto.
            const auto n = t3dtruth::ImageNormal(t5.label9);
            // Two triples are proportional when all three cross products agree; nothing is
            // divided, so a coefficient of 0 needs no case of its own. Three zeros would satisfy
            // each equation and are ruled out first, as is a box without a value.
            auto proportional = [&](const std::array<std::optional<mpq_class>, 3>& c) {
                if (!c[0] || !c[1] || !c[2] || (*c[0] == 0 && *c[1] == 0 && *c[2] == 0)) return false;
                return *c[0] * n[1] == *c[1] * n[0] && *c[0] * n[2] == *c[2] * n[0] && *c[1] * n[2] == *c[2] * n[1];
            };
            const QString coeff[3] = {t3dtruth::Typed(n[0]), t3dtruth::Typed(n[1]), t3dtruth::Typed(n[2])};
            {
                const int k = int(seed % 3);
                std::vector<Spelled> ways = Spellings(coeff[k], n[k]);
                ways.push_back({QString(), std::nullopt, QStringLiteral("empty")});
                ways.push_back({QStringLiteral("\t"), std::nullopt, QStringLiteral("blank only")});
                for (const Spelled& sp : ways) {
                    QString t[3] = {coeff[0], coeff[1], coeff[2]};
                    std::array<std::optional<mpq_class>, 3> v{n[0], n[1], n[2]};
                    t[k] = sp.text;
                    v[k] = sp.value;
                    expect(MarkTask5Plane(t5.k1, t5.k2, t5.row, t[0], t[1], t[2]), proportional(v),
                           QStringLiteral("task 5 plane box %1 %2").arg(k).arg(sp.how), sp.text);
                }
                for (const char* how : kRightWays) {
                    QString t[3];
                    for (int i = 0; i < 3; ++i) t[i] = SpelledAs(Spellings(coeff[i], n[i]), how);
                    expect(MarkTask5Plane(t5.k1, t5.k2, t5.row, t[0], t[1], t[2]), true,
                           QStringLiteral("task 5 plane every box ") + how, t[0] + " " + t[1] + " " + t[2]);
                }
                // Each coefficient over 2: the same plane.
                expect(MarkTask5Plane(t5.k1, t5.k2, t5.row, coeff[0] + "/2", coeff[1] + "/2", coeff[2] + "/2"), true,
                       "task 5 plane every box over 2", coeff[0] + "/2");
            }

            // Task 6: the drawn factors, or (on odd seeds) the product
            // regrouped with the shear last, which brings fractions.
            t3dtruth::Regrouped g;
            // Even seeds use the sheet's own factors, which are whole numbers, so fractionsInTask6
            // can only grow on odd ones.
            if (seed % 2 == 0) {
                g.used = t6.count == 2 ? 2 : 3;
                g.count = QString::number(g.used);
                for (int f = 0; f < g.used; ++f) g.grids[f] = t3dtruth::Exact(t6.factors[f]);
            } else {
                g = t3dtruth::ShearLast(t6);
            }
            fractionsInTask6 += !t3dtruth::AllWhole(g.grids[g.used - 1]);
            const Q3 shown = t3dtruth::Exact(t6.label10);
            std::array<Texts, 4> grids{};
            std::array<Values9, 4> values{};
            // Empty texts count as 0, and the values say so too: if a spelling of the count names
            // more grids than are filled, rule multiplies by a zero matrix, just as the marking
            // reads the empty boxes.
            for (int f = 0; f < 4; ++f) values[f].fill(mpq_class(0));  // empty boxes
            for (int f = 0; f < g.used; ++f) {
                grids[f] = t3dtruth::Typed(g.grids[f]);
                values[f] = Right(g.grids[f]);
            }
            // The task's rule on the values typed: a count that is a whole 2,
            // 3 or 4 names the grids, whose product must be the shown matrix.
            auto rule = [&](const std::optional<mpq_class>& count, const std::array<Values9, 4>& v) {
                Task6Mark m;
                // The denominator is checked as well as the range, so 5/2 is refused although it
                // lies between 2 and 4; after this line the numerator is the whole value.
                if (!count || count->get_den() != 1 || *count < 2 || *count > 4) return m;
                // Set before any grid is read: an entry that is no number then fails the task but
                // leaves used at the count, as "fraction over 0" in markTask6_data expects.
                m.used = int(count->get_num().get_si());
                Q3 p;
                for (int f = 0; f < m.used; ++f) {
                    Q3 q;
                    for (int k = 0; k < 9; ++k) {
                        if (!v[f][k]) return m;
                        q[k] = *v[f][k];
                    }
                    // The first grid starts the product; p begins as the zero matrix and would
                    // wipe out anything multiplied onto it.
                    p = f == 0 ? q : t3dtruth::Mul(p, q);
                }
                m.pass = p == shown;
                return m;
            };
            auto expect6 = [&](const QString& count, const std::optional<mpq_class>& countValue,
                               const std::array<Texts, 4>& t, const std::array<Values9, 4>& v, const QString& what,
                               const QString& text) {
                const Task6Mark got = MarkTask6(count, t, t6.label10), want = rule(countValue, v);
                expect(got.pass, want.pass, "task 6 " + what, text);
                QCOMPARE(got.used, want.used);
            };
            std::vector<Spelled> counts = Spellings(g.count, g.used);
            counts.push_back({QString(), std::nullopt, QStringLiteral("empty")});
            counts.push_back({QStringLiteral(" "), std::nullopt, QStringLiteral("blank only")});
            counts.push_back({g.count + QStringLiteral(".0"), mpq_class(g.used), QStringLiteral("point 0")});
            // The count is varied with all grids right, so that only the reading of the count box
            // can change the verdict.
            for (const Spelled& sp : counts) expect6(sp.text, sp.value, grids, values, "count " + sp.how, sp.text);
            // Three places, although MarkTask6 takes four grids: g.used must not exceed 3 here.
            std::array<GridWays, 3> ways;
            for (int f = 0; f < g.used; ++f) ways[f] = Ways(g.grids[f]);
            {
                // seed / 2 and not seed, because the parity already chose between drawn and
                // regrouped factors; seed / 7 lets the box move at another pace than the grid.
                // Seed 30 with three grids tries grid 15 % 3 = 0, box 4 % 9 = 4.
                const int f = int(seed / 2 % g.used), k = int(seed / 7 % 9);
                for (const Spelled& sp : ways[f][k]) {
                    std::array<Texts, 4> t = grids;
                    std::array<Values9, 4> v = values;
                    t[f][k] = sp.text;
                    v[f][k] = sp.value;
                    expect6(g.count, mpq_class(g.used), t, v, QStringLiteral("grid %1 box %2 %3").arg(f + 1).arg(k).arg(sp.how),
                            sp.text);
                }
            }
            for (const char* how : kRightWays) {
                std::array<Texts, 4> t{};
                for (int f = 0; f < g.used; ++f)
                    for (int k = 0; k < 9; ++k) t[f][k] = SpelledAs(ways[f][k], how);
                const QString count = SpelledAs(counts, how);
                expect6(count, mpq_class(g.used), t, values, QStringLiteral("every box ") + how, count);
            }
        }
        // These bounds fail if the sheets stop bringing fractions, which the whole numbers of the
        // other cases would not show.
        QVERIFY(fractionsInTask1 > 100);
        QVERIFY(fractionsInTask6 > 200);
        qInfo("%d markings checked", checked);
    }

    void score_data()
    {
        QTest::addColumn<Passes>("passes");
        QTest::addColumn<int>("score");
        QTest::newRow("none") << Passes{} << 0;
        QTest::newRow("all") << Passes{true, true, true, true, true, true, true} << 100;
        // Index 0 is task 1, 1 to 3 are tasks 2 to 4, 4 and 5 the two items of task 5 and 6 is
        // task 6: here indices 0 and 6 earn 35 together.
        QTest::newRow("task 1 and 6") << Passes{true, false, false, false, false, false, true} << 35;
        QTest::newRow("task 5 items") << Passes{false, false, false, false, true, true, false} << 20;
    }
    void score()
    {
        QFETCH(Passes, passes);
        QFETCH(int, score);
        QCOMPARE(Score(passes), score);
    }
};

QTEST_GUILESS_MAIN(TestT3dTasks)
#include "tst_t3d_tasks.moc"

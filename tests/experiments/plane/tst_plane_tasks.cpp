/*
 * Checks the arithmetic behind the plane exercises without a window: generating tasks 7 and 8,
 * reading n, k and the slope, marking a set of Answers, and transforming the figure. Tables cover
 * single spellings and edge cases, while seeded loops generate many sheets and work out the right
 * answers independently in exact GMP rationals. Those answers are typed back as text and passed to
 * Mark, first correct and then with one box altered, so generator, number reading and marking are
 * tested together. Task 8 is right when the product of its factors, the first applied standing on
 * the right, equals the shown matrix.
 */
#include "exactkit.h"
#include "experiments/plane/maths/plane_tasks.h"
#include "shell/maths/numbers.h"
#include "testkit.h"

#include <QTest>
#include <cmath>
#include <gmpxx.h>
#include <optional>

using namespace plane;

namespace {

using Labels = std::array<QString, 4>;

// Answers with every answer right for task 8's matrix (2 1; 1 -1) in two
// factors: A1 = A, A2 = the identity. Boxes 22..29 open.
Answers AllRight()
{
    // Row tests start from this full-score sheet and overwrite a few boxes, so a failure can be
    // traced to those boxes. Box 20 fits the labels below: .6 / 1.5 = 0.4. Both parameters, boxes
    // 15 and 18, hold the letter k.
    Answers a;
    const char* const t[22] = {"-1", "0", "0", "1", "0", "-1", "-1", "0", "-1", "0", "0",
                               "-1", "1", "0", "0", "k",  "1", "0", "k", "1", "0.4", "2"};
    for (int i = 0; i < 22; ++i) a.text2[i] = QString::fromLatin1(t[i]);
    const char* const f[8] = {"2", "1", "1", "-1", "1", "0", "0", "1"};
    for (int i = 0; i < 8; ++i) a.text2[22 + i] = QString::fromLatin1(f[i]);
    for (int i = 0; i < 30; ++i) a.enabled[i] = true;
    a.label3 = {QStringLiteral(" 1.5"), QStringLiteral(" 1"), QStringLiteral(" .6"), QStringLiteral(" .4"),
                QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("-1")};
    return a;
}

void Open(Answers& a, int count)
{
    // Sets all sixteen factor boxes, so it closes boxes as well as opening them: count 4 leaves 22
    // to 25 open and shuts the rest.
    for (int i = 22; i <= 37; ++i) a.enabled[i] = i < 22 + count;
}

// A 2×2 matrix in exact rationals, row by row: a11, a12, a21, a22.
using Q2 = std::array<mpq_class, 4>;
Q2 Mul(const Q2& l, const Q2& r)
{
    return {l[0] * r[0] + l[1] * r[2], l[0] * r[1] + l[1] * r[3], l[2] * r[0] + l[3] * r[2], l[2] * r[1] + l[3] * r[3]};
}

// The Gauss–Jordan factorisations of an invertible A = (a b; c d), in the
// order the factors are applied (A = A3·A2·A1): the stretch of the pivots,
// then undoing the clearing of one off-diagonal entry, then of the other.
// Clearing below with the first pivot first needs a ≠ 0, clearing above with
// the second pivot first needs d ≠ 0.
std::array<Q2, 3> FirstPivotFirst(const Q2& A)
{
    const mpq_class det = A[0] * A[3] - A[1] * A[2];
    // For A = (2 1; 1 -1) the determinant is -3, giving A1 = (2 0; 0 -3/2), A2 = (1 -2/3; 0 1) and
    // A3 = (1 0; 1/2 1). A2·A1 is (2 1; 0 -3/2), and A3 then adds half of the first row to the
    // second, which restores (1 -1). Both A[0] and the determinant are divisors, so neither may be
    // 0.
    return {Q2{A[0], 0, 0, det / A[0]}, Q2{1, A[0] * A[1] / det, 0, 1}, Q2{1, 0, A[2] / A[0], 1}};
}
std::array<Q2, 3> SecondPivotFirst(const Q2& A)
{
    const mpq_class det = A[0] * A[3] - A[1] * A[2];
    // The same A = (2 1; 1 -1) gives A1 = (3 0; 0 -1), A2 = (1 0; 1/3 1) and A3 = (1 -1; 0 1). The
    // entry 1/3 has no finite decimal, so this order is the one that makes students type
    // fractions. A[3] must not be 0.
    return {Q2{det / A[3], 0, 0, A[3]}, Q2{1, 0, A[2] * A[3] / det, 1}, Q2{1, A[1] / A[3], 0, 1}};
}

// Task 8's answer with n = 3 and these factors typed as fractions.
Answers Factorised(const std::array<QString, 4>& shown, const std::array<Q2, 3>& factors)
{
    Answers a;
    a.label3 = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                shown[0], shown[1], shown[2], shown[3]};
    a.text2[21] = QStringLiteral("3");
    // Factor k fills the four boxes from 22 + 4k row by row, so the third ends at box 33. The
    // rationals are written as reduced fractions such as -3/2, or as whole numbers when the
    // denominator is 1.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i) a.text2[22 + 4 * k + i] = QString::fromStdString(factors[k][i].get_str());
    for (int i = 0; i < 34; ++i) a.enabled[i] = true;
    return a;
}

// How a right value is typed: the finite decimal where it has one, else the
// fraction.
QString Typed(const mpq_class& v) { return DecimalText(v).value_or(QString::fromStdString(v.get_str())); }

}  // namespace

class TestPlaneTasks : public QObject {
    Q_OBJECT
private slots:
    // Each row scripts the draws for a, c and m in that order. The labels are a/2 and c/2 above
    // m·a and m·c, so the lower row is 2m times the upper one, the matrix is singular and task 7's
    // slope is 2m. For a = 3, c = -1, m = 0.1 they read 1.5, -.5, .3, -.1.
    void generateT7_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("labels");
        // a: a drawn 0 is drawn again; m = 0.5.
        QTest::newRow("redraw a") << QList<double>{0.5, 0.6, 0.7, 0.5}
                                  << QStringList{" .5", " 1", " .5", " 1"};
        // The draw 0.7 gives 2 both times. Equal values are not drawn again: c changes its sign to
        // -2, so the third number is already m = 0.5.
        QTest::newRow("c equals a") << QList<double>{0.7, 0.7, 0.5} << QStringList{" 1", "-1", " 1", "-1"};
        // A drawn m of 0 becomes the double 0.3.
        QTest::newRow("m zero") << QList<double>{0.9, 0.1, 1.0 / 3} << QStringList{" 2", "-1.5", " 1.2", "-.9"};
        // m = 1.7 gives |m·a| = 6.8 and is drawn again (0.2).
        QTest::newRow("m too large") << QList<double>{0.9, 0.1, 0.9, 0.4} << QStringList{" 2", "-1.5", " .8", "-.6"};
        // Single-precision products show seven digits: 0.1f × 3 is 0.3.
        QTest::newRow("single precision") << QList<double>{0.8, 0.3, 0.37} << QStringList{" 1.5", "-.5", " .3", "-.1"};
        // 2 itself is allowed: m = 0.5 with a = 4.
        QTest::newRow("edge 2") << QList<double>{0.9, 0.6, 0.5} << QStringList{" 2", " .5", " 2", " .5"};
    }
    void generateT7()
    {
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, labels);
        ScriptedRandom s(std::vector<double>(draws.begin(), draws.end()));
        const Labels got = GenerateT7();
        QCOMPARE(QStringList(got.begin(), got.end()), labels);
    }

    void generateT8_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("labels");
        // Four draws fill the matrix row by row. In these rows 0.9 stands for 2, 0.7 for 1, 0.5
        // for 0 and 0.1 for -1.
        QTest::newRow("plain") << QList<double>{0.9, 0.7, 0.7, 0.1} << QStringList{"2", "1", "1", "-1"};
        QTest::newRow("singular drawn again, two zeros")
            << QList<double>{0.7, 0.7, 0.7, 0.7, 0.9, 0.5, 0.5, 0.9} << QStringList{"2", "-2", "0", "2"};
        // The draws give (0 1; 1 0). Of two zeros the first, read row by row, is replaced by -2,
        // here the corner; in the row above it is the upper right entry.
        QTest::newRow("zeros on the diagonal") << QList<double>{0.5, 0.7, 0.7, 0.5} << QStringList{"-2", "1", "1", "0"};
        // The draws give (1 2; 0 1). Every entry changes sign, not just the diagonal, which leaves
        // the determinant at 1.
        QTest::newRow("diagonal 1, 1 changes sign") << QList<double>{0.7, 0.9, 0.5, 0.7}
                                                     << QStringList{"-1", "-2", "0", "-1"};
    }
    void generateT8()
    {
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, labels);
        ScriptedRandom s(std::vector<double>(draws.begin(), draws.end()));
        const Labels got = GenerateT8();
        QCOMPARE(QStringList(got.begin(), got.end()), labels);
    }

    // Whatever the generator gives, the matrices keep their promises.
    void generatedProperties()
    {
        for (int n = 0; n < 3000; ++n) {
            // Reseeding at every tenth pass gives 300 seeds with ten sheets each, so later sheets
            // of a sequence are covered too, and a failure can be repeated.
            if (n % 10 == 0) SeedRandom(4242 + n);
            const Labels t7 = GenerateT7();
            // The upper labels show half of a and c, so doubling gives back the drawn whole
            // numbers.
            const double a = 2 * NumericValue(t7[0]), c = 2 * NumericValue(t7[1]);
            QVERIFY(a != 0 && c != 0 && a != c);
            QVERIFY(std::fabs(NumericValue(t7[2])) <= 2 && std::fabs(NumericValue(t7[3])) <= 2);
            QVERIFY(NumericValue(t7[2]) != 0);
            // Task 7 asks about a singular matrix: its determinant, worked out
            // exactly from the shown decimals, is 0.
            std::optional<qint64> e7[4];
            // Integers in one common scale keep the determinant free of binary rounding, and
            // scaling all four entries alike cannot turn a nonzero determinant into 0. A label
            // that cannot be read this way fails here, before the optionals are dereferenced.
            for (int i = 0; i < 4; ++i) QVERIFY2((e7[i] = DecimalUnits(t7[i], 6)), qPrintable(t7[i]));
            QVERIFY2(*e7[0] * *e7[3] - *e7[1] * *e7[2] == 0, qPrintable(QStringList(t7.begin(), t7.end()).join(u'|')));
            const Labels t8 = GenerateT8();
            double e[4];
            int zeros = 0;
            // Stores the entry and counts it if it is 0, in one step. At most one zero means that
            // the two diagonal entries are never both 0, so at least one Gauss–Jordan order exists
            // for each sheet.
            for (int i = 0; i < 4; ++i) zeros += (e[i] = NumericValue(t8[i])) == 0;
            QVERIFY(e[0] * e[3] - e[1] * e[2] != 0);
            QVERIFY(zeros <= 1);
            QVERIFY(!(e[0] == 1 && e[3] == 1));
        }
    }

    // A source that would redraw forever still gives a valid exercise.
    void redrawsEnd()
    {
        // With a draw of 0.5 the first entry of task 7 is 0 and task 8 becomes the zero matrix.
        // Both would be redrawn without end, so the generators have to stop by themselves and
        // still return usable values.
        ScriptedRandom s({0.5});  // every entry 0, every m 0
        const Labels t7 = GenerateT7();
        QVERIFY(NumericValue(t7[0]) != 0 && NumericValue(t7[1]) != 0);
        const Labels t8 = GenerateT8();
        QVERIFY(NumericValue(t8[0]) * NumericValue(t8[3]) != NumericValue(t8[1]) * NumericValue(t8[2]));
    }

    // The result is four boxes for each factor when n has a whole value from 1 to 4, and 0
    // otherwise. The value counts, not the spelling: 4/2, 2.0 and a full-width 2 all open 8 boxes.
    void openFactorBoxes_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("open");
        QTest::newRow("1") << "1" << 4;
        QTest::newRow("2") << "2" << 8;
        QTest::newRow("4") << "4" << 16;
        QTest::newRow("2.5 is no whole count") << "2.5" << 0;
        QTest::newRow("3.5 is no whole count") << "3.5" << 0;
        QTest::newRow("4abc is no number") << "4abc" << 0;
        QTest::newRow("2.0") << "2.0" << 8;
        QTest::newRow("blank before") << " 2" << 8;
        QTest::newRow("plus sign") << "+2" << 8;
        QTest::newRow("full-width") << QStringLiteral("２") << 8;
        QTest::newRow("4/2") << "4/2" << 8;
        QTest::newRow("2/2") << "2/2" << 4;
        QTest::newRow("1e0") << "1e0" << 4;
        QTest::newRow("16/4") << "16/4" << 16;
        QTest::newRow("blank inside") << "1 2" << 0;
        QTest::newRow("0") << "0" << 0;
        // Rounding to the nearest whole number would give 1 and open four boxes.
        QTest::newRow("0.9") << "0.9" << 0;
        // Sixteen boxes hold four factors at most, so 5 opens none instead of being cut down to 4.
        QTest::newRow("5") << "5" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("word") << "two" << 0;
        QTest::newRow("too large") << "1e999" << 0;
        // 2^64 + 2: beyond a long, and 2 modulo 2^64.
        QTest::newRow("2^64 + 2") << "18446744073709551618" << 0;
        QTest::newRow("ideographic blanks") << QString::fromUtf8("\u30002\u3000") << 8;
        QTest::newRow("full-width minus one") << QString::fromUtf8("\uFF0D1") << 0;
        QTest::newRow("full-width three halves") << QString::fromUtf8("\uFF13\uFF0F\uFF12") << 0;
    }
    void openFactorBoxes()
    {
        QFETCH(QString, n);
        QFETCH(int, open);
        QCOMPARE(OpenFactorBoxes(n), open);
    }

    // The parameter passes if it is a positive number other than 1, or the small letter k alone,
    // in half or full width and with blanks around it.
    void acceptedK_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0.5") << "0.5" << true;
        QTest::newRow("3") << "3" << true;
        QTest::newRow("k") << "k" << true;
        QTest::newRow("blanks round k") << "  k " << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("-2") << "-2" << false;
        QTest::newRow("K") << "K" << false;
        QTest::newRow("ab") << "ab" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("too large") << "1e999" << false;
        QTest::newRow("a half as a fraction") << "1/2" << true;
        QTest::newRow("full-width 3") << QStringLiteral("３") << true;
        // The fraction is worked out before the comparison with 1; its numerator 2 alone would
        // have passed.
        QTest::newRow("2/2 is 1") << "2/2" << false;
        QTest::newRow("1.0 is 1") << "1.0" << false;
        QTest::newRow("trailing text") << "3abc" << false;
        QTest::newRow("k, ideographic blank after") << QString::fromUtf8("k\u3000") << true;
        QTest::newRow("full-width k") << QString::fromUtf8("\uFF4B") << true;
        QTest::newRow("full-width k, blanks around") << QString::fromUtf8("\u3000\uFF4B\u00A0") << true;
        QTest::newRow("full-width K") << QString::fromUtf8("\uFF2B") << false;
        QTest::newRow("two full-width letters") << QString::fromUtf8("\uFF4B\uFF4B") << false;
        QTest::newRow("full-width 2, ideographic blank") << QString::fromUtf8("\uFF12\u3000") << true;
        QTest::newRow("full-width minus two") << QString::fromUtf8("\uFF0D\uFF12") << false;
    }
    void acceptedK()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(AcceptedK(text), accepted);
    }

    // The typed slope must equal label2 / label0, the lower entry over the upper one of the first
    // column. The labels keep the form shown on the page, with a leading blank or minus and no 0
    // before the point.
    void slope_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QString>("label0");
        QTest::addColumn<bool>("matches");
        QTest::newRow("exact") << "1" << " 1" << " 1" << true;
        QTest::newRow("negative") << "-1.8" << "-1.8" << " 1" << true;
        // 0.6 / 1.5 is the double just below 0.4; the decimal slope passes.
        QTest::newRow("0.6 over 1.5") << "0.4" << " .6" << " 1.5" << true;
        QTest::newRow("-1.2 over 1.5") << "-0.8" << "-1.2" << " 1.5" << true;
        QTest::newRow(".3 over 1.5") << ".2" << " .3" << " 1.5" << true;
        QTest::newRow("wrong") << "0.6" << " .6" << " 1.5" << false;
        // Off by one part in ten million, so the allowance made for 0.6 / 1.5 in binary must not
        // let a nearby wrong decimal through.
        QTest::newRow("near but wrong") << "0.4000001" << " .6" << " 1.5" << false;
        QTest::newRow("empty") << "" << " .6" << " 1.5" << false;
        QTest::newRow("too large") << "1e999" << " .6" << " 1.5" << false;
        QTest::newRow("fraction") << "2/5" << " .6" << " 1.5" << true;
        QTest::newRow("negative fraction") << "-2/5" << "-.6" << " 1.5" << true;
        // The value is 0.2. A reader that stopped at the slash would see the right slope 0.4.
        QTest::newRow("numerator alone right") << "0.4/2" << " .6" << " 1.5" << false;
        QTest::newRow("trailing text") << "0.4abc" << " .6" << " 1.5" << false;
        QTest::newRow("full-width") << QStringLiteral("０．４") << " .6" << " 1.5" << true;
    }
    void slope()
    {
        QFETCH(QString, typed);
        QFETCH(QString, label2);
        QFETCH(QString, label0);
        QFETCH(bool, matches);
        QCOMPARE(SlopeMatches(typed, label2, label0), matches);
    }

    void mark_data()
    {
        // Each row changes the sheet of AllRight(): boxes[k] gets texts[k]. The score follows from
        // the failing items, since task 8 costs 40 points and every other item 10.
        QTest::addColumn<QList<int>>("boxes");  // box index, then its text from `texts`
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("factors");       // factor boxes open
        QTest::addColumn<int>("score");
        QTest::addColumn<QList<int>>("failing");

        const QList<int> none;
        QTest::newRow("all right") << none << QStringList() << 8 << 100 << none;
        // Boxes 4 and 7 should hold 0 and are left blank, which still counts as right here. A
        // blank in place of a 1, as in the next row, does not.
        QTest::newRow("task 4 A with only the -1 entries") << QList<int>{4, 7} << QStringList{"", ""} << 8 << 100
                                                          << none;
        QTest::newRow("task 3 without 1") << QList<int>{3} << QStringList{""} << 8 << 90 << QList<int>{Task3};
        // Boxes 15 and 18 take any accepted parameter, so the number 2 is as good as the letter k.
        // The rows after this one show the limits.
        QTest::newRow("task 5 with 2") << QList<int>{15} << QStringList{"2"} << 8 << 100 << none;
        QTest::newRow("task 5 with 1") << QList<int>{15} << QStringList{"1"} << 8 << 90 << QList<int>{Task5};
        QTest::newRow("task 5 with -2") << QList<int>{15} << QStringList{"-2"} << 8 << 90 << QList<int>{Task5};
        QTest::newRow("task 5 with K") << QList<int>{15} << QStringList{"K"} << 8 << 90 << QList<int>{Task5};
        QTest::newRow("task 6 with 3") << QList<int>{18} << QStringList{"3"} << 8 << 100 << none;
        QTest::newRow("task 6 with -1") << QList<int>{18} << QStringList{"-1"} << 8 << 90 << QList<int>{Task6};
        QTest::newRow("task 7 wrong") << QList<int>{20} << QStringList{"0.6"} << 8 << 90 << QList<int>{Task7};
        QTest::newRow("n typed 2.0") << QList<int>{21} << QStringList{"2.0"} << 8 << 100 << none;
        // The first factor alone is already A, so the product would be right. Writing A as its own
        // single factor still earns nothing for task 8.
        QTest::newRow("n = 1 with A itself") << QList<int>{21} << QStringList{"1"} << 4 << 60 << QList<int>{Task8};
        QTest::newRow("n = 2.5") << QList<int>{21} << QStringList{"2.5"} << 0 << 60 << QList<int>{Task8};
        QTest::newRow("n typed 4/2") << QList<int>{21} << QStringList{"4/2"} << 8 << 100 << none;
        QTest::newRow("n typed full-width") << QList<int>{21} << QStringList{QStringLiteral("２")} << 8 << 100 << none;
        QTest::newRow("n typed 2abc") << QList<int>{21} << QStringList{"2abc"} << 0 << 60 << QList<int>{Task8};
        QTest::newRow("task 3 with -1/2") << QList<int>{0} << QStringList{"-1/2"} << 8 << 90 << QList<int>{Task3};
        QTest::newRow("task 3 with -2/2") << QList<int>{0} << QStringList{"-2/2"} << 8 << 100 << none;
        QTest::newRow("task 3 with abc for 0") << QList<int>{1} << QStringList{"abc"} << 8 << 90 << QList<int>{Task3};
        QTest::newRow("task 4 B with a blank inside -1") << QList<int>{8} << QStringList{"- 1 .0"} << 8 << 90
                                                        << QList<int>{Task4B};
        QTest::newRow("task 5 with 1/2") << QList<int>{15} << QStringList{"1/2"} << 8 << 100 << none;
        QTest::newRow("task 5 with 2/2") << QList<int>{15} << QStringList{"2/2"} << 8 << 90 << QList<int>{Task5};
        QTest::newRow("task 6 with 存在 for 0") << QList<int>{17} << QStringList{QStringLiteral("存在")} << 8 << 90
                                               << QList<int>{Task6};
        QTest::newRow("task 7 with 2/5") << QList<int>{20} << QStringList{"2/5"} << 8 << 100 << none;
        QTest::newRow("n too large") << QList<int>{21} << QStringList{"1e999"} << 0 << 60 << QList<int>{Task8};
        // (1 0; 0 2)·(0 1; 1 0) = (0 1; 2 0) but (0 1; 1 0)·(1 0; 0 2) = (0 2; 1 0).
        QTest::newRow("factors in the wrong order")
            << QList<int>{22, 23, 24, 25, 26, 27, 28, 29}
            << QStringList{"1", "0", "0", "2", "0", "1", "1", "0"} << 8 << 60 << QList<int>{Task8};
        // A = (2 1; 1 -1) as three factors, applied first to last: A1 = (1 0.5; 0 1), A2 = (2 0; 0 1),
        // A3 = (1 0; 0.5 -1.5); A3·A2·A1 = (1 0; 0.5 -1.5)·(2 1; 0 1) = A, each product exact.
        QTest::newRow("three factors") << QList<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}
                                       << QStringList{"3", "1", "0.5", "0", "1", "2", "0", "0", "1", "1", "0",
                                                      "0.5", "-1.5"}
                                       << 12 << 100 << none;
    }
    // Task 8 typed with fractions and decimals, for A = (2 1; 1 -1) (det -3):
    // the sheet's decimals answer, as fractions, the factorisation that clears
    // the entry above with the second pivot first, which needs a third, and
    // entries that are no number.
    void markFractions_data()
    {
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("factors");
        QTest::addColumn<bool>("pass");
        const QList<int> two{21, 22, 23, 24, 25, 26, 27, 28, 29};
        const QList<int> three{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
        QTest::newRow("first pivot first, halves") << two << QStringList{"2", "2", "1", "0", "-3/2", "1", "0", "1/2", "1"}
                                                   << 8 << true;
        QTest::newRow("second pivot first") << three << QStringList{"3", "3", "0", "0", "-1", "1", "0", "1/3", "1",
                                                                    "1", "-1", "0", "1"}
                                            << 12 << true;
        // 6/2 and -2/-6 are the 3 and 1/3 of the row above. Neither a missing reduction nor two
        // minus signs may change the value.
        QTest::newRow("second pivot first, unreduced") << three << QStringList{"3", "6/2", "0", "0", "-1", "1", "0",
                                                                               "-2/-6", "1", "1", "-1", "0", "1"}
                                                       << 12 << true;
        // 0.3333·3 is 0.9999 and not 1, so the lower left entry of the product misses A. A rounded
        // third does not pass.
        QTest::newRow("second pivot first, 0.3333") << three << QStringList{"3", "3", "0", "0", "-1", "1", "0",
                                                                            "0.3333", "1", "1", "-1", "0", "1"}
                                                    << 12 << false;
        // The same three factors typed from left to right as they stand in the product. Boxes 22
        // to 25 are applied first, so this gives (3 -3; -1/3 -2/3) instead of A.
        QTest::newRow("second pivot first, in the written order")
            << three << QStringList{"3", "1", "-1", "0", "1", "1", "0", "1/3", "1", "3", "0", "0", "-1"} << 12 << false;
        // Read as 0 the fraction over 0 would complete the product.
        QTest::newRow("fraction over 0") << two << QStringList{"2", "2", "1", "1", "-1", "1", "5/0", "0", "1"} << 8
                                         << false;
        // (-0.8 -1.4; -0.4 -2.2)·(-2.5 -3; 0 1) = A, but -0.8·-3 + -1.4 in binary
        // doubles is 1 and a little more.
        QTest::newRow("decimals that doubles miss") << two << QStringList{"2", "-2.5", "-3", "0", "1", "-0.8", "-1.4",
                                                                          "-0.4", "-2.2"}
                                                    << 8 << true;
        // A1 = A, A2 = the identity, one entry misspelt: read by its leading
        // number it would give A.
        QTest::newRow("trailing text after a fraction") << two << QStringList{"2", "2", "1", "1", "-1/1abc", "1", "0",
                                                                              "0", "1"}
                                                        << 8 << false;
        QTest::newRow("two slashes") << two << QStringList{"2", "2", "1", "1", "-1", "1", "0/1/1", "0", "1"} << 8
                                     << false;
        QTest::newRow("no numerator") << two << QStringList{"2", "2", "1", "1", "-1", "1", "/3", "0", "1"} << 8
                                      << false;
        QTest::newRow("leading number without a fraction") << two << QStringList{"2", "2", "1", "1", "-1abc", "1",
                                                                                 "0", "0", "1"}
                                                           << 8 << false;
        // Number parsers that accept a base prefix read 0x1 as 1, which would complete A. Here it
        // has to count as no number.
        QTest::newRow("hexadecimal 0x1 for 1") << two << QStringList{"2", "2", "1", "1", "-1", "0x1", "0", "0", "1"}
                                               << 8 << false;
        QTest::newRow("full-width digits") << two << QStringList{"2", QStringLiteral("２"), "1", "1", QStringLiteral("－１"),
                                                                 "1", "0", "0", "1"}
                                           << 8 << true;
    }
    void markFractions()
    {
        QFETCH(QList<int>, boxes);
        QFETCH(QStringList, texts);
        QFETCH(int, factors);
        QFETCH(bool, pass);
        Answers a = AllRight();
        for (int k = 0; k < boxes.size(); ++k) a.text2[boxes[k]] = texts[k];
        // The open boxes are part of the answers, so the count in each row has to fit the n it
        // types: 12 for n = 3 opens boxes 22 to 33.
        Open(a, factors);
        const Marks m = Mark(a);
        QCOMPARE(m.pass[Task8], pass);
        QCOMPARE(m.score, pass ? 100 : 60);
        // The range starts at 21 because n's box shares the colour of its factors.
        for (int i = 21; i < 22 + factors; ++i) QCOMPARE(m.colour[i], pass ? 2 : 1);
    }

    // Over many generated matrices, both Gauss–Jordan factorisations that
    // exist, worked out exactly here and typed as fractions, pass task 8;
    // with one factor's corner a third off they do not. Typed as finite
    // decimals where every entry has one, they pass, and a tenth off not.
    void factorisationsPass()
    {
        int thirds = 0, inDecimals = 0;
        for (uint64_t seed = 1; seed <= 10000; ++seed) {
            SeedRandom(seed);
            const Labels shown = GenerateT8();
            Q2 A;
            // The labels of task 8 are whole numbers, which the rational's string constructor can
            // read. Labels like those of task 7, with a decimal point, could not be read this way.
            for (int i = 0; i < 4; ++i) A[i] = mpq_class(shown[i].toStdString());
            const QString where = QStringLiteral("seed %1, A %2: ").arg(seed).arg(QStringList(shown.begin(), shown.end()).join(u' '));
            for (int order = 0; order < 2; ++order) {
                // Each order divides by its own pivot, A[0] or A[3], so it is skipped when that
                // entry is 0.
                if (A[order == 0 ? 0 : 3] == 0) continue;
                const std::array<Q2, 3> f = order == 0 ? FirstPivotFirst(A) : SecondPivotFirst(A);
                QVERIFY2(Mul(Mul(f[2], f[1]), f[0]) == A, qPrintable(where + "factorisation"));
                // Counts the entries of the second order whose denominator is a multiple of 3. The
                // check after the loops uses the count to prove that fractions without a finite
                // decimal really occurred.
                for (const Q2& m : f)
                    for (const mpq_class& x : m) thirds += order == 1 && x.get_den() % 3 == 0;
                Answers a = Factorised(shown, f);
                QVERIFY2(Mark(a).pass[Task8], qPrintable(where + QStringList(a.text2.begin() + 21, a.text2.begin() + 34).join(u' ')));
                // A2 and A3 are invertible, so any change to A1 changes the product and the
                // altered sheet has to fail. The sum is wrapped in mpq_class because get_str()
                // belongs to that type and not to GMP's unevaluated sum.
                a.text2[22] = QString::fromStdString(mpq_class(f[0][0] + mpq_class(1, 3)).get_str());
                QVERIFY2(!Mark(a).pass[Task8], qPrintable(where + "a third off"));

                bool finite = true, whole = true;
                for (int k = 0; k < 3; ++k)
                    for (int i = 0; i < 4; ++i) {
                        const std::optional<QString> d = DecimalText(f[k][i]);
                        finite = finite && d.has_value();
                        whole = whole && f[k][i].get_den() == 1;
                        // Overwrites all twelve boxes and so also removes the wrong corner set
                        // above. An entry without a finite decimal leaves its box empty, but such
                        // a sheet is skipped before it is marked.
                        a.text2[22 + 4 * k + i] = d.value_or(QString());
                    }
                if (!finite) continue;
                // Counts only factorisations with at least one entry like 0.5, since whole numbers
                // would not test the reading of decimals.
                inDecimals += !whole;
                QVERIFY2(Mark(a).pass[Task8], qPrintable(where + QStringList(a.text2.begin() + 21, a.text2.begin() + 34).join(u' ')));
                // Box 23 is the upper right entry of A1, which is 0 in both orders, so 0.1 is
                // typed. The sum always has a finite decimal here, which makes the dereference
                // valid.
                a.text2[23] = *DecimalText(f[0][1] + mpq_class(1, 10));
                QVERIFY2(!Mark(a).pass[Task8], qPrintable(where + "a tenth off"));
            }
        }
        // The second pivot first does need thirds on some sheets, and
        // factorisations in decimals other than whole numbers are many.
        QVERIFY(thirds > 100);
        QVERIFY(inDecimals > 100);
    }

    // Over many generated sheets, every answer worked out here: the fixed
    // matrices of tasks 3 to 6 (k = 2), task 7's slope as the exact quotient
    // of the shown column, task 8 as the Gauss–Jordan factors of the shown A
    // (n = 3). All typed as the page shows numbers: 100. Then one box of the
    // sheet in turn is typed otherwise; its item is marked by the value typed,
    // by this test's own rule, and every other item still passes.
    void typedAnswersOfGeneratedSheets()
    {
        // Tasks 3 to 6, box by box (k at 15 and 18).
        const int fixed[20] = {-1, 0, 0, 1, 0, -1, -1, 0, -1, 0, 0, -1, 1, 0, 0, 2, 1, 0, 2, 1};
        // Names the item for boxes 0 to 21 only; the factor boxes from 22 on belong to Task8 and
        // are handled where the table is read.
        const Item itemOf[22] = {Task3,  Task3,  Task3,  Task3,  Task4A, Task4A, Task4A, Task4A,
                                 Task4B, Task4B, Task4B, Task4B, Task5,  Task5,  Task5,  Task5,
                                 Task6,  Task6,  Task6,  Task6,  Task7,  Task8};
        for (int seed = 1; seed <= 1500; ++seed) {
            SeedRandom(seed);
            const Labels t7 = GenerateT7(), t8 = GenerateT8();
            // Divided as exact decimals, for example .3 / 1.5 = 1/5, so the expected slope does
            // not depend on the rounding Mark has to cope with.
            const mpq_class slope = DecimalValue(t7[2]) / DecimalValue(t7[0]);
            Q2 A;
            for (int i = 0; i < 4; ++i) A[i] = DecimalValue(t8[i]);
            // If the upper left entry is 0, the lower right one is not, because a generated matrix
            // has at most one zero. The second order can then be used.
            const std::array<Q2, 3> f = A[0] != 0 ? FirstPivotFirst(A) : SecondPivotFirst(A);

            // The right value of every box 0..33 and the rule its item keeps.
            std::array<mpq_class, 34> right;
            for (int i = 0; i < 20; ++i) right[i] = fixed[i];
            right[20] = slope;
            right[21] = 3;
            for (int k = 0; k < 3; ++k)
                for (int i = 0; i < 4; ++i) right[22 + 4 * k + i] = f[k][i];
            // States the marking rule independently of Mark. An empty value means that the text is
            // no number, which fails in every box; the two parameters need a positive value other
            // than 1; fixed answers must be equal.
            auto passes = [&](int box, const std::optional<mpq_class>& typed) {
                if (!typed) return false;
                if (box == 15 || box == 18) return *typed > 0 && *typed != 1;
                if (box < 21) return *typed == right[box];
                if (box == 21) return *typed == 3;
                // A factor entry: the product of the factors, the first
                // applied on the right, against A.
                std::array<Q2, 3> g = f;
                // The box number gives factor and entry: box 29 is 7 places after 22, so factor 7
                // / 4 = 1 and entry 7 % 4 = 3, the lower right of A2.
                g[(box - 22) / 4][(box - 22) % 4] = *typed;
                return Mul(Mul(g[2], g[1]), g[0]) == A;
            };

            Answers a;
            for (int i = 0; i < 34; ++i) {
                a.text2[i] = Typed(right[i]);
                a.enabled[i] = true;
            }
            for (int i = 0; i < 4; ++i) a.label3[i] = t7[i];
            for (int i = 0; i < 4; ++i) a.label3[4 + i] = t8[i];
            const QString where = QStringLiteral("seed %1, A %2, slope %3: ")
                                      .arg(seed)
                                      .arg(QStringList(t8.begin(), t8.end()).join(u' '), Typed(slope));
            QVERIFY2(Mark(a).score == 100, qPrintable(where + QStringList(a.text2.begin(), a.text2.begin() + 34).join(u' ')));

            // Boxes in turn, three to a sheet, so that every box is tried on
            // many sheets.
            for (int j = 0; j < 3; ++j) {
                // Over all seeds 3·seed + j runs through 4500 consecutive numbers, so the
                // remainder reaches each of the 34 boxes at least 132 times. Seed 1 tries boxes 3,
                // 4 and 5.
                const int box = (3 * seed + j) % 34;
                const Item item = box < 22 ? itemOf[box] : Task8;
                const QString shown = a.text2[box];
                for (const auto& [text, value, how] : Spellings(shown, right[box])) {
                    // A fresh copy for each spelling keeps the other 33 boxes right, so a lost
                    // point can only come from this box.
                    Answers b = a;
                    b.text2[box] = text;
                    const Marks m = Mark(b);
                    const bool want = passes(box, value);
                    const QString what = where + QStringLiteral("box %1 typed \"%2\" (%3)").arg(box).arg(text, how);
                    QVERIFY2(m.pass[item] == want, qPrintable(what));
                    // Task 8 is worth 40, every other item 10.
                    QVERIFY2(m.score == (want ? 100 : item == Task8 ? 60 : 90), qPrintable(what));
                }
            }
        }
    }

    void mark()
    {
        QFETCH(QList<int>, boxes);
        QFETCH(QStringList, texts);
        QFETCH(int, factors);
        QFETCH(int, score);
        QFETCH(QList<int>, failing);
        Answers a = AllRight();
        for (int k = 0; k < boxes.size(); ++k) a.text2[boxes[k]] = texts[k];
        Open(a, factors);
        const Marks m = Mark(a);
        QCOMPARE(m.score, score);
        for (int item = 0; item < ItemCount; ++item) {
            const bool fails = failing.contains(item);
            QCOMPARE(m.pass[item], !fails);
            const ItemBoxes b = BoxesOf(Item(item));
            for (int i = b.first; i <= b.last; ++i) {
                // Colour codes of Mark: 0 for a closed box, 1 for wrong, 2 for right. The closed
                // state comes first, so unused factor boxes stay 0 even when task 8 fails.
                const int want = !a.enabled[i] ? 0 : fails ? 1 : 2;
                QCOMPARE(m.colour[i], want);
            }
        }
    }

    void markNothing()
    {
        Answers a;
        // Opens the boxes a new sheet has open, with n still empty. A blank may stand for 0 in
        // task 4, but each item also needs some entry other than 0, so all of them fail.
        for (int i = 0; i < 22; ++i) a.enabled[i] = true;
        a.label3 = AllRight().label3;
        const Marks m = Mark(a);
        QCOMPARE(m.score, 0);
        for (int i = 0; i < 38; ++i) QCOMPARE(m.colour[i], i < 22 ? 1 : 0);
    }

    void figure()
    {
        const Figure f = InitialFigure();
        const int sizes[PartCount] = {361, 361, 361, 361, 2, 3, 4};
        for (int p = 0; p < PartCount; ++p) QCOMPARE(int(f[p].size()), sizes[p]);
        QCOMPARE(f[Face][0], QPointF(1000, 500));
        // The curve has one point for each degree from 0 to 360, so the last point returns to the
        // first. It does so only within rounding, hence the tolerance.
        QVERIFY(std::fabs(f[Face][360].x() - 1000) < 1e-3 && std::fabs(f[Face][360].y() - 500) < 1e-3);
        // Uses the same shortened value of pi as the expected curve; at 90 degrees the sine is
        // practically 1, so the point lies near 0.625·500 = 312.5.
        QCOMPARE(f[Mouth][90].y(), (0.125 * std::sin(90 * 3.141592 / 180) + 0.5) * 500);
        QCOMPARE(f[Pupils][1], QPointF(1.25, 1.4));
        QCOMPARE(f[Nose][0], QPointF(0.75, 0.8));
        QCOMPARE(f[Brows][3], QPointF(1.45, 1.7));

        QCOMPARE(Transformed(Mat2{}, f), f);
        const Figure mirrored = Transformed(Mat2{-1, 0, 0, 1}, f);
        QCOMPARE(mirrored[LeftEye][0], QPointF(-f[LeftEye][0].x(), f[LeftEye][0].y()));
        // Two transformations compose, the first applied first.
        const Mat2 a1{1, 1, 0, 1}, a2{0, -1, 1, 0};
        const Figure twice = Transformed(a2, Transformed(a1, f));
        const Figure once = Transformed(Multiply(a2, a1), f);
        QCOMPARE(twice[Nose], once[Nose]);
        for (const auto& part : AtOrigin(f))
            for (const QPointF& p : part) QCOMPARE(p, QPointF(0, 0));
    }
};

QTEST_MAIN(TestPlaneTasks)
#include "tst_plane_tasks.moc"

/*
 * Checks row reduction, rank and the moving of zero rows on matrices whose cells are texts read as
 * exact fractions. Inputs and expected results are short strings: matrixOf turns one into a
 * FracMatrix, the reducing routines change it in place, and textOf writes it back for a string
 * comparison. Each test builds its own matrices, so the tests share no state and need no order.
 */
#include "shell/maths/rowreduce.h"

#include <QTest>

namespace {

// "2,4,6;1,3,5": rows split by ";", cells by ",".
FracMatrix matrixOf(const QString& text, int rows = -1, int cols = -1)
{
    const QStringList rowTexts = text.split(u';');
    if (rows < 0) rows = static_cast<int>(rowTexts.size());
    // The default width comes from the first row, but the loop below writes every cell of the
    // text, so no later row may be longer than the first.
    if (cols < 0) cols = static_cast<int>(rowTexts.first().split(u',').size());
    FracMatrix m(rows, cols);
    for (int i = 1; i <= rowTexts.size(); ++i) {
        // Empty parts are kept: ",," gives three empty cells. The lists count from 0, the matrix
        // from 1.
        const QStringList cells = rowTexts[i - 1].split(u',');
        for (int j = 1; j <= cells.size(); ++j) m(i, j) = cells[j - 1];
    }
    return m;
}

// Joins the cells as they are stored, so "4/6" and "2/3" compare as different although their
// values are equal.
QString textOf(const FracMatrix& m)
{
    QStringList rows;
    for (int i = 1; i <= m.rows(); ++i) {
        QStringList cells;
        for (int j = 1; j <= m.cols(); ++j) cells << m(i, j);
        rows << cells.join(u',');
    }
    return rows.join(u';');
}

} // namespace

class TestRowReduce : public QObject {
    Q_OBJECT
private slots:
    void rowReduce_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("rank");
        QTest::newRow("all zero") << "0,0,0;0,0,0" << "0,0,0;0,0,0" << 0;
        QTest::newRow("empty cells") << ",,;,," << "0,0,0;0,0,0" << 0;
        // Row 1 halved is 1,2,3; taken from row 2 it leaves 0,1,2; twice that taken from row 1
        // leaves 1,0,-1.
        QTest::newRow("two rows") << "2,4,6;1,3,5" << "1,0,-1;0,1,2" << 2;
        QTest::newRow("zero first row moves down") << "0,0,0;0,2,4" << "0,1,2;0,0,0" << 1;
        QTest::newRow("second zero row left by the pass") << "0,0;0,0;1,1" << "1,1;0,0;0,0" << 1;
        QTest::newRow("negative leading entry") << "-2,1" << "1,-1/2" << 1;
        QTest::newRow("unreduced input") << "2/4,1" << "1,2" << 1;
        QTest::newRow("same as reduced input") << "1/2,1" << "1,2" << 1;
        // Clearing column 1 leaves 0,0,1 and 0,0,0, so column 2 has no pivot and the second one
        // stands in column 3, where it also clears the 3 above it.
        QTest::newRow("pivot beyond column i") << "1,2,3;2,4,7;3,6,9" << "1,2,0;0,0,1;0,0,0" << 2;
        QTest::newRow("fractions") << "1/2,1/3,1;1/4,1/5,1" << "1,0,-8;0,1,15" << 2;
        QTest::newRow("more rows than columns") << "1;2;3" << "1;0;0" << 1;
        QTest::newRow("blanks and plus") << " +5 , 10 " << "1,2" << 1;
        // A zero denominator reads as zero instead of dividing the row by zero.
        QTest::newRow("zero denominator is zero") << "7/0,1;2,2" << "1,0;0,1" << 2;
        // A decimal is exact instead of being rounded into a wiped row.
        QTest::newRow("decimal is exact") << "0.5,1;1,3" << "1,0;0,1" << 2;
        QTest::newRow("decimal row") << "0.5,1.5" << "1,3" << 1;
        // The determinant is 2147483647 - 2147483646 = 1, so the rank is 2 only if the large
        // products keep their last digit.
        QTest::newRow("cross products beyond 32 bits") << "2147483647,1;2147483646,1" << "1,0;0,1" << 2;
        // Row 2 is exactly twice row 1, and both entries of row 1 are multiples of 11111111111,
        // which leaves 8/9.
        QTest::newRow("huge dependent rows") << "99999999999,88888888888;199999999998,177777777776"
                                            << "1,8/9;0,0" << 1;
    }
    void rowReduce()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QFETCH(int, rank);
        const FracMatrix original = matrixOf(input);
        FracMatrix m = original;
        QCOMPARE(MatrixRank(m, m.rows(), m.cols()), rank);
        QCOMPARE(textOf(m), textOf(original));  // MatrixRank only reads
        RowReduce(m, m.rows(), m.cols());
        QCOMPARE(textOf(m), expected);
        RowReduce(m, m.rows(), m.cols());
        QCOMPARE(textOf(m), expected);  // already reduced: unchanged
    }

    // The Hilbert matrix is the classic case where 32-bit cross products
    // overflow on the way; exactly it has full rank and reduces to I.
    void hilbertSixByEight()
    {
        // The first six columns are the Hilbert matrix; columns 7 and 8 carry on the same
        // 1/(i+j-1) pattern and go through the same row operations.
        FracMatrix m(6, 8);
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 8; ++j) m(i, j) = QStringLiteral("1/%1").arg(i + j - 1);
        QCOMPARE(MatrixRank(m, 6, 8), int16_t(6));
        RowReduce(m, 6, 8);
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) QCOMPARE(m(i, j), QString(i == j ? "1" : "0"));
        // The last two columns come out exact.
        QCOMPARE(m(1, 7), QStringLiteral("-1/924"));
        QCOMPARE(m(6, 8), QStringLiteral("147/26"));
    }

    void leadingBlockOnly()
    {
        // Row 3 has its only nonzero cell in column 8, so it counts towards the rank over eight
        // columns but not over seven.
        FracMatrix m = matrixOf("1,0,0,0,0,0,0,5;"
                                "0,1,0,0,0,0,0,7;"
                                "0,0,0,0,0,0,0,9;"
                                ",,,,,,,;"
                                ",,,,,,,;"
                                ",,,,,,,");
        const FracMatrix before = m;
        QCOMPARE(MatrixRank(m, 6, 7), int16_t(2));
        QCOMPARE(MatrixRank(m, 6, 8), int16_t(3));
        QVERIFY(m == before);

        // The letters lie outside the 2 by 2 block and must come back untouched, even x and y,
        // which share rows with it.
        FracMatrix big = matrixOf("2,4,x;6,8,y;z,w,v");
        RowReduce(big, 2, 2);
        QCOMPARE(textOf(big), QStringLiteral("1,0,x;0,1,y;z,w,v"));
    }

    void blockLargerThanArrayIsHeld()
    {
        // A 6 by 8 block is asked of a 2 by 2 matrix: the work stops at the real size, and a
        // negative row count gives rank 0.
        FracMatrix m = matrixOf("2,4;1,1");
        RowReduce(m, 6, 8);
        QCOMPARE(textOf(m), QStringLiteral("1,0;0,1"));
        QCOMPARE(MatrixRank(m, -1, 3), int16_t(0));
    }

    void zeroRowsDown_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one zero row") << "0,0;1,2;3,4" << "1,2;3,4;0,0";
        // One call leaves a zero row on top when two zero rows come together, whereas RowReduce
        // brings the same input to "1,1;0,0;0,0".
        QTest::newRow("single pass leaves a zero row") << "0,0;0,0;1,1" << "0,0;1,1;0,0";
        QTest::newRow("order kept") << "1,0;0,0;2,0;,;3,0" << "1,0;2,0;3,0;0,0;0,0";
        // "abc" reads as zero, so row 2 is a zero row and comes back as plain zeros; the nonzero
        // row keeps its unreduced "4/6" and its plus sign.
        QTest::newRow("texts kept") << "4/6,+5;0/3,abc" << "4/6,+5;0,0";
    }
    void zeroRowsDown()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        FracMatrix m = matrixOf(input);
        ZeroRowsDown(m, m.rows(), m.cols());
        QCOMPARE(textOf(m), expected);
    }
};

QTEST_APPLESS_MAIN(TestRowReduce)
#include "tst_rowreduce.moc"

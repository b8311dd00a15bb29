// The lab's data: vertex sets, the column step and the calculator's determinant.
#include <QtTest>

#include "experiments/volume/maths/volume_lab.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

// Checks the lab's exact arithmetic without a window: building a solid's eight vertices from a
// matrix, adding a multiple of one column to another, the determinant, and reading typed entries.
// Apart from the vertex check, the tests are table-driven, each row giving the typed text or
// matrix and the expected result. Expected numbers are kept as text and parsed into rationals, so
// comparisons need no tolerance and values too large or too fine for a double can still be stated.
Q_DECLARE_METATYPE(volume::Mat3)

using namespace volume;

namespace {
const Mat3 kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Carries each entry over at its exact binary value. The matrices passed here hold whole numbers,
// which survive unchanged; a tenth stored in binary floating point would not come out as 1/10, so
// fractions are built from text instead.
ExactMat3 Exact(const Mat3& m)
{
    ExactMat3 e;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) e[r][c] = m[r][c];
    return e;
}
}

// Qt Test runs the private slots as tests and pairs each slot with the one of the same name ending
// in _data, running it once per row. Renaming one means renaming the other.
class TstVolumeLab : public QObject {
    Q_OBJECT
private slots:
    void vertexSet()
    {
        Pts<8> v;
        v[0] = {9, 9, 9};  // overwritten: the solid starts at the origin
        // Not symmetric, so reading rows in place of columns shows at once: column 0 is (1,4,7),
        // row 0 is (1,2,3).
        const Mat3 m{{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}};
        MtoV(m, v);
        QCOMPARE(v[0], (Vec3{0, 0, 0}));
        QCOMPARE(v[1], (Vec3{1, 4, 7}));   // column 0
        QCOMPARE(v[3], (Vec3{3, 6, 10}));  // column 2
        // Columns 1 and 2 added: (2+3, 5+6, 8+10).
        QCOMPARE(v[6], (Vec3{5, 11, 18}));
        // The corner opposite the origin, the sum of all three columns: 1+2+3, 4+5+6, 7+8+10.
        QCOMPARE(v[7], (Vec3{6, 15, 25}));
    }

    void columnStep_data()
    {
        // Values in a row are matched to columns by position and type, and QFETCH finds them by
        // name, so a new column must be added in step with every row and with the test body.
        QTest::addColumn<int>("colStep");
        QTest::addColumn<QString>("i");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("j");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("cell");  // row 1 of column 0 of the target afterwards, exactly
        QTest::newRow("C1 + 2 C2") << 1 << "1" << "2" << "2" << int(ColumnOutcome::Done) << 1 << "2";
        // The multiplier has to be parsed from its decimal text; passing through a double would
        // give a neighbour of 1/10 and fail the exact comparison.
        QTest::newRow("k a tenth, exactly") << 1 << "1" << "0.1" << "2" << int(ColumnOutcome::Done) << 1 << "1/10";
        QTest::newRow("k a third") << 1 << "1" << "1/3" << "2" << int(ColumnOutcome::Done) << 1 << "1/3";
        // Together with the next row this fixes halves as going to the even neighbour: 2.5 gives
        // column 2, while 3.5 gives 4, which is out of range and ignored.
        QTest::newRow("2.5 selects column 2") << 1 << "1" << "3" << "2.5" << int(ColumnOutcome::Done) << 1 << "3";
        QTest::newRow("3.5 becomes 4") << 1 << "3.5" << "1" << "1" << int(ColumnOutcome::Ignored) << 0 << "0";
        QTest::newRow("i = 0") << 1 << "0" << "1" << "2" << int(ColumnOutcome::Ignored) << 0 << "0";
        QTest::newRow("i = 4") << 1 << "4" << "1" << "2" << int(ColumnOutcome::Ignored) << 0 << "0";
        QTest::newRow("empty column") << 1 << "" << "1" << "2" << int(ColumnOutcome::Ignored) << 0 << "0";
        QTest::newRow("beyond 16 bits") << 1 << "99999" << "1" << "2" << int(ColumnOutcome::Ignored) << 0 << "0";
        // Columns typed by a Chinese input method read as the ASCII ones.
        QTest::newRow("full-width columns") << 1 << QString::fromUtf8("\uFF11") << "2" << QString::fromUtf8("\uFF12")
                                            << int(ColumnOutcome::Done) << 1 << "2";
        QTest::newRow("ideographic blanks round the columns")
            << 1 << QString::fromUtf8("\u30001\u3000") << "2" << QString::fromUtf8("\u30002\u3000")
            << int(ColumnOutcome::Done) << 1 << "2";
        QTest::newRow("full-width minus one") << 1 << QString::fromUtf8("\uFF0D1") << "1" << "2"
                                              << int(ColumnOutcome::Ignored) << 0 << "0";
        QTest::newRow("full-width 4") << 1 << QString::fromUtf8("\uFF14") << "1" << "2"
                                      << int(ColumnOutcome::Ignored) << 0 << "0";
        QTest::newRow("full-width equal columns") << 1 << QString::fromUtf8("\uFF12") << "1" << "2"
                                                  << int(ColumnOutcome::EqualColumns) << 0 << "0";
        // A multiplier is taken at its value as long as a double holds it and
        // the matrix it makes; the columns are looked at first.
        QTest::newRow("huge multiplier") << 1 << "1" << "1e300" << "2" << int(ColumnOutcome::Done) << 1
                                         << "1" + QString(300, u'0');
        QTest::newRow("beyond the largest single") << 1 << "1" << "3.5e38" << "2" << int(ColumnOutcome::Done) << 1
                                                   << "35" + QString(37, u'0');
        QTest::newRow("multiplier beyond a double") << 1 << "1" << "-1e999" << "2" << int(ColumnOutcome::TooLarge)
                                                    << 0 << "0";
        // The multiplier itself fits a double, but step 2 works from D1, whose entry 2 doubles it
        // to 3.4e308, past the largest double of about 1.8e308.
        QTest::newRow("a result beyond a double") << 2 << "1" << "1.7e308" << "2" << int(ColumnOutcome::TooLarge)
                                                  << 0 << "0";
        QTest::newRow("huge multiplier, column out of range")
            << 1 << "4" << "1e300" << "2" << int(ColumnOutcome::Ignored) << 0 << "0";
        QTest::newRow("huge multiplier, equal columns")
            << 1 << "2" << "1e300" << "2" << int(ColumnOutcome::EqualColumns) << 0 << "0";
        QTest::newRow("equal columns") << 1 << "2" << "1" << "2" << int(ColumnOutcome::EqualColumns) << 0 << "0";
        // An empty multiplier counts as 0, so the step still succeeds and the target column equals
        // the source column.
        QTest::newRow("empty multiplier copies") << 1 << "1" << "" << "2" << int(ColumnOutcome::Done) << 1 << "0";
        QTest::newRow("from D1 to D2") << 2 << "1" << "-1" << "2" << int(ColumnOutcome::Done) << 2 << "-2";
        // With the step at 0 the call reports Done yet names no target, and no matrix may change.
        QTest::newRow("no step yet") << 0 << "1" << "2" << "2" << int(ColumnOutcome::Done) << 0 << "0";
    }
    void columnStep()
    {
        QFETCH(int, colStep);
        QFETCH(QString, i);
        QFETCH(QString, k);
        QFETCH(QString, j);
        QFETCH(int, outcome);
        QFETCH(int, target);
        QFETCH(QString, cell);
        // D the identity, D1 = diag(1, 2, 1) (2 is as large as D1 gets in
        // row 1, column 1, so 1.7e308 times it leaves the doubles).
        LabData lab;
        lab.MatD = Exact(kIdentity);
        lab.MatD1 = Exact(Mat3{{{1, 0, 0}, {0, 2, 0}, {0, 0, 1}}});
        // Kept because step 1 writes into MatD1; the rows with no target compare against this
        // copy.
        const ExactMat3 d1 = lab.MatD1;
        lab.ColStep = colStep;
        const ColumnResult r = ApplyColumnStep(lab, i, k, j);
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(r.target, target);
        const mpq_class want(cell.toStdString(), 10);
        if (target == 1) {
            // From the identity, row 1 of column 0 becomes 0 + k * 1, so the cell shows the
            // multiplier itself.
            QVERIFY2(lab.MatD1[1][0] == want, lab.MatD1[1][0].get_str().c_str());
            QVERIFY(lab.MatD1[0][0] == 1);
            QVERIFY(lab.MatD == Exact(kIdentity));
        }
        // Here the source is D1, so the cell is 0 + k * 2: a multiplier of -1 gives -2.
        if (target == 2) QVERIFY(lab.MatD2[1][0] == want);
        // Covers refused steps as well as step 0. A default rational is 0, so ExactMat3{} is the
        // zero matrix that MatD2 started as.
        if (target == 0) {
            QVERIFY(lab.MatD1 == d1);
            QVERIFY(lab.MatD2 == ExactMat3{});
        }
    }

    // Sarrus's rule against the expansion along the first row.
    void sarrus_data()
    {
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QString>("det");
        QTest::newRow("zeros") << QStringList(9, "0") << "0";
        QTest::newRow("identity") << QStringList{"1", "0", "0", "0", "1", "0", "0", "0", "1"} << "1";
        QTest::newRow("1..10") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "10"} << "-3";
        QTest::newRow("halves") << QStringList{"1/2", "0", "0", "0", "1/2", "0", "0", "0", "1/2"} << "1/8";
        // One tenth of each entry of 1 to 9, whose rows are dependent. Rounded tenths could leave
        // a small remainder, so exactly 0 needs rational arithmetic.
        QTest::newRow("tenths, singular") << QStringList{"1/10", "2/10", "3/10", "4/10", "5/10", "6/10", "7/10",
                                                         "8/10", "9/10"}
                                          << "0";
        // The diagonal is 10^300, 10^300 and 10^-300. The first two multiply to 10^600, far past a
        // double, though the determinant is only 10^300.
        QTest::newRow("products beyond a double")
            << QStringList{"1" + QString(300, u'0'), "0", "0", "0", "1" + QString(300, u'0'), "0", "0", "0",
                           "1/1" + QString(300, u'0')}
            << "1" + QString(300, u'0');
    }
    void sarrus()
    {
        QFETCH(QStringList, a);
        QFETCH(QString, det);
        ExactMat3 m;
        for (int k = 0; k < 9; ++k) {
            m[k / 3][k % 3] = mpq_class(a[k].toStdString(), 10);
            // Parsing from text leaves 2/10 unreduced, and GMP expects lowest terms for arithmetic
            // and comparison.
            m[k / 3][k % 3].canonicalize();
        }
        const mpq_class expanded = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                                   m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                                   m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        // Checks the table's own figure first, so a mistyped row is told apart from a wrong
        // Sarrus. For the row ending in 10: 1*2 - 2*(-2) + 3*(-3) = -3.
        QVERIFY(expanded == mpq_class(det.toStdString(), 10));
        QVERIFY(Sarrus(m) == expanded);
    }

    // What the calculator takes as an entry: one number, at its value.
    void calculatorEntries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("value");
        QTest::newRow("decimal with blanks") << " 2.5 " << int(CalculatorEntry::None) << "5/2";
        QTest::newRow("exponent") << "-1e3" << int(CalculatorEntry::None) << "-1000";
        QTest::newRow("a fraction") << "1/2" << int(CalculatorEntry::None) << "1/2";
        QTest::newRow("full-width") << QString::fromUtf8("\uFF11") << int(CalculatorEntry::None) << "1";
        QTest::newRow("a tenth exactly") << "0.1" << int(CalculatorEntry::None) << "1/10";
        QTest::newRow("empty") << "" << int(CalculatorEntry::NoNumber) << "0";
        QTest::newRow("blank") << "  " << int(CalculatorEntry::NoNumber) << "0";
        QTest::newRow("letters") << "abc" << int(CalculatorEntry::NoNumber) << "0";
        QTest::newRow("a number and letters") << "5abc" << int(CalculatorEntry::NoNumber) << "0";
        // A zero denominator counts as no number, not as too large.
        QTest::newRow("over 0") << "1/0" << int(CalculatorEntry::NoNumber) << "0";
        QTest::newRow("beyond a double") << "1e999" << int(CalculatorEntry::TooLarge) << "0";
        // The quotient is 10^400, so the size limit applies to the fraction's value, not just to
        // its parts as typed.
        QTest::newRow("a fraction beyond a double") << "1/1e-400" << int(CalculatorEntry::TooLarge) << "0";
    }
    void calculatorEntries()
    {
        QFETCH(QString, text);
        QFETCH(int, fault);
        QFETCH(QString, value);
        const CalculatorEntry e = ReadCalculatorEntry(text);
        QCOMPARE(int(e.fault), fault);
        // The value is compared only for accepted entries; the 0 in the faulty rows is a filler.
        if (fault == CalculatorEntry::None) QVERIFY(e.value == mpq_class(value.toStdString(), 10));
    }
};

// Starts only a core application, with no GUI or widgets, so tests added here cannot create
// windows.
QTEST_GUILESS_MAIN(TstVolumeLab)
#include "tst_volume_lab.moc"

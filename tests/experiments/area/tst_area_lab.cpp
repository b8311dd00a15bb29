/*
 * Checks the exact matrix arithmetic and the drawing geometry of the area lab through its free
 * functions. Text from the boxes is read into rationals, which feed the determinant and the column
 * operation, while plain doubles feed the scale, the points of the figures, the zoom and the
 * clipping. Qt Test runs a slot once for each row built by its namesake ending in _data, so the
 * two must agree on column names and types.
 */
#include "experiments/area/maths/area_lab.h"
#include "shell/maths/typednumber.h"

#include <QTest>
#include <limits>
#include <optional>

using namespace AreaLab;

class TestAreaLab : public QObject {
    Q_OBJECT
private slots:
    // D of the typed boxes, exactly; the expected values worked by hand.
    void det_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("det");  // "p/q", or "none" for an entry beyond a double
        QTest::newRow("1..4") << QStringList{"1", "2", "3", "4"} << "-2";
        QTest::newRow("empty") << QStringList{"", "", "", ""} << "0";
        QTest::newRow("tenths, singular") << QStringList{"0.1", "0.3", "0.3", "0.9"} << "0";
        // 12.3·12.3 and 4.1·36.9 are both 151.29, so D must be a plain 0 with no rounding residue.
        QTest::newRow("thirds of a decimal, singular") << QStringList{"12.3", "4.1", "36.9", "12.3"} << "0";
        // 0.4·1.4000001 − 0.7·0.8 = 4·10^-8.
        QTest::newRow("near singular") << QStringList{"0.4", "0.7", "0.8", "1.4000001"} << "1/25000000";
        QTest::newRow("a half typed as a fraction") << QStringList{"1/2", "2", "3", "4"} << "-4";
        // A box counts for the number it starts with: "abc" gives 0 and "3x" gives 3, so D = 0·4 −
        // 2·3 = −6.
        QTest::newRow("leading numbers") << QStringList{"abc", "2", "3x", "4"} << "-6";
        // Both products are 1e400, past the largest double, yet their exact difference is 0;
        // doubles would give infinity minus infinity, a NaN.
        QTest::newRow("products beyond a double") << QStringList{"1e200", "1e200", "1e200", "1e200"} << "0";
        // An entry itself must fit a double, even though the products of entries need not.
        QTest::newRow("an entry beyond a double") << QStringList{"1e999", "0", "0", "1"} << "none";
    }
    void det()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, det);
        const std::optional<ExactMat2> m = ReadExact({boxes[0], boxes[1], boxes[2], boxes[3]});
        if (det == "none") {
            QVERIFY(!m);
            return;
        }
        QVERIFY(m);
        // Compared as text, so the expected value must be in lowest terms, and a whole number has
        // no "/".
        QCOMPARE(QString::fromStdString(Det(*m).get_str()), det);
    }

    // Column i gains k times column j. With k = -3 the first column becomes 1 − 3·2 = −5 and 3 −
    // 3·4 = −9. The untouched column keeps a blank in the place of its sign; the changed one is
    // written without it.
    void columnOperation_data()
    {
        QTest::addColumn<double>("i");
        QTest::addColumn<double>("j");
        QTest::addColumn<QString>("k");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QStringList>("boxes");  // a11, a12, a21, a22
        // W = (1 2; 3 4)
        QTest::newRow("c1 - 3 c2") << 1.0 << 2.0 << "-3" << int(OpRefusal::None)
                                   << QStringList{"-5", " 2", "-9", " 4"};
        QTest::newRow("c2 + .333 c1") << 2.0 << 1.0 << "0.333" << int(OpRefusal::None)
                                      << QStringList{" 1", "2.33", " 3", "5"};
        QTest::newRow("small result trimmed") << 1.0 << 2.0 << "-0.4" << int(OpRefusal::None)
                                              << QStringList{".2", " 2", "1.4", " 4"};
        // 1 + 0.0025·2 = 1.005 exactly: the half rounds away from zero.
        QTest::newRow("a half cent") << 1.0 << 2.0 << "0.0025" << int(OpRefusal::None)
                                     << QStringList{"1.01", " 2", "3.01", " 4"};
        QTest::newRow("a third") << 1.0 << 2.0 << "1/3" << int(OpRefusal::None)
                                 << QStringList{"1.67", " 2", "4.33", " 4"};
        QTest::newRow("equal") << 1.0 << 1.0 << "5" << int(OpRefusal::EqualColumns) << QStringList();
        // Equality is tested before range: 3 and 3 are both out of range, but the refusal is
        // EqualColumns.
        QTest::newRow("both three") << 3.0 << 3.0 << "5" << int(OpRefusal::EqualColumns) << QStringList();
        QTest::newRow("i three") << 3.0 << 1.0 << "5" << int(OpRefusal::ColumnOutOfRange) << QStringList();
        QTest::newRow("j zero (empty)") << 1.0 << 0.0 << "5" << int(OpRefusal::ColumnOutOfRange) << QStringList();
        QTest::newRow("i fractional") << 1.5 << 2.0 << "5" << int(OpRefusal::ColumnOutOfRange) << QStringList();
        QTest::newRow("i too large") << std::numeric_limits<double>::quiet_NaN() << 2.0 << "1"
                                     << int(OpRefusal::ColumnOutOfRange) << QStringList();
        // 1 + 2·1e308 is past the largest double, about 1.8e308, though k itself still fits.
        QTest::newRow("result beyond a double") << 1.0 << 2.0 << "1e308" << int(OpRefusal::TooLarge) << QStringList();
        QTest::newRow("k beyond a double") << 2.0 << 1.0 << "1e999" << int(OpRefusal::TooLarge) << QStringList();
    }
    void columnOperation()
    {
        QFETCH(double, i);
        QFETCH(double, j);
        QFETCH(QString, k);
        QFETCH(int, refusal);
        QFETCH(QStringList, boxes);
        ColumnOp op = ColumnOperation(ExactMat2{1, 2, 3, 4}, i, j, LabExact(k));
        QCOMPARE(int(op.refusal), refusal);
        // A refused operation must come with a message for the user; its four texts are not looked
        // at, which is why those rows carry an empty list.
        if (refusal != int(OpRefusal::None)) {
            QVERIFY(!RefusalMessage(op.refusal).isEmpty());
            return;
        }
        QCOMPARE((QStringList{op.t11, op.t12, op.t21, op.t22}), boxes);
    }

    // The scale falls in steps as the largest entry grows, and a whole number still belongs to the
    // larger scale: 2 gives 650, as does 1.01. NaN gets 200, the same as an entry above 6.
    void scale_data()
    {
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("s");
        QTest::newRow("0") << 0.0 << 800.0;
        QTest::newRow("1") << 1.0 << 800.0;
        QTest::newRow("1.01") << 1.01 << 650.0;
        QTest::newRow("2") << 2.0 << 650.0;
        QTest::newRow("3") << 3.0 << 550.0;
        QTest::newRow("4") << 4.0 << 450.0;
        QTest::newRow("5") << 5.0 << 350.0;
        QTest::newRow("6") << 6.0 << 250.0;
        QTest::newRow("6.5") << 6.5 << 200.0;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 200.0;
    }
    void scale()
    {
        QFETCH(double, m);
        QFETCH(double, s);
        QCOMPARE(ScaleFor(m), s);
    }

    void figurePointsShareOneScale()
    {
        // One large entry in the working matrix shrinks both figures.
        Points p = FigurePoints(Mat2{1, 0, 0, 1}, Mat2{6.5, 0, 0, 1});
        // The largest entry of either matrix is 6.5, so both figures use 200: the unit square's
        // corner lands at 200 and the other figure's at 6.5·200 = 1300.
        QCOMPARE(p[1], QPointF(200, 0));
        QCOMPARE(p[3], QPointF(0, 200));
        QCOMPARE(p[2], QPointF(200, 200));
        QCOMPARE(p[4], QPointF(1300, 0));
        QCOMPARE(p[5], QPointF(1300, 200));
        // Points follow the columns, not the rows: at scale 450, (1, 3) gives (450, 1350) and (2,
        // 4) gives (900, 1800). Point 2 is their sum.
        p = FigurePoints(Mat2{1, 2, 3, 4}, Mat2{1, 2, 3, 4});
        QCOMPARE(p[1], QPointF(450, 1350));
        QCOMPARE(p[3], QPointF(900, 1800));
        QCOMPARE(p[2], QPointF(1350, 3150));
        QCOMPARE(p[0], QPointF(0, 0));
    }

    void zoomStopsAtOneFifth()
    {
        QCOMPARE(ZoomFactor(0), 1.0);
        QCOMPARE(ZoomFactor(2), 1.4);
        // Each step changes the factor by 0.2, and going below MinZoomSteps leaves it at 0.2, so
        // the figure cannot shrink to nothing or turn over.
        QCOMPARE(ZoomFactor(MinZoomSteps), 0.2);
        QCOMPARE(ZoomFactor(MinZoomSteps - 3), 0.2);
        Points q = Zoomed(FigurePoints(Mat2{1, 0, 0, 1}, Mat2{1, 0, 0, 1}), ZoomFactor(-4));
        QCOMPARE(q[2], QPointF(160, 160));
    }

    void clip_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QPointF>("ca");
        QTest::addColumn<QPointF>("cb");
        QTest::newRow("inside") << QPointF(0, 0) << QPointF(450, 1350) << true << QPointF(0, 0) << QPointF(450, 1350);
        // The line rises 3 for each 1 across, so it meets the limit 3000 after climbing 1200, at x
        // = 900 + 400 = 1300.
        QTest::newRow("past the top") << QPointF(900, 1800) << QPointF(1350, 3150) << true << QPointF(900, 1800)
                                      << QPointF(1300, 3000);
        QTest::newRow("huge") << QPointF(0, 0) << QPointF(2e300, 0) << true << QPointF(0, 0) << QPointF(3000, 0);
        QTest::newRow("outside") << QPointF(4000, 0) << QPointF(4000, 100) << false << QPointF() << QPointF();
        // An end that is not finite hides the whole segment, whereas a huge finite one is cut at
        // the limit.
        QTest::newRow("infinite") << QPointF(0, 0) << QPointF(qInf(), 0) << false << QPointF() << QPointF();
        QTest::newRow("NaN") << QPointF(qQNaN(), 0) << QPointF(0, 0) << false << QPointF() << QPointF();
    }
    void clip()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(bool, visible);
        auto seg = ClipSegment(a, b, 3000);
        QCOMPARE(seg.has_value(), visible);
        // A hidden segment has no ends to read, so the slot must stop before seg is dereferenced.
        if (!visible) return;
        QFETCH(QPointF, ca);
        QFETCH(QPointF, cb);
        QCOMPARE(seg->first, ca);
        QCOMPARE(seg->second, cb);
    }
};

QTEST_APPLESS_MAIN(TestAreaLab)
#include "tst_area_lab.moc"

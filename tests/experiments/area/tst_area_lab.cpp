#include "experiments/area/maths/area_lab.h"

#include <QTest>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace AreaLab;

class TestAreaLab : public QObject {
    Q_OBJECT
private slots:
    // Powers of two and small whole numbers, so every determinant is exact:
    // products beyond the largest double on the way do not make a
    // determinant a double holds overflow or come out as no number.
    void det_data()
    {
        QTest::addColumn<double>("a11");
        QTest::addColumn<double>("a12");
        QTest::addColumn<double>("a21");
        QTest::addColumn<double>("a22");
        QTest::addColumn<double>("det");
        const double p520 = std::ldexp(1.0, 520), p600 = std::ldexp(1.0, 600);
        QTest::newRow("1..4") << 1.0 << 2.0 << 3.0 << 4.0 << -2.0;
        QTest::newRow("zeros") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("equal huge rows") << p600 << p600 << p600 << p600 << 0.0;
        // (2^520 + 2^468)·2^520 − 2^520·2^520 = 2^988; the products pass 2^1024.
        QTest::newRow("products beyond a double, their difference within")
            << p520 + std::ldexp(1.0, 468) << p520 << p520 << p520 << std::ldexp(1.0, 988);
        QTest::newRow("a true overflow") << p600 << 0.0 << 0.0 << p600 << std::numeric_limits<double>::infinity();
        QTest::newRow("the largest double") << 0.0 << DBL_MAX << 1.0 << 0.0 << -DBL_MAX;
        QTest::newRow("the smallest double") << std::ldexp(1.0, -1074) << 0.0 << 0.0 << 1.0 << std::ldexp(1.0, -1074);
    }
    void det()
    {
        QFETCH(double, a11);
        QFETCH(double, a12);
        QFETCH(double, a21);
        QFETCH(double, a22);
        QFETCH(double, det);
        Mat2 m;
        m.a11 = a11, m.a12 = a12, m.a21 = a21, m.a22 = a22;
        // To the last bit and the sign of a zero.
        const double got = Det(m);
        QVERIFY2(std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(det),
                 qPrintable(QStringLiteral("%1 against %2").arg(got, 0, 'g', 17).arg(det, 0, 'g', 17)));
    }

    void columnOperation_data()
    {
        QTest::addColumn<double>("i");
        QTest::addColumn<double>("j");
        QTest::addColumn<double>("k");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QStringList>("boxes");  // a11, a12, a21, a22
        // W = (1 2; 3 4)
        QTest::newRow("c1 - 3 c2") << 1.0 << 2.0 << -3.0 << int(OpRefusal::None)
                                   << QStringList{"-5", " 2", "-9", " 4"};
        QTest::newRow("c2 + .333 c1") << 2.0 << 1.0 << 0.333 << int(OpRefusal::None)
                                      << QStringList{" 1", "2.33", " 3", "5"};
        QTest::newRow("small result trimmed") << 1.0 << 2.0 << -0.4 << int(OpRefusal::None)
                                              << QStringList{".2", " 2", "1.4", " 4"};
        QTest::newRow("equal") << 1.0 << 1.0 << 5.0 << int(OpRefusal::EqualColumns) << QStringList();
        QTest::newRow("both three") << 3.0 << 3.0 << 5.0 << int(OpRefusal::EqualColumns) << QStringList();
        QTest::newRow("i three") << 3.0 << 1.0 << 5.0 << int(OpRefusal::ColumnOutOfRange) << QStringList();
        QTest::newRow("j zero (empty)") << 1.0 << 0.0 << 5.0 << int(OpRefusal::ColumnOutOfRange) << QStringList();
        QTest::newRow("i fractional") << 1.5 << 2.0 << 5.0 << int(OpRefusal::ColumnOutOfRange) << QStringList();
        QTest::newRow("i too large") << std::numeric_limits<double>::quiet_NaN() << 2.0 << 1.0
                                     << int(OpRefusal::ColumnOutOfRange) << QStringList();
        QTest::newRow("k overflows") << 1.0 << 2.0 << 1e308 << int(OpRefusal::TooLarge) << QStringList();
        QTest::newRow("k NaN") << 2.0 << 1.0 << std::numeric_limits<double>::quiet_NaN()
                               << int(OpRefusal::TooLarge) << QStringList();
    }
    void columnOperation()
    {
        QFETCH(double, i);
        QFETCH(double, j);
        QFETCH(double, k);
        QFETCH(int, refusal);
        QFETCH(QStringList, boxes);
        ColumnOp op = ColumnOperation(Mat2{1, 2, 3, 4}, i, j, k);
        QCOMPARE(int(op.refusal), refusal);
        if (refusal != int(OpRefusal::None)) {
            QVERIFY(!RefusalMessage(op.refusal).isEmpty());
            return;
        }
        QCOMPARE((QStringList{op.t11, op.t12, op.t21, op.t22}), boxes);
    }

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
        QCOMPARE(p[1], QPointF(200, 0));
        QCOMPARE(p[3], QPointF(0, 200));
        QCOMPARE(p[2], QPointF(200, 200));
        QCOMPARE(p[4], QPointF(1300, 0));
        QCOMPARE(p[5], QPointF(1300, 200));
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
        QTest::newRow("past the top") << QPointF(900, 1800) << QPointF(1350, 3150) << true << QPointF(900, 1800)
                                      << QPointF(1300, 3000);
        QTest::newRow("huge") << QPointF(0, 0) << QPointF(2e300, 0) << true << QPointF(0, 0) << QPointF(3000, 0);
        QTest::newRow("outside") << QPointF(4000, 0) << QPointF(4000, 100) << false << QPointF() << QPointF();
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
        if (!visible) return;
        QFETCH(QPointF, ca);
        QFETCH(QPointF, cb);
        QCOMPARE(seg->first, ca);
        QCOMPARE(seg->second, cb);
    }
};

QTEST_APPLESS_MAIN(TestAreaLab)
#include "tst_area_lab.moc"

// The lab's data: vertex sets, the column step and the calculator's determinant.
#include <QtTest>

#include "experiments/volume/maths/volume_lab.h"

Q_DECLARE_METATYPE(volume::Mat3)

using namespace volume;

namespace {
const Mat3 kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

class TstVolumeLab : public QObject {
    Q_OBJECT
private slots:
    void vertexSet()
    {
        Pts<8> v;
        v[0] = {9, 9, 9};  // overwritten: the solid starts at the origin
        const Mat3 m{{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}};
        MtoV(m, v);
        QCOMPARE(v[0], (Vec3{0, 0, 0}));
        QCOMPARE(v[1], (Vec3{1, 4, 7}));   // column 0
        QCOMPARE(v[3], (Vec3{3, 6, 10}));  // column 2
        QCOMPARE(v[6], (Vec3{5, 11, 18}));
        QCOMPARE(v[7], (Vec3{6, 15, 25}));
    }

    void columnStep_data()
    {
        QTest::addColumn<int>("colStep");
        QTest::addColumn<QString>("i");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("j");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("target");
        QTest::addColumn<double>("cell");  // row 1 of column 0 of the target afterwards
        QTest::newRow("C1 + 2 C2") << 1 << "1" << "2" << "2" << int(ColumnOutcome::Done) << 1 << 2.0;
        QTest::newRow("k single precision") << 1 << "1" << "0.1" << "2" << int(ColumnOutcome::Done) << 1 << double(0.1f);
        QTest::newRow("2.5 selects column 2") << 1 << "1" << "3" << "2.5" << int(ColumnOutcome::Done) << 1 << 3.0;
        QTest::newRow("3.5 becomes 4") << 1 << "3.5" << "1" << "1" << int(ColumnOutcome::Ignored) << 0 << 0.0;
        QTest::newRow("i = 0") << 1 << "0" << "1" << "2" << int(ColumnOutcome::Ignored) << 0 << 0.0;
        QTest::newRow("i = 4") << 1 << "4" << "1" << "2" << int(ColumnOutcome::Ignored) << 0 << 0.0;
        QTest::newRow("empty column") << 1 << "" << "1" << "2" << int(ColumnOutcome::Ignored) << 0 << 0.0;
        QTest::newRow("beyond 16 bits") << 1 << "99999" << "1" << "2" << int(ColumnOutcome::Ignored) << 0 << 0.0;
        QTest::newRow("huge multiplier") << 1 << "1" << "1e300" << "2" << int(ColumnOutcome::Ignored) << 0 << 0.0;
        QTest::newRow("equal columns") << 1 << "2" << "1" << "2" << int(ColumnOutcome::EqualColumns) << 0 << 0.0;
        QTest::newRow("empty multiplier copies") << 1 << "1" << "" << "2" << int(ColumnOutcome::Done) << 1 << 0.0;
        QTest::newRow("from D1 to D2") << 2 << "1" << "-1" << "2" << int(ColumnOutcome::Done) << 2 << -1.0;
        QTest::newRow("no step yet") << 0 << "1" << "2" << "2" << int(ColumnOutcome::Done) << 0 << 0.0;
    }
    void columnStep()
    {
        QFETCH(int, colStep);
        QFETCH(QString, i);
        QFETCH(QString, k);
        QFETCH(QString, j);
        QFETCH(int, outcome);
        QFETCH(int, target);
        QFETCH(double, cell);
        LabData lab;
        lab.MatD = kIdentity;
        lab.MatD1 = kIdentity;
        lab.ColStep = colStep;
        const ColumnResult r = ApplyColumnStep(lab, i, k, j);
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(r.target, target);
        if (target == 1) {
            QCOMPARE(lab.MatD1[1][0], cell);
            QCOMPARE(lab.MatD1[0][0], 1.0);
            QCOMPARE(lab.MatD, kIdentity);
        }
        if (target == 2) QCOMPARE(lab.MatD2[1][0], cell);
        if (target == 0) {
            QCOMPARE(lab.MatD1, kIdentity);
            QCOMPARE(lab.MatD2, Mat3{});
        }
    }

    void sarrus_data()
    {
        QTest::addColumn<Mat3>("a");
        QTest::addColumn<double>("det");
        QTest::newRow("zeros") << Mat3{} << 0.0;
        QTest::newRow("identity") << kIdentity << 1.0;
        QTest::newRow("1..10") << Mat3{{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}} << -3.0;
        QTest::newRow("halves") << Mat3{{{0.5, 0, 0}, {0, 0.5, 0}, {0, 0, 0.5}}} << 0.125;
    }
    void sarrus()
    {
        QFETCH(Mat3, a);
        QFETCH(double, det);
        QCOMPARE(Sarrus(a), det);
    }

    void strictNumbers()
    {
        QCOMPARE(StrictNumber(" 2.5 "), std::optional<double>(2.5));
        QCOMPARE(StrictNumber("-1e3"), std::optional<double>(-1000));
        QVERIFY(!StrictNumber(""));
        QVERIFY(!StrictNumber("1/2"));
        QVERIFY(!StrictNumber("abc"));
        QVERIFY(!StrictNumber("1e999"));
    }
};

QTEST_GUILESS_MAIN(TstVolumeLab)
#include "tst_volume_lab.moc"

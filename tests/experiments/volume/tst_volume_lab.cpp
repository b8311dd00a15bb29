// The lab's data: vertex sets, the column step and the calculator's determinant.
#include <QtTest>

#include "experiments/volume/maths/volume_lab.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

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
        // A multiplier beyond single precision is refused (the dialog says so);
        // the columns are looked at first.
        QTest::newRow("huge multiplier") << 1 << "1" << "1e300" << "2" << int(ColumnOutcome::TooLarge) << 0 << 0.0;
        QTest::newRow("multiplier beyond a double") << 1 << "1" << "-1e999" << "2" << int(ColumnOutcome::TooLarge) << 0
                                                    << 0.0;
        QTest::newRow("just beyond the largest single")
            << 1 << "1" << "3.40282347e38" << "2" << int(ColumnOutcome::TooLarge) << 0 << 0.0;
        QTest::newRow("the largest single") << 1 << "1" << "3.4028234663852886e38" << "2" << int(ColumnOutcome::Done)
                                            << 1 << double(FLT_MAX);
        QTest::newRow("huge multiplier, column out of range")
            << 1 << "4" << "1e300" << "2" << int(ColumnOutcome::Ignored) << 0 << 0.0;
        QTest::newRow("huge multiplier, equal columns")
            << 1 << "2" << "1e300" << "2" << int(ColumnOutcome::EqualColumns) << 0 << 0.0;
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
        // Powers of two, so the determinant is exact: a product beyond the
        // largest double or below the smallest one on the way does not make
        // a result a double holds overflow or vanish.
        const double big = std::ldexp(1.0, 1000), small = std::ldexp(1.0, -1000), half = std::ldexp(1.0, 600);
        QTest::newRow("a product beyond a double") << Mat3{{{big, 0, 0}, {0, big, 0}, {0, 0, small}}} << big;
        QTest::newRow("a product below a double")
            << Mat3{{{std::ldexp(1.0, -700), 0, 0}, {0, std::ldexp(1.0, -700), 0}, {0, 0, big}}}
            << std::ldexp(1.0, -400);
        QTest::newRow("terms beyond a double that cancel")
            << Mat3{{{half, half, 0}, {half, half, 0}, {0, 0, 1}}} << 0.0;
        QTest::newRow("only the third term, from a tiny entry")
            << Mat3{{{big, std::ldexp(1.0, -1000), 0}, {0, 0, 1}, {1, 0, 0}}} << std::ldexp(1.0, -1000);
        QTest::newRow("a true overflow") << Mat3{{{half, 0, 0}, {0, half, 0}, {0, 0, 1}}}
                                         << std::numeric_limits<double>::infinity();
        QTest::newRow("the largest double") << Mat3{{{0, 0, 1}, {0, 1, 0}, {DBL_MAX, 0, 0}}} << -DBL_MAX;
        QTest::newRow("the smallest double") << Mat3{{{0, 1, 0}, {1, 0, 0}, {0, 0, -std::ldexp(1.0, -1074)}}}
                                             << std::ldexp(1.0, -1074);
    }
    void sarrus()
    {
        QFETCH(Mat3, a);
        QFETCH(double, det);
        // To the last bit and the sign of a zero: a fuzzy comparison takes
        // any value near 0 for 0.
        const double got = Sarrus(a);
        QVERIFY2(std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(det),
                 qPrintable(QStringLiteral("%1 against %2").arg(got, 0, 'g', 17).arg(det, 0, 'g', 17)));
    }

    // Typed decimals at the ends of the doubles: the value, worked out in
    // long double (whose range holds every product), is shown.
    void sarrusTypedExtremes_data()
    {
        QTest::addColumn<Mat3>("a");
        QTest::newRow("1e300, 1e300, 1e-300") << Mat3{{{1e300, 0, 0}, {0, 1e300, 0}, {0, 0, 1e-300}}};
        QTest::newRow("1e-300, 1e-300, 1e300") << Mat3{{{1e-300, 0, 0}, {0, 1e-300, 0}, {0, 0, 1e300}}};
        QTest::newRow("1e200 rows that nearly cancel")
            << Mat3{{{1e200, 2e200, 0}, {3e200, 4e200, 0}, {0, 0, 1e-300}}};
    }
    void sarrusTypedExtremes()
    {
        QFETCH(Mat3, a);
        using L = long double;
        auto e = [&](int r, int c) { return L(a[r][c]); };
        const L p = e(0, 0) * e(1, 1) * e(2, 2) + e(0, 2) * e(1, 0) * e(2, 1) + e(0, 1) * e(1, 2) * e(2, 0);
        const L q = e(0, 2) * e(1, 1) * e(2, 0) + e(0, 0) * e(1, 2) * e(2, 1) + e(0, 1) * e(1, 0) * e(2, 2);
        const double want = double(p - q);
        QVERIFY(std::isfinite(want) && want != 0);
        const double got = Sarrus(a);
        QVERIFY2(std::abs(got - want) <= 4 * std::numeric_limits<double>::epsilon() * std::abs(want),
                 qPrintable(QStringLiteral("%1 against %2").arg(got, 0, 'g', 17).arg(want, 0, 'g', 17)));
    }

    // Within the doubles' range the calculator's value is that of the rule as
    // written: each product left to right, the three positive products summed
    // in order, the three negative ones likewise, then the second sum taken
    // from the first, to the last bit.
    void sarrusAsWrittenInRange()
    {
        std::mt19937_64 gen(2024);
        std::uniform_real_distribution<double> mantissa(-1, 1);
        std::uniform_int_distribution<int> exponent(-60, 60);
        for (int n = 0; n < 20000; ++n) {
            Mat3 a;
            for (auto& row : a)
                for (double& x : row) x = n % 7 == 0 && gen() % 3 == 0 ? 0.0 : std::ldexp(mantissa(gen), exponent(gen));
            const double p = a[0][0] * a[1][1] * a[2][2] + a[0][2] * a[1][0] * a[2][1] + a[0][1] * a[1][2] * a[2][0];
            const double q = a[0][2] * a[1][1] * a[2][0] + a[0][0] * a[1][2] * a[2][1] + a[0][1] * a[1][0] * a[2][2];
            const double want = p - q, got = Sarrus(a);
            QVERIFY2(std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want),
                     qPrintable(QStringLiteral("%1 against %2").arg(got, 0, 'g', 17).arg(want, 0, 'g', 17)));
        }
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

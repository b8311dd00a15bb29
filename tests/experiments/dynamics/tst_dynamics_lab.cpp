#include "experiments/dynamics/dynamics_colours.h"
#include "experiments/dynamics/dynamics_lab.h"
#include "shell/numbers.h"
#include "support_dynamics.h"

#include <QTest>
#include <cmath>

using namespace dyn;

static QStringList Texts(const Mat2& A)
{
    return {SignedText(A[0][0]), SignedText(A[0][1]), SignedText(A[1][0]), SignedText(A[1][1])};
}

class TestDynamicsLab : public QObject {
    Q_OBJECT
private slots:
    void calculator_data()
    {
        QTest::addColumn<QList<double>>("a");
        QTest::addColumn<bool>("real");
        QTest::addColumn<QStringList>("shown");  // lambda1, lambda2, then v1 and v2 for a real pair
        QTest::newRow("task 4 example") << QList<double>{0.7, 0.2, -0.4, 0.1} << true
                                        << QStringList{"0.5", "0.3", "1", "-1", "-0.5", "1"};
        QTest::newRow("rotation") << QList<double>{0.8, -0.6, 0.6, 0.8} << false
                                  << QStringList{"( .8, .6)", "( .8,-.6)"};
        QTest::newRow("shear, repeated eigenvalue") << QList<double>{1, 1, 0, 1} << false
                                                    << QStringList{"( 1, 0)", "( 1, 0)"};
        QTest::newRow("all empty") << QList<double>{0, 0, 0, 0} << false << QStringList{"( 0, 0)", "( 0, 0)"};
        // (5 -+ sqrt 33) / 2 = 5.37228..., -0.37228...: halves away from zero on both sides.
        QTest::newRow("1 2 3 4") << QList<double>{1, 2, 3, 4} << true
                                 << QStringList{"5.3723", "-0.3723", "1", "2.18", "-1.45", "1"};
        // -1 +- sqrt(6) i: the real part is -1, not -0.9999.
        QTest::newRow("negative real part") << QList<double>{-1, -2, 3, -1} << false
                                            << QStringList{"(-1, 2.4495)", "(-1,-2.4495)"};
        // Overflowing arithmetic shows the overflow word, never NaN or Inf.
        QTest::newRow("real overflow") << QList<double>{1e300, 1e300, 1e300, 1e300} << true
                                       << QStringList{"溢出", "溢出", "1", "溢出", "溢出", "1"};
        QTest::newRow("complex overflow") << QList<double>{1e300, -1e300, 1e300, 1e300} << false
                                          << QStringList{"( 1E+300,溢出)", "( 1E+300,溢出)"};
        QTest::newRow("number too large to read") << QList<double>{std::nan(""), 0, 0, 1} << false
                                                  << QStringList{"(溢出,溢出)", "(溢出,溢出)"};
        // A diagonal matrix gets true eigenvectors, each beside its own eigenvalue.
        QTest::newRow("diag(2, 3)") << QList<double>{2, 0, 0, 3} << true << QStringList{"3", "2", "0", "1", "1", "0"};
        QTest::newRow("triangular") << QList<double>{1, 0, 1, 2} << true << QStringList{"2", "1", "0", "1", "-1", "1"};
    }
    void calculator()
    {
        QFETCH(QList<double>, a);
        QFETCH(bool, real);
        QFETCH(QStringList, shown);
        const CalcResult r = Calculate(Mat2{{{a[0], a[1]}, {a[2], a[3]}}});
        QCOMPARE(r.real, real);
        QStringList got{r.lambda1, r.lambda2};
        if (real) got << QStringList(r.vectors.begin(), r.vectors.end());
        QCOMPARE(got, shown);
    }

    void generators_data()
    {
        QTest::addColumn<bool>("complex");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("texts");
        // F C F^-1 = (alpha - 3 beta, -5 beta; 2 beta, alpha + 3 beta), exact in thousandths.
        QTest::newRow("complex 0.8 0.6") << true << QList<double>{0.1, 0.2}
                                         << QStringList{"-1", "-3", " 1.2", " 2.6"};
        QTest::newRow("complex 0.866 0.5") << true << QList<double>{0.1, 0.5}
                                           << QStringList{"-.634", "-2.5", " 1", " 2.366"};
        QTest::newRow("complex tenths") << true << QList<double>{0.5, 0.0, 0.0} << QStringList{"-1.7", "-3", " 1.2", " 1.9"};
        QTest::newRow("real small, equal drawn again")
            << false << QList<double>{0.1, 0.5, 0.5, 0.25, 0.5} << QStringList{" 0", "-.5", " .25", " .75"};
        QTest::newRow("real large and small") << false << QList<double>{0.5, 0.5, 0.0, 0.25}
                                              << QStringList{" 3.75", " 3.5", "-1.75", "-1.5"};
    }
    void generators()
    {
        QFETCH(bool, complex);
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, texts);
        ScriptedRandom r(std::vector<double>(draws.begin(), draws.end()));
        QCOMPARE(Texts(complex ? GenerateComplexMatrix() : GenerateRealMatrix()), texts);
        QCOMPARE(r.drawn(), draws.size());
    }

    // Every generated real matrix shows F diag(l1, l2) F^-1 exactly: A (2, -1) = l1 (2, -1)
    // and A (-1, 1) = l2 (-1, 1) in whole hundredths, with l1, l2 from their ranges.
    void realGeneratorShowsItsEigenvalues()
    {
        for (uint64_t seed = 1; seed <= 3000; ++seed) {
            SeedRandom(seed);
            const QStringList t = Texts(GenerateRealMatrix());
            long long h[4];
            for (int i = 0; i < 4; ++i) QVERIFY2(truth::Hundredths(t[i], h[i]), qPrintable(t.join(u'|')));
            const long long l1 = h[3] - 2 * h[2], l2 = h[3] - h[2];
            const bool eigen = 2 * h[0] - h[1] == 2 * l1 && h[0] - h[1] == l2;
            auto small = [](long long l) { return l >= 1 && l <= 99; };
            auto large = [](long long l) { return l >= 150 && l <= 249; };
            const bool ranges = (small(l1) && small(l2)) || (large(l1) && small(l2)) || (large(l1) && large(l2));
            QVERIFY2(eigen && ranges && l1 != l2,
                     qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(t.join(u'|'))));
        }
    }

    // Every generated complex matrix shows F C F^-1 exactly, C = (alpha -beta; beta alpha) with
    // (alpha, beta) a preset, tenths or hundredths; the preset (0.8, 0.6) keeps |lambda| = 1 exactly
    // and the others to the thousandths the boxes show.
    void complexGeneratorShowsItsEigenvalues()
    {
        for (uint64_t seed = 1; seed <= 3000; ++seed) {
            SeedRandom(seed);
            const QStringList t = Texts(GenerateComplexMatrix());
            long long m[4];
            for (int i = 0; i < 4; ++i) QVERIFY2(truth::Units(t[i], 3, m[i]), qPrintable(t.join(u'|')));
            // F^-1 A F with F^-1 = (1 1; 1 2), F = (2 -1; -1 1).
            const long long p00 = m[0] + m[2], p01 = m[1] + m[3], p10 = m[0] + 2 * m[2], p11 = m[1] + 2 * m[3];
            const long long c00 = 2 * p00 - p01, c01 = -p00 + p01, c10 = 2 * p10 - p11, c11 = -p10 + p11;
            const long long alpha = c00, beta = c10;
            const QString where = QStringLiteral("seed %1: %2").arg(seed).arg(t.join(u'|'));
            QVERIFY2(c11 == alpha && c01 == -beta, qPrintable(where));
            const bool preset = (alpha == 800 && beta == 600) || (alpha == 866 && beta == 500) || (alpha == 707 && beta == 707);
            const bool tenths = alpha % 100 == 0 && beta % 100 == 0 && alpha >= 100 && alpha <= 500 && beta >= 600 &&
                                beta <= 900;
            const bool hundredths = alpha % 10 == 0 && beta % 10 == 0 && alpha >= -1000 && alpha <= 990 &&
                                    beta >= -1000 && beta <= 990 && alpha != 0 && beta != 0;
            QVERIFY2(preset || tenths || hundredths, qPrintable(where));
            if (preset) {
                const long long square = alpha * alpha + beta * beta;  // |lambda|^2 in millionths
                QVERIFY2(alpha == 800 ? square == 1000000 : std::abs(std::sqrt(square * 1e-6) - 1) < 0.0002,
                         qPrintable(where));
            }
        }
    }

    // The dots of a generated complex matrix are A^k x0, the orbit on an ellipse.
    void complexTrajectoriesAreThePowers()
    {
        for (uint64_t seed = 1; seed <= 500; ++seed) {
            SeedRandom(seed);
            const QStringList t = Texts(GenerateComplexMatrix());
            const Mat2 A{{{NumericValue(t[0]), NumericValue(t[1])}, {NumericValue(t[2]), NumericValue(t[3])}}};
            // alpha, beta of the shown matrix: F^-1 A F = (alpha -beta; beta alpha).
            const double p00 = A[0][0] + A[1][0], p01 = A[0][1] + A[1][1];
            const double p10 = A[0][0] + 2 * A[1][0], p11 = A[0][1] + 2 * A[1][1];
            const double alpha = 2 * p00 - p01, beta = 2 * p10 - p11;
            const double x = seed % 2 ? 1 : -3, y = seed % 3 ? 0.5 : 2;
            const Trajectory tr = ComputeTrajectory(A, QPointF(x, y));
            QVERIFY(!tr.equalEigenvalues);
            for (int k = 0; k <= 30; ++k) {
                const auto [ex, ey] = truth::RotationPower(alpha, beta, k, x, y);
                const double tol = 1e-9 * std::max(1.0, std::pow(std::hypot(alpha, beta), k)) * 10;
                QVERIFY2(std::abs(tr.points[k].x() - ex) < tol && std::abs(tr.points[k].y() - ey) < tol,
                         qPrintable(QStringLiteral("seed %1, %2, k=%3").arg(seed).arg(t.join(u'|')).arg(k)));
            }
        }
    }

    void repeatingDrawsStillEnd()
    {
        ScriptedRandom r({0.0});  // every draw 0: the redraw loops must give up
        const Mat2 A = GenerateRealMatrix();
        const Mat2 C = GenerateComplexMatrix();
        QVERIFY(std::isfinite(A[0][0]) && std::isfinite(C[0][0]));
    }

    void realTrajectory()
    {
        const Trajectory t = ComputeTrajectory(Mat2{{{2, 0}, {0, 0.5}}}, QPointF(1, 1));
        QVERIFY(!t.equalEigenvalues);
        QCOMPARE(t.scale, 500.0);
        QCOMPARE(t.points[1], QPointF(2, 0.5));
        QCOMPARE(t.points[3], QPointF(8, 0.125));
        QCOMPARE(PlotCoordinate(t.scale, t.points[4].x()), 8000.0);
        QCOMPARE(PlotCoordinate(t.scale, t.points[5].x()), 10000.0);
        QCOMPARE(PlotCoordinate(-500, 30), 10000.0);
        QCOMPARE(PlotCoordinate(500, std::nan("")), 10000.0);
    }

    void trajectoriesFollowThePowers_data()
    {
        QTest::addColumn<QList<double>>("a");
        QTest::newRow("diag, smaller first") << QList<double>{0.5, 0, 0, 2};
        QTest::newRow("triangular") << QList<double>{1, 0, 1, 2};
        QTest::newRow("negative eigenvalue") << QList<double>{0.7, 0.2, -0.4, -1.1};
        QTest::newRow("rotation") << QList<double>{0.8, -0.6, 0.6, 0.8};
        QTest::newRow("negative real part") << QList<double>{-0.8, -0.6, 0.6, -0.8};
        QTest::newRow("zero trace") << QList<double>{0, -1, 1, 0};
        QTest::newRow("preset on an ellipse") << QList<double>{-1, -3, 1.2, 2.6};
    }
    void trajectoriesFollowThePowers()
    {
        QFETCH(QList<double>, a);
        const Mat2 A{{{a[0], a[1]}, {a[2], a[3]}}};
        const Trajectory t = ComputeTrajectory(A, QPointF(1, 1));
        // Every real case, and the complex ones of the form (a -b; b a), must
        // give exactly A^k x0.
        QPointF p(1, 1);
        for (int k = 1; k <= 8; ++k) {
            p = QPointF(A[0][0] * p.x() + A[0][1] * p.y(), A[1][0] * p.x() + A[1][1] * p.y());
            QVERIFY2(std::abs(t.points[k].x() - p.x()) < 1e-9 && std::abs(t.points[k].y() - p.y()) < 1e-9,
                     qPrintable(QStringLiteral("k=%1").arg(k)));
        }
    }

    void equalEigenvalues()
    {
        QVERIFY(ComputeTrajectory(Mat2{{{1, 1}, {0, 1}}}, QPointF(1, 1)).equalEigenvalues);
        QVERIFY(ComputeTrajectory(Mat2{}, QPointF(1, 1)).equalEigenvalues);
    }

    void hugeEntriesStayOffThePicture()
    {
        const Trajectory t = ComputeTrajectory(Mat2{{{1e300, 1e300}, {-1e300, 1e300}}}, QPointF(1, 1));
        for (int k = 1; k <= 30; ++k) QCOMPARE(PlotCoordinate(t.scale, t.points[k].x()), 10000.0);
    }

    void dotColours()
    {
        QCOMPARE(DotColor(1, 0), QColor(0, 255, 0));
        QCOMPARE(DotColor(2, 1), QColor(251, 4, 4));
        QCOMPARE(DotColor(3, 30), QColor(135, 135, 120));
        QCOMPARE(DotColor(4, 2), QColor(8, 8, 247));
        QCOMPARE(DotColor(5, 0), DotColor(1, 0));
    }
};

QTEST_GUILESS_MAIN(TestDynamicsLab)
#include "tst_dynamics_lab.moc"

#include "experiments/dynamics/dynamics_colours.h"
#include "experiments/dynamics/dynamics_lab.h"
#include "shell/numbers.h"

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
        QTest::newRow("1 2 3 4") << QList<double>{1, 2, 3, 4} << true
                                 << QStringList{"5.3723", "-0.3722", "1", "2.18", "-1.45", "1"};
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
        QTest::newRow("complex 0.8 0.6") << true << QList<double>{0.1, 0.2}
                                         << QStringList{"-.999", "-2.999", " 1.2", " 2.6"};
        QTest::newRow("complex 0.866 0.5") << true << QList<double>{0.1, 0.5}
                                           << QStringList{"-.633", "-2.499", " 1", " 2.366"};
        QTest::newRow("complex tenths") << true << QList<double>{0.5, 0.0, 0.0} << QStringList{"-1.699", "-2.999", " 1.2", " 1.9"};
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

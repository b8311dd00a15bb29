/*
 * Checks the lab's geometry by tables of inputs and expected results: the class of a matrix by its
 * rows, the turn about an axis, the camera, the lettering on the cube's faces and the cube itself.
 * A function ending in _data fills the columns that the function of the same name, run once for
 * each row, fetches back by name and type, so the two must agree. The plain functions check fixed
 * cases. The test functions share no state, so they can run in any order.
 */
#include "experiments/transform3d/maths/t3d_lab.h"
#include "shell/maths/typednumber.h"

#include <QStringList>
#include <QTest>
#include <cmath>

using namespace t3d;

// Qt Test carries table cells in a QVariant, so Mat3 must be a declared metatype before
// addColumn<Mat3> and QFETCH use it.
Q_DECLARE_METATYPE(t3d::Mat3)

namespace {
// The comparison is a negated <= so that a NaN entry counts as a difference: NaN <= tol is false,
// which returns false here, while a plain > tol would let it pass.
bool Near(const Mat3& a, const Mat3& b, double tol)
{
    for (int k = 0; k < 9; ++k)
        if (!(std::abs(a[k] - b[k]) <= tol)) return false;
    return true;
}
}  // namespace

class TestT3dLab : public QObject {
    Q_OBJECT
private slots:
    void stepClass_data()
    {
        QTest::addColumn<Mat3>("t");
        QTest::addColumn<int>("cls");
        QTest::newRow("zero") << Mat3{} << 0;
        QTest::newRow("diag 1 1 0") << Mat3{1, 0, 0, 0, 1, 0, 0, 0, 0} << 2;
        QTest::newRow("parallel and zero") << Mat3{1, 2, 3, 2, 4, 6, 0, 0, 0} << 1;
        QTest::newRow("three parallel") << Mat3{1, 2, 3, 2, 4, 6, 3, 6, 9} << 1;
        QTest::newRow("one parallel pair") << Mat3{1, 2, 3, 2, 4, 6, 0, 1, 0} << 2;
        // The third row is the sum of the other two, so the rank is 2, yet the class is 3: what
        // counts is the number of different directions among the non-zero rows, and no two of
        // these are parallel.
        QTest::newRow("sum row") << Mat3{1, 0, 0, 0, 1, 0, 1, 1, 0} << 3;
        QTest::newRow("identity") << Identity() << 3;
        QTest::newRow("first row zero") << Mat3{0, 0, 0, 1, 0, 0, 0, 1, 0} << 2;
        QTest::newRow("two zero rows") << Mat3{0, 0, 0, 0, 0, 0, 0, 5, 0} << 1;
        // Rows are parallel by their directions, whatever their size: the
        // products 1e-300 · 1e-300 vanish and 1e200 · 1e200 overflow in a
        // double, which would make the axes' rows parallel and equal rows not.
        QTest::newRow("tiny axes 1e-300, 1e-300, 1") << Mat3{1e-300, 0, 0, 0, 1e-300, 0, 0, 0, 1} << 3;
        QTest::newRow("tiny axes 1e-200 thrice") << Mat3{1e-200, 0, 0, 0, 1e-200, 0, 0, 0, 1e-200} << 3;
        QTest::newRow("huge axes 1e200, 1e200, 1") << Mat3{1e200, 0, 0, 0, 1e200, 0, 0, 0, 1} << 3;
        QTest::newRow("tiny rows in one direction") << Mat3{1e-300, 2e-300, 0, 2e-300, 4e-300, 0, 0, 0, 1} << 2;
        QTest::newRow("two equal rows of 1e200") << Mat3{1e200, 1e200, 0, 1e200, 1e200, 0, 0, 0, 1} << 2;
        QTest::newRow("zero row, tiny axes") << Mat3{0, 0, 0, 1e-300, 0, 0, 0, 1e-300, 0} << 2;
        QTest::newRow("zero row, equal rows of 1e200") << Mat3{0, 0, 0, 1e200, 1e200, 0, 1e200, 1e200, 0} << 1;
    }
    void stepClass()
    {
        QFETCH(Mat3, t);
        QFETCH(int, cls);
        QCOMPARE(StepClass(t), cls);
        // The exact classification agrees on every double's exact value.
        ExactMat9 e;
        for (int k = 0; k < 9; ++k) e[k] = t[k];
        QCOMPARE(StepClass(e), cls);
    }

    // Typed decimals and fractions at their exact values: rows parallel on
    // paper are parallel, however their nearest doubles multiply.
    void stepClassOfTypedValues_data()
    {
        QTest::addColumn<QStringList>("t");
        QTest::addColumn<int>("cls");
        // On paper row 2 is three times row 1: 0.1 · 0.6 = 0.2 · 0.3 = 0.06 and 0.1 · 0.9 = 0.3 ·
        // 0.3 = 0.09. With (0, 0, 1) that makes two directions.
        QTest::newRow("tenths in one direction") << QStringList{"0.1", "0.2", "0.3", "0.3", "0.6", "0.9", "0", "0", "1"}
                                                 << 2;
        QTest::newRow("three rows of tenths in one direction")
            << QStringList{"0.1", "0.2", "0.3", "0.3", "0.6", "0.9", "0.7", "1.4", "2.1"} << 1;
        QTest::newRow("a third and one") << QStringList{"1/3", "1", "0", "1", "3", "0", "0", "0", "1"} << 2;
        QTest::newRow("near but not parallel")
            << QStringList{"0.1", "0.2", "0.3", "0.3", "0.6", "0.9000001", "0", "0", "1"} << 3;
    }
    void stepClassOfTypedValues()
    {
        QFETCH(QStringList, t);
        QFETCH(int, cls);
        ExactMat9 e;
        // The result is dereferenced at once, so each text in the table must be a number LabExact
        // can read.
        for (int k = 0; k < 9; ++k) e[k] = *LabExact(t[k]);
        QCOMPARE(StepClass(e), cls);
    }

    // Matrices are listed row by row and act on columns: in "z 90" the first column is (0, 1, 0),
    // the image of x, so a positive angle about z takes x to y.
    void rotation_data()
    {
        QTest::addColumn<QList<double>>("axisAngle");
        QTest::addColumn<Mat3>("want");
        QTest::newRow("z 90") << QList<double>{0, 0, 1, 90} << Mat3{0, -1, 0, 1, 0, 0, 0, 0, 1};
        QTest::newRow("z scaled") << QList<double>{0, 0, 2, 90} << Mat3{0, -1, 0, 1, 0, 0, 0, 0, 1};
        // A third of a turn about (1, 1, 1): x to y, y to z, z to x.
        QTest::newRow("diagonal 120") << QList<double>{1, 1, 1, 120} << Mat3{0, 0, 1, 1, 0, 0, 0, 1, 0};
        QTest::newRow("angle 0") << QList<double>{3, -1, 2, 0} << Identity();
        QTest::newRow("angle 360") << QList<double>{0, 1, 0, 360} << Identity();
        QTest::newRow("negative") << QList<double>{0, 0, 1, -90} << Mat3{0, 1, 0, -1, 0, 0, 0, 0, 1};
        // Extreme axes keep their direction: their squares would overflow or vanish.
        QTest::newRow("x huge") << QList<double>{1e200, 0, 0, 90} << Mat3{1, 0, 0, 0, 0, -1, 0, 1, 0};
        // Both the axis and the angle are negative, which is the same turn as +90 about +x, so the
        // expected matrix is that of the row above.
        QTest::newRow("x largest double") << QList<double>{-1.7e308, 0, 0, -90} << Mat3{1, 0, 0, 0, 0, -1, 0, 1, 0};
        QTest::newRow("diagonal huge") << QList<double>{1e300, 1e300, 1e300, 120} << Mat3{0, 0, 1, 1, 0, 0, 0, 1, 0};
        QTest::newRow("z tiny") << QList<double>{0, 0, 1e-200, 90} << Mat3{0, -1, 0, 1, 0, 0, 0, 0, 1};
    }
    void rotation()
    {
        QFETCH(QList<double>, axisAngle);
        QFETCH(Mat3, want);
        const auto r = RotationAbout(axisAngle[0], axisAngle[1], axisAngle[2], axisAngle[3]);
        QVERIFY(r);
        // 0.017453 per degree: a whole turn falls short by about 1e-4.
        QVERIFY(Near(*r, want, 2e-4));
    }
    void rotationUsesTheLabFactor()
    {
        // 0.017453 × 90 falls short of π/2: cos is about 2.6e-5, not 0.
        const auto r = RotationAbout(0, 0, 1, 90);
        // About z the first entry is the cosine of the angle. With an exact π/180 it would be
        // about 6e-17 and miss both bounds.
        QVERIFY(std::abs((*r)[0] - std::cos(90 * 0.017453)) < 1e-15);
        QVERIFY((*r)[0] > 2e-5);
    }
    void rotationWithoutAxis()
    {
        // With no direction to turn about (a zero axis) or a value that is not finite, the result
        // is empty rather than a matrix of NaNs.
        QVERIFY(!RotationAbout(0, 0, 0, 30));
        QVERIFY(!RotationAbout(std::nan(""), 0, 1, 30));
        QVERIFY(!RotationAbout(1, 0, 0, std::nan("")));
        QVERIFY(!RotationAbout(HUGE_VAL, 0, 0, 30));
    }

    void camera()
    {
        Camera c = StartCamera();
        QVERIFY(std::abs(c.x - 0.5) < 1e-4 && std::abs(c.y - 0.7071) < 1e-4 && std::abs(c.z - 0.5) < 1e-4);
    }
    // dx adds to phi and dy is taken from theta, in degrees: dy = -2 moves theta from 45 to 47.
    // Theta must stay strictly between 0 and 180; a turn that would reach either end returns false
    // and changes neither angle.
    void cameraTurn_data()
    {
        QTest::addColumn<double>("theta");
        QTest::addColumn<double>("phi");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<double>("thetaAfter");
        QTest::addColumn<double>("phiAfter");
        QTest::newRow("right 1") << 45.0 << 45.0 << 1.0 << 0.0 << true << 45.0 << 46.0;
        QTest::newRow("up") << 45.0 << 45.0 << 0.0 << -2.0 << true << 47.0 << 45.0;
        // 22500 twips down: -45 degrees would reach 0; the azimuth stays too.
        QTest::newRow("to zero") << 45.0 << 45.0 << 3.0 << 45.0 << false << 45.0 << 45.0;
        QTest::newRow("to 180") << 170.0 << 45.0 << 0.0 << -10.0 << false << 170.0 << 45.0;
        // 359.5 + 1 = 360.5 comes back as 0.5 and 0.5 - 1 = -0.5 as 359.5, but exactly 360 is
        // kept, as "360 stays" shows.
        QTest::newRow("wrap up") << 45.0 << 359.5 << 1.0 << 0.0 << true << 45.0 << 0.5;
        QTest::newRow("wrap down") << 45.0 << 0.5 << -1.0 << 0.0 << true << 45.0 << 359.5;
        QTest::newRow("360 stays") << 45.0 << 359.0 << 1.0 << 0.0 << true << 45.0 << 360.0;
    }
    void cameraTurn()
    {
        QFETCH(double, theta);
        QFETCH(double, phi);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(bool, turned);
        QFETCH(double, thetaAfter);
        QFETCH(double, phiAfter);
        Camera c;
        c.theta = theta;
        c.phi = phi;
        c.place();
        QCOMPARE(c.turn(dx, dy), turned);
        QCOMPARE(c.theta, thetaAfter);
        QCOMPARE(c.phi, phiAfter);
    }

    void letteringCounts()
    {
        const Lettering l = FaceLettering(Face::Origin);
        const int want[7] = {180, 180, 180, 180, 203, 271, 270};
        for (int s = 0; s < 7; ++s) QCOMPARE(int(l[s].size()), want[s]);
        // The d's stem from (11/16, 3/8) up to (11/16, 3/4).
        QCOMPARE(l[4][201][1], 3.0 / 8);
        QCOMPARE(l[4][202][1], 3.0 / 4);
        // The two x's touch at (1/8, 1/2) and the s's arcs meet at (7/8, 1/2).
        QVERIFY(std::abs(l[0][90][0] - 1.0 / 8) < 1e-4 && std::abs(l[0][90][1] - 0.5) < 1e-4);
        QVERIFY(std::abs(l[5].front()[0] - 15.0 / 16) < 1e-6);
    }
    // The face goes through the table as an int, which needs no metatype of its own. fixedAxis is
    // 0 for x, 1 for y and 2 for z: the coordinate that all points on that face share.
    void letteringFaces_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("fixedAxis");
        QTest::addColumn<double>("value");
        QTest::newRow("origin") << int(Face::Origin) << 2 << 1.0;
        QTest::newRow("back") << int(Face::Back) << 2 << 0.0;
        QTest::newRow("top") << int(Face::Top) << 1 << 1.0;
        QTest::newRow("bottom") << int(Face::Bottom) << 1 << 0.0;
        QTest::newRow("right") << int(Face::Right) << 0 << 1.0;
        QTest::newRow("left") << int(Face::Left) << 0 << 0.0;
    }
    void letteringFaces()
    {
        QFETCH(int, face);
        QFETCH(int, fixedAxis);
        QFETCH(double, value);
        const Lettering l = FaceLettering(Face(face));
        for (const Stroke& s : l)
            for (const auto& p : s) {
                QCOMPARE(p[fixedAxis], value);
                for (double v : p) QVERIFY(v >= 0 && v <= 1);
            }
    }
    void letteringFollowsTheMatrices()
    {
        Lettering l = FaceLettering(Face::Origin);
        const Lettering before = l;
        // Doubles x, keeps y and flattens z to 0. Both calls change l in place, hence the copy
        // taken before; x = 1/8 ends at 2 · 1/8 / 1.2, about 0.208.
        ApplyTo(l, Mat3{2, 0, 0, 0, 1, 0, 0, 0, 0});
        ScaleTo(l, 1 / 1.2);
        for (int s = 0; s < 7; ++s)
            for (std::size_t i = 0; i < l[s].size(); ++i) {
                QCOMPARE(l[s][i][0], 2 * before[s][i][0] / 1.2);
                QCOMPARE(l[s][i][2], 0.0);
            }
    }

    void cube()
    {
        // Points holds coordinates by row and vertices by column: c[1][5] is y of V5.
        const Points c = UnitCube();
        QCOMPARE(c[0][4] + c[1][4] + c[2][4], 0.0);  // V4 the origin
        QCOMPARE(c[0][7], 1.0);
        QCOMPARE(c[1][5], 1.0);
        QCOMPARE(c[2][0], 1.0);
        const Points s = Apply(Mat3{2, 0, 0, 0, 1, 0, 0, 0, 1}, c);
        QCOMPARE(s[0][2], 2.0);
        // Scaled up four times in all (once here, three times in the loop) and down four times:
        // the steps cancel but for rounding, hence the 1e-12.
        Points z = Scaled(c, 1.2);
        for (int i = 0; i < 3; ++i) z = Scaled(z, 1.2);
        for (int i = 0; i < 4; ++i) z = Scaled(z, 1 / 1.2);
        for (int j = 0; j < 8; ++j) QVERIFY(std::abs(z[0][j] - c[0][j]) < 1e-12);
    }
};

QTEST_GUILESS_MAIN(TestT3dLab)
#include "tst_t3d_lab.moc"

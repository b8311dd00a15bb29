/*
 * Checks the arithmetic behind the conic lab with plain function calls and no window. A pair m, n
 * stands for ±x²/m² ± y²/n² = 1, where each sign is that of its own parameter, so one negative
 * value makes a hyperbola. The tests cover the way from typed text to a picture: text is judged
 * and parsed, then gives equation labels, a plotting scale, turned coefficients and lists of curve
 * points. The test class keeps no state between tests.
 */
#include "experiments/conics/maths/conic_lab.h"
#include "shell/maths/numbers.h"

#include <QTest>
#include <cmath>

using namespace conics;

// Qt Test runs the private slots as tests. A slot whose name ends in _data is no test itself: it
// fills a table first, and the slot of the same name without the suffix then runs once for each
// row. The column types must match the QFETCH types.
class TestConicLab : public QObject {
    Q_OBJECT

private slots:
    // The larger of |m| and |n| picks the scale: -7 gives 300 by its size, and the pair 1, 8 gives
    // 240 because of n. The scale does not fall steadily as the size grows, since 30 gives 69 but
    // 40 gives 99, so a smooth formula would not pass.
    void scale_data()
    {
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("n");
        QTest::addColumn<int>("scale");
        QTest::newRow("3 2") << 3.0 << 2.0 << 600;
        QTest::newRow("5.9") << 5.9 << -1.0 << 600;
        QTest::newRow("6") << 6.0 << 2.0 << 450;
        QTest::newRow("-7") << -7.0 << 2.0 << 300;
        QTest::newRow("8") << 1.0 << 8.0 << 240;
        QTest::newRow("9") << 9.0 << 1.0 << 180;
        QTest::newRow("10") << 10.0 << 1.0 << 120;
        // 6 gives 450 and 7 gives 300, yet 6.5 takes no scale between them: it gives 90, the same
        // as 29.9.
        QTest::newRow("6.5") << 6.5 << 1.0 << 90;
        QTest::newRow("29.9") << 29.9 << 1.0 << 90;
        QTest::newRow("30") << 30.0 << 1.0 << 69;
        QTest::newRow("40") << 40.0 << 1.0 << 99;
        QTest::newRow("40.5 halves to even") << 40.5 << 1.0 << 3 * 34;
        QTest::newRow("41") << 41.0 << 1.0 << 87;
        QTest::newRow("60") << 60.0 << 1.0 << 30;
        // 60.5 counts as 60 and gives 30; rounding the half up would make it 61 and give 45.
        QTest::newRow("60.5 halves to even") << 60.5 << 1.0 << 30;
        QTest::newRow("61") << 61.0 << 1.0 << 45;
        QTest::newRow("huge") << 1e70 << 1.0 << 45;
    }
    void scale()
    {
        QFETCH(double, m);
        QFETCH(double, n);
        QFETCH(int, scale);
        QCOMPARE(int(PlotScale(m, n)), scale);
    }

    void standardEquation_data()
    {
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QStringList>("labels");  // x sign, m², y sign, n²
        // A positive x term shows an empty sign because it opens the equation, while a positive y
        // term needs its plus. Each denominator carries a leading space, and a value under one
        // loses its zero: 0.5² shows as .25.
        QTest::newRow("3 2") << "3" << "2" << QStringList{"", " 9", "+", " 4"};
        QTest::newRow("-3 2") << "-3" << "2" << QStringList{"-", " 9", "+", " 4"};
        QTest::newRow("3 -2") << "3" << "-2" << QStringList{"", " 9", "-", " 4"};
        QTest::newRow("0.5 5") << "0.5" << "5" << QStringList{"", " .25", "+", " 25"};
        QTest::newRow("a half as a fraction") << "1/2" << "5" << QStringList{"", " .25", "+", " 25"};
        // The squares exactly, rounded once: 7.2272415² = 52.23301969932225
        // (its half rounds away from zero) and 24235496.193² =
        // 587359275720917.493249.
        QTest::newRow("a half at the 16th digit") << "7.2272415" << "2"
                                                  << QStringList{"", " 52.2330196993223", "+", " 4"};
        QTest::newRow("fifteen whole digits") << "3" << "-24235496.193"
                                              << QStringList{"", " 9", "-", " 587359275720917"};
        QTest::newRow("a tenth") << "0.1" << "0.3" << QStringList{"", " .01", "+", " .09"};
    }
    void standardEquation()
    {
        QFETCH(QString, m);
        QFETCH(QString, n);
        QFETCH(QStringList, labels);
        // Both texts go through ParameterExact, which gives an exact fraction, so 1/2 and 0.5 lead
        // to the same label and no rounding of a double gets into the squares.
        const StandardLabels l = StandardEquation(ParameterExact(m), ParameterExact(n));
        QCOMPARE((QStringList{l.xSign, l.xDen, l.ySign, l.yDen}), labels);
    }

    // The shown values are cut down towards minus infinity, not rounded. For 3, 2 at 45°, A = (1/9
    // + 1/4)/2 = 0.18055... shows as 0.18, and B = (1/9 - 1/4)·sin 90° = -0.1388... shows as
    // -0.139.
    void coefficients_data()
    {
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("theta");
        QTest::addColumn<QStringList>("shown");  // A, B, C as shown
        QTest::newRow("ellipse 0") << 3.0 << 2.0 << 0.0 << QStringList{"0.111", "+0", "+.25"};
        QTest::newRow("ellipse 45 cut down") << 3.0 << 2.0 << 45.0 << QStringList{"0.18", "-0.139", "+.18"};
        QTest::newRow("ellipse 90") << 3.0 << 2.0 << 90.0 << QStringList{"0.25", "+0", "+.111"};
        QTest::newRow("hyperbola y 0") << -3.0 << 2.0 << 0.0 << QStringList{"-0.112", "+0", "+.25"};
        QTest::newRow("hyperbola x 0") << 3.0 << -2.0 << 0.0 << QStringList{"0.111", "+0", "-0.25"};
        QTest::newRow("circle 30") << 2.0 << 2.0 << 30.0 << QStringList{"0.25", "+0", "+.25"};
        // x²/9 - y²/4 = 1 turned by 30°: A = 1/12 - 1/16 = 1/48, B = (1/9 + 1/4)·sin 60° = 0.31273...,
        // C = 1/36 - 3/16 = -23/144 = -0.15972... (cut down to -0.16).
        QTest::newRow("hyperbola x 30") << 3.0 << -2.0 << 30.0 << QStringList{"0.02", "+.312", "-0.16"};
        // -x²/9 + y²/4 = 1 turned by 60°: A = -1/36 + 3/16 = 23/144, B = -(13/36)·sin 120°, C = -1/12 + 1/16.
        QTest::newRow("hyperbola y 60") << -3.0 << 2.0 << 60.0 << QStringList{"0.159", "-0.313", "-0.021"};
        // x²/4 - y² = 1 turned by 135°: A = C = (1/4 - 1)/2, B = (1/4 + 1)·sin 270°.
        QTest::newRow("hyperbola x 135") << 2.0 << -1.0 << 135.0 << QStringList{"-0.375", "-1.25", "-0.375"};
    }
    void coefficients()
    {
        QFETCH(double, m);
        QFETCH(double, n);
        QFETCH(double, theta);
        QFETCH(QStringList, shown);
        const Coefficients k = RotatedCoefficients(m, n, theta);
        // A opens the equation and shows no plus; B and C follow another term, so they carry a
        // sign even when they are zero.
        QCOMPARE(GeneralText(k.a), shown[0]);
        QCOMPARE(SignedCoefficient(k.b), shown[1]);
        QCOMPARE(SignedCoefficient(k.c), shown[2]);
    }

    // A turned conic's coefficients are those of its standard form read in
    // turned axes: with the point (x, y) turned back by the angle to
    // (x', y') = (x cos θ + y sin θ, -x sin θ + y cos θ), the standard form
    // F = ±x'²/m² ± y'²/n² gives A = F(1, 0), C = F(0, 1) and
    // B = F(1, 1) - A - C. Each shown coefficient is that value cut down to
    // thousandths.
    void turnedCoefficientsFollowTheStandardForm_data()
    {
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("n");
        QTest::newRow("hyperbola along x") << 3.0 << -2.0;
        QTest::newRow("hyperbola along y") << -3.0 << 2.0;
        QTest::newRow("wide hyperbola along x") << 0.7 << -2.5;
        QTest::newRow("ellipse") << 3.0 << 2.0;
    }
    void turnedCoefficientsFollowTheStandardForm()
    {
        QFETCH(double, m);
        QFETCH(double, n);
        const long double pi = 3.14159265358979323846264338327950288L;
        // At 0° the ellipse row gives F(1, 0) = 1/9, F(0, 1) = 1/4 and F(1, 1) = 13/36, so b = 0.
        // The reference is worked out in long double to keep its own rounding far below the
        // tolerances.
        for (int deg = 0; deg <= 180; deg += 5) {
            const long double t = deg * pi / 180, c = std::cos(t), s = std::sin(t);
            const auto standard = [&](long double x, long double y) {
                const long double u = x * c + y * s, v = -x * s + y * c;
                return (m > 0 ? 1 : -1) * u * u / (m * m) + (n > 0 ? 1 : -1) * v * v / (n * n);
            };
            const long double a = standard(1, 0), cc = standard(0, 1), b = standard(1, 1) - a - cc;
            const Coefficients k = RotatedCoefficients(m, n, deg);
            const QString at = QStringLiteral("%1°").arg(deg);
            // Cut down: at most a thousandth under the value, never over it
            // (the 0.005 thousandths the cut adds aside).
            for (auto [got, want] : {std::pair{k.a, a}, std::pair{k.b, b}, std::pair{k.c, cc}})
                QVERIFY2(got <= want + 1e-5 && got > want - 1e-3 - 1e-6, qPrintable(at));
        }
    }

    // The cut adds 0.000005 before it drops what lies past the third decimal. This lifts 0.1239951
    // to 0.1240001 and so to 0.124, while 0.1234951 only reaches 0.1235001 and stays 0.123.
    // Without it, a value that arithmetic leaves a hair under a thousandth would lose a whole one.
    void cut_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("cut");
        QTest::newRow("0.180555") << 0.1805555 << 0.18;
        QTest::newRow("-1/9") << -1.0 / 9 << -0.112;
        QTest::newRow("0.25") << 0.25 << 0.25;
        QTest::newRow("0.1234951") << 0.1234951 << 0.123;
        QTest::newRow("0.1239951") << 0.1239951 << 0.124;
    }
    void cut()
    {
        QFETCH(double, v);
        QFETCH(double, cut);
        QCOMPARE(CutThree(v), cut);
    }

    // One text is read in two ways. As a parameter it keeps its sign but becomes 0 when its size
    // is out of range; as an angle it counts from 0 to 180, both ends included, and is 0
    // otherwise. So 1e-200 is an angle but no parameter.
    void values_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("parameter");
        QTest::addColumn<double>("angle");
        QTest::newRow("3") << "3" << 3.0 << 3.0;
        QTest::newRow("-3") << "-3" << -3.0 << 0.0;
        QTest::newRow("empty") << "" << 0.0 << 0.0;
        QTest::newRow("minus") << "-" << 0.0 << 0.0;
        QTest::newRow("1/2") << "1/2" << 0.5 << 0.5;
        // The whole text is no number, so the fraction is not worked out: the result is the
        // leading 3, not 3/2 = 1.5.
        QTest::newRow("no number: its leading number") << "3/2abc" << 3.0 << 3.0;
        QTest::newRow("200") << "200" << 200.0 << 0.0;
        QTest::newRow("180") << "180" << 180.0 << 180.0;
        QTest::newRow("30.5") << "30.5" << 30.5 << 30.5;
        QTest::newRow("too large for a double") << "1e999" << 0.0 << 0.0;
        QTest::newRow("square overflows") << "1e200" << 0.0 << 0.0;
        QTest::newRow("square vanishes") << "1e-200" << 0.0 << 1e-200;
    }
    void values()
    {
        QFETCH(QString, text);
        QFETCH(double, parameter);
        QFETCH(double, angle);
        QCOMPARE(ParameterValue(text), parameter);
        QCOMPARE(AngleValue(text), angle);
    }

    // Which parameters the lab takes: a non-zero size from 1e-75 to 1e75.
    void checkParameter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("message");
        const int ok = int(ParameterCheck::Ok), zero = int(ParameterCheck::Zero);
        const int large = int(ParameterCheck::TooLarge), small = int(ParameterCheck::TooSmall);
        const QString tooLarge = QStringLiteral("您输入的数太大，错误！请重新输入！！");
        const QString tooSmall = QStringLiteral("您输入的数太小，错误！请重新输入！！");
        QTest::newRow("3") << "3" << ok << QString();
        QTest::newRow("-3") << "-3" << ok << QString();
        QTest::newRow("leading number") << "3abc" << ok << QString();
        QTest::newRow("empty") << "" << zero << QString();
        QTest::newRow("text") << "abc" << zero << QString();
        QTest::newRow("minus") << "-" << zero << QString();
        QTest::newRow("0.0") << "0.0" << zero << QString();
        QTest::newRow("1e75") << "1e75" << ok << QString();
        QTest::newRow("-1e75") << "-1e75" << ok << QString();
        QTest::newRow("1.000001e75") << "1.000001e75" << large << tooLarge;
        QTest::newRow("1e-75") << "1e-75" << ok << QString();
        QTest::newRow("-9.99999e-76") << "-9.99999e-76" << small << tooSmall;
        QTest::newRow("1e300") << "1e300" << large << tooLarge;
        QTest::newRow("1e999") << "1e999" << large << tooLarge;
        QTest::newRow("-1e999") << "-1e999" << large << tooLarge;
        QTest::newRow("1/1e-400") << "1/1e-400" << large << tooLarge;
        QTest::newRow("leading number beyond a double") << "1e999abc" << large << tooLarge;
        QTest::newRow("1e-200") << "1e-200" << small << tooSmall;
        // A double would turn 1e-400 into 0, but the check still tells it from zero, so it gets a
        // message while a plain zero gets none.
        QTest::newRow("1e-400, below a double") << "1e-400" << small << tooSmall;
    }
    void checkParameter()
    {
        QFETCH(QString, text);
        QFETCH(int, check);
        QFETCH(QString, message);
        QCOMPARE(int(CheckParameter(text)), check);
        QCOMPARE(ParameterMessage(CheckParameter(text)), message);
        // Only a parameter the lab takes has a value and an exact value.
        if (check != int(ParameterCheck::Ok)) {
            QCOMPARE(ParameterValue(text), 0.0);
            QCOMPARE(ParameterExact(text), mpq_class(0));
        }
    }

    void ellipseCurve()
    {
        // One point per degree, so the index is the angle: pts[0] is (3·600, 0) = (1800, 0) and
        // pts[90] is near (0, 2·600) = (0, 1200). A count of 360 or 361 passes, which leaves open
        // whether the list ends with a point at 360°.
        const QList<QPointF> pts = StandardCurve(3, 2, 600);
        QVERIFY(pts.size() >= 360 && pts.size() <= 361);
        QCOMPARE(pts[0], QPointF(1800, 0));
        QVERIFY(std::abs(pts[90].x()) < 1 && std::abs(pts[90].y() - 1200) < 1);
        // Turned by 0 the curve is the same.
        const QList<QPointF> turned = RotatedCurve(3, 2, 600, 0);
        QCOMPARE(turned.size(), pts.size());
        for (int i = 0; i < pts.size(); i += 37) QVERIFY(std::abs(turned[i].x() - pts[i].x()) < 1e-3);
        // Turned by 90, (1800, 0) goes to (0, 1800).
        const QList<QPointF> quarter = RotatedCurve(3, 2, 600, 90);
        QVERIFY(std::abs(quarter[0].x()) < 1 && std::abs(quarter[0].y() - 1800) < 1);
    }

    // The parametric form of a hyperbola divides by a cosine or sine that is zero at some of these
    // steps. The standard curve still keeps a point there, with one coordinate set to 0, so index
    // and degree stay in step.
    void hyperbolaPoles()
    {
        // Along x: at 0°, 90°, 180°, 270° the standard points lie on the y axis.
        const QList<QPointF> pts = StandardCurve(3, -2, 600);
        for (int deg : {0, 90, 180, 270}) QCOMPARE(pts[deg].x(), 0.0);
        QCOMPARE(pts[0].y(), 0.0);  // nothing before the first step
        // Away from the poles x is scale·m / cos: 600·3 / cos 45° = 2545.6.
        QVERIFY(std::abs(pts[45].x() - 600 * 3 / std::cos(45 * kDeg)) < 1);
        // The turned hyperbola has no points at those steps.
        const QList<QPointF> turned = RotatedCurve(3, -2, 600, 30);
        // At least four points fewer, one for each pole above, so an index into this list need not
        // equal the degree.
        QVERIFY(turned.size() < pts.size() - 3);
        // Along y: y := 0 at the poles, x kept.
        const QList<QPointF> ys = StandardCurve(-3, 2, 600);
        for (int deg : {0, 90, 180, 270}) QCOMPARE(ys[deg].y(), 0.0);
        QCOMPARE(ys[90].x(), ys[89].x());
    }

    void hyperbolaYTurnedByTheAngle()
    {
        // Every turned point satisfies the turned equation, whose axes are
        // turned by the same angle.
        const double m = -3, n = 2, th = 40;
        // Scale 1 leaves the points in the units of m and n, so they can go straight into the
        // equation. The vertex (0, 2), for example, lies at (-1.286, 1.532) after the turn by 40°,
        // comes back to (0, 2) and gives 0 + 4/4 = 1.
        const QList<QPointF> pts = RotatedCurve(m, n, 1, th);
        const double c = std::cos(th * kDeg), s = std::sin(th * kDeg);
        for (const QPointF& p : pts) {
            // Back to standard position.
            const double x = c * p.x() + s * p.y(), y = -s * p.x() + c * p.y();
            // An error in y weighs more the larger y is: near 1000 single precision steps by about
            // 0.00006, which moves y²/4 by about 0.03, well over the 0.001 allowed below.
            if (std::abs(x) > 50 || std::abs(y) > 50) continue;  // single precision far out
            QVERIFY2(std::abs(-x * x / (m * m) + y * y / (n * n) - 1) < 1e-3,
                     qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
        }
    }
};

QTEST_APPLESS_MAIN(TestConicLab)
#include "tst_conic_lab.moc"

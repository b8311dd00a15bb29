/*
 * Checks the three area tasks: drawing a triangle and a hexagon on a circle, tabulating points on
 * a curve, and marking typed answers. Scripted random values pin down single draws, while seeded
 * runs cover many real ones. Generated figures are turned into the texts a student sees, their
 * areas are worked out again from those texts in exact rationals, and the marker's points are
 * compared with a scale written here independently. A scripted or seeded random source must be set
 * up before the draw that uses it.
 */
#include "exactkit.h"
#include "experiments/area/maths/area_tasks.h"
#include "shell/maths/numbers.h"
#include "testkit.h"

#include <QTest>
#include <cmath>
#include <gmpxx.h>

using namespace area;

// The Random() value that makes Truncate(span * r + base) come out as want.
static double Pick(double span, double base, int want) { return (want - base + 0.5) / span; }

// Works on the listed doubles in either direction round the outline, since the sign is dropped at
// the end. Its result carries rounding error, so callers compare it with a tolerance.
static double Shoelace(const std::vector<Pt>& p)
{
    double s = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Pt& a = p[i];
        // The index wraps so that the last point is joined to the first; without that closing edge
        // the sum would depend on where the origin lies.
        const Pt& b = p[(i + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return std::abs(s) / 2;
}

// Twice the signed area of a polygon, exactly, by the shoelace formula.
static mpq_class TwiceArea(const std::vector<std::pair<mpq_class, mpq_class>>& p)
{
    mpq_class s = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& [ax, ay] = p[i];
        const auto& [bx, by] = p[(i + 1) % p.size()];
        s += ax * by - bx * ay;
    }
    // Sign and factor 2 are left in: an outline listed clockwise gives a negative value, so
    // callers take abs() and halve it.
    return s;
}

// The page's scale of marks for a distance d from the expected area, worked
// in exact rationals: tasks 1 and 2 give their full points up to 0.01 and
// half up to 0.5; task 3 gives 50 up to 0.05, 30 up to 0.5, 20 below 1.
static int PagePoints(int task, const mpq_class& d)
{
    // The first band that fits decides, so the order runs from narrow to wide. The bounds are
    // fractions because 0.05 and 0.01 have no exact binary form. The last band is strict: a
    // distance of exactly 1 earns 0.
    if (task == 3) return d <= mpq_class(1, 20) ? 50 : d <= mpq_class(1, 2) ? 30 : d < 1 ? 20 : 0;
    const int full = task == 1 ? 20 : 30;
    return d <= mpq_class(1, 100) ? full : d <= mpq_class(1, 2) ? full / 2 : 0;
}

// Lets a table row or a loop choose the marker by task number; a number other than 1 or 2 goes to
// task 3.
static int Marked(int task, const QString& answer, const QString& expected)
{
    return task == 1 ? MarkTask1(answer, expected) : task == 2 ? MarkTask2(answer, expected) : MarkTask3(answer, expected);
}

class TestAreaTasks : public QObject {
    Q_OBJECT
private slots:
    // The rows fit a radius of 20 where ten times the coordinate has 0.5 added and is then cut
    // towards zero. At 180 degrees −200 + 0.5 = −199.5 is cut to −199, hence −19.9 and not −20; at
    // 50 degrees 128.56 + 0.5 is cut to 129, hence 12.9.
    void vertexRule_data()
    {
        QTest::addColumn<int>("theta");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("90") << 90 << 0.0 << 20.0;
        QTest::newRow("180 truncates towards zero") << 180 << -19.9 << 0.0;
        QTest::newRow("270") << 270 << 0.0 << -19.9;
        QTest::newRow("360") << 360 << 20.0 << 0.0;
        QTest::newRow("50") << 50 << 12.9 << 15.3;
        QTest::newRow("119") << 119 << -9.6 << 17.5;
        QTest::newRow("228") << 228 << -13.3 << -14.8;
    }
    void vertexRule()
    {
        QFETCH(int, theta);
        QFETCH(double, x);
        QFETCH(double, y);
        const Pt p = VertexAt(theta);
        QCOMPARE(p.x, x);
        QCOMPARE(p.y, y);
    }

    void triangleFromScriptedDraw()
    {
        // The first value sets the starting angle, the next two the steps from one corner to the
        // next: 50, then 50 + 69 = 119, then 119 + 109 = 228.
        ScriptedRandom script({Pick(70, 50, 50), Pick(65, 50, 69), Pick(65, 50, 109)});
        const TriangleTask t = DrawTriangle();
        // The count shows that the draw took one value per angle and did not start again.
        QCOMPARE(script.drawn(), 3);
        QCOMPARE(t.angles, (std::array<int, 3>{50, 119, 228}));
        QCOMPARE(VertexListText({t.pts.begin(), t.pts.end()}),
                 QStringLiteral("( 12.9, 15.3),(-9.6, 17.5),(-13.3,-14.8),"));
        // The cross products of the listed points are 372.63, 374.83 and −12.57; half their sum of
        // 734.89 is 367.445.
        QCOMPARE(SignedText(t.area), QStringLiteral(" 367.445"));
    }

    void zeroIsListedWithItsBlank()
    {
        // The cosine of 90 degrees is a tiny nonzero double, but it must be listed as a plain 0
        // with a blank where a minus would stand.
        QCOMPARE(VertexListText({VertexAt(90)}), QStringLiteral("( 0, 20),"));
    }

    void triangleExtremesOfTheDraw_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("span");
        // Two steps of 50 make the smallest span. The largest step is 114, as 65·0.9999999 + 50 is
        // cut to 114, so the span stays at 228, short of a full turn.
        QTest::newRow("smallest steps") << 0.0 << 100;
        QTest::newRow("largest steps") << 0.9999999 << 228;
    }
    void triangleExtremesOfTheDraw()
    {
        QFETCH(double, r);
        QFETCH(int, span);
        // A single scripted value serves all three draws of the triangle, so both steps are
        // equally small or large.
        ScriptedRandom script({r});
        const TriangleTask t = DrawTriangle();
        QCOMPARE(t.angles[2] - t.angles[0], span);
        QVERIFY(t.area > 0);
    }

    void regularHexagon()
    {
        const HexagonTask h = HexagonFromAngles({30, 90, 150, 210, 270, 330});
        // The listing is not symmetric: 17.32 becomes 17.3 on the right but −17.2 on the left,
        // because the half added before cutting pulls negative values towards zero.
        QCOMPARE(VertexListText({h.pts.begin(), h.pts.begin() + 3}),
                 QStringLiteral("( 17.3, 10),( 0, 20),(-17.2, 10),"));
        QCOMPARE(VertexListText({h.pts.begin() + 3, h.pts.end()}),
                 QStringLiteral("(-17.2,-9.9),( 0,-19.9),( 17.3,-9.9),"));
        // The area of exactly the listed points, by the shoelace formula in
        // whole tenths: twice the area is 206310 hundredths, the area 1031.55.
        const int tenths[6][2] = {{173, 100}, {0, 200}, {-172, 100}, {-172, -99}, {0, -199}, {173, -99}};
        // Whole numbers keep this sum free of rounding. It is twice the area in hundredths, so
        // dividing by 200 gives the area.
        int twice = 0;
        for (int i = 0; i < 6; ++i)
            twice += tenths[i][0] * tenths[(i + 1) % 6][1] - tenths[(i + 1) % 6][0] * tenths[i][1];
        QVERIFY(std::abs(h.area - twice / 200.0) < 1e-9);
        QCOMPARE(SignedText(h.area), QStringLiteral(" 1031.55"));
        // A true regular hexagon in a circle of radius 20 has area 1039.23; the shortened negative
        // coordinates must leave this one below it.
        QVERIFY(h.area < 3 * std::sqrt(3.0) / 2 * 400);
    }

    // A draw whose angles would wrap past a full turn is thrown away and the
    // whole hexagon drawn again, so the outline never crosses itself.
    void hexagonRedrawsAFullTurn()
    {
        const double big = 0.9999999;  // steps of 74: span 370
        const double mid = Pick(45, 30, 60);
        // The first six values form the rejected hexagon, the next six the accepted one: 0.0 gives
        // the starting angle 30 and each mid a step of 60.
        ScriptedRandom script({big, big, big, big, big, big, 0.0, mid, mid, mid, mid, mid});
        const HexagonTask h = DrawHexagon();
        // Twelve values show that a rejected draw is repeated from the starting angle on, not just
        // in its last step.
        QCOMPARE(script.drawn(), 12);
        QCOMPARE(h.angles, (std::array<int, 6>{30, 90, 150, 210, 270, 330}));
    }

    // The limit is strict. Four steps of 74 make 296; a last step of 63 gives 359 and is kept,
    // while 64 gives 360, which would put the last corner on the first.
    void hexagonSpanAtATurn_data()
    {
        QTest::addColumn<int>("lastStep");
        QTest::addColumn<int>("drawn");
        QTest::newRow("span 359 is kept") << 63 << 6;
        QTest::newRow("span 360 is drawn again") << 64 << 12;
    }
    void hexagonSpanAtATurn()
    {
        QFETCH(int, lastStep);
        QFETCH(int, drawn);
        const double s74 = Pick(45, 30, 74);
        // Redraws fall back to the smallest steps (first value cycles to 0).
        std::vector<double> values{0.0, s74, s74, s74, s74, Pick(45, 30, lastStep)};
        // Six zeros supply a second hexagon with five steps of 30, a span of 150, which is
        // accepted at once. When the first one is kept they stay unused.
        values.insert(values.end(), {0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
        ScriptedRandom script(values);
        const HexagonTask h = DrawHexagon();
        QCOMPARE(script.drawn(), drawn);
        QVERIFY(h.angles[5] - h.angles[0] < 360);
    }

    // Over many real draws: coordinates listed with one decimal inside the
    // circle's box, and expected areas equal to the shoelace of the list.
    void generatedFiguresMatchTheirLists()
    {
        // A fixed seed repeats the same figures in each run, so a failure can be reproduced.
        SeedRandom(20240611);
        for (int run = 0; run < 2000; ++run) {
            const TriangleTask t = DrawTriangle();
            const HexagonTask h = DrawHexagon();
            QVERIFY(h.angles[5] - h.angles[0] < 360);
            std::vector<Pt> all(t.pts.begin(), t.pts.end());
            all.insert(all.end(), h.pts.begin(), h.pts.end());
            for (const Pt& p : all)
                for (double v : {p.x, p.y}) {
                    // Corners lie on a circle of radius 20, and rounding to a tenth must not push
                    // one outside its box.
                    QVERIFY(v >= -20 && v <= 20);
                    QCOMPARE(std::round(v * 10) / 10, v);
                    // The text shown to the student must read back as the number used for the
                    // area; otherwise a correct calculation from the list could miss the expected
                    // value.
                    QCOMPARE(NumericValue(SignedText(v)), v);
                }
            // The corners are drawn with growing angles, so the outline runs counterclockwise and
            // its area must be positive without abs().
            QVERIFY(t.area > 0);
            QVERIFY(std::abs(Shoelace({t.pts.begin(), t.pts.end()}) - t.area) < 1e-9);
            QVERIFY(std::abs(Shoelace({h.pts.begin(), h.pts.end()}) - h.area) < 1e-9);
        }
    }

    // The number from 0 up to 1 is spread evenly over curves 1 to 5: 0.5 gives 5·0.5 + 1 = 3.5,
    // cut to 3.
    void curveDraw_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("curve");
        QTest::newRow("0") << 0.0 << 1;
        QTest::newRow("0.5") << 0.5 << 3;
        QTest::newRow("almost 1") << 0.9999999 << 5;
    }
    void curveDraw()
    {
        QFETCH(double, r);
        QFETCH(int, curve);
        ScriptedRandom script({r});
        QCOMPARE(DrawCurve(), curve);
    }

    // The value of the whole text decides, not its form: it must be a whole number from 1 to 8.
    // "4.0", "4/2" and "1e0" pass; "17/2" is 8.5 and fails.
    void pointCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");  // 0: refused
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("9") << "9" << 0;
        QTest::newRow("-3") << "-3" << 0;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("fraction") << "2.5" << 0;
        QTest::newRow("too large for a double") << "1e999" << 0;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("8") << "8" << 8;
        // Digits followed by letters are refused altogether, even though the leading 3 alone would
        // be an allowed count.
        QTest::newRow("3abc is no number") << "3abc" << 0;
        QTest::newRow("4abc is no number") << "4abc" << 0;
        QTest::newRow("3.5") << "3.5" << 0;
        QTest::newRow("whole with a point") << "4.0" << 4;
        QTest::newRow("blanks around") << " 2 " << 2;
        QTest::newRow("plus sign") << "+2" << 2;
        QTest::newRow("full-width") << QStringLiteral("２") << 2;
        QTest::newRow("fraction of whole value") << "4/2" << 2;
        QTest::newRow("fraction of value 8") << "16/2" << 8;
        QTest::newRow("fraction above 8") << "17/2" << 0;
        QTest::newRow("exponent") << "1e0" << 1;
        QTest::newRow("only blanks") << "   " << 0;
        QTest::newRow("blank inside") << "1 2" << 0;
    }
    void pointCount()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        const std::optional<int> got = PointCount(text);
        // A refusal has no value to compare, so it is mapped to 0, which lies outside the allowed
        // counts.
        QCOMPARE(got.value_or(0), n);
    }

    void pointTable_data()
    {
        QTest::addColumn<int>("curve");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<double>("area");
        // Here n counts the points between the ends, so n = 1 lists three. The two strips give
        // 0.5·(0 + 0.25)/2 + 0.5·(0.25 + 1)/2 = 0.0625 + 0.3125 = 0.375.
        QTest::newRow("x^2, n = 1: the trapezoid rule")
            << 2 << 1 << QStringList{"0", "0.5", "1"} << QStringList{" 0", " .25", " 1"} << 0.375;
        // Heights and area come from the rounded numbers in the list: 0.333·0.875 + 0.334·0.675 +
        // 0.333·0.55 = 0.699975. A student working from the table gets the same result.
        QTest::newRow("1/x, n = 2: from the rounded x")
            << 3 << 2 << QStringList{"1", "1.333", "1.667", "2"} << QStringList{" 1", " .75", " .6", " .5"}
            << 0.699975;
        // Without a chosen curve the table keeps its n + 2 rows, with zeros for x, blank heights
        // and no area.
        QTest::newRow("no curve yet") << 0 << 2 << QStringList{"0", "0", "0", "0"} << QStringList{"", "", "", ""}
                                      << 0.0;
    }
    void pointTable()
    {
        QFETCH(int, curve);
        QFETCH(int, n);
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(double, area);
        const Curve* c = CurveInfo(curve);
        // CurveInfo may give a null pointer, as for curve 0, so the ends fall back to 0 before the
        // table is made.
        const PointTable t = MakePointTable(curve, c ? c->xa : 0, c ? c->xb : 0, n);
        QCOMPARE(t.xs, xs);
        QCOMPARE(t.ys, ys);
        QVERIFY2(std::abs(t.area - area) < 1e-12, qPrintable(QString::number(t.area, 'g', 17)));
    }

    // Every curve at every n: both ends listed, and the polygon's area near
    // the true area under the curve (the chords lie on one side of it).
    void pointTableCoversTheInterval()
    {
        // The integrals in the order of the curve numbers, which start at 1, hence the index curve
        // - 1 below.
        const double exact[5] = {std::exp(1.0) - 1, 1.0 / 3, std::log(2.0), 16.0 / 3, 1.0};
        for (int curve = 1; curve <= 5; ++curve) {
            const Curve* c = CurveInfo(curve);
            for (int n = 1; n <= 8; ++n) {
                const PointTable t = MakePointTable(curve, c->xa, c->xb, n);
                QCOMPARE(t.xs.size(), n + 2);
                QCOMPARE(NumericValue(t.xs.first()), c->xa);
                // An end of the interval may have more than three decimals, so the last x is
                // compared with xb rounded to thousandths, as the table lists it.
                QCOMPARE(NumericValue(t.xs.last()), std::trunc(c->xb * 1000 + 0.5) / 1000);
                // The band is wide because few points make a coarse polygon: x² at n = 1 gives
                // 0.375 for 1/3, already 12.5 percent off.
                QVERIFY2(std::abs(t.area - exact[curve - 1]) < 0.15 * exact[curve - 1],
                         qPrintable(QStringLiteral("curve %1 n %2").arg(curve).arg(n)));
            }
        }
    }

    // Rows are grouped by task and sit on both sides of each band edge. The expected texts keep
    // the page's form, with a leading blank and no 0 before the point.
    void marking_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("points");
        QTest::newRow("1 full") << 1 << "367.45" << " 367.445" << 20;
        QTest::newRow("1 partial") << 1 << "367" << " 367.445" << 10;
        QTest::newRow("1 none") << 1 << "366.9" << " 367.445" << 0;
        // The decimals differ by exactly 0.01, which still earns full points. A subtraction in
        // doubles could land on either side of the edge, so the difference has to be exact.
        QTest::newRow("1 d = 0.01 exactly") << 1 << "1.814" << " 1.804" << 20;
        QTest::newRow("1 just over 0.01") << 1 << "1.8141" << " 1.804" << 10;
        QTest::newRow("1 d = 0.5 exactly") << 1 << "2.304" << " 1.804" << 10;
        QTest::newRow("1 just over 0.5") << 1 << "2.3041" << " 1.804" << 0;
        // An untouched box counts as 0, which is 0.004 from the expected area and therefore inside
        // the full band. A word in the same place is not read as 0 and earns nothing.
        QTest::newRow("1 empty reads as 0") << 1 << "" << " .004" << 20;
        QTest::newRow("1 only blanks read as 0") << 1 << QStringLiteral(" \u3000") << " .004" << 20;
        QTest::newRow("1 no number earns nothing near 0") << 1 << "abc" << " .004" << 0;
        QTest::newRow("1 no number earns nothing") << 1 << "abc" << " 367.445" << 0;
        QTest::newRow("1 exact fraction") << 1 << "73489/200" << " 367.445" << 20;
        // The quotient is what counts: 734.89/2 is 367.445 and earns full points, while 367.445/2
        // is 183.7225 and earns none despite its correct numerator.
        QTest::newRow("1 half the value typed as x/2") << 1 << "734.89/2" << " 367.445" << 20;
        QTest::newRow("1 numerator alone right") << 1 << "367.445/2" << " 367.445" << 0;
        QTest::newRow("1 trailing text") << 1 << "367.445abc" << " 367.445" << 0;
        QTest::newRow("1 blank inside") << 1 << "367 .445" << " 367.445" << 0;
        QTest::newRow("1 full-width digits") << 1 << QStringLiteral("３６７．４４５") << " 367.445" << 20;
        // While the expected side still holds the placeholder, no answer can score, not even a
        // plausible number.
        QTest::newRow("1 against the placeholder") << 1 << "367.445" << kPlaceholderExpected << 0;
        QTest::newRow("1 too large for a double") << 1 << "1e999" << " 367.445" << 0;
        QTest::newRow("2 full") << 2 << "1037.5" << " 1037.495" << 30;
        QTest::newRow("2 d = 0.01 exactly") << 2 << "1.754" << " 1.764" << 30;
        QTest::newRow("2 partial") << 2 << "1037" << " 1037.495" << 15;
        QTest::newRow("2 d = 0.5 exactly") << 2 << "1.254" << " 1.754" << 15;
        QTest::newRow("2 none") << 2 << "1036.9" << " 1037.495" << 0;
        // 2074/2 is 1037, and its distance of 0.495 is just inside the half band.
        QTest::newRow("2 fraction within half") << 2 << "2074/2" << " 1037.495" << 15;
        QTest::newRow("3 full") << 3 << ".375" << " .375" << 50;
        QTest::newRow("3 d = 0.05 exactly") << 3 << "1.804" << " 1.754" << 50;
        QTest::newRow("3 just over 0.05") << 3 << "1.8041" << " 1.754" << 30;
        QTest::newRow("3 d = 0.5 exactly") << 3 << "2.254" << " 1.754" << 30;
        QTest::newRow("3 just over 0.5") << 3 << "2.2541" << " 1.754" << 20;
        QTest::newRow("3 just under 1") << 3 << "2.7539" << " 1.754" << 20;
        QTest::newRow("3 d = 1 exactly") << 3 << "2.754" << " 1.754" << 0;
        // The distance counts without its sign, so the strict edge at 1 holds below the expected
        // value as well.
        QTest::newRow("3 d = 1 exactly below") << 3 << ".754" << " 1.754" << 0;
        // An empty box is 0.375 away from the expected area, inside the band up to 0.5, so it
        // earns 30 points.
        QTest::newRow("3 empty") << 3 << "" << " .375" << 30;
        QTest::newRow("3 fraction") << 3 << "3/8" << " .375" << 50;
        QTest::newRow("3 word") << 3 << QStringLiteral("存在") << " .375" << 0;
        QTest::newRow("3 against the placeholder") << 3 << ".375" << kPlaceholderExpected << 0;
    }
    void marking()
    {
        QFETCH(int, task);
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        QFETCH(int, points);
        QCOMPARE(Marked(task, answer, expected), points);
    }

    // Over many generated sheets, each area worked out here exactly from the
    // listed numbers (the shoelace formula on rationals): typed as a decimal,
    // with blanks around or a plus sign, as a fraction in lowest terms or
    // not, or in full-width digits it earns the full points; typed
    // as "x/2" it earns what the distance of x/2 earns on the page's scale;
    // followed by letters or with a blank inside it earns nothing.
    void typedAreasOfGeneratedSheets()
    {
        for (int seed = 1; seed <= 1500; ++seed) {
            // Seeding with the loop number makes one sheet repeatable on its own, and the message
            // of a failure names it.
            SeedRandom(seed);
            const TriangleTask t = DrawTriangle();
            const HexagonTask h = DrawHexagon();
            const int curve = DrawCurve();
            // Runs through all counts from 1 to 8 in turn, so each occurs with many different
            // curves.
            const int n = seed % 8 + 1;
            const Curve* c = CurveInfo(curve);
            const PointTable table = MakePointTable(curve, c->xa, c->xb, n);

            // Coordinates go through their listed text, not their double, so 12.9 becomes exactly
            // 129/10. The blank before a positive number does no harm, as GMP skips white space
            // when it reads digits.
            auto listed = [](const Pt& p) { return std::pair{DecimalValue(SignedText(p.x)), DecimalValue(SignedText(p.y))}; };
            std::vector<std::pair<mpq_class, mpq_class>> tri, hex, under;
            for (const Pt& p : t.pts) tri.push_back(listed(p));
            for (const Pt& p : h.pts) hex.push_back(listed(p));
            // The polygon from (xa, 0) over the listed points to (xb, 0).
            under.emplace_back(DecimalValue(GeneralText(c->xa)), 0);
            for (int i = 0; i < table.xs.size(); ++i)
                under.emplace_back(DecimalValue(table.xs[i]), DecimalValue(table.ys[i]));
            // This last corner closes the polygon along the axis. The outline runs clockwise, so
            // its signed area is negative, which the abs() below takes care of.
            under.emplace_back(DecimalValue(GeneralText(c->xb)), 0);

            const QString expected[3] = {SignedText(t.area), SignedText(h.area), SignedText(table.area)};
            const mpq_class area[3] = {abs(TwiceArea(tri)) / 2, abs(TwiceArea(hex)) / 2, abs(TwiceArea(under)) / 2};
            for (int task = 1; task <= 3; ++task) {
                const mpq_class& v = area[task - 1];
                // The dereference cannot fail: the coordinates are finite decimals, and sums,
                // products and halves of such numbers have denominators made of 2 and 5 alone.
                const QString decimal = *DecimalText(v);
                const QString where = QStringLiteral("seed %1 task %2 area %3: ").arg(seed).arg(task).arg(decimal);
                for (const auto& [text, value, how] : Spellings(decimal, v)) {
                    // A text that is no number must earn 0. For "0.375/2" against 0.375 the
                    // distance is 0.1875, so task 3 gives 30 points.
                    const int points = value ? PagePoints(task, abs(*value - v)) : 0;
                    const int got = Marked(task, text, expected[task - 1]);
                    // One slot covers thousands of cases without named rows, so the message
                    // carries the seed, the task, the typed text and its kind.
                    QVERIFY2(got == points,
                             qPrintable(where + QStringLiteral("\"%1\" (%2) earns %3, not %4").arg(text, how).arg(got).arg(points)));
                }
            }
        }
    }

    // The one band scale behind the three tasks' markers: the decimal edge of
    // an inclusive band counts, the edge of a strict band does not.
    void bands_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("points");
        QTest::newRow("task 1 scale: inner band edge") << "1.26" << "1.25" << 20;
        QTest::newRow("task 2 scale: outer band edge") << "1.75" << "1.25" << 15;
        // A distance of 0.95 lies inside the strict band of width 1, while 2.25 in the next row is
        // exactly 1 away and falls out.
        QTest::newRow("task 3 scale: strict band below its edge") << "2.2" << "1.25" << 5;
        QTest::newRow("task 3 scale: strict band edge earns nothing") << "2.25" << "1.25" << 0;
        QTest::newRow("beyond every band") << "9" << "1.25" << 0;
    }
    void bands()
    {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        QFETCH(int, points);
        // Each band is a width, its points and, where given, a flag that leaves out the edge. 1.26
        // fits all three bands and gets the 20 of the first, so the narrowest stands in front.
        const MarkBand scale[] = {{0.01, 20}, {0.5, 15}, {1, 5, true}};
        QCOMPARE(MarkByBands(answer, expected, scale), points);
    }
};

// The guiless main sets up a core application without windows, so these tests need no display.
QTEST_GUILESS_MAIN(TestAreaTasks)
#include "tst_area_tasks.moc"

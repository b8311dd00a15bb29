// The volume sheet's exercises without widgets: rounding, determinants, the
// random solids, the label captions, the apex reading and the marking.
#include <QtTest>

#include "exactkit.h"
#include "experiments/volume/maths/volume_tasks.h"
#include "shell/maths/numbers.h"
#include "support_volume.h"

#include <cmath>
#include <optional>

using namespace volume;

namespace {
bool OnTenthGrid(double x) { return std::fabs(x * 10 - std::round(x * 10)) < 1e-9; }

// The quadrilateral frustum as its labels show it: vertices 0..7, apex 8.
std::array<Exact3, 9> Shown(const Frustum4& f)
{
    std::array<Exact3, 9> v;
    for (int k = 0; k < 8; ++k) v[k] = ShownPoint(VertexCaption(f.v[k]));
    v[8] = ShownPoint(ApexCaption(f.v[8]));
    return v;
}

// The sheet's four solids drawn in the sheet's order; the last one.
Frustum4 SheetFrustum()
{
    GenerateTetrahedron();
    GenerateParallelepiped();
    GenerateFrustum3();
    return GenerateFrustum4();
}

// The point where the line through p and q meets the line through r and s,
// exactly; nullopt when they do not meet in one point.
std::optional<Exact3> Meet(const Exact3& p, const Exact3& q, const Exact3& r, const Exact3& s)
{
    // p + a (q - p) = r + b (s - r), solved in two coordinates by Cramer's
    // rule and checked in the third.
    Exact3 u, w, d;
    for (int i = 0; i < 3; ++i) {
        u[i] = q[i] - p[i];
        w[i] = s[i] - r[i];
        d[i] = r[i] - p[i];
    }
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        const mpq_class det = w[i] * u[j] - u[i] * w[j];
        if (det == 0) continue;
        const mpq_class a = (w[i] * d[j] - d[i] * w[j]) / det;
        const mpq_class b = (u[i] * d[j] - d[i] * u[j]) / det;
        if (p[k] + a * u[k] != r[k] + b * w[k]) return std::nullopt;
        Exact3 m;
        for (int c = 0; c < 3; ++c) m[c] = p[c] + a * u[c];
        return m;
    }
    return std::nullopt;
}

template <std::size_t N>
std::array<Exact3, N> ShownPoints(const Pts<N>& v)
{
    std::array<Exact3, N> s;
    for (std::size_t k = 0; k < N; ++k) s[k] = ShownPoint(VertexCaption(v[k]));
    return s;
}

bool Near(double x, const mpq_class& q) { return std::fabs(x - q.get_d()) <= 1e-9 * std::max(1.0, std::fabs(x)); }
}  // namespace

Q_DECLARE_METATYPE(volume::Vec3)

class TstVolumeTasks : public QObject {
    Q_OBJECT
private slots:
    void determinantAndDistance()
    {
        const Vec3 e1{1, 0, 0}, e2{0, 1, 0}, e3{0, 0, 1};
        QCOMPARE(Det3(e1, e2, e3), 1.0);
        QCOMPARE(Det3(e2, e1, e3), -1.0);
        QCOMPARE(Det3(e1, e1, e3), 0.0);
        QCOMPARE(Det3({2, 0, 0}, {0, 3, 0}, {1, 1, 4}), 24.0);
        QCOMPARE(Distance3({0, 0, 0}, {3, 4, 0}), 5.0);
        QCOMPARE(Distance3({1, 2, 3}, {1, 2, 3}), 0.0);
    }

    // All draws 0: edges 3, 1, 2 are (az 40, el 45, 15), (0, 0, 15), (80, 0, 15)
    // = (8.1, 10.6, 6.8), (15, 0, 0), (2.6, 0, 14.7) and the corner is the origin.
    // |det| = 15 * 10.6 * 14.7 = 2337.3, worked out by hand.
    void solidsFromKnownDraws()
    {
        {
            ScriptedRandom script({0.0});
            const Tetrahedron t = GenerateTetrahedron();
            QCOMPARE(script.drawn(), 12);
            QCOMPARE(t.v[1], (Vec3{15, 0, 0}));
            QCOMPARE(t.v[2], (Vec3{2.6, 0, 14.7}));
            QCOMPARE(t.v[3], (Vec3{8.1, 10.6, 6.8}));
            QVERIFY(std::fabs(t.volume - 2337.3 / 6) < 1e-9);
        }
        {
            ScriptedRandom script({0.0});
            const Parallelepiped p = GenerateParallelepiped();
            QCOMPARE(script.drawn(), 12);
            QCOMPARE(p.v[7], (Vec3{25.7, 10.6, 21.5}));
            QCOMPARE(p.v[4], (Vec3{17.6, 0, 14.7}));
            QVERIFY(std::fabs(p.volume - 2337.3) < 1e-9);
        }
        {
            // Draws of 0.5 put the corners at -2.5 (tetrahedron) and -4 (parallelepiped).
            ScriptedRandom script({0.5});
            QCOMPARE(GenerateTetrahedron().v[0], (Vec3{-2.5, -2.5, -2.5}));
            QCOMPARE(GenerateParallelepiped().v[0], (Vec3{-4, -4, -4}));
        }
    }

    void randomSolidsStayInRange()
    {
        SeedRandom(20261217);
        for (int n = 0; n < 300; ++n) {
            const Tetrahedron t = GenerateTetrahedron();
            const Parallelepiped p = GenerateParallelepiped();
            const Frustum3 f3 = GenerateFrustum3();
            const Frustum4 f4 = GenerateFrustum4();
            for (int c = 0; c < 3; ++c) {
                QVERIFY(t.v[0][c] >= -4.9 && t.v[0][c] <= 0);
                QVERIFY(p.v[0][c] >= -7.9 && p.v[0][c] <= 0);
            }
            for (const Vec3& v : t.v)
                for (double x : v) QVERIFY(OnTenthGrid(x));
            for (const Vec3& v : p.v)
                for (double x : v) QVERIFY(OnTenthGrid(x));
            QVERIFY(t.volume > 0);
            QVERIFY(p.volume > 0);
            // The expected volume is the one of the printed coordinates.
            QCOMPARE(p.volume, std::fabs(Det3(Minus(p.v[1], p.v[0]), Minus(p.v[2], p.v[0]), Minus(p.v[3], p.v[0]))));

            QVERIFY(f3.v[6][1] >= 30 && f3.v[6][1] <= 35);
            QCOMPARE(f3.v[6][0], 0.0);
            for (int k = 0; k < 6; ++k) QVERIFY(OnTenthGrid(f3.v[k][1]));
            QVERIFY(f3.volume > 0);

            QVERIFY(f4.v[7][1] >= 5 && f4.v[7][1] <= 30);
            QVERIFY(f4.v[8][1] >= 40 && f4.v[8][1] <= 50);
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(f4.v[k][1], 0.0);
                QVERIFY(std::fabs(f4.v[k][0]) < 20 && std::fabs(f4.v[k][2]) < 20);
            }
            QVERIFY(f4.volume > 0);
        }
    }

    // Task 4 with known draws: the frustum's volume is the larger pyramid
    // minus the smaller one, and for unrounded heights that is (b^3 - t^3) / b^3
    // of the larger pyramid.
    void triangularFrustumFromKnownDraws()
    {
        ScriptedRandom script({0.0});
        const Frustum3 f = GenerateFrustum3();
        QCOMPARE(script.drawn(), 12);
        QCOMPARE(f.v[6], (Vec3{0, 30, 0}));
        // t = 1, b = 2: Z0 = 5, Y0 = -15, X0 = Fix(-5/sqrt3 + 2) = 0.
        QCOMPARE(f.v[3], (Vec3{0, 15, 5}));
        QCOMPARE(f.v[0], (Vec3{0, 0, 10}));
        const double large = std::fabs(Det3(Minus(f.v[0], f.v[6]), Minus(f.v[1], f.v[6]), Minus(f.v[2], f.v[6]))) / 6;
        QVERIFY(std::fabs(f.volume - large * 7 / 8) < 1e-9);
    }

    void baseVertices()
    {
        QCOMPARE(BaseVertex(180), (Vec3{-19.9, 0, 0}));
        QCOMPARE(BaseVertex(120)[0], -9.9);
        QCOMPARE(BaseVertex(90)[2], 19.9);
    }

    // A level top face always lies on the lines from the apex and in the band.
    void levelTopFace()
    {
        Frustum4 f;
        f.v[0] = BaseVertex(60);
        f.v[1] = BaseVertex(130);
        f.v[2] = BaseVertex(200);
        f.v[3] = BaseVertex(290);
        f.v[8] = {0, 40, 0};
        QVERIFY(PlaceTopFace(f, 20, 20, 20));
        QCOMPARE(f.v[7][1], 20.0);
        QCOMPARE(f.v[7][0], TruncateHalfAway(f.v[3][0] / 2, 1));
        QCOMPARE(f.v[7][2], TruncateHalfAway(f.v[3][2] / 2, 1));
    }

    // A top face whose fourth vertex keeps missing the band is not drawn
    // forever: after many misses the face is laid level.
    void topFaceRedrawEnds()
    {
        // Draws 0 give base angles 50, 100, 150, 200 and the apex at height 40.
        Frustum4 probe;
        for (int k = 0; k < 4; ++k) probe.v[k] = BaseVertex(50 * (k + 1));
        probe.v[8] = {0, 40, 0};
        std::array<double, 3> miss{};
        bool found = false;
        for (double a : {0.0, 0.99})
            for (double b : {0.0, 0.99})
                for (double c : {0.0, 0.99}) {
                    Frustum4 f = probe;
                    const auto h = [](double r) { return Truncate(101 * r + 150) / 10; };
                    if (!found && (!PlaceTopFace(f, h(a), h(b), h(c)) || f.v[7][1] < 5 || f.v[7][1] > 30)) {
                        miss = {a, b, c};
                        found = true;
                    }
                }
        QVERIFY(found);
        int n = 0;
        ScriptedRandom script([&] {
            const int i = n++;
            return i < 5 ? 0.0 : miss[(i - 5) % 3];
        });
        const Frustum4 f = GenerateFrustum4();
        QCOMPARE(f.passes, 1000);
        QCOMPARE(f.v[7][1], 20.0);
        QCOMPARE(f.v[4][1], 20.0);
        QVERIFY(f.volume > 0);
    }

    void captions()
    {
        QCOMPARE(VertexCaption({-3.2, 11.7, 9.8}), QStringLiteral("(-3.2,11.7,9.8),"));
        QCOMPARE(VertexCaption({7 * 2.3, -0.0, 0}), QStringLiteral("(16.1,0,0),"));
        QCOMPARE(ApexCaption({0, 45.3, 0}), QStringLiteral("( 0, 45.3, 0)"));
    }

    void readApex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<Vec3>("apex");
        QTest::newRow("brackets") << "(1.5,-2,30.25)" << true << Vec3{1.5, -2, 30.25};
        QTest::newRow("blanks around brackets and pieces") << " ( 1.5 , - 2 ,\u300030.25 ) " << true << Vec3{1.5, -2, 30.25};
        QTest::newRow("fractions") << "(3/2,-4/2,121/4)" << true << Vec3{1.5, -2, 30.25};
        QTest::newRow("full-width digits") << "(１.５,－２,３０.２５)" << true << Vec3{1.5, -2, 30.25};
        QTest::newRow("no brackets") << "1,2,3" << true << Vec3{0, 2, 0};
        QTest::newRow("two parts") << "(1,2)" << true << Vec3{1, 0, 2};
        QTest::newRow("empty") << "" << true << Vec3{0, 0, 0};
        QTest::newRow("blanks only") << "   " << true << Vec3{0, 0, 0};
        QTest::newRow("blank pieces") << "( ,2, )" << true << Vec3{0, 2, 0};
        QTest::newRow("open end") << "(1,2,3" << true << Vec3{1, 2, 0};
        // A piece is read whole.
        QTest::newRow("no commas: the bracket stays in z") << "(5)" << false << Vec3{};
        QTest::newRow("blank inside a piece") << "(1 .5,-2,30.25)" << false << Vec3{};
        QTest::newRow("letters after a piece") << "(1.5,-2abc,30.25)" << false << Vec3{};
        QTest::newRow("two closing brackets") << "(1.5,-2,30.25))" << false << Vec3{};
        QTest::newRow("letters for 0") << "(abc,30,0)" << false << Vec3{};
        QTest::newRow("存在 for 0") << "(0,30,存在)" << false << Vec3{};
        QTest::newRow("a fraction over 2") << "(1/2/2,30,0)" << false << Vec3{};
        QTest::newRow("too large") << "(0,1e999,0)" << false << Vec3{};
    }
    void readApex()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(Vec3, apex);
        const auto got = ReadApex(text);
        QCOMPARE(got.has_value(), number);
        if (number) QCOMPARE(*got, apex);
    }

    void marking_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("grades");  // W, P, F per item
        QTest::addColumn<double>("score");
        QTest::newRow("all right") << QStringList{"12.3456", "2.5", "(1.5,-2,30.25)", "100.1234", "77.777"} << "FFFFF" << 100.0;
        QTest::newRow("all near") << QStringList{"12.8456", "3", "(2,-1.5,30.75)", "100.5", "77.2"} << "PPPPP" << 51.0;
        QTest::newRow("blanks in apex") << QStringList{"12.3456", "2.5", " ( 1.5 , -2 , 30.25 ) ", "100.1234", "77.777"} << "FFFFF" << 100.0;
        QTest::newRow("edge 0.0001 is partial") << QStringList{"12.3457", "2.5001", "(1.5001,-2,30.25)", "100.1235", "77.778"} << "PPPPP" << 51.0;
        QTest::newRow("edge 1 is wrong") << QStringList{"13.3456", "1.5", "(2.5,-2,30.25)", "101.1234", "76.777"} << "WWWWW" << 0.0;
        QTest::newRow("item 5 full at 0.0005") << QStringList{"", "", "", "", "77.7775"} << "WWWWF" << 30.0;
        QTest::newRow("letters and empty") << QStringList{"abc", "", "", "x", "y"} << "WWWWW" << 0.0;
        QTest::newRow("fractions") << QStringList{"7716/625", "5/2", "(3/2,-2/1,121/4)", "500617/5000", "77777/1000"}
                                   << "FFFFF" << 100.0;
        QTest::newRow("over 2") << QStringList{"24.6912/2", "2.5/2", "(3/2,-2,30.25/2)", "200.2468 / 2", "77.777/2"}
                                << "FWWFW" << 35.0;
        QTest::newRow("full-width digits") << QStringList{"１２.３４５６", "２.５", "(１.５,－２,３０.２５)", "１００.１２３４", "７７.７７７"}
                                           << "FFFFF" << 100.0;
        QTest::newRow("letters after") << QStringList{"12.3456abc", "2.5x", "(1.5,-2,30.25x)", "100.1234=", "77.777abc"}
                                       << "WWWWW" << 0.0;
        QTest::newRow("blank inside") << QStringList{"12.34 56", "2 .5", "(1.5,-2,30 .25)", "100. 1234", "77 .777"}
                                      << "WWWWW" << 0.0;
        QTest::newRow("number too large") << QStringList{"1e999", "2.5", "(1.5,-2,1e999)", "100.1234", "77.777"} << "WFWFF" << 65.0;
        QTest::newRow("one coordinate off") << QStringList{"12.3456", "2.5", "(1.5,-2,31.25)", "100.1234", "77.777"} << "FFWFF" << 80.0;
    }
    void marking()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, grades);
        QFETCH(double, score);
        const Expected e{12.3456, 2.5, 100.1234, 77.777, 77.777, {1.5, -2, 30.25}};
        const Marks m = MarkSheet({typed[0], typed[1], typed[2], typed[3], typed[4]}, e);
        QVERIFY(!m.formatError);
        QString got;
        for (Grade g : m.grade) got += g == Grade::Full ? u'F' : g == Grade::Partial ? u'P' : u'W';
        QCOMPARE(got, grades);
        QCOMPARE(m.score, score);
    }

    // Item 5 against the two readings of the frustum, 77.777 (top face split
    // along 4-6) and 76.9 (along 5-7): the nearer one decides.
    void itemFiveTakesTheNearerSplit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<char>("grade");
        QTest::addColumn<double>("score");
        QTest::newRow("split 4-6") << "77.777" << 'F' << 30.0;
        QTest::newRow("split 5-7") << "76.9" << 'F' << 30.0;
        QTest::newRow("0.0005 from 5-7") << "76.9005" << 'F' << 30.0;
        QTest::newRow("0.001 from 5-7 is partial") << "76.899" << 'P' << 15.0;
        QTest::newRow("between both") << "77.3" << 'P' << 15.0;
        QTest::newRow("0.9 below 5-7, 1.777 below 4-6") << "76" << 'P' << 15.0;
        QTest::newRow("0.9 above 4-6, 1.777 above 5-7") << "78.677" << 'P' << 15.0;
        QTest::newRow("1 below 5-7 is wrong") << "75.9" << 'W' << 0.0;
        QTest::newRow("1 above 4-6 is wrong") << "78.777" << 'W' << 0.0;
        QTest::newRow("empty") << "" << 'W' << 0.0;
    }
    void itemFiveTakesTheNearerSplit()
    {
        QFETCH(QString, typed);
        QFETCH(char, grade);
        QFETCH(double, score);
        const Expected e{12.3456, 2.5, 100.1234, 77.777, 76.9, {1.5, -2, 30.25}};
        const Marks m = MarkSheet({"", "", "", "", typed}, e);
        const Grade want = grade == 'F' ? Grade::Full : grade == 'P' ? Grade::Partial : Grade::Wrong;
        QCOMPARE(m.grade[4], want);
        QCOMPARE(m.score, score);
    }

    // The frustum of task 5 from known draws: both readings of its shown
    // vertices, worked in exact fractions here, against the program's.
    void frustumVolumesFromKnownDraws_data()
    {
        QTest::addColumn<QList<double>>("draws");  // empty: the generator seeded with `seed`
        QTest::addColumn<int>("seed");
        QTest::addColumn<QStringList>("shown");  // the labels of vertices 0..7 and the apex ("_" a blank)
        QTest::addColumn<QString>("v46");        // exact, worked apart from the program
        QTest::addColumn<QString>("v57");
        auto shown = [](const QString& captions) { return captions.split(u' '); };
        QTest::newRow("seed 1000: 0.57 apart")
            << QList<double>{} << 1000
            << shown("(8.7,0,17.9), (-12.3,0,15.7), (-17.3,0,-9.9), (-3.1,0,-19.7), (4.6,19.5,9.4), (-5.7,22,7.3), "
                     "(-9.8,17.8,-5.6), (-2.2,11.6,-14.1), (_0,_40.9,_0)")
            << "19736699/3000" << "13156651/2000";
        QTest::newRow("all draws 0: a level top face, one volume")
            << QList<double>{0.0} << 0
            << shown("(12.8,0,15.3), (-3.4,0,19.6), (-17.3,0,10), (-18.7,0,-6.8), (8,15,9.6), (-2.1,15,12.3), "
                     "(-10.8,15,6.3), (-11.7,15,-4.3), (_0,_40,_0)")
            << "10766/3" << "10766/3";
        QTest::newRow("seed 20: 2.3 apart")
            << QList<double>{} << 20
            << shown("(11.1,0,16.5), (-14.6,0,13.6), (-17.1,0,-10.3), (4.1,0,-19.5), (6,20,9), (-9.3,15.8,8.7), "
                     "(-9.7,19.1,-5.8), (1.9,23.2,-9.2), (_0,_43.9,_0)")
            << "52500901/6000" << "13128673/1500";
        QTest::newRow("seed 499: 0.0017 apart")
            << QList<double>{} << 499
            << shown("(11.7,0,16.1), (-10.3,0,17.1), (-19.6,0,-3.8), (2.4,0,-19.8), (6,24.3,8.3), (-6.4,18.9,10.6), "
                     "(-11.2,21.4,-2.2), (1,28.1,-8.6), (_0,_49.9,_0)")
            << "250094/25" << "1200451/120";
    }
    void frustumVolumesFromKnownDraws()
    {
        QFETCH(QList<double>, draws);
        QFETCH(int, seed);
        QFETCH(QStringList, shown);
        QFETCH(QString, v46);
        QFETCH(QString, v57);
        std::optional<ScriptedRandom> script;
        if (draws.isEmpty()) SeedRandom(uint64_t(seed));
        else script.emplace(std::vector<double>(draws.begin(), draws.end()));
        const Frustum4 f = SheetFrustum();
        for (int k = 0; k < 8; ++k) QCOMPARE(VertexCaption(f.v[k]), shown[k]);
        QCOMPARE(ApexCaption(f.v[8]), shown[8].replace(u'_', u' '));
        const auto v = Shown(f);
        const mpq_class exact46 = ShownFrustumVolume(v, false), exact57 = ShownFrustumVolume(v, true);
        QCOMPARE(QString::fromStdString(exact46.get_str()), v46);
        QCOMPARE(QString::fromStdString(exact57.get_str()), v57);
        QVERIFY2(Near(f.volume, exact46), qPrintable(QString::number(f.volume, 'g', 17)));
        QVERIFY2(Near(Frustum4Volume(f.v, TopSplit::Along46), exact46), "split 4-6");
        QVERIFY2(Near(Frustum4Volume(f.v, TopSplit::Along57), exact57),
                 qPrintable(QString::number(Frustum4Volume(f.v, TopSplit::Along57), 'g', 17) + " against " +
                            QString::number(exact57.get_d(), 'g', 17)));
    }

    // Over many generated sheets: each reading of the shown frustum, typed
    // to four decimals, earns the full marks of item 5; a value 0.001 or
    // more from both and less than 1 from one earns the partial marks; one 1
    // or more from both earns nothing. Values within a hair of a tolerance
    // are left out: the exact rule and the program's doubles may part there.
    void eitherSplitEarnsTheMarks()
    {
        const mpq_class full("1/1000"), hair("1/1000000");
        int partial = 0, wrong = 0, apart = 0;
        for (int seed = 1; seed <= 10000; ++seed) {
            SeedRandom(uint64_t(seed));
            const Frustum4 f = SheetFrustum();
            const auto v = Shown(f);
            const mpq_class v46 = ShownFrustumVolume(v, false), v57 = ShownFrustumVolume(v, true);
            if (abs(v46 - v57) >= full) ++apart;
            Expected e;
            e.ans5 = f.volume;
            e.ans5Split57 = Frustum4Volume(f.v, TopSplit::Along57);
            auto grade = [&](const QString& typed) { return MarkSheet({"", "", "", "", typed}, e).grade[4]; };
            for (const mpq_class& right : {v46, v57}) {
                const QString typed = DecimalText(right, 4);
                QVERIFY2(grade(typed) == Grade::Full, qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(typed)));
            }
            for (const mpq_class& from : {v46, v57})
                for (const char* offset : {"1/500", "-1/500", "1/2", "-1/2", "999/1000", "-999/1000", "1001/1000", "-1001/1000", "3/2", "-3/2"}) {
                    const QString typed = DecimalText(from + mpq_class(offset), 6);
                    const mpq_class t = ExactDecimal(typed, 6);
                    const mpq_class d = std::min(mpq_class(abs(t - v46)), mpq_class(abs(t - v57)));
                    Grade want;
                    if (d >= full + hair && d < 1 - hair) want = Grade::Partial, ++partial;
                    else if (d >= 1 + hair) want = Grade::Wrong, ++wrong;
                    else if (d < full - hair) want = Grade::Full;
                    else continue;
                    QVERIFY2(grade(typed) == want,
                             qPrintable(QStringLiteral("seed %1: %2 against %3 and %4")
                                            .arg(seed)
                                            .arg(typed, DecimalText(v46, 6), DecimalText(v57, 6))));
                }
        }
        // The readings part on most sheets, so the property was put to work.
        QVERIFY(apart > 9000);
        QVERIFY(partial > 0 && wrong > 0);
    }

    // Over two thousand generated sheets, every item typed in each way of
    // Spellings, its right value worked here from the shown vertices: the
    // volumes as determinants of the shown coordinates, the apex of task 4 as
    // the point where the lines through two pairs of shown vertices meet. An
    // item is graded as the value typed is, by its own rule (full within the
    // fine tolerance, partial within 1; item 5 against the nearer reading of
    // its frustum); text that is no number earns nothing. Values within a hair
    // of a tolerance are left out: the exact rule and the program's doubles
    // may part there.
    void everyItemReadWhole()
    {
        const mpq_class hair("1/1000000");
        int fractions = 0, wrong = 0;
        for (int seed = 1; seed <= 2000; ++seed) {
            SeedRandom(uint64_t(seed));
            const Tetrahedron t = GenerateTetrahedron();
            const Parallelepiped p = GenerateParallelepiped();
            const Frustum3 f3 = GenerateFrustum3();
            const Frustum4 f4 = GenerateFrustum4();
            const Expected e{p.volume, t.volume, f3.volume, f4.volume, Frustum4Volume(f4.v, TopSplit::Along57), f3.v[6]};
            const QString where = QStringLiteral("seed %1, ").arg(seed);

            const auto sp = ShownPoints(p.v);
            const auto st = ShownPoints(t.v);
            const auto s3 = ShownPoints(Pts<6>{f3.v[0], f3.v[1], f3.v[2], f3.v[3], f3.v[4], f3.v[5]});
            const std::optional<Exact3> apex = Meet(s3[0], s3[3], s3[1], s3[4]);
            QVERIFY2(apex, qPrintable(where + "the edges do not meet"));
            QVERIFY2(Meet(s3[0], s3[3], s3[2], s3[5]) == apex, qPrintable(where + "the third edge misses the apex"));
            const auto s4 = Shown(f4);
            // The right values of the items in marking order; item 5 has two.
            const std::vector<mpq_class> right[5] = {
                {SixTetra(sp[0], sp[1], sp[2], sp[3])},
                {SixTetra(st[0], st[1], st[2], st[3]) / 6},
                {},
                {(SixTetra(*apex, s3[0], s3[1], s3[2]) - SixTetra(*apex, s3[3], s3[4], s3[5])) / 6},
                {ShownFrustumVolume(s4, false), ShownFrustumVolume(s4, true)}};
            const mpq_class fine[5] = {mpq_class(1, 10000), mpq_class(1, 10000), mpq_class(1, 10000), mpq_class(1, 10000),
                                       mpq_class(1, 1000)};
            // The grade the rule gives distances d (one per coordinate, or
            // one), or nullopt within a hair of a tolerance.
            auto rule = [&](const std::vector<mpq_class>& d, const mpq_class& full) -> std::optional<Grade> {
                bool allFull = true, allNear = true;
                for (const mpq_class& x : d) {
                    if (abs(x - full) <= hair || abs(x - 1) <= hair) return std::nullopt;
                    allFull = allFull && x < full;
                    allNear = allNear && x < 1;
                }
                return allFull ? Grade::Full : allNear ? Grade::Partial : Grade::Wrong;
            };
            auto check = [&](int item, const QString& typed, const std::optional<Grade>& want, const QString& how) {
                if (!want) return;
                std::array<QString, 5> texts;
                texts[item] = typed;
                const Grade got = MarkSheet(texts, e).grade[item];
                wrong += *want == Grade::Wrong;
                QVERIFY2(got == *want, qPrintable(where + QStringLiteral("item %1 %2: \"%3\" graded %4, not %5")
                                                              .arg(item + 1)
                                                              .arg(how, typed)
                                                              .arg(int(got))
                                                              .arg(int(*want))));
            };

            // The volumes: each spelling of the value to four decimals, the
            // right value as a fraction, twice the value over 2, an empty box.
            for (int item : {0, 1, 3, 4}) {
                const mpq_class& r = right[item][int(seed) % right[item].size()];
                const QString shown = DecimalText(r, 4);
                std::vector<Spelled> ways = Spellings(shown, ExactDecimal(shown, 4));
                ways.push_back({QString::fromStdString(r.get_str()), r, QStringLiteral("the right fraction")});
                const QString twice = DecimalText(2 * r, 4);
                ways.push_back({twice + "/2", ExactDecimal(twice, 4) / 2, QStringLiteral("twice over 2")});
                ways.push_back({QString(), mpq_class(0), QStringLiteral("empty")});
                ways.push_back({QStringLiteral(" \t"), mpq_class(0), QStringLiteral("blanks only")});
                fractions += mpz_class(10000 % r.get_den()) != 0;
                for (const Spelled& w : ways) {
                    std::optional<Grade> want = Grade::Wrong;
                    if (w.value) {
                        mpq_class d = abs(*w.value - right[item][0]);
                        for (const mpq_class& other : right[item]) d = std::min(d, mpq_class(abs(*w.value - other)));
                        want = rule({d}, fine[item]);
                    }
                    check(item, w.text, want, w.how);
                }
            }

            // The apex: one coordinate after another typed in each way, the
            // other two as shown.
            {
                const int c = seed % 3;
                QString piece[3];
                for (int i = 0; i < 3; ++i) piece[i] = *DecimalText((*apex)[i]);
                std::vector<Spelled> ways = Spellings(piece[c], (*apex)[c]);
                ways.push_back({QString(), mpq_class(0), QStringLiteral("empty")});
                ways.push_back({QStringLiteral("\u3000"), mpq_class(0), QStringLiteral("blank only")});
                for (const Spelled& w : ways) {
                    QString typed[3] = {piece[0], piece[1], piece[2]};
                    typed[c] = w.text;
                    std::optional<Grade> want = Grade::Wrong;
                    if (w.value) {
                        std::vector<mpq_class> d;
                        for (int i = 0; i < 3; ++i) d.push_back(abs((i == c ? *w.value : (*apex)[i]) - (*apex)[i]));
                        want = rule(d, fine[2]);
                    }
                    check(2, "(" + typed[0] + "," + typed[1] + "," + typed[2] + ")", want, "apex " + w.how);
                }
            }

            // The whole sheet as shown, and in fractions.
            std::array<QString, 5> shown, exact;
            for (int item : {0, 1, 3, 4}) {
                shown[item] = DecimalText(right[item][0], 4);
                exact[item] = QString::fromStdString(right[item][0].get_str());
            }
            auto apexText = [&](auto text) {
                return "(" + text((*apex)[0]) + "," + text((*apex)[1]) + "," + text((*apex)[2]) + ")";
            };
            shown[2] = apexText([](const mpq_class& x) { return DecimalText(x, 4); });
            exact[2] = apexText([](const mpq_class& x) { return QString::fromStdString(x.get_str()); });
            for (const auto& sheet : {shown, exact}) {
                const Marks m = MarkSheet(sheet, e);
                QVERIFY2(m.score == 100, qPrintable(where + QStringList(sheet.begin(), sheet.end()).join(u' ')));
            }
        }
        // Volumes that are no exact four-decimal number were typed as fractions,
        // and the wrong grades were put to work too.
        QVERIFY(fractions > 1000);
        QVERIFY(wrong > 1000);
    }

    void fullWidthPunctuationStopsTheMarking_data()
    {
        QTest::addColumn<QString>("apex");
        QTest::newRow("brackets") << QStringLiteral("（1,2,3）");
        QTest::newRow("comma") << QStringLiteral("(1，2,3)");
    }
    void fullWidthPunctuationStopsTheMarking()
    {
        QFETCH(QString, apex);
        const Marks m = MarkSheet({"1", "1", apex, "1", "1"}, Expected{1, 1, 1, 1, 1, {1, 2, 3}});
        QVERIFY(m.formatError);
        QCOMPARE(m.score, 0.0);
    }
};

QTEST_GUILESS_MAIN(TstVolumeTasks)
#include "tst_volume_tasks.moc"

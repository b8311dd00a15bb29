#include "experiments/transform3d/maths/t3d_tasks.h"
#include "shell/maths/numbers.h"
#include "support_t3d.h"

#include <QTest>
#include <cmath>

using namespace t3d;

Q_DECLARE_METATYPE(t3d::Mat3)
Q_DECLARE_METATYPE(t3d::Passes)

namespace {

std::vector<double> V(const QList<double>& l) { return std::vector<double>(l.begin(), l.end()); }

Texts T(const QStringList& l)
{
    Texts t;
    for (int k = 0; k < 9 && k < l.size(); ++k) t[k] = l[k];
    return t;
}

Texts FromMat(const Mat3& m)
{
    Texts t;
    for (int k = 0; k < 9; ++k) t[k] = GeneralText(m[k]);
    return t;
}

Captions Cap(const QStringList& l)
{
    Captions c;
    for (int k = 0; k < 9; ++k) c[k] = l[k];
    return c;
}

int OffDiagonalNonZero(const Mat3& m, int* row)
{
    int n = 0;
    for (int k = 0; k < 9; ++k)
        if (k % 4 != 0 && m[k] != 0) {
            ++n;
            if (row) *row = k / 3;
        }
    return n;
}

}  // namespace

class TestT3dTasks : public QObject {
    Q_OBJECT
private slots:
    void elementary_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<Mat3>("want");
        QTest::newRow("stretch low") << "shensuo" << QList<double>{0, 0, 0} << Mat3{1, 0, 0, 0, 1, 0, 0, 0, 2};
        QTest::newRow("stretch high") << "shensuo" << QList<double>{0.9999, 0.99, 0.9999999} << Mat3{3, 0, 0, 0, 3, 0, 0, 0, 4};
        // Three +1 signs would be the identity: the first is turned.
        QTest::newRow("mirror all plus") << "duichen" << QList<double>{0.9, 0.9, 0.9} << Mat3{-1, 0, 0, 0, 1, 0, 0, 0, 1};
        // A draw of exactly 0.5 gives -1.
        QTest::newRow("mirror half") << "duichen" << QList<double>{0.5, 0.9, 0.1} << Mat3{-1, 0, 0, 0, 1, 0, 0, 0, -1};
        QTest::newRow("shear row 0") << "jianqie" << QList<double>{0.0, 0.9, 0.9, 0.0, 0.1}
                                     << Mat3{1, 3, -1, 0, 1, 0, 0, 0, 1};
        QTest::newRow("shear row 1") << "jianqie" << QList<double>{0.5, 0.5, 0.2, 0.4, 0.7}
                                     << Mat3{1, 0, 0, -2, 1, 2, 0, 0, 1};
        QTest::newRow("shear row 2") << "jianqie" << QList<double>{0.7, 0.1, 0.6, 0.1, 0.6}
                                     << Mat3{1, 0, 0, 0, 1, 0, 1, 1, 1};
    }
    void elementary()
    {
        QFETCH(QString, which);
        QFETCH(QList<double>, draws);
        QFETCH(Mat3, want);
        ScriptedRandom s(V(draws));
        const Mat3 got = which == "shensuo" ? shensuo() : which == "duichen" ? duichen() : jianqie();
        QCOMPARE(got, want);
        QCOMPARE(s.drawn(), draws.size());
    }

    void pormSign_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("sign");
        QTest::newRow("0") << 0.0 << -1;
        QTest::newRow("0.5") << 0.5 << -1;
        QTest::newRow("0.51") << 0.51 << 1;
        QTest::newRow("0.999") << 0.999 << 1;
    }
    void pormSign()
    {
        QFETCH(double, draw);
        QFETCH(int, sign);
        ScriptedRandom s({draw});
        QCOMPARE(porm(), sign);
    }

    void randomMatrix_data()
    {
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("mirrorAfter");
        QTest::newRow("reflection") << false << QList<double>{0.1, 0.9, 0.9, 0.9} << 0 << true;
        QTest::newRow("stretch") << false << QList<double>{0.5, 0, 0, 0} << 1 << false;
        QTest::newRow("shear") << false << QList<double>{0.9, 0, 0, 0.6, 0, 0.6} << 2 << false;
        // After a reflection only stretches and shears are drawn.
        QTest::newRow("used, low") << true << QList<double>{0.1, 0, 0, 0} << 1 << true;
        QTest::newRow("used, high") << true << QList<double>{0.6, 0, 0, 0.6, 0, 0.6} << 2 << true;
    }
    void randomMatrix()
    {
        QFETCH(bool, mirror);
        QFETCH(QList<double>, draws);
        QFETCH(int, kind);
        QFETCH(bool, mirrorAfter);
        ScriptedRandom s(V(draws));
        int got = -1;
        matrix(mirror, &got);
        QCOMPARE(got, kind);
        QCOMPARE(mirror, mirrorAfter);
    }

    // Over many seeded draws: the kinds keep their shapes.
    void elementaryShapes()
    {
        SeededDraws draws(10);
        for (int i = 0; i < 2000; ++i) {
            const Mat3 st = shensuo();
            QVERIFY(st != Identity());
            QCOMPARE(OffDiagonalNonZero(st, nullptr), 0);
            QVERIFY(st[0] >= 1 && st[0] <= 3 && st[4] >= 1 && st[4] <= 3 && st[8] >= 2 && st[8] <= 4);
            const Mat3 re = duichen();
            QVERIFY(re != Identity());
            for (int k : {0, 4, 8}) QVERIFY(std::abs(re[k]) == 1);
            int row = -1;
            const Mat3 sh = jianqie();
            QCOMPARE(OffDiagonalNonZero(sh, &row), 2);
            for (int k = 0; k < 9; ++k)
                if (k % 4 != 0 && sh[k] != 0) QCOMPARE(k / 3, row);
            for (int k : {0, 4, 8}) QCOMPARE(sh[k], 1.0);
            bool used = true;
            int kind = -1;
            matrix(used, &kind);
            QVERIFY(kind == 1 || kind == 2);
        }
    }

    void generateTask1()
    {
        ScriptedRandom s({0.25, 0.55, 0.95, 0.65});
        const Task1 t = GenerateTask1();
        QCOMPARE(t.label2, Cap({"3", "0", "0", "0", "6", "0", "0", "0", "10"}));
        QCOMPARE(t.label3, QStringLiteral("7"));
    }

    void typedEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<double>("value");
        QTest::newRow("number") << "2.5" << true << 2.5;
        QTest::newRow("empty") << "" << true << 0.0;
        QTest::newRow("fraction") << "10/3" << true << 10.0 / 3;
        QTest::newRow("sign below") << "10/-3" << true << -10.0 / 3;
        QTest::newRow("two slashes") << "10/3/2" << true << 10.0 / 3;
        QTest::newRow("over zero") << "10/0" << false << 0.0;
        QTest::newRow("over nothing") << "10/" << false << 0.0;
        QTest::newRow("too large") << "1e400" << false << 0.0;
    }
    void typedEntry()
    {
        QFETCH(QString, text);
        QFETCH(bool, hasValue);
        QFETCH(double, value);
        const auto v = TypedEntry(text);
        QCOMPARE(bool(v), hasValue);
        if (hasValue) QCOMPARE(*v, value);
    }

    void markTask1_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("pass");
        // D = diag(3, 6, 10), L = 10: diag(10/3, 5/3, 1).
        QTest::newRow("fractions") << QStringList{"10/3", "", "", "", "5/3", "", "", "", "1"} << true;
        QTest::newRow("unreduced") << QStringList{"20/6", "0", "0", "0", "10/6", "0", "0", "0", "2/2"} << true;
        QTest::newRow("signs both below") << QStringList{"-10/-3", "", "", "", "5/3", "", "", "", "1.0"} << true;
        QTest::newRow("decimal") << QStringList{"3.33", "", "", "", "5/3", "", "", "", "1"} << false;
        QTest::newRow("over zero") << QStringList{"10/3", "", "", "", "5/0", "", "", "", "1"} << false;
        QTest::newRow("zero over zero off diagonal") << QStringList{"10/3", "0/0", "", "", "5/3", "", "", "", "1"} << false;
        QTest::newRow("wrong off diagonal") << QStringList{"10/3", "1", "", "", "5/3", "", "", "", "1"} << false;
        QTest::newRow("all empty") << QStringList{} << false;
    }
    void markTask1()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, pass);
        QCOMPARE(MarkTask1(Cap({"3", "0", "0", "0", "6", "0", "0", "0", "10"}), "10", T(typed)), pass);
    }

    void task2_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("plane");
        QTest::addColumn<QStringList>("right");
        QTest::newRow("XOY") << 0.1 << "XOY" << QStringList{"1", "", "", "", "1", "", "", "", "-1"};
        QTest::newRow("XOZ") << 0.5 << "XOZ" << QStringList{"1", "", "", "", "-1", "", "", "", "1"};
        QTest::newRow("YOZ") << 0.9 << "YOZ" << QStringList{"-1", "0", "0", "0", "1", "0", "0", "0", "1"};
    }
    void task2()
    {
        QFETCH(double, draw);
        QFETCH(QString, plane);
        QFETCH(QStringList, right);
        ScriptedRandom s({draw});
        QCOMPARE(GenerateTask2(), plane);
        QVERIFY(MarkTask2(plane, T(right)));
        QStringList wrong = right;
        wrong[4] = wrong[4] == "1" ? "-1" : "1";
        QVERIFY(!MarkTask2(plane, T(wrong)));
        QVERIFY(!MarkTask2(plane, T({})));
    }

    void task3()
    {
        // Row 1 carries the shear: 4 and -1.
        ScriptedRandom s({0.5, 0.35, 0.9, 0.05, 0.2});
        const Captions c = GenerateTask3();
        QCOMPARE(c, Cap({"1", "0", "0", "4", "1", "-1", "0", "0", "1"}));
        QVERIFY(MarkTask3(c, T({"1", "", "", "-4", "1", "1", "", "", "1"})));
        QVERIFY(MarkTask3(c, T({"1", "0", "-0", "-4", "1", "1", "0", "0", "1"})));
        QVERIFY(!MarkTask3(c, T({"1", "", "", "4", "1", "-1", "", "", "1"})));  // D itself
        QVERIFY(!MarkTask3(c, T({"1", "", "", "-4", "1", "1", "", "", ""})));
    }

    void task4_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("axis");
        QTest::addColumn<Mat3>("want");
        QTest::newRow("red X") << QList<double>{0.1, 0.9} << "红" << "X" << Mat3{0, 1, 0, -1, 0, 0, 0, 0, 1};
        QTest::newRow("red Z") << QList<double>{0.1, 0.2} << "红" << "Z" << Mat3{1, 0, 0, 0, 0, -1, 0, 1, 0};
        QTest::newRow("blue X") << QList<double>{0.5, 0.9} << "蓝" << "X" << Mat3{0, 0, 1, 0, 1, 0, -1, 0, 0};
        QTest::newRow("blue Y") << QList<double>{0.5, 0.5} << "蓝" << "Y" << Mat3{1, 0, 0, 0, 0, 1, 0, -1, 0};
        QTest::newRow("green Y") << QList<double>{0.9, 0.9} << "绿" << "Y" << Mat3{0, -1, 0, 1, 0, 0, 0, 0, 1};
        QTest::newRow("green Z") << QList<double>{0.9, 0.1} << "绿" << "Z" << Mat3{0, 0, -1, 0, 1, 0, 1, 0, 0};
    }
    void task4()
    {
        QFETCH(QList<double>, draws);
        QFETCH(QString, colour);
        QFETCH(QString, axis);
        QFETCH(Mat3, want);
        ScriptedRandom s(V(draws));
        const Task4 t = GenerateTask4();
        QCOMPARE(t.label6, colour);
        QCOMPARE(t.label7, axis);
        QCOMPARE(ExpectedTask4(colour, axis), want);
        QVERIFY(MarkTask4(colour, axis, FromMat(want)));
        Mat3 transposed{};
        for (int k = 0; k < 9; ++k) transposed[k] = want[3 * (k % 3) + k / 3];
        QVERIFY(!MarkTask4(colour, axis, FromMat(transposed)));
        // The face's normal goes onto the named positive axis.
        const int normal = colour == "红" ? 1 : colour == "蓝" ? 2 : 0;
        const int target = axis == "X" ? 0 : axis == "Y" ? 1 : 2;
        QCOMPARE(want[3 * target + normal], 1.0);
    }

    void generateTask5_data()
    {
        QTest::addColumn<QList<double>>("draws");
        // kind 平面; k1 = 2, k2 = -3; a = (1, 2, 3), b = (-1, -1, -1); row 1.
        const QList<double> head{0.9, 0.3, 0.9, 0.5, 0.1};
        const QList<double> rows{0.0, 0.9, 0.0, 0.1, 0.3, 0.9, 0.0, 0.1, 0.5, 0.9, 0.0, 0.1, 0.2};
        QTest::newRow("independent rows") << head + rows;
        // a = (1, 1, 1) and b = (2, 2, 2) are parallel: both are drawn again.
        const QList<double> parallel{0.0, 0.9, 0.2, 0.9, 0.0, 0.9, 0.2, 0.9, 0.0, 0.9, 0.2, 0.9};
        QTest::newRow("parallel rows drawn again") << head + parallel + rows;
    }
    void generateTask5()
    {
        QFETCH(QList<double>, draws);
        ScriptedRandom s(V(draws));
        const Task5 t = GenerateTask5();
        QCOMPARE(t.label8, QStringLiteral("平面"));
        QCOMPARE(t.k1, 2.0);
        QCOMPARE(t.k2, -3.0);
        QCOMPARE(t.row, 1);
        QCOMPARE(t.label9, Cap({"5", "7", "9", "1", "2", "3", "-1", "-1", "-1"}));
        QVERIFY(MarkTask5Plane(t.k1, t.k2, t.row, "1", "-2", "3"));
    }

    // Over thousands of sheets the shown matrix has rank 2, so its image is
    // the plane through the origin the statement speaks of, and the normal of
    // that plane (computed here from two independent columns) passes, as does
    // any multiple of it.
    void task5RankTwo()
    {
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            SeededDraws draws(seed);
            for (int i = 0; i < 2000; ++i) {
                const Task5 t = GenerateTask5();
                long long m[3][3];
                for (int k = 0; k < 9; ++k) m[k / 3][k % 3] = std::llround(NumericValue(t.label9[k]));
                const long long det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
                QCOMPARE(det, 0LL);
                // Rank 2: some pair of columns is independent; its cross product is the normal.
                long long n[3] = {0, 0, 0};
                bool found = false;
                for (int p = 0; p < 3 && !found; ++p)
                    for (int q = p + 1; q < 3 && !found; ++q) {
                        const long long u[3] = {m[0][p], m[1][p], m[2][p]}, v[3] = {m[0][q], m[1][q], m[2][q]};
                        n[0] = u[1] * v[2] - u[2] * v[1];
                        n[1] = u[2] * v[0] - u[0] * v[2];
                        n[2] = u[0] * v[1] - u[1] * v[0];
                        found = n[0] != 0 || n[1] != 0 || n[2] != 0;
                    }
                QVERIFY2(found, qPrintable(QStringList(t.label9.begin(), t.label9.end()).join(u' ')));
                for (long long f : {1LL, -3LL}) {
                    const QString x = QString::number(f * n[0]), y = QString::number(f * n[1]), z = QString::number(f * n[2]);
                    QVERIFY2(MarkTask5Plane(t.k1, t.k2, t.row, x, y, z),
                             qPrintable(QStringLiteral("%1 %2 %3").arg(x, y, z)));
                }
            }
        }
    }

    void task5Kind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pass");
        QTest::newRow("origin") << "原点" << "0" << true;
        QTest::newRow("line") << "直线" << "1" << true;
        QTest::newRow("plane") << "平面" << "2" << true;
        QTest::newRow("plane wrong") << "平面" << "1" << false;
        QTest::newRow("blank before") << "平面" << " 2" << false;
        QTest::newRow("blank after") << "平面" << "2 " << false;
        QTest::newRow("decimal") << "平面" << "2.0" << false;
        QTest::newRow("full width") << "平面" << "２" << false;
        QTest::newRow("empty") << "原点" << "" << false;
    }
    void task5Kind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(bool, pass);
        QCOMPARE(MarkTask5Kind(kind, typed), pass);
    }

    void task5Plane_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("k1");
        QTest::addColumn<double>("k2");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("pass");
        QTest::newRow("row 1") << 1 << 2.0 << -3.0 << QStringList{"1", "-2", "3"} << true;
        QTest::newRow("row 1 multiple") << 1 << 2.0 << -3.0 << QStringList{"-2", "4", "-6"} << true;
        QTest::newRow("row 1 wrong signs") << 1 << 2.0 << -3.0 << QStringList{"1", "2", "-3"} << false;
        QTest::newRow("row 1 third empty") << 1 << 2.0 << -3.0 << QStringList{"1", "-2", ""} << false;
        // Tenths that miss in binary doubles, read as the decimals they are.
        QTest::newRow("row 1 decimals") << 1 << 2.0 << -3.0 << QStringList{"0.1", "-0.2", "0.3"} << true;
        QTest::newRow("row 2") << 2 << 4.0 << 1.0 << QStringList{"4", "-1", "1"} << true;
        QTest::newRow("row 3") << 3 << 4.0 << 1.0 << QStringList{"4", "1", "-1"} << true;
        QTest::newRow("row 3 as row 2") << 3 << 4.0 << 1.0 << QStringList{"4", "-1", "1"} << false;
        QTest::newRow("zeros") << 3 << 4.0 << 1.0 << QStringList{"0", "0", "0"} << false;
        QTest::newRow("letters") << 3 << 4.0 << 1.0 << QStringList{"a", "b", "c"} << false;
        QTest::newRow("too large") << 3 << 4.0 << 1.0 << QStringList{"4e400", "1e400", "-1e400"} << false;
        QTest::newRow("overflowing products") << 3 << 4.0 << 1.0 << QStringList{"4e308", "1e308", "-1e308"} << false;
        // 4X - Y + Z = 0 with a leading 1.
        QTest::newRow("leading 1 in fractions") << 2 << 4.0 << 1.0 << QStringList{"1", "-1/4", "1/4"} << true;
        QTest::newRow("fractions, signs swapped") << 2 << 4.0 << 1.0 << QStringList{"1", "1/4", "-1/4"} << false;
        QTest::newRow("fraction beside a decimal") << 2 << 4.0 << 1.0 << QStringList{"1", "-0.25", "1/4"} << true;
        QTest::newRow("unreduced, sign below") << 2 << 4.0 << 1.0 << QStringList{"8/8", "2/-8", "3/12"} << true;
        QTest::newRow("thirds") << 1 << 2.0 << -3.0 << QStringList{"1/3", "-2/3", "1"} << true;
        QTest::newRow("a fraction makes the tenths exact") << 1 << 2.0 << -3.0 << QStringList{"0.1", "-0.2", "3/10"}
                                                           << true;
        QTest::newRow("fractions of 0") << 2 << 4.0 << 1.0 << QStringList{"0/4", "0", "0/1"} << false;
        // 5X - 3Y + Z = 0 in decimals: with a leading 1 in fifths, in tenths.
        QTest::newRow("leading 1 in fifths") << 3 << -5.0 << 3.0 << QStringList{"1", "-0.6", "0.2"} << true;
        QTest::newRow("leading 1 in fifths, a sign off") << 3 << -5.0 << 3.0 << QStringList{"1", "0.6", "0.2"} << false;
        QTest::newRow("tenths") << 3 << -5.0 << 3.0 << QStringList{"0.5", "-0.3", "0.1"} << true;
        QTest::newRow("fifths beside a fraction") << 3 << -3.0 << 5.0 << QStringList{"-0.6", "1/1", "-0.2"} << true;
        // Text beside a fraction is no number; without "/" the leading number counts.
        QTest::newRow("trailing text after a fraction") << 2 << 4.0 << 1.0 << QStringList{"1", "-1/4abc", "1/4"} << false;
        QTest::newRow("two slashes") << 2 << 4.0 << 1.0 << QStringList{"1", "-1/4/1", "1/4"} << false;
        QTest::newRow("blanks around the parts") << 2 << 4.0 << 1.0 << QStringList{"1", " - 1 / 4 ", "1/ 4"} << true;
        QTest::newRow("leading numbers without a fraction") << 2 << 4.0 << 1.0 << QStringList{"4abc", "-1", "1"}
                                                            << true;
    }
    void task5Plane()
    {
        QFETCH(int, row);
        QFETCH(double, k1);
        QFETCH(double, k2);
        QFETCH(QStringList, typed);
        QFETCH(bool, pass);
        QCOMPARE(MarkTask5Plane(k1, k2, row, typed[0], typed[1], typed[2]), pass);
    }

    // Over seeded draws the shown matrix satisfies the plane the marking expects.
    void task5Consistent()
    {
        SeededDraws draws(5);
        for (int i = 0; i < 500; ++i) {
            const Task5 t = GenerateTask5();
            const auto n = PlaneNormal(t.k1, t.k2, t.row);
            for (int col = 0; col < 3; ++col) {
                double dot = 0;
                for (int r = 0; r < 3; ++r) dot += n[r] * NumericValue(t.label9[3 * r + col]);
                QCOMPARE(dot, 0.0);
            }
            QVERIFY(t.k1 != 0 && t.k2 != 0 && std::abs(t.k1) <= 5 && std::abs(t.k2) <= 5);
        }
    }

    void generateTask6()
    {
        SeededDraws draws(6);
        int counts[5] = {};
        for (int i = 0; i < 600; ++i) {
            bool mirror = false;
            const Task6 t = GenerateTask6(mirror);
            ++counts[t.count];
            const Mat3 p = t.count == 2 ? Multiply(t.factors[0], t.factors[1])
                                        : Multiply(Multiply(t.factors[0], t.factors[1]), t.factors[2]);
            for (int k = 0; k < 9; ++k) QCOMPARE(NumericValue(t.label10[k]), p[k]);
            // The shown answer itself passes.
            std::array<Texts, 4> grids{FromMat(t.factors[0]), FromMat(t.factors[1]), FromMat(t.factors[2]), Texts{}};
            const Task6Mark m = MarkTask6(QString::number(t.count == 4 ? 3 : t.count), grids, t.label10);
            QVERIFY(m.pass);
        }
        QVERIFY(counts[2] > 0 && counts[3] > 0 && counts[4] > 0);
    }

    void openGrids_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("open");  // -1: unchanged
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("4") << "4" << 4;
        QTest::newRow("2.0") << "2.0" << 2;
        QTest::newRow("2 blank") << "2 " << 2;
        QTest::newRow("0") << "0" << -1;
        QTest::newRow("5") << "5" << -1;
        QTest::newRow("2.5") << "2.5" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("letters") << "ab" << -1;
    }
    void openGrids()
    {
        QFETCH(QString, count);
        QFETCH(int, open);
        const auto v = OpenGrids(count);
        QCOMPARE(v ? *v : -1, open);
    }

    void markTask6_data()
    {
        // A = J·E with J the shear (1 2 0; 0 1 0; 0 0 1), E = diag(1, -1, 1).
        QTest::addColumn<QString>("count");
        QTest::addColumn<QList<QStringList>>("grids");
        QTest::addColumn<int>("used");
        QTest::addColumn<bool>("pass");
        const QStringList J{"1", "2", "0", "0", "1", "0", "0", "0", "1"};
        const QStringList E{"1", "0", "0", "0", "-1", "0", "0", "0", "1"};
        const QStringList I{"1", "", "", "", "1", "", "", "", "1"};
        const QStringList A{"1", "-2", "0", "0", "-1", "0", "0", "0", "1"};
        QTest::newRow("J E") << "2" << QList<QStringList>{J, E, {}, {}} << 2 << true;
        QTest::newRow("E J") << "2" << QList<QStringList>{E, J, {}, {}} << 2 << false;
        QTest::newRow("I A") << "2" << QList<QStringList>{I, A, {}, {}} << 2 << true;
        QTest::newRow("three") << "3" << QList<QStringList>{J, I, E, {"9"}} << 3 << true;
        QTest::newRow("four") << "4" << QList<QStringList>{I, J, I, E} << 4 << true;
        QTest::newRow("count 1") << "1" << QList<QStringList>{A, {}, {}, {}} << 0 << false;
        QTest::newRow("count 2.0") << "2.0" << QList<QStringList>{J, E, {}, {}} << 0 << false;
        QTest::newRow("count blank") << "2 " << QList<QStringList>{J, E, {}, {}} << 0 << false;
        QTest::newRow("count empty") << "" << QList<QStringList>{J, E, {}, {}} << 0 << false;
        QTest::newRow("decimal thirds") << "2" << QList<QStringList>{{"3", "", "", "", "1", "", "", "", "1"},
                                                                    {"0.3333", "-0.6667", "", "", "-1", "", "", "", "1"}, {}, {}}
                                        << 2 << false;
        QTest::newRow("too large") << "2" << QList<QStringList>{{"1e200", "", "", "", "1", "", "", "", "1"},
                                                               {"1e200", "", "", "", "-1", "", "", "", "1"}, {}, {}}
                                   << 2 << false;
        const QStringList S3{"3", "", "", "", "1", "", "", "", "1"};
        QTest::newRow("fraction thirds") << "2" << QList<QStringList>{S3, {"1/3", "-2/3", "", "", "-1", "", "", "", "1"}, {}, {}}
                                         << 2 << true;
        QTest::newRow("fraction thirds, wrong") << "2" << QList<QStringList>{S3, {"1/3", "2/3", "", "", "-1", "", "", "", "1"}, {}, {}}
                                                << 2 << false;
        QTest::newRow("fractions in three")
            << "3" << QList<QStringList>{J, {"1/2", "", "", "", "1", "", "", "", "1"}, {"2", "", "", "", "-1", "", "", "", "1"}, {}}
            << 3 << true;
        // Read as 0 the fraction over 0 would complete the product.
        QTest::newRow("fraction over 0") << "2" << QList<QStringList>{I, {"1", "-2", "5/0", "", "-1", "", "", "", "1"}, {}, {}}
                                         << 2 << false;
        // (-2.5 -2.9; 0 1)·(-0.4 1.96; 0 -1) in the upper left corners: -2.5·1.96
        // in binary doubles leaves the product's -2 by the last bit.
        QTest::newRow("decimals that doubles miss")
            << "2" << QList<QStringList>{{"-2.5", "-2.9", "", "", "1", "", "", "", "1"},
                                        {"-0.4", "1.96", "", "", "-1", "", "", "", "1"}, {}, {}}
            << 2 << true;
        // Read by its leading number the entry would complete the product.
        QTest::newRow("trailing text after a fraction") << "2" << QList<QStringList>{I, {"1", "-2", "", "", "-1/1abc", "", "", "", "1"}, {}, {}}
                                                        << 2 << false;
        QTest::newRow("two slashes") << "2" << QList<QStringList>{I, {"1", "-2", "0/1/1", "", "-1", "", "", "", "1"}, {}, {}}
                                     << 2 << false;
        QTest::newRow("no numerator") << "2" << QList<QStringList>{I, {"1", "-2", "/3", "", "-1", "", "", "", "1"}, {}, {}}
                                      << 2 << false;
        // A grid beyond the count holds a fraction: not read, the product is whole.
        QTest::newRow("fraction in a grid not read") << "2" << QList<QStringList>{J, E, {"1/3"}, {}} << 2 << true;
    }
    void markTask6()
    {
        QFETCH(QString, count);
        QFETCH(QList<QStringList>, grids);
        QFETCH(int, used);
        QFETCH(bool, pass);
        std::array<Texts, 4> g{};
        for (int i = 0; i < 4; ++i) g[i] = T(grids[i]);
        const Task6Mark m = MarkTask6(count, g, Cap({"1", "-2", "0", "0", "-1", "0", "0", "0", "1"}));
        QCOMPARE(m.used, used);
        QCOMPARE(m.pass, pass);
    }

    // Over many generated sheets, answers other than the sheet's own, worked
    // out exactly in the test and typed as fractions, earn the marks: the
    // image plane's equation scaled so that each of its non-zero coefficients
    // is 1, and the product regrouped with the shear last (reflection ·
    // stretch · (RD)⁻¹·J·(RD), or E · E⁻¹·J·E for two factors). The same
    // answers with one entry a third off do not. Typed as finite decimals
    // (the plane with a leading 1, and the plane and that form in tenths and
    // fifths; the regrouped factors wherever every entry has a finite decimal)
    // they earn the marks too, and a tenth off they do not.
    void fractionAnswersPass()
    {
        int planesInFractions = 0, productsInFractions = 0;
        int planesInDecimals = 0, planesDoublesMiss = 0, productsInDecimals = 0;
        for (uint64_t seed = 1; seed <= 10000; ++seed) {
            SeededDraws draws(seed);
            const Task5 t5 = GenerateTask5();
            bool mirror = false;
            const Task6 t6 = GenerateTask6(mirror);
            const QString where = QStringLiteral("seed %1: ").arg(seed);

            const auto n = t3dtruth::ImageNormal(t5.label9);
            for (int lead = 0; lead < 3; ++lead) {
                if (n[lead] == 0) continue;
                QStringList typed;
                for (const mpq_class& x : n) typed << t3dtruth::Typed(x / n[lead]);
                planesInFractions += typed.join(u' ').contains(u'/');
                QVERIFY2(MarkTask5Plane(t5.k1, t5.k2, t5.row, typed[0], typed[1], typed[2]),
                         qPrintable(where + typed.join(u' ') + " refused"));
                const int other = (lead + 1) % 3;
                typed[other] = t3dtruth::Typed(n[other] / n[lead] + mpq_class(1, 3));
                QVERIFY2(!MarkTask5Plane(t5.k1, t5.k2, t5.row, typed[0], typed[1], typed[2]),
                         qPrintable(where + typed.join(u' ') + " accepted"));
            }
            std::vector<mpq_class> scales{1, mpq_class(1, 10), mpq_class(1, 5)};
            for (const mpq_class& x : n)
                if (x != 0) scales.insert(scales.end(), {1 / x, 1 / (10 * x), 1 / (5 * x)});
            for (const mpq_class& scale : scales) {
                QStringList typed;
                for (const mpq_class& x : n)
                    if (const std::optional<QString> d = DecimalText(x * scale)) typed << *d;
                if (typed.size() < 3) continue;
                ++planesInDecimals;
                // The proportionality in binary doubles of the typed decimals.
                const double t[3] = {typed[0].toDouble(), typed[1].toDouble(), typed[2].toDouble()};
                const double nd[3] = {n[0].get_d(), n[1].get_d(), n[2].get_d()};
                planesDoublesMiss += t[0] * nd[1] != t[1] * nd[0] || t[0] * nd[2] != t[2] * nd[0] ||
                                     t[1] * nd[2] != t[2] * nd[1];
                QVERIFY2(MarkTask5Plane(t5.k1, t5.k2, t5.row, typed[0], typed[1], typed[2]),
                         qPrintable(where + typed.join(u' ') + " refused"));
                const int other = int(seed % 3);
                typed[other] = *DecimalText(n[other] * scale + mpq_class(1, 10));
                QVERIFY2(!MarkTask5Plane(t5.k1, t5.k2, t5.row, typed[0], typed[1], typed[2]),
                         qPrintable(where + typed.join(u' ') + " accepted"));
            }

            // The drawn factors give the shown matrix.
            t3dtruth::Q3 drawn = t3dtruth::Exact(t6.factors[0]);
            for (int f = 1; f < (t6.count == 2 ? 2 : 3); ++f) drawn = t3dtruth::Mul(drawn, t3dtruth::Exact(t6.factors[f]));
            QVERIFY2(drawn == t3dtruth::Exact(t6.label10), qPrintable(where + "factors"));
            const t3dtruth::Regrouped g = t3dtruth::ShearLast(t6);
            t3dtruth::Q3 product = g.grids[0];
            for (int f = 1; f < g.used; ++f) product = t3dtruth::Mul(product, g.grids[f]);
            QVERIFY2(product == drawn, qPrintable(where + "regrouped"));
            std::array<Texts, 4> grids{};
            for (int f = 0; f < g.used; ++f) grids[f] = t3dtruth::Typed(g.grids[f]);
            productsInFractions += !t3dtruth::AllWhole(g.grids[g.used - 1]);
            const QString shown = QStringList(t6.label10.begin(), t6.label10.end()).join(u' ');
            QVERIFY2(MarkTask6(g.count, grids, t6.label10).pass, qPrintable(where + shown + " regrouped refused"));
            // The last factor's first entry off the diagonal a third off.
            grids[g.used - 1][1] = t3dtruth::Typed(g.grids[g.used - 1][1] + mpq_class(1, 3));
            QVERIFY2(!MarkTask6(g.count, grids, t6.label10).pass, qPrintable(where + shown + " a third off accepted"));

            std::array<Texts, 4> decimals{};
            bool finite = true;
            for (int f = 0; f < g.used && finite; ++f) {
                const std::optional<Texts> d = t3dtruth::Decimals(g.grids[f]);
                finite = d.has_value();
                if (finite) decimals[f] = *d;
            }
            if (!finite) continue;
            productsInDecimals += !t3dtruth::AllWhole(g.grids[g.used - 1]);
            QVERIFY2(MarkTask6(g.count, decimals, t6.label10).pass, qPrintable(where + shown + " in decimals refused"));
            decimals[g.used - 1][1] = *DecimalText(g.grids[g.used - 1][1] + mpq_class(1, 10));
            QVERIFY2(!MarkTask6(g.count, decimals, t6.label10).pass, qPrintable(where + shown + " a tenth off accepted"));
        }
        // The fractions were not just whole numbers written another way.
        QVERIFY(planesInFractions > 1000);
        QVERIFY(productsInFractions > 1000);
        // Nor the decimals, and some of the planes miss in binary doubles.
        qInfo("planes in decimals %d (doubles miss %d), products in decimals %d", planesInDecimals, planesDoublesMiss,
              productsInDecimals);
        QVERIFY(planesInDecimals > 1000 && planesDoublesMiss > 100);
        QVERIFY(productsInDecimals > 100);
    }

    void score_data()
    {
        QTest::addColumn<Passes>("passes");
        QTest::addColumn<int>("score");
        QTest::newRow("none") << Passes{} << 0;
        QTest::newRow("all") << Passes{true, true, true, true, true, true, true} << 100;
        QTest::newRow("task 1 and 6") << Passes{true, false, false, false, false, false, true} << 35;
        QTest::newRow("task 5 items") << Passes{false, false, false, false, true, true, false} << 20;
    }
    void score()
    {
        QFETCH(Passes, passes);
        QFETCH(int, score);
        QCOMPARE(Score(passes), score);
    }
};

QTEST_GUILESS_MAIN(TestT3dTasks)
#include "tst_t3d_tasks.moc"

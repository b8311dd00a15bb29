#include "experiments/graphics/maths/graphics_lab.h"

#include <QTest>
#include <cmath>

using namespace graphics;

class TestGraphicsLab : public QObject {
    Q_OBJECT

private slots:
    void letterN()
    {
        const VertexMatrix v = LetterN();
        const double xs[8] = {0, 0.5, 0.5, 6, 6, 5.5, 5.5, 0};
        const double ys[8] = {0, 0, 6.42, 0, 8, 8, 1.58, 8};
        for (int c = 0; c < kColumns; ++c) {
            QCOMPARE(v[0][c], c < 8 ? xs[c] : 0.0);
            QCOMPARE(v[1][c], c < 8 ? ys[c] : 0.0);
            QCOMPARE(v[2][c], 1.0);
        }
    }

    void readVertices()
    {
        QStringList boxes;
        for (int i = 0; i < 36; ++i) boxes << QString();
        boxes[0] = QStringLiteral("1.5");
        boxes[12 + 11] = QStringLiteral("-2abc");
        boxes[24 + 3] = QStringLiteral("xyz");
        boxes[5] = QStringLiteral("1e999");  // too large for a double
        const VertexMatrix v = ReadVertices(boxes);
        QCOMPARE(v[0][0], 1.5);
        QCOMPARE(v[1][11], -2.0);
        QCOMPARE(v[2][3], 0.0);
        // Not some number: the window refuses it before it draws.
        QVERIFY(std::isnan(v[0][5]));
        QCOMPARE(v[2][0], 0.0);
    }

    void apply_data()
    {
        QTest::addColumn<QStringList>("t");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("wantX");
        QTest::addColumn<double>("wantY");
        QTest::addColumn<double>("wantW");
        const QStringList identity{"1", "0", "0", "0", "1", "0", "0", "0", "1"};
        const QStringList shear{"1", "0.5", "0", "0", "1", "0", "0", "0", "1"};
        const QStringList shift{"1", "0", "2", "0", "1", "0", "0", "0", "1"};
        QTest::newRow("identity") << identity << 0.5 << 6.42 << 1.0 << 0.5 << 6.42 << 1.0;
        QTest::newRow("shear") << shear << 6.0 << 8.0 << 1.0 << 10.0 << 8.0 << 1.0;
        QTest::newRow("shift moves a point") << shift << 3.0 << 4.0 << 1.0 << 5.0 << 4.0 << 1.0;
        QTest::newRow("shift keeps a direction") << shift << 3.0 << 4.0 << 0.0 << 3.0 << 4.0 << 0.0;
        QTest::newRow("third row") << QStringList{"0", "0", "0", "0", "0", "0", "1", "2", "3"} << 1.0 << 2.0 << 3.0
                                   << 0.0 << 0.0 << 14.0;
    }
    void apply()
    {
        QFETCH(QStringList, t);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, w);
        QFETCH(double, wantX);
        QFETCH(double, wantY);
        QFETCH(double, wantW);
        // Column c holds (x + c, y + c/2, w): twelve different columns, so a
        // column taken from or written to the wrong place shows.
        VertexMatrix v{};
        for (int c = 0; c < kColumns; ++c) {
            v[0][c] = x + c;
            v[1][c] = y + c / 2.0;
            v[2][c] = w;
        }
        const VertexMatrix p = Apply(ReadTransform(t), v);
        QCOMPARE(p[0][0], wantX);
        QCOMPARE(p[1][0], wantY);
        QCOMPARE(p[2][0], wantW);
        // Every column is transformed, whatever the vertex count: column c is
        // the first one plus c times the transform's image of (1, 1/2, 0).
        // The entries are halves and small whole numbers, so every sum is exact.
        double step[3];
        for (int r = 0; r < 3; ++r) step[r] = t[3 * r].toDouble() + t[3 * r + 1].toDouble() / 2;
        for (int c = 0; c < kColumns; ++c) {
            QCOMPARE(p[0][c], wantX + c * step[0]);
            QCOMPARE(p[1][c], wantY + c * step[1]);
            QCOMPARE(p[2][c], wantW + c * step[2]);
        }
    }

    // A transform and a vertex at the ends of the doubles: the x entry is
    // 1e200·1e200 + 1e200·(−1e200) + 0·1 = 0, whose products lie beyond a
    // double while it does not; y is −1e200, w stays 1.
    void applyBeyondADoubleOnTheWay()
    {
        VertexMatrix v{};
        v[0][0] = 1e200;
        v[1][0] = -1e200;
        v[2][0] = 1;
        const VertexMatrix p = Apply(ReadTransform({"1e200", "1e200", "0", "0", "1", "0", "0", "0", "1"}), v);
        QVERIFY2(p[0][0] == 0 && !std::signbit(p[0][0]), qPrintable(QString::number(p[0][0])));
        QCOMPARE(p[1][0], -1e200);
        QCOMPARE(p[2][0], 1.0);
    }

    void counts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("draw");  // 0: nothing drawn
        QTest::addColumn<int>("closed");
        QTest::newRow("8") << "8" << 8 << 8;
        QTest::newRow("1") << "1" << 1 << 1;
        QTest::newRow("12") << "12" << 12 << 12;
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("0") << "0" << 0 << 0;
        QTest::newRow("negative") << "-3" << 0 << 0;
        QTest::newRow("13") << "13" << 12 << 12;
        QTest::newRow("12.6") << "12.6" << 12 << 12;
        QTest::newRow("huge") << "1e300" << 12 << 12;
        QTest::newRow("too large for a double") << "1e999" << 0 << 0;
        QTest::newRow("2.5 halves to even") << "2.5" << 2 << 2;
        QTest::newRow("3.5 halves to even") << "3.5" << 4 << 4;
        QTest::newRow("0.4") << "0.4" << 0 << 0;
        QTest::newRow("12.4") << "12.4" << 12 << 12;
        QTest::newRow("text") << "abc" << 0 << 0;
        // What a Chinese input method types: the ASCII number's count.
        QTest::newRow("full-width 8") << QString::fromUtf8("\uFF18") << 8 << 8;
        QTest::newRow("ideographic blanks") << QString::fromUtf8("\u30002\u3000") << 2 << 2;
        QTest::newRow("full-width minus one") << QString::fromUtf8("\uFF0D1") << 0 << 0;
        QTest::newRow("full-width 13") << QString::fromUtf8("\uFF11\uFF13") << 12 << 12;
        QTest::newRow("full-width 0.4") << QString::fromUtf8("\uFF10\uFF0E\uFF14") << 0 << 0;
    }
    void counts()
    {
        QFETCH(QString, text);
        QFETCH(int, draw);
        QFETCH(int, closed);
        const std::optional<int> n = DrawCount(text);
        QCOMPARE(n.value_or(0), draw);
        QCOMPARE(FirstClosedColumn(text), closed);
    }

    void outline()
    {
        const VertexMatrix v = LetterN();
        const QList<QPointF> pts = Outline(v, 8);
        QCOMPARE(pts.size(), 9);
        QCOMPARE(pts[2], QPointF(100, 1284));
        QCOMPARE(pts[7], QPointF(0, 1600));
        QCOMPARE(pts[8], QPointF(0, 0));  // closing line back to vertex 0
        const QList<QPointF> one = Outline(v, 1);
        QCOMPARE(one.size(), 2);
        QCOMPARE(one[0], one[1]);
        QVERIFY(Outline(v, 0).isEmpty());
        QVERIFY(Outline(v, 13).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestGraphicsLab)
#include "tst_graphics_lab.moc"

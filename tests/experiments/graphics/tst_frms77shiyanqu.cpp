#include "experiments/graphics/frms77shiyanqu.h"
#include "shell/twips.h"
#include "shell/ui/picturebox.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/sheetkit.h"
#include "testkit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QLineF>
#include <QTest>
#include <cmath>
#include <cstdlib>

using namespace graphics;

namespace {
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kClosed(190, 190, 190);
const QColor kGrey(224, 224, 224);

// The figure's blue, give or take the smoothing of its strokes.
bool Blue(const QColor& c) { return c.blue() > 200 && c.red() < 120 && c.green() < 120; }

// Is there a blue pixel within 2 pixels of the figure point (x, y)? The
// picture's scale is 200 of its units to one of the figure's.
bool BlueNear(PictureBox* pb, double x, double y) { return PixelNear(pb, 200 * x, 200 * y, 2, Blue); }

// Whether the blue of the picture is the outline and nothing else: along
// each of its segments (in figure units) blue every two pixels, and every
// blue pixel within three pixels of one of them. Tells what is wrong.
QString AgainstOutline(PictureBox* pb, const QList<QLineF>& outline)
{
    QList<QLineF> scaled;
    for (const QLineF& l : outline) scaled << QLineF(200 * l.p1(), 200 * l.p2());
    return InkOnlyAlong(pb, scaled, 2, Blue);
}

} // namespace

class TestFrms77shiyanqu : public QObject {
    Q_OBJECT

    Frms77shiyanqu* open()
    {
        return OpenForm<Frms77shiyanqu>();
    }
    void setMatrix(Frms77shiyanqu* w, const QStringList& t)
    {
        FillBoxes(w->Text1, 37, t);
    }
    // Types the vertex count, then the vertices (xs[c], ys[c], ws[c]); the
    // third coordinates are 1 where ws is not given.
    void typePolygon(Frms77shiyanqu* w, const QStringList& xs, const QStringList& ys, const QStringList& ws = {})
    {
        w->Text1[36]->setText(QString::number(xs.size()));
        for (int c = 0; c < xs.size(); ++c) {
            w->Text1[c]->setText(xs[c]);
            w->Text1[12 + c]->setText(ys[c]);
            w->Text1[24 + c]->setText(ws.isEmpty() ? QStringLiteral("1") : ws[c]);
        }
    }

private slots:
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup() { CloseForms<Frms77shiyanqu>(); }

    void loadsTheLetterN()
    {
        auto* w = open();
        QCOMPARE(w->objectName(), QStringLiteral("Frms77shiyanqu"));
        QCOMPARE(w->windowTitle(), QStringLiteral("矩阵在计算机图形学中的应用实验区"));
        const QStringList row0{"0", "0.5", "0.5", "6", "6", "5.5", "5.5", "0", "0", "0", "0", "0"};
        const QStringList row1{"0", "0", "6.42", "0", "8", "8", "1.58", "8", "0", "0", "0", "0"};
        for (int c = 0; c < 12; ++c) {
            QCOMPARE(Find<QLineEdit>(w, "Text1", c)->text(), row0[c]);
            QCOMPARE(Find<QLineEdit>(w, "Text1", 12 + c)->text(), row1[c]);
            QCOMPARE(Find<QLineEdit>(w, "Text1", 24 + c)->text(), QStringLiteral("1"));
        }
        for (int i = 0; i < 36; ++i) QVERIFY(!w->Text1[i]->isEnabled());
        QCOMPARE(w->Text1[36]->text(), QStringLiteral("8"));
        QVERIFY(w->Text1[36]->isEnabled());
        for (int i = 0; i < 9; ++i)
            QCOMPARE(w->Text1[37 + i]->text(), (i % 4 == 0) ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(w->editCount(), 2);
        QCOMPARE(CountPixels(w->Picture1->image(), Blue), 0);
        QVERIFY(w->vertices() == LetterN());
        Shot(w, "graphics-lab-1024");
    }

    void drawShowsTheN()
    {
        auto* w = open();
        w->Command1->click();
        QCOMPARE(w->Picture1->drawWidth(), 2);
        for (auto [x, y] : {std::pair{0.0, 4.0}, {0.25, 0.0}, {3.0, 3.5}, {6.0, 4.0}, {5.75, 8.0}, {0.0, 8.0}})
            QVERIFY2(BlueNear(w->Picture1, x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        // Nothing is drawn where the N has no line.
        QVERIFY(!BlueNear(w->Picture1, 3.0, 7.5));
        Shot(w, "graphics-lab-drawn");
    }

    void shearAddsTheItalicN()
    {
        auto* w = open();
        w->Command1->click();
        setMatrix(w, {"1", "0.5", "0", "0", "1", "0", "0", "0", "1"});
        w->Command2->click();
        // Transform changes no box and draws nothing.
        QCOMPARE(w->Text1[4]->text(), QStringLiteral("6"));
        QVERIFY(!BlueNear(w->Picture1, 10.0, 8.0));
        QCOMPARE(w->vertices()[0][4], 10.0);
        w->Command1->click();
        QVERIFY(BlueNear(w->Picture1, 10.0, 8.0));
        QVERIFY(BlueNear(w->Picture1, 0.0, 4.0));  // the upright N stays
        // A second transform multiplies again.
        w->Command2->click();
        QCOMPARE(w->vertices()[0][4], 14.0);
        // Restore: the typed N alone.
        w->Command3->click();
        QVERIFY(w->vertices() == LetterN());
        QVERIFY(!BlueNear(w->Picture1, 10.0, 8.0));
        QVERIFY(BlueNear(w->Picture1, 6.0, 4.0));
    }

    void countEdit_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("open");
        QTest::newRow("5") << "5" << 5;
        QTest::newRow("12") << "12" << 12;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("20") << "20" << 12;
        QTest::newRow("-4") << "-4" << 0;
    }
    void countEdit()
    {
        QFETCH(QString, count);
        QFETCH(int, open);
        auto* w = this->open();
        w->Command1->click();
        setMatrix(w, {"2", "0", "0", "0", "2", "0", "0", "0", "2"});
        w->Text1[36]->setText(count);
        QCOMPARE(CountPixels(w->Picture1->image(), Blue), 0);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 12; ++c) {
                QLineEdit* t = w->Text1[12 * r + c];
                QVERIFY(t->text().isEmpty());
                QCOMPARE(t->isEnabled(), c < open);
                QCOMPARE(BackColor(t), c < open ? kWhite : kClosed);
            }
        for (int i = 0; i < 9; ++i)
            QCOMPARE(w->Text1[37 + i]->text(), (i % 4 == 0) ? QStringLiteral("1") : QStringLiteral("0"));
        // The row of ones is cleared too.
        for (int c = 0; c < 12; ++c) QCOMPARE(w->vertices()[2][c], 0.0);
        // A count that is no polygon draws nothing, and nothing breaks.
        w->Command1->click();
        w->Command3->click();
        if (open == 0) QCOMPARE(CountPixels(w->Picture1->image(), Blue), 0);
    }

    // A vertex far beyond the picture still gives the edges towards it, cut
    // at the picture's border; restore writes it back in general form.
    void farVertexIsClipped_data()
    {
        QTest::addColumn<QString>("far");
        QTest::newRow("1e300") << "1e300";
        QTest::newRow("1.5e306") << "1.5e306";
        QTest::newRow("-1e300") << "-1e300";
    }
    void farVertexIsClipped()
    {
        QFETCH(QString, far);
        auto* w = this->open();
        typePolygon(w, {"20", far}, {"10", "10"});
        w->Command1->click();
        // The horizontal edge y = 10 from x = 20 towards the far vertex.
        const double toward = far.startsWith(u'-') ? 5 : 40;
        const QPointF at = w->Picture1->toPixels(200 * toward, 200 * 10);
        QCOMPARE(w->Picture1->image().pixelColor(at.toPoint()), QColor(0, 0, 255));
        w->Command3->click();
        QVERIFY(ShownFaithfully(w->Text1[1]->text(), w->Text1[1]->toolTip(), GeneralText(NumericValue(far))));
        QCOMPARE(w->vertices()[0][1], NumericValue(far));
        QCOMPARE(w->Picture1->image().pixelColor(at.toPoint()), QColor(0, 0, 255));
    }

    // A triangle with a vertex however far off is drawn whole: each edge
    // that crosses the picture runs to the picture's border. The triangle
    // (0, 0), (X, 0), (0, 5) and its mirror image (0, 0), (-X, 5), (0, 5);
    // the visible part of each edge from the line's equation. The picture
    // shows x from -1 to 46.5 and y from -1 to 24.
    void farTriangleDrawnWhole_data()
    {
        QTest::addColumn<QString>("far");
        QTest::addColumn<bool>("mirrored");
        for (const char* x : {"1e4", "1e17", "1e200", "1e308"}) {
            QTest::newRow(x) << QString::fromLatin1(x) << false;
            QTest::newRow(qPrintable(QStringLiteral("mirrored, %1").arg(QLatin1String(x)))) << QString::fromLatin1(x)
                                                                                          << true;
        }
    }
    void farTriangleDrawnWhole()
    {
        QFETCH(QString, far);
        QFETCH(bool, mirrored);
        auto* w = this->open();
        const QString minus = mirrored ? QStringLiteral("-") : QString();
        typePolygon(w, {"0", minus + far, "0"}, {"0", mirrored ? "5" : "0", "5"});
        MsgRecorder rec;
        w->Command1->click();
        QVERIFY(rec.records.isEmpty());
        const double x = std::strtod(far.toLatin1().constData(), nullptr);
        QList<QLineF> outline;
        if (!mirrored) {
            // y = 5 (1 - x / X) leaves at the right border x = 46.5.
            outline << QLineF(0, 0, 46.5, 0) << QLineF(46.5, 5 * (1 - 46.5 / x), 0, 5) << QLineF(0, 5, 0, 0);
        } else {
            // y = -5 x / X leaves at the left border x = -1.
            outline << QLineF(0, 0, -1, 5 / x) << QLineF(-1, 5, 0, 5) << QLineF(0, 5, 0, 0);
        }
        const QString wrong = AgainstOutline(w->Picture1, outline);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        Shot(w, QStringLiteral("graphics-far-%1%2").arg(mirrored ? "m" : "", far));
    }

    // A vertex a hair from the origin is drawn at the origin: the triangle
    // (v, v), (20, 0), (0, 5) shows as (0, 0), (20, 0), (0, 5), the two
    // edges at that vertex included.
    void tinyVertexDrawnAtTheOrigin_data()
    {
        QTest::addColumn<QString>("v");
        QTest::newRow("1e-300") << "1e-300";
        QTest::newRow("-1e-300") << "-1e-300";
        QTest::newRow("the smallest double") << "4.9e-324";
    }
    void tinyVertexDrawnAtTheOrigin()
    {
        QFETCH(QString, v);
        auto* w = this->open();
        typePolygon(w, {v, "20", "0"}, {v, "0", "5"});
        MsgRecorder rec;
        w->Command1->click();
        QVERIFY(rec.records.isEmpty());
        const QString wrong =
            AgainstOutline(w->Picture1, {QLineF(0, 0, 20, 0), QLineF(20, 0, 0, 5), QLineF(0, 5, 0, 0)});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // An entry beyond a double stops draw, transform and restore with the
    // program's message; the boxes, the picture and the matrix stay.
    void entryBeyondADouble_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("button");  // 1 draw, 2 transform, 3 restore
        QTest::newRow("draw, coordinate") << 1 << 1;
        QTest::newRow("draw, count") << 36 << 1;
        QTest::newRow("transform, matrix") << 41 << 2;
        QTest::newRow("transform, coordinate") << 13 << 2;
        QTest::newRow("restore, third row") << 25 << 3;
        QTest::newRow("restore, count") << 36 << 3;
    }
    void entryBeyondADouble()
    {
        QFETCH(int, box);
        QFETCH(int, button);
        auto* w = this->open();
        typePolygon(w, {"1", "4.50", "1"}, {"1", "1", "5"});
        w->Command1->click();
        QVERIFY(BlueNear(w->Picture1, 2.75, 1));
        w->Text1[box]->setText(QStringLiteral("1e999"));
        QStringList texts;
        for (QLineEdit* t : w->Text1) texts << t->text();
        const QImage picture = w->Picture1->image();
        const VertexMatrix v = w->vertices();
        const int width = w->Picture1->drawWidth();
        QPushButton* buttons[] = {w->Command1, w->Command2, w->Command3};
        MsgRecorder rec;
        buttons[button - 1]->click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        for (int i = 0; i < 46; ++i) QCOMPARE(w->Text1[i]->text(), texts[i]);
        QCOMPARE(w->Picture1->image(), picture);
        QCOMPARE(w->Picture1->drawWidth(), width);
        // The same matrix, NaN where the entry is (not 0).
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < kColumns; ++c)
                QVERIFY(w->vertices()[r][c] == v[r][c] || (std::isnan(v[r][c]) && std::isnan(w->vertices()[r][c])));
        if (box < 36) QVERIFY(std::isnan(w->vertices()[box / 12][box % 12]));
    }

    // A product beyond a double is refused like a typed one; a transform that
    // fits afterwards goes on from the matrix as it was.
    void productBeyondADouble()
    {
        auto* w = this->open();
        w->Text1[36]->setText(QStringLiteral("1"));
        w->Text1[0]->setText(QStringLiteral("1e300"));
        w->Text1[12]->setText(QStringLiteral("2"));
        w->Text1[24]->setText(QStringLiteral("1"));
        setMatrix(w, {"1e10", "0", "0", "0", "1", "0", "0", "0", "1"});
        MsgRecorder rec;
        w->Command2->click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        QCOMPARE(w->vertices()[0][0], 1e300);
        setMatrix(w, {"1e8", "0", "0", "0", "3", "0", "0", "0", "1"});
        w->Command2->click();
        QCOMPARE(rec.texts().size(), 1);
        QCOMPARE(w->vertices()[0][0], 1e300 * 1e8);
        QCOMPARE(w->vertices()[1][0], 6.0);
    }

    // A count above 12 opens all twelve columns and draws all twelve vertices.
    void countAboveTwelveDrawsTwelve()
    {
        auto* w = this->open();
        w->Text1[36]->setText(QStringLiteral("20"));
        for (int c = 0; c < 12; ++c) {
            w->Text1[c]->setText(QString::number(c + 1));
            w->Text1[12 + c]->setText(QString::number(c % 2 == 0 ? 2 : 6));
            w->Text1[24 + c]->setText(QStringLiteral("1"));
        }
        w->Command1->click();
        // The last vertex (12, 6) and the closing edge back to (1, 2).
        const QPointF last = w->Picture1->toPixels(200 * 12, 200 * 6);
        QCOMPARE(w->Picture1->image().pixelColor(last.toPoint()), QColor(0, 0, 255));
        const QPointF closing = w->Picture1->toPixels(200 * 6.5, 200 * 4);
        QCOMPARE(w->Picture1->image().pixelColor(closing.toPoint()), QColor(0, 0, 255));
    }

    void typedPolygonAndShift()
    {
        auto* w = open();
        // A triangle (1,1), (4,1), (1,5); its third vertex typed as a direction.
        typePolygon(w, {"1", "4", "1"}, {"1", "1", "5"}, {"1", "1", "0"});
        setMatrix(w, {"1", "0", "2", "0", "1", "0", "0", "0", "1"});
        w->Command2->click();
        QCOMPARE(w->vertices()[0][0], 3.0);
        QCOMPARE(w->vertices()[0][1], 6.0);
        QCOMPARE(w->vertices()[0][2], 1.0);  // third coordinate 0: not moved
        // Editing any coordinate replaces the transformed matrix by the typed one.
        w->Text1[13]->setText(QStringLiteral("1.0"));
        QCOMPARE(w->vertices()[0][0], 1.0);
        // Restore writes the numbers back in their general form.
        w->Text1[1]->setText(QStringLiteral("4.50"));
        w->Text1[2]->setText(QStringLiteral("abc"));
        w->Command3->click();
        QCOMPARE(w->Text1[1]->text(), QStringLiteral("4.5"));
        QCOMPARE(w->Text1[2]->text(), QStringLiteral("0"));
        QCOMPARE(w->Text1[13]->text(), QStringLiteral("1"));
        QVERIFY(BlueNear(w->Picture1, 2.5, 1.0));
        // Restore does not set the line width.
        QCOMPARE(w->Picture1->drawWidth(), 1);
    }

    void singleVertexIsAPoint()
    {
        auto* w = open();
        w->Text1[36]->setText(QStringLiteral("1"));
        w->Text1[0]->setText(QStringLiteral("10"));
        w->Text1[12]->setText(QStringLiteral("10"));
        w->Command1->click();
        QVERIFY(BlueNear(w->Picture1, 10, 10));
        QVERIFY(CountPixels(w->Picture1->image(), Blue) < 30);
    }

    void largeScreen()
    {
        SetScreenOverride(QSize(1920, 1080));
        auto* w = open();
        w->Command1->click();
        QVERIFY(w->Picture1->geometry().bottom() < w->height());
        Shot(w, "graphics-lab-1920");
    }
};

QTEST_MAIN(TestFrms77shiyanqu)
#include "tst_frms77shiyanqu.moc"

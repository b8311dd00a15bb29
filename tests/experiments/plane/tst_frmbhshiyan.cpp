#include "experiments/plane/frmbhshiyan.h"
#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/picturebox.h"
#include "shell/ui/sheetkit.h"
#include "testkit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QLineF>
#include <QTest>
#include <cmath>

using namespace plane;

namespace {

bool Reddish(const QColor& c) { return c.red() > 180 && c.green() < 120 && c.blue() < 120; }
bool Bluish(const QColor& c) { return c.blue() > 180 && c.red() < 120 && c.green() < 120; }

const QString kRangeHint = QStringLiteral("输入的矩阵元素的绝对值最好不要超 2，否则图形会显示不完整！！");

}  // namespace

class TestFrmbhshiyan : public QObject {
    Q_OBJECT

    Frmbhshiyan* open()
    {
        return OpenForm<Frmbhshiyan>();
    }
    void setMatrix(Frmbhshiyan* w, double a, double b, double c, double d)
    {
        FillBoxes(w->Text1, 0, {QString::number(a), QString::number(b), QString::number(c), QString::number(d)});
    }

    // 变 换 refused with the program's message for a number too large, before
    // anything changes: both pictures, both figures, A and the boxes stay.
    void transformRefused(Frmbhshiyan* w, MsgRecorder& rec)
    {
        rec.clear();
        QStringList texts;
        for (QLineEdit* t : w->Text1) texts << t->text();
        const QImage left = w->Picture1->image(), right = w->Picture2->image();
        const Figure p1 = w->p1(), p2 = w->p2();
        const Mat2 a = w->matrix();
        w->Command4->click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        QCOMPARE(rec.records.first().kind, MsgKind::Plain);
        QCOMPARE(w->Picture1->image(), left);
        QCOMPARE(w->Picture2->image(), right);
        QCOMPARE(w->p1(), p1);
        QCOMPARE(w->p2(), p2);
        QCOMPARE(w->matrix(), a);
        for (int i = 0; i < 4; ++i) QCOMPARE(w->Text1[i]->text(), texts[i]);
    }

private slots:
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup() { CloseForms<Frmbhshiyan>(); }

    void opened()
    {
        auto* w = open();
        QCOMPARE(w->objectName(), QStringLiteral("Frmbhshiyan"));
        QCOMPARE(w->windowTitle(), QStringLiteral("平面图形变换实验区"));
        QVERIFY(std::fabs(WidthTw(w) - 14300) < 30);
        QVERIFY(std::fabs(HeightTw(w) - 10000) < 30);
        // 1200 + 14300 twips is wider than a 1024-pixel screen: the window is
        // moved in rather than left hanging over the right edge.
        QVERIFY2(QRect(0, 0, 1024, 768).contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())));
        Shot(w, "plane_lab_1024");
        for (int i = 0; i < 4; ++i) QVERIFY(Find<QLineEdit>(w, "Text1", i)->text().isEmpty());
        QVERIFY(Find<QPushButton>(w, "Command4") && Find<QPushButton>(w, "Command5") && Find<QPushButton>(w, "Command6"));
        QCOMPARE(w->p1(), w->p0());
        // The face is drawn on the left before anything is clicked: the red
        // left eye, the blue face; the right picture is empty.
        QVERIFY(PixelNear(w->Picture1, 437.5, 700, 1, Reddish));
        QVERIFY(PixelNear(w->Picture1, 1000, 500, 1, Bluish));
        QCOMPARE(CountPixels(w->Picture2->image(), Bluish), 0);
        QCOMPARE(CountPixels(w->Picture2->image(), Reddish), 0);
        Shot(w, "plane-lab-open");
    }

    void identityAndMirror()
    {
        auto* w = open();
        setMatrix(w, 1, 0, 0, 1);
        w->Command4->click();
        QCOMPARE(w->p2(), w->p1());
        QVERIFY(PixelNear(w->Picture2, 437.5, 700, 1, Reddish));

        setMatrix(w, -1, 0, 0, 1);
        w->Command4->click();
        // The face lies in the second quadrant now, the red eye on its right.
        QCOMPARE(w->p2()[LeftEye][0], QPointF(-437.5, 700));
        QVERIFY(PixelNear(w->Picture2, -437.5, 700, 1, Reddish));
        QVERIFY(!PixelNear(w->Picture2, 437.5, 700, 1, Reddish));
        QVERIFY(PixelNear(w->Picture2, -1000, 500, 1, Bluish));
        Shot(w, "plane-lab-mirror");
    }

    void halfThenHalfAgain()
    {
        auto* w = open();
        setMatrix(w, 0.5, 0, 0, 0.5);
        w->Command4->click();
        w->Command5->click();
        w->Command4->click();
        QCOMPARE(w->p1()[Face][0], QPointF(500, 250));
        QCOMPARE(w->p2()[Face][0], QPointF(250, 125));
        QCOMPARE(w->p1()[Nose][2], QPointF(0.5, 0.625));
        QVERIFY(PixelNear(w->Picture1, 500, 250, 1, Bluish));
        QVERIFY(PixelNear(w->Picture2, 250, 125, 1, Bluish));
        // The boxes keep the matrix; restore brings back the face and clears the right.
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("0.5"));
        w->Command6->click();
        QCOMPARE(w->p1(), w->p0());
        QCOMPARE(w->p2()[Face][0], QPointF(250, 125));
        QCOMPARE(CountPixels(w->Picture2->image(), Bluish), 0);
        QVERIFY(PixelNear(w->Picture1, 1000, 500, 1, Bluish));
    }

    void nextBeforeTransform()
    {
        auto* w = open();
        w->Command5->click();
        for (const auto& part : w->p1())
            for (const QPointF& p : part) QCOMPARE(p, QPointF(0, 0));
        QVERIFY(!PixelNear(w->Picture1, 1000, 500, 1, Bluish));
        QVERIFY(PixelNear(w->Picture1, 0, 0, 1, Bluish) || PixelNear(w->Picture1, 0, 0, 1, Reddish));
    }

    void emptyAndHugeEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("empty: one dot at the origin") << QString();
        QTest::newRow("word") << QStringLiteral("abc");
        QTest::newRow("huge") << QStringLiteral("1e300");
        QTest::newRow("2 2 2 2 cut at the edge") << QStringLiteral("2");
    }
    void emptyAndHugeEntries()
    {
        QFETCH(QString, entry);
        auto* w = open();
        MsgRecorder rec;
        for (QLineEdit* t : w->Text1) t->setText(entry);
        w->Command4->click();
        w->Command5->click();
        w->Command4->click();  // and once more on the image
        // The axes are still there and nothing outside the picture was drawn.
        QVERIFY(PixelNear(w->Picture2, 1500, 0, 1, Reddish));
        if (entry == QStringLiteral("2")) {
            QCOMPARE(w->p2()[Face][0], QPointF(12000, 12000));
            Shot(w, "plane-lab-2222");
        }
    }

    // An entry beyond a double is refused at 变 换 with the program's message,
    // before anything changes: the pictures, the figures, A and the boxes stay,
    // and 下一次 afterwards carries the image of the last transform that went
    // through (the half-size face), or with none yet the figure at the origin.
    void entryBeyondADouble_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("transformedFirst");
        QTest::newRow("1e999 in A(1,1)") << "1e999" << 0 << true;
        QTest::newRow("-1e999 in A(1,2)") << "-1e999" << 1 << true;
        QTest::newRow("1e309 in A(2,1)") << "1e309" << 2 << true;
        QTest::newRow("1.8e308 in A(2,2)") << "1.8e308" << 3 << true;
        QTest::newRow("1e999 before any transform") << "1e999" << 0 << false;
        QTest::newRow("1.8e308 before any transform") << "1.8e308" << 3 << false;
    }
    void entryBeyondADouble()
    {
        QFETCH(QString, entry);
        QFETCH(int, box);
        QFETCH(bool, transformedFirst);
        auto* w = open();
        Figure half = w->p0(), origin = w->p0();
        for (int part = 0; part < PartCount; ++part)
            for (std::size_t j = 0; j < half[part].size(); ++j) {
                half[part][j] *= 0.5;
                origin[part][j] = QPointF(0, 0);
            }
        setMatrix(w, 0.5, 0, 0, 0.5);
        if (transformedFirst) {
            w->Command4->click();
            QCOMPARE(w->p2(), half);
        }
        MsgRecorder rec;
        w->Text1[box]->setText(entry);
        // Typing it gives the lab's hint for an entry beyond 2, as any such entry does.
        QCOMPARE(rec.texts(), QStringList{kRangeHint});
        const QImage right = w->Picture2->image();
        transformRefused(w, rec);
        if (QTest::currentTestFailed()) return;
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        Shot(w, "plane-lab-refused-" + tag);

        w->Command5->click();
        Shot(w, "plane-lab-next-after-refusal-" + tag);
        QCOMPARE(rec.records.size(), 1);
        QCOMPARE(w->Picture2->image(), right);
        if (transformedFirst) {
            QCOMPARE(w->p1(), half);
            QVERIFY(PixelNear(w->Picture1, 500, 250, 1, Bluish));    // the face's (1000, 500)
            QVERIFY(PixelNear(w->Picture1, 218.75, 350, 1, Reddish));  // the left eye's (437.5, 700)
            QVERIFY(!PixelNear(w->Picture1, 1000, 500, 1, Bluish));
        } else {
            QCOMPARE(w->p1(), origin);
            QVERIFY(!PixelNear(w->Picture1, 1000, 500, 1, Bluish));
            QVERIFY(PixelNear(w->Picture1, 0, 0, 1, Bluish) || PixelNear(w->Picture1, 0, 0, 1, Reddish));
        }
    }

    // A face whose nose runs in from far outside the picture: A = (X, -X; 0, 1)
    // sends the nose (0.75, 0.8), (1.25, 0.8), (1, 1.25) to (-0.05X, 0.8),
    // (0.45X, 0.8), (-0.25X, 1.25), so two of its edges cross the picture, as
    // the lines y = 0.8 and y = 0.8 + 0.45 · 0.45 / 0.7 (500 units to a figure
    // unit), and every other part lies far off. With X = 1e-300 the whole
    // face falls onto the y axis, from 0 to 1000: blue, but where the red
    // left eye lies on the blue right one (y = 1.4 ± 0.08, the dots 15 units
    // wide). The blue of the right picture is those lines, whole, and nothing
    // else: blue every two pixels along each, and every blue pixel within 3
    // pixels of one.
    void farOrTinyFace_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QList<QLineF>>("lines");  // in the picture's units
        const double nose = 500 * (0.8 + 0.45 * 0.45 / 0.7);
        const QList<QLineF> across{QLineF(-2000, 400, 2000, 400), QLineF(-2000, nose, 2000, nose)};
        for (const char* x : {"1e17", "1e200", "1e304"}) QTest::newRow(x) << QString::fromLatin1(x) << across;
        QTest::newRow("1e-300") << "1e-300" << QList<QLineF>{QLineF(0, 0, 0, 645), QLineF(0, 755, 0, 1000)};
    }
    void farOrTinyFace()
    {
        QFETCH(QString, x);
        QFETCH(QList<QLineF>, lines);
        auto* w = open();
        MsgRecorder rec;
        FillBoxes(w->Text1, 0, {x, "-" + x, "0", "1"});
        w->Command4->click();
        Shot(w, "plane-lab-far-" + x);
        const QString wrong = InkOnlyAlong(w->Picture2, lines, 1, Bluish);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // A finite A whose image of the current figure runs beyond a double is
    // refused at 变 换 like an entry beyond one, before anything is drawn:
    // the message, and the pictures, figures, A and boxes as they were. A
    // large A on the face at once, a shear whose far side overflows, or a
    // factor applied again after 下一次 until the figure would leave a double.
    void imageBeyondADouble_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("through");  // transforms that go through first, each followed by 下一次
        QTest::newRow("1.79e308") << QStringList{"1.79e308", "0", "0", "1.79e308"} << 0;
        QTest::newRow("1.79e308 on one axis") << QStringList{"1.79e308", "0", "0", "1"} << 0;
        QTest::newRow("1e308 shear") << QStringList{"1e308", "-1e308", "0", "1"} << 0;
        QTest::newRow("1e200 after one 下一次") << QStringList{"1e200", "0", "0", "1e200"} << 1;
        QTest::newRow("1e100 after three 下一次") << QStringList{"1e100", "0", "0", "1e100"} << 3;
    }
    void imageBeyondADouble()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, through);
        auto* w = open();
        MsgRecorder rec;
        FillBoxes(w->Text1, 0, entries);
        for (int i = 0; i < through; ++i) {
            w->Command4->click();
            w->Command5->click();
        }
        // Every step that went through drew a figure of finite points.
        for (const auto& part : w->p1())
            for (const QPointF& p : part) QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
        transformRefused(w, rec);
        if (QTest::currentTestFailed()) return;
        Shot(w, "plane-lab-image-refused-" + QString::number(through));
    }

    void warning_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("boxes");
        QTest::newRow("2") << "2" << 0;
        QTest::newRow("-2") << "-2" << 0;
        QTest::newRow("2.01") << "2.01" << 1;
        QTest::newRow("-3") << "-3" << 1;
        QTest::newRow("2.55 typed one by one") << "2.55" << 2;
        // 1e9, 1e99 and at last a number beyond a double.
        QTest::newRow("beyond a double") << "1e999" << 3;
    }
    void warning()
    {
        QFETCH(QString, typed);
        QFETCH(int, boxes);
        auto* w = open();
        MsgRecorder rec;
        w->Text1[2]->setFocus();
        QTest::keyClicks(w->Text1[2], typed);
        QCOMPARE(rec.records.size(), boxes);
        for (const MsgRecord& r : rec.records) {
            QCOMPARE(r.text, kRangeHint);
            QCOMPARE(r.title, QStringLiteral("Lumidex"));
        }
        QCOMPARE(w->Text1[2]->text(), typed);
    }

    void enterCycles()
    {
        auto* w = open();
        QVERIFY(Activate(w));
        w->Text1[0]->setFocus();
        for (int i = 1; i <= 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w->Text1[i % 4]);
        }
    }

    void at1920()
    {
        SetScreenOverride(QSize(1920, 1080));
        auto* w = open();
        setMatrix(w, 1, 0.5, 0, 1);
        w->Command4->click();
        Shot(w, "plane-lab-shear-1920");
        // The window on the screen with both pictures, the matrix and the
        // captions whole; the right picture shows the face sheared: its point
        // (1000, 500) at (1000 + 0.5·500, 500), the red eye's (437.5, 700) at
        // (437.5 + 0.5·700, 700).
        QVERIFY(QRect(0, 0, 1920, 1080).contains(w->frameGeometry()));
        QVERIFY(WhollyShown(w->Picture1) && WhollyShown(w->Picture2));
        QVERIFY2(CutTexts(w).isEmpty(), qPrintable(CutTexts(w).join(u'|')));
        QVERIFY(PixelNear(w->Picture1, 1000, 500, 1, Bluish));
        QVERIFY(PixelNear(w->Picture2, 1250, 500, 1, Bluish));
        QVERIFY(PixelNear(w->Picture2, 787.5, 700, 1, Reddish));
    }
};

QTEST_MAIN(TestFrmbhshiyan)
#include "tst_frmbhshiyan.moc"

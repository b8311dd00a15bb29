// The flat picture button: hover look, pressed border, centring, pictures.
#include <QtTest>

#include "controls/flatbutton.h"
#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/sheetkit.h"
#include "testkit.h"

#include <QLabel>
#include <QPainter>

namespace {
QPixmap Pic(int w, int h, QColor c)
{
    QPixmap p(w, h);
    p.fill(c);
    return p;
}
// Converted to an image because a QPixmap gives no access to single pixels. The test pictures are
// one flat colour, so the pixel at (0, 0) tells which one is showing.
QImage ImageOf(const QLabel* l) { return l->pixmap().toImage(); }
}  // namespace

// Qt Test runs each private slot as a test of its own, and each builds its own button, so no style
// or picture carries over between them.
class TstFlatButton : public QObject {
    Q_OBJECT

    // The help box's button: 375 x 295 twips.
    std::unique_ptr<FlatButton> make()
    {
        auto b = std::make_unique<FlatButton>();
        SetGeometryTw(b.get(), 0, 0, 375, 295);
        b->setNormalPicture(Pic(21, 18, Qt::blue));
        b->setHoverPicture(Pic(21, 18, Qt::red));
        return b;
    }

private slots:
    void hoverStyle()
    {
        auto b = make();
        // Counted from here, so redraws caused while make() sets the button up don't matter. Of
        // the two equal setStyle(1) calls below, only the first may add one.
        const int before = b->redraws();
        b->setStyle(1);
        b->setStyle(1);
        QCOMPARE(b->redraws(), before + 1);
        QCOMPARE(ImageOf(b->imgButton()).pixelColor(0, 0), QColor(Qt::red));
        for (int i = 0; i < 4; ++i) QVERIFY(b->LineButton(i).visible);
        b->setStyle(0);
        QCOMPARE(ImageOf(b->imgButton()).pixelColor(0, 0), QColor(Qt::blue));
        for (int i = 0; i < 4; ++i) QVERIFY(!b->LineButton(i).visible);
        b->setStyle(2);  // hover picture, no border
        QCOMPARE(ImageOf(b->imgButton()).pixelColor(0, 0), QColor(Qt::red));
        for (int i = 0; i < 4; ++i) QVERIFY(!b->LineButton(i).visible);
    }

    void centredWithBorderInside()
    {
        auto b = make();
        QCOMPARE(b->imgButton()->size(), QSize(21, 18));
        // At 15 twips a pixel the control is 25 x 20 px, so the picture sits at ((25 - 21) / 2,
        // (20 - 18) / 2) = (2, 1).
        QCOMPARE(b->imgButton()->pos(), QPoint((Tw(375) - 21) / 2, (Tw(295) - 18) / 2));
        // The border runs 30 twips inside the right and bottom edges (of the
        // control as laid out in whole pixels: 295 twips become 20 px = 300 twips).
        const int w = int(std::lround(WidthTw(b.get()))) - 30, h = int(std::lround(HeightTw(b.get()))) - 30;
        // 375 - 30. The height works out as 300 - 30 = 270, not 265, because it is read back from
        // the laid-out control.
        QCOMPARE(w, 345);
        QCOMPARE(b->LineButton(3).twips, QLine(w, 0, w, h));
        QCOMPARE(b->LineButton(1).twips, QLine(0, h, w, h));
        QCOMPARE(b->LineButton(1).colour, QColor(0x80, 0x80, 0x80));
    }

    void pressSinksTheBorder()
    {
        auto b = make();
        b->show();
        QVERIFY(Exposed(b.get()));
        // Copied before the press, since pressing swaps the positions of these two lines and the
        // release puts them back.
        const QLine top = b->LineButton(0).twips, bottom = b->LineButton(1).twips;
        QTest::mousePress(b->imgButton(), Qt::LeftButton);
        QCOMPARE(b->LineButton(0).twips, bottom);
        QCOMPARE(b->LineButton(1).twips, top);
        // Set up after the press, so the single Click counted below comes from the release.
        QSignalSpy clicks(b.get(), &FlatButton::Click);
        QTest::mouseRelease(b->imgButton(), Qt::LeftButton);
        QCOMPARE(b->LineButton(0).twips, top);
        QCOMPARE(clicks.count(), 1);
        // A move over the picture turns the hover look on; the button never turns it off.
        MoveOver(b->imgButton(), QPoint(3, 3));
        QCOMPARE(b->Style(), 1);
    }

    void picturesShowAtTheRightTime()
    {
        FlatButton b;
        SetGeometryTw(&b, 0, 0, 375, 295);
        b.setHoverPicture(Pic(10, 10, Qt::green));
        // At style 0 a hover picture alone leaves the label empty; it doesn't stand in for the
        // normal one.
        QVERIFY(b.imgButton()->pixmap().isNull());
        b.setNormalPicture(Pic(10, 10, Qt::yellow));
        QCOMPARE(ImageOf(b.imgButton()).pixelColor(0, 0), QColor(Qt::yellow));
        b.setStyle(1);
        QCOMPARE(ImageOf(b.imgButton()).pixelColor(0, 0), QColor(Qt::green));
    }

    void showMsg()
    {
        MsgRecorder rec;
        FlatButton b;
        b.ShowMsg(QStringLiteral("hi"));
        QCOMPARE(rec.records.size(), 1);
        QCOMPARE(rec.records[0].text, QStringLiteral("Show Msg :hi"));
        QCOMPARE(rec.records[0].title, QStringLiteral("平面按钮"));
        QCOMPARE(rec.records[0].kind, MsgKind::Information);
    }

    void savedProperties()
    {
        FlatButton b;
        QVERIFY(b.WriteProperties().isEmpty());  // defaults are not written
        // The key is in lower case here but written out as NormalPicture below, so reading must
        // ignore case. A key missing from the map leaves its picture null.
        b.ReadProperties({{QStringLiteral("normalpicture"), Pic(4, 4, Qt::blue)}});
        QCOMPARE(b.NormalPicture().size(), QSize(4, 4));
        QVERIFY(b.HoverPicture().isNull());
        const QVariantMap bag = b.WriteProperties();
        QCOMPARE(bag.keys(), QStringList{QStringLiteral("NormalPicture")});
    }
};

QTEST_MAIN(TstFlatButton)
#include "tst_flatbutton.moc"

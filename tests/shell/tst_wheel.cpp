// The wheel rule of the page scroll bars: only a plain single notch pages,
// and only while the page scroll bar has the focus.
#include "testkit.h"

#include "shell/twips.h"
#include "shell/ui/frmzhongxjj.h"
#include "shell/ui/sheetkit.h"

#include <QWheelEvent>

namespace {

// A small sheet: an answer box and a label on the page, and a change handler
// with its own formula (top = 120 - value) that counts its calls.
class WheelSheet : public TaskSheet {
public:
    // Builds a fixed layout in place of a real page: a header strip 60 pixels high, the scroll bar
    // down the right edge below it, and a frame in twips that holds the box and the label.
    WheelSheet() : TaskSheet(QStringLiteral("WheelSheet"), QStringLiteral("wheel"))
    {
        resize(800, 600);
        Picture1->setGeometry(0, 0, 800, 60);
        Picture2->hide();
        SetGeometryTw(Frame1, 0, 120, 11000, 30000);
        VScroll1->setGeometry(780, 60, 20, 540);
        // The expected values in the tests follow from these numbers: the range is 0 to 5000, a
        // page is 300 and the start is 1000.
        VScroll1->setup(0, 5000, 100, 300, 1000);
        Text1 = PlaceTextBox(Frame1, "Text1", -1, 1200, 1200, 1500, 375);
        Label2 = PlaceLabel(Frame1, "Label2", -1, QStringLiteral("答案："), 1200, 2400);
        Picture1->lower();
        // Raised above its siblings so that the page frame cannot cover the bar.
        VScroll1->raise();
    }
    QLineEdit* Text1;
    QLabel* Label2;
    // Counts onScroll calls, which tells a page move made once from one made twice or reported
    // without need. Tests clear it after their own set-up has moved the bar.
    int changes = 0;

protected:
    // At value 0 the frame sits at its initial top of 120 twips; at 1000 it sits at -880.
    void onScroll(int value) override
    {
        ++changes;
        setFrameTopTw(120 - value);
    }
};

// Sends one wheel event to the centre of the target. Angles are in eighths of a degree, so 120 is
// one notch of a common wheel; positive turns away from the user. sendEvent delivers before it
// returns, so the caller can check the result at once.
void sendWheel(QWidget* target, QPoint angle, Qt::KeyboardModifiers mods = Qt::NoModifier,
               Qt::MouseButtons buttons = Qt::NoButton, QPoint pixel = QPoint())
{
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent e(pos, target->mapToGlobal(pos), pixel, angle, buttons, mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
}

// An unknown name falls through to the header, which is how the "Picture1" row gets its target; a
// misspelt name would end there too.
QWidget* targetNamed(WheelSheet& s, const QString& name)
{
    if (name == "VScroll1") return s.VScroll1;
    if (name == "Frame1") return s.Frame1;
    if (name == "Text1") return s.Text1;
    if (name == "Label2") return s.Label2;
    return s.Picture1;
}

} // namespace

class TestWheel : public QObject {
    Q_OBJECT
private:
    // Owned by the fixture: init creates a new sheet before each test row and cleanup deletes it,
    // so scroll value and focus do not carry over.
    WheelSheet* sheet = nullptr;

    // Gives the bar the focus as a user would, by clicking an empty corner of the page. The wait
    // allows for focus that arrives after the click.
    void arm()
    {
        QTest::mouseClick(sheet->Frame1, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(sheet->VScroll1->hasFocus());
    }

private slots:
    // The window has to be active before a child can hold the keyboard focus, so showing and
    // activating come first. The counter is cleared last, to drop calls made while the sheet was
    // being set up.
    void init()
    {
        sheet = new WheelSheet;
        sheet->show();
        QVERIFY(Activate(sheet));
        sheet->changes = 0;
    }
    void cleanup()
    {
        delete sheet;
        sheet = nullptr;
        Settle();
    }

    void armedWheel_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("angle");
        // Modifiers and buttons are stored as int, and armedWheel turns them back into Qt flags.
        QTest::addColumn<int>("mods");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        const QPoint none;
        // A notch away lowers the value by one page, 1000 - 300 = 700; a notch towards raises it
        // to 1300.
        QTest::newRow("notch away, on the bar") << "VScroll1" << QPoint(0, 120) << 0 << 0 << none << 1000 << 700;
        QTest::newRow("notch towards, on the bar") << "VScroll1" << QPoint(0, -120) << 0 << 0 << none << 1000 << 1300;
        QTest::newRow("notch away, over the page") << "Frame1" << QPoint(0, 120) << 0 << 0 << none << 1000 << 700;
        QTest::newRow("notch towards, over a label") << "Label2" << QPoint(0, -120) << 0 << 0 << none << 1000 << 1300;
        QTest::newRow("notch over an answer box") << "Text1" << QPoint(0, -120) << 0 << 0 << none << 1000 << 1300;
        QTest::newRow("notch over the header") << "Picture1" << QPoint(0, 120) << 0 << 0 << none << 1000 << 700;
        QTest::newRow("notch with pixel delta") << "Frame1" << QPoint(0, -120) << 0 << 0 << QPoint(0, -40) << 1000 << 1300;
        // 100 - 300 would be -200 and is held at 0; in the next row 4900 + 300 is held at 5000.
        // Both still count as one change.
        QTest::newRow("away, held at minimum") << "Frame1" << QPoint(0, 120) << 0 << 0 << none << 100 << 0;
        QTest::newRow("towards, held at maximum") << "Frame1" << QPoint(0, -120) << 0 << 0 << none << 4900 << 5000;
        QTest::newRow("ctrl") << "Frame1" << QPoint(0, 120) << int(Qt::ControlModifier) << 0 << none << 1000 << 1000;
        QTest::newRow("shift") << "Frame1" << QPoint(0, -120) << int(Qt::ShiftModifier) << 0 << none << 1000 << 1000;
        QTest::newRow("shift on the bar") << "VScroll1" << QPoint(0, -120) << int(Qt::ShiftModifier) << 0 << none << 1000 << 1000;
        QTest::newRow("alt") << "Frame1" << QPoint(0, -120) << int(Qt::AltModifier) << 0 << none << 1000 << 1000;
        QTest::newRow("left button held") << "Frame1" << QPoint(0, 120) << 0 << int(Qt::LeftButton) << none << 1000 << 1000;
        QTest::newRow("middle button held") << "VScroll1" << QPoint(0, -120) << 0 << int(Qt::MiddleButton) << none << 1000 << 1000;
        // Two notches merged into one event are ignored altogether, not turned into two pages.
        QTest::newRow("fast spin +240") << "Frame1" << QPoint(0, 240) << 0 << 0 << none << 1000 << 1000;
        QTest::newRow("fast spin -240") << "VScroll1" << QPoint(0, -240) << 0 << 0 << none << 1000 << 1000;
        QTest::newRow("touchpad +15") << "Frame1" << QPoint(0, 15) << 0 << 0 << QPoint(0, 4) << 1000 << 1000;
        QTest::newRow("touchpad -8") << "VScroll1" << QPoint(0, -8) << 0 << 0 << QPoint(0, -2) << 1000 << 1000;
        // The pixel delta has the size of a notch, but the angle is zero, and the angle decides.
        QTest::newRow("touchpad pixels only") << "Frame1" << QPoint() << 0 << 0 << QPoint(0, -120) << 1000 << 1000;
        QTest::newRow("horizontal notch") << "Frame1" << QPoint(120, 0) << 0 << 0 << none << 1000 << 1000;
        // A full vertical notch is still refused when the event has a sideways part, here 8.
        QTest::newRow("diagonal") << "Frame1" << QPoint(8, 120) << 0 << 0 << none << 1000 << 1000;
    }
    void armedWheel()
    {
        QFETCH(QString, target);
        QFETCH(QPoint, angle);
        QFETCH(int, mods);
        QFETCH(int, buttons);
        QFETCH(QPoint, pixel);
        QFETCH(int, start);
        QFETCH(int, expected);
        // The start value is set before arming and the counter cleared after it, because setting
        // the value runs the change handler too.
        sheet->VScroll1->setValue(start);
        arm();
        sheet->changes = 0;
        const QString before = sheet->Text1->text();
        sendWheel(targetNamed(*sheet, target), angle, Qt::KeyboardModifiers(mods), Qt::MouseButtons(buttons), pixel);
        QCOMPARE(sheet->VScroll1->value(), expected);
        // The page moved through the sheet's own handler, once or not at all.
        QCOMPARE(sheet->changes, expected != start ? 1 : 0);
        // Ties the frame to the bar: at an expected value of 700 its top is 120 - 700 = -580
        // twips, converted to pixels by Tw.
        QCOMPARE(sheet->Frame1->y(), Tw(120 - expected));
        QCOMPARE(sheet->Text1->text(), before);
        QVERIFY(sheet->VScroll1->hasFocus());
    }

    // Eight events of -15 add up to -120, a whole notch. Nothing may move, so small deltas must
    // not be collected across events.
    void touchpadSwipeAddingUpToANotch()
    {
        arm();
        for (int i = 0; i < 8; ++i) sendWheel(sheet->Frame1, QPoint(0, -15), {}, {}, QPoint(0, -5));
        QCOMPARE(sheet->VScroll1->value(), 1000);
        QCOMPARE(sheet->changes, 0);
    }

    void notArmedDoesNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("hovered scroll bar") << "VScroll1";
        QTest::newRow("page") << "Frame1";
        QTest::newRow("answer box") << "Text1";
    }
    void notArmedDoesNothing()
    {
        QFETCH(QString, target);
        // Focus in the answer box takes it from the bar, so even a plain notch right over the bar
        // has no effect.
        sheet->Text1->setFocus();
        QTRY_VERIFY(sheet->Text1->hasFocus());
        QVERIFY(!sheet->VScroll1->armed());
        for (QPoint d : {QPoint(0, 120), QPoint(0, -120), QPoint(0, -240)}) sendWheel(targetNamed(*sheet, target), d);
        QCOMPARE(sheet->VScroll1->value(), 1000);
        QCOMPARE(sheet->changes, 0);
    }

    // Follows one sheet through armed, disarmed and armed again: 1000 to 1300, then two ignored
    // notches, then 1600.
    void clickIntoAnswerBoxDisarmsUntilPageIsClicked()
    {
        arm();
        sendWheel(sheet->Frame1, QPoint(0, -120));
        QCOMPARE(sheet->VScroll1->value(), 1300);
        QTest::mouseClick(sheet->Text1, Qt::LeftButton);
        QTRY_VERIFY(sheet->Text1->hasFocus());
        QVERIFY(!sheet->VScroll1->armed());
        sendWheel(sheet->Frame1, QPoint(0, -120));
        sendWheel(sheet->VScroll1, QPoint(0, -120));
        QCOMPARE(sheet->VScroll1->value(), 1300);
        arm();
        QVERIFY(sheet->VScroll1->armed());
        sendWheel(sheet->Frame1, QPoint(0, -120));
        QCOMPARE(sheet->VScroll1->value(), 1600);
    }

    void clicksThatArm_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("page background") << "Frame1";
        QTest::newRow("label on the page") << "Label2";
        QTest::newRow("scroll bar") << "VScroll1";
    }
    void clicksThatArm()
    {
        QFETCH(QString, target);
        sheet->Text1->setFocus();
        QTRY_VERIFY(sheet->Text1->hasFocus());
        QWidget* w = targetNamed(*sheet, target);
        // On the scroll bar, click its arrow so the value barely moves.
        const QPoint at = w == sheet->VScroll1 ? QPoint(w->width() / 2, w->height() - 3) : QPoint(3, 3);
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        QTRY_VERIFY(sheet->VScroll1->hasFocus());
        QVERIFY(sheet->VScroll1->armed());
        // Read after the click, since the arrow may have changed the value. From near 1000 a full
        // page down stays clear of the minimum, so the difference is exactly 300.
        const int v = sheet->VScroll1->value();
        sendWheel(sheet->Frame1, QPoint(0, 120));
        QCOMPARE(sheet->VScroll1->value(), v - 300);
    }

    // The bar stays armed here, yet a notch sent to a separate top-level widget must leave it
    // alone: arming covers just its own window.
    void wheelInAnotherWindowIsNotTaken()
    {
        arm();
        QWidget other;
        other.resize(200, 200);
        sendWheel(&other, QPoint(0, -120));
        QCOMPARE(sheet->VScroll1->value(), 1000);
    }

    // While the slider is held, its position moves but no change is reported. Letting go commits
    // 2500 and calls the handler once.
    void dragReportsOnRelease()
    {
        sheet->changes = 0;
        sheet->VScroll1->setSliderDown(true);
        sheet->VScroll1->setSliderPosition(2500);
        QCOMPARE(sheet->changes, 0);
        sheet->VScroll1->setSliderDown(false);
        QCOMPARE(sheet->changes, 1);
        QCOMPARE(sheet->VScroll1->value(), 2500);
    }

    // A second hook would turn one notch into two pages and reach 1600. The last part checks that
    // a single loss of focus removes the hook, however often focus was reported.
    void repeatedFocusKeepsOneHook()
    {
        arm();
        // Focus reported again without a loss in between: still one page per notch.
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(sheet->VScroll1, &in);
        sendWheel(sheet->Frame1, QPoint(0, -120));
        QCOMPARE(sheet->VScroll1->value(), 1300);
        sheet->Text1->setFocus();
        QTRY_VERIFY(!sheet->VScroll1->armed());
        sendWheel(sheet->Frame1, QPoint(0, -120));
        QCOMPARE(sheet->VScroll1->value(), 1300);
    }

    void introductionPagesByNotch()
    {
        // Set before the window is built, so that construction already sees the fixed screen size.
        SetScreenOverride(QSize(1024, 768));
        Frmzhongxjj intro;
        intro.show();
        QVERIFY(Activate(&intro));
        // A click on a page of text arms the wheel like the background.
        QTest::mouseClick(intro.OLE2, Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(intro.VScroll1->hasFocus());
        // The click was on OLE2 and the wheel is over OLE1: once armed, the whole window pages.
        // Two notches of 300 from 0 give 600, and this window's frame top is minus the value,
        // without the 120 of WheelSheet.
        sendWheel(intro.OLE1, QPoint(0, -120));
        sendWheel(intro.OLE1, QPoint(0, -120));
        QCOMPARE(intro.VScroll1->value(), 600);
        QCOMPARE(intro.Frame1->y(), Tw(-600));
        sendWheel(intro.Frame1, QPoint(0, 120));
        QCOMPARE(intro.VScroll1->value(), 300);
        QCOMPARE(intro.Frame1->y(), Tw(-300));
        SetScreenOverride(QSize());
    }
};

// Widgets, focus and event delivery need a QApplication, which this macro creates.
QTEST_MAIN(TestWheel)
#include "tst_wheel.moc"

// The main menu and the introduction window, with no experiment built in:
// every button opens its stand-in sheet.
#include "testkit.h"

#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/artwork.h"
#include "shell/ui/frmxdsy.h"
#include "shell/ui/frmzhongxjj.h"
#include "shell/ui/startup.h"

#include <QLabel>
#include <QPushButton>
#include <cstdlib>

// Drives the menu and the introduction through clicks and scroll values, and compares their
// geometry in pixels with lengths given in twips and converted by Tw. The forms are registered
// once; each test then runs under a screen size set in init, while cleanup closes the windows and
// drops that size. Layout tests build a form on the stack after setting the size. Tests of
// opening, reuse and closing go through ShowForm or the menu's buttons and look forms up by name,
// so they depend on no form being left over from the test before.
void RegisterShellWindows();

namespace {
void closeAll()
{
    // topLevelWidgets returns its own list, so windows leaving Qt's list during the loop do not
    // disturb the iteration.
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    Settle();
}
} // namespace

class TestMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QTEST_MAIN has built the application by now, and this slot runs once, ahead of the first
        // init.
        SetupApplication(*qApp);
        RegisterShellWindows();
    }
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup()
    {
        closeAll();
        // Comes after closeAll, so the windows close while the test's size still holds. A default
        // QSize is the invalid one, -1 by -1.
        SetScreenOverride(QSize());
    }

    void startsOnTheMenu()
    {
        // Emptied first, so that finding it filled below proves ShowStartWindow set it.
        StartTime.clear();
        ShowStartWindow();
        // The cast gives null both when no such form is loaded and when the loaded one has another
        // type; the next check catches either.
        auto* menu = qobject_cast<Frmxdsy*>(LoadedForm("Frmxdsy"));
        QVERIFY(menu);
        QCOMPARE(menu->windowTitle(), QStringLiteral("Lumidex"));
        QVERIFY(!StartTime.isEmpty());
        QVERIFY(!(menu->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(menu->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(menu->size(), QSize(1024, 768));
        for (int i = 0; i < 10; ++i) {
            auto* b = Find<QPushButton>(menu, "Command1", i);
            QVERIFY(b);
            QCOMPARE(b->toolTip(), ExperimentTitle(i));
            QCOMPARE(b->size(), QSize(Tw(5875), Tw(735)));
            // The button has an icon and no text, so the title can be read only from its tooltip.
            QVERIFY(b->text().isEmpty());
            QVERIFY(!b->icon().isNull());
        }
        auto* label = Find<QLabel>(menu, "Label1");
        QVERIFY(label);
        QCOMPARE(label->toolTip(), QStringLiteral("Varnholt简介"));
        QCOMPARE(label->geometry(), TwRect(600, 120, 5895, 615));
    }

    void columns_data()
    {
        QTest::addColumn<QSize>("screen");
        // The two columns and the gap, 5875 + 1000 + 5875 = 12750 twips, are centred at 15 twips
        // to the pixel. 1024 pixels are 15360 twips, and (15360 - 12750) / 2 = 1305. 800 pixels
        // are 12000, which would give -375, hence the clamp to 0.
        QTest::addColumn<int>("leftTw");
        QTest::addColumn<bool>("designedRows");  // else: closer together, to fit the screen
        QTest::newRow("1024x768") << QSize(1024, 768) << 1305 << true;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 8025 << true;
        // A laptop at 200 %: the rows come closer together.
        QTest::newRow("960x540") << QSize(960, 540) << 825 << false;
        // Narrower than two columns and the gap: the first column is held at 0.
        QTest::newRow("800x600 clamped") << QSize(800, 600) << 0 << false;
    }
    void columns()
    {
        QFETCH(QSize, screen);
        QFETCH(int, leftTw);
        QFETCH(bool, designedRows);
        // Must come before the menu is built, since the expected positions are those for this
        // screen.
        SetScreenOverride(screen);
        Frmxdsy menu;
        // Designed rows lie 1320 twips apart and the last ends at 8520 + 735 = 9255. A height of
        // 768 pixels is 11520 twips and holds them; 540 is only 8100 and 600 only 9000.
        const double tops[5] = {3240, 4560, 5880, 7200, 8520};
        for (int i = 0; i < 10; ++i) {
            // Buttons 0 to 4 run down the left column, 5 to 9 down the right. The sum is made in
            // twips and converted once, so no separate roundings add up: 1305 becomes 8180 for the
            // right column.
            const double left = i < 5 ? leftTw : leftTw + 5875 + 1000;
            QCOMPARE(menu.Command1[i]->x(), Tw(left));
            QCOMPARE(menu.Command1[i]->y(), menu.Command1[i % 5]->y());
            if (designedRows) QCOMPARE(menu.Command1[i]->y(), Tw(tops[i % 5]));
        }
        if (!designedRows) {
            // The first row stays; the others follow at one pitch, apart and
            // the last one whole on the screen.
            QCOMPARE(menu.Command1[0]->y(), Tw(tops[0]));
            const int pitch = menu.Command1[1]->y() - menu.Command1[0]->y();
            // One pixel of slack, because whole-pixel positions cannot keep a fractional pitch
            // exactly.
            for (int r = 1; r < 5; ++r) QVERIFY(std::abs(menu.Command1[r]->y() - menu.Command1[r - 1]->y() - pitch) <= 1);
            QVERIFY(pitch >= menu.Command1[0]->height());
            QVERIFY(pitch < Tw(1320));
            // bottom() is the last pixel row inside the rectangle, so a button may touch the
            // screen's lower edge.
            QVERIFY(menu.Command1[4]->geometry().bottom() < screen.height());
        }
        QVERIFY(menu.Command1[0]->x() >= 0);
        QCOMPARE(menu.size(), screen);
    }

    void artworkFollowsResize()
    {
        Frmxdsy* menu = ShowForm<Frmxdsy>();
        QVERIFY(Exposed(menu));
        QCOMPARE(menu->artworkSize(), menu->size());
        menu->resize(700, 500);
        Settle();
        QCOMPARE(menu->artworkSize(), QSize(700, 500));
        const QImage img = menu->grab().toImage();
        // The whole client area is painted by the artwork: no bare corner.
        QVERIFY(img.pixelColor(699, 499) != menu->palette().color(QPalette::Window));
    }

    void buttonOpensOneWindow_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 10; ++i) QTest::newRow(qPrintable(Frmxdsy::TargetForm(i))) << i;
    }
    void buttonOpensOneWindow()
    {
        QFETCH(int, index);
        Frmxdsy* menu = ShowForm<Frmxdsy>();
        const QString name = Frmxdsy::TargetForm(index);
        // Two clicks with no Settle between them: the second must reuse the window of the first,
        // even before pending events have run.
        QTest::mouseClick(menu->Command1[index], Qt::LeftButton);
        QTest::mouseClick(menu->Command1[index], Qt::LeftButton);
        Settle();
        QList<QWidget*> open = VisibleWindows(name);
        QCOMPARE(open.size(), 1);
        QCOMPARE(open[0]->windowTitle(), ExperimentTitle(index));
        QCOMPARE(open[0]->pos(), QPoint(0, 0));
        QCOMPARE(open[0]->width(), 1024);
        QVERIFY(menu->isVisible());

        // Closed, it is built afresh by the next click.
        open[0]->setProperty("seen", true);
        open[0]->close();
        Settle();
        QVERIFY(VisibleWindows(name).isEmpty());
        // Hiding is not enough; the form must also be gone from the loaded ones, or the next click
        // could bring the old one back.
        QVERIFY(!LoadedForm(name));
        QTest::mouseClick(menu->Command1[index], Qt::LeftButton);
        Settle();
        open = VisibleWindows(name);
        QCOMPARE(open.size(), 1);
        // The mark lives on the object itself, so its absence proves a new window even if the
        // memory address is the same.
        QVERIFY(!open[0]->property("seen").isValid());
    }

    void label1OpensIntroductionOnce()
    {
        Frmxdsy* menu = ShowForm<Frmxdsy>();
        QTest::mouseClick(menu->Label1, Qt::LeftButton);
        QTest::mouseClick(menu->Label1, Qt::LeftButton);
        Settle();
        QList<QWidget*> open = VisibleWindows("Frmzhongxjj");
        QCOMPARE(open.size(), 1);
        QCOMPARE(open[0]->windowTitle(), QStringLiteral("Varnholt简介"));
    }

    void introductionLayout_data() { AddScreenSizes(); }
    void introductionLayout()
    {
        QFETCH(QSize, screen);
        SetScreenOverride(screen);
        Frmzhongxjj intro;
        QCOMPARE(intro.width(), screen.width());
        QCOMPARE(intro.height(), screen.height() - Tw(800));
        // Centred by whole-number division: at 768 pixels the height is 768 - 53 = 715, and the
        // top (768 - 715) / 2 = 26.
        QCOMPARE(intro.pos(), QPoint(0, (screen.height() - intro.height()) / 2));
        QCOMPARE(intro.VScroll1->minimum(), 0);
        QCOMPARE(intro.VScroll1->maximum(), 32767);
        QCOMPARE(intro.VScroll1->singleStep(), 100);
        QCOMPARE(intro.VScroll1->pageStep(), 300);
        QCOMPARE(intro.VScroll1->value(), 0);
        QCOMPARE(intro.Frame1->height(), Tw(46000));
        // The scroll bar stands inside the window, over the frame.
        QVERIFY(intro.VScroll1->geometry().right() < intro.width());
        QCOMPARE(intro.VScroll1->height(), intro.height() - Tw(610));
        const QWidget* pages[3] = {intro.OLE1, intro.OLE2, intro.OLE3};
        const double tops[3] = {840, 14760, 28440};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(pages[i]->pos(), QPoint(Tw(1200), Tw(tops[i])));
            QCOMPARE(pages[i]->width(), Tw(10980));
            QVERIFY(!static_cast<const IntroPage*>(pages[i])->plainText().isEmpty());
            // Nothing is cut off at a page's foot, and no page covers the next.
            QVERIFY2(static_cast<const IntroPage*>(pages[i])->showsAllText(), qPrintable(pages[i]->objectName()));
            if (i < 2) QVERIFY(pages[i]->geometry().bottom() < pages[i + 1]->y());
            QVERIFY(pages[i]->geometry().bottom() < intro.Frame1->height());
        }
        QVERIFY(intro.OLE1->plainText().contains("Varnholt"));
    }

    void frameTopFollowsScrollBar_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("top") << 0 << 0;
        QTest::newRow("one page step") << 300 << 300;
        QTest::newRow("middle") << 15000 << 15000;
        QTest::newRow("maximum") << 32767 << 32767;
        QTest::newRow("past the maximum") << 40000 << 32767;
        QTest::newRow("below the minimum") << -5 << 0;
    }
    void frameTopFollowsScrollBar()
    {
        QFETCH(int, value);
        QFETCH(int, expected);
        Frmzhongxjj intro;
        // A scroll bar signals only a changed value. It starts at 0, so setting 0, or -5 held to
        // 0, would otherwise leave the frame where construction put it.
        if (expected == 0) intro.VScroll1->setValue(1000); // so that 0 is a change
        intro.VScroll1->setValue(value);
        QCOMPARE(intro.VScroll1->value(), expected);
        // One scroll unit is one twip, and the frame moves up as the value grows: 300 puts it 20
        // pixels above the window's top.
        QCOMPARE(intro.Frame1->y(), Tw(-expected));
    }

    void maximumShowsLowerPartOfThirdPage()
    {
        Frmzhongxjj intro;
        intro.VScroll1->setValue(32767);
        // mapTo includes the frame's negative offset. The page starts at 28440 twips in the frame,
        // so at 32767 its top is 4327 twips, about 288 pixels, above the view.
        const QRect page = QRect(intro.OLE3->mapTo(&intro, QPoint(0, 0)), intro.OLE3->size());
        QVERIFY(page.top() < 0);                              // its upper part is scrolled away
        QVERIFY(page.bottom() > intro.height() / 2);          // its lower part fills the view
        QVERIFY(page.top() + page.height() / 2 < intro.height());
    }

    void reopenedIntroductionStartsAtTop()
    {
        Frmzhongxjj* intro = ShowForm<Frmzhongxjj>();
        intro->VScroll1->setValue(12000);
        intro->close();
        Settle();
        // Without this, ShowForm could hand back the scrolled window and the check for a fresh
        // start would mean nothing.
        QVERIFY(!IsFormLoaded<Frmzhongxjj>());
        intro = ShowForm<Frmzhongxjj>();
        QCOMPARE(intro->VScroll1->value(), 0);
        // The frame's built position is 10 twips, not 0: the value has not changed yet, so no
        // scrolling has moved it.
        QCOMPARE(intro->Frame1->y(), Tw(10));
    }

    void screenshots_data() { AddScreenSizes(); }
    void screenshots()
    {
        QFETCH(QSize, screen);
        SetScreenOverride(screen);
        const QString tag = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        Frmxdsy* menu = ShowForm<Frmxdsy>();
        QVERIFY(Exposed(menu));
        Shot(menu, "menu-" + tag);
        Frmzhongxjj* intro = ShowForm<Frmzhongxjj>();
        QVERIFY(Exposed(intro));
        Shot(intro, "intro-" + tag + "-1");
        // The second page starts at 14760 twips, so this shows its top 760 twips, about 51 pixels,
        // below the frame's scrolled edge.
        intro->VScroll1->setValue(14000);
        Shot(intro, "intro-" + tag + "-2");
        intro->VScroll1->setValue(32767);
        Shot(intro, "intro-" + tag + "-3");
        QWidget* sheet = OpenMenuWindow("Frmbianhuan", ExperimentTitle(3));
        Shot(sheet, "standin-" + tag);
    }
};

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"

/*
 * Opens the conics study sheet as a window and checks its texts, layout, buttons and scrolling.
 * The sheet starts under a cover; Command1(3) takes the cover away and enables the lab button
 * Command1(1), so the scrolling tests press it first. The scroll bar then moves the whole page
 * beneath a header that stays in place. Many positions are compared in twips with a tolerance of
 * 15 or 30, because widgets lie on whole pixels.
 */
#include "shell/ui/readingdoc.h"
#include "experiments/conics/frmqxxz.h"
#include "experiments/conics/frms88shiyanqu.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/sheetkit.h"
#include "testkit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestFrmqxxz : public QObject {
    Q_OBJECT

    frmqxxz* open()
    {
        return OpenFormByName<frmqxxz>(QStringLiteral("frmqxxz"));
    }

private slots:
    // RegisterConicsWindows is declared inside the function, which still names the global one. It
    // runs once, ahead of the tests that open the sheet by its name.
    void initTestCase()
    {
        void RegisterConicsWindows();
        RegisterConicsWindows();
    }
    void init() { SheetTestInit(QStringLiteral("李四"), QStringLiteral("数学2班")); }
    // Runs after each test, also when a check failed halfway, so that no lab or sheet window is
    // carried into the next one.
    void cleanup() { CloseForms<Frms88shiyanqu, frmqxxz>(); }

    void loadsCovered()
    {
        auto* w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("二次曲线几何性质的研究"));
        QVERIFY(w->Picture2->isVisible());
        // QRect's bottom() is top + height - 1, hence the added 1: the cover must reach the lower
        // edge of the window.
        QVERIFY(w->Picture2->geometry().bottom() + 1 >= w->height());
        QPushButton* generate = Find<QPushButton>(w, "Command1", 3);
        QPushButton* lab = Find<QPushButton>(w, "Command1", 1);
        QCOMPARE(generate->text(), QStringLiteral("生成实验"));
        QCOMPARE(lab->text(), QStringLiteral("实验区"));
        QVERIFY(generate->isEnabled());
        QVERIFY(!lab->isEnabled());
        QCOMPARE(Find<QLabel>(w, "LblName")->text(), QStringLiteral("李四"));
        QCOMPARE(Find<QLabel>(w, "LblClass")->text(), QStringLiteral("数学2班"));
        auto* bar = Find<PageScrollBar>(w, "VScroll4");
        QVERIFY(bar);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->maximum(), 14000);
        QVERIFY(std::abs(HeightTw(w->Frame1) - 27415) <= 15);
        QCOMPARE(Find<QLabel>(w, "Label8", 2)->text(), QStringLiteral("1. 证明坐标变换公式（2）为正交变换。"));
        QCOMPARE(Find<QLabel>(w, "Label8", 9)->text(), QStringLiteral("所围成图形的面积.\n"));
        for (const char* n : {"OLE1", "OLE5", "OLE6", "OLE7", "Label19"}) QVERIFY(w->findChild<QWidget*>(QLatin1String(n)));
        Shot(w, "conics-sheet-cover");
    }

    // right() is likewise one pixel inside the edge, so right() < x lets two pieces touch but not
    // overlap. The right limit is 120 + 13215 = 13335 twips, and Label19 must be centred on 120 +
    // 6607.5 = 6727.5.
    void pageFits()
    {
        auto* w = open();
        // The document ends above the tasks; no task line runs into the next piece.
        QVERIFY(TopTw(w->OLE1) + HeightTw(w->OLE1) <= 13320);
        QVERIFY(w->OLE5->geometry().right() < w->Label8[4]->x());
        QVERIFY(w->Label8[3]->geometry().right() < w->OLE5->x());
        QVERIFY(w->Label8[10]->geometry().right() < w->OLE7->x());
        QVERIFY(w->OLE7->geometry().right() < w->Label8[9]->x());
        QVERIFY(w->OLE6->geometry().right() < Tw(120 + 13215));
        for (int i = 1; i <= 10; ++i) QVERIFY(w->Label8[i]->geometry().right() < Tw(120 + 13215));
        const double mid = LeftTw(w->Label19) + WidthTw(w->Label19) / 2;
        QVERIFY(std::abs(mid - (120 + 13215 / 2.0)) < 30);
    }

    void generateAndLab()
    {
        auto* w = open();
        QPushButton* generate = Find<QPushButton>(w, "Command1", 3);
        QPushButton* lab = Find<QPushButton>(w, "Command1", 1);
        // Emptied before the click, so that a filled value can only come from that click.
        StartTime.clear();
        generate->click();
        QVERIFY(!StartTime.isEmpty());
        QVERIFY(!w->Picture2->isVisible());
        QVERIFY(lab->isEnabled());
        // Generate stays enabled and may be pressed again.
        QVERIFY(generate->isEnabled());
        StartTime.clear();
        generate->click();
        QVERIFY(!StartTime.isEmpty());
        // The lab button stamps the time too and opens one lab window.
        StartTime.clear();
        lab->click();
        QVERIFY(!StartTime.isEmpty());
        QVERIFY(IsFormLoaded<Frms88shiyanqu>());
        auto* first = LoadForm<Frms88shiyanqu>();
        lab->click();
        QCOMPARE(LoadForm<Frms88shiyanqu>(), first);
    }

    void scrolling_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("top");
        // The page right below the header at 0; it moves by exactly what
        // the bar moves.
        QTest::newRow("max") << 14000 << -14000.0;
        QTest::newRow("min") << 0 << 0.0;
        QTest::newRow("page") << 300 << -300.0;
    }
    void scrolling()
    {
        QFETCH(int, value);
        QFETCH(double, top);
        auto* w = open();
        Find<QPushButton>(w, "Command1", 3)->click();
        const double atLoad = w->frameTopTw();
        QVERIFY(std::abs(atLoad - (TopTw(w->Picture1) + HeightTw(w->Picture1))) <= 15);
        // The bar stands at 0, and setting a scroll bar to the value it already has signals no
        // change. Going to 1 first makes the row with 0 a real move too.
        w->VScroll4->setValue(1);
        w->VScroll4->setValue(value);
        QVERIFY(std::abs(w->frameTopTw() - (atLoad + top)) <= 15);
    }

    // The test ends once a click on the page has armed the bar; it turns no wheel. QTRY_VERIFY
    // keeps events running while it waits, in case the arming comes later than the click.
    void wheel()
    {
        auto* w = open();
        Find<QPushButton>(w, "Command1", 3)->click();
        QVERIFY(Activate(w));
        QTest::mouseClick(w->Frame1, Qt::LeftButton, {}, QPoint(5, 400));
        QTRY_VERIFY(w->VScroll4->armed());
    }

    void shots()
    {
        for (QSize s : {QSize(1024, 768), QSize(1920, 1080)}) {
            SetScreenOverride(s);
            auto* w = open();
            Find<QPushButton>(w, "Command1", 3)->click();
            w->VScroll4->setValue(1);
            w->VScroll4->setValue(0);
            Shot(w, QStringLiteral("conics-sheet-%1").arg(s.width()));
            // A screen wide, the title whole under the header, every text whole.
            QCOMPARE(w->width(), s.width());
            QVERIFY(WhollyShown(w->Label19, w->Picture1));
            QVERIFY2(CutTexts(w).isEmpty(), qPrintable(CutTexts(w).join(u'|')));
            // The taller screen shows more of the page below the header, so a smaller scroll is
            // enough to bring the ten tasks and their formulas wholly into view.
            w->VScroll4->setValue(s.width() == 1024 ? 9000 : 7000);
            Shot(w, QStringLiteral("conics-sheet-%1-tasks").arg(s.width()));
            // Scrolled to the tasks: all of them and their formulas on screen, whole.
            for (int i = 1; i <= 10; ++i)
                QVERIFY2(WhollyShown(w->Label8[i], w->Picture1), qPrintable(w->Label8[i]->text()));
            for (QWidget* f : {w->OLE5, w->OLE6, w->OLE7}) QVERIFY2(WhollyShown(f, w->Picture1), qPrintable(f->objectName()));
            QVERIFY2(CutTexts(w).isEmpty(), qPrintable(CutTexts(w).join(u'|')));
            // The sheet of this size has to go before the next pass sets another size and opens
            // its own.
            w->close();
            Settle();
        }
    }
};

QTEST_MAIN(TestFrmqxxz)
#include "tst_frmqxxz.moc"

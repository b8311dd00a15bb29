/*
 * Checks the graphics sheet and its link to the lab window: the sheet opens under a cover,
 * Command1 uncovers it and enables Command3, and Command3 opens the lab. The scrolling tests press
 * Command1 first and then compare the page's position with the bar's value, in twips with a
 * pixel's tolerance. The sheet is opened by its name, so the graphics windows are registered once
 * before the first test.
 */
#include "experiments/graphics/frms77shiyanqu.h"
#include "experiments/graphics/frmshiyan77.h"
#include "experiments/graphics/graphics_page.h"
#include "shell/ui/readingdoc.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/sheetkit.h"
#include "testkit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestFrmshiyan77 : public QObject {
    Q_OBJECT

    Frmshiyan77* open()
    {
        return OpenFormByName<Frmshiyan77>(QStringLiteral("Frmshiyan77"));
    }

private slots:
    void init() { SheetTestInit(QStringLiteral("张三"), QStringLiteral("数学1班")); }
    // The lab is listed too because it stays open when the sheet closes; left alone, it would
    // still be loaded in the next test.
    void cleanup() { CloseForms<Frms77shiyanqu, Frmshiyan77>(); }
    void initTestCase()
    {
        // Declared inside the function, the name still refers to a function at global scope, so no
        // header is needed for it.
        void RegisterGraphicsWindows();
        RegisterGraphicsWindows();
    }

    void loadsCovered()
    {
        auto* w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("矩阵在计算机图形学中的应用"));
        QVERIFY(w->height() <= 768);
        QVERIFY(w->Picture2->isVisible());
        // QRect's bottom() is top + height - 1, hence the + 1 when the cover is compared with the
        // window's height.
        QVERIFY(w->Picture2->geometry().bottom() + 1 >= w->height());
        QVERIFY(w->Command1->isEnabled());
        QVERIFY(!w->Command3->isEnabled());
        QCOMPARE(w->Command1->text(), QStringLiteral("生成实验"));
        QCOMPARE(w->Command3->text(), QStringLiteral("实验区"));
        QCOMPARE(Find<QLabel>(w, "LblName")->text(), QStringLiteral("张三"));
        QCOMPARE(Find<QLabel>(w, "LblClass")->text(), QStringLiteral("数学1班"));
        QCOMPARE(w->VScroll1->value(), 200);
        QCOMPARE(w->VScroll1->maximum(), 20000);
        QCOMPARE(w->VScroll1->pageStep(), 300);
        // Title centred over the first document.
        const double mid = LeftTw(w->Label19) + WidthTw(w->Label19) / 2;
        // The first document starts at 120 and is 13215 wide, so its middle is 6727.5 twips; 30
        // twips are two pixels at 15 twips each.
        QVERIFY(std::abs(mid - (120 + 13215 / 2.0)) < 30);
        // The documents carry their text; nothing spills into the next one.
        QVERIFY(w->OLE1->text().contains(QStringLiteral("齐次坐标")));
        QVERIFY(w->OLE2->text().contains(QStringLiteral("(12, 8)")));
        // The first document has to end by 15000 and the second by 28335. Text that grows with
        // another font or a longer wording would fail here.
        QVERIFY(TopTw(w->OLE1) + HeightTw(w->OLE1) <= 15000);
        QVERIFY(TopTw(w->OLE2) + HeightTw(w->OLE2) <= 15000 + 13335);
        Shot(w, "graphics-sheet-cover");
    }

    void generateOpensThePage()
    {
        auto* w = open();
        // StartTime is shared by the whole program, so it is emptied first; otherwise a value from
        // an earlier press would pass the check.
        StartTime.clear();
        w->Command1->click();
        QVERIFY(!StartTime.isEmpty());
        QVERIFY(!w->Picture2->isVisible());
        QVERIFY(!w->Command1->isEnabled());
        QVERIFY(w->Command3->isEnabled());
        Shot(w, "graphics-sheet-1024");
        w->Command3->click();
        QVERIFY(IsFormLoaded<Frms77shiyanqu>());
        auto* lab = LoadForm<Frms77shiyanqu>();
        // A second press brings the same window forward.
        w->Command3->click();
        // The same pointer means that the second press made no second lab, which would have lost
        // what was typed in the first.
        QCOMPARE(LoadForm<Frms77shiyanqu>(), lab);
        // The lab outlives the sheet.
        w->close();
        Settle();
        QVERIFY(IsFormLoaded<Frms77shiyanqu>());
        // A fresh sheet starts covered again.
        auto* again = open();
        QVERIFY(again->Picture2->isVisible());
        QVERIFY(again->Command1->isEnabled());
    }

    void scrolling_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("top");
        // From the bar's first value 200, with the page right below the
        // header: it moves by exactly what the bar moves.
        QTest::newRow("max") << 20000 << -19800.0;
        QTest::newRow("min") << 0 << 200.0;
        QTest::newRow("middle") << 9000 << -8800.0;
        QTest::newRow("first page step") << 500 << -300.0;
    }
    void scrolling()
    {
        QFETCH(int, value);
        QFETCH(double, top);
        auto* w = open();
        w->Command1->click();
        // Taken before the bar is moved, as the base for the expected shift of 200 - value: 9000
        // gives -8800, and 0 gives 200, a small gap under the header.
        const double atLoad = w->frameTopTw();
        QVERIFY(std::abs(atLoad - (TopTw(w->Picture1) + HeightTw(w->Picture1))) <= 15);
        w->VScroll1->setValue(value);
        QVERIFY(std::abs(w->frameTopTw() - (atLoad + top)) <= 15);
        if (value == 9000) Shot(w, "graphics-sheet-tasks");
    }

    void wheelNeedsTheFocus()
    {
        auto* w = open();
        w->Command1->click();
        w->VScroll1->setValue(1000);
        QVERIFY(Activate(w));
        QTest::mouseClick(w->Frame1, Qt::LeftButton, {}, QPoint(5, 300));
        // The check is repeated for a while, since the bar need not be armed the moment the click
        // returns.
        QTRY_VERIFY(w->VScroll1->armed());
    }

    void largeScreen()
    {
        SetScreenOverride(QSize(1920, 1080));
        auto* w = open();
        w->Command1->click();
        w->VScroll1->setValue(0);
        Shot(w, "graphics-sheet-1920");
        // A screen wide, the title whole under the header, every text whole.
        QCOMPARE(w->width(), 1920);
        QVERIFY(WhollyShown(w->Label19, w->Picture1));
        QVERIFY2(CutTexts(w).isEmpty(), qPrintable(CutTexts(w).join(u'|')));
        // By the same 200 - value the page goes up 13800 twips, so the 15000 mark, where the first
        // document has ended, lies about 1200 below the header.
        w->VScroll1->setValue(14000);
        Shot(w, "graphics-sheet-1920-tasks");
        // Scrolled to the tasks, all of them are on the screen at once.
        QVERIFY(WhollyShown(w->OLE2, w->Picture1));
        QVERIFY2(CutTexts(w).isEmpty(), qPrintable(CutTexts(w).join(u'|')));
    }
};

QTEST_MAIN(TestFrmshiyan77)
#include "tst_frmshiyan77.moc"

/*
 * Checks the shared pieces the shell's windows are built from: twip conversion and placement, rows
 * and flows of words and controls, sheet headers, single-instance forms, the picture box, reading
 * documents and recorded messages. Many checks are tables: a slot ending in _data fills the
 * columns, and the slot of the same name fetches them once per row, builds real widgets and
 * compares their geometry in pixels, at 15 twips a pixel. The screen size is shared state that
 * placement depends on, so it is overridden before each run of a test and given back after it. One
 * test starts this same program again as a child process, because what it checks ends the process;
 * main tells the two runs apart by the first argument.
 */
#include "shell/twips.h"
#include "shell/ui/artwork.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/picturebox.h"
#include "shell/ui/readingdoc.h"
#include "shell/ui/sheetkit.h"
#include "shell/ui/textflow.h"
#include "shell/session.h"

#include <QApplication>
#include <QLabel>
#include <QFontMetrics>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>
#include <cmath>
#include <cstring>

// Lets both types travel through the test tables: header_data passes lists of HeaderItem, and
// setUpWindow_data passes a WindowLook in each row.
Q_DECLARE_METATYPE(HeaderItem)
Q_DECLARE_METATYPE(WindowLook)

namespace {

// The child run of headerTakeMismatchStops: hands a reading bar's six rows to
// members that do not match them, as `which` says. Returns only when nothing
// stopped it.
int TakeMismatched(int argc, char** argv, const QByteArray& which)
{
    // QApplication keeps a reference to argc, so the variable has to outlive it; this function's
    // own parameter does. The caller passes 1, which hides the two child arguments from Qt.
    QApplication app(argc, argv);
    QWidget bar;
    // The six rows are two captions, the user's name and class, then the buttons Command1 and
    // Command3, in that order.
    const SheetHeader h = BuildHeader(&bar, ReadingBarRows({"Command1"}, {"Command3"}));
    QLabel *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    QPushButton *generate = nullptr, *lab = nullptr;
    // Five members for six rows. The next case hands over seven, with NotKept in the extra place.
    // The last has the right count, but gives the sixth row, the button Command3, a QLabel
    // pointer. Any other word takes nothing and falls through to the print below.
    if (which == "fewer") h.take(a, b, c, d, generate);
    else if (which == "more") h.take(a, b, c, d, generate, lab, NotKept{});
    else if (which == "kind") h.take(a, b, c, d, generate, b);
    // The parent searches standard output for this word; finding it means that take came back, and
    // the test fails.
    std::printf("TAKEN\n");
    return 0;
}

}  // namespace

// The smallest form that ShowForm can build: it is made without arguments, and its control name is
// set in the constructor.
class Probe : public QWidget {
public:
    Probe() { SetControlName(this, QStringLiteral("Probe")); }
};

// A sheet whose page holds one reading document, from 600 twips to 14535
// (past a 960-pixel window's scroll bar, short of a 1024-pixel one's), with
// an answer box `gapPx` below it; the document is a rich-text label on the
// page, or a ReadingDoc inside a holder that holds the box too.
struct DocPage {
    // Chooses both the kind of document and its parent: false gives a label directly on the page,
    // true a ReadingDoc in a holder.
    bool inHolder = false;
    // May be negative: the box then starts above the document's foot and overlaps it by that many
    // pixels.
    int gapPx = 0;
};
// Has to follow the complete struct and stand outside any class or namespace;
// readingKeptInView_data uses DocPage as a column.
Q_DECLARE_METATYPE(DocPage)

class DocSheet : public TaskSheet {
public:
    // The order of steps matters. The window is sized first, because W and H are read from it; the
    // document gets its size before the box, which is measured from its foot; the page is fitted
    // last, once there is something on it to move. The screen override must already be set when a
    // DocSheet is made.
    DocSheet(const DocPage& p, const QString& html, const QString& file) : TaskSheet(QStringLiteral("DocSheet"), QString())
    {
        SetWindowRectTw(this, 0, 0, ScreenWidthTw(), ScreenHeightTw());
        const double W = WidthTw(this), H = HeightTw(this);
        SetGeometryTw(Picture1, 0, 0, W, 975);
        SetGeometryTw(Frame1, 20, 975, W, 2 * H);
        // The bar's left edge lies 395 twips in from the right. On a 960-pixel screen W is 14400,
        // which puts it at 14005 twips (934 px); on a 1024-pixel one W is 15360, which puts it at
        // 14965 (998 px). The document's right edge, 14535 twips (969 px), falls between the two.
        SetGeometryTw(VScroll1, W - 255 - 140, 975, 255, H - 2000);
        // The parent for the box. It has to be the document's parent too, since the box is placed
        // from the document's own x, y and height, which are relative to that parent.
        QWidget* on = Frame1;
        if (p.inHolder) {
            holder = new QWidget(Frame1);
            SetGeometryTw(holder, 0, 0, W, 6000);
            doc = new ReadingDoc(file, Tw(13935), holder);
            on = holder;
        } else {
            auto* l = new QLabel(html, Frame1);
            l->setTextFormat(Qt::RichText);
            l->setWordWrap(true);
            // Pins the minimum and the maximum width together, so a plain resize cannot narrow the
            // label afterwards. adjustSize then finds the height the text needs at this width.
            l->setFixedWidth(Tw(13935));
            l->adjustSize();
            doc = l;
        }
        MoveTw(doc, 600, 600);
        box = new QLineEdit(on);
        box->setGeometry(doc->x(), doc->y() + doc->height() + p.gapPx, 100, 25);
        VScroll1->setup(0, 1000, 100, 300, 0);
        // 975 twips is the top of the page, as given to Frame1 and the scroll bar above. On a
        // small screen this call narrows the document and moves the box; on a larger one it leaves
        // both alone.
        fitPageToScreen(975);
    }
    QWidget* doc = nullptr;
    QWidget* holder = nullptr;
    QLineEdit* box = nullptr;
};

// Each private slot is a test, apart from init, cleanup and the _data slots. A failed QCOMPARE or
// QVERIFY returns from the slot at once, so the lines after it may rely on what it checked.
class TestKit : public QObject {
    Q_OBJECT
private slots:
    // Runs before each row of a table, not just once per test. Tests that need another screen call
    // SetScreenOverride again themselves, and the next row starts from 1024 × 768 again.
    void init() { SetScreenOverride(QSize(1024, 768)); }
    // An empty size takes the override away.
    void cleanup() { SetScreenOverride(QSize()); }

    // A page row from its description: one run between box A (left 1500, top
    // 1500, 1500 wide) and box B (left 6000, top 3000, 1500 wide). At 15 twips
    // a pixel A ends at x 200 on the line from y 100, B starts at x 400 on the
    // line from y 200; a line is 375 twips (25 px) high.
    void placeItems_data()
    {
        // edgeX and lineTop are pixels on the page. Just one edge of the run is pinned, because
        // its width depends on the font.
        QTest::addColumn<bool>("formula");
        QTest::addColumn<int>("lean");
        QTest::addColumn<bool>("withA");
        QTest::addColumn<QString>("edge");  // which edge of the run is pinned
        QTest::addColumn<int>("edgeX");
        QTest::addColumn<int>("lineTop");
        // Dynamics tasks 5-6: words after a data label, formula before a box, a
        // formula centred between two boxes, a line standing on its own.
        QTest::newRow("words after a control") << false << int(RowItem::After) << true << "left" << 202 << 100;
        // B starts at x 400 and the gap of 30 twips is 2 px, so the run ends at 398, on B's line.
        // After A the same gap counts the other way: 200 + 2 = 202.
        QTest::newRow("formula before a control") << true << int(RowItem::Before) << true << "right" << 398 << 200;
        // Halfway between A's end at 200 and B's start at 400 is 300; the gap plays no part. The
        // two boxes stand on different lines, and the run takes A's, from y 100.
        QTest::newRow("formula between two controls") << true << int(RowItem::Between) << true << "centre" << 300 << 100;
        // Nothing to lean on: the place comes from at(300, 4500), which is 20 px across and 300 px
        // down.
        QTest::newRow("free line") << true << int(RowItem::Free) << true << "left" << 20 << 300;
        // Without A no control comes before the run, so leaning After turns to the control that
        // follows: the run ends 2 px short of B, on B's line.
        QTest::newRow("leading run leans on the next control") << false << int(RowItem::After) << false << "right" << 398
                                                               << 200;
    }
    void placeItems()
    {
        QFETCH(bool, formula);
        QFETCH(int, lean);
        QFETCH(bool, withA);
        QFETCH(QString, edge);
        QFETCH(int, edgeX);
        QFETCH(int, lineTop);
        QWidget page;
        page.resize(800, 600);
        RowKit kit;
        kit.wordsFont = PageFont();
        kit.formulaFont = PageFont();
        kit.wordsName = QStringLiteral("Words");
        const QString words = QStringLiteral("系数 p =");
        RowItem run = formula ? RowItem::Math(QStringLiteral("c_{1} (")) : RowItem::Words(words);
        run.lean = RowItem::Lean(lean);
        run.gapTw = 30;
        // A free run has no neighbour to take its place from, so it must bring its own.
        if (run.lean == RowItem::Free) run = run.at(300, 4500);
        QList<RowItem> items;
        if (withA) items << RowItem::Answer(QStringLiteral("Text1"), 0, 1500, 1500, 1500);
        items << run << RowItem::Answer(QStringLiteral("Text1"), 1, 6000, 3000, 1500);
        const QList<QWidget*> made = PlaceItems(&page, items, kit);
        QCOMPARE(made.size(), items.size());
        // PlaceItems returns one widget per item, in item order, so the run comes second when A is
        // there and first when it is not.
        QWidget* w = made[withA ? 1 : 0];
        if (!formula) QCOMPARE(qobject_cast<QLabel*>(w)->text(), words);
        const QRect g = w->geometry();
        // QRect::right() is one less than x + width, so the right edge is added up by hand to be
        // comparable with the start of the next control.
        const int x = edge == "left" ? g.left() : edge == "right" ? g.x() + g.width() : g.x() + g.width() / 2;
        // Halving an odd width or an odd space loses half a pixel, so a centred run may be one
        // pixel out; a pinned edge has to match exactly.
        QVERIFY2(std::abs(x - edgeX) <= (edge == "centre" ? 1 : 0), qPrintable(QString::number(x)));
        // The run is centred on its 25-pixel line, so a label of 21 px would stand 2 px below the
        // line's top.
        QCOMPARE(g.y(), lineTop + (25 - g.height()) / 2);
    }
    // Runs side by side touch: two before box B end at its gap, two after it
    // start at its gap; all four stand on B's line (from y 200).
    void placeItemsChainsRuns()
    {
        QWidget page;
        page.resize(800, 600);
        RowKit kit;
        kit.wordsFont = PageFont();
        kit.formulaFont = PageFont();
        RowItem second = RowItem::Words(QStringLiteral("第二段"), RowItem::Before, 30);
        const QList<QWidget*> w = PlaceItems(&page,
                                             {RowItem::Words(QStringLiteral("第一段"), RowItem::Before), second,
                                              RowItem::Answer(QStringLiteral("Text1"), 1, 6000, 3000, 1500),
                                              RowItem::Words(QStringLiteral("第三段"), RowItem::After, 45),
                                              RowItem::Math(QStringLiteral("c_{2}"))},
                                             kit);
        // The run next to the box keeps the gap: 400 less 30 twips (2 px) is 398. The run before
        // it ends exactly where this one starts.
        QCOMPARE(w[1]->x() + w[1]->width(), 398);
        QCOMPARE(w[0]->x() + w[0]->width(), w[1]->x());
        // B ends at 7500 twips, which is 500 px, and the gap of 45 twips adds 3.
        QCOMPARE(w[3]->x(), 503);
        // The last run is given neither a lean nor a gap, and so follows straight on from the run
        // before it.
        QCOMPARE(w[4]->x(), w[3]->x() + w[3]->width());
        for (int i : {0, 1, 3, 4}) QCOMPARE(w[i]->y(), 200 + (25 - w[i]->height()) / 2);
    }
    // Two runs that lean on each other: the first stands at its own place.
    void placeItemsBreaksALeaningCircle()
    {
        QWidget page;
        RowKit kit;
        kit.wordsFont = PageFont();
        // This run leans forward on the second, and the second leans back on this one, with no
        // control between them to settle either. The place set below breaks the circle: 300 twips
        // is x 20, and 1500 twips is the line from y 100.
        RowItem first = RowItem::Words(QStringLiteral("甲"), RowItem::Before);
        first.leftTw = 300;
        first.topTw = 1500;
        const QList<QWidget*> w = PlaceItems(&page, {first, RowItem::Words(QStringLiteral("乙"))}, kit);
        QCOMPARE(w[0]->x(), 20);
        QCOMPARE(w[1]->x(), w[0]->x() + w[0]->width());
        QCOMPARE(w[1]->y(), 100 + (25 - w[1]->height()) / 2);
    }
    // Controls are looked up by name among the page's descendants and made
    // when missing; either way they take their design place.
    void placeItemsFindsOrMakesControls()
    {
        QWidget page;
        auto* frame = new QWidget(&page);
        auto* box = new QLineEdit(frame);
        // The box is named but has no place yet. Being found again under its name and index is
        // what keeps it from being made twice.
        SetControlName(box, QStringLiteral("Text1"), 44);
        RowKit kit;
        const QList<QWidget*> made =
            PlaceItems(frame, {RowItem::Answer(QStringLiteral("Text1"), 44, 1500, 1500, 1095),
                               RowItem::Data(QStringLiteral("Label1"), 16, 3000, 1500, 855)},
                       kit);
        QCOMPARE(made[0], box);
        // In the frame's coordinates: 1500 twips is 100 px, the width of 1095 is 73 px, and the
        // height is one line, 375 twips or 25 px.
        QCOMPARE(box->geometry(), QRect(100, 100, 73, 25));
        auto* label = qobject_cast<QLabel*>(made[1]);
        QVERIFY(label);
        QCOMPARE(label->objectName(), QStringLiteral("Label1(16)"));
        QCOMPARE(label->geometry(), QRect(200, 100, 57, 25));
    }

    // A paragraph from 300 twips (20 px) on lines of 480 twips; the right
    // margin leaves room for `room` in the words font. Each piece is
    // "text@lineTop" or "text@lineTop@left" (twips), a control by its name.
    void textFlow_data()
    {
        using R = RowItem;
        // room is text, not a number: textFlow measures it in the words font, so the rows hold
        // whatever the font's glyph widths are.
        QTest::addColumn<QList<RowItem>>("items");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QStringList>("pieces");
        // The place 0, 0 means nothing here, as the flow decides where the box stands; its width
        // of 1500 twips (100 px) is what takes up room in the line.
        const R box = R::Answer(QStringLiteral("Text1"), 0, 0, 0, 1500);
        auto words = [](const char* s) { return R::Words(QString::fromUtf8(s)); };
        // Markov tasks 5-7: paragraphs with data labels and answer boxes in them.
        QTest::newRow("words that fit stay whole") << QList<R>{words("一二三")} << "一二三四五" << QStringList{"一二三@0@300"};
        QTest::newRow("words break where the line is full")
            << QList<R>{words("一二三四五六七")} << "一二三四五" << QStringList{"一二三四五@0@300", "六七@480@300"};
        // The room would hold "8:" as well, so a cut inside the run would fit more on the first
        // line. The whole run moves down instead.
        QTest::newRow("a run of Latin letters and digits is not cut")
            << QList<R>{words("一二三8:30")} << "一二三8:" << QStringList{"一二三@0", "8:30@480@300"};
        // The comma is the sixth character where five fit: it runs past the margin rather than
        // opening the next line.
        QTest::newRow("closing punctuation stays on its line")
            << QList<R>{words("一二三四五，六")} << "一二三四五" << QStringList{"一二三四五，@0", "六@480@300"};
        QTest::newRow("a box that fits stands in the line")
            << QList<R>{words("一"), box, words("二")} << "一二三四五六七八九十" << QStringList{"一@0", "Text1(0)@0", "二@0"};
        QTest::newRow("a box that does not fit opens the next line")
            << QList<R>{words("一二三四"), box, words("五")} << "一二三四五六七八"
            << QStringList{"一二三四@0", "Text1(0)@480@300", "五@480"};
        // Markov tasks 1-4: captions that are named labels.
        QTest::newRow("a named run stands whole")
            << QList<R>{words("一"), R::Words(QStringLiteral("二三四五"), R::After, 0).named(QStringLiteral("Label1"), 3)}
            << "一二三" << QStringList{"一@0@300", "Label1(3)@480@300"};
        // The first break drops 480 + 150 twips, to 630, and indents by 600, to 300 + 600 = 900.
        // The plain break adds one line, to 1110, and returns to the left margin at 300: the
        // indent holds for one line.
        QTest::newRow("a break indents and drops the next line")
            << QList<R>{words("一"), R::Break(600, 150), words("二"), R::Break(), words("三")} << "一二三四五"
            << QStringList{"一@0@300", "二@630@900", "三@1110@300"};
    }
    void textFlow()
    {
        QFETCH(QList<RowItem>, items);
        QFETCH(QString, room);
        QFETCH(QStringList, pieces);
        QWidget page;
        RowKit kit;
        kit.wordsFont = PageFont();
        // The flow takes its margins in twips and a font measures in pixels, so the measured room
        // is converted before it is added to the left margin.
        const double right = 300 + PxToTw(QFontMetrics(kit.wordsFont).horizontalAdvance(room));
        TextFlow flow(&page, kit, 300, right, 0);
        flow.place(items);
        // Children are listed in the order they were made, which is the reading order the pieces
        // are written in. A piece too many, such as an empty label left at a break, would show in
        // the count.
        const QList<QWidget*> made = page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(made.size(), pieces.size());
        for (int i = 0; i < pieces.size(); ++i) {
            const QStringList want = pieces[i].split(u'@');
            QWidget* w = made[i];
            auto* l = qobject_cast<QLabel*>(w);
            // A label made for plain words has no object name and is known by its text; a named
            // run or a control is known by its name.
            QCOMPARE(l && w->objectName().isEmpty() ? l->text() : w->objectName(), want[0]);
            // Lines are 480 twips, or 32 px, high here, and what stands on them is centred. The
            // piece at 630 starts from y 42.
            QCOMPARE(w->y(), Tw(want[1].toDouble()) + (32 - w->height()) / 2);
            if (want.size() > 2) QCOMPARE(w->x(), Tw(want[2].toDouble()));
        }
    }
    // Controls the page lacks come from the kit, in both a row and a flow.
    void rowControlAsksTheKit()
    {
        QWidget page;
        auto* have = new QLineEdit(&page);
        SetControlName(have, QStringLiteral("Text1"), 1);
        RowKit kit;
        QStringList asked;
        // The kit's own way to make a control. It gets the item and the parent and must return a
        // widget that already bears the name; asked records which items reached it.
        kit.control = [&](const RowItem& c, QWidget* parent) -> QWidget* {
            asked << ControlName(c.name, c.index);
            auto* made = new QLabel(parent);
            SetControlName(made, c.name, c.index);
            return made;
        };
        // Text1(1) is already on the page, so it is returned as it is, and the callback is not
        // run.
        QCOMPARE(RowControl(&page, RowItem::Answer(QStringLiteral("Text1"), 1, 0, 0, 900), kit), have);
        QWidget* made = RowControl(&page, RowItem::Data(QStringLiteral("Labdata"), 2, 0, 0, 540), kit);
        QCOMPARE(made->objectName(), QStringLiteral("Labdata(2)"));
        // Exactly one request: the lookup of Text1(1) left no trace.
        QCOMPARE(asked, QStringList{QStringLiteral("Labdata(2)")});
    }

    void twips_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("px");
        QTest::newRow("one inch") << 1440.0 << 96;
        // 5875 / 15 is 391.67, so the result is rounded to the nearest pixel; cutting it off would
        // give 391.
        QTest::newRow("button width") << 5875.0 << 392;
        QTest::newRow("fifteen") << 15.0 << 1;
        QTest::newRow("negative") << -300.0 << -20;
    }
    void twips()
    {
        QFETCH(double, twips);
        QFETCH(int, px);
        QCOMPARE(Tw(twips), px);
    }
    void screenInTwips()
    {
        // Follows from the size set in init: 1024 × 15 and 768 × 15.
        QCOMPARE(ScreenWidthTw(), 15360.0);
        QCOMPARE(ScreenHeightTw(), 11520.0);
    }
    void tallWindowIsHeldToScreen()
    {
        QWidget w;
        // Twice the screen's height is asked for, 1536 px; the window gets 768 and keeps its full
        // width.
        SetWindowRectTw(&w, 0, 0, ScreenWidthTw(), 2 * ScreenHeightTw());
        QCOMPARE(w.height(), 768);
        QCOMPARE(w.width(), 1024);
    }
    // A window placed by twips stays on the screen: its position gives way
    // where the size alone would leave part of it off the edge.
    void placedWindowStaysOnScreen_data()
    {
        QTest::addColumn<QRectF>("twips");
        QTest::addColumn<QRect>("px");
        QTest::newRow("fits as placed") << QRectF(1200, 600, 12000, 9000) << QRect(80, 40, 800, 600);
        // 14300 twips is 953 px. Placed at x 80 it would end at 1033, so x gives way to 1024 - 953
        // = 71. The bottom, 40 + 667, is on the screen, so y stays.
        QTest::newRow("runs past the right edge") << QRectF(1200, 600, 14300, 10000) << QRect(71, 40, 953, 667);
        // The same downwards: 400 + 600 passes 768, so y becomes 168.
        QTest::newRow("runs past the bottom") << QRectF(0, 6000, 9000, 9000) << QRect(0, 168, 600, 600);
        QTest::newRow("screen-sized, offset") << QRectF(40, 40, 15360, 11520) << QRect(0, 0, 1024, 768);
        // The size is cut to the screen before the position is settled, which leaves 0, 0 as the
        // one place where it fits.
        QTest::newRow("larger than the screen") << QRectF(300, 300, 20000, 20000) << QRect(0, 0, 1024, 768);
        QTest::newRow("negative position") << QRectF(-600, -300, 3000, 3000) << QRect(0, 0, 200, 200);
    }
    void placedWindowStaysOnScreen()
    {
        QFETCH(QRectF, twips);
        QFETCH(QRect, px);
        QWidget w;
        SetWindowRectTw(&w, twips.left(), twips.top(), twips.width(), twips.height());
        // pos() and size() are compared as the plain numbers they were set to; the window is not
        // shown.
        QCOMPARE(QRect(w.pos(), w.size()), px);
    }
    void controlNames()
    {
        QCOMPARE(ControlName("Command1", 3), QStringLiteral("Command1(3)"));
        QCOMPARE(ControlName("Label1"), QStringLiteral("Label1"));
    }
    void oneInstanceRebuiltAfterClose()
    {
        Probe* a = ShowForm<Probe>();
        // While the form is open, asking for it again gives the same object.
        QCOMPARE(ShowForm<Probe>(), a);
        QVERIFY(IsFormLoaded<Probe>());
        a->close();
        // Closing leaves the deletion as a posted event, and no event loop runs inside a test to
        // deliver it. Sending such events by hand destroys the form; from here on a points to
        // nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!IsFormLoaded<Probe>());
        // The new form may get the old one's address, so comparing b with a would prove nothing
        // either way.
        Probe* b = ShowForm<Probe>();
        QVERIFY(b);
        b->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A point lands on the pixel its scaled position falls in, in full colour.
    void pictureScale_data()
    {
        QTest::addColumn<QRectF>("scale");  // (x1, y1) - (x2, y2) as left, top, right, bottom
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("pixels") << QRectF() << QPointF(10, 20) << QPoint(10, 20);
        // On a picture of 100 px each unit is 10 px. x 1.05 is 10.5, in pixel 10; y is counted
        // down from the top value, (10 - 1.05) × 10 = 89.5, in pixel 89.
        QTest::newRow("y up, origin low left") << QRectF(QPointF(0, 10), QPointF(10, 0)) << QPointF(1.05, 1.05)
                                               << QPoint(10, 89);
        // x is (0.05 + 5) × 10 = 50.5, in pixel 50; y is (5 - 0.05) × 10 = 49.5, in pixel 49.
        QTest::newRow("y up, centred origin") << QRectF(QPointF(-5, 5), QPointF(5, -5)) << QPointF(0.05, 0.05)
                                              << QPoint(50, 49);
        // The scale's left value is the larger one, so x is counted back from it: (10 - 2.05) × 10
        // = 79.5, in pixel 79.
        QTest::newRow("x right to left") << QRectF(QPointF(10, 0), QPointF(0, 10)) << QPointF(2.05, 3.05)
                                         << QPoint(79, 30);
    }
    void pictureScale()
    {
        QFETCH(QRectF, scale);
        QFETCH(QPointF, point);
        QFETCH(QPoint, pixel);
        PictureBox pb;
        pb.resize(100, 100);
        // A default rectangle is null and stands for a picture left on its pixel scale. right()
        // and bottom() give back the second corner even when the width or height is negative, as
        // in the flipped scales.
        if (!scale.isNull()) pb.setScale(scale.left(), scale.top(), scale.right(), scale.bottom());
        pb.pset(point.x(), point.y(), Qt::black);
        QCOMPARE(pb.image().pixelColor(pixel), QColor(Qt::black));
        // The current point is kept in the units of the scale, not as the pixel it fell in.
        QCOMPARE(pb.current(), point);
        // Only that pixel.
        int dark = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) dark += pb.image().pixelColor(x, y) != QColor(Qt::white);
        QCOMPARE(dark, 1);
    }

    void pictureOffScaleAndNaNPointsAreIgnored()
    {
        PictureBox pb;
        pb.resize(50, 50);
        pb.setScale(0, 10, 10, 0);
        pb.cls();
        const QImage before = pb.image();
        // Two values just outside the scale of 0 to 10, two far too large to be turned into an int
        // pixel position, and one that compares false with any bound. Each is tried as x and as y,
        // beside a valid 5.
        for (double v : {-1.0, 10.5, 1e300, -1e300, std::nan("")}) {
            pb.pset(v, 5);
            pb.pset(5, v);
        }
        QCOMPARE(pb.image(), before);
    }

    void pictureDrawingStaysUntilCleared()
    {
        PictureBox pb;
        pb.resize(100, 100);
        pb.setScale(0, 10, 10, 0);
        pb.setDrawWidth(3);
        // y 5 on a scale of 10 to 0 is row 50 of 100, and a width of 3 covers the rows around it,
        // so the probe at (20, 50) lies well inside the line.
        pb.line(0, 5, 10, 5, Qt::red);
        pb.circle(5, 5, 2, Qt::blue);
        QCOMPARE(pb.image().pixelColor(20, 50), QColor(Qt::red));
        QCOMPARE(pb.image().pixelColor(70, 50).blue(), 255);  // radius 2 x-units = 20 px
        // Growing the box keeps the drawing at its old pixels; it is neither stretched to the new
        // size nor wiped.
        pb.resize(150, 150);
        QCOMPARE(pb.image().pixelColor(20, 50), QColor(Qt::red));
        pb.cls();
        QCOMPARE(pb.image().pixelColor(20, 50), QColor(Qt::white));
        // Clearing also sends the current point back to the scale's top left corner, here (0, 10).
        QCOMPARE(pb.current(), QPointF(0, 10));
        pb.line(0, 5, 10, 5, Qt::red);
        // Setting the background wipes the drawing as well: the line just drawn through this pixel
        // is gone.
        pb.setBackColor(QColor(224, 224, 224));
        QCOMPARE(pb.image().pixelColor(20, 50), QColor(224, 224, 224));
    }

    void headerLoginLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("klass");
        QTest::newRow("signed in") << QStringLiteral("测试学生") << QStringLiteral("数学一班");
        QTest::newRow("nobody signed in") << QString() << QString();
    }
    void headerLoginLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, klass);
        // LoginName and LoginClass are program-wide, and ShowLogin reads them. They are emptied at
        // the end so that later tests start with nobody signed in.
        LoginName = name;
        LoginClass = klass;
        QWidget header;
        QLabel* n = PlaceLoginLabel(&header, QStringLiteral("LblName"), 4680, 310, 1935);
        // Without a height the label gets one line, 375 twips; the class label below asks for 495.
        QLabel* c = PlaceLoginLabel(&header, QStringLiteral("LblClass"), 1680, 310, 1935, 495);
        QCOMPARE(n->objectName(), QStringLiteral("LblName"));
        QCOMPARE(n->geometry(), QRect(Tw(4680), Tw(310), Tw(1935), Tw(375)));
        QCOMPARE(c->geometry(), QRect(Tw(1680), Tw(310), Tw(1935), Tw(495)));
        QCOMPARE(n->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // Placing a label does not fill it; the text arrives with ShowLogin, which in the row with
        // nobody signed in leaves both labels empty.
        QVERIFY(n->text().isEmpty());
        ShowLogin(n, c);
        QCOMPARE(n->text(), name);
        QCOMPARE(c->text(), klass);
        LoginName.clear();
        LoginClass.clear();
    }

    // One row per kind of sheet header: the builder gives every control its
    // name, place and the look of its kind, whichever sheet asks.
    void header_data()
    {
        // In twips, from left to right as in the names below: caption, class, caption, name, three
        // buttons, score caption, score.
        const QList<int> shortLefts = {720, 1680, 3720, 4680, 7440, 9000, 10560, 12360, 13920};
        const QStringList usualNames = {"Label5(7)", "LblClass", "Label5(4)", "LblName", "Command1",
                                        "Command2", "Command3", "Label4(41)", "Label5(6)"};
        QTest::addColumn<QList<HeaderItem>>("rows");
        QTest::addColumn<QStringList>("names");  // the controls in row order
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<bool>("tall");      // the 14.25 pt bold bar of experiments 7 to 10
        QTest::addColumn<bool>("ownScore");  // the score in bold 12 pt
        QTest::addColumn<bool>("framed");
        QTest::newRow("marking sheet, usual names (experiments 4 and 5)")
            << ShortBarRows() << usualNames << shortLefts << false << false << false;
        // A sheet may rename single controls, with or without an index; the captions and places
        // stay those of the usual bar.
        QTest::newRow("marking sheet, own names (experiment 1)")
            << ShortBarRows({.generate = {"Command20", 3}, .submit = {"Command21", 1}, .lab = {"Command30"},
                             .score = {"Label5", 2}})
            << QStringList{"Label5(7)", "LblClass", "Label5(4)", "LblName", "Command20(3)", "Command21(1)",
                           "Command30", "Label4(41)", "Label5(2)"}
            << shortLefts << false << false << false;
        QTest::newRow("score with a border (experiment 6)")
            << ShortBarRows() << usualNames << shortLefts << false << false << true;
        // The rows come in another order here, the name's caption before the class's, so the lefts
        // do not rise from row to row. Code that takes controls by position depends on this order.
        QTest::newRow("reading sheet: no submit, no score (experiment 8)")
            << ReadingBarRows({"Command1", 3}, {"Command1", 1})
            << QStringList{"Label5(4)", "Label5(7)", "LblName", "LblClass", "Command1(3)", "Command1(1)"}
            << QList<int>{3720, 720, 4680, 1680, 8280, 9840} << true << false << false;
        const QStringList tallNames = {"Label1(0)", "LblClass", "Label1(1)", "LblName", "cmdCreate",
                                       "cmdTijiao", "cmdShiyanqu", "Label1(2)", "lblScore"};
        // The two rectangles are the places of the class and then the name, in twips: their lefts,
        // 1440 and 4560, come back in the second and fourth rows.
        QTest::newRow("tall bar (experiment 9)")
            << TallBarRows(QRectF(1440, 270, 1935, 375), QRectF(4560, 270, 1935, 375)) << tallNames
            << QList<int>{720, 1440, 3840, 4560, 7440, 9000, 10560, 12360, 13920} << true << false << false;
        QTest::newRow("tall bar, score in its own font (experiment 10)")
            << TallBarRows(QRectF(1560, 270, 1815, 495), QRectF(4680, 270, 1935, 375)) << tallNames
            << QList<int>{720, 1560, 3840, 4680, 7440, 9000, 10560, 12360, 13920} << true << true << false;
    }
    void header()
    {
        QFETCH(QList<HeaderItem>, rows);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, lefts);
        QFETCH(bool, tall);
        QFETCH(bool, ownScore);
        QFETCH(bool, framed);
        // Starts from the font a fresh widget has, so that size and weight are the only things
        // that differ from it.
        QFont barFont = QWidget().font();
        barFont.setPointSizeF(tall ? 14.25 : 10.5);
        barFont.setBold(tall);
        HeaderLook look{.font = barFont, .framedScore = framed};
        // scoreFont is left unset in the other rows; the score then has to take the bar's size.
        if (ownScore) {
            QFont f = QWidget().font();
            f.setPointSizeF(12);
            f.setBold(true);
            look.scoreFont = f;
        }
        QWidget bar;
        const SheetHeader h = BuildHeader(&bar, rows, look);

        // Checked before the loop, which indexes controls and names by the row number.
        QCOMPARE(h.controls.size(), names.size());
        for (int i = 0; i < rows.size(); ++i) {
            const HeaderItem& r = rows[i];
            QWidget* w = h.controls[i];
            QCOMPARE(w->objectName(), names[i]);
            QCOMPARE(w->parentWidget(), &bar);
            QCOMPARE(w->x(), Tw(lefts[i]));
            QCOMPARE(w->y(), Tw(r.top));
            // A negative width means that the control takes its size from its text, which is
            // checked for captions below; a negative height means one line of 375 twips.
            if (r.width >= 0) QCOMPARE(w->size(), QSize(Tw(r.width), Tw(r.height < 0 ? 375 : r.height)));
            // Null for a button row; the Button case casts for itself and does not use l.
            auto* l = qobject_cast<QLabel*>(w);
            switch (r.kind) {
            case HeaderItem::Caption:
                QCOMPARE(l->text(), r.text);
                // Captions are bold even on the plain bar, while the name and class below follow
                // the bar's own weight.
                QVERIFY(l->font().bold());
                QCOMPARE(l->font().pointSizeF(), barFont.pointSizeF());
                QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::black));
                QVERIFY(!l->autoFillBackground());
                if (r.width < 0) QCOMPARE(l->size(), l->sizeHint());
                break;
            case HeaderItem::UserName:
            case HeaderItem::UserClass:
                QCOMPARE(l->objectName(), r.kind == HeaderItem::UserName ? "LblName" : "LblClass");
                QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 255));
                QVERIFY(!l->autoFillBackground());
                QVERIFY(!l->wordWrap());
                QCOMPARE(l->font().bold(), tall);
                QCOMPARE(l->font().pointSizeF(), barFont.pointSizeF());
                break;
            case HeaderItem::Button: {
                auto* b = qobject_cast<QPushButton*>(w);
                QVERIFY(b);
                QCOMPARE(b->text(), r.text);
                QCOMPARE(BackColor(b), QColor(107, 171, 209));
                QCOMPARE(b->font().pointSizeF(), barFont.pointSizeF());
                // An autoDefault button in a dialog can be pressed by the Enter key from another
                // field, so the header's buttons must have it off.
                QVERIFY(!b->autoDefault());
                break;
            }
            case HeaderItem::Score:
                QVERIFY(l->text().isEmpty());
                QCOMPARE(BackColor(l), QColor(192, 192, 192));
                QVERIFY(l->autoFillBackground());
                QCOMPARE(l->alignment(), Qt::AlignCenter);
                QVERIFY(l->font().bold());
                QCOMPARE(l->font().pointSizeF(), ownScore ? 12.0 : barFont.pointSizeF());
                QCOMPARE(l->frameShape(), framed ? QFrame::Box : QFrame::NoFrame);
                break;
            }
        }
        // The font belongs to the bar itself, not just to the controls made on it.
        QCOMPARE(bar.font().pointSizeF(), barFont.pointSizeF());
    }

    // The start of an experiment window: its name, caption, the program's
    // icon, its font and the page colour behind it. Only behind it: a box in
    // the window keeps the style's own background.
    void setUpWindow_data()
    {
        QTest::addColumn<WindowLook>("look");
        QTest::addColumn<double>("points");  // 0: the application's font
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("pageColour");
        QTest::newRow("a lab in the page font") << WindowLook{} << 12.0 << false << true;
        QTest::newRow("a lab in the page font at 14 pt") << WindowLook{.font = PageFont(14)} << 14.0 << false << true;
        QTest::newRow("a lab in bold") << WindowLook{.font = BoldPageFont()} << 12.0 << true << true;
        // An empty font is not the same as leaving it out: left out, the window gets the 12-point
        // page font, as in the first row; empty, it keeps the application's font.
        QTest::newRow("a reading window in the application's font")
            << WindowLook{.font = std::nullopt} << 0.0 << false << true;
        QTest::newRow("a calculator on the style's background")
            << WindowLook{.pageColour = false} << 12.0 << false << false;
    }
    void setUpWindow()
    {
        QFETCH(WindowLook, look);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, pageColour);
        QWidget w;
        // Made before the window is set up, so the checks below show what reaches a child that is
        // already there.
        auto* box = new QLineEdit(&w);
        SetUpWindow(&w, QStringLiteral("Frmtest"), QStringLiteral("实验区"), look);
        QCOMPARE(w.objectName(), QStringLiteral("Frmtest"));
        QCOMPARE(w.windowTitle(), QStringLiteral("实验区"));
        // Icons have no equality operator; an equal cache key shows that both share the same image
        // data.
        QCOMPARE(w.windowIcon().cacheKey(), WindowIcon().cacheKey());
        const QFont app = QApplication::font();
        QCOMPARE(w.font().pointSizeF(), points > 0 ? points : app.pointSizeF());
        QCOMPARE(w.font().bold(), bold);
        // The font passes down to children, unlike the page colour, which is set in the Window
        // role while a line edit paints its background from Base.
        QCOMPARE(box->font().pointSizeF(), w.font().pointSizeF());
        const QPalette style = QApplication::palette();
        QCOMPARE(w.autoFillBackground(), pageColour);
        QCOMPARE(w.palette().color(QPalette::Window), pageColour ? QColor(192, 192, 255) : style.color(QPalette::Window));
        QCOMPARE(box->palette().color(QPalette::Base), style.color(QPalette::Base));
    }

    // A sheet takes the header's controls into its members in row order,
    // leaving out those it does not keep.
    void headerTake()
    {
        QWidget bar;
        const SheetHeader h = BuildHeader(&bar, ReadingBarRows({"Command1"}, {"Command3"}));
        QLabel *nameCaption = nullptr, *name = nullptr, *klass = nullptr;
        QPushButton *generate = nullptr, *lab = nullptr;
        // The argument order has to be the row order of the reading bar. NotKept skips the second
        // row, the class's caption, which stays on the bar without a member pointing to it.
        h.take(nameCaption, NotKept{}, name, klass, generate, lab);
        QCOMPARE(nameCaption->text(), QStringLiteral("姓名"));
        QCOMPARE(name->objectName(), QStringLiteral("LblName"));
        QCOMPARE(klass->objectName(), QStringLiteral("LblClass"));
        QCOMPARE(generate->text(), QStringLiteral("生成实验"));
        QCOMPARE(lab->objectName(), QStringLiteral("Command3"));
    }

    // Members that do not match the header's rows stop the program in every
    // build, before any member is left unset or a row past the end is read.
    // Each case runs in a child process of this test, which ends alone.
    void headerTakeMismatchStops_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("message");
        // The numbers count the members handed over, including a NotKept place, against the bar's
        // six rows.
        QTest::newRow("a member too few") << "fewer" << "a sheet header of 6 rows handed to 5 members";
        QTest::newRow("a member too many") << "more" << "a sheet header of 6 rows handed to 7 members";
        QTest::newRow("a button row taken as a label") << "kind" << "sheet header row Command3 is no QLabel";
    }
    void headerTakeMismatchStops()
    {
        QFETCH(QString, which);
        QFETCH(QString, message);
        QProcess child;
        // Keeps the child's TAKEN on standard output apart from the fatal message on standard
        // error, as the two are checked separately.
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--take-mismatched"), which});
        // Must come before the output and the exit status are read: both are complete only once
        // the child has ended.
        QVERIFY2(child.waitForFinished(60000), "the child did not end in time");
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        const QString err = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(!out.contains(QStringLiteral("TAKEN")), qPrintable(err));
        // The stop has to be an abort. A child that returned or called exit with an error code
        // would show NormalExit here.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(err.contains(message), qPrintable(err));
    }

    // On a small screen a document that runs under the page's scroll bar is
    // laid out to end left of it; a box below moves down only as far as the
    // longer document would reach it. On a 1024-pixel screen nothing moves.
    // The text is one line that just fills the document's design width, so
    // any narrower it takes two.
    void readingKeptInView_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<DocPage>("page");
        QTest::newRow("960, label, box close below") << QSize(960, 540) << DocPage{false, 0};
        // The box starts 6 px above the document's foot, and that overlap is to stay as it is once
        // the document has grown.
        QTest::newRow("960, label, box overlapping its foot") << QSize(960, 540) << DocPage{false, -6};
        // 80 px is more than the extra line takes, so the box need not move.
        QTest::newRow("960, label, room below") << QSize(960, 540) << DocPage{false, 80};
        QTest::newRow("960, document in a holder") << QSize(960, 540) << DocPage{true, 4};
        QTest::newRow("1024, label") << QSize(1024, 768) << DocPage{false, 0};
    }
    void readingKeptInView()
    {
        QFETCH(QSize, screen);
        QFETCH(DocPage, page);
        // Replaces the size set in init, and has to come before the sheet is made, since the sheet
        // reads the screen in its constructor.
        SetScreenOverride(screen);
        const QFont font = PageFont();
        const QFontMetrics fm(font);
        // The design width is 13935 twips, or 929 px; characters are added while the line stays
        // within 925, which leaves a little slack for the layout.
        QString line;
        while (fm.horizontalAdvance(line + QStringLiteral("读")) <= Tw(13935) - 4) line += QStringLiteral("读");
        const QString html = QStringLiteral("<p>%1</p>").arg(line);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(html.toUtf8());
        // The document is opened again by file name, so the text must have left this object's
        // buffer first.
        file.flush();

        // What one paragraph of that text takes at a width, laid out apart.
        auto heightAt = [&](int width) {
            QLabel l(html);
            l.setFont(font);
            l.setTextFormat(Qt::RichText);
            l.setWordWrap(true);
            return l.heightForWidth(width);
        };
        const int designW = Tw(13935), designH = heightAt(designW);

        DocSheet sheet(page, html, file.fileName());
        // Taken in the sheet's coordinates, because the bar is a child of the sheet while the
        // document sits in Frame1 or in a holder within it.
        const QPoint docAt = sheet.doc->mapTo(&sheet, QPoint(0, 0));
        const int barLeft = sheet.VScroll1->x();
        const int docTop = docAt.y(), boxTop = sheet.box->mapTo(&sheet, QPoint(0, 0)).y();
        const int designBoxTop = docTop + designH + page.gapPx;
        // On the 1024-pixel screen the document ends left of the bar, so the design's width,
        // height and box position must come out untouched.
        if (!SmallScreen()) {
            QCOMPARE(sheet.doc->width(), designW);
            QCOMPARE(sheet.doc->height(), designH);
            QCOMPARE(boxTop, designBoxTop);
            return;
        }
        // Guards the test itself: if the document did not reach the bar by design, the checks
        // after this would pass without anything having been moved.
        QVERIFY2(docAt.x() + designW > barLeft, "the design reaches under the bar");
        QVERIFY2(docAt.x() + sheet.doc->width() <= barLeft, qPrintable(QString::number(sheet.doc->width())));
        // Narrowed, but no more than needed: a document squeezed far below the design width would
        // also clear the bar.
        QVERIFY(sheet.doc->width() > designW - 100);
        QCOMPARE(sheet.doc->height(), heightAt(sheet.doc->width()));
        QVERIFY(sheet.doc->height() > designH);
        const int grown = sheet.doc->height() - designH;
        // The gap is used up before the box moves. If the document grows by 20 px, a gap of 0
        // moves the box by 20, a gap of 4 by 16 and a gap of 80 not at all; an overlap of 6 counts
        // as no gap and moves it by the full 20.
        QCOMPARE(boxTop - designBoxTop, std::max(0, grown - std::max(0, page.gapPx)));
        QCOMPARE(sheet.box->x(), sheet.doc->x());
        // The box may overlap the document's foot by no more than the design did.
        QVERIFY(boxTop >= docTop + sheet.doc->height() + std::min(0, page.gapPx));
        // A child is clipped to its parent, so a box pushed below the holder's edge would be cut
        // off; the holder has to have room for it.
        if (sheet.holder) QVERIFY(sheet.holder->geometry().contains(sheet.box->geometry()));
        // The page must reach at least down to the box's foot, or the box could not be scrolled
        // into view.
        QVERIFY(sheet.Frame1->height() >= sheet.box->mapTo(sheet.Frame1, QPoint(0, sheet.box->height())).y());
    }

    // What stands from a place down moves to start at a lower place, as a
    // whole (a holder carries its own), on a small screen only; what stands
    // above stays.
    void clearPageFrom_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("clearTw");
        QTest::addColumn<int>("shiftPx");
        // From 3000 to 3480 twips is 480, or 32 px. The next row asks for a start above 3000, and
        // nothing moves up to meet it.
        QTest::newRow("960, lower") << QSize(960, 540) << 3480.0 << 32;
        QTest::newRow("960, higher") << QSize(960, 540) << 2400.0 << 0;
        QTest::newRow("1024, lower") << QSize(1024, 768) << 3480.0 << 0;
    }
    void clearPageFrom()
    {
        QFETCH(QSize, screen);
        QFETCH(double, clearTw);
        QFETCH(int, shiftPx);
        SetScreenOverride(screen);
        struct Sheet : TaskSheet {
            // Brings clearPageFrom into this struct's public part, so the test can call it from
            // outside the class.
            Sheet() : TaskSheet(QStringLiteral("ClearSheet"), QString()) {}
            using TaskSheet::clearPageFrom;
        } sheet;
        SetGeometryTw(sheet.Frame1, 0, 975, 12000, 12000);
        // From 3000 twips (200 px) down: a holder with a box in it, a box;
        // above: a box that reaches past 3000.
        auto* above = PlaceTextBox(sheet.Frame1, QStringLiteral("Above"), -1, 600, 2700, 1000, 405);
        auto* holder = new QWidget(sheet.Frame1);
        SetGeometryTw(holder, 600, 3000, 6000, 1200);
        auto* inHolder = PlaceTextBox(holder, QStringLiteral("Inner"), -1, 0, 300, 1000, 405);
        auto* lower = PlaceTextBox(sheet.Frame1, QStringLiteral("Lower"), -1, 600, 4500, 1000, 405);
        sheet.clearPageFrom(3000, clearTw);
        // Starts at 2700 twips, 180 px, and is 27 px high, so it reaches to 207, past the limit of
        // 200. Where a control starts decides, not where it ends.
        QCOMPARE(above->y(), 180);
        QCOMPARE(holder->y(), 200 + shiftPx);
        // Relative to the holder, so it must not change: moving the inner box as well would shift
        // it twice.
        QCOMPARE(inHolder->y(), 20);
        QCOMPARE(lower->y(), 300 + shiftPx);
        QCOMPARE(holder->height(), 80);
    }

    // A document laid out again at another width stands as one made at it.
    void readingDocRelaid()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(QStringLiteral("<p>%1</p><formula>x^{2} + y^{2} = 1</formula><p>%2</p>")
                       .arg(QString(40, QChar(0x8bfb)), QString(25, QChar(0x5199)))
                       .toUtf8());
        file.flush();
        // Laid out at 600 first and then at each width in turn, so what one layout leaves behind
        // would show in the next. The last width is the first one again.
        ReadingDoc relaid(file.fileName(), 600);
        for (int width : {300, 451, 600}) {
            relaid.setWidth(width);
            ReadingDoc made(file.fileName(), width);
            QCOMPARE(relaid.size(), made.size());
            QCOMPARE(relaid.contentHeight(), made.contentHeight());
            const auto a = relaid.findChildren<QWidget*>(), b = made.findChildren<QWidget*>();
            QCOMPARE(a.size(), b.size());
            // Matching size and height could hide a part in the wrong place, so the children are
            // compared one by one; both documents make them in the order of the file.
            for (qsizetype i = 0; i < a.size(); ++i) QCOMPARE(a[i]->geometry(), b[i]->geometry());
        }
        // Two paragraphs and a formula make three children. Without this the loop above would also
        // pass for documents that laid out nothing.
        QVERIFY(relaid.findChildren<QWidget*>().size() == 3);
    }

    void messagesAreRecorded()
    {
        // Has to exist before the first message. While it does, the boxes are recorded and the
        // question gets the answer given here.
        MsgRecorder rec(MsgAnswer::No);
        MsgBox(QStringLiteral("输入有误"));
        QCOMPARE(MsgBoxEx("删除?", "删除数据", MsgKind::Question), MsgAnswer::No);
        QCOMPARE(rec.records.size(), 2);
        // A message without a title or kind gets the program's default title and the plain kind;
        // the second message shows that a title of its own is kept.
        QCOMPARE(rec.records[0].title, QStringLiteral("Lumidex"));
        QCOMPARE(rec.records[0].kind, MsgKind::Plain);
        QCOMPARE(rec.records[1].title, QStringLiteral("删除数据"));
    }
};

// Runs either the tests or, for headerTakeMismatchStops, one mismatched take in a child process.
int main(int argc, char** argv)
{
    // Comes before the QApplication below, because TakeMismatched makes its own and a process may
    // have just one at a time. Both child arguments must be there, as argv[2] names the case.
    if (argc >= 3 && std::strcmp(argv[1], "--take-mismatched") == 0) return TakeMismatched(1, argv, argv[2]);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);  // as QTEST_MAIN sets it
    TestKit t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_kit.moc"

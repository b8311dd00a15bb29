// The row kit's one-line rows: runs of words and formulas that touch each
// other on a middle line (PlaceRow, PlaceRowEndingAt), the short form of a
// row ("$" marks formula markup), the two ways a run is centred on its line,
// and the ways a flow spaces its items and lines. Places are checked against pixels worked out by hand at 15 twips a
// pixel (the 96 dpi screen the tests set).
#include "shell/twips.h"
#include "shell/ui/formula.h"
#include "shell/ui/forms.h"
#include "shell/ui/pagerows.h"
#include "shell/ui/sheetkit.h"
#include "shell/ui/textflow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(RowItem::Kind)

namespace {

// What a piece of a row shows: the words of a label, "$" and the markup of a formula.
QString Shown(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* f = qobject_cast<const FormulaView*>(w)) return u'$' + f->formula();
    return QStringLiteral("?");
}

// The page's direct children that the row made, in stacking order from the bottom.
QList<QWidget*> Made(QWidget& page, QWidget* except)
{
    QList<QWidget*> made;
    for (QObject* o : page.children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w != except) made << w;
    return made;
}

}  // namespace

class TestPageRows : public QObject {
    Q_OBJECT
private slots:
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup() { SetScreenOverride(QSize()); }

    void rowRuns_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QList<RowItem::Kind>>("kinds");
        QTest::addColumn<QStringList>("texts");
        using K = RowItem::Kind;
        QTest::newRow("words, formula, words")
            << QStringList{"设 ", "$A = \\pmat{k & 0 \\\\ 0 & k}", "，观察"}
            << QList<K>{K::WordsRun, K::FormulaRun, K::WordsRun}
            << QStringList{"设 ", "A = \\pmat{k & 0 \\\\ 0 & k}", "，观察"};
        QTest::newRow("a dollar inside words stays words")
            << QStringList{"价格 $5", "a$b"} << QList<K>{K::WordsRun, K::WordsRun} << QStringList{"价格 $5", "a$b"};
        QTest::newRow("a lone dollar is an empty formula") << QStringList{"$"} << QList<K>{K::FormulaRun}
                                                           << QStringList{""};
        QTest::newRow("no pieces") << QStringList{} << QList<K>{} << QStringList{};
    }
    void rowRuns()
    {
        QFETCH(QStringList, pieces);
        QFETCH(QList<RowItem::Kind>, kinds);
        QFETCH(QStringList, texts);
        const QList<RowItem> runs = RowRuns(pieces);
        QCOMPARE(runs.size(), kinds.size());
        for (qsizetype i = 0; i < runs.size(); ++i) {
            QCOMPARE(runs[i].kind, kinds[i]);
            QCOMPARE(runs[i].text, texts[i]);
            QCOMPARE(runs[i].lean, RowItem::After);
        }
    }

    // A row from an anchor: its first run's left edge (or its last run's
    // right edge) and the middle line in pixels, worked out from the twips
    // by hand. Runs touch; each one's middle is on the line; the row comes
    // back as the edge (twips) of the far end.
    void placeRow_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<double>("anchorTw");
        QTest::addColumn<double>("middleTw");
        QTest::addColumn<bool>("endingAt");
        QTest::addColumn<int>("anchorPx");
        QTest::addColumn<int>("middlePx");
        const QStringList mixed{"1．伸缩变换  设 ", "$A = \\pmat{k & 0 \\\\ 0 & k}", "，观察人脸图形的变化。"};
        QTest::newRow("from the left") << mixed << 840.0 << 10380.0 << false << 56 << 692;
        QTest::newRow("twips between pixels round to the nearer one") << mixed << 848.0 << 10388.0 << false << 57 << 693;
        QTest::newRow("ending at the right") << mixed << 9180.0 << 13140.0 << true << 612 << 876;
        QTest::newRow("one run of words ending at a box") << QStringList{"现有"} << 3400.0 << 23010.0 << true << 227
                                                          << 1534;
        QTest::newRow("a formula alone") << QStringList{"$="} << 5400.0 << 1275.0 << false << 360 << 85;
    }
    void placeRow()
    {
        QFETCH(QStringList, pieces);
        QFETCH(double, anchorTw);
        QFETCH(double, middleTw);
        QFETCH(bool, endingAt);
        QFETCH(int, anchorPx);
        QFETCH(int, middlePx);
        QWidget page;
        page.resize(1000, 1600);
        const double edge = endingAt ? PlaceRowEndingAt(&page, anchorTw, middleTw, pieces)
                                     : PlaceRow(&page, anchorTw, middleTw, pieces);
        const QList<QWidget*> made = Made(page, nullptr);
        QCOMPARE(made.size(), pieces.size());
        for (qsizetype i = 0; i < made.size(); ++i) {
            QCOMPARE(Shown(made[i]), pieces[i]);
            QVERIFY(made[i]->width() > 0);
            // The middle of an odd height rounds up, as w->height() / 2 does.
            QCOMPARE(made[i]->y(), middlePx - made[i]->height() / 2);
            if (i > 0) QCOMPARE(made[i]->x(), made[i - 1]->x() + made[i - 1]->width());
        }
        const int left = made.first()->x(), right = made.last()->x() + made.last()->width();
        QCOMPARE(endingAt ? right : left, anchorPx);
        QCOMPARE(edge, 15.0 * (endingAt ? left : right));
    }

    // An empty row places nothing and ends where it starts, on a whole pixel.
    void emptyRow_data()
    {
        QTest::addColumn<bool>("endingAt");
        QTest::addColumn<double>("anchorTw");
        QTest::addColumn<double>("edgeTw");
        QTest::newRow("from the left") << false << 305.0 << 300.0;
        QTest::newRow("ending at the right") << true << 7508.0 << 7515.0;
    }
    void emptyRow()
    {
        QFETCH(bool, endingAt);
        QFETCH(double, anchorTw);
        QFETCH(double, edgeTw);
        QWidget page;
        const double edge = endingAt ? PlaceRowEndingAt(&page, anchorTw, 600, QStringList{})
                                     : PlaceRow(&page, anchorTw, 600, QStringList{});
        QCOMPARE(edge, edgeTw);
        QVERIFY(Made(page, nullptr).isEmpty());
    }

    // A row behind what the page holds: its pieces go under a box already
    // there and let clicks through to it; in front, words take clicks.
    void behind_data()
    {
        QTest::addColumn<bool>("behind");
        QTest::newRow("behind") << true;
        QTest::newRow("in front") << false;
    }
    void behind()
    {
        QFETCH(bool, behind);
        QWidget page;
        auto* box = new QLineEdit(&page);
        PlaceRow(&page, 0, 600, QStringList{"系数", "$c_{1}"}, RowStyle{.behind = behind});
        const QList<QWidget*> stack = Made(page, nullptr);
        QCOMPARE(stack.size(), 3);
        QCOMPARE(stack.indexOf(box), behind ? 2 : 0);
        auto* words = page.findChild<QLabel*>();
        auto* formula = page.findChild<FormulaView*>();
        QVERIFY(words && formula);
        QCOMPARE(words->text(), QStringLiteral("系数"));
        QCOMPARE(words->testAttribute(Qt::WA_TransparentForMouseEvents), behind);
        QVERIFY(formula->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Side by side as in front: the words first, the formula touching them.
        QCOMPARE(formula->x(), words->x() + words->width());
    }

    // Three answer boxes, 100, 50 and 100 px wide (1500, 750, 1500 twips), in
    // a flow from 300 twips (20 px) on lines of 480 twips (32 px) from 1500
    // (100 px), each with a gap of 60 twips (4 px). A box is 405 twips (27
    // px) high: centred on the whole line it stands 2 px low, on a band of
    // 300 twips (20 px) 3 px high (half of -7 rounds towards zero).
    void flowStyle_data()
    {
        QTest::addColumn<bool>("gapsBefore");
        QTest::addColumn<double>("hangTw");
        QTest::addColumn<double>("bandTw");
        QTest::addColumn<double>("rightTw");
        QTest::addColumn<QList<QPoint>>("places");
        QTest::newRow("gaps before, one line") << true << 0.0 << 0.0 << 9000.0
                                               << QList<QPoint>{{20, 102}, {124, 102}, {178, 102}};
        QTest::newRow("clearance, one line") << false << 0.0 << 0.0 << 9000.0
                                             << QList<QPoint>{{24, 102}, {132, 102}, {190, 102}};
        // B would end at 2610 > 2500: it starts the next line 480 in; C too.
        QTest::newRow("gaps before, hanging lines on a band") << true << 480.0 << 300.0 << 2500.0
                                                              << QList<QPoint>{{20, 97}, {52, 129}, {52, 161}};
        // B would end at 2730: the next line starts at the margin.
        QTest::newRow("clearance wraps to the margin") << false << 0.0 << 0.0 << 2500.0
                                                       << QList<QPoint>{{24, 102}, {20, 134}, {20, 166}};
        QTest::newRow("clearance with a hang") << false << 480.0 << 0.0 << 2500.0
                                               << QList<QPoint>{{24, 102}, {52, 134}, {52, 166}};
    }
    void flowStyle()
    {
        QFETCH(bool, gapsBefore);
        QFETCH(double, hangTw);
        QFETCH(double, bandTw);
        QFETCH(double, rightTw);
        QFETCH(QList<QPoint>, places);
        QWidget page;
        page.resize(800, 600);
        RowKit kit;
        kit.wordsFont = PageFont();
        kit.lineTw = 405;
        TextFlow flow(&page, kit, 300, rightTw, 1500, 480,
                      {.gapsBefore = gapsBefore, .hangTw = hangTw, .bandTw = bandTw});
        const QString text1 = QStringLiteral("Text1");
        const double widths[3] = {1500, 750, 1500};
        QList<RowItem> items;
        for (int i = 0; i < 3; ++i) {
            RowItem box = RowItem::Answer(text1, i, 0, 0, widths[i]);
            box.gapTw = 60;
            items << box;
        }
        flow.place(items);
        for (int i = 0; i < 3; ++i) {
            auto* box = page.findChild<QLineEdit*>(ControlName(text1, i));
            QVERIFY(box);
            QCOMPARE(box->size(), QSize(int(widths[i] / 15), 27));
            QCOMPARE(box->pos(), places[i]);
        }
    }

    // A flow's first item after a move stands where the move says, with no
    // gap before it; a named words run is one label whatever its length.
    void moveToStartsALine()
    {
        QWidget page;
        RowKit kit;
        kit.wordsFont = PageFont();
        TextFlow flow(&page, kit, 300, 3000, 1500, 480, {.gapsBefore = true});
        flow.moveTo(900, 3000);
        const QString long_ = QStringLiteral("这一段文字比一行长得多，却作为一个整体的标签放在下一行的开头而不被拆开。");
        flow.place({RowItem::Words(QStringLiteral("甲")).named(QStringLiteral("Label1"), 0),
                    RowItem::Words(long_).named(QStringLiteral("Label1"), 1)});
        auto* first = page.findChild<QLabel*>(QStringLiteral("Label1(0)"));
        auto* second = page.findChild<QLabel*>(QStringLiteral("Label1(1)"));
        QVERIFY(first && second);
        QCOMPARE(first->x(), 60);
        QCOMPARE(second->text(), long_);
        QCOMPARE(second->x(), 20);  // too long for what is left: the next line, at the margin
        QCOMPARE(second->y() + second->height() / 2, first->y() + first->height() / 2 + 32);
    }

    // Words broken by the flow go on at the hang, each line a line lower,
    // every word once and in order. A run of Latin letters longer than a
    // line, or a line with no room for one character after the hang, is cut
    // where the line is full: breaking again gives no more room.
    void wordsHang_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("roomEm");  // after the hang, in widths of "甲"
        QTest::addColumn<bool>("fits");      // each piece ends left of the margin
        QTest::newRow("hanzi") << QStringLiteral("甲乙丙丁戊己庚辛壬癸子丑寅卯") << 3.5 << true;
        QTest::newRow("a Latin run longer than a line")
            << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz") << 3.5 << true;
        QTest::newRow("no room for a character after the hang") << QStringLiteral("甲乙丙丁戊己庚") << -0.5 << false;
    }
    void wordsHang()
    {
        QFETCH(QString, text);
        QFETCH(double, roomEm);
        QFETCH(bool, fits);
        QWidget page;
        RowKit kit;
        kit.wordsFont = PageFont();
        const int em = QFontMetrics(kit.wordsFont).horizontalAdvance(QStringLiteral("甲"));
        const double rightTw = 300 + 480 + roomEm * em * 15;
        TextFlow flow(&page, kit, 300, rightTw, 1500, 480, {.hangTw = 480});
        flow.text(text);
        QList<QLabel*> pieces = page.findChildren<QLabel*>();
        QVERIFY(pieces.size() >= 3);
        QCOMPARE(pieces[0]->x(), 20);
        QString joined;
        for (int i = 0; i < pieces.size(); ++i) {
            joined += pieces[i]->text();
            if (fits) QVERIFY2(pieces[i]->x() + pieces[i]->width() <= std::lround(rightTw / 15), qPrintable(pieces[i]->text()));
            if (i == 0) continue;
            QCOMPARE(pieces[i]->x(), 52);
            QCOMPARE(pieces[i]->y(), pieces[i - 1]->y() + 32);
        }
        QCOMPARE(joined, text);
        QCOMPARE(flow.y(), 1500 + 480.0 * (pieces.size() - 1));
    }

    // How a run stands on its line at 1500 twips (100 px): centred on the
    // band of 375 twips (25 px) below it, or with its middle on the line.
    // A run leaning on a box, or between two, takes the box's line.
    void centring_data()
    {
        QTest::addColumn<bool>("onMiddle");
        QTest::addColumn<int>("lean");
        QTest::addColumn<int>("leftPx");
        QTest::newRow("free run on the band") << false << int(RowItem::Free) << 20;
        QTest::newRow("free run on the middle") << true << int(RowItem::Free) << 20;
        QTest::newRow("after a box on the band") << false << int(RowItem::After) << 202;
        QTest::newRow("after a box on the middle") << true << int(RowItem::After) << 202;
        QTest::newRow("between boxes on the middle") << true << int(RowItem::Between) << -1;
    }
    void centring()
    {
        QFETCH(bool, onMiddle);
        QFETCH(int, lean);
        QFETCH(int, leftPx);
        QWidget page;
        page.resize(800, 600);
        RowKit kit;
        kit.wordsFont = PageFont();
        kit.formulaFont = PageFont();
        kit.onMiddle = onMiddle;
        RowItem run = RowItem::Math(QStringLiteral("\\frac{a}{b}"), RowItem::Lean(lean), 30);
        if (run.lean == RowItem::Free) run = run.at(300, 1500);
        // Box A ends at 3000 twips (200 px), box B starts at 6000 (400 px).
        const QList<QWidget*> made = PlaceItems(&page,
                                                {RowItem::Answer(QStringLiteral("Text1"), 0, 1500, 1500, 1500), run,
                                                 RowItem::Answer(QStringLiteral("Text1"), 1, 6000, 1500, 1500)},
                                                kit);
        QWidget* w = made[1];
        QVERIFY(w->height() > 25);  // a fraction is taller than the band: the two ways differ
        QCOMPARE(w->y(), onMiddle ? 100 - w->height() / 2 : 100 + (25 - w->height()) / 2);
        if (leftPx >= 0) QCOMPARE(w->x(), leftPx);
        else QVERIFY(std::abs(w->x() + w->width() / 2.0 - 300) <= 1);
        // The boxes stay at their design places either way.
        QCOMPARE(made[0]->geometry(), QRect(100, 100, 100, 25));
        QCOMPARE(made[2]->geometry(), QRect(400, 100, 100, 25));
    }
};

QTEST_MAIN(TestPageRows)
#include "tst_pagerows.moc"

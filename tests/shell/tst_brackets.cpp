// The tall brackets beside grids of boxes and labels, the brackets drawn as
// curves, and the bars of a determinant: one row per window that draws them.
// The ink is read back from a white page the pieces lie on.
#include "shell/twips.h"
#include "shell/ui/formula.h"
#include "shell/ui/brackets.h"
#include "shell/ui/sheetkit.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace {

// A white page for the pieces to lie on.
struct Page {
    QWidget w;
    Page()
    {
        w.resize(900, 500);
        w.setAutoFillBackground(true);
        QPalette p = w.palette();
        p.setColor(QPalette::Window, Qt::white);
        w.setPalette(p);
    }
    // Pixels of the page within r darker than `below` (grey): their left,
    // right, top and bottom (a null rectangle when none).
    QRect ink(const QRect& r, int below = 128)
    {
        const QImage img = w.grab().toImage();
        int left = -1, right = -1, top = -1, bottom = -1;
        for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
                if (qGray(img.pixel(x, y)) < below) {
                    left = left < 0 ? x : std::min(left, x);
                    right = std::max(right, x);
                    top = top < 0 ? y : std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return left < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    }
};

QFont Bold(double points)
{
    QFont f = PageFont();
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

const BracketStyle kMarkov{};
const BracketStyle kHill{.trim = 0.85, .minScale = 0.75, .maxScale = 2.0, .after = QStringLiteral(",")};
const BracketStyle kDynamics{.trim = 1.0, .minScale = 0.6, .maxScale = 2.0};

}  // namespace

Q_DECLARE_METATYPE(BracketStyle)
Q_DECLARE_METATYPE(DrawnBracketStyle)
Q_DECLARE_METATYPE(DrawnBracket)

class TestBrackets : public QObject {
    Q_OBJECT
private slots:
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup() { SetScreenOverride(QSize()); }

    // A bracket half painted in a font scaled to the grid's height.
    void bracketView_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("opening");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("heightPx");
        QTest::addColumn<double>("points");
        QTest::addColumn<BracketStyle>("style");
        QTest::addColumn<QString>("markup");
        const QString room2 = QStringLiteral("\\phantom{\\mat{0 \\\\ 0}}");
        const QString room3 = QStringLiteral("\\phantom{\\mat{0 \\\\ 0 \\\\ 0}}");
        QTest::newRow("markov P =") << "P =" << true << 3 << 96 << 12.0 << kMarkov << "P = \\left( " + room3 + " \\right.";
        QTest::newRow("markov x0 column") << "x_{0} =" << true << 3 << 72 << 12.0 << kMarkov
                                          << "x_{0} = \\left( " + room3 + " \\right.";
        QTest::newRow("markov closing") << "" << false << 3 << 96 << 12.0 << kMarkov << "\\left. " + room3 + " \\right)";
        QTest::newRow("hill key A =") << "A =" << true << 2 << 61 << 14.25 << kHill << "A = \\left( " + room2 + " \\right.";
        QTest::newRow("hill closing comma") << "" << false << 3 << 93 << 14.25 << kHill
                                            << "\\left. " + room3 + " \\right),";
        QTest::newRow("dynamics A =") << "A =" << true << 2 << 58 << 12.0 << kDynamics
                                      << "A = \\left( " + room2 + " \\right.";
        QTest::newRow("dynamics opening alone") << "" << true << 2 << 63 << 12.0 << kDynamics
                                                << "\\left( " + room2 + " \\right.";
        QTest::newRow("dynamics closing") << "" << false << 2 << 44 << 12.0 << kDynamics
                                          << "\\left. " + room2 + " \\right)";
    }
    void bracketView()
    {
        QFETCH(QString, prefix);
        QFETCH(bool, opening);
        QFETCH(int, rows);
        QFETCH(int, heightPx);
        QFETCH(double, points);
        QFETCH(BracketStyle, style);
        QFETCH(QString, markup);
        Page page;
        auto* b = new BracketView(prefix, opening, rows, heightPx, Bold(points), style, &page.w);
        b->move(300, 40);
        QCOMPARE(b->markup(), markup);
        // As tall as the grid, give or take the rounding of point sizes.
        QVERIFY2(std::abs(b->height() - heightPx) <= 4, qPrintable(QString::number(b->height())));
        const QRect ink = page.ink(b->geometry());
        QVERIFY(!ink.isNull());
        QVERIFY(ink.height() >= heightPx * 0.8);
        // The blank column is cut off: beside the grid the trimmed half leaves
        // less room than an untrimmed twin, by the style's share of the column.
        BracketStyle whole = style;
        whole.trim = 0;
        auto* u = new BracketView(prefix, opening, rows, heightPx, Bold(points), whole, &page.w);
        u->move(300, 240);
        const QRect uInk = page.ink(u->geometry());
        const int cutRoom = opening ? b->geometry().right() - ink.right() : ink.left() - b->x();
        const int wholeRoom = opening ? u->geometry().right() - uInk.right() : uInk.left() - u->x();
        const double blank = FormulaSize(QStringLiteral("\\mat{0}"), BracketFont(markup, heightPx, Bold(points), style)).width();
        QVERIFY2(std::abs(wholeRoom - cutRoom - style.trim * blank) <= 2,
                 qPrintable(QString("%1 %2 %3").arg(cutRoom).arg(wholeRoom).arg(blank)));
    }

    // However tall the grid, the font grows at most to the style's bound.
    void bracketViewBounded_data()
    {
        QTest::addColumn<BracketStyle>("style");
        QTest::newRow("markov grows 2.5 times") << kMarkov;
        QTest::newRow("hill grows twice") << kHill;
        QTest::newRow("dynamics grows twice") << kDynamics;
    }
    void bracketViewBounded()
    {
        QFETCH(BracketStyle, style);
        const QString closing = QStringLiteral("\\left. \\phantom{\\mat{0 \\\\ 0}} \\right)") + style.after;
        const double natural = FormulaSize(closing, Bold(12)).height();
        BracketView tall(QString(), false, 2, 2000, Bold(12), style, nullptr);
        BracketView flat(QString(), false, 2, 2, Bold(12), style, nullptr);
        QVERIFY(tall.height() <= natural * style.maxScale * 1.1 + 2);
        QVERIFY(tall.height() >= natural * style.maxScale * 0.9);
        QVERIFY(flat.height() >= natural * style.minScale * 0.9);
    }

    // Brackets placed around a grid: their ink stands just outside it and
    // reaches over its height. The sheets (PlaceBrackets) and experiment 7's
    // lab (PlaceScaledBrackets, three rows, the name in the text font).
    void placed_data()
    {
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("gridTw");
        QTest::newRow("plane sheet A") << false << "A" << QRectF(4200, 600, 1935, 855);
        QTest::newRow("transform3d sheet 3 rows") << false << "D" << QRectF(1560, 600, 2415, 1335);
        QTest::newRow("graphics lab D") << true << "D" << QRectF(1800, 600, 5000, 1335);
        QTest::newRow("graphics lab T") << true << "T" << QRectF(9000, 600, 2700, 1455);
    }
    void placed()
    {
        QFETCH(bool, scaled);
        QFETCH(QString, name);
        QFETCH(QRectF, gridTw);
        Page page;
        const QRect grid(QPoint(Tw(gridTw.left()), Tw(gridTw.top())), QPoint(Tw(gridTw.right()), Tw(gridTw.bottom())));
        if (scaled) {
            const QList<FormulaView*> made = PlaceScaledBrackets(&page.w, name, 3, gridTw.left(), gridTw.right(),
                                                                 gridTw.top(), gridTw.bottom(), Bold(12),
                                                                 {.minScale = 0.75, .maxScale = 2.0, .reachPx = 8});
            QCOMPARE(made.size(), 3);
            QCOMPARE(made.at(2)->formula(), name + " =");
            QVERIFY(made.at(2)->geometry().right() < grid.left());
        } else {
            PlaceBrackets(&page.w, name, gridTw.left(), gridTw.right(), gridTw.top(), gridTw.bottom());
        }
        const int gap = Tw(40);
        const QRect before = page.ink(QRect(grid.left() - 3 * gap - 20, 0, 3 * gap + 20, page.w.height()));
        const QRect after = page.ink(QRect(grid.right() + 1, 0, 3 * gap + 20, page.w.height()));
        QVERIFY(!before.isNull() && !after.isNull());
        // Beside the grid, not on it, and no farther than a few gaps.
        QVERIFY2(before.right() < grid.left() && before.right() >= grid.left() - 3 * gap,
                 qPrintable(QString("%1 vs %2").arg(before.right()).arg(grid.left())));
        QVERIFY2(after.left() > grid.right() && after.left() <= grid.right() + 3 * gap,
                 qPrintable(QString("%1 vs %2").arg(after.left()).arg(grid.right())));
        for (const QRect& ink : {before, after})
            QVERIFY2(ink.top() <= grid.top() + 2 && ink.bottom() >= grid.bottom() - 2,
                     qPrintable(QString("%1..%2 vs %3..%4").arg(ink.top()).arg(ink.bottom()).arg(grid.top()).arg(grid.bottom())));
    }

    // A bracket drawn as a curve, in the numbers of each window that draws
    // one. Where its ink lies comes from the Bézier curve itself: a curve
    // from an end to the other whose control points stand c out passes, at
    // the middle of its band, c/2 out (quadratic) or 3c/4 out (cubic, two
    // control points). A stroke is as wide as its pen there; a crescent
    // reaches from its outer curve to its inner one.
    void drawn_data()
    {
        QTest::addColumn<DrawnBracketStyle>("style");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<DrawnBracket>("bracket");
        QTest::addColumn<QString>("prefix");
        const DrawnBracketStyle lab3d{.pen = 2};
        const DrawnBracketStyle hill{.pen = 1.5};
        const DrawnBracketStyle solver{.filled = true, .pen = 0};
        const DrawnBracketStyle grid{.curve = DrawnBracketStyle::Cubic, .filled = true, .pen = 0.8};
        // Experiment 10's lab: 2 pixels in, bowed out by 12 at most.
        QTest::newRow("3D lab opening") << lab3d << QSize(41, 115)
                                        << DrawnBracket{.opening = true, .tip = 13, .bottom = 115, .inset = 2, .bow = 24}
                                        << "";
        QTest::newRow("3D lab closing") << lab3d << QSize(49, 115)
                                        << DrawnBracket{.opening = false, .tip = 31, .bottom = 115, .inset = 2, .bow = 24}
                                        << "";
        // Experiment 2's calculator: the grid's rectangle, control points 1.2 brackets' widths out.
        QTest::newRow("Hill calculator opening") << hill << QSize(60, 70)
                                                 << DrawnBracket{.opening = true, .tip = 18, .top = 4, .bottom = 66, .bow = 9.6}
                                                 << "";
        QTest::newRow("Hill calculator closing") << hill << QSize(60, 70)
                                                 << DrawnBracket{.opening = false, .tip = 42, .top = 4, .bottom = 66, .bow = 9.6}
                                                 << "";
        // Experiment 3's calculator: "B=(" over the span 36..54, a crescent 3% in.
        QTest::newRow("linear systems calculator B= (")
            << solver << QSize(57, 249)
            << DrawnBracket{.opening = true, .tip = 54, .bottom = 249, .inset = 249 * 0.03, .bow = 18, .innerBow = 18 - 2 * 2.988}
            << "B=";
        QTest::newRow("linear systems calculator )")
            << solver << QSize(57, 249)
            << DrawnBracket{.opening = false, .tip = 9, .bottom = 249, .inset = 249 * 0.03, .bow = 18, .innerBow = 18 - 2 * 2.988}
            << "";
        // Experiment 3's sheet: the answer grids' crescents, 16 pixels wide.
        QTest::newRow("linear systems sheet (") << grid << QSize(16, 240)
                                                << DrawnBracket{.opening = true, .tip = 13.6, .bottom = 240, .inset = 1,
                                                                .bow = 11.2, .innerBow = 8}
                                                << "";
        QTest::newRow("linear systems sheet )") << grid << QSize(16, 240)
                                                << DrawnBracket{.opening = false, .tip = 2.4, .bottom = 240, .inset = 1,
                                                                .bow = 11.2, .innerBow = 8}
                                                << "";
    }
    void drawn()
    {
        QFETCH(DrawnBracketStyle, style);
        QFETCH(QSize, size);
        QFETCH(DrawnBracket, bracket);
        QFETCH(QString, prefix);
        Page page;
        const QPoint at(300, 40);
        auto* view = new DrawnBracketView(style, [bracket](const QWidget&) { return bracket; }, &page.w, prefix);
        view->setGeometry(QRect(at, size));
        QVERIFY(view->testAttribute(Qt::WA_TransparentForMouseEvents));
        const double out = bracket.opening ? -1 : 1;
        const double share = style.curve == DrawnBracketStyle::Cubic ? 0.75 : 0.5;
        const double outer = bracket.tip + out * share * bracket.bow;
        const double inner = style.filled ? bracket.tip + out * share * bracket.innerBow : outer;
        const double halfPen = style.pen / 2;
        // The bracket's own columns: right of where a prefix ends.
        const int from = at.x() + int(std::floor(bracket.tip - bracket.bow - 1));
        const QRect columns(std::max(at.x(), from), at.y(), at.x() + size.width() - std::max(at.x(), from), size.height());
        const int middle = at.y() + int((bracket.top + bracket.bottom) / 2);
        const QRect row = page.ink(QRect(columns.left(), middle, columns.width(), 1));
        QVERIFY(!row.isNull());
        const double left = at.x() + std::min(outer, inner) - halfPen, right = at.x() + std::max(outer, inner) + halfPen;
        QVERIFY2(std::abs(row.left() - left) <= 1.5 && std::abs(row.right() + 1 - right) <= 1.5,
                 qPrintable(QString("ink %1..%2, curve %3..%4").arg(row.left()).arg(row.right() + 1).arg(left).arg(right)));
        // From one end to the other, the ends `inset` inside the band; the
        // thin ends of a crescent are told by their faintest tint.
        const QRect all = page.ink(columns, 250);
        const double top = at.y() + bracket.top + bracket.inset, bottom = at.y() + bracket.bottom - bracket.inset;
        QVERIFY2(std::abs(all.top() - top) <= 1 + halfPen && std::abs(all.bottom() + 1 - bottom) <= 1 + halfPen,
                 qPrintable(QString("ink %1..%2, ends %3..%4").arg(all.top()).arg(all.bottom() + 1).arg(top).arg(bottom)));
        // A prefix stands left of the bow, centred on the height.
        const QRect before = page.ink(QRect(at.x(), at.y(), std::max(0, from - at.x()), size.height()));
        QCOMPARE(before.isNull(), prefix.isEmpty());
        if (!prefix.isEmpty()) {
            const double end = at.x() + bracket.tip - bracket.bow - 2;
            QVERIFY2(before.right() + 1 <= end, qPrintable(QString("%1 vs %2").arg(before.right() + 1).arg(end)));
            QVERIFY2(std::abs(before.center().y() - middle) <= 4, qPrintable(QString::number(before.center().y())));
        }
    }

    // The bars of experiment 1's determinants: two pixels of black centred on x.
    void bar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<double>>("xTopBottomTw");
        QTest::addColumn<QRect>("px");
        QTest::newRow("lab determinant left") << "Line1" << 0 << QList<double>{7080, 120, 960} << QRect(471, 8, 2, 56);
        QTest::newRow("lab result right") << "Line1" << 2 << QList<double>{11160, 2760, 3600} << QRect(743, 184, 2, 56);
        QTest::newRow("calculator left") << "Line1" << -1 << QList<double>{840, 360, 1680} << QRect(55, 24, 2, 88);
        QTest::newRow("calculator right") << "Line2" << -1 << QList<double>{3600, 360, 1680} << QRect(239, 24, 2, 88);
    }
    void bar()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QList<double>, xTopBottomTw);
        QFETCH(QRect, px);
        Page page;
        QWidget* b = PlaceBar(&page.w, name, index, xTopBottomTw[0], xTopBottomTw[1], xTopBottomTw[2]);
        QCOMPARE(b->objectName(), index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
        QCOMPARE(b->geometry(), px);
        QCOMPARE(page.ink(QRect(0, 0, page.w.width(), page.w.height())), px);
    }
};

QTEST_MAIN(TestBrackets)
#include "tst_brackets.moc"

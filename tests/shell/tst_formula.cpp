/*
 * Exercises the parsing, measuring and painting of formula markup, and the FormulaView widget that
 * shows it. Sizes are judged against each other or against plain text rather than fixed pixel
 * counts, so the tests do not hang on the exact metrics of one font. Painting is judged from
 * pixels: Render draws black on white, and Dark and InkRows then find where the ink lies. The
 * markup in kExamples is shared by the scaling test, the parsing test and the picture sheet.
 * Functions ending in _data fill the rows that the test of the same name fetches one at a time.
 */
#include "shell/ui/formula.h"
#include "testkit.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

// Qt substitutes another family if this one is not installed, so measurements are comparable only
// within one run. Every measurement and its counterpart must use the same font.
QFont PageFont12()
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPointSizeF(12);
    return f;
}

QImage Render(const QString& markup, const QFont& font)
{
    // The size is rounded up to whole pixels so that a partly covered last row or column is kept:
    // 20.3 by 14.1 gives an image of 21 by 15.
    QSizeF s = FormulaSize(markup, font);
    QImage img(int(std::ceil(s.width())), int(std::ceil(s.height())), QImage::Format_RGB32);
    // A new QImage holds uninitialised memory, so without the fill stray values could count as
    // ink.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    PaintFormula(p, QPointF(0, 0), markup, font);
    // The painter must let go of the image before it is handed back.
    p.end();
    return img;
}

// Antialiased edges count as ink only from about half coverage: black at 60% on white gives grey
// 102, which is dark, while 40% gives 153, which is not. The point must lie inside the image.
bool Dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

// The rows, from the top, in which some pixel of columns [x0, x1) is dark.
std::pair<int, int> InkRows(const QImage& img, int x0, int x1)
{
    // Both stay -1 when the columns hold no ink, which callers detect with a test for >= 0.
    int first = -1, last = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = std::max(0, x0); x < std::min(x1, img.width()); ++x)
            if (Dark(img, x, y)) {
                // The first inked row is set once, while the last is overwritten by each later
                // one.
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

// In C++ source four backslashes reach the parser as two, the row break. The strings are UTF-8
// because some hold Chinese text, so they must be read with fromUtf8.
const char* const kExamples[] = {
    "D = \\vmat{a & b \\\\ c & d}",
    "\\alpha = \\pmat{a \\\\ c}, \\beta = \\pmat{b \\\\ d}",
    "y = x^{2} + 1",
    "y = \\frac{1}{x}",
    "y = e^{x}",
    "y = \\sqrt{x}",
    "A^{-1} = \\frac{1}{|A|} A^{*}",
    "A = \\pmat{1 & 2 \\\\ 0 & 3}",
    "B = \\bmat{1 & -2 & 0 \\\\ -3 & 4 & -15 \\\\ 0 & 0.33 & -1}",
    "\\int_{a}^{b} f(x) dx",
    "x_{1}, x_{2}, \\cdots",
    "\\sum_{i=1}^{n} a_{i} x_{i} \\ne 0, \\lambda \\le \\mu \\ge \\pi \\to \\infty",
    "x(k+1) = A \\cdot x(k), k \\times 2",
    "\\left( \\frac{a}{b} \\right) \\left[ x \\right] \\left| \\frac{1}{2} \\right| \\left\\{ \\mat{1 \\\\ 2} \\right\\}",
    "f(x) = \\cases{x^{2} & x \\ge 0 \\\\ -x & x < 0}",
    "\\frac{x^{2}}{m^{2}} + \\frac{y^{2}}{n^{2}} = 1",
    "a_{1}x^{2} + b_{1}xy + c_{1}y^{2} = 1",
    "ax \\equiv 1 (\\mod 26), \\text{其中} k = 1",
    "\\sqrt{\\frac{1}{2}} \\overline{AB} \\vec{v}_{1} \\Lambda \\Sigma \\Omega \\theta \\sigma \\varphi \\omega \\gamma \\delta",
    "P = \\pmat{p_{11} & \\cdots & p_{1n} \\\\ \\vdots & \\ddots & \\vdots \\\\ p_{n1} & \\cdots & p_{nn}}",
    "设二阶行列式 D = \\vmat{1 & 2 \\\\ 3 & 4} = -2",
    "x^{2}_{1} + \\lambda^{k} v_{1} \\quad A = \\left( \\phantom{\\mat{0 \\\\ 0 \\\\ 0}} \\right.",
};

}  // namespace

class TestFormula : public QObject {
    Q_OBJECT
private slots:
    // A formula that should need more room than another, in height or in width.
    void sizes_data()
    {
        QTest::addColumn<QString>("larger");
        QTest::addColumn<QString>("smaller");
        // True compares heights, false compares widths; the other dimension is not looked at.
        QTest::addColumn<bool>("tall");
        QTest::newRow("3 rows over 2") << "\\pmat{1 \\\\ 2 \\\\ 3}" << "\\pmat{1 \\\\ 2}" << true;
        QTest::newRow("3 columns over 2") << "\\bmat{1 & 2 & 3}" << "\\bmat{1 & 2}" << false;
        QTest::newRow("fraction over numerator") << "\\frac{1}{x}" << "1" << true;
        QTest::newRow("nested fraction") << "\\frac{1}{\\frac{1}{x}}" << "\\frac{1}{x}" << true;
        QTest::newRow("determinant 2 rows") << "\\vmat{a & b \\\\ c & d}" << "a b" << true;
        QTest::newRow("integral limits") << "\\int_{a}^{b}" << "\\int" << true;
        QTest::newRow("sum limits") << "\\sum_{i=1}^{n}" << "\\sum" << true;
        // Both sides hold the same three characters, so any difference in width comes from the
        // smaller script.
        QTest::newRow("script smaller than text") << "x22" << "x^{22}" << false;
        QTest::newRow("radical over radicand") << "\\sqrt{x}" << "x" << false;
        // The same characters again: between two operands the minus gets space around it, at the
        // start it does not.
        QTest::newRow("binary minus spaced") << "1-2" << "-12" << false;
        QTest::newRow("blank is a thin space") << "f(x) dx" << "f(x)dx" << false;
        QTest::newRow("tall parentheses") << "\\left( \\frac{1}{x} \\right)" << "(x)" << true;
        QTest::newRow("cases rows") << "\\cases{1 \\\\ 2}" << "\\cases{1}" << true;
    }
    void sizes()
    {
        QFETCH(QString, larger);
        QFETCH(QString, smaller);
        QFETCH(bool, tall);
        // Markup that fails to parse is still measured, as plain text, so without these two checks
        // a comparison could pass for the wrong reason.
        QVERIFY(FormulaParses(larger));
        QVERIFY(FormulaParses(smaller));
        QSizeF a = FormulaSize(larger, PageFont12());
        QSizeF b = FormulaSize(smaller, PageFont12());
        // The width margin is the smaller one because a row may differ by no more than a thin
        // space.
        if (tall)
            QVERIFY2(a.height() > b.height() + 2, qPrintable(QString("%1 vs %2").arg(a.height()).arg(b.height())));
        else
            QVERIFY2(a.width() > b.width() + 0.5, qPrintable(QString("%1 vs %2").arg(a.width()).arg(b.width())));
    }

    void sizeFollowsFont()
    {
        QFont big = PageFont12();
        big.setPointSizeF(24);
        for (const char* m : kExamples) {
            QSizeF a = FormulaSize(QString::fromUtf8(m), big), b = FormulaSize(QString::fromUtf8(m), PageFont12());
            // Doubling the point size should about double both dimensions; 1.6 leaves slack for
            // rounding in the font. A formula 50 wide at 12 pt must be over 80 wide at 24 pt.
            QVERIFY2(a.width() > 1.6 * b.width() && a.height() > 1.6 * b.height(), m);
        }
    }

    void examplesParse()
    {
        for (const char* m : kExamples) QVERIFY2(FormulaParses(QString::fromUtf8(m)), m);
    }

    // Markup that does not parse shows as plain text: never a crash, always some room.
    void malformed_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<bool>("parses");
        QTest::newRow("open fraction") << "\\frac{1}{" << false;
        QTest::newRow("fraction without arguments") << "\\frac" << false;
        QTest::newRow("stray close") << "a}b" << false;
        QTest::newRow("unclosed group") << "{{x" << false;
        QTest::newRow("unclosed matrix") << "\\pmat{a & b" << false;
        QTest::newRow("unknown command") << "\\foo{x}" << false;
        QTest::newRow("lone backslash") << "x\\" << false;
        QTest::newRow("script without argument") << "x^" << false;
        QTest::newRow("double superscript") << "x^{2}^{3}" << false;
        QTest::newRow("left without right") << "\\left( x" << false;
        QTest::newRow("right without left") << "x \\right)" << false;
        QTest::newRow("bad delimiter") << "\\left< x \\right>" << false;
        QTest::newRow("row break outside matrix") << "a \\\\ b" << false;
        QTest::newRow("ampersand outside matrix") << "a & b" << false;
        QTest::newRow("unclosed text") << "\\text{abc" << false;
        // The braces balance here and in the next row, so only the depth can make them fail. The
        // third row nests through arguments without braces, which a count of open braces alone
        // would not notice.
        QTest::newRow("deep nesting") << QString(5000, '{') + QString(5000, '}') << false;
        QTest::newRow("deep matrices") << QString("\\pmat{").repeated(300) + QString(300, '}') << false;
        QTest::newRow("deep bare arguments") << QString("\\sqrt").repeated(20000) + "x" << false;
        // Empty markup parses, yet it must still be given a width and height above zero.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blank") << "   " << true;
        QTest::newRow("empty matrix") << "\\pmat{}" << true;
        QTest::newRow("trailing row break") << "\\bmat{1 & 2 \\\\ 3 \\\\}" << true;
        QTest::newRow("ragged rows") << "\\vmat{1 \\\\ 2 & 3 & 4}" << true;
        QTest::newRow("script on nothing") << "^{2}x" << true;
        QTest::newRow("empty fraction") << "\\frac{}{}" << true;
        QTest::newRow("escaped braces") << "\\{ x \\}" << true;
        QTest::newRow("unicode operators") << "a × b ≤ c − d · e" << true;
    }
    void malformed()
    {
        QFETCH(QString, markup);
        QFETCH(bool, parses);
        QCOMPARE(FormulaParses(markup), parses);
        QSizeF s = FormulaSize(markup, PageFont12());
        QVERIFY(std::isfinite(s.width()) && std::isfinite(s.height()));
        // The upper bound also covers the longest row: 20000 times \sqrt plus x is 100001
        // characters, so they must average under 10 pixels each.
        QVERIFY(s.width() > 0 && s.height() > 0 && s.width() < 1e6);
        QImage img = Render(markup, PageFont12());
        QVERIFY(!img.isNull() || markup.isEmpty());
        if (!parses) {  // the raw markup, at the width of plain text
            QFontMetricsF fm(PageFont12());
            QVERIFY(std::abs(s.width() - fm.horizontalAdvance(markup)) < 6);
        }
    }

    void viewResizesToFormula()
    {
        FormulaView v(QStringLiteral("x"));
        v.setFont(PageFont12());
        // The widget is never shown and has no layout, so its size here comes from itself. Each
        // setter must resize at once, as the size is read straight after it.
        QSize one = v.size();
        QCOMPARE(one, v.sizeHint());
        v.setFormula(QStringLiteral("A = \\pmat{1 \\\\ 2 \\\\ 3}"));
        QCOMPARE(v.formula(), QStringLiteral("A = \\pmat{1 \\\\ 2 \\\\ 3}"));
        QVERIFY(v.height() > 2 * one.height());
        QVERIFY(v.width() > one.width());
        QCOMPARE(v.size(), v.sizeHint());
        QFont big = PageFont12();
        big.setPointSizeF(20);
        // Taken after the formula was changed, so the growth checked below is due to the font
        // alone.
        QSize before = v.size();
        v.setFont(big);
        QVERIFY(v.height() > before.height() && v.width() > before.width());
        QCOMPARE(v.size(), v.sizeHint());
    }

    void viewPaintsInItsColour()
    {
        FormulaView v(QStringLiteral("\\vmat{1 & 2 \\\\ 3 & 4}"));
        v.setFont(PageFont12());
        v.setColor(QColor(255, 0, 0));
        QImage img = v.grab().toImage();
        bool red = false;
        for (int y = 0; y < img.height() && !red; ++y)
            for (int x = 0; x < img.width() && !red; ++x) {
                QColor c = img.pixelColor(x, y);
                // The limits are loose because antialiased edges blend with the background. One
                // nearly pure, nearly opaque pixel is enough, and it ends both loops.
                red = c.alpha() > 200 && c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        QVERIFY(red);
    }

    // The delimiters are drawn beside the grid and as tall as it.
    void delimitersDrawn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("closing");
        QTest::newRow("parentheses") << "pmat" << true;
        QTest::newRow("brackets") << "bmat" << true;
        QTest::newRow("bars") << "vmat" << true;
        QTest::newRow("brace") << "cases" << false;
    }
    void delimitersDrawn()
    {
        QFETCH(QString, kind);
        QFETCH(bool, closing);
        const QString cells = QStringLiteral("{1 & 2 \\\\ 3 & 4 \\\\ 5 & 6}");
        QFont f = PageFont12();
        // The same cells without delimiters: whatever the other image has in extra width belongs
        // to the delimiters.
        double bare = FormulaSize("\\mat" + cells, f).width();
        QImage img = Render("\\" + kind + cells, f);
        // With an image 60 wide and a bare grid of 40, a pair gets 10 on each side, while a lone
        // brace gets all 20 on the left.
        double side = (img.width() - bare) / (closing ? 2 : 1);
        QVERIFY(side > 4);
        // One column is held back so that ink of the grid is not taken for the delimiter. As side
        // is above 4, at least three columns remain.
        auto [top, bottom] = InkRows(img, 0, int(side) - 1);
        auto [gridTop, gridBottom] = Render("\\mat" + cells, f).isNull() ? std::pair{0, 0} : InkRows(Render("\\mat" + cells, f), 0, 1000);
        QVERIFY(top >= 0);
        // Heights of ink are compared, not positions, because the two images need not place the
        // grid at the same row.
        QVERIFY2(bottom - top >= gridBottom - gridTop, qPrintable(QString("%1..%2 vs %3..%4").arg(top).arg(bottom).arg(gridTop).arg(gridBottom)));
        if (closing) {
            auto [rt, rb] = InkRows(img, img.width() - int(side) + 1, img.width());
            QVERIFY(rt >= 0 && rb - rt >= gridBottom - gridTop);
        }
    }

    // The bar of a fraction stands on the axis: level with the middle of the minus sign.
    void fractionBarOnAxis()
    {
        QFont f = PageFont12();
        QImage img = Render(QStringLiteral("\\frac{1}{2}"), f);
        int cx = img.width() / 2;
        std::vector<int> full;
        for (int y = 0; y < img.height(); ++y) {
            int dark = 0;
            for (int x = 0; x < img.width(); ++x) dark += Dark(img, x, y);
            // Only rows with more than half their columns dark count as the bar: at a width of 12
            // that takes 7 dark pixels.
            if (dark > img.width() / 2) full.push_back(y);
        }
        QVERIFY(!full.empty());
        QVERIFY(Dark(img, cx, full.front()));
        // Measured from the baseline, since the two images differ in height. A bar at row 14 with
        // the baseline at 20 gives -6; a minus on rows 9 and 10 with the baseline at 15 gives
        // -5.5, which is within the 1.5 allowed.
        double bar = full.front() - FormulaBaseline(QStringLiteral("\\frac{1}{2}"), f);
        QImage minus = Render(QStringLiteral("-"), f);
        auto [mt, mb] = InkRows(minus, 0, minus.width());
        double minusMid = (mt + mb) / 2.0 - FormulaBaseline(QStringLiteral("-"), f);
        QVERIFY2(std::abs(bar - minusMid) <= 1.5, qPrintable(QString("%1 vs %2").arg(bar).arg(minusMid)));
    }

    // A sheet of examples at 12 pt, for looking at (LUMIDEX_SHOTS).
    void sheet()
    {
        QWidget w;
        w.setStyleSheet(QStringLiteral("background: white;"));
        auto* grid = new QGridLayout(&w);
        int r = 0;
        for (const char* m : kExamples) {
            auto* label = new QLabel(QString::fromUtf8(m));
            label->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 8));
            grid->addWidget(label, r, 0);
            auto* v = new FormulaView(QString::fromUtf8(m));
            v->setFont(PageFont12());
            // Set after the font, on which the size hint depends; it keeps the layout from
            // squeezing the formula. The grid hands label and view to w, which deletes them.
            v->setMinimumSize(v->sizeHint());
            grid->addWidget(v, r, 1);
            ++r;
        }
        w.show();
        // This is the only check here: the pictures are for the eye, and a wrong layout does not
        // fail the test.
        QVERIFY(Exposed(&w));
        Shot(&w, QStringLiteral("formula_sheet"));
        QFont big = PageFont12();
        big.setPointSizeF(28);
        FormulaView zoom(QStringLiteral("D = \\vmat{a & b \\\\ c & d}, A = \\pmat{1 & 2 \\\\ 0 & 3}, "
                                        "y = \\sqrt{x} + \\frac{1}{x}, \\int_{a}^{b} f(x) dx, \\left\\{ \\mat{1 \\\\ 2} \\right]"));
        zoom.setFont(big);
        zoom.setStyleSheet(QStringLiteral("background: white;"));
        zoom.setAutoFillBackground(true);
        Shot(&zoom, QStringLiteral("formula_zoom"));
    }
};

// Widgets and fonts need a running QApplication, which this main creates.
QTEST_MAIN(TestFormula)
#include "tst_formula.moc"

/*
 * Runs a calculator whose results follow the typing: a 2 x 2 by 2 x 7 product, a 3 x 3 determinant
 * and adjugate, that same matrix times a 3 x 4 one, and a table reduced by a modulus. A changed
 * box signals mult2, onText2Change or modAll, which check the entries, read them as CalcValue and
 * write the results to labels. Section 3 takes m_m from section 2, so detAdj3 has to run before
 * mult3 when that matrix changes. The constructor places each section from left to right, then
 * connects the signals.
 */
#include "experiments/hill/frmjisuanqi.h"

#include "shell/twips.h"
#include "shell/ui/screenfit.h"
#include "shell/ui/brackets.h"
#include "shell/ui/colours.h"
#include "shell/ui/enterkeys.h"
#include "shell/ui/entrycheck.h"
#include "shell/ui/forms.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/sheetkit.h"

#include <QPainter>

namespace {
// In twips; the pitch leaves 480 − 375 = 105 between one row of boxes and the next.
constexpr double kRowPitch = 480;
constexpr double kCellHeight = 375;
constexpr double kBracketWidth = 150;

// Row tops of the four sections.
constexpr double kTop1 = 960, kTop2 = 2640, kTop3 = 4680, kTop4 = 6720;

QString overflowTip() { return QStringLiteral("结果超出能精确显示的范围"); }
}

void Frmjisuanqi::bracket(double leftTw, double topTw, double rightTw, double bottomTw)
{
    // Kept in pixels, since the rectangles are used only for painting.
    m_brackets.push_back(QRect(QPoint(Tw(leftTw), Tw(topTw)), QPoint(Tw(rightTw), Tw(bottomTw))));
}

Frmjisuanqi::Frmjisuanqi(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("Frmjisuanqi"), QStringLiteral("计算器"), {.pageColour = false});
    resize(Tw(14145), Tw(8760));
    // The lambda reads m_brackets when the window is painted, so it can be installed before the
    // grids below add their rectangles.
    PaintBehindControls(this, [this](QPainter& p) { paintBrackets(p); });

    // Numbers the signs in the order they are placed; a sign inserted between two others shifts
    // the index of those after it.
    int formulaIndex = 0;
    // A sign between the grids, centred on the given row band.
    auto sign = [&](const QString& markup, double leftTw, double midTw) {
        FormulaView* f = PlaceFormula(this, QStringLiteral("Formula1"), formulaIndex++, markup, leftTw, 0);
        // The height is known only once the formula exists, so it is placed at the top first and
        // then centred on midTw.
        f->move(f->x(), Tw(midTw) - f->height() / 2);
        return f;
    };
    auto box = [&](const QString& name, int index, double leftTw, double topTw, double widthTw) {
        QLineEdit* t = PlaceTextBox(this, name, index, leftTw, topTw, widthTw, kCellHeight);
        t->setAlignment(Qt::AlignCenter);
        return t;
    };
    auto cell = [&](int index, double leftTw, double topTw, double widthTw) {
        QLabel* l = PlaceLabel(this, QStringLiteral("Label1"), index, QStringLiteral("0"), leftTw, topTw, widthTw,
                               kCellHeight);
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignCenter);
        // Label1 is shared out by index: 0..13 the first product, 14 the determinant, 15..23 the
        // adjugate, 24..32 the repeated matrix, 33..44 the second product, 45..56 the remainders.
        Label1[index] = l;
        return l;
    };
    // A grid of rows x cols cells in brackets; returns the right edge (twips).
    auto grid = [&](double leftTw, double topTw, int rows, int cols, double pitchTw, double widthTw,
                    const std::function<void(int, int, double, double)>& place) {
        double inner = leftTw + kBracketWidth + 30;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) place(i, j, inner + j * pitchTw, topTw + i * kRowPitch);
        // The last column adds its width, not a pitch. For the first grid, at 360 with two
        // columns, inner is 540, innerRight 540 + 660 + 600 = 1800, and the returned edge 1980.
        double innerRight = inner + (cols - 1) * pitchTw + widthTw;
        double bottom = topTw + (rows - 1) * kRowPitch + kCellHeight;
        bracket(leftTw, topTw - 60, innerRight + 30 + kBracketWidth, bottom + 60);
        return innerRight + 30 + kBracketWidth;
    };

    // Section 1: ( A ) ( B ) = ( AB ).
    double mid1 = kTop1 + (kRowPitch + kCellHeight) / 2;
    double x = grid(360, kTop1, 2, 2, 660, 600, [&](int i, int j, double l, double t) {
        Text1[2 * i + j] = box(QStringLiteral("Text1"), 2 * i + j, l, t, 600);
    });
    x = grid(x + 120, kTop1, 2, 7, 660, 600, [&](int i, int j, double l, double t) {
        // Text1 holds both factors row by row: 0..3 the 2 x 2 matrix, 4..17 the 2 x 7 one, which
        // is how mult2 splits them.
        Text1[7 * i + 4 + j] = box(QStringLiteral("Text1"), 7 * i + 4 + j, l, t, 600);
    });
    sign(QStringLiteral("="), x + 120, mid1);
    // Starts at 7500 and its right bracket ends at 13680, so wider cells here soon need a window
    // wider than 14145.
    grid(x + 480, kTop1, 2, 7, 840, 780, [&](int i, int j, double l, double t) { cell(7 * i + j, l, t, 780); });

    // Section 2: A = ( M ), |A| = det, A* = ( adjugate ).
    double mid2 = kTop2 + kRowPitch + kCellHeight / 2;
    sign(QStringLiteral("A ="), 360, mid2);
    x = grid(1020, kTop2, 3, 3, 780, 690, [&](int i, int j, double l, double t) {
        Text2[3 * i + j] = box(QStringLiteral("Text2"), 3 * i + j, l, t, 690);
    });
    sign(QStringLiteral(","), x + 30, mid2);
    FormulaView* detSign = sign(QStringLiteral("|A| ="), x + 360, mid2);
    // The rest of the row depends on the width of the rendered sign, so the position is read back
    // from the widget.
    x = PxToTw(detSign->geometry().right()) + 60;
    cell(14, x, kTop2 + kRowPitch, 1500)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The comma follows the determinant's digits (see detAdj3).
    m_detComma = sign(QStringLiteral(","), x, mid2);
    placeDetComma();
    x += 1560;
    FormulaView* adjSign = sign(QStringLiteral("A^{*} ="), x + 330, mid2);
    x = PxToTw(adjSign->geometry().right()) + 120;
    grid(x, kTop2, 3, 3, 1080, 1020, [&](int i, int j, double l, double t) { cell(3 * i + 15 + j, l, t, 1020); });

    // Section 3: ( M ) ( N ) = ( MN ), M repeated from section 2.
    double mid3 = kTop3 + kRowPitch + kCellHeight / 2;
    x = grid(360, kTop3, 3, 3, 720, 600, [&](int i, int j, double l, double t) { cell(3 * i + 24 + j, l, t, 600); });
    x = grid(x + 120, kTop3, 3, 4, 780, 690, [&](int i, int j, double l, double t) {
        // Text2 runs through three sections: 0..8 the 3 x 3 matrix, 9..20 its right-hand factor,
        // 21..32 the table. onText2Change chooses the work by these ranges.
        Text2[4 * i + 9 + j] = box(QStringLiteral("Text2"), 4 * i + 9 + j, l, t, 690);
    });
    sign(QStringLiteral("="), x + 120, mid3);
    grid(x + 480, kTop3, 3, 4, 1080, 1020, [&](int i, int j, double l, double t) { cell(4 * i + 33 + j, l, t, 1020); });

    // Section 4: ( table ) mod m = ( remainders ). Its boxes take what
    // deciphering reduces, an adjugate's entry times an inverse element
    // (down to −1600), whole with its sign.
    double mid4 = kTop4 + kRowPitch + kCellHeight / 2;
    x = grid(360, kTop4, 3, 4, 855, 765, [&](int i, int j, double l, double t) {
        Text2[4 * i + 21 + j] = box(QStringLiteral("Text2"), 4 * i + 21 + j, l, t, 765);
    });
    FormulaView* modSign = sign(QStringLiteral("\\text{mod}"), x + 150, mid4);
    x = PxToTw(modSign->geometry().right()) + 90;
    Text3 = box(QStringLiteral("Text3"), -1, x, kTop4 + kRowPitch, 690);
    Text3->setText(QStringLiteral("26"));
    sign(QStringLiteral("="), x + 810, mid4);
    grid(x + 1170, kTop4, 3, 4, 900, 840, [&](int i, int j, double l, double t) { cell(4 * i + 45 + j, l, t, 840); });

    Label2 = PlaceLabel(this, QStringLiteral("Label2"), -1, QString(), 360, kTop4 + 2 * kRowPitch + kCellHeight + 240);
    SetForeColor(Label2, kRed);
    Label2->hide();

    // The table gets its zeros here because clearAll resets only boxes 0..20; the signals are not
    // connected yet, so nothing is computed.
    for (int i = 0; i < 33; ++i)
        if (i >= 21) Text2[i]->setText(QStringLiteral("0"));

    for (int i = 0; i < 18; ++i) connect(Text1[i], &QLineEdit::textChanged, this, [this] { mult2(); });
    for (int i = 0; i < 33; ++i) connect(Text2[i], &QLineEdit::textChanged, this, [this, i] { onText2Change(i); });
    connect(Text3, &QLineEdit::textChanged, this, [this] { modAll(); });

    clearAll();
}

void Frmjisuanqi::paintBrackets(QPainter& p) const
{
    // Strokes in the window's text colour, bowed out past the rectangle.
    const DrawnBracketStyle style{.pen = 1.5};
    const QColor ink = palette().color(QPalette::WindowText);
    const double w = Tw(kBracketWidth) - 2;
    for (const QRect& r : m_brackets) {
        const double top = r.top(), bottom = r.bottom();
        PaintDrawnBracket(p, {.opening = true, .tip = r.left() + w, .top = top, .bottom = bottom, .bow = w * 1.2}, style,
                          ink);
        PaintDrawnBracket(p, {.opening = false, .tip = r.right() - w, .top = top, .bottom = bottom, .bow = w * 1.2}, style,
                          ink);
    }
}

void Frmjisuanqi::placeDetComma()
{
    QLabel* det = Label1[14];
    // The comma stands after the digits, but no further right than the label's edge when the text
    // is wider than the label. It needs a new call whenever the determinant's text changes.
    int textWidth = det->fontMetrics().horizontalAdvance(det->text());
    m_detComma->move(det->x() + std::min(textWidth, det->width()) + Tw(30), m_detComma->y());
}

void Frmjisuanqi::showValue(QLabel* label, const CalcValue& v, bool signedForm)
{
    const QString text = signedForm ? CalcSignedText(v) : CalcGeneralText(v);
    // Fifteen digits do not fit a cell in the page's type: smaller type, else
    // shortened with every digit in the tool tip.
    ShowNumberText(label, text);
    // Set after ShowNumberText, so that a tool tip given there does not replace this one.
    if (text == CalcOverflowText()) label->setToolTip(overflowTip());
}

void Frmjisuanqi::clearAll()
{
    // The boxes are reset without recomputing: every result simply shows 0.
    for (QLineEdit* t : Text1) {
        // Without the blocker, each box that changes would run mult2 on a half-reset set of
        // entries.
        QSignalBlocker b(t);
        t->setText(QStringLiteral("0"));
    }
    for (int i = 0; i <= 20; ++i) {
        QSignalBlocker b(Text2[i]);
        Text2[i]->setText(QStringLiteral("0"));
    }
    for (QLabel* l : Label1) ShowNumberText(l, QStringLiteral("0"));
    m_a.fill(mpz_class(0));
    m_b.fill(mpz_class(0));
    m_ab.fill(mpz_class(0));
    // mult3 uses m_m as stored instead of reading the boxes again, so it has to return to 0
    // together with them.
    m_m.fill(mpz_class(0));
    m_adj.fill(mpz_class(0));
    m_n.fill(mpz_class(0));
    m_mn.fill(mpz_class(0));
    placeDetComma();
}

void Frmjisuanqi::mult2()
{
    // Checked before anything is stored, so a refused entry leaves both factors and the shown
    // product as they were.
    if (RefuseTooLarge(Boxes(Text1), this)) return;
    for (int i = 0; i < 4; ++i) m_a[i] = ReadCalcValue(Text1[i]->text());
    for (int i = 0; i < 14; ++i) m_b[i] = ReadCalcValue(Text1[i + 4]->text());
    m_ab = Mult2(m_a, m_b);
    for (int i = 0; i < 14; ++i) showValue(Label1[i], m_ab[i], false);
}

void Frmjisuanqi::detAdj3()
{
    for (int i = 0; i < 9; ++i) {
        m_m[i] = ReadCalcValue(Text2[i]->text());
        showValue(Label1[24 + i], m_m[i], true);
    }
    showValue(Label1[14], Det3(m_m), true);
    // Follows the new determinant text, whose width decides the position.
    placeDetComma();
    m_adj = Adj3(m_m);
    for (int i = 0; i < 9; ++i) showValue(Label1[15 + i], m_adj[i], true);
}

void Frmjisuanqi::mult3()
{
    // Reads only the right-hand factor; m_m is the matrix last read by detAdj3.
    for (int i = 0; i < 12; ++i) m_n[i] = ReadCalcValue(Text2[9 + i]->text());
    m_mn = Mult3(m_m, m_n);
    for (int i = 0; i < 12; ++i) showValue(Label1[33 + i], m_mn[i], true);
}

void Frmjisuanqi::modAll()
{
    if (RefuseTooLarge(Boxes(Text2).mid(21, 12), this)) return;
    CalcValue m = ReadCalcValue(Text3->text());
    ModulusCheck check = CheckModulus(m);
    if (check != ModulusCheck::Ok) {
        // The remainders stay as they were until the modulus is usable again.
        SetCaption(Label2, ModulusMessage(check));
        Label2->show();
        BringIntoView(Label2);
        return;
    }
    Label2->hide();
    // Reached only with a modulus that passed CheckModulus, which is what allows *m. Table box t
    // has its remainder 24 places on in Label1: 21 goes to 45, 32 to 56.
    for (int t = 21; t <= 32; ++t) showValue(Label1[t + 24], ModValue(ReadCalcValue(Text2[t]->text()), *m), false);
}

void Frmjisuanqi::onText2Change(int index)
{
    // A number beyond a double stops what it feeds: M the determinant, the
    // adjugate and the product; N the product; the table its remainders.
    // The modulus box has its own message (modAll).
    const QList<QLineEdit*> boxes = Boxes(Text2);
    if (index <= 8) {
        // Returning here also skips mult3, which would otherwise multiply by the earlier matrix.
        if (RefuseTooLarge(boxes.mid(0, 9), this)) return;
        detAdj3();
    }
    // Not an else: box 4 runs detAdj3 and then mult3, box 12 only mult3. If the right-hand factor
    // is refused, the determinant and adjugate are already updated and the product stays.
    if (index <= 20) {
        if (RefuseTooLarge(boxes.mid(9, 12), this)) return;
        mult3();
    }
    if (index >= 21) modAll();
}

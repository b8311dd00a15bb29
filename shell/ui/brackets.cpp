/*
 * Puts large brackets and bars around grids in three ways: formulas at natural size, formulas
 * whose font is scaled to the grid, and curves drawn with a painter path. The formula kinds rely
 * on an invisible column of zeros that makes the bracket grow; its width is then overlapped or cut
 * away so the bracket sits close to the grid. The placing functions take grid edges in twips and
 * work in pixels, and each piece must have its final font and size before it is positioned.
 */
#include "shell/ui/brackets.h"

#include "shell/twips.h"
#include "shell/ui/formula.h"
#include "shell/ui/forms.h"
#include "shell/ui/sheetkit.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

QString BracketRoom(int rows)
{
    QStringList cells;
    for (int i = 0; i < rows; ++i) cells << QStringLiteral("0");
    return QStringLiteral("\\mat{%1}").arg(cells.join(QStringLiteral(" \\\\ ")));
}

// The left and right delimiters must come in pairs, so the side that is not wanted gets a dot,
// which draws nothing. A closing bracket ignores the name.
QString BracketMarkup(const QString& name, bool opening, int rows)
{
    const QString room = QStringLiteral("\\phantom{%1}").arg(BracketRoom(rows));
    if (!opening) return QStringLiteral("\\left. %1 \\right)").arg(room);
    // Name and room go in with one two-argument call, so a percent sign and digit inside the name
    // are not taken for a placeholder.
    return name.isEmpty() ? QStringLiteral("\\left( %1 \\right.").arg(room)
                          : QStringLiteral("%1 = \\left( %2 \\right.").arg(name, room);
}

namespace {

// A bracket's formula in the page font, at its natural size.
QWidget* BracketPiece(QWidget* parent, const QString& markup, const RowStyle& style)
{
    auto* f = new FormulaView(QString(), parent);
    f->setFont(PageFont());
    f->setFormula(markup);
    f->adjustSize();
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (style.behind) f->lower();
    return f;
}

// The opening bracket ends gapTw before the grid and the closing one starts
// gapTw after it; the blank column that gives a bracket its height (blankPx
// wide) would stand between bracket and grid, so they reach over it.
void PlacePair(QWidget* open, QWidget* close, double leftTw, double rightTw, double middleTw, double blankPx)
{
    const double gap = 40;
    // Needs the final width of the opening piece. At 15 twips per pixel, a grid starting at 600
    // puts the bracket's end at Tw(560) = 37; with a width of 30 and a blank of 10 the widget
    // starts at 17 and its last 10 pixels overlap the gap and the grid.
    CentreOnMiddle(open, Tw(leftTw - gap) - open->width() + blankPx, middleTw);
    CentreOnMiddle(close, Tw(rightTw + gap) - blankPx, middleTw);
}

}  // namespace

double PlaceBrackets(QWidget* parent, const QString& name, double leftTw, double rightTw, double topTw,
                     double bottomTw, const RowStyle& style)
{
    const QFont font = PageFont();
    const double needPx = Tw(bottomTw - topTw) + 6;
    int rows = 2;
    // The font stays at page size, so height grows in steps of one row, from 2 until it covers the
    // grid or reaches the limit. A limit of 2 or less still gives 2 rows.
    while (rows < style.maxBracketRows && FormulaSize(BracketMarkup(name, true, rows), font).height() < needPx)
        ++rows;
    const double blank = FormulaSize(QStringLiteral("\\mat{0}"), font).width();
    auto* open = BracketPiece(parent, BracketMarkup(name, true, rows), style);
    auto* close = BracketPiece(parent, BracketMarkup(QString(), false, rows), style);
    PlacePair(open, close, leftTw, rightTw, (topTw + bottomTw) / 2, blank);
    // Read back after placement, so the caller gets the real right edge in twips and can continue
    // the row from there.
    return PxToTw(close->x() + close->width());
}

QFont BracketFont(const QString& markup, double heightPx, const QFont& font, const BracketStyle& style)
{
    QFont f = font;
    const double natural = FormulaSize(markup, font).height();
    // With a natural height of 50 and 80 wanted, a 12 point font becomes 19.2 points if the limits
    // allow a factor of 1.6. The font must be set in points, since pointSizeF is -1 for one set in
    // pixels. A formula without height leaves it unchanged.
    if (natural > 0) f.setPointSizeF(f.pointSizeF() * std::clamp(heightPx / natural, style.minScale, style.maxScale));
    return f;
}

BracketView::BracketView(const QString& prefix, bool opening, int rows, int heightPx, const QFont& font,
                         const BracketStyle& style, QWidget* parent)
    : QWidget(parent), m_opening(opening)
{
    const QString room = QStringLiteral("\\phantom{%1}").arg(BracketRoom(rows));
    const QString open = QStringLiteral("\\left( %1 \\right.").arg(room);
    // Unlike the name in BracketMarkup, the prefix gets no equals sign added here.
    m_markup = !opening          ? QStringLiteral("\\left. %1 \\right)%2").arg(room, style.after)
               : prefix.isEmpty() ? open
                                  : prefix + u' ' + open;
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The bracket must reach over every row of the grid, whose spacing the
    // page fixes: the formula's size follows that height.
    m_font = BracketFont(m_markup, heightPx, font, style);
    // Measured in the scaled font, so it must follow BracketFont. With a trim of 0.5 and a column
    // 20 pixels wide, 10 are cut, and a formula 45.2 wide gets a widget of 37.
    m_cut = style.trim * FormulaSize(BracketRoom(rows), m_font).width();
    const QSizeF s = FormulaSize(m_markup, m_font);
    resize(std::max(1, int(std::ceil(s.width() - m_cut)) + 1), int(std::ceil(s.height())) + 1);
}

void BracketView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    // The blank column lies left of a closing bracket, so shifting the formula pushes the cut part
    // out of the widget. For an opening bracket it lies on the right, where the narrower widget
    // clips it.
    PaintFormula(p, QPointF(m_opening ? 0 : -m_cut, 0), m_markup, m_font);
}

QList<FormulaView*> PlaceScaledBrackets(QWidget* parent, const QString& name, int rows, double leftTw,
                                       double rightTw, double topTw, double bottomTw, const QFont& font,
                                       const BracketStyle& style)
{
    // Only the bare closing bracket is measured, so the name cannot influence the scale, and both
    // sides share the resulting font.
    const QFont scaled =
        BracketFont(BracketMarkup(QString(), false, rows), Tw(bottomTw - topTw) + style.reachPx, font, style);
    // Whole pixels of the blank column: the boxes these brackets hug are
    // placed on whole pixels too.
    const double blank = std::floor(FormulaSize(QStringLiteral("\\mat{0}"), scaled).width());
    auto view = [&](const QString& markup, const QFont& f) {
        auto* v = new FormulaView(QString(), parent);
        v->setFont(f);
        v->setFormula(markup);
        v->adjustSize();
        v->setAttribute(Qt::WA_TransparentForMouseEvents);
        v->lower();
        return v;
    };
    FormulaView* open = view(BracketMarkup(QString(), true, rows), scaled);
    FormulaView* close = view(BracketMarkup(QString(), false, rows), scaled);
    const double middle = (topTw + bottomTw) / 2;
    PlacePair(open, close, leftTw, rightTw, middle, blank);
    // The label is a view of its own so that it keeps the unscaled font. It reaches 30 twips into
    // the opening bracket's box.
    FormulaView* label = view(name + QStringLiteral(" ="), font);
    CentreOnMiddle(label, open->x() - label->width() + Tw(30), middle);
    return {open, close, label};
}

QWidget* PlaceBar(QWidget* parent, const QString& name, int index, double xTw, double topTw, double bottomTw)
{
    auto* bar = new QWidget(parent);
    SetControlName(bar, name, index);
    // A plain QWidget does not paint its palette's background unless asked to.
    bar->setAutoFillBackground(true);
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, Qt::black);
    bar->setPalette(p);
    // Height is the difference of two rounded edges, so the bar ends exactly at Tw(bottomTw);
    // rounding the length alone could miss it by a pixel.
    bar->setGeometry(Tw(xTw) - 1, Tw(topTw), 2, Tw(bottomTw) - Tw(topTw));
    return bar;
}

void PaintDrawnBracket(QPainter& p, const DrawnBracket& b, const DrawnBracketStyle& style, const QColor& ink)
{
    const double out = b.opening ? -1 : 1;
    const double top = b.top + b.inset, bottom = b.bottom - b.inset;
    const double middle = (b.top + b.bottom) / 2;
    const double upper = b.top + (b.bottom - b.top) * 0.25, lower = b.top + (b.bottom - b.top) * 0.75;
    // From one end to the other (down or back up), the control points `bow` out.
    auto curve = [&](QPainterPath& path, double bow, bool down) {
        // The curve does not reach its control points. With a bow of 8 its middle lies 4 pixels
        // out for the quadratic form and 6 for the cubic one.
        const double x = b.tip + out * bow;
        const double to = down ? bottom : top;
        if (style.curve == DrawnBracketStyle::Quadratic) path.quadTo(x, middle, b.tip, to);
        else path.cubicTo(x, down ? upper : lower, x, down ? lower : upper, b.tip, to);
    };
    QPainterPath path;
    path.moveTo(b.tip, top);
    curve(path, b.bow, true);
    // The way back with a different bow closes a crescent that is pointed at both ends and
    // thickest in the middle.
    if (style.filled) curve(path, b.innerBow, false);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen of width 0 would still draw a one-pixel line, so a filled shape without a pen drops
    // its outline.
    if (style.filled && style.pen <= 0) p.setPen(Qt::NoPen);
    else p.setPen(QPen(ink, style.pen));
    p.setBrush(style.filled ? QBrush(ink) : QBrush(Qt::NoBrush));
    p.drawPath(path);
}

DrawnBracketView::DrawnBracketView(const DrawnBracketStyle& style, Place place, QWidget* parent, const QString& prefix)
    : QWidget(parent), m_style(style), m_place(std::move(place)), m_prefix(prefix)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DrawnBracketView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Asked for at each paint, so the bracket follows the widget's current geometry without being
    // told of a resize.
    const DrawnBracket b = m_place(*this);
    if (b.opening && !m_prefix.isEmpty()) {
        QFont f = font();
        f.setPointSizeF(m_style.prefixPoints);
        f.setItalic(true);
        p.setFont(f);
        p.setPen(Qt::black);
        // The text ends 2 pixels short of the control points, which lie further out than the curve
        // itself.
        p.drawText(QRectF(0, 0, b.tip - b.bow - 2, height()), Qt::AlignRight | Qt::AlignVCenter, m_prefix);
    }
    PaintDrawnBracket(p, b, m_style);
}

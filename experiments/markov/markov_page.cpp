#include "experiments/markov/markov_page.h"

#include "shell/twips.h"
#include "shell/ui/formula.h"
#include "shell/ui/forms.h"
#include "shell/ui/readingdoc.h"
#include "shell/ui/sheetkit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace markov {

Bracket::Bracket(const QString& prefix, bool opening, int rows, int heightPx, const QFont& font, QWidget* parent)
    : QWidget(parent), m_font(font), m_opening(opening)
{
    const QString room = QStringLiteral("\\phantom{%1}").arg(BracketRoom(rows));
    m_markup = opening ? QStringLiteral("%1 \\left( %2 \\right.").arg(prefix, room)
                       : QStringLiteral("\\left. %1 \\right)").arg(room);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The bracket must reach over every row of the grid, whose spacing the
    // page fixes: the formula's size follows that height.
    const QSizeF natural = FormulaSize(m_markup, m_font);
    if (natural.height() > 0) {
        const double factor = std::clamp(heightPx / natural.height(), 0.6, 2.5);
        m_font.setPointSizeF(m_font.pointSizeF() * factor);
    }
    m_cut = 0.9 * FormulaSize(BracketRoom(rows), m_font).width();
    const QSizeF s = FormulaSize(m_markup, m_font);
    resize(std::max(1, int(std::ceil(s.width() - m_cut)) + 1), int(std::ceil(s.height())) + 1);
}

void Bracket::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    PaintFormula(p, QPointF(m_opening ? 0 : -m_cut, 0), m_markup, m_font);
}

double FrameGrid(QWidget* parent, const QString& name, int index, const QString& prefix,
                 const QList<QWidget*>& cells, int rows, int cols, double leftTw, double topTw, double cellTw,
                 double rowTw, const QFont& font)
{
    const double height = rows * rowTw;
    auto* open = new Bracket(prefix, true, rows, Tw(height), font, parent);
    SetControlName(open, name, index);
    MoveTw(open, leftTw, topTw);
    CentreOn(open, topTw, height);
    double x = leftTw + WidthTw(open) + 20;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            QWidget* c = cells.value(i * cols + j);
            if (!c) continue;
            MoveTw(c, x + j * cellTw + (cellTw - WidthTw(c)) / 2, topTw);
            CentreOn(c, topTw + i * rowTw, rowTw);
        }
    x += cols * cellTw + 20;
    auto* close = new Bracket(QString(), false, rows, Tw(height), font, parent);
    MoveTw(close, x, topTw);
    CentreOn(close, topTw, height);
    return x + WidthTw(close);
}

double BoxWidthFor(const QFont& font, const QString& widest, double atLeastTw)
{
    return std::max(atLeastTw, PxToTw(QFontMetrics(font).horizontalAdvance(widest) + 12));
}

QLabel* TextLabel(QWidget* parent, const QString& name, int index, const QString& text, const QFont& font)
{
    QLabel* l = PlaceLabel(parent, name, index, text, 0, 0);
    l->setFont(font);
    l->adjustSize();
    return l;
}

void CentreOn(QWidget* w, double topTw, double heightTw)
{
    w->move(w->x(), Tw(topTw) + (Tw(heightTw) - w->height()) / 2);
}

} // namespace markov

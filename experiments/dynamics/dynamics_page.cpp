/*
 * Builds the drawn parts of the pages: a formula widget that sizes itself once from its markup, a
 * preset bracket, and a helper that lines widgets up with a row of boxes.
 */
#include "experiments/dynamics/dynamics_page.h"

#include "shell/twips.h"
#include "shell/ui/formula.h"
#include "shell/ui/brackets.h"
#include "shell/ui/pagerows.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace dyn {

Fragment::Fragment(const QString& markup, const QFont& font, QWidget* parent)
    : QWidget(parent), m_markup(markup), m_font(font)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QSizeF s = FormulaSize(m_markup, m_font);
    // Rounding up before adding the pixel leaves room for soft edges: a width of 20.3 becomes 22.
    resize(std::max(1, int(std::ceil(s.width())) + 1), int(std::ceil(s.height())) + 1);
}

void Fragment::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    PaintFormula(p, QPointF(0, 0), m_markup, m_font);
}

QWidget* Bracket(const QString& prefix, bool opening, int rows, int heightPx, const QFont& font, QWidget* parent)
{
    static const BracketStyle kStyle{.trim = 1.0, .minScale = 0.6, .maxScale = 2.0};
    return new BracketView(prefix, opening, rows, heightPx, font, kStyle, parent);
}

void CentreOn(QWidget* w, int x, bool rightEdge, double topTw, double heightTw)
{
    // Uses w's present width, so w must have its final size before this call.
    w->move(rightEdge ? x - w->width() : x, BandCentredTop(w, topTw, heightTw));
}

}  // namespace dyn

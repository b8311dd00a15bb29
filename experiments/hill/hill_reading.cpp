#include "experiments/hill/hill_reading.h"

#include "shell/ui/formula.h"
#include "shell/ui/readingdoc.h"

#include <QPainter>
#include <algorithm>

namespace {
QString bracketMarkup(bool opening, int rows)
{
    const QString room = QStringLiteral("\\phantom{%1}").arg(BracketRoom(rows));
    return opening ? QStringLiteral("A = \\left( %1 \\right.").arg(room)
                   : QStringLiteral("\\left. %1 \\right),").arg(room);
}
}  // namespace

BracketHalf::BracketHalf(bool opening, int rows, int heightPx, const QFont& font, QWidget* parent)
    : QWidget(parent), m_markup(bracketMarkup(opening, rows)), m_font(font), m_opening(opening)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The brackets must reach over all rows of key labels, whose spacing is
    // fixed by the page: the formula's size follows that height.
    const QSizeF natural = FormulaSize(m_markup, m_font);
    if (natural.height() > 0) {
        const double factor = std::clamp(heightPx / natural.height(), 0.75, 2.0);
        m_font.setPointSizeF(m_font.pointSizeF() * factor);
    }
    // The phantom column only gives the bracket its height; its blank width
    // is cut off, so the bracket stands close to the key labels.
    m_cut = 0.85 * FormulaSize(BracketRoom(rows), m_font).width();
    const QSizeF s = FormulaSize(m_markup, m_font);
    resize(std::max(1, int(std::ceil(s.width() - m_cut)) + 1), int(std::ceil(s.height())) + 1);
}

void BracketHalf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    PaintFormula(p, QPointF(m_opening ? 0 : -m_cut, 0), m_markup, m_font);
}

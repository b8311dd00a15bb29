#include "experiments/dynamics/dynamics_page.h"

#include "shell/twips.h"
#include "shell/ui/formula.h"
#include "shell/ui/readingdoc.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace dyn {

namespace {
QString Room(int rows) { return QStringLiteral("\\phantom{%1}").arg(BracketRoom(rows)); }
}  // namespace

Fragment::Fragment(const QString& markup, int rows, int heightPx, const QFont& font, QWidget* parent)
    : QWidget(parent), m_font(font)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const bool framed = markup.contains(QStringLiteral("\\room"));
    m_markup = QString(markup).replace(QStringLiteral("\\room"), Room(std::max(rows, 1)));
    if (framed && heightPx > 0) {
        // The brackets must reach over the framed rows, whose spacing the page
        // fixes: the fragment's size follows that height.
        const QSizeF natural = FormulaSize(m_markup, m_font);
        if (natural.height() > 0) {
            const double factor = std::clamp(heightPx / natural.height(), 0.6, 2.0);
            m_font.setPointSizeF(m_font.pointSizeF() * factor);
        }
    }
    const double room = framed ? FormulaSize(Room(std::max(rows, 1)), m_font).width() : 0;
    const QString trimmed = m_markup.trimmed();
    const QString opener = QStringLiteral("\\left. ") + Room(std::max(rows, 1));
    m_cutLeft = trimmed.startsWith(opener) ? room : 0;
    const double cutRight = trimmed.endsWith(Room(std::max(rows, 1)) + QStringLiteral(" \\right.")) ? room : 0;
    const QSizeF s = FormulaSize(m_markup, m_font);
    resize(std::max(1, int(std::ceil(s.width() - m_cutLeft - cutRight)) + 1), int(std::ceil(s.height())) + 1);
}

void Fragment::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    PaintFormula(p, QPointF(-m_cutLeft, 0), m_markup, m_font);
}

void CentreOn(QWidget* w, int x, bool rightEdge, double topTw, double heightTw)
{
    w->move(rightEdge ? x - w->width() : x, Tw(topTw) + (Tw(heightTw) - w->height()) / 2);
}

}  // namespace dyn

#include "shell/ui/formula.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

// Placeholder layout: the markup as plain text until the real engine lands.
QSizeF FormulaSize(const QString& markup, const QFont& font)
{
    QFontMetricsF fm(font);
    return {fm.horizontalAdvance(markup) + 2, fm.height() + 2};
}

void PaintFormula(QPainter& p, const QPointF& topLeft, const QString& markup, const QFont& font)
{
    p.save();
    p.setFont(font);
    QFontMetricsF fm(font);
    p.drawText(topLeft + QPointF(1, 1 + fm.ascent()), markup);
    p.restore();
}

FormulaView::FormulaView(const QString& markup, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFormula(markup);
}

void FormulaView::setFormula(const QString& markup)
{
    m_markup = markup;
    resize(sizeHint());
    update();
}

void FormulaView::setColor(const QColor& c)
{
    m_color = c;
    update();
}

QSize FormulaView::sizeHint() const { return FormulaSize(m_markup, font()).toSize() + QSize(1, 1); }

void FormulaView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(m_color);
    PaintFormula(p, QPointF(0, 0), m_markup, font());
}

void FormulaView::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange) resize(sizeHint());
    QWidget::changeEvent(e);
}

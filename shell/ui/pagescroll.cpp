#include "shell/ui/pagescroll.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

PageScrollBar::PageScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setTracking(false);
}

PageScrollBar::~PageScrollBar()
{
    if (m_hooked) qApp->removeEventFilter(this);
}

void PageScrollBar::setup(int min, int max, int smallChange, int largeChange, int value)
{
    // The range is set quietly; only the value reports a change (unless the
    // caller blocked signals to set up a page without moving it).
    const bool wasBlocked = blockSignals(true);
    setRange(min, max);
    setSingleStep(smallChange);
    setPageStep(largeChange);
    blockSignals(wasBlocked);
    setValue(value);
}

bool PageScrollBar::armed() const { return m_hooked; }

bool PageScrollBar::applyWheel(const QWheelEvent* e)
{
    if (e->modifiers() != Qt::NoModifier || e->buttons() != Qt::NoButton) return false;
    const QPoint d = e->angleDelta();
    if (d.x() != 0) return false;
    if (d.y() == 120) {
        triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    }
    if (d.y() == -120) {
        triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    }
    return false;
}

void PageScrollBar::focusInEvent(QFocusEvent* e)
{
    // Only one hook per bar, however often the focus is reported.
    if (!m_hooked) {
        qApp->installEventFilter(this);
        m_hooked = true;
    }
    QScrollBar::focusInEvent(e);
}

void PageScrollBar::focusOutEvent(QFocusEvent* e)
{
    if (m_hooked) {
        qApp->removeEventFilter(this);
        m_hooked = false;
    }
    QScrollBar::focusOutEvent(e);
}

void PageScrollBar::wheelEvent(QWheelEvent* e)
{
    // Reached only when not armed, or forwarded by the filter: Qt's own
    // scrolling of a hovered bar is not wanted.
    e->accept();
}

bool PageScrollBar::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::Wheel) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != window() || !hasFocus()) return false;
    // Consumed at the first widget it reaches, so it is handled once and no
    // hovered text box or list scrolls as well.
    applyWheel(static_cast<QWheelEvent*>(e));
    e->accept();
    return true;
}

PageFrame::PageFrame(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

void PageFrame::setBackground(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
}

void PageFrame::mousePressEvent(QMouseEvent* e)
{
    if (m_bar) m_bar->setFocus(Qt::MouseFocusReason);
    emit clicked();
    e->accept();
}

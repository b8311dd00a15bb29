#include "shell/ui/screenfit.h"

#include "shell/twips.h"
#include "shell/ui/pagescroll.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

constexpr char kAreaName[] = "screenFitArea";
constexpr char kFitName[] = "screenFit";
constexpr char kPainterName[] = "behindPainter";
// Room left to the right of and below the farthest control of a window whose
// controls scroll, as a window leaves round its controls.
constexpr double kMarginTw = 120;

// Paints a window's own drawing on the surface that carries its controls.
class BehindPainter : public QObject {
public:
    BehindPainter(QWidget* window, std::function<void(QPainter&)> paint)
        : QObject(window), m_paint(std::move(paint))
    {
        setObjectName(QString::fromLatin1(kPainterName));
        paintOn(window);
    }
    void paintOn(QWidget* surface)
    {
        if (m_surface) m_surface->removeEventFilter(this);
        m_surface = surface;
        surface->installEventFilter(this);
        surface->update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Drawn before the surface's own handler, which draws nothing.
        if (watched == m_surface && e->type() == QEvent::Paint) {
            QPainter p(m_surface);
            m_paint(p);
        }
        return false;
    }

private:
    std::function<void(QPainter&)> m_paint;
    QPointer<QWidget> m_surface;
};

// A control made of widgets of its own (a text view, a spin box) is seen as
// one piece; a plain holder of controls is seen through.
bool SeenAsOne(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w);
}

// What of a window's controls can be seen, in the window's coordinates:
// every shown control that holds none, cut to the widgets that hold it.
void AddSeen(const QWidget* w, const QRect& holderClip, const QPoint& at, QRect& seen)
{
    for (const QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow() || c->isHidden()) continue;
        const QRect r = QRect(at + c->pos(), c->size()) & holderClip;
        bool holds = false;
        if (!SeenAsOne(c))
            for (const QWidget* g : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!g->isWindow() && !g->isHidden()) {
                    holds = true;
                    break;
                }
        if (holds) AddSeen(c, r, at + c->pos(), seen);
        else seen |= r;
    }
}

QSize ContentExtent(const QWidget* window)
{
    QRect seen;
    AddSeen(window, QRect(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21), QPoint(0, 0), seen);
    if (seen.isEmpty()) return QSize(0, 0);
    // What stands left of or above the window cannot be scrolled to.
    return QSize(std::max(0, seen.x() + seen.width()), std::max(0, seen.y() + seen.height()));
}

class ScreenFit : public QObject {
public:
    explicit ScreenFit(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QString::fromLatin1(kFitName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == m_window) {
            if (e->type() == QEvent::Show && !m_done) {
                m_done = true;
                fit();
            } else if (e->type() == QEvent::Resize && m_area) {
                m_area->setGeometry(m_window->rect());
            }
        }
        return false;
    }

private:
    void fit();
    void wrap(const QSize& content);

    QWidget* m_window;
    QPointer<QScrollArea> m_area;
    bool m_done = false;
};

void ScreenFit::fit()
{
    QWidget* w = m_window;
    // On the screens the windows are laid out for they stand as placed.
    if (!SmallScreen()) return;
    // The long windows scroll a page of their own.
    if (w->findChild<PageScrollBar*>()) return;
    const QSize screen = ScreenPx();
    const QSize designed = w->size();
    const QSize extent = ContentExtent(w);
    // As large as the window is made, no larger than the screen.
    QSize size = designed.boundedTo(screen);
    const bool scrolls = extent.width() > size.width() || extent.height() > size.height() || designed != size;
    QSize content;
    if (scrolls) {
        // What must be reachable: the controls shown now, and in a direction
        // where the window is larger than the screen the whole window as it is
        // made (a control hidden now, such as a message line, may show there).
        const int margin = Tw(kMarginTw);
        content = QSize(extent.width() + margin, extent.height() + margin);
        if (designed.width() > size.width()) content.setWidth(std::max(content.width(), designed.width()));
        if (designed.height() > size.height()) content.setHeight(std::max(content.height(), designed.height()));
        // Wider or taller by a scroll bar where the screen has room, so that
        // the bar covers none of the controls.
        const int bar = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
        if (content.height() > size.height())
            size.setWidth(std::min(screen.width(), std::max(size.width(), content.width() + bar)));
        if (content.width() > size.width() - (content.height() > size.height() ? bar : 0))
            size.setHeight(std::min(screen.height(), std::max(size.height(), content.height() + bar)));
    }
    if (size != w->size()) {
        if (w->minimumSize() == w->maximumSize()) w->setFixedSize(size);
        else w->resize(size);
    }
    if (scrolls) wrap(content);
    // The top-left corner on the screen, and the whole window where it fits.
    const int x = std::max(0, std::min(w->x(), screen.width() - w->width()));
    const int y = std::max(0, std::min(w->y(), screen.height() - w->height()));
    if (QPoint(x, y) != w->pos()) w->move(x, y);
}

void ScreenFit::wrap(const QSize& content)
{
    QWidget* w = m_window;
    auto* area = new QScrollArea(w);
    area->setObjectName(QString::fromLatin1(kAreaName));
    area->setFrameShape(QFrame::NoFrame);
    // The window's controls keep the focus among themselves; the area brings
    // the one that gets it into view.
    area->setFocusPolicy(Qt::NoFocus);
    area->setGeometry(w->rect());
    // Made inside the window, so that the controls moved onto it stay in the
    // window's tab order.
    auto* surface = new QWidget(w);
    surface->setObjectName(QStringLiteral("screenFitSurface"));
    surface->resize(content);
    const QObjectList kids = w->children();
    for (QObject* o : kids) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c == area || c == surface || c->isWindow()) continue;
        const bool hidden = c->isHidden();
        c->setParent(surface);
        c->setVisible(!hidden);
    }
    area->setWidget(surface);
    area->show();
    m_area = area;
    if (QObject* painter = w->findChild<QObject*>(QString::fromLatin1(kPainterName), Qt::FindDirectChildrenOnly))
        static_cast<BehindPainter*>(painter)->paintOn(surface);
}

}  // namespace

void KeepOnScreenWhenShown(QWidget* window)
{
    if (!window || window->findChild<QObject*>(QString::fromLatin1(kFitName), Qt::FindDirectChildrenOnly)) return;
    new ScreenFit(window);
}

void BringIntoView(QWidget* control)
{
    for (QWidget* p = control ? control->parentWidget() : nullptr; p && !p->isWindow(); p = p->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(p);
        if (area && area->objectName() == QLatin1String(kAreaName)) {
            area->ensureWidgetVisible(control, 0, 0);
            return;
        }
    }
}

void PaintBehindControls(QWidget* window, std::function<void(QPainter&)> paint)
{
    new BehindPainter(window, std::move(paint));
}

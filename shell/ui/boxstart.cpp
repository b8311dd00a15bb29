#include "shell/ui/boxstart.h"

#include "shell/ui/numbershow.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolTip>

namespace {

const char* const kHooked = "boxStartHooked";

// The editor of a spin box or an editable combo box belongs to that control,
// which keeps its own cursor.
bool OwnBox(const QLineEdit* box)
{
    const QWidget* p = box->parentWidget();
    return !qobject_cast<const QAbstractSpinBox*>(p) && !qobject_cast<const QComboBox*>(p);
}

void ShowStart(QLineEdit* box)
{
    if (!BeingEdited(box) && box->cursorPosition() != 0) box->setCursorPosition(0);
}

void Hook(QLineEdit* box)
{
    if (box->property(kHooked).toBool() || !OwnBox(box)) return;
    box->setProperty(kHooked, true);
    // Every new text, from whatever source, while the box is not edited.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { ShowStart(box); });
    ShowStart(box);
}

bool Hooked(const QObject* o) { return o->property(kHooked).toBool(); }

// Wider than the room the box gives its text, by the metrics of its own type.
bool Overlong(const QLineEdit* box)
{
    return QFontMetricsF(box->font()).horizontalAdvance(box->text()) > TextRoom(box);
}

class BoxStartFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Polish:
            if (auto* box = qobject_cast<QLineEdit*>(o)) Hook(box);
            break;
        case QEvent::FocusOut: {
            // Leaving for another control shows the start again. A popup (the
            // box's own context menu) or another window coming to the front
            // is no leaving: the student goes on where the cursor was.
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            auto* box = qobject_cast<QLineEdit*>(o);
            if (box && Hooked(box) && why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
                box->setCursorPosition(0);
            break;
        }
        case QEvent::ToolTip: {
            auto* box = qobject_cast<QLineEdit*>(o);
            // A password is never shown, not even as a tip.
            if (!box || !Hooked(box) || !box->toolTip().isEmpty() || box->echoMode() != QLineEdit::Normal ||
                !Overlong(box))
                break;
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), box->text(), box);
            return true;
        }
        default:
            break;
        }
        return false;
    }
};

}  // namespace

bool BeingEdited(const QLineEdit* box)
{
    const QWidget* window = box->window();
    return window && window->focusWidget() == box;
}

void InstallBoxStart()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    static QPointer<BoxStartFilter> filter;
    if (!app || filter) return;
    filter = new BoxStartFilter(app);
    app->installEventFilter(filter);
    // Boxes already shown before the rule came in.
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QLineEdit* box : top->findChildren<QLineEdit*>())
            if (box->testAttribute(Qt::WA_WState_Polished)) Hook(box);
}

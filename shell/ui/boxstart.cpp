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
#include <QVariant>

namespace {

const char* const kHooked = "boxStartHooked";
// The rule, not the student, put the cursor at the start.
const char* const kMoved = "boxStartMoved";
// The text changing now is the student's keystroke (or cut, paste, undo).
const char* const kTyped = "boxStartTyped";

// The editor of a spin box or an editable combo box belongs to that control,
// which keeps its own cursor.
bool OwnBox(const QLineEdit* box)
{
    const QWidget* p = box->parentWidget();
    return !qobject_cast<const QAbstractSpinBox*>(p) && !qobject_cast<const QComboBox*>(p);
}

void ToStart(QLineEdit* box)
{
    if (box->cursorPosition() == 0) return;
    box->setCursorPosition(0);
    box->setProperty(kMoved, true);
}

void ShowStart(QLineEdit* box)
{
    if (!BeingEdited(box)) ToStart(box);
}

// Coming into a box without placing the cursor (Enter moving on, the window
// coming to the front with the box as its focus) finds the cursor where the
// box would have had it, after the text, had the rule not moved it: a digit
// typed there goes after the "0" a box opens with, not in front of it. A
// click places the cursor itself, Tab selects the whole text.
void Entered(QLineEdit* box, Qt::FocusReason why)
{
    const bool moved = box->property(kMoved).toBool();
    box->setProperty(kMoved, QVariant());
    if (moved && why != Qt::MouseFocusReason && why != Qt::TabFocusReason && why != Qt::BacktabFocusReason &&
        why != Qt::PopupFocusReason)
        box->end(false);
}

void Hook(QLineEdit* box)
{
    if (box->property(kHooked).toBool() || !OwnBox(box)) return;
    box->setProperty(kHooked, true);
    // Every new text the window writes while the box is not edited; what the
    // student types stays where the typing puts it. A box tells a typed
    // change (textEdited) just before it tells every change (textChanged).
    QObject::connect(box, &QLineEdit::textEdited, box, [box] { box->setProperty(kTyped, true); });
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (box->property(kTyped).toBool()) box->setProperty(kTyped, QVariant());
        else ShowStart(box);
    });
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
            if (box && Hooked(box) && why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason) ToStart(box);
            break;
        }
        case QEvent::FocusIn: {
            auto* box = qobject_cast<QLineEdit*>(o);
            if (box && Hooked(box)) Entered(box, static_cast<QFocusEvent*>(e)->reason());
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

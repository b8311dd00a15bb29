/*
 * Reads the whole text of each box as a number and, at the first one too large, tells the user
 * once.
 */
#include "shell/ui/entrycheck.h"

#include "shell/ui/msgbox.h"
#include "shell/ui/numbershow.h"
#include "shell/maths/typednumber.h"

#include <QLineEdit>

void SayTooLarge(QWidget* parent) { MsgBox(TooLargeText(), parent); }

bool RefuseTooLarge(const QList<QLineEdit*>& boxes, QWidget* parent)
{
    for (const QLineEdit* box : boxes)
        if (!LabNumberChecked(WholeText(box))) {
            SayTooLarge(parent);
            return true;
        }
    return false;
}

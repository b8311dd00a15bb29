#pragma once
// The checks a drawing window makes before it draws or steps: an entry, or a
// figure worked out from the entries, beyond a double stops it with the
// program's message for a number too large, before anything changes.
#include "shell/maths/numbers.h"

#include <QList>

class QLineEdit;
class QWidget;

// Tells the user, with TooLargeText().
void SayTooLarge(QWidget* parent);

// Whether one of `boxes` holds a number beyond a double (such as 1e999, or
// 1/1e-400), read as LabNumberChecked reads it; if one does, the user is
// told. Such an entry is never read as some other number.
bool RefuseTooLarge(const QList<QLineEdit*>& boxes, QWidget* parent);

// Whether some value of a figure (an array of numbers, or of arrays of them)
// overflowed; if one did, the user is told as for a typed number.
template <class Values>
bool RefuseOverflow(const Values& values, QWidget* parent)
{
    if (AllFinite(values)) return false;
    SayTooLarge(parent);
    return true;
}

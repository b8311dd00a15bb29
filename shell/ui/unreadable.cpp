/*
 * Passes the database layer's failure text and detail to a deferred message box.
 */
#include "shell/ui/unreadable.h"

#include "shell/db.h"

void DatabaseUnreadableWhenShown(QWidget* window, const QString& title, MsgKind kind)
{
    MsgBoxExWhenShown(DatabaseUnreadableText(), title, kind, window, DatabaseUnreadableDetail());
}

#pragma once
// What a teacher window says when it cannot read the score catalog.
#include "shell/ui/msgbox.h"

#include <QString>

class QWidget;

// Once `window` is on screen, a box with "无法读取数据库！" and, when the
// settings file was the cause, the file and its line below it. The cause is
// taken now, when the read has just failed.
void DatabaseUnreadableWhenShown(QWidget* window, const QString& title, MsgKind kind);

#include "shell/ui/forms.h"
#include "teacher/grades/grade_windows.h"

// The windows of this area that are opened by name. The weight dialogs are
// opened from outside the program, which sets ChosenClass first; the tables
// normally open from their dialog.
void RegisterGradesWindows()
{
    RegisterForm(QStringLiteral("FrmPSCJ"), [] { return ShowForm<FrmPSCJ>(); });
    RegisterForm(QStringLiteral("FrmZPCJ"), [] { return ShowForm<FrmZPCJ>(); });
    RegisterForm(QStringLiteral("FrmZPCJ1"), [] { return ShowForm<FrmZPCJ1>(); });
    RegisterForm(QStringLiteral("FrmPSCJ1"), [] { return ShowForm<FrmPSCJ1>(); });
    RegisterForm(QStringLiteral("FrmPingShiChengJi"), [] { return ShowForm<FrmPingShiChengJi>(); });
    RegisterForm(QStringLiteral("frmZongPingChengJi"), [] { return ShowForm<frmZongPingChengJi>(); });
    RegisterForm(QStringLiteral("frmZongPingChengJi1"), [] { return ShowForm<frmZongPingChengJi1>(); });
    RegisterForm(QStringLiteral("FrmPingShiChengJi1"), [] { return ShowForm<FrmPingShiChengJi1>(); });
}

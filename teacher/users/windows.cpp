#include "shell/ui/forms.h"
#include "teacher/users/frminfolist.h"

// The windows of this area that are opened by name.
void RegisterUsersWindows()
{
    RegisterForm(QStringLiteral("FrmInfoList"), [] { return ShowForm<FrmInfoList>(); });
}

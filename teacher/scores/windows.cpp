#include "shell/ui/forms.h"
#include "teacher/scores/frmscorelist.h"

// The windows of this area that are opened by name.
void RegisterScoresWindows()
{
    RegisterForm(QStringLiteral("FrmScoreList"), [] { return ShowForm<FrmScoreList>(); });
}

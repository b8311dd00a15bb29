#include "experiments/linsys/frmfangchengqiujie.h"
#include "experiments/linsys/frmfangchengzu.h"
#include "shell/ui/forms.h"

// The windows of this experiment that are opened by name.
void RegisterLinsysWindows()
{
    RegisterForm(QStringLiteral("Frmfangchengzu"), [] { return ShowForm<Frmfangchengzu>(); });
    RegisterForm(QStringLiteral("Frmfangchengqiujie"), [] { return ShowForm<Frmfangchengqiujie>(); });
}

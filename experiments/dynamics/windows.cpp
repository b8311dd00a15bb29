#include "experiments/dynamics/frmtezhenzhi.h"
#include "shell/ui/forms.h"

// The windows of this experiment that are opened by name.
void RegisterDynamicsWindows()
{
    RegisterForm(QStringLiteral("Frmtezhenzhi"), [] { return ShowForm<Frmtezhenzhi>(); });
}

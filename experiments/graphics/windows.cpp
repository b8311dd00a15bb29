#include "shell/ui/forms.h"

#include "experiments/graphics/frms77shiyanqu.h"
#include "experiments/graphics/frmshiyan77.h"

// The windows of this experiment that are opened by name.
void RegisterGraphicsWindows()
{
    RegisterForm(QStringLiteral("Frmshiyan77"), [] { return ShowForm<Frmshiyan77>(); });
    RegisterForm(QStringLiteral("Frms77shiyanqu"), [] { return ShowForm<Frms77shiyanqu>(); });
}

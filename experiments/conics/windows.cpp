#include "shell/ui/forms.h"

#include "experiments/conics/frmqxxz.h"
#include "experiments/conics/frms88shiyanqu.h"

// The windows of this experiment that are opened by name.
void RegisterConicsWindows()
{
    RegisterForm(QStringLiteral("frmqxxz"), [] { return ShowForm<frmqxxz>(); });
    RegisterForm(QStringLiteral("Frms88shiyanqu"), [] { return ShowForm<Frms88shiyanqu>(); });
}

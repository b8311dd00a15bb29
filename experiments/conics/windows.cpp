#include "shell/ui/forms.h"

#include "experiments/conics/frmqxxz.h"

// The windows of this experiment that are opened by name.
void RegisterConicsWindows()
{
    RegisterForm(QStringLiteral("frmqxxz"), [] { return ShowForm<frmqxxz>(); });
}

#include "shell/ui/forms.h"

#include "experiments/transform3d/timu10.h"

// The windows of this experiment that are opened by name.
void RegisterTransform3dWindows()
{
    RegisterForm(QStringLiteral("timu10"), [] { return ShowForm<timu10>(); });
}

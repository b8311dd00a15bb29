/*
 * Registers, under five window names, a callable that shows the form of the matching type through
 * ShowForm. No form is created in this function itself; each lambda does that when it is called.
 * The strings are the keys callers use.
 */
#include "shell/ui/forms.h"

#include "experiments/transform3d/calculatorform.h"
#include "experiments/transform3d/experiment.h"
#include "experiments/transform3d/helpform.h"
#include "experiments/transform3d/timu10.h"
#include "experiments/transform3d/xuanzhuan.h"

// The windows of this experiment that are opened by name.
void RegisterTransform3dWindows()
{
    RegisterForm(QStringLiteral("timu10"), [] { return ShowForm<timu10>(); });
    RegisterForm(QStringLiteral("experiment"), [] { return ShowForm<experiment>(); });
    RegisterForm(QStringLiteral("xuanzhuan"), [] { return ShowForm<xuanzhuan>(); });
    RegisterForm(QStringLiteral("calculatorform"), [] { return ShowForm<calculatorform>(); });
    RegisterForm(QStringLiteral("helpform"), [] { return ShowForm<helpform>(); });
}

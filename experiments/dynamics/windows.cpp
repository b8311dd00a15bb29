/*
 * Pairs seven window names with lambdas that call ShowForm for the type of the same name. The
 * compiler does not compare the string with the type, so a renamed class needs its string looked
 * at by hand, along with the callers that use the name.
 */
#include "experiments/dynamics/frms5jisuanqi.h"
#include "experiments/dynamics/frms5shiyanqu.h"
#include "experiments/dynamics/frms5yuedu.h"
#include "experiments/dynamics/frmtezhenzhi.h"
#include "shell/ui/forms.h"

// The windows of this experiment that are opened by name.
void RegisterDynamicsWindows()
{
    RegisterForm(QStringLiteral("Frmtezhenzhi"), [] { return ShowForm<Frmtezhenzhi>(); });
    RegisterForm(QStringLiteral("Frms5shiyanqu"), [] { return ShowForm<Frms5shiyanqu>(); });
    RegisterForm(QStringLiteral("Frms5jisuanqi"), [] { return ShowForm<Frms5jisuanqi>(); });
    RegisterForm(QStringLiteral("Frms5yuedu"), [] { return ShowForm<Frms5yuedu>(); });
    RegisterForm(QStringLiteral("Frms6shiyanqu"), [] { return ShowForm<Frms6shiyanqu>(); });
    RegisterForm(QStringLiteral("Frmxiangliang"), [] { return ShowForm<Frmxiangliang>(); });
    RegisterForm(QStringLiteral("MDIFrmyuedu"), [] { return ShowForm<MDIFrmyuedu>(); });
}

#include "shell/ui/forms.h"

#include "experiments/hill/frmjiami.h"
#include "experiments/hill/frmjiemi.h"
#include "experiments/hill/frmjisuanqi.h"
#include "experiments/hill/frmxier.h"

// The windows of this experiment that are opened by name.
void RegisterHillWindows()
{
    RegisterForm("Frmjiami", [] { return ShowForm<Frmjiami>(); });
    RegisterForm("Frmjiemi", [] { return ShowForm<Frmjiemi>(); });
    RegisterForm("Frmjisuanqi", [] { return ShowForm<Frmjisuanqi>(); });
    RegisterForm("Frmxier", [] { return ShowForm<Frmxier>(); });
}

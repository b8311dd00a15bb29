#include "shell/ui/forms.h"

#include "experiments/hill/frmjiami.h"
#include "experiments/hill/frmjiemi.h"
#include "experiments/hill/frmjisuanqi.h"
#include "experiments/hill/frmxier.h"

namespace {
// A step window shows the key and letter on the sheet at the moment it is
// opened, also when it is open already and only comes forward.
template <class W>
QWidget* ShowSteps()
{
    LoadForm<W>()->refill();
    return ShowForm<W>();
}
}  // namespace

// The windows of this experiment that are opened by name.
void RegisterHillWindows()
{
    RegisterForm("Frmjiami", [] { return ShowSteps<Frmjiami>(); });
    RegisterForm("Frmjiemi", [] { return ShowSteps<Frmjiemi>(); });
    RegisterForm("Frmjisuanqi", [] { return ShowForm<Frmjisuanqi>(); });
    RegisterForm("Frmxier", [] { return ShowForm<Frmxier>(); });
}

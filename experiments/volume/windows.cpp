#include "shell/ui/forms.h"

#include "experiments/volume/frmtj.h"

// The windows of this experiment that are opened by name.
void RegisterVolumeWindows()
{
    RegisterForm(QStringLiteral("Frmtj"), [] { return ShowForm<Frmtj>(); });
}

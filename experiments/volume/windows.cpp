/*
 * Registers the volume experiment's windows, each name paired with a function that shows its form.
 * The compiler cannot check these names against the classes: Frms9det3 goes under frmS9Det3.
 */
#include "shell/ui/forms.h"

#include "experiments/volume/frms9det3.h"
#include "experiments/volume/frms9input.h"
#include "experiments/volume/frms9shiyanqu.h"
#include "experiments/volume/frmtj.h"

// The windows of this experiment that are opened by name.
void RegisterVolumeWindows()
{
    RegisterForm(QStringLiteral("Frmtj"), [] { return ShowForm<Frmtj>(); });
    RegisterForm(QStringLiteral("frmS9shiyanqu"), [] { return ShowForm<Frms9shiyanqu>(); });
    RegisterForm(QStringLiteral("frmS9input"), [] { return ShowForm<Frms9input>(); });
    RegisterForm(QStringLiteral("frmS9Det3"), [] { return ShowForm<Frms9det3>(); });
}

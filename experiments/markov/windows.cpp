#include "experiments/markov/frmmaerkefu.h"
#include "experiments/markov/frms7shiyanqu.h"
#include "shell/ui/forms.h"

// The windows of this experiment that are opened by name.
void RegisterMarkovWindows()
{
    RegisterForm(QStringLiteral("Frmmaerkefu"), [] { return ShowForm<Frmmaerkefu>(); });
    RegisterForm(QStringLiteral("Frms7shiyanqu"), [] { return ShowForm<Frms7shiyanqu>(); });
}

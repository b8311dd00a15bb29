#include "shell/ui/forms.h"

#include "experiments/plane/frmbhshiyan.h"
#include "experiments/plane/frmbianhuan.h"

// The windows of this experiment that are opened by name.
void RegisterPlaneWindows()
{
    RegisterForm("Frmbianhuan", [] { return ShowForm<Frmbianhuan>(); });
    RegisterForm("Frmbhshiyan", [] { return ShowForm<Frmbhshiyan>(); });
}

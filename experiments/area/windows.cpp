#include "experiments/area/frmmj.h"
#include "experiments/area/frms1shiyanqu.h"
#include "experiments/area/hlsjs.h"
#include "shell/ui/forms.h"

// The windows of this experiment that are opened by name.
void RegisterAreaWindows()
{
    RegisterForm("Frmmj", [] { return ShowForm<Frmmj>(); });
    RegisterForm("Frms1shiyanqu", [] { return ShowForm<Frms1shiyanqu>(); });
    RegisterForm("hlsjs", [] { return ShowForm<hlsjs>(); });
}

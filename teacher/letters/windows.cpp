#include "shell/ui/forms.h"

// The windows of this area that are opened by name.
void RegisterLettersWindows() {}

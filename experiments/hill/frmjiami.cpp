#include "experiments/hill/frmjiami.h"

#include "shell/ui/forms.h"

Frmjiami::Frmjiami(QWidget* parent) : QWidget(parent)
{
    SetControlName(this, QStringLiteral("Frmjiami"));
    setWindowTitle(QStringLiteral("加密过程"));
}

#include "experiments/hill/frmjiemi.h"

#include "shell/ui/forms.h"

Frmjiemi::Frmjiemi(QWidget* parent) : QWidget(parent)
{
    SetControlName(this, QStringLiteral("Frmjiemi"));
    setWindowTitle(QStringLiteral("解密过程"));
}

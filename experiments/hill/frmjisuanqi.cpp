#include "experiments/hill/frmjisuanqi.h"

#include "shell/ui/forms.h"

Frmjisuanqi::Frmjisuanqi(QWidget* parent) : QWidget(parent)
{
    SetControlName(this, QStringLiteral("Frmjisuanqi"));
    setWindowTitle(QStringLiteral("计算器"));
}

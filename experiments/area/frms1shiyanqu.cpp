#include "experiments/area/frms1shiyanqu.h"

Frms1shiyanqu::Frms1shiyanqu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frms1shiyanqu"));
    setWindowTitle(QStringLiteral("平面图形面积的研究实验区"));
}

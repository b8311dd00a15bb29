#include "experiments/area/hlsjs.h"

hlsjs::hlsjs(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("hlsjs"));
    setWindowTitle(QStringLiteral("二阶行列式的计算"));
}

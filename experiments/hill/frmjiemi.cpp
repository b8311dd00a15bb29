/*
 * Supplies the wording, line positions, size and box indices for the steps from cipher letter to
 * plain letter; StepWindow does the reading and layout.
 */
#include "experiments/hill/frmjiemi.h"

namespace {
StepWindowDesign DecipheringSteps()
{
    StepWindowDesign d;
    d.caption = QStringLiteral("解密过程");
    d.formName = QStringLiteral("Frmjiemi");
    d.fixedTexts[0] = QStringLiteral("解密密钥 x = ");
    d.fixedTexts[2] = QStringLiteral("密文字母为");
    d.fixedTexts[4] = QStringLiteral("它对应的数字为");
    d.fixedTexts[8] = QStringLiteral("对应的字母为");
    d.fixedTexts[10] = QStringLiteral(",它即为明文字母。");
    d.lineTopsTw = {240, 720, 1200, 1680};
    d.clientWidthTw = 5280;
    d.clientHeightTw = 2250;
    // The deciphering key and letter have their own boxes, apart from 1 and 12 used for
    // enciphering.
    d.keyBox = 16;
    d.letterBox = 15;
    return d;
}
}  // namespace

Frmjiemi::Frmjiemi(QWidget* parent) : StepWindow(DecipheringSteps(), parent) {}

#include "experiments/graphics/frmshiyan77.h"

#include "shell/twips.h"

namespace {
constexpr double kHeaderHeightTw = 1095;
} // namespace

Frmshiyan77::Frmshiyan77(QWidget* parent)
    : TaskSheet(QStringLiteral("Frmshiyan77"), QStringLiteral("矩阵在计算机图形学中的应用"), parent)
{
    Frame1->setBackground(QColor(192, 192, 255));
    Picture1->setFont(HeaderLabelFont());
    Label5_4 = PlaceLabel(Picture1, QStringLiteral("Label5"), 4, QStringLiteral("姓名"), 3720, 300, 855);
    Label5_7 = PlaceLabel(Picture1, QStringLiteral("Label5"), 7, QStringLiteral("班级"), 720, 300, 855);
    LblName = PlaceLoginLabel(Picture1, QStringLiteral("LblName"), 4680, 310, 1935);
    LblClass = PlaceLoginLabel(Picture1, QStringLiteral("LblClass"), 1680, 310, 1935);
    Form_Load();
}

void Frmshiyan77::Form_Load()
{
    // Twice the screen's height is asked for; the desktop holds the window to
    // the screen, and the sizes below come from the height read back.
    SetWindowRectTw(this, 0, 0, ScreenWidthTw(), 2 * ScreenHeightTw());
    const double W = WidthTw(this), H = HeightTw(this);
    SetGeometryTw(Picture1, 20, 0, W - 120, kHeaderHeightTw);
    const double below = TopTw(Picture1) + HeightTw(Picture1);
    SetGeometryTw(Frame1, 20, below, W, 3 * H);
    const double barW = PxToTw(VScroll1->sizeHint().width());
    SetGeometryTw(VScroll1, W - barW - 140, below, barW, H - HeightTw(Picture1) - 1130);
    VScroll1->setup(0, 20000, 100, 300, 200);
    SetGeometryTw(Picture2, LeftTw(Picture1), below - 80, ScreenWidthTw(), ScreenHeightTw() - HeightTw(Picture1));
    Frame1->lower();
    Picture1->raise();
    VScroll1->raise();
    ShowLogin(LblName, LblClass);
}

#include "experiments/volume/frmtj.h"

#include "shell/twips.h"

namespace {
constexpr double kHeaderHeightTw = 1095;
} // namespace

Frmtj::Frmtj(QWidget* parent) : TaskSheet(QStringLiteral("Frmtj"), QStringLiteral("空间立体体积的研究"), parent)
{
    Frame1->setBackground(QColor(192, 192, 255));
    Picture1->setFont(HeaderLabelFont());
    Label1_0 = PlaceLabel(Picture1, QStringLiteral("Label1"), 0, QStringLiteral("班级"), 720, 275, 735, 375);
    LblClass = PlaceLoginLabel(Picture1, QStringLiteral("LblClass"), 1440, 270, 1935, 375);
    Label1_1 = PlaceLabel(Picture1, QStringLiteral("Label1"), 1, QStringLiteral("姓名"), 3840, 270, 735, 375);
    LblName = PlaceLoginLabel(Picture1, QStringLiteral("LblName"), 4560, 270, 1935, 375);
    Label1_2 = PlaceLabel(Picture1, QStringLiteral("Label1"), 2, QStringLiteral("实验成绩"), 12360, 320, 1455, 375);
    lblScore = PlaceLabel(Picture1, QStringLiteral("lblScore"), -1, QString(), 13920, 320, 735, 375);
    Form_Load();
}

void Frmtj::Form_Load()
{
    const double w = ScreenWidthTw(), h = ScreenHeightTw();
    SetWindowRectTw(this, 0, 0, w, h - 400);
    const double W = WidthTw(this);
    SetGeometryTw(Picture1, 0, 0, W, kHeaderHeightTw);
    const double below = TopTw(Picture1) + HeightTw(Picture1);
    SetGeometryTw(Picture2, LeftTw(Picture1), below, w, h - HeightTw(Picture1));
    // The header covers the page's top strip: the page starts at the top.
    SetGeometryTw(Frame1, 0, 0, W, 4 * h + 7000);
    const double barW = PxToTw(VScroll1->sizeHint().width());
    SetGeometryTw(VScroll1, W - barW, below, barW, h - HeightTw(Picture1) - PxToTw(60));
    // This sheet counts its page in pixels.
    VScroll1->setup(0, 2750, 35, 40, 0);
    Frame1->lower();
    Picture1->raise();
    VScroll1->raise();
    ShowLogin(LblName, LblClass);
}

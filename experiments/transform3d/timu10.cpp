#include "experiments/transform3d/timu10.h"

#include "shell/twips.h"

#include <algorithm>

namespace {
constexpr double kHeaderWidthTw = 15255;
constexpr double kHeaderHeightTw = 1095;
constexpr double kCoverWidthTw = 15420;
constexpr double kCoverHeightTw = 11580;
constexpr double kFrameHeightTw = 41415;
} // namespace

timu10::timu10(QWidget* parent) : TaskSheet(QStringLiteral("timu10"), QStringLiteral("实验十 三维图形变换"), parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(pal);
    setAutoFillBackground(true);
    Frame1->setBackground(QColor(192, 192, 255));
    Picture1->setFont(HeaderLabelFont());
    Label1_0 = PlaceLabel(Picture1, QStringLiteral("Label1"), 0, QStringLiteral("班级"), 720, 275, 735, 375);
    LblClass = PlaceLoginLabel(Picture1, QStringLiteral("LblClass"), 1560, 270, 1815, 495);
    Label1_1 = PlaceLabel(Picture1, QStringLiteral("Label1"), 1, QStringLiteral("姓名"), 3840, 270, 735, 375);
    LblName = PlaceLoginLabel(Picture1, QStringLiteral("LblName"), 4680, 270, 1935, 375);
    Label1_2 = PlaceLabel(Picture1, QStringLiteral("Label1"), 2, QStringLiteral("实验成绩"), 12360, 320, 1455, 375);
    lblScore = PlaceLabel(Picture1, QStringLiteral("lblScore"), -1, QString(), 13920, 320, 735, 375);
    Form_Load();
}

void timu10::Form_Load()
{
    // The page and its scroll bar stay hidden under the cover until the
    // first generate.
    Frame1->hide();
    VScroll1->hide();
    const double w = ScreenWidthTw(), h = ScreenHeightTw();
    SetWindowRectTw(this, 0, 0, w, h);
    const double W = WidthTw(this);
    // The designed header and cover fit a 1024-pixel screen; on a wider or
    // taller one they grow with it rather than leave a bare strip.
    SetGeometryTw(Picture1, 0, 0, std::max(kHeaderWidthTw, W), kHeaderHeightTw);
    const double below = TopTw(Picture1) + HeightTw(Picture1);
    SetGeometryTw(Picture2, LeftTw(Picture1), below, std::max(kCoverWidthTw, w), std::max(kCoverHeightTw, h - below));
    SetGeometryTw(Frame1, 0, below, w, kFrameHeightTw);
    const double barW = PxToTw(VScroll1->sizeHint().width());
    SetGeometryTw(VScroll1, W - barW, HeightTw(Picture1), barW, h - HeightTw(Picture1) - 800);
    VScroll1->setup(0, 1000, 10, 100, 0);
    Frame1->lower();
    VScroll1->raise();
    ShowLogin(LblName, LblClass);
}

#include "experiments/conics/frmqxxz.h"

#include "shell/twips.h"
#include "shell/ui/forms.h"

namespace {
constexpr double kHeaderHeightTw = 1095;
constexpr double kFrameHeightTw = 27415;
} // namespace

frmqxxz::frmqxxz(QWidget* parent)
    : TaskSheet(QStringLiteral("frmqxxz"), QStringLiteral("二次曲线几何性质的研究"), parent)
{
    VScroll4 = VScroll1;
    SetControlName(VScroll4, QStringLiteral("VScroll4"));
    Frame1->setBackground(QColor(192, 192, 255));
    Picture1->setFont(HeaderLabelFont());
    Label5_4 = PlaceLabel(Picture1, QStringLiteral("Label5"), 4, QStringLiteral("姓名"), 3720, 300, 855);
    Label5_7 = PlaceLabel(Picture1, QStringLiteral("Label5"), 7, QStringLiteral("班级"), 720, 300, 855);
    LblName = PlaceLoginLabel(Picture1, QStringLiteral("LblName"), 4680, 310, 1935);
    LblClass = PlaceLoginLabel(Picture1, QStringLiteral("LblClass"), 1680, 310, 1935);
    Form_Load();
}

void frmqxxz::Form_Load()
{
    const double w = ScreenWidthTw(), h = ScreenHeightTw();
    SetWindowRectTw(this, 0, 0, w, 2 * h);
    SetGeometryTw(Picture1, 0, 0, w, kHeaderHeightTw);
    const double below = TopTw(Picture1) + HeightTw(Picture1);
    const double barW = PxToTw(VScroll4->sizeHint().width());
    SetGeometryTw(VScroll4, w - barW - 140, below - 20, barW, h - HeightTw(Picture1) - 900);
    VScroll4->setup(0, 14000, 100, 300, 0);
    SetGeometryTw(Frame1, 0, below, w - barW, kFrameHeightTw);
    SetGeometryTw(Picture2, LeftTw(Picture1), below - 80, w, h - HeightTw(Picture1));
    Frame1->lower();
    Picture1->raise();
    VScroll4->raise();
    ShowLogin(LblName, LblClass);
}

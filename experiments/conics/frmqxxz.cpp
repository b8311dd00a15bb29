/*
 * Builds a scrolling task page under a fixed header, with a cover that hides the page until the
 * header button with index 3 is pressed. The constructor creates the header, the reading text and
 * the task lines first, since Form_Load then measures and arranges them. Command1_Click lifts the
 * cover and enables the button that opens the lab window. Scrolling only changes the top of the
 * page frame.
 */
#include "experiments/conics/frmqxxz.h"

#include "shell/ui/colours.h"
#include "shell/ui/readingdoc.h"
#include "experiments/conics/frms88shiyanqu.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {
constexpr double kHeaderHeightTw = 1095;
constexpr double kFrameHeightTw = 27415;
constexpr double kDocLeft = 120, kDocWidth = 13215;
constexpr double kDocMargin = 240;

} // namespace

frmqxxz::frmqxxz(QWidget* parent)
    : TaskSheet(QStringLiteral("frmqxxz"), QStringLiteral("二次曲线几何性质的研究"), parent)
{
    // A second pointer to the bar the sheet already has, not a second bar, so the new name applies
    // to both.
    VScroll4 = VScroll1;
    SetControlName(VScroll4, QStringLiteral("VScroll4"));
    Frame1->setBackground(kPageColor);
    BuildHeader(Picture1, ReadingBarRows({QStringLiteral("Command1"), 3}, {QStringLiteral("Command1"), 1}),
                {.font = HeaderLabelFont()})
        .take(Label5_4, Label5_7, LblName, LblClass, Command1_3, Command1_1);
    // The connections need the button pointers that take() has just filled in.
    connect(Command1_3, &QPushButton::clicked, this, [this] { Command1_Click(3); });
    connect(Command1_1, &QPushButton::clicked, this, [this] { Command1_Click(1); });

    Label19 = PlaceLabel(Frame1, QStringLiteral("Label19"), -1, QStringLiteral("实验八   二次曲线几何性质的研究"), 0, 360);
    Label19->setFont(BoldPageFont(26.25));
    Label19->adjustSize();
    SetForeColor(Label19, kBlue);
    // Both margins come off the width: 13215 - 2 * 240 leaves 12735 twips for the text.
    OLE1 = new ReadingDoc(QStringLiteral(":/content/conics/ole1.html"), Tw(kDocWidth - 2 * kDocMargin), Frame1);
    SetControlName(OLE1, QStringLiteral("OLE1"));
    MoveTw(OLE1, kDocLeft + kDocMargin, 1680);
    buildTasks();
    Form_Load();
}

void frmqxxz::buildTasks()
{
    const QFont text = BoldPageFont();
    auto label = [&](int i, const QString& t, double left, double top) {
        // Entry 0 of Label8 stays null, and 10 stands before 9 on the page, so the index is not
        // the reading order.
        Label8[i] = PlaceLabel(Frame1, QStringLiteral("Label8"), i, t, left, top);
        Label8[i]->setFont(text);
        Label8[i]->adjustSize();
    };
    auto formula = [&](const QString& name, const QString& markup, double left, double top) {
        FormulaView* f = PlaceFormula(Frame1, name, -1, markup, left, top);
        f->setFont(BoldPageFont());
        f->adjustSize();
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        return f;
    };
    label(1, QStringLiteral("请完成下列实验任务"), 600, 13320);
    label(2, QStringLiteral("1. 证明坐标变换公式（2）为正交变换。"), 600, 13920);
    label(3, QStringLiteral("2. 设有两个二次方程："), 600, 14520);
    OLE5 = formula(QStringLiteral("OLE5"),
                   QStringLiteral("a_{1}x^{2} + b_{1}xy + c_{1}y^{2} = 1, \\; a_{2}x^{2} + b_{2}xy + c_{2}y^{2} = 1"),
                   3330, 14340);
    label(4, QStringLiteral("且"), 9240, 14520);
    OLE6 = formula(QStringLiteral("OLE6"), QStringLiteral("a_{1} \\ne a_{2}, \\; b_{1} \\ne b_{2}, \\; c_{1} \\ne c_{2}"),
                   9600, 14400);
    label(5, QStringLiteral("问这两个方程表示的曲线的几何性质是否一定不同？请举例说明。"), 120, 15120);
    label(6, QStringLiteral("3. 问 a，b，c 满足什么条件时曲线可求长？验证你的结论。"), 600, 15720);
    label(7, QStringLiteral("4. 若 a = c,则坐标系旋转多少度时,方程(1)即可化为标准方程,证明你的结论。"), 600, 16320);
    label(8, QStringLiteral("5. 当方程(1)表示长轴在x轴上的椭圆时,b 的取值范围是多少? 为什么?\n"), 600, 16920);
    label(10, QStringLiteral("6. 求曲线"), 600, 17580);
    OLE7 = formula(QStringLiteral("OLE7"), QStringLiteral("3x^{2} + 2xy + 5y^{2} = 1"), 1920, 17400);
    label(9, QStringLiteral("所围成图形的面积.\n"), 5040, 17580);
    // The formulas stand level with the words beside them.
    auto level = [](FormulaView* f, QLabel* beside) {
        // Each label was shrunk to its text, so its baseline lies one ascent below its top. The
        // formula's height above its own baseline is rounded by adding 0.5: 17.6 gives 18. Only y
        // changes here, which makes the tops given to formula() provisional.
        const int base = beside->y() + QFontMetrics(beside->font()).ascent();
        f->move(f->x(), base - int(FormulaBaseline(f->formula(), f->font()) + 0.5));
    };
    level(OLE5, Label8[3]);
    level(OLE6, Label8[4]);
    level(OLE7, Label8[10]);
}

void frmqxxz::Form_Load()
{
    const double w = ScreenWidthTw(), h = ScreenHeightTw();
    SetWindowRectTw(this, 0, 0, w, 2 * h);
    SetGeometryTw(Picture1, 0, 0, w, kHeaderHeightTw);
    MoveTw(Label19, kDocLeft + (kDocWidth - WidthTw(Label19)) / 2, 360);
    const double below = TopTw(Picture1) + HeightTw(Picture1);
    const double barW = PxToTw(VScroll4->sizeHint().width());
    SetGeometryTw(VScroll4, w - barW - 140, below - 20, barW, h - HeightTw(Picture1) - 900);
    // Blocked signals keep the bar's setup from reporting a value before Frame1 has its place.
    VScroll4->blockSignals(true);
    VScroll4->setup(0, 14000, 100, 300, 0);
    VScroll4->blockSignals(false);
    SetGeometryTw(Frame1, 0, below, w - barW, kFrameHeightTw);
    fitPageToScreen(kHeaderHeightTw);
    // The cover reaches at least to the window's bottom, so no strip of the
    // page shows below it.
    const double coverTop = below - 80;
    SetGeometryTw(Picture2, LeftTw(Picture1), coverTop, w, std::max(h - HeightTw(Picture1), HeightTw(this) - coverTop));
    Command1_1->setEnabled(false);
    // Each raise puts its widget on top of the earlier ones, so the header ends above the cover,
    // and the cover above the bar and the page. The header thereby hides the 80 twips by which the
    // cover reaches up behind it.
    Frame1->lower();
    VScroll4->raise();
    Picture2->raise();
    Picture1->raise();
    ShowLogin(LblName, LblClass);
}

// Reseed and the time stamp run for either button, before anything is shown.
void frmqxxz::Command1_Click(int index)
{
    Reseed();
    StampStartTime();
    if (index == 1) {
        ShowForm<Frms88shiyanqu>();
    } else if (index == 3) {
        // Generate stays enabled: pressing it again only stamps the time.
        Picture2->hide();
        Command1_1->setEnabled(true);
    }
}

// The page stands just below the header at the scroll bar's first value 0,
// and every step of the bar moves it by that step.
void frmqxxz::onScroll(int value) { setFrameTopTw(kHeaderHeightTw - value); }

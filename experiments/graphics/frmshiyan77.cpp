#include "experiments/graphics/frmshiyan77.h"

#include "experiments/graphics/frms77shiyanqu.h"
#include "experiments/graphics/graphics_page.h"
#include "shell/ui/colours.h"
#include "shell/ui/readingdoc.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {
constexpr double kHeaderHeightTw = 1095;
constexpr int kFirstScrollValue = 200;
constexpr double kDocLeft = 120, kDocWidth = 13215, kDocHeight = 13335;
constexpr double kOle1Top = 1680, kOle2Top = 15000;
// The text stands a little in from the document's edges.
constexpr double kDocMargin = 240;

ReadingDoc* Document(QWidget* page, const QString& name, const QString& resource, double top)
{
    auto* d = new ReadingDoc(resource, Tw(kDocWidth - 2 * kDocMargin), {.figure = graphics::LetterFigure}, page);
    SetControlName(d, name);
    MoveTw(d, kDocLeft + kDocMargin, top);
    return d;
}
} // namespace

Frmshiyan77::Frmshiyan77(QWidget* parent)
    : TaskSheet(QStringLiteral("Frmshiyan77"), QStringLiteral("矩阵在计算机图形学中的应用"), parent)
{
    Frame1->setBackground(kPageColor);
    BuildHeader(Picture1, ReadingBarRows({QStringLiteral("Command1")}, {QStringLiteral("Command3")}),
                {.font = HeaderLabelFont()})
        .take(Label5_4, Label5_7, LblName, LblClass, Command1, Command3);
    connect(Command1, &QPushButton::clicked, this, &Frmshiyan77::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Frmshiyan77::Command3_Click);

    Label19 = PlaceLabel(Frame1, QStringLiteral("Label19"), -1, QStringLiteral("实验七   矩阵在计算机图形学中的应用"), 0, 360);
    Label19->setFont(BoldPageFont(26.25));
    Label19->adjustSize();
    SetForeColor(Label19, kBlue);
    OLE1 = Document(Frame1, QStringLiteral("OLE1"), QStringLiteral(":/content/graphics/ole1.html"), kOle1Top);
    OLE2 = Document(Frame1, QStringLiteral("OLE2"), QStringLiteral(":/content/graphics/ole2.html"), kOle2Top);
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
    // The designed value is in place before the page is laid out: setting it
    // is not a scroll.
    VScroll1->blockSignals(true);
    VScroll1->setup(0, 20000, 100, 300, kFirstScrollValue);
    fitPageToScreen(kHeaderHeightTw + kFirstScrollValue);
    VScroll1->blockSignals(false);
    // The cover reaches at least to the window's bottom, so no strip of the
    // page shows below it.
    const double coverTop = below - 80;
    SetGeometryTw(Picture2, LeftTw(Picture1), coverTop, ScreenWidthTw(),
                  std::max(ScreenHeightTw() - HeightTw(Picture1), H - coverTop));
    MoveTw(Label19, kDocLeft + (kDocWidth - WidthTw(Label19)) / 2, 360);
    Command1->setEnabled(true);
    Command3->setEnabled(false);
    Frame1->lower();
    VScroll1->raise();
    Picture2->raise();
    Picture1->raise();
    ShowLogin(LblName, LblClass);
}

void Frmshiyan77::Command1_Click()
{
    Reseed();
    StampStartTime();
    Command1->setEnabled(false);
    Command3->setEnabled(true);
    Picture2->hide();
}

void Frmshiyan77::Command3_Click() { ShowForm<Frms77shiyanqu>(); }

// The page stands just below the header at the scroll bar's first value, and
// every step of the bar moves it by that step.
void Frmshiyan77::onScroll(int value) { setFrameTopTw(kHeaderHeightTw + kFirstScrollValue - value); }

/*
 * Runs an exercise sheet on four solids: it generates them, prints their vertices, takes typed
 * answers and marks them. Generating fills the shared Sheet() data with vertices and expected
 * volumes, which the labels, the pictures and the marking then use. The generate and submit
 * buttons alternate, each disabling itself and enabling the other, so a set of figures is marked
 * once unless the format is wrong. Hovering over a picture stores the picked vertex in the same
 * data, and a timer blinks the label that belongs to it.
 */
#include "experiments/volume/frmtj.h"

#include "controls/helpbox.h"
#include "experiments/volume/frms9shiyanqu.h"
#include "experiments/volume/volume_page.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/glut.h"
#include "shell/ui/colours.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"

#include <QLineEdit>
#include <QPushButton>

using namespace volume;

namespace {
constexpr double kHeaderHeightTw = 1095;
// The four solid pictures share a column of the page.
constexpr double kPictureLeftTw = 2160, kPictureWidthTw = 7455, kPictureHeightTw = 4935;
constexpr double kHelpBoxWidthTw = 4695, kHelpBoxHeightTw = 3495;
// On a small screen the open help box keeps this far right of the pictures.
constexpr double kHelpBoxClearTw = 60;
const QColor kYellowGreen(204, 255, 0);

// Black text on the page, no background of its own.
void ResetLabel(QLabel* l)
{
    // Undoes the background that Timer1_Timer gives a picked label, so this is also how a blinking
    // label returns to normal.
    SetForeColor(l, Qt::black);
    l->setAutoFillBackground(false);
    l->setAttribute(Qt::WA_TranslucentBackground, true);
    l->update();
}

}  // namespace

Frmtj::Frmtj(QWidget* parent) : TaskSheet(QStringLiteral("Frmtj"), QStringLiteral("空间立体体积的研究"), parent)
{
    Frame1->setBackground(kPageColor);
    buildHeader();
    buildPage();
    HelpBox1 = new HelpBox(this);
    SetControlName(HelpBox1, QStringLiteral("HelpBox1"));
    SetGeometryTw(HelpBox1, 0, 0, kHelpBoxWidthTw, kHelpBoxHeightTw);
    connect(HelpBox1, &HelpBox::StateChanged, this, &Frmtj::PlaceHelpBox);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &Frmtj::Timer1_Timer);
    // Comes last because it lays out and fills the header, page, help box and timer built above.
    Form_Load();
}

Frmtj::~Frmtj() = default;

void Frmtj::buildHeader()
{
    BuildHeader(Picture1, TallBarRows(QRectF(1440, 270, 1935, 375), QRectF(4560, 270, 1935, 375)),
                {.font = HeaderLabelFont()})
        .take(Label1_0, LblClass, Label1_1, LblName, cmdCreate, cmdTijiao, cmdShiyanqu, Label1_2, lblScore);
    connect(cmdCreate, &QPushButton::clicked, this, &Frmtj::cmdCreate_Click);
    connect(cmdTijiao, &QPushButton::clicked, this, &Frmtj::cmdTijiao_Click);
    connect(cmdShiyanqu, &QPushButton::clicked, this, &Frmtj::cmdShiyanqu_Click);
}

void Frmtj::buildPage()
{
    struct Doc {
        double left, top, width, height;
    };
    const Doc docs[5] = {{720, 1200, 12495, 8655},
                         {720, 15600, 12615, 6255},
                         {720, 22340, 12495, 6255},
                         {960, 29880, 12495, 9255},
                         {960, 43800, 12495, 1815}};
    for (int i = 0; i < 5; ++i) {
        // Array indices start at 0 but names and content files at 1: OLE[0] is named OLE1 and
        // loads ole1.html.
        OLE[i] = new VolumeDocument(QStringLiteral(":/content/volume/ole%1.html").arg(i + 1), Frame1, docs[i].left,
                                    docs[i].top, docs[i].width, docs[i].height);
        SetControlName(OLE[i], QStringLiteral("OLE%1").arg(i + 1));
    }
    const double picTop[4] = {9840, 16800, 24120, 37920};
    // Without OpenGL the user is told once and the pictures stay empty; the
    // rest of the sheet works without them.
    const bool gl = OpenGLLikelyOrSayOnce(this);
    for (int i = 0; i < 4; ++i) {
        // Pictimu[i] stays null on the placeholder branch, so code that repaints a picture has to
        // test it. Each real view gets a pointer to the shared sheet data instead of a copy of its
        // solid.
        QWidget* view = gl ? Pictimu[i] = new SolidView(i, &Sheet(), Frame1) : EmptyPicture(Frame1);
        SetControlName(view, QStringLiteral("Pictimu"), i);
        SetGeometryTw(view, kPictureLeftTw, picTop[i], kPictureWidthTw, kPictureHeightTw);
        if (gl) connect(Pictimu[i], &SolidView::hovered, this, &Frmtj::Pictimu_Hover);
    }
    auto box = [&](const QString& name, double l, double t, double w) {
        QLineEdit* e = PlaceTextBox(Frame1, name, -1, l, t, w, 495);
        e->setFont(BoldPageFont());
        return e;
    };
    txtAnswer2 = box(QStringLiteral("txtAnswer2"), 2760, 15720, 1455);
    txtAnswer3 = box(QStringLiteral("txtAnswer3"), 2880, 22400, 1455);
    txtT4 = box(QStringLiteral("txtT4"), 1320, 30600, 2175);
    txtAnswer4 = box(QStringLiteral("txtAnswer4"), 6960, 30600, 1455);
    txtAnswer5 = box(QStringLiteral("txtAnswer5"), 9600, 44520, 1455);

    // Creates the labels of one solid, all at the same spot and without text. Only the first is
    // visible at the start; fillRow spreads out and shows the rest once there are captions.
    auto row = [&](QLabel** labels, int count, const QString& name, double left, double top) {
        for (int k = 0; k < count; ++k) {
            QLabel* l = PlaceLabel(Frame1, name, k, QString(), left, top);
            l->setFont(BoldPageFont());
            l->setWordWrap(false);
            ResetLabel(l);
            l->setVisible(k == 0);
            labels[k] = l;
        }
    };
    row(lblT2, 8, QStringLiteral("lblT2"), 2040, 14880);
    row(lblT3, 4, QStringLiteral("lblT3"), 2040, 21840);
    row(lblT4, 6, QStringLiteral("lblT4"), 2160, 29160);
    row(lblT5, 8, QStringLiteral("lblT5"), 2160, 42960);
    lblT5Vtx = PlaceLabel(Frame1, QStringLiteral("lblT5Vtx"), -1, QString(), 4440, 44640);
    lblT5Vtx->setFont(BoldPageFont());
    lblT5Vtx->setWordWrap(false);
}

void Frmtj::Form_Load()
{
    const double w = ScreenWidthTw(), h = ScreenHeightTw();
    SetWindowRectTw(this, 0, 0, w, h - 400);
    // The width is read back instead of reusing w, because the window is held to the screen and
    // may differ from what was asked for.
    const double W = WidthTw(this);
    SetGeometryTw(Picture1, 0, 0, W, kHeaderHeightTw);
    const double below = TopTw(Picture1) + HeightTw(Picture1);
    SetGeometryTw(Picture2, LeftTw(Picture1), below, w, h - HeightTw(Picture1));
    // The header covers the page's top strip: the page starts at the top.
    SetGeometryTw(Frame1, 0, 0, W, 4 * h + 7000);
    // Signals are blocked so that setting up the bar does not scroll the page while its geometry
    // is still being worked out.
    VScroll1->blockSignals(true);
    VScroll1->setup(0, 2750, 35, 40, 0);
    // The page moves a pixel for each unit; its foot can rise above the help
    // box in the window's bottom corner.
    fitPageToScreen(0, PxToTw(1), HeightTw(this) - HeightTw(HelpBox1));
    VScroll1->blockSignals(false);
    // The null event asks for the layout part alone: resizeEvent passes only a real event on to
    // the base class.
    resizeEvent(nullptr);

    cmdCreate->setEnabled(true);
    cmdTijiao->setEnabled(false);
    cmdShiyanqu->setEnabled(false);
    for (QLineEdit* t : {txtAnswer2, txtAnswer3, txtAnswer4, txtAnswer5, txtT4}) t->clear();
    Sheet().RotX = {};
    Sheet().RotY = {};

    const QStringList hints = {QStringLiteral("★鼠标左键单击并拖动可以旋转立体"),
                               QStringLiteral("★鼠标移动到立体上的点，对应点的坐标会闪烁显示"),
                               QStringLiteral("★坐标点输入格式:(a,b,c)"), QStringLiteral("★在英文输入法下输入"),
                               QStringLiteral("★结果保留小数位后四位"),
                               QStringLiteral("★X轴为红色，Y轴为绿色，Z轴为蓝色")};
    // The hints are joined with a blank line between neighbours and none after the last.
    QString text = hints[0];
    for (int i = 1; i < hints.size(); ++i) text = text + QStringLiteral("\r\n\r\n") + hints[i];
    HelpBox1->setText(text);
    Timer1->stop();
    ShowLogin(LblName, LblClass);

    // Stacking: the page lies beneath header, cover, scroll bar and help box.
    Frame1->lower();
    // Each raise puts its widget above the others, so the order of these calls is the stacking
    // order and the help box ends on top.
    Picture2->raise();
    Picture1->raise();
    VScroll1->raise();
    HelpBox1->raise();
}

void Frmtj::resizeEvent(QResizeEvent* e)
{
    if (e) TaskSheet::resizeEvent(e);
    // A resize that arrives before the scroll bar and header exist has nothing to lay out.
    if (!VScroll1 || !Picture1) return;
    const int barW = VScroll1->sizeHint().width();
    const int below = Picture1->y() + Picture1->height();
    // The bar reaches down to the window's bottom edge (the window is held to
    // the screen, so the designed screen-tall bar would run off it).
    VScroll1->setGeometry(width() - barW, below, barW, std::max(0, height() - below));
    if (HelpBox1) PlaceHelpBox();
}

void Frmtj::PlaceHelpBox()
{
    // The pictures scroll beneath the box: on a screen smaller than the sheet
    // is laid out for, the box could cover their right edge wherever the page
    // stands, so there the open box takes no more than the room right of them.
    if (SmallScreen() && HelpBox1->Style() == 1) {
        // The pictures and the gap end 2160 + 7455 + 60 = 9675 twips from the page's left edge.
        // What remains up to the scroll bar is the room, and the box takes it only if that is less
        // than its designed width.
        const int room = VScroll1->x() - Frame1->x() - Tw(kPictureLeftTw + kPictureWidthTw + kHelpBoxClearTw);
        const int w = std::min(Tw(kHelpBoxWidthTw), room);
        if (w != HelpBox1->width()) HelpBox1->resize(w, HelpBox1->height());
    }
    // The box sits in the bottom right corner beside the scroll bar. Its place depends on its own
    // size, so this runs on every state change of the box as well as on a window resize.
    HelpBox1->move(width() - HelpBox1->width() - VScroll1->width(), height() - HelpBox1->height());
}

// A value of 300 puts the page's top at -300, where the header, stacked above it, hides the strip
// that has moved up.
void Frmtj::onScroll(int value) { Frame1->move(Frame1->x(), -value); }

void Frmtj::cmdCreate_Click()
{
    // Takes away the cover that hides the page until the first figures exist.
    Picture2->hide();
    cmdTijiao->setEnabled(true);
    cmdShiyanqu->setEnabled(true);
    cmdCreate->setEnabled(false);
    Sheet().SheetScore = 0;
    for (QLineEdit* t : {txtAnswer2, txtAnswer3, txtT4, txtAnswer4, txtAnswer5}) {
        t->clear();
        // White removes the marking colours of the previous round.
        SetBackColor(t, kWhite);
    }
    // New solids start unturned, whatever way the old ones had been dragged.
    Sheet().RotX = {};
    Sheet().RotY = {};
    // This sheet's generate leaves the start time alone.
    Reseed();
    SetT3();
    SetT2();
    SetT4();
    SetT5();
}

// Lays captions out in one or two rows. With 8 labels and 4 per row, 1 to 3 follow label 0, label
// 4 starts a row 200 twips below it, and 5 to 7 follow label 4. With 4 and 4 the second row never
// begins.
void Frmtj::fillRow(QLabel* const* labels, int count, int perRow, const Vec3* v)
{
    for (int k = 0; k < count; ++k) {
        // The caption is set before the label is placed, and the labels go in rising order,
        // because each one starts where the one before it ends.
        SetCaption(labels[k], VertexCaption(v[k]));
        if (k == 0) continue;
        if (k == perRow) {
            labels[k]->move(labels[0]->x(), labels[0]->y() + labels[0]->height() + Tw(200));
        } else {
            labels[k]->move(labels[k - 1]->x() + labels[k - 1]->width(), k > perRow ? labels[perRow]->y() : labels[0]->y());
        }
        labels[k]->setVisible(true);
    }
}

void Frmtj::SetT3()
{
    SheetData& d = Sheet();
    const Tetrahedron t = GenerateTetrahedron();
    d.N = t.v;
    d.A1 = t.v;
    if (Pictimu[1]) Pictimu[1]->update();
    fillRow(lblT3, 4, 4, d.A1.data());
    // Ans is indexed by question number, one set apart from the pictures: question 2 is picture 0,
    // question 3 is picture 1, and so on up to question 5 and picture 3.
    d.Ans[3] = t.volume;
}

void Frmtj::SetT2()
{
    SheetData& d = Sheet();
    const Parallelepiped p = GenerateParallelepiped();
    d.M = p.v;
    d.A0 = p.v;
    if (Pictimu[0]) Pictimu[0]->update();
    fillRow(lblT2, 8, 4, d.A0.data());
    d.Ans[2] = p.volume;
}

void Frmtj::SetT4()
{
    SheetData& d = Sheet();
    const Frustum3 f = GenerateFrustum3();
    d.B2 = f.v;
    d.Ans[4] = f.volume;
    // Only the first six points are captioned. B2[6] is left out and goes to the marking as an
    // expected value in cmdTijiao_Click.
    for (int k = 0; k < 6; ++k) d.A2[k] = d.B2[k];
    fillRow(lblT4, 6, 3, d.A2.data());
    if (Pictimu[2]) Pictimu[2]->update();
}

void Frmtj::SetT5()
{
    SheetData& d = Sheet();
    const Frustum4 f = GenerateFrustum4();
    d.B3 = f.v;
    d.Ans[5] = f.volume;
    for (int k = 0; k < 8; ++k) d.A3[k] = d.B3[k];
    // The ninth point gets a label of its own; the other eight fill the two rows.
    SetCaption(lblT5Vtx, ApexCaption(d.B3[8]));
    fillRow(lblT5, 8, 4, d.A3.data());
    if (Pictimu[3]) Pictimu[3]->update();
}

void Frmtj::cmdShiyanqu_Click() { ShowForm<Frms9shiyanqu>(); }

void Frmtj::cmdTijiao_Click()
{
    cmdTijiao->setEnabled(false);
    cmdCreate->setEnabled(true);
    SheetData& d = Sheet();
    // Two volumes are passed for the last solid: the generated one, and one computed from the same
    // vertices with the top split along 57.
    const Expected e{d.Ans[2], d.Ans[3], d.Ans[4], d.Ans[5], Frustum4Volume(d.B3, TopSplit::Along57), d.B2[6]};
    const Marks m = MarkSheet({txtAnswer2->text(), txtAnswer3->text(), txtT4->text(), txtAnswer4->text(),
                               txtAnswer5->text()},
                              e);
    if (m.formatError) {
        // A false result returns at once, before any member is touched again. Otherwise the
        // buttons are switched back, so the same figures can be submitted again after the format
        // is corrected; no box is coloured and no score is stored.
        if (!MsgBoxExAlive(QStringLiteral("输入格式错误，请检查是否是在英文状态下输入！"), QStringLiteral("提示"),
                           MsgKind::Plain, this))
            return;
        cmdTijiao->setEnabled(true);
        cmdCreate->setEnabled(false);
        return;
    }
    // This order must match the order of the texts given to MarkSheet, since grade i colours box
    // i.
    QLineEdit* boxes[5] = {txtAnswer2, txtAnswer3, txtT4, txtAnswer4, txtAnswer5};
    for (int i = 0; i < 5; ++i)
        SetBackColor(boxes[i], m.grade[i] == Grade::Full ? kGreen : m.grade[i] == Grade::Partial ? kYellowGreen : kRed);
    d.SheetScore = float(m.score);
    SetCaption(lblScore, SignedText(d.SheetScore));
}

// Returns null for a picture number outside 0 to 3, so callers test the pointer before using the
// count. The count pointer itself must be valid.
QLabel* const* Frmtj::LabelsOf(int picture, int* count) const
{
    *count = VertexCount(picture);
    switch (picture) {
    case 0: return lblT2;
    case 1: return lblT3;
    case 2: return lblT4;
    case 3: return lblT5;
    default: return nullptr;
    }
}

void Frmtj::Pictimu_Hover(int picture, const Vec3& p)
{
    int n = 0;
    QLabel* const* labels = LabelsOf(picture, &n);
    if (!labels) return;
    const int hit = PickVertex(p, DisplayVertices(Sheet(), picture), n);
    // Every vertex tested before the hit is reset; those after it keep their look.
    const int tested = hit < 0 ? n : hit;
    for (int k = 0; k < tested; ++k) ResetLabel(labels[k]);
    if (hit >= 0) {
        // The timer handler gets no arguments, so the pick is left in the shared data for it to
        // find the label.
        Sheet().PickPic = picture;
        Sheet().PickVtx = hit;
        // Misses before the hit switched the timer off, so it starts afresh and
        // the blink waits until the mouse rests; a hit on vertex 0 leaves a
        // running timer alone.
        if (tested > 0 || !Timer1->isActive()) Timer1->start();
        // Needs no null test: hovered is connected only for views that were created and stored in
        // Pictimu.
        Pictimu[picture]->setCursor(PickCursor());
    } else {
        // Without a hit all n labels of this picture have just been reset, and stopping the timer
        // keeps the last picked one from being coloured again.
        Timer1->stop();
        Pictimu[picture]->unsetCursor();
    }
}

void Frmtj::Timer1_Timer()
{
    SheetData& d = Sheet();
    d.blinkPhase = !d.blinkPhase;
    int n = 0;
    QLabel* const* labels = LabelsOf(d.PickPic, &n);
    // The stored pick is checked against the vertex count of its own picture, because the solids
    // differ: vertex 6 exists among eight labels but not among four.
    if (!labels || d.PickVtx < 0 || d.PickVtx >= n) return;
    // The phase flips on each 500 ms tick, so the label is red for half a second and then blue for
    // half a second until it is reset.
    SetBackColor(labels[d.PickVtx], d.blinkPhase ? kRed : kBlue);
}

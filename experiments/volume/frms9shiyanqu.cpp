/*
 * Keeps a typed matrix D and its column-transformed copies D1 and D2 in step with nine boxes, two
 * label grids and one OpenGL picture. Matrices and corners live in the shared Lab() data, which
 * the column dialog also writes, while button captions record which solids are shown and which
 * step comes next. D is taken from the boxes only by the first draw button, so a column step sees
 * typed entries only after that draw. Editing a box discards all results. paintGL reads the shared
 * data and the captions back whenever the picture is repainted.
 */
#include "experiments/volume/frms9shiyanqu.h"

#include "experiments/volume/frms9det3.h"
#include "experiments/volume/frms9input.h"
#include "experiments/volume/solidview.h"
#include "experiments/volume/volume_gl.h"
#include "shell/ui/colours.h"
#include "shell/ui/entrycheck.h"
#include "shell/ui/glut.h"
#include "shell/maths/exacttext.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/sheetkit.h"
#include "shell/maths/typednumber.h"

#include <GL/gl.h>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cmath>

using namespace volume;

namespace {

// These captions double as state: shown() and the click handlers compare button texts with them. A
// button whose text is set from any other string would drop out of its cycle.
const QString kDraw = QStringLiteral("绘 图");
const QString kCancel = QStringLiteral("取 消");
const QString kColumn = QStringLiteral("列变换");
const QString kNext = QStringLiteral("下一次");

QPushButton* Button(QWidget* w, const QString& name, int index, const QString& text, double l, double t, double pt)
{
    QPushButton* b = PlaceButton(w, name, index, text, l, t, 1095, 495);
    b->setFont(BoldPageFont(pt));
    SetBackColor(b, kPageColor);
    return b;
}

QLabel* Cell(QWidget* w, const QString& name, int k, double left)
{
    // Indices run down the columns: cell 5 is column 1, row 2, at left + 1080 and top 840 + 960 =
    // 1800. The entry boxes use the same order, so equal indices mean equal matrix places.
    QLabel* l = PlaceLabel(w, name, k, QStringLiteral("0"), left + 1080 * (k / 3), 840 + 480 * (k % 3), 975, 435);
    l->setFont(BoldPageFont());
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setWordWrap(false);
    return l;
}

}  // namespace

float Frms9shiyanqu::AngleX = 0;
float Frms9shiyanqu::AngleY = 0;

LabPicture::LabPicture(Frms9shiyanqu* lab, QWidget* parent) : GlPicture(parent), m_lab(lab) {}

void LabPicture::initializeGL() { EnsureGlutInit(); }

void LabPicture::paintGL()
{
    // Widget sizes are in logical pixels but the GL view needs device pixels: 700 wide at a ratio
    // of 1.5 becomes 1050.
    const qreal dpr = devicePixelRatioF();
    if (!GLView(int(std::lround(width() * dpr)), int(std::lround(height() * dpr)))) return;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    // GL applies these to a point in reverse order: scaled first, then lowered by 2.5, then turned
    // about Y and finally about X. The turn therefore goes about the view's origin, and the shift
    // does not grow with the zoom.
    glRotatef(Frms9shiyanqu::AngleX, 1, 0, 0);
    glRotatef(Frms9shiyanqu::AngleY, 0, 1, 0);
    glTranslatef(0, -2.5f, 0);
    DrawAxes();
    // Comes after DrawAxes, so the axes keep their size while the solids are zoomed.
    glScalef(m_lab->Zoom, m_lab->Zoom, m_lab->Zoom);
    const LabData& d = Lab();
    if (m_lab->shown(0)) DrawBox(d.VtxD.data());
    if (m_lab->shown(1)) DrawBoxEdges(d.VtxD1.data(), 0, 0, 1);
    if (m_lab->shown(2)) DrawBoxEdges(d.VtxD2.data(), 1, 0, 0);
    glPopMatrix();
}

void LabPicture::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    m_lab->LastX = int(std::lround(e->position().x()));
    m_lab->LastY = int(std::lround(e->position().y()));
    setCursor(DragCursor());
}

void LabPicture::mouseMoveEvent(QMouseEvent* e)
{
    // Needs the left button alone; with a second button held the scene does not turn.
    if (e->buttons() != Qt::LeftButton) return;
    // One pixel of drag is one degree: 30 pixels to the right add 30 to AngleY. The last position
    // is renewed below on each move, so every event adds only its own distance.
    Frms9shiyanqu::AngleY += float(e->position().x() - m_lab->LastX);
    Frms9shiyanqu::AngleX += float(e->position().y() - m_lab->LastY);
    m_lab->LastX = int(std::lround(e->position().x()));
    m_lab->LastY = int(std::lround(e->position().y()));
    m_lab->Picture1_Paint();
}

void LabPicture::mouseReleaseEvent(QMouseEvent*) { unsetCursor(); }

Frms9shiyanqu::Frms9shiyanqu(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("frmS9shiyanqu"), QStringLiteral("空间立体体积的研究实验区"), {.font = BoldPageFont()});
    resize(Tw(15240), Tw(10560));
    PaintBehindControls(this, &Frms9shiyanqu::paintRules);

    cmdFangda = Button(this, QStringLiteral("cmdFangda"), -1, QStringLiteral("放 大"), 6240, 120, 10.5);
    cmdSuoxiao = Button(this, QStringLiteral("cmdSuoxiao"), -1, QStringLiteral("缩 小"), 7320, 120, 10.5);
    cmdCalculate = Button(this, QStringLiteral("cmdCalculate"), -1, QStringLiteral("计算器"), 8400, 120, 10.5);
    Command1[0] = Button(this, QStringLiteral("Command1"), 0, kColumn, 4740, 720, 12);
    Command1[1] = Button(this, QStringLiteral("Command1"), 1, kColumn, 9780, 720, 12);
    Label1 = PlaceLabel(this, QStringLiteral("Label1"), -1, QStringLiteral("D="), 480, 1440, 495, 255);
    Label1->setFont(BoldPageFont());
    Label1->setWordWrap(false);
    for (int k = 0; k < 9; ++k) {
        txtIn[k] = PlaceTextBox(this, QStringLiteral("txtIn"), k, 1200 + 1080 * (k / 3), 840 + 480 * (k % 3), 975, 430);
        txtIn[k]->setFont(BoldPageFont());
        txtIn[k]->setAlignment(Qt::AlignCenter);
        Label2[k] = Cell(this, QStringLiteral("Label2"), k, 6240);
        Label3[k] = Cell(this, QStringLiteral("Label3"), k, 11280);
    }
    const double drawLeft[3] = {2280, 7320, 12360};
    for (int i = 0; i < 3; ++i) cmdDraw[i] = Button(this, QStringLiteral("cmdDraw"), i, kDraw, drawLeft[i], 2400, 10.5);
    // Without OpenGL the user is told (once a run) and the picture stays empty.
    QWidget* picture = OpenGLLikelyOrSayOnce(this) ? Picture1 = new LabPicture(this, this) : EmptyPicture(this);
    SetControlName(picture, QStringLiteral("Picture1"));
    picture->setGeometry(Tw(2520), Tw(3000), 700, 500);

    // Tab order: the boxes from the last to the first, then the buttons backwards.
    QList<QWidget*> order;
    for (int k = 8; k >= 0; --k) order << txtIn[k];
    order << cmdCalculate << cmdSuoxiao << cmdFangda << Command1[1] << Command1[0] << cmdDraw[2] << cmdDraw[1]
          << cmdDraw[0] << picture;
    for (int n = 0; n + 1 < order.size(); ++n) setTabOrder(order[n], order[n + 1]);

    connect(cmdFangda, &QPushButton::clicked, this, &Frms9shiyanqu::cmdFangda_Click);
    connect(cmdSuoxiao, &QPushButton::clicked, this, &Frms9shiyanqu::cmdSuoxiao_Click);
    connect(cmdCalculate, &QPushButton::clicked, this, &Frms9shiyanqu::cmdCalculate_Click);
    for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    for (int i = 0; i < 3; ++i) connect(cmdDraw[i], &QPushButton::clicked, this, [this, i] { cmdDraw_Click(i); });
    for (int k = 0; k < 9; ++k) connect(txtIn[k], &QLineEdit::textChanged, this, [this, k] { txtIn_Change(k); });

    // Centred on the screen.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        // Keeps the top edge on the screen when the window is taller than the free area: 900
        // pixels in 800 would give -50, so 0 is used.
        move(a.x() + (a.width() - width()) / 2, a.y() + std::max(0, (a.height() - height()) / 2));
    }
    // Must come last. Its setText calls can fire txtIn_Change, which uses the labels, the draw
    // buttons and both column buttons, so all of them have to exist by now.
    Form_Load();
}

Frms9shiyanqu::~Frms9shiyanqu() { Zoom = 5; }

void Frms9shiyanqu::Form_Load()
{
    for (int k = 0; k < 9; ++k) {
        txtIn[k]->setText(QStringLiteral("0"));
        Label2[k]->setText(QStringLiteral("0"));
        Label3[k]->setText(QStringLiteral("0"));
    }
    LabData& d = Lab();
    // The lab data is shared rather than owned by the window, so a newly opened window has to
    // clear what an earlier one left. The turn angles are not reset here.
    d.MatD = d.MatD1 = d.MatD2 = {};
    d.VtxD = d.VtxD1 = d.VtxD2 = {};
    d.ColStep = 0;
    Zoom = 5;
    ZoomSteps = 0;
}

bool Frms9shiyanqu::shown(int i) const { return cmdDraw[i] && cmdDraw[i]->text() == kCancel; }

void Frms9shiyanqu::Picture1_Paint()
{
    if (Picture1) Picture1->update();
}

void Frms9shiyanqu::cmdDraw_Click(int index)
{
    LabData& d = Lab();
    if (index == 0) {
        // An entry beyond a double, or a box whose corners would be, stops
        // the draw with the program's message: the boxes stay as typed, the
        // picture and the button as they were.
        if (RefuseTooLarge(QList<QLineEdit*>(std::begin(txtIn), std::end(txtIn)), this)) return;
        ExactMat3 m{};
        // Box 5 goes to m[2][1], as the boxes run down the columns. The dereference has no test of
        // its own and relies on the check made before the loop.
        for (int k = 0; k < 9; ++k) m[k % 3][k / 3] = *LabExact(txtIn[k]->text());
        // Matrix and corners are built in locals and stored in the shared data only after both
        // checks, so a refused draw leaves the previous D and its solid whole.
        Pts<8> v{};
        MtoV(Nearest(m), v);
        if (RefuseOverflow(v, this)) return;
        d.MatD = m;
        d.VtxD = v;
    }
    // The corners of D1 and D2 are worked out on the button press, not by the column step, so a
    // changed matrix reaches the picture only through its draw button.
    if (index == 1) MtoV(Nearest(d.MatD1), d.VtxD1);
    if (index == 2) MtoV(Nearest(d.MatD2), d.VtxD2);
    const QString t = cmdDraw[index]->text();
    if (t == kDraw) cmdDraw[index]->setText(kCancel);
    else if (t == kCancel) cmdDraw[index]->setText(kDraw);
    Picture1_Paint();
}

void Frms9shiyanqu::Command1_Click(int index)
{
    LabData& d = Lab();
    if (index == 0) {
        ShowForm<Frms9input>();
        d.ColStep = 1;
        // The solid shown belongs to the old D1. With the caption back at draw, the next press
        // computes the corners of the new matrix.
        if (shown(1)) cmdDraw[1]->setText(kDraw);
        // The first column step stays closed until an entry box changes, when txtIn_Change enables
        // it again.
        Command1[0]->setEnabled(false);
        return;
    }
    // The second button alternates between two roles. After a column step it offers the next
    // round, which moves D2 into D1 and its labels; the following step then starts from that
    // matrix. This lets steps be chained without retyping D.
    const QString t = Command1[1]->text();
    if (t == kColumn) {
        ShowForm<Frms9input>();
        d.ColStep = 2;
        if (shown(2)) cmdDraw[2]->setText(kDraw);
        Command1[1]->setText(kNext);
    } else if (t == kNext) {
        d.MatD1 = d.MatD2;
        for (int k = 0; k < 9; ++k) ShowNumberText(Label2[k], ExactSignedText(d.MatD1[k % 3][k / 3]));
        if (shown(1)) cmdDraw[1]->setText(kDraw);
        Command1[1]->setText(kColumn);
    }
}

// The index is ignored, since a change in one entry invalidates both transformed matrices and all
// three solids. Everything returns to its starting state except the boxes, the zoom and the turn.
void Frms9shiyanqu::txtIn_Change(int)
{
    for (int k = 0; k < 9; ++k) {
        ShowNumberText(Label2[k], QStringLiteral("0"));
        ShowNumberText(Label3[k], QStringLiteral("0"));
    }
    LabData& d = Lab();
    d.MatD = d.MatD1 = d.MatD2 = {};
    d.VtxD = d.VtxD1 = d.VtxD2 = {};
    for (QPushButton* b : cmdDraw) b->setText(kDraw);
    Command1[0]->setEnabled(true);
    Command1[1]->setText(kColumn);
    Picture1_Paint();
}

// The zoom stops kZoomLimit steps either way from the start, so the factor
// stays finite and the figure visible, and every step can be taken back.
void Frms9shiyanqu::cmdFangda_Click()
{
    // The limit is tested on the step count, as repeated float multiplying and dividing need not
    // lead back to exactly 5. Sixty steps up take the factor from 5 to about 280,000.
    if (ZoomSteps >= kZoomLimit) return;
    ++ZoomSteps;
    Zoom *= 1.2f;
    Picture1_Paint();
}

void Frms9shiyanqu::cmdSuoxiao_Click()
{
    if (ZoomSteps <= -kZoomLimit) return;
    --ZoomSteps;
    Zoom /= 1.2f;
    Picture1_Paint();
}

void Frms9shiyanqu::cmdCalculate_Click() { ShowForm<Frms9det3>(); }

void Frms9shiyanqu::paintRules(QPainter& p)
{
    p.setPen(QPen(Qt::black, 2));
    // The bars of the three matrices, each pair 5040 twips right of the one before: 1080 and 4440,
    // then 6120 and 9480, then 11160 and 14520.
    for (double x : {1080, 4440, 6120, 9480, 11160, 14520}) p.drawLine(Tw(x), Tw(840), Tw(x), Tw(2280));
    // Two parallel rules in each gap between matrices, beneath the column buttons, form a long
    // equals sign.
    for (double y : {1440, 1680}) {
        p.drawLine(Tw(4560), Tw(y), Tw(6000), Tw(y));
        p.drawLine(Tw(9600), Tw(y), Tw(11040), Tw(y));
    }
}

// The lab window: its controls and where they stand. Its steps are in
// experiment_steps.cpp, what its pictures show in experiment_drawing.cpp.
#include "experiments/transform3d/experiment.h"

#include "experiments/transform3d/t3d_gl.h"
#include "shell/twips.h"
#include "shell/ui/brackets.h"
#include "shell/ui/colours.h"
#include "shell/ui/forms.h"
#include "shell/ui/sheetkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace t3d;

namespace {

// The brackets around the two grids: strokes two pixels wide, each drawn at
// the side of its rectangle that faces the grid, bowed out by at most 12
// pixels.
DrawnBracketView* Bracket(bool opening, QWidget* parent)
{
    // The shape is worked out from the view passed in, not from a size captured here, because the
    // bracket is created before layout() gives it one. The stroke stands 3 pixels outside the
    // grid. The bow field takes twice the wanted bow: a view 20 pixels wide gives min(12, 8) = 8
    // and passes 16, while one 41 pixels wide is held at 12 and passes 24.
    auto* b = new DrawnBracketView({.pen = 2}, [opening](const QWidget& view) {
        return DrawnBracket{.opening = opening,
                            // The grid starts 240 twips in and ends 320 before the right side.
                            .tip = opening ? Tw(240) - 3.0 : view.width() - Tw(320) + 3.0,
                            .bottom = double(view.height()),
                            .inset = 2,
                            .bow = 2 * std::min(12.0, view.width() * 0.4)};
    }, parent);
    b->setAttribute(Qt::WA_TranslucentBackground);
    return b;
}

// The outline that marks where a picture lies while it is hidden.
class Shape : public QWidget {
public:
    // The outline takes no part in mouse handling, so presses over a hidden picture reach the
    // window behind it.
    explicit Shape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size,
        // so without the -1 both would be clipped away.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// "数据矩阵  =": the words at the left, "=" at the right end, where the
// bracket begins; the letter D or A stands in the blanks between.
class MatrixCaption : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces the label's own painting, so the alignment set on the label has no effect here. The
    // first pair of blanks splits the text: in "数据矩阵  =" it is found at 4, the four characters
    // before it go to the left edge, and the rest is trimmed to "=" and goes to the right edge. A
    // text without two blanks in a row is drawn whole at the left.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        const QString t = text();
        const qsizetype gap = t.indexOf(QStringLiteral("  "));
        if (gap < 0) {
            p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, t);
            return;
        }
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, t.left(gap));
        p.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, t.mid(gap).trimmed());
    }
};

// Gives the label its size but leaves it at 0, 0; layout() sets the final position.
QLabel* Caption(QWidget* parent, const QString& name, const QString& text, double width, double height)
{
    QLabel* l = PlaceLabel(parent, name, -1, text, 0, 0, width, height);
    l->setFont(BoldPageFont());
    l->setWordWrap(false);
    return l;
}

}  // namespace

// Builds the controls at 0, 0 with provisional texts, then connects them, and calls Form_Load()
// last. That order matters: Form_Load() uses the control pointers without checking them, fills in
// the real texts, has layout() place everything and draws the first figure.
experiment::experiment(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("experiment"), QStringLiteral("三维图形变换实验区"), {.font = BoldPageFont()});

    if (!GlAvailable()) NoPixelFormat(this);

    // Takes the member pointer by reference, so the button made here is stored in the window's own
    // field.
    auto button = [&](QPushButton*& b, const char* name, const QString& text) {
        b = PlaceButton(this, QLatin1String(name), -1, text, 0, 0, 1575, 615);
        b->setFont(BoldPageFont());
        SetBackColor(b, kPageColor);
    };
    button(generate, "generate", QStringLiteral("绘图"));
    button(change, "change", QStringLiteral("变换"));
    button(rotate, "rotate", QStringLiteral("旋转"));
    button(nextstep, "nextstep", QStringLiteral("下一次"));
    button(initialize, "initialize", QStringLiteral("还原"));
    button(exchange, "exchange", QStringLiteral("初始图/当前图"));
    button(enlarge, "enlarge", QStringLiteral("放大"));
    button(reduce, "reduce", QStringLiteral("缩小"));
    button(calculator, "calculator", QStringLiteral("计算器"));
    button(help, "help", QStringLiteral("帮助"));
    SetGeometryTw(help, 0, 0, 975, 495);

    OLE_bracket_l1 = Bracket(true, this);
    OLE_bracket_r1 = Bracket(false, this);
    OLE_bracket_l2 = Bracket(true, this);
    OLE_bracket_r2 = Bracket(false, this);
    SetControlName(OLE_bracket_l1, QStringLiteral("OLE_bracket_l1"));
    SetControlName(OLE_bracket_r1, QStringLiteral("OLE_bracket_r1"));
    SetControlName(OLE_bracket_l2, QStringLiteral("OLE_bracket_l2"));
    SetControlName(OLE_bracket_r2, QStringLiteral("OLE_bracket_r2"));
    for (int k = 0; k < 9; ++k) {
        Text1[k] = PlaceTextBox(this, QStringLiteral("Text1"), k, 0, 0, 975, 375);
        Text2[k] = PlaceTextBox(this, QStringLiteral("Text2"), k, 0, 0, 975, 375);
        for (QLineEdit* t : {Text1[k], Text2[k]}) {
            t->setFont(BoldPageFont());
            t->setAlignment(Qt::AlignCenter);
        }
        // These fillers are set before textChanged is connected, so they do not run the change
        // handlers. Form_Load() clears them.
        Text1[k]->setText(QStringLiteral("Text1"));
        Text2[k]->setText(QStringLiteral("Text2"));
    }
    for (QLabel** l : {&label_oria, &label_chaa}) {
        *l = new MatrixCaption(this);
        (*l)->setFont(BoldPageFont());
        (*l)->setAttribute(Qt::WA_TranslucentBackground);
    }
    SetControlName(label_oria, QStringLiteral("label_oria"));
    SetControlName(label_chaa, QStringLiteral("label_chaa"));
    label_oria->setText(QStringLiteral("数据矩阵  ="));
    label_chaa->setText(QStringLiteral("变换矩阵  ="));
    QFont italic(QStringLiteral("Times New Roman"));
    italic.setPointSizeF(12);
    italic.setBold(true);
    italic.setItalic(true);
    D = Caption(this, QStringLiteral("D"), QStringLiteral("D"), 375, 375);
    A = Caption(this, QStringLiteral("A"), QStringLiteral("A"), 375, 375);
    // Must come after Caption(), which sets the bold page font on the label.
    D->setFont(italic);
    A->setFont(italic);
    label_origin = Caption(this, QStringLiteral("label_origin"), QString(), 1575, 375);
    label_change = Caption(this, QStringLiteral("label_change"), QString(), 1575, 375);
    for (QLabel* l : {label_origin, label_change}) {
        SetForeColor(l, kBlue);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    label_help = Caption(this, QStringLiteral("label_help"), QStringLiteral("其中X轴为红色，Y轴为绿色，Z轴为蓝色"), 4575, 375);
    label_help->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The outlines are created before the pictures and so lie beneath them at the same place.
    // Hiding a picture uncovers its outline; with the order reversed, the outline would be drawn
    // over the picture.
    shapel = new Shape(this);
    shaper = new Shape(this);
    SetControlName(shapel, QStringLiteral("shapel"));
    SetControlName(shaper, QStringLiteral("shaper"));
    picture_origin = new T3dPicture(this);
    picture_change = new T3dPicture(this);
    SetControlName(picture_origin, QStringLiteral("picture_origin"));
    SetControlName(picture_change, QStringLiteral("picture_change"));
    // The callbacks read the window's members when they run, so a repaint after a change of
    // matrix, points, zoom or camera shows the new state without passing anything to the picture.
    picture_origin->frame = [this] { frameLeft(); };
    picture_change->frame = [this] { frameRight(); };
    for (T3dPicture* p : {picture_origin, picture_change}) {
        // Pressing and releasing need to know the picture because they set and unset its cursor.
        // Moving does not: it turns the one camera that both pictures share.
        p->mouseDown = [this, p](QMouseEvent* e) { mouseDown(p, e); };
        p->mouseMove = [this](QMouseEvent* e) { mouseMove(e); };
        p->mouseUp = [this, p](QMouseEvent*) { mouseUp(p); };
    }
    // An opening bracket's view is 615 twips wide and starts 240 before the grid, so it reaches
    // 375 twips over the first column. Kept on top, it would take the clicks meant for those
    // boxes.
    for (QWidget* b : {OLE_bracket_l1, OLE_bracket_r1, OLE_bracket_l2, OLE_bracket_r2}) b->lower();

    connect(generate, &QPushButton::clicked, this, &experiment::generate_Click);
    connect(change, &QPushButton::clicked, this, &experiment::change_Click);
    connect(rotate, &QPushButton::clicked, this, &experiment::rotate_Click);
    connect(nextstep, &QPushButton::clicked, this, &experiment::nextstep_Click);
    connect(initialize, &QPushButton::clicked, this, &experiment::initialize_Click);
    connect(exchange, &QPushButton::clicked, this, &experiment::exchange_Click);
    connect(enlarge, &QPushButton::clicked, this, &experiment::enlarge_Click);
    connect(reduce, &QPushButton::clicked, this, &experiment::reduce_Click);
    connect(calculator, &QPushButton::clicked, this, &experiment::calculator_Click);
    connect(help, &QPushButton::clicked, this, &experiment::help_Click);
    for (int k = 0; k < 9; ++k) {
        // textChanged is also emitted when the program sets a text, so clearing or filling the
        // grids in code runs these handlers as typing does.
        connect(Text1[k], &QLineEdit::textChanged, this, [this] { Text1_Change(); });
        connect(Text2[k], &QLineEdit::textChanged, this, [this] { Text2_Change(); });
    }
    Form_Load();
}

// Puts the window in its starting state: fresh camera, identity for the right picture's steps,
// zoom 0, left picture shown and right one hidden. The button states are set after the grids are
// cleared, since clearing already runs the change handlers.
void experiment::Form_Load()
{
    camera = StartCamera();
    chan_array_r = Identity();
    changed = false;
    zoom = 0;
    for (QLineEdit* t : Text1) t->clear();
    for (QLineEdit* t : Text2) t->clear();
    change->setText(QStringLiteral("变换"));
    nextstep->setText(QStringLiteral("下一次"));
    initialize->setText(QStringLiteral("还原"));
    generate->setText(QStringLiteral("绘图"));
    exchange->setText(QStringLiteral("显示初始图"));
    label_origin->setText(QStringLiteral("变换前的图形"));
    label_change->setText(QStringLiteral("变换后的图形"));
    generate->setEnabled(true);
    change->setEnabled(false);
    nextstep->setEnabled(false);
    initialize->setEnabled(false);
    exchange->setEnabled(false);
    enlarge->setEnabled(true);
    reduce->setEnabled(true);
    rotate->setEnabled(true);
    calculator->setEnabled(true);
    picture_origin->show();
    picture_change->hide();
    // Must precede layout(), which reads the window's actual size to place the help button.
    SetWindowRectTw(this, 0, 0, ScreenWidthTw(), ScreenHeightTw());
    layout();
    // Boxes are numbered row by row, so 0, 4 and 8 are the diagonal. The other six stay empty.
    for (int k : {0, 4, 8}) Text1[k]->setText(QStringLiteral("1"));
    // The point sets all start as the unit cube, and they must be filled before generate_Click()
    // draws the first figure.
    origin_point = UnitCube();
    temp_point = UnitCube();
    new_point = UnitCube();
    now_point = origin_point;
    generate_Click();
}

// Hides QWidget::layout(), so a plain layout() call in this class places the controls and does not
// return a Qt layout. Positions are collected in twips first and applied by put() at the end,
// because later rules still change earlier values.
void experiment::layout()
{
    const double SW = ScreenWidthTw(), SH = ScreenHeightTw();
    const double winW = WidthTw(this), winH = HeightTw(this);
    // Left, top, width, height of each control as the rules set them.
    struct R {
        double l = 0, t = 0, w = 0, h = 0;
    };
    R po, pc, gen, hlp, t1[9], t2[9], bl1, br1, bl2, br2, oria, chaa, lor, lch, lhelp, d, a;
    // In shares of the screen width, the left picture is given 0.025 to 0.425, the buttons 0.45 to
    // 0.55 and the right picture 0.575 to 0.975, before the pictures are made square.
    po.l = SW / 2 * 0.05;
    po.w = SW / 2 * 0.8;
    gen.w = SW * 0.1;
    gen.l = SW / 2 * 0.9;
    pc.l = SW / 2 * 1.15;
    pc.w = po.w;
    pc.h = po.h;
    hlp.w = 975;
    hlp.h = 495;
    hlp.l = winW - hlp.w - 400;
    const double w = 975;
    // A grid is 3 · 975 + 2 · 100 = 3125 twips wide; half of that, 1562.5, is 1.5 · w + 100, which
    // centres it on the picture's width as set above.
    const double L1 = po.l + po.w / 2 - 1.5 * w - 100, L2 = pc.l + pc.w / 2 - 1.5 * w - 100;
    for (int k = 0; k < 9; ++k) {
        t1[k].l = L1 + (k % 3) * (w + 100);
        t2[k].l = L2 + (k % 3) * (w + 100);
        t1[k].w = t2[k].w = w;
    }
    bl1 = {t1[0].l - 240, 0, 615, 0};
    // The closing bracket's right side lies 2950 + 735 - 240 = 3445 twips from the grid's left
    // edge. Less the 320 that Bracket() allows for, that is 3125, the grid's right edge. Changing
    // a box width or gap means changing these numbers and those in Bracket() too.
    br1 = {bl1.l + 2950, 0, 735, 0};
    bl2 = {t2[0].l - 240, 0, 615, 0};
    br2 = {bl2.l + 2950, 0, 735, 0};
    // A caption ends where its bracket begins, but never starts left of the
    // window (on a narrow screen the bracket stands nearer the edge).
    oria = {std::max(0.0, bl1.l - 1500), 0, 1500, 255};
    chaa = {std::max(0.0, bl2.l - 1500), 0, 1500, 255};
    lor = {po.l + po.w / 2 - 1575 / 2.0, 0, 1575, 0};
    lch = {pc.l + pc.w / 2 - 1575 / 2.0, 0, 1575, 0};
    lhelp = {gen.l + gen.w / 2 - 4575 / 2.0, 0, 4575, 0};
    d = {oria.l + 1040, 0, 375, 375};
    a = {chaa.l + 1040, 0, 375, 375};
    for (int k = 0; k < 9; ++k) {
        const int row = k / 3;
        t1[k].h = t2[k].h = 0.02 * SH;
        t1[k].t = t2[k].t = 0.05 * SH + row * (0.02 * SH + 0.01 * SH);
    }
    for (int k = 0; k < 9; ++k) t1[k].h = t2[k].h = 0.04 * SH;
    // The brackets run from 0.05 - 0.0138 = 0.0362 to 0.1862 of the screen height, ending above
    // the pictures, which start at 0.2.
    bl1.t = br1.t = t1[0].t - SH * 0.12 * 0.115;
    bl2.t = br2.t = t2[0].t - SH * 0.12 * 0.115;
    bl1.h = br1.h = bl2.h = br2.h = SH * 0.12 * 1.25;
    // Centres the caption on the middle row, whose first box is number 3. It needs the final box
    // height: on a screen 16200 twips high the box starts at 1296 and is 648 high, so a caption
    // 255 high starts at 1492.5.
    oria.t = t1[3].t - (oria.h - t1[3].h) / 2;
    chaa.t = t2[3].t - (chaa.h - t2[3].h) / 2;
    po.t = 0.2 * SH;
    po.h = 0.65 * SH;
    pc.t = po.t;
    d.t = oria.t - 30;
    a.t = chaa.t - 30;
    // Makes the pictures square by cutting the longer side to the shorter. What hangs on their
    // height, such as the captions below and the buttons, has to be worked out after this.
    if (po.w < po.h) po.h = po.w;
    else po.w = po.h;
    pc.w = po.w;
    pc.h = po.h;
    lor.t = lch.t = po.t + po.h + 100;
    lor.h = lch.h = 0.04 * SH;
    lhelp.t = lor.t;
    lhelp.h = lor.h;
    gen.t = po.t + 0.05 * po.h;
    gen.h = 0.1 * po.h;
    // On a low screen the button keeps clear of the right picture's frame.
    hlp.t = std::max(winH - hlp.h - 1000, pc.t + pc.h + 100);

    auto put = [](QWidget* c, const R& r) { SetGeometryTw(c, r.l, r.t, r.w, r.h); };
    put(picture_origin, po);
    put(picture_change, pc);
    put(shapel, po);
    put(shaper, pc);
    // Nine buttons of a tenth of the picture's height are stacked without gaps from 0.05 to 0.95
    // of it, which centres the column beside the pictures. Another button would carry it past
    // their lower edge.
    double top = gen.t;
    for (QPushButton* b : {generate, change, rotate, nextstep, initialize, exchange, enlarge, reduce, calculator}) {
        put(b, {gen.l, top, gen.w, gen.h});
        top += gen.h;
    }
    put(help, hlp);
    for (int k = 0; k < 9; ++k) {
        put(Text1[k], t1[k]);
        put(Text2[k], t2[k]);
    }
    put(OLE_bracket_l1, bl1);
    put(OLE_bracket_r1, br1);
    put(OLE_bracket_l2, bl2);
    put(OLE_bracket_r2, br2);
    put(label_oria, oria);
    put(label_chaa, chaa);
    put(D, d);
    put(A, a);
    put(label_origin, lor);
    put(label_change, lch);
    put(label_help, lhelp);
}

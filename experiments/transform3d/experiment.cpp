#include "experiments/transform3d/experiment.h"

#include "experiments/transform3d/calculatorform.h"
#include "experiments/transform3d/helpform.h"
#include "experiments/transform3d/t3d_gl.h"
#include "shell/ui/glut.h"
#include "experiments/transform3d/xuanzhuan.h"
#include "shell/numbers.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"
#include "shell/ui/sheetkit.h"

#include <GL/freeglut.h>
#include <GL/glu.h>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <limits>

using namespace t3d;

namespace {

const QColor kBack(192, 192, 255);
const QColor kShadow(128, 128, 128);

QFont Bold12()
{
    QFont f = PageFont();
    f.setPointSizeF(12);
    f.setBold(true);
    return f;
}

// A tall parenthesis drawn at the side of its rectangle that faces the grid.
class Bracket : public QWidget {
public:
    Bracket(bool opening, QWidget* parent) : QWidget(parent), m_opening(opening)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        const double bow = std::min(12.0, width() * 0.4);
        const double h = height() - 4;
        QPainterPath path;
        if (m_opening) {
            const double x = Tw(240) - 3;  // the grid starts 240 twips in
            path.moveTo(x, 2);
            path.quadTo(x - 2 * bow, 2 + h / 2, x, 2 + h);
        } else {
            const double x = width() - Tw(320) + 3;
            path.moveTo(x, 2);
            path.quadTo(x + 2 * bow, 2 + h / 2, x, 2 + h);
        }
        p.drawPath(path);
    }

private:
    bool m_opening;
};

// The outline that marks where a picture lies while it is hidden.
class Shape : public QWidget {
public:
    explicit Shape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// "数据矩阵  =": the words at the left, "=" at the right end, where the
// bracket begins; the letter D or A stands in the blanks between.
class MatrixCaption : public QLabel {
public:
    using QLabel::QLabel;

protected:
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

// The drag cursor: two curved arrows circling round, hot spot at the top left.
QCursor RotateCursor()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 4.0}, std::pair{QColor(Qt::black), 2.0}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        const QRectF ring(6, 6, 20, 20);
        p.drawArc(ring, 20 * 16, 140 * 16);
        p.drawArc(ring, 200 * 16, 140 * 16);
        // Arrowheads at the ends of the two arcs.
        p.drawLine(QPointF(6.5, 13), QPointF(4, 9));
        p.drawLine(QPointF(6.5, 13), QPointF(10, 10));
        p.drawLine(QPointF(25.5, 19), QPointF(28, 23));
        p.drawLine(QPointF(25.5, 19), QPointF(22, 22));
    }
    p.end();
    return QCursor(pm, 0, 0);
}

QLabel* Caption(QWidget* parent, const QString& name, const QString& text, double width, double height)
{
    QLabel* l = PlaceLabel(parent, name, -1, text, 0, 0, width, height);
    l->setFont(Bold12());
    l->setWordWrap(false);
    return l;
}

// Coordinates go to OpenGL in single precision: a figure beyond its range
// (or not finite) is not drawn.
bool Drawable(const Points& p)
{
    for (const auto& row : p)
        for (double v : row)
            if (!(std::abs(v) <= std::numeric_limits<float>::max())) return false;
    return true;
}

void Vertex(const Points& p, int c) { glVertex3f(float(p[0][c]), float(p[1][c]), float(p[2][c])); }

const int kFaces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {1, 5, 6, 2}, {0, 4, 7, 3}, {7, 6, 2, 3}, {4, 0, 1, 5}};

void InitView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glShadeModel(GL_SMOOTH);
    glLineWidth(1);
    // The box goes on the model-view matrix, the camera after it.
    glOrtho(-3, 3, -3, 3, -100, 100);
    // Opaque: the picture is composed into the window.
    glClearColor(0.2f, 0.2f, 0.2f, 1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glClear(GL_COLOR_BUFFER_BIT);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void DrawAxes()
{
    const float ends[3][3] = {{3, 0, 0}, {0, 3, 0}, {0, 0, 3}};
    for (int a = 0; a < 3; ++a) {
        glColor3f(a == 0, a == 1, a == 2);
        glBegin(GL_LINE_LOOP);
        glVertex3f(0, 0, 0);
        glVertex3f(ends[a][0], ends[a][1], ends[a][2]);
        glEnd();
    }
    // The cones need freeglut, which is only ever started where it can run.
    if (!EnsureGlutInit()) return;
    glColor3f(1, 0, 0);
    glPushMatrix();
    glTranslatef(3, 0, 0);
    glRotatef(90, 0, 1, 0);
    glutWireCone(0.027, 0.09, 10, 10);
    glPopMatrix();
    glColor3f(0, 1, 0);
    glPushMatrix();
    glTranslatef(0, 3, 0);
    glRotatef(-90, 1, 0, 0);
    glutWireCone(0.027, 0.09, 10, 10);
    glPopMatrix();
    glColor3f(0, 0, 1);
    glPushMatrix();
    glTranslatef(0, 0, 3);
    glutWireCone(0.027, 0.09, 10, 10);
    glPopMatrix();
}

// The faces are pushed a little back in depth, so that the lettering and the
// edge vectors drawn in their planes afterwards always win the depth test
// instead of breaking up against them.
void BeginFaces()
{
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
}
void EndFaces() { glDisable(GL_POLYGON_OFFSET_FILL); }

void DrawCube(const Points& p)
{
    static const float colours[6][3] = {{0.2f, 0.2f, 1}, {0.8f, 0, 0.8f}, {1, 0.2f, 0.2f},
                                        {0, 0.8f, 0.8f}, {0, 0.8f, 0},    {0.8f, 0.8f, 0}};
    BeginFaces();
    glBegin(GL_QUADS);
    for (int f = 0; f < 6; ++f) {
        glColor3fv(colours[f]);
        for (int v : kFaces[f]) Vertex(p, v);
    }
    glEnd();
    EndFaces();
}

void DrawPlane(const Points& p)
{
    static const float colours[4][3] = {{0.2f, 0.2f, 1}, {0, 0.8f, 0}, {1, 0.2f, 0.2f}, {0, 0, 0}};
    BeginFaces();
    glBegin(GL_QUADS);
    for (const auto& face : kFaces)
        for (int i = 0; i < 4; ++i) {
            glColor3fv(colours[i]);
            Vertex(p, face[i]);
        }
    glEnd();
    EndFaces();
}

void DrawLine(const Points& p)
{
    glBegin(GL_LINE_STRIP);
    int n = 0;
    for (const auto& face : kFaces)
        for (int v : face) {
            if (n++ % 2 == 0) glColor3f(1, 1, 0);
            else glColor3f(0, 1, 1);
            Vertex(p, v);
        }
    glEnd();
}

void DrawPoint()
{
    if (!EnsureGlutInit()) return;
    glColor3f(1, 1, 1);
    glutSolidSphere(0.1, 30, 30);
}

void DrawEdges(const Points& p)
{
    glLineWidth(3);
    glColor3f(1, 1, 1);
    glBegin(GL_LINES);
    for (int end : {7, 5, 0}) {
        Vertex(p, 4);
        Vertex(p, end);
    }
    glEnd();
}

void DrawLettering(const Lettering& l)
{
    glColor3f(0.2f, 0.2f, 0.2f);
    glLineWidth(3);
    for (int s = 0; s < 7; ++s) {
        const Stroke& st = l[s];
        const std::size_t n = s == 4 ? st.size() - 2 : st.size();
        glBegin(GL_LINE_STRIP);
        for (std::size_t i = 0; i < n; ++i) glVertex3f(float(st[i][0]), float(st[i][1]), float(st[i][2]));
        glEnd();
    }
    const Stroke& d = l[4];
    glBegin(GL_LINES);
    for (std::size_t i = d.size() - 2; i < d.size(); ++i) glVertex3f(float(d[i][0]), float(d[i][1]), float(d[i][2]));
    glEnd();
}

}  // namespace

experiment::experiment(QWidget* parent) : QWidget(parent)
{
    SetControlName(this, QStringLiteral("experiment"));
    setWindowTitle(QStringLiteral("三维图形变换实验区"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBack);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(Bold12());

    if (!GlAvailable()) NoPixelFormat();

    auto button = [&](QPushButton*& b, const char* name, const QString& text) {
        b = PlaceButton(this, QLatin1String(name), -1, text, 0, 0, 1575, 615);
        b->setFont(Bold12());
        SetBackColor(b, kBack);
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

    OLE_bracket_l1 = new Bracket(true, this);
    OLE_bracket_r1 = new Bracket(false, this);
    OLE_bracket_l2 = new Bracket(true, this);
    OLE_bracket_r2 = new Bracket(false, this);
    SetControlName(OLE_bracket_l1, QStringLiteral("OLE_bracket_l1"));
    SetControlName(OLE_bracket_r1, QStringLiteral("OLE_bracket_r1"));
    SetControlName(OLE_bracket_l2, QStringLiteral("OLE_bracket_l2"));
    SetControlName(OLE_bracket_r2, QStringLiteral("OLE_bracket_r2"));
    for (int k = 0; k < 9; ++k) {
        Text1[k] = PlaceTextBox(this, QStringLiteral("Text1"), k, 0, 0, 975, 375);
        Text2[k] = PlaceTextBox(this, QStringLiteral("Text2"), k, 0, 0, 975, 375);
        for (QLineEdit* t : {Text1[k], Text2[k]}) {
            t->setFont(Bold12());
            t->setAlignment(Qt::AlignCenter);
        }
        Text1[k]->setText(QStringLiteral("Text1"));
        Text2[k]->setText(QStringLiteral("Text2"));
    }
    for (QLabel** l : {&label_oria, &label_chaa}) {
        *l = new MatrixCaption(this);
        (*l)->setFont(Bold12());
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
    D->setFont(italic);
    A->setFont(italic);
    label_origin = Caption(this, QStringLiteral("label_origin"), QString(), 1575, 375);
    label_change = Caption(this, QStringLiteral("label_change"), QString(), 1575, 375);
    for (QLabel* l : {label_origin, label_change}) {
        SetForeColor(l, QColor(0, 0, 255));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    label_help = Caption(this, QStringLiteral("label_help"), QStringLiteral("其中X轴为红色，Y轴为绿色，Z轴为蓝色"), 4575, 375);
    label_help->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    shapel = new Shape(this);
    shaper = new Shape(this);
    SetControlName(shapel, QStringLiteral("shapel"));
    SetControlName(shaper, QStringLiteral("shaper"));
    picture_origin = new T3dPicture(this);
    picture_change = new T3dPicture(this);
    SetControlName(picture_origin, QStringLiteral("picture_origin"));
    SetControlName(picture_change, QStringLiteral("picture_change"));
    picture_origin->frame = [this] { frameLeft(); };
    picture_change->frame = [this] { frameRight(); };
    for (T3dPicture* p : {picture_origin, picture_change}) {
        p->mouseDown = [this, p](QMouseEvent* e) { mouseDown(p, e); };
        p->mouseMove = [this](QMouseEvent* e) { mouseMove(e); };
        p->mouseUp = [this, p](QMouseEvent*) { mouseUp(p); };
    }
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
        connect(Text1[k], &QLineEdit::textChanged, this, [this] { Text1_Change(); });
        connect(Text2[k], &QLineEdit::textChanged, this, [this] { Text2_Change(); });
    }
    Form_Load();
}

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
    SetWindowRectTw(this, 0, 0, ScreenWidthTw(), ScreenHeightTw());
    layout();
    for (int k : {0, 4, 8}) Text1[k]->setText(QStringLiteral("1"));
    origin_point = UnitCube();
    temp_point = UnitCube();
    new_point = UnitCube();
    now_point = origin_point;
    generate_Click();
}

void experiment::layout()
{
    const double SW = ScreenWidthTw(), SH = ScreenHeightTw();
    const double winW = WidthTw(this), winH = HeightTw(this);
    // Left, top, width, height of each control as the rules set them.
    struct R {
        double l = 0, t = 0, w = 0, h = 0;
    };
    R po, pc, gen, hlp, t1[9], t2[9], bl1, br1, bl2, br2, oria, chaa, lor, lch, lhelp, d, a;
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
    const double L1 = po.l + po.w / 2 - 1.5 * w - 100, L2 = pc.l + pc.w / 2 - 1.5 * w - 100;
    for (int k = 0; k < 9; ++k) {
        t1[k].l = L1 + (k % 3) * (w + 100);
        t2[k].l = L2 + (k % 3) * (w + 100);
        t1[k].w = t2[k].w = w;
    }
    bl1 = {t1[0].l - 240, 0, 615, 0};
    br1 = {bl1.l + 2950, 0, 735, 0};
    bl2 = {t2[0].l - 240, 0, 615, 0};
    br2 = {bl2.l + 2950, 0, 735, 0};
    oria = {bl1.l - 1500, 0, 1500, 255};
    chaa = {bl2.l - 1500, 0, 1500, 255};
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
    bl1.t = br1.t = t1[0].t - SH * 0.12 * 0.115;
    bl2.t = br2.t = t2[0].t - SH * 0.12 * 0.115;
    bl1.h = br1.h = bl2.h = br2.h = SH * 0.12 * 1.25;
    oria.t = t1[3].t - (oria.h - t1[3].h) / 2;
    chaa.t = t2[3].t - (chaa.h - t2[3].h) / 2;
    po.t = 0.2 * SH;
    po.h = 0.65 * SH;
    pc.t = po.t;
    d.t = oria.t - 30;
    a.t = chaa.t - 30;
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
    hlp.t = winH - hlp.h - 1000;

    auto put = [](QWidget* c, const R& r) { SetGeometryTw(c, r.l, r.t, r.w, r.h); };
    put(picture_origin, po);
    put(picture_change, pc);
    put(shapel, po);
    put(shaper, pc);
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

// ---- Steps

void experiment::generate_Click()
{
    origin_point = Scaled(UnitCube(), std::pow(1.2, zoom));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) data_array[3 * r + c] = NumericValue(Text1[3 * r + c]->text());
    origin_point = Apply(data_array, origin_point);
    now_point = origin_point;
    first_point = origin_point;
    chan_array_l = Identity();
    drawn_zoom = zoom;
    picture_origin->show();
    picture_origin_Paint();
    generate->setEnabled(false);
    change->setEnabled(false);
    nextstep->setEnabled(false);
    initialize->setEnabled(false);
    exchange->setEnabled(false);
    rotate->setEnabled(true);
    data_old = data_new;
}

void experiment::change_Click()
{
    for (int k = 0; k < 9; ++k) change_array[k] = NumericValue(Text2[k]->text());
    chan_array_r = Multiply(change_array, chan_array_r);
    change_array_change();
    const bool wasHidden = picture_change->isHidden();
    picture_change->show();
    picture_change_Paint();
    key_enabled();
    // Showing a hidden picture brings its own paint after this handler.
    if (wasHidden)
        QTimer::singleShot(0, this, [this] {
            if (picture_change->isVisible()) picture_change_Paint();
        });
}

void experiment::key_enabled()
{
    generate->setEnabled(false);
    change->setEnabled(false);
    nextstep->setEnabled(true);
    initialize->setEnabled(true);
    rotate->setEnabled(false);
    for (QLineEdit* t : Text1) {
        t->setEnabled(false);
        SetForeColor(t, kShadow);
    }
    change_enabled_save = change->isEnabled();
    nextstep_enabled_save = nextstep->isEnabled();
    rotate_enabled_save = rotate->isEnabled();
    changed = true;
}

void experiment::change_array_change()
{
    for (int k = 0; k < 9; ++k) change_array[k] = NumericValue(Text2[k]->text());
    new_point = Apply(change_array, now_point);
}

void experiment::nextstep_array_change() { now_point = new_point; }

void experiment::nextstep_Click()
{
    chan_array_l = chan_array_r;
    nextstep_array_change();
    picture_origin_Paint();
    picture_change_Paint();
    generate->setEnabled(false);
    change->setEnabled(true);
    nextstep->setEnabled(false);
    exchange->setEnabled(true);
    rotate->setEnabled(true);
    change_enabled_save = change->isEnabled();
    nextstep_enabled_save = nextstep->isEnabled();
    rotate_enabled_save = rotate->isEnabled();
}

void experiment::initialize_Click()
{
    changed = false;
    // The figure comes back as last drawn, at that drawing's zoom, so that
    // its lettering (scaled by the zoom) lies on its faces again.
    zoom = drawn_zoom;
    new_point = UnitCube();
    chan_array_l = Identity();
    chan_array_r = Identity();
    for (QLineEdit* t : Text2) t->clear();
    now_point = first_point;
    origin_point = first_point;
    picture_origin_Paint();
    picture_change->hide();
    generate->setEnabled(false);
    change->setEnabled(false);
    nextstep->setEnabled(false);
    initialize->setEnabled(false);
    exchange->setEnabled(false);
    rotate->setEnabled(true);
    for (QLineEdit* t : Text1) {
        t->setEnabled(true);
        SetForeColor(t, Qt::black);
    }
    change_enabled_save = false;
    rotate_enabled_save = true;
    changed = false;
    exchange->setText(QStringLiteral("显示初始图"));
}

void experiment::exchange_Click()
{
    temp_point = now_point;
    now_point = origin_point;
    origin_point = temp_point;
    if (exchange->text() == QStringLiteral("显示初始图")) {
        chan_array_save = chan_array_l;
        chan_array_l = Identity();
        exchange->setText(QStringLiteral("显示当前图"));
        change->setEnabled(false);
        nextstep->setEnabled(false);
        rotate->setEnabled(false);
    } else {
        chan_array_l = chan_array_save;
        exchange->setText(QStringLiteral("显示初始图"));
        change->setEnabled(change_enabled_save);
        nextstep->setEnabled(nextstep_enabled_save);
        rotate->setEnabled(rotate_enabled_save);
    }
    picture_origin_Paint();
}

void experiment::zoomBy(int step)
{
    // Bounded, so that no coordinate leaves the double range.
    if (std::abs(zoom + step) > kZoomLimit) return;
    zoom += step;
    const double f = step > 0 ? 1.2 : 1 / 1.2;
    origin_point = Scaled(origin_point, f);
    new_point = Scaled(new_point, f);
    now_point = Scaled(now_point, f);
    picture_origin_Paint();
    picture_change_Paint();
}

void experiment::enlarge_Click() { zoomBy(1); }
void experiment::reduce_Click() { zoomBy(-1); }

void experiment::rotate_Click() { ShowForm<xuanzhuan>(); }
void experiment::calculator_Click() { ShowForm<calculatorform>(); }
void experiment::help_Click() { ShowForm<helpform>(); }

void experiment::Text1_Change()
{
    for (int k = 0; k < 9; ++k) data_new[k] = NumericValue(Text1[k]->text());
    bool differs = false;
    for (int k = 0; k < 9; ++k)
        if (data_new[k] != data_old[k]) differs = true;
    generate->setEnabled(differs);
}

void experiment::Text2_Change()
{
    if (nextstep->isEnabled()) return;
    // No step can be made from the initial figure: "变换" and "旋转" stay off
    // until the exchange button shows the current figure again.
    if (exchange->text() == QStringLiteral("显示当前图")) return;
    if (changed) {
        change->setEnabled(change_enabled_save);
        rotate->setEnabled(rotate_enabled_save);
        return;
    }
    bool any = false;
    for (QLineEdit* t : Text1)
        if (!t->text().isEmpty()) any = true;
    change->setEnabled(any);
}

void experiment::picture_change_visible() { picture_change->show(); }
void experiment::p_c_close() { picture_change->hide(); }

// ---- Pictures

void experiment::picture_origin_Paint() { picture_origin->update(); }

void experiment::picture_change_Paint()
{
    const int cls = StepClass(change_array);
    picture_change->update();
    if (cls == 3) return;
    if (picture_change->isVisible()) {
        change->setEnabled(false);
        rotate->setEnabled(false);
    }
    nextstep->setEnabled(false);
}

void experiment::letter(const Mat3& steps)
{
    const double f = std::pow(1.2, zoom);
    for (Face face : {Face::Origin, Face::Back, Face::Top, Face::Bottom, Face::Left, Face::Right}) {
        Lettering l = FaceLettering(face);
        ApplyTo(l, data_array);
        ApplyTo(l, steps);
        ScaleTo(l, f);
        DrawLettering(l);
    }
}

void experiment::frameLeft()
{
    InitView();
    glMatrixMode(GL_MODELVIEW);
    gluLookAt(camera.x, camera.y, camera.z, 0, 0, 0, 0, 1, 0);
    glPushMatrix();
    DrawAxes();
    if (Drawable(now_point)) {
        DrawCube(now_point);
        letter(chan_array_l);
        DrawEdges(now_point);
    }
    glPopMatrix();
}

void experiment::frameRight()
{
    InitView();
    glMatrixMode(GL_MODELVIEW);
    gluLookAt(camera.x, camera.y, camera.z, 0, 0, 0, 0, 1, 0);
    glPushMatrix();
    DrawAxes();
    const int cls = StepClass(change_array);
    if (Drawable(new_point)) {
        switch (cls) {
        case 3:
            DrawCube(new_point);
            letter(chan_array_r);
            DrawEdges(new_point);
            break;
        case 2:
            DrawPlane(new_point);
            letter(chan_array_r);
            break;
        case 1:
            DrawLine(new_point);
            letter(chan_array_r);
            break;
        default:
            DrawPoint();
            break;
        }
    }
    glPopMatrix();
}

// ---- Camera

void experiment::seteyepoint(double dx, double dy)
{
    if (!camera.turn(dx, dy)) return;
    picture_origin_Paint();
    picture_change_Paint();
}

void experiment::mouseDown(T3dPicture* p, QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || e->buttons() != Qt::LeftButton) return;
    mouse_x0 = int(std::lround(PxToTw(e->position().x())));
    mouse_y0 = int(std::lround(PxToTw(e->position().y())));
    p->setCursor(RotateCursor());
}

void experiment::mouseMove(QMouseEvent* e)
{
    if (e->buttons() != Qt::LeftButton) return;
    const float dx = float(PxToTw(e->position().x()) - mouse_x0) / 500.0f;
    const float dy = float(PxToTw(e->position().y()) - mouse_y0) / 500.0f;
    seteyepoint(dx, dy);
}

void experiment::mouseUp(T3dPicture* p) { p->unsetCursor(); }

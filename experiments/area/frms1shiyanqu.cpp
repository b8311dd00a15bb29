#include "experiments/area/frms1shiyanqu.h"

#include "experiments/area/hlsjs.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/colours.h"
#include "shell/ui/enterkeys.h"
#include "shell/ui/entrycheck.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/brackets.h"
#include "shell/ui/sheetkit.h"
#include "shell/maths/typednumber.h"

#include <QFontMetricsF>
#include <cmath>

using namespace AreaLab;

namespace {

// The drawing's user scale: ±3000 each way, y upwards.
constexpr double kHalf = 3000;
// The figure is worked out in units this many times larger (a power of two,
// so nothing is lost), so entries near the largest double still give finite
// corners that the clipping can run off the picture.
constexpr double kReduce = 1 << 20;

constexpr double kResultRightColumnTw = 9120 + 1095 + 60;
// The buttons' column: the D and S texts of step one end before it.
constexpr double kButtonsLeftTw = 11640;

QLineEdit* Box(QWidget* parent, int index, double l, double t, double w, double h)
{
    QLineEdit* e = PlaceTextBox(parent, QStringLiteral("Text1"), index, l, t, w, h);
    e->setAlignment(Qt::AlignCenter);
    SetBackColor(e, kBoxColor);
    return e;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text, double l, double t)
{
    QPushButton* b = PlaceButton(parent, name, -1, text, l, t, 1700, 500);
    SetBackColor(b, kPageColor);
    return b;
}

// Bracket fragments around the component labels: the invisible column only
// gives the brackets the height of the two labels they enclose.
const char* const kAlphaOpen = R"(\alpha = \left( \phantom{\mat{0 \\ 0 \\ 0}} \right.)";
const char* const kBetaOpen = R"(\left. \phantom{\mat{0 \\ 0 \\ 0}} \right) , \beta = \left( \phantom{\mat{0 \\ 0 \\ 0}} \right.)";
const char* const kClose = R"(\left. \phantom{\mat{0 \\ 0 \\ 0}} \right) ,)";

// The vectors' components lie in two rows from 1320 to 2295 twips; a bracket
// fragment is centred on them whatever height its formula comes out at.
constexpr double kVectorMiddleTw = (1320 + 1920 + 375) / 2.0;

FormulaView* Fragment(QWidget* parent, int index, const char* markup, double leftTw)
{
    FormulaView* f = PlaceFormula(parent, QStringLiteral("OLE1"), index, QString::fromUtf8(markup), leftTw, 1080);
    MoveTw(f, leftTw, kVectorMiddleTw - HeightTw(f) / 2);
    return f;
}

}  // namespace

Frms1shiyanqu::Frms1shiyanqu(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("Frms1shiyanqu"), QStringLiteral("平面图形面积的研究实验区"));

    // Step one: the determinant.
    Label4[9] = PlaceLabel(this, "Label4", 9, QStringLiteral("第一步  请在下列输入框中任意输入一个行列式"), 600, 400);
    Label4[10] = PlaceLabel(this, "Label4", 10, QStringLiteral("D ="), 6240, 360);
    Text1[0] = Box(this, 0, 7200, 120, 855, 375);
    Text1[1] = Box(this, 1, 8160, 120, 855, 375);
    Text1[2] = Box(this, 2, 7200, 600, 855, 375);
    Text1[3] = Box(this, 3, 8160, 600, 855, 375);
    Line1[0] = PlaceBar(this, QStringLiteral("Line1"), 0, 7080, 120, 960);
    Line1[1] = PlaceBar(this, QStringLiteral("Line1"), 1, 9120, 120, 960);

    // Its column vectors, D and S.
    Label4[11] = PlaceLabel(this, "Label4", 11, QStringLiteral("则行列式 D 的两个列向量分别为"), 120, 1605);
    OLE1[4] = Fragment(this, 4, kAlphaOpen, 3960);
    OLE1[5] = Fragment(this, 5, kBetaOpen, 5280);
    OLE1[6] = Fragment(this, 6, kClose, 7080);
    const double labyLeft[4] = {4680, 6480, 4680, 6480};
    const double labyTop[4] = {1320, 1320, 1920, 1920};
    for (int n = 0; n < 4; ++n) {
        Laby[n] = PlaceLabel(this, "Laby", n, QString(), labyLeft[n], labyTop[n], 855, 375);
        Laby[n]->setWordWrap(false);
        Laby[n]->setAlignment(Qt::AlignCenter);
    }
    Label4[12] = PlaceLabel(this, "Label4", 12, QStringLiteral("D ="), 7920, 1560);
    Label4[13] = PlaceLabel(this, "Label4", 13, QString(), 8520, 1560);
    Label4[14] = PlaceLabel(this, "Label4", 14, QStringLiteral("S ="), 9600, 1560);
    Label4[15] = PlaceLabel(this, "Label4", 15, QString(), 10320, 1560);

    // Step two: the column operation c_i + k·c_j.
    Label4[16] = PlaceLabel(this, "Label4", 16, QStringLiteral("第二步  对行列式 D 的列作陪加运算，"), 600, 2400);
    Label4[42] = PlaceLabel(this, "Label4", 42, QStringLiteral("请在下列输入框中输入命令"), 5520, 2400);
    QFont big = font();
    big.setPointSizeF(30);
    Label4[17] = PlaceLabel(this, "Label4", 17, QStringLiteral("c"), 2160, 2640);
    Label4[17]->setFont(big);
    Label4[17]->adjustSize();
    Text1[5] = Box(this, 5, 2640, 3240, 375, 495);
    Label4[19] = PlaceLabel(this, "Label4", 19, QStringLiteral("+"), 3120, 3000);
    Text1[4] = Box(this, 4, 3360, 2970, 1695, 495);
    Label4[18] = PlaceLabel(this, "Label4", 18, QStringLiteral("c"), 5160, 2640);
    Label4[18]->setFont(big);
    Label4[18]->adjustSize();
    Text1[7] = Box(this, 7, 5640, 3240, 375, 525);
    Command2 = Button(this, "Command2", QStringLiteral("确 定"), 6240, 2960);

    // The result determinant. Its boxes keep their designed width, which
    // holds a four-digit result with two decimals and its sign; the second
    // column and the right bar stand further right so the columns do not
    // overlap.
    Label4[20] = PlaceLabel(this, "Label4", 20, QStringLiteral("D ="), 8280, 3000);
    Text1[10] = Box(this, 10, 9120, 2760, 1095, 375);
    Text1[9] = Box(this, 9, kResultRightColumnTw, 2760, 1095, 375);
    Text1[8] = Box(this, 8, 9120, 3240, 1095, 375);
    Text1[6] = Box(this, 6, kResultRightColumnTw, 3240, 1095, 375);
    // Disabled only so they cannot be typed into: the results must stay legible.
    for (int n : {10, 9, 8, 6}) {
        QPalette p = Text1[n]->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
        Text1[n]->setPalette(p);
    }
    Line1[3] = PlaceBar(this, QStringLiteral("Line1"), 3, 9000, 2760, 3600);
    Line1[2] = PlaceBar(this, QStringLiteral("Line1"), 2, kResultRightColumnTw + 1095 + 120, 2760, 3600);

    Command1 = Button(this, "Command1", QStringLiteral("绘图验证"), 11640, 840);
    Command4 = Button(this, "Command4", QStringLiteral("放 大"), 11640, 1320);
    Command5 = Button(this, "Command5", QStringLiteral("缩 小"), 11640, 1800);
    Command3 = Button(this, "Command3", QStringLiteral("计算器"), 11640, 2280);

    Picture1 = PlacePicture(this, "Picture1", -1, 2040, 4080, 9600, 6400);
    Picture1->setBackColor(kBoxColor);
    Picture1->setForeColor(Qt::black);
    Picture1->setDrawWidth(2);

    for (int n = 0; n <= 10; ++n) {
        connect(Text1[n], &QLineEdit::textChanged, this, [this, n] { Text1_Change(n); });
    }
    // Enter (or a line feed) walks the determinant, then on to the operation.
    new EnterKeys(Boxes(Text1),
                  ByMap({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 4}, {4, 7}}),
                  {.lineEnds = true, .reason = Qt::TabFocusReason}, this);
    connect(Command2, &QPushButton::clicked, this, &Frms1shiyanqu::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &Frms1shiyanqu::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Frms1shiyanqu::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Frms1shiyanqu::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &Frms1shiyanqu::Command3_Click);

    // Form_Load.
    SetWindowRectTw(this, 0, 0, ScreenWidthTw(), ScreenHeightTw() - 600);
    for (QLineEdit* t : Text1) t->clear();
    Text1_Change(0);  // the labels show the zero matrix's values
    for (QLabel* l : Laby) l->clear();
    for (int n : {8, 9, 10, 6}) Text1[n]->setEnabled(false);
    m_zoomSteps = 0;
}

void Frms1shiyanqu::readMatrix()
{
    m_exactM = ReadExact({Text1[0]->text(), Text1[1]->text(), Text1[2]->text(), Text1[3]->text()});
    m_m.a11 = LabNumber(Text1[0]->text());
    m_m.a12 = LabNumber(Text1[1]->text());
    m_m.a21 = LabNumber(Text1[2]->text());
    m_m.a22 = LabNumber(Text1[3]->text());
}

void Frms1shiyanqu::Text1_Change(int index)
{
    if (index < 0 || index > 3) return;
    ShowNumberText(Laby[index], Text1[index]->text());
    readMatrix();
    showDeterminant(m_exactM ? std::optional(Det(*m_exactM)) : std::nullopt);
    for (int n = 4; n <= 10; ++n) Text1[n]->clear();
    m_w = m_m;
    m_exactW = m_exactM;
    Picture1->cls();
    m_zoomSteps = 0;
}

void Frms1shiyanqu::showDeterminant(const std::optional<mpq_class>& d)
{
    // "D = …," and "S = …。" share one line up to the buttons. A long D
    // pushes "S =" along rather than running under it; when both are long
    // each gets half the room and is fitted into it.
    QLabel* dl = Label4[13];
    QLabel* sEq = Label4[14];
    QLabel* sl = Label4[15];
    const std::optional<mpq_class> s = d ? std::optional<mpq_class>(abs(*d)) : std::nullopt;
    const QString dText = ExactNumberText(d, NumberForm::Signed).value_or(OverflowText());
    const QString sText = ExactNumberText(s, NumberForm::Signed).value_or(OverflowText());
    const QFont f = font();
    auto natural = [&](const QString& n, const QString& suffix) {
        return QFontMetricsF(f).horizontalAdvance(n + suffix) + 2;
    };
    const double gap = Tw(120);
    const double right = Tw(kButtonsLeftTw) - Tw(60);
    const double total = right - dl->x() - sEq->width() - 2 * gap;
    const double nd = natural(dText, QStringLiteral(",")), ns = natural(sText, QStringLiteral("。"));
    double bd = nd;
    if (nd + ns > total) bd = nd <= total / 2 ? nd : ns <= total / 2 ? total - ns : total / 2;
    ShowExactNumber(dl, d, NumberForm::Signed, QString(), QStringLiteral(","), bd);
    sEq->move(std::max(Tw(9600), dl->x() + dl->width() + int(gap)), sEq->y());
    sl->move(std::max(Tw(10320), sEq->x() + sEq->width() + int(gap)), sl->y());
    ShowExactNumber(sl, s, NumberForm::Signed, QString(), QStringLiteral("。"), right - sl->x());
}

void Frms1shiyanqu::Command2_Click()
{
    double i = NumericValue(Text1[5]->text());
    double j = NumericValue(Text1[7]->text());
    ColumnOp op = ColumnOperation(m_exactW, i, j, LabExact(Text1[4]->text()));
    if (op.refusal != OpRefusal::None) {
        MsgBox(RefusalMessage(op.refusal), this);
        return;
    }
    ShowNumberText(Text1[10], op.t11);
    ShowNumberText(Text1[9], op.t12);
    ShowNumberText(Text1[8], op.t21);
    ShowNumberText(Text1[6], op.t22);
    // Read back whole, whatever the boxes had room to show. A value next to
    // the largest double may be shown rounded up beyond it: it is then no
    // number to go on with (nullopt, NaN), as a typed one would be.
    m_exactW = ReadExact({WholeText(Text1[10]), WholeText(Text1[9]), WholeText(Text1[8]), WholeText(Text1[6])});
    m_w.a11 = LabNumber(WholeText(Text1[10]));
    m_w.a12 = LabNumber(WholeText(Text1[9]));
    m_w.a21 = LabNumber(WholeText(Text1[8]));
    m_w.a22 = LabNumber(WholeText(Text1[6]));
}

void Frms1shiyanqu::drawAxes()
{
    // A row of single points one unit apart is a solid line at this scale.
    Picture1->line(-kHalf, 0, kHalf, 0, Qt::black);
    Picture1->line(0, -kHalf, 0, kHalf, Qt::black);
}

namespace {

// The parallelogram origin–a1–(a1+a2)–a2, drawn edge by edge in the given order.
// The points are in reduced units (kReduce); each edge is clipped there and
// drawn in the picture's own.
void Edges(PictureBox* pb, const QColor& c, std::initializer_list<std::pair<QPointF, QPointF>> edges)
{
    for (const auto& [a, b] : edges) {
        if (auto seg = ClipSegment(a, b, kHalf / kReduce)) {
            const QPointF p = seg->first * kReduce, q = seg->second * kReduce;
            pb->line(p.x(), p.y(), q.x(), q.y(), c);
        }
    }
}

}  // namespace

bool Frms1shiyanqu::refuseTooLarge()
{
    return RefuseTooLarge({Text1[0], Text1[1], Text1[2], Text1[3]}, this);
}

// An entry beyond a double stops the drawing (and a zoom, which draws the
// same figures again) with the program's message before anything changes:
// the boxes stay as typed, the picture and the zoom as they were.
void Frms1shiyanqu::Command1_Click()
{
    if (refuseTooLarge()) return;
    Picture1->cls();
    readMatrix();
    Picture1->setScale(-kHalf, kHalf, kHalf, -kHalf);
    drawAxes();
    m_pt = FigurePoints(m_m, m_w);
    const Points p = FigurePoints(m_m, m_w, kReduce);
    Edges(Picture1, kGreen, {{p[0], p[4]}, {p[0], p[6]}, {p[6], p[5]}, {p[4], p[5]}});
    Edges(Picture1, kBlue, {{p[0], p[1]}, {p[0], p[3]}, {p[3], p[2]}, {p[1], p[2]}});
    m_drawn = true;
}

void Frms1shiyanqu::zoomBy(int delta)
{
    if (!m_drawn || refuseTooLarge()) return;
    m_zoomSteps = std::max(m_zoomSteps + delta, MinZoomSteps);
    readMatrix();
    m_pt = FigurePoints(m_m, m_w);
    Points q = Zoomed(FigurePoints(m_m, m_w, kReduce), zoom());
    Picture1->cls();
    drawAxes();
    Edges(Picture1, kGreen, {{q[0], q[4]}, {q[0], q[6]}, {q[4], q[5]}, {q[6], q[5]}});
    Edges(Picture1, kBlue, {{q[0], q[3]}, {q[1], q[2]}, {q[2], q[3]}, {q[0], q[1]}});
}

void Frms1shiyanqu::Command4_Click() { zoomBy(+1); }

void Frms1shiyanqu::Command5_Click() { zoomBy(-1); }

void Frms1shiyanqu::Command3_Click() { ShowForm<hlsjs>(); }

/*
 * Builds the lab window and works its three calculations: a power of P, the state x0 reaches under
 * such a power, and the non-zero solution for A. Boxes and result labels sit in two flat arrays,
 * and index ranges tie them together: boxes 0-8 are P, 9-11 x0, 12 and 13 the exponents, 14-22 A;
 * labels 0-8 show the power, 9-11 the state, 12-14 the solution. P and x0 are copied into tmat and
 * tx0 on every edit, while exponents and A are read when a button is clicked. Each click handler
 * checks its inputs first and writes labels last, so a refused calculation leaves the earlier
 * results standing.
 */
#include "experiments/markov/frms7shiyanqu.h"

#include "experiments/markov/markov_page.h"
#include "experiments/markov/maths/markov_lab.h"
#include "shell/maths/exacttext.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/colours.h"
#include "shell/ui/enterkeys.h"
#include "shell/ui/entrycheck.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/sheetkit.h"
#include "shell/maths/typednumber.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace markov;

namespace {

// Layout sizes in twips. A cell is 100 wider than its box, which leaves 50 on either side once
// FrameGrid has centred the box.
constexpr double kRow = 420;
constexpr double kCell = 900;
constexpr double kBoxW = 800;
constexpr double kBoxH = 375;

// The widest texts the boxes are meant for: an entry with a sign and four or
// five decimals, and a 16-bit exponent.
const QString kWidestEntry = QStringLiteral("-0.12345");
const QString kWidestExponent = QStringLiteral("-32768");

// Shared by all three buttons; kBadExponent serves just the two that take an exponent.
const QString kOutOfRange = QStringLiteral("计算结果超出数值范围，无法显示！！");
const QString kBadExponent = QStringLiteral("指数超出范围，请输入-32768到32767之间的整数！！");

// A long equals sign under a button: two lines, the button standing on them.
void EqualsSign(QWidget* parent, const QString& upper, const QString& lower, QPushButton* button, double leftTw,
                double midTw, double widthTw)
{
    // The two bars start 50 above and 50 below the middle, so their tops lie 100 apart.
    for (auto [name, dy] : {std::pair{upper, -50.0}, std::pair{lower, 50.0}}) {
        auto* line = new QFrame(parent);
        SetControlName(line, name);
        line->setFrameShape(QFrame::NoFrame);
        FillBackground(line, Qt::black);
        SetGeometryTw(line, leftTw, midTw + dy, widthTw, 20);
    }
    // Needs the button at its final size. With bars of 1300 and a button of 780, (1300 - 780) / 2
    // = 260 of each bar shows on either side.
    MoveTw(button, leftTw + (widthTw - WidthTw(button)) / 2, midTw - HeightTw(button) / 2);
    // The button was created before the bars, and later siblings stack on top, so without this the
    // bars would cross its caption.
    button->raise();
}

QString Trimmed(double v) { return TrimBlanks(SignedText(v)); }

}  // namespace

Frms7shiyanqu::Frms7shiyanqu(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("Frms7shiyanqu"), QStringLiteral("马尔可夫链实验区"));
    setFixedSize(Tw(10980), Tw(6885));
    move(Tw(400), Tw(400));

    const QFont bold = BoldPageFont();
    const QFont formula = PageFont();
    QFont small = bold;
    small.setPointSizeF(9);
    // Entry boxes may grow beyond kBoxW to fit the font, and entryCell grows with them to keep the
    // 100 gap. Result labels stay at kBoxW.
    const double entryW = BoxWidthFor(bold, kWidestEntry, kBoxW);
    const double entryCell = entryW + kCell - kBoxW;
    const double exponentW = BoxWidthFor(small, kWidestExponent, 480);
    // Creates box i at the origin and files it in Text1; its place comes later from FrameGrid or
    // SetGeometryTw. Going through here once per index is what fills the array the handlers rely
    // on.
    auto box = [&](int i, double w) {
        Text1[i] = PlaceTextBox(this, QStringLiteral("Text1"), i, 0, 0, w, kBoxH);
        Text1[i]->setFont(bold);
        Text1[i]->setAlignment(Qt::AlignCenter);
        return static_cast<QWidget*>(Text1[i]);
    };
    auto result = [&](int i) {
        Label1[i] = PlaceLabel(this, QStringLiteral("Label1"), i, QString(), 0, 0, kBoxW, kBoxH);
        Label1[i]->setFont(bold);
        Label1[i]->setAlignment(Qt::AlignCenter);
        Label1[i]->setWordWrap(false);
        return static_cast<QWidget*>(Label1[i]);
    };
    auto boxes = [&](int first, int n) {
        QList<QWidget*> l;
        for (int i = first; i < first + n; ++i) l << box(i, entryW);
        return l;
    };
    auto results = [&](int first, int n) {
        QList<QWidget*> l;
        for (int i = first; i < first + n; ++i) l << result(i);
        return l;
    };
    const double gridH = 3 * kRow;

    // P and x0.
    double top = 300;
    // FrameGrid returns the right edge of the closing bracket, and the next piece on the row
    // starts from it. Fonts that widen one grid therefore push its neighbours along instead of
    // overlapping them.
    double x = FrameGrid(this, QStringLiteral("OLE1"), 0, QStringLiteral("P ="), boxes(0, 9), 3, 3, 360, top,
                         entryCell, kRow, formula);
    FrameGrid(this, QStringLiteral("OLE1"), 1, QStringLiteral("，\\; x_{0} ="), boxes(9, 3), 3, 1, x + 120, top,
              entryCell, kRow, formula);

    // P^k = (...)   x_k = (...)
    top = 300 + gridH + 700;
    auto* p = new FormulaView(QStringLiteral("P"), this);
    SetControlName(p, QStringLiteral("OLE1"), 2);
    p->setFont(formula);
    // The view must have its size before CentreOn and the WidthTw call below use it.
    p->resize(p->sizeHint());
    MoveTw(p, 360, top);
    CentreOn(p, top, gridH);
    box(12, exponentW);
    Text1[12]->setFont(small);
    // Sits as a superscript: it spans 240 to 540 below top, while the middle of the 1260-high band
    // is at 630.
    SetGeometryTw(Text1[12], LeftTw(p) + WidthTw(p) + 20, top + kRow - 180, exponentW, 300);
    Command1 = PlaceButton(this, QStringLiteral("Command1"), -1, QStringLiteral("计 算"), 0, 0, 780, kBoxH);
    const double eq1 = LeftTw(Text1[12]) + exponentW + 60;
    EqualsSign(this, QStringLiteral("Line1"), QStringLiteral("Line2"), Command1, eq1, top + gridH / 2, 1300);
    // The bars are 1300 long, so an offset of 1360 leaves 60 before the bracket, matching the 60
    // between the exponent and the bars.
    x = FrameGrid(this, QStringLiteral("OLE1"), 3, QString(), results(0, 9), 3, 3, eq1 + 1360, top, kCell, kRow,
                  formula);

    auto* xv = new FormulaView(QStringLiteral("x"), this);
    SetControlName(xv, QStringLiteral("OLE1"), 5);
    xv->setFont(formula);
    xv->resize(xv->sizeHint());
    MoveTw(xv, x + 360, top);
    CentreOn(xv, top, gridH);
    box(13, exponentW);
    Text1[13]->setFont(small);
    // Sits as a subscript: 1.5 * 420 + 60 = 690 below top, just under the band's middle at 630.
    SetGeometryTw(Text1[13], LeftTw(xv) + WidthTw(xv) + 20, top + 1.5 * kRow + 60, exponentW, 300);
    Command2 = PlaceButton(this, QStringLiteral("Command2"), -1, QStringLiteral("计 算"), 0, 0, 780, kBoxH);
    const double eq2 = LeftTw(Text1[13]) + exponentW + 60;
    EqualsSign(this, QStringLiteral("Line3"), QStringLiteral("Line4"), Command2, eq2, top + gridH / 2, 1300);
    FrameGrid(this, QStringLiteral("OLE1"), 6, QString(), results(9, 3), 3, 1, eq2 + 1360, top, kCell, kRow, formula);

    // The coefficient matrix and the non-zero solution.
    top = 300 + 2 * (gridH + 700);
    Label2 = TextLabel(this, QStringLiteral("Label2"), -1, QStringLiteral("系数矩阵"), bold);
    MoveTw(Label2, 360, top);
    CentreOn(Label2, top, gridH);
    // Starts after the caption's measured width, so Label2 has to be sized before this call.
    x = FrameGrid(this, QStringLiteral("OLE1"), 9, QStringLiteral("A ="), boxes(14, 9), 3, 3,
                  360 + WidthTw(Label2) + 120, top, entryCell, kRow, formula);
    Command3 = PlaceButton(this, QStringLiteral("Command3"), -1, QStringLiteral("求非零解"), 0, 0, 1200, kBoxH);
    MoveTw(Command3, x + 240, top);
    CentreOn(Command3, top, gridH);
    Label3 = TextLabel(this, QStringLiteral("Label3"), -1, QStringLiteral("，"), bold);
    MoveTw(Label3, LeftTw(Command3) + WidthTw(Command3) + 40, top);
    CentreOn(Label3, top, gridH);
    FrameGrid(this, QStringLiteral("OLE1"), 8, QStringLiteral("x ="), results(12, 3), 3, 1,
              LeftTw(Label3) + WidthTw(Label3) + 60, top, kCell, kRow, formula);
    Label4 = TextLabel(this, QStringLiteral("Label4"), -1,
                       QStringLiteral("(当系数矩阵为2阶矩阵时，请输入在左上角）"), PageFont());
    MoveTw(Label4, 360, top + gridH + 120);

    for (auto* b : {Command1, Command2, Command3}) SetBackColor(b, kPageColor);

    // Runs after all boxes exist, because setting the first text already fires Text1_Change, which
    // reads boxes 0 to 11. Connecting before setText also passes the starting zeros through the
    // same path as typing.
    for (int i = 0; i < 23; ++i) {
        connect(Text1[i], &QLineEdit::textChanged, this, &Frms7shiyanqu::Text1_Change);
        Text1[i]->setText(QStringLiteral("0"));
    }
    new EnterKeys(Boxes(Text1), InOrder(false), {.lineEnds = true, .eatKey = true}, this);
    for (auto* l : Label1) l->setText(QStringLiteral("0"));

    connect(Command1, &QPushButton::clicked, this, &Frms7shiyanqu::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frms7shiyanqu::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Frms7shiyanqu::Command3_Click);
}

// Runs for a change in any of the 23 boxes and rereads all of P and x0, so tmat and tx0 never
// depend on which box was edited.
void Frms7shiyanqu::Text1_Change()
{
    for (int i = 0; i < 3; ++i) {
        // P is stored row by row: row 1, column 2 is box 3 * 1 + 2 = 5. The x0 line below belongs
        // to the outer loop, one entry per row.
        for (int j = 0; j < 3; ++j) tmat[i][j] = LabNumber(Text1[3 * i + j]->text());
        tx0[i] = LabNumber(Text1[9 + i]->text());
    }
}

void Frms7shiyanqu::Command1_Click()
{
    // Only P's boxes are checked, as the power uses nothing else; an entry in x0 or A cannot block
    // this button.
    if (RefuseTooLarge(Boxes(Text1).mid(0, 9), this)) return;
    // The result is empty when the number does not fit 16 bits, such as 40000. Exponent 0 is valid
    // and gives the identity matrix.
    const auto n = Exponent(Text1[12]->text());
    if (!n) {
        MsgBox(kBadExponent, this);
        return;
    }
    // One entry that is not finite refuses the whole matrix. With 2 on the diagonal and zeros
    // elsewhere, exponent 1024 already overflows a double.
    const auto r = LabPower(tmat, *n);
    if (!r) {
        MsgBox(kOutOfRange, this);
        return;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) ShowNumberText(Label1[3 * i + j], Trimmed((*r)[i][j]));
}

void Frms7shiyanqu::Command2_Click()
{
    // Covers boxes 0 to 11, since the state depends on x0 as well as P.
    if (RefuseTooLarge(Boxes(Text1).mid(0, 12), this)) return;
    const auto n = Exponent(Text1[13]->text());
    if (!n) {
        MsgBox(kBadExponent, this);
        return;
    }
    // Raises P to the power first and then multiplies by x0, so an overflow in the power can
    // refuse the state too.
    const auto y = LabState(tmat, tx0, *n);
    if (!y) {
        MsgBox(kOutOfRange, this);
        return;
    }
    for (int i = 0; i < 3; ++i) ShowNumberText(Label1[9 + i], Trimmed((*y)[i]));
}

void Frms7shiyanqu::Command3_Click()
{
    if (RefuseTooLarge(Boxes(Text1).mid(14, 9), this)) return;
    // A is read as fractions, not doubles, because the elimination decides the rank by testing for
    // exact zeros. In doubles 0.1 + 0.2 - 0.3 is not zero, which would change the rank.
    ExactMat3 m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = *LabExact(Text1[14 + 3 * i + j]->text());
    const Solution s = NonZeroSolution(m);
    switch (s.status) {
    case Solution::Empty:
        MsgBox(QStringLiteral("请输入系数矩阵！！"), this);
        return;
    case Solution::Faulty:
        MsgBox(QStringLiteral("系数矩阵有误，请重新输入！！"), this);
        return;
    case Solution::OutOfRange:
        MsgBox(kOutOfRange, this);
        return;
    case Solution::Ok:
        break;
    }
    ShowNumberText(Label1[12], ExactSignedText(s.x[0]));
    // A 2x2 system has its second unknown in entry 2, so the middle label is blanked to avoid
    // showing the filler 0 as a result.
    ShowNumberText(Label1[13], s.twoByTwo ? QString() : ExactSignedText(s.x[1]));
    ShowNumberText(Label1[14], ExactSignedText(s.x[2]));
}

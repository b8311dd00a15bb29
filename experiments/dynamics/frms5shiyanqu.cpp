/*
 * Runs the window where a 2x2 matrix and a start vector are typed or generated and their
 * trajectory is plotted. The constructor lays out six boxes, the formula pieces around them, the
 * buttons and the picture. The generate buttons fill only the four matrix boxes; drawing reads all
 * six again, computes the trajectory and paints it dot by dot. fillColor carries the colour from
 * one dot to the next, and drawcount shifts the palette between drawings, which pile up until the
 * picture is erased.
 */
#include "experiments/dynamics/frms5shiyanqu.h"

#include "experiments/dynamics/dynamics_colours.h"
#include "experiments/dynamics/dynamics_page.h"
#include "experiments/dynamics/frms5jisuanqi.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/colours.h"
#include "shell/ui/enterkeys.h"
#include "shell/ui/entrycheck.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/sheetkit.h"
#include "shell/maths/typednumber.h"


using namespace dyn;

namespace {

QFont ButtonFont()
{
    QFont f = BoldPageFont(14.25);
    // Qt tries the families in this order, so the default font's family comes last, as the
    // fallback where none of the named typefaces is installed.
    f.setFamilies({QStringLiteral("楷体_GB2312"), QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN"),
                   f.family()});
    return f;
}

QFont BoxFont()
{
    QFont f = BoldPageFont();
    f.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), f.family()});
    return f;
}

}  // namespace

Frms5shiyanqu::Frms5shiyanqu(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("Frms5shiyanqu"), QStringLiteral("离散动力系统实验区"));

    const QFont boxFont = BoxFont();
    // Boxes 0 to 3 are the matrix row by row, 4 and 5 the vector from top to bottom.
    // Command1_Click and showMatrix rely on this order.
    const double boxPlaces[6][2] = {{5400, 480}, {6720, 480}, {5400, 1080}, {6720, 1080}, {10680, 480}, {10680, 1080}};
    for (int i = 0; i < 6; ++i) {
        Text1[i] = PlaceTextBox(this, QStringLiteral("Text1"), i, boxPlaces[i][0], boxPlaces[i][1], 1095, 375);
        Text1[i]->setFont(boxFont);
        Text1[i]->setAlignment(Qt::AlignCenter);
        SetBackColor(Text1[i], kBoxColor);
    }

    // The sentence of the top line: words, the framed matrix, words, the framed vector.
    QFont text = PageFont();
    auto* ole1 = new Fragment(QStringLiteral("\\text{请输入动力系统}\\; x_{k+1} = A x_{k} \\;\\text{的矩阵}"), PageFont(11),
                              this);
    SetControlName(ole1, QStringLiteral("OLE1"));
    CentreOn(ole1, Tw(720), false, 840, 375);
    // From the top of the upper row to the bottom of the lower one, 975 twips.
    const double frameTop = 480, frameH = 1080 + 375 - 480;
    // An opening bracket at the boxes, its name before it in the text's size.
    auto opening = [&](const QString& name, int index, const QString& markup, double boxLeft) {
        auto* bracket = Bracket(QString(), true, 2, Tw(frameH), text, this);
        SetControlName(bracket, name, index);
        CentreOn(bracket, Tw(boxLeft) - 4, true, frameTop, frameH);
        auto* words = new Fragment(markup, text, this);
        // Placed from the bracket's left edge, so the bracket has to be moved into position first.
        CentreOn(words, bracket->x() - 2, true, frameTop, frameH);
    };
    opening(QStringLiteral("OLE2"), 0, QStringLiteral("A ="), 5400);
    auto* closeA = Bracket(QString(), false, 2, Tw(frameH), text, this);
    CentreOn(closeA, Tw(7815) + 4, false, frameTop, frameH);
    auto* comma = new Fragment(QStringLiteral(","), text, this);
    // Needs closeA already in its final place, as its right edge is read here.
    CentreOn(comma, closeA->geometry().right() + 2, false, frameTop, frameH);
    auto* ole3 = new Fragment(QStringLiteral("\\text{和初始向量}"), text, this);
    SetControlName(ole3, QStringLiteral("OLE3"));
    CentreOn(ole3, Tw(8400), false, 840, 375);
    opening(QStringLiteral("OLE2"), 1, QStringLiteral("x_{0} ="), 10680);
    auto* closeX = Bracket(QString(), false, 2, Tw(frameH), text, this);
    CentreOn(closeX, Tw(11775) + 4, false, frameTop, frameH);

    const QFont buttonFont = ButtonFont();
    auto button = [&](const QString& name, const QString& caption, double left, double width) {
        QPushButton* b = PlaceButton(this, name, -1, caption, left, 1680, width, 495);
        b->setFont(buttonFont);
        SetBackColor(b, kPageColor);
        return b;
    };
    Command4 = button(QStringLiteral("Command4"), QStringLiteral("生成实特征值矩阵"), 720, 2775);
    Command3 = button(QStringLiteral("Command3"), QStringLiteral("生成复特征值矩阵"), 3480, 2775);
    Command1 = button(QStringLiteral("Command1"), QStringLiteral("绘  图"), 6240, 2055);
    Command2 = button(QStringLiteral("Command2"), QStringLiteral("擦  除"), 8280, 2055);
    Command5 = button(QStringLiteral("Command5"), QStringLiteral("计算器"), 10320, 2055);
    connect(Command1, &QPushButton::clicked, this, &Frms5shiyanqu::Command1_Click);
    // Enter walks the six boxes and ends on Draw, which it does not press.
    new EnterKeys(Boxes(Text1), InOrder(false, Command1), {}, this);
    connect(Command2, &QPushButton::clicked, this, &Frms5shiyanqu::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Frms5shiyanqu::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Frms5shiyanqu::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Frms5shiyanqu::Command5_Click);

    Picture1 = PlacePicture(this, QStringLiteral("Picture1"), -1, 480, 2400, 12000, 8000);
    Picture1->setBackColor(kBoxColor);
    Picture1->setForeColor(Qt::black);

    SetWindowRectTw(this, 40, 40, ScreenWidthTw(), ScreenHeightTw());
    // The origin is in the middle and y grows upwards. The axes run to 3000 either way, which
    // leaves a margin of 1000 units on each side.
    Picture1->setScale(-4000, 4000, 4000, -4000);
    for (QLineEdit* t : Text1) t->clear();
    Reseed();
    StampStartTime();
}

void Frms5shiyanqu::showMatrix(const Mat2& A)
{
    // The index 2 * i + j puts A[1][0] in box 2, in step with the reading order when drawing.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) ShowNumber(Text1[2 * i + j], A[i][j], NumberForm::Signed);
}

void Frms5shiyanqu::Command4_Click() { showMatrix(GenerateRealMatrix()); }
void Frms5shiyanqu::Command3_Click() { showMatrix(GenerateComplexMatrix()); }
void Frms5shiyanqu::Command5_Click() { ShowForm<Frms5jisuanqi>(); }

// A dot of radius 30 units: filled with the current fill colour, outlined in
// the foreground colour.
void Frms5shiyanqu::dot(double x, double y)
{
    const double r = 30;
    // Units per pixel; the guard avoids dividing by a zero width. At 8000 units over 800 pixels it
    // is 10, so fill rings are drawn at radii 20, 13 and 6. Steps under one pixel leave no gaps
    // between rings, and the outline comes last so that the fill cannot cover it.
    const double pixel = std::abs(Picture1->scaleWidth()) / std::max(1, Picture1->width());
    for (double rr = r - pixel; rr > 0; rr -= pixel * 0.7) Picture1->circle(x, y, rr, fillColor);
    Picture1->pset(x, y, fillColor);
    Picture1->circle(x, y, r, Picture1->foreColor());
}

void Frms5shiyanqu::Command1_Click()
{
    // Every click counts towards the colours, also one that draws nothing.
    ++drawcount;
    if (RefuseTooLarge(Boxes(Text1), this)) return;
    // Dot 0 is black, and the loop below sets the next colour after each dot. With drawcount 1,
    // dot 1 is (0, 255, 0), and dot 30, coloured from k = 29, is (116, 139, 116).
    fillColor = Qt::black;
    const TypedMatrix A =
        ReadTypedMatrix({WholeText(Text1[0]), WholeText(Text1[1]), WholeText(Text1[2]), WholeText(Text1[3])});

    // The axes, over whatever was drawn before.
    Picture1->setDrawWidth(2);
    Picture1->line(-3000, 0, 3000, 0, kRed);
    Picture1->line(0, -3000, 0, 3000, kBlue);
    // Back to thin lines before the dots, whose ring spacing is worked out for a width of one
    // pixel.
    Picture1->setDrawWidth(1);

    const QPointF x0(LabNumber(Text1[4]->text()), LabNumber(Text1[5]->text()));
    const Trajectory t = ComputeTrajectory(A, x0);
    // The axes are already on the picture at this point, and orbit still holds the points of the
    // last trajectory plotted.
    if (t.notDiagonalisable) {
        MsgBox(QStringLiteral("两个特征值相等，矩阵不能对角化，请重新输入！！"), this);
        return;
    }
    orbit = t.points;
    // Reads 31 points, the start vector's included, so the trajectory must hold at least that
    // many.
    for (int k = 0; k <= 30; ++k) {
        dot(PlotCoordinate(t.scale, orbit[k].x()), PlotCoordinate(t.scale, orbit[k].y()));
        fillColor = DotColor(drawcount, k);
    }
}

void Frms5shiyanqu::Command2_Click()
{
    // The axes come back in the foreground colour, not red and blue. drawcount is left alone, so
    // the next drawing goes on through the palette.
    Picture1->cls();
    Picture1->line(-3000, 0, 3000, 0, Picture1->foreColor());
    Picture1->line(0, -3000, 0, 3000, Picture1->foreColor());
    fillColor = Qt::black;
}

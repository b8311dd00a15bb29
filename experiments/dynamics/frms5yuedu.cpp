/*
 * Builds four windows from fixed twip positions: a reading page, a lab showing what a 2 x 2 matrix
 * does to vectors, a window whose button opens that lab, and an empty multiple-document frame. In
 * the lab both buttons check the typed boxes before anything changes, read them into A and reset
 * both pictures. Picture1 then gets the input vectors and Picture2 their images under A, drawn to
 * the same scale.
 */
#include "experiments/dynamics/frms5yuedu.h"

#include "experiments/dynamics/dynamics_colours.h"
#include "experiments/dynamics/maths/dynamics_lab.h"
#include "experiments/dynamics/dynamics_page.h"
#include "shell/ui/colours.h"
#include "shell/ui/enterkeys.h"
#include "shell/ui/entrycheck.h"
#include "shell/ui/readingdoc.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"
#include "shell/ui/sheetkit.h"
#include "shell/maths/typednumber.h"

#include <cmath>

using namespace dyn;

namespace {

constexpr double kPi = 3.141592;

}  // namespace

Frms5yuedu::Frms5yuedu(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("Frms5yuedu"), QStringLiteral("离散动力系统阅读材料"), {.font = std::nullopt});
    SetWindowRectTw(this, 40, 40, ScreenWidthTw(), ScreenHeightTw());

    Frms5frame = new QWidget(this);
    SetControlName(Frms5frame, QStringLiteral("Frms5frame"));
    FillBackground(Frms5frame, kPageColor);
    // The window's own position numbers serve as the frame's offsets.
    SetGeometryTw(Frms5frame, 40, 40, ScreenWidthTw() - 80, 20000);

    QFont text = PageFont();
    // The width is read from the frame, so the frame's geometry has to be set first; the 80 twips
    // leave 40 on either side.
    auto* doc = new ReadingDoc(QStringLiteral(":/content/dynamics/owl.html"), Tw(WidthTw(Frms5frame) - 80), {.textFont = text},
                               Frms5frame);
    OLE3 = doc;
    SetControlName(OLE3, QStringLiteral("OLE3"));
    MoveTw(OLE3, 40, 40);
}

Frms6shiyanqu::Frms6shiyanqu(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("Frms6shiyanqu"), QStringLiteral("实验六实验区"));
    // Boxes are numbered row by row, so Text1[2] is the lower left entry; readMatrix relies on
    // this order.
    const double places[4][2] = {{2160, 480}, {3000, 480}, {2160, 960}, {3000, 960}};
    for (int i = 0; i < 4; ++i) {
        Text1[i] = PlaceTextBox(this, QStringLiteral("Text1"), i, places[i][0], places[i][1], 735, 375);
        Text1[i]->setAlignment(Qt::AlignCenter);
    }
    // The bracket band runs from 430 to 1405 twips, a little past the boxes, which fill 480 to
    // 1335. The closing bracket starts 2 pixels beyond 3735, the right edge of the second column
    // (3000 + 735).
    const double frameTop = 430, frameH = 975;
    auto* open = Bracket(QStringLiteral("A ="), true, 2, Tw(frameH), PageFont(), this);
    SetControlName(open, QStringLiteral("OLE1"));
    CentreOn(open, Tw(2160) - 2, true, frameTop, frameH);
    auto* close = Bracket(QString(), false, 2, Tw(frameH), PageFont(), this);
    SetControlName(close, QStringLiteral("OLE2"));
    CentreOn(close, Tw(3735) + 2, false, frameTop, frameH);

    Command1 = PlaceButton(this, QStringLiteral("Command1"), -1, QStringLiteral("Command1"), 4200, 600, 2055, 615);
    Command2 = PlaceButton(this, QStringLiteral("Command2"), -1, QStringLiteral("Command2"), 6600, 600, 2175, 615);
    connect(Command1, &QPushButton::clicked, this, &Frms6shiyanqu::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frms6shiyanqu::Command2_Click);
    Picture1 = PlacePicture(this, QStringLiteral("Picture1"), -1, 840, 2160, 6000, 6000);
    Picture2 = PlacePicture(this, QStringLiteral("Picture2"), -1, 7440, 2160, 6000, 6000);

    SetWindowRectTw(this, 40, 40, ScreenWidthTw(), ScreenHeightTw());
    for (QLineEdit* t : Text1) t->clear();
}

void Frms6shiyanqu::readMatrix()
{
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) A[i][j] = LabNumber(Text1[2 * i + j]->text());
}

void Frms6shiyanqu::startPictures()
{
    // Both pictures get one scale, so lengths can be compared between them. It is set before the
    // axes because their end points are given in its units.
    for (PictureBox* p : {Picture1, Picture2}) {
        p->cls();
        p->setScale(-3000, 3000, 3000, -3000);
    }
    for (PictureBox* p : {Picture1, Picture2}) {
        p->line(-3000, 0, 3000, 0);
        p->line(0, -3000, 0, 3000);
    }
}

void Frms6shiyanqu::Command1_Click()
{
    // A refused entry leaves A and the old drawing as they were.
    if (RefuseTooLarge(Boxes(Text1), this)) return;
    readMatrix();
    startPictures();
    for (PictureBox* p : {Picture1, Picture2}) p->circle(0, 0, 1000);
    // Draws one unit vector in Picture1 and its product with A in Picture2, both enlarged 1000
    // times to match the circle. With A = (2 0; 0 1) and t = 0 the vector ends at (1000, 0) and
    // its image at (2000, 0).
    auto segment = [&](double c, double s, const QColor& colour) {
        const double x = A[0][0] * c + A[0][1] * s, y = A[1][0] * c + A[1][1] * s;
        Picture1->line(0, 0, 1000 * c, 1000 * s, colour);
        Picture2->line(0, 0, 1000 * x, 1000 * y, colour);
    };
    for (int t = 0; t <= 360; t += 10) {
        const double c = std::cos(t * kPi / 180), s = std::sin(t * kPi / 180);
        // At an axis angle this segment is covered by the one from the switch, which tests the
        // integer t because c and s may be only near 0 or 1.
        segment(c, s, UnitVectorColor(t));
        // The four axis directions stand out in their own colours.
        switch (t) {
        case 0: segment(c, s, kRed); break;
        case 90: segment(c, s, kGreen); break;
        case 180: segment(c, s, kBlue); break;
        case 270: segment(c, s, QColor(0, 0, 0)); break;
        default: break;
        }
    }
}

void Frms6shiyanqu::Command2_Click()
{
    if (RefuseTooLarge(Boxes(Text1), this)) return;
    startPictures();
    readMatrix();
    // The guide line is x + y = 2000, and the vector ends 40 * (t, 50 - t) in Picture1 lie on it:
    // t = 10 gives (400, 1600). A = (1 1; 0 1) sends that vector to (2000, 1600) in Picture2.
    for (PictureBox* p : {Picture1, Picture2}) p->line(-600, 2600, 2800, -800);
    for (int t = -10; t <= 60; t += 5) {
        const double x = A[0][0] * t + A[0][1] * (50 - t), y = A[1][0] * t + A[1][1] * (50 - t);
        Picture1->line(0, 0, 40.0 * t, 40.0 * (50 - t));
        Picture2->line(0, 0, 40 * x, 40 * y);
    }
}

Frmxiangliang::Frmxiangliang(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("Frmxiangliang"), QStringLiteral("特征值与特征向量"), {.font = std::nullopt});
    Command1 = PlaceButton(this, QStringLiteral("Command1"), -1, QStringLiteral("Command1"), 2280, 840, 2895, 615);
    connect(Command1, &QPushButton::clicked, this, [] { ShowForm<Frms6shiyanqu>(); });
    Picture1 = PlacePicture(this, QStringLiteral("Picture1"), -1, 1080, 2160, 9000, 6000);
    SetWindowRectTw(this, 40, 40, ScreenWidthTw(), ScreenHeightTw());
}

MDIFrmyuedu::MDIFrmyuedu(QWidget* parent) : QMdiArea(parent)
{
    setObjectName(QStringLiteral("MDIFrmyuedu"));
    setWindowTitle(QStringLiteral("离散动力系统阅读材料"));
    resize(Tw(ScreenWidthTw()), Tw(ScreenHeightTw()));
}

#include "experiments/plane/frmbhshiyan.h"

#include "shell/maths/geometry.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/enterkeys.h"
#include "shell/ui/entrycheck.h"
#include "shell/ui/colours.h"
#include "shell/ui/formula.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/picturebox.h"
#include "shell/ui/sheetkit.h"
#include "shell/maths/typednumber.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace plane;

namespace {

const QColor kLeftColor(192, 255, 255);
const QColor kFaceBlue(0, 0, 250);  // the face's strokes, a shade off the pure blue

// The user scale: ±2000 each way, y upwards; one figure unit is 500.
constexpr double kHalf = 2000;
constexpr double kUnit = 500;
// Dots this far outside the picture are not drawn at all: they would not be
// seen, and an enormous coordinate must not reach the painter.
constexpr double kDrawLimit = 2 * kHalf;

// Coordinates go to the drawing in single precision.
double Single(double v) { return double(float(v)); }

}  // namespace

Frmbhshiyan::Frmbhshiyan(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("Frmbhshiyan"), QStringLiteral("平面图形变换实验区"), {.pageColour = false});

    const double cols[2] = {5880, 6960}, rows[2] = {480, 1200};
    for (int i = 0; i < 4; ++i) {
        Text1[i] = PlaceTextBox(this, QStringLiteral("Text1"), i, cols[i % 2], rows[i / 2], 975, 495);
        SetBackColor(Text1[i], kBoxColor);
        Text1[i]->setAlignment(Qt::AlignCenter);
    }
    new EnterKeys(Boxes(Text1), InOrder(true), {.eatKey = true, .reason = Qt::TabFocusReason}, this);
    // The name and the brackets around the matrix boxes (rows 480 to 1695).
    const QString room = QStringLiteral("\\phantom{\\mat{0 \\\\ 0 \\\\ 0}}");
    OLE1 = PlaceFormula(this, QStringLiteral("OLE1"), -1, QStringLiteral("A = \\left( %1 \\right.").arg(room), 4680, 360);
    OLE2 = PlaceFormula(this, QStringLiteral("OLE2"), -1, QStringLiteral("\\left. %1 \\right)").arg(room), 7800, 360);
    const QFont big = PageFont(16);
    for (FormulaView* f : {OLE1, OLE2}) {
        f->setFont(big);
        f->adjustSize();
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The blank column inside each formula gives the brackets their height;
    // the formulas reach over it so the brackets stand close to the boxes.
    const double blank = PxToTw(FormulaSize(QStringLiteral("\\mat{0}"), big).width());
    const double middle = (480 + 1200 + 495) / 2.0;
    MoveTw(OLE1, 5880 - 60 - WidthTw(OLE1) + blank, middle - HeightTw(OLE1) / 2);
    MoveTw(OLE2, 6960 + 975 + 60 - blank, middle - HeightTw(OLE2) / 2);

    Command4 = PlaceButton(this, QStringLiteral("Command4"), -1, QStringLiteral("变 换"), 4200, 1920, 1700, 500);
    Command5 = PlaceButton(this, QStringLiteral("Command5"), -1, QStringLiteral("下一次"), 5880, 1920, 1700, 500);
    Command6 = PlaceButton(this, QStringLiteral("Command6"), -1, QStringLiteral("还 原"), 7560, 1920, 1700, 500);
    for (QPushButton* b : {Command4, Command5, Command6}) SetBackColor(b, kPageColor);

    Picture1 = PlacePicture(this, QStringLiteral("Picture1"), -1, 240, 2640, 6500, 6000);
    Picture1->setBackColor(kLeftColor);
    Picture2 = PlacePicture(this, QStringLiteral("Picture2"), -1, 7080, 2640, 6800, 6000);
    Picture2->setBackColor(QApplication::palette().color(QPalette::Window));
    for (PictureBox* pb : {Picture1, Picture2}) pb->setDrawWidth(2);

    Label2[0] = PlaceLabel(this, QStringLiteral("Label2"), 0, QStringLiteral("变换前的图形"), 2640, 8760, 1890, 285);
    Label2[1] = PlaceLabel(this, QStringLiteral("Label2"), 1, QStringLiteral("变换后的图形"), 9720, 8760, 1890, 285);
    for (QLabel* l : Label2) {
        SetForeColor(l, kBlue);
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignCenter);
        // The designed box is a little narrow for the page font.
        l->setMinimumWidth(l->sizeHint().width());
        l->adjustSize();
        l->move(l->x() + (Tw(1890) - l->width()) / 2, l->y());
    }

    connect(Command4, &QPushButton::clicked, this, &Frmbhshiyan::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Frmbhshiyan::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Frmbhshiyan::Command6_Click);

    // Form_Load.
    SetWindowRectTw(this, 1200, 600, 14300, 10000);
    for (QLineEdit* t : Text1) t->clear();
    for (int i = 0; i < 4; ++i)
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
    m_p0 = InitialFigure();
    m_p1 = m_p0;
    m_p2 = AtOrigin(m_p0);
    SetPicture1();
}

void Frmbhshiyan::draw(PictureBox* pb, const Figure& f)
{
    pb->cls();
    pb->setScale(-kHalf, kHalf, kHalf, -kHalf);
    // The axes: dots one unit apart, so they read as lines.
    for (int i = -2000; i <= 2000; ++i) {
        pb->pset(i, 0, kRed);
        pb->pset(0, i, kGreen);
    }
    pb->setDrawWidth(3);
    auto dot = [&](QPointF p, double scale, const QColor& c) {
        const double x = Single(p.x() * scale), y = Single(p.y() * scale);
        if (std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= kDrawLimit && std::fabs(y) <= kDrawLimit)
            pb->pset(x, y, c);
    };
    // A segment is cut in figure units, where every finite figure is still
    // finite, and scaled afterwards.
    const QRectF limit(-kDrawLimit / kUnit, -kDrawLimit / kUnit, 2 * kDrawLimit / kUnit, 2 * kDrawLimit / kUnit);
    auto segment = [&](QPointF p, QPointF q, const QColor& c) {
        if (const auto seg = ClipSegment(p, q, limit)) {
            const QPointF a = seg->first * kUnit, b = seg->second * kUnit;
            pb->line(Single(a.x()), Single(a.y()), Single(b.x()), Single(b.y()), c);
        }
    };
    const std::size_t n = std::min({f[LeftEye].size(), f[RightEye].size(), f[Mouth].size(), f[Face].size()});
    for (std::size_t j = 0; j < n; ++j) {
        dot(f[LeftEye][j], 1, kRed);
        dot(f[RightEye][j], 1, kFaceBlue);
        dot(f[Mouth][j], 1, kFaceBlue);
        dot(f[Face][j], 1, kFaceBlue);
    }
    for (const QPointF& p : f[Pupils]) dot(p, kUnit, kRed);
    const auto& nose = f[Nose];
    if (nose.size() == 3) {
        segment(nose[0], nose[1], kFaceBlue);
        segment(nose[0], nose[2], kFaceBlue);
        segment(nose[1], nose[2], kFaceBlue);
    }
    const auto& brows = f[Brows];
    if (brows.size() == 4) {
        segment(brows[0], brows[1], kRed);
        segment(brows[2], brows[3], kFaceBlue);
    }
    pb->setDrawWidth(2);
}

void Frmbhshiyan::SetPicture1() { draw(Picture1, m_p1); }

void Frmbhshiyan::SetPicture2()
{
    m_p2 = Transformed(m_a, m_p1);
    draw(Picture2, m_p2);
}

void Frmbhshiyan::P2ToP1() { m_p1 = m_p2; }

void Frmbhshiyan::P0ToP1() { m_p1 = m_p0; }

void Frmbhshiyan::Command4_Click()
{
    // An entry beyond a double, or an image that would run beyond one (a
    // large A, or a large A again after 下一次), stops the transform before
    // anything changes: both pictures, A and the image that 下一次 carries
    // stay as they were.
    if (RefuseTooLarge(QList<QLineEdit*>(std::begin(Text1), std::end(Text1)), this)) return;
    const Mat2 a{LabNumber(Text1[0]->text()), LabNumber(Text1[1]->text()), LabNumber(Text1[2]->text()),
                 LabNumber(Text1[3]->text())};
    if (!FigureFinite(Transformed(a, m_p1))) {
        SayTooLarge(this);
        return;
    }
    Picture2->cls();
    m_a = a;
    SetPicture2();
}

void Frmbhshiyan::Command5_Click()
{
    P2ToP1();
    SetPicture1();
}

void Frmbhshiyan::Command6_Click()
{
    P0ToP1();
    SetPicture1();
    Picture2->cls();
}

void Frmbhshiyan::Text1_Change(int index)
{
    // A number too large for a double is certainly beyond 2.
    const std::optional<double> v = LabNumberChecked(Text1[index]->text());
    if (!v || std::fabs(*v) > 2)
        MsgBox(QStringLiteral("输入的矩阵元素的绝对值最好不要超 2，否则图形会显示不完整！！"), this);
}

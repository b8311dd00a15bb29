/*
 * Runs a lab window in which two parameters and an angle drive two equations and a plot. Each
 * scroll bar writes into its text box, and the box's change handler checks the text and stores the
 * value in m_m, m_n or m_theta. A change of m or n refreshes the standard equation and the scale;
 * a change of the angle calls PlotConic, which fills in the turned coefficients and draws both
 * curves from the stored values. Handlers can run nested, because setting a box or a bar inside
 * one starts another at once, so the order of their steps matters.
 */
#include "experiments/conics/frms88shiyanqu.h"

#include "experiments/conics/maths/conic_lab.h"
#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"
#include "shell/twips.h"
#include "shell/ui/colours.h"
#include "shell/ui/forms.h"
#include "shell/ui/formula.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/picturebox.h"
#include "shell/ui/sheetkit.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

using namespace conics;

namespace {

const QColor kCaption(128, 128, 255);

QFrame* Panel(QWidget* parent, const QString& name, double left, double top, double width, double height)
{
    auto* f = new QFrame(parent);
    SetControlName(f, name);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    FillBackground(f, kPageColor);
    f->setFont(BoldPageFont());
    SetGeometryTw(f, left, top, width, height);
    return f;
}

// The standard-equation frame: x² and y² over their fraction bars and "= 1".
// The signs and the denominators are labels laid over it by the window.
class StandardFrame : public QWidget {
public:
    // The denominator labels, which the bars follow.
    QLabel* xDen = nullptr;
    QLabel* yDen = nullptr;

    explicit StandardFrame(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFont(BoldPageFont());
    }

protected:
    // Both label pointers are read here, so they must be set before the first paint; the window's
    // constructor sets them once the labels exist.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.5));
        const QFont f = BoldPageFont(13);
        // In the frame's own twips: bars over the denominators' tops, centred
        // over the denominator labels (which are placed by the window).
        const double barY = Tw(690);
        // Each bar spans its denominator label less a little at either end.
        auto fraction = [&](const QString& num, const QLabel* den) {
            const QSizeF s = FormulaSize(num, f);
            const double cx = den->x() - x() + den->width() / 2.0;
            // At the designed label width of 735 twips this is (735 - 75) / 2 = 330, the least
            // half-width; wider labels stretch the bar.
            const double half = std::max<double>(Tw(330), (den->width() - Tw(75)) / 2.0);
            PaintFormula(p, QPointF(cx - s.width() / 2, barY - s.height() - 1), num, f);
            p.drawLine(QPointF(cx - half, barY), QPointF(cx + half, barY));
        };
        fraction(QStringLiteral("x^{2}"), xDen);
        fraction(QStringLiteral("y^{2}"), yDen);
        const QString one = QStringLiteral("= 1");
        const QSizeF s = FormulaSize(one, f);
        PaintFormula(p, QPointF(yDen->x() - x() + yDen->width() + Tw(120), barY - s.height() / 2), one, f);
    }
};

} // namespace

// Creates everything at its designed place, then sizes the window to the screen and stretches the
// plot to suit. The signal connections come last, so the starting texts and bar values set on the
// way run no handler; m_m, m_n, m_theta and m_scale are therefore set by hand to match the texts
// 3, 2 and 0.
Frms88shiyanqu::Frms88shiyanqu(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("Frms88shiyanqu"), QStringLiteral("二次曲线几何性质的研究实验区"),
                {.font = BoldPageFont()});

    // Parameter inputs.
    Frame3 = Panel(this, QStringLiteral("Frame3"), 240, 120, 7215, 975);
    Frame3Caption = PlaceLabel(Frame3, QStringLiteral("Frame3Caption"), -1, QStringLiteral("参数输入区"), 120, 40);
    Frame3Caption->setFont(BoldPageFont(14.25));
    Frame3Caption->adjustSize();
    SetForeColor(Frame3Caption, kCaption);
    Label1 = PlaceLabel(Frame3, QStringLiteral("Label1"), -1, QStringLiteral("m"), 240, 480);
    Label2 = PlaceLabel(Frame3, QStringLiteral("Label2"), -1, QStringLiteral("n"), 2640, 480);
    for (QLabel* l : {Label1, Label2}) {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSizeF(15.75);
        f.setBold(true);
        f.setItalic(true);
        l->setFont(f);
        l->adjustSize();
    }
    const double boxLeft[3] = {720, 3000, 5400};
    const double barLeft[3] = {2040, 4320, 6720};
    const char* design[3] = {"3", "2", "0"};
    for (int i = 0; i < 3; ++i) {
        Text1[i] = PlaceTextBox(Frame3, QStringLiteral("Text1"), i, boxLeft[i], 480, 1695, 375);
        Text1[i]->setFont(BoldPageFont());
        SetBackColor(Text1[i], kBoxColor);
        Text1[i]->setText(QString::fromLatin1(design[i]));
        auto* bar = new QScrollBar(Qt::Vertical, Frame3);
        SetControlName(bar, QStringLiteral("VScroll1"), i);
        SetGeometryTw(bar, barLeft[i], 480, 375, 375);
        // The bars for m and n pass through 0, which cannot be a denominator. Text1_Change then
        // puts the default back, so moving the m bar to 0 leaves 3 in the box.
        bar->setRange(i == 2 ? 0 : -30, i == 2 ? 180 : 30);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(0);
        bar->raise();
        VScroll1[i] = bar;
    }
    OLE2 = PlaceFormula(Frame3, QStringLiteral("OLE2"), -1, QStringLiteral("\\theta"), 4770, 450);
    OLE2->setFont(BoldPageFont(15.75));
    OLE2->adjustSize();

    // The standard equation.
    Frame1 = Panel(this, QStringLiteral("Frame1"), 7680, 120, 5175, 1095);
    Label3 = PlaceLabel(Frame1, QStringLiteral("Label3"), -1, QStringLiteral("标准方程"), 240, 540);
    OLE3 = new StandardFrame(Frame1);
    SetControlName(OLE3, QStringLiteral("OLE3"));
    SetGeometryTw(OLE3, 1890, 90, 3015, 1095);
    // In Label4, 0 and 2 are the denominators of x² and y², 3 and 1 the signs before them, and 4
    // to 6 the coefficients of the turned equation.
    auto eqLabel = [&](int i, double left, double top, double width, const QString& text) {
        Label4[i] = PlaceLabel(Frame1, QStringLiteral("Label4"), i, text, left, top, width, 300);
        Label4[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label4[i]->setWordWrap(false);
        Label4[i]->raise();
    };
    eqLabel(3, 1440, 555, 495, QString());
    eqLabel(0, 1800, 795, 735, QStringLiteral("9"));
    eqLabel(1, 2640, 555, 495, QStringLiteral("+"));
    eqLabel(2, 3195, 795, 735, QStringLiteral("4"));
    static_cast<StandardFrame*>(OLE3)->xDen = Label4[0];
    static_cast<StandardFrame*>(OLE3)->yDen = Label4[2];
    // The signs stand level with the fraction bars.
    for (int i : {3, 1}) MoveTw(Label4[i], LeftTw(Label4[i]), 90 + 690 - HeightTw(Label4[i]) / 2);

    // The plot and the turned equation.
    Picture1 = PlacePicture(this, QStringLiteral("Picture1"), -1, 240, 1200, 9000, 6000);
    Picture1->setBackColor(kBoxColor);
    Frame2 = Panel(this, QStringLiteral("Frame2"), 240, 7300, 11055, 855);
    Label6 = PlaceLabel(Frame2, QStringLiteral("Label6"), -1, QStringLiteral("逆时针旋转"), 120, 320);
    Label7 = PlaceLabel(Frame2, QStringLiteral("Label7"), -1, QStringLiteral("0"), 1560, 320);
    Label8_0 = PlaceLabel(Frame2, QStringLiteral("Label8"), 0, QStringLiteral("度后的方程"), 1920, 320);
    const double coefLeft[3] = {3480, 5325, 7605};
    const double coefWidth[3] = {1335, 1455, 1575};
    // These are the coefficients for m = 3, n = 2 and angle 0: 1/9, 0 and 1/4. PlotConic replaces
    // them at the first change of the angle.
    const char* coefText[3] = {"0.11", "+ 0", "+ 0.25"};
    for (int k = 0; k < 3; ++k) {
        Label4[4 + k] = PlaceLabel(Frame2, QStringLiteral("Label4"), 4 + k, QString::fromLatin1(coefText[k]),
                                   coefLeft[k], 270, coefWidth[k], 375);
        Label4[4 + k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label4[4 + k]->setWordWrap(false);
        SetForeColor(Label4[4 + k], kBlue);
    }
    const char* terms[3] = {"x^{2}", "xy", "y^{2} = 1"};
    const double termLeft[3] = {4815, 6885, 9285};
    for (int k = 0; k < 3; ++k) {
        OLE4[k] = PlaceFormula(Frame2, QStringLiteral("OLE4"), k, QString::fromLatin1(terms[k]), termLeft[k], 0);
        OLE4[k]->setFont(BoldPageFont(13));
        OLE4[k]->adjustSize();
        // Level with the coefficient before it.
        const double base = FormulaBaseline(OLE4[k]->formula(), OLE4[k]->font());
        const int labelBase = Label4[4 + k]->y() + Label4[4 + k]->height() / 2 + QFontMetrics(Label4[4 + k]->font()).ascent() / 2 - 1;
        OLE4[k]->move(OLE4[k]->x(), labelBase - int(std::lround(base)));
    }

    // Form load.
    SetWindowRectTw(this, 0, 0, ScreenWidthTw(), ScreenHeightTw());
    const double W = WidthTw(this), H = HeightTw(this);
    SetGeometryTw(Picture1, LeftTw(Frame3), 1200, W - 1600, H - HeightTw(Frame1) - HeightTw(Frame2) - 1200);
    MoveTw(Frame2, LeftTw(Picture1) + 100, TopTw(Picture1) + HeightTw(Picture1) + 60);
    m_m = 3;
    m_n = 2;
    m_theta = 0;
    m_scale = PlotScale(m_m, m_n);

    for (int i = 0; i < 3; ++i) {
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        connect(VScroll1[i], &QScrollBar::valueChanged, this, [this, i] { VScroll1_Change(i); });
    }
}

// Index 0 is m, 1 is n and 2 the angle. Calling setText in here with a different text runs this
// method again before setText returns, so after a refused value the outer call can leave: the
// inner one has done the work. When MsgBoxAlive gives false, the method returns without touching a
// member.
void Frms88shiyanqu::Text1_Change(int index)
{
    if (index == 2) {
        // An angle beyond a double is said and the box set back to 0, which
        // is itself a change.
        if (!LabNumberChecked(Text1[2]->text())) {
            if (!MsgBoxAlive(TooLargeText(), this)) return;
            Text1[2]->setText(QStringLiteral("0"));
            return;
        }
        // AngleValue keeps the angle within 0 to 180, so the rounding below has a result. If the
        // bar moves, its handler rewrites the box with the whole number: 30.6 with the bar at 0
        // ends as 31. With the bar already at 31 no signal comes and 30.6 stays.
        m_theta = AngleValue(Text1[2]->text());
        // Whole degrees for the scroll bar; its change handler runs at once.
        VScroll1[2]->setValue(*RoundToInt16(m_theta));
        showAngle(GeneralText(m_theta));
        PlotConic();
        m_scale = PlotScale(m_m, m_n);
        return;
    }
    const int own = index, other = 1 - index;
    const QString fallback = own == 0 ? QStringLiteral("3") : QStringLiteral("2");
    // Setting the default is itself a change, processed in full first. A
    // value the lab cannot use is said first; the default then stands.
    const ParameterCheck check = CheckParameter(Text1[own]->text());
    if (check == ParameterCheck::TooLarge || check == ParameterCheck::TooSmall) {
        if (!MsgBoxAlive(ParameterMessage(check), this)) return;
        Text1[own]->setText(fallback);
        return;
    }
    // Unlike the refused values above, a zero does not end the call; the box is read again below
    // and now holds the default.
    if (check == ParameterCheck::Zero) Text1[own]->setText(fallback);
    const double ownValue = ParameterValue(Text1[own]->text());
    const double otherValue = ParameterValue(Text1[other]->text());
    // With both negative, -x²/m² - y²/n² = 1 has no real point. Only the box just changed is
    // reset: n changed to -2 while m is -3 goes back to 2.
    if (ownValue < 0 && otherValue < 0) {
        if (!MsgBoxAlive(QStringLiteral("输入错误！！m 和 n 不能同时为负，请重新输入！！"), this)) return;
        Text1[own]->setText(fallback);
        Text1[own]->setFocus();
        return;
    }
    const double m = ParameterValue(Text1[0]->text()), n = ParameterValue(Text1[1]->text());
    // The denominators come from the exact values of the typed texts rather than from the doubles
    // m and n, so squaring brings in no rounding.
    const StandardLabels l = StandardEquation(ParameterExact(Text1[0]->text()), ParameterExact(Text1[1]->text()));
    Label4[3]->setText(l.xSign);
    Label4[1]->setText(l.ySign);
    showDenominators(l.xDen, l.yDen);
    m_m = m;
    m_n = n;
    m_scale = PlotScale(m_m, m_n);
}

void Frms88shiyanqu::VScroll1_Change(int index)
{
    Text1[index]->setText(GeneralText(VScroll1[index]->value()));
    if (index != 2) return;
    m_theta = AngleValue(Text1[2]->text());
    showAngle(Text1[2]->text());
    PlotConic();
}

void Frms88shiyanqu::showAngle(const QString& text)
{
    // The angle, then "度后的方程", then the coefficient A, whose label is
    // right-aligned against x²: the angle has the room that leaves A a
    // few digits, and A's label starts after the words.
    QLabel* a = Label4[4];
    // The right edge stays fixed and only the left one moves, so repeated calls do not shift A
    // away from x².
    const int aRight = a->x() + a->width();
    const int gap = Tw(60);
    const double room = aRight - Tw(600) - Label8_0->width() - 2 * gap - Label7->x();
    ShowNumberText(Label7, text, QString(), QString(), room);
    Label8_0->move(std::max(Tw(1920), Label7->x() + Label7->width() + gap), Label8_0->y());
    const int aLeft = std::max(Tw(3480), Label8_0->x() + Label8_0->width() + gap);
    a->setGeometry(aLeft, a->y(), aRight - aLeft, a->height());
}

void Frms88shiyanqu::showDenominators(const QString& xDen, const QString& yDen)
{
    // Each denominator is at least its designed 735 twips wide and as much
    // wider as its text needs, within half of what the window has left; the
    // sign, the second fraction and "= 1" move along, and the frame grows.
    const QFontMetricsF fm(BoldPageFont());
    // What the line needs besides the denominators, 3420 twips: 1800 up to the first, 105 to the
    // sign, 555 from there to the second, 120 before "= 1", 600 for it and 240 at the end.
    const double fixed = Tw(1800 + 105 + 555 + 120 + 600 + 240);
    const double room = width() - Frame1->x() - Tw(150);
    const double most = std::max<double>(Tw(735), (room - fixed) / 2);
    auto place = [&](QLabel* l, const QString& text, int left) {
        const double need = fm.horizontalAdvance(text) + Tw(90);
        const int w = int(std::ceil(std::clamp<double>(need, Tw(735), most)));
        l->setGeometry(left, l->y(), w, l->height());
        ShowNumberText(l, text);
        return left + w;
    };
    // The order matters, as each piece starts from the right edge of the one before. At the
    // designed widths the first denominator ends at 2535, the sign stands at 2640 and the second
    // runs from 3195 to 3930; 3930 + 960 = 4890 then leaves the frame at its least width, 5175.
    const int xRight = place(Label4[0], xDen, Tw(1800));
    Label4[1]->move(xRight + Tw(105), Label4[1]->y());
    const int yRight = place(Label4[2], yDen, Label4[1]->x() + Tw(555));
    const int frameW = std::max(Tw(5175), yRight + Tw(120 + 600 + 240));
    Frame1->resize(frameW, Frame1->height());
    OLE3->resize(frameW - OLE3->x(), OLE3->height());
    // The bars are painted from the labels' positions, so a repaint is needed even when the size
    // is unchanged.
    OLE3->update();
}

// Clears the picture, then draws the axes, the standard curve, the turned axes and the turned
// curve, so that blue points cover earlier ones. The scale puts the origin in the middle with y
// growing upwards; at m_scale 600, m = 3 reaches 1800 units from the centre.
void Frms88shiyanqu::PlotConic()
{
    ++m_plots;
    PictureBox* pb = Picture1;
    pb->setScale(-5500, 4050, 5500, -4050);
    pb->cls();
    pb->setDrawWidth(1);
    const QColor ink = pb->foreColor();
    for (int x = -5500; x <= 5500; ++x) pb->pset(x, 0, ink);
    for (int y = -4050; y <= 4050; ++y) pb->pset(0, y, ink);

    const double S = m_scale;
    // Points off the picture are not visible; they are not painted at all, so
    // a point at an infinite distance never reaches the painter.
    auto dot = [pb](const QPointF& p, const QColor& c) {
        if (std::abs(p.x()) <= 6000 && std::abs(p.y()) <= 4500) pb->pset(p.x(), p.y(), c);
    };
    pb->setDrawWidth(2);
    for (const QPointF& p : StandardCurve(m_m, m_n, S)) dot(p, ink);

    const Coefficients k = RotatedCoefficients(m_m, m_n, m_theta);
    ShowNumberText(Label4[4], GeneralText(k.a));
    ShowNumberText(Label4[5], SignedCoefficient(k.b));
    ShowNumberText(Label4[6], SignedCoefficient(k.c));

    pb->setDrawWidth(1);
    // At 0 the slope of the line a quarter turn further on is practically infinite, and at 90 the
    // slope of the angle itself is, so these half-axes are drawn straight along the plot's own
    // axes.
    if (m_theta == 0 || m_theta == 90) {
        for (int i = 0; i <= 4000; ++i) {
            pb->pset(0, i, kBlue);
            pb->pset(-i, 0, kBlue);
        }
    } else {
        const double th = m_theta * kDeg;
        // At 45 degrees up is -1 and right is 1: x = -1000 gives y = 1000 on the turned y axis,
        // and x = 1000 gives y = 1000 on the turned x axis.
        const double up = std::tan(th + 1.5707963), right = std::tan(th);
        for (int x = -4000; x <= 0; ++x) pb->pset(x, float(x * up), kBlue);
        for (int x = 0; x <= 4000; ++x) pb->pset(x, float(x * right), kBlue);
    }
    pb->setDrawWidth(2);
    for (const QPointF& p : RotatedCurve(m_m, m_n, S, m_theta)) dot(p, kBlue);
    pb->setDrawWidth(1);
}

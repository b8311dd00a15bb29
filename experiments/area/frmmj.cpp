/*
 * Builds one long scrolling task page and runs a cycle of generating, answering and marking on it.
 * Command20_Click draws a triangle, a hexagon and a curve through setT1, setT2 and setT3; the
 * areas of the first two go into the hidden labels LabT21 and LabT22. The curve's expected area
 * waits for Command9_Click, which lists the points and fills LabT3. Command21_Click marks the
 * typed answers against those three labels. The constructor builds the widgets first and places
 * several of them only once the window's real size is known.
 */
#include "experiments/area/frmmj.h"

#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/colours.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"

#include <QPainter>
#include <algorithm>

using namespace area;

namespace {

// Where the page scroll bar ends (on a small screen, where the page ends),
// how far it steps back from there, and how far the page may run past it.
constexpr int kScrollMax = 22000;
constexpr int kStepBack = 100;
// 100 x 327 = 32700 is within 32767; 328 would give 32800.
constexpr int16_t kOverrunLimit = 327;  // 100 x overrun must stay a 16-bit offset
// The page's top at the scroll bar's value 0; each unit lifts it a twip.
constexpr double kPageTopAt0Tw = 120;

// A straight rule drawn on the page, from one point to another in twips
// (the lines of the point table). Clicks go through to the page.
class PageLine : public QWidget {
public:
    PageLine(QWidget* parent, double x1, double y1, double x2, double y2) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        const int l = Tw(std::min(x1, x2)), t = Tw(std::min(y1, y2));
        // The extra pixel keeps the end point inside and gives a level or upright rule a thickness
        // of 1 rather than 0. At 15 twips to a pixel, the diagonal from 240, 27240 to 1920, 27960
        // becomes a 113 x 49 widget with its ends at 0, 0 and 112, 48.
        setGeometry(l, t, std::abs(Tw(x2) - Tw(x1)) + 1, std::abs(Tw(y2) - Tw(y1)) + 1);
        m_a = QPoint(Tw(x1) - l, Tw(y1) - t);
        m_b = QPoint(Tw(x2) - l, Tw(y2) - t);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Only a sloping line is smoothed; level and upright rules stay one sharp pixel.
        if (m_a.x() != m_b.x() && m_a.y() != m_b.y()) p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(m_a, m_b);
    }

private:
    QPoint m_a, m_b;
};

QLabel* Heading(QWidget* page, const QString& name, int index, const QString& text, double left, double top)
{
    QLabel* l = PlaceLabel(page, name, index, text, left, top);
    l->setFont(BoldPageFont());
    SetForeColor(l, kBlue);
    l->adjustSize();
    return l;
}

QLineEdit* AnswerBox(QWidget* page, const QString& name, double left, double top)
{
    QLineEdit* t = PlaceTextBox(page, name, -1, left, top, 1575, 405);
    SetBackColor(t, kBoxColor);
    return t;
}

PictureBox* Drawing(QWidget* page, const QString& name, double left, double top, double width, double height)
{
    PictureBox* p = PlacePicture(page, name, -1, left, top, width, height);
    p->setBackColor(kBoxColor);
    p->setForeColor(Qt::black);
    p->setDrawWidth(2);
    return p;
}

// Formula objects keep their designed left but sit on the text line of the
// sentence they belong to, whatever height the formula turns out to have.
void SitOnLine(FormulaView* f, const QLabel* sentence)
{
    // The result is in the parent's coordinates, so formula and sentence must lie on the same
    // parent. If the text's baseline is at 310 and the formula's is 30 below its own top, the
    // formula moves to y = 280; the top given to PlaceFormula no longer counts.
    const double baseline = sentence->y() + sentence->contentsRect().top() + QFontMetricsF(sentence->font()).ascent();
    f->move(f->x(), qRound(baseline - FormulaBaseline(f->formula(), f->font())));
}

// Copies a half-open range, so last points one past the final vertex: data() and data() + 3 give
// vertices 0, 1 and 2.
std::vector<Pt> Points(const Pt* first, const Pt* last) { return std::vector<Pt>(first, last); }

}  // namespace

Frmmj::Frmmj(QWidget* parent) : TaskSheet(QStringLiteral("Frmmj"), QStringLiteral("平面图形面积的研究"), parent)
{
    buildHeader();
    buildPage();

    // The window is one screen wide and asks for two screens' height; the
    // desktop holds it to the screen, and what follows uses the height it got.
    SetWindowRectTw(this, 0, 0, ScreenWidthTw(), 2 * ScreenHeightTw());
    const double W = WidthTw(this);
    const double H = HeightTw(this);

    SetGeometryTw(Picture1, 40, 0, W - 200, 975);
    SetGeometryTw(Frame1, 20, TopTw(Picture1), W, 3 * H);
    // Label3 was built at left 0 because centring it needs the window's width, known only now.
    MoveTw(Label3, (W - WidthTw(Label3)) / 2, TopTw(Label3));

    const double barW = PxToTw(VScroll1->sizeHint().width());
    SetGeometryTw(VScroll1, W - barW - 140, TopTw(Picture1) + HeightTw(Picture1), barW,
                  H - HeightTw(Picture1) - 1130);
    VScroll1->setup(0, kScrollMax, 100, 300, 0);
    fitPageToScreen(kPageTopAt0Tw);

    // The five formulas share one place beside the curve, so at most one may be visible; setT3
    // shows the one that fits.
    for (FormulaView* f : OLE2) {
        MoveTw(f, 9120, 22800);
        f->hide();
    }
    MoveTw(OLE2[1], 9120, 22700);  // the fraction is taller

    // Marking and the lab window stay locked until Command20_Click has made a set of tasks.
    Command20->setEnabled(true);
    Command21->setEnabled(false);
    Command30->setEnabled(false);
    SetCaption(lblScore, QString());
    s1 = s2 = s3 = 0;

    // The cover is as high as the screen below the header bar, and at least
    // down to the window's bottom: the window's inner area is the full screen
    // height here, so the bar's 80-twip overlap would otherwise leave a strip
    // of the page showing beneath the cover.
    const double coverTop = TopTw(Picture1) + HeightTw(Picture1) - 80;
    SetGeometryTw(Picture2, LeftTw(Picture1), coverTop, ScreenWidthTw(),
                  std::max(ScreenHeightTw() - HeightTw(Picture1), H - coverTop));
    Picture2->show();
    // The last one raised lies on top: the header and the scroll bar go up after the cover, which
    // overlaps the header by 80 twips.
    Picture2->raise();
    Picture1->raise();
    VScroll1->raise();

    ShowLogin(LblName, LblClass);
}

void Frmmj::buildHeader()
{
    const ShortBarNames names{.generate = {QStringLiteral("Command20"), 3},
                              .submit = {QStringLiteral("Command21"), 1},
                              .lab = {QStringLiteral("Command30")},
                              .score = {QStringLiteral("Label5"), 2}};
    BuildHeader(Picture1, ShortBarRows(names))
        .take(NotKept{}, LblClass, NotKept{}, LblName, Command20, Command21, Command30, NotKept{}, lblScore);
    // The three pointers are null until take has filled them, so the connections must come after
    // it.
    connect(Command20, &QPushButton::clicked, this, &Frmmj::Command20_Click);
    connect(Command21, &QPushButton::clicked, this, &Frmmj::Command21_Click);
    connect(Command30, &QPushButton::clicked, this, &Frmmj::Command30_Click);
}

void Frmmj::buildPage()
{
    QWidget* page = Frame1;
    Frame1->setBackground(kPageColor);

    Label3 = PlaceLabel(page, QStringLiteral("Label3"), -1, QStringLiteral("实验一  平面图形面积的研究"), 0, 1320);
    Label3->setFont(BoldPageFont(18));
    SetForeColor(Label3, kBlue);
    Label3->adjustSize();

    // One, two: aim and principle.
    Heading(page, QStringLiteral("Label2"), 0, QStringLiteral("一、实验目的"), 1440, 2640);
    PlaceLabel(page, QStringLiteral("Label4"), 0, QStringLiteral("研究用二阶行列式求平面图形面积的方法。"), 1440, 3240);
    Heading(page, QStringLiteral("Label2"), 1, QStringLiteral("二、实验原理"), 1440, 3720);
    // The label is kept because the formulas in this sentence are set on its baseline; the next
    // line of text uses parallelogram in the same way.
    QLabel* principle = PlaceLabel(page, QStringLiteral("Label4"), 1, QStringLiteral("设二阶行列式 D ="), 1440, 4440);
    SitOnLine(PlaceFormula(page, QStringLiteral("OLE1"), 0, QStringLiteral("\\vmat{a & b \\\\ c & d}"), 3570, 4050),
              principle);
    PlaceLabel(page, QStringLiteral("Label4"), 2, QStringLiteral("的两列所构成的向量分别为"), 5040, 4440);
    SitOnLine(PlaceFormula(page, QStringLiteral("OLE1"), 1, QStringLiteral("\\alpha, \\beta"), 8160, 4320), principle);
    PlaceLabel(page, QStringLiteral("Label4"), 3, QStringLiteral("，即"), 9240, 4440);
    SitOnLine(PlaceFormula(page, QStringLiteral("OLE1"), 2,
                           QStringLiteral("\\alpha = \\pmat{a \\\\ c}, \\beta = \\pmat{b \\\\ d}"), 9840, 3960),
              principle);
    QLabel* parallelogram = PlaceLabel(page, QStringLiteral("Label4"), 5, QStringLiteral("以向量"), 720, 5280);
    SitOnLine(PlaceFormula(page, QStringLiteral("OLE1"), 3, QStringLiteral("\\alpha, \\beta"), 1560, 5160),
              parallelogram);
    PlaceLabel(page, QStringLiteral("Label4"), 6,
               QStringLiteral("为邻边的平行四边形的面积 S 等于行列式 D 的绝对值，即   S = |D| 。"), 2760, 5280);
    PlaceLabel(page, QStringLiteral("Label4"), 7, QStringLiteral("证明略。"), 1440, 5880);

    // Three: the tasks.
    Heading(page, QStringLiteral("Label2"), 2, QStringLiteral("三、实验任务"), 1440, 6360);
    PlaceLabel(page, QStringLiteral("Label4"), 8, QStringLiteral("1. 验证原理的结论。"), 1440, 6960);
    PlaceLabel(page, QStringLiteral("Label4"), 9, QStringLiteral("请在实验区中进行验证。"), 1440, 7440);
    PlaceLabel(page, QStringLiteral("Label4"), 21, QStringLiteral("2. 利用原理的结论可很容易地计算三角形、"), 1440, 7920);
    PlaceLabel(page, QStringLiteral("Label4"), 22, QStringLiteral("四边形甚至任意凸多边形的面积。"), 6360, 7920);

    // Task 1: the triangle.
    Picture3 = Drawing(page, QStringLiteral("Picture3"), 3360, 8400, 6600, 4000);
    PlaceLabel(page, QStringLiteral("Label4"), 23, QStringLiteral("如图所示的三角形的顶点坐标分别为："), 600, 12600);
    triList = PlaceLabel(page, QStringLiteral("Label4"), 24, QString(), 5040, 12600);
    PlaceLabel(page, QStringLiteral("Label4"), 25, QStringLiteral("则其面积 S ="), 600, 13080);
    Text2 = AnswerBox(page, QStringLiteral("Text2"), 2280, 13050);

    // Task 2: the hexagon.
    Picture4 = Drawing(page, QStringLiteral("Picture4"), 3360, 13680, 6600, 4000);
    PlaceLabel(page, QStringLiteral("Label4"), 27, QStringLiteral("如图所示的凸六边形的顶点坐标分别为："), 720, 18000);
    hexList1 = PlaceLabel(page, QStringLiteral("Label4"), 28, QString(), 5400, 18000);
    hexList2 = PlaceLabel(page, QStringLiteral("Label4"), 26, QString(), 720, 18480);
    // This starts on top of hexList2; setT2 moves it behind the words once their width is known.
    Text3 = AnswerBox(page, QStringLiteral("Text3"), 720, 18480);

    // Task 3: the area under a curve.
    PlaceLabel(page, QStringLiteral("Label4"), 29, QStringLiteral("3.曲边梯形面积的计算"), 1440, 19200);
    PlaceLabel(page, QStringLiteral("Label4"), 30,
               QStringLiteral("在曲边 y = f(x) 上均匀地取若干个点，这些点与曲边梯形的四个顶点一起构成一个多边形，"),
               1440, 19800);
    PlaceLabel(page, QStringLiteral("Label4"), 31,
               QStringLiteral("用二阶行列式求出这个多边形的面积，就得到曲边梯形面积的近似值；所取的点越多，近似程度越高。"),
               720, 20400);
    PlaceLabel(page, QStringLiteral("Label4"), 32, QStringLiteral("操作步骤如下："), 720, 21000);
    Picture5 = Drawing(page, QStringLiteral("Picture5"), 1320, 21480, 7600, 4000);
    for (int i = 0; i < 5; ++i) {
        const Curve* c = nullptr;
        // Curves are numbered from 1 and have their own formula order, so each slot looks for the
        // curve that names it. The curves must cover indexes 0 to 4 between them, because c is
        // read right after the search; if two name the same slot, the later one wins.
        for (int k = 1; k <= 5; ++k)
            if (CurveInfo(k)->formulaIndex == i) c = CurveInfo(k);
        OLE2[i] = PlaceFormula(page, QStringLiteral("OLE2"), i, QString::fromUtf8(c->markup), 9120, 22800);
    }
    // Beside the curve's formula, just above it.
    Label9 = PlaceLabel(page, QStringLiteral("Label9"), -1, QString(), 9120, 22320);
    Label10 = PlaceLabel(page, QStringLiteral("Label10"), -1, QString(), 9120, 23640, 4335, 615);

    PlaceLabel(page, QStringLiteral("Label4"), 34,
               QStringLiteral("第一步  输入在曲边上所取的点数 n，系统将自动在曲边上均匀地取 n 个点。"), 1440, 26040);
    PlaceLabel(page, QStringLiteral("Label4"), 35, QStringLiteral("点数 n ="), 3960, 26640);
    Text4 = AnswerBox(page, QStringLiteral("Text4"), 5160, 26600);
    Command9 = PlaceButton(page, QStringLiteral("Command9"), -1, QStringLiteral("确  定"), 6840, 26520, 1695, 495);
    SetBackColor(Command9, kPageColor);
    connect(Command9, &QPushButton::clicked, this, &Frmmj::Command9_Click);

    buildPointTable();

    PlaceLabel(page, QStringLiteral("Label4"), 36, QStringLiteral("第二步  计算并输入结果"), 1440, 29880);
    PlaceLabel(page, QStringLiteral("Label4"), 37, QStringLiteral("面积的近似值 S ="), 2160, 30480);
    Text5 = AnswerBox(page, QStringLiteral("Text5"), 4320, 30450);

    // Four: questions for thought.
    Heading(page, QStringLiteral("Label4"), 38, QStringLiteral("四、思考题"), 1440, 31080);
    PlaceLabel(page, QStringLiteral("Label4"), 40,
               QStringLiteral("1. 用这种方法求曲边梯形面积的近似值，其精确程度是否只与所取点数的多少有关？"), 1440, 31680);
    PlaceLabel(page, QStringLiteral("Label4"), 39,
               QStringLiteral("2. 编写一个小程序，把这种方法与微积分中求曲边梯形面积的矩形法作比较。"), 1440, 32160);
    PlaceLabel(page, QStringLiteral("Label4"), 33, QString(), 1440, 35160);

    // The expected answers, never shown.
    LabT21 = PlaceLabel(page, QStringLiteral("LabT21"), -1, QString::fromUtf8(kPlaceholderExpected), 9960, 9840);
    LabT22 = PlaceLabel(page, QStringLiteral("LabT22"), -1, QString::fromUtf8(kPlaceholderExpected), 10080, 16320);
    LabT3 = PlaceLabel(page, QStringLiteral("LabT3"), -1, QString::fromUtf8(kPlaceholderExpected), 8640, 26520);
    // Marking reads the expected areas back from these labels, so they must keep their text while
    // hidden. LabT3 holds the placeholder until points have been listed for the first time.
    for (QLabel* l : {LabT21, LabT22, LabT3}) l->hide();
}

void Frmmj::buildPointTable()
{
    QWidget* page = Frame1;
    // One index runs on through 4 level rules, 12 upright ones and the diagonal, so they get 0 to
    // 3, 4 to 15 and 16.
    int line = 0;
    for (double y : {27240, 27960, 28680, 29400}) {
        auto* r = new PageLine(page, 240, y, 14520, y);
        SetControlName(r, QStringLiteral("Line1"), line++);
    }
    for (double x : {240, 1920, 2760, 3960, 5280, 6600, 7920, 9240, 10560, 11880, 13200, 14520}) {
        auto* r = new PageLine(page, x, 27240, x, 29400);
        SetControlName(r, QStringLiteral("Line1"), line++);
    }
    SetControlName(new PageLine(page, 240, 27240, 1920, 27960), QStringLiteral("Line1"), line++);

    // The corner cell: "序号" above its diagonal, "坐标" below it.
    PlaceLabel(page, QStringLiteral("Label1"), -1, QStringLiteral("序号"), 1320, 27280);
    PlaceLabel(page, QStringLiteral("Label5"), 0, QStringLiteral("坐标"), 300, 27620);
    PlaceLabel(page, QStringLiteral("Label7"), -1, QStringLiteral("横坐标"), 720, 28200);
    PlaceLabel(page, QStringLiteral("Label6"), -1, QStringLiteral("纵坐标"), 720, 28920);

    const double lefts[10] = {2040, 3000, 4200, 5520, 6840, 8160, 9480, 10800, 12120, 13440};
    for (int i = 0; i < 10; ++i) {
        // The first point column is 840 twips wide, from 1920 to 2760, against 1200 or more for
        // the others, hence the narrower label.
        const double w = i == 0 ? 645 : 810;
        QLabel* head = PlaceLabel(page, QStringLiteral("Label8"), i, QString::number(i + 1), lefts[i], 27480, w, 375);
        head->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Even slots hold x and odd ones y: point 3, at i = 2, uses Labxy[4] and Labxy[5].
        Labxy[2 * i] = PlaceLabel(page, QStringLiteral("Labxy"), 2 * i, QString(), lefts[i], 28200, w, 375);
        Labxy[2 * i + 1] = PlaceLabel(page, QStringLiteral("Labxy"), 2 * i + 1, QString(), lefts[i], 28920, w, 375);
        Labxy[2 * i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Labxy[2 * i + 1]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

void Frmmj::Command20_Click()
{
    Picture2->hide();
    Reseed();
    StampStartTime();
    setT1();
    setT2();
    // Must precede setT3, which looks the curve up by this number.
    curve = static_cast<int16_t>(DrawCurve());
    for (QLabel* l : Labxy) SetCaption(l, QString());
    // setT3 returns early if CurveInfo finds no curve, so the old formula and captions are cleared
    // here and can't outlive their curve.
    for (FormulaView* f : OLE2) f->hide();
    SetCaption(Label9, QString());
    SetCaption(Label10, QString());
    setT3();
    Command20->setEnabled(false);
    Command21->setEnabled(true);
    Command30->setEnabled(true);
    SetCaption(lblScore, QString());
    s1 = s2 = s3 = 0;
}

void Frmmj::Command21_Click()
{
    // The two buttons take turns: a set can be marked once, and a new one can be drawn only after
    // that.
    Command21->setEnabled(false);
    Command20->setEnabled(true);
    s1 = MarkTask1(Text2->text(), LabT21->text());
    s2 = MarkTask2(Text3->text(), LabT22->text());
    s3 = static_cast<int16_t>(MarkTask3(Text5->text(), LabT3->text()));
    SetCaption(lblScore, GeneralText(s1 + s2 + s3));
}

void Frmmj::Command30_Click() { ShowFormByName(QStringLiteral("Frms1shiyanqu")); }

void Frmmj::Command9_Click()
{
    // On a missing or unfit n the method ends before the table is touched, so the points and
    // expected area of the last good n stay.
    const std::optional<int> n = PointCount(Text4->text());
    if (!n) {
        MsgBox(QStringLiteral("没有输入点数 n，或 n 不在有效范围内（0 < n < 9）!!"), this);
        return;
    }
    // All 20 captions are emptied first, because the new table may fill fewer columns than the one
    // before.
    for (QLabel* l : Labxy) SetCaption(l, QString());
    // curve, xa and xb come from the last Command20_Click, so that must have run first. The table
    // may hold at most ten points, as Labxy has room for 2 x 10 captions.
    const PointTable t = MakePointTable(curve, xa, xb, *n);
    for (int i = 0; i < t.xs.size(); ++i) {
        SetCaption(Labxy[2 * i], t.xs[i]);
        SetCaption(Labxy[2 * i + 1], t.ys[i]);
    }
    // The answer to task 3 is the area for the points just listed, so listing with another n also
    // changes what Text5 is marked against.
    SetCaption(LabT3, SignedText(t.area));
}

void Frmmj::setT1()
{
    Picture3->cls();
    const TriangleTask t = DrawTriangle();
    tri = t.pts;
    SetCaption(triList, VertexListText(Points(tri.data(), tri.data() + 3)));
    SetCaption(LabT21, SignedText(t.area));
    drawT1();
}

void Frmmj::drawT1()
{
    Picture3->cls();
    // x runs from -2000 to 2000 rightwards and y from 2000 at the top down to -2000, so up is
    // positive. Coordinates are scaled by 100: (3, -5) is drawn at 300, -500, and values beyond 20
    // either way fall outside.
    Picture3->setScale(-2000, 2000, 2000, -2000);
    Picture3->line(tri[0].x * 100, tri[0].y * 100, tri[1].x * 100, tri[1].y * 100);
    Picture3->line(tri[0].x * 100, tri[0].y * 100, tri[2].x * 100, tri[2].y * 100);
    Picture3->line(tri[2].x * 100, tri[2].y * 100, tri[1].x * 100, tri[1].y * 100);
}

void Frmmj::setT2()
{
    Picture4->cls();
    const HexagonTask h = DrawHexagon();
    hexa = h.pts;
    SetCaption(hexList1, VertexListText(Points(hexa.data(), hexa.data() + 3)));
    // This caption must be set before Text3 moves, since its width changes with the vertices and
    // decides where the box goes.
    SetCaption(hexList2, VertexListText(Points(hexa.data() + 3, hexa.data() + 6)) + QStringLiteral("则其面积 S ="));
    // The answer box follows the words.
    MoveTw(Text3, LeftTw(hexList2) + WidthTw(hexList2) + 40, TopTw(Text3));
    SetCaption(LabT22, SignedText(h.area));
    drawT2();
}

void Frmmj::drawT2()
{
    Picture4->cls();
    Picture4->setScale(-2000, 2000, 2000, -2000);
    for (int i = 0; i < 6; ++i) {
        const Pt& a = hexa[i];
        // The vertices are joined in stored order, so they must go round the outline; % 6 closes
        // it, from 5 back to 0.
        const Pt& b = hexa[(i + 1) % 6];
        Picture4->line(a.x * 100, a.y * 100, b.x * 100, b.y * 100);
    }
}

void Frmmj::setT3()
{
    Picture5->cls();
    // 7600 units across and 4000 down match the size Picture5 was placed with, so one unit is
    // about one twip. The origin lies 1900 from the left and 500 above the bottom.
    Picture5->setScale(-1900, 3500, 5700, -500);
    for (int i = -400; i <= 3400; ++i) Picture5->pset(0, i);
    for (int i = -400; i <= 5600; ++i) Picture5->pset(i, 0);

    const Curve* c = CurveInfo(curve);
    if (!c) return;
    // Kept in members for Command9_Click, which hands them to MakePointTable.
    xa = c->xa;
    xb = c->xb;
    const double k = c->k;
    // k turns curve units into drawing units. With k = 2000, a step of 0.001 moves 2 units across,
    // less than a pixel at 15 twips each, so the dots leave no gaps sideways.
    for (double x = xa; x <= xb; x += 0.001) Picture5->pset(k * x, k * CurveValue(curve, x));
    // Taken from xb itself, since the loop's x gathers rounding and may stop just short of it.
    Picture5->line(k * xb, 0, k * xb, k * CurveValue(curve, xb));
    // These fixed numbers meet 1/x where k * x and k / x are both 2000, that is at k = 2000 and x
    // = 1, so they must change along with that curve's k or left end.
    if (curve == 3) Picture5->line(2000, 0, 2000, 2000);  // 1/x does not start on the y axis

    SetCaption(Label9, QStringLiteral("曲边方程为："));
    for (FormulaView* f : OLE2) f->hide();
    OLE2[c->formulaIndex]->show();
    SetCaption(Label10, QString::fromUtf8(c->interval));
}

void Frmmj::onScroll(int value)
{
    const int end = VScroll1->maximum();
    if (value < end) {
        setFrameTopTw(kPageTopAt0Tw - value);
        return;
    }
    // At the very end the bar steps back (which places the page for that value
    // first) and the page runs a little further each time it gets here.
    VScroll1->setValue(end - kStepBack);
    // New tasks don't set the count back. It stops at 327, so with an end of 22000 the page's top
    // goes no higher than -21780 - 32700 = -54480.
    if (overrun < kOverrunLimit) ++overrun;
    // Measured from where the inner onScroll call has just put the page. With an end of 22000 that
    // is 120 - 21900 = -21780, so the first arrival gives -21880 and the second -21980.
    setFrameTopTw(frameTopTw() - 100.0 * overrun);
}

/*
 * Builds and runs a task sheet on plane transformations: a header with buttons, a long scrolled
 * page of answer boxes, and a cover that hides the page until an exercise is generated. Generating
 * fills the matrix captions of tasks 7 and 8, empties the boxes and takes the cover away. Typing
 * the number of factors in box 21 opens that many groups of four boxes. Submitting copies box
 * texts, open states and captions into one record, has it marked, and paints the result back. Box
 * and caption numbers are therefore shared between the layout code here and the marking functions.
 */
#include "experiments/plane/frmbianhuan.h"

#include "experiments/plane/frmbhshiyan.h"
#include "shell/ui/enterkeys.h"
#include "shell/ui/colours.h"
#include "shell/ui/brackets.h"
#include "shell/ui/readingdoc.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace plane;

namespace {

// The grey of factor boxes that are shut; open ones are white.
const QColor kClosed(150, 150, 150);

// Tops of the two task documents in page coordinates. Answer boxes use page coordinates directly,
// while rows and brackets inside a document subtract its top, so moving a document alone would
// part the words from their boxes.
constexpr double kOle4Top = 9480;
constexpr double kOle5Top = 19920;
constexpr double kRowStep = 480;
// The page's top at the scroll bar's value 0; each unit lifts it a twip.
constexpr double kPageTopAt0Tw = 800;

// A container for one of the task documents: transparent, in the page font,
// and letting clicks through to the page.
QWidget* TaskDocument(QWidget* page, const QString& name, double top, double width, double height)
{
    auto* w = new QWidget(page);
    SetControlName(w, name);
    w->setProperty("lumidexPage", true);
    w->setFont(PageFont());
    w->setAttribute(Qt::WA_TranslucentBackground);
    SetGeometryTw(w, 0, top, width, height);
    return w;
}

}  // namespace

// The steps build on each other: the header bar gives the top for the page, scroll bar and cover,
// and the starting state needs the boxes and labels that buildHeader and buildPage create.
Frmbianhuan::Frmbianhuan(QWidget* parent) : TaskSheet(QStringLiteral("Frmbianhuan"), QStringLiteral("平面图形变换"), parent)
{
    // Top left, one screen wide, twice the screen's height (held to the screen).
    SetWindowRectTw(this, 0, 0, ScreenWidthTw(), 2 * ScreenHeightTw());
    // Read back after the resize, because the window may have been held to less than the height
    // asked for.
    const double winW = WidthTw(this), winH = HeightTw(this);

    SetGeometryTw(Picture1, 0 + 20, 0, winW - 120, 975);
    buildHeader();

    SetGeometryTw(Frame1, 0 + 20, TopTw(Picture1) + HeightTw(Picture1), winW, 3 * winH);
    Frame1->setBackground(kPageColor);
    buildPage();

    VScroll1->setFixedWidth(17);
    SetGeometryTw(VScroll1, winW - WidthTw(VScroll1) - 140, TopTw(Picture1) + HeightTw(Picture1), WidthTw(VScroll1),
                  winH - HeightTw(Picture1) - 1130);
    // Keeps the set-up of range and value from being announced as a scroll before the page has
    // been placed.
    VScroll1->blockSignals(true);
    VScroll1->setup(0, 16767, 100, 300, 0);
    VScroll1->blockSignals(false);
    fitPageToScreen(kPageTopAt0Tw);
    // The cover reaches at least to the window's bottom, so no strip of the
    // page shows below it.
    const double coverTop = TopTw(Picture1) + HeightTw(Picture1) - 80;
    SetGeometryTw(Picture2, LeftTw(Picture1), coverTop, ScreenWidthTw(),
                  std::max(ScreenHeightTw() - HeightTw(Picture1), winH - coverTop));

    // The starting state.
    for (QLineEdit* t : Text2) t->clear();
    for (QLabel* l : Label3) SetCaption(l, QString());
    // Shut explicitly: clearing a box that is already empty sends no change signal, so
    // Text2_Change cannot be relied on here.
    for (int i = 22; i <= 37; ++i) {
        Text2[i]->setEnabled(false);
        SetBackColor(Text2[i], kClosed);
    }
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    SetCaption(Label5[6], QString());
    ShowLogin(LblName, LblClass);

    // The page's scroll bar lies over the page; the cover hides both, and
    // the header stays on top.
    VScroll1->raise();
    Picture2->raise();
    // Raised last because the cover starts 80 twips above the header's lower edge and would
    // otherwise overlap it.
    Picture1->raise();
}

void Frmbianhuan::buildHeader()
{
    // Fills the header's pointers, so it must run before the connects below use the buttons. Of
    // Label5, entries 4, 6 and 7 are set here; code that loops over the whole array must allow for
    // null.
    BuildHeader(Picture1, ShortBarRows())
        .take(Label5[7], LblClass, Label5[4], LblName, Command1, Command2, Command3, Label4_41, Label5[6]);
    connect(Command1, &QPushButton::clicked, this, &Frmbianhuan::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frmbianhuan::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Frmbianhuan::Command3_Click);
}

// Creates the page's controls. The documents must exist before the two task builders place rows in
// them, and the builders must have filled all 38 boxes before the loop at the end touches them.
void Frmbianhuan::buildPage()
{
    QWidget* page = Frame1;
    Label1 = PlaceLabel(page, QStringLiteral("Label1"), -1, QStringLiteral("实验四   平面图形变换"), 240, 300, 13215, 700);
    Label1->setFont(BoldPageFont(20));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    Label1->setWordWrap(false);
    SetForeColor(Label1, kBlue);

    OLE3 = new ReadingDoc(QStringLiteral(":/content/plane/ole3.html"), Tw(13215 - 480), {.formulaGap = 3}, page);
    SetControlName(OLE3, QStringLiteral("OLE3"));
    MoveTw(OLE3, 240 + 240, 1080);

    OLE4 = TaskDocument(page, QStringLiteral("OLE4"), kOle4Top, 13695, 10500);
    OLE5 = TaskDocument(page, QStringLiteral("OLE5"), kOle5Top, 13815, 6855);
    buildTasks1To6();
    buildTasks7And8();

    for (int i = 0; i < 38; ++i) {
        Text2[i]->setAlignment(Qt::AlignCenter);
        SetBackColor(Text2[i], kBoxColor);
        Text2[i]->raise();
    }
    // Enter reaches the next box only while it is open (task 6's stay shut until n is valid).
    new EnterKeys(Boxes(Text2), InOrder(false), {.eatKey = true, .reason = Qt::TabFocusReason}, this);
    // Box 21 holds the number of factors; its changes decide which of boxes 22 to 37 are open.
    connect(Text2[21], &QLineEdit::textChanged, this, [this] { Text2_Change(21); });
}

// Answer boxes lie on the page itself at their design places; the words and
// formulas around them belong to the documents.
void Frmbianhuan::buildTasks1To6()
{
    QWidget* doc = OLE4;
    const double o = kOle4Top;
    // Places four boxes row by row, the order a11, a12, a21, a22 in which marking reads them. With
    // first = 4, box 4 is top left, 5 top right, 6 bottom left and 7 bottom right.
    auto grid = [&](int first, double c0, double c1, double r0, double r1) {
        const double cols[2] = {c0, c1}, rows[2] = {r0, r1};
        for (int k = 0; k < 4; ++k)
            Text2[first + k] = PlaceTextBox(Frame1, QStringLiteral("Text2"), first + k, cols[k % 2], rows[k / 2], 975, 375);
    };

    QLabel* heading = PlaceLabel(doc, QStringLiteral("Label6"), 0, QStringLiteral("三、实验内容"), 480, 9600 - o);
    heading->setFont(BoldPageFont(14));
    heading->adjustSize();
    SetForeColor(heading, kHeadingBlue);

    PlaceRow(doc, 840, 10380 - o,
             {QStringLiteral("1．伸缩变换  设 "), QStringLiteral("$A = \\pmat{k & 0 \\\\ 0 & k}"),
              QStringLiteral("，在实验区中分别取 k = 0.5 和 k = 2 作变换，观察人脸图形的变化。")});
    PlaceRow(doc, 840, 11280 - o,
             {QStringLiteral("2．旋转变换  设 "),
              QStringLiteral("$A = \\pmat{\\cos\\theta & -\\sin\\theta \\\\ \\sin\\theta & \\cos\\theta}"),
              QStringLiteral("，在实验区中任取一个角 θ 作变换（例如 θ = π/6），观察图形的旋转。")});

    PlaceRow(doc, 840, 12180 - o,
             {QStringLiteral("3．反射变换  关于 x 轴的反射变换的矩阵为 "), QStringLiteral("$\\pmat{1 & 0 \\\\ 0 & -1}"),
              QStringLiteral("，先在实验区中验证它。")});
    grid(0, 10080, 11040, 12720, 13200);
    PlaceRowEndingAt(doc, 10080 - 900, (12720 + 13575) / 2.0 - o,
                     {QStringLiteral("那么关于 y 轴的反射变换的矩阵为")});
    // The bracket spans follow from the grid: the right edge is 11040 + 975 = 12015 and the bottom
    // 13200 + 375 = 13575. Moving a box means changing these too.
    PlaceBrackets(doc, QStringLiteral("A"), 10080, 12015, 12720 - o, 13575 - o);

    PlaceRow(doc, 840, 14100 - o,
             {QStringLiteral("4．关于直线 y = x 的反射变换的矩阵为 "), QStringLiteral("$\\pmat{0 & 1 \\\\ 1 & 0}"),
              QStringLiteral("，求关于直线 y = −x 和关于原点的反射变换的矩阵 A，B。")});
    grid(4, 3480, 4440, 14880, 15360);
    grid(8, 6960, 7920, 14880, 15360);
    PlaceBrackets(doc, QStringLiteral("A"), 3480, 5415, 14880 - o, 15735 - o);
    PlaceBrackets(doc, QStringLiteral("，B"), 6960, 8895, 14880 - o, 15735 - o);

    PlaceRow(doc, 840, 16260 - o,
             {QStringLiteral("5．水平方向的伸缩变换的矩阵为 "), QStringLiteral("$\\pmat{k & 0 \\\\ 0 & 1}"),
              QStringLiteral("（k > 0，k ≠ 1），求竖直方向的伸缩变换的矩阵 A。")});
    // Box 15, bottom right, takes the parameter k; marking accepts a single letter or a positive
    // number other than 1 there.
    grid(12, 4200, 5160, 17040, 17520);
    PlaceBrackets(doc, QStringLiteral("A"), 4200, 6135, 17040 - o, 17895 - o);
    PlaceRow(doc, 6135 + 500, (17040 + 17895) / 2.0 - o,
             {QStringLiteral("（参数 k 可以填字母 k，也可以填一个大于 0 且不等于 1 的数）")});

    PlaceRow(doc, 840, 18300 - o,
             {QStringLiteral("6．切变变换  水平方向的切变变换的矩阵为 "), QStringLiteral("$\\pmat{1 & k \\\\ 0 & 1}"),
              QStringLiteral("（k > 0，k ≠ 1），")});
    // Here the parameter sits bottom left, in box 18.
    grid(16, 9120, 10080, 18915, 19395);
    PlaceRowEndingAt(doc, 9120 - 900, (18915 + 19770) / 2.0 - o, {QStringLiteral("求竖直方向的切变变换的矩阵")});
    PlaceBrackets(doc, QStringLiteral("A"), 9120, 11055, 18915 - o, 19770 - o);
}

void Frmbianhuan::buildTasks7And8()
{
    QWidget* doc = OLE5;
    const double o = kOle5Top;
    // Same row-by-row order as the boxes, for the generated matrices: captions 0 to 3 belong to
    // task 7 and 4 to 7 to task 8.
    auto labels = [&](int first, double c0, double c1, double r0, double r1) {
        const double cols[2] = {c0, c1}, rows[2] = {r0, r1};
        for (int k = 0; k < 4; ++k) {
            QLabel* l = PlaceLabel(Frame1, QStringLiteral("Label3"), first + k, QString(), cols[k % 2], rows[k / 2], 855, 375);
            l->setAlignment(Qt::AlignCenter);
            l->setWordWrap(false);
            Label3[first + k] = l;
        }
    };
    auto grid = [&](int first, double c0, double c1, double r0, double r1) {
        const double cols[2] = {c0, c1}, rows[2] = {r0, r1};
        for (int k = 0; k < 4; ++k)
            Text2[first + k] = PlaceTextBox(Frame1, QStringLiteral("Text2"), first + k, cols[k % 2], rows[k / 2], 975, 375);
    };

    PlaceRow(doc, 840, 20250 - o,
             {QStringLiteral("7．投影变换  若矩阵 A 的行列式 |A| = 0，则 A 把平面上所有的点映射到一条过原点的直线上。设")});
    labels(0, 2880, 3960, 20760, 21240);
    PlaceBrackets(doc, QStringLiteral("A"), 2880, 4815, 20760 - o, 21615 - o);
    Text2[20] = PlaceTextBox(Frame1, QStringLiteral("Text2"), 20, 8880, 20955, 975, 375);
    PlaceRowEndingAt(doc, 8880 - 40, 20955 + 187 - o, {QStringLiteral("，则投影直线为 y = kx，其中 k =")});

    PlaceRow(doc, 840, 21980 - o,
             {QStringLiteral("8．分解  任一可逆矩阵 "), QStringLiteral("$A = \\pmat{a & b \\\\ c & d}"),
              QStringLiteral(" 都可以写成若干个反射、伸缩和切变变换的矩阵的乘积。")});
    labels(4, 4200, 5280, 22575, 23085);
    PlaceRowEndingAt(doc, 4200 - 800, (22575 + 23460) / 2.0 - o, {QStringLiteral("现有")});
    // The returned position is where the sentence goes on after the matrix.
    const double after = PlaceBrackets(doc, QStringLiteral("A"), 4200, 6135, 22575 - o, 23460 - o);
    PlaceRow(doc, after + 60, (22575 + 23460) / 2.0 - o,
             {QStringLiteral("，把 A 分解为反射、伸缩和切变变换的矩阵的乘积，")});
    Text2[21] = PlaceTextBox(Frame1, QStringLiteral("Text2"), 21, 2880, 23640, 615, 375);
    PlaceRowEndingAt(doc, 2880 - 40, 23640 + 187 - o, {QStringLiteral("需要")});
    PlaceRow(doc, 2880 + 615 + 40, 23640 + 187 - o,
             {QStringLiteral("个变换，按作用的先后顺序依次为（"), QStringLiteral("$A = A_{4} A_{3} A_{2} A_{1}"),
              QStringLiteral("，多余的不填）：")});
    // Factor j, counted from 1, owns the four boxes from 22 + 4(j - 1). A_1 acts first, so it is
    // the rightmost factor when marking multiplies them.
    grid(22, 3000, 4080, 24120, 24600);
    grid(26, 6600, 7680, 24120, 24600);
    grid(30, 3000, 4080, 25320, 25800);
    grid(34, 6600, 7680, 25320, 25800);
    PlaceBrackets(doc, QStringLiteral("A_{1}"), 3000, 4975, 24120 - o, 24975 - o);
    PlaceBrackets(doc, QStringLiteral("，A_{2}"), 6600, 8655, 24120 - o, 24975 - o);
    PlaceBrackets(doc, QStringLiteral("A_{3}"), 3000, 4975, 25320 - o, 26175 - o);
    PlaceBrackets(doc, QStringLiteral("，A_{4}"), 6600, 8655, 25320 - o, 26175 - o);
}

void Frmbianhuan::setT7()
{
    const auto t = GenerateT7();
    for (int i = 0; i < 4; ++i) SetCaption(Label3[i], t[i]);
}

// Shows an invertible matrix with whole entries; marking multiplies the typed factors exactly and
// compares the product with these captions.
void Frmbianhuan::setT8()
{
    const auto t = GenerateT8();
    for (int i = 0; i < 4; ++i) SetCaption(Label3[4 + i], t[i]);
}

// Starts a new exercise. The random source is reseeded before the matrices are drawn, and the
// buttons swap so that this exercise can be submitted once.
void Frmbianhuan::Command1_Click()
{
    Reseed();
    StampStartTime();
    for (QLineEdit* t : Text2) {
        SetBackColor(t, kWhite);
        t->clear();  // emptying n closes the factor boxes
    }
    // Needed after the loop above, which whitens boxes 22 to 37 even though they are shut.
    for (int i = 22; i <= 37; ++i) SetBackColor(Text2[i], kClosed);
    setT7();
    setT8();
    SetCaption(Label5[6], QString());
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    Command3->setEnabled(true);
    Picture2->hide();
}

// Shuts every factor box, then opens the first 4n. A count of 2 opens boxes 22 to 29; anything but
// a whole number from 1 to 4 opens none. Text in a box that gets shut is kept, and colours left by
// marking are replaced.
void Frmbianhuan::Text2_Change(int index)
{
    if (index != 21) return;
    for (int i = 22; i <= 37; ++i) {
        Text2[i]->setEnabled(false);
        SetBackColor(Text2[i], kClosed);
    }
    const int open = OpenFactorBoxes(Text2[21]->text());
    for (int i = 22; i < 22 + open; ++i) {
        Text2[i]->setEnabled(true);
        SetBackColor(Text2[i], kWhite);
    }
}

// Marks the sheet and shows the score, at most 100: six items of 10 points and the factorisation
// with 40. Submitting again needs a newly generated exercise.
void Frmbianhuan::Command2_Click()
{
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Answers a;
    for (int i = 0; i < 38; ++i) {
        a.text2[i] = Text2[i]->text();
        // The open state goes along because marking gives colours to open boxes alone.
        a.enabled[i] = Text2[i]->isEnabled();
    }
    for (int i = 0; i < 8; ++i) a.label3[i] = Label3[i]->text();
    const Marks m = Mark(a);
    for (int i = 0; i < 38; ++i) {
        // Colour 1 is a failed box and 2 a passed one; 0 leaves the box as it is, so shut boxes
        // stay grey. If task 8 passes with two factors, boxes 21 to 29 turn green and 30 to 37 do
        // not change.
        if (m.colour[i] == 1) SetBackColor(Text2[i], kRed);
        if (m.colour[i] == 2) SetBackColor(Text2[i], kGreen);
    }
    SetCaption(Label5[6], GeneralText(m.score));
}

void Frmbianhuan::Command3_Click() { ShowForm<Frmbhshiyan>(); }

// Scrolling down moves the page up: a value of 300 puts its top at 800 - 300 = 500 twips.
void Frmbianhuan::onScroll(int value) { setFrameTopTw(kPageTopAt0Tw - value); }

/*
 * Lays out the sheet, draws new exercises on request and colours the answers after marking. The
 * constructor builds the header and the page and then calls Form_Load, which hides the page under
 * a cover. cmdCreate_Click uncovers it and fills the captions; cmdTijiao_Click reads captions and
 * boxes back, marks them through the t3d functions and shows the score. The captions are thus both
 * display and stored data, apart from the three values of task 5 kept in dep_k1, dep_k2 and
 * dep_row.
 */
#include "experiments/transform3d/timu10.h"

#include "experiments/transform3d/experiment.h"
#include "experiments/transform3d/t3d_page.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/colours.h"
#include "shell/ui/glpicture.h"
#include "shell/ui/forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace t3d;

namespace {
// Twips, like the positions below. kOle2Top and kOle3Top are the page heights at which the two
// task documents start; rows inside a document subtract them.
constexpr double kHeaderWidthTw = 15255;
constexpr double kHeaderHeightTw = 1095;
constexpr double kCoverWidthTw = 15420;
constexpr double kCoverHeightTw = 11580;
constexpr double kFrameHeightTw = 41415;
constexpr double kOle2Top = 14400;
constexpr double kOle3Top = 27960;
// Form_Resize: the scroll bar stands 220 twips in from the window's right edge.
constexpr double kBarInsetTw = 220;

// A number label laid over a blank of the page.
QLabel* NumberLabel(QWidget* page, const QString& name, int index, double left, double top, double width = 735)
{
    // The caption stays empty until cmdCreate_Click fills it. The height of 375 is why callers
    // subtract 187, about its half, to centre a label on a row.
    QLabel* l = PlaceLabel(page, name, index, QString(), left, top, width, 375);
    l->setFont(BoldPageFont());
    l->setWordWrap(false);
    l->setAlignment(Qt::AlignCenter);
    SetForeColor(l, kBlue);
    return l;
}

QLineEdit* AnswerBox(QWidget* page, const QString& name, int index, double left, double top, double width,
                     double height)
{
    QLineEdit* t = PlaceTextBox(page, name, index, left, top, width, height);
    t->setFont(BoldPageFont());
    t->setAlignment(Qt::AlignCenter);
    SetBackColor(t, kWhite);
    return t;
}

// A transparent layer for the printed text and brackets of several tasks. It starts 600 twips into
// the page, so a page position x is x - 600 inside it; mouse events pass through it to what lies
// below.
QWidget* TaskDocument(QWidget* page, const QString& name, double top, double height)
{
    auto* w = new QWidget(page);
    SetControlName(w, name);
    w->setProperty("lumidexPage", true);
    w->setFont(PageFont());
    w->setAttribute(Qt::WA_TranslucentBackground);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetGeometryTw(w, 600, top, 13575, height);
    return w;
}

QLabel* Heading(QWidget* doc, const QString& text, double left, double top)
{
    QLabel* l = PlaceLabel(doc, QString(), -1, text, left, top);
    l->setFont(BoldPageFont());
    l->adjustSize();
    SetForeColor(l, kHeadingBlue);
    return l;
}

}  // namespace

timu10::timu10(QWidget* parent) : TaskSheet(QStringLiteral("timu10"), QStringLiteral("实验十 三维图形变换"), parent)
{
    FillBackground(this, kPageColor);
    Frame1->setBackground(kPageColor);
    // The score is in the page's bold 12 pt, not the bar's 14.25 pt.
    BuildHeader(Picture1, TallBarRows(QRectF(1560, 270, 1815, 495), QRectF(4680, 270, 1935, 375)),
                {.font = HeaderLabelFont(), .scoreFont = BoldPageFont()})
        .take(Label1_0, LblClass, Label1_1, LblName, cmdCreate, cmdTijiao, cmdShiyanqu, Label1_2, lblScore);
    connect(cmdCreate, &QPushButton::clicked, this, &timu10::cmdCreate_Click);
    connect(cmdTijiao, &QPushButton::clicked, this, &timu10::cmdTijiao_Click);
    connect(cmdShiyanqu, &QPushButton::clicked, this, &timu10::cmdShiyanqu_Click);
    // Form_Load disables and colours the factor grids, so the boxes must have been built before
    // it.
    buildPage();
    Form_Load();
    // Its lab draws with OpenGL: the context starts while the sheet is read.
    GlPicture::PrepareWhenShown(this);
}

void timu10::Form_Load()
{
    // The page and its scroll bar stay hidden under the cover until the
    // first generate.
    Frame1->hide();
    VScroll1->hide();
    cmdCreate->setEnabled(true);
    cmdTijiao->setEnabled(false);
    cmdShiyanqu->setEnabled(false);
    const double w = ScreenWidthTw(), h = ScreenHeightTw();
    SetWindowRectTw(this, 0, 0, w, h);
    // Read back after the window is placed, since the width it got may differ from the screen
    // width asked for.
    const double W = WidthTw(this);
    // The designed header and cover fit a 1024-pixel screen; on a wider or
    // taller one they grow with it rather than leave a bare strip.
    SetGeometryTw(Picture1, 0, 0, std::max(kHeaderWidthTw, W), kHeaderHeightTw);
    const double below = TopTw(Picture1) + HeightTw(Picture1);
    SetGeometryTw(Picture2, LeftTw(Picture1), below, std::max(kCoverWidthTw, w), std::max(kCoverHeightTw, h - below));
    SetGeometryTw(Frame1, 0, below, w, kFrameHeightTw);
    // The bar stands where a resize puts it, so that the page knows what of
    // it the window shows.
    const double barW = PxToTw(VScroll1->sizeHint().width());
    SetGeometryTw(VScroll1, W - barW - kBarInsetTw, HeightTw(Picture1), barW, h - HeightTw(Picture1) - 800);
    for (int g = 3; g <= 6; ++g)
        for (int k = 0; k < 9; ++k) {
            // No factor can be typed until a count in Text9 opens its grid.
            grid(g)[k]->setEnabled(false);
            SetBackColor(grid(g)[k], kBoxColor);
        }
    VScroll1->setup(0, 1000, 10, 100, 0);
    growPageForScreen();
    Frame1->lower();
    VScroll1->raise();
    ShowLogin(LblName, LblClass);
    cmdCreate->setEnabled(true);
    cmdTijiao->setEnabled(false);
    cmdShiyanqu->setEnabled(false);
}

// Grids 0 to 6: Text1 to Text4, then the factor grids Text10 to Text13 as 3 to 6.
QLineEdit** timu10::grid(int g)
{
    switch (g) {
    case 0: return Text1;
    case 1: return Text2;
    case 2: return Text3;
    case 3: return Text10;
    case 4: return Text11;
    case 5: return Text12;
    case 6: return Text13;
    // Any other index gives Text4, so cmdCreate_Click reaches it with 7; index 3 is Text10.
    default: return Text4;
    }
}

void timu10::buildPage()
{
    // The three documents are made before the boxes and number labels, because a later child of
    // Frame1 stacks above an earlier one and these must lie on top of the text.
    OLE1 = new ReadingDoc(QStringLiteral(":/content/transform3d/ole1.html"), Tw(13575), kT3dDocStyle, Frame1);
    SetControlName(OLE1, QStringLiteral("OLE1"));
    MoveTw(OLE1, 600, 240);
    OLE2 = TaskDocument(Frame1, QStringLiteral("OLE2"), kOle2Top, 13575);
    OLE3 = TaskDocument(Frame1, QStringLiteral("OLE3"), kOle3Top, 13095);
    buildTasks1To4();
    buildTasks5And6();
    connect(Text9, &QLineEdit::textChanged, this, [this] { Text9_Change(); });
}

void timu10::buildTasks1To4()
{
    QWidget* doc = OLE2;
    const double o = kOle2Top;
    // Grid k of a 3×3 matrix: row k/3, column k%3; columns 840 apart, rows 480.
    auto labels = [&](QLabel** out, const QString& name, double left, double top) {
        // For Label2 at left 1560, top 15720, k = 5 is column 2 of row 1: 1560 + 1680 = 3240
        // across and 15720 + 480 = 16200 down.
        for (int k = 0; k < 9; ++k) out[k] = NumberLabel(Frame1, name, k, left + 840 * (k % 3), top + 480 * (k / 3));
    };
    auto boxes = [&](QLineEdit** out, const QString& name, double left, double top) {
        for (int k = 0; k < 9; ++k)
            out[k] = AnswerBox(Frame1, name, k, left + 840 * (k % 3), top + 480 * (k / 3), 735, 375);
    };
    // Two row steps and one box height: 1335. The width of 2415 used for the brackets is made the
    // same way, 2 × 840 + 735.
    const double gridH = 2 * 480 + 375;

    // Task 1.
    double top = 14760;
    T3dRow(doc, 0, top - o,
           {QStringLiteral("1．伸缩变换　一个长方体以原点为一个顶点，三条棱在坐标轴的正方向上，它的数据矩阵为下面的 D。")});
    double x = T3dRow(doc, 0, top + 420 - o, {QStringLiteral("　　用一个伸缩变换把它变为棱长为")});
    // T3dRow returns the text's right edge inside the document; the label is placed on the page,
    // so 600 is added back. The text after it resumes at x + 495, the label's width, whatever
    // width the font gave the first part.
    Label3 = NumberLabel(Frame1, QStringLiteral("Label3"), -1, x + 600, top + 420 - 187, 495);
    T3dRow(doc, x + 495, top + 420 - o, {QStringLiteral("的正方体，求这个伸缩变换的矩阵 A（右下）：")});
    top = 15720;
    labels(Label2, QStringLiteral("Label2"), 1560, top);
    // In the document's own coordinates the grid runs from 960 to 3375 across, and from 15720 -
    // 14400 = 1320 to 2655 down.
    T3dBrackets(doc, QStringLiteral("D"), 1560 - 600, 1560 - 600 + 2415, top - o, top + gridH - o);
    boxes(Text1, QStringLiteral("Text1"), 7560, top);
    T3dBrackets(doc, QStringLiteral("A"), 7560 - 600, 7560 - 600 + 2415, top - o, top + gridH - o);

    // Task 2.
    top = 17640;
    // Half of 1335 below the grid's top, so the sentence stands level with the middle row.
    x = T3dRow(doc, 0, top + gridH / 2 - o, {QStringLiteral("2．反射变换　关于坐标平面")});
    Label4 = NumberLabel(Frame1, QStringLiteral("Label4"), -1, x + 600, top + gridH / 2 - 187, 735);
    T3dRow(doc, x + 735, top + gridH / 2 - o, {QStringLiteral("的反射变换的矩阵为")});
    boxes(Text2, QStringLiteral("Text2"), 7560, top);
    T3dBrackets(doc, QStringLiteral("A"), 7560 - 600, 7560 - 600 + 2415, top - o, top + gridH - o);

    // Task 3.
    top = 19800;
    T3dRow(doc, 0, top - o,
           {QStringLiteral("3．切变变换　平行六面体的数据矩阵为 D（左下）。求把它变为单位正方体的变换矩阵 A，")});
    T3dRow(doc, 0, top + 420 - o, {QStringLiteral("　　并在实验区中验证（先用 D 绘图，再用 A 变换）：")});
    top = 20760;
    labels(Label5, QStringLiteral("Label5"), 1560, top);
    T3dBrackets(doc, QStringLiteral("D"), 1560 - 600, 1560 - 600 + 2415, top - o, top + gridH - o);
    boxes(Text3, QStringLiteral("Text3"), 7560, top);
    T3dBrackets(doc, QStringLiteral("A"), 7560 - 600, 7560 - 600 + 2415, top - o, top + gridH - o);

    // Task 4.
    top = 22800;
    x = T3dRow(doc, 0, top - o, {QStringLiteral("4．旋转变换　实验区中初始的单位正方体的")});
    Label6 = NumberLabel(Frame1, QStringLiteral("Label6"), -1, x + 600, top - 187, 375);
    x = T3dRow(doc, x + 375, top - o, {QStringLiteral("色面，经绕某坐标轴旋转 90° 的变换后朝向")});
    Label7 = NumberLabel(Frame1, QStringLiteral("Label7"), -1, x + 600, top - 187, 375);
    T3dRow(doc, x + 375, top - o, {QStringLiteral("轴的正方向，")});
    T3dRow(doc, 0, top + 420 - o,
           {QStringLiteral("　　且从初始视点仍能看到这个面。求这个旋转变换的矩阵（可在实验区中试验）：")});
    top = 23760;
    boxes(Text4, QStringLiteral("Text4"), 4560, top);
    T3dBrackets(doc, QStringLiteral("A"), 4560 - 600, 4560 - 600 + 2415, top - o, top + gridH - o);
    T3dRow(doc, 0, 25800 - o,
           {QStringLiteral("　　提示：红色面为 y = 1 的面，蓝色面为 z = 1 的面，绿色面为 x = 1 的面。")});
}

void timu10::buildTasks5And6()
{
    QWidget* doc = OLE3;
    const double o = kOle3Top;
    // The rows below have fixed places and do not follow this document's real height; the first
    // bracket starts 31200 - 27960 = 3240 twips down, so longer text would run towards them.
    auto* reading = new ReadingDoc(QStringLiteral(":/content/transform3d/ole3.html"), Tw(13575), kT3dDocStyle, doc);
    reading->move(0, 0);

    // Task 5 (a): the rank for a kind of image.
    const double midA = 31620 + 187;
    // Set from its right end, 40 twips before the box at 4750, because its width depends on the
    // font.
    T3dRowEndingAt(doc, 4750 - 40 - 600, midA - o, {QStringLiteral("（1）当 R(A) =")});
    Text5 = AnswerBox(Frame1, QStringLiteral("Text5"), -1, 4750, 31620, 255, 375);
    T3dRow(doc, 4750 + 255 + 40 - 600, midA - o, {QStringLiteral("时，变换 y = Ax 把立体图形映射为")});
    Label8 = NumberLabel(Frame1, QStringLiteral("Label8"), -1, 9090, 31620 + 60 - 60, 615);
    T3dRow(doc, 9090 + 615 - 600, midA - o, {QStringLiteral("。")});
    // Task 5 (b): the image plane of the shown singular matrix.
    for (int k = 0; k < 9; ++k)
        Label9[k] = NumberLabel(Frame1, QStringLiteral("Label9"), k, 11280 + 840 * (k % 3), 31200 + 480 * (k / 3));
    T3dBrackets(doc, QStringLiteral("A"), 11280 - 600, 11280 - 600 + 2415, 31200 - o, 32535 - o);
    const double midB = 32710 + 187;
    T3dRowEndingAt(doc, 8080 - 40 - 600, midB - o, {QStringLiteral("（2）右上的矩阵 A 把图形映射为过原点的平面")});
    // The three boxes stand at fixed places with a letter after each: X starts at 8080 + 495 + 20
    // = 8595 and has 205 twips before the next box at 8800.
    Text6 = AnswerBox(Frame1, QStringLiteral("Text6"), -1, 8080, 32710, 495, 375);
    T3dRow(doc, 8080 + 495 + 20 - 600, midB - o, {QStringLiteral("$X")});
    Text7 = AnswerBox(Frame1, QStringLiteral("Text7"), -1, 8800, 32710, 495, 360);
    T3dRow(doc, 8800 + 495 + 20 - 600, midB - o, {QStringLiteral("$Y")});
    Text8 = AnswerBox(Frame1, QStringLiteral("Text8"), -1, 9550, 32710, 495, 375);
    T3dRow(doc, 9550 + 495 + 20 - 600, midB - o, {QStringLiteral("$Z = 0")});
    T3dRow(doc, 0, 33500 - o,
           {QStringLiteral("　　提示：过原点的平面为 ax + by + cz = 0，把平面上三点代入求出 a，b，c；系数连同符号填写，")});
    T3dRow(doc, 0, 33920 - o, {QStringLiteral("　　系数为 1 时也要填写 1，不能省略。")});

    // Task 6.
    T3dRow(doc, 0, 34560 - o,
           {QStringLiteral("6．可逆变换的分解　当 |A| ≠ 0 时，y = Ax 是可逆变换。可以证明：任何可逆变换都可以由反射、")});
    T3dRow(doc, 0, 34980 - o, {QStringLiteral("　　伸缩和切变变换复合而成。试对下面的矩阵 A 验证这一结论：")});
    for (int k = 0; k < 9; ++k)
        Label10[k] = NumberLabel(Frame1, QStringLiteral("Label10"), k, 6000 + 840 * (k % 3), 35760 + 480 * (k / 3));
    T3dBrackets(doc, QStringLiteral("A"), 6000 - 600, 6000 - 600 + 2415, 35760 - o, 37095 - o);
    const double midC = 37210 + 187;
    T3dRowEndingAt(doc, 3180 - 40 - 600, midC - o, {QStringLiteral("A 可写成")});
    Text9 = AnswerBox(Frame1, QStringLiteral("Text9"), -1, 3180, 37210, 495, 375);
    T3dRow(doc, 3180 + 495 + 40 - 600, midC - o,
           {QStringLiteral("个变换矩阵的乘积 "), QStringLiteral("$A = A_{1} A_{2} A_{3} A_{4}"),
            QStringLiteral("（不需要的不填），依次为：")});
    // Smaller boxes at the same spacing: a grid is 2 × 840 + 615 = 2295 wide and 2 × 480 + 285 =
    // 1245 high, which gives the bracket ends below, such as 37800 + 1245 = 39045.
    auto factor = [&](QLineEdit** out, const QString& name, double left, double top) {
        for (int k = 0; k < 9; ++k)
            out[k] = AnswerBox(Frame1, name, k, left + 840 * (k % 3), top + 480 * (k / 3), 615, 285);
    };
    factor(Text10, QStringLiteral("Text10"), 3120, 37800);
    factor(Text11, QStringLiteral("Text11"), 7080, 37800);
    factor(Text12, QStringLiteral("Text12"), 3120, 39240);
    factor(Text13, QStringLiteral("Text13"), 7080, 39240);
    T3dBrackets(doc, QStringLiteral("A_{1}"), 3120 - 600, 3120 - 600 + 2295, 37800 - o, 39045 - o);
    T3dBrackets(doc, QStringLiteral("A_{2}"), 7080 - 600, 7080 - 600 + 2295, 37800 - o, 39045 - o);
    T3dBrackets(doc, QStringLiteral("A_{3}"), 3120 - 600, 3120 - 600 + 2295, 39240 - o, 40485 - o);
    T3dBrackets(doc, QStringLiteral("A_{4}"), 7080 - 600, 7080 - 600 + 2295, 39240 - o, 40485 - o);
}

void timu10::resizeEvent(QResizeEvent* e)
{
    TaskSheet::resizeEvent(e);
    // Only the horizontal place follows the window's width; the top is kept. The test covers a
    // resize while there is no bar.
    if (VScroll1) MoveTw(VScroll1, WidthTw(this) - WidthTw(VScroll1) - kBarInsetTw, TopTw(VScroll1));
}

void timu10::onScroll(int value)
{
    const double H = HeightTw(Picture1), F = HeightTw(Frame1), S = ScreenHeightTw();
    // Keeps the division below defined when the bar has no range.
    const int m = std::max(1, VScroll1->maximum());
    // At value 0 the page's top meets the header's lower edge. At the maximum it is S - F - 1000,
    // so the page's end stands 1000 twips above the screen's lower edge and the last task can be
    // scrolled into view.
    setFrameTopTw(H - (F - S + H + 1000) * value / m);
}

void timu10::Text9_Change()
{
    const auto v = OpenGrids(Text9->text());
    // Half-typed or unusable text changes nothing, so clearing the count to type another does not
    // close open grids.
    if (!v) return;
    for (int g = 0; g < 4; ++g)
        for (int k = 0; k < 9; ++k) {
            QLineEdit* t = grid(3 + g)[k];
            // A count of 3 opens Text10 to Text12 and closes Text13. A closed grid keeps its text.
            const bool on = g < *v;
            t->setEnabled(on);
            SetBackColor(t, on ? kWhite : kBoxColor);
        }
}

void timu10::paint(QLineEdit* box, bool right) { SetBackColor(box, right ? kGreen : kRed); }

void timu10::cmdCreate_Click()
{
    mirror_used = false;
    Picture2->hide();
    Frame1->show();
    VScroll1->show();
    VScroll1->raise();
    // A set is submitted once: this enables submitting, and cmdTijiao_Click disables it again and
    // gives back the generate button.
    cmdCreate->setEnabled(false);
    cmdTijiao->setEnabled(true);
    cmdShiyanqu->setEnabled(true);
    // Index 7 takes in Text4, which the run 0 to 6 leaves out. Only colours are reset here;
    // whether a factor grid can be typed in still follows the last count Text9_Change accepted.
    for (int g = 0; g <= 7; ++g)
        for (int k = 0; k < 9; ++k) SetBackColor(grid(g)[k], kWhite);
    for (QLineEdit* t : {Text5, Text6, Text7, Text8, Text9}) SetBackColor(t, kWhite);

    // Task 1.
    {
        const Task1 t = GenerateTask1();
        for (int k = 0; k < 9; ++k) {
            SetCaption(Label2[k], t.label2[k]);
            Text1[k]->clear();
        }
        SetCaption(Label3, t.label3);
    }
    // Task 2.
    for (QLineEdit* b : Text2) b->clear();
    SetCaption(Label4, GenerateTask2());
    // Task 3.
    {
        for (QLineEdit* b : Text3) b->clear();
        const Captions c = GenerateTask3();
        for (int k = 0; k < 9; ++k) SetCaption(Label5[k], c[k]);
    }
    // Task 4.
    {
        for (QLineEdit* b : Text4) b->clear();
        const Task4 t = GenerateTask4();
        SetCaption(Label6, t.label6);
        SetCaption(Label7, t.label7);
    }
    // Task 5.
    {
        for (QLineEdit* b : {Text5, Text6, Text7, Text8}) b->clear();
        const Task5 t = GenerateTask5();
        SetCaption(Label8, t.label8);
        for (int k = 0; k < 9; ++k) SetCaption(Label9[k], t.label9[k]);
        // Label9 shows the matrix only; MarkTask5Plane needs these values, so they are kept from
        // the same draw.
        dep_k1 = t.k1;
        dep_k2 = t.k2;
        dep_row = t.row;
    }
    // Task 6: the empty count leaves the factor grids as they are.
    {
        Text9->clear();
        for (int g = 3; g <= 6; ++g)
            for (int k = 0; k < 9; ++k) grid(g)[k]->clear();
        // mirror_used was cleared at the top, so this product may hold one reflection at most.
        const Task6 t = GenerateTask6(mirror_used);
        for (int k = 0; k < 9; ++k) SetCaption(Label10[k], t.label10[k]);
    }
}

void timu10::cmdTijiao_Click()
{
    mirror_used = false;
    auto texts = [](QLineEdit** g) {
        Texts t;
        for (int k = 0; k < 9; ++k) t[k] = g[k]->text();
        return t;
    };
    auto captions = [](QLabel** g) {
        Captions c;
        for (int k = 0; k < 9; ++k) c[k] = g[k]->text();
        return c;
    };
    auto paintGrid = [this](QLineEdit** g, bool right) {
        for (int k = 0; k < 9; ++k) paint(g[k], right);
    };
    Passes p;
    p.t1 = MarkTask1(captions(Label2), Label3->text(), texts(Text1));
    // Each grid gets one verdict: a single wrong entry turns all nine boxes red.
    paintGrid(Text1, p.t1);
    p.t2 = MarkTask2(Label4->text(), texts(Text2));
    paintGrid(Text2, p.t2);
    p.t3 = MarkTask3(captions(Label5), texts(Text3));
    paintGrid(Text3, p.t3);
    p.t4 = MarkTask4(Label6->text(), Label7->text(), texts(Text4));
    paintGrid(Text4, p.t4);
    p.t5kind = MarkTask5Kind(Label8->text(), Text5->text());
    paint(Text5, p.t5kind);
    p.t5plane = MarkTask5Plane(dep_k1, dep_k2, dep_row, Text6->text(), Text7->text(), Text8->text());
    // The three coefficients are coloured together, since only their ratio is judged: where 1,
    // -0.6, 0.2 passes, 5, -3, 1 passes too.
    for (QLineEdit* t : {Text6, Text7, Text8}) paint(t, p.t5plane);
    const Task6Mark m6 = MarkTask6(Text9->text(), {texts(Text10), texts(Text11), texts(Text12), texts(Text13)},
                                   captions(Label10));
    p.t6 = m6.pass;
    paint(Text9, m6.pass);
    // A bad count gives 0 and reddens all four grids; a count of 2 colours Text10 and Text11 and
    // leaves the other two as they were.
    const int used = m6.used == 0 ? 4 : m6.used;
    for (int g = 0; g < used; ++g) paintGrid(grid(3 + g), m6.pass);

    cmdCreate->setEnabled(true);
    cmdTijiao->setEnabled(false);
    // With everything right but task 5's plane this shows 4 × 15 + 10 + 20 = 90.
    SetCaption(lblScore, QString::number(Score(p)));
}

void timu10::cmdShiyanqu_Click() { ShowForm<experiment>(); }

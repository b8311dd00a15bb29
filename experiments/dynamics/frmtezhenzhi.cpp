/*
 * Lays out a six-task answer sheet, fills it with random problems and marks the typed answers.
 * Command1_Click writes the drawn numbers into Label1; Command2_Click reads those labels back, so
 * marking works from the shown text, and adds up six scores. Values the labels do not show, such
 * as order and pcrit, pass between the two clicks in fields. Both sides rely on fixed index
 * ranges: tasks 1 to 4 own four labels and eleven boxes each, task 5 boxes 44 to 46, task 6 labels
 * 16 to 23 and boxes 47 to 53.
 */
#include "experiments/dynamics/frmtezhenzhi.h"

#include "experiments/dynamics/dynamics_page.h"
#include "shell/ui/colours.h"
#include "shell/ui/enterkeys.h"
#include "shell/ui/pagerows.h"
#include "shell/ui/readingdoc.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"


using namespace dyn;

namespace {

constexpr double kLine = 375;
constexpr int kScrollMax = 32767;  // on a small screen: where the page ends
// How far the bar returns from its end, in scroll units; one unit moves the page by one twip.
constexpr int kStepBack = 100;
constexpr double kDocWidth = 13215;
constexpr double kVectorShift = 400;

double RightTw(const QWidget* w) { return LeftTw(w) + WidthTw(w); }

// Places w on the line [top, top + height), its vertical centre on the
// line's, its left edge at x (or its right edge, for a fragment before a box).
void OnLine(QWidget* w, double x, bool rightEdge, double top, double height = kLine)
{
    // Only x is turned into pixels here; top and height go on in twips.
    CentreOn(w, Tw(x), rightEdge, top, height);
}

// The design places of the answer boxes of tasks 1 to 4.
struct MatrixTaskPlaces {
    // Tops of the two matrix rows; the brackets reach from the first to 255 twips, a label's
    // height, below the second.
    double rowTop[2];
    double eig[2][2];  // left, top
    // Left edges of the v1 and v2 columns, before buildMatrixTask moves them to the right.
    double vLeft[2];
    double vTop[2];
    double base[2][2];
    double kind[3];     // left, top, width
    double attract[3];
    double repel[3];
};

const MatrixTaskPlaces kPlaces[4] = {
    {{11160, 11520},
     {{6000, 11295}, {7440, 11295}},
     {705, 2640},
     {11880, 12240},
     {{7800, 12045}, {9760, 12045}},
     {6960, 12720, 975},
     {1920, 13200, 2415},
     {8040, 13200, 2775}},
    {{14235, 14595},
     {{6000, 14415}, {7440, 14415}},
     {610, 2520},
     {15000, 15360},
     {{7600, 15165}, {9580, 15165}},
     {6600, 15840, 1095},
     {1680, 16320, 2415},
     {7800, 16320, 2535}},
    {{17400, 17760},
     {{6120, 17520}, {7440, 17535}},
     {610, 2440},
     {18120, 18480},
     {{7600, 18320}, {9580, 18320}},
     {6720, 18960, 1095},
     {1680, 19440, 2415},
     {7800, 19440, 2775}},
    {{20460, 20840},
     {{6120, 20640}, {7440, 20640}},
     {610, 2440},
     {21240, 21600},
     {{7600, 21420}, {9580, 21420}},
     {6840, 22080, 735},
     {2880, 22560, 1455},
     {9360, 22560, 1455}},
};

// The rows of the tasks: words in 11 points, formulas in the page font, on
// the answer boxes' lines; a run before a box ends 40 twips short of it and a
// run after one starts 40 twips beyond it unless it says otherwise.
RowKit TaskRowKit()
{
    RowKit kit;
    kit.wordsFont = PageFont(11);
    kit.formulaFont = PageFont();
    kit.lineTw = kLine;
    kit.wordsName = QStringLiteral("Label4");
    // The callback captures nothing, so the kit can be returned by value without leaving a
    // dangling reference.
    kit.formula = [](const QString& markup, const QFont& font, QWidget* parent) {
        return new Fragment(markup, font, parent);
    };
    return kit;
}

}  // namespace

Frmtezhenzhi::Frmtezhenzhi(QWidget* parent)
    : TaskSheet(QStringLiteral("Frmtezhenzhi"), QStringLiteral("离散动力系统"), parent)
{
    // One screen wide, asking for two screens' height; the desktop holds it
    // to the screen and the sizes below follow the height it got.
    SetWindowRectTw(this, 0, 0, ScreenWidthTw(), 2 * ScreenHeightTw());
    const double W = WidthTw(this), H = HeightTw(this);

    SetGeometryTw(Picture1, 20, 0, W - 120, 975);
    SetGeometryTw(Frame1, 20, HeightTw(Picture1) - 40, W, 3 * H);
    Frame1->setBackground(kPageColor);
    buildHeader();
    const double barW = 375;
    SetGeometryTw(VScroll1, W - barW - 140, HeightTw(Picture1), barW, H - HeightTw(Picture1) - 1130);
    buildPage();

    VScroll1->setup(0, kScrollMax, 100, 300, 0);
    // The 800 matches the page top that onScroll uses for scroll value 0, so the two have to
    // change together.
    fitPageToScreen(800);

    SetGeometryTw(Picture2, LeftTw(Picture1), HeightTw(Picture1) - 40, ScreenWidthTw(),
                  ScreenHeightTw() - HeightTw(Picture1));
    Picture2->show();
    // Picture2 covers the unfilled page until Command1_Click hides it. Raising the header
    // afterwards keeps it in front where the two overlap by 40 twips.
    Picture2->raise();
    Picture1->raise();

    // Submitting waits for a generated sheet, since the markers read their numbers from labels
    // that are still empty here.
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    SetCaption(Score, QString());
    for (QLabel* l : Label1) SetCaption(l, QString());
    for (QLineEdit* t : Text1) t->clear();

    ShowLogin(LblName, LblClass);
}

void Frmtezhenzhi::buildHeader()
{
    // NotKept{} fills the positions of header widgets to which the sheet keeps no pointer, so the
    // order of the arguments matters.
    BuildHeader(Picture1, ShortBarRows(), {.framedScore = true})
        .take(NotKept{}, LblClass, NotKept{}, LblName, Command1, Command2, Command3, NotKept{}, Score);
    connect(Command1, &QPushButton::clicked, this, &Frmtezhenzhi::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frmtezhenzhi::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Frmtezhenzhi::Command3_Click);
}

void Frmtezhenzhi::buildPage()
{
    QWidget* page = Frame1;
    const QFont bold = BoldPageFont();
    // Boxes and labels are created at (0, 0) and get their places from the build calls below,
    // partly by name and index, so they have to exist before those calls.
    for (int i = 0; i < 54; ++i) {
        Text1[i] = PlaceTextBox(page, QStringLiteral("Text1"), i, 0, 0, 1095, kLine);
        Text1[i]->setFont(bold);
        Text1[i]->setAlignment(Qt::AlignCenter);
        SetBackColor(Text1[i], kBoxColor);
    }
    new EnterKeys(Boxes(Text1), InOrder(false), {}, this);
    for (int i = 0; i < 24; ++i) {
        Label1[i] = PlaceLabel(page, QStringLiteral("Label1"), i, QString(), 0, 0, 855, 255);
        Label1[i]->setFont(bold);
        Label1[i]->setWordWrap(false);
        // Labels 16 to 22 stand inside formulas and sentences; right alignment puts each number
        // against what follows it.
        Label1[i]->setAlignment(i >= 16 && i <= 22 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    }

    buildReading();
    for (int task = 1; task <= 4; ++task) buildMatrixTask(task);
    buildTasks56();
}

void Frmtezhenzhi::buildReading()
{
    QWidget* page = Frame1;
    QLabel* title = PlaceLabel(page, QStringLiteral("Label2"), 0, QStringLiteral("实验六  离散动力系统"), 120, 240,
                               kDocWidth, 900);
    title->setFont(BoldPageFont(20));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    SetForeColor(title, kHeadingBlue);

    auto heading = [&](int index, const QString& text, double top) {
        QLabel* l = PlaceLabel(page, QStringLiteral("Label2"), index, text, 600, top);
        l->setFont(BoldPageFont(14));
        // Sized after the font is set, since the size depends on it.
        l->adjustSize();
        SetForeColor(l, kHeadingBlue);
        return l;
    };
    heading(1, QStringLiteral("一、实验目的"), 1320);
    QLabel* aim = PlaceLabel(page, QStringLiteral("Label3"), 0,
                             QStringLiteral("了解离散动力系统 x(k+1) = Ax(k) 的特征向量分析方法，会判断原点是吸引子、"
                                            "排斥子还是鞍点，并用特征值和特征向量描述系统的长期行为。"),
                             1080, 1800, 12000, 720);
    aim->setFont(PageFont());
    QLabel* read = heading(2, QStringLiteral("二、实验阅读材料"), 2560);
    // Places the heading a second time, now centred on the line of the button beside it.
    OnLine(read, 600, false, 2560);
    Command4 = PlaceButton(page, QStringLiteral("Command4"), -1, QStringLiteral("阅读"), 3360, 2560, 975, kLine);
    SetBackColor(Command4, kPageColor);
    connect(Command4, &QPushButton::clicked, this, &Frmtezhenzhi::Command4_Click);

    auto* doc = new ReadingDoc(QStringLiteral(":/content/dynamics/principle.html"), Tw(12000), {.textFont = PageFont()}, page);
    SetControlName(doc, QStringLiteral("OLE3"), 0);
    MoveTw(doc, 1080, 3060);
}

void Frmtezhenzhi::buildMatrixTask(int task)
{
    QWidget* page = Frame1;
    const MatrixTaskPlaces& p = kPlaces[task - 1];
    // First box of this task. Offsets 0 and 1 are the eigenvalues, 2 to 5 the vectors, 6 and 7 the
    // bases, 8 the kind, 9 and 10 the lines or slopes; task 3 thus owns boxes 22 to 32. The
    // markers receive the eleven answers in this order, so a change of offsets here has to be made
    // there too.
    const int b = 11 * (task - 1);
    const RowKit kit = TaskRowKit();
    const QFont& math = kit.formulaFont;
    using R = RowItem;
    const QString text1 = QStringLiteral("Text1");
    auto row = [&](const QList<RowItem>& items) { PlaceItems(page, items, kit); };
    auto box = [&](int i, const double at[2], double width = 1095) { return R::Answer(text1, b + i, at[0], at[1], width); };

    // Tall parentheses around a column, and the words or symbols beside them.
    auto bracket = [&](bool opening, double x, double top, double height) {
        // An opening bracket gets its right edge at x and a closing one its left edge, so x is the
        // side of the column in both cases. The bracket's size is given in pixels, its line in
        // twips.
        QWidget* b = Bracket(QString(), opening, 2, Tw(height), math, page);
        OnLine(b, x, opening, top, height);
        return b;
    };
    // Needs w in its final place, because the text ends 20 twips left of where w stands now.
    auto before = [&](QWidget* w, const QString& markup, double top, double height, double pt = 12) {
        auto* f = new Fragment(markup, PageFont(pt), page);
        OnLine(f, PxToTw(w->x()) - 20, true, top, height);
        return f;
    };

    // A = ( matrix ) and its eigenvalues.
    const double mTop = p.rowTop[0], mBottom = p.rowTop[1] + 255;
    // k runs row by row: k = 3 is the second row at left 2520, and its right edge, 2520 + 855 =
    // 3375, is where the closing bracket goes.
    for (int k = 0; k < 4; ++k)
        SetGeometryTw(Label1[4 * (task - 1) + k], k % 2 ? 2520 : 1680, p.rowTop[k / 2], 855, 255);
    before(bracket(true, 1680, mTop, mBottom - mTop), QStringLiteral("%1.\\; A =").arg(task), mTop, mBottom - mTop);
    bracket(false, 3375, mTop, mBottom - mTop);
    row({R::Math(QStringLiteral("\\text{的特征值}\\; \\lambda_{1}, \\lambda_{2} ="), R::Before),
         box(0, p.eig[0], task == 1 ? 1035 : 1095), R::Words(QStringLiteral("，"), R::After, 0), box(1, p.eig[1])});

    // v1 = ( ), v2 = ( ).
    const double vTop = p.vTop[0], vH = p.vTop[1] + kLine - p.vTop[0];
    // The eigenvector columns stand a little right of their design places,
    // leaving room for "v1 =" and its bracket at the page's left edge.
    const double vLeft[2] = {p.vLeft[0] + kVectorShift, p.vLeft[1] + kVectorShift + 200};
    // Here k runs down each column instead, so k = 2 is the upper component of v2. In task 1 the
    // columns start at 1105 and 3240; the first ends at 2200, which leaves 1040 twips for two
    // brackets and the text between them.
    for (int k = 0; k < 4; ++k) SetGeometryTw(Text1[b + 2 + k], vLeft[k / 2], p.vTop[k % 2], 1095, kLine);
    before(bracket(true, vLeft[0], vTop, vH), QStringLiteral("v_{1} ="), vTop, vH, 10.5);
    QWidget* close1 = bracket(false, vLeft[0] + 1095, vTop, vH);
    QWidget* open2 = bracket(true, vLeft[1], vTop, vH);
    auto* v2 = new Fragment(QStringLiteral(",\\, v_{2} ="), PageFont(10.5), page);
    // Centred in pixels between the two inner brackets, so both have to be placed first.
    v2->move((close1->geometry().right() + open2->x() - v2->width()) / 2,
             BandCentredTop(v2, vTop, vH));
    bracket(false, vLeft[1] + 1095, vTop, vH);

    // x(k) = c1( )^k v1 + c2( )^k v2; the second base stands a little right
    // of its design place, for the words between.
    const double base2[2] = {p.base[1][0] + 200, p.base[1][1]};
    row({R::Math(QStringLiteral("\\text{，则}\\; x(k) = c_{1} ("), R::Before, 20), box(6, p.base[0]),
         R::Math(QStringLiteral(")^{k} v_{1} + c_{2} ("), R::Between).in(PageFont(10)), box(7, base2),
         R::Math(QStringLiteral(")^{k} v_{2}"), R::After, 20)});

    // The kind of the origin and the two lines.
    row({R::Words(QStringLiteral("原点的类型（1 吸引子，2 排斥子，3 鞍点）："), R::Before), box(8, p.kind, p.kind[2])});
    // Tasks 1 to 3 ask for the line itself, task 4 for the slope k of y = kx. Both forms use
    // offsets 9 and 10, which keeps eleven answers per task.
    if (task < 4) {
        row({R::Words(QStringLiteral("最大吸引直线："), R::Before), box(9, p.attract, p.attract[2])});
        row({R::Words(QStringLiteral("最大排斥直线："), R::Before), box(10, p.repel, p.repel[2])});
    } else {
        const QFont words = kit.wordsFont;
        row({R::Math(QStringLiteral("\\text{最大吸引方向}\\; y = kx, k ="), R::Before).in(words),
             box(9, p.attract, p.attract[2])});
        row({R::Math(QStringLiteral("\\text{，最大排斥方向}\\; y = kx, k ="), R::Before).in(words),
             box(10, p.repel, p.repel[2])});
    }
    QLabel* note = PlaceLabel(page, kit.wordsName, -1,
                              QStringLiteral("（若无最大吸引方向或最大排斥方向则在其后的输入框中直接填0）"), 0, 0);
    // Centred on its line in the words' size, then set a little smaller.
    note->setFont(kit.wordsFont);
    note->adjustSize();
    // The note goes 420 twips below the row of lines: at 13620 in task 1, above task 2's first row
    // at 14235.
    OnLine(note, 600, false, p.attract[1] + 420, 300);
    note->setFont(PageFont(10.5));
    note->adjustSize();
}

void Frmtezhenzhi::buildTasks56()
{
    QWidget* page = Frame1;
    const RowKit kit = TaskRowKit();
    using R = RowItem;
    // A line of words alone at its place.
    auto say = [&](const QString& text, double x, double top) {
        // The cast relies on a lone words item being made as a QLabel; a formula item becomes a
        // Fragment and must not be passed through here.
        return static_cast<QLabel*>(PlaceItems(page, {R::Words(text).at(x, top)}, kit).first());
    };
    const QString text1 = QStringLiteral("Text1"), label1 = QStringLiteral("Label1");
    auto row = [&](const QList<RowItem>& items) { PlaceItems(page, items, kit); };

    // Task 5.
    QLabel* t5 = say(QStringLiteral("5. 特征值为复数的情形"), 600, 23640);
    // The label was sized for the kit's font, so it is sized again for the bold one.
    t5->setFont(BoldPageFont());
    t5->adjustSize();
    say(QStringLiteral("在实验区中生成特征值为复数 λ = α ± βi 的矩阵并绘出轨迹，观察轨迹与特征值的模的关系"
                       "（用 =1、>1、<1 的形式填写）："),
        600, 23980);
    // Task 5 owns boxes 44 to 46 and no labels, because its question is fixed text.
    row({R::Math(QStringLiteral("\\text{当特征值的模}\\; |\\lambda|")), R::Answer(text1, 44, 2880, 24400, 1095),
         R::Math(QStringLiteral("\\text{时，}x(k)\\; \\text{的轨迹落在一个椭圆上；当}\\; |\\lambda|"), R::Before),
         R::Answer(text1, 45, 11040, 24400, 1095), R::Words(QStringLiteral("时，"), R::After, 0)});
    row({R::Math(QStringLiteral("x(k)\\; \\text{的轨迹向外螺旋式发散；当}\\; |\\lambda|")),
         R::Answer(text1, 46, 5080, 25040, 1095),
         R::Words(QStringLiteral("时，轨迹向内螺旋式地趋于原点。"), R::After, 0)});

    // Task 6: the owls and the rats.
    QLabel* t6 = say(QStringLiteral("6. 捕食者与食饵模型"), 600, 25640);
    t6->setFont(BoldPageFont());
    t6->adjustSize();
    QLabel* intro = PlaceLabel(page, QStringLiteral("Label4"), -1,
                               QStringLiteral("在某片森林中，猫头鹰以老鼠为食。记第 k 个月猫头鹰的数量为 O(k)（只），"
                                              "老鼠的数量为 R(k)（千只），x(k) 为下面的向量。两个种群的数量满足下面的"
                                              "动力系统，其中正数 p 称为捕食参数："),
                               600, 26040, 12600, 720);
    intro->setFont(kit.wordsFont);
    auto* x = new Fragment(QStringLiteral("x(k) = \\pmat{O(k) \\\\ R(k)}"), kit.formulaFont, page);
    MoveTw(x, 6000, 26900);

    // Labels 16 to 18 show the model's a, b and d. Labels 19, 20 and 22 repeat a, d and b in the
    // explanation below, and setT6 fills both places from one model.
    row({R::Math(QStringLiteral("O(k+1) ="), R::Before, 0), R::Data(label1, 16, 5760, 28360, 855),
         R::Math(QStringLiteral("O(k) +")), R::Data(label1, 17, 7200, 28365, 735), R::Math(QStringLiteral("R(k)"))});
    row({R::Math(QStringLiteral("R(k+1) = -p \\cdot O(k) +"), R::Before, 0), R::Data(label1, 18, 7080, 28680, 855),
         R::Math(QStringLiteral("R(k)"))});
    row({R::Words(QStringLiteral("若没有老鼠作为食物，每个月只有比例为"), R::Before, 0),
         R::Data(label1, 19, 4800, 29160, 615), R::Words(QStringLiteral("的猫头鹰能存活下来；"))});
    // The sentence runs on to the next line. Its last words end the first
    // line where the page shows them whole; on a narrower page they start
    // the second one.
    const RowItem growth = R::Words(QStringLiteral("是捕食带来的增长；"));
    const RowItem eaten = R::Math(QStringLiteral("-p \\cdot O(k)\\; \\text{表示被猫头鹰吃掉的老鼠数量。}"));
    // The row is laid out with the growth words at its end, because their real right edge is known
    // only once they are placed.
    const QList<QWidget*> coefficients =
        PlaceItems(page,
                   {R::Words(QStringLiteral("系数"), R::Before, 0), R::Data(label1, 20, 1180, 29600, 615),
                    R::Words(QStringLiteral("说明若没有猫头鹰捕食，老鼠的数量每个月增长")),
                    R::Data(label1, 21, 8400, 29600, 615), R::Words(QStringLiteral("%；系数")),
                    R::Data(label1, 22, 11880, 29600, 615), growth},
                   kit);
    if (RightTw(coefficients.last()) <= pageRightTw()) {
        row({eaten.at(600, 30080)});
    } else {
        // The copy that ran past the page goes before the words are made again on the next line;
        // otherwise they would appear twice. The list's last pointer must not be used after this.
        delete coefficients.last();
        row({growth.at(600, 30080), eaten});
    }

    row({R::Words(QStringLiteral("若捕食参数 p ="), R::Before, 0), R::Data(label1, 23, 2760, 30720, 735)});
    // Boxes 47 to 53 reach MarkTask6 in index order: two bases, the trends of owls and rats, then
    // the condition on p for stability, the ratio, and the condition on p for extinction.
    row({R::Math(QStringLiteral("\\text{，则}\\; x(k) = c_{1} ("), R::Before, 20), R::Answer(text1, 47, 7800, 30700, 1095),
         R::Math(QStringLiteral(")^{k} v_{1} + c_{2} ("), R::Between).in(PageFont(10)),
         R::Answer(text1, 48, 9840, 30700, 1095), R::Math(QStringLiteral(")^{k} v_{2}"), R::After, 20)});
    row({R::Words(QStringLiteral("猫头鹰")), R::Answer(text1, 49, 1560, 31280, 2055),
         R::Words(QStringLiteral("，老鼠"), R::Before), R::Answer(text1, 50, 6840, 31280, 2295),
         R::Words(QStringLiteral("（用1表示增长，用0表示下降）"))});
    row({R::Math(QStringLiteral("\\text{当}\\; p")), R::Answer(text1, 51, 2280, 31760, 1215),
         R::Words(QStringLiteral("时，两个种群的数量都保持稳定，这时老鼠与猫头鹰的数量之比为"), R::Before),
         R::Answer(text1, 52, 10920, 31720, 1575)});
    row({R::Math(QStringLiteral("\\text{当}\\; p")), R::Answer(text1, 53, 2280, 32240, 1215),
         R::Words(QStringLiteral("时，猫头鹰与老鼠都将灭绝。（最多保留4位有效数字）"))});
}

// Generate.
void Frmtezhenzhi::Command1_Click()
{
    // Seeding comes before the first draw, so the whole sheet follows from the new seed.
    Reseed();
    StampStartTime();
    Picture2->hide();
    // Generating stays off until a submission turns it on again.
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    Command3->setEnabled(true);
    // Removes the red and green of an earlier marking together with its answers.
    for (QLineEdit* t : Text1) {
        SetBackColor(t, kBoxColor);
        t->clear();
    }
    setmat();
    setaa();
    order = static_cast<int16_t>(DrawOrder());
    // order decides which kind of matrix each of the first three tasks shows, and diagonalScore
    // later asks KindOfTask with the same order. mat has to be drawn by now. In task 2 the lower
    // left entry goes to label 4 + 2 = 6.
    for (int task = 1; task <= 3; ++task) {
        const Mat2 block = BlockOfKind(mat, KindOfTask(order, task));
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) SetCaption(Label1[4 * (task - 1) + 2 * i + j], GeneralText(block[i][j]));
    }
    const auto [d1, d2] = DrawTask4Eigenvalues();
    // Uses the basis drawn by setaa, so that call has to come first.
    const Mat2 A = Task4Matrix(basis, d1, d2);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) SetCaption(Label1[12 + 2 * i + j], GeneralText(A[i][j]));
    setT6();
    SetCaption(Score, QString());
}

void Frmtezhenzhi::setmat() { mat = SetMat(); }

void Frmtezhenzhi::setaa()
{
    // One draw fixes all three fields, so P and Pinv belong to the same basis that Task4Matrix is
    // given.
    basis = DrawBasis();
    P = BasisP(basis);
    Pinv = BasisPinv(basis);
}

void Frmtezhenzhi::setT6()
{
    const Model m = SetT6();
    // Kept in a field because the page does not show it, while the marking of task 6 needs it.
    pcrit = m.pcrit;
    SetCaption(Label1[16], GeneralText(m.a));
    SetCaption(Label1[17], GeneralText(m.b));
    SetCaption(Label1[18], GeneralText(m.d));
    SetCaption(Label1[19], GeneralText(m.a));
    SetCaption(Label1[20], GeneralText(m.d));
    // The monthly growth in percent: a d of 1.1 stands for 10.
    SetCaption(Label1[21], SignedText((m.d - 1) * 100));
    SetCaption(Label1[22], GeneralText(m.b));
    SetCaption(Label1[23], GeneralText(m.p0));
}

// Submit.
void Frmtezhenzhi::Command2_Click()
{
    // The two buttons swap, so a generated sheet is submitted once.
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    // Every box turns red first and the scorers then turn the right ones green; done after them,
    // this loop would wipe out their result.
    for (QLineEdit* t : Text1) SetBackColor(t, kRed);
    // Each scorer also paints, but only in its own range of boxes, so the order in which C++
    // evaluates the sum, which is unspecified, does not matter.
    const int score = T1score() + T2score() + T3score() + T4score() + T5score() + T6score();
    SetCaption(Score, GeneralText(score));
}

// The window is named by a string the compiler cannot check, so renaming the form means changing
// it here as well.
void Frmtezhenzhi::Command3_Click() { ShowFormByName(QStringLiteral("Frms5shiyanqu")); }
void Frmtezhenzhi::Command4_Click() { ShowFormByName(QStringLiteral("Frms5yuedu")); }

Mat2 Frmtezhenzhi::labelMatrix(int first) const
{
    Mat2 m{};
    // Reverses the label layout of Command1_Click: first = 4 reads labels 4 and 5 as the upper
    // row, 6 and 7 as the lower. The entries have the precision of the shown text, not of the
    // drawn values.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) m[i][j] = NumericValue(Label1[first + 2 * i + j]->text());
    return m;
}

QStringList Frmtezhenzhi::answers(int first, int count) const
{
    QStringList l;
    for (int i = first; i < first + count; ++i) l << Text1[i]->text();
    return l;
}

void Frmtezhenzhi::paint(int first, const std::vector<bool>& green)
{
    // green[i] belongs to box first + i. A false entry changes nothing and so leaves the red set
    // by Command2_Click.
    for (std::size_t i = 0; i < green.size(); ++i)
        if (green[i]) SetBackColor(Text1[first + static_cast<int>(i)], kGreen);
}

int16_t Frmtezhenzhi::diagonalScore(int task)
{
    const int b = 11 * (task - 1);
    // order is 0 until the first generation; in that case no kind is looked up and 0 is passed on.
    const int kind = order >= 1 ? KindOfTask(order, task) : 0;
    const Mark m = MarkDiagonal(labelMatrix(4 * (task - 1)), kind, answers(b, 11));
    paint(b, m.green);
    return static_cast<int16_t>(m.points);
}

int16_t Frmtezhenzhi::T1score() { return diagonalScore(1); }
int16_t Frmtezhenzhi::T2score() { return diagonalScore(2); }
int16_t Frmtezhenzhi::T3score() { return diagonalScore(3); }

int16_t Frmtezhenzhi::T4score()
{
    // Task 4 continues the numbering of the first three: labels from 4 * 3 = 12, boxes from 11 * 3
    // = 33.
    const Mark m = MarkTask4(labelMatrix(12), E, answers(33, 11));
    paint(33, m.green);
    return static_cast<int16_t>(m.points);
}

int16_t Frmtezhenzhi::T5score()
{
    const Mark m = MarkTask5(answers(44, 3));
    paint(44, m.green);
    return static_cast<int16_t>(m.points);
}

int16_t Frmtezhenzhi::T6score()
{
    auto n = [&](int i) { return NumericValue(Label1[i]->text()); };
    // a, b, d and p0 are read from the page; pcrit alone comes straight from the draw. Labels 19
    // to 22 are left out because they only restate a, b and d.
    const Mark m = MarkTask6(n(16), n(17), n(18), n(23), pcrit, answers(47, 7));
    paint(47, m.green);
    return static_cast<int16_t>(m.points);
}

void Frmtezhenzhi::onScroll(int value)
{
    const int back = VScroll1->maximum() - kStepBack;
    // Short of the end the page follows the bar twip for twip: value 500 puts its top at 800 - 500
    // = 300.
    if (value != VScroll1->maximum()) {
        setFrameTopTw(800 - value);
        return;
    }
    // At the very end the bar steps back (placing the page for that value)
    // and the page is lifted a little further at every arrival, as far as its
    // bottom can go without leaving the window's page area empty.
    VScroll1->setValue(back);
    // The page top at which the page's bottom edge meets the bar's lower end. With a maximum of
    // 5000, back is 4900 and the page lies at -4100; the first arrival lifts it to -4200, the
    // second to -4300, as long as lowest allows it.
    const double lowest = HeightTw(Picture1) + HeightTw(VScroll1) - HeightTw(Frame1);
    const double next = 800.0 - back - 100.0 * (overScroll + 1);
    // The count is never lowered, so lifts already gained apply again at later arrivals; it stops
    // at 327.
    if (overScroll < 327 && next >= lowest) ++overScroll;
    // Has to follow setValue, whose own change places the page without the lift.
    setFrameTopTw(800.0 - back - 100.0 * overScroll);
}

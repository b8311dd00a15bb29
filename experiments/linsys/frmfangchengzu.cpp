/*
 * Builds the scrolling page of a two-part exercise and runs one attempt at it. The constructor
 * lays out header and page and leaves submitting off until Command1_Click draws nine flows, writes
 * them into the red boxes Text3 and builds the reference matrix refB from them. Typing in a red
 * box goes through Text3_Change, which tolerates three changed flows and renews the last column of
 * refB. Command2_Click hands the answers and refB to linsys::Mark and turns the returned flags
 * into colours and a score. Mark reads the boxes by the indexes given in buildPage, so the two
 * must change together.
 */
#include "experiments/linsys/frmfangchengzu.h"

#include "experiments/linsys/network_figure.h"
#include "shell/db.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/enterkeys.h"
#include "shell/ui/colours.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/textflow.h"

#include <QFile>

namespace {

// This sheet marks its boxes a shade off the pure hues.
const QColor kWrongRed(250, 0, 0);
const QColor kRightGreen(0, 250, 0);

// Reads a UTF-8 page text from the Qt resources. A name that cannot be opened gives an empty
// string, so the sheet is still built, with a blank label in that place.
QString content(const QString& name)
{
    QFile f(QStringLiteral(":/content/linsys/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QLabel* document(QWidget* page, const QString& name, const QString& html, double leftTw, double topTw, double widthTw)
{
    auto* l = new QLabel(page);
    SetControlName(l, name);
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    l->setText(html);
    l->setAttribute(Qt::WA_TranslucentBackground);
    // The width is fixed before adjustSize, so that the height comes out of the text as wrapped at
    // that width.
    l->setFixedWidth(Tw(widthTw));
    l->adjustSize();
    MoveTw(l, leftTw, topTw);
    return l;
}

} // namespace

Frmfangchengzu::Frmfangchengzu(QWidget* parent)
    : TaskSheet(QStringLiteral("Frmfangchengzu"), QStringLiteral("线性方程组的应用"), parent)
{
    // The window: top left, one screen wide, twice the screen's height (held to the screen).
    SetWindowRectTw(this, 0, 0, ScreenWidthTw(), 2 * ScreenHeightTw());
    // Measured after the window is placed, since the height asked for may have been cut down to
    // the screen. All the sizes below build on these two.
    const double winW = WidthTw(this), winH = HeightTw(this);

    SetGeometryTw(Picture1, 0 + 20, 0, winW - 120, 975);
    buildHeader();

    SetGeometryTw(Frame1, 0 + 20, TopTw(Picture1) + HeightTw(Picture1), winW, 3 * winH);
    Frame1->setBackground(kPageColor);
    VScroll1->setFixedWidth(17);
    SetGeometryTw(VScroll1, winW - WidthTw(VScroll1) - 140, TopTw(Picture1) + HeightTw(Picture1), WidthTw(VScroll1),
                  winH - HeightTw(Picture1) - 1130);
    // Signals are blocked during setup so that setting the range does not call for a scroll while
    // the page is still empty.
    VScroll1->blockSignals(true);
    VScroll1->setup(0, 26000, 100, 300, 200);
    VScroll1->blockSignals(false);
    SetGeometryTw(Picture2, LeftTw(Picture1), TopTw(Picture1) + HeightTw(Picture1) - 80, ScreenWidthTw(),
                  ScreenHeightTw() - HeightTw(Picture1));

    // The page must be built before the next steps: they measure Text1[9], the last box of
    // question (2), and clear boxes that buildPage creates.
    buildPage();
    // Questions (1) and (2) run on over more lines on a narrow page: task 2
    // then starts lower, as far below them as it is designed to.
    clearPageFrom(16200, TopTw(Text1[9]) + HeightTw(Text1[9]) + 240);
    fitPageToScreen(800);

    // Text2[0] is never created, because the green boxes count from 1 like the unknowns x1 to x7;
    // hence the null check here and the loops from 1 elsewhere.
    for (auto* t : Text2)
        if (t) t->clear();
    for (auto* t : Text4) t->clear();
    for (auto* t : Text1) t->clear();
    // Until flows are drawn there is no reference to keep up or to mark against, so Text3_Change
    // returns at once and submitting is off.
    generated = false;
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    SetCaption(Label5[6], QString());
    ShowLogin(LblName, LblClass);
    // Raised in this order, the header lies over the page that scrolls beneath it, Picture2 covers
    // the tasks until Command1_Click hides it, and the scroll bar stays on top of both.
    Picture1->raise();
    Picture2->raise();
    VScroll1->raise();
}

void Frmfangchengzu::buildHeader()
{
    // The header's pointers are filled in by take(), so the connections below can only follow it.
    BuildHeader(Picture1, ShortBarRows({.labText = QStringLiteral("计算器")}))
        .take(Label5[7], LblClass, Label5[4], LblName, Command1, Command2, Command3, Label4_41, Label5[6]);
    connect(Command1, &QPushButton::clicked, this, &Frmfangchengzu::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frmfangchengzu::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Frmfangchengzu::Command3_Click);
}

void Frmfangchengzu::buildPage()
{
    QWidget* page = Frame1;
    // The usable width is the frame less 900 twips, capped at 14400: a frame of 15240 gives 14340,
    // one of 16000 gives 14400.
    const double pageW = std::min(WidthTw(page) - 900, 14400.0);
    auto* title = PlaceLabel(page, QStringLiteral("Label3"), 7, QStringLiteral("实验三  线性方程组的应用"), 0, 120);
    title->setFont(BoldPageFont(18));
    SetForeColor(title, kBlue);
    title->adjustSize();
    MoveTw(title, (WidthTw(page) - WidthTw(title)) / 2, 120);

    document(page, QStringLiteral("OLE1"), content(QStringLiteral("ole1.html")), 600, 1080, std::min(13935.0, pageW));

    // The questions run on from line to line, words and answer boxes alike,
    // each 40 twips after the one before; a line that would run past the
    // page's right edge goes on below, indented. Words and boxes are centred
    // on a band of 300 twips at the top of each 480-twip line.
    RowKit kit;
    kit.wordsFont = PageFont();
    kit.lineTw = 405;
    // The flow calls this for each answer box it meets. The box starts at 0, 0 because the flow
    // decides its place, and its pointer is kept in Text1 under the item's own index.
    kit.control = [this](const RowItem& it, QWidget* page) {
        Text1[it.index] = PlaceTextBox(page, it.name, it.index, 0, 0, it.widthTw, 405);
        SetBackColor(Text1[it.index], kBoxColor);
        return Text1[it.index];
    };
    TextFlow flow(page, kit, 600, pageW + 600, 12000, 480, {.gapsBefore = true, .hangTw = 480, .bandTw = 300});
    using R = RowItem;
    auto words = [](int i, const QString& text) { return R::Words(text).named(QStringLiteral("Label1"), i); };
    auto box = [](int i, double widthTw) { return R::Answer(QStringLiteral("Text1"), i, 0, 0, widthTw); };
    // The existence boxes take the words 存在 and 不存在 as well as 1 and 0:
    // wide enough to show 不存在 whole.
    const double existenceTw = 900;

    flow.place({words(0, QStringLiteral("（1）是否存在这3种食物的某种组合能满足食谱中每天所需的各种营养素的要求")),
                box(0, existenceTw), words(1, QStringLiteral("，若存在，则各种食物的数量分")),
                words(2, QStringLiteral("别是：脱脂牛奶：")), box(1, 900), words(3, QStringLiteral("克，大豆粉：")),
                box(2, 900), words(4, QStringLiteral("克，乳清：")), box(3, 900),
                words(5, QStringLiteral("克（用1表示存在，0表示不存在，结果保留3位小数）。"))});

    // Question (2) keeps its designed top of 13080 unless question (1) needs the room. With the
    // last line of question (1) at 12480 the sum is just 13080; one more line, at 12960, moves the
    // start to 13560.
    flow.moveTo(600, std::max(13080.0, flow.y() + 480 + 120));
    flow.place({words(6, QStringLiteral("（2） 在食谱中，若每天脂肪的供应量为5克，其它营养素的供应量不变，则是否存在这3种食物的某种组合能满足食谱")),
                words(12, QStringLiteral("中每天所需的各种营养素的要求")), box(4, existenceTw),
                words(11, QStringLiteral("，若存在，则各种食物的数量分别是：")), words(10, QStringLiteral("脱脂牛奶：")),
                box(5, 900), words(9, QStringLiteral("克，大豆粉：")), box(6, 900), words(8, QStringLiteral("克，乳清：")),
                box(7, 900),
                words(7, QStringLiteral("克（用1表示存在，0表示不存在，结果保留3位小数）；若不存在这样的组合，说明理由，并提出你的解")),
                words(13, QStringLiteral("决方案。"))});
    flow.moveTo(1080, flow.y() + 480 + 60);
    flow.place({words(14, QStringLiteral("理由：")), box(8, 11055)});
    flow.moveTo(1080, flow.y() + 480 + 60);
    flow.place({words(15, QStringLiteral("解决方案：")), box(9, 11055)});

    // Task 2: the network, with the red (recorded) and green (unknown) boxes on it.
    auto* ole2 = document(page, QStringLiteral("OLE2"), content(QStringLiteral("ole2.html")), 600, 16200,
                          std::min(13935.0, pageW));
    // Created before the boxes and labels that belong on it, because a later sibling widget is
    // stacked above an earlier one.
    new NetworkFigure(page, 600, 17000, 13000, 4200);
    const double t3[9][2] = {{4320, 17640}, {6720, 17640}, {9240, 17640}, {2760, 18600}, {11040, 18600},
                             {2760, 19680}, {11040, 19680}, {4320, 20520}, {9240, 20520}};
    for (int i = 0; i < 9; ++i) {
        Text3[i] = PlaceTextBox(page, QStringLiteral("Text3"), i, t3[i][0], t3[i][1], 855, 390);
        SetBackColor(Text3[i], QColor(255, 192, 255));
        Text3[i]->setAlignment(Qt::AlignCenter);
        // textEdited fires for the user's typing but not for setText, so filling or restoring the
        // red boxes from code does not come back into Text3_Change.
        connect(Text3[i], &QLineEdit::textEdited, this, [this, i] { Text3_Change(i); });
    }
    // Entry 0 only fills the place of the missing Text2[0], so that k indexes both arrays.
    const double t2[8][2] = {{0, 0}, {5640, 18240}, {7920, 18240}, {4800, 19080}, {7320, 19080},
                             {9720, 19080}, {5520, 19920}, {7920, 19920}};
    const double l3[7][2] = {{5880, 17880}, {8160, 17880}, {5640 + 500, 19140}, {8160, 19140},
                             {10560, 19140}, {5760, 20280}, {8160, 20280}};
    for (int k = 1; k <= 7; ++k) {
        Text2[k] = PlaceTextBox(page, QStringLiteral("Text2"), k, t2[k][0], t2[k][1], 735, 390);
        SetBackColor(Text2[k], QColor(128, 255, 128));
        Text2[k]->setAlignment(Qt::AlignCenter);
    }
    for (int k = 0; k < 7; ++k) {
        Label3[k] = PlaceLabel(page, QStringLiteral("Label3"), k, QStringLiteral("x%1").arg(k + 1), l3[k][0], l3[k][1]);
        QFont f = Label3[k]->font();
        f.setItalic(true);
        f.setPointSizeF(10);
        Label3[k]->setFont(f);
        Label3[k]->adjustSize();
    }
    // The labels beside the boxes stand just right of them.
    for (int k = 0; k < 7; ++k) {
        // Labels count from 0 and green boxes from 1: Label3[0], "x1", goes beside Text2[1].
        QLineEdit* box = Text2[k + 1];
        MoveTw(Label3[k], LeftTw(box) + WidthTw(box) + 30, TopTw(box) + 30);
    }
    Q_UNUSED(ole2);

    // Question (3): the augmented matrix; the transpose's "T" stands raised
    // right after the vector.
    flow.moveTo(600, 21360);
    flow.place({words(16, QStringLiteral("（3）建立线性方程组，并将方程组写成矩阵形式 AX = b,若 X =(x1,x2,x3,x4,x5,x6,x7)"))});
    // The flow made this label, so it is looked up by its control name. Its measured right edge is
    // where the raised "T" starts.
    QLabel* vector = page->findChild<QLabel*>(ControlName(QStringLiteral("Label1"), 16));
    auto* sup = PlaceLabel(page, QStringLiteral("Label1"), 23, QStringLiteral("T"), LeftTw(vector) + WidthTw(vector), 21260);
    QFont small = sup->font();
    small.setPointSizeF(8);
    sup->setFont(small);
    sup->adjustSize();
    // The sentence goes on 40 twips after the "T", back on the line's own height of 21360, while
    // the "T" stands 100 twips higher.
    flow.moveTo(LeftTw(sup) + WidthTw(sup) + 40, 21360);
    flow.place({words(18, QStringLiteral("，则方程组的增广矩阵 "))});
    Label1[17] = PlaceLabel(page, QStringLiteral("Label1"), 17, QStringLiteral("T"), 4440 + 960 * 7, 22080 + 600);
    Label1[17]->hide();

    auto* ole30 = PlaceFormula(page, QStringLiteral("OLE3"), 0, QStringLiteral("B = (A, b) ="), 1600, 23500);
    auto* open0 = new TallParen(true, page);
    SetGeometryTw(open0, 4440 - 300, 21960, 240, 3600);
    MoveTw(ole30, 4440 - 300 - WidthTw(ole30) - 60, 21960 + 1800 - HeightTw(ole30) / 2);
    auto* ole31 = new TallParen(false, page);
    SetControlName(ole31, QStringLiteral("OLE3"), 1);
    SetGeometryTw(ole31, 4440 + 960 * 7 + 855 + 60, 21960, 240, 3600);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 8; ++j) {
            // Row by row, eight to a row: row 2, column 3 is box 10. Mark rebuilds the matrix from
            // the same order.
            int idx = (i - 1) * 8 + j - 1;
            Text4[idx] = PlaceTextBox(page, QStringLiteral("Text4"), idx, 4440 + 960 * (j - 1), 22080 + 600 * (i - 1), 855, 390);
        }
    // The bar between A and b.
    auto* bar = new QWidget(page);
    FillBackground(bar, Qt::black);
    // Column 7 ends at 11055 and column 8 starts at 11160, so the bar at 11100 stands in the gap
    // between them.
    SetGeometryTw(bar, 4440 + 960 * 7 - 60, 22020, 20, 3420);

    flow.moveTo(600, 25800);
    flow.place({words(19, QStringLiteral("（4）根据建立的线性方程组判断已记录的9个数据是否有误，若无误，则在绿色的输入框中输入适当的数据，使每个路口")),
                R::Break(),
                words(20, QStringLiteral("的车流量达到平衡；若有误，则先修改红色输入框中的数据（最多修改3个），然后在绿色的输入框中输入适当的数据，使每")),
                R::Break(), words(21, QStringLiteral("个路口的车流量达到平衡。")), R::Break(),
                words(22, QStringLiteral("（5）在数据无误或原记录数据有误但修改正确后，你所建立的线性方程组的通解为"))});
    // Runs after the last flow.place, when all 24 labels exist under their names; most of them
    // were made by the flow and are not yet in the array.
    for (int i = 0; i < 24; ++i) Label1[i] = page->findChild<QLabel*>(ControlName(QStringLiteral("Label1"), i));

    // Question (5): x = c1 (.) + c2 (.) + (.)
    const double vecTop = 27720, vecH = 480 * 6 + 390;
    const double cols[3] = {6120, 8040, 9720};
    for (int c = 0; c < 3; ++c)
        for (int r = 1; r <= 7; ++r) {
            // The three vectors follow the 48 matrix boxes, seven entries each: they start at 48,
            // 55 and 62. The first two are marked as the basis, the third as the particular
            // solution.
            int idx = 48 + c * 7 + r - 1;
            Text4[idx] = PlaceTextBox(page, QStringLiteral("Text4"), idx, cols[c], vecTop + 480 * (r - 1), 855, 390);
        }
    auto* ole33 = PlaceFormula(page, QStringLiteral("OLE3"), 3,
                               QStringLiteral("\\pmat{x_{1} \\\\ x_{2} \\\\ x_{3} \\\\ x_{4} \\\\ x_{5} \\\\ x_{6} \\\\ x_{7}} = c_{1}"), 2400,
                               vecTop);
    MoveTw(ole33, cols[0] - 300 - WidthTw(ole33) - 40, vecTop + vecH / 2 - HeightTw(ole33) / 2);
    auto paren = [&](bool open, double leftTw) {
        auto* p = new TallParen(open, page);
        SetGeometryTw(p, leftTw, vecTop - 60, 240, vecH + 120);
        return p;
    };
    paren(true, cols[0] - 300);
    paren(false, cols[0] + 855 + 60);
    auto* ole35 = PlaceFormula(page, QStringLiteral("OLE3"), 5, QStringLiteral("+ c_{2}"), cols[0] + 855 + 330, vecTop);
    MoveTw(ole35, LeftTw(ole35), vecTop + vecH / 2 - HeightTw(ole35) / 2);
    paren(true, cols[1] - 300);
    paren(false, cols[1] + 855 + 60);
    auto* ole37 = PlaceFormula(page, QStringLiteral("OLE3"), 7, QStringLiteral("+"), cols[1] + 855 + 330, vecTop);
    MoveTw(ole37, LeftTw(ole37), vecTop + vecH / 2 - HeightTw(ole37) / 2);
    paren(true, cols[2] - 300);
    auto* ole34 = paren(false, cols[2] + 855 + 60);
    SetControlName(ole34, QStringLiteral("OLE3"), 4);

    document(page, QStringLiteral("OLE4"), content(QStringLiteral("ole4.html")), 600, 31200, std::min(13935.0, pageW));

    // Only here are all 69 pointers set (48 for the matrix, 21 for the vectors), so the loop needs
    // no null check.
    for (auto* t : Text4) {
        SetBackColor(t, kBoxColor);
        t->setAlignment(Qt::AlignCenter);
    }
    new EnterKeys(Boxes(Text4), InOrder(false), {.lineEnds = true}, this);
}

QStringList Frmfangchengzu::redTexts() const
{
    QStringList t;
    for (auto* b : Text3) t << b->text();
    return t;
}

// Starts a fresh attempt: wipes answers, colours and score, draws new flows and rebuilds the
// reference. The steps from GenerateFlows on depend on each other in this order.
void Frmfangchengzu::Command1_Click()
{
    Reseed();
    StampStartTime();
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    Command3->setEnabled(true);
    Picture2->hide();
    for (auto* t : Text1) { SetBackColor(t, kBoxColor); t->clear(); }
    for (int k = 1; k <= 7; ++k) { SetBackColor(Text2[k], kGreen); Text2[k]->clear(); }
    for (auto* t : Text4) { SetBackColor(t, kBoxColor); t->clear(); }
    flow0 = linsys::GenerateFlows();
    for (int i = 0; i < 9; ++i) Text3[i]->setText(GeneralText(flow0[i]));
    // The reference is read back from the red boxes, so these must hold the new flows first.
    refB = linsys::BuildReference(redTexts());
    generated = true;
    SetCaption(Label5[6], QString());
}

// The index is ignored, since the limit concerns all nine boxes together. A flow typed back to its
// first value no longer counts as changed, while an emptied box or one that holds no number does.
void Frmfangchengzu::Text3_Change(int)
{
    if (!generated) return;
    if (linsys::CountChangedFlows(redTexts(), flow0) > 3) {
        // When MsgBoxAlive returns false, the handler leaves without touching any member of the
        // sheet.
        if (!MsgBoxAlive(QStringLiteral("您修改的数据已超过3个，请重新修改！！"), this)) return;
        // All nine flows go back to the drawn ones, the three permitted changes included.
        for (int k = 0; k < 9; ++k) Text3[k]->setText(SignedText(flow0[k]));
    }
    // Only the right-hand sides depend on the flows. With 300 in box 0 and 250 in box 3, the first
    // row ends in 550.
    linsys::ApplyLastColumn(refB, redTexts());
}

void Frmfangchengzu::Command2_Click()
{
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    // Everything is painted as wrong first, and the flags from Mark then repaint what passed, so
    // an unanswered item stays red.
    for (auto* t : Text1) SetBackColor(t, kWrongRed);
    for (int k = 1; k <= 7; ++k) SetBackColor(Text2[k], kWrongRed);
    for (auto* t : Text4) SetBackColor(t, kWrongRed);

    linsys::Answers a;
    for (auto* t : Text1) a.text1 << t->text();
    // An empty entry for index 0 keeps text2 in step with Text2, as Mark asks for entries 1 to 7.
    a.text2 << QString();
    for (int k = 1; k <= 7; ++k) a.text2 << Text2[k]->text();
    a.text3 = redTexts();
    for (auto* t : Text4) a.text4 << t->text();
    const linsys::Marks m = linsys::Mark(a, refB);
    // refB is now in reduced form; the next Command1_Click builds a new one before submitting is
    // possible again.
    refB = m.reducedReference;

    for (int i = 0; i < 10; ++i) {
        if (m.green1[i]) SetBackColor(Text1[i], kRightGreen);
        // White marks the amounts of question (2), boxes 5 to 7, which do not apply once the
        // student has answered that no mix exists.
        if (m.white1[i]) SetBackColor(Text1[i], kWhite);
    }
    // The six crossings are judged as a whole, so the seven green boxes pass or fail together.
    if (m.balance)
        for (int k = 1; k <= 7; ++k) SetBackColor(Text2[k], kRightGreen);
    auto greenRange = [&](bool on, int from, int to) {
        if (on)
            for (int i = from; i <= to; ++i) SetBackColor(Text4[i], kRightGreen);
    };
    greenRange(m.matrix, 0, 47);
    greenRange(m.basis, 48, 61);
    greenRange(m.particular, 62, 68);
    // Full marks are 10 and 10 for the diet questions, 30 for the balance, 20 for the matrix, 20
    // for the basis and 10 for the particular solution, 100 in all.
    SetCaption(Label5[6], SignedText(m.score));
    CloseConn();
}

// The name must match the one the calculator window is registered under; the compiler cannot check
// it.
void Frmfangchengzu::Command3_Click() { ShowFormByName(QStringLiteral("Frmfangchengqiujie")); }

// The page moves up as the value grows: 0 puts its top at 800 twips, 5000 at -4200. The
// constructor passes the same 800 to fitPageToScreen.
void Frmfangchengzu::onScroll(int value) { setFrameTopTw(800 - value); }

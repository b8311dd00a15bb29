/*
 * Builds a scrolling sheet of seven Markov chain tasks, fills it with generated numbers and marks
 * what is typed into it. The constructor lays out the header, then the page from top to bottom,
 * where one task's end gives the next one's start, and leaves a cover over it all. Generating
 * lifts the cover and writes the numbers into labels. Those labels are the only store of the
 * exercise: submitting reads them back and hands them to the marking with the typed texts. Text1
 * and Labdata are therefore shared by layout, generation and marking, and their indices must agree
 * in all three.
 */
#include "experiments/markov/frmmaerkefu.h"

#include "experiments/markov/markov_page.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/colours.h"
#include "shell/ui/enterkeys.h"
#include "shell/ui/forms.h"
#include "shell/ui/textflow.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>

using namespace markov;

namespace {

// These sizes are in twips. A cell is 100 wider than a standard box and a row 45 higher, which
// gives the gaps inside a grid.
constexpr double kRow = 420;    // rows of a grid
constexpr double kCell = 1000;  // columns of a grid
constexpr double kBoxW = 900;
constexpr double kBoxH = 375;
// Left edge of the lines under a task's first one. The flowing tasks start at 600, so they reach
// it with a break indented by kIndent - 600 = 480.
constexpr double kIndent = 1080;
// The answer boxes show a probability with five decimals whole.
const QString kWidestAnswer = QStringLiteral("0.12345");

// Reads a text from the program's built-in resources as UTF-8. A name that can't be opened gives
// an empty string, so the document shows no text and no error is raised.
QString Content(const QString& name)
{
    QFile f(QStringLiteral(":/content/markov/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A read-only rich-text document as tall as its text at the given width.
QLabel* Document(QWidget* parent, const QString& name, const QString& html, double leftTw, double topTw,
                 double widthTw)
{
    auto* l = new QLabel(parent);
    SetControlName(l, name);
    l->setFont(PageFont());
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    l->setText(html);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setFixedWidth(Tw(widthTw));
    // The height for a width depends on font, format, wrapping and text, so all four are set
    // before it is asked for.
    l->setFixedHeight(l->heightForWidth(Tw(widthTw)));
    MoveTw(l, leftTw, topTw);
    return l;
}

// Lays widgets side by side from leftTw, each centred on the band; returns the right edge.
double Line(double leftTw, double bandTop, double bandH, std::initializer_list<std::pair<QWidget*, double>> items)
{
    // The gap is added before its widget, so the result is the last widget's right edge with no
    // trailing space. Starting at 1000, a gap of 50 and a width of 200 return 1250.
    for (auto [w, gap] : items) {
        leftTw += gap;
        MoveTw(w, leftTw, bandTop);
        CentreOn(w, bandTop, bandH);
        leftTw += WidthTw(w);
    }
    return leftTw;
}

}  // namespace

// The order of the steps matters. Picture1 is sized before the things measured from it, Frame1 has
// its width before buildPage derives the text width from it, and Frame4 exists before buildPage
// puts the thinking questions in it. The header and page builders also set the button, label and
// box pointers used further down.
Frmmaerkefu::Frmmaerkefu(QWidget* parent) : TaskSheet(QStringLiteral("Frmmaerkefu"), QStringLiteral("马尔可夫链"), parent)
{
    // Top left, one screen wide, twice the screen's height (held to the screen).
    SetWindowRectTw(this, 0, 0, ScreenWidthTw(), 2 * ScreenHeightTw());
    // Read back from the window because it may have come out smaller than the size asked for; the
    // layout below follows the real size.
    const double winW = WidthTw(this), winH = HeightTw(this);

    SetGeometryTw(Picture1, 20, 0, winW - 120, 975);
    buildHeader();

    // Three window heights is only a starting height. buildPage makes the frame taller if the
    // tasks need more.
    SetGeometryTw(Frame1, 20, HeightTw(Picture1) + TopTw(Picture1) + 40, winW, 3 * winH);
    Frame1->setBackground(kPageColor);
    Frame4 = new QWidget(this);
    SetControlName(Frame4, QStringLiteral("Frame4"));
    FillBackground(Frame4, kPageColor);
    buildPage();

    VScroll1->setFixedWidth(17);
    SetGeometryTw(VScroll1, winW - WidthTw(VScroll1) - 140, HeightTw(Picture1) + TopTw(Picture1), WidthTw(VScroll1),
                  winH - HeightTw(Picture1) - 1130);
    // Signals are held back so that setting the range sends out no value change while the page is
    // still being laid out.
    VScroll1->blockSignals(true);
    VScroll1->setup(0, 32767, 100, 300, 200);
    VScroll1->blockSignals(false);
    // The cover reaches the window's bottom, so no strip of the page shows under it.
    const double coverTop = HeightTw(Picture1) + TopTw(Picture1) - 40;
    SetGeometryTw(Picture2, LeftTw(Picture1), coverTop, ScreenWidthTw(),
                  std::max(ScreenHeightTw() - HeightTw(Picture1) - 1000, winH - coverTop));
    // Uses yoffset, so it must come after buildPage. onScroll repeats the same formula.
    MoveTw(Frame4, LeftTw(Frame1), TopTw(Frame1) + HeightTw(Frame1) - yoffset);

    // Until an exercise has been generated there is nothing to submit, so generating is the only
    // button open.
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    SetCaption(Label5[6], QString());
    // These loops go through every entry, so buildPage must have made them all: Labdata 0 to 56
    // and Text1 0 to 42.
    for (auto* l : Labdata) l->clear();
    for (auto* t : Text1) t->clear();
    LabJD[0]->hide();
    LabJD[1]->hide();
    ShowLogin(LblName, LblClass);

    // The widget raised last lies on top. The page and questions thus slide under the header, and
    // the cover hides the scroll bar as well until Command1_Click removes it.
    Frame4->raise();
    VScroll1->raise();
    Picture2->raise();
    Picture1->raise();
}

void Frmmaerkefu::buildHeader()
{
    // The widgets are handed out by position, so this list has to keep the order in which
    // ShortBarRows describes them.
    BuildHeader(Picture1, ShortBarRows())
        .take(Label5[7], LblClass, Label5[4], LblName, Command1, Command2, Command3, Label4_41, Label5[6]);
    connect(Command1, &QPushButton::clicked, this, &Frmmaerkefu::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frmmaerkefu::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Frmmaerkefu::Command3_Click);
}

// Passes a running top in twips from block to block; each task builder returns where the next
// block may start. The total height is known only at the end, and the frame sizes are settled from
// it there.
void Frmmaerkefu::buildPage()
{
    QWidget* page = Frame1;
    // Text starts at 600, so its right edge is the smaller of 14400 and the page width less 1100.
    // A page 16000 wide gives 14400 - 600 = 13800. buildTasks5to7 uses the same right edge.
    const double docW = std::min(WidthTw(page) - 1100, 14400.0) - 600;
    QLabel* ole1 = Document(page, QStringLiteral("OLE1"), Content(QStringLiteral("ole1.html")), 600, 300, docW);

    double top = buildTasks1to4(TopTw(ole1) + HeightTw(ole1) + 240);
    top = buildTasks5to7(top);

    for (int i = 0; i < 2; ++i) {
        // These two stay hidden and carry text from generating to marking, through showExercise
        // and pageCaptions.
        LabJD[i] = PlaceLabel(page, QStringLiteral("LabJD"), i, QString(), 0, 0);
        LabJD[i]->hide();
    }
    // Enter or a line feed moves on to the next answer box; the key stops there.
    new EnterKeys(Boxes(Text1), InOrder(false), {.lineEnds = true, .eatKey = true}, this);

    // The page must hold every task; Frame4 with the thinking questions stands
    // directly under the last one and moves with the page.
    const double contentBottom = top + 240;
    if (HeightTw(page) < contentBottom) page->resize(page->width(), Tw(contentBottom));
    // The unused height below the tasks. With a page of 30000 and content ending at 26000 it is
    // 4000, and Frame4 stands that far above the page's bottom edge. When the page had to grow it
    // is about 0.
    yoffset = int(HeightTw(page) - contentBottom);

    QLabel* ole3 = Document(Frame4, QStringLiteral("OLE3"), Content(QStringLiteral("ole3.html")), 600, 120, docW);
    // At the scroll bar's end the questions' frame still reaches the window's bottom.
    const double lowestTop = 800 - 32767 + contentBottom;
    // With the bar at 32767 the page's top is at 800 - 32767 = -31967. Content ending at 40000
    // then puts the questions at 8033, so a window 12000 high needs at least 3967 twips of frame
    // below that point.
    Frame4->resize(page->width(), std::max(ole3->height() + Tw(1200), Tw(HeightTw(this) - lowestTop)));
}

// Gives each task its own frame across the page and places controls inside it by frame
// coordinates, left to right, since each piece starts from the right end of the one before.
// Returns the top for task 5.
double Frmmaerkefu::buildTasks1to4(double top)
{
    const QFont bold = BoldPageFont();
    const QFont small = BoldPageFont(9);
    const QFont formula = PageFont();
    auto frame = [&](int k, double t) {
        FramT[k] = new QWidget(Frame1);
        SetControlName(FramT[k], QStringLiteral("FramT"), k);
        // The height of 10 is a placeholder; finish sets the real one when the task's last row is
        // known.
        FramT[k]->setGeometry(0, Tw(t), Frame1->width(), 10);
        return FramT[k];
    };
    auto data = [&](QWidget* parent, int i) {
        // Created at 0, 0 because FrameGrid moves the label to its cell.
        Labdata[i] = PlaceLabel(parent, QStringLiteral("Labdata"), i, QString(), 0, 0, kBoxW, kBoxH);
        Labdata[i]->setFont(bold);
        Labdata[i]->setAlignment(Qt::AlignCenter);
        Labdata[i]->setWordWrap(false);
        SetForeColor(Labdata[i], kHeadingBlue);
        return static_cast<QWidget*>(Labdata[i]);
    };
    const double boxW = BoxWidthFor(bold, kWidestAnswer, kBoxW);
    // Keeps the usual 100 twips between boxes when they are widened for five decimals: a box of
    // 960 gets a cell of 1060.
    const double boxCell = boxW + kCell - kBoxW;
    auto box = [&](QWidget* parent, int i, double w) {
        Text1[i] = PlaceTextBox(parent, QStringLiteral("Text1"), i, 0, 0, w, kBoxH);
        Text1[i]->setFont(bold);
        Text1[i]->setAlignment(Qt::AlignCenter);
        SetBackColor(Text1[i], kBoxColor);
        return static_cast<QWidget*>(Text1[i]);
    };
    auto cells = [&](auto make, QWidget* parent, int first, int n) {
        QList<QWidget*> list;
        // Makes n controls with consecutive indices and lists them in that order, so first = 9 and
        // n = 9 give Labdata 9 to 17.
        for (int i = first; i < first + n; ++i) list << make(parent, i);
        return list;
    };
    auto dataCells = [&](QWidget* p, int first, int n) { return cells(data, p, first, n); };
    auto boxCells = [&](QWidget* p, int first, int n) {
        // The box maker takes a width as well, so it is wrapped to fit the two arguments that
        // cells passes.
        return cells([&](QWidget* pp, int i) { return box(pp, i, boxW); }, p, first, n);
    };
    const double gridH = 3 * kRow;
    auto finish = [&](QWidget* f, double bottom) {
        f->resize(f->width(), Tw(bottom));
        // Turns the frame's inner bottom into the next task's top on the page, with 360 of space.
        // A task 1260 high puts the next one 1620 further down.
        return TopTw(f) + bottom + 360;
    };

    // The words beside the grids are captions Label1(i), each standing whole;
    // one with a gap stands that far clear of what is on either side of it.
    RowKit kit;
    kit.wordsFont = bold;
    kit.control = [&](const RowItem& c, QWidget* parent) { return box(parent, c.index, c.widthTw); };
    using R = RowItem;
    auto caption = [](int i, const QString& s, double gapTw = 0) {
        // The name and index matter beyond this row: the end of the method finds the captions
        // again by them.
        return R::Words(s, R::After, gapTw).named(QStringLiteral("Label1"), i);
    };
    // A row from leftTw on, centred on the band; returns its right end.
    auto row = [&](QWidget* f, double leftTw, double bandTop, double bandH, const QList<RowItem>& items) {
        // The right limit is the largest double, so a row never wraps however long its words are.
        TextFlow line(f, kit, leftTw, std::numeric_limits<double>::max(), bandTop, bandH);
        line.place(items);
        return line.x();
    };
    // The pieces between the grids of tasks 3 and 4: a comma, a symbol in the
    // formula font, and the small exponent label that generate fills in.
    auto comma = [&](QWidget* f, double leftTw, double bandTop) {
        auto* l = new QLabel(QStringLiteral("，"), f);
        l->setFont(bold);
        l->adjustSize();
        return Line(leftTw, bandTop, gridH, {{l, 0}});
    };
    auto symbol = [&](QWidget* f, const QString& s, double leftTw, double bandTop) {
        auto* v = new FormulaView(s, f);
        v->setFont(formula);
        v->resize(v->sizeHint());
        return Line(leftTw, bandTop, gridH, {{v, 0}});
    };
    auto exponent = [&](QWidget* f, int i, double leftTw, double topTw) {
        QLabel* l = TextLabel(f, QStringLiteral("Label1"), i, QString(), small);
        MoveTw(l, leftTw, topTw);
        // The label is still empty here, so its width can't come from its text; 420 twips are
        // reserved for what showExercise writes later.
        l->setFixedWidth(Tw(420));
        l->setProperty("autoSize", false);
    };
    // The 0/1 box of tasks 1 and 2 stands further off its question.
    auto yesNoBox = [](int i) {
        R b = R::Answer(QStringLiteral("Text1"), i, 0, 0, 600);
        b.gapTw = 60;
        return b;
    };
    const QString ole2 = QStringLiteral("OLE2");
    const QString P = QStringLiteral("P ="), equals = QStringLiteral("=");

    // Tasks 1 and 2: is P stochastic, is it regular.
    struct YesNo {
        // k is the index in FramT; lead, judge, p and ask are Label1 indices; dataFirst is the
        // first of nine Labdata cells; box is the Text1 index; frame numbers the grid. The indices
        // identify controls and say nothing of position: task 2 reads 7, 6, 5, 4 from left to
        // right.
        int k, lead, judge, p, ask, dataFirst, box, frame;
        QString leadText, askText;
    };
    const YesNo yesNo[2] = {{0, 0, 1, 2, 3, 0, 0, 0, QStringLiteral("1.设"),
                             QStringLiteral("是否是随机矩阵(用0表示不是，1表示是)")},
                            {1, 7, 6, 5, 4, 9, 1, 1, QStringLiteral("2.设"),
                             QStringLiteral("是否是正则随机矩阵(用0表示不是，1表示是)")}};
    for (const YesNo& t : yesNo) {
        QWidget* f = frame(t.k, top);
        const double x = row(f, 600, 0, gridH, {caption(t.lead, t.leadText)});
        const double right = FrameGrid(f, ole2, t.frame, P, dataCells(f, t.dataFirst, 9), 3, 3, x + 60, 0, kCell, kRow,
                                       formula);
        // The band from 420 to 840 is the middle one of the matrix's three rows, so the question
        // stands level with its centre.
        row(f, right + 120, kRow, kRow,
            {caption(t.judge, QStringLiteral("，判别")), caption(t.p, QStringLiteral("P"), 40),
             caption(t.ask, t.askText), yesNoBox(t.box)});
        top = finish(f, gridH);
    }

    // Task 3: steady state, a high power, and what comparing them shows.
    {
        QWidget* f = frame(2, top);
        double x = row(f, 600, 0, gridH, {caption(8, QStringLiteral("3.设"))});
        x = FrameGrid(f, ole2, 2, P, dataCells(f, 18, 9), 3, 3, x + 60, 0, kCell, kRow, formula);
        row(f, x + 120, kRow, kRow,
            {caption(9, QStringLiteral("，则")), caption(10, QStringLiteral("P"), 40),
             caption(11, QStringLiteral("的稳态向量"))});
        const double t2 = gridH + 240;
        // The answers here are Text1 2 to 4 for the steady vector, 5 to 13 for the power of P and
        // 14 for the conclusion.
        x = FrameGrid(f, ole2, 3, QStringLiteral("q ="), boxCells(f, 2, 3), 3, 1, kIndent, t2, boxCell, kRow, formula);
        x = symbol(f, QStringLiteral("P"), comma(f, x + 60, t2) + 240, t2);
        // Sits above the grid's middle line, as an exponent. It starts 20 to the right of P and is
        // 420 wide, which is why the next grid begins at x + 440; change these three numbers
        // together.
        exponent(f, 12, x + 20, t2 + kRow - 60);
        FrameGrid(f, ole2, 4, equals, boxCells(f, 5, 9), 3, 3, x + 440, t2, boxCell, kRow, formula);
        const double t3 = t2 + gridH + 240;
        row(f, kIndent, t3, kRow,
            {caption(15, QStringLiteral("比较稳态向量与")), caption(14, QStringLiteral("P"), 40),
             caption(13, QStringLiteral("的幂，由此你能得出什么结论："))});
        // This box takes a sentence, so it is 10500 wide and keeps its text at the left instead of
        // centring it.
        Text1[14] = PlaceTextBox(f, QStringLiteral("Text1"), 14, kIndent, t3 + kRow + 60, 10500, kBoxH);
        Text1[14]->setFont(bold);
        SetBackColor(Text1[14], kBoxColor);
        top = finish(f, t3 + kRow + 60 + kBoxH);
    }

    // Task 4: a state vector many steps on.
    {
        QWidget* f = frame(3, top);
        double x = row(f, 600, 0, gridH, {caption(23, QStringLiteral("4.设"))});
        x = FrameGrid(f, ole2, 7, P, dataCells(f, 27, 9), 3, 3, x + 60, 0, kCell, kRow, formula);
        x = comma(f, x + 60, 0);
        FrameGrid(f, ole2, 5, QStringLiteral("x_{0} ="), dataCells(f, 36, 3), 3, 1, x + 180, 0, kCell, kRow, formula);
        const double t2 = gridH + 240;
        x = row(f, kIndent, t2, gridH,
                {caption(16, QStringLiteral("考虑一个系统，它的状态由马尔可夫链描述，则状态向量"))});
        x = symbol(f, QStringLiteral("x"), x + 120, t2);
        // Here the label goes 20 below the middle of the grid (1.5 rows down), so it reads as an
        // index of x, not as a power.
        exponent(f, 19, x + 10, t2 + 1.5 * kRow + 20);
        FrameGrid(f, ole2, 6, equals, boxCells(f, 15, 3), 3, 1, x + 440, t2, boxCell, kRow, formula);
        const double t3 = t2 + gridH + 240;
        row(f, kIndent, t3, kRow, {caption(17, QStringLiteral("在实验区中验证，该系统的长期行为与初始状态无关。"))});
        top = finish(f, t3 + kRow);
    }
    // The search goes down into the task frames. No caption here has index 18, 20, 21 or 22, so
    // those entries become null; test an entry before using it by a loop. Marking and generating
    // need only 12 and 19.
    for (int i = 0; i < 24; ++i) Label1[i] = Frame1->findChild<QLabel*>(ControlName(QStringLiteral("Label1"), i));
    return top;
}

// Unlike the first four tasks, these are running text that wraps at the right edge, with the
// numbers and boxes set in the sentences as items of the flow. Grids are placed beside the flow,
// which has to be moved past them by hand.
double Frmmaerkefu::buildTasks5to7(double top)
{
    const QFont bold = BoldPageFont();
    const QFont formula = PageFont();
    const double right = std::min(WidthTw(Frame1) - 1100, 14400.0);
    const double boxW = BoxWidthFor(bold, kWidestAnswer, kBoxW);
    const double boxCell = boxW + kCell - kBoxW;
    auto box = [&](QWidget* parent, int i) {
        Text1[i] = PlaceTextBox(parent, QStringLiteral("Text1"), i, 0, 0, boxW, kBoxH);
        Text1[i]->setFont(bold);
        Text1[i]->setAlignment(Qt::AlignCenter);
        SetBackColor(Text1[i], kBoxColor);
        return static_cast<QWidget*>(Text1[i]);
    };
    RowKit kit;
    kit.wordsFont = bold;
    kit.control = [&](const RowItem& c, QWidget* parent) -> QWidget* {
        // Answer items become Text1 boxes; any other control item becomes a Labdata label of the
        // width it asks for.
        if (c.kind == RowItem::AnswerBox) return box(parent, c.index);
        QLabel* l = Labdata[c.index] = PlaceLabel(parent, c.name, c.index, QString(), 0, 0, c.widthTw, kBoxH);
        l->setFont(bold);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(false);
        SetForeColor(l, kHeadingBlue);
        return l;
    };
    using R = RowItem;
    auto say = [](const char* words) { return R::Words(QString::fromUtf8(words)); };
    // At 540 these are narrower than the 900 of a matrix cell, so that a percentage doesn't tear a
    // hole in the sentence.
    auto data = [](int i) { return R::Data(QStringLiteral("Labdata"), i, 0, 0, 540); };
    auto answer = [&](int i) { return R::Answer(QStringLiteral("Text1"), i, 0, 0, boxW); };
    // The matrices stand on their own lines, indented from the margin.
    const R matrixLine = R::Break(kIndent - 600, 60);
    const R br = R::Break();

    // Each task's text is a document in its frame: a page-wide widget that the
    // text, the generated numbers and the answer boxes flow over.
    auto document = [&](int k, int ole) {
        FramT[k] = new QWidget(Frame1);
        SetControlName(FramT[k], QStringLiteral("FramT"), k);
        // Reads the running top, which close moves on. A task must be closed before the next
        // document is made, or both would start at the same height.
        FramT[k]->setGeometry(0, Tw(top), Frame1->width(), 10);
        auto* doc = new QWidget(FramT[k]);
        SetControlName(doc, QStringLiteral("OLE2"), ole);
        doc->setGeometry(0, 0, Frame1->width(), 10);
        return doc;
    };
    // A grid of answer boxes at the flow's place; after it the text goes on
    // under its rows.
    auto grid = [&](TextFlow& f, QWidget* doc, const QString& prefix, int first, int rows, int cols) {
        QList<QWidget*> cells;
        for (int i = first; i < first + rows * cols; ++i) cells << box(doc, i);
        // Starts at the flow's present place and returns the grid's right edge, but leaves the
        // flow where it was. The caller must follow with moveTo or underGrid, or the text would
        // run over the boxes.
        return FrameGrid(doc, QString(), -1, prefix, cells, rows, cols, f.x(), f.y(), boxCell, kRow, formula);
    };
    // The extra space grows by one kRow per grid row: two rows give 420, three give 840.
    auto underGrid = [](int rows) { return R::Break(0, rows * kRow - 480 + 60); };
    auto close = [&](int k, QWidget* doc, const TextFlow& f) {
        // Document and frame both get the flow's height, as a child is clipped to its parent.
        doc->resize(doc->width(), Tw(f.bottom()));
        FramT[k]->resize(FramT[k]->width(), Tw(f.bottom()));
        top += f.bottom() + 360;
    };

    // Task 5: news and music listeners.
    {
        QWidget* doc = document(4, 8);
        TextFlow f(doc, kit, 600, right, 0);
        f.place({say("5. 某城市有一家新闻台和一家音乐台。调查表明，每次插播广告时，收听新闻台的听众中有"), data(39),
                 say("%继续收听新闻台，"), data(40), say("%转到音乐台；收听音乐台的听众中有"), data(41),
                 say("%转到新闻台，"), data(42),
                 say("%继续收听音乐台。假设上午8:15所有听众都在收听新闻台，8:30和9:00各插播一次广告。"), br,
                 say("1) 以收听新闻台为状态1、收听音乐台为状态2，写出这个马尔可夫链的随机矩阵P和初始状态向量x0（用小数表示）："),
                 matrixLine});
        // Moves the flow 240 past the matrix so that the start vector stands on the same line. One
        // underGrid(2) then clears both grids, as both have two rows.
        f.moveTo(grid(f, doc, QStringLiteral("P ="), 18, 2, 2) + 240, f.y());
        grid(f, doc, QStringLiteral("，\\; x_{0} ="), 22, 2, 1);
        // By 9:25 both adverts have run, so this asks for two steps of the chain. The percent sign
        // follows the box, so the answer is a percentage, while the matrix above is in decimals.
        f.place({underGrid(2), say("2) 到上午9:25时，收听音乐台的听众占全体听众的"), answer(24), say("%。")});
        close(4, doc, f);
    }

    // Task 6: healthy and ill students.
    {
        QWidget* doc = document(5, 9);
        TextFlow f(doc, kit, 600, right, 0);
        f.place({say("6. 某校学生的健康状况分为健康和生病两种。观察表明，今天健康的学生明天仍健康的占"), data(43),
                 say("%，今天生病的学生明天仍生病的占"), data(44), say("%。"), br,
                 say("1) 以健康为状态1、生病为状态2，写出这个马尔可夫链的随机矩阵（用小数表示）："), matrixLine});
        // Text1 25 to 28 hold the matrix; 29 and 30 take percentages, 31 a decimal.
        grid(f, doc, QStringLiteral("P ="), 25, 2, 2);
        f.place({underGrid(2), say("2) 若星期一有"), data(45), say("%的学生生病，则星期二有"), answer(29),
                 say("%的学生生病，星期三有"), answer(30), say("%的学生生病。"), br,
                 say("3) 一个星期一健康的学生，星期五仍健康的概率为"), answer(31), say("（用小数表示）。")});
        close(5, doc, f);
    }

    // Task 7: the weather of 澄沅.
    {
        QWidget* doc = document(6, 10);
        TextFlow f(doc, kit, 600, right, 0);
        // A good day lists all three chances, the other two days only good and medium. The third
        // is what is left of 100: 40% and 30% leave 30% for bad.
        f.place({say("7. 澄沅地区的天气分为好、中、差三种。据统计，若今天天气好，则明天天气好、中、差的概率分别为"),
                 data(46), say("%、"), data(47), say("%、"), data(48),
                 say("%；若今天天气中等，则明天天气好、中的概率分别为"), data(49), say("%、"), data(50),
                 say("%；若今天天气差，则明天天气好、中的概率分别为"), data(51), say("%、"), data(52), say("%。"), br,
                 say("1) 以好、中、差为状态1、2、3，写出这个马尔可夫链的随机矩阵（用小数表示）："), matrixLine});
        grid(f, doc, QStringLiteral("P ="), 32, 3, 3);
        f.place({underGrid(3), say("2) 若今天天气好的概率为"), data(53), say("%，天气中等的概率为"), data(54),
                 say("%，则明天天气差的概率为"), answer(41), say("（用小数表示）。"), br,
                 say("3) 若星期一的天气预报是：天气中等的概率为"), data(55), say("%，天气差的概率为"), data(56),
                 say("%，则星期六天气好的概率为"), answer(42), say("（用小数表示）。")});
        close(6, doc, f);
    }
    return top;
}

// Collects the exercise from the labels' texts, the counterpart of showExercise. A field added to
// one must be added to the other, or marking would not see what was generated. Label1[12] and
// Label1[19] must have been found by then.
Exercise Frmmaerkefu::pageCaptions() const
{
    Exercise e;
    for (int i = 0; i < kDataLabels; ++i) e.labdata[i] = Labdata[i]->text();
    e.labjd[0] = LabJD[0]->text();
    e.labjd[1] = LabJD[1]->text();
    e.label12 = Label1[12]->text();
    e.label19 = Label1[19]->text();
    return e;
}

void Frmmaerkefu::showExercise(const Exercise& e)
{
    for (int i = 0; i < kDataLabels; ++i) Labdata[i]->setText(e.labdata[i]);
    LabJD[0]->setText(e.labjd[0]);
    LabJD[1]->setText(e.labjd[1]);
    Label1[12]->setText(e.label12);
    Label1[19]->setText(e.label19);
}

void Frmmaerkefu::Command1_Click()
{
    Picture2->hide();
    // Generating stays closed until the work is submitted, so an exercise can't be replaced
    // halfway.
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    Command3->setEnabled(true);
    // Takes away the red and green of an earlier marking together with the old answers.
    for (auto* t : Text1) {
        SetBackColor(t, kBoxColor);
        t->clear();
    }
    SetCaption(Label5[6], QString());
    Reseed();
    StampStartTime();
    // No copy of the result is kept; from here on the labels hold the exercise.
    showExercise(Generate());
}

void Frmmaerkefu::Command2_Click()
{
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    // Everything turns red first and the passed boxes are then painted green, so an empty or wrong
    // box needs no case of its own.
    for (auto* t : Text1) SetBackColor(t, kRed);
    QStringList typed;
    // Collected in index order, so that typed[i], m.green[i] and Text1[i] mean the same box.
    for (auto* t : Text1) typed << t->text();
    const Marks m = Mark(typed, pageCaptions());
    for (int i = 0; i < kAnswerBoxes; ++i)
        if (m.green[i]) SetBackColor(Text1[i], kGreen);
    SetCaption(Label5[6], GeneralText(m.score));
}

// Opened by name, so this sheet needs no knowledge of the window's class; the name must match the
// registered one exactly.
void Frmmaerkefu::Command3_Click() { ShowFormByName(QStringLiteral("Frms7shiyanqu")); }

void Frmmaerkefu::onScroll(int value)
{
    // One step of the bar is one twip: a value of 3000 puts the page's top at -2200.
    setFrameTopTw(800 - value);
    // Reads the page's new top, so it has to follow the move. With a height of 30000 and a yoffset
    // of 4000, the top of -2200 puts the questions at 23800.
    MoveTw(Frame4, LeftTw(Frame1), HeightTw(Frame1) + TopTw(Frame1) - yoffset);
}

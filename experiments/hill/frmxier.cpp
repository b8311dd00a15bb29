/*
 * Lays out one tall page of the Hill cipher experiment in code, then runs its exercises through
 * button and text signals. The constructor builds the header and the page, then hides the page
 * under a cover until generate() draws a set of tasks. That set lives in exercises: setTask()
 * writes it and shows it, and submit() marks the typed answers against it, so the two must
 * alternate. The single-letter tools above those tasks work without exercises and guard their own
 * order by enabling and disabling buttons. An edited input goes through textChanged(), which
 * closes the steps that relied on the old value.
 */
#include "experiments/hill/frmxier.h"

#include "shell/ui/colours.h"
#include "shell/ui/brackets.h"
#include "shell/ui/pagerows.h"
#include "shell/ui/readingdoc.h"
#include "shell/ui/textflow.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>
#include <limits>

using namespace hill;

namespace {

// These lengths are in twips, like the page coordinates below; Tw() turns them into pixels where
// Qt is called directly.
constexpr double kLine = 375;       // height of a text box and of a line of the page
constexpr double kIndent = 840;     // left edge of the tasks' body
constexpr double kDocWidth = 12450; // the reading documents' width

QLabel* Text(QWidget* parent, const QString& name, int index, const QString& text, double left, double top,
             const QFont& font)
{
    QLabel* l = PlaceLabel(parent, name, index, text, left, top);
    l->setFont(font);
    // Callers place the next widget from this label's width, so it has to be measured again in its
    // final font.
    l->adjustSize();
    return l;
}

// A wrapped paragraph of a fixed width, as tall as its text.
QLabel* Paragraph(QWidget* parent, const QString& name, int index, const QString& text, double left, double top,
                  double width, const QFont& font)
{
    QLabel* l = PlaceLabel(parent, name, index, text, left, top, width, kLine);
    l->setFont(font);
    // The height depends on the font and on the width in pixels, so the font is set first.
    // buildThinking() stacks its questions by this height.
    l->setFixedHeight(l->heightForWidth(Tw(width)));
    return l;
}

// Puts a widget's vertical centre on the middle of the line that starts at topTw.
void CentreOnLine(QWidget* w, double topTw, double heightTw = kLine)
{
    // Only the vertical place changes, so a caller sets x first. The widget must already have its
    // final height, or the centre comes out wrong.
    w->move(w->x(), BandCentredTop(w, topTw, heightTw));
}

// Reads the widget as it stands, so it must already be moved and sized; the next widget on the
// line starts from this value.
double RightTw(const QWidget* w) { return LeftTw(w) + WidthTw(w); }

// Letter texts and their answers: every letter equally wide, so a text and
// the answer typed under it can be compared letter by letter.
QFont LetterFont()
{
    QFont f = BoldPageFont();
    f.setFamily(QStringLiteral("DejaVu Sans Mono"));
    // If the named family is not installed, the hint and the fixed pitch make Qt look for another
    // monospaced font, which keeps the letters comparable.
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    return f;
}

}  // namespace

Frmxier::Frmxier(QWidget* parent) : TaskSheet(QStringLiteral("Frmxier"), QStringLiteral("希尔密码"), parent)
{
    // The window covers the screen from its top left corner.
    SetWindowRectTw(this, 0, 0, ScreenWidthTw(), ScreenHeightTw());
    // The sizes are read back from the window, and the header, the frame and the scroll bar are
    // all measured from them.
    const double winW = WidthTw(this), winH = HeightTw(this);

    SetGeometryTw(Picture1, 0, 0, winW - 60, 975);
    SetGeometryTw(Frame1, 0, 40, winW - 200, 42300);
    Frame1->setBackground(kPageColor);
    // Both builders must run before the rest of the constructor, which uses the buttons, labels
    // and boxes they create.
    buildHeader();
    buildPage();

    SetGeometryTw(VScroll1, winW - 255 - 140, 975, 255, winH - 975 - 900);
    VScroll1->setup(0, 30800, 100, 300, 0);
    // The same 120 twips as in onScroll(), where it is the page's top at scroll value 0.
    fitPageToScreen(120);

    // The cover reaches the window's bottom edge: a screen height less the
    // header, started 80 twips higher, would leave a strip of page showing.
    SetGeometryTw(Picture2, 0, 975 - 80, ScreenWidthTw(), std::max(ScreenHeightTw() - 975, winH - (975 - 80)));
    // The cover hides the whole page, scroll bar included; the header stays on top.
    Picture2->raise();
    // The cover starts at 895 twips and the header ends at 975, so they overlap by 80. The header
    // has to be raised last, or the cover would hide its lower edge.
    Picture1->raise();

    // Task 1 starts at step 1; task 2's step windows wait for a computation.
    Command3->setEnabled(false);
    Command8->setEnabled(false);
    SetCaption(Label4[5], QString());
    SetCaption(Label4[64], QString());
    // The four verification boxes open when verify() has accepted p and shown the product they
    // refer to.
    for (int i = 8; i <= 11; ++i) Text1[i]->setEnabled(false);
    Command5->setEnabled(false);
    Command6->setEnabled(false);

    // These labels receive the expected answers in generate() and setTask(), so they must stay
    // hidden from the student.
    for (QLabel* l : {LabT2, LabT3, LabT4, LabT5, LabT6}) l->setVisible(false);
    SetCaption(Label5[2], QString());

    // With no exercises drawn yet there is nothing to submit, so generating is the one header
    // action open at the start.
    Command1[0]->setEnabled(true);
    Command1[1]->setEnabled(false);
    Command1[3]->setEnabled(false);
    ShowLogin(LblName, LblClass);
}

void Frmxier::buildHeader()
{
    const ShortBarNames names{.generate = {QStringLiteral("Command1"), 0},
                              .submit = {QStringLiteral("Command1"), 1},
                              .lab = {QStringLiteral("Command1"), 3},
                              .labText = QStringLiteral("计算器"),
                              .scoreCaption = {QStringLiteral("Label4"), 82},
                              .score = {QStringLiteral("Label5"), 2}};
    BuildHeader(Picture1, ShortBarRows(names))
        .take(Label5[7], LblClass, Label5[4], LblName, Command1[0], Command1[1], Command1[3], Label4[82], Label5[2]);
    // The header has to hand over its buttons before this point, because the connections use the
    // Command1 pointers.
    connect(Command1[0], &QPushButton::clicked, this, &Frmxier::generate);
    connect(Command1[1], &QPushButton::clicked, this, &Frmxier::submit);
    // Only the form's name is passed: the calculator does not receive the keys of the current
    // exercises.
    connect(Command1[3], &QPushButton::clicked, this, [] { ShowFormByName(QStringLiteral("Frmjisuanqi")); });
}

void Frmxier::buildPage()
{
    QWidget* page = Frame1;
    const QFont heading = BoldPageFont(14);

    // The title: the header bar lies over the page's top, so the words sit
    // at the lower edge of the title's place.
    Label1 = PlaceLabel(page, QStringLiteral("Label1"), -1, QStringLiteral("实验二   希尔密码"), 40, 360, kDocWidth, 1440);
    Label1->setFont(BoldPageFont(22));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    SetForeColor(Label1, QColor(0, 0, 128));

    const std::array<std::pair<double, QString>, 4> headings{{{1920, QStringLiteral("一、实验目的")},
                                                              {3240, QStringLiteral("二、实验原理")},
                                                              {19320, QStringLiteral("三、实验任务")},
                                                              {37200, QStringLiteral("四、思考题")}}};
    for (int i = 0; i < 4; ++i) {
        Label2[i] = Text(page, QStringLiteral("Label2"), i, headings[i].second, 600, headings[i].first, heading);
        SetForeColor(Label2[i], kHeadingBlue);
    }
    Label3 = Paragraph(page, QStringLiteral("Label3"), -1,
                       QStringLiteral("了解希尔密码的基本原理，训练用矩阵方法解决实际问题的能力。"), kIndent, 2640,
                       11600, PageFont());

    // The reading documents in their places: the second overlaps the first's
    // bottom margin by 100 twips.
    const QFont docText = PageFont();
    const QFont docFormula = PageFont();
    // The documents follow the real height of the second heading, while the sections below have
    // fixed tops. A taller heading therefore pushes the documents towards the third heading at
    // 19320.
    const double oleTop = TopTw(Label2[1]) + HeightTw(Label2[1]) + 360;
    OLE1 = new ReadingDoc(QStringLiteral(":/content/hill/ole1.html"), Tw(kDocWidth - 1120),
                          {.textFont = docText, .formulaFont = docFormula, .passClicks = false}, page);
    SetControlName(OLE1, QStringLiteral("OLE1"));
    MoveTw(OLE1, 40 + 560, oleTop);
    OLE2 = new ReadingDoc(QStringLiteral(":/content/hill/ole2.html"), Tw(kDocWidth - 1120),
                          {.textFont = docText, .formulaFont = docFormula, .passClicks = false}, page);
    SetControlName(OLE2, QStringLiteral("OLE2"));
    MoveTw(OLE2, 40 + 560, oleTop + 12050 - 100);

    buildTask1();
    buildTask2();
    // Design() supplies the places and control numbers, so one builder serves the four matrix
    // tasks.
    for (int task = 3; task <= 6; ++task) buildKeyTask(task);
    buildThinking();

    LabT2 = PlaceLabel(page, QStringLiteral("LabT2"), -1, QString(), 0, 0);
    LabT3 = PlaceLabel(page, QStringLiteral("LabT3"), -1, QString(), 0, 0);
    LabT4 = PlaceLabel(page, QStringLiteral("LabT4"), -1, QString(), 0, 0);
    LabT5 = PlaceLabel(page, QStringLiteral("LabT5"), -1, QString(), 0, 0);
    LabT6 = PlaceLabel(page, QStringLiteral("LabT6"), -1, QString(), 0, 0);

    // Connected last because the 18 boxes come from different builders: task 1 makes 0 and 6 to
    // 11, task 2 makes 1 and 12 to 17, and the key tasks make 2 to 5.
    for (int i = 0; i < 18; ++i) connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { textChanged(i); });
    // Boxes 12 and 15 are where the student types a letter. Their results in 13 and 14 are written
    // by cipherLetter() and need no key check.
    Text1[12]->installEventFilter(this);
    Text1[15]->installEventFilter(this);
}

void Frmxier::buildTask1()
{
    QWidget* page = Frame1;
    const QFont bold = BoldPageFont();
    // Boxes and labels are created at 0, 0 and get their places from line() afterwards, when the
    // widths of their neighbours are known.
    auto box = [&](int i, double width) {
        Text1[i] = PlaceTextBox(page, QStringLiteral("Text1"), i, 0, 0, width, kLine);
        Text1[i]->setFont(bold);
        return Text1[i];
    };
    auto label = [&](int i, const QString& text) {
        Label4[i] = Text(page, QStringLiteral("Label4"), i, text, 0, 0, bold);
        return Label4[i];
    };
    // A row of the page's widgets left to right on one line, each centred on
    // it and standing its gap after the one before.
    auto line = [&](double top, double left, std::initializer_list<std::pair<QWidget*, double>> items) {
        // The right edge is unlimited, so a long row has nothing to wrap at and stays on one line.
        TextFlow row(page, RowKit{}, left, std::numeric_limits<double>::max(), top, kLine, {.gapsBefore = true});
        for (auto [w, gap] : items) row.widget(w, gap);
    };

    Label4[0] = Text(page, QStringLiteral("Label4"), 0, QStringLiteral("1. 逆元素的计算。"), 600, 19920, bold);
    Label4[1] = Paragraph(page, QStringLiteral("Label4"), 1,
                          QStringLiteral("若整数 a 与 x 满足 ax ≡ 1 (mod 26)，则称 x 为 a 的模 26 逆元素。"
                                         "求 a 的逆元素，就是求满足下面方程的整数 x 和 k："),
                          kIndent, 20460, 11600, bold);
    Label4[2] = Text(page, QStringLiteral("Label4"), 2, QStringLiteral("ax = 26k + 1"), 5400, 21240, bold);
    Label4[3] = Paragraph(page, QStringLiteral("Label4"), 3,
                          QStringLiteral("由于 x = (26k + 1) / a，可以让 k 依次取 1, 2, 3, …，逐个试探 x 是否为整数，"
                                         "这就是穷举法。输入框旁的滚动条可以依次选取 1～25 的值。"),
                          kIndent, 21780, 11600, bold);

    // Step 1: a.
    label(4, QStringLiteral("第一步  输入 a ="));
    box(0, 900);
    VScroll2 = new QScrollBar(Qt::Vertical, page);
    SetControlName(VScroll2, QStringLiteral("VScroll2"));
    VScroll2->resize(Tw(255), Tw(kLine));
    Command2 = PlaceButton(page, QStringLiteral("Command2"), -1, QStringLiteral("确 定"), 0, 0, 1095, kLine);
    label(5, QString());
    // The gap of 0 joins the scroll bar to its box. The result label stands last, so its changing
    // text moves nothing else on the row.
    line(22560, kIndent, {{Label4[4], 0}, {Text1[0], 60}, {VScroll2, 0}, {Command2, 240}, {Label4[5], 240}});

    // Step 2: k.
    label(65, QStringLiteral("第二步  求根试探，输入 k ="));
    box(6, 900);
    VScroll3 = new QScrollBar(Qt::Vertical, page);
    SetControlName(VScroll3, QStringLiteral("VScroll3"));
    VScroll3->resize(Tw(255), Tw(kLine));
    Command3 = PlaceButton(page, QStringLiteral("Command3"), -1, QStringLiteral("确 定"), 0, 0, 1095, kLine);
    label(64, QString());
    line(23280, kIndent, {{Label4[65], 0}, {Text1[6], 60}, {VScroll3, 0}, {Command3, 240}, {Label4[64], 240}});

    for (QScrollBar* bar : {VScroll2, VScroll3}) {
        // 26 is not a value to choose: it is the extra position from which scrolled() jumps back
        // to 1.
        bar->setRange(1, 26);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(1);
    }
    // Connected after the range and value are set, so this setup does not write 1 into the boxes
    // and they start empty.
    connect(VScroll2, &QScrollBar::valueChanged, this, [this](int v) { scrolled(VScroll2, Text1[0], v); });
    connect(VScroll3, &QScrollBar::valueChanged, this, [this](int v) { scrolled(VScroll3, Text1[6], v); });

    // Step 3: p and the student's own verification.
    label(66, QStringLiteral("第三步  验证，任意输入0~25之间的整数 p ="));
    box(7, 900);
    Command8 = PlaceButton(page, QStringLiteral("Command8"), -1, QStringLiteral("确 定"), 0, 0, 1095, kLine);
    label(67, QStringLiteral(",则"));
    line(24000, kIndent, {{Label4[66], 0}, {Text1[7], 60}, {Command8, 240}, {Label4[67], 120}});

    label(68, QString());
    box(8, 1200);
    label(69, QStringLiteral("mod 26 = (26 * "));
    box(9, 900);
    label(70, QStringLiteral("+ "));
    box(10, 900);
    label(71, QStringLiteral(")mod 26 = "));
    box(11, 900);
    // Label4[68] is still empty when this row is laid out, so box 8 stands close to the left edge.
    // verify() moves the rest of the row once the label has text.
    line(24705, 1200, {{Label4[68], 0}, {Text1[8], 60}, {Label4[69], 60}, {Text1[9], 0}, {Label4[70], 60},
                       {Text1[10], 0}, {Label4[71], 0}, {Text1[11], 0}});

    // The three buttons form a chain: findA() opens tryK(), and a found inverse opens verify().
    connect(Command2, &QPushButton::clicked, this, &Frmxier::findA);
    connect(Command3, &QPushButton::clicked, this, &Frmxier::tryK);
    connect(Command8, &QPushButton::clicked, this, &Frmxier::verify);
}

void Frmxier::buildTask2()
{
    QWidget* page = Frame1;
    const QFont bold = BoldPageFont();
    Label4[10] = Text(page, QStringLiteral("Label4"), 10, QStringLiteral("2. 单个字母的加密和解密。"), 600, 25725, bold);
    Label4[72] = Paragraph(page, QStringLiteral("Label4"), 72,
                           QStringLiteral("在下面的输入框中分别输入密钥和明文（或密文）字母（大写），"
                                          "系统会自动完成加密或解密。"),
                           kIndent, 26205, 11600, bold);

    // These helpers store the control in its member and also return it as a QWidget, so that
    // labels, boxes and buttons fit in one array.
    auto label = [&](int i, const QString& text) {
        Label4[i] = Text(page, QStringLiteral("Label4"), i, text, 0, 0, bold);
        return static_cast<QWidget*>(Label4[i]);
    };
    auto box = [&](int i, double width) {
        Text1[i] = PlaceTextBox(page, QStringLiteral("Text1"), i, 0, 0, width, kLine);
        Text1[i]->setFont(bold);
        return static_cast<QWidget*>(Text1[i]);
    };
    auto button = [&](QPushButton*& b, const QString& name, const QString& text, double width) {
        b = PlaceButton(page, name, -1, text, 0, 0, width, kLine);
        return static_cast<QWidget*>(b);
    };

    // The enciphering and deciphering lines share their columns.
    const std::array<QWidget*, 9> enc{label(9, QStringLiteral("加密密钥 a = ")), box(1, 700),
                                      label(6, QStringLiteral("，明文字母")), box(12, 500),
                                      button(Command4, QStringLiteral("Command4"), QStringLiteral("确 定"), 1095),
                                      label(7, QStringLiteral("，则密文字母为")), box(13, 500),
                                      button(Command5, QStringLiteral("Command5"), QStringLiteral("加密过程"), 1335)};
    // The numbers do not run in reading order here: 16 is the key, 15 the letter to decipher and
    // 14 the result. cipherLetter() relies on the same numbers.
    const std::array<QWidget*, 9> dec{label(74, QStringLiteral("解密密钥 x = ")), box(16, 700),
                                      label(75, QStringLiteral("，密文字母")), box(15, 500),
                                      button(Command7, QStringLiteral("Command7"), QStringLiteral("确 定"), 1095),
                                      label(76, QStringLiteral("，则明文字母为")), box(14, 500),
                                      button(Command6, QStringLiteral("Command6"), QStringLiteral("解密过程"), 1335)};
    // Each gap stands before the widget of the same column, so the first is 0 and the last, 360,
    // sets the step button apart.
    const std::array<double, 8> gaps{0, 60, 60, 60, 240, 240, 60, 360};
    double left = kIndent;
    for (int c = 0; c < 8; ++c) {
        left += gaps[c];
        MoveTw(enc[c], left, 26760);
        CentreOnLine(enc[c], 26760);
        MoveTw(dec[c], left, 27480);
        CentreOnLine(dec[c], 27480);
        // The wider widget of the pair decides where the next column starts. If the upper one ends
        // at 2300 and the lower at 2400, both next widgets start at 2400 plus the gap.
        left = std::max(RightTw(enc[c]), RightTw(dec[c]));
    }
    for (QLineEdit* t : {Text1[12], Text1[13], Text1[14], Text1[15]}) t->setAlignment(Qt::AlignCenter);

    // The generated item.
    left = kIndent;
    const double top = 28185;
    for (auto [i, text] : std::initializer_list<std::pair<int, QString>>{{78, QStringLiteral("若明文字母为")},
                                                                        {77, QStringLiteral("A")},
                                                                        {81, QStringLiteral("，密文字母为")},
                                                                        {80, QStringLiteral("A")},
                                                                        {79, QStringLiteral("，则加密密钥 x = ")}}) {
        label(i, text);
        if (i == 77 || i == 80) {
            // A letter's place is fixed, so the line does not move when it changes.
            Label4[i]->setProperty("autoSize", false);
            Label4[i]->setFixedWidth(Tw(420));
            Label4[i]->setAlignment(Qt::AlignCenter);
        }
        MoveTw(Label4[i], left, top);
        CentreOnLine(Label4[i], top);
        // The labels touch each other with no gap, because the sentence carries its own
        // punctuation; only the answer box gets 60 twips of space.
        left = RightTw(Label4[i]);
    }
    box(17, 700);
    // The box is as tall as the line, so it needs no centring.
    MoveTw(Text1[17], left + 60, top);

    connect(Command4, &QPushButton::clicked, this, [this] { cipherLetter(true); });
    connect(Command7, &QPushButton::clicked, this, [this] { cipherLetter(false); });
    // The step window is reachable only after cipherLetter() has succeeded with the present
    // inputs, since that is what enables the button.
    connect(Command5, &QPushButton::clicked, this, [] { ShowFormByName(QStringLiteral("Frmjiami")); });
    connect(Command6, &QPushButton::clicked, this, [] { ShowFormByName(QStringLiteral("Frmjiemi")); });
}

namespace {
// Where one matrix task stands and which controls it owns. The title, caption and text numbers
// index Label4, answerBox indexes Text1 and the bracket numbers index OLE3. keyBase is the first
// of size * size consecutive labels, filled row by row.
struct KeyTaskDesign {
    double top;
    int size;
    int title, keyCaption, keyBase, textCaption, text, answerCaption, answerBox;
    int openBracket, closeBracket;
    QString titleText, textCaptionText, answerCaptionText;
};

// The brackets of a key matrix: "A = (" and "),", a little closer to the
// labels than elsewhere, within narrower bounds of size.
const BracketStyle kKeyBracket{.trim = 0.85, .minScale = 0.75, .maxScale = 2.0, .after = QStringLiteral(",")};

// The values are given by position, so they must keep the order of the struct's fields. The number
// ranges must not overlap either: task 4 with size 2 and keyBase 26 takes labels 26 to 29, and its
// captions start again at 25 and below.
KeyTaskDesign Design(int task)
{
    switch (task) {
    case 3:
        return {29205, 2, 17, 16, 12, 20, 19, 18, 2, 0, 1,
                QStringLiteral("3. 取 n = 2，用希尔密码体系给字符串加密。"), QStringLiteral("明文："),
                QStringLiteral(",则密文：")};
    case 4:
        return {30885, 2, 24, 25, 26, 21, 22, 23, 3, 3, 2,
                QStringLiteral("4. 取 n = 2，把下列密文还原成明文。"), QStringLiteral("密文："),
                QStringLiteral(",则明文：")};
    case 5:
        return {32685, 3, 30, 31, 32, 41, 42, 43, 4, 5, 4,
                QStringLiteral("5. 取 n = 3，用希尔密码体系给字符串加密。"), QStringLiteral("明文："),
                QStringLiteral(",则密文：")};
    // Task 6 and any other number end here; the callers pass 3 to 6.
    default:
        return {34845, 3, 57, 56, 47, 46, 45, 44, 5, 6, 7,
                QStringLiteral("6. 取 n = 3，把下列密文还原成明文。"), QStringLiteral("密文："),
                QStringLiteral(",则明文：")};
    }
}
}  // namespace

// Builds one task from left to right, each part starting from the real right edge of the one
// before. The order of creation is therefore the order on the line.
void Frmxier::buildKeyTask(int task)
{
    QWidget* page = Frame1;
    const QFont bold = BoldPageFont();
    const QFont keyFont = BoldPageFont(14.25);
    const KeyTaskDesign d = Design(task);
    const int s = d.size;

    Label4[d.title] = Text(page, QStringLiteral("Label4"), d.title, d.titleText, 600, d.top, bold);

    // The key's rows, 480 twips apart; everything else on the line is
    // centred on the middle of the matrix.
    const double rowTop = d.top + 555;
    // From the top of the first row to the bottom of the last: 480 + 375 = 855 for two rows, 960 +
    // 375 = 1335 for three.
    const double matrixHeight = 480 * (s - 1) + kLine;
    Label4[d.keyCaption] = Text(page, QStringLiteral("Label4"), d.keyCaption, QStringLiteral("密钥矩阵"), kIndent, 0, bold);
    CentreOnLine(Label4[d.keyCaption], rowTop, matrixHeight);

    // The bracket is 90 twips taller than the matrix and centred on it, so it reaches 45 beyond
    // the rows at each end.
    auto* open = new BracketView(QStringLiteral("A ="), true, s, Tw(matrixHeight + 90), keyFont, kKeyBracket, page);
    SetControlName(open, QStringLiteral("OLE3"), d.openBracket);
    OLE3[d.openBracket] = open;
    MoveTw(open, RightTw(Label4[d.keyCaption]) + 180, 0);
    CentreOnLine(open, rowTop, matrixHeight);

    const double columns = RightTw(open);
    for (int i = 0; i < s; ++i)
        for (int j = 0; j < s; ++j) {
            // Row by row from keyBase: in task 5, row 1 and column 2, counted from 0, give 32 + 3
            // + 2 = 37. setTask() uses the same formula and must change with this one.
            const int index = d.keyBase + s * i + j;
            QLabel* l = PlaceLabel(page, QStringLiteral("Label4"), index, QStringLiteral("0"), columns + 600 * j,
                                   rowTop + 480 * i, 600, kLine);
            l->setFont(keyFont);
            l->setAlignment(Qt::AlignCenter);
            l->setWordWrap(false);
            Label4[index] = l;
        }

    auto* close = new BracketView(QString(), false, s, Tw(matrixHeight + 90), keyFont, kKeyBracket, page);
    SetControlName(close, QStringLiteral("OLE3"), d.closeBracket);
    OLE3[d.closeBracket] = close;
    MoveTw(close, columns + 600 * s, 0);
    CentreOnLine(close, rowTop, matrixHeight);

    // The top of a single line centred on the matrix: 240 twips below rowTop for two rows. For
    // three rows it is 480, which is exactly the second row.
    const double middle = rowTop + (matrixHeight - kLine) / 2;
    Label4[d.textCaption] = Text(page, QStringLiteral("Label4"), d.textCaption, d.textCaptionText, RightTw(close) + 360,
                                 0, bold);
    CentreOnLine(Label4[d.textCaption], middle);

    // The text's place holds the longest text.
    const int longest = s == 2 ? 14 : 12;
    const QFont letters = LetterFont();
    QLabel* text = PlaceLabel(page, QStringLiteral("Label4"), d.text, QString(), RightTw(Label4[d.textCaption]), 0,
                              PxToTw(QFontMetrics(letters).horizontalAdvance(QString(longest, u'W')) + 4), kLine);
    text->setFont(letters);
    text->setWordWrap(false);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    CentreOnLine(text, middle);
    Label4[d.text] = text;

    Label4[d.answerCaption] = Text(page, QStringLiteral("Label4"), d.answerCaption, d.answerCaptionText,
                                   RightTw(text) + 240, 0, bold);
    CentreOnLine(Label4[d.answerCaption], middle);

    QLineEdit* answer = PlaceTextBox(page, QStringLiteral("Text1"), d.answerBox, RightTw(Label4[d.answerCaption]) + 60,
                                     middle, s == 2 ? 3615 : 2895, kLine);
    // The same font as the given text, so that letters in the box line up in width with those
    // shown.
    answer->setFont(letters);
    Text1[d.answerBox] = answer;
}

void Frmxier::buildThinking()
{
    QWidget* page = Frame1;
    const QFont bold = BoldPageFont();
    const std::array<QString, 3> questions{
        QStringLiteral("若字母表不按字母的自然顺序排列（例如把 26 个字母打乱后再依次对应 1～25 和 0），"
                       "重做任务 3 和任务 4。"),
        QStringLiteral("若字母表除 26 个英文字母外，还给“，”、“。”和空格也规定了对应的数字，"
                       "重做任务 5。想一想：这时应按模几进行运算？"),
        QStringLiteral("一篇文档中含有“，”、“。”和空格等字符，若不建立新的字母表，"
                       "怎样用希尔密码对它进行加密和解密？")};
    double top = 37800;
    for (int q = 0; q < 3; ++q) {
        // Each question takes two labels, its number and its text: 58 and 59, 60 and 61, then 62
        // and 63.
        const int number = 58 + 2 * q;
        Label4[number] = Text(page, QStringLiteral("Label4"), number, QStringLiteral("%1.").arg(q + 1), kIndent, top, bold);
        Label4[number + 1] = Paragraph(page, QStringLiteral("Label4"), number + 1, questions[q], kIndent + 360, top,
                                       11240, bold);
        // The next question starts below the real height of this one, counted as at least one
        // line, plus a space of 240.
        top += std::max(HeightTw(Label4[number + 1]), kLine) + 240;
    }
}

// A larger value moves the page up: 0 puts its top at 120 twips, 300 puts it at -180.
void Frmxier::onScroll(int value) { setFrameTopTw(120 - value); }

bool Frmxier::eventFilter(QObject* watched, QEvent* e)
{
    // Only key presses are checked here, so cipherLetter() still has to handle a letter that
    // reached the box in another way.
    if (e->type() == QEvent::KeyPress && (watched == Text1[12] || watched == Text1[15])) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Only keys that type a character are looked at (Backspace and Enter
        // included); Tab still moves the focus.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->text().isEmpty()) return false;
        if (!IsCapitalLetter(key->text().at(0))) {
            if (!MsgBoxAlive(QStringLiteral("输入错误！！你只能输入单个的大写英文字母，请重新输入！！"), this)) return true;
            // The whole box is emptied, not just the refused key. If it held text, this also
            // reaches textChanged() and closes the step window's button. Returning true keeps the
            // key from the box.
            static_cast<QLineEdit*>(watched)->clear();
            return true;
        }
    }
    return TaskSheet::eventFilter(watched, e);
}

void Frmxier::generate()
{
    // The reseeding comes before the draws below, so that it applies to the whole set.
    Reseed();
    StampStartTime();
    // Takes away the red and green that submit() left on the answers of the previous set.
    for (int i = 2; i <= 5; ++i) SetBackColor(Text1[i], kWhite);
    // A box that held text sends textChanged(), so this also returns task 1 to its first step and
    // disables the step buttons of task 2.
    for (int i = 0; i <= 17; ++i) Text1[i]->clear();

    const Task2Item item = DrawTask2Item();
    SetCaption(LabT2, item.keyText);
    SetCaption(Label4[77], QString(item.plain));
    SetCaption(Label4[80], QString(item.cipher));

    // The cover goes at the first set and is not shown again here, so the page stays readable
    // after submitting.
    Picture2->hide();
    for (int task = 3; task <= 6; ++task) setTask(task);

    // Generating stays closed until submit(), so the exercises cannot be replaced while their
    // answers are being typed.
    Command1[0]->setEnabled(false);
    Command1[1]->setEnabled(true);
    Command1[3]->setEnabled(true);
    SetCaption(Label5[2], QString());
}

void Frmxier::setTask(int task)
{
    const KeyTaskDesign d = Design(task);
    const bool encipher = task == 3 || task == 5;
    // Tasks 3 to 6 are stored at 0 to 3. submit() marks against this stored copy, so what is shown
    // below must come from it too.
    exercises[task - 3] = MakeExercise(d.size, encipher);
    const Exercise& e = exercises[task - 3];
    for (int i = 0; i < d.size; ++i)
        for (int j = 0; j < d.size; ++j)
            SetCaption(Label4[d.keyBase + d.size * i + j], GeneralText(double(e.key(i, j))));
    SetCaption(Label4[d.text], e.given);
    // The hidden label is a copy for display; the marking reads the exercise itself.
    QLabel* expected = task == 3 ? LabT3 : task == 4 ? LabT4 : task == 5 ? LabT5 : LabT6;
    SetCaption(expected, e.expected);
}

void Frmxier::submit()
{
    std::array<QString, 4> typed;
    for (int i = 0; i < 4; ++i) {
        // Every answer starts red and turns green only if it passed, so an empty or wrong one
        // needs no case of its own. Boxes 2 to 5 belong to tasks 3 to 6 in that order.
        SetBackColor(Text1[2 + i], kRed);
        typed[i] = Text1[2 + i]->text();
    }
    const Marking m = MarkAnswers(typed, exercises);
    for (int i = 0; i < 4; ++i)
        if (m.passed[i]) SetBackColor(Text1[2 + i], kGreen);
    SetCaption(Label5[2], GeneralText(m.score));
    // The two buttons change places again: this set cannot be submitted twice, and a new one can
    // be drawn.
    Command1[0]->setEnabled(true);
    Command1[1]->setEnabled(false);
}

void Frmxier::findA()
{
    // An accepted a opens the trial step and shows the equation to solve. Pressing the button
    // again after an inverse was found opens the trials once more.
    if (AcceptA(NumericValue(Text1[0]->text()))) {
        Command3->setEnabled(true);
        SetCaption(Label4[5], EquationText(Text1[0]->text()));
    } else {
        // On a false result the function leaves at once and touches no widget of the form.
        if (!MsgBoxAlive(QStringLiteral("请输入正确的 a 值！！"), this)) return;
        Command3->setEnabled(false);
    }
}

void Frmxier::tryK()
{
    // Reading a again is consistent, because editing its box disables this button until findA()
    // accepts the new value. By the formula on the page, a = 5 fails for k = 1, 2 and 3, and k = 4
    // gives 105 / 5 = 21.
    const Trial t = TryInverse(NumericValue(Text1[0]->text()), NumericValue(Text1[6]->text()));
    if (t.status == TrialStatus::BadK) {
        MsgBox(QStringLiteral("请输入正确的 k 值！！"), this);
        // A refused k leaves the last trial's text and the buttons as they were.
        return;
    }
    SetCaption(Label4[64], TrialText(t));
    if (t.status == TrialStatus::Found) {
        // The inverse is kept for verify(), and further trials are closed so that it is not
        // replaced before the check.
        xFound = t.x;
        Command3->setEnabled(false);
        Command8->setEnabled(true);
    }
}

void Frmxier::verify()
{
    if (!AcceptP(NumericValue(Text1[7]->text()))) {
        MsgBox(QStringLiteral("输入错误！！您必须输入 0 ~ 25 之间的整数。"), this);
        return;
    }
    for (int i = 8; i <= 11; ++i) Text1[i]->setEnabled(true);
    // xFound still belongs to the a in box 0, since a change of a disables the button that leads
    // here.
    SetCaption(Label4[68], VerificationText(Text1[0]->text(), xFound, Text1[7]->text()));
    // The product's text grows with what was typed: the rest of the line follows it.
    const int shift = Label4[68]->x() + Label4[68]->width() + Tw(60) - Text1[8]->x();
    for (QWidget* w : std::initializer_list<QWidget*>{Text1[8], Label4[69], Text1[9], Label4[70], Text1[10],
                                                      Label4[71], Text1[11]})
        w->move(w->x() + shift, w->y());
}

void Frmxier::scrolled(QScrollBar* bar, QLineEdit* box, int value)
{
    // 26 wraps round to 1, so the bar steps through 1..25 again and again.
    if (value == 26) {
        // This calls the slot again with 1, and that inner call writes the box. The outer call
        // must return, or it would overwrite the 1 with 26.
        bar->setValue(1);
        return;
    }
    // For a this also runs textChanged(0), so scrolling to another value restarts task 1 just as
    // typing does.
    box->setText(SignedText(value));
}

void Frmxier::textChanged(int index)
{
    switch (index) {
    case 0:
        // A new a makes the equation, the trials and the found inverse out of date, so the later
        // steps close and their texts go.
        Command3->setEnabled(false);
        Command8->setEnabled(false);
        SetCaption(Label4[5], QString());
        SetCaption(Label4[64], QString());
        Text1[6]->clear();
        break;
    case 1:
    case 12:
        // The step window should match the inputs on the page, so a change of key or letter closes
        // it until the next successful run.
        Command5->setEnabled(false);
        break;
    case 15:
    case 16:
        Command6->setEnabled(false);
        break;
    // The result boxes 13 and 14 come here, so writing a result does not disable the button that
    // goes with it.
    default:
        break;
    }
}

void Frmxier::cipherLetter(bool encipher)
{
    // Enciphering reads boxes 1 and 12 and writes 13; deciphering reads 16 and 15 and writes 14.
    QLineEdit* keyBox = Text1[encipher ? 1 : 16];
    QLineEdit* letterBox = Text1[encipher ? 12 : 15];
    QLineEdit* out = Text1[encipher ? 13 : 14];
    QPushButton* steps = encipher ? Command5 : Command6;
    // Kept as a copy because the refusal message quotes the key as it was typed.
    const QString keyText = keyBox->text();
    const LetterResult r = CipherLetter(keyText, letterBox->text());
    if (r.status == LetterStatus::Ok) {
        out->setText(QString(r.letter));
        steps->setEnabled(true);
        return;
    }
    // No earlier letter stands beside a refusal.
    out->clear();
    // Done before a message appears, so the old result and its steps are already gone while the
    // message is open.
    steps->setEnabled(false);
    switch (r.status) {
    case LetterStatus::Empty:
        MsgBox(encipher ? QStringLiteral("加密密钥和明文字母均不能为空，请输入！！")
                        : QStringLiteral("解密密钥和密文字母均不能为空，请输入！！"),
               this);
        // Nothing is cleared here, so the field that was filled in keeps its value.
        return;
    case LetterStatus::BadKey:
        if (!MsgBoxAlive(KeyRefusal(r.key, keyText, encipher), this)) return;
        // Only the refused field is emptied and focused; the letter stays, so the student has one
        // value to retype.
        keyBox->clear();
        keyBox->setFocus();
        return;
    case LetterStatus::BadLetter:
        if (!MsgBoxAlive(encipher ? QStringLiteral("输入错误！！明文字母输入框中必须输入大写英文字母，请重新输入！！")
                                  : QStringLiteral("输入错误！！密文字母输入框中必须输入大写英文字母，请重新输入！！"),
                         this))
            return;
        letterBox->clear();
        letterBox->setFocus();
        return;
    // Success has already returned above; the case is listed so that the switch names each status.
    case LetterStatus::Ok:
        return;
    }
}

#include "teacher/grades/grade_windows.h"

#include "shell/db.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/enterkeys.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/sheetkit.h"
#include "shell/ui/unreadable.h"
#include "teacher/users/export.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

namespace {

QFont PointFont(double points, bool bold = false)
{
    QFont f = QWidget().font();
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The legend's designed size, and the smallest it takes to make room.
constexpr double kLegendPoints = 10.5;
constexpr double kSmallestLegendPoints = 6;

// A legend label at its designed place; the loading gives every label of
// the legend one size and places it again.
QLabel* PlaceLegendLabel(QWidget* parent, const QString& name, int index, const QString& text, double left,
                         double top, double width, double height, bool bold)
{
    QLabel* l = PlaceLabel(parent, name, index, text, left, top, width, height);
    l->setFont(PointFont(kLegendPoints, bold));
    l->setWordWrap(false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setProperty("designRectTw", QRectF(left, top, width, height));
    return l;
}

QRectF DesignRect(const QLabel* l) { return l->property("designRectTw").toRectF(); }

// A legend label in its font, its text starting at x (pixels), width wide,
// centred on its designed row.
void SetLegendGeometry(QLabel* l, const QFont& font, int x, int width)
{
    l->setFont(font);
    const QRectF d = DesignRect(l);
    const int h = std::max(Tw(d.height()), QFontMetrics(font).height());
    const int y = std::max(0, Tw(d.top() + d.height() / 2) - h / 2);
    if (const QWidget* p = l->parentWidget()) x = std::clamp(x, 0, std::max(0, p->width() - width));
    l->setGeometry(x, y, width, h);
}

// One row of the legend: its head and one label per weight.
struct LegendRow {
    QLabel* head;
    QList<QLabel*> labels;
    bool bold;
    // A part name is centred by its ink, so that the blank half of a
    // full-width colon ("实验九：") does not pull it aside.
    bool byInk;
};

// Lays the row's head out at its designed left, in the row's size, and
// returns the pixel its text ends at. Places the head only when `apply` is set.
int LayOutHead(const LegendRow& row, const QFont& headFont, bool apply)
{
    const int headLeft = Tw(DesignRect(row.head).left());
    const int headWidth = QFontMetrics(headFont).horizontalAdvance(row.head->text());
    if (apply) SetLegendGeometry(row.head, headFont, headLeft, headWidth + 2);
    return headLeft + headWidth;
}

// Lays a row out at `points`: the head at its designed left, each label
// centred on its weight's place (centresPx). False when a text
// comes nearer than half an em to the text before it, or passes rightPx.
// Places the labels only when `apply` is set.
bool LayOutLegendRow(const LegendRow& row, const QList<int>& centresPx, double points, int rightPx, bool apply)
{
    const QFont headFont = PointFont(points);
    const QFont font = PointFont(points, row.bold);
    const QFontMetrics fm(font);
    const int gap = QFontInfo(headFont).pixelSize() / 2;
    int right = LayOutHead(row, headFont, apply);
    bool fits = true;
    for (int k = 0; k < row.labels.size() && k < centresPx.size(); ++k) {
        QLabel* l = row.labels.at(k);
        const QString text = l->text();
        const int advance = fm.horizontalAdvance(text);
        int inkLeft = 0, inkWidth = advance;
        if (row.byInk && !text.isEmpty()) {
            const QRect ink = fm.tightBoundingRect(text);
            inkLeft = ink.left();
            inkWidth = ink.width();
        }
        const int start = centresPx.at(k) - inkWidth / 2;
        if (!text.isEmpty()) {
            fits = fits && start >= right + gap;
            right = start + inkWidth;
        }
        // A name's label ends with its ink: the blank half of a closing
        // full-width colon reaches into no neighbour.
        if (apply) SetLegendGeometry(l, font, start - inkLeft, (row.byInk ? inkLeft + inkWidth : advance) + 2);
    }
    return fits && right <= rightPx;
}

// The weights' places (pixels, centres): as designed, unless the designed
// legend passes the window's right edge (a screen narrower than the one it
// was drawn for). Then each place is drawn in towards the first, in
// proportion, until the last one's half-pitch ends at the edge.
QList<int> LegendCentres(const QList<QLabel*>& weights, int rightPx)
{
    QList<int> centres;
    for (const QLabel* w : weights) centres << Tw(DesignRect(w).center().x());
    if (centres.size() < 2) return centres;
    const double first = centres.first();
    const double end = centres.last() + (centres.last() - centres.at(centres.size() - 2)) / 2.0;
    if (end <= rightPx || end <= first) return centres;
    const double scale = (rightPx - first) / (end - first);
    for (int& c : centres) c = int(std::lround(first + (c - first) * scale));
    return centres;
}

// The weights' row where even the smallest type leaves no room: each weight
// gets the stretch of the row nearest its place (half-way to each
// neighbouring place, less half the gap; the first from its head on, the
// last up to the window's edge) and is shown there through the shared
// number display, shortened to that room, with the whole text as tool tip.
void LayOutShortenedWeights(const LegendRow& row, const QStringList& texts, const QList<int>& centresPx,
                            double points, int rightPx)
{
    const QFont headFont = PointFont(points);
    const QFont font = PointFont(points, row.bold);
    const int gap = QFontInfo(headFont).pixelSize() / 2;
    const int n = int(std::min(row.labels.size(), centresPx.size()));
    int lo = LayOutHead(row, headFont, true) + gap;
    for (int k = 0; k < n; ++k) {
        const int hi = k + 1 < n ? (centresPx.at(k) + centresPx.at(k + 1)) / 2 - gap / 2 : rightPx;
        QLabel* l = row.labels.at(k);
        l->setFont(font);
        // The label is two pixels wider than its text.
        ShowNumberText(l, texts.value(k), {}, {}, std::max(0, hi - lo - 2));
        const int advance = QFontMetrics(l->font()).horizontalAdvance(l->text());
        const int x = std::clamp(centresPx.at(k) - advance / 2, lo, std::max(lo, hi - advance - 2));
        SetLegendGeometry(l, l->font(), x, std::min(advance + 2, std::max(0, hi - x)));
        lo = hi + gap;
    }
}

} // namespace

// ---------------------------------------------------------------- dialogs

WeightDialog::WeightDialog(GradeVariant variant, std::function<void()> showTable, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      variant_(variant), showTable_(std::move(showTable))
{
    const GradeVariantInfo& info = VariantInfo(variant);
    setObjectName(info.dialogForm);
    setWindowTitle(info.caption);
    setFont(PointFont(12));
    const double W = info.dialogWidthTw, H = info.dialogHeightTw;
    setFixedSize(Tw(W), Tw(H));
    const QSize scr = ScreenPx();
    move(std::max(0, (scr.width() - width()) / 2), std::max(0, (scr.height() - height()) / 2));

    Label1 = PlaceLabel(this, QStringLiteral("Label1"), -1, QStringLiteral("输入各部分所占权值："), 240, 150);
    QFont title = PointFont(14.25, true);
    title.setFamilies({QStringLiteral("楷体_GB2312"), QStringLiteral("KaiTi"), title.family()});
    Label1->setFont(title);
    Label1->adjustSize();

    // One row for the tests (and the paper exam), a second row for the ten
    // experiments; the boxes spread over the dialog's width, each caption
    // centred above its box. Where a row's captions are wider than the room
    // between its boxes, that row's captions take a smaller size.
    const int n = WeightCount(variant);
    const bool labs = variant == GradeVariant::PaperAndLabs || variant == GradeVariant::Labs;
    const int first = labs ? n - 10 : n;
    const double captionTop1 = labs ? 600 : 900;
    struct Row {
        int from, count;
        double boxWidth, captionTop;
    };
    // Every box holds a weight such as 0.0125 whole. The ten experiment
    // boxes keep at least the gap of 105 between them, coming nearer the
    // dialog's edges where its width asks for it.
    const Row rows[] = {{0, first, 855, captionTop1}, {first, labs ? 10 : 0, 840, captionTop1 + 780}};
    for (const Row& row : rows) {
        if (row.count == 0) continue;
        const double margin = std::min(240.0, (W - row.count * row.boxWidth - (row.count - 1) * 105) / 2);
        const double pitch = row.count > 1 ? (W - 2 * margin - row.boxWidth) / (row.count - 1) : 0;
        QFont captionFont = font();
        for (double pt = 12; pt >= 8; pt -= 0.5) {
            captionFont.setPointSizeF(pt);
            const QFontMetrics fm(captionFont);
            int widest = 0;
            for (int i = row.from; i < row.from + row.count; ++i)
                widest = std::max(widest, fm.horizontalAdvance(info.boxLabels.at(i)));
            if (PxToTw(widest) <= pitch - 45 && PxToTw(widest) <= 2 * margin + row.boxWidth - 60) break;
        }
        for (int i = row.from; i < row.from + row.count; ++i) {
            const double left = margin + (i - row.from) * pitch;
            QLabel* caption = PlaceLabel(this, QStringLiteral("Label2"), i, info.boxLabels.at(i), left, row.captionTop);
            caption->setFont(captionFont);
            caption->adjustSize();
            const int centre = Tw(left + row.boxWidth / 2);
            caption->move(std::clamp(centre - caption->width() / 2, 0, std::max(0, width() - caption->width())),
                          caption->y());
            QLineEdit* box = PlaceTextBox(this, QStringLiteral("Text1"), i, left, row.captionTop + 345, row.boxWidth, 375);
            connect(box, &QLineEdit::textChanged, this, [this] { updateConfirm(); });
            Text1 << box;
        }
    }

    const double buttonTop = H - 375 - (labs ? 375 : 600);
    const double buttonsLeft = (W - 2 * 975 - 480) / 2;
    Command1 = PlaceButton(this, QStringLiteral("Command1"), -1, QStringLiteral("确 定"), buttonsLeft, buttonTop, 975, 375);
    Command2 = PlaceButton(this, QStringLiteral("Command2"), -1, QStringLiteral("取 消"), buttonsLeft + 975 + 480,
                           buttonTop, 975, 375);
    Command1->setDefault(true);
    // Enter (or a line feed) moves on to the next box, from the last one to
    // "确 定"; it is eaten so that it never confirms through the default button.
    new EnterKeys(Text1, InOrder(false, Command1), {.lineEnds = true, .eatKey = true}, this);
    connect(Command1, &QPushButton::clicked, this, [this] { confirm(); });
    connect(Command2, &QPushButton::clicked, this, [this] { close(); });

    // Every opening starts with empty boxes and "确 定" off.
    Command1->setEnabled(false);
    for (QLineEdit* box : Text1) box->clear();
    if (!Text1.isEmpty()) Text1.first()->setFocus();
}

QStringList WeightDialog::boxTexts() const
{
    QStringList t;
    for (const QLineEdit* box : Text1) t << box->text();
    return t;
}

// "确 定" needs one weight at least; the boxes left empty count 0.
void WeightDialog::updateConfirm()
{
    const bool any = std::any_of(Text1.cbegin(), Text1.cend(),
                                 [](const QLineEdit* b) { return !TrimBlanks(b->text()).isEmpty(); });
    Command1->setEnabled(any);
}

// The table reads this dialog's boxes while it loads, so the dialog goes
// only after the table has been built.
void WeightDialog::confirm()
{
    if (WeightsAccepted(boxTexts())) {
        if (showTable_) showTable_();
        hide();
        for (QLineEdit* box : Text1) box->clear();
    } else if (!MsgBoxExAlive(kWeightsWrongMessage, QStringLiteral("提示"), MsgKind::Information, this)) {
        return;
    }
    close();
}

// ---------------------------------------------------------------- tables

QStringList DialogWeightTexts(GradeVariant variant)
{
    const QString form = VariantInfo(variant).dialogForm;
    QStringList t;
    for (int i = 0; i < WeightCount(variant); ++i) {
        const QLineEdit* box = FormControl<QLineEdit>(form, QStringLiteral("Text1"), i);
        t << (box ? box->text() : QString());
    }
    return t;
}

GradeFill FillGradeGrid(FlexGrid& grid, GradeVariant variant, const std::function<QStringList()>& weightTexts,
                        const QString& chosenClass)
{
    const GradeVariantInfo& info = VariantInfo(variant);
    const QString cls = TrimBlanks(chosenClass);
    // A class with a control character holds no student: the header alone.
    const bool noStudent = HasControlOrLoneSurrogate(cls);
    OpenConn();
    if (!noStudent && !OpenRs(GradeStatement(variant), {cls})) return GradeFill::QueryFailed;

    const int cols = int(info.columns.size());
    grid.setCols(cols);
    grid.setRow(0);
    for (int c = 0; c < cols; ++c) {
        grid.setCol(c);
        grid.setText(info.columns.at(c).header);
        grid.setColWidth(c, info.columns.at(c).widthTw);
        grid.setCellAlignment(4);
    }

    if (noStudent) return GradeFill::Empty;
    Recordset& rs = Rs();
    if (!rs.isOpen()) return GradeFill::QueryFailed;
    if (!rs.moveFirst()) return GradeFill::Empty;  // the connection stays open

    const int first = FirstScoreField(variant);
    const int n = WeightCount(variant);
    while (!rs.eof()) {
        grid.AddItem();
        grid.setRow(grid.Rows() - 1);
        for (int f = 0; f < rs.fieldCount(); ++f) {
            grid.setCol(f);
            grid.setText(GradeFieldText(rs.value(f)));
            grid.setCellAlignment(4);
        }
        QList<QVariant> scores;
        for (int i = 0; i < n; ++i) scores << rs.value(first + i);
        // The weights are read from the dialog afresh for every student.
        if (const std::optional<mpz_class> total = WeightedTotal(scores, weightTexts())) {
            grid.setCol(cols - 1);
            grid.setText(TotalText(*total));
            grid.setCellAlignment(4);
        }
        if (const std::optional<qint32> data = RowDataOf(rs.value(QStringLiteral("Userid"))))
            grid.setRowData(grid.Row(), *data);
        rs.moveNext();
    }
    CloseConn();
    return GradeFill::Rows;
}

namespace {
// The designed legend of each variant's table (below).
GradeTableLayout LayoutOf(GradeVariant variant);
} // namespace

GradeTable::GradeTable(GradeVariant variant, QWidget* parent) : QWidget(parent), variant_(variant)
{
    const GradeTableLayout layout = LayoutOf(variant);
    const GradeVariantInfo& info = VariantInfo(variant);
    setObjectName(info.tableForm);
    setWindowTitle(info.caption);
    setFont(PointFont(10.5));

    GrdTBL = new FlexGrid(this);
    SetControlName(GrdTBL, QStringLiteral("GrdTBL"));
    GrdTBL->setFont(PointFont(9));  // the grid's own standard size
    cmdBaobiao = PlaceButton(this, QStringLiteral("cmdBaobiao"), -1, QStringLiteral("打印"), 0, 0, 1215,
                             layout.buttonHeightTw);
    cmdExit = PlaceButton(this, QStringLiteral("cmdExit"), -1, QStringLiteral("退 出"), 0, 0, 1215, layout.buttonHeightTw);
    cmdBaobiao->setFont(PointFont(layout.buttonPointSize));
    cmdExit->setFont(PointFont(layout.buttonPointSize));
    connect(cmdBaobiao, &QPushButton::clicked, this, [this] { ExportToExcel(*GrdTBL); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });

    for (const LegendLabel& l : layout.heads)
        headLabels << PlaceLegendLabel(this, l.name, l.index, l.caption, l.left, l.top, l.width, l.height, false);
    for (const LegendLabel& l : layout.names)
        nameLabels << PlaceLegendLabel(this, l.name, l.index, l.caption, l.left, l.top, l.width, l.height, false);
    for (int i = 0; i < layout.weightLefts.size(); ++i) {
        weightLabels << PlaceLegendLabel(this, QStringLiteral("Label1"), i + 2, QStringLiteral("章节"),
                                         layout.weightLefts.at(i), layout.weightTop, 450, 210, true);
    }
    load();
}

void GradeTable::load()
{
    const GradeVariantInfo& info = VariantInfo(variant_);
    SetWindowRectTw(this, 0, 0, ScreenWidthTw() - info.tableWidthMarginTw, ScreenHeightTw() - 500);
    const double H = HeightTw(this), W = WidthTw(this);
    const double bh = HeightTw(cmdExit), bw = WidthTw(cmdExit);
    MoveTw(cmdExit, W - bw - 1300, H - bh - 500);
    MoveTw(cmdBaobiao, W - bw - WidthTw(cmdBaobiao) - 1300, H - bh - 500);
    SetGeometryTw(GrdTBL, 100, 600, W - 200, H - 1500);

    // The legend shows each weight exactly as it was typed.
    const QStringList texts = DialogWeightTexts(variant_);
    for (int i = 0; i < weightLabels.size() && i < texts.size(); ++i) weightLabels.at(i)->setText(texts.at(i));
    // The legend in one size: the largest, up to the designed one, at which
    // every name and every weight, each centred on its weight's place, keeps
    // half an em from its neighbours and stays in the window. Weights too
    // long for that even in the smallest size are shortened, each to its room.
    const QList<int> centres = LegendCentres(weightLabels, width());
    const LegendRow names{headLabels.value(0), nameLabels, false, true};
    const LegendRow weights{headLabels.value(1), weightLabels, true, false};
    auto fits = [&](double points) {
        return LayOutLegendRow(names, centres, points, width(), false)
               && LayOutLegendRow(weights, centres, points, width(), false);
    };
    double points = kLegendPoints;
    while (points > kSmallestLegendPoints && !fits(points)) points -= 0.5;
    LayOutLegendRow(names, centres, points, width(), true);
    if (LayOutLegendRow(weights, centres, points, width(), false))
        LayOutLegendRow(weights, centres, points, width(), true);
    else
        LayOutShortenedWeights(weights, texts, centres, points, width());

    // A database that cannot be read must not look like a class without
    // students; the cause is in the warning log.
    if (FillGradeGrid(*GrdTBL, variant_, [this] { return DialogWeightTexts(variant_); }, ChosenClass)
        == GradeFill::QueryFailed)
        DatabaseUnreadableWhenShown(this, QStringLiteral("提示"), MsgKind::Information);
}

namespace {

QList<LegendLabel> ChapterNames(const QList<double>& lefts, double top, bool withComp)
{
    QList<LegendLabel> l;
    const char* names[] = {"Label2", "Label3", "Label4", "Label5", "Label6"};
    const char* captions[] = {"第一章", "第二章", "第三章", "第四章", "第五章"};
    for (int k = 0; k < 5; ++k) l.append({QString::fromLatin1(names[k]), -1, QString::fromUtf8(captions[k]), lefts.at(k), top, 630, 210});
    if (withComp) l.append({QStringLiteral("Label7"), 0, QStringLiteral("综合测试"), lefts.at(5), top, 840, 210});
    return l;
}

QList<LegendLabel> Heads(double left, double namesTop, double weightsTop)
{
    return {{QStringLiteral("Label1"), 0, QStringLiteral("章节:"), left, namesTop, 525, 210},
            {QStringLiteral("Label1"), 1, QStringLiteral("权值:"), left, weightsTop, 525, 210}};
}

GradeTableLayout TestsLayout()
{
    GradeTableLayout g{375, 10.5, Heads(2520, 120, 360), ChapterNames({3360, 4080, 4800, 5400, 6120, 6840}, 120, true),
                       {3480, 4200, 4920, 5520, 6240, 6960}, 360};
    return g;
}

GradeTableLayout PaperLayout()
{
    GradeTableLayout g{355, 12, Heads(1680, 120, 360), ChapterNames({2400, 3120, 3840, 4560, 5280, 6000}, 120, true),
                       {2520, 3240, 3960, 4680, 5400, 6120, 6960}, 360};
    g.names.append({QStringLiteral("Label8"), -1, QStringLiteral("卷面"), 6960, 120, 420, 210});
    return g;
}

const char* const kLabCaptions[] = {"实验一", "实验二", "实验三", "实验四", "实验五",
                                    "实验六", "实验七", "实验八", "实验九", "实验十"};

GradeTableLayout PaperAndLabsLayout()
{
    GradeTableLayout g{355, 12, Heads(1200, 0, 240), ChapterNames({2280, 3000, 3720, 4440, 5160, 5880}, 0, true),
                       {2400, 3120, 3840, 4560, 5280, 6120, 7080, 7920, 8640, 9360, 10080, 10800, 11520, 12240,
                        12960, 13560, 14280},
                       240};
    g.names.append({QStringLiteral("Label8"), -1, QStringLiteral("卷面成绩"), 6840, 0, 840, 210});
    for (int k = 0; k < 10; ++k)
        g.names.append({QStringLiteral("Label7"), k + 1, QString::fromUtf8(kLabCaptions[k]), 7800.0 + 720 * k, 0, 630, 210});
    return g;
}

GradeTableLayout LabsLayout()
{
    GradeTableLayout g{355, 10.5, Heads(1200, 0, 240), ChapterNames({2640, 3360, 4080, 4920, 5760, 6600}, 0, true),
                       {2760, 3480, 4200, 5040, 5880, 6840, 7800, 8520, 9240, 10080, 10800, 11640, 12480, 13200,
                        13920, 14640},
                       240};
    const double labLefts[] = {7680, 8400, 9120, 9960, 10800, 11640, 12360, 13080};
    for (int k = 0; k < 8; ++k)
        g.names.append({QStringLiteral("Label7"), k + 1, QString::fromUtf8(kLabCaptions[k]), labLefts[k], 0, 630, 210});
    g.names.append({QStringLiteral("Label8"), 8, QStringLiteral("实验九："), 13680, 0, 960, 240});
    g.names.append({QStringLiteral("Label8"), 0, QStringLiteral("实验十："), 14520, 0, 960, 240});
    return g;
}

GradeTableLayout LayoutOf(GradeVariant variant)
{
    switch (variant) {
    case GradeVariant::Tests: return TestsLayout();
    case GradeVariant::Paper: return PaperLayout();
    case GradeVariant::PaperAndLabs: return PaperAndLabsLayout();
    case GradeVariant::Labs: return LabsLayout();
    }
    return TestsLayout();
}

} // namespace

#include "teacher/grades/grade_windows.h"

#include "shell/db.h"
#include "shell/numbers.h"
#include "shell/twips.h"
#include "shell/ui/enterkeys.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/sheetkit.h"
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

// A legend label at its designed place. The designed boxes are drawn for
// short texts: fitting (FitLabel) lets a label grow to show its whole text.
QLabel* PlaceFitted(QWidget* parent, const QString& name, int index, const QString& text, double left, double top,
                    double width, double height, const QFont& font, bool centred)
{
    QLabel* l = PlaceLabel(parent, name, index, text, left, top, width, height);
    l->setFont(font);
    l->setWordWrap(false);
    l->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    l->setProperty("designRectTw", QRectF(left, top, width, height));
    l->setProperty("designPointSize", font.pointSizeF());
    l->setProperty("centred", centred);
    return l;
}

// Sizes a legend label to its text, about its designed centre (from its
// left edge for the part names), at most roomPx wide: a text that does not
// fit takes a smaller size first. A part name is measured by its ink, so the
// blank half of a full-width colon may reach into the next name's box.
void FitLabel(QLabel* l, int roomPx)
{
    const QRectF d = l->property("designRectTw").toRectF();
    const bool centred = l->property("centred").toBool();
    QFont f = l->font();
    f.setPointSizeF(l->property("designPointSize").toDouble());
    auto measure = [&](const QFont& font) {
        const QFontMetrics fm(font);
        if (centred) return fm.horizontalAdvance(l->text()) + 4;
        return l->text().isEmpty() ? 0 : fm.tightBoundingRect(l->text()).right() + 2;
    };
    int textW = measure(f);
    while (textW > roomPx && f.pointSizeF() > 6) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        textW = measure(f);
    }
    l->setFont(f);
    const int w = std::max(textW, std::min(Tw(d.width()), roomPx));
    const int h = std::max(Tw(d.height()), QFontMetrics(f).height());
    int x = centred ? Tw(d.left() + d.width() / 2) - w / 2 : Tw(d.left());
    const int y = std::max(0, Tw(d.top() + d.height() / 2) - h / 2);
    if (QWidget* p = l->parentWidget()) x = std::clamp(x, 0, std::max(0, p->width() - w));
    l->setGeometry(x, y, w, h);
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
    } else {
        MsgBoxEx(kWeightsWrongMessage, QStringLiteral("提示"), MsgKind::Information, this);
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
    OpenConn();
    if (!OpenRs(GradeStatement(variant), {TrimBlanks(chosenClass)})) return GradeFill::QueryFailed;

    const int cols = int(info.columns.size());
    grid.setCols(cols);
    grid.setRow(0);
    for (int c = 0; c < cols; ++c) {
        grid.setCol(c);
        grid.setText(info.columns.at(c).header);
        grid.setColWidth(c, info.columns.at(c).widthTw);
        grid.setCellAlignment(4);
    }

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

    for (const LegendLabel& l : layout.names) {
        nameLabels << PlaceFitted(this, l.name, l.index, l.caption, l.left, l.top, l.width, l.height,
                                  PointFont(l.pointSize), false);
    }
    for (int i = 0; i < layout.weightLefts.size(); ++i) {
        QLabel* label = PlaceFitted(this, QStringLiteral("Label1"), i + 2, QStringLiteral("章节"),
                                    layout.weightLefts.at(i), layout.weightTop, 450, 210, PointFont(10.5, true), true);
        weightLabels << label;
    }
    load(layout);
}

void GradeTable::load(const GradeTableLayout& layout)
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
    // A part name may reach up to the next name of its row, or the window's edge.
    for (QLabel* l : nameLabels) {
        const QRectF d = l->property("designRectTw").toRectF();
        double right = WidthTw(this);
        for (const QLabel* o : nameLabels) {
            const QRectF od = o->property("designRectTw").toRectF();
            if (od.top() == d.top() && od.left() > d.left()) right = std::min(right, od.left());
        }
        FitLabel(l, Tw(right - d.left()));
    }
    // A weight may use the room up to halfway to its neighbours.
    for (int i = 0; i < weightLabels.size(); ++i) {
        const double centre = layout.weightLefts.at(i) + 225;
        double room = 1440;
        if (i > 0) room = std::min(room, centre - (layout.weightLefts.at(i - 1) + 225));
        if (i + 1 < weightLabels.size()) room = std::min(room, layout.weightLefts.at(i + 1) + 225 - centre);
        FitLabel(weightLabels.at(i), Tw(room) - 2);
    }

    // A database that cannot be read must not look like a class without
    // students; the cause is in the warning log.
    if (FillGradeGrid(*GrdTBL, variant_, [this] { return DialogWeightTexts(variant_); }, ChosenClass)
        == GradeFill::QueryFailed)
        MsgBoxEx(DatabaseUnreadableText(), QStringLiteral("提示"), MsgKind::Information, this);
}

namespace {

QList<LegendLabel> ChapterNames(const QList<double>& lefts, double top, bool withComp)
{
    QList<LegendLabel> l;
    const char* names[] = {"Label2", "Label3", "Label4", "Label5", "Label6"};
    const char* captions[] = {"第一章", "第二章", "第三章", "第四章", "第五章"};
    for (int k = 0; k < 5; ++k) l.append({QString::fromLatin1(names[k]), -1, QString::fromUtf8(captions[k]), lefts.at(k), top, 630, 210, 10.5});
    if (withComp) l.append({QStringLiteral("Label7"), 0, QStringLiteral("综合测试"), lefts.at(5), top, 840, 210, 10.5});
    return l;
}

QList<LegendLabel> Heads(double left, double namesTop, double weightsTop)
{
    return {{QStringLiteral("Label1"), 0, QStringLiteral("章节:"), left, namesTop, 525, 210, 10.5},
            {QStringLiteral("Label1"), 1, QStringLiteral("权值:"), left, weightsTop, 525, 210, 10.5}};
}

GradeTableLayout TestsLayout()
{
    GradeTableLayout g{375, 10.5, Heads(2520, 120, 360), {3480, 4200, 4920, 5520, 6240, 6960}, 360};
    g.names += ChapterNames({3360, 4080, 4800, 5400, 6120, 6840}, 120, true);
    return g;
}

GradeTableLayout PaperLayout()
{
    GradeTableLayout g{355, 12, Heads(1680, 120, 360), {2520, 3240, 3960, 4680, 5400, 6120, 6960}, 360};
    g.names += ChapterNames({2400, 3120, 3840, 4560, 5280, 6000}, 120, true);
    g.names.append({QStringLiteral("Label8"), -1, QStringLiteral("卷面"), 6960, 120, 420, 210, 10.5});
    return g;
}

const char* const kLabCaptions[] = {"实验一", "实验二", "实验三", "实验四", "实验五",
                                    "实验六", "实验七", "实验八", "实验九", "实验十"};

GradeTableLayout PaperAndLabsLayout()
{
    GradeTableLayout g{355, 12, Heads(1200, 0, 240),
                       {2400, 3120, 3840, 4560, 5280, 6120, 7080, 7920, 8640, 9360, 10080, 10800, 11520, 12240,
                        12960, 13560, 14280},
                       240};
    g.names += ChapterNames({2280, 3000, 3720, 4440, 5160, 5880}, 0, true);
    g.names.append({QStringLiteral("Label8"), -1, QStringLiteral("卷面成绩"), 6840, 0, 840, 210, 10.5});
    for (int k = 0; k < 10; ++k)
        g.names.append({QStringLiteral("Label7"), k + 1, QString::fromUtf8(kLabCaptions[k]), 7800.0 + 720 * k, 0, 630, 210, 10.5});
    return g;
}

GradeTableLayout LabsLayout()
{
    GradeTableLayout g{355, 10.5, Heads(1200, 0, 240),
                       {2760, 3480, 4200, 5040, 5880, 6840, 7800, 8520, 9240, 10080, 10800, 11640, 12480, 13200,
                        13920, 14640},
                       240};
    g.names += ChapterNames({2640, 3360, 4080, 4920, 5760, 6600}, 0, true);
    const double labLefts[] = {7680, 8400, 9120, 9960, 10800, 11640, 12360, 13080};
    for (int k = 0; k < 8; ++k)
        g.names.append({QStringLiteral("Label7"), k + 1, QString::fromUtf8(kLabCaptions[k]), labLefts[k], 0, 630, 210, 10.5});
    g.names.append({QStringLiteral("Label8"), 8, QStringLiteral("实验九："), 13680, 0, 960, 240, 12});
    g.names.append({QStringLiteral("Label8"), 0, QStringLiteral("实验十："), 14520, 0, 960, 240, 12});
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

#include "teacher/scores/frmscorelist.h"

#include "shell/db.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/sheetkit.h"
#include "shell/ui/unreadable.h"
#include "teacher/scores/score_report.h"
#include "teacher/users/export.h"
#include "teacher/users/flexgrid.h"

#include <QPushButton>
#include <algorithm>

namespace {
constexpr double kButtonWidthTw = 1215;
constexpr double kButtonHeightTw = 375;
constexpr int kCentre = 4;
}  // namespace

FrmScoreList::FrmScoreList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmScoreList"));
    setWindowTitle(QStringLiteral("学生成绩报表"));
    setFont(HeaderFont());

    GrdTBL = new FlexGrid(this);
    SetControlName(GrdTBL, QStringLiteral("GrdTBL"));
    // The report's column widths were made for the grid control's own 9-point
    // font; at the window's larger font the narrow columns lose their text.
    QFont gridFont = font();
    gridFont.setPointSizeF(9);
    GrdTBL->setFont(gridFont);
    cmdBaobiao = PlaceButton(this, QStringLiteral("cmdBaobiao"), -1, QStringLiteral("打  印"), 0, 0, kButtonWidthTw,
                             kButtonHeightTw);
    cmdExit = PlaceButton(this, QStringLiteral("cmdExit"), -1, QStringLiteral("退  出"), 0, 0, kButtonWidthTw,
                          kButtonHeightTw);
    setTabOrder(GrdTBL, cmdBaobiao);
    setTabOrder(cmdBaobiao, cmdExit);

    connect(cmdBaobiao, &QPushButton::clicked, this, [this] { ExportToExcel(*GrdTBL); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    formLoad();
}

void FrmScoreList::formLoad()
{
    SetWindowRectTw(this, 40, 0, ScreenWidthTw() - 1400, ScreenHeightTw() - 400);
    // Everything below is placed from the size as the screen allowed it.
    const double w = WidthTw(this);
    const double h = HeightTw(this);
    SetGeometryTw(GrdTBL, 100, 100, std::max(0.0, w - 200), std::max(0.0, h - 1200));
    const double buttonTop = h - kButtonHeightTw - 500;
    MoveTw(cmdExit, w - kButtonWidthTw - 1300, buttonTop);
    MoveTw(cmdBaobiao, w - kButtonWidthTw - kButtonWidthTw - 1300, buttonTop);

    // Every report starts on a freshly opened connection.
    CloseConn();
    OpenConn();

    const QString type = QryType;
    if (const ReportKind* kind = FirstPartKind(type))
        fillFirstPart(*kind);
    else
        LoadScoreList2();
}

void FrmScoreList::fillFirstPart(const ReportKind& kind)
{
    if (!runReport(kind)) DatabaseUnreadableWhenShown(this, ApplicationTitle(), MsgKind::Plain);
}

bool FrmScoreList::runReport(const ReportKind& kind)
{
    const QVariantList params = ReportParameters(kind, QryName, QryClass);
    // A name or class with a control character matches no record: the
    // header alone, as for an empty result.
    if (HasControlOrLoneSurrogate(params)) {
        writeHeader(kind);
        return true;
    }
    if (!OpenRs(ReportStatement(kind), params)) return false;
    fillFromRs(kind);
    return true;
}

void FrmScoreList::LoadScoreList2()
{
    const QString type = QryType;
    const ReportKind* kind = SecondPartKind(type);
    if (!kind) {
        // The second box only after the first, once the window is on screen.
        WhenOnScreen(this, [this] {
            if (MsgBoxAlive(NoKindMessage(), this)) MsgBox(NoStudentMessage(), this);
        });
        CloseConn();
        return;
    }
    if (!runReport(*kind)) {
        // The cause is in the warning log; "no such student" would mislead.
        DatabaseUnreadableWhenShown(this, ApplicationTitle(), MsgKind::Plain);
        CloseConn();
    }
}

void FrmScoreList::fillFromRs(const ReportKind& kind)
{
    writeHeader(kind);
    Recordset& rs = Rs();
    if (!rs.isOpen()) {
        DatabaseUnreadableWhenShown(this, ApplicationTitle(), MsgKind::Plain);
        return;
    }
    // An empty result shows the header alone; the connection stays as it is.
    if (!rs.moveFirst()) return;
    ReportTotals totals;
    for (; !rs.eof(); rs.moveNext()) appendRow(RecordRow(kind, rs, totals));
    CloseConn();
    if (kind.hasAverage()) appendRow(AverageRow(kind, totals));
}

void FrmScoreList::writeHeader(const ReportKind& kind)
{
    GrdTBL->setCols(kind.columnCount());
    GrdTBL->setRow(0);
    for (int c = 0; c < kind.columnCount(); ++c) {
        GrdTBL->setCol(c);
        GrdTBL->setText(kind.columns[c].header);
        GrdTBL->setColWidth(c, kind.columns[c].widthTw);
        GrdTBL->setCellAlignment(kCentre);
        // Several knowledge-point names are longer than their column.
        if (QTableWidgetItem* item = GrdTBL->item(0, c)) item->setToolTip(kind.columns[c].header);
    }
}

void FrmScoreList::appendRow(const ReportRow& row)
{
    GrdTBL->AddItem();
    GrdTBL->setRow(GrdTBL->Rows() - 1);
    for (int c = 0; c < row.cells.size() && c < GrdTBL->Cols(); ++c) {
        GrdTBL->setCol(c);
        if (row.cells[c]) GrdTBL->setText(*row.cells[c]);
        GrdTBL->setCellAlignment(kCentre);
    }
    if (row.data) GrdTBL->setRowData(GrdTBL->Row(), *row.data);
}

#include "teacher/users/export.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPointer>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>

#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "teacher/users/flexgrid.h"
#include "teacher/users/sheet_preview.h"

namespace {

ExportRecorder* g_recorder = nullptr;

void Yield() { QCoreApplication::processEvents(); }

} // namespace

ExportRecorder::ExportRecorder() { g_recorder = this; }
ExportRecorder::~ExportRecorder()
{
    if (g_recorder == this) g_recorder = nullptr;
}

bool SaveWorkbookCopy(const QString& xlsxPath, const QString& target)
{
    if (xlsxPath.isEmpty() || target.isEmpty() || !QFile::exists(xlsxPath)) return false;
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(xlsxPath).absoluteFilePath()) return true;
    // Write beside the target first, so a failed copy leaves an existing file intact.
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(xlsxPath, part)) return false;
    QFile::setPermissions(part, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (QFile::exists(target) && !QFile::remove(target)) {
        QFile::remove(part);
        return false;
    }
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        return false;
    }
    return true;
}

QPrintPreviewDialog* MakeSheetPreview(const SheetModel& sheet, const QString& xlsxPath, QWidget* parent)
{
    auto* dlg = new QPrintPreviewDialog(parent);   // owns its printer
    QPrinter* printer = dlg->printer();
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(18, 19, 18, 19), QPageLayout::Millimeter);
    printer->setDocName(QStringLiteral("Sheet1"));
    dlg->setWindowTitle(QStringLiteral("打印预览"));
    // No larger than the screen: on a laptop's small logical screen (960 x
    // 540) the preview's foot would otherwise lie below it.
    dlg->resize(QSize(900, 700).boundedTo(ScreenPx()));
    QObject::connect(dlg, &QPrintPreviewDialog::paintRequested, dlg,
                     [sheet](QPrinter* p) { PrintSheet(sheet, p); });

    auto* save = new QAction(QStringLiteral("另存为…"), dlg);
    save->setObjectName(QStringLiteral("SaveAs"));
    save->setEnabled(!xlsxPath.isEmpty() && QFile::exists(xlsxPath));
    QObject::connect(save, &QAction::triggered, dlg, [dlg, xlsxPath] {
        const QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                              + QStringLiteral("/Book1.xlsx");
        auto* files = new QFileDialog(dlg, QStringLiteral("另存为"), start, QStringLiteral("Excel 工作簿 (*.xlsx)"));
        files->setAcceptMode(QFileDialog::AcceptSave);
        // Qt's own dialog on every desktop, so its words are Qt's Chinese ones.
        files->setOption(QFileDialog::DontUseNativeDialog);
        QString target;
        QObject::connect(files, &QFileDialog::fileSelected, files, [&target](const QString& f) { target = f; });
        bool gone = false;
        if (RunDialog(files, &gone) != QDialog::Accepted || gone || target.isEmpty()) return;
        if (!SaveWorkbookCopy(xlsxPath, target))
            MsgBoxEx(QStringLiteral("无法保存文件：") + target, QStringLiteral("另存为"), MsgKind::Warning, dlg);
    });
    if (auto* bar = dlg->findChild<QToolBar*>()) {
        bar->addSeparator();
        bar->addAction(save);
    } else {
        dlg->addAction(save);
    }
    return dlg;
}

void ExportToExcel(FlexGrid& grid)
{
    // The workbook file lives in a folder of its own that goes with this call.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/lumidex-export-XXXXXX"));
    if ((g_recorder && g_recorder->failStart) || !folder.isValid()) return;
    const QPointer<FlexGrid> alive(&grid);
    Yield();
    if (!alive) return;

    SheetModel sheet;
    CopyGridToSheet(&grid, sheet, &Yield);

    const QString path = folder.filePath(QStringLiteral("Book1.xlsx"));
    const bool written = WriteXlsx(sheet, path);

    if (g_recorder) {
        ExportRecord rec{sheet, path, {}};
        QFile f(path);
        if (written && f.open(QIODevice::ReadOnly)) rec.xlsx = f.readAll();
        g_recorder->records.append(rec);
        return;
    }
    // The preview belongs to the grid's window: that window stays until the
    // preview and the click that asked for it are done.
    QPrintPreviewDialog* dlg = MakeSheetPreview(sheet, written ? path : QString(), grid.window());
    RunDialog(dlg);
}

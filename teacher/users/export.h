#pragma once
// The print function of the teacher side: copies a report grid into a new
// one-sheet workbook, writes it to a file in a fresh temporary folder and shows
// the sheet's print preview, from which the user prints or saves the workbook.
// The preview (and the file dialog it opens) belongs to the grid's window.
// The file goes away when the preview is closed. Nothing is reported to the
// caller; a step that fails is left out.
#include <QByteArray>
#include <QList>
#include <QString>

#include "teacher/users/sheet_model.h"

class FlexGrid;
class QPrintPreviewDialog;
class QWidget;

void ExportToExcel(FlexGrid& grid);

// The preview window for a sheet; its "另存为…" button copies the workbook file
// at xlsxPath (none when the path is empty) where the user chooses.
QPrintPreviewDialog* MakeSheetPreview(const SheetModel& sheet, const QString& xlsxPath, QWidget* parent = nullptr);
// Copies the workbook file to `target`, replacing a file already there; false
// when it cannot.
bool SaveWorkbookCopy(const QString& xlsxPath, const QString& target);

// Test seam: while an ExportRecorder lives, every export records its sheet and
// the bytes of the workbook file it wrote instead of showing the preview.
struct ExportRecord {
    SheetModel sheet;
    QString xlsxPath;   // gone again once the export has returned
    QByteArray xlsx;    // the file's contents, empty when it could not be written
};

class ExportRecorder {
public:
    ExportRecorder();
    ~ExportRecorder();
    ExportRecorder(const ExportRecorder&) = delete;
    ExportRecorder& operator=(const ExportRecorder&) = delete;

    QList<ExportRecord> records;
    // Makes the next exports fail at their first step (no temporary folder).
    bool failStart = false;
};

#pragma once
// A one-sheet workbook as the export fills it: cells addressed by row and
// column counted from 1 (A1 is row 1, column 1), values entered as a
// spreadsheet takes typed input, and the font of single cells.
#include <QMap>
#include <QPair>
#include <QString>

class FlexGrid;

struct SheetCell {
    QString text;          // the value as text (a number's shown form)
    bool numeric = false;  // entered as a number: `number` holds it
    double number = 0;
    bool percent = false;  // a number entered with "%": shown as a percentage
    bool quoted = false;   // entered with a leading apostrophe: kept as text
    bool bold = false;
    double fontSize = 0;   // points; 0 = the sheet's standard size
    bool hasValue() const { return numeric || quoted || !text.isEmpty(); }
};

class SheetModel {
public:
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxCols = 16384;
    static constexpr int kMaxCellChars = 32767;
    static constexpr double kStandardFontSize = 11;

    // Typed input: a leading "'" keeps the rest as text; a number (also with
    // "%" after it) becomes a number; anything else is text; "" clears the value.
    // False (nothing changed) for a cell outside the sheet or a text too long.
    bool setValue(int row, int col, const QString& typed);
    bool setFont(int row, int col, bool bold, double size);

    const SheetCell* cell(int row, int col) const;
    // What the sheet shows in a cell.
    QString displayText(int row, int col) const;
    // The used range's last row and column (0 when the sheet is empty).
    int lastRow() const;
    int lastCol() const;
    const QMap<QPair<int, int>, SheetCell>& cells() const { return cells_; }

    static QString CellName(int row, int col);   // (3, 1) -> "A3"

private:
    QMap<QPair<int, int>, SheetCell> cells_;
};

// The sheet rows the export can address: its row counter is a 16-bit integer.
inline constexpr int kExportLastSheetRow = 32767;

// Copies every cell of the grid, fixed ones included, into the sheet:
// grid (r, c) -> sheet (r + 3, c + 1), each as "'" + text so it stays text;
// C1 is the (empty) title cell, bold 16 pt. A text longer than a cell holds
// is cut to the cell's limit. A grid of more rows than the
// row counter holds copies nothing; rows past the last addressable sheet row
// are skipped. `beforeCell` runs before each cell is copied (the export
// yields to the event loop there); a grid that goes away meanwhile ends the
// copy.
void CopyGridToSheet(const FlexGrid* grid, SheetModel& sheet, void (*beforeCell)() = nullptr);

// Writes the sheet to an .xlsx file; false when it cannot be written.
bool WriteXlsx(const SheetModel& sheet, const QString& path);

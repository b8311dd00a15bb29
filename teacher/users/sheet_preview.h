#pragma once
// Printing a sheet the way a spreadsheet prints its used range: a table with
// grid lines from A1 to the last used cell, cut into pages down first, then
// across.
#include <QFont>
#include <QList>
#include <QSizeF>

#include "teacher/users/sheet_model.h"

class QPainter;
class QPaintDevice;
class QPrinter;

struct SheetPage {
    int firstRow, lastRow, firstCol, lastCol;
};

struct SheetLayout {
    QList<double> colWidth;   // device pixels, index col - 1
    QList<double> rowHeight;  // device pixels, index row - 1
    QList<SheetPage> pages;
};

// The sheet's standard font.
QFont SheetFont();
// The font of one cell (bold and size applied).
QFont SheetCellFont(const SheetCell* cell);

// Column widths from their texts (never under a spreadsheet's standard
// width, never wider than a page), row heights from their fonts, and the
// pages for a printable area of `page` device pixels on `device`.
SheetLayout LayoutSheet(const SheetModel& sheet, QPaintDevice* device, const QSizeF& page);
// Paints one page with its top-left corner at the painter's origin.
void PaintSheetPage(QPainter& p, const SheetModel& sheet, const SheetLayout& layout, int page);
// Prints every page of the sheet on the printer.
void PrintSheet(const SheetModel& sheet, QPrinter* printer);

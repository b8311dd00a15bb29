/*
 * Lays a sheet out as a table in device pixels, cuts it into pages and paints them with grid
 * lines. PrintSheet opens a painter on the printer, has LayoutSheet measure the cells for that
 * same device, then hands each page in turn to PaintSheetPage. Measuring and painting both take
 * their fonts from SheetCellFont, so a column sized for its text also fits it when drawn. An empty
 * sheet yields no pages.
 */
#include "teacher/users/sheet_preview.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

QFont SheetFont()
{
    QFont f;
    f.setPointSizeF(SheetModel::kStandardFontSize);
    f.setBold(false);
    return f;
}

QFont SheetCellFont(const SheetCell* cell)
{
    QFont f = SheetFont();
    // A null cell, one the sheet never stored, keeps the standard font.
    if (cell) {
        f.setBold(cell->bold);
        if (cell->fontSize > 0) f.setPointSizeF(cell->fontSize);
    }
    return f;
}

SheetLayout LayoutSheet(const SheetModel& sheet, QPaintDevice* device, const QSizeF& page)
{
    SheetLayout l;
    const int rows = sheet.lastRow();
    const int cols = sheet.lastCol();
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    const double pad = 0.06 * dpiX;
    const double standardWidth = 0.7 * dpiX;       // about 8.43 characters
    const double standardHeight = 15.0 / 72 * dpiY;  // 15 points
    const double maxWidth = qMax(standardWidth, page.width());
    const double maxHeight = qMax(standardHeight, page.height());

    l.colWidth = QList<double>(cols, standardWidth);
    l.rowHeight = QList<double>(rows, standardHeight);
    const auto& cells = sheet.cells();
    for (auto it = cells.constBegin(); it != cells.constEnd(); ++it) {
        const int r = it.key().first - 1;
        const int c = it.key().second - 1;
        QFontMetricsF fm(SheetCellFont(&it.value()), device);
        // The two pads match the inset PaintSheetPage leaves on either side of the text. At 100
        // dpi a text 80 pixels wide makes a column of 80 + 2 * 6 = 92, against the standard 70.
        l.colWidth[c] = qMin(maxWidth, qMax(l.colWidth[c], fm.horizontalAdvance(it.value().text) + 2 * pad));
        // A cell with a font but no text still raises its row.
        l.rowHeight[r] = qMin(maxHeight, qMax(l.rowHeight[r], fm.height() * 1.25));
    }

    // Bands of columns that fit a page's width, each cut into pages of rows.
    QList<QPair<int, int>> bands;
    for (int c = 1; c <= cols;) {
        // The first column is taken without a width test, so the loop advances even if that column
        // alone overfills the page. Since `last` counts from 1, colWidth[last] is the next column:
        // widths 70, 70, 92 on a 150-pixel page give bands 1-2 and 3-3.
        int last = c;
        double w = l.colWidth[c - 1];
        while (last < cols && w + l.colWidth[last] <= page.width()) w += l.colWidth[last++];
        bands.append({c, last});
        c = last + 1;
    }
    for (const auto& band : bands) {
        for (int r = 1; r <= rows;) {
            int last = r;
            double h = l.rowHeight[r - 1];
            while (last < rows && h + l.rowHeight[last] <= page.height()) h += l.rowHeight[last++];
            l.pages.append({r, last, band.first, band.second});
            r = last + 1;
        }
    }
    return l;
}

void PaintSheetPage(QPainter& p, const SheetModel& sheet, const SheetLayout& layout, int page)
{
    if (page < 0 || page >= layout.pages.size()) return;
    const SheetPage& pg = layout.pages[page];
    const double pad = 0.06 * p.device()->logicalDpiX();
    QPen grid(QColor(160, 160, 160));
    grid.setWidthF(qMax(1.0, p.device()->logicalDpiX() / 150.0));
    double y = 0;
    for (int r = pg.firstRow; r <= pg.lastRow; ++r) {
        const double h = layout.rowHeight[r - 1];
        double x = 0;
        for (int c = pg.firstCol; c <= pg.lastCol; ++c) {
            const double w = layout.colWidth[c - 1];
            const QRectF box(x, y, w, h);
            p.setPen(grid);
            p.setBrush(Qt::NoBrush);
            p.drawRect(box);
            const SheetCell* cell = sheet.cell(r, c);
            if (cell && !cell->text.isEmpty()) {
                p.setFont(SheetCellFont(cell));
                p.setPen(Qt::black);
                // General alignment: numbers to the right, text to the left.
                const Qt::Alignment a = Qt::AlignVCenter | (cell->numeric ? Qt::AlignRight : Qt::AlignLeft);
                // The clip cuts off text wider than a capped column; restoring lifts it before the
                // next cell's border is drawn.
                p.save();
                p.setClipRect(box);
                p.drawText(box.adjusted(pad, 0, -pad, 0), a | Qt::TextSingleLine, cell->text);
                p.restore();
            }
            x += w;
        }
        y += h;
    }
}

void PrintSheet(const SheetModel& sheet, QPrinter* printer)
{
    QPainter p;
    if (!printer || !p.begin(printer)) return;
    const QRectF paint = printer->pageLayout().paintRectPixels(printer->resolution());
    const SheetLayout layout = LayoutSheet(sheet, printer, paint.size());
    for (int i = 0; i < layout.pages.size(); ++i) {
        // Beginning the painter already opened the first page.
        if (i > 0) printer->newPage();
        PaintSheetPage(p, sheet, layout, i);
    }
    p.end();
}

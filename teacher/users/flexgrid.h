#pragma once
// The report grid: a read-only table of text cells addressed by row and column,
// with fixed (header) rows and columns that are ordinary cells painted grey, a
// current cell that code moves to write into, and one integer per row for the
// caller's own use. Row and column numbers count the fixed ones: row 0 is the
// first fixed row.
//
// The fixed rows stay at the top and the fixed columns at the left while the
// body scrolls under them. Moving the current cell from code never scrolls
// and highlights nothing (a filled report opens at its top-left cell, with no
// cell selected); clicks and keys do both.
#include <QTableWidget>

class QTableView;

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    void setRows(int n);
    int Cols() const { return columnCount(); }
    void setCols(int n);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);

    // The current cell. A value outside the grid is ignored.
    int Row() const { return m_row; }
    void setRow(int r);
    int Col() const { return m_col; }
    void setCol(int c);

    // The current cell's text and alignment (0..8 as left/centre/right x
    // top/centre/bottom, 4 = centred; 9 = general: text left, numbers right).
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString& text) { setTextMatrix(m_row, m_col, text); }
    void setCellAlignment(int alignment);
    int CellAlignment() const;

    QString TextMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString& text);

    // Appends one row at the end; tab-separated text fills its cells from column 0.
    void AddItem(const QString& text = {});
    // Removes one row; the current row moves up if it was at or below it.
    void RemoveItem(int r);

    void setColWidth(int c, int twips);
    int ColWidth(int c) const;

    void setRowData(int r, qint64 value);
    qint64 RowData(int r) const;

    bool isFixedCell(int r, int c) const { return r < m_fixedRows || c < m_fixedCols; }
    // Whether a click or key put the current cell where it is (its focus
    // frame shows only then), rather than code writing into it.
    bool currentMovedByUser() const { return m_userMoved; }

    // Keeps a body cell clear of the fixed rows and columns that cover the
    // body's edges.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void updateGeometries() override;

private:
    void placeFixedPanes();
    QTableWidgetItem* cell(int r, int c);
    void styleCell(QTableWidgetItem* item, int r, int c) const;
    void restyleAll();
    void fillNewCells(int oldRows, int oldCols);
    // Makes the view's current cell the grid's; select: also highlight it
    // (after a click or key that tried to enter a fixed cell).
    void showCurrent(bool select = false);

    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1;
    int m_col = 1;
    bool m_moving = false;
    bool m_userMoved = false;
    QList<int> m_colTw;   // widths set by code, in twips (-1: not set)
    // The fixed rows (across the top), the fixed columns (down the left) and
    // their corner, drawn over the body's edges from the same cells.
    QTableView* m_top = nullptr;
    QTableView* m_left = nullptr;
    QTableView* m_corner = nullptr;
};

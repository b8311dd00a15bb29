/*
 * Builds a read-only report grid on QTableWidget whose fixed rows and columns stay put while the
 * body scrolls. Three overlay views share the grid's model and lie over the body's top edge, left
 * edge and corner; header and scroll bar signals keep their sizes and positions in step with the
 * body. The current cell is held in m_row and m_col: showCurrent pushes it to the view, and the
 * currentCellChanged handler brings user moves back, with m_moving keeping the two from feeding
 * each other. Changes to the row or column count go through fill or restyle steps, so that each
 * cell has an item in the right colours.
 */
#include "teacher/users/flexgrid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include "shell/twips.h"

namespace {
// The row value sits on the row's vertical header item, the alignment number on the cell's item.
// The number is kept because general alignment cannot be read back from the Qt flags it turned
// into.
constexpr int kRowDataRole = Qt::UserRole + 1;
constexpr int kAlignRole = Qt::UserRole + 2;

Qt::Alignment AlignmentOf(int a, const QString& text)
{
    if (a < 0 || a > 8) {   // general: numbers to the right, text to the left
        bool number = false;
        // Text that does not parse as a number, such as an empty string or "85%", goes left; "85"
        // goes right.
        text.trimmed().toDouble(&number);
        return Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft);
    }
    static const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // The quotient picks the horizontal part and the remainder the vertical one: 4 gives 1 and 1,
    // centred both ways; 2 gives 0 and 2, left and bottom.
    return h[a / 3] | v[a % 3];
}

// A view of the grid's own cells laid over one edge of its body. It never
// takes focus or selects; a click on a cell is the grid's click on that cell,
// and the wheel scrolls the grid.
class FixedPane : public QTableView {
public:
    explicit FixedPane(FlexGrid* grid) : QTableView(grid), m_grid(grid)
    {
        setModel(grid->model());
        horizontalHeader()->hide();
        verticalHeader()->hide();
        horizontalHeader()->setMinimumSectionSize(0);
        verticalHeader()->setMinimumSectionSize(grid->verticalHeader()->minimumSectionSize());
        // Rows added later take each view's own default height, so the defaults must agree or the
        // pane drifts from the body.
        verticalHeader()->setDefaultSectionSize(grid->verticalHeader()->defaultSectionSize());
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollMode(ScrollPerPixel);
        setVerticalScrollMode(ScrollPerPixel);
        setFocusPolicy(Qt::NoFocus);
        setSelectionMode(NoSelection);
        setEditTriggers(NoEditTriggers);
        setWordWrap(false);
        setAutoScroll(false);
        // The resize signals report changes from now on, so the sizes already set are copied once
        // here.
        for (int c = 0; c < grid->columnCount(); ++c) setColumnWidth(c, grid->columnWidth(c));
        for (int r = 0; r < grid->rowCount(); ++r) setRowHeight(r, grid->rowHeight(r));
        hide();
    }

protected:
    void mousePressEvent(QMouseEvent* e) override { m_pressed = indexAt(e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const QModelIndex at = indexAt(e->position().toPoint());
        // Press and release must fall on the same cell. The signal is emitted straight from the
        // grid, whose current cell does not move: a slot that reads Row() still gets the earlier
        // row.
        if (e->button() == Qt::LeftButton && at.isValid() && at == m_pressed)
            emit m_grid->cellClicked(at.row(), at.column());
        m_pressed = QModelIndex();
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent* e) override { QCoreApplication::sendEvent(m_grid->viewport(), e); }

private:
    FlexGrid* m_grid;
    QPersistentModelIndex m_pressed;
};

// Draws the current cell's focus frame only while a click or key has put the
// current cell where it is: the cell that code last wrote into is not
// marked.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        if (!m_grid->currentMovedByUser()) o.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, o, index);
    }

private:
    const FlexGrid* m_grid;
};
}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(2, 2, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(Tw(240));
    verticalHeader()->setMinimumSectionSize(Tw(120));
    horizontalHeader()->setMinimumSectionSize(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setItemDelegate(new CellDelegate(this));
    // By pixel, so that the body can slide under the fixed rows and columns.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    fillNewCells(0, 0);
    for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, Tw(960));
    // -1 lets ColWidth convert the pixel width until setColWidth stores a figure.
    m_colTw = {-1, -1};

    m_top = new FixedPane(this);
    m_left = new FixedPane(this);
    m_corner = new FixedPane(this);
    for (QTableView* pane : {m_top, m_left, m_corner}) {
        // A new width or height also changes how much of the body the panes must cover, so they
        // are placed again after each copy.
        connect(horizontalHeader(), &QHeaderView::sectionResized, pane,
                [this, pane](int c, int, int w) { pane->setColumnWidth(c, w); placeFixedPanes(); });
        connect(verticalHeader(), &QHeaderView::sectionResized, pane,
                [this, pane](int r, int, int h) { pane->setRowHeight(r, h); placeFixedPanes(); });
    }
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_top->horizontalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_left->verticalScrollBar(), &QScrollBar::setValue);
    showCurrent();

    // A click or a key moves the current cell, but never into the fixed cells.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        // Moves made by showCurrent or RemoveItem are not the user's, and a negative index means
        // that the view has no current cell.
        if (m_moving || r < 0 || c < 0) return;
        m_userMoved = true;
        // With the current cell at row 1, the Up key aims at row 0. m_row still holds 1, so
        // showCurrent puts the view back there and highlights it.
        if (isFixedCell(r, c)) {
            showCurrent(true);
            return;
        }
        m_row = r;
        m_col = c;
    });
    // A click on the current cell itself moves nothing, but marks it.
    connect(this, &QTableWidget::cellPressed, this, [this](int, int) { m_userMoved = true; });
}

void FlexGrid::setRows(int n)
{
    if (n < 0 || n == rowCount()) return;
    int old = rowCount();
    setRowCount(n);
    // The fixed count is cut before the new cells are made, since styleCell asks isFixedCell for
    // their colours.
    if (m_fixedRows > n) m_fixedRows = n;
    fillNewCells(old, columnCount());
    // A current row that was cut off moves to the last one left, or to 0 in an empty grid.
    if (m_row >= n) m_row = qMax(0, n - 1);
    showCurrent();
    placeFixedPanes();
}

void FlexGrid::setCols(int n)
{
    if (n < 0 || n == columnCount()) return;
    int old = columnCount();
    setColumnCount(n);
    m_colTw.resize(n, -1);
    for (int c = old; c < n; ++c) setColumnWidth(c, Tw(960));
    if (m_fixedCols > n) m_fixedCols = n;
    fillNewCells(rowCount(), old);
    if (m_col >= n) m_col = qMax(0, n - 1);
    showCurrent();
    placeFixedPanes();
}

void FlexGrid::setFixedRows(int n)
{
    if (n < 0 || n > rowCount()) return;
    m_fixedRows = n;
    // Cells that cross the new border change both colours and selectability.
    restyleAll();
    placeFixedPanes();
}

void FlexGrid::setFixedCols(int n)
{
    if (n < 0 || n > columnCount()) return;
    m_fixedCols = n;
    restyleAll();
    placeFixedPanes();
}

void FlexGrid::setRow(int r)
{
    if (r < 0 || r >= rowCount()) return;
    m_row = r;
    showCurrent();
}

void FlexGrid::setCol(int c)
{
    if (c < 0 || c >= columnCount()) return;
    m_col = c;
    showCurrent();
}

void FlexGrid::setCellAlignment(int alignment)
{
    QTableWidgetItem* it = cell(m_row, m_col);
    if (!it) return;
    // The number is stored so that setTextMatrix can apply it again to later text.
    it->setData(kAlignRole, alignment);
    it->setTextAlignment(AlignmentOf(alignment, it->text()));
}

int FlexGrid::CellAlignment() const
{
    const QTableWidgetItem* it = item(m_row, m_col);
    return it && it->data(kAlignRole).isValid() ? it->data(kAlignRole).toInt() : 9;
}

QString FlexGrid::TextMatrix(int r, int c) const
{
    const QTableWidgetItem* it = item(r, c);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int r, int c, const QString& text)
{
    QTableWidgetItem* it = cell(r, c);
    if (!it) return;
    it->setText(text);
    int a = it->data(kAlignRole).isValid() ? it->data(kAlignRole).toInt() : 9;
    // General alignment depends on the text: a cell that changes from "12" to "abc" moves from
    // right to left.
    it->setTextAlignment(AlignmentOf(a, text));
}

void FlexGrid::AddItem(const QString& text)
{
    int r = rowCount();
    // setRows leaves the current cell where it was, so a caller that writes through setText must
    // call setRow first. Parts beyond the last column are dropped.
    setRows(r + 1);
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (int c = 0; c < parts.size() && c < columnCount(); ++c) setTextMatrix(r, c, parts[c]);
}

void FlexGrid::RemoveItem(int r)
{
    if (r < 0 || r >= rowCount()) return;
    // Qt may choose another current cell while the row goes; without the flag the handler would
    // take that for a user move and overwrite m_row.
    m_moving = true;
    removeRow(r);
    m_moving = false;
    if (m_fixedRows > rowCount()) m_fixedRows = rowCount();
    // With rows 0 to 4 and row 2 removed, a current row 3 becomes 2 and stays on its content,
    // while a current row 2 stays 2 and now holds the former row 3. Removing row 4 while it is
    // current gives 3.
    if (m_row > r || m_row >= rowCount()) m_row = qMax(0, m_row - 1);
    // Removing a fixed row pulls a body row into the fixed area, where it needs the grey style.
    restyleAll();
    showCurrent();
    placeFixedPanes();
}

void FlexGrid::setColWidth(int c, int twips)
{
    if (c < 0 || c >= columnCount() || twips < 0) return;
    // Keeping the twips gives ColWidth the exact figure back, free of pixel rounding.
    m_colTw[c] = twips;
    setColumnWidth(c, Tw(twips));
}

int FlexGrid::ColWidth(int c) const
{
    if (c < 0 || c >= columnCount()) return 0;
    return m_colTw[c] >= 0 ? m_colTw[c] : qRound(PxToTw(columnWidth(c)));
}

void FlexGrid::setRowData(int r, qint64 value)
{
    if (r < 0 || r >= rowCount()) return;
    QTableWidgetItem* h = verticalHeaderItem(r);
    if (!h) {
        h = new QTableWidgetItem;
        setVerticalHeaderItem(r, h);   // travels with its row when rows are removed
    }
    h->setData(kRowDataRole, value);
}

qint64 FlexGrid::RowData(int r) const
{
    const QTableWidgetItem* h = verticalHeaderItem(r);
    // 0 stands for a row without a value as well as for a stored 0.
    return h ? h->data(kRowDataRole).toLongLong() : 0;
}

QTableWidgetItem* FlexGrid::cell(int r, int c)
{
    // Callers rely on nullptr to ignore writes outside the grid.
    if (r < 0 || r >= rowCount() || c < 0 || c >= columnCount()) return nullptr;
    QTableWidgetItem* it = item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        styleCell(it, r, c);
        setItem(r, c, it);
    }
    return it;
}

void FlexGrid::styleCell(QTableWidgetItem* it, int r, int c) const
{
    if (isFixedCell(r, c)) {
        // Fixed cells stay enabled, so keys can still make one current; the currentCellChanged
        // handler sends them back.
        it->setFlags(Qt::ItemIsEnabled);
        it->setBackground(palette().button());
        it->setForeground(palette().buttonText());
    } else {
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        it->setBackground(palette().base());
        it->setForeground(palette().text());
    }
}

void FlexGrid::restyleAll()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c)) styleCell(it, r, c);
            else cell(r, c);
}

void FlexGrid::fillNewCells(int oldRows, int oldCols)
{
    // Every cell gets an item so the fixed ones are grey even when empty.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = (r < oldRows ? oldCols : 0); c < columnCount(); ++c) cell(r, c);
}

// Pushes m_row and m_col to the view and sets the user mark to the value of select, so a call from
// code also takes away the focus frame.
void FlexGrid::showCurrent(bool select)
{
    // Code moves the current cell to write into it, as a report fills; that
    // must not scroll the grid, now or when it is first shown, nor select the
    // cell: a filled grid opens with no cell highlighted.
    const bool autoScroll = hasAutoScroll();
    setAutoScroll(false);
    m_moving = true;
    m_userMoved = select;
    if (m_row >= 0 && m_row < rowCount() && m_col >= 0 && m_col < columnCount()) {
        if (select && !isFixedCell(m_row, m_col)) {
            setCurrentCell(m_row, m_col);
        } else {
            clearSelection();
            // NoUpdate moves the current index without selecting it; the plain call above would
            // highlight the cell.
            setCurrentCell(m_row, m_col, QItemSelectionModel::NoUpdate);
        }
    }
    m_moving = false;
    setAutoScroll(autoScroll);
}

void FlexGrid::updateGeometries()
{
    // The base class settles the viewport first, because the panes are placed from its geometry.
    QTableWidget::updateGeometries();
    placeFixedPanes();
}

void FlexGrid::placeFixedPanes()
{
    // The constructor's own size changes can bring a layout here before the panes exist.
    if (!m_top) return;
    const int rows = qMin(m_fixedRows, rowCount());
    const int cols = qMin(m_fixedCols, columnCount());
    int h = 0, w = 0;
    for (int r = 0; r < rows; ++r) h += isRowHidden(r) ? 0 : rowHeight(r);
    for (int c = 0; c < cols; ++c) w += isColumnHidden(c) ? 0 : columnWidth(c);
    const QRect body = viewport()->geometry();
    h = qMin(h, body.height());
    w = qMin(w, body.width());
    // Each pane keeps to the body's size so that its scroll range is the body's.
    m_top->setGeometry(body.x(), body.y(), body.width(), h);
    m_left->setGeometry(body.x(), body.y(), w, body.height());
    m_corner->setGeometry(body.x(), body.y(), w, h);
    m_top->setVisible(h > 0);
    m_left->setVisible(w > 0);
    m_corner->setVisible(h > 0 && w > 0);
    m_left->raise();
    m_top->raise();
    // The corner is raised last because both other panes cover that area and would scroll across
    // it.
    m_corner->raise();
    // New geometry can change the scroll ranges, so the positions are set again: each pane follows
    // the body along its edge and stays at 0 across it.
    m_top->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    m_top->verticalScrollBar()->setValue(0);
    m_left->verticalScrollBar()->setValue(verticalScrollBar()->value());
    m_left->horizontalScrollBar()->setValue(0);
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // The base class counts a cell as visible even when a pane hides it. If the top pane is 40
    // high and the cell's top is at 10, the scroll value drops by 30 and the cell slides down to
    // the pane's edge.
    QTableWidget::scrollTo(index, hint);
    if (!index.isValid()) return;
    const QRect cell = visualRect(index);
    if (index.row() >= m_fixedRows && m_top && m_top->isVisible() && cell.top() < m_top->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (m_top->height() - cell.top()));
    if (index.column() >= m_fixedCols && m_left && m_left->isVisible() && cell.left() < m_left->width())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (m_left->width() - cell.left()));
}

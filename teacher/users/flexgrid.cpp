#include "teacher/users/flexgrid.h"

#include <QHeaderView>

#include "shell/twips.h"

namespace {
constexpr int kRowDataRole = Qt::UserRole + 1;
constexpr int kAlignRole = Qt::UserRole + 2;

Qt::Alignment AlignmentOf(int a, const QString& text)
{
    if (a < 0 || a > 8) {   // general: numbers to the right, text to the left
        bool number = false;
        text.trimmed().toDouble(&number);
        return Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft);
    }
    static const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return h[a / 3] | v[a % 3];
}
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
    fillNewCells(0, 0);
    for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, Tw(960));
    m_colTw = {-1, -1};
    showCurrent();

    // A click or a key moves the current cell, but never into the fixed cells.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (m_moving || r < 0 || c < 0) return;
        if (isFixedCell(r, c)) {
            showCurrent();
            return;
        }
        m_row = r;
        m_col = c;
    });
}

void FlexGrid::setRows(int n)
{
    if (n < 0 || n == rowCount()) return;
    int old = rowCount();
    setRowCount(n);
    if (m_fixedRows > n) m_fixedRows = n;
    fillNewCells(old, columnCount());
    if (m_row >= n) m_row = qMax(0, n - 1);
    showCurrent();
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
}

void FlexGrid::setFixedRows(int n)
{
    if (n < 0 || n > rowCount()) return;
    m_fixedRows = n;
    restyleAll();
}

void FlexGrid::setFixedCols(int n)
{
    if (n < 0 || n > columnCount()) return;
    m_fixedCols = n;
    restyleAll();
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
    it->setTextAlignment(AlignmentOf(a, text));
}

void FlexGrid::AddItem(const QString& text)
{
    int r = rowCount();
    setRows(r + 1);
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (int c = 0; c < parts.size() && c < columnCount(); ++c) setTextMatrix(r, c, parts[c]);
}

void FlexGrid::RemoveItem(int r)
{
    if (r < 0 || r >= rowCount()) return;
    m_moving = true;
    removeRow(r);
    m_moving = false;
    if (m_fixedRows > rowCount()) m_fixedRows = rowCount();
    if (m_row > r || m_row >= rowCount()) m_row = qMax(0, m_row - 1);
    restyleAll();
    showCurrent();
}

void FlexGrid::setColWidth(int c, int twips)
{
    if (c < 0 || c >= columnCount() || twips < 0) return;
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
    return h ? h->data(kRowDataRole).toLongLong() : 0;
}

QTableWidgetItem* FlexGrid::cell(int r, int c)
{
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

void FlexGrid::showCurrent()
{
    m_moving = true;
    if (m_row >= 0 && m_row < rowCount() && m_col >= 0 && m_col < columnCount()) {
        if (isFixedCell(m_row, m_col)) {
            clearSelection();
            setCurrentCell(m_row, m_col, QItemSelectionModel::NoUpdate);
        } else {
            setCurrentCell(m_row, m_col);
        }
    }
    m_moving = false;
}

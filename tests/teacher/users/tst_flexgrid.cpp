#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "testkit.h"
#include "teacher/users/export.h"
#include "teacher/users/flexgrid.h"

class TstFlexGrid : public QObject {
    Q_OBJECT
private slots:
    void startsAsDesigned()
    {
        FlexGrid g;
        QCOMPARE(g.Rows(), 2);
        QCOMPARE(g.Cols(), 2);
        QCOMPARE(g.FixedRows(), 1);
        QCOMPARE(g.FixedCols(), 1);
        QCOMPARE(g.Row(), 1);
        QCOMPARE(g.Col(), 1);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) QCOMPARE(g.TextMatrix(r, c), QString());
        QVERIFY(g.isFixedCell(0, 1));
        QVERIFY(g.isFixedCell(1, 0));
        QVERIFY(!g.isFixedCell(1, 1));
    }

    // The way every report writes: header through the current cell into row 0,
    // then records appended after the empty row 1.
    void reportWritingPattern()
    {
        FlexGrid g;
        g.setCols(3);
        g.setRow(0);
        const QStringList head = {"学号", "姓名", "成绩"};
        for (int c = 0; c < 3; ++c) {
            g.setCol(c);
            g.setText(head[c]);
            g.setColWidth(c, 1200 + c * 100);
            g.setCellAlignment(4);
            QCOMPARE(g.CellAlignment(), 4);
        }
        g.AddItem();
        g.setRow(g.Rows() - 1);
        g.setRowData(g.Row(), 123456);
        g.setCol(2);
        g.setText("85");
        QCOMPARE(g.Rows(), 3);
        QCOMPARE(g.TextMatrix(0, 1), QString("姓名"));
        QCOMPARE(g.TextMatrix(1, 1), QString());
        QCOMPARE(g.TextMatrix(2, 2), QString("85"));
        QCOMPARE(g.ColWidth(2), 1400);
        QCOMPARE(g.RowData(2), qint64(123456));
        QCOMPARE(g.RowData(1), qint64(0));
        QVERIFY(g.item(0, 1)->textAlignment() & Qt::AlignHCenter);
    }

    void addItemSplitsTabs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("empty") << QString() << QStringList{"", "", ""};
        QTest::newRow("tabs") << "a\tb\tc" << QStringList{"a", "b", "c"};
        QTest::newRow("short") << "a" << QStringList{"a", "", ""};
        QTest::newRow("too many") << "a\tb\tc\td" << QStringList{"a", "b", "c"};
        QTest::newRow("quote and percent") << "O'Neil\t100%\t" << QStringList{"O'Neil", "100%", ""};
    }
    void addItemSplitsTabs()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, cells);
        FlexGrid g;
        g.setCols(3);
        g.AddItem(text);
        QCOMPARE(g.Rows(), 3);
        for (int c = 0; c < 3; ++c) QCOMPARE(g.TextMatrix(2, c), cells[c]);
    }

    void outOfRangeIsIgnored()
    {
        FlexGrid g;
        g.setRow(5);
        g.setCol(-1);
        QCOMPARE(g.Row(), 1);
        QCOMPARE(g.Col(), 1);
        g.setTextMatrix(9, 9, "x");
        QCOMPARE(g.TextMatrix(9, 9), QString());
        g.setRows(1);
        QCOMPARE(g.Row(), 0);
        QCOMPARE(g.FixedRows(), 1);
    }

    void removeItemKeepsRowData()
    {
        FlexGrid g;
        for (int i = 0; i < 3; ++i) {
            g.AddItem(QString("r%1").arg(i));
            g.setRowData(g.Rows() - 1, 100 + i);
        }
        g.setRow(4);
        g.RemoveItem(3);
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(g.TextMatrix(3, 0), QString("r2"));
        QCOMPARE(g.RowData(3), qint64(102));
        QCOMPARE(g.Row(), 3);
        // Removing the fixed row makes the next row the fixed one.
        g.RemoveItem(0);
        QVERIFY(g.isFixedCell(0, 1));
        QCOMPARE(g.item(0, 1)->flags() & Qt::ItemIsSelectable, Qt::ItemFlags());
    }

    void clickMovesCurrentCellButNotIntoFixedCells()
    {
        FlexGrid g;
        g.setCols(4);
        for (int i = 0; i < 3; ++i) g.AddItem("a\tb\tc\td");
        g.resize(600, 300);
        g.show();
        QVERIFY(Exposed(&g));
        QSignalSpy clicked(&g, &QTableWidget::cellClicked);
        QRect rc = g.visualItemRect(g.item(3, 2));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, rc.center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(g.Row(), 3);
        QCOMPARE(g.Col(), 2);
        rc = g.visualItemRect(g.item(0, 1));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, rc.center());
        QCOMPARE(g.Row(), 3);
        QCOMPARE(g.Col(), 2);
        Shot(&g, "flexgrid");
    }

    // What shows at a point of the grid: the cell under it, whichever view
    // draws it.
    static QModelIndex cellAt(FlexGrid& g, QPoint p)
    {
        QWidget* w = g.childAt(p);
        auto* view = w ? qobject_cast<QAbstractItemView*>(w->parentWidget()) : nullptr;
        if (!view) return {};
        return view->indexAt(view->viewport()->mapFrom(&g, p));
    }

    static void fill(FlexGrid& g, int rows, int cols)
    {
        g.setCols(cols);
        g.setRow(0);
        for (int c = 0; c < cols; ++c) {
            g.setCol(c);
            g.setText(QStringLiteral("H%1").arg(c));
        }
        for (int r = 0; r < rows; ++r) {
            g.AddItem();
            g.setRow(g.Rows() - 1);
            for (int c = 0; c < cols; ++c) {
                g.setCol(c);
                g.setText(QStringLiteral("%1/%2").arg(r).arg(c));
            }
        }
    }

    // A filled grid, shown at a size that scrolls both ways.
    static void showFilled(FlexGrid& g, int rows, int cols)
    {
        fill(g, rows, cols);
        g.resize(300, 200);
        g.show();
        QVERIFY(Exposed(&g));
    }

    // Filling moves the current cell to the last one; the grid still opens
    // at its top-left cell, and code that moves it later scrolls nothing.
    void opensAtTopLeft()
    {
        FlexGrid g;
        showFilled(g, 60, 12);
        if (QTest::currentTestFailed()) return;
        QVERIFY(g.verticalScrollBar()->maximum() > 0);
        QVERIFY(g.horizontalScrollBar()->maximum() > 0);
        QCOMPARE(g.verticalScrollBar()->value(), 0);
        QCOMPARE(g.horizontalScrollBar()->value(), 0);
        g.setRow(50);
        g.setCol(11);
        g.setText("x");
        QCOMPARE(g.verticalScrollBar()->value(), 0);
        QCOMPARE(g.horizontalScrollBar()->value(), 0);
        // A key does scroll to the cell it moves to.
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_Down);
        QCOMPARE(g.Row(), 51);
        QVERIFY(g.verticalScrollBar()->value() > 0);
        QVERIFY(g.visualItemRect(g.item(51, 11)).top() >= g.rowHeight(0));
        QVERIFY(g.visualItemRect(g.item(51, 11)).left() >= g.columnWidth(0));
    }

    // Whether a cell shows a highlight: a pixel tinted towards blue, as the
    // selection and the focus frame of the current cell are drawn (text,
    // grid lines and the white cell are grey).
    static bool Highlighted(FlexGrid& g, int r, int c)
    {
        const QImage img = g.viewport()->grab(g.visualItemRect(g.item(r, c))).toImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor px = img.pixelColor(x, y);
                if (px.blue() - px.red() > 20) return true;
            }
        return false;
    }

    // A grid filled from code opens with no cell highlighted, the focus in
    // it or not; a click highlights the cell it makes current.
    void filledGridHighlightsNothing()
    {
        FlexGrid g;
        showFilled(g, 5, 4);
        if (QTest::currentTestFailed()) return;
        QVERIFY(Activate(&g));
        g.setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(g.hasFocus(), kSlowMs);
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c) QVERIFY2(!Highlighted(g, r, c), qPrintable(QString("%1,%2").arg(r).arg(c)));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualItemRect(g.item(3, 2)).center());
        QCOMPARE(g.Row(), 3);
        QVERIFY(Highlighted(g, 3, 2));
        QVERIFY(!Highlighted(g, g.Rows() - 1, g.Cols() - 1));
        Shot(&g, "flexgrid_clicked");
    }

    // Scrolled to its far corner, the grid still shows the fixed row across
    // its top and the fixed column down its left, each lined up with the body.
    void fixedRowAndColumnStayInView()
    {
        FlexGrid g;
        showFilled(g, 60, 12);
        if (QTest::currentTestFailed()) return;
        g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
        g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
        const QPoint origin = g.viewport()->geometry().topLeft();
        const int y = origin.y() + g.rowHeight(0) / 2;
        const int x = origin.x() + g.columnWidth(0) / 2;
        QCOMPARE(cellAt(g, {x, y}), g.model()->index(0, 0));
        for (int px = g.columnWidth(0) + 5; px < g.viewport()->width(); px += 20) {
            const QModelIndex head = cellAt(g, {origin.x() + px, y});
            QCOMPARE(head.row(), 0);
            QCOMPARE(head.column(), g.columnAt(px));
        }
        for (int py = g.rowHeight(0) + 3; py < g.viewport()->height(); py += 7) {
            const QModelIndex side = cellAt(g, {x, origin.y() + py});
            QCOMPARE(side.column(), 0);
            QCOMPARE(side.row(), g.rowAt(py));
            QVERIFY(side.row() > 30);
        }
        Shot(&g, "flexgrid_scrolled");
    }

    // A click on a fixed cell is the grid's click on that cell, and the
    // current cell stays where it was.
    void clickOnFixedRowWhileScrolled()
    {
        FlexGrid g;
        showFilled(g, 60, 4);
        if (QTest::currentTestFailed()) return;
        g.setRow(5);
        g.setCol(2);
        g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
        QSignalSpy clicked(&g, &QTableWidget::cellClicked);
        const QPoint p = g.viewport()->geometry().topLeft() + QPoint(g.columnWidth(0) + g.columnWidth(1) / 2, 3);
        QWidget* under = g.childAt(p);
        QVERIFY(under);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&g, p));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().at(0).toInt(), 0);
        QCOMPARE(clicked.first().at(1).toInt(), 1);
        QCOMPARE(g.Row(), 5);
        QCOMPARE(g.Col(), 2);
    }

    void exportAcceptsGrid()
    {
        FlexGrid g;
        ExportRecorder rec;
        ExportToExcel(g);
        QCOMPARE(rec.records.size(), 1);
    }
};

QTEST_MAIN(TstFlexGrid)
#include "tst_flexgrid.moc"

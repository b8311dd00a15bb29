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

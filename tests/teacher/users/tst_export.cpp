/*
 * Fills grids, runs them through the Excel export, and checks the sheet model, the workbook bytes,
 * the print layout and the preview dialog that come out. Most cases put an ExportRecorder in scope
 * before calling ExportToExcel, so the call leaves its sheet and workbook in the recorder's list.
 * The workbook checks unpack those bytes with the external unzip program and read the XML back,
 * independently of the code that wrote it. Other cases call CopyGridToSheet, LayoutSheet,
 * WriteXlsx or SaveWorkbookCopy directly, and one lets the modal preview open and closes it from a
 * timer.
 */
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QXmlStreamReader>

#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "testkit.h"
#include "teacher/users/export.h"
#include "teacher/users/flexgrid.h"
#include "teacher/users/sheet_model.h"
#include "teacher/users/sheet_preview.h"

namespace {

// A grid as the reports leave it: header in row 0, empty row 1, records below.
void FillReport(FlexGrid& g, const QStringList& header, const QList<QStringList>& rows)
{
    g.setCols(header.size());
    g.setRow(0);
    for (int c = 0; c < header.size(); ++c) {
        g.setCol(c);
        g.setText(header[c]);
    }
    // AddItem appends below the two rows a fresh grid starts with, so the first record becomes
    // grid row 2. Tabs separate the cells, so a cell text given here must not contain one.
    for (const QStringList& r : rows) g.AddItem(r.join(QLatin1Char('\t')));
}

// Gives the raw bytes of one member of the archive. If unzip can't start, runs past 10 seconds or
// reports an error, the result is empty; ReadXlsx then finds no elements, and the failure shows up
// in the caller's cell comparisons.
QByteArray Unzip(const QString& xlsx, const QString& member)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, member});
    if (!p.waitForFinished(10000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

// The cells of sheet 1 of an .xlsx as cell name -> (text, style index).
struct XlsxCell {
    QString text;
    int style = 0;
    // True when the cell's value is an index into the shared string table, which means it was
    // stored as text and not as a number.
    bool sharedString = false;
};
// Works in two passes, because a text cell holds only an index: the string table is read first,
// then the sheet's cells are resolved against it. The nth t element is taken as string n, which
// holds while each string is written as a single run.
QMap<QString, XlsxCell> ReadXlsx(const QString& path)
{
    QStringList shared;
    QXmlStreamReader ss(Unzip(path, "xl/sharedStrings.xml"));
    while (!ss.atEnd())
        if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == QLatin1String("t"))
            shared << ss.readElementText();
    QMap<QString, XlsxCell> cells;
    QXmlStreamReader x(Unzip(path, "xl/worksheets/sheet1.xml"));
    // Carries the cell name from a c element to the v element nested in it, which has no name of
    // its own.
    QString ref;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        if (x.name() == QLatin1String("c")) {
            ref = x.attributes().value("r").toString();
            // Creates the entry even when no v follows, so a cell that has only a style, such as
            // the title in C1, still appears in the map.
            XlsxCell& c = cells[ref];
            c.style = x.attributes().value("s").toInt();
            c.sharedString = x.attributes().value("t") == QLatin1String("s");
        } else if (x.name() == QLatin1String("v")) {
            XlsxCell& c = cells[ref];
            const QString v = x.readElementText();
            c.text = c.sharedString ? shared.value(v.toInt()) : v;
        }
    }
    return cells;
}

// The workbook an export recorded, as a file in `dir` that the readers can open.
QString WorkbookCopy(const QTemporaryDir& dir, const QByteArray& xlsx)
{
    // The name is fixed, so a second call with the same folder overwrites the first copy. The file
    // is flushed and closed when f goes out of scope, before the caller starts unzip on it.
    const QString copy = dir.filePath("copy.xlsx");
    QFile f(copy);
    if (f.open(QIODevice::WriteOnly)) f.write(xlsx);
    return copy;
}

// The copy takes its callback as a plain function, which can't capture anything, so the grid to
// delete and the call count are globals. The test sets both before it starts the copy.
FlexGrid* g_doomed = nullptr;
int g_calls = 0;
void DeleteGridOnThirdCell()
{
    if (++g_calls == 3) delete g_doomed;
}

} // namespace

class TstExport : public QObject {
    Q_OBJECT
private slots:
    // Grid indexes start at 0 and sheet indexes at 1, so grid cell (r, c) lands at sheet cell (r +
    // 3, c + 1). The 3 by 3 grid here therefore ends at row 5, column 3, and "0012" at grid (2, 1)
    // is found at sheet (5, 2).
    void gridCellsLandTwoRowsDownOneColumnRight()
    {
        FlexGrid g;
        FillReport(g, {"", "学号", "姓名"}, {{"", "0012", "O'Neil"}});
        // Puts the current cell at a known place, so the checks at the end can show that the
        // export did not move it.
        g.setRow(2);
        g.setCol(1);
        ExportRecorder rec;
        ExportToExcel(g);
        QCOMPARE(rec.records.size(), 1);
        const SheetModel& s = rec.records[0].sheet;
        QCOMPARE(s.lastRow(), 5);
        QCOMPARE(s.lastCol(), 3);
        QCOMPARE(s.displayText(3, 2), QString("学号"));
        QCOMPARE(s.displayText(3, 3), QString("姓名"));
        QCOMPARE(s.displayText(5, 2), QString("0012"));
        QCOMPARE(s.displayText(5, 3), QString("O'Neil"));
        // Every grid cell is there, the fixed empty column A and row 4 included.
        for (int r = 3; r <= 5; ++r)
            for (int c = 1; c <= 3; ++c) QVERIFY(s.cell(r, c) && s.cell(r, c)->quoted);
        // Rows 1 and 2 hold only the title cell: empty, bold 16 pt.
        const SheetCell* title = s.cell(1, 3);
        QVERIFY(title);
        QVERIFY(title->bold);
        QCOMPARE(title->fontSize, 16.0);
        QVERIFY(!title->hasValue());
        for (auto it = s.cells().begin(); it != s.cells().end(); ++it)
            QVERIFY(it.key().first >= 3 || it.key() == qMakePair(1, 3));
        // The grid is read, never changed.
        QCOMPARE(g.Row(), 2);
        QCOMPARE(g.Col(), 1);
        QCOMPARE(g.Rows(), 3);
    }

    void textStaysText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typedShows");   // what the sheet would show without the apostrophe
        QTest::newRow("mark") << "85" << "85";
        QTest::newRow("percent") << "100%" << "100%";
        QTest::newRow("leading zeros") << "0012" << "12";
        QTest::newRow("decimal") << "85.50" << "85.5";
        QTest::newRow("exponent") << "1e3" << "1000";
        QTest::newRow("apostrophe first") << "'x" << "x";
        QTest::newRow("formula-like") << "=A1" << "=A1";
        QTest::newRow("blanks kept") << " 7 " << "7";
    }
    void textStaysText()
    {
        QFETCH(QString, text);
        QFETCH(QString, typedShows);
        FlexGrid g;
        // The leading tab leaves column 0 empty and puts the text in grid cell (2, 1), which is
        // sheet cell (5, 2).
        g.AddItem("\t" + text);
        ExportRecorder rec;
        ExportToExcel(g);
        const SheetCell* c = rec.records.value(0).sheet.cell(5, 2);
        QVERIFY(c);
        QVERIFY(c->quoted);
        QVERIFY(!c->numeric);
        QCOMPARE(c->text, text);
        // Typed without the apostrophe, the same text would change.
        SheetModel plain;
        plain.setValue(1, 1, text);
        QCOMPARE(plain.displayText(1, 1), typedShows);
    }

    void headerAndEmptyRowOnly()
    {
        FlexGrid g;
        FillReport(g, {"", "学号", "密码"}, {});
        ExportRecorder rec;
        ExportToExcel(g);
        const SheetModel& s = rec.records[0].sheet;
        QCOMPARE(s.lastRow(), 4);
        QCOMPARE(s.displayText(3, 2), QString("学号"));
        for (int c = 1; c <= 3; ++c) {
            QVERIFY(s.cell(4, c) && s.cell(4, c)->quoted);
            QCOMPARE(s.displayText(4, c), QString());
        }
    }

    void workbookFileHoldsTheCells()
    {
        if (QStandardPaths::findExecutable("unzip").isEmpty()) QSKIP("unzip is not installed");
        FlexGrid g;
        FillReport(g, {"", "学号", "成绩", "比例"}, {{"", "0012", "85", "100%"}});
        ExportRecorder rec;
        ExportToExcel(g);
        // value(0) gives a default record when nothing was recorded, so the check on the next line
        // fails cleanly where indexing an empty list would not.
        const ExportRecord& r = rec.records.value(0);
        QVERIFY(!r.xlsx.isEmpty());
        QTemporaryDir dir;
        const QString copy = WorkbookCopy(dir, r.xlsx);
        const auto cells = ReadXlsx(copy);
        QCOMPARE(cells.value("B3").text, QString("学号"));
        QCOMPARE(cells.value("D3").text, QString("比例"));
        // "85" and "100%" would also compare equal as text if they had been stored as plain
        // values; the shared string flag is what proves they were written as text.
        for (const char* name : {"B5", "C5", "D5"}) QVERIFY(cells.value(name).sharedString);
        QCOMPARE(cells.value("B5").text, QString("0012"));
        QCOMPARE(cells.value("C5").text, QString("85"));
        QCOMPARE(cells.value("D5").text, QString("100%"));
        // Text cells carry the text number format; C1 is bold 16 pt.
        const QString styles = QString::fromUtf8(Unzip(copy, "xl/styles.xml"));
        QVERIFY(styles.contains("numFmtId=\"49\""));
        QVERIFY(cells.contains("C1"));
        QVERIFY(styles.contains("<sz val=\"16\"/>"));
        QVERIFY(styles.contains("<b/>"));
        // The temporary workbook and its folder are gone after the export.
        QVERIFY(!QFile::exists(r.xlsxPath));
        QVERIFY(!QFileInfo::exists(QFileInfo(r.xlsxPath).absolutePath()));
    }

    // A grid text longer than a cell holds reaches the workbook cut to the
    // cell's 32,767 characters, never dropped and never split inside a
    // character that takes two UTF-16 units.
    void longCellIsCutToTheLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString x32767(32767, 'x');
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");   // U+1F600, two UTF-16 units
        QTest::newRow("exactly the limit") << x32767 << x32767;
        QTest::newRow("one past") << x32767 + "y" << x32767;
        QTest::newRow("far past, Chinese") << QString(40000, QChar(0x4E2D)) << QString(32767, QChar(0x4E2D));
        // The emoji would fill units 32,767 and 32,768, so the limit falls between its halves and
        // the whole character goes, leaving 32,766. In the next row it fills units 32,766 and
        // 32,767 and stays.
        QTest::newRow("pair across the limit") << QString(32766, 'x') + face + "z" << QString(32766, 'x');
        QTest::newRow("pair just inside") << QString(32765, 'x') + face + "z" << QString(32765, 'x') + face;
    }
    void longCellIsCutToTheLimit()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        if (QStandardPaths::findExecutable("unzip").isEmpty()) QSKIP("unzip is not installed");
        FlexGrid g;
        // The second record shows that cutting a long text does not disturb the row after it: grid
        // rows 2 and 3 become B5 and B6.
        FillReport(g, {"", "备注"}, {{"", text}, {"", "next"}});
        ExportRecorder rec;
        ExportToExcel(g);
        const ExportRecord& r = rec.records.value(0);
        QCOMPARE(r.sheet.displayText(5, 2), kept);
        QTemporaryDir dir;
        const QString copy = WorkbookCopy(dir, r.xlsx);
        const auto cells = ReadXlsx(copy);
        QCOMPARE(cells.value("B5").text, kept);
        QCOMPARE(cells.value("B6").text, QString("next"));
    }

    void rowCounterLimit_data()
    {
        QTest::addColumn<int>("gridRows");
        QTest::addColumn<int>("lastSheetRow");
        // The sheet row is the grid index plus 3: 32,765 rows end at index 32,764, which lands on
        // row 32,767, the last one copied. One more grid row would need 32,768 and is left out. At
        // 32,768 grid rows no grid row is copied at all, and the last used row is 1.
        QTest::newRow("last row fits") << 32765 << 32767;
        QTest::newRow("one row past") << 32766 << 32767;
        QTest::newRow("two rows past") << 32767 << 32767;
        QTest::newRow("count out of range") << 32768 << 1;
    }
    void rowCounterLimit()
    {
        QFETCH(int, gridRows);
        QFETCH(int, lastSheetRow);
        FlexGrid g;
        g.setCols(1);
        g.setRows(gridRows);
        g.setTextMatrix(gridRows - 1, 0, "last");
        SheetModel s;
        CopyGridToSheet(&g, s);
        QCOMPARE(s.lastRow(), lastSheetRow);
        QCOMPARE(s.displayText(gridRows + 2, 1), gridRows + 2 <= 32767 ? QString("last") : QString());
    }

    void gridClosedDuringCopyEndsTheCopy()
    {
        g_doomed = new FlexGrid;
        g_doomed->AddItem("a\tb");
        g_calls = 0;
        SheetModel s;
        // The callback runs once per cell, before that cell is written. With two columns the third
        // call belongs to grid row 1, so only sheet row 3 has been filled when the grid
        // disappears. The copy must notice this and neither read the grid nor call back again.
        CopyGridToSheet(g_doomed, s, &DeleteGridOnThirdCell);
        QCOMPARE(g_calls, 3);
        QCOMPARE(s.lastRow(), 3);   // the two header cells only
    }

    void noTemporaryFolderShowsNothing()
    {
        FlexGrid g;
        ExportRecorder rec;
        // Makes the export fail at its start; the case expects it to end quietly, with neither a
        // record nor a message box.
        rec.failStart = true;
        MsgRecorder msgs;
        ExportToExcel(g);
        QVERIFY(rec.records.isEmpty());
        QVERIFY(msgs.records.isEmpty());
    }

    void tooLongCellIsLeftOut()
    {
        SheetModel s;
        // The leading apostrophe marks text and does not count towards the limit, so 32,768 typed
        // characters pass here. One more is refused outright and leaves no cell behind, unlike the
        // grid export, which shortens the text.
        QVERIFY(s.setValue(1, 1, "'" + QString(32767, 'x')));
        QVERIFY(!s.setValue(1, 2, "'" + QString(32768, 'x')));
        QVERIFY(!s.setValue(0, 1, "x"));
        QVERIFY(!s.setValue(1, SheetModel::kMaxCols + 1, "x"));
        QCOMPARE(s.cell(1, 2), nullptr);
    }

    void cellNames_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("name");
        QTest::newRow("A1") << 1 << 1 << "A1";
        QTest::newRow("Z3") << 3 << 26 << "Z3";
        QTest::newRow("AA3") << 3 << 27 << "AA3";
        // Column names count in base 26 with digits from A = 1 to Z = 26 and no zero: X, F, D
        // gives 24 × 676 + 6 × 26 + 4 = 16,384.
        QTest::newRow("XFD") << 9 << 16384 << "XFD9";
    }
    void cellNames()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, name);
        QCOMPARE(SheetModel::CellName(row, col), name);
    }

    void pagesGoDownThenAcross()
    {
        SheetModel s;
        s.setFont(1, 3, true, 16);
        for (int r = 3; r < 103; ++r)
            for (int c = 1; c <= 12; ++c) s.setValue(r, c, QStringLiteral("'第%1行第%2列").arg(r).arg(c));
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // The printable area in device pixels at the printer's own resolution, the same unit in
        // which the column widths and row heights are summed below.
        const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
        const SheetLayout l = LayoutSheet(s, &printer, page);
        QVERIFY(l.pages.size() >= 4);
        // Every cell is on exactly one page; a page never runs past the paper.
        QMap<QPair<int, int>, int> seen;
        for (const SheetPage& pg : l.pages) {
            double w = 0, h = 0;
            for (int c = pg.firstCol; c <= pg.lastCol; ++c) w += l.colWidth[c - 1];
            for (int r = pg.firstRow; r <= pg.lastRow; ++r) h += l.rowHeight[r - 1];
            // Half a pixel allows for rounding. A page with a single column may exceed the paper,
            // since a column is not split across pages; the same goes for a single row.
            QVERIFY(w <= page.width() + 0.5 || pg.firstCol == pg.lastCol);
            QVERIFY(h <= page.height() + 0.5 || pg.firstRow == pg.lastRow);
            for (int r = pg.firstRow; r <= pg.lastRow; ++r)
                for (int c = pg.firstCol; c <= pg.lastCol; ++c) ++seen[{r, c}];
        }
        // Rows 1 to 102 by 12 columns: the layout covers the blank row 2 and the empty cells
        // beside the title as well.
        QCOMPARE(seen.size(), 102 * 12);
        for (int n : seen) QCOMPARE(n, 1);
        QCOMPARE(l.pages[0].firstCol, 1);
        QCOMPARE(l.pages[1].firstCol, 1);   // down first
        QVERIFY(l.rowHeight[0] > l.rowHeight[1]);   // the 16-point title row

        QPrintPreviewDialog* dlg = MakeSheetPreview(s, QString());
        dlg->show();
        QVERIFY(Exposed(dlg));
        Shot(dlg, "export_preview_pages");
        delete dlg;
    }

    void previewOffersSaveAs()
    {
        FlexGrid g;
        FillReport(g, {"", "学号", "密码", "姓名", "系别", "班级", "是否管理员"},
                   {{"", "060101", "", "张三", "数学系", "06级1班", "×"},
                    {"", "060102", "", "李四", "数学系", "06级1班", "√"}});
        ExportRecorder rec;
        ExportToExcel(g);
        const SheetModel sheet = rec.records[0].sheet;

        QTemporaryDir dir;
        const QString book = dir.filePath("Book1.xlsx");
        // Save As needs a workbook to copy, so a real one is written first. The dialog made later
        // with an empty path has the action too, but disabled.
        QVERIFY(WriteXlsx(sheet, book));
        QPrintPreviewDialog* dlg = MakeSheetPreview(sheet, book);
        QAction* save = dlg->findChild<QAction*>("SaveAs");
        QVERIFY(save);
        QCOMPARE(save->text(), QString("另存为…"));
        QVERIFY(save->isEnabled());
        QVERIFY(dlg->findChild<QToolBar*>()->actions().contains(save));
        dlg->show();
        QVERIFY(Exposed(dlg));
        Shot(dlg, "export_preview");
        delete dlg;

        QPrintPreviewDialog* none = MakeSheetPreview(sheet, QString());
        QVERIFY(!none->findChild<QAction*>("SaveAs")->isEnabled());
        delete none;
    }

    // The preview keeps its designed 900 x 700 where the screen holds it and
    // is held to a smaller screen.
    void previewFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("1024x768") << QSize(1024, 768) << QSize(900, 700);
        // Each side is limited on its own: 900 fits into 1093 and stays, while 700 is cut to 614.
        QTest::newRow("1093x614") << QSize(1093, 614) << QSize(900, 614);
        QTest::newRow("960x540") << QSize(960, 540) << QSize(900, 540);
    }
    void previewFitsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, expected);
        SetScreenOverride(screen);
        // A failing QCOMPARE returns from the function at once, so the override is undone by a
        // guard; otherwise later cases would run with the small screen.
        const auto restore = qScopeGuard([] { SetScreenOverride(QSize()); });
        QPrintPreviewDialog* dlg = MakeSheetPreview(SheetModel(), QString());
        QCOMPARE(dlg->size(), expected);
        delete dlg;
    }

    // Without the recorder the preview opens modally; closing it ends the
    // export and takes the temporary workbook with it.
    void previewShownThenFileRemoved()
    {
        // A temporary folder of this case's own: other test programs export
        // into the shared one while this one counts its folders.
        QTemporaryDir tmp;
        const QByteArray sharedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        // Declared after tmp, so it runs first on the way out and TMPDIR is back before the folder
        // it named is deleted. A null value means the variable was not set, which differs from set
        // but empty.
        const auto restore = qScopeGuard([&] {
            if (sharedTmp.isNull())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", sharedTmp);
        });
        QCOMPARE(QDir::tempPath(), tmp.path());
        const QStringList before = QDir(QDir::tempPath()).entryList({"lumidex-export-*"}, QDir::Dirs);
        FlexGrid g;
        FillReport(g, {"", "学号"}, {{"", "0012"}});
        bool seen = false;
        bool saveEnabled = false;
        QStringList during;
        QTimer poll;
        // ExportToExcel does not return while the modal preview is open, so the dialog can only be
        // inspected from a timer running in its event loop. Ticks before the dialog appears do
        // nothing. The folder list must be taken before reject(), because closing the dialog leads
        // to the folder's removal.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            seen = true;
            saveEnabled = dlg->findChild<QAction*>("SaveAs")->isEnabled();
            during = QDir(QDir::tempPath()).entryList({"lumidex-export-*"}, QDir::Dirs);
            dlg->reject();
        });
        poll.start(50);
        ExportToExcel(g);
        poll.stop();
        QVERIFY(seen);
        QVERIFY(saveEnabled);
        QCOMPARE(during.size(), before.size() + 1);
        QCOMPARE(QDir(QDir::tempPath()).entryList({"lumidex-export-*"}, QDir::Dirs), before);
    }

    void saveCopiesTheWorkbook()
    {
        QTemporaryDir dir;
        const QString book = dir.filePath("Book1.xlsx");
        SheetModel s;
        s.setValue(3, 2, "'0012");
        QVERIFY(WriteXlsx(s, book));
        const QString target = dir.filePath("成绩 单.xlsx");
        // An older file already stands at the target, so the case covers replacing it; the name
        // also has a space and Chinese characters in it.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QVERIFY(SaveWorkbookCopy(book, target));
        QFile a(book), b(target);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
        QVERIFY(!QFile::exists(target + ".part"));
        // Both failures are reported through the return value: a source that does not exist, and a
        // target folder that does not exist.
        QVERIFY(!SaveWorkbookCopy(dir.filePath("missing.xlsx"), dir.filePath("x.xlsx")));
        QVERIFY(!SaveWorkbookCopy(book, dir.filePath("no/such/folder/x.xlsx")));
    }
};

QTEST_MAIN(TstExport)
#include "tst_export.moc"

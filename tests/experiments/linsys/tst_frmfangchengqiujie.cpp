/*
 * Drives the matrix calculator window as a user would and compares its output grid with reduced
 * forms worked by hand. Input and output are both 6 rows of 8 cells, numbered row by row from 0 to
 * 47. A typical test writes cells with typeCells(), presses Cmdzuijianxi and reads the labels back
 * through nonZeroOutput() or allOutput(), while a MsgRecorder holds the messages shown. init()
 * opens a window before every test row and cleanup() closes it, so no typed text passes from one
 * row to the next.
 */
#include "experiments/linsys/maths/fangchengqiujie_calc.h"
#include "experiments/linsys/frmfangchengqiujie.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/sheetkit.h"
#include "testkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// initTestCase() calls this once, before the first init() asks for the window by name.
void RegisterLinsysWindows();

namespace {

// "1,1=2;2,3=-1/2": the typed cells by row and column; the others stay empty.
void typeCells(Frmfangchengqiujie* w, const QString& cells)
{
    // Old input goes first, so the string describes the whole grid and not a change to it.
    for (QLineEdit* t : w->Text1) t->clear();
    // Splitting an empty string still yields one empty piece, which has no column part, and rc[1]
    // below would be out of range.
    if (cells.isEmpty()) return;
    for (const QString& cell : cells.split(u';')) {
        // Whatever follows the equals sign is kept as it stands, blanks included: "1,1= 4/6 "
        // types " 4/6 ".
        const qsizetype eq = cell.indexOf(u'=');
        const QStringList rc = cell.left(eq).split(u',');
        // Rows and columns count from 1 in the notation but from 0 in the index: "2,3" gives 1 * 8
        // + 3 - 1 = 10.
        const int k = (rc[0].toInt() - 1) * 8 + rc[1].toInt() - 1;
        TypeKeys(Find<QLineEdit>(w, "Text1", k), cell.mid(eq + 1));
    }
}

// The output grid in the same notation, listing only cells that are not "0".
QString nonZeroOutput(Frmfangchengqiujie* w)
{
    QStringList out;
    for (int k = 0; k < 48; ++k) {
        const QString t = Find<QLabel>(w, "Label1", k)->text();
        // An empty label is not "0" and would be listed as "1,1=", so an expected empty string
        // demands a "0" in all 48 cells.
        if (t != u"0") out << QStringLiteral("%1,%2=%3").arg(k / 8 + 1).arg(k % 8 + 1).arg(t);
    }
    return out.join(u';');
}

// A snapshot in index order, for comparing the grid before and after a press.
QStringList allOutput(Frmfangchengqiujie* w)
{
    QStringList out;
    for (int k = 0; k < 48; ++k) out << Find<QLabel>(w, "Label1", k)->text();
    return out;
}

} // namespace

class TestFrmfangchengqiujie : public QObject {
    Q_OBJECT
private:
    // The window under test. init() sets it, and a test that closes and reopens the window has to
    // assign it again.
    Frmfangchengqiujie* w = nullptr;

private slots:
    void initTestCase() { RegisterLinsysWindows(); }
    void init()
    {
        // Set before the window opens, and again for each row, since screenshots() switches to
        // other sizes.
        SetScreenOverride(QSize(1024, 768));
        w = qobject_cast<Frmfangchengqiujie*>(ShowFormByName(QStringLiteral("Frmfangchengqiujie")));
        QVERIFY(w);
        QVERIFY(Exposed(w));
    }
    // Without this the next init() would get the same window back with its old contents, as
    // opening by name returns the instance that is still open.
    void cleanup() { CloseForms<Frmfangchengqiujie>(); }

    void loadsEmpty()
    {
        QCOMPARE(w->objectName(), QStringLiteral("Frmfangchengqiujie"));
        QCOMPARE(w->windowTitle(), QStringLiteral("计算器"));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        // At 15 twips to the pixel this is 1016 by 651, which fits the 1024 by 768 screen set in
        // init().
        QCOMPARE(w->size(), QSize(Tw(15240), Tw(9765)));
        for (int k = 0; k < 48; ++k) {
            QVERIFY(Find<QLineEdit>(w, "Text1", k)->text().isEmpty());
            // Labels are blank, not "0", until a reduction has succeeded; later tests rely on the
            // difference.
            QVERIFY(Find<QLabel>(w, "Label1", k)->text().isEmpty());
        }
        // Parts 2 and 3 belong to the result and appear with the first successful reduction; part
        // 0 is there from the start.
        QVERIFY(!Find<QWidget>(w, "OLE1", 2)->isVisible());
        QVERIFY(!Find<QWidget>(w, "OLE1", 3)->isVisible());
        QVERIFY(Find<QWidget>(w, "OLE1", 0)->isVisible());
        // Row 2, column 3 of both grids.
        QCOMPARE(Find<QLineEdit>(w, "Text1", 10)->geometry(), TwRect(2520 + 2160, 1680, 975, 495));
        QCOMPARE(Find<QLabel>(w, "Label1", 10)->geometry(), TwRect(720 + 3360, 6480, 1695, 375));
        QCOMPARE(Find<QPushButton>(w, "Cmdzuijianxi")->text(), QStringLiteral("求最简形"));
        Shot(w, "fangchengqiujie_empty");
    }

    void reduces_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");  // cells that are not "0"
        QTest::newRow("empty grid") << "" << "";
        // x + y = 3 and x - y = 1: subtracting the rows gives -2y = -2, so y = 1 and x = 2.
        QTest::newRow("system in the corner") << "1,1=1;1,2=1;1,3=3;2,1=1;2,2=-1;2,3=1"
                                              << "1,1=1;1,3=2;2,2=1;2,3=1";
        QTest::newRow("fractions") << "1,1=1/2;1,2=-3/4;1,3=1;2,1=2;2,2=1;2,3=0"
                                   << "1,1=1;1,3=1/2;2,2=1;2,3=-1";
        // Dividing the row by 0.5 gives 1 and 0.25 / 0.5, shown as the fraction 1/2 although
        // decimals were typed.
        QTest::newRow("decimals are exact") << "1,1=0.5;1,2=0.25" << "1,1=1;1,2=1/2";
        // 4/6 is 2/3, and 2 divided by 2/3 is 3.
        QTest::newRow("blanks and unreduced") << "1,1= 4/6 ;1,2=+2" << "1,1=1;1,2=3";
        // The last column can hold a pivot like the others: 5 becomes 1 and its row moves to the
        // top.
        QTest::newRow("zero rows go down") << "3,8=5" << "1,8=1";
        // What a Chinese input method types: x/2 - 3y/4 = 1, 2x + y = 0.
        QTest::newRow("full-width fractions")
            << QString::fromUtf8("1,1=\uFF11\uFF0F\uFF12;1,2=\uFF0D\uFF13\uFF0F\uFF14;1,3=\uFF11;"
                                 "2,1=\uFF12;2,2=\uFF11;2,3=\uFF10")
            << "1,1=1;1,3=1/2;2,2=1;2,3=-1";
        QTest::newRow("full-width minus three among ideographic blanks")
            << QString::fromUtf8("1,1=\u3000\uFF0D\uFF13\u3000;1,2=3") << "1,1=1;1,2=-1";
        // Subtracting the rows gives x = 4294967296, then y = -2147483646 * 4294967296 =
        // -9223372028264841216, far outside 32 bits.
        QTest::newRow("beyond 32 bits") << "1,1=2147483647;1,2=1;2,1=2147483646;2,2=1;1,3=4294967296"
                                        << "1,1=1;1,3=4294967296;2,2=1;2,3=-9223372028264841216";
    }
    void reduces()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        MsgRecorder rec;
        typeCells(w, typed);
        QTest::mouseClick(Find<QPushButton>(w, "Cmdzuijianxi"), Qt::LeftButton);
        QCOMPARE(rec.records.size(), 0);
        QCOMPARE(nonZeroOutput(w), expected);
        QVERIFY(Find<QWidget>(w, "OLE1", 2)->isVisible());
        QVERIFY(Find<QWidget>(w, "OLE1", 3)->isVisible());
        for (int k = 0; k < 48; ++k) {  // every shown number fits its cell and can still be read whole
            QLabel* l = Find<QLabel>(w, "Label1", k);
            QVERIFY(TextFits(l));
            if (l->fontMetrics().horizontalAdvance(l->text()) > l->width()) QCOMPARE(l->toolTip(), l->text());
        }
        const QStringList first = allOutput(w);
        // Zeros must be written out, so no label may stay blank after a reduction.
        QVERIFY(!first.contains(QString()));
        w->Cmdzuijianxi_Click();
        QCOMPARE(allOutput(w), first);  // a second press starts again from the input
    }

    // A fraction too long for its cell is shortened visibly, the whole of it
    // in the tool tip: 7x = 123456789012345 gives x = 123456789012345/7, as
    // 7 * 17636684144620 = 123456789012340 leaves 5 over.
    void longFractionReadableWhole()
    {
        typeCells(w, "1,1=7;1,2=123456789012345");
        QTest::mouseClick(Find<QPushButton>(w, "Cmdzuijianxi"), Qt::LeftButton);
        QCOMPARE(Find<QLabel>(w, "Label1", 0)->text(), QStringLiteral("1"));
        const QLabel* x = Find<QLabel>(w, "Label1", 1);
        const QString whole = QStringLiteral("123456789012345/7");
        QVERIFY(TextFits(x));
        // Both outcomes are accepted because the text width depends on the font: the whole
        // fraction without a tip, or a shortened one with the whole in the tip.
        QVERIFY(x->text() == whole ? x->toolTip().isEmpty() : x->toolTip() == whole);
        Shot(w, "fangchengqiujie_long_fraction");
    }

    void refusesCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero denominator") << 1 << 1 << "1/0";
        QTest::newRow("letters") << 2 << 3 << "abc";
        QTest::newRow("exponent") << 6 << 8 << "1e5";
        QTest::newRow("two slashes") << 4 << 5 << "3/4/5";
        QTest::newRow("full-width exponent") << 2 << 2 << QString::fromUtf8("\uFF11\uFF45\uFF15");
        QTest::newRow("full-width zero denominator") << 3 << 1 << QString::fromUtf8("\uFF11\uFF0F\uFF10");
        QTest::newRow("ideographic blank inside digits") << 5 << 7 << QString::fromUtf8("\uFF11\u3000\uFF12");
    }
    void refusesCell()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, text);
        QVERIFY(Activate(w));
        MsgRecorder rec;
        // A good reduction to 1 and 2 comes first, so that a refusal which cleared or overwrote
        // the output would show.
        typeCells(w, "1,1=2;1,2=4");
        w->Cmdzuijianxi_Click();
        const QStringList before = allOutput(w);
        QLineEdit* bad = Find<QLineEdit>(w, "Text1", (row - 1) * 8 + col - 1);
        bad->setText(text);
        QTest::mouseClick(Find<QPushButton>(w, "Cmdzuijianxi"), Qt::LeftButton);
        QCOMPARE(rec.records.size(), 1);
        QCOMPARE(rec.last(), linsys::RefusedCellMessage(row, col, text));
        // The comparison above uses the same function on both sides and would miss swapped
        // numbers; this one spells out row before column.
        QVERIFY(rec.last().contains(QStringLiteral("第%1行第%2列").arg(row).arg(col)));
        QVERIFY(rec.last().contains(text));
        QCOMPARE(allOutput(w), before);  // the output stays as it was
        QCOMPARE(w->focusWidget(), bad);
        Shot(w, "fangchengqiujie_refused");
    }

    void refusedOnFirstPressShowsNoBrackets()
    {
        MsgRecorder rec;
        typeCells(w, "3,3=x");
        w->Cmdzuijianxi_Click();
        QCOMPARE(rec.records.size(), 1);
        // A refusal must leave no half-finished result, so the parts that come with a success stay
        // hidden.
        QVERIFY(!Find<QWidget>(w, "OLE1", 2)->isVisible());
        QVERIFY(Find<QLabel>(w, "Label1", 0)->text().isEmpty());
    }

    void longTextIsShortenedInMessage()
    {
        const QString pasted(5000, u'x');
        const QString msg = linsys::RefusedCellMessage(1, 2, pasted);
        // The 5000 typed characters must be cut, yet the position of the cell has to survive the
        // cut.
        QVERIFY(msg.size() < 120);
        QVERIFY(msg.contains(QStringLiteral("第1行第2列")));
    }

    void enterMovesOn_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("key");
        QTest::newRow("next box") << 0 << 1 << int(Qt::Key_Return);
        // Box 7 ends the first row and box 8 begins the second.
        QTest::newRow("end of row") << 7 << 8 << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << 20 << 21 << int(Qt::Key_Enter);
        QTest::newRow("wraps") << 47 << 0 << int(Qt::Key_Return);
    }
    void enterMovesOn()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, key);
        QVERIFY(Activate(w));
        QLineEdit* src = Find<QLineEdit>(w, "Text1", from);
        src->setFocus();
        QTest::keyClick(src, Qt::Key(key));
        QCOMPARE(w->focusWidget(), Find<QLineEdit>(w, "Text1", to));
    }

    void closedWindowComesBackFresh()
    {
        typeCells(w, "1,1=5");
        w->Cmdzuijianxi_Click();
        QCOMPARE(Find<QLabel>(w, "Label1", 0)->text(), QStringLiteral("1"));
        QCOMPARE(ShowFormByName(QStringLiteral("Frmfangchengqiujie")), w);  // one instance while open
        w->close();
        // Lets the closing finish; from here on w must not be used until it is assigned again.
        Settle();
        QVERIFY(!IsFormLoaded<Frmfangchengqiujie>());
        w = qobject_cast<Frmfangchengqiujie*>(ShowFormByName(QStringLiteral("Frmfangchengqiujie")));
        QVERIFY(w);
        QVERIFY(Find<QLineEdit>(w, "Text1", 0)->text().isEmpty());
        QVERIFY(Find<QLabel>(w, "Label1", 0)->text().isEmpty());
        QVERIFY(!Find<QWidget>(w, "OLE1", 2)->isVisible());
    }

    void screenshots_data() { AddScreenSizes(); }
    void screenshots()
    {
        QFETCH(QSize, screen);
        w = ReopenOnScreen<Frmfangchengqiujie>(w, screen);
        QVERIFY(Exposed(w));
        typeCells(w, "1,1=1;1,2=2;1,3=-1;1,4=3/4;2,1=2;2,2=0.5;2,3=1;2,4=-2;3,1=-1;3,2=1/3;3,3=4;3,4=7");
        w->Cmdzuijianxi_Click();
        QCOMPARE(Find<QLabel>(w, "Label1", 0)->text(), QStringLiteral("1"));
        Shot(w, QStringLiteral("fangchengqiujie_%1x%2").arg(screen.width()).arg(screen.height()));
    }
};

// The test class is declared in a source file, so the generated meta-object code has to be
// included after it.
QTEST_MAIN(TestFrmfangchengqiujie)
#include "tst_frmfangchengqiujie.moc"

/*
 * Drives the two step windows and the matrix calculator through their own widgets: the tests write
 * into line edits found by name and index, then compare label texts with values worked by hand.
 * The step windows take their input from a sheet window, so a test that needs one builds and fills
 * a SheetStandIn before opening them, while the calculator is fed through type() or setText() and
 * recomputes on the change. Loaded windows and the screen override outlive a single test, so
 * cleanup() closes the windows and clears the override after each one. Registration has to come
 * first, because several tests open the windows by name.
 */
#include "experiments/hill/frmjiami.h"
#include "experiments/hill/frmjiemi.h"
#include "experiments/hill/frmjisuanqi.h"
#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "testkit.h"

#include <QLabel>
#include <QLineEdit>
#include <memory>

void RegisterHillWindows();

namespace {
// Stands in for the task sheet: only the task 2 boxes the step windows read.
struct SheetStandIn {
    std::unique_ptr<QWidget> w = std::make_unique<QWidget>();
    SheetStandIn()
    {
        // The object name is how the sheet is looked up, as LoadedForm("Frmxier") does further
        // down, so it has to match exactly.
        w->setObjectName(QStringLiteral("Frmxier"));
        // Indices 0 to 17 cover both rows used below: key, letter and result are in boxes 1, 12
        // and 13 for enciphering, and in 16, 15 and 14 for deciphering.
        for (int i = 0; i <= 17; ++i) {
            auto* t = new QLineEdit(w.get());
            t->setObjectName(ControlName(QStringLiteral("Text1"), i));
        }
        w->show();
    }
    void set(int index, const QString& text) { Find<QLineEdit>(w.get(), QStringLiteral("Text1"), index)->setText(text); }
};

// Asks for the window only when it is already loaded, so cleanup() can name all three windows
// whichever of them a test opened.
template <class W>
void closeForm()
{
    if (IsFormLoaded<W>()) LoadForm<W>()->close();
    Settle();
}

QString label(QWidget* w, int i) { return Find<QLabel>(w, QStringLiteral("Label1"), i)->text(); }
// Whether a result cell shows the exact value whole, or shortened visibly
// with every digit in the tool tip.
bool showsExactly(QWidget* w, int i, const QString& whole)
{
    const QLabel* l = Find<QLabel>(w, QStringLiteral("Label1"), i);
    // Three conditions hold together: the text fits the label, text and tool tip agree with the
    // whole value, and a value shown in full carries no tool tip. A tool tip is thus accepted only
    // beside a shortened text.
    return TextFits(l) && ShownFaithfully(l->text(), l->toolTip(), whole) &&
           (l->text() != whole || l->toolTip().isEmpty());
}
// Replaces the content of a box the way a user would. The box is empty for a moment and then
// passes through each prefix, so "27" is seen as "", "2" and "27", and the window has to cope with
// all of them. An index of -1 addresses a box that is not part of an array, such as Text3.
void type(QWidget* w, const QString& name, int index, const QString& text)
{
    QLineEdit* t = Find<QLineEdit>(w, name, index);
    t->selectAll();
    t->del();
    QTest::keyClicks(t, text);  // one change per keystroke, as typed
}

// Section 1 with A = (3 2; 5 7) and B's first column (1, 2).
void typeSection1(QWidget* w)
{
    // Boxes 0 to 3 hold A row by row. B has two rows of seven, in boxes 4 to 10 and 11 to 17, so
    // its first column is boxes 4 and 11.
    const QStringList a{"3", "2", "5", "7"};
    for (int i = 0; i < 4; ++i) type(w, "Text1", i, a[i]);
    type(w, "Text1", 4, "1");
    type(w, "Text1", 11, "2");
}
}

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// test of the same name, which then runs once per row, with init() and cleanup() around every row.
class TestHillWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterHillWindows(); }
    // Fixes the screen size before a window opens, so sizes and positions do not depend on the
    // machine. Tests that need another size override it again before opening their window.
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup()
    {
        closeForm<Frmjiami>();
        closeForm<Frmjiemi>();
        closeForm<Frmjisuanqi>();
        // An empty QSize takes the override away again.
        SetScreenOverride(QSize());
    }

    void registered()
    {
        // The windows are opened one after another and stay open, so the title checks below also
        // show that the three can be loaded side by side.
        for (const char* name : {"Frmjiami", "Frmjiemi", "Frmjisuanqi"}) {
            QWidget* w = ShowFormByName(QString::fromLatin1(name));
            QVERIFY(w);
            QCOMPARE(w->objectName(), QString::fromLatin1(name));
            QVERIFY(w->isVisible());
        }
        QCOMPARE(LoadedForm("Frmjiami")->windowTitle(), QStringLiteral("加密过程"));
        QCOMPARE(LoadedForm("Frmjiemi")->windowTitle(), QStringLiteral("解密过程"));
        QCOMPARE(LoadedForm("Frmjisuanqi")->windowTitle(), QStringLiteral("计算器"));
    }

    // ---- step windows ----

    void stepWindow_data()
    {
        QTest::addColumn<bool>("encipher");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("labels");
        // Letters count from A = 1 to Y = 25, with Z = 0. B is therefore 2, and 3 * 2 = 6 gives F.
        QTest::newRow("encipher B with 3")
            << true << "3" << "B" << "F"
            << QStringList{"加密密钥 a = ", "3,", "明文字母为", "B,", "它对应的数字为", " 2,",
                           "3 * 2 mod 26 = 6,", " 6", "对应的字母为", "F", ",它即为密文字母。"};
        // Z is the edge of the numbering: it has to appear as 0, not 26, and a product of 0 has to
        // turn back into Z.
        QTest::newRow("encipher Z")
            << true << "3" << "Z" << "Z"
            << QStringList{"加密密钥 a = ", "3,", "明文字母为", "Z,", "它对应的数字为", " 0,",
                           "3 * 0 mod 26 = 0,", " 0", "对应的字母为", "Z", ",它即为密文字母。"};
        // Undoes the first row: 9 is the inverse of 3, since 3 * 9 = 27 leaves 1 modulo 26. F is
        // 6, 9 * 6 = 54, and 54 - 52 = 2 is B.
        QTest::newRow("decipher F with 9")
            << false << "9" << "F" << "B"
            << QStringList{"解密密钥 x = ", "9,", "密文字母为", "F,", "它对应的数字为", " 6,",
                           "9 * 6 mod 26 = 2,", " 2", "对应的字母为", "B", ",它即为明文字母。"};
    }
    void stepWindow()
    {
        QFETCH(bool, encipher);
        QFETCH(QString, key);
        QFETCH(QString, letter);
        QFETCH(QString, result);
        QFETCH(QStringList, labels);
        SheetStandIn sheet;
        sheet.set(encipher ? 1 : 16, key);
        sheet.set(encipher ? 12 : 15, letter);
        sheet.set(encipher ? 13 : 14, result);
        // The other row's boxes hold something else: the window reads its own row.
        sheet.set(encipher ? 16 : 1, "25");
        // With 25 and Y in the other row, a window reading the wrong boxes would show 25 * 25 mod
        // 26 = 1 and fail the comparison.
        sheet.set(encipher ? 15 : 12, "Y");
        // The two branches give different pointer types, so one is cast to QWidget* to give the
        // conditional expression a common type. The sheet is filled before this point because the
        // labels are taken from it when the window opens.
        QWidget* w = encipher ? static_cast<QWidget*>(ShowForm<Frmjiami>()) : ShowForm<Frmjiemi>();
        for (int i = 0; i < 11; ++i) QCOMPARE(label(w, i), labels[i]);
        Shot(w, encipher ? QStringLiteral("frmjiami_%1").arg(letter) : QStringLiteral("frmjiemi_%1").arg(letter));
    }

    // Four lines, each read left to right, all inside the window.
    void stepWindowLayout_data()
    {
        QTest::addColumn<bool>("encipher");
        QTest::addColumn<QList<int>>("tops");
        QTest::newRow("encipher") << true << QList<int>{360, 840, 1320, 1800};
        QTest::newRow("decipher") << false << QList<int>{240, 720, 1200, 1680};
    }
    void stepWindowLayout()
    {
        QFETCH(bool, encipher);
        QFETCH(QList<int>, tops);
        SheetStandIn sheet;
        // Two-digit numbers make the lines long: Y is 25, and 25 * 25 = 625 = 24 * 26 + 1, hence
        // the result A.
        sheet.set(encipher ? 1 : 16, "25");
        sheet.set(encipher ? 12 : 15, "Y");
        sheet.set(encipher ? 13 : 14, "A");
        QWidget* w = encipher ? static_cast<QWidget*>(ShowForm<Frmjiami>()) : ShowForm<Frmjiemi>();
        // Groups the eleven labels by line, in reading order. The tops in the data table and the
        // left margins are in twips, and Tw converts them before they are compared with widget
        // positions.
        const QList<QList<int>> lines{{0, 1}, {2, 3, 4, 5}, {6}, {7, 8, 9, 10}};
        for (int line = 0; line < 4; ++line) {
            int left = Tw(line == 3 ? 360 : 480);
            for (int i : lines[line]) {
                QLabel* l = Find<QLabel>(w, "Label1", i);
                QVERIFY(l->font().bold());
                QCOMPARE(l->font().pointSizeF(), 12.0);
                QCOMPARE(l->y(), Tw(tops[line]));
                QCOMPARE(l->x(), left);
                QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
                // QRect::right() is the last column inside the label, so one more is where the
                // next label must start. The labels of a line therefore touch, with neither gap
                // nor overlap.
                left = l->geometry().right() + 1;
            }
            // After the inner loop left is one past the last label, so it may equal the window
            // width but not exceed it.
            QVERIFY(left <= w->width());
        }
        // bottom() is the last pixel row inside the label, hence the strict comparison with the
        // height. Label 7 opens the last line.
        QVERIFY(Find<QLabel>(w, "Label1", 7)->geometry().bottom() < w->height());
    }

    // Opened again while it is open, the same window shows the key and the
    // letter on the sheet now, and comes forward.
    void stepWindowRefilledWhileOpen_data()
    {
        QTest::addColumn<bool>("encipher");
        QTest::newRow("encipher") << true;
        QTest::newRow("decipher") << false;
    }
    void stepWindowRefilledWhileOpen()
    {
        QFETCH(bool, encipher);
        const QString name = encipher ? QStringLiteral("Frmjiami") : QStringLiteral("Frmjiemi");
        const int keyBox = encipher ? 1 : 16, letterBox = encipher ? 12 : 15;
        SheetStandIn sheet;
        sheet.set(keyBox, "5");
        sheet.set(letterBox, "B");
        QWidget* first = ShowFormByName(name);
        QCOMPARE(label(first, 6), QStringLiteral("5 * 2 mod 26 = 10,"));
        QCOMPARE(label(first, 9), QStringLiteral("J"));
        QVERIFY(Exposed(sheet.w.get()));
        // The sheet in front, as when its button is pressed; the step window's
        // request for the focus is then never older than the last focus change.
        QVERIFY(Activate(sheet.w.get()));

        // 33 is the key 7; 7 * 3 = 21: U.
        sheet.set(keyBox, "33");
        sheet.set(letterBox, "C");
        // The same pointer has to come back: a second request refills the open window instead of
        // creating another.
        QCOMPARE(ShowFormByName(name), first);
        const QStringList shown{"7,", "C,", " 3,", "7 * 3 mod 26 = 21,", " 21", "U"};
        // These are the labels that depend on the sheet, apart from the other fixed wording: key,
        // letter, its number, the calculation, the result and the result letter.
        const int filled[6] = {1, 3, 5, 6, 7, 9};
        for (int i = 0; i < 6; ++i) QCOMPARE(label(first, filled[i]), shown[i]);
        // Activation goes through the window system and arrives later, so the check is repeated
        // until it holds or the time runs out.
        QTRY_VERIFY_WITH_TIMEOUT(first->isActiveWindow(), kSlowMs);
        Shot(first, name + QStringLiteral("_refilled"));

        // Closed and opened afresh: the same lines.
        closeForm<Frmjiami>();
        closeForm<Frmjiemi>();
        QWidget* second = ShowFormByName(name);
        for (int i = 0; i < 6; ++i) QCOMPARE(label(second, filled[i]), shown[i]);
    }

    // Opened by name with no sheet loaded: the fixed texts, nothing invented.
    void stepWindowWithoutSheet()
    {
        QVERIFY(!LoadedForm("Frmxier"));
        QWidget* w = ShowFormByName("Frmjiemi");
        QCOMPARE(label(w, 0), QStringLiteral("解密密钥 x = "));
        // The comma belongs to the label itself: with a key of 9 it reads "9,", and without a
        // sheet just the comma remains.
        QCOMPARE(label(w, 1), QStringLiteral(","));
        QCOMPARE(label(w, 5), QString());
        QCOMPARE(label(w, 6), QString());
    }

    // ---- calculator ----

    void calculatorStartsCleared()
    {
        Frmjisuanqi* w = ShowForm<Frmjisuanqi>();
        // Labels 0 to 13 are the product AB, 14 the determinant of M, 15 to 23 its adjugate, 24 to
        // 32 a copy of M, 33 to 44 the product MN, and 45 to 56 the remainders. The inputs are A
        // and B in Text1, then M (0 to 8), N (9 to 20) and the numbers to reduce (21 to 32) in
        // Text2.
        for (int i = 0; i <= 56; ++i) QCOMPARE(label(w, i), QStringLiteral("0"));
        for (int i = 0; i <= 17; ++i) QCOMPARE(Find<QLineEdit>(w, "Text1", i)->text(), QStringLiteral("0"));
        for (int i = 0; i <= 32; ++i) QCOMPARE(Find<QLineEdit>(w, "Text2", i)->text(), QStringLiteral("0"));
        QCOMPARE(Find<QLineEdit>(w, "Text3")->text(), QStringLiteral("26"));
        QVERIFY(!Find<QLabel>(w, "Label2")->isVisible());
        QCOMPARE(w->size(), QSize(Tw(14145), Tw(8760)));
        Shot(w, "frmjisuanqi_cleared");
    }

    void section1()
    {
        Frmjisuanqi* w = ShowForm<Frmjisuanqi>();
        typeSection1(w);
        // Box 10 is the top of B's last column, whose lower entry stays 0. That column gives 3 *
        // -4 = -12 in label 6 and 5 * -4 = -20 in label 13, while the untouched second column
        // leaves label 1 at 0.
        type(w, "Text1", 10, "-4");
        QCOMPARE(label(w, 0), QStringLiteral("7"));
        QCOMPARE(label(w, 7), QStringLiteral("19"));
        QCOMPARE(label(w, 6), QStringLiteral("-12"));
        QCOMPARE(label(w, 13), QStringLiteral("-20"));
        QCOMPARE(label(w, 1), QStringLiteral("0"));
    }

    void section2And3()
    {
        Frmjisuanqi* w = ShowForm<Frmjisuanqi>();
        // M is (2 0 1; 1 1 0; 0 3 1). Its determinant is 2 * (1 * 1 - 0 * 3) + 1 * (1 * 3 - 1 * 0)
        // = 5. Results in these sections carry a leading space where a minus sign would stand, so
        // " 5" and "-1" are both two characters.
        const QStringList m{"2", "0", "1", "1", "1", "0", "0", "3", "1"};
        for (int i = 0; i < 9; ++i) type(w, "Text2", i, m[i]);
        QCOMPARE(label(w, 14), QStringLiteral(" 5"));
        // The adjugate is the transposed matrix of cofactors, not reduced by any modulus. The
        // second entry, 3, is the cofactor of row 2, column 1: -(0 * 1 - 1 * 3).
        const QStringList adj{" 1", " 3", "-1", "-1", " 2", " 1", " 3", "-6", " 2"};
        for (int i = 0; i < 9; ++i) QCOMPARE(label(w, 15 + i), adj[i]);
        for (int i = 0; i < 9; ++i) QCOMPARE(label(w, 24 + i), " " + m[i]);

        // N alone changes: the product uses the M typed above.
        for (int i = 0; i < 12; ++i) type(w, "Text2", 9 + i, QString::number(i + 1));
        // N is 3 by 4, filled with 1 to 12 by rows. The entry 24 is M's third row times N's first
        // column: 0 * 1 + 3 * 5 + 1 * 9.
        const QStringList mn{" 11", " 14", " 17", " 20", " 6", " 8", " 10", " 12", " 24", " 28", " 32", " 36"};
        for (int i = 0; i < 12; ++i) QCOMPARE(label(w, 33 + i), mn[i]);
        // And a change of M reaches the product.
        type(w, "Text2", 0, "1");
        // With the first entry of M now 1, the sum is 1 * 1 + 0 * 5 + 1 * 9 = 10.
        QCOMPARE(label(w, 33), QStringLiteral(" 10"));
        QCOMPARE(label(w, 24), QStringLiteral(" 1"));
        Shot(w, "frmjisuanqi_filled");
    }

    void section4_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("modulus");
        QTest::addColumn<QString>("result");
        QTest::newRow("27") << "27" << "26" << "1";
        // Remainders run from 0 to m - 1 for negative numbers too: -3 + 26 = 23, and -15 + 21 = 6
        // in the row for modulus 7. The % operator of C++ would give -3 and -1.
        QTest::newRow("-3") << "-3" << "26" << "23";
        QTest::newRow("26") << "26" << "26" << "0";
        QTest::newRow("mod 7") << "-15" << "7" << "6";
        // The modulus is rounded to a whole number with halves going to the even neighbour, so 2.5
        // becomes 2 and 9 leaves 1.
        QTest::newRow("modulus 2.5 is 2") << "9" << "2.5" << "1";
        QTest::newRow("value too large") << "3e9" << "26" << "溢出";
    }
    void section4()
    {
        QFETCH(QString, value);
        QFETCH(QString, modulus);
        Frmjisuanqi* w = ShowForm<Frmjisuanqi>();
        type(w, "Text3", -1, modulus);
        type(w, "Text2", 26, value);
        // Box 26 is the sixth of the numbers starting at 21, so its remainder is the sixth label
        // from 45, which is 50. Label 45 belongs to box 21 and has to stay 0.
        QTEST(label(w, 50), "result");
        QCOMPARE(label(w, 45), QStringLiteral("0"));
    }

    // An unusable modulus is refused in words; the box keeps what was typed and
    // the remainders keep their last values until a usable modulus comes.
    void modulusRefused_data()
    {
        QTest::addColumn<QString>("modulus");
        QTest::addColumn<QString>("message");
        const QString small = QStringLiteral("模数 m 必须是大于 1 的整数，请重新输入！");
        QTest::newRow("0") << "0" << small;
        QTest::newRow("1") << "1" << small;
        // 0.4 rounds to 0 and is refused for the same reason as 0 itself. An empty box gets that
        // message too.
        QTest::newRow("0.4") << "0.4" << small;
        QTest::newRow("negative") << "-5" << small;
        QTest::newRow("empty") << "" << small;
        QTest::newRow("too large") << "1e20" << QStringLiteral("模数 m 超出范围，请重新输入！");
        // The modulus box keeps its own words for a number beyond a double.
        QTest::newRow("beyond a double") << "1e999" << QStringLiteral("模数 m 超出范围，请重新输入！");
        QTest::newRow("a fraction beyond a double") << "1/1e-400" << QStringLiteral("模数 m 超出范围，请重新输入！");
    }
    void modulusRefused()
    {
        QFETCH(QString, modulus);
        QFETCH(QString, message);
        MsgRecorder rec;
        Frmjisuanqi* w = ShowForm<Frmjisuanqi>();
        type(w, "Text2", 21, "27");
        QCOMPARE(label(w, 45), QStringLiteral("1"));
        QLineEdit* t3 = Find<QLineEdit>(w, "Text3");
        // Set in one step, because typing would pass through usable moduli: "1e20" begins with
        // "1e2", which is 100 and would change the remainder of 27 from 1 to 27.
        t3->setText(modulus);
        QLabel* note = Find<QLabel>(w, "Label2");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), message);
        QCOMPARE(t3->text(), modulus);
        QCOMPARE(label(w, 45), QStringLiteral("1"));
        // While the modulus is refused, a new number must not be reduced with the earlier modulus
        // either: 30 mod 26 would show 4.
        type(w, "Text2", 21, "30");
        QCOMPARE(label(w, 45), QStringLiteral("1"));
        Shot(w, "frmjisuanqi_refused");

        t3->setText("7");
        QVERIFY(!note->isVisible());
        // 30 mod 7 is 2, so the number entered during the refusal is used once the modulus is
        // usable. The earlier 27 would have given 6.
        QCOMPARE(label(w, 45), QStringLiteral("2"));
        // The refusal is written in the note inside the window, so no message box may have been
        // raised on the way.
        QVERIFY(rec.records.isEmpty());
    }

    // A number beyond a double stops the sections it feeds with the
    // program's message: the box keeps it and every result stays.
    void beyondADoubleStopsItsSections_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("entry");
        // A double ends near 1.8e308, so 1e999 lies beyond it, and so does 1/1e-400, which is
        // 1e400.
        QTest::newRow("section 1, A") << "Text1" << 0 << "1e999";
        QTest::newRow("section 1, B") << "Text1" << 11 << "-1e999";
        QTest::newRow("section 1, a fraction") << "Text1" << 2 << "1/1e-400";
        QTest::newRow("section 2, M") << "Text2" << 4 << "1e999";
        QTest::newRow("section 3, N") << "Text2" << 12 << "1/1e-400";
        QTest::newRow("section 4, the table") << "Text2" << 26 << "1e999";
    }
    void beyondADoubleStopsItsSections()
    {
        QFETCH(QString, grid);
        QFETCH(int, box);
        QFETCH(QString, entry);
        Frmjisuanqi* w = ShowForm<Frmjisuanqi>();
        typeSection1(w);
        const QStringList m{"2", "0", "1", "1", "1", "0", "0", "3", "1"};
        for (int i = 0; i < 9; ++i) type(w, "Text2", i, m[i]);
        for (int i = 0; i < 12; ++i) type(w, "Text2", 9 + i, QString::number(i + 1));
        type(w, "Text2", 26, "27");
        // Worked by hand: (3 2; 5 7)(1, 2) = (7, 19); |M| = 5; M's first row
        // times N's first column (1, 5, 9) is 11; 27 mod 26 is 1.
        QCOMPARE(label(w, 0), QStringLiteral("7"));
        QCOMPARE(label(w, 7), QStringLiteral("19"));
        QCOMPARE(label(w, 14), QStringLiteral(" 5"));
        QCOMPARE(label(w, 33), QStringLiteral(" 11"));
        QCOMPARE(label(w, 50), QStringLiteral("1"));
        QStringList before;
        for (int i = 0; i <= 56; ++i) before << label(w, i);
        // Recording starts after the setup typing, so the list holds only what the entry below
        // causes. One message is expected even for an entry of M, which feeds several results at
        // once.
        MsgRecorder rec;
        QLineEdit* t = Find<QLineEdit>(w, grid, box);
        // Typed key by key, "1e999" would pass through 1e9 and 1e99, and the results could change
        // before the number became too large.
        t->setText(entry);  // pasted whole
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        QCOMPARE(rec.records.first().kind, MsgKind::Plain);
        QCOMPARE(t->text(), entry);
        for (int i = 0; i <= 56; ++i) QCOMPARE(label(w, i), before[i]);
        // Typed back to a number, the section computes again.
        t->setText(QStringLiteral("0"));
        // The count staying at one shows that the usable number raised no further message.
        QCOMPARE(rec.records.size(), 1);
    }

    // On a small screen the calculator scrolls; the refusal note appears
    // below the modulus box, and is brought into view with it as the student
    // types, not left below the window's visible part.
    void modulusNoteInView_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("960x540") << QSize(960, 540);
        QTest::newRow("1093x614") << QSize(1093, 614);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void modulusNoteInView()
    {
        QFETCH(QSize, screen);
        // Replaces the size set by init(), and has to come before the window is opened at that
        // size.
        SetScreenOverride(screen);
        Frmjisuanqi* w = OpenForm<Frmjisuanqi>();
        QLineEdit* t3 = Find<QLineEdit>(w, "Text3");
        t3->setFocus();
        type(w, "Text3", -1, "0");
        QLabel* note = Find<QLabel>(w, "Label2");
        QVERIFY(note->isVisible());
        // Wholly within the window's visible part, and the box too.
        for (QWidget* c : {static_cast<QWidget*>(note), static_cast<QWidget*>(t3)}) {
            const QRect inWindow(c->mapTo(w, QPoint(0, 0)), c->size());
            QVERIFY2(w->rect().contains(inWindow), qPrintable(c->objectName()));
            // visibleRegion() leaves out what parent widgets clip, so equality with the full
            // rectangle means that no part of the note or the box is scrolled out of sight.
            QCOMPARE(c->visibleRegion().boundingRect(), c->rect());
        }
        Shot(w, QStringLiteral("frmjisuanqi_note_%1x%2").arg(screen.width()).arg(screen.height()));
    }

    void halvesToEven_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("product");
        QTest::newRow("2.5") << "2.5" << "2";
        // The pair 2.5 to 2 and 3.5 to 4 tells rounding to even from both rounding up, which gives
        // 3 and 4, and cutting off, which gives 2 and 3.
        QTest::newRow("3.5") << "3.5" << "4";
        QTest::newRow("-0.5") << "-0.5" << "0";
        QTest::newRow("letters") << "abc" << "0";
        // A fraction counts at its value, as in every lab.
        QTest::newRow("7/2") << "7/2" << "4";
        QTest::newRow("5/2") << "5/2" << "2";
        QTest::newRow("-1/3") << "-1/3" << "0";
    }
    void halvesToEven()
    {
        QFETCH(QString, text);
        Frmjisuanqi* w = ShowForm<Frmjisuanqi>();
        // With 1 in B's first box and 0 below it, label 0 is A's first entry times 1, so it shows
        // directly how the entry was rounded.
        type(w, "Text1", 4, "1");
        type(w, "Text1", 0, text);
        QTEST(label(w, 0), "product");
    }

    // Values and results beyond 32 bits: exact where a label can show every
    // digit, the overflow word where it cannot, never a wrapped number.
    void overflow()
    {
        Frmjisuanqi* w = ShowForm<Frmjisuanqi>();
        type(w, "Text1", 0, "65536");
        type(w, "Text1", 4, "65536");
        // 65536 * 65536 is 4294967296, exactly 2^32, which would wrap to 0 in 32 bits.
        QVERIFY(showsExactly(w, 0, QString::number(65536LL * 65536LL)));
        Shot(w, "frmjisuanqi_ten_digits");
        type(w, "Text1", 0, "2147483647");
        type(w, "Text1", 4, "2147483647");
        type(w, "Text1", 1, "2147483647");
        type(w, "Text1", 11, "2147483647");
        // Both terms of the sum are now 2147483647^2. The total, 9223372028264841218, still fits a
        // signed 64-bit integer, so the overflow word appears here because of the number of
        // digits.
        QCOMPARE(label(w, 0), QStringLiteral("溢出"));
        QVERIFY(!Find<QLabel>(w, "Label1", 0)->toolTip().isEmpty());
        type(w, "Text1", 1, "0");
        QCOMPARE(label(w, 0), QStringLiteral("溢出"));  // 2147483647^2 has 19 digits
        type(w, "Text1", 0, "100000");
        // The product is 214748364700000, which has 15 digits and is still shown exactly.
        QVERIFY(showsExactly(w, 0, QString::number(100000LL * 2147483647LL)));

        // 3000000000 is above the signed 32-bit limit of 2147483647. As an entry it counts as
        // overflow, although results of ten digits and more are shown.
        type(w, "Text2", 0, "3000000000");
        QCOMPARE(label(w, 24), QStringLiteral("溢出"));
        QCOMPARE(label(w, 14), QStringLiteral("溢出"));
        QCOMPARE(label(w, 15), QStringLiteral(" 0"));  // does not use the first entry
        // Label 19 is the middle entry of the adjugate, M11 * M33 - M13 * M31, so it does depend
        // on the first entry. Label 15 is M22 * M33 - M23 * M32 and does not.
        QCOMPARE(label(w, 19), QStringLiteral("溢出"));
        for (int i : {4, 8}) type(w, "Text2", i, "100000");
        type(w, "Text2", 0, "100000");
        QCOMPARE(label(w, 14), QStringLiteral("溢出"));  // 10^15 has 16 digits
        type(w, "Text2", 0, "99999");
        // The other entries of M are 0, so the determinant is the product of the diagonal. 99999 *
        // 10^10 = 999990000000000 has 15 digits, one fewer than the 10^15 refused just before.
        QVERIFY(showsExactly(w, 14, " " + QString::number(99999LL * 100000LL * 100000LL)));
    }

    // The three windows at both screen sizes, for looking at.
    void screenshots_data() { AddScreenSizes(); }
    void screenshots()
    {
        QFETCH(QSize, screen);
        SetScreenOverride(screen);
        SheetStandIn sheet;
        // Both rows of the sheet are filled, since both step windows open at once: 25 * 25 mod 26
        // = 1 gives A, and 9 * 6 mod 26 = 2 gives B.
        sheet.set(1, "25");
        sheet.set(12, "Y");
        sheet.set(13, "A");
        sheet.set(16, "9");
        sheet.set(15, "F");
        sheet.set(14, "B");
        const QString tag = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        Frmjiami* a = ShowForm<Frmjiami>();
        Frmjiemi* b = ShowForm<Frmjiemi>();
        Frmjisuanqi* c = ShowForm<Frmjisuanqi>();
        const QStringList m{"6", "24", "1", "13", "16", "10", "20", "17", "15"};
        for (int i = 0; i < 9; ++i) type(c, "Text2", i, m[i]);
        for (int i = 0; i < 4; ++i) type(c, "Text1", i, QString::number(i * 7 + 3));
        for (int i = 4; i < 18; ++i) type(c, "Text1", i, QString::number((i * 5) % 26));
        for (int i = 9; i <= 20; ++i) type(c, "Text2", i, QString::number((i * 11) % 26));
        // The numbers run from -463 to 604 and change sign between boxes 25 (-75) and 26 (22), so
        // the picture shows remainders of both negative and positive numbers.
        for (int i = 21; i <= 32; ++i) type(c, "Text2", i, QString::number(i * 97 - 2500));
        for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(c)})
            QVERIFY(w->width() <= screen.width() && w->height() <= screen.height());
        Shot(a, "frmjiami_" + tag);
        Shot(b, "frmjiemi_" + tag);
        Shot(c, "frmjisuanqi_" + tag);
    }
};

// Supplies main() with the application object and runs the class. The moc include after it is
// needed because a Q_OBJECT class is defined in this source file instead of a header; without it
// the class has no meta-object code to link.
QTEST_MAIN(TestHillWindows)
#include "tst_hill_windows.moc"

/*
 * Drives the Hill cipher work sheet through its widgets and checks what it displays, enables,
 * marks and refuses. The random numbers behind a generate are scripted, so keys, texts and
 * expected answers can be written down as constants. init() opens a new sheet before each test and
 * each data row, and cleanup() closes every window, so no test depends on another's state. Within
 * a test the order of clicks matters, because many of the sheet's buttons are enabled only by the
 * step before them. Expected values rest on the numbering A = 1 to Y = 25 with Z = 0, modulo 26.
 */
#include "experiments/hill/frmxier.h"
#include "shell/ui/readingdoc.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "support_hill.h"
#include "testkit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

// Declared here by hand and called once by initTestCase, before the first window is shown.
void RegisterHillWindows();

namespace {
// Appends one draw for each letter, in text order, each aimed at the middle of that letter's slot
// so that rounding cannot tip it into a neighbour.
void Letters(std::vector<double>& v, const char* text)
{
    for (const char* c = text; *c; ++c) v.push_back(Letter(*c));
}

// Random() values for one generate: task 2's item (key 3, plain B), task 3
// (13 letters under the key (3 2; 5 7)), task 4 (key4, its length draw and
// cipher text), task 5 (11 letters under the key (2 0 1; 1 1 0; 0 3 1)) and
// task 6 (the same key, its length draw and cipher text).
std::vector<double> Draws(std::initializer_list<int> key4, double length4, const char* text4, double length6,
                          const char* text6)
{
    // Row by row: (2 0 1), (1 1 0), (0 3 1). The determinant is 5, which has no common factor with
    // 26, so the key can be inverted. Tasks 5 and 6 both get it.
    const int key3[9] = {2, 0, 1, 1, 1, 0, 0, 3, 1};
    // The values are consumed strictly in sequence, so this order must match the order in which
    // the sheet draws. One value too many or too few shifts everything after it. 1.5 / 12 is the
    // middle of the second of twelve equal slots, and 3 is the second of the twelve numbers below
    // 26 that can be inverted modulo 26.
    std::vector<double> v{1.5 / 12, Letter('B')};
    for (int e : {3, 2, 5, 7}) v.push_back(Entry(e));
    // A length draw comes before its letters, and the count of letters pushed next must agree with
    // it.
    v.push_back(0.2);  // 13 letters
    Letters(v, "ABCDEFGHIJKLM");
    for (int e : key4) v.push_back(Entry(e));
    // Must fit the length of text4: the scripts below pass 0.7 with 14 letters and 0.2 with 13.
    v.push_back(length4);
    Letters(v, text4);
    for (int e : key3) v.push_back(Entry(e));
    v.push_back(0.1);  // 11 letters
    Letters(v, "ABCDEFGHIJK");
    for (int e : key3) v.push_back(Entry(e));
    // Likewise for text6: 0.9 goes with 12 letters and 0.1 with 11.
    v.push_back(length6);
    Letters(v, text6);
    return v;
}

// Tasks 4 and 6 with cipher texts of whole blocks: 14 and 12 letters.
std::vector<double> Script() { return Draws({3, 2, 5, 7}, 0.7, "GSQQAOKMUKEIOG", 0.9, "ECINIUWOGFUS"); }

// Tasks 4 and 6 with cipher texts of odd length: 13 letters with the key
// (3 2; 1 7), 11 letters with the key (2 0 1; 1 1 0; 0 3 1).
std::vector<double> OddScript() { return Draws({3, 2, 1, 7}, 0.2, "QKTYRTCGYHWLN", 0.1, "ECINIUWOGTU"); }

// Enters text as single key events, the way a user would, unlike setText(), which passes by the
// key handling. The box is cleared first, so a second call replaces the earlier answer.
void TypeText(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
}
}  // namespace

// Text1 is one array of boxes addressed by index: 0, 6 and 7 take a, k and p of the trial for an
// inverse; 1, 12 and 13 are key, letter and answer for enciphering; 16, 15 and 14 the same for
// deciphering; 2 to 5 hold the answers to tasks 3 to 6.
class TestFrmxier : public QObject {
    Q_OBJECT
    Frmxier* w = nullptr;

    QLineEdit* box(int i) { return Find<QLineEdit>(w, "Text1", i); }
    QLabel* label(int i) { return Find<QLabel>(w, "Label4", i); }
    // Index -1 stands for a button that is looked up by name alone, not as a member of an array.
    QPushButton* button(const char* name, int i = -1) { return Find<QPushButton>(w, name, i); }
    void generate()
    {
        // r has to live until click() returns, since the draws are made while the click is
        // handled.
        ScriptedRandom r(Script());
        button("Command1", 0)->click();
    }

private slots:
    void initTestCase() { RegisterHillWindows(); }
    void init()
    {
        // The screen size and the login must be in place before ShowForm(), because the window is
        // laid out and labelled from them.
        SetScreenOverride(QSize(1024, 768));
        LoginName = QStringLiteral("张三");
        LoginClass = QStringLiteral("计科 2101");
        w = ShowForm<Frmxier>();
        QVERIFY(Exposed(w));
    }
    void cleanup()
    {
        // Tests may leave step windows or the calculator open beside the sheet, so all top-level
        // windows are closed, not just w.
        for (QWidget* t : QApplication::topLevelWidgets()) t->close();
        Settle();
        SetScreenOverride(QSize());
    }

    void loadState()
    {
        // Of the Command1 buttons, 0 generates, 1 marks and 3 opens the calculator. The last two
        // wait for a first generate.
        QVERIFY(button("Command1", 0)->isEnabled());
        QVERIFY(!button("Command1", 1)->isEnabled());
        QVERIFY(!button("Command1", 3)->isEnabled());
        QVERIFY(Find<QWidget>(w, "Picture2")->isVisible());
        // No strip of the page shows below the cover.
        QVERIFY(Find<QWidget>(w, "Picture2")->geometry().bottom() >= w->height() - 1);
        // The page starts at 40 twips, which differs from the 120 that scrolling back to 0 gives;
        // see scrolling_data().
        QCOMPARE(w->Frame1->y(), Tw(40));
        QCOMPARE(Find<QLabel>(w, "LblName")->text(), QStringLiteral("张三"));
        QCOMPARE(Find<QLabel>(w, "LblClass")->text(), QStringLiteral("计科 2101"));
        QVERIFY(Find<QLabel>(w, "Label5", 2)->text().isEmpty());
        // The labels that hold the answers to tasks 2 to 6 must stay out of sight.
        for (const char* hidden : {"LabT2", "LabT3", "LabT4", "LabT5", "LabT6"}) QVERIFY(!Find<QLabel>(w, hidden)->isVisible());
        for (int i = 8; i <= 11; ++i) QVERIFY(!box(i)->isEnabled());
        QVERIFY(!button("Command3")->isEnabled());
        QVERIFY(!button("Command5")->isEnabled());
        QVERIFY(!button("Command6")->isEnabled());
        QCOMPARE(Find<QScrollBar>(w, "VScroll1")->maximum(), 30800);
        QCOMPARE(Find<QScrollBar>(w, "VScroll1")->pageStep(), 300);
        for (int i = 0; i < 18; ++i) QVERIFY(FormControl<QLineEdit>("Frmxier", "Text1", i));
    }

    void layoutLeavesNothingOverTheDocuments()
    {
        auto* ole1 = Find<ReadingDoc>(w, "OLE1");
        auto* ole2 = Find<ReadingDoc>(w, "OLE2");
        QVERIFY(ole1 && ole2);
        QVERIFY(ole1->text().contains(QStringLiteral("最后一组不足")));
        QVERIFY(ole1->text().contains(QStringLiteral("用 Z 补足")));
        QVERIFY(ole2->text().contains(QStringLiteral("\\pmat{1 & 8 \\\\ 0 & 9}")));
        // Each document ends before what follows it on the page.
        QVERIFY(ole1->geometry().bottom() <= ole2->y() + Tw(100));
        QVERIFY(ole2->geometry().bottom() < Find<QLabel>(w, "Label2", 2)->y());
        // The tasks' lines: no two controls of the page overlap.
        QList<QWidget*> controls;
        // isVisibleTo() asks whether a control is itself hidden within the frame, so the hidden
        // answer labels drop out of the comparison. Only controls further down than 19000 twips
        // are taken, which leaves the documents above them out.
        for (QWidget* c : w->Frame1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisibleTo(w->Frame1) && c->y() > Tw(19000)) controls << c;
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                // Both rectangles shrink by one pixel on each side, so neighbours that touch, or
                // overlap by up to two pixels, still pass.
                const QRect a = controls[i]->geometry().adjusted(1, 1, -1, -1);
                const QRect b = controls[j]->geometry().adjusted(1, 1, -1, -1);
                QVERIFY2(!a.intersects(b), qPrintable(controls[i]->objectName() + " / " + controls[j]->objectName()));
            }
        // Everything fits the page at 1024 x 768.
        for (QWidget* c : controls) QVERIFY2(c->geometry().right() < w->VScroll1->x(), qPrintable(c->objectName()));
    }

    // Walks one sheet through its whole cycle: cover, generate, answer, mark, generate again. The
    // later checks depend on the state the earlier steps leave behind.
    void fullRound()
    {
        Shot(w, "xier_cover_1024");
        generate();
        // The first generate takes the cover away and swaps the buttons: generating is closed
        // until the answers have been marked.
        QVERIFY(!Find<QWidget>(w, "Picture2")->isVisible());
        QVERIFY(!button("Command1", 0)->isEnabled());
        QVERIFY(button("Command1", 1)->isEnabled());
        QVERIFY(button("Command1", 3)->isEnabled());
        // Task 2's item.
        QCOMPARE(Find<QLabel>(w, "LabT2")->text(), QStringLiteral(" 3"));
        // 3 * 2 = 6, so plain B becomes F.
        QCOMPARE(label(77)->text(), QStringLiteral("B"));
        QCOMPARE(label(80)->text(), QStringLiteral("F"));
        // The keys and texts as drawn, the answers hidden.
        QCOMPARE(label(12)->text() + label(13)->text() + label(14)->text() + label(15)->text(), QStringLiteral("3257"));
        // The nine entries of the key of order 3 lie row by row in labels 32 to 40, so 32, 36 and
        // 40 are its diagonal 2, 1, 1.
        QCOMPARE(label(32)->text() + label(36)->text() + label(40)->text(), QStringLiteral("211"));
        QCOMPARE(label(19)->text(), QStringLiteral("ABCDEFGHIJKLM"));
        QCOMPARE(label(22)->text(), QStringLiteral("GSQQAOKMUKEIOG"));
        QCOMPARE(label(42)->text(), QStringLiteral("ABCDEFGHIJK"));
        QCOMPARE(label(45)->text(), QStringLiteral("ECINIUWOGFUS"));
        // Thirteen letters leave M alone, so it is completed with Z: 3 * 13 + 2 * 0 = 39, which is
        // 13, M. The second letter of that block is cut off, and the answer has 13 letters again.
        QCOMPARE(Find<QLabel>(w, "LabT3")->text(), QStringLiteral("GSQQAOKMUKEIM"));
        QCOMPARE(Find<QLabel>(w, "LabT4")->text(), QStringLiteral("ABCDEFGHIJKLMN"));
        // The last block is J, K and a Z: 2 * 10 + 0 = 20 is T and 10 + 11 = 21 is U. The third
        // letter is cut off, as the plain text has only 11.
        QCOMPARE(Find<QLabel>(w, "LabT5")->text(), QStringLiteral("ECINIUWOGTU"));
        QCOMPARE(Find<QLabel>(w, "LabT6")->text(), QStringLiteral("ABCDEFGHIJKL"));

        // Two right answers (one with blanks around it), a lower-case one and an empty one.
        TypeText(box(2), QStringLiteral("  GSQQAOKMUKEIM "));
        TypeText(box(3), QStringLiteral("abcdefghijklmn"));
        TypeText(box(4), QStringLiteral("ECINIUWOGTU"));
        w->VScroll1->setValue(27000);
        Shot(w, "xier_generated_1024");
        button("Command1", 1)->click();
        const QColor green(0, 255, 0), red(255, 0, 0);
        // Box i belongs to task i + 1. Blanks around an answer are ignored, but lower case counts
        // as wrong, and so does an empty box.
        QCOMPARE(BackColor(box(2)), green);
        QCOMPARE(BackColor(box(3)), red);
        QCOMPARE(BackColor(box(4)), green);
        QCOMPARE(BackColor(box(5)), red);
        // Tasks 3 and 5 together earn 50 points.
        QCOMPARE(Find<QLabel>(w, "Label5", 2)->text(), QStringLiteral("50"));
        // Marking opens generate again and closes itself, so one set of answers is marked once.
        // The boxes stay editable.
        QVERIFY(button("Command1", 0)->isEnabled());
        QVERIFY(!button("Command1", 1)->isEnabled());
        QVERIFY(button("Command1", 3)->isEnabled());
        QVERIFY(box(2)->isEnabled() && !box(2)->isReadOnly());
        Shot(w, "xier_marked_1024");

        // A new generate whitens and empties everything.
        TypeText(box(0), QStringLiteral("3"));
        TypeText(box(17), QStringLiteral("3"));
        {
            // The item's two values, then anything: the keys are drawn until they fit.
            std::vector<double> start{0.99, Letter('Z')};
            std::size_t next = 0;
            uint32_t state = 7;
            // A fixed list would not do here, since the number of draws is not known beforehand.
            // After the two set values a small generator takes over. Its state wraps modulo 2^32,
            // its upper 24 bits divided by 2^24 give a value from 0 up to but not including 1, and
            // the fixed seed makes each run the same.
            ScriptedRandom r([&] {
                if (next < start.size()) return start[next++];
                state = state * 1664525u + 1013904223u;
                return (state >> 8) / double(1u << 24);
            });
            button("Command1", 0)->click();
        }
        for (int i = 0; i < 18; ++i) QVERIFY(box(i)->text().isEmpty());
        for (int i = 2; i <= 5; ++i) QCOMPARE(BackColor(box(i)), QColor(255, 255, 255));
        QVERIFY(Find<QLabel>(w, "Label5", 2)->text().isEmpty());
        // Z is never drawn as the item's plain letter: it becomes I.
        QCOMPARE(Find<QLabel>(w, "LabT2")->text(), QStringLiteral(" 25"));
        QCOMPARE(label(77)->text(), QStringLiteral("I"));
        QCOMPARE(label(80)->text(), QStringLiteral("Q"));
    }

    // An untouched box is marked red like a wrong answer and adds no points.
    void emptySubmitScoresNothing()
    {
        generate();
        button("Command1", 1)->click();
        for (int i = 2; i <= 5; ++i) QCOMPARE(BackColor(box(i)), QColor(255, 0, 0));
        QCOMPARE(Find<QLabel>(w, "Label5", 2)->text(), QStringLiteral("0"));
    }

    // Odd cipher texts: the plain texts that encipher back to them (found by
    // trying every letter of each block, apart from the program) earn the
    // same points as the sheet's own answers, which are the texts completed
    // with Z and deciphered.
    void oddCipherTexts_data()
    {
        // Tasks 4 and 6 are filled in, and the boxes of tasks 3 and 5 stay empty, so the score
        // comes from these two alone: 20 points for task 4 and 30 for task 6.
        QTest::addColumn<QString>("task4");
        QTest::addColumn<QString>("task6");
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("right4");
        QTest::addColumn<bool>("right6");
        // Task 4's last cipher letter N is completed with Z. Deciphering (14, 0) with the inverse
        // key (25 4; 15 7) gives 25 * 14 = 350, which is 12, L. The other letter of the block is
        // dropped.
        QTest::newRow("the sheet's answers") << "ATBGJTYPGOYML" << "ABCDEFGHIAT" << "50" << true << true;
        // V with a completing Z gives 3 * 22 = 66, which is 14, the N of the cipher text. So V is
        // right too, although the sheet's own answer ends in L.
        QTest::newRow("texts that encipher back") << "ATBGJTYPGOYMV" << "ABCDEFGHIJK" << "50" << true << true;
        // W, X and Z give 2 * 23 = 46, which is 20, T, and 23 + 24 = 47, which is 21, U: the same
        // two cipher letters as J, K and Z.
        QTest::newRow("the other text of task 6") << "ATBGJTYPGOYMV" << "ABCDEFGHIWX" << "50" << true << true;
        // A gives 3 * 1 = 3, C instead of N. J and X give T, but then 10 + 24 = 34, which is 8, H
        // instead of U.
        QTest::newRow("texts that encipher to others") << "ATBGJTYPGOYMA" << "ABCDEFGHIJX" << "0" << false << false;
        // Blanks around the answer to task 4 do no harm, while the lower-case text for task 6
        // earns nothing.
        QTest::newRow("task 4 only") << " ATBGJTYPGOYMV " << "abcdefghijk" << "20" << true << false;
    }
    void oddCipherTexts()
    {
        QFETCH(QString, task4);
        QFETCH(QString, task6);
        QFETCH(QString, score);
        QFETCH(bool, right4);
        QFETCH(bool, right6);
        {
            ScriptedRandom r(OddScript());
            button("Command1", 0)->click();
        }
        QCOMPARE(label(22)->text(), QStringLiteral("QKTYRTCGYHWLN"));
        QCOMPARE(label(45)->text(), QStringLiteral("ECINIUWOGTU"));
        // The hidden labels keep the sheet's own answers even where other texts are accepted.
        QCOMPARE(Find<QLabel>(w, "LabT4")->text(), QStringLiteral("ATBGJTYPGOYML"));
        QCOMPARE(Find<QLabel>(w, "LabT6")->text(), QStringLiteral("ABCDEFGHIAT"));
        TypeText(box(3), task4);
        TypeText(box(5), task6);
        button("Command1", 1)->click();
        QCOMPARE(Find<QLabel>(w, "Label5", 2)->text(), score);
        const QColor green(0, 255, 0), red(255, 0, 0);
        QCOMPARE(BackColor(box(3)), right4 ? green : red);
        QCOMPARE(BackColor(box(5)), right6 ? green : red);
        w->VScroll1->setValue(29000);
        Shot(w, "xier_odd_marked");
    }

    void scrolling_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("topTw");
        // The page's top is 120 minus the bar's value, in twips: 120 - 30800 = -30680.
        QTest::newRow("top") << 0 << 120.0;
        QTest::newRow("bottom") << 30800 << -30680.0;
        QTest::newRow("middle") << 15000 << -14880.0;
    }
    void scrolling()
    {
        QFETCH(int, value);
        QFETCH(double, topTw);
        // A scroll bar reports only changes. Without this step the row for 0 could leave the page
        // where loading put it.
        w->VScroll1->setValue(1);  // make sure the value changes
        w->VScroll1->setValue(value);
        QCOMPARE(w->Frame1->y(), Tw(topTw));
    }

    // The trial solves a * x = 26k + 1 for a whole x and shows its remainder modulo 26. For a = 3
    // and k = 1, 27 / 3 = 9.
    void inverseByTrial_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("stepThree");
        QTest::newRow("a=3 k=1") << "3" << "1" << "" << "a 的逆元素 x =  9" << true;
        QTest::newRow("a=1 k=1") << "1" << "1" << "" << "a 的逆元素 x =  1" << true;
        // An even a cannot divide the odd number 26k + 1, and 13 leaves the remainder 1, so for 2
        // and 13 every k fails.
        QTest::newRow("a=2") << "2" << "5" << "" << "a 没有逆元素或还没有找到逆元素，请继续！！" << false;
        QTest::newRow("a=13") << "13" << "7" << "" << "a 没有逆元素或还没有找到逆元素，请继续！！" << false;
        QTest::newRow("k=0") << "3" << "0" << "请输入正确的 k 值！！" << "" << false;
        QTest::newRow("k empty") << "3" << "" << "请输入正确的 k 值！！" << "" << false;
        QTest::newRow("k beyond 32 bits") << "1" << "99999999999" << "请输入正确的 k 值！！" << "" << false;
        // x is 26 * 2147483647 + 1 = 55834574823, which needs more than 32 bits. Its remainder is
        // 1.
        QTest::newRow("x beyond 32 bits") << "1" << "2147483647" << "" << "a 的逆元素 x =  1" << true;
        // What a Chinese input method types reads as the ASCII number.
        QTest::newRow("full-width a and k") << QString::fromUtf8("\uFF13") << QString::fromUtf8("\uFF11") << ""
                                            << "a 的逆元素 x =  9" << true;
        QTest::newRow("ideographic blanks") << QString::fromUtf8("\u30003\u3000") << QString::fromUtf8("\u30001\u3000")
                                            << "" << "a 的逆元素 x =  9" << true;
        // -1 * x = 26 + 1: x = -27, whose remainder keeps the sign: -1.
        QTest::newRow("full-width minus one as a") << QString::fromUtf8("\uFF0D1") << "1" << ""
                                                   << "a 的逆元素 x = -1" << true;
        // 3x = -26 + 1 has no whole x.
        QTest::newRow("full-width k = -1") << "3" << QString::fromUtf8("\uFF0D1") << ""
                                           << "a 没有逆元素或还没有找到逆元素，请继续！！" << false;
        QTest::newRow("full-width k = 0") << "3" << QString::fromUtf8("\uFF10") << "请输入正确的 k 值！！" << ""
                                          << false;
    }
    void inverseByTrial()
    {
        QFETCH(QString, a);
        QFETCH(QString, k);
        QFETCH(QString, message);
        QFETCH(QString, result);
        QFETCH(bool, stepThree);
        MsgRecorder rec;
        box(0)->setText(a);
        button("Command2")->click();
        QVERIFY(rec.records.isEmpty());
        // The equation repeats a exactly as it was typed, with its blanks or full-width digits.
        QCOMPARE(label(5)->text(), QStringLiteral("方程为   ") + a + QStringLiteral("x = 26k + 1"));
        QVERIFY(button("Command3")->isEnabled());
        box(6)->setText(k);
        button("Command3")->click();
        // A row with an empty message expects that no message box came up.
        QCOMPARE(rec.last(), message);
        QCOMPARE(label(64)->text(), result);
        // The two buttons exclude each other: a found inverse ends the trial and opens step three,
        // while a failed k leaves the trial open for another one.
        QCOMPARE(button("Command8")->isEnabled(), stepThree);
        QCOMPARE(button("Command3")->isEnabled(), !stepThree);
    }

    void stepOneRefusesZeroAndHugeA_data()
    {
        QTest::addColumn<QString>("a");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("letters") << "abc";
        // Numbers may be written with an exponent: 1e12 is read as a number and refused for its
        // size.
        QTest::newRow("beyond 32 bits") << "1e12";
        QTest::newRow("full-width zero") << QString::fromUtf8("\uFF10");
        QTest::newRow("full-width, beyond 32 bits") << QString::fromUtf8("\uFF11\uFF45\uFF11\uFF12");
    }
    void stepOneRefusesZeroAndHugeA()
    {
        QFETCH(QString, a);
        MsgRecorder rec;
        box(0)->setText(a);
        button("Command2")->click();
        // Comparing the whole list also proves that just one message appeared.
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("请输入正确的 a 值！！")});
        QVERIFY(!button("Command3")->isEnabled());
    }

    void stepThree_data()
    {
        QTest::addColumn<QString>("p");
        QTest::addColumn<bool>("accepted");
        // Both ends of the range 0 to 25 are accepted, with 26 and -1 as the nearest values
        // outside it.
        QTest::newRow("5") << "5" << true;
        QTest::newRow("25") << "25" << true;
        QTest::newRow("0") << "0" << true;
        QTest::newRow("26") << "26" << false;
        QTest::newRow("-1") << "-1" << false;
        QTest::newRow("too large for a double") << "1e999" << false;
        QTest::newRow("full-width 5") << QString::fromUtf8("\uFF15") << true;
        QTest::newRow("ideographic blanks") << QString::fromUtf8("\u30002\u3000") << true;
        QTest::newRow("full-width minus one") << QString::fromUtf8("\uFF0D1") << false;
        QTest::newRow("full-width 26") << QString::fromUtf8("\uFF12\uFF16") << false;
    }
    void stepThree()
    {
        QFETCH(QString, p);
        QFETCH(bool, accepted);
        MsgRecorder rec;
        box(0)->setText(QStringLiteral("3"));
        button("Command2")->click();
        box(6)->setText(QStringLiteral("1"));
        button("Command3")->click();
        // Step three builds on the inverse found by the trial, so it is checked before p goes in.
        QCOMPARE(w->xFound, 9LL);
        box(7)->setText(p);
        button("Command8")->click();
        QCOMPARE(rec.texts().isEmpty(), accepted);
        if (!accepted) QCOMPARE(rec.last(), QStringLiteral("输入错误！！您必须输入 0 ~ 25 之间的整数。"));
        QCOMPARE(box(8)->isEnabled(), accepted);
        // The product line is a, the inverse and p. The number 9 brings its own leading blank,
        // hence the two blanks before it. A refused p leaves the line empty.
        QCOMPARE(label(68)->text(), accepted ? QStringLiteral("3 *  9 * ") + p + QStringLiteral(" = ") : QString());
        // The line grows with p and must still end before the box that takes the result.
        if (accepted) QVERIFY(label(68)->geometry().right() < box(8)->x());
        if (p == "5") Shot(w->Frame1, "xier_task1_page");
    }

    // Equation, k and inverse all belong to one a. If they stayed, 5 would stand beside the
    // inverse of 3, yet 5 * 9 = 45, which is 19 and not 1.
    void changingAStartsOver()
    {
        box(0)->setText(QStringLiteral("3"));
        button("Command2")->click();
        box(6)->setText(QStringLiteral("1"));
        button("Command3")->click();
        QVERIFY(button("Command8")->isEnabled());
        box(0)->setText(QStringLiteral("5"));
        QVERIFY(!button("Command3")->isEnabled());
        QVERIFY(!button("Command8")->isEnabled());
        QVERIFY(label(5)->text().isEmpty());
        QVERIFY(label(64)->text().isEmpty());
        QVERIFY(box(6)->text().isEmpty());
    }

    void scrollBarsStepThroughOneToTwentyFive()
    {
        auto* bar = Find<QScrollBar>(w, "VScroll2");
        QCOMPARE(bar->minimum(), 1);
        // The maximum 26 is no usable value: it gives the bar room for one more step after 25,
        // which the sheet turns back into 1.
        QCOMPARE(bar->maximum(), 26);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // Numbers set by the bar carry a leading blank in the place of a sign, so the equation
        // below has four blanks before 3x instead of three.
        QCOMPARE(box(0)->text(), QStringLiteral(" 2"));
        bar->setValue(25);
        QCOMPARE(box(0)->text(), QStringLiteral(" 25"));
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(bar->value(), 1);
        QCOMPARE(box(0)->text(), QStringLiteral(" 1"));
        auto* k = Find<QScrollBar>(w, "VScroll3");
        bar->setValue(3);
        button("Command2")->click();
        QCOMPARE(label(5)->text(), QStringLiteral("方程为    3x = 26k + 1"));
        // Going to 2 first makes the return to 1 a real change, which the bar reports and the box
        // then shows.
        k->setValue(2);
        k->setValue(1);
        QCOMPARE(box(6)->text(), QStringLiteral(" 1"));
        button("Command3")->click();
        QCOMPARE(label(64)->text(), QStringLiteral("a 的逆元素 x =  9"));
    }

    void oneLetter_data()
    {
        QTest::addColumn<bool>("encipher");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("out");
        QTest::newRow("3 B") << true << "3" << "B" << "" << "F";
        // 3 * 26 = 78 = 3 * 26 + 0, and remainder 0 is the letter Z.
        QTest::newRow("3 Z") << true << "3" << "Z" << "" << "Z";
        // Only the first letter of the box counts: A is 1, and 3 * 1 = 3, C.
        QTest::newRow("AB enciphers A") << true << "3" << "AB" << "" << "C";
        // 9 is the inverse of 3, so it takes F back: 9 * 6 = 54 = 2 * 26 + 2, B.
        QTest::newRow("x=9 F") << false << "9" << "F" << "" << "B";
        QTest::newRow("a=2") << true << "2" << "B"
                             << "输入错误！！ a = 2没有逆元素，不能做为加密密钥，请重新输入！！" << "";
        QTest::newRow("x=13") << false << "13" << "B"
                              << "输入错误！！ x = 13没有逆元素，不能做为解密密钥，请重新输入！！" << "";
        // Keys count modulo 26.
        QTest::newRow("27 B") << true << "27" << "B" << "" << "B";
        QTest::newRow("x=-3 F") << false << "-3" << "F" << "" << "H";  // 23 * 6 = 138 = 5 * 26 + 8
        // 2^32 = 22 (mod 26), so 2^32 + 3 is the key 25; 25 * 2 = 50 = 24: X.
        QTest::newRow("huge key") << true << "4294967299" << "B" << "" << "X";
        // For a key outside the usual range the message names the remainder as well, since that is
        // what decides: 28 leaves 2, and -13 leaves 13.
        QTest::newRow("a=28") << true << "28" << "B"
                              << "输入错误！！ a = 28（模 26 余 2）没有逆元素，不能做为加密密钥，请重新输入！！" << "";
        QTest::newRow("x=-13") << false << "-13" << "B"
                               << "输入错误！！ x = -13（模 26 余 13）没有逆元素，不能做为解密密钥，请重新输入！！" << "";
        QTest::newRow("a=1/3") << true << "1/3" << "B"
                               << "输入错误！！ a = 1/3不是整数，不能做为加密密钥，请重新输入！！" << "";
        QTest::newRow("x=2.5") << false << "2.5" << "B"
                               << "输入错误！！ x = 2.5不是整数，不能做为解密密钥，请重新输入！！" << "";
        // Beyond a double there is no number to reduce, so this input has a message of its own
        // instead of the one for keys that are not whole.
        QTest::newRow("a=1e400") << true << "1e400" << "B" << "您输入的数太大，错误！请重新输入！！" << "";
        QTest::newRow("a=abc") << true << "abc" << "B"
                               << "输入错误！！ a = abc不是整数，不能做为加密密钥，请重新输入！！" << "";
        QTest::newRow("no letter") << true << "3" << "" << "加密密钥和明文字母均不能为空，请输入！！" << "";
        QTest::newRow("no key") << false << "" << "F" << "解密密钥和密文字母均不能为空，请输入！！" << "";
        QTest::newRow("pasted lower case") << true << "3" << "b"
                                           << "输入错误！！明文字母输入框中必须输入大写英文字母，请重新输入！！" << "";
        QTest::newRow("pasted digit") << false << "9" << "5"
                                      << "输入错误！！密文字母输入框中必须输入大写英文字母，请重新输入！！" << "";
    }
    void oneLetter()
    {
        QFETCH(bool, encipher);
        QFETCH(QString, key);
        QFETCH(QString, letter);
        QFETCH(QString, message);
        QFETCH(QString, out);
        MsgRecorder rec;
        QLineEdit* keyBox = box(encipher ? 1 : 16);
        QLineEdit* letterBox = box(encipher ? 12 : 15);
        // An earlier letter stands in the answer box: a refusal empties it.
        box(encipher ? 13 : 14)->setText(QStringLiteral("Q"));
        keyBox->setText(key);
        letterBox->setText(letter);  // as if pasted: the keystroke filter is not involved
        button(encipher ? "Command4" : "Command7")->click();
        // Empty for the rows that are accepted: rec starts out with no records.
        QCOMPARE(rec.last(), message);
        QCOMPARE(box(encipher ? 13 : 14)->text(), out);
        QPushButton* steps = button(encipher ? "Command5" : "Command6");
        QCOMPARE(steps->isEnabled(), !out.isEmpty());
        // These words occur just in the messages that reject the key itself, and the ones on the
        // next line in those that reject the letter. Only the box at fault is checked for being
        // emptied.
        if (message.contains(QStringLiteral("密钥，"))) QVERIFY(keyBox->text().isEmpty());
        if (message.contains(QStringLiteral("大写"))) QVERIFY(letterBox->text().isEmpty());
        if (!out.isEmpty()) {
            // Changing the key or the letter closes the way to the step window.
            letterBox->setText(QStringLiteral("C"));
            QVERIFY(!steps->isEnabled());
        }
    }

    void keystrokeFilter_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("capital") << 12 << int(Qt::Key_B) << "B" << false;
        QTest::newRow("lower case") << 12 << int(Qt::Key_B) << "b" << true;
        QTest::newRow("digit") << 15 << int(Qt::Key_5) << "5" << true;
        // Backspace carries the character \b, which is no capital letter, so it is refused and
        // empties the box like any other wrong key.
        QTest::newRow("backspace") << 15 << int(Qt::Key_Backspace) << "\b" << true;
        QTest::newRow("arrow is no character") << 12 << int(Qt::Key_Left) << "" << false;
    }
    void keystrokeFilter()
    {
        QFETCH(int, index);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        MsgRecorder rec;
        box(index)->setText(QStringLiteral("A"));
        box(index)->setFocus();
        // Puts the cursor behind the A without selecting it, so that an accepted letter is
        // appended and does not replace it.
        box(index)->end(false);
        // The event is built by hand to choose its key and its text separately: an arrow key has
        // an empty text, and the filter lets it through.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(box(index), &press);
        if (refused) {
            QCOMPARE(rec.texts(), QStringList{QStringLiteral("输入错误！！你只能输入单个的大写英文字母，请重新输入！！")});
            QVERIFY(box(index)->text().isEmpty());
        } else {
            QVERIFY(rec.records.isEmpty());
            QCOMPARE(box(index)->text(), QStringLiteral("A") + text);
        }
    }

    // A step window left open shows the latest letter when its button is
    // pressed again, with the key as it is used.
    void stepWindowFollowsTheSheet_data()
    {
        QTest::addColumn<bool>("encipher");
        QTest::addColumn<QStringList>("first");   // key, letter, product line, result letter
        QTest::addColumn<QStringList>("second");
        // 5 * 2 = 10 is J and 7 * 3 = 21 is U. Both key and letter change between the rounds, so a
        // window left at the first round would show.
        QTest::newRow("encipher") << true << QStringList{"5", "B", "5 * 2 mod 26 = 10,", "J"}
                                  << QStringList{"7", "C", "7 * 3 mod 26 = 21,", "U"};
        // The step window shows the reduced key: 27 appears as 1.
        QTest::newRow("key 27") << true << QStringList{"3", "B", "3 * 2 mod 26 = 6,", "F"}
                                << QStringList{"27", "B", "1 * 2 mod 26 = 2,", "B"};
        // 29 is 3: 3 * 6 = 18, R.
        QTest::newRow("decipher") << false << QStringList{"9", "F", "9 * 6 mod 26 = 2,", "B"}
                                  << QStringList{"29", "F", "3 * 6 mod 26 = 18,", "R"};
    }
    void stepWindowFollowsTheSheet()
    {
        QFETCH(bool, encipher);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QLineEdit* keyBox = box(encipher ? 1 : 16);
        QLineEdit* letterBox = box(encipher ? 12 : 15);
        QPushButton* compute = button(encipher ? "Command4" : "Command7");
        QPushButton* steps = button(encipher ? "Command5" : "Command6");
        const QString name = encipher ? QStringLiteral("Frmjiami") : QStringLiteral("Frmjiemi");
        // Kept over both rounds, to prove that the second press reuses the window already open.
        QWidget* window = nullptr;
        MsgRecorder rec;
        // The sheet active first: the step window's one request for the focus
        // is then never older than the server's last focus change.
        QVERIFY(Activate(w));
        for (const QStringList& round : {first, second}) {
            keyBox->setText(round[0]);
            letterBox->setText(round[1]);
            compute->click();
            QCOMPARE(rec.texts(), QStringList());
            QCOMPARE(box(encipher ? 13 : 14)->text(), round[3]);
            steps->click();
            QWidget* shown = LoadedForm(name);
            QVERIFY(shown);
            if (window) QCOMPARE(shown, window);  // still open: the same window
            window = shown;
            QCOMPARE(Find<QLabel>(window, "Label1", 6)->text(), round[2]);
            QCOMPARE(Find<QLabel>(window, "Label1", 9)->text(), round[3]);
            // The window system hands over the focus with a delay, so this waits instead of
            // checking once.
            QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), kSlowMs);
            // Returns the focus to the sheet, so the next round starts from the same state as the
            // first.
            QVERIFY(Activate(w));
        }
        // The row's tag becomes part of the picture's name, with blanks turned into underscores.
        Shot(window, name + QStringLiteral("_") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    void buttonsOpenTheOtherWindows()
    {
        box(1)->setText(QStringLiteral("3"));
        box(12)->setText(QStringLiteral("B"));
        // Computing a letter first is required, since it is what enables the button for the step
        // window.
        button("Command4")->click();
        button("Command5")->click();
        QVERIFY(LoadedForm(QStringLiteral("Frmjiami")));
        box(16)->setText(QStringLiteral("9"));
        box(15)->setText(QStringLiteral("F"));
        button("Command7")->click();
        button("Command6")->click();
        QVERIFY(LoadedForm(QStringLiteral("Frmjiemi")));
        // The calculator's button stays disabled until a set of tasks has been generated.
        generate();
        button("Command1", 3)->click();
        QVERIFY(LoadedForm(QStringLiteral("Frmjisuanqi")));
    }

    void screenshots_data() { AddScreenSizes(); }
    void screenshots()
    {
        QFETCH(QSize, screen);
        // Reopening yields another window, and w must follow it because box(), label() and
        // button() all search through w.
        w = ReopenOnScreen<Frmxier>(w, screen);
        QVERIFY(Exposed(w));
        QCOMPARE(w->size(), screen);
        const QString size = QString::number(screen.width());
        generate();
        box(1)->setText(QStringLiteral("3"));
        box(12)->setText(QStringLiteral("B"));
        button("Command4")->click();
        box(0)->setText(QStringLiteral("3"));
        button("Command2")->click();
        box(6)->setText(QStringLiteral("1"));
        button("Command3")->click();
        box(7)->setText(QStringLiteral("5"));
        button("Command8")->click();
        TypeText(box(2), QStringLiteral("GSQQAOKMUKEIM"));
        // The last letter is M where the answer has L, so the pictures show a wrong answer beside
        // the right one in box 2.
        TypeText(box(5), QStringLiteral("ABCDEFGHIJKM"));
        button("Command1", 1)->click();
        // The stops run from the top of the page to the bar's maximum, 30800.
        for (int value : {0, 3000, 9000, 14000, 19000, 24000, 30800}) {
            w->VScroll1->setValue(value);
            Shot(w, QStringLiteral("xier_%1_at_%2").arg(size).arg(value));
        }
    }
};

// The tests show real widgets and send them events, so this main creates a full QApplication.
QTEST_MAIN(TestFrmxier)
#include "tst_frmxier.moc"

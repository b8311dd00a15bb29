/*
 * Drives the Frmbianhuan form through its widgets and checks what a user would see: open and
 * closed boxes, texts, background colours, score, focus and scrolling. Tests that need a known
 * sheet click Command1 while scripted random numbers are in place, so the right answers are fixed
 * beforehand. They then fill the Text2 boxes, click Command2 to have them marked, and compare
 * colours and the score in Label5[6]. Boxes 0 to 20 belong to the tasks before task 8, box 21 is
 * its factor count n, and boxes 22 to 37 are its factors, four boxes each.
 */
#include "experiments/plane/frmbhshiyan.h"
#include "experiments/plane/frmbianhuan.h"
#include "shell/ui/readingdoc.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "testkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

namespace {

// Expected box backgrounds: white is open and unmarked, green right, red wrong, and kClosed marks
// a box that takes no input.
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kClosed(150, 150, 150);

// Draws giving task 7 (1.5 -.5; .3 -.1) and task 8 (2 1; 1 -1).
std::vector<double> Draws() { return {0.8, 0.3, 0.37, 0.9, 0.7, 0.7, 0.1}; }

}  // namespace

class TestFrmbianhuan : public QObject {
    Q_OBJECT

    Frmbianhuan* open()
    {
        return OpenForm<Frmbianhuan>();
    }
    Frmbianhuan* generated()
    {
        auto* w = open();
        // The script has to be in place before the click, because the click does the drawing. Task
        // 7 uses the first three numbers and task 8 the last four.
        ScriptedRandom s(Draws());
        w->Command1->click();
        return w;
    }
    void type(Frmbianhuan* w, int i, const QString& t)
    {
        w->Text2[i]->setText(t);
    }
    // The right answers of tasks 1 to 7 of the sheet Draws() gives.
    void answerTasks1To7(Frmbianhuan* w)
    {
        // In box order: 0 to 3 task 3, 4 to 11 the two matrices of task 4, 12 to 15 task 5, 16 to
        // 19 task 6, 20 the slope of task 7. Boxes 15 and 18 are free parameters, answered here
        // once with the letter k and once with 2. The slope is .3 / 1.5 = 0.2, so it holds only
        // for the sheet of Draws().
        const char* const t[21] = {"-1", "0", "0", "1", "0", "-1", "-1", "0", "-1", "0", "0",
                                   "-1", "1", "0", "0", "k",  "1", "0", "2", "1", "0.2"};
        for (int i = 0; i < 21; ++i) type(w, i, QString::fromLatin1(t[i]));
    }

private slots:
    void init() { SheetTestInit(QStringLiteral("张三"), QStringLiteral("数学1班")); }
    void cleanup() { CloseForms<Frmbhshiyan, Frmbianhuan>(); }

    void loaded()
    {
        auto* w = open();
        QCOMPARE(w->objectName(), QStringLiteral("Frmbianhuan"));
        QCOMPARE(w->windowTitle(), QStringLiteral("平面图形变换"));
        QVERIFY(w->height() <= 768);
        QVERIFY(w->Picture2->isVisible());
        // No strip of the page shows below the cover.
        QVERIFY(w->Picture2->geometry().bottom() + 1 >= w->height());
        QVERIFY(w->Command1->isEnabled());
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(!w->Command3->isEnabled());
        QCOMPARE(Find<QLabel>(w, "LblName")->text(), QStringLiteral("张三"));
        QCOMPARE(Find<QLabel>(w, "LblClass")->text(), QStringLiteral("数学1班"));
        QCOMPARE(Find<QLabel>(w, "Label5", 6)->text(), QString());
        for (int i = 0; i < 38; ++i) {
            QLineEdit* t = Find<QLineEdit>(w, "Text2", i);
            QVERIFY(t && t->text().isEmpty());
            // Box 21 is open from the start although it belongs to task 8: its value n decides how
            // many of the boxes after it open.
            QCOMPARE(t->isEnabled(), i < 22);
            if (i >= 22) QCOMPARE(BackColor(t), kClosed);
        }
        for (int i = 0; i < 8; ++i) QVERIFY(Find<QLabel>(w, "Label3", i)->text().isEmpty());
        for (const char* n : {"OLE3", "OLE4", "OLE5", "Label1", "Picture1", "Frame1", "VScroll1"})
            QVERIFY(w->findChild<QWidget*>(QLatin1String(n)));
        Shot(w, "plane-cover");
    }

    void generate()
    {
        auto* w = open();
        StartTime.clear();
        // Writing 1 into box 21 also opens boxes 22 to 25, so Command1 has both to empty the boxes
        // and to close the factor boxes again.
        for (int i : {0, 21, 22}) w->Text2[i]->setText(QStringLiteral("1"));
        {
            ScriptedRandom s(Draws());
            w->Command1->click();
        }
        QVERIFY(!StartTime.isEmpty());
        QVERIFY(!w->Picture2->isVisible());
        QVERIFY(!w->Command1->isEnabled());
        QVERIFY(w->Command2->isEnabled() && w->Command3->isEnabled());
        const QStringList want{" 1.5", "-.5", " .3", "-.1", "2", "1", "1", "-1"};
        for (int i = 0; i < 8; ++i) QCOMPARE(w->Label3[i]->text(), want[i]);
        for (int i = 0; i < 38; ++i) {
            QVERIFY(w->Text2[i]->text().isEmpty());
            QCOMPARE(w->Text2[i]->isEnabled(), i < 22);
            QCOMPARE(BackColor(w->Text2[i]), i < 22 ? kWhite : kClosed);
        }
    }

    void factorBoxes_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("open");
        QTest::newRow("1") << "1" << 4;
        QTest::newRow("2") << "2" << 8;
        QTest::newRow("4") << "4" << 16;
        QTest::newRow("2.5 opens none") << "2.5" << 0;
        QTest::newRow("3.5 opens none") << "3.5" << 0;
        QTest::newRow("4abc opens none") << "4abc" << 0;
        QTest::newRow("4/2") << "4/2" << 8;
        QTest::newRow("full-width 2") << QStringLiteral("２") << 8;
        QTest::newRow("blank before 2") << " 2" << 8;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("5") << "5" << 0;
        QTest::newRow("word") << "two" << 0;
    }
    void factorBoxes()
    {
        QFETCH(QString, n);
        QFETCH(int, open);
        auto* w = generated();
        w->Text2[21]->setFocus();
        // The state is compared once the whole text is in. In 4abc the leading 4 alone would open
        // all sixteen boxes, and the letters must leave none open.
        TypeKeys(w->Text2[21], n);
        for (int i = 22; i <= 37; ++i) {
            QCOMPARE(w->Text2[i]->isEnabled(), i < 22 + open);
            QCOMPARE(BackColor(w->Text2[i]), i < 22 + open ? kWhite : kClosed);
        }
    }

    void narrowingKeepsTexts()
    {
        auto* w = generated();
        type(w, 21, "4");
        for (int i = 22; i <= 37; ++i) type(w, i, QString::number(i));
        // Going from 4 factors to 2 closes boxes 30 to 37 but must not erase them, so a student
        // who mistypes n loses no work.
        type(w, 21, "2");
        for (int i = 22; i <= 37; ++i) {
            QCOMPARE(w->Text2[i]->isEnabled(), i < 30);
            QCOMPARE(w->Text2[i]->text(), QString::number(i));
        }
        // Generate empties n and so closes every factor box.
        w->Command2->click();
        {
            ScriptedRandom s(Draws());
            // The submit before this re-enables Command1, which the first generation had disabled;
            // click() does nothing on a disabled button.
            w->Command1->click();
        }
        for (int i = 22; i <= 37; ++i) QVERIFY(!w->Text2[i]->isEnabled());
    }

    void enterMovesOn()
    {
        auto* w = generated();
        // Keyboard focus is reported only for the active window, so the focus checks below need
        // the form activated first.
        QVERIFY(Activate(w));
        w->Text2[3]->setFocus();
        QTest::keyClick(w->Text2[3], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->Text2[4]);
        w->Text2[20]->setFocus();
        QTest::keyClick(w->Text2[20], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->Text2[21]);
        // No count yet: Enter stays in n's box.
        QTest::keyClick(w->Text2[21], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->Text2[21]);
        QTest::keyClicks(w->Text2[21], "1");
        QTest::keyClick(w->Text2[21], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->Text2[22]);
        // The last box of an open factor leads to a closed one: stays.
        w->Text2[25]->setFocus();
        QTest::keyClick(w->Text2[25], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->Text2[25]);
    }

    void submitAllRight()
    {
        auto* w = generated();
        answerTasks1To7(w);
        type(w, 21, QStringLiteral("2"));
        // (2 1; 1 -1) = (1 0; 0.5 1)·(2 1; 0 -1.5): first A1 = (2 1; 0 -1.5).
        const char* const f[8] = {"2", "1", "0", "-1.5", "1", "0", "0.5", "1"};
        // Boxes 22 to 25 take the factor applied first. Check of the lower row: 0.5·2 + 1·0 = 1
        // and 0.5·1 + 1·(-1.5) = -1.
        for (int i = 0; i < 8; ++i) type(w, 22 + i, QString::fromLatin1(f[i]));
        Shot(w, "plane-answers");
        w->Command2->click();
        QCOMPARE(w->Label5[6]->text(), QStringLiteral("100"));
        for (int i = 0; i < 38; ++i) QCOMPARE(BackColor(w->Text2[i]), i < 30 ? kGreen : kClosed);
        QVERIFY(w->Command1->isEnabled());
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(w->Command3->isEnabled());
        w->VScroll1->setValue(16767);
        Shot(w, "plane-marked-bottom");
    }

    // Task 8's matrix (2 1; 1 -1) factorised otherwise than in the sheet's
    // own answer above, typed with fractions: the same full score. A = A·I
    // with an entry misspelt after its fraction: task 8 red, its 40 points lost.
    void typedFactorisations_data()
    {
        QTest::addColumn<QStringList>("factors");  // n, then the factors in the order applied
        QTest::addColumn<bool>("right");
        QTest::newRow("the sheet's own, as fractions") << QStringList{"2", "2", "1", "0", "-3/2", "1", "0", "1/2", "1"}
                                                       << true;
        // Clearing the entry above with the second pivot first.
        QTest::newRow("second pivot first") << QStringList{"3", "3", "0", "0", "-1", "1", "0", "1/3", "1",
                                                           "1", "-1", "0", "1"}
                                            << true;
        // Apart from the misspelt entry this is A times the identity. Reading -1/1abc by its
        // leading part would give -1 and pass, so the row shows that the whole text must be a
        // number.
        QTest::newRow("trailing text after a fraction") << QStringList{"2", "2", "1", "1", "-1/1abc", "1", "0", "0", "1"}
                                                        << false;
    }
    void typedFactorisations()
    {
        QFETCH(QStringList, factors);
        QFETCH(bool, right);
        auto* w = generated();
        answerTasks1To7(w);
        FillBoxes(w->Text2, 21, factors);
        w->Command2->click();
        QCOMPARE(w->Label5[6]->text(), right ? QStringLiteral("100") : QStringLiteral("60"));
        // The list starts with n at box 21, so its size gives the first closed box: 9 strings end
        // at box 29, 13 strings at box 33.
        const int open = 21 + int(factors.size());
        for (int i = 0; i < 38; ++i)
            QCOMPARE(BackColor(w->Text2[i]), i >= open ? kClosed : i < 21 || right ? kGreen : kRed);
        w->VScroll1->setValue(16767);
        Shot(w, QStringLiteral("plane-fractions-%1%2").arg(factors.size()).arg(right ? "" : "-misspelt"));
    }

    // Answers typed as fractions are marked by their value: -1/2 is no -1
    // (task 3 red, its 10 points lost), -2/5 is the slope -0.4 of the sheet
    // whose task 7 shows (1.5 -.5; -.6 .2). Task 8: (2 1; 1 -1) in two
    // factors, A1 = (2 1; 0 -1.5) first.
    void fractionsByValue_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("score");
        QTest::addColumn<int>("red");  // the first box of the item that fails, -1 for none
        // One named vector supplies both iterators; two calls of Draws() would give iterators into
        // different vectors.
        const std::vector<double> draws = Draws();
        const QList<double> slopeHalf(draws.begin(), draws.end());
        // Only the third number differs from Draws(). It changes the lower row of task 7, and the
        // slope becomes -.6 / 1.5 = -0.4.
        const QList<double> slopeMinus{0.8, 0.3, 0.25, 0.9, 0.7, 0.7, 0.1};
        QTest::newRow("task 3: -1/2 for -1") << slopeHalf << 0 << "-1/2" << "90" << 0;
        QTest::newRow("task 3: -2/2 for -1") << slopeHalf << 0 << "-2/2" << "100" << -1;
        QTest::newRow("task 7: -2/5") << slopeMinus << 20 << "-2/5" << "100" << -1;
        QTest::newRow("task 7: -0.4") << slopeMinus << 20 << "-0.4" << "100" << -1;
        QTest::newRow("task 7: -2/5 with trailing text") << slopeMinus << 20 << "-2/5abc" << "90" << 20;
    }
    void fractionsByValue()
    {
        QFETCH(QList<double>, draws);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, score);
        QFETCH(int, red);
        auto* w = open();
        {
            ScriptedRandom s(std::vector<double>(draws.begin(), draws.end()));
            w->Command1->click();
        }
        answerTasks1To7(w);
        FillBoxes(w->Text2, 21, {"2", "2", "1", "0", "-1.5", "1", "0", "0.5", "1"});
        w->Text2[box]->setFocus();
        // The box still holds the answer typed earlier, and key clicks add to it: without
        // clearing, box 0 would read -1-1/2.
        w->Text2[box]->clear();
        QTest::keyClicks(w->Text2[box], typed);
        w->Command2->click();
        QCOMPARE(w->Label5[6]->text(), score);
        // Task 3 spans boxes 0 to 3 and goes red as a whole, while task 7 is the single box 20.
        // With red = -1 the range is -1 to -1, which matches no box, so all 30 must be green.
        const int last = red == 0 ? 3 : red;
        for (int i = 0; i < 30; ++i) QCOMPARE(BackColor(w->Text2[i]), i >= red && i <= last ? kRed : kGreen);
        Shot(w, QStringLiteral("plane-typed-") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u':'));
    }

    void submitNothing()
    {
        auto* w = generated();
        type(w, 21, "1");
        type(w, 22, "2");
        type(w, 23, "1");
        type(w, 24, "1");
        type(w, 25, "-1");
        // A capital K is not accepted for the parameter. The factor boxes hold A itself as a
        // single factor, which earns nothing either, so the score stays 0.
        type(w, 15, "K");
        w->Command2->click();
        QCOMPARE(w->Label5[6]->text(), QStringLiteral("0"));
        for (int i = 0; i < 38; ++i) QCOMPARE(BackColor(w->Text2[i]), i < 26 ? kRed : kClosed);
    }

    void scrolls()
    {
        auto* w = generated();
        QCOMPARE(w->VScroll1->maximum(), 16767);
        QCOMPARE(w->VScroll1->pageStep(), 300);
        QCOMPARE(w->VScroll1->singleStep(), 100);
        w->VScroll1->setValue(9000);
        // The frame's top is 800 minus the scroll value, in twips: 9000 gives -8200. The tolerance
        // of 15 twips is one pixel at 96 dpi.
        QVERIFY(qAbs(w->frameTopTw() - (800 - 9000)) < 15);
        // A click on the task text arms the wheel: one notch pages by 300.
        QVERIFY(Activate(w));
        QWidget* text = w->OLE4->childAt(Tw(2000), Tw(10380 - 9480));
        QVERIFY(text);
        QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
        QVERIFY(w->VScroll1->hasFocus());
        // An angle delta of 120 is one notch of a standard wheel, and the negative sign scrolls
        // down: 9000 + 300 = 9300.
        QWheelEvent notch(QPointF(400, 400), w->mapToGlobal(QPointF(400, 400)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w->Frame1, &notch);
        QCOMPARE(w->VScroll1->value(), 9300);
        QVERIFY(qAbs(w->frameTopTw() - (800 - 9300)) < 15);
    }

    void labWindow()
    {
        auto* w = generated();
        w->Command3->click();
        // Asked before the first LoadForm call, so the answer depends on the click alone. The
        // second click must lead to the same window, not a new one.
        QVERIFY(IsFormLoaded<Frmbhshiyan>());
        QWidget* lab = LoadForm<Frmbhshiyan>();
        w->Command3->click();
        QCOMPARE(LoadForm<Frmbhshiyan>(), lab);
    }

    void pages_data() { AddScreenSizes(); }
    void pages()
    {
        QFETCH(QSize, screen);
        // The screen size is set before the form is opened, so that the form is built for it.
        SetScreenOverride(screen);
        auto* w = generated();
        const QString tag = QString::number(screen.width());
        // Nothing of the reading document runs into the tasks below it.
        QVERIFY(TopTw(w->OLE3) + HeightTw(w->OLE3) <= 9480 + 100);
        Shot(w, "plane-top-" + tag);
        for (int v : {8400, 12600, 16767}) {
            w->VScroll1->setValue(v);
            Shot(w, QStringLiteral("plane-page-%1-%2").arg(tag).arg(v));
        }
    }
};

QTEST_MAIN(TestFrmbianhuan)
#include "tst_frmbianhuan.moc"

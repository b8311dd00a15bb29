/*
 * Drives the Markov chain exercise page through its widgets and checks its state, its marking, its
 * keyboard handling and its layout. Before each test init() opens a new form at 1024x768 with a
 * fixed login, and cleanup() closes whatever windows are left, so the tests can run in any order.
 * A test that needs a page seeds the random numbers first and then presses Command1, which fills
 * the data labels. Answers() works from those labels, so it has to be called after Command1.
 * Command2 marks the boxes, painting them green or red, and puts the score in Label5(6).
 */
#include "experiments/markov/frmmaerkefu.h"
#include "experiments/markov/frms7shiyanqu.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "support_markov.h"
#include "testkit.h"
#include "exactkit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void RegisterMarkovWindows();

using namespace markov;


// Since the expected answers are worked out again from the page, a new seed needs no new table of
// results. The scores of 90, 75, 85 and 0 are fixed numbers, though, and have to follow any change
// to the marking.
class TestFrmmaerkefu : public QObject {
    Q_OBJECT
    Frmmaerkefu* w = nullptr;

    QLineEdit* box(int i) { return Find<QLineEdit>(w, "Text1", i); }
    QLabel* data(int i) { return Find<QLabel>(w, "Labdata", i); }
    QPushButton* button(const char* name) { return Find<QPushButton>(w, name); }
    QString score() { return Find<QLabel>(w, "Label5", 6)->text(); }
    // The right answers worked out from what the page shows: its data labels
    // and the two exponents, never the hidden keys.
    markovcheck::Sheet solve()
    {
        // Solve() takes the captions by position, so they are collected in index order. Labels
        // that are still empty give it nothing to work from.
        QStringList captions;
        for (int i = 0; i < kDataLabels; ++i) captions << data(i)->text();
        return markovcheck::Solve(captions, Find<QLabel>(w, "Label1", 12)->text(),
                                  Find<QLabel>(w, "Label1", 19)->text());
    }
    QStringList Answers() { return solve().text; }
    // Types into a box as a student does, key by key.
    void type(int i, const QString& text)
    {
        // The keys add to what the box holds, so text from an earlier page or attempt has to go
        // first.
        box(i)->clear();
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box(i), &press);
        }
        // Fails if the box dropped or changed a character on the way in. A failing check leaves
        // this helper and not the test that called it, which then runs on.
        QCOMPARE(box(i)->text(), text);
    }

    void open(QSize screen)
    {
        // Set before the form is created, so that its load code already sees this screen size.
        SetScreenOverride(screen);
        w = ShowForm<Frmmaerkefu>();
        QVERIFY(Exposed(w));
    }

private slots:
    void initTestCase() { RegisterMarkovWindows(); }
    void init()
    {
        // The login globals are filled before open(), because the form puts them into LblName and
        // LblClass while loading; loadState() checks both.
        LoginName = QStringLiteral("李四");
        LoginClass = QStringLiteral("数学 2102");
        open(QSize(1024, 768));
    }
    void cleanup()
    {
        // Goes through every top-level window and not just w, since a test may have opened the lab
        // as well. The list is a copy, so closing windows does not disturb the loop.
        for (QWidget* t : QApplication::topLevelWidgets()) t->close();
        Settle();
        SetScreenOverride(QSize());
    }

    void loadState()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("马尔可夫链"));
        QCOMPARE(w->pos(), QPoint(0, 0));
        // Before the first page there is nothing to mark and no way into the lab, so Command1 is
        // the one button of the three that works.
        QVERIFY(button("Command1")->isEnabled());
        QVERIFY(!button("Command2")->isEnabled());
        QVERIFY(!button("Command3")->isEnabled());
        QCOMPARE(button("Command3")->text(), QStringLiteral("实验区"));
        QVERIFY(Find<QWidget>(w, "Picture2")->isVisible());
        QCOMPARE(Find<QLabel>(w, "LblName")->text(), QStringLiteral("李四"));
        QCOMPARE(Find<QLabel>(w, "LblClass")->text(), QStringLiteral("数学 2102"));
        QVERIFY(score().isEmpty());
        for (int i = 0; i < kDataLabels; ++i) QVERIFY(data(i)->text().isEmpty());
        for (int i = 0; i < kAnswerBoxes; ++i) {
            QVERIFY(box(i)->text().isEmpty());
            QCOMPARE(BackColor(box(i)), QColor(224, 224, 224));
        }
        for (int i = 0; i < 2; ++i) QVERIFY(!Find<QLabel>(w, "LabJD", i)->isVisible());
        QCOMPARE(w->VScroll1->maximum(), 32767);
        QCOMPARE(w->VScroll1->singleStep(), 100);
        QCOMPARE(w->VScroll1->pageStep(), 300);
        QCOMPARE(w->VScroll1->value(), 200);
        // The index numbers have gaps: 18 and 20 to 22 are not looked for, so a plain loop from 0
        // to 23 would not do.
        const int labels[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 23};
        for (int i : labels) QVERIFY(Find<QLabel>(w, "Label1", i));
        for (int i = 0; i <= 10; ++i) QVERIFY(Find<QWidget>(w, "OLE2", i));
        for (int i = 0; i < 7; ++i) QVERIFY(Find<QWidget>(w, "FramT", i));
        QVERIFY(Find<QLabel>(w, "OLE1")->text().contains(QStringLiteral("正则随机矩阵")));
        QVERIFY(Find<QLabel>(w, "OLE3")->text().contains(QStringLiteral("思考题")));
    }

    void fullRoundScoresNinety()
    {
        Shot(w, "markov_cover_1024");
        // The seed fixes which page Command1 makes, so a failure can be repeated with the same
        // numbers.
        SeedRandom(77);
        button("Command1")->click();
        QVERIFY(!Find<QWidget>(w, "Picture2")->isVisible());
        QVERIFY(!button("Command1")->isEnabled());
        QVERIFY(button("Command2")->isEnabled());
        QVERIFY(button("Command3")->isEnabled());
        QVERIFY(!StartTime.isEmpty());
        for (int i = 0; i < kDataLabels; ++i) QVERIFY(!data(i)->text().isEmpty());
        QVERIFY(!Find<QLabel>(w, "Label1", 12)->text().isEmpty());
        Shot(w, "markov_generated_1024");

        // Read once the page is filled and before marking; the next press of Command1 makes these
        // answers out of date.
        const QStringList answers = Answers();
        for (int i = 0; i < kAnswerBoxes; ++i) type(i, answers[i]);
        button("Command2")->click();
        // With no box wrong the page gives 90, not 100. The lower scores in the other tests are
        // counted down from here.
        QCOMPARE(score(), QStringLiteral("90"));
        for (int i = 0; i < kAnswerBoxes; ++i) QCOMPARE(BackColor(box(i)), QColor(0, 255, 0));
        QVERIFY(button("Command1")->isEnabled());
        // A marked page cannot be marked again until Command1 makes a new one, yet its boxes stay
        // open for editing.
        QVERIFY(!button("Command2")->isEnabled());
        QVERIFY(button("Command3")->isEnabled());
        QVERIFY(!box(0)->isReadOnly());

        // A new page greys and empties the boxes and the score.
        button("Command1")->click();
        QVERIFY(score().isEmpty());
        for (int i = 0; i < kAnswerBoxes; ++i) {
            QVERIFY(box(i)->text().isEmpty());
            QCOMPARE(BackColor(box(i)), QColor(224, 224, 224));
        }
    }

    void wrongAndEmptyBoxesStayRed()
    {
        SeedRandom(5);
        button("Command1")->click();
        const markovcheck::Sheet right = solve();
        QStringList answers = right.text;
        answers[14] = QStringLiteral("把幂的列作为稳态向量。");  // a full stop is not accepted
        answers[42].clear();
        // Music one percentage point off; ill on Tuesday half a point off still passes.
        answers[24] = right.words[0].text(right.words[0].thousandths(10));
        // The argument counts thousandths of the whole: 10 is one percentage point too many, -5 is
        // half a point too few. Box 24 goes with words[0] and box 29 with words[1].
        answers[29] = right.words[1].text(right.words[1].thousandths(-5));
        for (int i = 0; i < kAnswerBoxes; ++i) type(i, answers[i]);
        button("Command2")->click();
        // Boxes 14, 24 and 42 are wrong and cost 15 points together: 90 - 15 = 75.
        QCOMPARE(score(), QStringLiteral("75"));
        for (int i : {14, 42, 24}) QCOMPARE(BackColor(box(i)), QColor(255, 0, 0));
        // Box 29 shows that the tolerance holds, and box 41 that the empty box after it does not
        // spoil a right answer.
        for (int i : {29, 41}) QCOMPARE(BackColor(box(i)), QColor(0, 255, 0));
        w->VScroll1->setValue(20000);
        Shot(w, "markov_marked_1024");
    }

    // Typed as a student may: fractions, a percentage with the "%" the page
    // prints after its box; text after a number is no number.
    void fractionsAndPercentSigns()
    {
        SeedRandom(12);
        button("Command1")->click();
        const markovcheck::Sheet right = solve();
        QStringList answers = right.text;
        // Built from the exact value and not from the rounded text, so the fraction typed is the
        // true answer.
        auto fraction = [&](int i) { return FractionText(right.exact[i]); };
        answers[18] = fraction(18);
        answers[24] += QStringLiteral("%");
        answers[30] = fraction(30) + QStringLiteral(" %");
        answers[41] = fraction(41);
        answers[31] += QStringLiteral("abc");
        // Guards the seed: a whole number would be written without a slash, and the test would
        // pass without trying a fraction.
        QVERIFY(answers[18].contains(u'/') && answers[30].contains(u'/') && answers[41].contains(u'/'));
        for (int i = 0; i < kAnswerBoxes; ++i) type(i, answers[i]);
        button("Command2")->click();
        // Box 31 is the single wrong one and costs 5 points: 90 - 5 = 85.
        QCOMPARE(score(), QStringLiteral("85"));
        for (int i = 0; i < kAnswerBoxes; ++i)
            QCOMPARE(BackColor(box(i)), i == 31 ? QColor(255, 0, 0) : QColor(0, 255, 0));
    }

    void emptySubmitPaintsEveryBoxRed()
    {
        SeedRandom(9);
        button("Command1")->click();
        // Pressed with nothing typed: an empty box counts as wrong and is painted red, and no
        // earlier grey is left.
        button("Command2")->click();
        QCOMPARE(score(), QStringLiteral("0"));
        for (int i = 0; i < kAnswerBoxes; ++i) QCOMPARE(BackColor(box(i)), QColor(255, 0, 0));
    }

    void enterMovesOnExceptInTheLastBox()
    {
        SeedRandom(3);
        button("Command1")->click();
        // hasFocus() is true only in the active window, so without this the focus checks could
        // fail for a reason outside the form.
        QVERIFY(Activate(w));
        box(0)->setFocus();
        // Return is the main key and Enter the one on the number pad. Qt reports them as different
        // keys, so both are tried.
        QTest::keyClick(box(0), Qt::Key_Return);
        QVERIFY(box(1)->hasFocus());
        box(41)->setFocus();
        QTest::keyClick(box(41), Qt::Key_Enter);
        QVERIFY(box(42)->hasFocus());
        QTest::keyClick(box(42), Qt::Key_Return);
        QVERIFY(box(42)->hasFocus());
    }

    // A line feed (Ctrl+J, key code 10) moves on like Enter and stops there.
    void lineFeedMovesOn_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("first box") << 0 << 1;
        QTest::newRow("into the last box") << 41 << 42;
        QTest::newRow("last box stays") << 42 << 42;
    }
    void lineFeedMovesOn()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        SeedRandom(3);
        button("Command1")->click();
        QVERIFY(Activate(w));
        box(from)->setFocus();
        box(from)->setText(QStringLiteral("0.5"));
        LineFeed(box(from));
        // The cast gives both sides the same type, which QCOMPARE needs.
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(box(to)));
        // The line feed must move the focus without getting into the text or wiping it.
        QCOMPARE(box(from)->text(), QStringLiteral("0.5"));
    }

    void pageScrollsWithTheThinkingQuestionsUnderIt()
    {
        auto* frame4 = Find<QWidget>(w, "Frame4");
        auto* last = Find<QWidget>(w, "FramT", 6);
        w->VScroll1->setValue(1000);
        // The page sits at 800 twips minus the scroll value, so a value of 1000 puts its top 200
        // twips above the window.
        QCOMPARE(w->Frame1->y(), Tw(800 - 1000));
        // The bottom edge of the last task is relative to Frame1; adding the page's own y gives a
        // position that can be compared with Frame4.
        const int under = w->Frame1->y() + last->geometry().bottom();
        QVERIFY(frame4->y() > under);
        QVERIFY(frame4->y() < under + Tw(800));
        w->VScroll1->setValue(32767);
        QVERIFY(frame4->y() < w->height());  // the questions come into view at the end
        // The distance between the two frames is the same at any scroll value, so Frame4 has to be
        // moved whenever Frame1 is.
        QCOMPARE(frame4->y() - w->Frame1->y(), w->Frame1->height() - Tw(w->yoffset));
        // The tasks follow one another without overlapping.
        for (int k = 1; k < 7; ++k)
            QVERIFY(Find<QWidget>(w, "FramT", k)->y() > Find<QWidget>(w, "FramT", k - 1)->geometry().bottom());
        // Qt clips a child at its parent's edge, so a last task reaching below Frame1 would be cut
        // off.
        QVERIFY(last->geometry().bottom() <= w->Frame1->height());
    }

    void clickOnADataLabelArmsTheWheel()
    {
        SeedRandom(4);
        button("Command1")->click();
        QVERIFY(Activate(w));
        // The focus was put in box 0 first, so it can only have come here through the click on the
        // label.
        box(0)->setFocus();
        QTest::mouseClick(data(0), Qt::LeftButton);
        QVERIFY(w->VScroll1->hasFocus());
    }

    void labButtonOpensOneLabWindow()
    {
        SeedRandom(2);
        button("Command1")->click();
        button("Command3")->click();
        // Asked before LoadForm() is called, so the window found here was opened by the button and
        // not by the test.
        QVERIFY(IsFormLoaded<Frms7shiyanqu>());
        Frms7shiyanqu* lab = LoadForm<Frms7shiyanqu>();
        button("Command3")->click();
        QCOMPARE(LoadForm<Frms7shiyanqu>(), lab);
        QVERIFY(lab->isVisible());
        // Closing the sheet leaves the lab open.
        w->close();
        Settle();
        QVERIFY(lab->isVisible());
    }

    void controlsStayInsideThePage_data() { AddScreenSizes(); }
    void controlsStayInsideThePage()
    {
        QFETCH(QSize, screen);
        // init() has already opened a form at 1024x768. It is closed and loaded again, because the
        // layout is to be tested from the load on at this row's size.
        w->close();
        Settle();
        open(screen);
        SeedRandom(11);
        w->Command1_Click();
        // No two controls of a task overlap, and none reaches the scroll bar.
        for (int k = 0; k < 7; ++k) {
            QWidget* f = Find<QWidget>(w, "FramT", k);
            QList<QWidget*> controls;
            // The search also finds nested widgets. Hidden controls are left out, since they may
            // share a place with visible ones.
            for (QWidget* c : f->findChildren<QWidget*>())
                if ((qobject_cast<QLabel*>(c) || qobject_cast<QLineEdit*>(c)) && c->isVisibleTo(w)) controls << c;
            for (QWidget* c : controls) {
                const QRect g(c->mapTo(w->Frame1, QPoint(0, 0)), c->size());
                QVERIFY2(g.right() < w->VScroll1->x(), qPrintable(c->objectName()));
            }
            for (int i = 0; i < controls.size(); ++i)
                for (int j = i + 1; j < controls.size(); ++j) {
                    // Controls can have different parents, so both rectangles are brought into the
                    // task frame's coordinates before they are compared.
                    const QRect a(controls[i]->mapTo(f, QPoint(0, 0)), controls[i]->size());
                    const QRect b(controls[j]->mapTo(f, QPoint(0, 0)), controls[j]->size());
                    // Each rectangle is shrunk by one pixel on every side, so borders may overlap
                    // by two pixels; an overlap of three in both directions fails.
                    QVERIFY2(!a.adjusted(1, 1, -1, -1).intersects(b.adjusted(1, 1, -1, -1)),
                             qPrintable(controls[i]->objectName() + " / " + controls[j]->objectName() + " " +
                                        controls[i]->property("text").toString()));
                }
        }
        // Every numeric answer box shows a five-decimal probability whole.
        for (int i = 2; i < kAnswerBoxes; ++i)
            if (i != 14) QVERIFY2(ShowsWhole(box(i), QStringLiteral("0.12345")), qPrintable(box(i)->objectName()));
        const QString tag = QStringLiteral("_%1").arg(screen.width());
        const QStringList answers = Answers();
        // Set directly instead of key by key, since here the boxes are filled just for the
        // pictures.
        for (int i = 0; i < kAnswerBoxes; ++i) box(i)->setText(answers[i]);
        w->VScroll1->setValue(0);
        Shot(w, "markov_top" + tag);
        // The page is longer than the window, so it is pictured in steps down to the scroll bar's
        // maximum.
        for (int v : {9000, 18000, 27000, 32767}) {
            w->VScroll1->setValue(v);
            Shot(w, QStringLiteral("markov_page%1").arg(v) + tag);
        }
    }
};

QTEST_MAIN(TestFrmmaerkefu)
#include "tst_frmmaerkefu.moc"

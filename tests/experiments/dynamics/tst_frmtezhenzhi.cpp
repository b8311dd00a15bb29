/*
 * Drives the exercise window from load to marking: it generates a sheet, types into the 54 answer
 * boxes, marks them and checks score, box colours, focus and scrolling. The sheet is built from
 * random draws, so a ScriptedRandom has to be in place before Command1_Click runs. Two fixed lists
 * of draws go with the two answer tables; the seeded sheets get their answers from truth::Solve,
 * which sees nothing but the labels. Before each test or data row init sets the screen size again,
 * and cleanup closes the window, so a changed size or a marked sheet is not carried over.
 */
#include "experiments/dynamics/frmtezhenzhi.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "support_dynamics.h"
#include "testkit.h"

#include <QTest>
#include <random>

using Changes = QMap<int, QString>;

// A generate whose draws are known: attractor diag(0.3, 0.8), repeller
// diag(3.5, 1.2), saddle diag(2.4, 0.6); P number 1; order "231" (task 1 the
// repeller, task 2 the saddle, task 3 the attractor); d1 0.5, d2 0.3; the
// model a 0.5, b 0.4, d 1.1, p0 0.1 (pcrit 0.125).
static std::vector<double> KnownDraws()
{
    // The draws are used up by position, and FractionDraws replaces them by index, so this order
    // must stay: 0 and 1 attractor, 2 and 3 repeller, 4 and 5 saddle, 6 the P number, 7 the task
    // order, 8 and 9 d1 and d2, 10 to 13 a, b, d and p0. The last argument of Rounded and Cut is
    // the number wanted on the sheet.
    return {Rounded(0.8, 0.2, 0.3), Rounded(0.8, 0.2, 0.8), Rounded(3, 1, 3.5), Rounded(3, 1, 1.2),
            Rounded(3, 1, 2.4),     Rounded(0.8, 0.2, 0.6), 0.1,                0.5,
            Rounded(1.8, 0.2, 0.5), Rounded(1.8, 0.2, 0.3), Cut(0.35, 0.25, 0.5), Cut(0.35, 0.25, 0.4),
            Cut(0.3, 1.1, 1.1),     Cut(0.3, 0.1, 0.1)};
}

// The same with the saddle diag(2.15, 0.52), P number 2 and d1 0.8, d2 0.4:
// task 4's eigenvectors (2, -1) and (-3, 2), slopes -1/2 and -2/3.
static std::vector<double> FractionDraws()
{
    std::vector<double> d = KnownDraws();
    d[4] = Rounded(3, 1, 2.15);
    d[5] = Rounded(0.8, 0.2, 0.52);
    // The draw behind the P number: 0.1 in KnownDraws gives 1, 0.3 gives 2. Draw 7 is left alone,
    // so the order stays "231" and each task keeps its kind.
    d[6] = 0.3;
    d[8] = Rounded(1.8, 0.2, 0.8);
    d[9] = Rounded(1.8, 0.2, 0.4);
    return d;
}

// Its right answers typed as fractions where the value has one.
static const char* const kFractions[54] = {
    "7/2", "6/5", "1", "0", "0", "1", "7/2", "6/5", "2", "0", "y=0",                        // task 1: repeller
    "43/20", "13/25", "1", "0", "0", "1", "43/20", "13/25", "6/2", "x=0", "y=0",            // task 2: saddle
    "3/10", "4/5", "1/3", "0", "0", "1/3", "3/10", "4/5", "1", "y=0", "0",                  // task 3: attractor
    "4/5", "2/5", "1", "-1/2", "1", "-2/3", "4/5", "2/5", "1", "-2/3", "0",                 // task 4
    "=1", ">1", "<1",                                                                      // task 5
    "1.024", "0.5764", "2/2", "1", "=1/8", "5/4", ">1/8"};                                  // task 6

// The index is the box number. Tasks 1 to 4 take eleven boxes each, from 0, 11, 22 and 33; task 5
// has 44 to 46, task 6 has 47 to 53. Within an eleven come two eigenvalues, their two
// eigenvectors, the eigenvalues again as bases, the kind (1 attractor, 2 repeller, 3 saddle) and
// two answers about lines or slopes.
static const char* const kPerfect[54] = {
    "3.5", "1.2", "1", "0", "0", "1", "3.5", "1.2", "2", "0",   "y=0",    // task 1: repeller
    "2.4", "0.6", "1", "0", "0", "1", "2.4", "0.6", "3", "x=0", "y=0",    // task 2: saddle
    "0.3", "0.8", "1", "0", "0", "1", "0.3", "0.8", "1", "y=0", "0",      // task 3: attractor
    "0.5", "0.3", "1", "-1", "-1", "2", "0.5", "0.3", "1", "-2", "0",     // task 4
    "=1",  ">1",  "<1",                                                   // task 5
    "1.024", "0.5764", "1", "1", "=0.125", "1.25", ">0.125"};             // task 6

class TestFrmtezhenzhi : public QObject {
    Q_OBJECT

    Frmtezhenzhi* open()
    {
        return OpenForm<Frmtezhenzhi>();
    }
    Frmtezhenzhi* generated(const std::vector<double>& draws = KnownDraws())
    {
        auto* w = open();
        ScriptedRandom s(draws);
        w->Command1_Click();
        return w;
    }

private slots:
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup() { CloseForms<Frmtezhenzhi>(); }

    void loadState()
    {
        // The login is set before the window opens and cleared straight after, so the two labels
        // checked below can only show what was read at load, and later tests start without a
        // login.
        LoginName = QStringLiteral("张三");
        LoginClass = QStringLiteral("数学1班");
        auto* w = open();
        LoginName.clear();
        LoginClass.clear();
        QCOMPARE(w->windowTitle(), QStringLiteral("离散动力系统"));
        QCOMPARE(w->objectName(), QStringLiteral("Frmtezhenzhi"));
        QVERIFY(w->Picture2->isVisible());
        QVERIFY(w->Command1->isEnabled());
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(!w->Command3->isEnabled());
        QVERIFY(w->Command4->isEnabled());
        QCOMPARE(w->LblName->text(), QStringLiteral("张三"));
        QCOMPARE(w->LblClass->text(), QStringLiteral("数学1班"));
        QCOMPARE(BackColor(w->Command1), HeaderButtonColor());
        QVERIFY(w->height() <= 768);
        QVERIFY(Find<QLineEdit>(w, "Text1", 53));
        QVERIFY(Find<QLabel>(w, "Label1", 23));
        Shot(w, "dynamics-cover");
    }

    void generateFillsTheTasks()
    {
        auto* w = generated();
        QVERIFY(!w->Picture2->isVisible());
        QVERIFY(!w->Command1->isEnabled() && w->Command2->isEnabled() && w->Command3->isEnabled());
        // "231" is the fourth of the six orders counted from 123 up to 321.
        QCOMPARE(w->order, int16_t(4));
        auto labels = [&](int first) {
            QStringList l;
            for (int i = first; i < first + 4; ++i) l << w->Label1[i]->text();
            return l;
        };
        QCOMPARE(labels(0), (QStringList{"3.5", "0", "0", "1.2"}));
        QCOMPARE(labels(4), (QStringList{"2.4", "0", "0", "0.6"}));
        QCOMPARE(labels(8), (QStringList{"0.3", "0", "0", "0.8"}));
        // Task 4 shows the product matrix, not d1 and d2. Its trace 0.8 and determinant 0.07 +
        // 0.08 = 0.15 lead back to the eigenvalues 0.5 and 0.3.
        QCOMPARE(labels(12), (QStringList{"0.7", "0.2", "-0.4", "0.1"}));
        QStringList model;
        for (int i = 16; i <= 23; ++i) model << w->Label1[i]->text();
        QCOMPARE(model, (QStringList{"0.5", "0.4", "1.1", "0.5", "1.1", " 10", "0.4", "0.1"}));
        // The p at which the model's larger eigenvalue is exactly 1: (1 - a)(d - 1) / b = 0.5 *
        // 0.1 / 0.4 = 0.125.
        QCOMPARE(w->pcrit, 0.125);
        for (QLineEdit* t : w->Text1) {
            QVERIFY(t->text().isEmpty());
            QCOMPARE(BackColor(t), QColor(224, 224, 224));
        }
        QVERIFY(!StartTime.isEmpty());
    }

    void marking_data()
    {
        QTest::addColumn<bool>("fractions");  // the fraction sheet and answers, not the known ones
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<int>("score");
        QTest::addColumn<QList<int>>("red");
        QTest::newRow("perfect") << false << Changes{} << 100 << QList<int>{};
        QTest::newRow("task 1 line wrong: 8 points") << false << Changes{{10, "x=0"}} << 98 << QList<int>{10};
        // The right answer here is 0, so this row holds that an empty box is not read as zero.
        QTest::newRow("task 4 k2 empty") << false << Changes{{43, ""}} << 98 << QList<int>{43};
        // The relation sign is part of the answer: "1" in place of "=1" loses the 5 points.
        QTest::newRow("task 5 bare number") << false << Changes{{44, "1"}} << 95 << QList<int>{44};
        // At p0 = 0.1 the larger eigenvalue is 1.0236, and (1.0236 - 0.5) / 0.4 = 1.309. The
        // question wants the ratio at pcrit, where it is (1 - 0.5) / 0.4 = 1.25.
        QTest::newRow("task 6 ratio at p0") << false << Changes{{52, "1.309"}} << 93 << QList<int>{52};
        // The level ratio 1.25 thousand rats per owl, in other units.
        QTest::newRow("task 6 ratio in rats per owl") << false << Changes{{52, "1250"}} << 100 << QList<int>{};
        // The reciprocal of 1250 rats per owl: 1 / 1250 = 0.0008.
        QTest::newRow("task 6 ratio in owls per rat") << false << Changes{{52, "0.0008"}} << 100 << QList<int>{};
        QTest::newRow("task 6 ratio at p0 in rats per owl") << false << Changes{{52, "1309"}} << 93 << QList<int>{52};
        // Box 22 is task 3's first eigenvalue; 24 and 25 hold its vector and 28 its base. These
        // three still hold the right texts and turn red all the same, while the second
        // eigenvalue's boxes 23, 26, 27 and 29 stay green.
        QTest::newRow("wrong eigenvalue drags its vector")
            << false << Changes{{22, "0.5"}} << 96 << QList<int>{22, 24, 25, 28};
        // Fractions earn the points of their values; text after a number is
        // no number; the eigenvector and base read with an eigenvalue go with it.
        QTest::newRow("fractions") << true << Changes{} << 100 << QList<int>{};
        QTest::newRow("a slope followed by letters") << true << Changes{{42, "-2/3abc"}} << 98 << QList<int>{42};
        QTest::newRow("another fraction is another value")
            << true << Changes{{11, "43/2"}} << 96 << QList<int>{11, 13, 14, 17};
    }
    void marking()
    {
        QFETCH(bool, fractions);
        // The alias Changes is needed here: the comma in QMap<int, QString> would split the
        // macro's arguments.
        QFETCH(Changes, changes);
        QFETCH(int, score);
        QFETCH(QList<int>, red);
        auto* w = generated(fractions ? FractionDraws() : KnownDraws());
        const char* const* answers = fractions ? kFractions : kPerfect;
        // The table's answer is used only for boxes without an entry in changes, so an entry of ""
        // really leaves its box empty.
        for (int i = 0; i < 54; ++i) w->Text1[i]->setText(changes.value(i, QString::fromUtf8(answers[i])));
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(w->Score->text(), QString::number(score));
        for (int i = 0; i < 54; ++i)
            QCOMPARE(BackColor(w->Text1[i]), red.contains(i) ? QColor(255, 0, 0) : QColor(0, 255, 0));
        // A marked sheet cannot be marked again from the button; a new one has to be generated
        // first.
        QVERIFY(w->Command1->isEnabled() && !w->Command2->isEnabled() && w->Command3->isEnabled());
    }

    // Sheets generated from a seeded source and typed with the right answers
    // worked out from their labels score 100 in the window too.
    void rightAnswersScoreFull()
    {
        auto* w = open();
        std::mt19937_64 rng;
        std::uniform_real_distribution<double> uniform(0, 1);
        for (uint64_t seed = 1; seed <= 25; ++seed) {
            // Reseeding for each sheet makes a failure repeatable from the seed in its message,
            // whatever the earlier sheets drew.
            rng.seed(seed);
            ScriptedRandom source([&] { return uniform(rng); });
            w->Command1_Click();
            QStringList labels;
            for (QLabel* l : w->Label1) labels << l->text();
            const truth::Sheet t = truth::Solve(labels);
            const QString where = QStringLiteral("seed %1, labels %2: ").arg(seed).arg(labels.join(u'|'));
            QVERIFY2(t.problem.isEmpty(), qPrintable(where + t.problem));
            for (int i = 0; i < 54; ++i) w->Text1[i]->setText(t.answers[i]);
            w->Command2_Click();
            QVERIFY2(w->Score->text() == QStringLiteral("100"), qPrintable(where + w->Score->text()));
        }
    }

    void emptySheetScoresZero()
    {
        auto* w = generated();
        w->Command2_Click();
        QCOMPARE(w->Score->text(), QStringLiteral("0"));
        for (QLineEdit* t : w->Text1) QCOMPARE(BackColor(t), QColor(255, 0, 0));
        // A new generate greys and empties the boxes again.
        w->Text1[3]->setText("7");
        // Box 3 holds a typed 7 and a red background at this point, so the checks below show that
        // generating resets a used sheet and not just a fresh one.
        ScriptedRandom s(KnownDraws());
        w->Command1_Click();
        QVERIFY(w->Text1[3]->text().isEmpty());
        QCOMPARE(BackColor(w->Text1[3]), QColor(224, 224, 224));
        QVERIFY(w->Score->text().isEmpty());
    }

    void enterMovesOn()
    {
        auto* w = generated();
        QVERIFY(Activate(w));
        QTest::keyClick(w->Text1[0], Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->Text1[1]);
        // Return and the keypad's Enter are separate key codes in Qt, so both are tried. The last
        // box keeps the focus; it does not wrap round to box 0.
        QTest::keyClick(w->Text1[52], Qt::Key_Enter);
        QCOMPARE(w->focusWidget(), w->Text1[53]);
        QTest::keyClick(w->Text1[53], Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->Text1[53]);
    }

    void scrolling_data() { AddScreenSizes(); }
    void scrolling()
    {
        QFETCH(QSize, screen);
        SetScreenOverride(screen);
        auto* w = generated();
        QCOMPARE(w->VScroll1->maximum(), 32767);
        QCOMPARE(w->VScroll1->pageStep(), 300);
        w->VScroll1->setValue(1000);
        QVERIFY(qAbs(w->frameTopTw() - -200.0) < 15);  // whole pixels
        double previous = 0;
        // Setting the maximum makes the bar fall back by 100 to 32667, which leaves room to push
        // again. Each further push may lift the page more or leave it where it is, but must not
        // let it drop. The limit -31867 is 800 - 32667.
        for (int n = 0; n < 400; ++n) {
            w->VScroll1->setValue(32767);
            QCOMPARE(w->VScroll1->value(), 32667);
            const double top = w->frameTopTw();
            QVERIFY(top <= -31867 + 15);
            if (n > 0) QVERIFY(top <= previous);
            previous = top;
        }
        // The page is lifted no further than its own bottom allows.
        QVERIFY(previous + HeightTw(w->Frame1) >= -31867 + HeightTw(w->Frame1) - 327 * 100 - 1);
        // An ordinary value puts the page back at 800 - value, here -31567, however far the pushes
        // at the end had lifted it.
        w->VScroll1->setValue(32367);
        QVERIFY(qAbs(w->frameTopTw() - (800.0 - 32367)) < 15);
    }

    void screenshots_data() { scrolling_data(); }
    void screenshots()
    {
        QFETCH(QSize, screen);
        SetScreenOverride(screen);
        auto* w = generated();
        const QString tag = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        Shot(w, "dynamics-top-" + tag);
        QVERIFY2(CutTexts(w).isEmpty(), qPrintable(CutTexts(w).join(u'|')));
        for (int i = 0; i < 54; ++i) w->Text1[i]->setText(QString::fromUtf8(kPerfect[i]));
        // One wrong answer, so that the pictures show a red box among the green ones.
        w->Text1[10]->setText("x=0");
        w->Command2_Click();
        // The pictures down the marked page show every answer box whole, with
        // its answer whole in it, and the score.
        QSet<int> shown;
        // No single position has to show the whole page: the boxes seen at each stop are
        // collected, and together the stops must cover all 54. A changed page layout may need
        // other stops.
        for (int v : {10000, 13000, 16000, 19000, 22500, 26000, 29000}) {
            w->VScroll1->setValue(v);
            Shot(w, QStringLiteral("dynamics-%1-%2").arg(v).arg(tag));
            QVERIFY2(CutTexts(w).isEmpty(), qPrintable(CutTexts(w).join(u'|')));
            for (int i = 0; i < 54; ++i)
                if (WhollyShown(w->Text1[i], w->Picture1)) shown.insert(i);
        }
        for (int i = 0; i < 54; ++i) QVERIFY2(shown.contains(i), qPrintable(QString::number(i)));
        QVERIFY(WhollyShown(w->Score) && !w->Score->text().trimmed().isEmpty());
    }
};

// QTEST_MAIN supplies main with the application object that widgets need. The moc file is included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestFrmtezhenzhi)
#include "tst_frmtezhenzhi.moc"

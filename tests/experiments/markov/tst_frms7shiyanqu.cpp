/*
 * Checks the lab window, a calculator with three separate buttons. Command1 raises the matrix P to
 * a power, Command2 works out the state x_n = P^n x0, and Command3 finds a non-zero solution of M
 * x = 0 whose entries add up to 1. Each test types into the boxes, presses a button and compares
 * the result labels as text, down to the missing zero before the point. Input that a button
 * refuses brings a message, caught by a MsgRecorder, and leaves the earlier results in place.
 * Every test starts from a newly loaded window full of zeros, and some rely on those zeros.
 */
#include "experiments/markov/frms7shiyanqu.h"
#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "testkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Boxes 0 to 8 hold P row by row, 9 to 11 x0, 12 the power, 13 the index of the state, and 14 to
// 22 M row by row. Of the Label1 results, 0 to 8 belong to Command1, 9 to 11 to Command2 and 12 to
// 14 to Command3.
class TestFrms7shiyanqu : public QObject {
    Q_OBJECT
    Frms7shiyanqu* w = nullptr;

    QLineEdit* box(int i) { return Find<QLineEdit>(w, "Text1", i); }
    QString result(int i) { return Find<QLabel>(w, "Label1", i)->text(); }
    void type(int first, const QStringList& texts)
    {
        // Fills neighbouring boxes from index first on; boxes outside that run keep their text,
        // which is a zero after loading.
        FillBoxes(w->Text1, first, texts);
    }
    // Reads n result labels from index first on, as text, so the format of a number is checked
    // along with its value.
    QStringList results(int first, int n)
    {
        QStringList l;
        for (int i = first; i < first + n; ++i) l << result(i);
        return l;
    }

private slots:
    void init()
    {
        w = ShowForm<Frms7shiyanqu>();
        QVERIFY(Exposed(w));
    }
    void cleanup()
    {
        // Closes every top-level window, so that no typed value or result reaches the next test.
        for (QWidget* t : QApplication::topLevelWidgets()) t->close();
        Settle();
    }

    void loadShowsZeros()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("马尔可夫链实验区"));
        QCOMPARE(w->size(), QSize(Tw(10980), Tw(6885)));
        for (int i = 0; i < 23; ++i) QCOMPARE(box(i)->text(), QStringLiteral("0"));
        for (int i = 0; i < 15; ++i) QCOMPARE(result(i), QStringLiteral("0"));
        QCOMPARE(Find<QPushButton>(w, "Command1")->text(), QStringLiteral("计 算"));
        QCOMPARE(Find<QPushButton>(w, "Command3")->text(), QStringLiteral("求非零解"));
        QCOMPARE(Find<QLabel>(w, "Label2")->text(), QStringLiteral("系数矩阵"));
        Shot(w, "markov_lab_load");
    }

    void exponentZeroGivesTheIdentity()
    {
        // Nothing is typed, so this is the zero matrix to the power 0, which has to give the
        // identity and not zeros.
        w->Command1_Click();
        QCOMPARE(results(0, 9), QStringList({"1", "0", "0", "0", "1", "0", "0", "0", "1"}));
        // The state index is 0 as well, so x0 comes back unchanged, here (0, 0, 0).
        w->Command2_Click();
        QCOMPARE(results(9, 3), QStringList({"0", "0", "0"}));
    }

    void highPowerAndStateVector()
    {
        type(0, {"0.5", "0.25", "0.25", "0.25", "0.5", "0.25", "0.25", "0.25", "0.5"});
        type(9, {"1", "0", "0"});
        box(12)->setText("50");
        Find<QPushButton>(w, "Command1")->click();
        // The diagonal of P^n is 1/3 + (2/3)·0.25^n and the other entries are 1/3 - (1/3)·0.25^n.
        // At n = 50 the second part is far below four decimals, so all nine show .3333.
        for (int i = 0; i < 9; ++i) QCOMPARE(result(i), QStringLiteral(".3333"));
        box(13)->setText("1");
        Find<QPushButton>(w, "Command2")->click();
        // With x0 = (1, 0, 0) the state is the first column of the power, here of P itself.
        QCOMPARE(results(9, 3), QStringList({".5", ".25", ".25"}));
        // 2.5 rounds to 2: x_2 = (0.375, 0.3125, 0.3125).
        box(13)->setText("2.5");
        Find<QPushButton>(w, "Command2")->click();
        // Rounding 2.5 up to 3 would give .3438 in the first place, so these values tell the two
        // ways of rounding apart.
        QCOMPARE(results(9, 3), QStringList({".375", ".3125", ".3125"}));
        Shot(w, "markov_lab_power");
    }

    void badExponentsAndOverflowKeepTheResults_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<QString>("message");
        // The exponent has to fit into 16 bits, and 32767 is the largest that does.
        QTest::newRow("exponent above 16 bits") << "0.5" << "40000"
                                                << QStringLiteral("指数超出范围，请输入-32768到32767之间的整数！！");
        // (1e200)^5 and the state from it lie beyond a double.
        QTest::newRow("entries leave the doubles") << "1e200" << "5"
                                                   << QStringLiteral("计算结果超出数值范围，无法显示！！");
        // Here the typed text itself is too large, so the message differs from the one for a
        // result that grew too large.
        QTest::newRow("number beyond doubles") << "1e999" << "1"
                                               << QStringLiteral("您输入的数太大，错误！请重新输入！！");
        // The divisor 1e-400 is too small for a double and would be read as 0, while the quotient
        // 1e400 is too large for one. The refusal is the same as for a plain large number.
        QTest::newRow("fraction beyond doubles") << "1/1e-400" << "1"
                                                 << QStringLiteral("您输入的数太大，错误！请重新输入！！");
    }
    void badExponentsAndOverflowKeepTheResults()
    {
        QFETCH(QString, entry);
        QFETCH(QString, exponent);
        QFETCH(QString, message);
        box(0)->setText(entry);
        // Puts weight on the first column of P, so the large entry in box 0 also reaches the
        // state.
        box(9)->setText("1");
        box(12)->setText(exponent);
        box(13)->setText(exponent);
        // Created before the buttons are pressed, so that it catches both messages.
        MsgRecorder rec;
        w->Command1_Click();
        w->Command2_Click();
        // One message from each button, with the same text, as both get the same exponent and the
        // same P.
        QCOMPARE(rec.texts(), QStringList(2, message));
        // The results are still the zeros from loading; a refused calculation does not fill in
        // part of them.
        QCOMPARE(results(0, 9), QStringList(9, "0"));
        QCOMPARE(results(9, 3), QStringList(3, "0"));
    }

    // A number beyond a double in a box a button reads stops that button
    // with the program's message; the results shown before stay.
    void entryBeyondADoubleKeepsTheResults_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        // Each row puts the bad number into a box that the named button reads: 0 to 8 for P, 9 to
        // 11 for x0, 14 to 22 for M.
        QTest::newRow("power, P") << "Command1" << 4 << "1e999";
        QTest::newRow("power, P, a fraction") << "Command1" << 8 << "1/1e-400";
        QTest::newRow("state, P") << "Command2" << 0 << "-1e999";
        QTest::newRow("state, x0") << "Command2" << 10 << "1e999";
        QTest::newRow("state, x0, a fraction") << "Command2" << 11 << "1/1e-400";
        QTest::newRow("solution, M") << "Command3" << 18 << "1e999";
        QTest::newRow("solution, M, a fraction") << "Command3" << 14 << "-1/1e-400";
    }
    void entryBeyondADoubleKeepsTheResults()
    {
        QFETCH(QString, button);
        QFETCH(int, index);
        QFETCH(QString, entry);
        // P = 0.5·I + 0.5·(the shift), x0 = (1, 0, 0), M = P − I of a regular
        // chain: results that differ from the zeros of the load.
        type(0, {"0.5", "0", "0.5", "0.5", "0.5", "0", "0", "0.5", "0.5"});
        type(9, {"1", "0", "0"});
        box(12)->setText("2");
        box(13)->setText("2");
        type(14, {"-0.5", "0", "0.5", "0.5", "-0.5", "0", "0", "0.5", "-0.5"});
        for (const char* b : {"Command1", "Command2", "Command3"}) Find<QPushButton>(w, b)->click();
        // P² = (0.25 0.25 0.5; 0.5 0.25 0.25; 0.25 0.5 0.25) by hand; x_2 its
        // first column; the steady state (1/3, 1/3, 1/3).
        const QStringList power{".25", ".25", ".5", ".5", ".25", ".25", ".25", ".5", ".25"};
        QCOMPARE(results(0, 9), power);
        QCOMPARE(results(9, 3), (QStringList{".25", ".5", ".25"}));
        // Command3 keeps a place for the sign, so positive numbers begin with a space. The labels
        // of the other two buttons have no such space.
        QCOMPARE(results(12, 3), (QStringList{" .3333", " .3333", " .3333"}));
        QStringList boxes;
        // Notes what the boxes hold before the bad entry goes in, for the comparison at the end.
        for (int i = 0; i < 23; ++i) boxes << box(i)->text();
        box(index)->setText(entry);
        boxes[index] = entry;
        // Started after the first three presses, so it records just the refused one.
        MsgRecorder rec;
        Find<QPushButton>(w, button)->click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        QCOMPARE(rec.records.first().kind, MsgKind::Plain);
        // All three groups of results are compared, because a refusal by one button must not clear
        // those of the others either.
        QCOMPARE(results(0, 9), power);
        QCOMPARE(results(9, 3), (QStringList{".25", ".5", ".25"}));
        QCOMPARE(results(12, 3), (QStringList{" .3333", " .3333", " .3333"}));
        // The bad entry stays in its box as typed, where it can be corrected, and the other boxes
        // are untouched.
        for (int i = 0; i < 23; ++i) QCOMPARE(box(i)->text(), boxes[i]);
    }

    void nonZeroSolution_data()
    {
        QTest::addColumn<QStringList>("m");
        QTest::addColumn<QStringList>("x");
        QTest::addColumn<QString>("message");
        const QString faulty = QStringLiteral("系数矩阵有误，请重新输入！！");
        // The third row and column are zero, so this is a 2x2 system: -0.3x + 0.2y = 0 gives y =
        // 1.5x, scaled to 0.4 and 0.6. The two values go to the outer labels and the middle one is
        // emptied.
        QTest::newRow("2x2 in the corner") << QStringList{"-0.3", "0.2", "0", "0.3", "-0.2", "0", "0", "0", "0"}
                                           << QStringList{" .4", "", " .6"} << QString();
        // A third row of 0.5 makes the system 3x3: x1 = x2 = 0.
        QTest::newRow("third row 0.5") << QStringList{"-0.3", "0.2", "0", "0.3", "-0.2", "0", "0.5", "0", "0"}
                                       << QStringList{" 0", " 0", " 1"} << QString();
        QTest::newRow("3x3 steady state")
            << QStringList{"-0.5", "0.25", "0.25", "0.25", "-0.5", "0.25", "0.25", "0.25", "-0.5"}
            << QStringList{" .3333", " .3333", " .3333"} << QString();
        // The upper left 2x2 block has determinant 1·4 - 2·2 = 0, so x3 cannot simply be chosen
        // and the rest solved from that block. The solution (2, -1, 0) fits all three rows and
        // adds up to 1.
        QTest::newRow("singular corner") << QStringList{"1", "2", "1", "2", "4", "3", "1", "2", "2"}
                                         << QStringList{" 2", "-1", " 0"} << QString();
        // (1/3 -1) x = 0 gives (0.75, 0.25); read by its numerator it would
        // be (0.5, 0.5).
        QTest::newRow("a third") << QStringList{"1/3", "-1", "0", "0", "0", "0", "0", "0", "0"}
                                 << QStringList{" .75", "", " .25"} << QString();
        // The determinant is 1, so zero is the one solution and the matrix is refused.
        QTest::newRow("identity") << QStringList{"1", "0", "0", "0", "1", "0", "0", "0", "1"} << QStringList(3, "0")
                                  << faulty;
        // The solutions are multiples of (1, -2, 1). Their sum is 0, so no factor can bring it to
        // 1 and the matrix is refused as well.
        QTest::newRow("tenths summing to 0")
            << QStringList{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"} << QStringList(3, "0")
            << faulty;
        // Empty boxes are not taken for zeros; they have a message of their own.
        QTest::newRow("empty") << QStringList(9, "") << QStringList(3, "0") << QStringLiteral("请输入系数矩阵！！");
        QTest::newRow("beyond a double") << QStringList{"1e999", "1", "0", "0", "0", "0", "0", "0", "0"}
                                         << QStringList(3, "0") << QStringLiteral("您输入的数太大，错误！请重新输入！！");
    }
    void nonZeroSolution()
    {
        QFETCH(QStringList, m);
        QFETCH(QStringList, x);
        QFETCH(QString, message);
        type(14, m);
        MsgRecorder rec;
        Find<QPushButton>(w, "Command3")->click();
        // For the rows with a solution the expected text is empty, which means that no message
        // came up.
        QCOMPARE(rec.last(), message);
        // Without a message there is no first record to look at, hence the condition.
        if (!message.isEmpty()) QCOMPARE(rec.records.first().title, ApplicationTitle());
        QCOMPARE(results(12, 3), x);
        // The picture is named after the data row, with its spaces turned into underscores, so the
        // rows do not overwrite one another.
        Shot(w, "markov_lab_solution_" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    }

    // After a message the solution shown before stays.
    void refusalKeepsTheSolution()
    {
        // A solvable matrix first, so that the labels show something other than the zeros from
        // loading.
        type(14, {"1", "2", "1", "2", "4", "3", "1", "2", "2"});
        Find<QPushButton>(w, "Command3")->click();
        type(14, {"1", "0", "0", "0", "1", "0", "0", "0", "1"});
        MsgRecorder rec;
        Find<QPushButton>(w, "Command3")->click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("系数矩阵有误，请重新输入！！")});
        QCOMPARE(results(12, 3), (QStringList{" 2", "-1", " 0"}));
    }

    // A typed third is a third in P and x0 too.
    void thirdsInPowerAndState()
    {
        type(0, {"1/3", "0", "0", "0", "1", "0", "0", "0", "1"});
        type(9, {"1/3", "2/3", "0"});
        box(12)->setText("1");
        box(13)->setText("0");
        Find<QPushButton>(w, "Command1")->click();
        // Reading the entry only as far as the slash would show 1 here.
        QCOMPARE(result(0), QStringLiteral(".3333"));
        Find<QPushButton>(w, "Command2")->click();
        // State index 0 hands x0 through, so the labels show the typed fractions rounded to four
        // decimals.
        QCOMPARE(results(9, 3), QStringList({".3333", ".6667", "0"}));
    }

    // What the boxes accept is seen whole: a signed entry with four or five
    // decimals, a 16-bit exponent.
    void acceptedValuesAreFullyVisible_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("P entry, five decimals") << 0 << "0.12345";
        QTest::newRow("x0 entry, four decimals") << 11 << "0.1234";
        QTest::newRow("power exponent") << 12 << "32767";
        // The longest exponent allowed: five digits and a sign.
        QTest::newRow("power exponent, lowest") << 12 << "-32768";
        QTest::newRow("state index") << 13 << "-32768";
        QTest::newRow("coefficient with a sign") << 22 << "-0.1234";
        QTest::newRow("coefficient, five decimals") << 14 << "-0.12345";
    }
    void acceptedValuesAreFullyVisible()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        box(index)->setText(text);
        QVERIFY(ShowsWhole(box(index), text));
        // One row is enough for the picture.
        if (index == 22) Shot(w, "markov_lab_wide_entries");
    }

    // Results are rounded half away from zero, negative ones too.
    void negativeResultsRoundAwayFromZero()
    {
        // The last value lies halfway between two results: away from zero it becomes -.1235, while
        // rounding to the even digit would give -.1234.
        type(9, {"-1", "-0.333333", "-0.12345"});
        // With index 0 the power of P is the identity, so what is tested is the rounding alone,
        // although P is still all zeros.
        box(13)->setText("0");
        Find<QPushButton>(w, "Command2")->click();
        QCOMPARE(results(9, 3), QStringList({"-1", "-.3333", "-.1235"}));
    }

    void enterMovesOnExceptInTheLastBox()
    {
        QVERIFY(Activate(w));
        box(0)->setFocus();
        QTest::keyClick(box(0), Qt::Key_Return);
        QVERIFY(box(1)->hasFocus());
        // Starts at the last box but one, to show that the focus still moves into box 22 before it
        // stops there.
        box(21)->setFocus();
        QTest::keyClick(box(21), Qt::Key_Enter);
        QVERIFY(box(22)->hasFocus());
        QTest::keyClick(box(22), Qt::Key_Return);
        QVERIFY(box(22)->hasFocus());
    }

    // A line feed (Ctrl+J, key code 10) moves on like Enter.
    void lineFeedMovesOn_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("first box") << 0 << 1;
        QTest::newRow("into the last box") << 21 << 22;
        QTest::newRow("last box stays") << 22 << 22;
    }
    void lineFeedMovesOn()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QVERIFY(Activate(w));
        box(from)->setFocus();
        LineFeed(box(from));
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(box(to)));
    }

    void controlsDoNotOverlap()
    {
        QList<QWidget*> controls;
        // Direct children share the window's coordinates, so their geometries can be compared as
        // they are; a nested widget's could not.
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (qobject_cast<QLineEdit*>(c) || qobject_cast<QLabel*>(c) || qobject_cast<QPushButton*>(c))
                controls << c;
        // A control that reaches past the window's edge would be cut off.
        for (QWidget* c : controls) QVERIFY2(w->rect().contains(c->geometry()), qPrintable(c->objectName()));
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + " / " + controls[j]->objectName()));
    }
};

QTEST_MAIN(TestFrms7shiyanqu)
#include "tst_frms7shiyanqu.moc"

/*
 * Works through the traffic and diet sheet in its real window: generate the flows, fill in the
 * boxes, mark, then read the score and the box colours. open() scripts the random numbers so that
 * Command1_Click() produces the flows of the fixture, whose perfect() answers then fit and score
 * 100. Tests spoil or rewrite single answers and check what that costs. Text3 holds the red flows,
 * Text2 from index 1 the unknowns, and Text4 the matrix (0 to 47), two basis vectors (48 to 61)
 * and the particular solution (62 to 68).
 */
#include "experiments/linsys/frmfangchengzu.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "support_linsys.h"
#include "testkit.h"

#include <QKeyEvent>
#include <QTest>

class TestFrmfangchengzu : public QObject {
    Q_OBJECT

    Frmfangchengzu* open(std::unique_ptr<ScriptedRandom>& script)
    {
        // The caller holds the script because it must outlive this call: the flows are drawn
        // later, in Command1_Click(). A draw of 0.65 gives 100 + 50 * 6 = 400.
        script = std::make_unique<ScriptedRandom>(fixture::flowDraws());
        return OpenForm<Frmfangchengzu>();
    }

private slots:
    // Repeated before each row because networkAt1920() changes the screen size.
    void init() { SetScreenOverride(QSize(1024, 768)); }
    // Runs after the test function has returned, so the local script is already destroyed when the
    // window closes.
    void cleanup() { CloseForms<Frmfangchengzu>(); }

    void loadState()
    {
        std::unique_ptr<ScriptedRandom> s;
        auto* w = open(s);
        QVERIFY(w->Picture2->isVisible());
        QVERIFY(w->Command1->isEnabled());
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(!w->Command3->isEnabled());
        QCOMPARE(w->windowTitle(), QStringLiteral("线性方程组的应用"));
        QVERIFY(w->height() <= 768);
        // Typing into a red box before any generate changes nothing.
        MsgRecorder rec;
        // Five edits are more than the three that guardOnRedBoxes() shows to be allowed, so a
        // guard active too early would raise a message here.
        for (int i = 0; i < 5; ++i) {
            w->Text3[i]->setFocus();
            QTest::keyClicks(w->Text3[i], "7");
        }
        QVERIFY(rec.records.isEmpty());
        Shot(w, "linsys-cover");
    }

    void guardOnRedBoxes()
    {
        std::unique_ptr<ScriptedRandom> s;
        auto* w = open(s);
        w->Command1_Click();
        QCOMPARE(w->Text3[0]->text(), QStringLiteral("400"));
        MsgRecorder rec;
        auto type = [&](int i, const QString& t) {
            // Selecting the old text makes the keys replace it instead of adding to it.
            w->Text3[i]->selectAll();
            QTest::keyClicks(w->Text3[i], t);
        };
        type(0, "450");
        type(1, "250");
        // The third change, which is still allowed; the leading zero does not matter, as 250
        // differs from the generated 200.
        type(2, "0250");
        QVERIFY(rec.records.isEmpty());
        // The reference follows the edits at once: T0 + T3 = 450 + 300. The leading blank is the
        // sign place of a non-negative number.
        QCOMPARE(w->refB[0][7], QStringLiteral(" 750"));
        type(2, "200");  // back to its generated value: uncounted
        type(3, "350");
        QVERIFY(rec.records.isEmpty());
        // One key is enough to make box 4 differ, and keeping to one key leaves exactly one
        // message to compare.
        type(4, "1");  // a fourth change
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您修改的数据已超过3个，请重新修改！！")});
        QCOMPARE(rec.records[0].title, QStringLiteral("Lumidex"));
        // The refusal puts back all nine generated flows, not just the box that went too far.
        for (int i = 0; i < 9; ++i) QCOMPARE(w->Text3[i]->text(), SignedText(w->flow0[i]));
        // The reference is rebuilt as well: 400 + 300.
        QCOMPARE(w->refB[0][7], QStringLiteral(" 700"));
    }

    void enterMovesThroughTheGrid()
    {
        std::unique_ptr<ScriptedRandom> s;
        auto* w = open(s);
        w->Command1_Click();
        QVERIFY(Activate(w));
        w->Text4[5]->setFocus();
        QTest::keyClick(w->Text4[5], Qt::Key_Return);
        QVERIFY(w->Text4[6]->hasFocus());
        w->Text4[47]->setFocus();
        // Box 47 is the last matrix cell and 48 the first basis entry, so Enter crosses from one
        // block to the next.
        QTest::keyClick(w->Text4[47], Qt::Key_Enter);
        QVERIFY(w->Text4[48]->hasFocus());
        w->Text4[68]->setFocus();
        QTest::keyClick(w->Text4[68], Qt::Key_Return);
        // The last box keeps the focus; there is no wrap to the first.
        QVERIFY(w->Text4[68]->hasFocus());
        // A line feed (Ctrl+J) moves on as well.
        w->Text4[10]->setFocus();
        LineFeed(w->Text4[10]);
        QVERIFY(w->Text4[11]->hasFocus());
    }

    void fullRound()
    {
        std::unique_ptr<ScriptedRandom> s;
        auto* w = open(s);
        w->Command1_Click();
        QVERIFY(!w->Picture2->isVisible());
        QVERIFY(!w->Command1->isEnabled() && w->Command2->isEnabled() && w->Command3->isEnabled());
        const linsys::Answers a = fixture::perfect();
        for (int i = 0; i < 10; ++i) w->Text1[i]->setText(a.text1[i]);
        // Starts at 1 because the unknowns are numbered from x1; entry 0 of text2 is an unused
        // blank.
        for (int k = 1; k <= 7; ++k) w->Text2[k]->setText(a.text2[k]);
        for (int i = 0; i < 69; ++i) w->Text4[i]->setText(a.text4[i]);
        // Replaces x1 = 300. A single wrong entry costs the whole item, 10 points.
        w->Text4[62]->setText("1");  // one wrong entry of the particular solution
        Shot(w, "linsys-typed");
        w->Command2_Click();
        QCOMPARE(Find<QLabel>(w, "Label5", 6)->text(), QStringLiteral(" 90"));
        QCOMPARE(BackColor(w->Text4[0]), QColor(0, 250, 0));
        QCOMPARE(BackColor(w->Text4[62]), QColor(250, 0, 0));
        // With "0" as the answer in Text1[4] the boxes 5 to 7 have nothing to hold, so they stay
        // white instead of being marked.
        QCOMPARE(BackColor(w->Text1[5]), QColor(255, 255, 255));
        QCOMPARE(BackColor(w->Text2[1]), QColor(0, 250, 0));
        // After marking, the same sheet cannot be marked again, but a new one can be generated.
        QVERIFY(w->Command1->isEnabled() && !w->Command2->isEnabled() && w->Command3->isEnabled());
        w->VScroll1->setValue(17000);
        Shot(w, "linsys-marked");
        w->VScroll1->setValue(11600);
        Shot(w, "linsys-diet-marked");
    }

    // Question (2)'s existence box takes the words as well as 1 and 0:
    // 存在 ("exists") is the wrong answer and closes the question, its boxes
    // staying red; 不存在 earns its 2 points.
    void existenceWords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("open");
        // The 10 points lost are 2 for this box and 4 each for the texts in Text1[8] and Text1[9],
        // which earn nothing once the question is closed.
        QTest::newRow("存在") << QStringLiteral("存在") << " 90" << false;
        QTest::newRow("不存在") << QStringLiteral("不存在") << " 100" << true;
        // Text that is neither a number nor one of the two words closes the question just as 存在
        // does.
        QTest::newRow("abc") << "abc" << " 90" << false;
    }
    void existenceWords()
    {
        QFETCH(QString, typed);
        QFETCH(QString, score);
        QFETCH(bool, open);
        std::unique_ptr<ScriptedRandom> s;
        // The local bool open hides the method of the same name, hence this->.
        auto* w = this->open(s);
        w->Command1_Click();
        const linsys::Answers a = fixture::perfect();
        for (int i = 0; i < 10; ++i) w->Text1[i]->setText(a.text1[i]);
        for (int k = 1; k <= 7; ++k) w->Text2[k]->setText(a.text2[k]);
        for (int i = 0; i < 69; ++i) w->Text4[i]->setText(a.text4[i]);
        w->Text1[4]->clear();
        w->Text1[4]->setFocus();
        TypeKeys(w->Text1[4], typed);
        // Shows that the box took the word whole, before marking depends on it.
        QCOMPARE(w->Text1[4]->text(), typed);
        w->Command2_Click();
        QCOMPARE(Find<QLabel>(w, "Label5", 6)->text(), score);
        const QColor green(0, 250, 0), red(250, 0, 0), white(255, 255, 255);
        for (int i : {4, 8, 9}) QCOMPARE(BackColor(w->Text1[i]), open ? green : red);
        // White means there was nothing to fill in, which holds only while the question is open.
        for (int i : {5, 6, 7}) QCOMPARE(BackColor(w->Text1[i]), open ? white : red);
        // Both existence boxes show the longer word whole.
        for (int i : {0, 4}) QVERIFY(ShowsWhole(w->Text1[i], QStringLiteral("不存在")));
        w->VScroll1->setValue(11600);
        Shot(w, QStringLiteral("linsys-existence-") + QString::fromUtf8(QTest::currentDataTag()));
    }

    // Question (5) typed into the sheet: every general solution of the
    // fixture's system earns the sheet's own 30 points. Its solutions are
    // (300, 100, 400, 0, 100, 0, 0) + s (1, 0, -1, -1, 0, 1, 0) + t (0, 1, 0, 1, 1, 0, 1).
    void generalSolutionForms_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("particular");
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("basis");
        QTest::addColumn<bool>("particularGreen");
        const QStringList u{"1", "0", "-1", "-1", "0", "1", "0"}, v{"0", "1", "0", "1", "1", "0", "1"};
        const QStringList p{"300", "100", "400", "0", "100", "0", "0"};
        QTest::newRow("the sheet's own forms") << u << v << p << " 100" << true << true;
        // Check: 300 + 100, 100 + 100, 400 - 100, 0 - 100 + 100, 100 + 100, 100, 100.
        QTest::newRow("swapped; the flows s = t = 100")
            << v << u << QStringList{"400", "200", "300", "0", "200", "100", "100"} << " 100" << true << true;
        // x4 and x5 free: (s, t) = (-1, 0) scaled by -2 and (1, 1) halved.
        QTest::newRow("x4, x5 free, scaled") << QStringList{"2", "0", "-2", "-2", "0", "2", "0"}
                                             << QStringList{"1/2", "1/2", "-1/2", "0", "0.5", ".5", "1/2"} << p << " 100"
                                             << true << true;
        // The second vector is -2 times the first. Both solve the homogeneous system but do not
        // span its solutions, which costs the 20 points of the basis.
        QTest::newRow("dependent vectors") << u << QStringList{"-2", "0", "2", "2", "0", "-2", "0"} << p << " 80" << false
                                           << true;
        // With x4 = 100 row 2 gives 400 - 200 + 100 = 300 instead of T1 = 200.
        QTest::newRow("x4 of the flows wrong")
            << u << v << QStringList{"400", "200", "300", "100", "200", "100", "100"} << " 90" << true << false;
    }
    void generalSolutionForms()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QStringList, particular);
        QFETCH(QString, score);
        QFETCH(bool, basis);
        QFETCH(bool, particularGreen);
        std::unique_ptr<ScriptedRandom> s;
        auto* w = open(s);
        w->Command1_Click();
        const linsys::Answers a = fixture::perfect();
        for (int i = 0; i < 10; ++i) w->Text1[i]->setText(a.text1[i]);
        for (int k = 1; k <= 7; ++k) w->Text2[k]->setText(a.text2[k]);
        // Stops after the matrix; the 21 boxes below it are typed key by key, so that minus signs,
        // slashes and points pass through the boxes' own input handling.
        for (int i = 0; i < 48; ++i) w->Text4[i]->setText(a.text4[i]);
        // The order must match the boxes: first vector at 48, second at 55, particular solution at
        // 62.
        const QStringList typed = first + second + particular;
        for (int r = 0; r < 21; ++r) {
            w->Text4[48 + r]->setFocus();
            QTest::keyClicks(w->Text4[48 + r], typed[r]);
        }
        w->Command2_Click();
        QCOMPARE(Find<QLabel>(w, "Label5", 6)->text(), score);
        const QColor green(0, 250, 0), red(250, 0, 0);
        // The two vectors are judged as a pair, so a dependent second one turns the correct first
        // one red too.
        for (int i = 48; i <= 61; ++i) QCOMPARE(BackColor(w->Text4[i]), basis ? green : red);
        for (int i = 62; i <= 68; ++i) QCOMPARE(BackColor(w->Text4[i]), particularGreen ? green : red);
        w->VScroll1->setValue(25600);
        Shot(w, "linsys-general-marked");
    }

    // Red boxes corrected by half units: T0 = 400.5 and T1 = 200.5 keep the
    // network balanced (both sides of the whole gain 0.5). With x6 = x7 = 0:
    // x5 = T8 - T6 = 100, x2 = x5 + T4 - T2 = 100, x3 = T5 + T7 = 400,
    // x1 = T0 + T3 - x3 = 300.5, x4 = 0; row 2 checks: x1 - x2 = 200.5 = T1.
    void halfUnitRedBoxesScoreFull_data()
    {
        QTest::addColumn<QString>("x1");
        QTest::addColumn<QString>("score");
        QTest::newRow("as a fraction") << "601/2" << " 100";
        QTest::newRow("as a decimal") << "300.5" << " 100";
        // The answer is compared exactly: 301 is not 300.5, and the item's 10 points are lost.
        QTest::newRow("rounded to a whole number") << "301" << " 90";
    }
    void halfUnitRedBoxesScoreFull()
    {
        QFETCH(QString, x1);
        QFETCH(QString, score);
        std::unique_ptr<ScriptedRandom> s;
        auto* w = open(s);
        w->Command1_Click();
        MsgRecorder rec;
        for (auto [i, t] : {std::pair{0, "400.5"}, std::pair{1, "200.5"}}) {
            w->Text3[i]->selectAll();
            QTest::keyClicks(w->Text3[i], t);
        }
        // Two changed boxes stay within the limit of three.
        QVERIFY(rec.records.isEmpty());
        linsys::Answers a = fixture::perfect();
        a.text2[1] = "300.5";
        a.text4[7] = "700.5";   // row 1: x1 + x3 = T0 + T3
        // Equal to 200.5, written as a fraction to show that the matrix cells are compared by
        // value.
        a.text4[15] = "401/2";  // row 2: x1 - x2 + x4 = T1
        a.text4[62] = x1;       // x1 of the particular solution
        // The red boxes are left alone here: they keep the typed 400.5 and 200.5, while a.text3
        // still holds the generated flows.
        for (int i = 0; i < 10; ++i) w->Text1[i]->setText(a.text1[i]);
        for (int k = 1; k <= 7; ++k) w->Text2[k]->setText(a.text2[k]);
        for (int i = 0; i < 69; ++i) w->Text4[i]->setText(a.text4[i]);
        w->Command2_Click();
        QCOMPARE(Find<QLabel>(w, "Label5", 6)->text(), score);
        QCOMPARE(BackColor(w->Text4[62]), score == " 100" ? QColor(0, 250, 0) : QColor(250, 0, 0));
    }

    void scrolling()
    {
        std::unique_ptr<ScriptedRandom> s;
        auto* w = open(s);
        const double top0 = w->frameTopTw();
        QCOMPARE(top0, 975.0);
        // The expected positions, -200 at 1000 and -500 at 1300, put the frame top at 800 minus
        // the bar value; the opening position of 975 does not follow that rule.
        w->VScroll1->setValue(1000);
        // Positions are whole pixels: within one pixel (15 twips) of the twips asked for.
        QVERIFY(qAbs(w->frameTopTw() - -200.0) < 15);
        // One wheel notch with the bar focused moves the page by 300 twips.
        QVERIFY(Activate(w));
        w->VScroll1->setFocus();
        // The focus arms the bar, and the wheel step below is tested in that state.
        QVERIFY(w->VScroll1->armed());
        QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        // Sent to the page and not to the bar, as when the pointer rests on the sheet.
        QApplication::sendEvent(w->Frame1, &e);
        QVERIFY(qAbs(w->frameTopTw() - -500.0) < 15);
        // The bar has to move along with the page: 1000 + 300.
        QCOMPARE(w->VScroll1->value(), 1300);
    }

    void networkAt1920()
    {
        // Replaces the size set in init() and has to come before open(), because the window takes
        // its width from the screen.
        SetScreenOverride(QSize(1920, 1080));
        std::unique_ptr<ScriptedRandom> s;
        auto* w = open(s);
        w->Command1_Click();
        QCOMPARE(w->width(), 1920);
        // Brings the network into view, since the checks below ask what is visible inside Picture1
        // at this scroll position.
        w->VScroll1->setValue(15600);
        Shot(w, "linsys-network-1920");
        // The whole network: its nine counted flows whole, its seven unknowns.
        for (QLineEdit* t : w->Text3) QVERIFY2(WhollyShown(t, w->Picture1), qPrintable(t->objectName()));
        for (int i = 1; i <= 7; ++i) QVERIFY2(WhollyShown(w->Text2[i], w->Picture1), qPrintable(w->Text2[i]->objectName()));
        // On failure the message lists the cut texts themselves.
        QVERIFY2(CutTexts(w).isEmpty(), qPrintable(CutTexts(w).join(u'|')));
        w->VScroll1->setValue(20800);
        Shot(w, "linsys-matrix-1920");
        // The whole augmented matrix and general solution.
        for (QLineEdit* t : w->Text4) QVERIFY2(WhollyShown(t, w->Picture1), qPrintable(t->objectName()));
        QVERIFY2(CutTexts(w).isEmpty(), qPrintable(CutTexts(w).join(u'|')));
    }
};

QTEST_MAIN(TestFrmfangchengzu)
#include "tst_frmfangchengzu.moc"

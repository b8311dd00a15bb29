/*
 * Drives the timu10 form, a sheet of six generated tasks on 3D transforms, through its own widgets
 * and checks what it shows, enables, colours and scores. A typical marking test opens the form,
 * clicks cmdCreate, lets AnswerAll work out the answers from the captions on show, clicks
 * cmdTijiao and reads lblScore and the box colours. Tests that need a particular kind of sheet
 * first search seeds with the maths alone, then replay the seed they found into the form's click.
 * The data-driven marking tests spoil or reword an answer only after AnswerAll has filled in the
 * rest, so a change in score can be traced to it.
 */
#include "experiments/transform3d/maths/t3d_tasks.h"
#include "experiments/transform3d/timu10.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "support_t3d.h"
#include "testkit.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace t3d;

namespace {

// The colours carry the state of a box: white is neutral, green and red are the marks for right
// and wrong, and grey is a factor grid that is closed.
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kGrey(224, 224, 224);

// Looks up the nine boxes of a control array by name and index 0 to 8, so that tests can loop over
// grids named in a list. The form keeps ownership of the boxes.
QList<QLineEdit*> Grid(timu10* w, const char* name)
{
    QList<QLineEdit*> g;
    for (int k = 0; k < 9; ++k) g << Find<QLineEdit>(w, name, k);
    return g;
}

// Types the text into the box as a person does: a key for each ASCII
// character, an input method's commit for any other (a full-width digit).
void TypeInto(QLineEdit* box, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(box, &commit);
        }
    }
}

// Types the right answer into every task of the generated sheet.
void AnswerAll(timu10* w)
{
    // The answers come from the captions, so a sheet must have been generated before this runs.
    const double L = NumericValue(w->Label3->text());
    for (int k = 0; k < 9; ++k) {
        // In a 3 by 3 matrix stored as nine entries the diagonal is at 0, 4 and 8, the multiples
        // of 4.
        const bool diag = k % 4 == 0;
        // The quotient is typed as a fraction and not worked out: with L = 7 and a diagonal entry
        // of 3 the box gets "7/3", which loses nothing to rounding. The boxes off the diagonal
        // stay empty and still have to be marked right.
        w->Text1[k]->setText(diag ? QStringLiteral("%1/%2").arg(L).arg(w->Label2[k]->text()) : QString());
        // Negating a caption of 0 gives -0.0, and adding 0.0 turns that into plain 0, so no minus
        // sign can reach the typed text.
        w->Text3[k]->setText(diag ? QStringLiteral("1") : GeneralText(-NumericValue(w->Label5[k]->text()) + 0.0));
    }
    const QString plane = w->Label4->text();
    // Reflection in a coordinate plane flips the one axis that is not in the plane's name: XOY
    // negates z, XOZ negates y, and the remaining case negates x.
    const Mat3 refl = plane == "XOY" ? Mat3{1, 0, 0, 0, 1, 0, 0, 0, -1}
                      : plane == "XOZ" ? Mat3{1, 0, 0, 0, -1, 0, 0, 0, 1}
                                       : Mat3{-1, 0, 0, 0, 1, 0, 0, 0, 1};
    const Mat3 turn = ExpectedTask4(w->Label6->text(), w->Label7->text());
    for (int k = 0; k < 9; ++k) {
        w->Text2[k]->setText(GeneralText(refl[k]));
        w->Text4[k]->setText(GeneralText(turn[k]));
    }
    const QString kind = w->Label8->text();
    // The number is the dimension of the image: 0 for the origin, 1 for a line, 2 for a plane.
    w->Text5->setText(kind == "原点" ? "0" : kind == "直线" ? "1" : "2");
    // The image plane's normal, from the shown matrix.
    Captions shown;
    for (int k = 0; k < 9; ++k) shown[k] = w->Label9[k]->text();
    const auto n = t3dtruth::ImageNormal(shown);
    w->Text6->setText(t3dtruth::Typed(n[0]));
    w->Text7->setText(t3dtruth::Typed(n[1]));
    w->Text8->setText(t3dtruth::Typed(n[2]));
    // The product is split in the simplest way, as the identity times the shown matrix itself, so
    // the count is 2 and only Text10 and Text11 are needed.
    w->Text9->setText("2");
    for (int k = 0; k < 9; ++k) {
        w->Text10[k]->setText(k % 4 == 0 ? "1" : "0");
        w->Text11[k]->setText(w->Label10[k]->text());
    }
}

// What a generate from the seed shows in tasks 5 and 6, drawn by the maths
// in the sheet's order of tasks.
struct Sheet56 {
    Task5 t5;
    Task6 t6;
};
// Repeats the form's generate without a form, which lets a test try many seeds cheaply. The
// results of tasks 1 to 4 are thrown away, but the calls must stay: they use up draws, and without
// them tasks 5 and 6 would start at another place in the sequence and no longer match the sheet.
Sheet56 DrawSheet(uint64_t seed)
{
    SeededDraws d(seed);
    GenerateTask1();
    GenerateTask2();
    GenerateTask3();
    GenerateTask4();
    Sheet56 s;
    s.t5 = GenerateTask5();
    bool mirror = false;
    s.t6 = GenerateTask6(mirror);
    return s;
}

}  // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup and the _data slots, which it
// calls around them. The helpers open and generated stand outside the slots section so that they
// are not run as tests.
class TestTimu10 : public QObject {
    Q_OBJECT

    timu10* open()
    {
        return OpenForm<timu10>();
    }
    timu10* generated()
    {
        auto* w = open();
        w->cmdCreate->click();
        return w;
    }

private slots:
    // Runs before every test and every data row, with cleanup after each even when a check failed,
    // so each row starts from a freshly opened form. The name and class set here are the ones
    // loaded expects in LblName and LblClass.
    void init() { SheetTestInit(QStringLiteral("张三"), QStringLiteral("数学1班")); }
    void cleanup() { CloseForms<timu10>(); }

    void loaded()
    {
        auto* w = open();
        QCOMPARE(w->objectName(), QStringLiteral("timu10"));
        QCOMPARE(w->windowTitle(), QStringLiteral("实验十 三维图形变换"));
        QVERIFY(w->Picture2->isVisible());
        QVERIFY(!w->Frame1->isVisible());
        QVERIFY(w->cmdCreate->isEnabled());
        QVERIFY(!w->cmdTijiao->isEnabled());
        QVERIFY(!w->cmdShiyanqu->isEnabled());
        QCOMPARE(w->LblName->text(), QStringLiteral("张三"));
        QCOMPARE(w->LblClass->text(), QStringLiteral("数学1班"));
        for (const char* g : {"Text10", "Text11", "Text12", "Text13"})
            for (QLineEdit* t : Grid(w, g)) {
                QVERIFY(!t->isEnabled());
                QCOMPARE(BackColor(t), kGrey);
            }
        for (const char* n : {"OLE1", "OLE2", "OLE3", "Text5", "Text9", "Label3", "Label8", "VScroll1"})
            QVERIFY(w->findChild<QWidget*>(QLatin1String(n)));
        Shot(w, "t3d-cover");
    }

    // On every resize the scroll bar stands 220 twips in from the right edge.
    void resizeKeepsScrollBarIn_data()
    {
        QTest::addColumn<int>("width");
        // A width of 0 stands for no resize at all.
        QTest::newRow("as opened") << 0;
        QTest::newRow("narrower") << 700;
        QTest::newRow("wider") << 1200;
    }
    void resizeKeepsScrollBarIn()
    {
        QFETCH(int, width);
        auto* w = open();
        w->cmdCreate->click();
        if (width > 0) {
            w->resize(width, w->height());
            // The window system may apply a resize late, so this polls until the new width has
            // arrived before anything is measured.
            QTRY_COMPARE(w->width(), width);
        }
        const int in = Tw(220);
        // The gap is measured from x plus width because QRect::right() is one pixel less than
        // that. One pixel of slack allows for rounding from twips.
        QVERIFY2(std::abs(w->width() - (w->VScroll1->x() + w->VScroll1->width()) - in) <= 1,
                 qPrintable(QStringLiteral("bar ends at %1 of %2").arg(w->VScroll1->geometry().right()).arg(w->width())));
        QVERIFY(w->VScroll1->isVisible());
    }

    void generate()
    {
        auto* w = open();
        {
            // Task 1 diag(3, 6, 10) and L = 7, task 2 "XOZ".
            ScriptedRandom s({0.25, 0.55, 0.95, 0.65, 0.5});
            w->cmdCreate->click();
        }
        QVERIFY(!w->Picture2->isVisible());
        QVERIFY(w->Frame1->isVisible() && w->VScroll1->isVisible());
        QVERIFY(!w->cmdCreate->isEnabled());
        QVERIFY(w->cmdTijiao->isEnabled() && w->cmdShiyanqu->isEnabled());
        QCOMPARE(w->Label2[0]->text(), QStringLiteral("3"));
        QCOMPARE(w->Label2[1]->text(), QStringLiteral("0"));
        QCOMPARE(w->Label2[8]->text(), QStringLiteral("10"));
        QCOMPARE(w->Label3->text(), QStringLiteral("7"));
        QCOMPARE(w->Label4->text(), QStringLiteral("XOZ"));
        for (QLabel* l : w->Label10) QVERIFY(!l->text().isEmpty());
        for (QLabel* l : w->Label9) QVERIFY(!l->text().isEmpty());
        QVERIFY(!w->Label8->text().isEmpty());
        // The factor grids stay closed until a count is typed.
        for (QLineEdit* t : w->Text10) QVERIFY(!t->isEnabled());
    }

    void submitAllRight()
    {
        auto* w = generated();
        AnswerAll(w);
        w->cmdTijiao->click();
        QCOMPARE(w->lblScore->text(), QStringLiteral("100"));
        // Text1 was filled only on its diagonal, so green here also shows that an empty box is
        // taken as zero within an otherwise right grid.
        for (const char* g : {"Text1", "Text2", "Text3", "Text4", "Text10", "Text11"})
            for (QLineEdit* t : Grid(w, g)) QCOMPARE(BackColor(t), kGreen);
        for (QLineEdit* t : {w->Text5, w->Text6, w->Text7, w->Text8, w->Text9}) QCOMPARE(BackColor(t), kGreen);
        // Grids beyond the count are neither read nor coloured.
        for (QLineEdit* t : w->Text12) QCOMPARE(BackColor(t), kGrey);
        QVERIFY(w->cmdCreate->isEnabled());
        QVERIFY(!w->cmdTijiao->isEnabled());
        QVERIFY(w->cmdShiyanqu->isEnabled());
        Shot(w, "t3d-marked");
        w->VScroll1->setValue(880);
        Shot(w, "t3d-marked-end");

        // A second generate: neutral boxes, empty answers, the score kept.
        w->cmdCreate->click();
        QCOMPARE(w->lblScore->text(), QStringLiteral("100"));
        for (QLineEdit* t : w->Text1) {
            QCOMPARE(BackColor(t), kWhite);
            QVERIFY(t->text().isEmpty());
        }
        // The grids the count opened stay open, with the neutral colour.
        for (QLineEdit* t : w->Text11) {
            QVERIFY(t->isEnabled());
            QCOMPARE(BackColor(t), kWhite);
        }
        QVERIFY(w->Text9->text().isEmpty());
    }

    void submitOneWrongPerTask_data()
    {
        // An index of -1 marks a box that is not part of a grid. The scores show the weights:
        // tasks 1 to 4 carry 15 each, the two items of task 5 carry 10 each and task 6 carries 20,
        // which makes 60 + 20 + 20 = 100.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("score");
        QTest::newRow("task 1") << "Text1" << 4 << 85;
        QTest::newRow("task 2") << "Text2" << 8 << 85;
        QTest::newRow("task 3") << "Text3" << 0 << 85;
        QTest::newRow("task 4") << "Text4" << 1 << 85;
        QTest::newRow("task 5 kind") << "Text5" << -1 << 90;
        QTest::newRow("task 5 plane") << "Text7" << -1 << 90;
        QTest::newRow("task 6") << "Text11" << 2 << 80;
    }
    void submitOneWrongPerTask()
    {
        QFETCH(QString, box);
        QFETCH(int, index);
        QFETCH(int, score);
        auto* w = generated();
        AnswerAll(w);
        QLineEdit* t = Find<QLineEdit>(w, box, index);
        // Appending a digit changes the value whatever the sheet drew: "7/6" becomes "7/67", "1"
        // becomes "17" and "0" becomes "07", which is 7.
        t->setText(t->text() + "7");
        w->cmdTijiao->click();
        QCOMPARE(w->lblScore->text(), QString::number(score));
        QCOMPARE(BackColor(t), kRed);
        // A grid is marked as a whole, so one wrong entry turns all nine boxes red.
        if (index >= 0)
            for (QLineEdit* g : Grid(w, qPrintable(box))) QCOMPARE(BackColor(g), kRed);
    }

    // The count of task 6 is read by its value: " 2" names the two grids of
    // the answer and earns its 20; a count whose value is no 2, 3 or 4, or
    // text that is no number, earns nothing and paints every grid red.
    void countByValue_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("score");
        QTest::newRow("blank before") << " 2" << 100;
        QTest::newRow("full width") << "２" << 100;
        QTest::newRow("4/2") << "4/2" << 100;
        QTest::newRow("2/2 is 1") << "2/2" << 80;
        QTest::newRow("letters after") << "2abc" << 80;
    }
    void countByValue()
    {
        QFETCH(QString, count);
        QFETCH(int, score);
        auto* w = generated();
        AnswerAll(w);
        w->Text9->setText(count);
        w->cmdTijiao->click();
        QCOMPARE(w->lblScore->text(), QString::number(score));
        const QColor colour = score == 100 ? kGreen : kRed;
        QCOMPARE(BackColor(w->Text9), colour);
        // A right count of 2 has just its two grids coloured, while a wrong one reaches all four,
        // including the two that are closed.
        const int painted = score == 100 ? 2 : 4;
        const char* grids[4] = {"Text10", "Text11", "Text12", "Text13"};
        for (int g = 0; g < painted; ++g)
            for (QLineEdit* t : Grid(w, grids[g])) QCOMPARE(BackColor(t), colour);
    }

    // A sheet whose plane has no whole-number equation with a leading 1 and
    // whose product, regrouped with the shear last, has a fraction in the
    // shear: each of these answers, typed with fractions, earns what the
    // sheet's own form earns.
    void otherRightAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("the sheet's own form") << "own";
        QTest::newRow("plane with a leading 1") << "plane";
        QTest::newRow("reflection, stretch, sheared shear") << "product";
    }
    void otherRightAnswers()
    {
        QFETCH(QString, answer);
        uint64_t seed = 1;
        Sheet56 s;
        // Looks for a sheet on which both other answers really need fractions. The bound on the
        // seed turns an endless search into a failure.
        for (;; ++seed) {
            QVERIFY2(seed < 500, "no sheet needs fractions");
            s = DrawSheet(seed);
            const auto n = t3dtruth::ImageNormal(s.t5.label9);
            // The test for n[0] must come before the division, which it guards against a zero
            // divisor. A normal of (5, -3, 1) passes, as -3/5 keeps the denominator 5; (1, -3, 2)
            // does not, as -3/1 is whole. The mpq_class wrapper turns GMP's unevaluated quotient
            // into a number whose denominator can be asked for.
            if (s.t6.count >= 3 && !t3dtruth::AllWhole(t3dtruth::ShearLast(s.t6).grids[2]) && n[0] != 0 &&
                mpq_class(n[1] / n[0]).get_den() != 1)
                break;
        }
        // The form is opened before the seeded draws begin, so that the click starts at the head
        // of the sequence, as DrawSheet does.
        auto* w = open();
        {
            SeededDraws d(seed);
            w->cmdCreate->click();
        }
        // The sheet shows what the maths drew.
        for (int k = 0; k < 9; ++k) {
            // If the form and DrawSheet ever take their draws in a different order, the test stops
            // here and not later with a puzzling score.
            QCOMPARE(w->Label9[k]->text(), s.t5.label9[k]);
            QCOMPARE(w->Label10[k]->text(), s.t6.label10[k]);
        }
        AnswerAll(w);
        if (answer == "plane") {
            const auto n = t3dtruth::ImageNormal(s.t5.label9);
            // Dividing the whole normal by its first entry keeps the same plane: (5, -3, 1) is
            // typed as 1, -3/5, 1/5.
            w->Text6->setText("1");
            w->Text7->setText(t3dtruth::Typed(n[1] / n[0]));
            w->Text8->setText(t3dtruth::Typed(n[2] / n[0]));
            QVERIFY(w->Text7->text().contains(u'/'));
        } else if (answer == "product") {
            const t3dtruth::Regrouped g = t3dtruth::ShearLast(s.t6);
            // The regrouped product has three factors, so the count changes along with the grids
            // and Text12 comes into use.
            w->Text9->setText(g.count);
            const t3d::Texts texts[3] = {t3dtruth::Typed(g.grids[0]), t3dtruth::Typed(g.grids[1]),
                                         t3dtruth::Typed(g.grids[2])};
            for (int k = 0; k < 9; ++k) {
                w->Text10[k]->setText(texts[0][k]);
                w->Text11[k]->setText(texts[1][k]);
                w->Text12[k]->setText(texts[2][k]);
            }
        }
        w->cmdTijiao->click();
        QCOMPARE(w->lblScore->text(), QStringLiteral("100"));
        for (QLineEdit* t : {w->Text6, w->Text7, w->Text8, w->Text9}) QCOMPARE(BackColor(t), kGreen);
        const int used = answer == "product" ? 3 : 2;
        const char* grids[3] = {"Text10", "Text11", "Text12"};
        for (int g = 0; g < used; ++g)
            for (QLineEdit* t : Grid(w, grids[g])) QCOMPARE(BackColor(t), kGreen);
        w->VScroll1->setValue(1000);
        Shot(w, "t3d-fractions-" + answer);
    }

    // A sheet whose image plane is 5X - 3Y + Z = 0: its equation typed in
    // decimals earns task 5's plane item, with a sign off it does not.
    void planeInDecimals_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("right");
        // These are (5, -3, 1) divided by 5, and the next row is the same divided by 10. Values
        // such as 0.6 and 0.2 have no exact binary form, so the marking must not fail them over
        // rounding.
        QTest::newRow("leading 1") << QStringList{"1", "-0.6", "0.2"} << true;
        QTest::newRow("tenths") << QStringList{"0.5", "-0.3", "0.1"} << true;
        QTest::newRow("leading 1, a sign off") << QStringList{"1", "0.6", "0.2"} << false;
    }
    void planeInDecimals()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, right);
        uint64_t seed = 1;
        for (;; ++seed) {
            QVERIFY2(seed < 5000, "no sheet shows the plane 5X - 3Y + Z = 0");
            const auto n = t3dtruth::ImageNormal(DrawSheet(seed).t5.label9);
            // Compares ratios, so any multiple such as (10, -6, 2) or (-5, 3, -1) is accepted too.
            // Without the check on n[2] a zero normal would satisfy both equations.
            if (n[2] != 0 && n[0] == 5 * n[2] && n[1] == -3 * n[2]) break;
        }
        auto* w = open();
        {
            SeededDraws d(seed);
            w->cmdCreate->click();
        }
        AnswerAll(w);
        w->Text6->setText(typed[0]);
        w->Text7->setText(typed[1]);
        w->Text8->setText(typed[2]);
        w->cmdTijiao->click();
        // A wrong plane costs only its own 10 points; the kind in Text5 keeps its mark.
        QCOMPARE(w->lblScore->text(), right ? QStringLiteral("100") : QStringLiteral("90"));
        for (QLineEdit* t : {w->Text6, w->Text7, w->Text8}) QCOMPARE(BackColor(t), right ? kGreen : kRed);
        QCOMPARE(BackColor(w->Text5), kGreen);
    }

    void submitEmpty()
    {
        auto* w = generated();
        w->cmdTijiao->click();
        QCOMPARE(w->lblScore->text(), QStringLiteral("0"));
        // An empty count is no number, so all four factor grids are painted, even though none was
        // ever opened.
        for (const char* g : {"Text1", "Text2", "Text3", "Text4", "Text10", "Text11", "Text12", "Text13"})
            for (QLineEdit* t : Grid(w, g)) QCOMPARE(BackColor(t), kRed);
        for (QLineEdit* t : {w->Text5, w->Text6, w->Text7, w->Text8, w->Text9}) QCOMPARE(BackColor(t), kRed);
    }

    void countOpensGrids_data()
    {
        QTest::addColumn<QString>("count");
        // The number of grids that end up enabled, counted from Text10. Here 0 means that the
        // typed text opens none.
        QTest::addColumn<int>("open");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("4") << "4" << 4;
        QTest::newRow("2.0") << "2.0" << 2;
        QTest::newRow("blank before") << " 2" << 2;
        QTest::newRow("full width") << "２" << 2;
        QTest::newRow("4/2") << "4/2" << 2;
        QTest::newRow("0 leaves them") << "0" << 0;
        QTest::newRow("letters leave them") << "x" << 0;
    }
    void countOpensGrids()
    {
        QFETCH(QString, count);
        QFETCH(int, open);
        auto* w = generated();
        w->Text9->setFocus();
        // The text goes in one character at a time, so the form sees the partial counts as well.
        // "4/2" passes through "4", yet in the end only two grids may be open and the other two
        // must be closed and grey.
        TypeInto(w->Text9, count);
        const char* grids[4] = {"Text10", "Text11", "Text12", "Text13"};
        for (int g = 0; g < 4; ++g)
            for (QLineEdit* t : Grid(w, grids[g])) {
                QCOMPARE(t->isEnabled(), g < open);
                // Generate gave every box the neutral colour and left the
                // grids closed; a count outside 1 to 4 changes nothing.
                QCOMPARE(BackColor(t), g < open || open == 0 ? kWhite : kGrey);
            }
    }

    void labButton()
    {
        auto* w = generated();
        w->cmdShiyanqu->click();
        QWidget* lab = LoadedForm("experiment");
        QVERIFY(lab && lab->isVisible());
        QCOMPARE(lab->windowTitle(), QStringLiteral("三维图形变换实验区"));
        // A second click shows the same window.
        w->cmdShiyanqu->click();
        QCOMPARE(LoadedForm("experiment"), lab);
        // Closed by hand because cleanup names only timu10.
        lab->close();
    }

    void closingKeepsTexts()
    {
        auto* w = generated();
        // A count of 4 opens Text13 so that it can be filled, and going back to 2 closes it again.
        // Lowering the count must not wipe what was typed.
        w->Text9->setText("4");
        w->Text13[0]->setText("5");
        w->Text9->setText("2");
        QVERIFY(!w->Text13[0]->isEnabled());
        QCOMPARE(w->Text13[0]->text(), QStringLiteral("5"));
    }

    void scrolling_data() { AddScreenSizes(); }
    void scrolling()
    {
        QFETCH(QSize, screen);
        // Set before the form opens, so that the form and ScreenHeightTw below go by the same
        // screen.
        SetScreenOverride(screen);
        auto* w = generated();
        const double H = HeightTw(w->Picture1), S = ScreenHeightTw();
        w->VScroll1->setValue(1000);
        // Within a pixel: the frame stands on whole pixels.
        QVERIFY(std::abs(w->frameTopTw() - (H - (41415 - S + H + 1000))) < 15);
        // The page's bottom stands 1000 twips above the screen's bottom.
        QVERIFY(std::abs(w->frameTopTw() + 41415 - (S - 1000)) < 15);
        w->VScroll1->setValue(0);
        // Unscrolled, the top of the frame is as far down as Picture1 is high.
        QVERIFY(std::abs(w->frameTopTw() - H) < 15);
        Shot(w, QStringLiteral("t3d-top-%1").arg(screen.width()));
        for (int v : {250, 500, 700, 850}) {
            w->VScroll1->setValue(v);
            Shot(w, QStringLiteral("t3d-page-%1-%2").arg(screen.width()).arg(v));
        }
    }
};

// Supplies main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestTimu10)
#include "tst_timu10.moc"

/*
 * Drives the area worksheet window from outside: each test opens a fresh window, types into its
 * boxes, clicks its buttons and reads labels back by object name. Most tests start by generating a
 * sheet from scripted random values, so the triangle, hexagon and curve and their areas are known
 * in advance. From there a round lists the curve's points, fills in the answers, submits and reads
 * the score. Further tests cover the checked point count, scrolling, the lab window and
 * screenshots at several screen sizes.
 */
#include "experiments/area/maths/area_tasks.h"
#include "experiments/area/frmmj.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "testkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>

void RegisterAreaWindows();

namespace {

// Random() values that make the sheet draw the triangle at 50, 119 and 228
// degrees, the hexagon at 30, 90, ..., 330 degrees and curve 2 (x squared).
std::vector<double> KnownSheet()
{
    // The halves keep each scaled value midway between two whole numbers, so a rounding error in
    // the division cannot tip a truncation. For example 19.5 / 65 * 65 truncates to 19, and 50 +
    // 50 + 19 is the second angle, 119. The order matters: three values for the triangle, six for
    // the hexagon, one for the curve.
    const double step60 = 30.5 / 45;
    return {0.0, 19.5 / 65, 59.5 / 65, 0.0, step60, step60, step60, step60, step60, 0.3};
}

// A label that is not found reads as an empty string, the same as an empty label.
QString Text(QWidget* w, const char* name, int index = -1)
{
    if (auto* l = Find<QLabel>(w, name, index)) return l->text();
    return {};
}

// Sends real key presses, so the box reacts as it does to a user. Clearing first matters because
// keys add to the text already there; an empty text just leaves the box empty.
void Type(QWidget* w, const char* box, const QString& text)
{
    auto* t = Find<QLineEdit>(w, box);
    t->clear();
    QTest::keyClicks(t, text);
}

// click() does nothing on a disabled button, so a test has to bring the sheet to the state that
// enables it first. It needs no mouse position, so buttons scrolled out of view work too.
void Click(QWidget* w, const char* name, int index = -1) { Find<QPushButton>(w, name, index)->click(); }

// The enabled states of the three buttons, compared as one value so that a failure shows them all
// together.
struct Buttons {
    bool generate, submit, lab;
    bool operator==(const Buttons&) const = default;
};
Buttons State(QWidget* w)
{
    return {Find<QPushButton>(w, "Command20", 3)->isEnabled(), Find<QPushButton>(w, "Command21", 1)->isEnabled(),
            Find<QPushButton>(w, "Command30")->isEnabled()};
}

}  // namespace

namespace QTest {
// QCOMPARE prints its operands through this specialization, which must come before its first use.
// QtTest frees the result with delete[], hence qstrdup.
template <>
char* toString(const Buttons& b)
{
    return qstrdup(QStringLiteral("generate %1 submit %2 lab %3").arg(b.generate).arg(b.submit).arg(b.lab).toUtf8());
}
}  // namespace QTest

class TestFrmmj : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterAreaWindows(); }
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup()
    {
        // Windows go before the screen override does, so no window of this test lives on into the
        // next one or sees the size change.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        Settle();
        SetScreenOverride(QSize());
    }

    void loadsCoveredAtTheScreensSize()
    {
        LoginName = QStringLiteral("张三");
        LoginClass = QStringLiteral("数学1班");
        Frmmj* w = ShowForm<Frmmj>();
        // The labels checked below must still hold the name and class after the globals are
        // emptied, and no later test inherits them.
        LoginName.clear();
        LoginClass.clear();
        QCOMPARE(w->objectName(), QStringLiteral("Frmmj"));
        QCOMPARE(w->windowTitle(), QStringLiteral("平面图形面积的研究"));
        QCOMPARE(w->size(), QSize(1024, 768));
        QCOMPARE(w->Frame1->height(), 3 * 768);
        QVERIFY(w->Picture2->isVisible());
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(State(w), (Buttons{true, false, false}));
        QCOMPARE(Text(w, "Label5", 2), QString());
        QCOMPARE(Text(w, "LblName"), QStringLiteral("张三"));
        QCOMPARE(Text(w, "LblClass"), QStringLiteral("数学1班"));
        QCOMPARE(w->VScroll1->maximum(), 22000);
        QCOMPARE(w->VScroll1->pageStep(), 300);
        QVERIFY(w->VScroll1->geometry().bottom() < w->height());
        Shot(w, "frmmj_cover_1024");
    }

    void generateListsTheScriptedTasks()
    {
        Frmmj* w = ShowForm<Frmmj>();
        // Emptied first, so that a value found after the click can only come from generating.
        StartTime.clear();
        {
            ScriptedRandom script(KnownSheet());
            Click(w, "Command20", 3);
        }
        QVERIFY(!w->Picture2->isVisible());
        QVERIFY(!StartTime.isEmpty());
        QCOMPARE(State(w), (Buttons{false, true, true}));
        // Points on a circle of radius 20. The texts fit adding .05 and cutting after one decimal:
        // 20 cos 50° = 12.856 gives 12.9, and 20 cos 119° = -9.696 gives -9.6.
        QCOMPARE(Text(w, "Label4", 24), QStringLiteral("( 12.9, 15.3),(-9.6, 17.5),(-13.3,-14.8),"));
        // The area follows from the listed coordinates, not the exact angles: the cross products
        // 372.63 + 374.83 - 12.57 make 734.89, and half of that is 367.445. The unrounded points
        // would give about 368.84.
        QCOMPARE(Text(w, "LabT21"), QStringLiteral(" 367.445"));
        QCOMPARE(Text(w, "Label4", 28), QStringLiteral("( 17.3, 10),( 0, 20),(-17.2, 10),"));
        QCOMPARE(Text(w, "Label4", 26), QStringLiteral("(-17.2,-9.9),( 0,-19.9),( 17.3,-9.9),则其面积 S ="));
        QCOMPARE(Text(w, "LabT22"), SignedText(area::HexagonFromAngles({30, 90, 150, 210, 270, 330}).area));
        QVERIFY(!Find<QLabel>(w, "LabT21")->isVisible());

        // The hexagon's answer box stands right after its words, not on them.
        auto* words = Find<QLabel>(w, "Label4", 26);
        auto* box = Find<QLineEdit>(w, "Text3");
        QCOMPARE(box->x(), words->x() + words->width() + Tw(40));
        QCOMPARE(box->y(), words->y());

        // Curve 2: its formula alone, its interval, the caption beside it.
        for (int i = 0; i < 5; ++i) QCOMPARE(Find<QWidget>(w, "OLE2", i)->isVisible(), i == 2);
        QCOMPARE(Text(w, "Label10"), QStringLiteral("曲边梯形范围：[0,1]"));
        QCOMPARE(Text(w, "Label9"), QStringLiteral("曲边方程为："));
        auto* formula = Find<QWidget>(w, "OLE2", 2);
        // Together with the next check this puts the caption above the formula, but less than 1000
        // twips away.
        QVERIFY(std::abs(Find<QLabel>(w, "Label9")->y() - formula->y()) < Tw(1000));
        QVERIFY(Find<QLabel>(w, "Label9")->geometry().bottom() < formula->y());

        // The drawings hold something black.
        for (const char* name : {"Picture3", "Picture4", "Picture5"}) {
            const QImage img = Find<PictureBox>(w, name)->image();
            bool ink = false;
            for (int y = 0; y < img.height() && !ink; y += 2)
                for (int x = 0; x < img.width() && !ink; ++x) ink = img.pixelColor(x, y) == Qt::black;
            QVERIFY2(ink, name);
        }
    }

    void fullRoundScoresAHundred()
    {
        Frmmj* w = ShowForm<Frmmj>();
        {
            ScriptedRandom script(KnownSheet());
            Click(w, "Command20", 3);
        }
        Type(w, "Text4", "1");
        Click(w, "Command9");
        // Cells alternate x and y. The count n is the number of inner points, so n = 1 lists
        // three: 0, 0.5 and 1, with their squares. Only the y cells carry the blank for the sign
        // and drop the 0 before the point.
        const QStringList cells{"0", " 0", "0.5", " .25", "1", " 1"};
        for (int i = 0; i < cells.size(); ++i) QCOMPARE(Text(w, "Labxy", i), cells[i]);
        // The trapezoid rule with step 0.5: 0.5 / 2 * (0 + 2 * .25 + 1) = .375, not the exact 1/3.
        // The answer is marked against this value.
        QCOMPARE(Text(w, "LabT3"), QStringLiteral(" .375"));

        Type(w, "Text2", "367.45");
        Type(w, "Text3", Text(w, "LabT22").trimmed());
        Type(w, "Text5", ".375");
        Shot(w, "frmmj_generated_1024");
        Click(w, "Command21", 1);
        QCOMPARE(Text(w, "Label5", 2), QStringLiteral("100"));
        QCOMPARE(State(w), (Buttons{true, false, true}));

        // Submit colours nothing.
        QCOMPARE(BackColor(Find<QLineEdit>(w, "Text2")), QColor(224, 224, 224));

        // A second generate keeps the answers and the last point-table value,
        // and empties the score.
        Click(w, "Command20", 3);
        // This second sheet is drawn outside the script, so its figures are unknown; only what
        // holds for any sheet is checked.
        QCOMPARE(Find<QLineEdit>(w, "Text2")->text(), QStringLiteral("367.45"));
        QCOMPARE(Text(w, "LabT3"), QStringLiteral(" .375"));
        QCOMPARE(Text(w, "Label5", 2), QString());
        QCOMPARE(Text(w, "Labxy", 0), QString());
        QCOMPARE(State(w), (Buttons{false, true, true}));
    }

    void scoreAddsTheTasks_data()
    {
        QTest::addColumn<QString>("triangle");
        QTest::addColumn<QString>("hexagon");  // "=" types the expected value
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QString>("score");
        // Against 367.445 and .375. A right triangle alone earns 20, so in the last row the curve
        // answer 1.1, off by .725, earns the other 20. An empty box counts as 0, off by .375 for
        // the curve, which earns 30.
        QTest::newRow("all wrong") << "366.9" << "1" << "2" << "0";
        QTest::newRow("all empty: 0 is near the small curve area") << "" << "" << "" << "30";
        QTest::newRow("partial, partial, full") << "367" << "+0.3" << ".4" << "75";
        QTest::newRow("full, none, twenty") << "367.44" << "abc" << "1.1" << "40";
    }
    void scoreAddsTheTasks()
    {
        QFETCH(QString, triangle);
        QFETCH(QString, hexagon);
        QFETCH(QString, curve);
        QFETCH(QString, score);
        Frmmj* w = ShowForm<Frmmj>();
        {
            ScriptedRandom script(KnownSheet());
            Click(w, "Command20", 3);
        }
        Type(w, "Text4", "1");
        Click(w, "Command9");
        // A leading + means an offset from the expected area, read from its label: "+0.3" types
        // that area plus 0.3.
        if (hexagon.startsWith('+'))
            hexagon = GeneralText(NumericValue(Text(w, "LabT22")) + NumericValue(hexagon.mid(1)));
        Type(w, "Text2", triangle);
        Type(w, "Text3", hexagon);
        Type(w, "Text5", curve);
        Click(w, "Command21", 1);
        QCOMPARE(Text(w, "Label5", 2), score);
    }

    // Until the points are listed once, task 3 is compared with a number far
    // from any area.
    void taskThreeNeedsThePointTable()
    {
        Frmmj* w = ShowForm<Frmmj>();
        {
            ScriptedRandom script(KnownSheet());
            Click(w, "Command20", 3);
        }
        Type(w, "Text2", "367.445");
        Type(w, "Text3", "0");
        // With the table listed, 0 would lie near .375 and earn 30. The 20 expected here is the
        // triangle's alone.
        Type(w, "Text5", "0");
        Click(w, "Command21", 1);
        QCOMPARE(Text(w, "Label5", 2), QStringLiteral("20"));
    }

    void pointCountIsChecked_data()
    {
        QTest::addColumn<QString>("n");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("nine") << "9";
        QTest::newRow("negative") << "-3";
        QTest::newRow("letters") << "abc";
        QTest::newRow("fraction") << "1.5";
        QTest::newRow("trailing letters") << "3abc";
        QTest::newRow("blank inside") << "1 2";
    }
    void pointCountIsChecked()
    {
        QFETCH(QString, n);
        Frmmj* w = ShowForm<Frmmj>();
        {
            ScriptedRandom script(KnownSheet());
            Click(w, "Command20", 3);
        }
        // A valid count comes first, so there is a table and an area that the refused count must
        // leave untouched. Two inner points make four rows, and cell 7 is the last y.
        Type(w, "Text4", "2");
        Click(w, "Command9");
        const QString expected = Text(w, "LabT3");
        const QString cell = Text(w, "Labxy", 7);
        QVERIFY(!cell.isEmpty());
        MsgRecorder rec;
        Type(w, "Text4", n);
        Click(w, "Command9");
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("没有输入点数 n，或 n 不在有效范围内（0 < n < 9）!!")});
        QCOMPARE(rec.records[0].title, QStringLiteral("Lumidex"));
        QCOMPARE(Text(w, "LabT3"), expected);
        QCOMPARE(Text(w, "Labxy", 7), cell);
    }

    void smallerCountClearsTheTable()
    {
        Frmmj* w = ShowForm<Frmmj>();
        {
            ScriptedRandom script(KnownSheet());
            Click(w, "Command20", 3);
        }
        Type(w, "Text4", "8");
        Click(w, "Command9");
        // Eight inner points, the most allowed, make ten rows and fill cells 0 to 19. One inner
        // point then uses only cells 0 to 5, so the rest must be emptied.
        QCOMPARE(Text(w, "Labxy", 19), QStringLiteral(" 1"));
        Type(w, "Text4", "1");
        Click(w, "Command9");
        for (int i = 6; i < 20; ++i) QCOMPARE(Text(w, "Labxy", i), QString());
    }

    void pointsBeforeAnyGenerate()
    {
        Frmmj* w = ShowForm<Frmmj>();
        Type(w, "Text4", "2");
        Click(w, "Command9");
        // With no curve chosen yet every x is 0, the y cells stay empty and the area is 0.
        QCOMPARE(Text(w, "Labxy", 0), QStringLiteral("0"));
        QCOMPARE(Text(w, "Labxy", 6), QStringLiteral("0"));
        QCOMPARE(Text(w, "Labxy", 1), QString());
        QCOMPARE(Text(w, "LabT3"), QStringLiteral(" 0"));
    }

    void scrollMovesThePage()
    {
        Frmmj* w = ShowForm<Frmmj>();
        w->VScroll1->setValue(1000);
        QCOMPARE(w->Frame1->y(), Tw(120 - 1000));
        // Reaching the end steps the bar back and runs the page further each time.
        w->VScroll1->setValue(22000);
        // Since the bar rests at 21900, setting 22000 again is a new change and adds another 100
        // to the run.
        QCOMPARE(w->VScroll1->value(), 21900);
        QCOMPARE(w->Frame1->y(), Tw(120 - 21900 - 100));
        w->VScroll1->setValue(22000);
        QCOMPARE(w->Frame1->y(), Tw(120 - 21900 - 200));
        w->VScroll1->setValue(500);
        QCOMPARE(w->Frame1->y(), Tw(120 - 500));
        // The run stops growing where its 16-bit offset would overflow.
        for (int i = 0; i < 400; ++i) w->VScroll1->setValue(22000);
        // The run grows by 100 a time, so 400 rounds are more than enough to reach the limit. It
        // stops at 32700 because 32800 would exceed 32767.
        QCOMPARE(w->Frame1->y(), Tw(120 - 21900 - 32700));
    }

    void wheelPagesAfterAClickOnThePage()
    {
        Frmmj* w = ShowForm<Frmmj>();
        QVERIFY(Activate(w));
        QTest::mouseClick(w->Frame1, Qt::LeftButton, {}, QPoint(4, w->Frame1->height() / 3));
        // The click on the page hands the focus to the bar. One wheel notch, 120 units down, then
        // moves it by one page step of 300.
        QVERIFY(w->VScroll1->hasFocus());
        const QPoint at(200, 300);
        QWheelEvent down(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(w->Frame1, &down);
        QCOMPARE(w->VScroll1->value(), 300);
        QCOMPARE(w->Frame1->y(), Tw(120 - 300));
    }

    void labButtonOpensTheLabWindow()
    {
        Frmmj* w = ShowForm<Frmmj>();
        // The lab button is disabled until a sheet has been generated.
        Click(w, "Command20", 3);
        Click(w, "Command30");
        QWidget* lab = LoadedForm(QStringLiteral("Frms1shiyanqu"));
        QVERIFY(lab && lab->isVisible());
        Click(w, "Command30");
        QCOMPARE(LoadedForm(QStringLiteral("Frms1shiyanqu")), lab);
    }

    // A markup slip would show the formula's source on the page.
    void formulasParse()
    {
        Frmmj* w = ShowForm<Frmmj>();
        const QList<FormulaView*> formulas = w->findChildren<FormulaView*>();
        QCOMPARE(formulas.size(), 9);
        for (FormulaView* f : formulas) QVERIFY2(FormulaParses(f->formula()), qPrintable(f->formula()));
    }

    void menuOpensTheSheetByName()
    {
        QWidget* w = ShowFormByName(QStringLiteral("Frmmj"));
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("Frmmj"));
    }

    void screenshots_data() { AddScreenSizes(); }
    void screenshots()
    {
        QFETCH(QSize, screen);
        // Replaces the size set in init() and must come before the window is shown, which takes
        // its size from it.
        SetScreenOverride(screen);
        const QString tag = QString::number(screen.width());
        Frmmj* w = ShowForm<Frmmj>();
        QCOMPARE(w->size(), screen);
        // Nothing of the page shows below the cover.
        QVERIFY(w->Picture2->geometry().bottom() >= w->height() - 1);
        Shot(w, "frmmj_cover_" + tag);
        {
            ScriptedRandom script(KnownSheet());
            Click(w, "Command20", 3);
        }
        Shot(w, "frmmj_generated_" + tag);
        Type(w, "Text2", "367.45");
        Type(w, "Text3", "1037");
        Type(w, "Text4", "4");
        Click(w, "Command9");
        Type(w, "Text5", "0.35");
        Click(w, "Command21", 1);
        Shot(w, "frmmj_marked_" + tag);
        // 21900 is the last position where the bar stays put; 22000 would step it back and run the
        // page further.
        for (int v : {5000, 10000, 15000, 20000, 21900}) {
            w->VScroll1->setValue(v);
            Shot(w, QStringLiteral("frmmj_page%1_").arg(v) + tag);
        }
    }
};

// Q_OBJECT in a .cpp file needs the generated moc code included after the class, or the test does
// not link.
QTEST_MAIN(TestFrmmj)
#include "tst_frmmj.moc"

#include "experiments/markov/frmmaerkefu.h"
#include "experiments/markov/frms7shiyanqu.h"
#include "shell/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "testkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void RegisterMarkovWindows();

using namespace markov;

namespace {

// The right answers to the page as it stands, worked out from its captions.
QStringList Answers(const Exercise& e)
{
    auto v = [&](int i) { return NumericValue(e.labdata[i]); };
    auto matrix = [&](int first) {
        Mat3 m{};
        for (int i = 0; i < 9; ++i) m[i / 3][i % 3] = v(first + i);
        return m;
    };
    QStringList t;
    for (int i = 0; i < kAnswerBoxes; ++i) t << QString();
    t[0] = e.labjd[0];
    t[1] = e.labjd[1];
    const Mat3 pn = Power(matrix(18), int(NumericValue(e.label12)));
    for (int i = 0; i < 3; ++i) t[2 + i] = QString::number(pn[i][0], 'f', 6);
    for (int i = 0; i < 9; ++i) t[5 + i] = QString::number(pn[i / 3][i % 3], 'f', 6);
    t[14] = QStringLiteral("当P的幂的次数很大时，可把幂的任一列作为稳态向量");
    const Vec3 xk = Apply(Power(matrix(27), int(NumericValue(e.label19))), Vec3{v(36), v(37), v(38)});
    for (int i = 0; i < 3; ++i) t[15 + i] = QString::number(xk[i], 'f', 6);
    t[18] = GeneralText(v(39) / 100);
    t[19] = GeneralText(v(41) / 100);
    t[20] = GeneralText(v(40) / 100);
    t[21] = GeneralText(v(42) / 100);
    t[22] = "1";
    t[23] = "0";
    const double a = v(39) / 100, b = v(41) / 100;
    t[24] = QString::number(100 * ((1 - a) * a + (1 - b) * (1 - a)), 'f', 4);  // news->music in two breaks
    const double h = v(43) / 100, s = v(44) / 100, c = v(45) / 100;
    t[25] = GeneralText(h);
    t[26] = GeneralText(1 - s);
    t[27] = GeneralText(1 - h);
    t[28] = GeneralText(s);
    const double tue = (1 - h) * (1 - c) + s * c;
    t[29] = QString::number(100 * tue, 'f', 4);
    t[30] = QString::number(100 * ((1 - h) * (1 - tue) + s * tue), 'f', 4);
    double well = 1;
    for (int k = 0; k < 4; ++k) well = h * well + (1 - s) * (1 - well);
    t[31] = QString::number(well, 'f', 4);
    Mat3 w{};
    w[0][0] = v(46) / 100, w[1][0] = v(47) / 100, w[2][0] = v(48) / 100;
    w[0][1] = v(49) / 100, w[1][1] = v(50) / 100, w[2][1] = 1 - w[0][1] - w[1][1];
    w[0][2] = v(51) / 100, w[1][2] = v(52) / 100, w[2][2] = 1 - w[0][2] - w[1][2];
    for (int i = 0; i < 9; ++i) t[32 + i] = QString::number(w[i / 3][i % 3], 'f', 3);
    const double g = v(53) / 100, m = v(54) / 100;
    t[41] = QString::number(Apply(w, Vec3{g, m, 1 - g - m})[2], 'f', 4);
    const double mm = v(55) / 100, p = v(56) / 100;
    t[42] = QString::number(Apply(Power(w, 5), Vec3{1 - mm - p, mm, p})[0], 'f', 4);
    return t;
}

}  // namespace

class TestFrmmaerkefu : public QObject {
    Q_OBJECT
    Frmmaerkefu* w = nullptr;

    QLineEdit* box(int i) { return Find<QLineEdit>(w, "Text1", i); }
    QLabel* data(int i) { return Find<QLabel>(w, "Labdata", i); }
    QPushButton* button(const char* name) { return Find<QPushButton>(w, name); }
    QString score() { return Find<QLabel>(w, "Label5", 6)->text(); }

    void open(QSize screen)
    {
        SetScreenOverride(screen);
        w = ShowForm<Frmmaerkefu>();
        QVERIFY(Exposed(w));
    }

private slots:
    void initTestCase() { RegisterMarkovWindows(); }
    void init()
    {
        LoginName = QStringLiteral("李四");
        LoginClass = QStringLiteral("数学 2102");
        open(QSize(1024, 768));
    }
    void cleanup()
    {
        for (QWidget* t : QApplication::topLevelWidgets()) t->close();
        Settle();
        SetScreenOverride(QSize());
    }

    void loadState()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("马尔可夫链"));
        QCOMPARE(w->pos(), QPoint(0, 0));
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
        SeedRandom(77);
        button("Command1")->click();
        QVERIFY(!Find<QWidget>(w, "Picture2")->isVisible());
        QVERIFY(!button("Command1")->isEnabled());
        QVERIFY(button("Command2")->isEnabled());
        QVERIFY(button("Command3")->isEnabled());
        QVERIFY(!StartTime.isEmpty());
        const Exercise e = w->pageCaptions();
        for (int i = 0; i < kDataLabels; ++i) QVERIFY(!data(i)->text().isEmpty());
        QVERIFY(!Find<QLabel>(w, "Label1", 12)->text().isEmpty());
        Shot(w, "markov_generated_1024");

        const QStringList answers = Answers(e);
        for (int i = 0; i < kAnswerBoxes; ++i) box(i)->setText(answers[i]);
        button("Command2")->click();
        QCOMPARE(score(), QStringLiteral("90"));
        for (int i = 0; i < kAnswerBoxes; ++i) QCOMPARE(BackColor(box(i)), QColor(0, 255, 0));
        QVERIFY(button("Command1")->isEnabled());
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
        QStringList answers = Answers(w->pageCaptions());
        answers[14] = QStringLiteral("把幂的列作为稳态向量。");  // a full stop is not accepted
        answers[42].clear();
        for (int i = 0; i < kAnswerBoxes; ++i) box(i)->setText(answers[i]);
        button("Command2")->click();
        QCOMPARE(score(), QStringLiteral("80"));
        QCOMPARE(BackColor(box(14)), QColor(255, 0, 0));
        QCOMPARE(BackColor(box(42)), QColor(255, 0, 0));
        QCOMPARE(BackColor(box(41)), QColor(0, 255, 0));
        w->VScroll1->setValue(20000);
        Shot(w, "markov_marked_1024");
    }

    void emptySubmitPaintsEveryBoxRed()
    {
        SeedRandom(9);
        button("Command1")->click();
        button("Command2")->click();
        QCOMPARE(score(), QStringLiteral("0"));
        for (int i = 0; i < kAnswerBoxes; ++i) QCOMPARE(BackColor(box(i)), QColor(255, 0, 0));
    }

    void enterMovesOnExceptInTheLastBox()
    {
        SeedRandom(3);
        button("Command1")->click();
        QVERIFY(Activate(w));
        box(0)->setFocus();
        QTest::keyClick(box(0), Qt::Key_Return);
        QVERIFY(box(1)->hasFocus());
        box(41)->setFocus();
        QTest::keyClick(box(41), Qt::Key_Enter);
        QVERIFY(box(42)->hasFocus());
        QTest::keyClick(box(42), Qt::Key_Return);
        QVERIFY(box(42)->hasFocus());
    }

    void pageScrollsWithTheThinkingQuestionsUnderIt()
    {
        auto* frame4 = Find<QWidget>(w, "Frame4");
        auto* last = Find<QWidget>(w, "FramT", 6);
        w->VScroll1->setValue(1000);
        QCOMPARE(w->Frame1->y(), Tw(800 - 1000));
        const int under = w->Frame1->y() + last->geometry().bottom();
        QVERIFY(frame4->y() > under);
        QVERIFY(frame4->y() < under + Tw(800));
        w->VScroll1->setValue(32767);
        QVERIFY(frame4->y() < w->height());  // the questions come into view at the end
        QCOMPARE(frame4->y() - w->Frame1->y(), w->Frame1->height() - Tw(w->yoffset));
        // The tasks follow one another without overlapping.
        for (int k = 1; k < 7; ++k)
            QVERIFY(Find<QWidget>(w, "FramT", k)->y() > Find<QWidget>(w, "FramT", k - 1)->geometry().bottom());
        QVERIFY(last->geometry().bottom() <= w->Frame1->height());
    }

    void clickOnADataLabelArmsTheWheel()
    {
        SeedRandom(4);
        button("Command1")->click();
        QVERIFY(Activate(w));
        box(0)->setFocus();
        QTest::mouseClick(data(0), Qt::LeftButton);
        QVERIFY(w->VScroll1->hasFocus());
    }

    void labButtonOpensOneLabWindow()
    {
        SeedRandom(2);
        button("Command1")->click();
        button("Command3")->click();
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

    void controlsStayInsideThePage_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void controlsStayInsideThePage()
    {
        QFETCH(QSize, screen);
        w->close();
        Settle();
        open(screen);
        SeedRandom(11);
        w->Command1_Click();
        // No two controls of a task overlap, and none reaches the scroll bar.
        for (int k = 0; k < 7; ++k) {
            QWidget* f = Find<QWidget>(w, "FramT", k);
            QList<QWidget*> controls;
            for (QWidget* c : f->findChildren<QWidget*>())
                if ((qobject_cast<QLabel*>(c) || qobject_cast<QLineEdit*>(c)) && c->isVisibleTo(w)) controls << c;
            for (QWidget* c : controls) {
                const QRect g(c->mapTo(w->Frame1, QPoint(0, 0)), c->size());
                QVERIFY2(g.right() < w->VScroll1->x(), qPrintable(c->objectName()));
            }
            for (int i = 0; i < controls.size(); ++i)
                for (int j = i + 1; j < controls.size(); ++j) {
                    const QRect a(controls[i]->mapTo(f, QPoint(0, 0)), controls[i]->size());
                    const QRect b(controls[j]->mapTo(f, QPoint(0, 0)), controls[j]->size());
                    QVERIFY2(!a.adjusted(1, 1, -1, -1).intersects(b.adjusted(1, 1, -1, -1)),
                             qPrintable(controls[i]->objectName() + " / " + controls[j]->objectName() + " " +
                                        controls[i]->property("text").toString()));
                }
        }
        const QString tag = QStringLiteral("_%1").arg(screen.width());
        const QStringList answers = Answers(w->pageCaptions());
        for (int i = 0; i < kAnswerBoxes; ++i) box(i)->setText(answers[i]);
        w->VScroll1->setValue(0);
        Shot(w, "markov_top" + tag);
        for (int v : {9000, 18000, 27000, 32767}) {
            w->VScroll1->setValue(v);
            Shot(w, QStringLiteral("markov_page%1").arg(v) + tag);
        }
    }
};

QTEST_MAIN(TestFrmmaerkefu)
#include "tst_frmmaerkefu.moc"

/*
 * Checks the windows around the dynamics lab: the reading material, the unit-circle and line
 * pictures of Frms6shiyanqu, and the colour function dyn::UnitVectorColor. Windows are opened
 * directly or through the button of another window. Pictures are then judged by the colour near
 * chosen points or by comparing whole images. The windows are registered once before the first
 * test, and after each row every top-level window is closed and the screen override is cleared.
 */
#include "experiments/dynamics/frms5yuedu.h"
#include "experiments/dynamics/frmtezhenzhi.h"
#include "experiments/dynamics/dynamics_colours.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/readingdoc.h"
#include "shell/twips.h"
#include "testkit.h"

#include <QTest>

void RegisterDynamicsWindows();

// A channel must lead both others by more than 40, so white, grey and black never pass. Dark red
// still does: (55, 0, 0) leads by 55.
static bool Reddish(QColor c) { return c.red() > c.green() + 40 && c.red() > c.blue() + 40; }
static bool Greenish(QColor c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; }
static bool White(QColor c) { return c == QColor(Qt::white); }

class TestFrms5yuedu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterDynamicsWindows(); }
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup()
    {
        // Tests here open one window from another, so every top-level widget is closed instead of
        // a fixed list. Settle comes before the override is cleared, so that the closing is
        // finished first.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        Settle();
        SetScreenOverride(QSize());
    }

    void colours_data()
    {
        QTest::addColumn<int>("t");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("0") << 0 << QColor(255, 0, 0);
        // Red falls by 5 for each unit of t here: 255 - 5 · 40 = 55.
        QTest::newRow("40") << 40 << QColor(55, 0, 0);
        QTest::newRow("50") << 50 << QColor(50, 155, 0);
        QTest::newRow("120") << 120 << QColor(50, 50, 195);
        // Halves round to the even neighbour. Red gains a quarter per unit, giving 82.5 at 130 and
        // 87.5 at 150; rounding halves up would give 83 for the first instead of 82.
        QTest::newRow("130: 82.5 to the even 82") << 130 << QColor(82, 50, 190);
        QTest::newRow("150: 87.5 to 88") << 150 << QColor(88, 50, 180);
        QTest::newRow("200") << 200 << QColor(55, 55, 55);
        QTest::newRow("210") << 210 << QColor(100, 100, 100);
    }
    void colours()
    {
        QFETCH(int, t);
        QFETCH(QColor, colour);
        QCOMPARE(dyn::UnitVectorColor(t), colour);
    }

    void readingWindowFromTheSheet()
    {
        auto* sheet = ShowForm<Frmtezhenzhi>();
        QVERIFY(sheet->Command4->isEnabled());  // before any generate
        QTest::mouseClick(sheet->Command4, Qt::LeftButton);
        QVERIFY(IsFormLoaded<Frms5yuedu>());
        auto* r = LoadForm<Frms5yuedu>();
        QVERIFY(Exposed(r));
        // A second click must bring back the window already open, not a new one.
        sheet->Command4_Click();
        QCOMPARE(LoadForm<Frms5yuedu>(), r);
        QCOMPARE(r->windowTitle(), QStringLiteral("离散动力系统阅读材料"));
        auto* doc = qobject_cast<ReadingDoc*>(r->OLE3);
        QVERIFY(doc);
        QVERIFY(doc->text().contains(QStringLiteral("动力系统与斑点猫头鹰")));
        QVERIFY(doc->text().contains(QStringLiteral("0.94")));
        // There is no scroll bar: the whole document must lie inside the window.
        QVERIFY(r->OLE3->mapTo(r, QPoint(0, r->OLE3->height())).y() <= r->height());
        QCOMPARE(r->Frms5frame->x(), Tw(40));
        Shot(r, "dynamics-reading-1024x768");
        // Closed and settled before the size changes, so the second shot shows a window opened at
        // 1920x1080.
        r->close();
        Settle();
        SetScreenOverride(QSize(1920, 1080));
        Shot(ShowForm<Frms5yuedu>(), "dynamics-reading-1920x1080");
    }

    void unitCircle()
    {
        auto* x = ShowForm<Frmxiangliang>();
        QCOMPARE(x->windowTitle(), QStringLiteral("特征值与特征向量"));
        QTest::mouseClick(x->Command1, Qt::LeftButton);
        QVERIFY(IsFormLoaded<Frms6shiyanqu>());
        auto* w = LoadForm<Frms6shiyanqu>();
        QCOMPARE(w->windowTitle(), QStringLiteral("实验六实验区"));
        // Only the diagonal is typed; the blank boxes count as 0, so the matrix is (2 0; 0 1) and
        // doubles x alone.
        w->Text1[0]->setText("2");
        w->Text1[3]->setText("1");
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // The 30-degree direction (dark red) is stretched sideways in the image.
        QVERIFY(PixelNear(w->Picture1, 0.9 * 866, 0.9 * 500, 2, Reddish));
        QVERIFY(PixelNear(w->Picture2, 0.9 * 1732, 0.9 * 500, 2, Reddish));
        // The place of the unstretched segment must be white, which proves that the second picture
        // shows the image and not a copy.
        QVERIFY(PixelNear(w->Picture2, 0.9 * 866, 0.9 * 500, 2, White));
        // The green 90-degree segment keeps its length.
        QVERIFY(PixelNear(w->Picture2, 0, 900, 2, Greenish));
        // Beyond the length of 1000 there must be no green, so the segment was not stretched.
        QVERIFY(!PixelNear(w->Picture2, 0, 1300, 2, Greenish));
        Shot(w, "dynamics-unitvector");

        for (QLineEdit* t : w->Text1) t->clear();
        w->Command1_Click();
        // The zero matrix: every image shrinks to the origin.
        QVERIFY(PixelNear(w->Picture1, 0.9 * 866, 0.9 * 500, 2, Reddish));
        QVERIFY(!PixelNear(w->Picture2, 0.9 * 866, 0.9 * 500, 2, Reddish));
    }

    void linePointsUnderTheIdentity()
    {
        auto* w = ShowForm<Frms6shiyanqu>();
        const QStringList id{"1", "0", "0", "1"};
        for (int i = 0; i < 4; ++i) w->Text1[i]->setText(id[i]);
        w->Command2_Click();
        // Under the identity each image point equals its original, so both pictures must match
        // pixel for pixel.
        QCOMPARE(w->Picture1->image(), w->Picture2->image());
        // The segment ends at (800, 1200), and (400, 600) is its midpoint. This also rules out two
        // equal but blank pictures.
        QVERIFY(PixelNear(w->Picture1, 400, 600, 2, [](QColor c) { return !White(c); }));  // the segment to (20, 30) x 40
        w->Text1[0]->setText("0.5");
        w->Command2_Click();
        QVERIFY(w->Picture1->image() != w->Picture2->image());
    }

    // A number beyond a double stops either picture with the program's
    // message before anything is drawn: boxes and pictures stay.
    void refusesBeyondADouble_data()
    {
        // button 1 stands for Command1, the unit circle, and 2 for Command2, the line; box counts
        // through a11, a12, a21, a22 from 0.
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("entry");
        QTest::newRow("unit circle, 1e999 in a11") << 1 << 0 << "1e999";
        QTest::newRow("unit circle, 1/1e-400 in a22") << 1 << 3 << "1/1e-400";
        QTest::newRow("line, -1e999 in a21") << 2 << 2 << "-1e999";
        QTest::newRow("line, 1/1e-400 in a12") << 2 << 1 << "1/1e-400";
    }
    void refusesBeyondADouble()
    {
        QFETCH(int, button);
        QFETCH(int, box);
        QFETCH(QString, entry);
        auto* w = ShowForm<Frms6shiyanqu>();
        const QStringList m{"2", "1", "0", "0.5"};
        for (int i = 0; i < 4; ++i) w->Text1[i]->setText(m[i]);
        // A valid drawing first fills both pictures, so a refusal that wiped or redrew either one
        // would show in the comparison below.
        button == 1 ? w->Command1_Click() : w->Command2_Click();
        w->Text1[box]->setText(entry);
        QStringList texts;
        for (QLineEdit* t : w->Text1) texts << t->text();
        const QImage before1 = w->Picture1->image(), before2 = w->Picture2->image();
        MsgRecorder rec;
        button == 1 ? w->Command1_Click() : w->Command2_Click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        QCOMPARE(rec.records.first().kind, MsgKind::Plain);
        QCOMPARE(w->Picture1->image(), before1);
        QCOMPARE(w->Picture2->image(), before2);
        for (int i = 0; i < 4; ++i) QCOMPARE(w->Text1[i]->text(), texts[i]);
    }

    void mdiFrame()
    {
        auto* m = ShowForm<MDIFrmyuedu>();
        QCOMPARE(m->windowTitle(), QStringLiteral("离散动力系统阅读材料"));
        // The frame opens empty: it has the reading window's title but holds no subwindow.
        QVERIFY(m->subWindowList().isEmpty());
    }
};

QTEST_MAIN(TestFrms5yuedu)
#include "tst_frms5yuedu.moc"

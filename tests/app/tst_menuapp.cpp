// The whole program's menu: every button opens its registered window, one
// instance each, rebuilt after closing.
#include "testkit.h"

#include "shell/app/windows.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/frmxdsy.h"
#include "shell/ui/startup.h"

#include <QLabel>
#include <QPushButton>

// Drives the real windows through simulated clicks on the menu. Qt Test runs init and cleanup
// around every data row, so each row starts at 1024 by 768 with the previous row's windows closed.
// The sign-in globals are set once, and the sheet test later compares label texts with them.
class TestMenuApp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SetupApplication(*qApp);
        // Must come before any test, since they all look windows up by their registered names.
        RegisterAllWindows();
        LoginName = QStringLiteral("测试学生");
        LoginClass = QStringLiteral("数学一班");
    }
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup()
    {
        // Closes the menu too, so a failed row leaves no open window for the next row to count.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        Settle();
        SetScreenOverride(QSize());
    }

    void everyTargetIsRegistered()
    {
        // All ten experiments are built in: no menu button falls back to a stand-in sheet.
        for (int i = 0; i < Frmxdsy::kButtons; ++i)
            QVERIFY2(IsFormRegistered(Frmxdsy::TargetForm(i)), qPrintable(Frmxdsy::TargetForm(i)));
        QVERIFY(IsFormRegistered("Frmxdsy"));
        QVERIFY(IsFormRegistered("Frmzhongxjj"));
    }

    void buttonOpensOneWindow_data()
    {
        QTest::addColumn<int>("index");
        // One row per button, tagged with its target, so a failure names the window.
        for (int i = 0; i < Frmxdsy::kButtons; ++i) QTest::newRow(qPrintable(Frmxdsy::TargetForm(i))) << i;
    }
    void buttonOpensOneWindow()
    {
        QFETCH(int, index);
        const QString name = Frmxdsy::TargetForm(index);
        Frmxdsy* menu = ShowForm<Frmxdsy>();
        QTest::mouseClick(menu->Command1[index], Qt::LeftButton);
        // The second click comes before Settle and must not produce a second window; the count
        // below has to stay 1.
        QTest::mouseClick(menu->Command1[index], Qt::LeftButton);
        Settle();
        QList<QWidget*> open = VisibleWindows(name);
        QCOMPARE(open.size(), 1);
        QVERIFY(menu->isVisible());
        // A dynamic property marks this very object. A window merely hidden and shown again would
        // still carry it, while a rebuilt one returns an invalid QVariant in the last check.
        open[0]->setProperty("seen", true);
        open[0]->close();
        Settle();
        QVERIFY(VisibleWindows(name).isEmpty());
        QTest::mouseClick(menu->Command1[index], Qt::LeftButton);
        Settle();
        open = VisibleWindows(name);
        QCOMPARE(open.size(), 1);
        QVERIFY(!open[0]->property("seen").isValid());
    }

    void readingAndTaskSheets_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("screen");
        const QSize small(1024, 768), large(1920, 1080);
        // The number is the button index that picks the window; the row tag is only a label.
        QTest::newRow("Frmshiyan77") << 6 << QStringLiteral("矩阵在计算机图形学中的应用") << small;
        QTest::newRow("frmqxxz") << 7 << QStringLiteral("二次曲线几何性质的研究") << small;
        QTest::newRow("Frmtj") << 8 << QStringLiteral("空间立体体积的研究") << small;
        QTest::newRow("timu10") << 9 << QStringLiteral("实验十 三维图形变换") << small;
        QTest::newRow("Frmshiyan77 large") << 6 << QStringLiteral("矩阵在计算机图形学中的应用") << large;
        QTest::newRow("timu10 large") << 9 << QStringLiteral("实验十 三维图形变换") << large;
    }
    void readingAndTaskSheets()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QSize, screen);
        // Replaces the size set by init, and must precede opening the windows because the sheet is
        // measured against it.
        SetScreenOverride(screen);
        Frmxdsy* menu = ShowForm<Frmxdsy>();
        QTest::mouseClick(menu->Command1[index], Qt::LeftButton);
        Settle();
        QWidget* sheet = LoadedForm(Frmxdsy::TargetForm(index));
        QVERIFY(sheet);
        QCOMPARE(sheet->windowTitle(), caption);
        QCOMPARE(sheet->pos(), QPoint(0, 0));
        // The width must match exactly, the height is only bounded: on 1920 by 1080 the sheet is
        // 1920 wide and at most 1080 high.
        QCOMPARE(sheet->width(), screen.width());
        QVERIFY(sheet->height() <= screen.height());
        auto* name = Find<QLabel>(sheet, "LblName");
        auto* klass = Find<QLabel>(sheet, "LblClass");
        QVERIFY(name && klass);
        QCOMPARE(name->text(), LoginName);
        QCOMPARE(klass->text(), LoginClass);
        QVERIFY(Find<QWidget>(sheet, "Picture2")->isVisible());
        QVERIFY(Exposed(sheet));
        // The size in the picture's name, such as 1920x1080, keeps the small and large rows of one
        // sheet apart.
        Shot(sheet, QStringLiteral("%1-%2x%3").arg(Frmxdsy::TargetForm(index)).arg(screen.width()).arg(screen.height()));
    }
};

QTEST_MAIN(TestMenuApp)
#include "tst_menuapp.moc"

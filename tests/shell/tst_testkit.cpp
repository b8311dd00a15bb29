// The shared GUI-test helpers of testkit.h.
#include "testkit.h"

namespace {
struct First : QWidget {
    First() { setObjectName(QStringLiteral("First")); }
};
struct Second : QWidget {};
}  // namespace

class TestTestkit : public QObject {
    Q_OBJECT
private slots:
    // Closing leaves no form loaded, loads none that was not, and gives the
    // real screen back, whichever of the forms were open.
    void closeForms_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::newRow("none open") << false << false;
        QTest::newRow("the first only") << true << false;
        QTest::newRow("the second only") << false << true;
        QTest::newRow("both") << true << true;
    }
    void closeForms()
    {
        QFETCH(bool, first);
        QFETCH(bool, second);
        const QSize real = ScreenPx();
        SheetTestInit(QStringLiteral("张三"), QStringLiteral("数学1班"));
        QCOMPARE(ScreenPx(), QSize(1024, 768));
        QCOMPARE(LoginName, QStringLiteral("张三"));
        QCOMPARE(LoginClass, QStringLiteral("数学1班"));
        if (first) QVERIFY(OpenForm<First>()->isVisible());
        if (second) QVERIFY(OpenForm<Second>()->isVisible());
        CloseForms<First, Second>();
        QVERIFY(!IsFormLoaded<First>());
        QVERIFY(!IsFormLoaded<Second>());
        QCOMPARE(ScreenPx(), real);
    }


    // A reopened form is a fresh instance, the only one shown, on the screen asked for.
    void reopenOnScreen_data() { AddScreenSizes(); }
    void reopenOnScreen()
    {
        QFETCH(QSize, screen);
        First* old = OpenForm<First>();
        old->setProperty("seen", true);
        QCOMPARE(VisibleWindows(QStringLiteral("First")).size(), 1);
        First* w = ReopenOnScreen<First>(old, screen);
        QCOMPARE(ScreenPx(), screen);
        const QList<QWidget*> shown = VisibleWindows(QStringLiteral("First"));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0], w);
        QVERIFY(!w->property("seen").isValid());
        CloseForms<First>();
        QVERIFY(VisibleWindows(QStringLiteral("First")).isEmpty());
    }
};

QTEST_MAIN(TestTestkit)
#include "tst_testkit.moc"

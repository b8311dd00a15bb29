#include "shell/twips.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"

#include <QApplication>
#include <QTest>

class Probe : public QWidget {
public:
    Probe() { SetControlName(this, QStringLiteral("Probe")); }
};

class TestKit : public QObject {
    Q_OBJECT
private slots:
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup() { SetScreenOverride(QSize()); }

    void twips_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("px");
        QTest::newRow("one inch") << 1440.0 << 96;
        QTest::newRow("button width") << 5875.0 << 392;
        QTest::newRow("fifteen") << 15.0 << 1;
        QTest::newRow("negative") << -300.0 << -20;
    }
    void twips()
    {
        QFETCH(double, twips);
        QFETCH(int, px);
        QCOMPARE(Tw(twips), px);
    }
    void screenInTwips()
    {
        QCOMPARE(ScreenWidthTw(), 15360.0);
        QCOMPARE(ScreenHeightTw(), 11520.0);
    }
    void tallWindowIsHeldToScreen()
    {
        QWidget w;
        SetWindowRectTw(&w, 0, 0, ScreenWidthTw(), 2 * ScreenHeightTw());
        QCOMPARE(w.height(), 768);
        QCOMPARE(w.width(), 1024);
    }
    void controlNames()
    {
        QCOMPARE(ControlName("Command1", 3), QStringLiteral("Command1(3)"));
        QCOMPARE(ControlName("Label1"), QStringLiteral("Label1"));
    }
    void oneInstanceRebuiltAfterClose()
    {
        Probe* a = ShowForm<Probe>();
        QCOMPARE(ShowForm<Probe>(), a);
        QVERIFY(IsFormLoaded<Probe>());
        a->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!IsFormLoaded<Probe>());
        Probe* b = ShowForm<Probe>();
        QVERIFY(b);
        b->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void messagesAreRecorded()
    {
        MsgRecorder rec(MsgAnswer::No);
        MsgBox(QStringLiteral("输入有误"));
        QCOMPARE(MsgBoxEx("删除?", "删除数据", MsgKind::Question), MsgAnswer::No);
        QCOMPARE(rec.records.size(), 2);
        QCOMPARE(rec.records[0].title, QStringLiteral("Lumidex"));
        QCOMPARE(rec.records[0].kind, MsgKind::Plain);
        QCOMPARE(rec.records[1].title, QStringLiteral("删除数据"));
    }
};

QTEST_MAIN(TestKit)
#include "tst_kit.moc"

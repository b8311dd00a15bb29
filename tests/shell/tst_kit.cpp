#include "shell/twips.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/picturebox.h"
#include "shell/ui/sheetkit.h"
#include "shell/session.h"

#include <QApplication>
#include <QTest>
#include <cmath>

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
    // A window placed by twips stays on the screen: its position gives way
    // where the size alone would leave part of it off the edge.
    void placedWindowStaysOnScreen_data()
    {
        QTest::addColumn<QRectF>("twips");
        QTest::addColumn<QRect>("px");
        QTest::newRow("fits as placed") << QRectF(1200, 600, 12000, 9000) << QRect(80, 40, 800, 600);
        QTest::newRow("runs past the right edge") << QRectF(1200, 600, 14300, 10000) << QRect(71, 40, 953, 667);
        QTest::newRow("runs past the bottom") << QRectF(0, 6000, 9000, 9000) << QRect(0, 168, 600, 600);
        QTest::newRow("screen-sized, offset") << QRectF(40, 40, 15360, 11520) << QRect(0, 0, 1024, 768);
        QTest::newRow("larger than the screen") << QRectF(300, 300, 20000, 20000) << QRect(0, 0, 1024, 768);
        QTest::newRow("negative position") << QRectF(-600, -300, 3000, 3000) << QRect(0, 0, 200, 200);
    }
    void placedWindowStaysOnScreen()
    {
        QFETCH(QRectF, twips);
        QFETCH(QRect, px);
        QWidget w;
        SetWindowRectTw(&w, twips.left(), twips.top(), twips.width(), twips.height());
        QCOMPARE(QRect(w.pos(), w.size()), px);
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
    // A point lands on the pixel its scaled position falls in, in full colour.
    void pictureScale_data()
    {
        QTest::addColumn<QRectF>("scale");  // (x1, y1) - (x2, y2) as left, top, right, bottom
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("pixels") << QRectF() << QPointF(10, 20) << QPoint(10, 20);
        QTest::newRow("y up, origin low left") << QRectF(QPointF(0, 10), QPointF(10, 0)) << QPointF(1.05, 1.05)
                                               << QPoint(10, 89);
        QTest::newRow("y up, centred origin") << QRectF(QPointF(-5, 5), QPointF(5, -5)) << QPointF(0.05, 0.05)
                                              << QPoint(50, 49);
        QTest::newRow("x right to left") << QRectF(QPointF(10, 0), QPointF(0, 10)) << QPointF(2.05, 3.05)
                                         << QPoint(79, 30);
    }
    void pictureScale()
    {
        QFETCH(QRectF, scale);
        QFETCH(QPointF, point);
        QFETCH(QPoint, pixel);
        PictureBox pb;
        pb.resize(100, 100);
        if (!scale.isNull()) pb.setScale(scale.left(), scale.top(), scale.right(), scale.bottom());
        pb.pset(point.x(), point.y(), Qt::black);
        QCOMPARE(pb.image().pixelColor(pixel), QColor(Qt::black));
        QCOMPARE(pb.current(), point);
        // Only that pixel.
        int dark = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) dark += pb.image().pixelColor(x, y) != QColor(Qt::white);
        QCOMPARE(dark, 1);
    }

    void pictureOffScaleAndNaNPointsAreIgnored()
    {
        PictureBox pb;
        pb.resize(50, 50);
        pb.setScale(0, 10, 10, 0);
        pb.cls();
        const QImage before = pb.image();
        for (double v : {-1.0, 10.5, 1e300, -1e300, std::nan("")}) {
            pb.pset(v, 5);
            pb.pset(5, v);
        }
        QCOMPARE(pb.image(), before);
    }

    void pictureDrawingStaysUntilCleared()
    {
        PictureBox pb;
        pb.resize(100, 100);
        pb.setScale(0, 10, 10, 0);
        pb.setDrawWidth(3);
        pb.line(0, 5, 10, 5, Qt::red);
        pb.circle(5, 5, 2, Qt::blue);
        QCOMPARE(pb.image().pixelColor(20, 50), QColor(Qt::red));
        QCOMPARE(pb.image().pixelColor(70, 50).blue(), 255);  // radius 2 x-units = 20 px
        pb.resize(150, 150);
        QCOMPARE(pb.image().pixelColor(20, 50), QColor(Qt::red));
        pb.cls();
        QCOMPARE(pb.image().pixelColor(20, 50), QColor(Qt::white));
        QCOMPARE(pb.current(), QPointF(0, 10));
        pb.line(0, 5, 10, 5, Qt::red);
        pb.setBackColor(QColor(224, 224, 224));
        QCOMPARE(pb.image().pixelColor(20, 50), QColor(224, 224, 224));
    }

    void headerLoginLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("klass");
        QTest::newRow("signed in") << QStringLiteral("测试学生") << QStringLiteral("数学一班");
        QTest::newRow("nobody signed in") << QString() << QString();
    }
    void headerLoginLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, klass);
        LoginName = name;
        LoginClass = klass;
        QWidget header;
        QLabel* n = PlaceLoginLabel(&header, QStringLiteral("LblName"), 4680, 310, 1935);
        QLabel* c = PlaceLoginLabel(&header, QStringLiteral("LblClass"), 1680, 310, 1935, 495);
        QCOMPARE(n->objectName(), QStringLiteral("LblName"));
        QCOMPARE(n->geometry(), QRect(Tw(4680), Tw(310), Tw(1935), Tw(375)));
        QCOMPARE(c->geometry(), QRect(Tw(1680), Tw(310), Tw(1935), Tw(495)));
        QCOMPARE(n->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(n->text().isEmpty());
        ShowLogin(n, c);
        QCOMPARE(n->text(), name);
        QCOMPARE(c->text(), klass);
        LoginName.clear();
        LoginClass.clear();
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

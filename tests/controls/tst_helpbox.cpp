// The help box: collapse and expand, the event, layout, saved properties.
#include <QtTest>

#include "controls/helpbox.h"
#include "shell/twips.h"
#include "shell/ui/sheetkit.h"
#include "testkit.h"

#include <QLabel>

// Drives a help box through clicks, resizes, property bags and hand-made mouse events, and checks
// the state it reports against the geometry of its child widgets. Sizes are set in twips; Tw turns
// them into the pixels Qt reports, while the expanded size and the border lines are compared in
// twips directly. Each test builds its own box, so none depends on another having run.
class TstHelpBox : public QObject {
    Q_OBJECT
private slots:
    void collapseAndExpand()
    {
        HelpBox box;
        SetGeometryTw(&box, 0, 0, 4695, 3495);
        const QSize expanded = box.size();
        QSignalSpy spy(&box, &HelpBox::StateChanged);
        QCOMPARE(box.FlatButton1()->NormalPicture().size(), QSize(21, 18));

        box.FlatButton1_Click();
        QCOMPARE(box.Style(), 0);
        // The collapsed size is fixed and doesn't derive from the expanded one, which the box has
        // to remember for the next click.
        QCOMPARE(box.size(), QSize(Tw(1575), Tw(495)));
        QCOMPARE(box.ExpandedWidth(), 4695);
        QCOMPARE(box.ExpandedHeight(), 3495);
        QCOMPARE(box.FlatButton1()->NormalPicture().size(), QSize(21, 17));
        QCOMPARE(box.FlatButton1()->HoverPicture().size(), QSize(21, 17));
        QCOMPARE(spy.count(), 1);
        // Collapsed: the title and the button stay visible.
        QVERIFY(box.FlatButton1()->geometry().right() < box.width());
        // The button's right edge stays 100 twips inside the box's, so its x follows from the
        // collapsed width of 1575.
        QCOMPARE(box.FlatButton1()->x(), Tw(1575 - WidthTw(box.FlatButton1()) - 100));

        box.FlatButton1_Click();
        QCOMPARE(box.Style(), 1);
        QCOMPARE(box.size(), expanded);
        QCOMPARE(box.FlatButton1()->NormalPicture().size(), QSize(21, 18));
        QCOMPARE(box.Line(4), QLine(4695, 0, 4695, 3495));
        // Leaves 240 twips beside the text: 4695 - 240 = 4455 wide, starting at 120, so 120 remain
        // on the right.
        QCOMPARE(box.lblText()->width(), Tw(4695 - 240));
        QCOMPARE(spy.count(), 2);
    }

    void resizingWhileCollapsedMovesOnlyTheButton()
    {
        HelpBox box;
        SetGeometryTw(&box, 0, 0, 4695, 3495);
        box.show();
        // Qt holds back a hidden widget's resize events until it is shown, so the box must be on
        // screen for the later resize to reach it at once.
        QVERIFY(Exposed(&box));
        box.FlatButton1_Click();
        // Taken after the collapse, so the comparisons below cover the resize alone.
        const QLine right = box.Line(4);
        const QRect text = box.lblText()->geometry();
        SetGeometryTw(&box, 0, 0, 3000, 900);
        QCOMPARE(box.Line(4), right);
        QCOMPARE(box.lblText()->geometry(), text);
        QCOMPARE(box.FlatButton1()->x(), Tw(3000 - WidthTw(box.FlatButton1()) - 100));
    }

    void otherStylesOnlyRaiseTheEvent()
    {
        HelpBox box;
        const QSize before = box.size();
        // 5 is neither collapsed (0) nor expanded (1), so a click has no state to switch to.
        box.setStyle(5);
        QSignalSpy spy(&box, &HelpBox::StateChanged);
        box.FlatButton1_Click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(box.size(), before);
        QCOMPARE(box.Style(), 5);
        // Style set to 0 from outside: expanding keeps the present size.
        box.setStyle(0);
        box.FlatButton1_Click();
        QCOMPARE(box.size(), before);
        QCOMPARE(box.Style(), 1);
    }

    void savedProperties_data()
    {
        QTest::addColumn<QVariantMap>("bag");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("as written") << QVariantMap{{"title", "帮助"}, {"text", "第一行"}} << "帮助" << "第一行";
        QTest::newRow("empty design") << QVariantMap{} << "帮助" << "";
        // Keys are matched whatever their case when read, yet written back in lower case, which
        // the case-sensitive QVariantMap lookups below rely on.
        QTest::newRow("other case") << QVariantMap{{"TITLE", "提示"}, {"Text", "x"}} << "提示" << "x";
    }
    void savedProperties()
    {
        QFETCH(QVariantMap, bag);
        QFETCH(QString, title);
        QFETCH(QString, text);
        HelpBox box;
        box.ReadProperties(bag);
        QCOMPARE(box.Title(), title);
        QCOMPARE(box.Text(), text);
        QCOMPARE(box.lblTitle()->text(), title);
        const QVariantMap written = box.WriteProperties();
        QCOMPARE(written.value("title").toString(), title);
        QCOMPARE(written.value("text").toString(), text);
    }

    void textKeepsItsLinesAndFits()
    {
        HelpBox box;
        SetGeometryTw(&box, 0, 0, 4695, 3495);
        const QString t = QStringLiteral("★一\r\n\r\n★二\r\n\r\n★三");
        box.setText(t);
        QCOMPARE(box.Text(), t);
        QCOMPARE(box.lblText()->pos(), QPoint(Tw(120), Tw(480)));
        // heightForWidth gives the height the wrapped text needs at the label's present width.
        QVERIFY(box.lblText()->heightForWidth(box.lblText()->width()) <= box.lblText()->height());
    }

    void movingOffTheButtonOntoTheText()
    {
        HelpBox box;
        SetGeometryTw(&box, 0, 0, 4695, 3495);
        box.show();
        QVERIFY(Exposed(&box));
        box.FlatButton1()->setStyle(1);
        auto moveOver = [](QWidget* w) {
            QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            // sendEvent delivers before it returns, so the button's style can be checked without
            // running the event loop.
            QApplication::sendEvent(w, &e);
        };
        // Moving over the title leaves the button's style at 1; the text label resets it to 0.
        moveOver(box.lblTitle());
        QCOMPARE(box.FlatButton1()->Style(), 1);
        moveOver(box.lblText());
        QCOMPARE(box.FlatButton1()->Style(), 0);
    }
};

QTEST_MAIN(TstHelpBox)
#include "tst_helpbox.moc"

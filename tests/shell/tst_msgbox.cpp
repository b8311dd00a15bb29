// The shared message box, shown for real: its answers, and a window that goes
// while one of its boxes is open (the box closes, refusing; the window is not
// deleted under the handler that asked, and shows no box after it).
#include "shell/ui/msgbox.h"
#include "testkit.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

Q_DECLARE_METATYPE(MsgKind)
Q_DECLARE_METATYPE(MsgAnswer)

class TestMsgBox : public QObject {
    Q_OBJECT

    // A top-level window on screen, for boxes to belong to; where asked, one
    // that deletes itself when closed, as the program's windows do.
    static QWidget* ShownWindow(bool deletesOnClose = false)
    {
        auto* w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose, deletesOnClose);
        w->resize(300, 200);
        w->show();
        ExpectOnScreen(w);
        return w;
    }

private slots:
    // What the user does in a real box, and what the caller is told.
    void answers_data()
    {
        QTest::addColumn<MsgKind>("kind");
        QTest::addColumn<QString>("action");  // a button's text, or a key
        QTest::addColumn<MsgAnswer>("expected");
        QTest::newRow("plain, OK") << MsgKind::Plain << "ok" << MsgAnswer::Ok;
        QTest::newRow("information, Enter") << MsgKind::Information << "enter" << MsgAnswer::Ok;
        QTest::newRow("question, Yes") << MsgKind::Question << "yes" << MsgAnswer::Yes;
        QTest::newRow("question, No") << MsgKind::Question << "no" << MsgAnswer::No;
        QTest::newRow("question, Escape") << MsgKind::Question << "escape" << MsgAnswer::No;
        QTest::newRow("question, Enter takes Yes") << MsgKind::Question << "enter" << MsgAnswer::Yes;
    }
    void answers()
    {
        QFETCH(MsgKind, kind);
        QFETCH(QString, action);
        QFETCH(MsgAnswer, expected);
        std::unique_ptr<QWidget> window(ShownWindow());
        ModalWatchdog dog;
        MsgRecorder rec;
        bool modal = false;
        QString title;
        rec.whileOpen = [&](QMessageBox* box) {
            modal = box->isVisible() && QApplication::activeModalWidget() == box;
            title = box->windowTitle();
            if (action == "ok") box->button(QMessageBox::Ok)->click();
            if (action == "yes") box->button(QMessageBox::Yes)->click();
            if (action == "no") box->button(QMessageBox::No)->click();
            if (action == "escape") QTest::keyClick(box, Qt::Key_Escape);
            if (action == "enter") QTest::keyClick(box, Qt::Key_Return);
        };
        QCOMPARE(MsgBoxEx("问一下", "标题", kind, window.get()), expected);
        QVERIFY(!dog.fired);
        QVERIFY(modal);
        QCOMPARE(title, QString("标题"));
        QCOMPARE(rec.texts(), QStringList{"问一下"});
        // The box goes with its answer; the window stays.
        QVERIFY(window->findChildren<QMessageBox*>().isEmpty());
    }

    // The box's window goes while the box is open, from a queued call: the
    // box closes with a refusing answer, and the window, when its delete was
    // deferred, is still there for the caller until the caller has returned.
    void windowGoes_data()
    {
        QTest::addColumn<MsgKind>("kind");
        QTest::addColumn<GoneBy>("end");
        QTest::addColumn<bool>("parentIsChild");  // the box's parent is a control of the window
        QTest::addColumn<MsgAnswer>("expected");
        QTest::newRow("plain, deferred delete") << MsgKind::Plain << GoneBy::DeferredDelete << false << MsgAnswer::Ok;
        QTest::newRow("question, deferred delete") << MsgKind::Question << GoneBy::DeferredDelete << false
                                                   << MsgAnswer::No;
        QTest::newRow("question, closed, delete on close") << MsgKind::Question << GoneBy::Close << false
                                                           << MsgAnswer::No;
        QTest::newRow("question over a control, deferred delete") << MsgKind::Question << GoneBy::DeferredDelete
                                                                  << true << MsgAnswer::No;
        QTest::newRow("warning, deleted outright") << MsgKind::Warning << GoneBy::DeleteOutright << false
                                                   << MsgAnswer::Ok;
        QTest::newRow("question over a control, deleted outright") << MsgKind::Question << GoneBy::DeleteOutright
                                                                   << true << MsgAnswer::No;
    }
    void windowGoes()
    {
        QFETCH(MsgKind, kind);
        QFETCH(GoneBy, end);
        QFETCH(bool, parentIsChild);
        QFETCH(MsgAnswer, expected);
        QWidget* window = ShownWindow(true);
        auto* control = new QWidget(window);
        QPointer<QWidget> alive(window);
        ModalWatchdog dog;
        MsgRecorder rec;
        QPointer<QMessageBox> shown;
        rec.whileOpen = [&](QMessageBox* box) {
            shown = box;
            GoLater(window, end);
        };
        QWidget* parent = parentIsChild ? control : window;
        QCOMPARE(MsgBoxEx("窗口要走了", QString(), kind, parent), expected);
        QVERIFY(!dog.fired);
        QCOMPARE(rec.records.size(), 1);
        QVERIFY(!shown);
        QCOMPARE(alive.isNull(), end == GoneBy::DeleteOutright);
        Settle();
        QVERIFY(alive.isNull());
    }

    // The caller learns whether it may go on.
    void aliveTellsTheCaller_data()
    {
        QTest::addColumn<bool>("windowGoes");
        QTest::newRow("answered") << false;
        QTest::newRow("window deleted while open") << true;
    }
    void aliveTellsTheCaller()
    {
        QFETCH(bool, windowGoes);
        QWidget* window = ShownWindow();
        QPointer<QWidget> alive(window);
        ModalWatchdog dog;
        MsgRecorder rec;
        rec.whileOpen = [&](QMessageBox* box) {
            if (windowGoes) window->deleteLater();
            else box->button(QMessageBox::Ok)->click();
        };
        QCOMPARE(MsgBoxAlive("说一句", window), !windowGoes);
        QVERIFY(!dog.fired);
        Settle();
        QCOMPARE(alive.isNull(), windowGoes);
        delete alive.data();
    }

    // Boxes stacked over one window (a second one opened from inside the
    // first): the window's delete closes the inner box, then the outer one,
    // and the window goes only after both callers have returned.
    void stackedBoxes()
    {
        QWidget* window = ShownWindow();
        QPointer<QWidget> alive(window);
        ModalWatchdog dog;
        MsgRecorder rec;
        QStringList steps;
        rec.whileOpen = [&](QMessageBox* box) {
            if (box->text() == "外") {
                const bool innerAlive = MsgBoxAlive("内", window);
                steps << (innerAlive ? "inner answered" : "inner refused");
                steps << (alive ? "window kept under the outer box" : "window deleted under the outer box");
            } else {
                GoLater(window, GoneBy::DeferredDelete);
            }
        };
        const bool outerAlive = MsgBoxAlive("外", window);
        steps << (outerAlive ? "outer answered" : "outer refused");
        steps << (alive ? "window kept until the caller returns" : "window deleted under the caller");
        QVERIFY(!dog.fired);
        QCOMPARE(steps, (QStringList{"inner refused", "window kept under the outer box", "outer refused",
                                     "window kept until the caller returns"}));
        Settle();
        QVERIFY(alive.isNull());
    }

    // A window told to go while a box of its handler is open shows nothing
    // more: what a handler of it asks for next, on the next key of the same
    // input or from a loop deeper than the one its delete waits for, is
    // refused at once, and the window goes once the handler has returned.
    void nothingShownAfterGoing_data()
    {
        QTest::addColumn<GoneBy>("end");
        QTest::addColumn<QString>("next");  // what the second key asks for
        QTest::newRow("deferred delete, box") << GoneBy::DeferredDelete << "box";
        QTest::newRow("closed, box") << GoneBy::Close << "box";
        QTest::newRow("deferred delete, box from a deeper loop") << GoneBy::DeferredDelete << "deeper box";
        QTest::newRow("closed, dialog") << GoneBy::Close << "dialog";
    }
    void nothingShownAfterGoing()
    {
        QFETCH(GoneBy, end);
        QFETCH(QString, next);
        QWidget* window = ShownWindow(true);
        auto* edit = new QLineEdit(window);
        QPointer<QWidget> alive(window);
        ModalWatchdog dog;
        MsgRecorder rec;
        GoOnFirstBox(rec, window, end);
        QStringList steps;
        auto second = [&] {
            if (next != "dialog") {
                steps << (MsgBoxAlive("第二个", edit) ? "second answered" : "second refused");
                return;
            }
            auto* dialog = new QDialog(window);
            QPointer<QDialog> dialogAlive(dialog);
            QTimer::singleShot(0, dialog, &QDialog::accept);  // shown: accepted at once
            bool gone = false;
            const int r = RunDialog(dialog, &gone);
            steps << (r == QDialog::Rejected && gone ? "dialog refused" : "dialog ran");
            steps << (dialogAlive ? "dialog kept" : "dialog deleted");
        };
        int keys = 0;
        connect(edit, &QLineEdit::textChanged, edit, [&] {
            if (++keys == 1) {
                steps << (MsgBoxAlive("第一个", edit) ? "first answered" : "first refused");
                return;
            }
            if (next == "deeper box") FromEventLoop(second);
            else second();
            steps << (alive ? "window kept under the handler" : "window deleted under the handler");
        });
        FromEventLoop([&] { QTest::keyClicks(edit, "ab"); });
        QVERIFY(!dog.fired);
        QStringList expected{"first refused"};
        if (next == "dialog") expected << "dialog refused" << "dialog deleted";
        else expected << "second refused";
        expected << "window kept under the handler";
        QCOMPARE(steps, expected);
        QCOMPARE(rec.texts(), QStringList{"第一个"});
        QVERIFY(!alive.isNull());
        Settle();
        QVERIFY(alive.isNull());
    }

    // Any dialog run in a nested loop, by the same rules.
    void dialogRuns_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("gone");
        QTest::newRow("accepted") << "accept" << int(QDialog::Accepted) << false;
        QTest::newRow("hidden by code") << "hide" << int(QDialog::Rejected) << false;
        QTest::newRow("its window deleted later") << "deleteLater" << int(QDialog::Rejected) << true;
    }
    void dialogRuns()
    {
        QFETCH(QString, how);
        QFETCH(int, expected);
        QFETCH(bool, gone);
        QWidget* window = ShownWindow();
        QPointer<QWidget> alive(window);
        ModalWatchdog dog;
        auto* dialog = new QDialog(window);
        QPointer<QDialog> dialogAlive(dialog);
        QTimer::singleShot(0, dialog, [=] {
            if (how == "accept") dialog->accept();
            if (how == "hide") dialog->hide();
            if (how == "deleteLater") window->deleteLater();
        });
        bool windowGone = !gone;
        QCOMPARE(RunDialog(dialog, &windowGone), expected);
        QCOMPARE(windowGone, gone);
        QVERIFY(!dog.fired);
        QVERIFY(dialogAlive.isNull());
        Settle();
        QCOMPARE(alive.isNull(), gone);
        delete alive.data();
    }

    // What a window says while it is built waits until it is on screen.
    void whenOnScreen_data()
    {
        QTest::addColumn<bool>("shownFirst");
        QTest::addColumn<bool>("deletedBeforeShown");
        QTest::newRow("already on screen") << true << false;
        QTest::newRow("shown afterwards") << false << false;
        QTest::newRow("deleted before it was shown") << false << true;
    }
    void whenOnScreen()
    {
        QFETCH(bool, shownFirst);
        QFETCH(bool, deletedBeforeShown);
        auto* window = new QWidget;
        auto* control = new QWidget(window);
        if (shownFirst) {
            window->show();
            QVERIFY(Exposed(window));
        }
        int runs = 0;
        bool exposedThen = false;
        WhenOnScreen(control, [&] {
            ++runs;
            exposedThen = window->windowHandle() && window->windowHandle()->isExposed();
        });
        QCOMPARE(runs, 0);  // never from inside the call
        Settle();
        if (!shownFirst) {
            QCOMPARE(runs, 0);
            if (deletedBeforeShown) {
                delete window;
                Settle();
                QCOMPARE(runs, 0);
                return;
            }
            window->show();
        }
        QTRY_COMPARE_WITH_TIMEOUT(runs, 1, kSlowMs);
        QVERIFY(exposedThen);
        Settle();
        QCOMPARE(runs, 1);
        delete window;
    }
};

QTEST_MAIN(TestMsgBox)
#include "tst_msgbox.moc"

// The shared rule for text boxes: a box the student is not editing shows the
// start of its text (sign and leading digits), whoever filled it; a text too
// long for its box is the box's tool tip. Shown through the form loader,
// which puts the rule in force, on a small window of three boxes.
#include "shell/ui/boxstart.h"

#include "testkit.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

namespace {

// Much longer than the boxes below at any type size the test machine has.
const QString kLong = QStringLiteral("-0.000001234567891");
const QString kShort = QStringLiteral("-1.5");

class BoxWindow : public QWidget {
public:
    BoxWindow()
    {
        setObjectName(QStringLiteral("BoxWindow"));
        QFont f = font();
        f.setPointSizeF(12);
        setFont(f);
        auto box = [this](int top) {
            auto* b = new QLineEdit(this);
            b->setGeometry(10, top, 70, 26);
            b->setAlignment(Qt::AlignCenter);
            return b;
        };
        edited = box(10);
        other = box(50);
        // Filled while the window is built, before it is ever shown.
        early = box(90);
        early->setText(kLong);
        button = new QPushButton(QStringLiteral("OK"), this);
        button->setGeometry(100, 10, 60, 26);
        resize(200, 130);
    }
    QLineEdit* edited;
    QLineEdit* other;
    QLineEdit* early;
    QPushButton* button;
};

// A plain second window to bring to the front.
class FrontWindow : public QWidget {
public:
    FrontWindow()
    {
        setObjectName(QStringLiteral("FrontWindow"));
        resize(120, 60);
    }
};

// How the focus leaves the box.
enum class Leave { Tab, Backtab, ClickButton, OtherBox, ClearFocus };

}  // namespace

Q_DECLARE_METATYPE(Leave)

class TestBoxStart : public QObject {
    Q_OBJECT

    BoxWindow* w = nullptr;

    // Types text into the box as the student does, with the focus in it.
    void type(QLineEdit* box, const QString& text)
    {
        box->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), kSlowMs);
        box->selectAll();
        QTest::keyClicks(box, text);
    }

private slots:
    void init()
    {
        w = OpenForm<BoxWindow>();
        QVERIFY(w);
        QVERIFY(Activate(w));
    }
    void cleanup()
    {
        QToolTip::hideText();
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::text().isEmpty(), kSlowMs);
        CloseForms<FrontWindow, BoxWindow>();
    }

    void leavingShowsTheStart_data()
    {
        QTest::addColumn<Leave>("leave");
        QTest::newRow("Tab") << Leave::Tab;
        QTest::newRow("Shift+Tab") << Leave::Backtab;
        QTest::newRow("click on a button") << Leave::ClickButton;
        QTest::newRow("window moves the focus") << Leave::OtherBox;
        QTest::newRow("focus taken away") << Leave::ClearFocus;
    }
    void leavingShowsTheStart()
    {
        QFETCH(Leave, leave);
        type(w->edited, kLong);
        QCOMPARE(w->edited->text(), kLong);
        // While typing the box shows the end, where the cursor is.
        QVERIFY(!TextFits(w->edited));
        QVERIFY(!StartInView(w->edited));
        switch (leave) {
        case Leave::Tab: QTest::keyClick(w->edited, Qt::Key_Tab); break;
        case Leave::Backtab: QTest::keyClick(w->edited, Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Leave::ClickButton: QTest::mouseClick(w->button, Qt::LeftButton); break;
        case Leave::OtherBox: w->other->setFocus(Qt::OtherFocusReason); break;
        case Leave::ClearFocus: w->edited->clearFocus(); break;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!w->edited->hasFocus(), kSlowMs);
        QCOMPARE(w->edited->cursorPosition(), 0);
        QVERIFY(StartInView(w->edited));
        QCOMPARE(w->edited->text(), kLong);
    }

    void programFillShowsTheStart_data()
    {
        QTest::addColumn<bool>("typedBefore");
        QTest::newRow("written") << false;
        QTest::newRow("written after the student left it") << true;
    }
    void programFillShowsTheStart()
    {
        QFETCH(bool, typedBefore);
        if (typedBefore) type(w->edited, kShort);
        w->other->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(w->other->hasFocus(), kSlowMs);
        w->edited->setText(kLong);
        QCOMPARE(w->edited->cursorPosition(), 0);
        QVERIFY(StartInView(w->edited));
    }

    // A box filled while its window was built shows its start when it comes up.
    void filledBeforeShown()
    {
        QCOMPARE(w->early->text(), kLong);
        QVERIFY(!TextFits(w->early));
        QVERIFY(StartInView(w->early));
    }

    // Keys that reach a box keep their order, also where the window's focus
    // is elsewhere (keys sent to the box by a tool).
    void typedInOrder()
    {
        w->other->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(w->other->hasFocus(), kSlowMs);
        w->edited->setText(kShort);
        w->edited->clear();
        QTest::keyClicks(w->edited, kLong);
        QCOMPARE(w->edited->text(), kLong);
    }

    // Text the window writes while the student edits the box leaves the
    // cursor at the end, where typing goes on.
    void fillWhileEditingKeepsTheCursor()
    {
        type(w->edited, QStringLiteral("12"));
        w->edited->setText(kLong);
        QCOMPARE(w->edited->cursorPosition(), kLong.size());
        QTest::keyClicks(w->edited, QStringLiteral("9"));
        QCOMPARE(w->edited->text(), kLong + "9");
    }

    // Coming into a box without a click finds the cursor after the text,
    // where it was before the rule moved it; Tab selects the whole text.
    void enteringAgain_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Enter moves on") << int(Qt::OtherFocusReason) << QString(kShort + "5");
        QTest::newRow("window to the front") << int(Qt::ActiveWindowFocusReason) << QString(kShort + "5");
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << QStringLiteral("5");
    }
    void enteringAgain()
    {
        QFETCH(int, reason);
        QFETCH(QString, typed);
        w->other->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(w->other->hasFocus(), kSlowMs);
        w->edited->setText(kShort);
        QCOMPARE(w->edited->cursorPosition(), 0);
        w->edited->setFocus(Qt::FocusReason(reason));
        QTRY_VERIFY_WITH_TIMEOUT(w->edited->hasFocus(), kSlowMs);
        QTest::keyClicks(w->edited, QStringLiteral("5"));
        QCOMPARE(w->edited->text(), typed);
    }

    // The box's own menu (copy, paste) is no leaving: the selection stays.
    void contextMenuKeepsTheSelection()
    {
        type(w->edited, kLong);
        w->edited->selectAll();
        QTimer::singleShot(0, w, [] {
            if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        });
        const QPoint at = w->edited->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, w->edited->mapToGlobal(at));
        QApplication::sendEvent(w->edited, &menu);
        QVERIFY(QApplication::activePopupWidget());
        QTRY_VERIFY_WITH_TIMEOUT(w->edited->hasFocus(), kSlowMs);
        QCOMPARE(w->edited->selectedText(), kLong);
    }

    // Another window in front (a message box the window raised, say) is no
    // leaving either: back in the window, typing goes on at the cursor.
    void otherWindowInFront()
    {
        type(w->edited, kLong);
        const int at = w->edited->cursorPosition();
        QCOMPARE(at, kLong.size());
        FrontWindow* front = OpenForm<FrontWindow>();
        QVERIFY(Activate(front));
        QVERIFY(!w->edited->hasFocus());
        QVERIFY(BeingEdited(w->edited));
        QCOMPARE(w->edited->cursorPosition(), at);
        // The window writes into the box meanwhile: still the student's box.
        w->edited->setText(kLong + "0");
        QCOMPARE(w->edited->cursorPosition(), at + 1);
        QVERIFY(Activate(w));
        QTRY_VERIFY_WITH_TIMEOUT(w->edited->hasFocus(), kSlowMs);
        QTest::keyClicks(w->edited, QStringLiteral("7"));
        QCOMPARE(w->edited->text(), kLong + "07");
    }

    void toolTip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("own");
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("tip");
        QTest::newRow("too long: the whole text") << kLong << QString() << false << kLong;
        // As long as a box takes (its default length limit): still the whole text.
        const QString longest = QStringLiteral("-") + QString(32766, QLatin1Char('7'));
        QTest::newRow("a 32767-character text: the whole text") << longest << QString() << false << longest;
        QTest::newRow("fits: none") << kShort << QString() << false << QString();
        QTest::newRow("empty: none") << QString() << QString() << false << QString();
        QTest::newRow("a tip of its own wins") << kLong << QStringLiteral("整个数") << false
                                               << QStringLiteral("整个数");
        QTest::newRow("a password is never shown") << kLong << QString() << true << QString();
    }
    void toolTip()
    {
        QFETCH(QString, text);
        QFETCH(QString, own);
        QFETCH(bool, password);
        QFETCH(QString, tip);
        w->other->setFocus(Qt::OtherFocusReason);
        w->edited->setToolTip(own);
        if (password) w->edited->setEchoMode(QLineEdit::Password);
        w->edited->setText(text);
        QCOMPARE(TipShown(w->edited), tip);
    }

    // Typing a new text in place of a long one drops its tip.
    void tipFollowsTheText()
    {
        w->edited->setText(kLong);
        QCOMPARE(TipShown(w->edited), kLong);
        QToolTip::hideText();
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::text().isEmpty(), kSlowMs);
        type(w->edited, kShort);
        QTest::keyClick(w->edited, Qt::Key_Tab);
        QCOMPARE(TipShown(w->edited), QString());
    }
};

QTEST_MAIN(TestBoxStart)
#include "tst_boxstart.moc"

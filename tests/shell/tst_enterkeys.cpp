// Enter navigation: one row per window that moves the focus on Enter, with
// its own boxes, order and rule; each window is made the active one first,
// as it is when a student types into it, and the focus is read from its
// focus child.
#include "shell/ui/enterkeys.h"
#include "testkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A box that counts the key presses that reach it past the filters.
class Box : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        ++keys;
        QLineEdit::keyPressEvent(e);
    }
};

enum Key { Return, KeypadEnter, CtrlJ, CtrlM, LetterA };

QKeyEvent Press(Key k)
{
    switch (k) {
    case Return: return QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    case KeypadEnter: return QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
    case CtrlJ: return QKeyEvent(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier, QStringLiteral("\n"));
    case CtrlM: return QKeyEvent(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier, QStringLiteral("\r"));
    case LetterA: break;
    }
    return QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
}

// Where Enter goes in a row: in order, wrapping, on to a button, or by a map.
enum Order { Ordered, Wrapped, ThenButton, Mapped };

constexpr int kButton = 100;  // "to" of the button after the last box
constexpr int kStays = -1;

}  // namespace

Q_DECLARE_METATYPE(Key)
Q_DECLARE_METATYPE(Order)

class TestEnterKeys : public QObject {
    Q_OBJECT
private slots:
    void isEnterKey_data()
    {
        QTest::addColumn<Key>("key");
        QTest::addColumn<bool>("lineEnds");
        QTest::addColumn<bool>("enter");
        QTest::newRow("Return") << Return << false << true;
        QTest::newRow("keypad Enter") << KeypadEnter << false << true;
        QTest::newRow("Ctrl+J is no Return key") << CtrlJ << false << false;
        QTest::newRow("Ctrl+M is no Return key") << CtrlM << false << false;
        QTest::newRow("Return, line ends counted") << Return << true << true;
        QTest::newRow("Ctrl+J types code 10") << CtrlJ << true << true;
        QTest::newRow("Ctrl+M types code 13") << CtrlM << true << true;
        QTest::newRow("a letter never") << LetterA << true << false;
    }
    void isEnterKey()
    {
        QFETCH(Key, key);
        QFETCH(bool, lineEnds);
        QFETCH(bool, enter);
        QCOMPARE(IsEnterKey(Press(key), EnterRule{.lineEnds = lineEnds}), enter);
        // Ctrl+J whose text an input method left out still is a line feed.
        const QKeyEvent bare(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(IsEnterKey(bare, EnterRule{.lineEnds = lineEnds}), lineEnds);
    }

    // The windows, in the order of the experiments, then the weight dialogs.
    void moves_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<Order>("order");
        QTest::addColumn<bool>("lineEnds");
        QTest::addColumn<bool>("eat");
        QTest::addColumn<int>("disabled");  // a box that is shut, or -1
        QTest::addColumn<int>("from");
        QTest::addColumn<Key>("key");
        QTest::addColumn<int>("to");  // kStays: the focus stays in "from"
        QTest::addColumn<bool>("eaten");

        // Experiment 1's lab: 0 1 2 3 4, 5 to 4, 4 to 7; the key goes on.
        QTest::newRow("area lab 3 to 4") << 11 << Mapped << true << false << -1 << 3 << Return << 4 << false;
        QTest::newRow("area lab 5 back to 4") << 11 << Mapped << true << false << -1 << 5 << Return << 4 << false;
        QTest::newRow("area lab 4 to 7 by line feed") << 11 << Mapped << true << false << -1 << 4 << CtrlJ << 7 << false;
        QTest::newRow("area lab 7 nowhere") << 11 << Mapped << true << false << -1 << 7 << Return << kStays << false;
        // Experiment 3's sheet: 69 answer boxes, the last one stays.
        QTest::newRow("linsys sheet 47 to 48") << 69 << Ordered << true << false << -1 << 47 << KeypadEnter << 48 << false;
        QTest::newRow("linsys sheet last stays") << 69 << Ordered << true << false << -1 << 68 << CtrlJ << kStays << false;
        // Experiment 3's calculator: 6 × 8 boxes, from the last to the first.
        QTest::newRow("linsys calculator wraps") << 48 << Wrapped << true << false << -1 << 47 << CtrlJ << 0 << false;
        // Experiment 4's sheet: Enter only, eaten; a shut box is not entered.
        QTest::newRow("plane sheet 3 to 4") << 38 << Ordered << false << true << -1 << 3 << Return << 4 << true;
        QTest::newRow("plane sheet shut box") << 38 << Ordered << false << true << 22 << 21 << Return << kStays << true;
        QTest::newRow("plane sheet line feed ignored") << 38 << Ordered << false << true << -1 << 3 << CtrlJ << kStays
                                                       << false;
        QTest::newRow("plane sheet last stays") << 38 << Ordered << false << true << -1 << 37 << Return << kStays
                                                << false;
        // Experiment 4's lab: four boxes round, eaten.
        QTest::newRow("plane lab wraps") << 4 << Wrapped << false << true << -1 << 3 << Return << 0 << true;
        // Experiment 5's sheet and lab: 13 and 10, eaten; the last box stays.
        QTest::newRow("markov sheet line feed") << 43 << Ordered << true << true << -1 << 0 << CtrlJ << 1 << true;
        QTest::newRow("markov sheet last stays") << 43 << Ordered << true << true << -1 << 42 << Return << kStays << false;
        QTest::newRow("markov lab 21 to 22") << 23 << Ordered << true << true << -1 << 21 << KeypadEnter << 22 << true;
        QTest::newRow("markov lab carriage return") << 23 << Ordered << true << true << -1 << 5 << CtrlM << 6 << true;
        // Experiment 6's sheet, lab and calculator: Enter only, passed on.
        QTest::newRow("dynamics sheet 52 to 53") << 54 << Ordered << false << false << -1 << 52 << KeypadEnter << 53
                                                 << false;
        QTest::newRow("dynamics lab last to Draw") << 6 << ThenButton << false << false << -1 << 5 << Return << kButton
                                                   << false;
        QTest::newRow("dynamics calculator wraps") << 4 << Wrapped << false << false << -1 << 3 << Return << 0 << false;
        QTest::newRow("dynamics letters pass") << 4 << Wrapped << false << false << -1 << 1 << LetterA << kStays << false;
        // The weight dialogs: 13 and 10, last box to "确 定", eaten.
        QTest::newRow("weights 2 to 3") << 7 << ThenButton << true << true << -1 << 2 << Return << 3 << true;
        QTest::newRow("weights last to confirm") << 7 << ThenButton << true << true << -1 << 6 << CtrlJ << kButton << true;
    }
    void moves()
    {
        QFETCH(int, count);
        QFETCH(Order, order);
        QFETCH(bool, lineEnds);
        QFETCH(bool, eat);
        QFETCH(int, disabled);
        QFETCH(int, from);
        QFETCH(Key, key);
        QFETCH(int, to);
        QFETCH(bool, eaten);

        QWidget window;
        QList<QLineEdit*> boxes;
        QList<Box*> counted;
        for (int i = 0; i < count; ++i) {
            counted << new Box(&window);
            boxes << counted.last();
        }
        auto* button = new QPushButton(QStringLiteral("确 定"), &window);
        if (disabled >= 0) boxes.at(disabled)->setEnabled(false);
        EnterKeys::Next next;
        switch (order) {
        case Ordered: next = InOrder(false); break;
        case Wrapped: next = InOrder(true); break;
        case ThenButton: next = InOrder(false, button); break;
        case Mapped: next = ByMap({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 4}, {4, 7}}); break;
        }
        new EnterKeys(boxes, next, {.lineEnds = lineEnds, .eatKey = eat}, &window);
        window.show();
        QVERIFY(Activate(&window));

        boxes.at(from)->setFocus();
        QCOMPARE(window.focusWidget(), static_cast<QWidget*>(boxes.at(from)));
        QKeyEvent press = Press(key);
        QApplication::sendEvent(boxes.at(from), &press);

        QWidget* expected = to == kStays ? boxes.at(from) : to == kButton ? static_cast<QWidget*>(button) : boxes.at(to);
        QCOMPARE(window.focusWidget(), expected);
        QCOMPARE(counted.at(from)->keys, eaten ? 0 : 1);
    }
};

QTEST_MAIN(TestEnterKeys)
#include "tst_enterkeys.moc"

#pragma once
// Every message box of the program goes through here, so tests can record
// them instead of blocking on a modal loop.
//
// A box (and every other dialog run in a nested event loop, RunDialog) lives
// on the heap, and the window it belongs to is never deleted under it: while
// it is open, a deferred delete of that window closes it, and every dialog
// over that window or over a dialog of it, with a refusing answer, and is
// carried out only once the handler that asked has returned. Until then the
// window is on its way out: a box or dialog it asks for is not shown and
// gets the refusing answer at once. A window deleted outright closes its
// boxes the same way. Either way the handler learns it through MsgBoxAlive()
// and returns at once.
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QMessageBox;
class QWidget;

enum class MsgKind { Plain, Information, Question, Warning, Critical };
enum class MsgAnswer { Ok, Yes, No, Cancel };

struct MsgRecord {
    QString text;
    QString title;
    MsgKind kind;
    QString informative;  // the text below the main one; empty: none
};

// The buttons are Qt's standard ones, so their words are those of Qt's
// catalogue that the application set-up installs (确定, 是(&Y), 否(&N)); no
// button text is written here.
//
// A plain box with one button, OK: title "Lumidex", no icon.
void MsgBox(const QString& text, QWidget* parent = nullptr);
// A box with its own title and kind; Question boxes ask yes/no, Yes being the
// default button that Enter answers, the others have OK alone. When the
// parent's window goes while the box is open the answer is No (Ok for the
// other kinds). `informative` is shown below the text, in the same face and
// size, as a paragraph of its own.
MsgAnswer MsgBoxEx(const QString& text, const QString& title, MsgKind kind, QWidget* parent = nullptr,
                   const QString& informative = {});

// The same boxes for a handler that goes on after them: true when `parent`
// and its window are still there, and staying, once the box is closed. A
// handler of that window goes on only then.
[[nodiscard]] bool MsgBoxAlive(const QString& text, QWidget* parent);
[[nodiscard]] bool MsgBoxExAlive(const QString& text, const QString& title, MsgKind kind, QWidget* parent);

// What a window has to say while it is being built is said once it is on
// screen, from the event loop: no box is shown from inside a constructor.
// `f` runs once `window`'s top-level window has been shown and exposed (soon,
// when it already is), and never when that window goes first.
void WhenOnScreen(QWidget* window, std::function<void()> f);
// A plain box over `window`, once it is on screen.
void MsgBoxWhenShown(const QString& text, QWidget* window);
void MsgBoxExWhenShown(const QString& text, const QString& title, MsgKind kind, QWidget* window,
                       const QString& informative = {});

// Runs `dialog`, made on the heap with the widget it belongs to (or none) as
// its parent, application-modal in a nested event loop, and deletes it. The
// result is the dialog's, or QDialog::Rejected when its window went while it
// was open or was already on its way out (the dialog is then not shown);
// `windowGone` then says true.
int RunDialog(QDialog* dialog, bool* windowGone = nullptr);

QString ApplicationTitle();

// Test seam: while a MsgRecorder lives, boxes are recorded and answered with
// `answer` instead of being shown. With `whileOpen` set they are recorded and
// shown for real, and `whileOpen` is called from inside the box's event loop
// once the box is shown; it answers the box (or lets its window go).
class MsgRecorder {
public:
    explicit MsgRecorder(MsgAnswer answer = MsgAnswer::Ok);
    ~MsgRecorder();
    MsgRecorder(const MsgRecorder&) = delete;
    MsgRecorder& operator=(const MsgRecorder&) = delete;

    QList<MsgRecord> records;
    MsgAnswer answer;
    std::function<void(QMessageBox*)> whileOpen;
    QStringList texts() const;
    QString last() const { return records.isEmpty() ? QString() : records.last().text; }
    void clear() { records.clear(); }
};

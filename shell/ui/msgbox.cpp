#include "shell/ui/msgbox.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {
MsgRecorder* g_recorder = nullptr;

class DialogRun;
// The runs of dialogs now open, innermost last.
QList<DialogRun*> g_runs;
// Windows whose delete has been held back: they are on their way out.
QList<QPointer<QWidget>> g_going;

// Whether this very window's delete has been held back.
bool DeleteHeldBack(const QWidget* window)
{
    return std::any_of(g_going.cbegin(), g_going.cend(), [window](const QPointer<QWidget>& w) { return w == window; });
}

// Whether `widget`'s window, or a window it stands on (the window of its
// parent's window, and so on: a file dialog over a preview over a list), is
// on its way out.
bool StandsOnGoingWindow(const QWidget* widget)
{
    for (const QWidget* w = widget ? widget->window() : nullptr; w;) {
        if (DeleteHeldBack(w)) return true;
        w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    }
    return false;
}

// One run of a dialog in its own event loop. While it runs, the window the
// dialog belongs to is not deleted: its deferred delete is held back, closes
// the dialog (and every other open dialog that stands on that window), and
// is posted again when the outermost run over that window ends, so that
// every handler still on the stack (the one that asked, and the toolkit's
// code around it) returns before the window goes. Until then the window is
// going, and no box or dialog of it is shown again, whatever the depth of
// the loop that asks: a deferred delete posted again is carried out only by
// a loop shallower than the one it was posted from.
class DialogRun : public QObject {
public:
    DialogRun(QDialog* dialog, QWidget* window)
        : m_dialog(dialog), m_dialogObject(dialog), m_window(window), m_windowObject(window)
    {
        dialog->installEventFilter(this);
        if (window) window->installEventFilter(this);
        connect(dialog, &QDialog::finished, &m_loop, [this](int r) {
            m_result = r;
            m_loop.quit();
        });
        connect(dialog, &QObject::destroyed, &m_loop, &QEventLoop::quit);
        g_runs.append(this);
    }
    ~DialogRun() override
    {
        g_runs.removeOne(this);
        if (m_dialog) m_dialog->removeEventFilter(this);
        if (!m_window) return;
        m_window->removeEventFilter(this);
        if (!m_held) return;
        // An outer run over the same window posts it, from a shallower loop.
        for (DialogRun* outer : std::as_const(g_runs))
            if (outer->m_window == m_window) {
                outer->m_held = true;
                return;
            }
        m_window->deleteLater();
    }

    int exec()
    {
        m_dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->show();
        if (m_dialog && m_dialog->isVisible()) m_loop.exec(QEventLoop::DialogExec);
        return m_result;
    }
    bool held() const { return m_held; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_windowObject && e->type() == QEvent::DeferredDelete) {
            m_held = true;
            if (!DeleteHeldBack(m_window)) {
                g_going.removeAll(nullptr);
                g_going.append(m_window);
            }
            // Innermost first, as the loops unwind.
            const QList<DialogRun*> runs = g_runs;
            for (auto it = runs.crbegin(); it != runs.crend(); ++it)
                if ((*it)->m_dialog && StandsOnGoingWindow((*it)->m_dialog->parentWidget()))
                    (*it)->m_dialog->reject();
            return true;
        }
        // Hidden by code without being finished: the run is over all the same.
        if (o == m_dialogObject && e->type() == QEvent::Hide && !e->spontaneous()) m_loop.quit();
        return false;
    }

private:
    // Events come to the filter while the dialog or the window is being
    // destroyed: they are told apart by address alone.
    QPointer<QDialog> m_dialog;
    const QObject* m_dialogObject;
    QPointer<QWidget> m_window;
    const QObject* m_windowObject;
    QEventLoop m_loop;
    int m_result = QDialog::Rejected;
    bool m_held = false;
};

MsgAnswer ShowBox(const QString& text, const QString& title, MsgKind kind, const QString& informative,
                  QWidget* parent, bool* gone)
{
    *gone = false;
    if (parent && StandsOnGoingWindow(parent)) {
        *gone = true;
        return kind == MsgKind::Question ? MsgAnswer::No : MsgAnswer::Ok;
    }
    std::function<void(QMessageBox*)> whileOpen;
    if (g_recorder) {
        g_recorder->records.append({text, title, kind, informative});
        if (!g_recorder->whileOpen) return g_recorder->answer;
        whileOpen = g_recorder->whileOpen;
    }
    auto* box = new QMessageBox(parent);
    box->setWindowTitle(title.isEmpty() ? ApplicationTitle() : title);
    box->setText(text);
    box->setInformativeText(informative);
    switch (kind) {
    case MsgKind::Plain: box->setIcon(QMessageBox::NoIcon); break;
    case MsgKind::Information: box->setIcon(QMessageBox::Information); break;
    case MsgKind::Question: box->setIcon(QMessageBox::Question); break;
    case MsgKind::Warning: box->setIcon(QMessageBox::Warning); break;
    case MsgKind::Critical: box->setIcon(QMessageBox::Critical); break;
    }
    if (kind == MsgKind::Question) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    if (whileOpen) QTimer::singleShot(0, box, [box, whileOpen] { whileOpen(box); });
    const int r = RunDialog(box, gone);
    if (*gone) return kind == MsgKind::Question ? MsgAnswer::No : MsgAnswer::Ok;
    if (r == QMessageBox::Yes) return MsgAnswer::Yes;
    if (r == QMessageBox::No) return MsgAnswer::No;
    return MsgAnswer::Ok;
}

// Waits for a window to be shown and exposed, then queues its call.
class OnScreen : public QObject {
public:
    OnScreen(QWidget* window, std::function<void()> f) : QObject(window), m_window(window), m_f(std::move(f))
    {
        watch();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_window && e->type() == QEvent::Show) {
            m_window->removeEventFilter(this);
            watch();
        } else if (o != m_window && e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) {
            o->removeEventFilter(this);
            fire();
        }
        return false;
    }

private:
    void watch()
    {
        QWindow* handle = m_window->windowHandle();
        if (!m_window->isVisible() || !handle)
            m_window->installEventFilter(this);
        else if (handle->isExposed())
            fire();
        else
            handle->installEventFilter(this);
    }
    // After the expose being handled has been painted and shown.
    void fire()
    {
        QTimer::singleShot(0, m_window, std::move(m_f));
        deleteLater();
    }
    QWidget* m_window;
    std::function<void()> m_f;
};

}  // namespace

QString ApplicationTitle() { return QStringLiteral("Lumidex"); }

MsgRecorder::MsgRecorder(MsgAnswer a) : answer(a) { g_recorder = this; }
MsgRecorder::~MsgRecorder()
{
    if (g_recorder == this) g_recorder = nullptr;
}
QStringList MsgRecorder::texts() const
{
    QStringList out;
    for (const auto& r : records) out << r.text;
    return out;
}

int RunDialog(QDialog* dialog, bool* windowGone)
{
    QWidget* owner = dialog->parentWidget();
    if (owner && StandsOnGoingWindow(owner)) {
        delete dialog;
        if (windowGone) *windowGone = true;
        return QDialog::Rejected;
    }
    const QPointer<QWidget> ownerAlive(owner);
    const QPointer<QDialog> dialogAlive(dialog);
    int result = QDialog::Rejected;
    bool held = false;
    {
        DialogRun run(dialog, owner ? owner->window() : nullptr);
        result = run.exec();
        held = run.held();
    }
    delete dialogAlive.data();
    const bool gone = owner && (held || !ownerAlive || StandsOnGoingWindow(owner));
    if (windowGone) *windowGone = gone;
    return gone ? int(QDialog::Rejected) : result;
}

MsgAnswer MsgBoxEx(const QString& text, const QString& title, MsgKind kind, QWidget* parent,
                   const QString& informative)
{
    bool gone = false;
    return ShowBox(text, title, kind, informative, parent, &gone);
}

void MsgBox(const QString& text, QWidget* parent)
{
    MsgBoxEx(text, ApplicationTitle(), MsgKind::Plain, parent);
}

bool MsgBoxExAlive(const QString& text, const QString& title, MsgKind kind, QWidget* parent)
{
    bool gone = false;
    ShowBox(text, title, kind, {}, parent, &gone);
    return !gone;
}

bool MsgBoxAlive(const QString& text, QWidget* parent)
{
    return MsgBoxExAlive(text, ApplicationTitle(), MsgKind::Plain, parent);
}

void WhenOnScreen(QWidget* window, std::function<void()> f)
{
    if (!window) {
        QTimer::singleShot(0, qApp, std::move(f));
        return;
    }
    new OnScreen(window->window(), std::move(f));
}

void MsgBoxExWhenShown(const QString& text, const QString& title, MsgKind kind, QWidget* window,
                       const QString& informative)
{
    const QPointer<QWidget> parent(window);
    WhenOnScreen(window, [=] {
        if (window && !parent) return;
        MsgBoxEx(text, title, kind, parent, informative);
    });
}

void MsgBoxWhenShown(const QString& text, QWidget* window)
{
    MsgBoxExWhenShown(text, ApplicationTitle(), MsgKind::Plain, window);
}

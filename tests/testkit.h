#pragma once
// Helpers shared by the GUI tests.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "shell/ui/forms.h"

// The control of a window by its specified name: Find<QLineEdit>(w, "Text2", 3).
template <class T>
T* Find(QObject* window, const QString& name, int index = -1)
{
    T* c = window->findChild<T*>(ControlName(name, index));
    if (!c) qWarning("no control %s", qPrintable(ControlName(name, index)));
    return c;
}

// How long a test waits at most for what the window system or a timer does.
// Generous on purpose: a condition wait returns as soon as the condition
// holds, and a loaded machine can take seconds to map or focus a window.
constexpr int kSlowMs = 60000;

// Makes a shown top-level window the active one and waits until it is, so
// focus changes inside it take effect (with their focus events) at once.
[[nodiscard]] inline bool Activate(QWidget* w)
{
    QWidget* win = w->window();
    win->activateWindow();
    return QTest::qWaitFor(
        [win] { return QApplication::activeWindow() == win && win->windowHandle() && win->windowHandle()->isActive(); },
        kSlowMs);
}

// Waits until a shown window can be seen (has been mapped and exposed).
[[nodiscard]] inline bool Exposed(QWidget* w) { return QTest::qWaitForWindowExposed(w, kSlowMs); }

// A mouse move with no button held, sent to the widget itself: the hover
// handling runs at once, wherever the real pointer is.
inline void MoveOver(QWidget* w, QPoint at)
{
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The picture of an OpenGL view (QOpenGLWidget::grabFramebuffer), once it can
// give one: before its window is first composed it has no context yet.
template <class GlView>
QImage GlPicture(GlView* v)
{
    QImage img;
    if (!QTest::qWaitFor([&] { return !(img = v->grabFramebuffer()).isNull(); }, kSlowMs))
        qWarning("%s gave no picture", qPrintable(v->objectName()));
    return img;
}

// Lets queued events and deferred deletes run.
inline void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Saves a window's picture when LUMIDEX_SHOTS names a folder (for looking at it).
inline void Shot(QWidget* w, const QString& name)
{
    QByteArray dir = qgetenv("LUMIDEX_SHOTS");
    if (dir.isEmpty() || !w) return;
    QCoreApplication::processEvents();
    w->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

#pragma once
// Helpers shared by the GUI tests.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "shell/ui/forms.h"

// The control of a window by its specified name: Find<QLineEdit>(w, "Text2", 3).
template <class T>
T* Find(QObject* window, const QString& name, int index = -1)
{
    T* c = window->findChild<T*>(ControlName(name, index));
    if (!c) qWarning("no control %s", qPrintable(ControlName(name, index)));
    return c;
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

#pragma once
// Windows have one default instance each: built on first use, shown without a
// modal loop, and gone when closed, so the next use builds a fresh one.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "shell/ui/boxstart.h"
#include "shell/ui/screenfit.h"

// objectName for a control: "Command1", or "Command1(3)" for an array member.
QString ControlName(const QString& name, int index = -1);
void SetControlName(QObject* o, const QString& name, int index = -1);

template <class W>
QPointer<W>& FormSlot()
{
    static QPointer<W> slot;
    return slot;
}

// The window's instance, loading it (running its constructor) if needed.
template <class W>
W* LoadForm()
{
    QPointer<W>& slot = FormSlot<W>();
    if (!slot) {
        // Every window's text boxes follow the shared rule.
        InstallBoxStart();
        slot = new W();
        slot->setAttribute(Qt::WA_DeleteOnClose);
        // Every window keeps to a screen smaller than it was laid out for.
        KeepOnScreenWhenShown(slot);
    }
    return slot.data();
}

template <class W>
bool IsFormLoaded() { return !FormSlot<W>().isNull(); }

// Loads if needed, then shows and activates: a second call shows the same window.
template <class W>
W* ShowForm()
{
    W* w = LoadForm<W>();
    if (w->isMinimized()) w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

// Windows that are opened by name (the main menu's table).
void RegisterForm(const QString& name, std::function<QWidget*()> show);
QWidget* ShowFormByName(const QString& name);
bool IsFormRegistered(const QString& name);

// A loaded window by its form name, or nullptr: how the windows of one
// experiment read each other's controls.
QWidget* LoadedForm(const QString& name);
// A control of a loaded window by its specified name ("Text1", 12 -> "Text1(12)").
template <class T>
T* FormControl(const QString& form, const QString& name, int index = -1)
{
    QWidget* w = LoadedForm(form);
    return w ? w->findChild<T*>(ControlName(name, index)) : nullptr;
}

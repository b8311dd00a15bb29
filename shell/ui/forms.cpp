/*
 * Builds control names and finds windows by name, either by running the function registered for
 * the name or by searching the application's open top-level widgets.
 */
#include "shell/ui/forms.h"

#include <QHash>

QString ControlName(const QString& name, int index)
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

void SetControlName(QObject* o, const QString& name, int index) { o->setObjectName(ControlName(name, index)); }

namespace {
QHash<QString, std::function<QWidget*()>>& registry()
{
    // Built on the first call, so registering during static initialisation works in whatever order
    // files start.
    static QHash<QString, std::function<QWidget*()>> r;
    return r;
}
}

void RegisterForm(const QString& name, std::function<QWidget*()> show) { registry().insert(name, std::move(show)); }

QWidget* ShowFormByName(const QString& name)
{
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : (*it)();
}

bool IsFormRegistered(const QString& name) { return registry().contains(name); }

#include <QApplication>

QWidget* LoadedForm(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

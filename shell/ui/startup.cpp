#include "shell/ui/startup.h"

#include "shell/ui/artwork.h"
#include "shell/ui/forms.h"
#include "shell/ui/frmxdsy.h"
#include "shell/ui/frmzhongxjj.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

void RegisterShellWindows()
{
    RegisterForm(QStringLiteral("Frmxdsy"), [] { return ShowForm<Frmxdsy>(); });
    RegisterForm(QStringLiteral("Frmzhongxjj"), [] { return ShowForm<Frmzhongxjj>(); });
}

void SetupApplication(QApplication& app)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Lumidex"));
    QCoreApplication::setApplicationName(QStringLiteral("lumidex"));
    app.setApplicationDisplayName(QString());
    // A CJK face first, so Chinese never falls back to boxes.
    QFont f = app.font();
    f.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"), f.family()});
    f.setPointSize(9);
    app.setFont(f);
    app.setWindowIcon(WindowIcon());
}

void ShowStartWindow() { ShowForm<Frmxdsy>(); }

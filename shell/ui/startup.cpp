#include "shell/ui/startup.h"

#include "shell/ui/forms.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>

void RegisterShellWindows()
{
    RegisterForm(QStringLiteral("Frmxdsy"), [] {
        static QPointer<QWidget> w;
        if (!w) {
            w = new QWidget;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->setWindowTitle(QStringLiteral("Lumidex"));
            w->setObjectName(QStringLiteral("Frmxdsy"));
            w->resize(800, 600);
        }
        w->show();
        return w.data();
    });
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
}

void ShowStartWindow() { ShowFormByName(QStringLiteral("Frmxdsy")); }

#include "shell/ui/startup.h"

#include "shell/ui/artwork.h"
#include "shell/ui/forms.h"
#include "shell/ui/frmxdsy.h"
#include "shell/ui/frmzhongxjj.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

namespace {

Q_LOGGING_CATEGORY(lcUi, "lumidex.ui")

const QString kQtCatalogue = QStringLiteral("qtbase_zh_CN.qm");

// The translator of Qt's own texts that the set-up installed; owned by the
// application.
QPointer<QTranslator> g_qtTexts;

void InstallQtTexts(QApplication& app, const QString& folder)
{
    delete g_qtTexts.data();
    // The exact file: a looser look-up would fall back on catalogues of
    // other languages in the same folder.
    const QString file = QDir(folder).filePath(kQtCatalogue);
    auto* t = new QTranslator(&app);
    if (!QFileInfo(file).isFile() || !t->load(file)) {
        delete t;
        qCWarning(lcUi).noquote() << "Qt's Chinese texts cannot be read from" << file
                                  << "(Debian package qt6-translations-l10n): the buttons of message boxes, the"
                                     " text boxes' menus and the file and print dialogs stay in English";
        return;
    }
    QCoreApplication::installTranslator(t);
    g_qtTexts = t;
}

}  // namespace

void RegisterShellWindows()
{
    RegisterForm(QStringLiteral("Frmxdsy"), [] { return ShowForm<Frmxdsy>(); });
    RegisterForm(QStringLiteral("Frmzhongxjj"), [] { return ShowForm<Frmzhongxjj>(); });
}

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

void SetupApplication(QApplication& app, const QString& qtTranslations)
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
    InstallQtTexts(app, qtTranslations);
}

void ShowStartWindow() { ShowForm<Frmxdsy>(); }

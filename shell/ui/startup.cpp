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

// The translators of Qt's own texts and of the words Qt's catalogue lacks
// that the set-up installed; owned by the application.
QPointer<QTranslator> g_qtTexts;
QPointer<QTranslator> g_qtWords;

// Installs the catalogue in `file` in place of the one `installed` holds.
// When it cannot be read, writes one warning: `warning` with the file for
// %1 and the reason for %2.
void InstallCatalogue(QApplication& app, const QString& file, QPointer<QTranslator>* installed, const QString& warning)
{
    delete installed->data();
    const QFileInfo info(file);
    QString problem;
    auto* t = new QTranslator(&app);
    if (!info.exists()) problem = QStringLiteral("there is no such file");
    else if (!info.isFile()) problem = QStringLiteral("it is not a file");
    else if (!info.isReadable()) problem = QStringLiteral("it may not be read");
    else if (!t->load(file)) problem = QStringLiteral("it is not a catalogue Qt can load");
    if (!problem.isEmpty()) {
        delete t;
        qCWarning(lcUi).noquote() << warning.arg(file, problem);
        return;
    }
    QCoreApplication::installTranslator(t);
    *installed = t;
}

void InstallQtTexts(QApplication& app, const QString& folder)
{
    // The exact file: a looser look-up would fall back on catalogues of
    // other languages in the same folder.
    InstallCatalogue(app, QDir(folder).filePath(kQtCatalogue), &g_qtTexts,
                     QStringLiteral("Qt's Chinese texts cannot be read from %1 (Debian package qt6-translations-l10n), "
                                    "since %2, so the buttons of message boxes, the text boxes' menus and the file and "
                                    "print dialogs stay in English."));
}

// Installed after Qt's catalogue: the translator installed last is asked
// first, and this one knows only the words Qt's lacks.
void InstallQtWords(QApplication& app, const QString& file)
{
    InstallCatalogue(app, file, &g_qtWords,
                     QStringLiteral("The program's catalogue of Qt's words that Qt's Chinese catalogue lacks cannot be "
                                    "read from %1, since %2, so those words (such as the file dialog's \"Folder\") "
                                    "stay in English."));
}

}  // namespace

void RegisterShellWindows()
{
    RegisterForm(QStringLiteral("Frmxdsy"), [] { return ShowForm<Frmxdsy>(); });
    RegisterForm(QStringLiteral("Frmzhongxjj"), [] { return ShowForm<Frmzhongxjj>(); });
}

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QString QtWordsCatalogue() { return QStringLiteral(":/i18n/qtwords_zh_CN.qm"); }

void SetupApplication(QApplication& app, const QString& qtTranslations, const QString& qtWords)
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
    InstallQtWords(app, qtWords);
}

void ShowStartWindow() { ShowForm<Frmxdsy>(); }

#pragma once
#include <QString>

class QApplication;

// Qt's translations folder, where Qt's own Chinese texts are read from.
QString QtTranslationsFolder();
// The program's own small catalogue, built into it: Qt's words that Qt's
// Chinese catalogue lacks (the file dialogs' "Folder"), and nothing else.
QString QtWordsCatalogue();

// Application-wide set-up shared by the program and the GUI tests: names for
// settings, the CJK font, the window icon, and Qt's own texts in Chinese
// (the standard buttons of message boxes, the text boxes' menus, the file and
// print dialogs), from Qt's catalogue qtbase_zh_CN in `qtTranslations`,
// whatever the system's language; numbers and dates keep the system's
// locale. The words Qt's catalogue lacks come from `qtWords`, installed
// after it so that it fills those gaps. Without either catalogue the program
// starts all the same, with those of Qt's words in English, and writes one
// warning (category lumidex.ui) for each that names the file it missed and
// why. A later call replaces the catalogues an earlier one installed.
void SetupApplication(QApplication& app, const QString& qtTranslations = QtTranslationsFolder(),
                      const QString& qtWords = QtWordsCatalogue());
// The start-up window.
void ShowStartWindow();

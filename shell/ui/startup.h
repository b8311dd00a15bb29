#pragma once
#include <QString>

class QApplication;

// Qt's translations folder, where Qt's own Chinese texts are read from.
QString QtTranslationsFolder();

// Application-wide set-up shared by the program and the GUI tests: names for
// settings, the CJK font, the window icon, and Qt's own texts in Chinese
// (the standard buttons of message boxes, the text boxes' menus, the file and
// print dialogs), from Qt's catalogue qtbase_zh_CN in `qtTranslations`,
// whatever the system's language; numbers and dates keep the system's
// locale. Without that catalogue the program starts all the same, with Qt's
// own texts in English, and writes one warning (category lumidex.ui) naming
// the file it missed. A later call replaces the catalogue an earlier one
// installed.
void SetupApplication(QApplication& app, const QString& qtTranslations = QtTranslationsFolder());
// The start-up window.
void ShowStartWindow();

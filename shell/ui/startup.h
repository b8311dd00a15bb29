#pragma once
class QApplication;
// Application-wide set-up shared by the program and the GUI tests: names for
// settings, the CJK font, the window icon.
void SetupApplication(QApplication& app);
// The start-up window.
void ShowStartWindow();

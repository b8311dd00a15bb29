/*
 * Starts the program, registering the windows before the start window is shown.
 */
#include "shell/app/windows.h"
#include "shell/ui/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetupApplication(app);
    RegisterAllWindows();
    ShowStartWindow();
    return app.exec();
}

/*
 * Calls the registration function of each area in a fixed order. The functions are declared here
 * by hand, not through headers, so a new area needs both a declaration and a call; a name that
 * matches no definition shows up only when linking.
 */
#include "shell/app/windows.h"

void RegisterShellWindows();
void RegisterAreaWindows();
void RegisterHillWindows();
void RegisterLinsysWindows();
void RegisterPlaneWindows();
void RegisterMarkovWindows();
void RegisterDynamicsWindows();
void RegisterGraphicsWindows();
void RegisterConicsWindows();
void RegisterVolumeWindows();
void RegisterTransform3dWindows();
void RegisterUsersWindows();
void RegisterScoresWindows();
void RegisterGradesWindows();
void RegisterLettersWindows();

void RegisterAllWindows()
{
    RegisterShellWindows();
    RegisterAreaWindows();
    RegisterHillWindows();
    RegisterLinsysWindows();
    RegisterPlaneWindows();
    RegisterMarkovWindows();
    RegisterDynamicsWindows();
    RegisterGraphicsWindows();
    RegisterConicsWindows();
    RegisterVolumeWindows();
    RegisterTransform3dWindows();
    RegisterUsersWindows();
    RegisterScoresWindows();
    RegisterGradesWindows();
    RegisterLettersWindows();
}

#include "shell/ui/glut.h"

#include <GL/freeglut.h>

void EnsureGlutInit()
{
    static bool done = false;
    if (done) return;
    done = true;
    static char name[] = "lumidex";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    glutInit(&argc, argv);
}

#pragma once
// freeglut's shapes (cones, spheres) abort unless glutInit ran once; this runs
// it the first time it is called, with a dummy argument list, and does nothing
// afterwards.
void EnsureGlutInit();

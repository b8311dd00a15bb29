// Linked into every test of this folder.
#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace {

// Mesa unloads its driver when the last context goes; leaks reported inside
// it afterwards have no module name for the suppressions to match. Keeping
// the driver loaded lets them be named (and suppressed as system leaks).
[[maybe_unused]] const bool kKeepDriver = [] {
    for (const char* dir : {"/usr/lib/x86_64-linux-gnu/dri/", "/usr/lib64/dri/", "/usr/lib/dri/"})
        for (const char* so : {"swrast_dri.so", "kms_swrast_dri.so"}) {
            const std::string path = std::string(dir) + so;
            if (!dlopen(path.c_str(), RTLD_LAZY | RTLD_NODELETE | RTLD_NOLOAD))
                dlopen(path.c_str(), RTLD_LAZY | RTLD_NODELETE);
        }
    // Software rendering on one thread: the leak check stops every thread
    // at exit, and the renderer's own threads only slow it down there.
    setenv("LP_NUM_THREADS", "0", 0);
    return true;
}();

}  // namespace

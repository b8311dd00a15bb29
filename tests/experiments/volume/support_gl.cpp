// Mesa unloads its driver when the last context goes; the leak checker then
// cannot name the library of the driver's own allocations and so cannot apply
// the system-library suppressions to them. Keeping the driver mapped lets it.
#include <dlfcn.h>
#include <initializer_list>

namespace {
struct KeepDriverMapped {
    KeepDriverMapped()
    {
        for (const char* lib : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "swrast_dri.so"})
            if (dlopen(lib, RTLD_LAZY | RTLD_NODELETE)) break;
    }
} keep;
}  // namespace

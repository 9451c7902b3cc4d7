#include <dlfcn.h>
#include <initializer_list>

namespace
{
/// Keeps the system's graphics driver loaded for the whole test run. The driver holds memory until the process
/// exits; pinned, its allocations keep the driver's name and the leak checker can leave them out by that name
/// (see driver-leaks.supp) while it still checks every allocation of ours.
struct DriverPin
{
    DriverPin()
    {
        for (const char* library :
             {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libGL.so.1", "libGLX.so.0", "libGLdispatch.so.0",
              "libglapi.so.0", "libLLVM-15.so.1", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libX11.so.6",
              "libxcb.so.1", "libdbus-1.so.3"})
            dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
} s_Pin;
} // namespace

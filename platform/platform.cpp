/*
 * Picks the platform in use: an installed one, else a built-in made on first use.
 */
#include "platform.h"

#if defined(_WIN32)
#include "win32/win32platform.h"
#else
#include "linux/standin.h"
#endif

namespace tdplatform {

namespace {
Platform &builtIn()
{
#if defined(_WIN32)
    static Win32Platform platform;
#else
    static LinuxStandIn platform;
#endif
    return platform;
}
Platform *installed = nullptr;
} // namespace

Platform &current() { return installed ? *installed : builtIn(); }

// The pointer is not owned; null brings the built-in back.
void install(Platform *platform) { installed = platform; }

} // namespace tdplatform

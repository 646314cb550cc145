#include "decs/platform.h"

#include "system.h"

namespace tdplatform {

namespace {
    Platform &builtIn()
    {
        static SystemPlatform platform;
        return platform;
    }
    Platform *installed = nullptr;
} // namespace

Platform &current()
{
    return installed ? *installed : builtIn();
}

void install(Platform *platform)
{
    installed = platform;
}

} // namespace tdplatform

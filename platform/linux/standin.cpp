/*
 * Answers the platform calls from plain fields and optional hooks that a caller may set
 * beforehand. Where a hook is empty, a plain fallback runs: xdg-open, standard error, a zero or an
 * exception. loadLibrary and getProcAddress share one fixed handle, and getProcAddress finds
 * nothing for any other.
 */
#include "standin.h"

#include "platform/safeopen.h"
#include "platform/utf.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <stdexcept>
#include <strings.h>
#include <sys/wait.h>

extern char **environ;

namespace tdplatform {

bool LinuxStandIn::getVersionEx(TOSVersionInfoA &info)
{
    // The caller must fill in the structure's size first; with any other size the call fails and
    // leaves info untouched.
    if (!versionCallSucceeds || info.dwOSVersionInfoSize != sizeof(TOSVersionInfoA))
        return false;
    info.dwMajorVersion = majorVersion;
    info.dwMinorVersion = minorVersion;
    info.dwBuildNumber = 0;
    info.dwPlatformId = 2; // VER_PLATFORM_WIN32_NT
    return true;
}

std::uintptr_t LinuxStandIn::loadLibrary(const char *name)
{
    // Case is ignored here, as Windows does for module names, while getProcAddress below matches
    // exactly.
    if (comctl32Loads && name && strcasecmp(name, "comctl32.dll") == 0)
        return Comctl32Handle;
    return 0;
}

void *LinuxStandIn::getProcAddress(std::uintptr_t module, const char *name)
{
    if (module == Comctl32Handle && name && std::strcmp(name, "TaskDialogIndirect") == 0)
        return taskDialogIndirect;
    return nullptr;
}

std::intptr_t LinuxStandIn::sendMessage(TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                                        std::intptr_t lParam)
{
    return messageHandler ? messageHandler(window, msg, wParam, lParam) : 0;
}

std::uint32_t LinuxStandIn::tickCount()
{
    using namespace std::chrono;
    // The cast keeps the low 32 bits, so the count wraps to 0 after 2^32 ms, about 49.7 days; only
    // differences between two ticks carry meaning.
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::u16string LinuxStandIn::toUtf16(std::string_view text) { return Utf8ToUtf16(text); }
std::string LinuxStandIn::fromUtf16(std::u16string_view text) { return Utf16ToUtf8(text); }

void LinuxStandIn::openTarget(const std::string &target)
{
    const auto address = safeOpenTarget(target);
    if (!address)
        return;
    if (urlOpener) {
        urlOpener(*address);
        return;
    }
    // No shell: the address is one argument of xdg-open, whatever it holds.
    char program[] = "xdg-open";
    // argv needs writable characters, so the checked address is copied.
    std::string arg = *address;
    char *argv[] = {program, arg.data(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) == 0) {
        int status;
        // Waits for xdg-open to end, which blocks the caller but leaves no zombie process.
        waitpid(pid, &status, 0);
    }
}

std::string LinuxStandIn::applicationTitle() { return title; }
void LinuxStandIn::setApplicationTitle(const std::string &newTitle) { title = newTitle; }
TWindowHandle LinuxStandIn::applicationWindow() { return mainWindow; }
void LinuxStandIn::processMessages() {}

void LinuxStandIn::handleException(std::exception_ptr error)
{
    try {
        // Rethrowing a null pointer is undefined, so a null error prints nothing.
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Unknown exception\n");
    }
}

std::int32_t FirstButtonNumber(TMsgDlgButtons buttons)
{
    // Walks the enum upwards, so No and Cancel together give No, number 7. An empty set, or Help
    // alone, gives 0.
    for (int b = 0; b < MsgDlgBtnCount; ++b) {
        const auto member = static_cast<TMsgDlgBtn>(b);
        if (member != TMsgDlgBtn::mbHelp && buttons.contains(member))
            return CommonButtonIds[static_cast<std::size_t>(b)];
    }
    return 0;
}

std::int32_t LinuxStandIn::messageDialog(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons,
                                         std::int32_t helpContext)
{
    if (messageDialogHandler)
        return messageDialogHandler(text, type, buttons, helpContext);
    std::fprintf(stderr, "%s\n", text.c_str());
    return FirstButtonNumber(buttons);
}

std::unique_ptr<TEmulatedFormLink> LinuxStandIn::createEmulatedForm(TTaskDialog &dialog)
{
    // Throws rather than hand back a null form.
    if (!emulatedFormFactory)
        throw std::runtime_error("no emulated dialog form is available");
    return emulatedFormFactory(dialog);
}

} // namespace tdplatform

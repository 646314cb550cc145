// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "standin.h"

#include "system/safeopen.h"
#include "system/utf.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <stdexcept>
#include <strings.h>
#include <sys/wait.h>
#include <thread>

extern char **environ;

namespace tdplatform {

bool LinuxStandIn::getVersionEx(TOSVersionInfoA &info)
{
    if (info.dwOSVersionInfoSize != sizeof(TOSVersionInfoA))
        return false;
    info.dwMajorVersion = MajorVersion;
    info.dwMinorVersion = MinorVersion;
    info.dwBuildNumber = 0;
    info.dwPlatformId = 2; // VER_PLATFORM_WIN32_NT
    return true;
}

std::uintptr_t LinuxStandIn::loadLibrary(const char *name)
{
    if (name && strcasecmp(name, "comctl32.dll") == 0)
        return Comctl32Handle;
    return 0;
}

// The stand-in's comctl32 exports nothing: there is no task dialog service here.
void *LinuxStandIn::getProcAddress(std::uintptr_t, const char *)
{
    return nullptr;
}

// No window here receives messages.
std::intptr_t LinuxStandIn::sendMessage(TWindowHandle, std::uint32_t, std::uintptr_t, std::intptr_t)
{
    return 0;
}

std::uint32_t LinuxStandIn::tickCount()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::u16string LinuxStandIn::toUtf16(std::string_view text)
{
    return Utf8ToUtf16(text);
}
std::string LinuxStandIn::fromUtf16(std::u16string_view text)
{
    return Utf16ToUtf8(text);
}

void LinuxStandIn::openTarget(const std::string &target)
{
    if (const auto address = safeOpenTarget(target))
        launchOpener(*address);
}

void LinuxStandIn::launchOpener(const std::string &address)
{
    // No shell: the address is one argument of xdg-open, whatever it holds.
    char program[] = "xdg-open";
    std::string arg = address;
    char *argv[] = { program, arg.data(), nullptr };
    pid_t pid;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return;
    // A launcher may take seconds (it may even start the browser itself), and
    // the caller is the GUI thread: a thread of its own waits for it, so that
    // no zombie is left behind.
    std::thread([pid] {
        int status;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    }).detach();
}

std::string LinuxStandIn::applicationTitle()
{
    return title_;
}
void LinuxStandIn::setApplicationTitle(const std::string &newTitle)
{
    title_ = newTitle;
}
// No toolkit, no main window.
TWindowHandle LinuxStandIn::applicationWindow()
{
    return 0;
}
void LinuxStandIn::processMessages() { }

bool LinuxStandIn::rightToLeft()
{
    return false;
}

void LinuxStandIn::runOnGuiThread(std::function<void()> call)
{
    // Without a toolkit no dialog is ever on screen, so there is no thread to
    // defer to.
    call();
}

void LinuxStandIn::handleException(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Unknown exception\n");
    }
}

std::string LinuxStandIn::translate(const char *, const char *sourceText)
{
    return sourceText ? sourceText : "";
}

std::int32_t FirstButtonNumber(TMsgDlgButtons buttons)
{
    for (int b = 0; b < MsgDlgBtnCount; ++b) {
        const auto member = static_cast<TMsgDlgBtn>(b);
        if (member != TMsgDlgBtn::mbHelp && buttons.contains(member))
            return CommonButtonIds[static_cast<std::size_t>(b)];
    }
    return 0;
}

// Without a toolkit the message goes to standard error and the first button answers.
std::int32_t LinuxStandIn::messageDialog(const std::string &text, TMsgDlgType, TMsgDlgButtons buttons, std::int32_t)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    return FirstButtonNumber(buttons);
}

std::unique_ptr<TEmulatedFormLink> LinuxStandIn::createEmulatedForm(TTaskDialog &)
{
    throw std::runtime_error("no emulated dialog form is available without a toolkit");
}

} // namespace tdplatform

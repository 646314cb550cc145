// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "win32platform.h"

#include "decs/msgdlgcaptions.h"
#include "msgboxbuttons.h"
#include "system/safeopen.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace tdplatform {

namespace {
    // toUtf16 and fromUtf16 cast between the two character types and rely on this.
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 text is shared with the system as it is");
    static_assert(sizeof(OSVERSIONINFOA) == sizeof(TOSVersionInfoA));

    // The result is or-ed into the box's style, so 0 for a custom type means a box without an
    // icon.
    UINT iconFor(TMsgDlgType type)
    {
        switch (type) {
        case TMsgDlgType::mtWarning:
            return MB_ICONWARNING;
        case TMsgDlgType::mtError:
            return MB_ICONERROR;
        case TMsgDlgType::mtInformation:
            return MB_ICONINFORMATION;
        case TMsgDlgType::mtConfirmation:
            return MB_ICONQUESTION;
        case TMsgDlgType::mtCustom:
            break;
        }
        return 0;
    }

    // A classic box that closes by itself: a CBT hook finds the box as it is
    // activated and sets a timer on it; a message hook sees the user's keys,
    // clicks and wheel on it. One box at a time on a thread.
    struct TimedBox {
        HWND box = nullptr;
        HHOOK activation = nullptr;
        HHOOK input = nullptr;
        // Counted down by countdownTick, once a second.
        DWORD secondsLeft = 0;
        // Set by whichever comes first, the end of the countdown or the user's input; the other
        // then does nothing.
        bool stopped = false;
        // The button the timer pressed, 0 before.
        int pressed = 0;
    };
    // Hook and timer callbacks get no pointer of the caller's, so they find the running box here.
    // It points at a local of timedMessageDialog and is null outside that call.
    thread_local TimedBox *timedBox = nullptr;
    constexpr UINT_PTR CountdownTimer = 1;
    constexpr UINT CountdownTickMs = 1000;

    // Stores the identifier and ends the enumeration at the first default push button; without one
    // the caller's 0 stays.
    BOOL CALLBACK findDefaultPushButton(HWND child, LPARAM found)
    {
        if ((GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) != BS_DEFPUSHBUTTON)
            return TRUE;
        *reinterpret_cast<int *>(found) = GetDlgCtrlID(child);
        return FALSE;
    }

    // The identifier of the box's default button: the one drawn as the
    // default, else the one the dialog names if it has it (a dialog names
    // IDOK until told otherwise, which a Yes/No box lacks).
    int defaultButtonOf(HWND box)
    {
        int found = 0;
        EnumChildWindows(box, findDefaultPushButton, reinterpret_cast<LPARAM>(&found));
        if (found != 0)
            return found;
        const LRESULT named = SendMessageW(box, DM_GETDEFID, 0, 0);
        // The high word tells whether the low word holds an identifier. The GetDlgItem test turns
        // down an IDOK that the box has no button for; 0 then means no default button.
        return HIWORD(named) == DC_HASDEFID && GetDlgItem(box, LOWORD(named)) ? LOWORD(named) : 0;
    }

    void CALLBACK countdownTick(HWND box, UINT, UINT_PTR timer, DWORD)
    {
        TimedBox *t = timedBox;
        // The tick that brings the count to 0 goes on to press: a timeout of 3 leaves 2, 1, then 0
        // at the third tick. A stopped box is not counted down further.
        if (t && !t->stopped && --t->secondsLeft > 0)
            return;
        KillTimer(box, timer);
        if (!t || t->stopped)
            return;
        t->stopped = true;
        t->pressed = defaultButtonOf(box);
        // Without a default button nothing is pressed: the box stays open for the user and does
        // not count as timed out.
        if (t->pressed == 0)
            return;
        // The same message a click on the button sends to its dialog, posted so that the box
        // handles it in its own message loop.
        PostMessageW(
            box, WM_COMMAND, MAKEWPARAM(t->pressed, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, t->pressed)));
    }

    LRESULT CALLBACK boxActivated(int code, WPARAM wParam, LPARAM lParam)
    {
        TimedBox *t = timedBox;
        // The first dialog activated is taken as the box; the test of t->box keeps a later one
        // from replacing it or starting a second timer.
        if (t && code == HCBT_ACTIVATE && !t->box) {
            const auto window = reinterpret_cast<HWND>(wParam);
            char name[16] = {};
            GetClassNameA(window, name, sizeof name);
            // The window class of the system's dialogs, so another window activated first is
            // passed over.
            if (std::strcmp(name, "#32770") == 0) {
                t->box = window;
                SetTimer(window, CountdownTimer, CountdownTickMs, countdownTick);
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // Sees the messages the thread takes from its queue, for whichever window, so the target is
    // compared with the box and its children before the countdown is stopped.
    LRESULT CALLBACK boxInput(int code, WPARAM wParam, LPARAM lParam)
    {
        TimedBox *t = timedBox;
        if (t && code == HC_ACTION && t->box && !t->stopped) {
            const MSG &message = *reinterpret_cast<const MSG *>(lParam);
            switch (message.message) {
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN:
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
            case WM_MBUTTONDOWN:
            case WM_NCLBUTTONDOWN:
            case WM_MOUSEWHEEL:
                if (message.hwnd == t->box || IsChild(t->box, message.hwnd)) {
                    t->stopped = true;
                    KillTimer(t->box, CountdownTimer);
                }
                break;
            default:
                break;
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
} // namespace

bool Win32Platform::getVersionEx(TOSVersionInfoA &info)
{
    OSVERSIONINFOA system {};
    // The size comes from the caller's record; the assertion above keeps both records equally
    // long.
    system.dwOSVersionInfoSize = info.dwOSVersionInfoSize;
    if (!GetVersionExA(&system))
        return false;
    info.dwMajorVersion = system.dwMajorVersion;
    info.dwMinorVersion = system.dwMinorVersion;
    info.dwBuildNumber = system.dwBuildNumber;
    info.dwPlatformId = system.dwPlatformId;
    std::memcpy(info.szCSDVersion, system.szCSDVersion, sizeof info.szCSDVersion);
    return true;
}

std::uintptr_t Win32Platform::loadLibrary(const char *name)
{
    return reinterpret_cast<std::uintptr_t>(LoadLibraryA(name));
}

void *Win32Platform::getProcAddress(std::uintptr_t module, const char *name)
{
    return reinterpret_cast<void *>(GetProcAddress(reinterpret_cast<HMODULE>(module), name));
}

std::intptr_t Win32Platform::sendMessage(
    TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam)
{
    return SendMessageA(reinterpret_cast<HWND>(window), msg, wParam, lParam);
}

std::uint32_t Win32Platform::tickCount()
{
    return GetTickCount();
}

std::u16string Win32Platform::toUtf16(std::string_view text)
{
    // The system call takes its length as an int and treats a length of 0 as an error, so both
    // cases end here with an empty result.
    if (text.empty() || text.size() > INT_MAX)
        return {};
    const int length = static_cast<int>(text.size());
    // The first call only counts the units, the second fills the string. The length is passed
    // explicitly, so no terminator is counted or written.
    const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    if (units <= 0)
        return {};
    std::u16string out(static_cast<std::size_t>(units), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, reinterpret_cast<wchar_t *>(out.data()), units);
    return out;
}

std::string Win32Platform::fromUtf16(std::u16string_view text)
{
    if (text.empty() || text.size() > INT_MAX)
        return {};
    const auto *wide = reinterpret_cast<const wchar_t *>(text.data());
    const int length = static_cast<int>(text.size());
    // Counted first and converted second, as in toUtf16.
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return {};
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, length, out.data(), bytes, nullptr, nullptr);
    return out;
}

void Win32Platform::openTarget(const std::string &target)
{
    // A target that safeOpenTarget gives no address for is dropped silently.
    const auto address = safeOpenTarget(target);
    if (!address)
        return;
    ShellExecuteA(
        reinterpret_cast<HWND>(applicationWindow()), nullptr, address->c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

std::string Win32Platform::applicationTitle()
{
    return title_;
}
void Win32Platform::setApplicationTitle(const std::string &newTitle)
{
    title_ = newTitle;
}

TWindowHandle Win32Platform::applicationWindow()
{
    return reinterpret_cast<TWindowHandle>(GetActiveWindow());
}

void Win32Platform::processMessages()
{
    MSG msg;
    // Handles what is queued now and returns without waiting for more.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Leave the quit request for the loop that owns it.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void Win32Platform::runOnGuiThread(std::function<void()> call)
{
    // The native dialog is reached through SendMessageA, which the system
    // itself delivers on the thread that owns the dialog's window.
    call();
}

void Win32Platform::handleException(std::exception_ptr error)
{
    std::string text = "Unknown exception";
    try {
        // Rethrowing is the way to reach the text inside an exception_ptr. A null pointer, or an
        // exception not derived from std::exception, keeps the default text.
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        text = e.what();
    } catch (...) {
    }
    OutputDebugStringA(text.c_str());
    std::fprintf(stderr, "%s\n", text.c_str());
}

std::string Win32Platform::translate(const char *, const char *sourceText)
{
    return sourceText ? sourceText : "";
}

std::int32_t Win32Platform::messageDialog(
    const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons, std::int32_t helpContext)
{
    const char *typeCaption = messageDialogTypeCaption(type);
    MSGBOXPARAMSA params {};
    params.cbSize = sizeof params;
    params.hwndOwner = reinterpret_cast<HWND>(applicationWindow());
    params.lpszText = text.c_str();
    // A type without a caption of its own shows the application's title.
    params.lpszCaption = typeCaption ? typeCaption : title_.c_str();
    params.dwStyle = MessageBoxButtonStyle(buttons) | iconFor(type);
    // Through the unsigned type first, so that a negative context is not sign-extended to 64 bits:
    // -1 becomes 0xFFFFFFFF.
    params.dwContextHelpId = static_cast<DWORD_PTR>(static_cast<std::uint32_t>(helpContext));
    // The answers (IDOK 1 ... IDNO 7) are the numbers of the same buttons.
    return MessageBoxIndirectA(&params);
}

TMessageDialogAnswer Win32Platform::timedMessageDialog(const std::string &text, TMsgDlgType type,
    TMsgDlgButtons buttons, std::int32_t helpContext, std::int32_t timeoutSeconds)
{
    // No time limit, or a timed box already up on this thread: the plain box is shown and never
    // reported as timed out.
    if (timeoutSeconds <= 0 || timedBox)
        return { messageDialog(text, type, buttons, helpContext), false };
    TimedBox box;
    box.secondsLeft = static_cast<DWORD>(timeoutSeconds);
    const DWORD thread = GetCurrentThreadId();
    // Both hooks cover this thread alone. Should the first not be installed, the box is never
    // found and simply stays up without a countdown.
    box.activation = SetWindowsHookExW(WH_CBT, boxActivated, nullptr, thread);
    box.input = SetWindowsHookExW(WH_GETMESSAGE, boxInput, nullptr, thread);
    timedBox = &box;
    const std::int32_t result = messageDialog(text, type, buttons, helpContext);
    // Cleared before the hooks go and before the local ends, so that a late callback finds null
    // and not a dead object.
    timedBox = nullptr;
    for (HHOOK hook : { box.activation, box.input })
        if (hook)
            UnhookWindowsHookEx(hook);
    // A timeout needs both: the timer pressed a button, and the box ended with that same button.
    return { result, box.pressed != 0 && result == box.pressed };
}

std::unique_ptr<TEmulatedFormLink> Win32Platform::createEmulatedForm(TTaskDialog &)
{
    throw std::runtime_error("this build has no emulated dialog form");
}

bool Win32Platform::rightToLeft()
{
    DWORD layout = 0;
    // A failed query counts as left to right.
    return GetProcessDefaultLayout(&layout) && (layout & LAYOUT_RTL) != 0;
}

} // namespace tdplatform

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Real task dialogs through Execute, driven from OnDialogProgress, on
// Windows or Wine. A plain program: one line per check ("PASS name" or
// "FAIL name: detail"), a closing "done" line, and a non-zero exit status
// when anything failed.
#include "VennabyTaskDialog/taskdialog.h"
#include "core/nativerecords.h"
#include "system/win32/win32platform.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Only check adds to this, and main reads it once at the end, so a failed check never stops the
// tests that follow it.
int failures = 0;

// The detail is printed for a failure only, but callers build it before the call whatever the
// outcome, so it has to be computable in both cases.
void check(bool ok, const char *name, const std::string &detail = {})
{
    if (ok) {
        std::printf("PASS %s\n", name);
    } else {
        ++failures;
        std::printf("FAIL %s: %s\n", name, detail.c_str());
    }
    // Output to a pipe or a file is buffered, so without the flush a crash or hang in a later
    // dialog would lose the lines of the checks already made.
    std::fflush(stdout);
}

// Takes whatever std::to_string takes, so results, counts and the -1, 0 or 1 of a tri-state all go
// through it: got(2) gives "got 2".
template <class T> std::string got(const T &value)
{
    return "got " + std::to_string(value);
}

// The comma goes before every value but the first: 0, 4, 8 becomes "[0,4,8]", and no values give
// "[]".
std::string list(const std::vector<std::int32_t> &values)
{
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? "," : "") + std::to_string(values[i]);
    return out + "]";
}

// Win32Platform that also keeps every message sent to a dialog and the answer.
class RecordingPlatform : public tdplatform::Win32Platform {
public:
    // One message with its answer. For an element text, read text and not lParam: the pointer in
    // lParam is kept as a number, and the buffer behind it need not outlive the call.
    struct Sent {
        std::uint32_t msg;
        std::uintptr_t wParam;
        std::intptr_t lParam;
        std::u16string text;
        std::intptr_t answer;
    };
    std::vector<Sent> sent;

    // The record is filled in a local and appended after the real call, because the answer is only
    // known then. If that call leads to another message through this method, the inner message
    // therefore stands first in sent.
    std::intptr_t sendMessage(
        TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        Sent s { msg, wParam, lParam, {}, 0 };
        // This is the one message whose lParam is read as a UTF-16 text here. For others lParam is
        // a plain number, and following it as a pointer would crash; a null pointer leaves the
        // text empty.
        if (msg == TDM_SET_ELEMENT_TEXT && lParam != 0)
            s.text = reinterpret_cast<const char16_t *>(lParam);
        s.answer = Win32Platform::sendMessage(window, msg, wParam, lParam);
        sent.push_back(s);
        return s.answer;
    }
    // Links are recorded, not opened: nothing may start a browser here.
    std::vector<std::string> targets;
    // The target is kept exactly as the component hands it over, so a test can compare it with the
    // href it wrote.
    void openTarget(const std::string &target) override { targets.push_back(target); }

    // Gives copies in the order of sent, so a test may hold the result while later dialogs add to
    // sent or a test clears it.
    std::vector<Sent> of(std::uint32_t msg) const
    {
        std::vector<Sent> out;
        for (const auto &s : sent)
            if (s.msg == msg)
                out.push_back(s);
        return out;
    }
};
// One object serves the whole run, and sent and targets grow from dialog to dialog. A test that
// counts either must clear it before its Execute.
RecordingPlatform platform;

// The first window that a test accepts, among a window's children or a thread's windows.
using WindowTest = std::function<bool(HWND)>;
// Carries the test in and the window out through the single LPARAM that the enumeration functions
// pass on. The test is only borrowed, so it must live until the enumeration returns, as it does in
// both callers.
struct WindowSearch {
    const WindowTest *test;
    HWND found;
};

// TRUE asks the enumeration to go on and FALSE ends it, so found keeps the first accepted window
// and is not overwritten by a later one.
BOOL CALLBACK acceptWindow(HWND window, LPARAM data)
{
    auto *search = reinterpret_cast<WindowSearch *>(data);
    if (!(*search->test)(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

// EnumChildWindows goes through descendants at every depth, which matters because a task dialog
// nests its controls. The result is null when the test accepts none.
HWND firstChild(HWND parent, const WindowTest &test)
{
    WindowSearch search { &test, nullptr };
    EnumChildWindows(parent, acceptWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Sees only top-level windows of the calling thread. This works from the progress handlers and
// timer callbacks because they run on the thread that is inside Execute.
HWND firstThreadWindow(const WindowTest &test)
{
    WindowSearch search { &test, nullptr };
    EnumThreadWindows(GetCurrentThreadId(), acceptWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The buffer starts zeroed, so a failed call gives an empty string, which equals no class name
// that the tests look for. Names over 63 characters are cut.
std::string classOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// The dialog this thread shows: the task dialog (on whichever page) or the
// message box, found as any program finds it, by its window class.
HWND shownDialog()
{
    // Hidden dialogs are passed over, so the answer is null until the dialog is really on screen.
    // The timer callbacks rely on that to wait for a box.
    return firstThreadWindow([](HWND window) { return classOf(window) == "#32770" && IsWindowVisible(window); });
}

// Reads at most 1022 characters and the terminator, so longer texts come back cut. The cast works
// because wchar_t is 16 bits wide on Windows, like char16_t.
std::u16string textOf(HWND window)
{
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1023);
    return reinterpret_cast<const char16_t *>(text);
}

// A control of the dialog by its identifier, wherever it sits among the children.
HWND findControl(HWND dialog, int id)
{
    // GetDlgItem would look at direct children only and miss a button nested deeper in the task
    // dialog.
    return firstChild(dialog, [id](HWND child) { return GetDlgCtrlID(child) == id; });
}

// Ticks after which a dialog that its test failed to close is closed anyway,
// so that a fault shows as a failed check and not as a hang.
constexpr int GiveUpTicks = 40;

// Runs the dialog with a handler that gets the tick number (from 1) and the dialog.
std::int32_t runDriven(TTaskDialog &dialog, std::int32_t escapeButton,
    std::function<void(int tick, TTaskDialog &d, std::int32_t &pos, TTaskDialogProgressState &state)> step,
    bool *gaveUp = nullptr)
{
    // The handler below captures this count by reference. It is raised before step runs, so a step
    // that throws still uses up its tick.
    int tick = 0;
    // Set here at the start, so a caller may pass a bool that it has not initialised.
    if (gaveUp)
        *gaveUp = false;
    // Added to the options and not assigned, so that a caller's own choice, such as
    // doCommandLinks, stays in force.
    dialog.Options += TOption::doProgressBar;
    dialog.OnDialogProgress = [&](TObject *sender, std::int32_t &pos, TTaskDialogProgressState &state) {
        auto &d = *dynamic_cast<TTaskDialog *>(sender);
        ++tick;
        // With a limit of 40, step sees ticks 1 to 40. From tick 41 on, step is left out and each
        // tick presses the escape button again until the dialog closes.
        if (tick > GiveUpTicks) {
            if (gaveUp)
                *gaveUp = true;
            // The identifier must belong to a button this dialog really has, such as 1 for OK or
            // 100 for the first custom button; otherwise the press could not end the run.
            d.ClickButton(escapeButton);
            return;
        }
        step(tick, d, pos, state);
    };
    const std::int32_t result = dialog.Execute();
    // The handler refers to locals of this function while the dialog belongs to the caller, so it
    // must not stay behind. customButtonClicked runs the same dialog a second time.
    dialog.OnDialogProgress = nullptr;
    return result;
}

// Runs before any dialog is shown, so that a missing service or a wrong common controls version is
// reported ahead of the failures it would cause.
void serviceIsFound()
{
    check(IsVista(), "windows version is vista or later");
    const auto module = platform.loadLibrary("comctl32.dll");
    // A handle below FirstValidModule counts as a failed load, so comparing with zero alone would
    // not be enough.
    check(module >= tdplatform::FirstValidModule, "comctl32 loads");
    check(platform.getProcAddress(module, "TaskDialogIndirect") != nullptr, "comctl32 offers the task dialog service");

    // The program carries the manifest that asks for version 6 of the common controls.
    const HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    // Stays empty when the resource is missing; the search below then finds nothing and reports a
    // failed check.
    std::string manifest;
    if (resource) {
        const HGLOBAL data = LoadResource(nullptr, resource);
        // Resource data carries no terminator, so the length has to come from SizeofResource.
        manifest.assign(static_cast<const char *>(LockResource(data)), SizeofResource(nullptr, resource));
    }
    check(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"") != std::string::npos,
        "manifest resource 1 asks for common controls 6");

    // comctl32 reports the version that the manifest selected.
    struct DllVersionInfo {
        // The caller must fill in cbSize, which tells DllGetVersion the layout it is given. The
        // zeros remain if the function is not found, and the failure detail then reads "0.0 from"
        // and the path.
        DWORD cbSize, dwMajorVersion, dwMinorVersion, dwBuildNumber, dwPlatformID;
    } version { sizeof(DllVersionInfo), 0, 0, 0, 0 };
    using DllGetVersionProc = HRESULT(WINAPI *)(DllVersionInfo *);
    const auto getVersion = reinterpret_cast<DllGetVersionProc>(
        reinterpret_cast<void *>(GetProcAddress(reinterpret_cast<HMODULE>(module), "DllGetVersion")));
    if (getVersion)
        getVersion(&version);
    char path[MAX_PATH] = {};
    // The path of the loaded module tells which copy was chosen. The search uses a lower-case copy
    // because the spelling of a path may vary, while the detail prints the path as it came.
    GetModuleFileNameA(reinterpret_cast<HMODULE>(module), path, MAX_PATH);
    std::string where = path;
    for (char &c : where)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Windows' comctl32 6 says so; Wine's says 5.81 from either copy, so the
    // side-by-side assembly it was loaded from tells instead.
    const bool fromVersion6Assembly
        = where.find("microsoft.windows.common-controls_6595b64144ccf1df_6.") != std::string::npos;
    // Either sign is enough: a module that reports 5.81 passes when its path names the version 6
    // assembly.
    check(version.dwMajorVersion == 6 || fromVersion6Assembly, "the manifest selects common controls 6",
        std::to_string(version.dwMajorVersion) + "." + std::to_string(version.dwMinorVersion) + " from " + path);
}

// Does one thing per tick: disable on 2, enable on 3, click on 4. A button that stayed disabled
// could not be pressed, so the final result also depends on the second step.
void cancelDisabledEnabledThenClicked()
{
    TTaskDialog dialog;
    dialog.Title = "Cancel test";
    dialog.Instruction = "Disable, enable, click";
    dialog.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
    // -1 means that the tick never came or that no Cancel control was found, which the failure
    // detail thus tells apart from a wrong state, 0.
    int disabledSeen = -1, enabledSeen = -1;
    bool gaveUp;
    const auto result = runDriven(
        dialog, 1,
        [&](int tick, TTaskDialog &d, std::int32_t &, TTaskDialogProgressState &) {
            const HWND window = shownDialog();
            const HWND cancel = findControl(window, IDCANCEL);
            if (tick == 2) {
                // The control is looked at in the same tick, so the check also requires that
                // EnableButton takes effect before it returns.
                d.EnableButton(IDCANCEL, false);
                disabledSeen = cancel ? !IsWindowEnabled(cancel) : -1;
            } else if (tick == 3) {
                d.EnableButton(IDCANCEL, true);
                // IsWindowEnabled promises only a non-zero value for an enabled window; the
                // comparison makes it the 1 that the check expects.
                enabledSeen = cancel ? IsWindowEnabled(cancel) != 0 : -1;
            } else if (tick == 4) {
                d.ClickButton(IDCANCEL);
            }
        },
        &gaveUp);
    check(!gaveUp, "cancel dialog closed by its handler");
    // The escape button is OK, so a dialog closed by giving up would answer 1 and not 2.
    check(result == 2, "ClickButton(2) gives 2", got(result));
    check(disabledSeen == 1, "EnableButton(2, false) disables Cancel", got(disabledSeen));
    check(enabledSeen == 1, "EnableButton(2, true) enables Cancel again", got(enabledSeen));
    // Anyone who runs a component again must set its common buttons again, as oldStyleBox does
    // before its second run.
    check(dialog.CommonButtons.empty(), "Execute empties the common buttons");
}

// Custom buttons are numbered from 100 in the order they were added, so "First" is 100 and
// "Second" is 101. Clicking the second one shows that the answer is the button's own number and
// not just the first.
void customButtonClicked(bool commandLinks)
{
    TTaskDialog dialog;
    dialog.Instruction = commandLinks ? "Command links" : "Custom buttons";
    if (commandLinks)
        dialog.Options += TOption::doCommandLinks;
    dialog.AddCustombutton("First\\nwith a note");
    dialog.AddCustombutton("Second\\nwith a note");
    dialog.CommonButtons = { TMsgDlgBtn::mbCancel };
    bool buttonOnScreen = false;
    const auto result
        = runDriven(dialog, IDCANCEL, [&](int tick, TTaskDialog &d, std::int32_t &, TTaskDialogProgressState &) {
              if (tick == 2) {
                  // The look comes before the click, since the click ends the dialog and takes the
                  // control with it.
                  buttonOnScreen = findControl(shownDialog(), 101) != nullptr;
                  d.ClickButton(101);
              }
          });
    check(result == 101,
        commandLinks ? "command link closed with ClickButton(101) gives 101"
                     : "custom button closed with ClickButton(101) gives 101",
        got(result));
    check(buttonOnScreen, commandLinks ? "command link 101 is on screen" : "custom button 101 is on screen");

    // Execute empties the custom buttons too: the next run shows none of them.
    bool leftOver = true;
    // No button is set for this run. A task dialog without any gets an OK button from the service,
    // which is why IDOK can close it. leftOver starts as true, so a run that never reaches tick 2
    // fails the check.
    runDriven(dialog, IDOK, [&](int tick, TTaskDialog &d, std::int32_t &, TTaskDialogProgressState &) {
        if (tick == 2) {
            leftOver = findControl(shownDialog(), 100) != nullptr || findControl(shownDialog(), 101) != nullptr;
            d.ClickButton(IDOK);
        }
    });
    check(!leftOver, "the next run shows none of the custom buttons");
}

// Radio buttons are numbered from 200, so 201 is "One". Choosing the middle one keeps the check
// from passing on the first or the last by accident.
void defaultRadioButtonComesBack()
{
    TTaskDialog dialog;
    dialog.Instruction = "Radio buttons";
    dialog.AddRadiobutton("Zero");
    dialog.AddRadiobutton("One");
    dialog.AddRadiobutton("Two");
    dialog.DefaultRadioButton = 201;
    // The check box exists only when it has a text, so without this line there would be nothing to
    // tick.
    dialog.Verificationtext = "Tick me";
    const auto result
        = runDriven(dialog, IDOK, [&](int tick, TTaskDialog &d, std::int32_t &, TTaskDialogProgressState &) {
              if (tick == 2) {
                  // The component has no verification click of its own: send it as a host could.
                  SendMessageA(shownDialog(), TDM_CLICK_VERIFICATION, TRUE, FALSE);
                  // The box is ticked first, with a message that is handled before SendMessageA
                  // returns, because this click ends the run and fixes the results.
                  d.ClickButton(IDOK);
              }
          });
    check(result == 1, "service's own OK closes with 1", got(result));
    check(dialog.RadioButtonResult() == 201, "default radio button comes back in RadioButtonResult",
        got(dialog.RadioButtonResult()));
    check(dialog.VerifyResult(), "ticked verification comes back in VerifyResult");
}

// The answer -1 differs from the number of the button pressed, and from the 1 that the escape
// button OK would give if the press had no effect.
void helpButtonGivesMinusOne()
{
    TTaskDialog dialog;
    dialog.Instruction = "Help";
    dialog.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbHelp };
    const auto result
        = runDriven(dialog, IDOK, [&](int tick, TTaskDialog &d, std::int32_t &, TTaskDialogProgressState &) {
              // ClickButton takes 10 for Help, whereas the message box driven in oldStyleBox uses
              // IDHELP, which Windows defines as 9.
              if (tick == 2)
                  d.ClickButton(10);
          });
    check(result == -1, "Help button pressed with ClickButton(10) gives -1", got(result));
}

// Each tick adds 4 to the position it is given. The first tick sees 0 and leaves 4, the fifth sees
// 16 and leaves 20, so the values seen and the values sent are the same series one step apart.
void progressFollowsTheHandler()
{
    TTaskDialog dialog;
    dialog.Instruction = "Progress";
    dialog.Content = "Starting";
    dialog.CommonButtons = { TMsgDlgBtn::mbCancel };
    std::vector<std::int32_t> positions;
    // Messages of earlier dialogs would otherwise be counted in the checks below.
    platform.sent.clear();
    const auto result = runDriven(
        dialog, IDCANCEL, [&](int tick, TTaskDialog &d, std::int32_t &pos, TTaskDialogProgressState &state) {
            positions.push_back(pos);
            // Done before the click on tick 5, so that this tick still moves the bar from 16 to
            // 20; the expected texts include its "20% done".
            pos += 4;
            if (tick == 3)
                state = TTaskDialogProgressState::psPaused;
            if (tick == 5)
                d.ClickButton(IDCANCEL);
        });
    check(result == 2, "progress dialog closed with Cancel", got(result));
    check(positions == std::vector<std::int32_t> { 0, 4, 8, 12, 16 }, "handler sees positions 0, 4, 8, 12, 16",
        list(positions));

    const auto ranges = platform.of(TDM_SET_PROGRESS_BAR_RANGE);
    // The range packs the lowest value in the low word and the highest in the high word: 100 << 16
    // is 0 to 100. The size is tested first so that ranges[0] is read only when it exists.
    check(ranges.size() == 1 && ranges[0].lParam == (100 << 16), "range 0..100 sent once at construction",
        got(ranges.size()));
    std::vector<std::u16string> texts;
    for (const auto &s : platform.of(TDM_SET_ELEMENT_TEXT))
        texts.push_back(s.text);
    check(texts == std::vector<std::u16string> { u"4% done", u"8% done", u"12% done", u"16% done", u"20% done" },
        "content shows 4% done ... 20% done", got(texts.size()));
    // Positions 4, 8, 12, 16 and 20 are answered with 0, 4, 8, 12 and 16. The last one sent, 20,
    // shows in no answer, as no later position follows it.
    std::vector<std::int32_t> previous;
    for (const auto &s : platform.of(TDM_SET_PROGRESS_BAR_POS))
        previous.push_back(static_cast<std::int32_t>(s.answer));
    // The bar answers each new position with the one it had.
    check(
        previous == std::vector<std::int32_t> { 0, 4, 8, 12, 16 }, "the bar holds the positions sent", list(previous));
    // The handler changes the state on tick 3 alone, so more than one message would mean that an
    // unchanged state is sent again.
    check(platform.of(TDM_SET_PROGRESS_BAR_STATE).size() == 1, "one state message for one change",
        got(platform.of(TDM_SET_PROGRESS_BAR_STATE).size()));
}

// The visible control of a class among the dialog's children whose text holds a word.
HWND findControlWithText(HWND dialog, const char *className, const char16_t *word)
{
    return firstChild(dialog, [&](HWND child) {
        // Window classes are compared without regard to case, as Windows itself does. The text is
        // read last, only for visible controls of the right class.
        return lstrcmpiA(classOf(child).c_str(), className) == 0 && IsWindowVisible(child)
            && textOf(child).find(word) != std::u16string::npos;
    });
}

// Clicks the link on tick 2 and then waits, because the posted click is handled only after the
// handler has returned. The dialog is closed on the first later tick that finds a target, or on
// tick 9 if none has come.
void hyperlinkClickReachesTheOpener()
{
    TTaskDialog dialog;
    dialog.Instruction = "Links";
    // In the footer: the progress text replaces the content.
    dialog.Footer = "<a href=\"www.example.com/vennaby\">Link</a> at the start";
    dialog.CommonButtons = { TMsgDlgBtn::mbOK };
    platform.targets.clear();
    bool linkFound = false;
    int ticksAfterClick = 0;
    const auto result
        = runDriven(dialog, IDOK, [&](int tick, TTaskDialog &d, std::int32_t &, TTaskDialogProgressState &) {
              const HWND window = shownDialog();
              if (tick == 2) {
                  // A click on the link's first letters, as a user would make it.
                  const HWND link = findControlWithText(window, "SysLink", u"Link");
                  linkFound = link != nullptr;
                  if (link) {
                      // A point 4 pixels right and 6 down inside the control. The footer begins
                      // with the link, so this point falls on its letters; text before the link
                      // would make the click miss.
                      const LPARAM at = MAKELPARAM(4, 6);
                      // Posted and not sent, so that the dialog's own message loop handles the
                      // click outside this handler, with the button going down before it comes up.
                      PostMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, at);
                      PostMessageA(link, WM_LBUTTONUP, 0, at);
                  }
              } else if (tick > 2 && (!platform.targets.empty() || tick > 8)) {
                  // Had the link click closed the dialog, no later tick would come and this would
                  // stay 0. A value of 1 means that the dialog was still ticking and that one
                  // press of OK closed it.
                  ++ticksAfterClick;
                  d.ClickButton(IDOK);
              }
          });
    check(linkFound, "link control is on screen");
    check(platform.targets == std::vector<std::string> { "www.example.com/vennaby" },
        "clicking a link hands its target to the opener", got(platform.targets.size()));
    check(result == 1 && ticksAfterClick == 1, "the dialog stays open after a link click", got(result));
}

// PBS_MARQUEE, the progress bar's style of a busy bar.
constexpr LONG MarqueeStyle = 0x08;

// A busy bar: the service's marquee bar, switched on at construction, while
// the handler still gets its ticks.
void marqueeBarRuns()
{
    // Sets its own handler and does not use runDriven, which would add doProgressBar to the
    // options under test.
    TTaskDialog dialog;
    dialog.Instruction = "Busy";
    dialog.Content = "Scanning";
    dialog.CommonButtons = { TMsgDlgBtn::mbOK };
    dialog.Options += TOption::doMarqueeProgressBar;
    platform.sent.clear();
    int tick = 0;
    bool marqueeStyle = false;
    dialog.OnDialogProgress = [&](TObject *sender, std::int32_t &pos, TTaskDialogProgressState &) {
        auto &d = *dynamic_cast<TTaskDialog *>(sender);
        // Moves the position on purpose: the last check shows that a busy bar is sent none of it.
        pos += 10;
        if (++tick == 3) {
            const HWND bar = firstChild(
                shownDialog(), [](HWND child) { return lstrcmpiA(classOf(child).c_str(), "msctls_progress32") == 0; });
            // The bar is tested first because the search may find none; marqueeStyle then stays
            // false and its check fails.
            marqueeStyle = bar && (GetWindowLongA(bar, GWL_STYLE) & MarqueeStyle) != 0;
        }
        // Closes on tick 3. Should that press have no effect, the dialog is pressed again from
        // tick 41 on, and the check on tick == 3 fails.
        if (tick == 3 || tick > GiveUpTicks)
            d.ClickButton(IDOK);
    };
    const auto result = dialog.Execute();
    check(result == 1 && tick == 3, "busy bar dialog ticks and closes with OK", got(result));
    check(marqueeStyle, "the bar on screen is a marquee bar");
    const auto marquee = platform.of(TDM_SET_PROGRESS_BAR_MARQUEE);
    // For this message a wParam of 1 switches the marquee on and 0 switches it off.
    check(marquee.size() == 1 && marquee[0].wParam == 1, "the marquee is switched on once", got(marquee.size()));
    check(platform.of(TDM_SET_ELEMENT_TEXT).empty() && platform.of(TDM_SET_PROGRESS_BAR_POS).empty(),
        "a busy bar gets no position and leaves the content");
}

// The host changes the content and the instruction from its progress
// handler: the dialog on screen shows them, and the progress bar's
// percentage does not write over the host's content.
void elementTextsChangeWhileShown()
{
    TTaskDialog dialog;
    dialog.Instruction = "Copying";
    dialog.Content = "Preparing";
    dialog.CommonButtons = { TMsgDlgBtn::mbOK };
    dialog.Options = { TOption::doProgressBar };
    platform.sent.clear();
    int tick = 0;
    bool contentShown = false;
    bool instructionShown = false;
    dialog.OnDialogProgress = [&](TObject *sender, std::int32_t &pos, TTaskDialogProgressState &) {
        auto &d = *dynamic_cast<TTaskDialog *>(sender);
        pos += 10;
        ++tick;
        // The texts are set on the first tick and looked for on the third, so the percentage has
        // had the chance to write over them in between, with the position moving by 10 each time.
        if (tick == 1) {
            d.SetElementText(TTaskDialogElement::Content, "Now copying b.txt");
            d.SetElementText(TTaskDialogElement::Instruction, "Copying 2 of 3");
        }
        if (tick == 3) {
            const HWND window = shownDialog();
            contentShown
                = firstChild(window, [](HWND child) { return textOf(child) == u"Now copying b.txt"; }) != nullptr;
            instructionShown
                = firstChild(window, [](HWND child) { return textOf(child) == u"Copying 2 of 3"; }) != nullptr;
        }
        if (tick == 3 || tick > GiveUpTicks)
            d.ClickButton(IDOK);
    };
    const auto result = dialog.Execute();
    check(result == 1 && tick == 3, "element text dialog ticks and closes with OK", got(result));
    check(contentShown, "the new content is on screen");
    check(instructionShown, "the new instruction is on screen");
    check(dialog.Content == "Now copying b.txt", "the component's content is the new one");
    const auto texts = platform.of(TDM_SET_ELEMENT_TEXT);
    // Exactly the two texts set on tick 1. A percentage written on any tick would make this count
    // larger.
    check(texts.size() == 2, "two element texts and no percentage", got(texts.size()));
}

// Closes whatever task dialog of this thread is still up: a countdown that
// never runs out shows as a failed check, not as a hang.
void CALLBACK cancelLeftover(HWND, UINT, UINT_PTR, DWORD)
{
    // Called from the message loop that Execute runs, as the timer has no window of its own. It
    // repeats until killed and does nothing while no dialog is up.
    const HWND window = shownDialog();
    if (window)
        SendMessageA(window, TDM_CLICK_BUTTON, IDCANCEL, 0);
}

void timeoutPressesTheDefaultButton()
{
    TTaskDialog dialog;
    dialog.Instruction = "Closes by itself";
    dialog.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
    // No is the second button, so the answer 7 shows that the timeout follows this setting and
    // does not simply take the first button, Yes, which is 6.
    dialog.DefaultButton = IDNO;
    dialog.TimeoutSeconds = 1;
    // 8 seconds lie well beyond the 1 second countdown, so this timer acts only when the countdown
    // has failed. Without a window SetTimer chooses the identifier, which has to be kept for
    // KillTimer.
    const UINT_PTR safety = SetTimer(nullptr, 0, 8000, cancelLeftover);
    const auto result = dialog.Execute();
    KillTimer(nullptr, safety);
    check(result == 7, "a timeout presses the default button No", got(result));
    check(dialog.TimedOut(), "and the dialog says it timed out");
}

void hostLinkHandlerComesFirst()
{
    TTaskDialog dialog;
    dialog.Instruction = "Host links";
    dialog.Footer = "<a href=\"help:backup\">Link</a> at the start";
    dialog.CommonButtons = { TMsgDlgBtn::mbOK };
    platform.targets.clear();
    std::vector<std::string> asked;
    // Answering true claims the link as handled. The last check depends on it: the component must
    // then not pass the target to the platform's openTarget.
    dialog.OnHyperlinkClick = [&](const std::string &target) {
        asked.push_back(target);
        return true;
    };
    const auto result
        = runDriven(dialog, IDOK, [&](int tick, TTaskDialog &d, std::int32_t &, TTaskDialogProgressState &) {
              const HWND window = shownDialog();
              if (tick == 2) {
                  if (const HWND link = findControlWithText(window, "SysLink", u"Link")) {
                      const LPARAM at = MAKELPARAM(4, 6);
                      PostMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, at);
                      PostMessageA(link, WM_LBUTTONUP, 0, at);
                  }
              } else if (tick > 2 && (!asked.empty() || tick > 8)) {
                  // Pressed once the host's handler has been asked, or from tick 9 on if the click
                  // never reached it.
                  d.ClickButton(IDOK);
              }
          });
    check(result == 1, "host link dialog closes with OK", got(result));
    check(asked == std::vector<std::string> { "help:backup" }, "the host's handler gets the link's target",
        got(asked.size()));
    check(platform.targets.empty(), "a link the host handled is not opened");
}

// Looks at the result only: 100 means that the dialog came up and its one custom button could be
// pressed in spite of the lengths. How far each text is cut is not checked here.
void longTextsAreCut()
{
    TTaskDialog dialog;
    dialog.Instruction = std::string(3000, 'I');
    dialog.Content = std::string(5000, 'c');
    dialog.ExpandControlText = std::string(500, 'e');
    dialog.CollapseControlText = std::string(500, 'c');
    dialog.Expandedtext = "More";
    dialog.AddCustombutton(std::string(2000, 'b'));
    const auto result
        = runDriven(dialog, 100, [&](int tick, TTaskDialog &d, std::int32_t &, TTaskDialogProgressState &) {
              if (tick == 2)
                  d.ClickButton(100);
          });
    check(result == 100, "over-long texts are shown cut", got(result));
}

// The handler throws on ticks 1 and 2 and presses OK on tick 3, so the dialog has to survive two
// exceptions and go on ticking to give 1.
void progressHandlerThrows()
{
    TTaskDialog dialog;
    dialog.Instruction = "Throwing handler";
    dialog.CommonButtons = { TMsgDlgBtn::mbOK };
    const auto result
        = runDriven(dialog, IDOK, [&](int tick, TTaskDialog &d, std::int32_t &, TTaskDialogProgressState &) {
              if (tick == 3)
                  d.ClickButton(IDOK);
              else
                  throw std::runtime_error("handler failed");
          });
    check(result == 1, "exceptions from the progress handler are swallowed", got(result));
}

// The host deletes the component from its own progress handler: the dialog
// is closed as a cancel and Execute answers 2.
void deletedComponentClosesItsDialog()
{
    // On the heap, since the handler deletes it. runDriven cannot be used here because it clears
    // the handler after Execute, which would write to the deleted component.
    auto *dialog = new TTaskDialog();
    dialog->Instruction = "Deleted while up";
    dialog->CommonButtons = { TMsgDlgBtn::mbOK };
    dialog->Options += TOption::doProgressBar;
    int tick = 0;
    HWND window = nullptr;
    dialog->OnDialogProgress = [&](TObject *sender, std::int32_t &, TTaskDialogProgressState &) {
        auto *d = dynamic_cast<TTaskDialog *>(sender);
        if (++tick == 3) {
            // Taken before the delete, because a dialog that has closed can no longer be found.
            window = shownDialog();
            // The last thing the handler does: the handler belongs to the component and goes with
            // it.
            delete d;
        }
    };
    const auto result = dialog->Execute();
    check(result == 2, "a component deleted while its dialog is up answers 2", got(result));
    // IsWindow is false for a null handle too, so without the first test a dialog that was never
    // found would count as gone.
    check(window != nullptr && !IsWindow(window), "and its dialog is gone");
}

// --- The old-style message box, driven by a thread timer inside its modal loop.

struct BoxDriver {
    std::vector<int> presses; // button identifiers, one per tick once the box is there
    // Index of the coming press and so also the number of presses made.
    std::size_t next = 0;
    bool stillOpenAfterHelp = false;
    std::u16string text;
};
// A timer callback receives no pointer of the caller's, so the script is reached through this. It
// is set only while runBox runs a box.
BoxDriver *driver = nullptr;

void CALLBACK pressNext(HWND, UINT, UINT_PTR, DWORD)
{
    const HWND box = shownDialog();
    if (!box || driver->next >= driver->presses.size())
        return;
    // Reached only with a box on screen, so a previous press of Help means that the box outlived
    // it. With the presses Help and OK, the second tick sets this and then presses OK.
    if (driver->next > 0 && driver->presses[driver->next - 1] == IDHELP)
        driver->stillOpenAfterHelp = true;
    // The text is read before the first press, while the box is certain to be up. The search goes
    // by content because the box has other children, such as its buttons.
    if (driver->next == 0) {
        const HWND message
            = firstChild(box, [](HWND child) { return textOf(child).find(u"Content") != std::u16string::npos; });
        if (message)
            driver->text = textOf(message);
    }
    const int id = driver->presses[driver->next++];
    // The message a button sends its dialog when clicked: the identifier in the low word,
    // BN_CLICKED in the high word and the control as lParam.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
}

std::int32_t runBox(TTaskDialog &dialog, BoxDriver &d)
{
    // Must be set before the timer starts and cleared only after it is killed, since pressNext
    // uses the pointer without testing it.
    driver = &d;
    const UINT_PTR timer = SetTimer(nullptr, 0, 150, pressNext);
    const auto result = dialog.Execute();
    KillTimer(nullptr, timer);
    driver = nullptr;
    return result;
}

void oldStyleBox()
{
    TTaskDialog dialog;
    dialog.UseOldDialogStyle = true;
    dialog.Instruction = "Instruction";
    dialog.Content = "Content";
    dialog.Icon = IconQuestion;
    dialog.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
    BoxDriver d;
    d.presses = { IDNO };
    const auto result = runBox(dialog, d);
    check(result == 7, "old-style box answers No with 7", got(result));
    // Either form of line ending is accepted between the two texts; the empty line itself is
    // required.
    check(d.text == u"Instruction\r\n\r\nContent" || d.text == u"Instruction\n\nContent",
        "old-style box shows instruction, empty line, content");

    // Only the buttons are set again, as Execute emptied them. The old style, the texts and the
    // icon stay from the first run.
    dialog.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbHelp };
    dialog.Helpcontext = 12;
    BoxDriver help;
    // Help alone would leave the box open with no press to follow, so OK has to come after it.
    help.presses = { IDHELP, IDOK };
    const auto helpResult = runBox(dialog, help);
    check(help.stillOpenAfterHelp, "old-style Help does not close the box");
    check(helpResult == 1, "old-style box answers OK with 1 after Help", got(helpResult));
}

// Presses No in whatever box is up: a box that never times out shows as a
// failed check, not as a hang.
void CALLBACK pressNoInTheBox(HWND, UINT, UINT_PTR, DWORD)
{
    if (const HWND box = shownDialog())
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDNO)));
}

// A key pressed in the box, as the user would, which stops its countdown.
void CALLBACK touchTheBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (const HWND box = shownDialog()) {
        // Stops its own timer once a box was there, so the key is pressed once. While no box is up
        // the timer keeps running and tries again.
        KillTimer(nullptr, timer);
        // Shift alone is a key press that chooses no button, so the box stays open and only the
        // countdown is affected.
        PostMessageA(box, WM_KEYDOWN, VK_SHIFT, 0);
        PostMessageA(box, WM_KEYUP, VK_SHIFT, 0);
    }
}

// Both runs end in a number that tells who closed the box: the countdown presses the default Yes,
// 6, and the safety timer presses No, 7. The first run expects 6 and the second 7.
void oldStyleBoxTimesOut()
{
    TTaskDialog dialog;
    dialog.UseOldDialogStyle = true;
    dialog.Instruction = "Closes by itself";
    dialog.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
    dialog.TimeoutSeconds = 1;
    UINT_PTR safety = SetTimer(nullptr, 0, 8000, pressNoInTheBox);
    const auto result = dialog.Execute();
    KillTimer(nullptr, safety);
    check(result == 6, "a classic box's timeout presses its default button Yes", got(result));
    check(dialog.TimedOut(), "and the classic box says it timed out");

    dialog.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
    dialog.TimeoutSeconds = 1;
    const UINT_PTR touch = SetTimer(nullptr, 0, 150, touchTheBox);
    // The order of times matters: the key comes after about 150 ms, the countdown would end at
    // 1000 ms, and No is pressed at 2500 ms. Were this timer shorter than the countdown, 7 would
    // prove nothing.
    safety = SetTimer(nullptr, 0, 2500, pressNoInTheBox);
    const auto touched = dialog.Execute();
    KillTimer(nullptr, touch);
    KillTimer(nullptr, safety);
    check(touched == 7, "a key in the classic box stops its countdown", got(touched));
    // The same component timed out in the run before, so this also shows that Execute resets the
    // flag.
    check(!dialog.TimedOut(), "and the box touched did not time out");
}

void emulationIsNotBuilt()
{
    TTaskDialog dialog;
    // Makes the component act as on a Windows without the service; set back right after the run so
    // that it covers this Execute only.
    dialog.setTestNonVista(true);
    dialog.EmulateVistaOnNonVista = true;
    const auto result = dialog.Execute();
    dialog.setTestNonVista(false);
    check(result == 0, "emulated path without a form answers 0", got(result));
}

void codePageConversion()
{
    const std::string ascii = "Plain text 123";
    check(platform.fromUtf16(platform.toUtf16(ascii)) == ascii, "code page round trip");
    check(platform.toUtf16("").empty() && platform.fromUtf16(u"").empty(), "empty text converts to empty text");
    // The byte E9 is U+00E9 in code page 1252 but may be another character elsewhere, so the check
    // is left out, and prints no line, under other code pages.
    if (GetACP() == 1252)
        check(platform.toUtf16("caf\xE9") == u"caf\u00E9", "windows-1252 text becomes UTF-16");
}

} // namespace

// Three pages in one window: a press on the first page's button moves on
// through the host's handler, the second page moves on from its progress
// handler, and the third page's results go to its own component.
void pagesShareOneWindow()
{
    // All three live here until Execute returns, because the handlers of one page refer to the
    // next and the results are read from them afterwards.
    TTaskDialog first;
    TTaskDialog second;
    TTaskDialog third;
    for (TTaskDialog *page : { &first, &second, &third }) {
        page->Title = "Three pages";
        page->Options = { TOption::doProgressBar };
    }
    first.Instruction = "Page one";
    first.AddCustombutton("Next");
    second.Instruction = "Page two";
    second.CommonButtons = { TMsgDlgBtn::mbCancel };
    // The second page starts with a busy bar and switches it to a normal one.
    second.Options = { TOption::doMarqueeProgressBar };
    third.Instruction = "Page three";
    third.CommonButtons = { TMsgDlgBtn::mbOK };
    third.AddRadiobutton("Keep");
    third.AddRadiobutton("Replace");
    third.DefaultRadioButton = 201;
    third.Verificationtext = "Remember";

    std::vector<HWND> windows;
    std::vector<std::u16string> instructions;
    // Notes the window and the instruction for one page. If no child shows the expected text, an
    // empty string is stored, so the later comparison fails at that page.
    const auto seen = [&](const char16_t *instruction) {
        const HWND window = FindWindowA(nullptr, "Three pages");
        windows.push_back(window);
        instructions.push_back(
            firstChild(window, [instruction](HWND child) { return textOf(child) == instruction; }) ? instruction : u"");
    };
    std::vector<std::int32_t> pressed;
    // The window has to outlive this press for the other pages to show. The result 1, not 100,
    // confirms that the press did not end the run.
    first.OnButtonClick = [&](std::int32_t button) {
        pressed.push_back(button);
        if (button == 100)
            first.Navigate(second);
        return false;
    };
    int firstTicks = 0;
    first.OnDialogProgress = [&](TObject *, std::int32_t &, TTaskDialogProgressState &) {
        // Limited to the first tick, so that the button is pressed once and the list of presses
        // holds a single 100.
        if (++firstTicks == 1) {
            seen(u"Page one");
            first.ClickButton(100);
        }
        if (firstTicks > GiveUpTicks)
            first.ClickButton(IDCANCEL);
    };
    int secondTicks = 0;
    bool busyFirst = false;
    bool normalThen = false;
    // The bar is searched for anew on each call, as a window kept from an earlier page or style
    // might no longer be the one shown. No bar counts as not busy.
    const auto barIsBusy = [] {
        const HWND bar = firstChild(FindWindowA(nullptr, "Three pages"),
            [](HWND child) { return lstrcmpiA(classOf(child).c_str(), "msctls_progress32") == 0; });
        return bar && (GetWindowLongA(bar, GWL_STYLE) & MarqueeStyle) != 0;
    };
    second.OnDialogProgress = [&](TObject *, std::int32_t &pos, TTaskDialogProgressState &) {
        pos = 50;
        // The bar is looked at before the switch on tick 1 and again on tick 2, which gives the
        // change a tick to reach the screen.
        if (++secondTicks == 1) {
            busyFirst = barIsBusy();
            second.SetMarqueeProgressBar(false);
        }
        if (secondTicks == 2) {
            normalThen = !barIsBusy();
            // Noted before Navigate, which replaces the page whose instruction is being looked
            // for.
            seen(u"Page two");
            second.Navigate(third);
        }
        if (secondTicks > GiveUpTicks)
            second.ClickButton(IDCANCEL);
    };
    int thirdTicks = 0;
    third.OnDialogProgress = [&](TObject *, std::int32_t &, TTaskDialogProgressState &) {
        if (++thirdTicks == 2) {
            seen(u"Page three");
            third.ClickButton(IDOK);
        }
        if (thirdTicks > GiveUpTicks)
            third.ClickButton(IDCANCEL);
    };
    platform.sent.clear();
    // Run on the first component alone, yet the answer is that of the page on screen at the end:
    // OK on the third, 1.
    const auto result = first.Execute();
    check(result == 1, "a three-page dialog closes with the third page's OK", got(result));
    check(pressed == std::vector<std::int32_t> { 100 }, "the first page's press reaches the host's handler",
        got(pressed.size()));
    check(instructions == std::vector<std::u16string> { u"Page one", u"Page two", u"Page three" },
        "each page shows its own instruction", got(instructions.size()));
    check(windows.size() == 3 && windows[0] != nullptr && windows[0] == windows[1] && windows[1] == windows[2],
        "the pages share one window");
    // Three pages make two moves, since the first page comes up with Execute itself.
    check(platform.of(TDM_NAVIGATE_PAGE).size() == 2, "two pages were navigated to",
        got(platform.of(TDM_NAVIGATE_PAGE).size()));
    check(third.RadioButtonResult() == 201, "the third page's radio button comes back to its component",
        got(third.RadioButtonResult()));
    check(busyFirst && normalThen, "a page's busy bar switches to a normal one");
}

int main()
{
    // Comes before every test, as the components reach the system through the installed platform
    // and the tests read what this one recorded.
    tdplatform::install(&platform);
    serviceIsFound();
    codePageConversion();
    cancelDisabledEnabledThenClicked();
    customButtonClicked(false);
    customButtonClicked(true);
    defaultRadioButtonComesBack();
    helpButtonGivesMinusOne();
    progressFollowsTheHandler();
    progressHandlerThrows();
    deletedComponentClosesItsDialog();
    hyperlinkClickReachesTheOpener();
    hostLinkHandlerComesFirst();
    marqueeBarRuns();
    elementTextsChangeWhileShown();
    pagesShareOneWindow();
    timeoutPressesTheDefaultButton();
    longTextsAreCut();
    oldStyleBox();
    oldStyleBoxTimesOut();
    emulationIsNotBuilt();
    tdplatform::install(nullptr);
    // Printed whether or not checks failed; a log without it comes from a run that ended early.
    std::printf("done\n");
    return failures == 0 ? 0 : 1;
}

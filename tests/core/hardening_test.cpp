// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// A component destroyed while its dialog is on screen, on every path and by
// every way a host can destroy it: the run answers 2 and touches nothing of
// the freed component (the sanitizer build checks the second part).
#include "support/fakeplatform.h"

#include "VennabyTaskDialog/taskdialog.h"
#include "core/nativerecords.h"
#include "core/taskdialog_p.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr TWindowHandle DialogHwnd = 0x4242;

// The native service: constructs the dialog, then runs what the test asks
// while it is "up", then ticks the timer once more and reports OK.
std::function<void(TTaskDialogCallback)> whileUp;
int serviceCalls = 0;
// What the callback answered to the tick after whileUp.
std::int32_t laterTick = 0;

std::int32_t TD_STDCALL serviceRunningTheHost(
    const void *config, std::int32_t *button, std::int32_t *radio, std::int32_t *verify)
{
    ++serviceCalls;
    const auto &c = *static_cast<const TTASKDIALOGCONFIG *>(config);
    const TTaskDialogCallback callback = c.pfCallback;
    callback(DialogHwnd, TDN_DIALOG_CONSTRUCTED, 0, 0, 0);
    if (whileUp)
        whileUp(callback);
    laterTick = callback(DialogHwnd, TDN_TIMER, 0, 0, 0);
    // The dialog still owns readable copies of its buttons.
    for (std::uint32_t i = 0; i < c.cButtons; ++i) {
        const TTASKDIALOG_BUTTON *b = c.pButtons + i;
        const char16_t *text = b->pszButtonText;
        EXPECT_NE(std::u16string(text ? text : u""), u"") << "button " << i;
    }
    *button = 1;
    *radio = 0;
    *verify = 0;
    return TD_S_OK;
}

enum class Path { OldStyle, Emulated, Native, QuickEmulated };
enum class How { Delete, DeleteOwner };

struct GoneCase {
    const char *name;
    Path path;
    How how;
};

class DeletedWhileRunning : public ::testing::TestWithParam<GoneCase> {
protected:
    void SetUp() override { serviceCalls = 0; }
    void TearDown() override { whileUp = nullptr; }
    RecordingPlatform platform;
};

TEST_P(DeletedWhileRunning, AnswersTwoAndLeavesTheFreedComponentAlone)
{
    const GoneCase &c = GetParam();
    auto *owner = new TComponent(nullptr);
    auto *dialog = new TTaskDialog(owner);
    dialog->AddCustombutton("Keep");
    dialog->AddRadiobutton("One");
    bool gone = false;
    const auto destroy = [&] {
        ASSERT_FALSE(gone);
        gone = true;
        if (c.how == How::Delete)
            delete dialog;
        else
            delete owner; // takes the component with it
    };

    platform.majorVersion = c.path == Path::QuickEmulated ? 5 : 10;
    dialog->UseOldDialogStyle = c.path == Path::OldStyle;
    if (c.path == Path::Native)
        platform.taskDialogIndirect = reinterpret_cast<void *>(&serviceRunningTheHost);
    platform.form.duringRun = destroy;
    platform.messageDialogHandler = [&](const std::string &, TMsgDlgType, TMsgDlgButtons, std::int32_t) {
        destroy();
        return 6;
    };
    whileUp = [&](TTaskDialogCallback) { destroy(); };

    const std::int32_t result
        = c.path == Path::QuickEmulated ? dialog->ShowMessage("Gone", "", "", "") : dialog->Execute();
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(gone);
    if (c.path == Path::Emulated || c.path == Path::QuickEmulated) {
        EXPECT_TRUE(platform.form.componentGone) << "the form is told to end";
        EXPECT_EQ(platform.form.destroyed, platform.form.created) << "and is freed";
    }
    if (c.path == Path::Native) {
        EXPECT_EQ(serviceCalls, 1);
        EXPECT_EQ(laterTick, TD_S_FALSE) << "the callback no longer reaches the component";
        // The dialog is asked to close as a click on Cancel would.
        ASSERT_FALSE(platform.sent.empty());
        EXPECT_EQ(platform.sent.back().window, DialogHwnd);
        EXPECT_EQ(platform.sent.back().msg, TDM_CLICK_BUTTON);
        EXPECT_EQ(platform.sent.back().wParam, 2u);
    }
    if (c.how == How::Delete)
        delete owner;
}

INSTANTIATE_TEST_SUITE_P(Paths, DeletedWhileRunning,
    ::testing::Values(GoneCase { "OldStyle", Path::OldStyle, How::Delete },
        GoneCase { "Emulated", Path::Emulated, How::Delete },
        GoneCase { "EmulatedByItsOwner", Path::Emulated, How::DeleteOwner },
        GoneCase { "Native", Path::Native, How::Delete },
        GoneCase { "NativeByItsOwner", Path::Native, How::DeleteOwner },
        GoneCase { "OneCallBeforeVista", Path::QuickEmulated, How::Delete }),
    [](const auto &info) { return std::string(info.param.name); });

// The native progress handler deletes its own component on a timer tick.
TEST(DeletedByItsProgressHandler, NativeTickStopsAtTheHandler)
{
    RecordingPlatform platform;
    platform.taskDialogIndirect = reinterpret_cast<void *>(&serviceRunningTheHost);
    auto *dialog = new TTaskDialog();
    dialog->Options += TOption::doProgressBar;
    int calls = 0;
    dialog->OnDialogProgress = [&](TObject *sender, std::int32_t &pos, TTaskDialogProgressState &) {
        ++calls;
        pos = 50;
        delete dynamic_cast<TTaskDialog *>(sender);
    };
    whileUp = [](TTaskDialogCallback callback) { EXPECT_EQ(callback(DialogHwnd, TDN_TIMER, 0, 0, 0), TD_S_OK); };
    EXPECT_EQ(dialog->Execute(), 2);
    whileUp = nullptr;
    EXPECT_EQ(calls, 1);
    // Nothing was sent for the tick after the handler: no position, no text.
    for (const SentMessage &m : platform.sent)
        EXPECT_NE(m.msg, TDM_SET_PROGRESS_BAR_POS);
}

// A press that the native dialog hears of at once, as the service reports a
// TDM_CLICK_BUTTON inside the message, whose OnButtonClick frees the
// component: the press came from ClickButton in the progress handler, or from
// the countdown.
struct NativePressCase {
    const char *name;
    bool countdown;
};

class FreedByItsButtonHandler : public ::testing::TestWithParam<NativePressCase> {
protected:
    void TearDown() override { whileUp = nullptr; }
    RecordingPlatform platform;
};

TEST_P(FreedByItsButtonHandler, TheNativePressLeavesTheFreedComponentAlone)
{
    const NativePressCase &c = GetParam();
    platform.taskDialogIndirect = reinterpret_cast<void *>(&serviceRunningTheHost);
    std::vector<std::uintptr_t> clicks;
    platform.messageHandler = [&clicks](TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t) {
        if (msg == TDM_CLICK_BUTTON) {
            clicks.push_back(wParam);
            DialogCallback(window, TDN_BUTTON_CLICKED, wParam, 0, 0);
        }
        return std::intptr_t { 0 };
    };
    auto *dialog = new TTaskDialog();
    dialog->CommonButtons = { TMsgDlgBtn::mbOK };
    std::vector<std::int32_t> pressed;
    dialog->OnButtonClick = [&](std::int32_t button) {
        pressed.push_back(button);
        if (pressed.size() == 1)
            delete dialog;
        return false;
    };
    if (c.countdown) {
        dialog->TimeoutSeconds = 1;
        whileUp = [](TTaskDialogCallback callback) { callback(DialogHwnd, TDN_TIMER, 1000, 0, 0); };
    } else {
        dialog->Options += TOption::doProgressBar;
        dialog->OnDialogProgress
            = [&](TObject *, std::int32_t &, TTaskDialogProgressState &) { dialog->ClickButton(ResultOK); };
        whileUp = [](TTaskDialogCallback callback) { callback(DialogHwnd, TDN_TIMER, 0, 0, 0); };
    }
    EXPECT_EQ(dialog->Execute(), 2);
    // The press reached the handler once; the component going asked the
    // dialog to close as a cancel without asking the handler again.
    EXPECT_EQ(pressed, std::vector<std::int32_t> { ResultOK });
    EXPECT_EQ(clicks, (std::vector<std::uintptr_t> { ResultOK, ResultCancel }));
}

INSTANTIATE_TEST_SUITE_P(Table, FreedByItsButtonHandler,
    ::testing::Values(
        NativePressCase { "ClickButtonFromTheProgressHandler", false }, NativePressCase { "Countdown", true }),
    [](const auto &info) { return std::string(info.param.name); });

// A page that cannot be laid out ends the dialog before the error is
// reported: the report's message box runs an event loop, where the host may
// free the component and the form with it.
TEST(APageThatFails, EndsTheDialogBeforeTheReport)
{
    class ReportingPlatform : public RecordingPlatform {
    public:
        void handleException(std::exception_ptr error) override
        {
            endedBeforeTheReport = form.componentGone;
            RecordingPlatform::handleException(error);
        }
        bool endedBeforeTheReport = false;
    } platform;
    TTaskDialog dialog;
    TTaskDialog page;
    platform.form.throwOnNavigate = true;
    platform.form.duringRun = [&] { dialog.Navigate(page); };
    dialog.Execute();
    EXPECT_EQ(platform.reported, std::vector<std::string> { "page failed" });
    EXPECT_TRUE(platform.endedBeforeTheReport);
}

// A ClickButton after the dialog is gone reaches no window, whatever took its handle.
TEST(AfterTheRun, ClickAndEnableReachNoWindow)
{
    RecordingPlatform platform;
    platform.taskDialogIndirect = reinterpret_cast<void *>(&serviceRunningTheHost);
    TTaskDialog dialog;
    dialog.Execute();
    platform.sent.clear();
    dialog.ClickButton(1);
    dialog.EnableButton(1, false);
    EXPECT_TRUE(platform.sent.empty());
}

} // namespace

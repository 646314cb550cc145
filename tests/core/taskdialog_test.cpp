// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The component's data model, configuration, escapes and path selection.
#include "support/fakeplatform.h"
#include "support/servicebuttons.h"

#include "VennabyTaskDialog/taskdialog.h"
#include "core/nativerecords.h"
#include "system/utf.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A button as the native service received it.
// A task dialog service that copies what it is handed (its buffers die with
// the call), runs the test's script through the component's callback while
// the dialog is "up", then answers as the test set.
struct NativeService {
    // Given the callback so that a test can play the dialog's notifications from inside Execute.
    // Left empty, the service answers at once.
    std::function<void(TTaskDialogCallback)> script;
    // Becomes the result of Execute: the native row of SecondExecute leaves it at 1 and expects 1
    // back.
    std::int32_t button = 1;
    // Read back through RadioButtonResult(), as 201 is in the ClearAll test.
    std::int32_t radio = 0;
    // An integer as the service writes it; 1 makes VerifyResult() true.
    std::int32_t verify = 0;
    // Filled in by the call.
    int calls = 0;
    // Kept for comparison after the run, to show that the component passed a callback at all.
    TTaskDialogCallback callback = nullptr;
    // Copies that outlive the call, so tests can check ids and captions after Execute has returned
    // and emptied the component's own lists.
    std::vector<ServiceButton> buttons;
    std::vector<ServiceButton> radioButtons;
};
// The service is a plain function and gets no context, so it finds the test's record here. It must
// be set, through useService(), before recordingService can run, because that function
// dereferences it unchecked.
NativeService *nativeService = nullptr;

// Reaches the component as an untyped pointer, so parameters and calling convention have to match
// what the component calls; the compiler cannot check them across the cast in useService().
std::int32_t TD_STDCALL recordingService(
    const void *config, std::int32_t *button, std::int32_t *radio, std::int32_t *verify)
{
    NativeService &s = *nativeService;
    // The configuration arrives as a bare pointer and is read with the component's own record
    // type, so the fields must be taken from it before the call ends.
    const auto &c = *static_cast<const TTASKDIALOGCONFIG *>(config);
    ++s.calls;
    s.callback = c.pfCallback;
    // Copied before the script runs, so the lists show what was passed at the call even if the
    // script then changes the component.
    s.buttons = copyButtons(c.pButtons, c.cButtons);
    s.radioButtons = copyButtons(c.pRadioButtons, c.cRadioButtons);
    // A component that passed no callback gives the script nothing to call, so the script is
    // skipped and the answers are still written.
    if (s.script && c.pfCallback)
        s.script(c.pfCallback);
    *button = s.button;
    *radio = s.radio;
    *verify = s.verify;
    // Reports success, with which the component takes over the three answers written above.
    return TD_S_OK;
}

// The dialog's window while the fake service runs.
constexpr TWindowHandle ServiceWindow = 0x55;

// Sends one notification from ServiceWindow with its other arguments zero. The answer tells
// whether a component took it: TD_S_OK if one is current, TD_S_FALSE if none is.
std::int32_t notify(TTaskDialogCallback callback, std::uint32_t msg)
{
    return callback(ServiceWindow, msg, 0, 0, 0);
}

// Tests keep their dialogs as locals of the test body, so these are destroyed before platform and
// service, which a dying component may still reach. Derived fixtures add parameters to the same
// set-up.
class TaskDialogTest : public ::testing::Test {
protected:
    // The global points into this fixture, so it is cleared before the fixture goes.
    void TearDown() override { nativeService = nullptr; }
    RecordingPlatform platform;
    NativeService service;
    // No owner is passed, so the unique_ptr alone frees the component. Creating one has effects
    // beyond the object: it becomes the target of notifications, and it resets the shared progress
    // range and the shared TestNonVista flag. The order of makeDialog() and setter calls therefore
    // matters.
    std::unique_ptr<TTaskDialog> makeDialog() { return std::make_unique<TTaskDialog>(nullptr); }
    // The next Execute takes the native path, to the recording service.
    void useService()
    {
        // Points the global at this fixture's record first, so that the service has somewhere to
        // write as soon as it is installed.
        nativeService = &service;
        // Tests that skip this step find no service and run the emulated form instead.
        platform.taskDialogIndirect = reinterpret_cast<void *>(&recordingService);
    }
};

TEST_F(TaskDialogTest, NewComponentHasItsDefaults)
{
    // The progress range is shared, so this component sets 7 to 9 to show that constructing the
    // next one puts back 0 to 100. Without it the check could pass on values nobody had touched.
    auto before = makeDialog();
    before->setMinProgressBar(7);
    before->setMaxProgressBar(9);
    auto d = makeDialog();
    EXPECT_EQ(d->Options, TOptions { TOption::doHyperlinks });
    EXPECT_EQ(d->DefaultButton, -1);
    EXPECT_EQ(d->DefaultRadioButton, -1);
    EXPECT_EQ(d->RadioButtonResult(), -1);
    EXPECT_FALSE(d->VerifyResult());
    EXPECT_EQ(d->MinProgressBar(), 0);
    EXPECT_EQ(d->MaxProgressBar(), 100);
    EXPECT_TRUE(d->EmulateVistaOnNonVista);
    EXPECT_FALSE(d->UseOldDialogStyle);
    EXPECT_FALSE(d->TestNonVista());
    // The service gets a callback, and the first tick hands the progress
    // handler the normal state, so no state message goes out.
    std::vector<TTaskDialogProgressState> seen;
    // The state comes by reference and is noted as the handler receives it, before anything could
    // change it.
    d->OnDialogProgress = [&](TObject *, std::int32_t &, TTaskDialogProgressState &state) { seen.push_back(state); };
    useService();
    // One tick is enough, since the state under test is the one handed to the first call.
    service.script = [](TTaskDialogCallback callback) { notify(callback, TDN_TIMER); };
    d->Execute();
    EXPECT_NE(service.callback, nullptr);
    EXPECT_EQ(seen, std::vector { TTaskDialogProgressState::psNormal });
    // Other messages may go out on a tick, so the list is searched for the state message instead
    // of being expected empty.
    for (const SentMessage &m : platform.sent)
        EXPECT_NE(m.msg, TDM_SET_PROGRESS_BAR_STATE);
}

// The service's callback carries no component: it acts on the one created
// or executed last, and on none once that one is gone.
TEST_F(TaskDialogTest, NotificationsReachTheComponentLastCreatedAndNoneOnceItIsGone)
{
    // This component's dialog is the one running throughout, yet it gets just the first of the
    // five ticks.
    auto host = makeDialog();
    int hostTicks = 0;
    int otherTicks = 0;
    const auto countOther = [&](TObject *, std::int32_t &, TTaskDialogProgressState &) { ++otherTicks; };
    host->OnDialogProgress = [&](TObject *, std::int32_t &, TTaskDialogProgressState &) { ++hostTicks; };
    std::vector<std::int32_t> answers;
    useService();
    // Five ticks are sent: to host, to other, to nobody after other is gone, to child, and to
    // nobody after its owner is gone. That gives one host tick, two for the others, and TD_S_FALSE
    // in third and fifth place. The callback does not fall back to host although its dialog is
    // still up.
    service.script = [&](TTaskDialogCallback callback) {
        answers.push_back(notify(callback, TDN_TIMER));
        // Construction alone makes the new component current; it is never executed.
        auto other = makeDialog();
        other->OnDialogProgress = countOther;
        answers.push_back(notify(callback, TDN_TIMER));
        other.reset(); // ASan reports the callback reaching it afterwards
        answers.push_back(notify(callback, TDN_TIMER));
        // An owner frees its components, and they stop being current too.
        auto owner = std::make_unique<TComponent>(nullptr);
        // A raw pointer, because the owner frees the child. It must not be deleted here or used
        // once the owner is reset.
        auto *child = new TTaskDialog(owner.get());
        EXPECT_EQ(child->Owner(), owner.get());
        child->OnDialogProgress = countOther;
        answers.push_back(notify(callback, TDN_TIMER));
        owner.reset();
        answers.push_back(notify(callback, TDN_TIMER));
    };
    host->Execute();
    EXPECT_EQ(hostTicks, 1);
    EXPECT_EQ(otherTicks, 2);
    EXPECT_EQ(answers, (std::vector { TD_S_OK, TD_S_OK, TD_S_FALSE, TD_S_OK, TD_S_FALSE }));
}

// Custom buttons count from 100 and radio buttons from 200, each list by itself.
TEST_F(TaskDialogTest, ButtonsAreNumberedInOrderAndRestartAfterClearing)
{
    auto d = makeDialog();
    d->AddCustombutton("One");
    d->AddCustombutton("Two");
    d->AddCustombutton("Three");
    d->AddRadiobutton("Red");
    d->AddRadiobutton("Green");
    useService();
    d->Execute();
    // Every pointer must follow its slot even after the store grew.
    ASSERT_EQ(service.buttons.size(), 3u);
    const char16_t *customs[] = { u"One", u"Two", u"Three" };
    for (std::size_t i = 0; i < 3; ++i) {
        // The ids follow the order of adding: One is 100, Two 101, Three 102.
        EXPECT_EQ(service.buttons[i].id, 100 + static_cast<std::int32_t>(i));
        EXPECT_EQ(service.buttons[i].caption, customs[i]);
    }
    // Asserted, because the next lines index the list.
    ASSERT_EQ(service.radioButtons.size(), 2u);
    EXPECT_EQ(service.radioButtons[0].id, 200);
    EXPECT_EQ(service.radioButtons[1].id, 201);
    EXPECT_EQ(service.radioButtons[1].caption, u"Green");

    // Execute has emptied both lists, so these take 100 and 200. After clearing, the next ones
    // must get the same numbers, not 101 and 201.
    d->AddCustombutton("Gone");
    d->AddRadiobutton("Gone");
    d->ClearCustomButtons();
    d->ClearRadioButtons();
    d->AddCustombutton("Again");
    d->AddRadiobutton("Again");
    d->Execute();
    ASSERT_EQ(service.buttons.size(), 1u);
    EXPECT_EQ(service.buttons[0].id, 100);
    EXPECT_EQ(service.buttons[0].caption, u"Again");
    ASSERT_EQ(service.radioButtons.size(), 1u);
    EXPECT_EQ(service.radioButtons[0].id, 200);
}

TEST_F(TaskDialogTest, CaptionLongerThanASlotIsCutAtACharacterBoundary)
{
    auto d = makeDialog();
    // 999 ASCII characters, then a character outside the BMP (a surrogate
    // pair) that would straddle the 1000-unit limit.
    const std::string caption = std::string(999, 'x') + "\xF0\x9F\x98\x80" + "tail";
    // 999 units and a pair make 1001, one too many. Keeping 1000 would leave half a pair, so the
    // whole character is dropped and 999 remain.
    d->AddCustombutton(caption);
    // Each y is one unit, so here the cut can use the full 1000.
    d->AddRadiobutton(std::string(5000, 'y'));
    useService();
    d->Execute();
    ASSERT_EQ(service.buttons.size(), 1u);
    EXPECT_EQ(service.buttons[0].caption, std::u16string(999, u'x'));
    ASSERT_EQ(service.radioButtons.size(), 1u);
    EXPECT_EQ(service.radioButtons[0].caption, std::u16string(1000, u'y'));
}

// The strings are C++ literals, so "\\n" is a backslash and an n, while "\n" is a real line feed.
// The name becomes part of the test's name, so GoogleTest wants it unique within its table and
// free of blanks and punctuation.
struct EscapeCase {
    const char *name;
    std::string in;
    std::string out;
};

// Derives from GoogleTest's own class, not from TaskDialogTest, as the conversion is a pure text
// function and needs no platform. A type of its own keeps this table apart from the one for texts.
class CaptionEscapes : public ::testing::TestWithParam<EscapeCase> { };

TEST_P(CaptionEscapes, Convert)
{
    EXPECT_EQ(ConvertCaptionLineBreaks(GetParam().in), GetParam().out);
}

// For captions a backslash and a small n become a lone line feed. A capital N is left as it is,
// and a doubled backslash stops the conversion with both backslashes kept.
INSTANTIATE_TEST_SUITE_P(Table, CaptionEscapes,
    ::testing::Values(EscapeCase { "Escape", "Save\\nYour work", "Save\nYour work" },
        EscapeCase { "DoubledBackslash", "Save\\\\nYour", "Save\\\\nYour" },
        EscapeCase { "UpperCaseN", "Save\\NYour", "Save\\NYour" },
        EscapeCase { "TrailingBackslash", "Save\\", "Save\\" }, EscapeCase { "Leading", "\\nX", "\nX" },
        EscapeCase { "TwoEscapes", "a\\nb\\nc", "a\nb\nc" }, EscapeCase { "OnlyEscape", "\\n", "\n" },
        EscapeCase { "Empty", "", "" }),
    [](const auto &info) { return std::string(info.param.name); });

class TextEscapes : public ::testing::TestWithParam<EscapeCase> { };

// Unlike the caption conversion, which returns a new string, this one changes its argument, so the
// parameter is copied first.
TEST_P(TextEscapes, Convert)
{
    std::string text = GetParam().in;
    ConvertLineBreaks(text);
    EXPECT_EQ(text, GetParam().out);
}

// Texts follow other rules than captions: the break is CR LF, a capital N counts too, and a
// doubled backslash before n shrinks to one. Three backslashes before n therefore leave two and
// the n, without a line break. Because a converted text can still hold a backslash and n,
// converting twice gives a different result.
INSTANTIATE_TEST_SUITE_P(Table, TextEscapes,
    ::testing::Values(EscapeCase { "Escape", "one\\ntwo", "one\r\ntwo" },
        EscapeCase { "UpperCaseN", "one\\Ntwo", "one\r\ntwo" },
        EscapeCase { "DoubledBackslash", "one\\\\ntwo", "one\\ntwo" },
        EscapeCase { "TrailingBackslash", "one\\", "one\\" }, EscapeCase { "BackslashOther", "a\\tb", "a\\tb" },
        EscapeCase { "Adjacent", "\\n\\n", "\r\n\r\n" }, EscapeCase { "TripleBackslash", "a\\\\\\nb", "a\\\\nb" },
        EscapeCase { "Empty", "", "" }),
    [](const auto &info) { return std::string(info.param.name); });

// Setting the flag on one component changes the answer of IsVista() for the whole program, while
// the getter of the other component still reads its own member.
TEST_F(TaskDialogTest, TestNonVistaIsSharedByAllComponents)
{
    auto a = makeDialog();
    auto b = makeDialog();
    EXPECT_TRUE(IsVista());
    a->setTestNonVista(true);
    EXPECT_FALSE(IsVista());
    EXPECT_FALSE(b->TestNonVista()); // the member stays per component
    auto c = makeDialog(); // a constructor writes False
    EXPECT_TRUE(IsVista());
}

// The dialog is created for its constructor, which clears the shared TestNonVista flag, so the
// answers depend on the platform's version alone.
TEST_F(TaskDialogTest, IsVistaNeedsVersionSixAndASuccessfulCall)
{
    auto d = makeDialog();
    platform.majorVersion = 5;
    EXPECT_FALSE(IsVista());
    platform.majorVersion = 6;
    EXPECT_TRUE(IsVista());
    // The version stays at 6, so the failed call by itself must turn the answer to false.
    platform.versionCallSucceeds = false;
    EXPECT_FALSE(IsVista());
}

TEST_F(TaskDialogTest, ClearAllResetsTheDescriptionAndTheSharedRange)
{
    auto a = makeDialog();
    // Shows that the range is shared: b sets it, a clears it, and b reads the defaults back.
    auto b = makeDialog();
    // A first run leaves results and a paused bar behind.
    useService();
    service.radio = 201;
    service.verify = 1;
    service.script = [](TTaskDialogCallback callback) { notify(callback, TDN_TIMER); };
    // The paused state is written back through the reference and stays in the component. The last
    // check of the test relies on it: without this run, a normal state there would prove nothing.
    a->OnDialogProgress = [](TObject *, std::int32_t &, TTaskDialogProgressState &state) {
        state = TTaskDialogProgressState::psPaused;
    };
    a->Execute();
    // Asserted as a precondition, since finding the defaults after ClearAll means something only
    // if other values stood there before.
    ASSERT_EQ(a->RadioButtonResult(), 201);
    ASSERT_TRUE(a->VerifyResult());

    // From here on the description is filled with values that differ from the defaults, so a
    // member ClearAll forgot would show. Buttons are added again because the run above emptied the
    // lists.
    a->Title = a->Instruction = a->Content = a->Expandedtext = "x";
    a->Verificationtext = a->Footer = a->ExpandControlText = a->CollapseControlText = "x";
    a->CommonButtons = { TMsgDlgBtn::mbOK };
    a->AddCustombutton("c");
    a->AddRadiobutton("r");
    a->Icon = a->Footericon = IconError;
    a->Helpcontext = 5;
    a->Options = { TOption::doProgressBar };
    a->OnDialogProgress = [](TObject *, std::int32_t &, TTaskDialogProgressState &) {};
    a->DefaultButton = a->DefaultRadioButton = 3;
    a->EmulateVistaOnNonVista = false;
    a->UseOldDialogStyle = true;
    a->ParentWindow = 77;
    b->setMinProgressBar(10);
    b->setMaxProgressBar(20);

    a->ClearAll();
    for (const std::string *text : { &a->Title, &a->Instruction, &a->Content, &a->Expandedtext, &a->Verificationtext,
             &a->Footer, &a->ExpandControlText, &a->CollapseControlText })
        EXPECT_TRUE(text->empty());
    EXPECT_TRUE(a->CommonButtons.empty());
    EXPECT_EQ(a->Icon, 0);
    EXPECT_EQ(a->Footericon, 0);
    EXPECT_EQ(a->Helpcontext, 0);
    EXPECT_EQ(a->Options, TOptions { TOption::doHyperlinks });
    // An unset handler converts to false.
    EXPECT_FALSE(a->OnDialogProgress);
    EXPECT_EQ(a->DefaultButton, -1);
    EXPECT_EQ(a->DefaultRadioButton, -1);
    EXPECT_EQ(a->RadioButtonResult(), -1);
    EXPECT_FALSE(a->VerifyResult());
    EXPECT_EQ(b->MinProgressBar(), 0);
    EXPECT_EQ(b->MaxProgressBar(), 100);
    // What the host chose about paths and windows carries over.
    EXPECT_FALSE(a->EmulateVistaOnNonVista);
    EXPECT_TRUE(a->UseOldDialogStyle);
    EXPECT_EQ(a->ParentWindow, 77u);

    // The next run shows no buttons, and its first tick starts from the normal state.
    std::vector<TTaskDialogProgressState> seen;
    // ClearAll dropped the earlier handler, so a new one is needed to see the state of the next
    // tick. The script is still installed and sends that tick.
    a->OnDialogProgress = [&](TObject *, std::int32_t &, TTaskDialogProgressState &state) { seen.push_back(state); };
    // ClearAll keeps this choice, so it has to be switched off by hand, or Execute would show the
    // message box and never reach the service.
    a->UseOldDialogStyle = false;
    // Entries left here on purpose: finding the lists empty afterwards proves that the second call
    // overwrote them.
    service.buttons = service.radioButtons = { { 0, u"stale" } };
    a->Execute();
    EXPECT_EQ(service.calls, 2);
    EXPECT_TRUE(service.buttons.empty());
    EXPECT_TRUE(service.radioButtons.empty());
    EXPECT_EQ(seen, std::vector { TTaskDialogProgressState::psNormal });
}

// --- ClickButton and EnableButton on the native path -------------------------

TEST_F(TaskDialogTest, ClickButtonSendsOnceAndForgetsTheWindow)
{
    auto d = makeDialog();
    d->ClickButton(1); // no window known
    EXPECT_TRUE(platform.sent.empty());

    useService();
    // Two enables and one click are sent, three messages in all. The click makes the component
    // forget the window, so the enable after it goes nowhere.
    service.script = [&](TTaskDialogCallback callback) {
        // The component learns its window from a notification; before one arrives it has nothing
        // to send to.
        notify(callback, TDN_CREATED);
        d->EnableButton(2, false);
        d->EnableButton(2, true);
        d->ClickButton(2);
        d->EnableButton(2, true); // until the next notification there is no window
    };
    d->Execute();
    ASSERT_EQ(platform.sent.size(), 3u);
    // Written as plain numbers, so a changed constant in the headers would be noticed. The first
    // argument is the button's id, the second 0 to disable and 1 to enable.
    EXPECT_EQ(platform.sent[0].msg, 1135u);
    EXPECT_EQ(platform.sent[0].wParam, 2u);
    EXPECT_EQ(platform.sent[0].lParam, 0);
    EXPECT_EQ(platform.sent[1].lParam, 1);
    EXPECT_EQ(platform.sent[2].msg, 1126u);
    EXPECT_EQ(platform.sent[2].window, ServiceWindow);
}

TEST_F(TaskDialogTest, ClickButtonBeforeVistaSendsNothing)
{
    auto d = makeDialog();
    useService();
    service.script = [&](TTaskDialogCallback callback) {
        notify(callback, TDN_CREATED);
        // Set after the window is known, so it is the flag, not a missing window, that keeps the
        // messages back.
        d->setTestNonVista(true);
        d->EnableButton(2, true);
        d->ClickButton(2);
        // The click forgot the window even though it sent nothing.
        d->setTestNonVista(false);
        // With the flag off again this would be sent if the window were still remembered.
        d->EnableButton(2, true);
    };
    d->Execute();
    // Shows that the script really ran; otherwise an empty list of messages would prove nothing.
    EXPECT_EQ(service.calls, 1);
    EXPECT_TRUE(platform.sent.empty());
}

// --- Path selection ------------------------------------------------------------

enum class Path { Old, Emulated, Native };

// Five switches go in and one path is expected. Here vista selects version 6 or 5, and service
// tells whether the entry point can be found.
struct PathCase {
    const char *name;
    bool oldStyle;
    bool vista;
    bool emulate;
    bool comctl32;
    bool service;
    Path expected;
};

// A global, because fakeService is a plain function. Each path test sets it back to zero before
// its run.
int serviceCalls = 0;

// Answers without looking at the configuration, for tests that need to know just that the native
// path was taken.
std::int32_t TD_STDCALL fakeService(const void *, std::int32_t *button, std::int32_t *radio, std::int32_t *verify)
{
    ++serviceCalls;
    *button = 1;
    *radio = 0;
    *verify = 0;
    // Zero reports success.
    return 0;
}

// TaskDialogTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second copy of that base.
class PathSelection : public TaskDialogTest, public ::testing::WithParamInterface<PathCase> { };

TEST_P(PathSelection, ChoosesThePath)
{
    const PathCase &c = GetParam();
    auto d = makeDialog();
    platform.majorVersion = c.vista ? 6 : 5;
    platform.comctl32Loads = c.comctl32;
    platform.taskDialogIndirect = c.service ? reinterpret_cast<void *>(&fakeService) : nullptr;
    d->UseOldDialogStyle = c.oldStyle;
    d->EmulateVistaOnNonVista = c.emulate;
    serviceCalls = 0;
    d->Execute();
    // The path is read from its traces: a box shown, else a form created, else native. Native is
    // thus also what remains if nothing ran at all, which is why the service calls are counted as
    // well.
    const Path took = !platform.boxes.empty() ? Path::Old : platform.form.created ? Path::Emulated : Path::Native;
    EXPECT_EQ(took, c.expected);
    EXPECT_EQ(serviceCalls, c.expected == Path::Native ? 1 : 0);
}

// The rows fix the order of the decisions. The old style or a missing comctl32 leads to the box
// whatever else is set. Then the service is used if the system is Vista and the service is found,
// even with emulation off. Otherwise emulation decides between the form and the box.
INSTANTIATE_TEST_SUITE_P(Rows, PathSelection,
    ::testing::Values(PathCase { "OldStyleWins", true, true, true, true, true, Path::Old },
        PathCase { "BeforeVistaWithoutEmulation", false, false, false, true, true, Path::Old },
        PathCase { "NoComctl32", false, true, true, false, true, Path::Old },
        PathCase { "NoComctl32BeforeVista", false, false, true, false, false, Path::Old },
        PathCase { "VistaNoServiceNoEmulation", false, true, false, true, false, Path::Old },
        PathCase { "BeforeVistaEmulates", false, false, true, true, true, Path::Emulated },
        PathCase { "VistaNoServiceEmulates", false, true, true, true, false, Path::Emulated },
        PathCase { "VistaWithService", false, true, true, true, true, Path::Native },
        PathCase { "VistaWithServiceNoEmulation", false, true, false, true, true, Path::Native }),
    [](const auto &info) { return std::string(info.param.name); });

// --- A second Execute while the component's dialog is on screen -------------

// What the dialog on screen does while it is up (set by each test).
std::function<void()> whileShown;

// The value a refused call returns depends on the path: 0 for the box and the form, -1 for the
// native service.
struct ReentryCase {
    const char *name;
    Path path;
    std::int32_t refusedWith;
};

class SecondExecute : public TaskDialogTest, public ::testing::WithParamInterface<ReentryCase> {
protected:
    void TearDown() override { whileShown = nullptr; }
};

// The inner Execute runs while the outer one has not returned. It must come back at once with the
// failure value, show nothing, and leave the buttons and window of the running dialog as they are.
TEST_P(SecondExecute, IsRefusedWithThePathsFailureAndLeavesTheRunningDialogAlone)
{
    const ReentryCase &c = GetParam();
    auto d = makeDialog();
    d->UseOldDialogStyle = c.path == Path::Old;
    if (c.path == Path::Native) {
        useService();
        // Looks whileShown up when it runs, so the function can be assigned further down. The
        // notification comes first, to give the component the window that EnableButton needs.
        service.script = [](TTaskDialogCallback callback) {
            notify(callback, TDN_CREATED);
            whileShown();
        };
    }
    d->AddCustombutton("Go");
    d->CommonButtons = { TMsgDlgBtn::mbOK };

    // Neither 0 nor -1, so a refusal cannot be confused with an inner call that never happened.
    std::int32_t inner = 12345;
    TMsgDlgButtons commonAfter;
    // As a timer or a click on another window would, from inside the run.
    whileShown = [&] {
        inner = d->Execute();
        // Execute normally ends by emptying the buttons; the copy shows that a refused one does
        // not.
        commonAfter = d->CommonButtons;
        // The running dialog is still the one the component acts on.
        d->EnableButton(5, false);
    };
    // This stores a copy, so it has to follow the assignment of whileShown.
    platform.form.duringRun = whileShown;
    platform.messageDialogHandler = [&](const std::string &, TMsgDlgType, TMsgDlgButtons, std::int32_t) {
        whileShown();
        return 1;
    };

    // Each path is set up to answer 1: the form's default result, the service's default button,
    // and the handler above.
    EXPECT_EQ(d->Execute(), 1);
    EXPECT_EQ(inner, c.refusedWith);
    EXPECT_EQ(commonAfter, (TMsgDlgButtons { TMsgDlgBtn::mbOK }));
    using Enabled = std::vector<std::pair<std::int32_t, bool>>;
    // The enable goes to the form on the emulated path and as a message on the native one. The
    // message box offers neither, so nothing is recorded for it.
    EXPECT_EQ(platform.form.enabled, c.path == Path::Emulated ? (Enabled { { 5, false } }) : Enabled {});
    if (c.path == Path::Native) {
        ASSERT_EQ(platform.sent.size(), 1u);
        EXPECT_EQ(platform.sent[0].window, ServiceWindow);
        EXPECT_EQ(platform.sent[0].msg, TDM_ENABLE_BUTTON);
    } else {
        EXPECT_TRUE(platform.sent.empty());
    }
    // Nothing else was shown.
    EXPECT_EQ(platform.form.created, c.path == Path::Emulated ? 1 : 0);
    EXPECT_EQ(service.calls, c.path == Path::Native ? 1 : 0);
    // Once the first dialog is gone the component runs again.
    d->UseOldDialogStyle = true;
    // Cleared together with the handler that called it, as calling an empty std::function throws.
    // The new handler's 7 differs from the earlier 1 and shows that a fresh box answered.
    whileShown = nullptr;
    platform.messageDialogHandler = [](const std::string &, TMsgDlgType, TMsgDlgButtons, std::int32_t) { return 7; };
    EXPECT_EQ(d->Execute(), 7);
}

INSTANTIATE_TEST_SUITE_P(Paths, SecondExecute,
    ::testing::Values(ReentryCase { "OldStyle", Path::Old, 0 }, ReentryCase { "Emulated", Path::Emulated, 0 },
        ReentryCase { "Native", Path::Native, -1 }),
    [](const auto &info) { return std::string(info.param.name); });

// The refusal applies to one component at a time, so a different one gets a form of its own.
TEST_F(TaskDialogTest, AnotherComponentMayRunWhileOneIsOnScreen)
{
    auto outer = makeDialog();
    auto other = makeDialog();
    std::int32_t inner = 0;
    int runs = 0;
    platform.form.duringRun = [&] {
        // Both forms share one script, so the inner run comes through here again. The counter
        // stops it from executing other a second time.
        if (++runs == 1)
            inner = other->Execute();
    };
    platform.form.result = 100;
    EXPECT_EQ(outer->Execute(), 100);
    EXPECT_EQ(inner, 100);
    EXPECT_EQ(platform.form.created, 2);
}

TEST_F(TaskDialogTest, TestNonVistaWithoutEmulationShowsTheOldBoxOnVista)
{
    auto d = makeDialog();
    platform.taskDialogIndirect = reinterpret_cast<void *>(&fakeService);
    // Called after construction, because the constructor would put the flag back. With the service
    // installed, the flag and the missing emulation are what lead to the box.
    d->setTestNonVista(true);
    d->EmulateVistaOnNonVista = false;
    d->Execute();
    EXPECT_EQ(platform.boxes.size(), 1u);
}

// --- The old-style path ------------------------------------------------------

struct OldStyleCase {
    const char *name;
    std::string instruction;
    std::string content;
    // The box knows fewer kinds than the component has icons: the shield and no icon both end up
    // as mtCustom.
    std::int32_t icon;
    TMsgDlgButtons buttons;
    std::string text;
    TMsgDlgType type;
    // May differ from the buttons asked for, as an empty set becomes a single OK.
    TMsgDlgButtons shown;
};

class OldStyle : public TaskDialogTest, public ::testing::WithParamInterface<OldStyleCase> { };

// Each row is executed twice, first emulated and then as a box, so the texts pass through a
// conversion before the box shows them. The escape row therefore also checks that a\nb still gives
// one line break the second time.
TEST_P(OldStyle, ShowsTheReducedDescription)
{
    const OldStyleCase &c = GetParam();
    auto d = makeDialog();
    d->UseOldDialogStyle = true;
    // Title and footer are set so that the expected text, built from instruction and content,
    // proves them absent.
    d->Title = "Not shown";
    d->Footer = "Not shown";
    d->Instruction = c.instruction;
    d->Content = c.content;
    d->Icon = c.icon;
    d->CommonButtons = c.buttons;
    d->Helpcontext = 42;
    // An emulated run before leaves results that the box, with no radio
    // buttons and no check box, does not touch.
    platform.form.radio = 201;
    platform.form.verify = true;
    d->UseOldDialogStyle = false;
    d->Execute();
    d->UseOldDialogStyle = true;
    // Set again because the emulated run emptied the buttons; without this each row would show a
    // lone OK.
    d->CommonButtons = c.buttons;
    platform.boxAnswer = 7;
    EXPECT_EQ(d->Execute(), 7);
    // One box for two runs confirms that the first went through the form.
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, c.text);
    EXPECT_EQ(platform.boxes[0].type, c.type);
    EXPECT_EQ(platform.boxes[0].buttons, c.shown);
    EXPECT_EQ(platform.boxes[0].helpContext, 42);
    EXPECT_EQ(d->RadioButtonResult(), 201);
    EXPECT_TRUE(d->VerifyResult());
}

// Instruction and content are joined by an empty line, two CR LF pairs, when both are there. With
// one of them empty the other stands alone, without the separator.
INSTANTIATE_TEST_SUITE_P(Table, OldStyle,
    ::testing::Values(OldStyleCase { "BothTexts", "Instr", "Body", IconWarning, { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo },
                          "Instr\r\n\r\nBody", TMsgDlgType::mtWarning, { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo } },
        OldStyleCase { "ContentOnly", "", "Body", IconError, {}, "Body", TMsgDlgType::mtError, { TMsgDlgBtn::mbOK } },
        OldStyleCase { "InstructionOnly", "Instr", "", IconInformation, {}, "Instr", TMsgDlgType::mtInformation,
            { TMsgDlgBtn::mbOK } },
        OldStyleCase { "Question", "Q", "", IconQuestion, { TMsgDlgBtn::mbHelp }, "Q", TMsgDlgType::mtConfirmation,
            { TMsgDlgBtn::mbHelp } },
        OldStyleCase { "ShieldIsCustom", "S", "", IconShield, {}, "S", TMsgDlgType::mtCustom, { TMsgDlgBtn::mbOK } },
        OldStyleCase { "NoIconIsCustom", "", "", IconNone, {}, "", TMsgDlgType::mtCustom, { TMsgDlgBtn::mbOK } },
        OldStyleCase {
            "EscapesConverted", "a\\nb", "", IconNone, {}, "a\r\nb", TMsgDlgType::mtCustom, { TMsgDlgBtn::mbOK } }),
    [](const auto &info) { return std::string(info.param.name); });

// With a timeout the classic box is asked to close by itself after that many
// seconds; without one it is the plain box. TimedOut tells what the box said.
TEST_F(TaskDialogTest, OldStyleTimeoutReachesTheBox)
{
    // Overrides just the timed box, so an untimed one is still recorded by the base class in
    // boxes.
    class TimedBoxes : public RecordingPlatform {
    public:
        std::vector<std::int32_t> seconds;
        tdplatform::TMessageDialogAnswer answer;
        tdplatform::TMessageDialogAnswer timedMessageDialog(
            const std::string &, TMsgDlgType, TMsgDlgButtons, std::int32_t, std::int32_t timeoutSeconds) override
        {
            seconds.push_back(timeoutSeconds);
            return answer;
        }
    };
    // Created while the fixture's platform is installed, it takes over from it. It is declared
    // before the dialog so that the dialog is destroyed first.
    TimedBoxes timed;
    auto d = makeDialog();
    d->UseOldDialogStyle = true;
    d->TimeoutSeconds = 30;
    timed.answer = { 6, true };
    EXPECT_EQ(d->Execute(), 6);
    EXPECT_TRUE(d->TimedOut());
    // The second run answers in time after one that did not, so TimedOut() must be written by each
    // run and not merely set once.
    timed.answer = { 7, false };
    EXPECT_EQ(d->Execute(), 7);
    EXPECT_FALSE(d->TimedOut());
    EXPECT_EQ(timed.seconds, (std::vector<std::int32_t> { 30, 30 }));

    // With zero the plain box is asked: the list of seconds stays at two entries and one box is
    // recorded.
    d->TimeoutSeconds = 0;
    timed.boxAnswer = 1;
    EXPECT_EQ(d->Execute(), 1);
    EXPECT_FALSE(d->TimedOut());
    EXPECT_EQ(timed.seconds.size(), 2u);
    EXPECT_EQ(timed.boxes.size(), 1u);
}

// --- Execute ----------------------------------------------------------------------

TEST_F(TaskDialogTest, ExecuteConvertsThreeTextsAndLeavesTheOthers)
{
    auto d = makeDialog();
    d->Instruction = "i\\nj";
    d->Content = "c\\\\nd";
    d->Expandedtext = "e\\Nf";
    d->Title = d->Footer = d->Verificationtext = d->ExpandControlText = d->CollapseControlText = "t\\nu";
    // Runs on the emulated path, which lets the test compare the members with what the form was
    // handed.
    d->Execute();
    // The conversion is written back into the component's members, so the host reads the converted
    // text after the run.
    EXPECT_EQ(d->Instruction, "i\r\nj");
    EXPECT_EQ(d->Content, "c\\nd");
    EXPECT_EQ(d->Expandedtext, "e\r\nf");
    for (const std::string *text :
        { &d->Title, &d->Footer, &d->Verificationtext, &d->ExpandControlText, &d->CollapseControlText })
        EXPECT_EQ(*text, "t\\nu");
    ASSERT_TRUE(platform.form.handedOver);
    EXPECT_EQ(platform.form.handedOver->Content, "c\\nd");
}

// A text is converted once: a doubled backslash before n stays a literal
// backslash and n however often the dialog is shown, and a text that
// SetElementText converted while the dialog was up is not converted again.
TEST_F(TaskDialogTest, EveryShowConvertsTheTextsAlike)
{
    auto d = makeDialog();
    d->Instruction = "i\\nj";
    d->Content = "c\\\\nd";
    d->Expandedtext = "e\\\\\\nf";
    std::vector<TEmulatedHandOver> shown;
    // A copy is kept for each show, since the next run overwrites what the form was handed.
    platform.form.duringRun = [&] { shown.push_back(*platform.form.handedOver); };
    d->Execute();
    d->Execute();
    // The third show is copied before the text changes, so SetElementText takes effect from the
    // fourth.
    platform.form.duringRun = [&] {
        shown.push_back(*platform.form.handedOver);
        d->SetElementText(TTaskDialogElement::Content, "p\\\\nq");
    };
    d->Execute();
    platform.form.duringRun = [&] { shown.push_back(*platform.form.handedOver); };
    d->Execute();
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].Instruction, "i\r\nj");
        // Content starts with two backslashes before the n and shows one. Converting it again
        // would turn the remaining pair into a line break.
        EXPECT_EQ(shown[i].Content, i < 3 ? "c\\nd" : "p\\nq");
        // Three backslashes become two at the first show. A second conversion would leave one, so
        // the count reveals a repeat.
        EXPECT_EQ(shown[i].Expandedtext, "e\\\\nf");
    }
    // The members hold the converted texts, as after the first show.
    EXPECT_EQ(d->Instruction, "i\r\nj");
    EXPECT_EQ(d->Content, "p\\nq");
    EXPECT_EQ(d->Expandedtext, "e\\\\nf");
    // A text the host writes anew is converted anew.
    d->Content = "r\\ns";
    // The new text has a single backslash before the n and must come out as a line break, so
    // remembering that a text was converted must not outlast its replacement.
    d->Execute();
    ASSERT_TRUE(platform.form.handedOver);
    EXPECT_EQ(platform.form.handedOver->Content, "r\r\ns");
}

// A page shows its texts converted, the same on every visit, and keeps them as the host wrote them.
TEST_F(TaskDialogTest, APageShowsItsTextsAlikeOnEveryVisitAndKeepsThem)
{
    auto d = makeDialog();
    d->Content = "first\\npage";
    TTaskDialog page;
    page.Instruction = "a\\nb";
    page.Content = "x\\\\ny";
    page.Expandedtext = "C:\\\\new";
    // Goes to the page, back to the first dialog and to the page again, all within one run. Each
    // move starts from the component then showing.
    platform.form.duringRun = [&] {
        d->Navigate(page);
        page.Navigate(*d);
        d->Navigate(page);
    };
    d->Execute();
    const std::vector<TEmulatedHandOver> &visits = platform.form.navigated;
    ASSERT_EQ(visits.size(), 3u);
    // Visits 0 and 2 are the page and visit 1 is the way back, checked below.
    for (std::size_t i : { 0u, 2u }) {
        SCOPED_TRACE(i);
        EXPECT_EQ(visits[i].Instruction, "a\r\nb");
        EXPECT_EQ(visits[i].Content, "x\\ny");
        EXPECT_EQ(visits[i].Expandedtext, "C:\\new");
    }
    EXPECT_EQ(visits[1].Content, "first\r\npage");
    // A page's members stay unconverted, unlike those of the component that was executed, so a
    // later visit converts the same source text again.
    EXPECT_EQ(page.Instruction, "a\\nb");
    EXPECT_EQ(page.Content, "x\\\\ny");
    EXPECT_EQ(page.Expandedtext, "C:\\\\new");
}

TEST_F(TaskDialogTest, ExecuteFillsTheParentWindowOnlyWhenEmpty)
{
    // The window the platform names as main is used when the host gave none, and it stays in the
    // member after the run.
    platform.mainWindow = 0x99;
    auto d = makeDialog();
    d->Execute();
    EXPECT_EQ(d->ParentWindow, 0x99u);
    // A value set by the host wins over the main window, which is still 0x99 here.
    d->ParentWindow = 0x11;
    d->Execute();
    EXPECT_EQ(d->ParentWindow, 0x11u);
}

// One row for each way a run can end; formFails makes the form throw from its run.
struct ClearingCase {
    const char *name;
    bool oldStyle;
    bool formFails;
    bool native;
    std::int32_t expected;
};

class ButtonsClearedAfterExecute : public TaskDialogTest, public ::testing::WithParamInterface<ClearingCase> { };

// Clearing has to happen on the way out of each path, including the one where the form throws, or
// old buttons would turn up in the next dialog.
TEST_P(ButtonsClearedAfterExecute, WhateverThePath)
{
    const ClearingCase &c = GetParam();
    auto d = makeDialog();
    d->UseOldDialogStyle = c.oldStyle;
    platform.form.throwOnRun = c.formFails;
    // The form and the box get different answers, so the result also tells which of them ran.
    platform.form.result = 100;
    platform.boxAnswer = 6;
    if (c.native)
        platform.taskDialogIndirect = reinterpret_cast<void *>(&fakeService);
    d->CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
    d->AddCustombutton("c");
    d->AddRadiobutton("r");
    const std::int32_t result = d->Execute();
    if (!c.native) {
        EXPECT_EQ(result, c.expected);
    }
    EXPECT_TRUE(d->CommonButtons.empty());
    // No form is left to act on: a click after the run reaches none (the
    // failed form still lives, the others would be freed).
    d->ClickButton(7);
    EXPECT_TRUE(platform.form.clicked.empty());
    // The next run, emulated, is handed no buttons.
    d->UseOldDialogStyle = false;
    // Taken away so that the second run is emulated and its hand-over can be read.
    platform.taskDialogIndirect = nullptr;
    platform.form.throwOnRun = false;
    d->Execute();
    ASSERT_TRUE(platform.form.handedOver);
    // In the emulated rows the first run handed over one button of each kind, so zero here comes
    // from the second run.
    EXPECT_EQ(platform.form.handedOver->customcount, 0);
    EXPECT_TRUE(platform.form.handedOver->custombuttons.empty());
    EXPECT_EQ(platform.form.handedOver->radiocount, 0);
    EXPECT_TRUE(platform.form.handedOver->radiobuttons.empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, ButtonsClearedAfterExecute,
    ::testing::Values(ClearingCase { "OldStyle", true, false, false, 6 },
        ClearingCase { "Emulated", false, false, false, 100 }, ClearingCase { "EmulatedFails", false, true, false, 0 },
        ClearingCase { "Native", false, false, true, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

// --- The emulated path --------------------------------------------------------------

TEST_F(TaskDialogTest, EmulatedFormReceivesTheDescriptionAndGivesTheResults)
{
    auto d = makeDialog();
    d->Title = "T";
    d->Instruction = "I";
    d->Content = "C";
    d->Expandedtext = "E";
    d->Icon = IconWarning;
    d->Footer = "F";
    d->Footericon = IconShield;
    d->ExpandControlText = "less";
    d->CollapseControlText = "more";
    d->CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
    d->DefaultButton = 100;
    d->Verificationtext = "V";
    int calls = 0;
    d->OnDialogProgress = [&](TObject *, std::int32_t &, TTaskDialogProgressState &) { ++calls; };
    // The range is set after construction, which would have put it back to 0 and 100.
    d->setMinProgressBar(5);
    d->setMaxProgressBar(50);
    d->AddRadiobutton("r1");
    d->AddRadiobutton("r2");
    // The second radio button added gets id 201, so this picks r2.
    d->DefaultRadioButton = 201;
    d->AddCustombutton("Go\\non");
    d->Options = { TOption::doCommandLinks, TOption::doAllowEscape };
    platform.form.result = 100;
    platform.form.verify = true;
    platform.form.radio = 201;

    EXPECT_EQ(d->Execute(), 100);
    EXPECT_TRUE(d->VerifyResult());
    EXPECT_EQ(d->RadioButtonResult(), 201);
    EXPECT_EQ(platform.form.destroyed, 1);
    // The panel's window is forgotten with the form: a later click must not
    // reach whatever window takes over the handle.
    d->ClickButton(2);
    d->EnableButton(2, true);
    EXPECT_TRUE(platform.sent.empty());

    // What the form was handed lives in the platform's script, not in the form, so it can be read
    // after the form is destroyed. Execute has by now emptied the component's own buttons, which
    // makes this the place to check them.
    const TEmulatedHandOver &h = *platform.form.handedOver;
    EXPECT_EQ(h.dialog, d.get());
    EXPECT_EQ(h.Title, "T");
    EXPECT_EQ(h.Instruction, "I");
    EXPECT_EQ(h.Content, "C");
    EXPECT_EQ(h.Expandedtext, "E");
    EXPECT_EQ(h.Icon, IconWarning);
    EXPECT_EQ(h.Footer, "F");
    EXPECT_EQ(h.Footericon, IconShield);
    EXPECT_EQ(h.ExpandControlText, "less");
    EXPECT_EQ(h.CollapseControlText, "more");
    EXPECT_EQ(h.CommonButtons, (TMsgDlgButtons { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel }));
    EXPECT_EQ(h.DefaultButton, 100);
    EXPECT_EQ(h.Verificationtext, "V");
    ASSERT_TRUE(h.OnDialogProgress);
    std::int32_t pos = 0;
    auto state = TTaskDialogProgressState::psNormal;
    // The fake form does not call the handler, so the count is still zero. Calling it here shows
    // that the form received the host's own handler.
    h.OnDialogProgress(d.get(), pos, state);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(h.MinProgressBar, 5);
    EXPECT_EQ(h.MaxProgressBar, 50);
    ASSERT_EQ(h.radiocount, 2);
    EXPECT_EQ(h.radiobuttons[1].id, 201);
    // Captions reach the form as null-terminated C strings, so their characters are compared, not
    // their addresses.
    EXPECT_STREQ(h.radiobuttons[1].caption, "r2");
    EXPECT_EQ(h.DefaultRadioButton, 201);
    ASSERT_EQ(h.customcount, 1);
    EXPECT_EQ(h.custombuttons[0].id, 100);
    EXPECT_STREQ(h.custombuttons[0].caption, "Go\non");
    EXPECT_EQ(h.Options, (TOptions { TOption::doCommandLinks, TOption::doAllowEscape }));
}

// The limit counts bytes of UTF-8 here, unlike the native path's 1000 UTF-16 units. 998 and 2
// bytes make 1000, one more than fits, so the whole last character goes and 998 remain.
TEST_F(TaskDialogTest, EmulatedCaptionsAreCutTo999BytesOnACharacterBoundary)
{
    auto d = makeDialog();
    // 998 bytes, then a two-byte character that does not fit whole.
    d->AddCustombutton(std::string(998, 'a') + "\xC3\xA9" + "zzz");
    d->AddRadiobutton(std::string(2000, 'b'));
    d->Execute();
    const TEmulatedHandOver &h = *platform.form.handedOver;
    EXPECT_EQ(std::string(h.custombuttons[0].caption), std::string(998, 'a'));
    // With single-byte characters the cut lands exactly on 999.
    EXPECT_EQ(std::string(h.radiobuttons[0].caption).size(), 999u);
}

// Assigned buttons keep the host's ids and refer to the host's text, which therefore has to live
// until Execute has read it.
TEST_F(TaskDialogTest, AssignedButtonsPointAtTheHostsText)
{
    auto d = makeDialog();
    static const char16_t first[] = u"First";
    // A writable array, so the test can change the text between assigning and showing.
    char16_t second[] = u"Second";
    d->AssignCustomButtons({ { 300, first }, { 301, second } });
    d->AssignRadioButtons({ { 400, second } });
    // The host's text as it is when the dialog shows, not as it was assigned.
    second[0] = u'X';
    d->Execute();
    const TEmulatedHandOver &h = *platform.form.handedOver;
    ASSERT_EQ(h.customcount, 2);
    EXPECT_EQ(h.custombuttons[1].id, 301);
    // Reads Xecond although Second was assigned, now as UTF-8 for the form.
    EXPECT_STREQ(h.custombuttons[1].caption, "Xecond");
    ASSERT_EQ(h.radiocount, 1);
    EXPECT_EQ(h.radiobuttons[0].id, 400);
    EXPECT_STREQ(h.radiobuttons[0].caption, "Xecond");

    // Assigned again because the run emptied the lists. The native path must read the text just as
    // late as the emulated one.
    d->AssignCustomButtons({ { 300, first }, { 301, second } });
    second[0] = u'Y';
    useService();
    d->Execute();
    ASSERT_EQ(service.buttons.size(), 2u);
    EXPECT_EQ(service.buttons[0].id, 300);
    EXPECT_EQ(service.buttons[1].caption, u"Yecond");
}

TEST_F(TaskDialogTest, ClickAndEnableReachTheRunningForm)
{
    auto d = makeDialog();
    platform.form.duringRun = [&] {
        d->EnableButton(2, false);
        d->ClickButton(2);
    };
    d->Execute();
    EXPECT_EQ(platform.form.clicked, std::vector<std::int32_t> { 2 });
    ASSERT_EQ(platform.form.enabled.size(), 1u);
    EXPECT_EQ(platform.form.enabled[0], std::make_pair(2, false));
    // The form has a panel window, but calls for a running form go to its methods and not out as
    // window messages.
    EXPECT_TRUE(platform.sent.empty());
    // The form is gone with its run; ASan reports a click reaching it.
    d->ClickButton(3);
    EXPECT_EQ(platform.form.clicked, std::vector<std::int32_t> { 2 });
}

// As from a worker thread: the platform queues the calls for the GUI thread,
// and they reach the form only when that thread runs them.
TEST_F(TaskDialogTest, ClickAndEnableActWhenTheGuiThreadRunsThem)
{
    std::vector<std::function<void()>> queued;
    // Stands in for the hand-over between threads: calls are stored, and the test decides when
    // they run.
    platform.guiThreadRunner = [&](std::function<void()> call) { queued.push_back(std::move(call)); };
    auto d = makeDialog();
    platform.form.duringRun = [&] {
        d->EnableButton(2, false);
        d->ClickButton(2);
        // Checked before the queue is emptied, to show that the calls themselves did not touch the
        // form.
        EXPECT_TRUE(platform.form.clicked.empty());
        EXPECT_TRUE(platform.form.enabled.empty());
        for (auto &call : queued)
            call();
        // Emptied so that the count of two after the next run covers that run's calls alone.
        queued.clear();
    };
    d->Execute();
    EXPECT_EQ(platform.form.clicked, std::vector<std::int32_t> { 2 });
    ASSERT_EQ(platform.form.enabled.size(), 1u);
    EXPECT_EQ(platform.form.enabled[0], std::make_pair(2, false));

    // Queued for a component that is gone when they run: nothing happens.
    platform.form.duringRun = [&] {
        d->ClickButton(1);
        d->EnableButton(1, true);
    };
    d->Execute();
    ASSERT_EQ(queued.size(), 2u);
    // The run is over and the component freed while two calls still wait. They must find out that
    // it is gone before using it, or they would reach freed memory.
    d.reset();
    for (auto &call : queued)
        call();
    // The entry is the one from the first run; nothing was added.
    EXPECT_EQ(platform.form.clicked, std::vector<std::int32_t> { 2 });
    EXPECT_EQ(platform.form.enabled.size(), 1u);
    EXPECT_TRUE(platform.sent.empty());
}

TEST_F(TaskDialogTest, FailingFormAnswersZeroAndStaysOwnedUntilTheComponentGoes)
{
    auto d = makeDialog();
    platform.form.radio = 201;
    d->Execute(); // leaves a result behind
    ASSERT_EQ(platform.form.destroyed, 1);
    // The next form throws from its run. The radio value 202 set below is what it would have
    // reported, so finding 201 afterwards shows that a failed run leaves the earlier result alone.
    platform.form.throwOnRun = true;
    platform.form.radio = 202;
    EXPECT_EQ(d->Execute(), 0);
    EXPECT_EQ(d->RadioButtonResult(), 201);
    // Still the first run's form. The failed one is kept by the component and destroyed with it,
    // which brings the count to 2 at the end.
    EXPECT_EQ(platform.form.destroyed, 1);
    // The failed form still lives, but the component no longer acts on it.
    d->ClickButton(2);
    EXPECT_TRUE(platform.form.clicked.empty());
    d.reset();
    EXPECT_EQ(platform.form.destroyed, 2);
}

TEST_F(TaskDialogTest, NoFormFactoryAnswersZero)
{
    auto d = makeDialog();
    // Without a factory no form can be made, and Execute answers 0, the same value as for a form
    // that fails.
    platform.emulatedFormFactory = nullptr;
    EXPECT_EQ(d->Execute(), 0);
}

} // namespace

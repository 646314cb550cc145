// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// What the component offers hosts beyond the description and Execute: named
// results, remembered answers, the countdown's report.
#include "support/fakeplatform.h"

#include "VennabyTaskDialog/taskdialog.h"
#include "core/nativerecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Runs dialogs against a platform kept in memory and checks what the host gets back: result
// numbers, answers stored or used in place of a dialog, the page an answer belongs to, errors from
// OnClosed and the data handed to the emulated form. Most tests are tables over fixtures that
// build on each other: RememberedAnswers holds the platform and the dialog, and ThroughEveryPath
// adds a native service. The platform and the dialog are set up first, then Execute or Open runs
// to its end and the records are read. The one changing global is scriptedService, which take sets
// and TearDown clears.
struct NamedResult {
    // Ends up in the test's name, so GoogleTest needs it unique within the table and free of
    // spaces and punctuation. The same holds for the name in the other case types.
    const char *name;
    std::int32_t constant;
    std::int32_t number;
    TMsgDlgBtn button;
};

// The numbers are those the README's button table gives.
class NamedResults : public ::testing::TestWithParam<NamedResult> { };

TEST_P(NamedResults, NameTheNumberTheirButtonEndsADialogWith)
{
    const NamedResult &r = GetParam();
    EXPECT_EQ(r.constant, r.number);
    // The button's enum value is the index into CommonButtonIds, so reordering either one alone
    // breaks this check.
    EXPECT_EQ(CommonButtonIds[static_cast<std::size_t>(r.button)], r.number);
}

// YesToAll and Help both end a dialog with 10, so that number alone does not tell which was
// pressed.
INSTANTIATE_TEST_SUITE_P(Table, NamedResults,
    ::testing::Values(NamedResult { "OK", ResultOK, 1, TMsgDlgBtn::mbOK },
        NamedResult { "Cancel", ResultCancel, 2, TMsgDlgBtn::mbCancel },
        NamedResult { "Abort", ResultAbort, 3, TMsgDlgBtn::mbAbort },
        NamedResult { "Retry", ResultRetry, 4, TMsgDlgBtn::mbRetry },
        NamedResult { "Ignore", ResultIgnore, 5, TMsgDlgBtn::mbIgnore },
        NamedResult { "Yes", ResultYes, 6, TMsgDlgBtn::mbYes }, NamedResult { "No", ResultNo, 7, TMsgDlgBtn::mbNo },
        NamedResult { "All", ResultAll, 8, TMsgDlgBtn::mbAll },
        NamedResult { "NoToAll", ResultNoToAll, 9, TMsgDlgBtn::mbNoToAll },
        NamedResult { "YesToAll", ResultYesToAll, 10, TMsgDlgBtn::mbYesToAll },
        NamedResult { "Help", ResultHelp, 10, TMsgDlgBtn::mbHelp }),
    [](const auto &info) { return std::string(info.param.name); });

// --- Remembered answers ---------------------------------------------------------

// A platform that keeps the remembered answers in memory, and counts the forms it makes.
class AnswersPlatform : public RecordingPlatform {
public:
    // Filled and read directly by the tests, keyed by the dialog's DontAskAgainKey.
    std::map<std::string, tdplatform::TRememberedAnswer> answers;
    // Makes reading and writing throw; forgetting still works.
    bool storeFails = false;

    std::optional<tdplatform::TRememberedAnswer> rememberedAnswer(const std::string &key) override
    {
        if (storeFails)
            throw std::runtime_error("settings unreadable");
        const auto it = answers.find(key);
        // No value means that nothing is remembered, which differs from a remembered answer whose
        // numbers are 0.
        return it == answers.end() ? std::nullopt : std::optional(it->second);
    }
    void rememberAnswer(const std::string &key, const tdplatform::TRememberedAnswer &answer) override
    {
        if (storeFails)
            throw std::runtime_error("settings unwritable");
        answers[key] = answer;
    }
    void forgetAnswers(const std::string &key) override
    {
        // At this level the empty key stands for all keys, so ForgetAnswer with an empty key must
        // not reach this call: it would clear every answer.
        if (key.empty())
            answers.clear();
        else
            answers.erase(key);
    }
};

class RememberedAnswers : public ::testing::Test {
protected:
    // Declared before the dialog, so it is destroyed after it and is still there while the dialog
    // goes.
    AnswersPlatform platform;
    TTaskDialog dialog;
};

struct RememberCase {
    const char *name;
    // Whether the form reports its check box as ticked.
    bool ticked;
    std::int32_t result;
    // The form throws while it runs, so there is no answer at all.
    bool formFails;
    // Whether an answer is expected in the store afterwards.
    bool remembered;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second Test base
// beside the one from RememberedAnswers.
class Remembering : public RememberedAnswers, public ::testing::WithParamInterface<RememberCase> { };

TEST_P(Remembering, OnlyAnAnswerGivenWithTheBoxTicked)
{
    const RememberCase &c = GetParam();
    dialog.DontAskAgainKey = "replace-backup";
    dialog.Verificationtext = "Don't ask again";
    platform.form.verify = c.ticked;
    // The dialog has no radio buttons, yet 201 is expected in the store: what is kept is the
    // number the form reported.
    platform.form.radio = 201;
    platform.form.result = c.result;
    platform.form.throwOnRun = c.formFails;
    // In the FormFailed case the form's error must not come out of Execute, or the test fails
    // here.
    dialog.Execute();
    if (!c.remembered) {
        EXPECT_TRUE(platform.answers.empty());
        return;
    }
    ASSERT_EQ(platform.answers.count("replace-backup"), 1u);
    EXPECT_EQ(platform.answers["replace-backup"].button, c.result);
    EXPECT_EQ(platform.answers["replace-backup"].radioButton, 201);
}

// A ticked Cancel is not kept, while a custom button's 101 is. FormFailed has both a tick and a
// result set, so only the error can be what prevents storing.
INSTANTIATE_TEST_SUITE_P(Table, Remembering,
    ::testing::Values(RememberCase { "TickedYes", true, 6, false, true },
        RememberCase { "TickedCustom", true, 101, false, true }, RememberCase { "NotTicked", false, 6, false, false },
        RememberCase { "TickedCancel", true, 2, false, false }, RememberCase { "FormFailed", true, 1, true, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RememberedAnswers, ARememberedAnswerSkipsTheDialog)
{
    // Button 7 is No, and 202 is the third radio button counted from 200, so both are answers this
    // dialog could give.
    platform.answers["replace-backup"] = { 7, 202 };
    dialog.DontAskAgainKey = "replace-backup";
    dialog.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
    dialog.AddRadiobutton("r1");
    dialog.AddRadiobutton("r2");
    dialog.AddRadiobutton("r3");
    EXPECT_EQ(dialog.Execute(), 7);
    EXPECT_EQ(platform.form.created, 0);
    // The tick reads as set, since only a ticked dialog leaves an answer behind.
    EXPECT_TRUE(dialog.VerifyResult());
    EXPECT_EQ(dialog.RadioButtonResult(), 202);
    // The component is left as a shown dialog leaves it.
    EXPECT_TRUE(dialog.CommonButtons.empty());
    // Another key, or none, shows the dialog, without the buttons of the skipped one.
    dialog.DontAskAgainKey = "other";
    platform.form.result = 1;
    EXPECT_EQ(dialog.Execute(), 1);
    ASSERT_TRUE(platform.form.handedOver);
    // The three radio buttons described for the skipped dialog must be gone, or they would turn up
    // in this one.
    EXPECT_EQ(platform.form.handedOver->radiocount, 0);
    dialog.DontAskAgainKey.clear();
    EXPECT_EQ(dialog.Execute(), 1);
    // One form for the key "other" and one for no key; the remembered answer made none.
    EXPECT_EQ(platform.form.created, 2);
}

TEST_F(RememberedAnswers, AStaleTickFromAnEarlierDialogIsNoAnswer)
{
    platform.form.verify = true;
    platform.form.result = 1;
    dialog.Execute();
    // Makes sure there is a tick left over, without which the rest would prove nothing.
    ASSERT_TRUE(dialog.VerifyResult());
    // The classic box has no check box: the tick above is not its answer.
    dialog.UseOldDialogStyle = true;
    dialog.DontAskAgainKey = "old";
    platform.boxAnswer = 6;
    // Result 6 would be worth remembering if the box were ticked, so an empty store shows that the
    // old tick was not taken up.
    EXPECT_EQ(dialog.Execute(), 6);
    EXPECT_TRUE(platform.answers.empty());
}

TEST_F(RememberedAnswers, ForgettingOneKeyOrAll)
{
    platform.answers["a"] = { 6, 0 };
    platform.answers["b"] = { 7, 0 };
    TTaskDialog::ForgetAnswer("a");
    EXPECT_EQ(platform.answers.count("a"), 0u);
    EXPECT_EQ(platform.answers.count("b"), 1u);
    // The empty key is no key: it forgets nothing.
    TTaskDialog::ForgetAnswer("");
    EXPECT_EQ(platform.answers.count("b"), 1u);
    TTaskDialog::ForgetAllAnswers();
    EXPECT_TRUE(platform.answers.empty());
}

// A failed read must count as no answer, so the form still appears, and a failed write must not
// cost the host the result 6.
TEST_F(RememberedAnswers, AStoreThatFailsShowsTheDialogAndRemembersNothing)
{
    platform.storeFails = true;
    dialog.DontAskAgainKey = "k";
    platform.form.verify = true;
    platform.form.result = 6;
    EXPECT_EQ(dialog.Execute(), 6);
    EXPECT_EQ(platform.form.created, 1);
}

TEST_F(RememberedAnswers, ClearAllForgetsTheHostsAdditions)
{
    dialog.DontAskAgainKey = "k";
    dialog.TimeoutSeconds = 5;
    dialog.MainIconName = "document-save";
    dialog.FooterIconName = "help.svg";
    dialog.OnHyperlinkClick = [](const std::string &) { return true; };
    // Has the form report that the countdown ended it, so that TimedOut is true before ClearAll
    // and its reset can be seen.
    platform.form.timedOut = true;
    dialog.Execute();
    ASSERT_TRUE(dialog.TimedOut());
    dialog.ClearAll();
    EXPECT_TRUE(dialog.DontAskAgainKey.empty());
    EXPECT_EQ(dialog.TimeoutSeconds, 0);
    EXPECT_TRUE(dialog.MainIconName.empty());
    EXPECT_TRUE(dialog.FooterIconName.empty());
    EXPECT_FALSE(dialog.OnHyperlinkClick);
    EXPECT_FALSE(dialog.TimedOut());
}

// --- Which remembered answers a dialog takes ------------------------------------------

// A native service that counts its calls, runs a script while the dialog is
// up and reports what the test set.
struct ScriptedService {
    int calls = 0;
    // The three numbers below are what the service reports on return, whatever whileUp did.
    std::int32_t button = 1;
    std::int32_t radio = 0;
    std::int32_t verify = 0;
    // Runs after the construction notice and before the service returns; it gets the callback so
    // that it can send notices of its own.
    std::function<void(TTaskDialogCallback)> whileUp;
};
// The native function takes no context argument, so it finds its script here. take must set this
// before a native dialog runs, as the function uses it without a check.
ScriptedService *scriptedService = nullptr;
constexpr TWindowHandle ServiceWindow = 0x77;

// The parameters and calling convention must stay those of the native entry point, because the
// address is passed on as a bare pointer and the compiler cannot check the call.
std::int32_t TD_STDCALL runScriptedService(
    const void *config, std::int32_t *button, std::int32_t *radio, std::int32_t *verify)
{
    ScriptedService &s = *scriptedService;
    ++s.calls;
    const auto &c = *static_cast<const TTASKDIALOGCONFIG *>(config);
    // Comes before whileUp because this notice is what first tells the component its window.
    c.pfCallback(ServiceWindow, TDN_DIALOG_CONSTRUCTED, 0, 0, 0);
    if (s.whileUp)
        s.whileUp(c.pfCallback);
    *button = s.button;
    *radio = s.radio;
    *verify = s.verify;
    return TD_S_OK;
}

enum class Shows { ClassicBox, Emulated, Native };

class ThroughEveryPath : public RememberedAnswers {
protected:
    // The pointer leads to a member of this fixture and would dangle once the test is over.
    void TearDown() override { scriptedService = nullptr; }
    void take(Shows path)
    {
        // Emulated needs nothing set: it is the path left when neither the old style nor a native
        // entry point is given.
        dialog.UseOldDialogStyle = path == Shows::ClassicBox;
        if (path == Shows::Native) {
            scriptedService = &service;
            platform.taskDialogIndirect = reinterpret_cast<void *>(&runScriptedService);
        }
    }
    // Adds the counts of all three paths, so it tells how many dialogs appeared, not by which
    // path.
    int dialogsShown() const { return platform.form.created + static_cast<int>(platform.boxes.size()) + service.calls; }
    ScriptedService service;
};

struct StoredCase {
    const char *name;
    Shows path;
    // Describes the dialog before the key and the stored answer are put in place.
    std::function<void(TTaskDialog &)> describe;
    // Button number first, then the radio button's, as in { ResultYes, 201 }.
    tdplatform::TRememberedAnswer stored;
    // True when Execute should return the stored button without showing anything.
    bool used;
};

class StoredAnswers : public ThroughEveryPath, public ::testing::WithParamInterface<StoredCase> { };

TEST_P(StoredAnswers, AreTakenOnlyWhereTheDialogCouldGiveThem)
{
    const StoredCase &c = GetParam();
    take(c.path);
    c.describe(dialog);
    dialog.DontAskAgainKey = "k";
    platform.answers["k"] = c.stored;
    const std::int32_t result = dialog.Execute();
    if (c.used) {
        EXPECT_EQ(result, c.stored.button);
        EXPECT_EQ(dialogsShown(), 0);
        // The stored radio number comes back unchanged, even the -1 that stands for no radio
        // button.
        EXPECT_EQ(dialog.RadioButtonResult(), c.stored.radioButton);
    } else {
        // Only the showing is checked: the result is then whatever the platform answers by
        // default, not part of the rule.
        EXPECT_EQ(dialogsShown(), 1);
    }
}

void yesNo(TTaskDialog &d)
{
    d.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
}
// The two radio buttons get the numbers 200 and 201, so a stored 205 must belong to some other
// dialog.
void yesNoAndTwoRadios(TTaskDialog &d)
{
    yesNo(d);
    d.AddRadiobutton("Keep a copy");
    d.AddRadiobutton("Keep none");
}
// The custom buttons get 100 and 101, so 101 means "Skip".
void twoCustoms(TTaskDialog &d)
{
    d.AddCustombutton("Replace");
    d.AddCustombutton("Skip");
}
// Static storage, so the pointer in the button record stays valid however long the dialog keeps
// it.
const char16_t AssignedCaption[] = u"Go";

// Each row asks whether this dialog, on this path, could have ended with the stored pair. Both
// numbers have to fit: { ResultYes, 205 } has a good button but a radio button that is not there,
// so the dialog is shown.
INSTANTIATE_TEST_SUITE_P(Table, StoredAnswers,
    ::testing::Values(StoredCase { "CommonButton", Shows::Emulated, yesNo, { ResultNo, 0 }, true },
        StoredCase { "CommonButtonAndNoRadioAsMinusOne", Shows::Emulated, yesNo, { ResultNo, -1 }, true },
        StoredCase { "Cancel", Shows::Emulated,
            [](TTaskDialog &d) {
                // Cancel is on the dialog and still not taken, in line with a ticked Cancel not
                // being remembered.
                d.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbCancel };
            },
            { ResultCancel, 0 }, false },
        StoredCase { "ButtonNotShown", Shows::Emulated, yesNo, { ResultOK, 0 }, false },
        StoredCase { "NumberNoButtonHas", Shows::Emulated, yesNo, { 2147483647, -5 }, false },
        StoredCase { "NoNumber", Shows::Emulated, [](TTaskDialog &) {}, { -1, 0 }, false },
        StoredCase { "CustomButton", Shows::Emulated, twoCustoms, { 101, 0 }, true },
        StoredCase { "CustomNumberWithoutCustomButtons", Shows::Emulated,
            [](TTaskDialog &d) { d.CommonButtons = { TMsgDlgBtn::mbOK }; }, { 100, 0 }, false },
        StoredCase { "AssignedNumber", Shows::Emulated,
            [](TTaskDialog &d) {
                // An assigned button brings its own number, so 42 counts although it lies outside
                // the run that starts at 100.
                d.AssignCustomButtons({ { 42, AssignedCaption } });
            },
            { 42, 0 }, true },
        StoredCase { "OKOfADialogWithoutButtons", Shows::Emulated, [](TTaskDialog &) {}, { ResultOK, 0 }, true },
        StoredCase { "OKBesideCustomButtonsAlone", Shows::Emulated, twoCustoms, { ResultOK, 0 }, false },
        StoredCase { "Help", Shows::Emulated,
            [](TTaskDialog &d) {
                // Help ends an emulated dialog with 10; the classic box below refuses the same
                // buttons and number.
                d.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbHelp };
            },
            { ResultHelp, 0 }, true },
        StoredCase { "RadioButton", Shows::Emulated, yesNoAndTwoRadios, { ResultYes, 201 }, true },
        StoredCase { "RadioOfAnotherDialog", Shows::Emulated, yesNoAndTwoRadios, { ResultYes, 205 }, false },
        StoredCase { "NoRadioWhereTheDialogHasThem", Shows::Emulated, yesNoAndTwoRadios, { ResultYes, 0 }, false },
        StoredCase { "RadioWhereTheDialogHasNone", Shows::Emulated, yesNo, { ResultYes, 200 }, false },
        StoredCase { "NoRadioWhereNoneIsSelectedAtTheStart", Shows::Emulated,
            [](TTaskDialog &d) {
                yesNoAndTwoRadios(d);
                // 250 is neither 200 nor 201, so the dialog starts with no radio button selected
                // and 0 is an answer it can give.
                d.DefaultRadioButton = 250;
            },
            { ResultYes, 0 }, true },
        StoredCase { "NoRadioWhereTheDefaultIsOneOfThem", Shows::Emulated,
            [](TTaskDialog &d) {
                yesNoAndTwoRadios(d);
                // 201 is the second radio button, so one is selected from the start and 0 cannot
                // be the outcome.
                d.DefaultRadioButton = 201;
            },
            { ResultYes, 0 }, false },
        StoredCase { "ClassicBoxCommonButton", Shows::ClassicBox,
            [](TTaskDialog &d) {
                yesNo(d);
                // A custom button beside Yes and No does not spoil a stored Yes on this path.
                d.AddCustombutton("Replace");
            },
            { ResultYes, 0 }, true },
        StoredCase { "ClassicBoxCustomButton", Shows::ClassicBox,
            [](TTaskDialog &d) {
                yesNo(d);
                // The button is described, but its number 100 is refused: on this path only common
                // buttons can be the answer.
                d.AddCustombutton("Replace");
            },
            { 100, 0 }, false },
        StoredCase { "ClassicBoxOKOfNoButtons", Shows::ClassicBox, [](TTaskDialog &) {}, { ResultOK, 0 }, true },
        StoredCase { "ClassicBoxHelp", Shows::ClassicBox,
            [](TTaskDialog &d) {
                d.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbHelp };
            },
            { ResultHelp, 0 }, false },
        StoredCase { "ClassicBoxYesToAll", Shows::ClassicBox,
            [](TTaskDialog &d) {
                // The number is 10, as in the Help case above, but here it is taken. The check
                // therefore has to know which button is shown and not just the number. The native
                // path refuses this same pair.
                d.CommonButtons = { TMsgDlgBtn::mbYesToAll, TMsgDlgBtn::mbNo };
            },
            { ResultYesToAll, 0 }, true },
        StoredCase { "NativeCommonButton", Shows::Native, yesNo, { ResultYes, 0 }, true },
        StoredCase { "NativeYesToAll", Shows::Native,
            [](TTaskDialog &d) { d.CommonButtons = { TMsgDlgBtn::mbYesToAll, TMsgDlgBtn::mbNo }; },
            { ResultYesToAll, 0 }, false }),
    [](const auto &info) { return std::string(info.param.name); });

// --- Pages ----------------------------------------------------------------------------

// The window closes on the page the dialog moved to, or back on the first:
// the answer is remembered under the key of the page that was answered.
struct PageAnswerCase {
    const char *name;
    Shows path;
    // After moving to the page, moves on again to the dialog Execute was called on.
    bool backToTheFirst;
};

class PageAnswers : public ThroughEveryPath, public ::testing::WithParamInterface<PageAnswerCase> { };

TEST_P(PageAnswers, AreRememberedUnderTheKeyOfThePageAnswered)
{
    const PageAnswerCase &c = GetParam();
    take(c.path);
    // A local outside the lambda, so the page lives until Execute has returned.
    TTaskDialog page;
    dialog.DontAskAgainKey = "first";
    // Both pages offer the same button, so the result cannot tell them apart; only the key it is
    // stored under can.
    dialog.CommonButtons = { TMsgDlgBtn::mbNo };
    dialog.Verificationtext = "Don't ask again";
    page.DontAskAgainKey = "second";
    page.CommonButtons = { TMsgDlgBtn::mbNo };
    page.Verificationtext = "Don't ask again";
    // Each move is made by the component on screen: the first dialog goes to the page, and the
    // page goes back.
    const auto moveOn = [&] {
        dialog.Navigate(page);
        if (c.backToTheFirst)
            page.Navigate(dialog);
    };
    platform.form.duringRun = moveOn;
    // Both hooks are set, but only the one on the path chosen by take runs, so the move happens
    // once.
    service.whileUp = [&](TTaskDialogCallback) { moveOn(); };
    // Gives the same answer to the form and to the native service, so the checks need not know the
    // path.
    platform.form.result = service.button = ResultNo;
    platform.form.verify = true;
    service.verify = 1;
    EXPECT_EQ(dialog.Execute(), ResultNo);
    const std::string answered = c.backToTheFirst ? "first" : "second";
    const std::string left = c.backToTheFirst ? "second" : "first";
    ASSERT_EQ(platform.answers.count(answered), 1u);
    EXPECT_EQ(platform.answers[answered].button, ResultNo);
    // The page that was left must get nothing, even though its key and check box were set up in
    // the same way.
    EXPECT_EQ(platform.answers.count(left), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, PageAnswers,
    ::testing::Values(PageAnswerCase { "Emulated", Shows::Emulated, false },
        PageAnswerCase { "EmulatedBackToTheFirst", Shows::Emulated, true },
        PageAnswerCase { "Native", Shows::Native, false },
        PageAnswerCase { "NativeBackToTheFirst", Shows::Native, true }),
    [](const auto &info) { return std::string(info.param.name); });

// Navigate shows a page whatever its key remembers: only the page's own
// Execute or Open answers from it.
TEST_F(RememberedAnswers, APageIsShownWhateverItsKeyRemembers)
{
    platform.answers["second"] = { ResultOK, 0 };
    TTaskDialog page;
    page.DontAskAgainKey = "second";
    page.CommonButtons = { TMsgDlgBtn::mbOK };
    platform.form.duringRun = [&] { dialog.Navigate(page); };
    // Differs from the remembered OK, so the result shows that the form answered and not the
    // store.
    platform.form.result = ResultCancel;
    EXPECT_EQ(dialog.Execute(), ResultCancel);
    EXPECT_EQ(platform.form.navigated.size(), 1u);
    EXPECT_EQ(page.Execute(), ResultOK);
    // Still the one form of the first Execute: the page's own Execute answered from the store.
    EXPECT_EQ(platform.form.created, 1);
}

// --- Open's OnClosed ---------------------------------------------------------------

// However the dialog ends, an exception from OnClosed goes to the
// application's exception handler, as one from any other handler does.
struct ClosedCase {
    const char *name;
    // Steers the dialog onto the ending under test, before Open is called.
    std::function<void(AnswersPlatform &, TTaskDialog &)> prepare;
};

class ThrowingOnClosed : public RememberedAnswers, public ::testing::WithParamInterface<ClosedCase> { };

TEST_P(ThrowingOnClosed, IsReportedAndOpenGoesOn)
{
    GetParam().prepare(platform, dialog);
    int calls = 0;
    // On each of these paths the handler runs before Open returns, so the local count can be
    // captured by reference and read right after.
    EXPECT_NO_THROW(dialog.Open([&calls](std::int32_t) {
        ++calls;
        throw std::runtime_error("closed failed");
    }));
    // The handler is not called a second time because it threw.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(platform.reported, std::vector<std::string> { "closed failed" });
}

INSTANTIATE_TEST_SUITE_P(Table, ThrowingOnClosed,
    ::testing::Values(
        ClosedCase { "ClassicBox", [](AnswersPlatform &, TTaskDialog &d) { d.UseOldDialogStyle = true; } },
        ClosedCase { "ModalForm", [](AnswersPlatform &, TTaskDialog &) {} },
        ClosedCase { "RememberedAnswer",
            [](AnswersPlatform &p, TTaskDialog &d) {
                // 1 is OK, which a dialog without buttons can give, so Open ends without showing
                // anything.
                p.answers["k"] = { 1, 0 };
                d.DontAskAgainKey = "k";
            } }),
    [](const auto &info) { return std::string(info.param.name); });

// --- The hand-over ---------------------------------------------------------------------

TEST_F(RememberedAnswers, TheEmulatedFormGetsTheAdditions)
{
    dialog.TimeoutSeconds = 9;
    dialog.MainIconName = "document-save";
    dialog.FooterIconName = "/tmp/help.png";
    std::string seenTarget;
    // Records the target and returns true, so the test can see that both the argument and the
    // answer pass through.
    dialog.OnHyperlinkClick = [&seenTarget](const std::string &target) {
        seenTarget = target;
        return true;
    };
    dialog.Execute();
    // Stops the test if nothing was handed over, as the next line reads through it.
    ASSERT_TRUE(platform.form.handedOver);
    const TEmulatedHandOver &h = *platform.form.handedOver;
    EXPECT_EQ(h.TimeoutSeconds, 9);
    EXPECT_EQ(h.MainIconName, "document-save");
    EXPECT_EQ(h.FooterIconName, "/tmp/help.png");
    ASSERT_TRUE(h.OnHyperlinkClick);
    // Called after Execute has returned, on the form's copy of the handler; seenTarget is still
    // alive then.
    EXPECT_TRUE(h.OnHyperlinkClick("https://example.com/help"));
    EXPECT_EQ(seenTarget, "https://example.com/help");
}

} // namespace

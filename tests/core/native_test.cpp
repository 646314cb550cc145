// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The native path against a fake task dialog service: the record as the
// component fills it, the call's results, and the callback's notifications.
#include "VennabyTaskDialog/taskdialog.h"
#include "core/nativerecords.h"
#include "core/taskdialog_p.h"
#include "support/fakeplatform.h"
#include "support/servicebuttons.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What the service saw, copied while the call runs (its buffers die with it).
struct Seen {
    // A plain copy of the record. Its pointers dangle once the call returns, so tests may compare
    // them with null or read them as icon numbers, but must take texts and buttons from the copies
    // below.
    TTASKDIALOGCONFIG config;
    std::vector<ServiceButton> buttons;
    std::vector<ServiceButton> radioButtons;
    std::u16string title, instruction, content, verification, expanded, expandControl, collapseControl, footer;
    // Becomes true as soon as one of the eight texts arrives as null. The copied strings can't
    // show this, because a null text and an empty one both end up as an empty string.
    bool anyTextNull = false;
};

// One message the component sent to the dialog window, in the raw form the platform's message
// handler receives.
struct Message {
    TWindowHandle window;
    std::uint32_t msg;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    std::u16string text; // TDM_SET_ELEMENT_TEXT's string, TDM_NAVIGATE_PAGE's content
};

// The fake service: records the record, runs a script of notifications
// through the callback, then reports what the test set.
struct FakeService {
    // These defaults describe a successful call closed with button 1, so a test that sets nothing
    // gets 1 from Execute.
    std::int32_t hr = TD_S_OK;
    std::int32_t button = 1;
    std::int32_t radioButton = 0;
    std::int32_t verification = 0;
    bool throws = false;
    // Runs inside the call, after the record is copied and before the results are written, as a
    // real dialog's notifications would. An empty function means the dialog closes without sending
    // one.
    std::function<void(TTaskDialogCallback)> script;
    // Stays empty until the service has been reached, then holds the record of the latest call.
    std::optional<Seen> seen;
    int calls = 0;
};
// The service is called through a bare function pointer with no room for context, so the fake
// finds its state here. SetUp points it at the fixture's own FakeService and TearDown clears it.
FakeService *service = nullptr;
constexpr TWindowHandle DialogHwnd = 0x4242;

// Sets nullSeen for a null text and never resets it, so one flag can gather the answer over
// several calls.
std::u16string copyText(const char16_t *text, bool &nullSeen)
{
    if (!text) {
        nullSeen = true;
        return {};
    }
    return text;
}

// The component reaches this through a void pointer, so the compiler can't check the match: the
// parameters and the TD_STDCALL convention must stay those of the real TaskDialogIndirect.
std::int32_t TD_STDCALL fakeTaskDialogIndirect(
    const void *config, std::int32_t *button, std::int32_t *radioButton, std::int32_t *verificationChecked)
{
    FakeService &s = *service;
    ++s.calls;
    const auto &c = *static_cast<const TTASKDIALOGCONFIG *>(config);
    Seen seen;
    seen.config = c;
    seen.buttons = copyButtons(c.pButtons, c.cButtons);
    seen.radioButtons = copyButtons(c.pRadioButtons, c.cRadioButtons);
    // Seen is an ordinary struct, so a reference to its flag is fine, unlike one to a field of the
    // packed record.
    bool &n = seen.anyTextNull;
    seen.title = copyText(c.pszWindowTitle, n);
    seen.instruction = copyText(c.pszMainInstruction, n);
    seen.content = copyText(c.pszContent, n);
    seen.verification = copyText(c.pszVerificationText, n);
    seen.expanded = copyText(c.pszExpandedInformation, n);
    seen.expandControl = copyText(c.pszExpandedControlText, n);
    seen.collapseControl = copyText(c.pszCollapsedControlText, n);
    seen.footer = copyText(c.pszFooter, n);
    // Stored before the throw and before the script, so the record can be examined even when the
    // call fails.
    s.seen = seen;
    // Throwing here leaves the three result variables untouched and runs no notification.
    if (s.throws)
        throw std::runtime_error("service broke");
    if (s.script)
        s.script(c.pfCallback);
    *button = s.button;
    *radioButton = s.radioButton;
    *verificationChecked = s.verification;
    // The results above are written even when hr reports a failure. That lets the tests prove that
    // the component ignores them unless the call returned TD_S_OK.
    return s.hr;
}

// Installs a fake platform whose dialog service, message sender and link opener all record what
// they are given. The platform goes in before the component is built and comes out after it is
// destroyed, so the component has it for its whole life.
class NativeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        service = &fake;
        platform.taskDialogIndirect = reinterpret_cast<void *>(&fakeTaskDialogIndirect);
        platform.messageHandler = [this](TWindowHandle w, std::uint32_t m, std::uintptr_t wp, std::intptr_t lp) {
            Message rec { w, m, wp, lp, {} };
            // For these two messages lParam is a pointer into the sender's memory, a string or a
            // whole page record. The text is copied at once because it need not live past the
            // send.
            if (m == TDM_SET_ELEMENT_TEXT)
                rec.text = reinterpret_cast<const char16_t *>(lp);
            if (m == TDM_NAVIGATE_PAGE)
                rec.text = reinterpret_cast<const TTASKDIALOGCONFIG *>(lp)->pszContent;
            messages.push_back(rec);
            // The message is already recorded at this point, so a failing send still appears in
            // messages.
            if (messageFails && m == TDM_SET_PROGRESS_BAR_RANGE)
                throw std::runtime_error("message failed");
            return std::intptr_t { 0 };
        };
        platform.urlOpener = [this](const std::string &address) { opened.push_back(address); };
        tdplatform::install(&platform);
        dialog = std::make_unique<TTaskDialog>();
    }
    void TearDown() override
    {
        // The component goes first, while the platform and the service pointer it may use are
        // still in place.
        dialog.reset();
        tdplatform::install(nullptr);
        service = nullptr;
    }

    // Keeps the order of sending, so indexes into the result follow time.
    std::vector<Message> messagesOf(std::uint32_t msg) const
    {
        std::vector<Message> out;
        for (const auto &m : messages)
            if (m.msg == msg)
                out.push_back(m);
        return out;
    }
    // Collects the texts of all TDM_SET_ELEMENT_TEXT messages, whichever element they address. It
    // equals the progress texts in tests that change no other element.
    std::vector<std::u16string> doneTexts() const
    {
        std::vector<std::u16string> out;
        for (const auto &m : messagesOf(TDM_SET_ELEMENT_TEXT))
            out.push_back(m.text);
        return out;
    }
    // Needs a call that reached the service, since it reads the optional unchecked. The reference
    // shows the newest record after another Execute.
    const Seen &seen() const { return *fake.seen; }
    // The callback the component hands the service, taken from a run that
    // leaves the test's service, messages and owner window as they were.
    TTaskDialogCallback serviceCallback()
    {
        // The whole fake is saved, script and results included, and a fresh one takes its place.
        // The extra run therefore sends no notification and can't trip over a failure the test has
        // prepared.
        const FakeService saved = fake;
        const TWindowHandle parent = dialog->ParentWindow;
        fake = FakeService {};
        // The component stays the callback's current dialog after Execute returns. That is what
        // lets tests call the returned callback directly, with no dialog running.
        dialog->Execute();
        const TTaskDialogCallback callback = fake.seen ? fake.seen->config.pfCallback : nullptr;
        fake = saved;
        dialog->ParentWindow = parent;
        // Drops messages recorded before this helper was called too, so call it before the part of
        // the test that counts them.
        messages.clear();
        return callback;
    }
    // The record is packed: its fields are read by value, never bound to references.
    template <class T> static T value(T field) { return field; }

    // A script: the dialog is constructed, then ticks the timer n times.
    static std::function<void(TTaskDialogCallback)> ticks(int n)
    {
        // The third argument of TDN_TIMER is the elapsed time in milliseconds. The ticks are 200
        // apart and start at 0, so ticks(6) ends at 1000 and ticks(1) passes no time at all.
        return [n](TTaskDialogCallback cb) {
            cb(DialogHwnd, TDN_DIALOG_CONSTRUCTED, 0, 0, 0);
            for (int i = 0; i < n; ++i)
                cb(DialogHwnd, TDN_TIMER, static_cast<std::uintptr_t>(i * 200), 0, 0);
        };
    }

    FakePlatform<> platform;
    FakeService fake;
    // Held by pointer so that a test can destroy the component halfway, even from inside one of
    // its own handlers.
    std::unique_ptr<TTaskDialog> dialog;
    std::vector<Message> messages;
    std::vector<std::string> opened;
    // Makes the progress range message throw. That message goes out on TDN_DIALOG_CONSTRUCTED, so
    // the failure happens within the callback.
    bool messageFails = false;
};

// --- The record ---------------------------------------------------------------

TEST_F(NativeTest, OptionsBecomeFlags)
{
    // Both kinds of bar also bring the timer flag 0x0800, without which Windows sends no
    // TDN_TIMER: 0x0A00 is 0x0200 with the timer, 0x0C00 is 0x0400 with it. In the row of seven,
    // command links, bar and hyperlinks give 0x0A11, and the four window options add 0x9088 to
    // reach 0x9A99.
    const struct {
        const char *name;
        TOptions options;
        std::int32_t flags;
    } cases[] = {
        { "default", TOptions { TOption::doHyperlinks }, 0x0001 },
        { "none", TOptions {}, 0x0000 },
        { "progress bar", TOptions { TOption::doProgressBar }, 0x0A00 },
        { "command links", TOptions { TOption::doCommandLinks }, 0x0010 },
        { "all seven",
            TOptions { TOption::doCommandLinks, TOption::doProgressBar, TOption::doHyperlinks,
                TOption::doPositionRelativeToWindow, TOption::doCanBeMinimized, TOption::doAllowEscape,
                TOption::doOpenExpanded },
            0x9A99 },
        { "busy bar", TOptions { TOption::doMarqueeProgressBar }, 0x0C00 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialog->Options = c.options;
        dialog->Execute();
        EXPECT_EQ(value(seen().config.dwFlags), c.flags);
    }
}

TEST_F(NativeTest, RightToLeftApplicationMirrorsTheDialog)
{
    // Right to left adds 0x2000 and leaves the option flags alone: 0x0010 for command links and
    // 0x0A00 for the bar become 0x2A10. An unset direction counts as left to right here.
    const struct {
        const char *name;
        std::optional<bool> rightToLeft;
        TOptions options;
        std::int32_t flags;
    } cases[] = {
        { "left to right", false, TOptions { TOption::doHyperlinks }, 0x0001 },
        { "the platform's own direction", std::nullopt, TOptions { TOption::doHyperlinks }, 0x0001 },
        { "right to left", true, TOptions { TOption::doHyperlinks }, 0x2001 },
        { "right to left, no option", true, TOptions {}, 0x2000 },
        { "right to left, command links and a bar", true, TOptions { TOption::doCommandLinks, TOption::doProgressBar },
            0x2A10 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The component was built in SetUp, before this assignment, so the direction has to be
        // asked for at each Execute and not remembered from construction.
        platform.layoutRightToLeft = c.rightToLeft;
        dialog->Options = c.options;
        dialog->Execute();
        EXPECT_EQ(value(seen().config.dwFlags), c.flags);
    }
}

TEST_F(NativeTest, RecordCarriesTheDescription)
{
    dialog->ParentWindow = 0x1234;
    dialog->Title = "Title";
    // The doubled backslash puts two characters in the text, a backslash and an n. The component
    // turns the pair into a carriage return and line feed.
    dialog->Instruction = "Main\\nline";
    // The literal is split because a hex escape takes in every hex digit that follows. Unsplit,
    // the final e would join \x9F. The bytes are UTF-8 for the two letters expected below as
    // U+00FC and U+00DF.
    dialog->Content = "Gr\xC3\xBC\xC3\x9F"
                      "e";
    dialog->Verificationtext = "Don't ask";
    dialog->Expandedtext = "More";
    // The label pairs look swapped but are right: Windows shows pszExpandedControlText while the
    // extra text is open, so it carries the word for closing it.
    dialog->ExpandControlText = "Less";
    dialog->CollapseControlText = "More details";
    dialog->Footer = "Foot";
    dialog->Icon = IconWarning;
    dialog->Footericon = IconShield;
    dialog->Helpcontext = 77;
    dialog->Execute();

    const auto &c = seen().config;
    // Windows rejects a record whose cbSize is not the size it knows, so the packed layout matters
    // as much as the values.
    EXPECT_EQ(value(c.cbSize), sizeof(TTASKDIALOGCONFIG));
    EXPECT_EQ(value(c.hwndParent), 0x1234u);
    EXPECT_EQ(value(c.hInstance), 0u);
    EXPECT_EQ(value(c.dwCommonButtons), 0);
    // The icon fields carry a resource number in place of an address. They are compared as
    // integers and must not be dereferenced.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(c.pszMainIcon), 32515u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(c.pszFooterIcon), 32518u);
    EXPECT_NE(value(c.pfCallback), nullptr);
    // The callback gets no pointer to its component through the record, so it has to find the
    // current dialog by other means.
    EXPECT_EQ(value(c.lpCallbackData), 0);
    EXPECT_EQ(value(c.cxWidth), 0u);
    EXPECT_EQ(value(c.cButtons), 0u);
    EXPECT_EQ(seen().title, u"Title");
    EXPECT_EQ(seen().instruction, u"Main\r\nline");
    EXPECT_EQ(seen().content, u"Gr\u00FC\u00DFe");
    EXPECT_EQ(seen().verification, u"Don't ask");
    EXPECT_EQ(seen().expanded, u"More");
    EXPECT_EQ(seen().expandControl, u"Less");
    EXPECT_EQ(seen().collapseControl, u"More details");
    EXPECT_EQ(seen().footer, u"Foot");
}

TEST_F(NativeTest, EmptyTextsAreEmptyStringsAndNoIconIsNull)
{
    dialog->Execute();
    // Texts left unset must still point to an empty string. Icons differ: with none chosen, their
    // fields are null.
    EXPECT_FALSE(seen().anyTextNull);
    EXPECT_EQ(seen().content, u"");
    EXPECT_EQ(value(seen().config.pszMainIcon), nullptr);
    EXPECT_EQ(value(seen().config.pszFooterIcon), nullptr);
}

TEST_F(NativeTest, LongTextsAreCutAtACharacterBoundary)
{
    const std::string emoji = "\xF0\x9F\x98\x80"; // one character, two UTF-16 units
    // The main texts are limited to 1024 UTF-16 units and the two expander labels to 60, so 2000
    // becomes 1024 and 100 becomes 60.
    dialog->Content = std::string(2000, 'x');
    dialog->Footer = std::string(1023, 'a') + emoji; // the pair would straddle the last unit
    dialog->ExpandControlText = std::string(100, 'e');
    // The emoji would take units 60 and 61. Half a surrogate pair is not valid text, so the cut
    // drops the whole character and leaves 59 units.
    dialog->CollapseControlText = std::string(59, 'c') + emoji;
    dialog->Execute();
    EXPECT_EQ(seen().content, std::u16string(1024, u'x'));
    EXPECT_EQ(seen().footer, std::u16string(1023, u'a'));
    EXPECT_EQ(seen().expandControl, std::u16string(60, u'e'));
    EXPECT_EQ(seen().collapseControl, std::u16string(59, u'c'));
}

TEST_F(NativeTest, CommonButtonsComeFirstThenCustomButtons)
{
    // Named in reverse on purpose: the record lists OK before Cancel because the set has its own
    // order, whatever order the host writes.
    dialog->CommonButtons = { TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbOK };
    dialog->AddCustombutton("First");
    // In a button caption the written \n becomes a bare line feed, while the instruction and
    // content texts get a carriage return and line feed. Custom buttons are numbered from 100 in
    // the order they are added.
    dialog->AddCustombutton("Second\\nnote");
    dialog->Execute();
    const std::vector<ServiceButton> expected
        = { { 1, u"&OK" }, { 2, u"&Cancel" }, { 100, u"First" }, { 101, u"Second\nnote" } };
    EXPECT_EQ(seen().buttons, expected);
}

TEST_F(NativeTest, EveryCommonButtonInSetOrder)
{
    for (int b = 0; b < MsgDlgBtnCount; ++b)
        dialog->CommonButtons += static_cast<TMsgDlgBtn>(b);
    dialog->Execute();
    // The order is that of the TMsgDlgBtn values and not of the ids, so Yes with 6 stands before
    // OK with 1. The first entry matters beyond looks, as the countdown falls back on it.
    const std::vector<ServiceButton> expected = {
        { 6, u"&Yes" },
        { 7, u"&No" },
        { 1, u"&OK" },
        { 2, u"&Cancel" },
        { 3, u"Stop" },
        { 4, u"&Retry" },
        { 5, u"&Ignore" },
        { 8, u"&All" },
        { 9, u"N&o to all" },
        { 10, u"&All Yes" },
        { 10, u"&Help" },
    };
    EXPECT_EQ(seen().buttons, expected);
}

TEST_F(NativeTest, AssignedButtonsAreTakenUpToTheirCount)
{
    const TTASKDIALOG_BUTTONS assigned = { { 100, u"Go" }, { 101, u"Stop" } };
    dialog->AssignCustomButtons(assigned);
    // The count is raised behind the public interface, so the loop over the buttons has to stop at
    // the smaller of count and list size, here 2.
    TTaskDialogPrivate::get(*dialog).CustomButtonCount = 5; // more than the list holds: never read past it
    dialog->Execute();
    const std::vector<ServiceButton> expected = { { 100, u"Go" }, { 101, u"Stop" } };
    EXPECT_EQ(seen().buttons, expected);
}

TEST_F(NativeTest, DefaultsArePassedOnlyWhenChosen)
{
    // For the host, -1 means nothing chosen. The record uses 0 for that, so -1 must not be copied
    // into it. A default radio is passed on only if radios exist: 201 without any becomes 0.
    const struct {
        const char *name;
        std::int32_t defaultButton;
        int radios;
        std::int32_t defaultRadio;
        std::int32_t nDefaultButton;
        std::uint32_t cRadioButtons;
        std::int32_t nDefaultRadioButton;
    } cases[] = {
        { "nothing chosen", -1, 0, -1, 0, 0, 0 },
        { "default button", 101, 0, -1, 101, 0, 0 },
        { "default radio without radios", -1, 0, 201, 0, 0, 0 },
        { "radios without default", -1, 2, -1, 0, 2, 0 },
        { "radios with default", 2, 2, 201, 2, 2, 201 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialog->DefaultButton = c.defaultButton;
        dialog->DefaultRadioButton = c.defaultRadio;
        // The last row expects two radios, numbered 200 and 201 again, although the row before
        // added two to the same dialog. Added radios therefore don't carry over from one Execute
        // to the next.
        for (int i = 0; i < c.radios; ++i)
            dialog->AddRadiobutton("Radio " + std::to_string(i));
        dialog->Execute();
        EXPECT_EQ(value(seen().config.nDefaultButton), c.nDefaultButton);
        EXPECT_EQ(value(seen().config.cRadioButtons), c.cRadioButtons);
        // With no radios the pointer must be null as well as the count zero. Only the pointer's
        // value is compared, as its buffer is gone by now.
        EXPECT_EQ(seen().config.pRadioButtons == nullptr, c.cRadioButtons == 0);
        EXPECT_EQ(value(seen().config.nDefaultRadioButton), c.nDefaultRadioButton);
        if (c.radios > 0) {
            const std::vector<ServiceButton> expected = { { 200, u"Radio 0" }, { 201, u"Radio 1" } };
            EXPECT_EQ(seen().radioButtons, expected);
        }
    }
}

// --- The call's results ---------------------------------------------------------

TEST_F(NativeTest, ResultsOfTheCall)
{
    // The rows separate the call's outcome from the button pressed. Button 10 makes Execute return
    // -1, yet the call succeeded and radio and verification are taken. S_FALSE is not negative, so
    // a mere sign test would accept it; the component has to compare with TD_S_OK. A verification
    // of 2 shows that the value is compared with 1, not with zero.
    const struct {
        const char *name;
        std::int32_t hr;
        bool throws;
        std::int32_t button, radio, verification;
        std::int32_t expectedResult;
        bool resultsTaken;
        bool expectedVerify;
    } cases[] = {
        { "OK", TD_S_OK, false, 1, 201, 1, 1, true, true },
        { "custom button", TD_S_OK, false, 101, 200, 0, 101, true, false },
        { "button 10 gives -1", TD_S_OK, false, 10, 201, 1, -1, true, true },
        { "verification other than 1 is not ticked", TD_S_OK, false, 2, 200, 2, 2, true, false },
        { "E_FAIL", TD_E_FAIL, false, 1, 201, 1, -1, false, false },
        { "E_INVALIDARG", TD_E_INVALIDARG, false, 1, 201, 1, -1, false, false },
        { "S_FALSE is a failure too", TD_S_FALSE, false, 1, 201, 1, -1, false, false },
        { "service throws", TD_S_OK, true, 1, 201, 1, -1, false, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialog->ClearAll(); // RadioButtonResult -1, VerifyResult false
        fake.hr = c.hr;
        fake.throws = c.throws;
        fake.button = c.button;
        fake.radioButton = c.radio;
        fake.verification = c.verification;
        EXPECT_EQ(dialog->Execute(), c.expectedResult);
        // After a failed call the radio result is still the -1 that ClearAll left, not the 201 the
        // fake wrote.
        EXPECT_EQ(dialog->RadioButtonResult(), c.resultsTaken ? c.radio : -1);
        EXPECT_EQ(dialog->VerifyResult(), c.expectedVerify);
    }
}

TEST_F(NativeTest, FailedCallKeepsThePreviousResults)
{
    fake.radioButton = 201;
    fake.verification = 1;
    dialog->Execute();
    // The fake writes 999 and 0 although it reports a failure. The component must hold them apart
    // from its own results until it has seen the return code, or 201 and true would be lost.
    fake.hr = TD_E_OUTOFMEMORY;
    fake.radioButton = 999;
    fake.verification = 0;
    EXPECT_EQ(dialog->Execute(), -1);
    EXPECT_EQ(dialog->RadioButtonResult(), 201);
    EXPECT_TRUE(dialog->VerifyResult());
}

TEST(NativeFailureText, NamesTheCode)
{
    // The code is printed as its unsigned 32-bit pattern, in capital hex digits without leading
    // zeros: the negative E_FAIL becomes 0x80004005 and 1 stays 0x1. Codes without a known name
    // are called Unknown.
    const struct {
        std::int32_t code;
        const char *text;
    } cases[] = {
        { TD_E_FAIL, "E_FAIL, 0x80004005" },
        { TD_E_OUTOFMEMORY, "E_OUTOFMEMORY, 0x8007000E" },
        { TD_E_INVALIDARG, "E_INVALIDARG, 0x80070057" },
        { static_cast<std::int32_t>(0x8000FFFFu), "Unknown, 0x8000FFFF" },
        { 0xABC, "Unknown, 0xABC" },
        { 1, "Unknown, 0x1" },
    };
    for (const auto &c : cases) {
        // The old content shows that the text is replaced and not added to.
        std::string text = "previous";
        HResultText(c.code, text);
        EXPECT_EQ(text, c.text);
    }
    EXPECT_EQ(NativeFailureMessage(TD_E_FAIL), "Execution of TaskDialog caused the exception (E_FAIL, 0x80004005)");
}

// --- The callback -----------------------------------------------------------------

TEST_F(NativeTest, CallbackWithoutCurrentDialogAnswersSFalse)
{
    // The callback has to be fetched while the component lives. It is a plain function and stays
    // callable after the component is gone.
    const TTaskDialogCallback callback = serviceCallback();
    ASSERT_NE(callback, nullptr);
    dialog.reset(); // the destroyed component is no longer current
    EXPECT_EQ(callback(DialogHwnd, TDN_DIALOG_CONSTRUCTED, 0, 0, 0), TD_S_FALSE);
    EXPECT_EQ(callback(DialogHwnd, TDN_TIMER, 0, 0, 0), TD_S_FALSE);
    EXPECT_TRUE(messages.empty());
}

TEST_F(NativeTest, ConstructionSendsTheRangeForEveryDialog)
{
    const struct {
        // The message packs both ends into one value, the minimum in the low 16 bits and the
        // maximum in the high 16: 150 and 50 give 9830400 + 50 = 9830450. A minimum of -1 is cut
        // to 0xFFFF first, otherwise its sign bits would spill into the maximum.
        std::int32_t min, max;
        std::intptr_t lParam;
    } cases[] = { { 0, 100, 100 << 16 }, { 50, 150, (150 << 16) | 50 }, { -1, 0, 0xFFFF } };
    const TTaskDialogCallback callback = serviceCallback();
    for (const auto &c : cases) {
        messages.clear();
        dialog->setMinProgressBar(c.min);
        dialog->setMaxProgressBar(c.max);
        // No progress bar is asked for in this test, and the range goes out all the same.
        EXPECT_EQ(callback(DialogHwnd, TDN_DIALOG_CONSTRUCTED, 0, 0, 0), TD_S_OK);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].window, DialogHwnd);
        EXPECT_EQ(messages[0].msg, TDM_SET_PROGRESS_BAR_RANGE);
        EXPECT_EQ(messages[0].wParam, 0u);
        EXPECT_EQ(messages[0].lParam, c.lParam);
    }
}

TEST_F(NativeTest, OtherNotificationsOnlyRememberTheWindow)
{
    const TTaskDialogCallback callback = serviceCallback();
    for (std::uint32_t code : { TDN_CREATED, TDN_BUTTON_CLICKED, TDN_RADIO_BUTTON_CLICKED, TDN_VERIFICATION_CLICKED,
             TDN_HELP, TDN_EXPANDO_BUTTON_CLICKED, TDN_DESTROYED }) {
        SCOPED_TRACE(code);
        messages.clear();
        // Each code comes from a different window, so a handle left over from the previous round
        // can't pass the check below. For TDN_BUTTON_CLICKED, S_OK is also the answer that lets
        // Windows close the dialog.
        EXPECT_EQ(callback(DialogHwnd + code, code, 1, 0, 0), TD_S_OK);
        EXPECT_TRUE(messages.empty());
        // A click goes to the window the notification came from (and forgets it).
        dialog->ClickButton(7);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].msg, TDM_CLICK_BUTTON);
        EXPECT_EQ(messages[0].window, DialogHwnd + code);
    }
}

TEST_F(NativeTest, HyperlinksOpenOnlyWebAndMailAddresses)
{
    const struct {
        const char16_t *target;
        const char *opened;
    } cases[] = {
        { u"https://example.com/a?b=c", "https://example.com/a?b=c" },
        { u"www.example.com/page", "http://www.example.com/page" },
        { u"mailto:someone@example.com", "mailto:someone@example.com" },
        { u"C:\\Windows\\System32\\calc.exe", nullptr },
        { u"file:///etc/passwd", nullptr },
        { u"calc", nullptr },
    };
    const TTaskDialogCallback callback = serviceCallback();
    for (const auto &c : cases) {
        opened.clear();
        EXPECT_EQ(
            callback(DialogHwnd, TDN_HYPERLINK_CLICKED, 0, reinterpret_cast<std::intptr_t>(c.target), 0), TD_S_OK);
        if (c.opened)
            EXPECT_EQ(opened, std::vector<std::string> { c.opened });
        else
            EXPECT_TRUE(opened.empty());
    }
    // A null address must be accepted too, before any attempt to read it as text.
    EXPECT_EQ(callback(DialogHwnd, TDN_HYPERLINK_CLICKED, 0, 0, 0), TD_S_OK);
}

TEST_F(NativeTest, TheHostsLinkHandlerComesFirst)
{
    // A handler that throws counts neither as handled nor as leaving the link to the opener:
    // nothing is opened, the exception stays inside, and the service still gets TD_S_OK.
    const struct {
        const char *name;
        bool handled;
        bool throws;
        std::vector<std::string> opened;
    } cases[] = {
        { "handled", true, false, {} },
        { "left to the opener", false, false, { "https://example.com/help" } },
        { "failing", false, true, {} },
    };
    const TTaskDialogCallback callback = serviceCallback();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        std::vector<std::string> asked;
        dialog->OnHyperlinkClick = [&](const std::string &target) {
            asked.push_back(target);
            if (c.throws)
                throw std::runtime_error("host failed");
            return c.handled;
        };
        EXPECT_EQ(callback(DialogHwnd, TDN_HYPERLINK_CLICKED, 0,
                      reinterpret_cast<std::intptr_t>(u"https://example.com/help"), 0),
            TD_S_OK);
        // Checks that the handler is asked exactly once and sees the address as the opener would.
        EXPECT_EQ(asked, std::vector<std::string> { "https://example.com/help" });
        EXPECT_EQ(opened, c.opened);
    }
}

TEST_F(NativeTest, LinkHandlerThatDeletesTheComponentOpensNothing)
{
    const TTaskDialogCallback callback = serviceCallback();
    // Returning false normally passes the link on to the opener. Here the component is gone by
    // then, so the callback has to notice that before it uses the component again or opens
    // anything.
    dialog->OnHyperlinkClick = [this](const std::string &) {
        dialog.reset();
        return false;
    };
    EXPECT_EQ(callback(DialogHwnd, TDN_HYPERLINK_CLICKED, 0, reinterpret_cast<std::intptr_t>(u"https://a.example"), 0),
        TD_S_OK);
    EXPECT_TRUE(opened.empty());
}

TEST_F(NativeTest, ExceptionInsideTheCallbackFailsTheCall)
{
    // The fake itself reports success with button 1, so the -1 can come only from the message that
    // failed during construction.
    messageFails = true;
    fake.button = 1;
    fake.script = ticks(1);
    EXPECT_EQ(dialog->Execute(), -1);
    // The next call starts clean.
    messageFails = false;
    // The script is the same as before, so a failure remembered from the first call would show up
    // here as another -1.
    EXPECT_EQ(dialog->Execute(), 1);
}

// --- The countdown --------------------------------------------------------------------

TEST_F(NativeTest, TimeoutPressesTheDefaultButtonWhenItsSecondsHavePassed)
{
    // The button pressed is the chosen default if the dialog has it, otherwise the first button in
    // the record, otherwise OK. Default 4 is not among OK and Cancel, so 1 is pressed.
    const struct {
        const char *name;
        std::int32_t defaultButton;
        TMsgDlgButtons buttons;
        std::int32_t pressed;
    } cases[] = {
        { "chosen default", 7, { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo }, 7 },
        { "the service's first button", -1, { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo }, 6 },
        { "a default that is no button", 4, { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel }, 1 },
        { "no buttons: OK", -1, {}, 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        dialog->TimeoutSeconds = 2;
        dialog->DefaultButton = c.defaultButton;
        dialog->CommonButtons = c.buttons;
        // Two seconds mean 2000 ms: 1999 must not press yet and 2000 must. The tick at 2200 shows
        // that the button is pressed once, although the dialog is still sending ticks.
        fake.script = [](TTaskDialogCallback cb) {
            cb(DialogHwnd, TDN_DIALOG_CONSTRUCTED, 0, 0, 0);
            cb(DialogHwnd, TDN_TIMER, 1000, 0, 0);
            cb(DialogHwnd, TDN_TIMER, 1999, 0, 0);
            cb(DialogHwnd, TDN_TIMER, 2000, 0, 0);
            cb(DialogHwnd, TDN_TIMER, 2200, 0, 0);
        };
        // The fake doesn't act on the click message, so the button the dialog closes with has to
        // be set by hand.
        fake.button = c.pressed;
        EXPECT_EQ(dialog->Execute(), c.pressed);
        // The dialog has no bar here, so the countdown alone must ask for the timer. Without the
        // flag, a real dialog would never tick and never time out.
        EXPECT_EQ(value(seen().config.dwFlags) & TDF_CALLBACK_TIMER, TDF_CALLBACK_TIMER);
        const auto clicks = messagesOf(TDM_CLICK_BUTTON);
        ASSERT_EQ(clicks.size(), 1u);
        EXPECT_EQ(clicks[0].wParam, static_cast<std::uintptr_t>(c.pressed));
        EXPECT_TRUE(dialog->TimedOut());
        // The timer runs for the countdown alone: no progress reaches the content.
        EXPECT_TRUE(doneTexts().empty());
        EXPECT_TRUE(messagesOf(TDM_SET_PROGRESS_BAR_POS).empty());
    }
}

TEST_F(NativeTest, TouchingTheDialogStopsTheCountdown)
{
    // The hyperlink case arrives with a null address and still counts as the user's touch.
    for (std::uint32_t touch :
        { TDN_RADIO_BUTTON_CLICKED, TDN_VERIFICATION_CLICKED, TDN_EXPANDO_BUTTON_CLICKED, TDN_HYPERLINK_CLICKED }) {
        SCOPED_TRACE(touch);
        messages.clear();
        dialog->TimeoutSeconds = 1;
        fake.script = [touch](TTaskDialogCallback cb) {
            // What the service sends while it builds the dialog is not the user's.
            cb(DialogHwnd, TDN_RADIO_BUTTON_CLICKED, 200, 0, 0);
            cb(DialogHwnd, TDN_DIALOG_CONSTRUCTED, 0, 0, 0);
            cb(DialogHwnd, TDN_TIMER, 200, 0, 0);
            cb(DialogHwnd, touch, 0, 0, 0);
            // Far past the one-second limit, so the missing click means the countdown was dropped
            // and not merely delayed.
            cb(DialogHwnd, TDN_TIMER, 5000, 0, 0);
        };
        fake.button = 2;
        EXPECT_EQ(dialog->Execute(), 2);
        EXPECT_TRUE(messagesOf(TDM_CLICK_BUTTON).empty());
        EXPECT_FALSE(dialog->TimedOut());
    }
}

TEST_F(NativeTest, CountdownBesideAProgressBarLeavesTheProgressAsItWas)
{
    dialog->Options = { TOption::doProgressBar };
    dialog->TimeoutSeconds = 1;
    int tickCount = 0;
    // The handler sees both ticks, the one at 1000 ms included: the tick that ends the countdown
    // still does its progress work.
    dialog->OnDialogProgress = [&](TObject *, std::int32_t &pos, TTaskDialogProgressState &) {
        ++tickCount;
        pos = 50;
    };
    fake.script = [](TTaskDialogCallback cb) {
        cb(DialogHwnd, TDN_DIALOG_CONSTRUCTED, 0, 0, 0);
        cb(DialogHwnd, TDN_TIMER, 500, 0, 0);
        cb(DialogHwnd, TDN_TIMER, 1000, 0, 0);
    };
    dialog->Execute();
    EXPECT_EQ(tickCount, 2);
    EXPECT_EQ(doneTexts(), (std::vector<std::u16string> { u"50% done", u"50% done" }));
    EXPECT_EQ(messagesOf(TDM_CLICK_BUTTON).size(), 1u);
    // The next dialog without a timeout does not time out.
    dialog->TimeoutSeconds = 0;
    fake.script = ticks(1);
    messages.clear();
    dialog->Execute();
    EXPECT_FALSE(dialog->TimedOut());
    EXPECT_TRUE(messagesOf(TDM_CLICK_BUTTON).empty());
}

// --- Progress -----------------------------------------------------------------------

TEST_F(NativeTest, ProgressAdvancesByWhatTheHandlerAdds)
{
    std::vector<std::int32_t> positionsSeen;
    dialog->Options = { TOption::doProgressBar };
    // The position is passed in and out: the handler receives the last position sent and leaves
    // the next one in it.
    dialog->OnDialogProgress = [&](TObject *sender, std::int32_t &pos, TTaskDialogProgressState &) {
        EXPECT_EQ(sender, dialog.get());
        positionsSeen.push_back(pos);
        pos += 4;
    };
    // At 4 per tick the top is reached on tick 25. Tick 26 is handed 100 and asks for 104, which
    // is clamped, so tick 27 is handed 100 again.
    fake.script = ticks(27);
    dialog->Execute();

    ASSERT_EQ(positionsSeen.size(), 27u);
    EXPECT_EQ(positionsSeen[0], 0);
    EXPECT_EQ(positionsSeen[1], 4);
    EXPECT_EQ(positionsSeen[25], 100);
    EXPECT_EQ(positionsSeen[26], 100); // clamped after reaching the top
    const auto texts = doneTexts();
    ASSERT_EQ(texts.size(), 27u);
    EXPECT_EQ(texts[0], u"4% done");
    EXPECT_EQ(texts[1], u"8% done");
    EXPECT_EQ(texts[24], u"100% done");
    EXPECT_EQ(texts[26], u"100% done");
    for (const auto &m : messagesOf(TDM_SET_ELEMENT_TEXT))
        EXPECT_EQ(m.wParam, TDE_CONTENT);
    const auto positions = messagesOf(TDM_SET_PROGRESS_BAR_POS);
    ASSERT_EQ(positions.size(), 27u);
    EXPECT_EQ(positions[0].wParam, 4u);
    EXPECT_EQ(positions[26].wParam, 100u);
    // The handler leaves the state alone, so no state message may go out, not even for the initial
    // one.
    EXPECT_TRUE(messagesOf(TDM_SET_PROGRESS_BAR_STATE).empty());
}

TEST_F(NativeTest, ProgressTickClampsAndGuardsTheDivision)
{
    // The percentages follow pos * 100 / (max - min), rounded toward zero: 1 in 0..3 gives 33. The
    // widest range spans 4294967295, and INT_MAX * 100 is larger still, so both need more than 32
    // bits. Text is sent only when max is above min, but the position always is. Clamping raises
    // to min first and then lowers to max, so 50 in the reversed range 100..0 goes to 100 and ends
    // at 0.
    const struct {
        const char *name;
        std::int32_t min, max, pos;
        const char16_t *text; // null: no text is sent
        std::int32_t sentPos;
    } cases[] = {
        { "range 50..150 at 100", 50, 150, 100, u"100% done", 100 },
        { "above the top", 0, 100, 250, u"100% done", 100 },
        { "below the bottom", 0, 100, -5, u"0% done", 0 },
        { "truncated", 0, 3, 1, u"33% done", 1 },
        { "equal ends", 10, 10, 10, nullptr, 10 },
        { "min above max ends at max", 100, 0, 50, nullptr, 0 },
        { "widest range", INT_MIN, INT_MAX, INT_MAX, u"49% done", INT_MAX },
        { "far below the widest range", INT_MIN, INT_MAX, INT_MIN, u"-50% done", INT_MIN },
    };
    const TTaskDialogCallback callback = serviceCallback();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        dialog->setMinProgressBar(c.min);
        dialog->setMaxProgressBar(c.max);
        std::vector<std::int32_t> handed;
        dialog->OnDialogProgress = [&](TObject *, std::int32_t &pos, TTaskDialogProgressState &) {
            handed.push_back(pos);
            // Only the first tick sets a position. The second leaves it alone and so reveals what
            // the component stored.
            if (handed.size() == 1)
                pos = c.pos;
        };
        EXPECT_EQ(callback(DialogHwnd, TDN_TIMER, 0, 0, 0), TD_S_OK);
        const auto texts = doneTexts();
        if (c.text)
            EXPECT_EQ(texts, std::vector<std::u16string> { c.text });
        else
            EXPECT_TRUE(texts.empty());
        const auto positions = messagesOf(TDM_SET_PROGRESS_BAR_POS);
        ASSERT_EQ(positions.size(), 1u);
        // The position was widened to fit wParam, so it is cut back to 32 bits to compare negative
        // values such as INT_MIN.
        EXPECT_EQ(static_cast<std::int32_t>(positions[0].wParam), c.sentPos);
        // The next tick hands the handler the position sent.
        callback(DialogHwnd, TDN_TIMER, 0, 0, 0);
        ASSERT_EQ(handed.size(), 2u);
        EXPECT_EQ(handed[1], c.sentPos);
    }
}

TEST_F(NativeTest, OneStateMessagePerChange)
{
    int tick = 0;
    // The state is handed in and out like the position. What tick 2 sets is still there on ticks 3
    // and 4, and only a difference from the last state sent causes a message: six ticks, two
    // messages.
    dialog->OnDialogProgress = [&](TObject *, std::int32_t &, TTaskDialogProgressState &state) {
        ++tick;
        if (tick == 2)
            state = TTaskDialogProgressState::psPaused;
        if (tick == 5)
            state = TTaskDialogProgressState::psErrors;
    };
    fake.script = ticks(6);
    dialog->Execute();
    const auto states = messagesOf(TDM_SET_PROGRESS_BAR_STATE);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].wParam, PBST_PAUSED);
    EXPECT_EQ(states[1].wParam, PBST_ERROR);
    EXPECT_EQ(states[0].lParam, 0);
    // The last state sent survives the call: the next dialog's handler starts from it.
    std::optional<TTaskDialogProgressState> first;
    dialog->OnDialogProgress = [&](TObject *, std::int32_t &, TTaskDialogProgressState &state) {
        // Keeps the first tick's state alone, since the script from the first call still sends six
        // ticks.
        if (!first)
            first = state;
    };
    dialog->Execute();
    EXPECT_EQ(first, TTaskDialogProgressState::psErrors);
}

TEST_F(NativeTest, BusyBarMovesByItselfWhileTheHandlerRuns)
{
    dialog->Options = { TOption::doMarqueeProgressBar };
    int calls = 0;
    dialog->OnDialogProgress = [&](TObject *, std::int32_t &pos, TTaskDialogProgressState &) {
        ++calls;
        // Over three ticks this would reach 90, which shows that the handler's position is
        // accepted but never sent to a busy bar.
        pos += 30;
    };
    fake.script = ticks(3);
    dialog->Execute();
    EXPECT_EQ(calls, 3);
    const auto marquee = messagesOf(TDM_SET_PROGRESS_BAR_MARQUEE);
    // One message for three ticks: the animation is switched on once and not repeated by the
    // timer.
    ASSERT_EQ(marquee.size(), 1u);
    EXPECT_EQ(marquee[0].window, DialogHwnd);
    EXPECT_EQ(marquee[0].wParam, 1u); // on, at the bar's own speed
    EXPECT_EQ(marquee[0].lParam, 0);
    // A busy bar has no position, and the content is left as the host wrote it.
    EXPECT_TRUE(messagesOf(TDM_SET_PROGRESS_BAR_POS).empty());
    EXPECT_TRUE(doneTexts().empty());
}

TEST_F(NativeTest, ThrowingProgressHandlerIsSwallowed)
{
    dialog->OnDialogProgress = [](TObject *, std::int32_t &pos, TTaskDialogProgressState &state) {
        // Both values are written through the references before the throw, so they count:
        // position, text and state are sent as if the handler had returned, and Execute still
        // reports the button pressed.
        pos = 30;
        state = TTaskDialogProgressState::psPaused;
        throw std::runtime_error("host failed");
    };
    fake.button = 2;
    fake.script = ticks(1);
    EXPECT_EQ(dialog->Execute(), 2);
    EXPECT_EQ(doneTexts(), std::vector<std::u16string> { u"30% done" });
    ASSERT_EQ(messagesOf(TDM_SET_PROGRESS_BAR_STATE).size(), 1u);
    ASSERT_EQ(messagesOf(TDM_SET_PROGRESS_BAR_POS).size(), 1u);
    EXPECT_EQ(messagesOf(TDM_SET_PROGRESS_BAR_POS)[0].wParam, 30u);
}

TEST_F(NativeTest, HandlerDrivesTheDialogThroughClickAndEnable)
{
    dialog->CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
    int tick = 0;
    dialog->OnDialogProgress = [&](TObject *sender, std::int32_t &, TTaskDialogProgressState &) {
        auto *d = dynamic_cast<TTaskDialog *>(sender);
        // ASSERT_NE returns from the lambda on failure, which compiles only while the lambda
        // returns nothing.
        ASSERT_NE(d, nullptr);
        ++tick;
        // ClickButton forgets the window after sending, so the disabling of button 1 right after
        // it goes nowhere. That leaves three enable messages out of four calls: two from the first
        // tick and one from the second.
        if (tick == 1) {
            d->EnableButton(2, false);
            d->EnableButton(2, true);
            d->ClickButton(2);
            d->EnableButton(1, false); // no window known until the next notification
        } else {
            d->EnableButton(1, true);
        }
    };
    fake.script = ticks(2);
    dialog->Execute();

    const auto enables = messagesOf(TDM_ENABLE_BUTTON);
    ASSERT_EQ(enables.size(), 3u);
    EXPECT_EQ(enables[0].wParam, 2u);
    EXPECT_EQ(enables[0].lParam, 0);
    EXPECT_EQ(enables[1].lParam, 1);
    EXPECT_EQ(enables[2].wParam, 1u); // from the second tick, after the window came back
    const auto clicks = messagesOf(TDM_CLICK_BUTTON);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].window, DialogHwnd);
    EXPECT_EQ(clicks[0].wParam, 2u);
    EXPECT_EQ(clicks[0].lParam, 0);
    // Forgotten once the dialog is gone: a later ClickButton reaches no window.
    dialog->ClickButton(1);
    EXPECT_EQ(messagesOf(TDM_CLICK_BUTTON).size(), 1u);
}

TEST_F(NativeTest, ExecuteStartsTheProgressAtZero)
{
    // Holds the position handed to the handler on each tick of both runs. Without a reset at the
    // start of Execute, the second run would begin at 30.
    std::vector<std::int32_t> first;
    dialog->OnDialogProgress = [&](TObject *, std::int32_t &pos, TTaskDialogProgressState &) {
        first.push_back(pos);
        pos += 10;
    };
    fake.script = ticks(3);
    dialog->Execute();
    dialog->Execute();
    EXPECT_EQ(first, (std::vector<std::int32_t> { 0, 10, 20, 0, 10, 20 }));
}

} // namespace

// Stands outside the unnamed namespace, whose fixture can still be named within the same source
// file.
TEST_F(NativeTest, SetElementTextChangesTheShownTextsAndTheMembers)
{
    // Not shown: only the member changes, as written; Execute converts it.
    dialog->SetElementText(TTaskDialogElement::Footer, "first\\nfooter");
    EXPECT_EQ(dialog->Footer, "first\\nfooter");
    EXPECT_TRUE(messages.empty());
    // One tick gives the handler a moment when the dialog's window is known, so the four changes
    // inside it reach the window as well as the members.
    fake.script = ticks(1);
    dialog->OnDialogProgress = [&](TObject *sender, std::int32_t &, TTaskDialogProgressState &) {
        auto *d = dynamic_cast<TTaskDialog *>(sender);
        ASSERT_NE(d, nullptr);
        d->SetElementText(TTaskDialogElement::Instruction, "Copying");
        // Content has its written \n turned into a line break, while the footer set below keeps
        // its backslash and n.
        d->SetElementText(TTaskDialogElement::Content, "Now: a.txt\\nnext: b.txt");
        d->SetElementText(TTaskDialogElement::Expandedtext, "From <a href=\"file:///x\">x</a>");
        d->SetElementText(TTaskDialogElement::Footer, "Footer\\n");
    };
    dialog->Execute();
    const auto texts = messagesOf(TDM_SET_ELEMENT_TEXT);
    // The host's content stands: the tick writes no percentage over it.
    ASSERT_EQ(texts.size(), 4u);
    // Pairs of element number and text in the order of the calls. The numbers are those of the
    // Windows element constants, where content is 0 and the main instruction 3.
    const std::vector<std::pair<std::uintptr_t, std::u16string>> expected { { 3, u"Copying" },
        { 0, u"Now: a.txt\r\nnext: b.txt" }, { 1, u"From <a href=\"file:///x\">x</a>" }, { 2, u"Footer\\n" } };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(texts[i].window, DialogHwnd);
        EXPECT_EQ(texts[i].wParam, expected[i].first) << i;
        EXPECT_EQ(texts[i].text, expected[i].second) << i;
    }
    // The footer is taken as written, as Execute takes it.
    EXPECT_EQ(seen().footer, u"first\\nfooter");
    EXPECT_EQ(dialog->Instruction, "Copying");
    // While the dialog is shown, the member receives the converted text. Compare the footer at the
    // start, set with no dialog up and kept as written.
    EXPECT_EQ(dialog->Content, "Now: a.txt\r\nnext: b.txt");
    EXPECT_EQ(dialog->Footer, "Footer\\n");
}

// A page shows its content converted, the same on every visit, and keeps it as the host wrote it.
TEST_F(NativeTest, APageShowsItsTextAlikeOnEveryVisitAndKeepsIt)
{
    TTaskDialog page;
    // The text holds two backslashes, n, y, then one backslash and n. Conversion turns the double
    // backslash into a single one and the last pair into a line break, which leaves a new
    // backslash and n near the start. A second conversion would break the line there too, so each
    // visit must convert from the untouched member.
    page.Content = "x\\\\ny\\nz";
    dialog->Content = "first";
    // Goes from the dialog to the page, back, and to the page again. Navigate is called on
    // whichever component is showing, and TDN_NAVIGATED confirms a switch before the next one
    // starts.
    fake.script = [&](TTaskDialogCallback cb) {
        cb(DialogHwnd, TDN_DIALOG_CONSTRUCTED, 0, 0, 0);
        dialog->Navigate(page);
        cb(DialogHwnd, TDN_NAVIGATED, 0, 0, 0);
        page.Navigate(*dialog);
        cb(DialogHwnd, TDN_NAVIGATED, 0, 0, 0);
        dialog->Navigate(page);
    };
    dialog->Execute();
    std::vector<std::u16string> contents;
    // The text was read out of the page record when the message was sent, so it is what the user
    // would see and not what the member holds.
    for (const Message &m : messagesOf(TDM_NAVIGATE_PAGE))
        contents.push_back(m.text);
    EXPECT_EQ(contents, (std::vector<std::u16string> { u"x\\ny\r\nz", u"first", u"x\\ny\r\nz" }));
    EXPECT_EQ(page.Content, "x\\\\ny\\nz");
}

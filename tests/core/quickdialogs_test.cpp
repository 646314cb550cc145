// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The one-call dialogs on every path: what reaches the service, the emulated
// form or the classic box, and the result each answers with.
#include "support/fakeplatform.h"

#include "VennabyTaskDialog/taskdialog.h"
#include "core/nativerecords.h"
#include "core/taskdialog_p.h"
#include "system/utf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// take() turns each value into platform settings. Native is major version 10 with the service
// present, Emulated is version 10 with a null service pointer, PreVistaEmulated is version 5, and
// OldStyle sets UseOldDialogStyle on the component.
enum class Path { Native, Emulated, PreVistaEmulated, OldStyle };

// What a dialog showed, the same on the native and the emulated paths.
struct Shown {
    // A plain number on both paths, so a value read from the service's pointer field and one read
    // from the form compare directly with the Icon constants.
    std::int32_t icon = 0;
    std::string title, instruction, content, expanded, footer;
    std::vector<std::int32_t> commonIds; // in the service's order
    std::vector<std::string> customs;
    // Kept last so that table rows without a footer icon can leave it out; aggregate
    // initialization then gives it 0.
    std::int32_t footerIcon = 0;
};

// The service: records what it was given and answers with a button.
std::optional<Shown> serviceSaw;
// Written through answer(). SetUp leaves it alone, so a test that checks a native result sets it
// first.
std::int32_t serviceAnswer = 1;
// The callback the service was last handed.
TTaskDialogCallback serviceCallback = nullptr;

// A null pointer becomes "<null>" rather than "", so an expected empty string fails if the
// component handed over no string at all.
std::string text(const char16_t *t)
{
    return t ? tdplatform::Utf16ToUtf8(t) : std::string("<null>");
}

// Called in place of the system's task dialog. It copies all it needs out of the config before
// returning, because the strings behind those pointers belong to the caller and may be gone once
// the call ends.
std::int32_t TD_STDCALL recordingService(
    const void *config, std::int32_t *button, std::int32_t *radio, std::int32_t *verify)
{
    const auto &c = *static_cast<const TTASKDIALOGCONFIG *>(config);
    serviceCallback = c.pfCallback;
    Shown s;
    // An icon travels as a small number stored in the pointer field, not as a string, so it is
    // cast back and never dereferenced.
    s.icon = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(c.pszMainIcon));
    s.footerIcon = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(c.pszFooterIcon));
    s.title = text(c.pszWindowTitle);
    s.instruction = text(c.pszMainInstruction);
    s.content = text(c.pszContent);
    s.expanded = text(c.pszExpandedInformation);
    s.footer = text(c.pszFooter);
    for (std::uint32_t i = 0; i < c.cButtons; ++i) {
        // Ids below 100 are common buttons and are compared by number; ids from 100 up are the
        // dialog's own and are compared by caption. A config with ids 2, 100 and 101 yields one
        // common id and two captions.
        if (c.pButtons[i].nButtonID < 100)
            s.commonIds.push_back(c.pButtons[i].nButtonID);
        else
            s.customs.push_back(text(c.pButtons[i].pszButtonText));
    }
    // Each call replaces the previous record, so after several dialogs only the last one can be
    // inspected.
    serviceSaw = s;
    *button = serviceAnswer;
    *radio = 0;
    *verify = 0;
    // Zero is the success code, which tells the component that the button stored above is the
    // user's answer.
    return 0;
}

// Common-button numbers, in the set's order (Yes, No, OK, Cancel, ...).
std::vector<std::int32_t> idsOf(TMsgDlgButtons buttons)
{
    // The index is the button's place in the TMsgDlgBtn enumeration, so the two orders must stay
    // in step. A set of Yes, No and Cancel picks entries 0, 1 and 3 and gives 6, 7, 2, the same
    // numbers the service receives.
    const std::int32_t ids[] = { 6, 7, 1, 2, 3, 4, 5, 8, 9, 10, 10 };
    std::vector<std::int32_t> out;
    // One pass for each entry of ids. The result follows the enumeration, whatever order the set
    // was filled in.
    for (int b = 0; b < 11; ++b)
        if (buttons.contains(static_cast<TMsgDlgBtn>(b)))
            out.push_back(ids[b]);
    return out;
}

// Brings the form's hand-over into the shape recordingService produces, so one expected value
// serves both kinds of path.
Shown fromForm(const TEmulatedHandOver &h)
{
    Shown s;
    s.icon = h.Icon;
    s.footerIcon = h.Footericon;
    s.title = h.Title;
    s.instruction = h.Instruction;
    s.content = h.Content;
    s.expanded = h.Expandedtext;
    s.footer = h.Footer;
    s.commonIds = idsOf(h.CommonButtons);
    // The hand-over carries its button count apart from the list, and only that many entries are
    // read.
    for (int i = 0; i < h.customcount; ++i)
        s.customs.emplace_back(h.custombuttons[static_cast<std::size_t>(i)].caption);
    return s;
}

// Base of the tests here. A test picks a path with take(), sets the button with answer(), runs a
// dialog, then reads shown() or platform.boxes.
class QuickDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These are globals that outlive the fixture; without the reset a test could pass on what
        // an earlier one recorded.
        serviceSaw.reset();
        serviceCallback = nullptr;
        // The title expected wherever a call passes none of its own, as ShowMessage does.
        platform.setApplicationTitle("Ledger");
        platform.taskDialogIndirect = reinterpret_cast<void *>(&recordingService);
    }
    // Can be called again within a test to change paths, but it does not put back a service
    // pointer that Emulated has cleared. Native therefore has to come before Emulated in the same
    // test.
    void take(Path path)
    {
        // The service pointer stays set for PreVistaEmulated, so the version number alone must
        // keep the component away from it.
        platform.majorVersion = path == Path::PreVistaEmulated ? 5 : 10;
        if (path == Path::Emulated)
            platform.taskDialogIndirect = nullptr;
        // Assigned on each call, so leaving OldStyle for another path switches the classic box off
        // again.
        dialog.UseOldDialogStyle = path == Path::OldStyle;
    }
    // Every path answers with this button.
    void answer(std::int32_t button)
    {
        // The service, the form and the box each hold their own answer. Setting all three lets a
        // test stay unaware of which one its path will ask.
        serviceAnswer = button;
        platform.form.result = button;
        platform.boxAnswer = button;
    }
    // Empty when nothing was recorded. Classic boxes are not covered here; they are read from
    // platform.boxes. Records last until they are reset or replaced, so a test that shows several
    // dialogs clears them in between.
    std::optional<Shown> shown(Path path) const
    {
        if (path == Path::Native)
            return serviceSaw;
        if (platform.form.handedOver)
            return fromForm(*platform.form.handedOver);
        return std::nullopt;
    }

    // Declared before the dialog, so it is constructed first and destroyed last, and the component
    // has a platform for its whole life.
    RecordingPlatform platform;
    TTaskDialog dialog;
};

// One row of quickCases: a call and what it must show. The expected value serves the native and
// both emulated paths, the three box fields serve OldStyle.
struct QuickCase {
    const char *name;
    std::function<std::int32_t(TTaskDialog &)> call;
    Shown expected;
    // The classic box: message, type and buttons.
    std::string boxText;
    // The box has a type instead of an icon number. The shield icon has no counterpart among the
    // types and is expected as mtCustom.
    TMsgDlgType boxType;
    TMsgDlgButtons boxButtons;
};

// The rows also pin down the edge cases. "  Quit  " is shown trimmed, and a call without buttons
// hands over an empty set while the classic box gets OK. The box text joins instruction and
// content with "\r\r" but drops the separator when either is empty, so "" and "Keep the draft?"
// give just "Keep the draft?". Expanded text and footer do not reach the box.
const QuickCase quickCases[] = {
    { "ShowMessage",
        [](TTaskDialog &d) { return d.ShowMessage("Saved", "All files were saved.", "In /tmp.", "See the log."); },
        { IconInformation, "Ledger", "Saved", "All files were saved.", "In /tmp.", "See the log.", {}, {} },
        "Saved\r\rAll files were saved.", TMsgDlgType::mtInformation, { TMsgDlgBtn::mbOK } },
    { "VerifyYesNo", [](TTaskDialog &d) { return d.VerifyYesNo("  Quit  ", "Quit now?", "Work is saved."); },
        { IconQuestion, "Quit", "Quit now?", "Work is saved.", "", "", { 6, 7 }, {} }, "Quit now?\r\rWork is saved.",
        TMsgDlgType::mtConfirmation, { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo } },
    { "VerifyYesNoCancel", [](TTaskDialog &d) { return d.VerifyYesNoCancel("Close", "", "Keep the draft?"); },
        { IconQuestion, "Close", "", "Keep the draft?", "", "", { 6, 7, 2 }, {} }, "Keep the draft?",
        TMsgDlgType::mtConfirmation, { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel } },
    { "ShowInfoMessage", [](TTaskDialog &d) { return d.ShowInfoMessage("Done", "", "More"); },
        { IconInformation, "Ledger", "Done", "", "More", "", {}, {} }, "Done", TMsgDlgType::mtInformation,
        { TMsgDlgBtn::mbOK } },
    { "ShowErrorMessage", [](TTaskDialog &d) { return d.ShowErrorMessage("Failed", "Disk full.", ""); },
        { IconError, "Ledger", "Failed", "Disk full.", "", "", {}, {} }, "Failed\r\rDisk full.", TMsgDlgType::mtError,
        { TMsgDlgBtn::mbOK } },
    { "ShowWarningMessage", [](TTaskDialog &d) { return d.ShowWarningMessage("Careful", "Low space.", ""); },
        { IconWarning, "Ledger", "Careful", "Low space.", "", "", {}, {} }, "Careful\r\rLow space.",
        TMsgDlgType::mtWarning, { TMsgDlgBtn::mbOK } },
    { "ShowConfirmMessage", [](TTaskDialog &d) { return d.ShowConfirmMessage("Sure?", "", ""); },
        { IconQuestion, "Ledger", "Sure?", "", "", "", {}, {} }, "Sure?", TMsgDlgType::mtConfirmation,
        { TMsgDlgBtn::mbOK } },
    { "TaskDialogWithCustomButtons",
        [](TTaskDialog &d) {
            // The button records hold raw character pointers, so the strings must outlive the
            // call; static storage keeps c_str() valid.
            static const std::u16string retry = u"Retry now", later = u"Later";
            const TTASKDIALOG_BUTTONS customs { { 100, retry.c_str() }, { 101, later.c_str() } };
            // In the classic box the two custom buttons have no place: the row expects only Cancel
            // there, while the other paths show both captions.
            return d.TaskDialog(IconShield, "Update", "Install?", "Restart needed.", "Details",
                { TMsgDlgBtn::mbCancel }, customs, IconWarning, "Footer");
        },
        { IconShield, "Update", "Install?", "Restart needed.", "Details", "Footer", { 2 }, { "Retry now", "Later" },
            IconWarning },
        "Install?\r\rRestart needed.", TMsgDlgType::mtCustom, { TMsgDlgBtn::mbCancel } },
};

// The name becomes part of the generated test name, so it has to consist of letters, digits or
// underscores.
struct PathCase {
    const char *name;
    Path path;
};
const PathCase pathCases[] = { { "Native", Path::Native }, { "Emulated", Path::Emulated },
    { "PreVistaEmulated", Path::PreVistaEmulated }, { "OldStyle", Path::OldStyle } };

class QuickDialogsOnEveryPath : public QuickDialogs,
                                public ::testing::WithParamInterface<std::tuple<QuickCase, PathCase>> { };

// Runs each quick call on each path, checking either the one classic box or the recorded dialog,
// but not both.
TEST_P(QuickDialogsOnEveryPath, ShowTheirDescriptionAndAnswerThePressedButton)
{
    const auto &[c, p] = GetParam();
    take(p.path);
    // 7 is the number of No, used even for dialogs that offer no such button. This shows that the
    // answer is passed back as it came and not replaced by a default.
    answer(7);
    EXPECT_EQ(c.call(dialog), 7);
    if (p.path == Path::OldStyle) {
        // Stops the test here if there is no box, since the lines below index the first entry.
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, c.boxText);
        EXPECT_EQ(platform.boxes[0].type, c.boxType);
        EXPECT_EQ(platform.boxes[0].buttons, c.boxButtons);
        EXPECT_EQ(platform.boxes[0].helpContext, 0);
        return;
    }
    // A task dialog must not be accompanied by a classic box.
    EXPECT_TRUE(platform.boxes.empty());
    const std::optional<Shown> s = shown(p.path);
    // Fatal on purpose: the checks below dereference the optional.
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->icon, c.expected.icon);
    EXPECT_EQ(s->title, c.expected.title);
    EXPECT_EQ(s->instruction, c.expected.instruction);
    EXPECT_EQ(s->content, c.expected.content);
    EXPECT_EQ(s->expanded, c.expected.expanded);
    EXPECT_EQ(s->footer, c.expected.footer);
    EXPECT_EQ(s->footerIcon, c.expected.footerIcon);
    EXPECT_EQ(s->commonIds, c.expected.commonIds);
    EXPECT_EQ(s->customs, c.expected.customs);
}

// Combines each call with each path and names the result after both, as in VerifyYesNo_Emulated.
INSTANTIATE_TEST_SUITE_P(Table, QuickDialogsOnEveryPath,
    ::testing::Combine(::testing::ValuesIn(quickCases), ::testing::ValuesIn(pathCases)),
    [](const auto &info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

// --- The save prompt -------------------------------------------------------

struct SaveCase {
    const char *name;
    Path path;
    // A custom button id, 100 to 102, on the task dialog paths, or a message box number on
    // OldStyle.
    std::int32_t pressed;
    // What the caller gets whatever the path: 6 to save, 7 not to save, 2 to cancel.
    std::int32_t expected;
};

class VerifySaveMapping : public QuickDialogs, public ::testing::WithParamInterface<SaveCase> { };

// Task dialog answers are translated, 100 to 6, 101 to 7 and 102 to 2. A dialog closed without its
// own button answers 2 and stays 2, and the classic box already answers in the final numbers.
TEST_P(VerifySaveMapping, AnswersSixSevenOrTwo)
{
    const SaveCase &c = GetParam();
    take(c.path);
    answer(c.pressed);
    EXPECT_EQ(dialog.VerifySave("Report"), c.expected);
    if (c.path == Path::OldStyle) {
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text,
            "Do you want to save your work?\r\rIf you wish to keep any changes you should save your work.");
        EXPECT_EQ(
            platform.boxes[0].buttons, (TMsgDlgButtons { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel }));
        return;
    }
    const std::optional<Shown> s = shown(c.path);
    ASSERT_TRUE(s.has_value());
    // The order matters, because the ids 100, 101 and 102 are given out in this sequence and the
    // answer mapping rests on it.
    EXPECT_EQ(s->customs, (std::vector<std::string> { "&Save", "&Don't save", "&Cancel" }));
    // Cancel is a custom button here and not the common one, which is why both 102 and 2 have to
    // mean cancel.
    EXPECT_TRUE(s->commonIds.empty());
    EXPECT_EQ(s->instruction, "Do you want to save your work?");
}

INSTANTIATE_TEST_SUITE_P(Rows, VerifySaveMapping,
    ::testing::Values(SaveCase { "NativeSave", Path::Native, 100, 6 },
        SaveCase { "NativeDontSave", Path::Native, 101, 7 }, SaveCase { "NativeCancel", Path::Native, 102, 2 },
        SaveCase { "NativeClosed", Path::Native, 2, 2 }, SaveCase { "EmulatedSave", Path::Emulated, 100, 6 },
        SaveCase { "EmulatedCancel", Path::Emulated, 102, 2 },
        SaveCase { "PreVistaDontSave", Path::PreVistaEmulated, 101, 7 },
        SaveCase { "OldStyleYes", Path::OldStyle, 6, 6 }, SaveCase { "OldStyleNo", Path::OldStyle, 7, 7 },
        SaveCase { "OldStyleCancel", Path::OldStyle, 2, 2 }),
    [](const auto &info) { return std::string(info.param.name); });

// Both rounds use one component, so buttons left by the first prompt would make the second show
// six. The pre-Vista path does keep its selections after a run, which makes the clearing at the
// start of the next prompt essential.
TEST_F(QuickDialogs, TwoSavePromptsInARowShowThreeButtonsEachTime)
{
    for (Path path : { Path::Native, Path::PreVistaEmulated }) {
        take(path);
        for (int round = 0; round < 2; ++round) {
            // Clearing both records keeps the second round from passing on what the first one
            // left.
            serviceSaw.reset();
            platform.form.handedOver.reset();
            dialog.VerifySave("Report");
            const std::optional<Shown> s = shown(path);
            ASSERT_TRUE(s.has_value());
            EXPECT_EQ(s->customs.size(), 3u) << "round " << round;
        }
    }
}

// The save prompt's texts are the component's own: they reach every path in
// the user's language, and the answers keep their numbers.
TEST_F(QuickDialogs, SavePromptSpeaksThePlatformsLanguage)
{
    // Keyed by the exact source text. Changing a prompt's wording in the component means changing
    // the key as well, or the lookup falls back to English and the checks fail.
    const std::map<std::string, std::string> german = {
        { "Do you want to save your work?", "Möchten Sie Ihre Arbeit speichern?" },
        { "If you wish to keep any changes you should save your work.", "Sonst gehen die Änderungen verloren." },
        { "&Save", "&Speichern" },
        { "&Don't save", "&Nicht speichern" },
        { "&Cancel", "&Abbrechen" },
    };
    std::vector<std::string> contexts;
    platform.translator = [&](const char *context, const char *source) {
        contexts.emplace_back(context);
        const auto found = german.find(source);
        // Strings outside the map come back unchanged, so the component may translate others
        // without disturbing this test.
        return found != german.end() ? found->second : std::string(source);
    };
    for (Path path : { Path::Native, Path::Emulated, Path::PreVistaEmulated }) {
        take(path);
        serviceSaw.reset();
        platform.form.handedOver.reset();
        // The button is identified by its id and not its caption, so 101 still becomes 7 under the
        // German text.
        answer(101);
        EXPECT_EQ(dialog.VerifySave("Bericht"), 7);
        const std::optional<Shown> s = shown(path);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->instruction, "Möchten Sie Ihre Arbeit speichern?");
        EXPECT_EQ(s->content, "Sonst gehen die Änderungen verloren.");
        EXPECT_EQ(s->customs, (std::vector<std::string> { "&Speichern", "&Nicht speichern", "&Abbrechen" }));
    }
    take(Path::OldStyle);
    answer(2);
    EXPECT_EQ(dialog.VerifySave("Bericht"), 2);
    // Exactly one box after four prompts also shows that the three task dialog paths opened none.
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "Möchten Sie Ihre Arbeit speichern?\r\rSonst gehen die Änderungen verloren.");
    // Translators look texts up by context and source together, so a different context would miss
    // the catalog entries. The matcher accepts an empty list, but the German texts checked above
    // prove that the translator was asked.
    EXPECT_THAT(contexts, ::testing::Each(std::string("TTaskDialog")));
}

// --- Titles, escapes, members ----------------------------------------------

TEST_F(QuickDialogs, BlankTitleWithABlankApplicationTitleStaysEmpty)
{
    // Blank means spaces and tabs as well. The call's title is blank, so the application title
    // takes over, and that one is trimmed to nothing too.
    platform.setApplicationTitle("   ");
    take(Path::Native);
    dialog.TaskDialog(IconNone, " \t ", "I", "", "", {}, {}, IconNone, "");
    ASSERT_TRUE(serviceSaw);
    EXPECT_EQ(serviceSaw->title, "");
    EXPECT_EQ(dialog.Title, "");
}

// The classic box takes its texts straight from the call. Nothing is written to the component, so
// a host's prepared dialog survives a quick message shown in between.
TEST_F(QuickDialogs, OldStyleLeavesTheMembersAsTheHostSetThem)
{
    take(Path::OldStyle);
    dialog.Title = "Mine";
    dialog.Instruction = "Kept";
    dialog.AddCustombutton("Kept too");
    dialog.ShowErrorMessage("Other", "Text", "");
    EXPECT_EQ(dialog.Title, "Mine");
    EXPECT_EQ(dialog.Instruction, "Kept");
    // The next dialog still has the host's button.
    take(Path::Emulated);
    dialog.Execute();
    ASSERT_TRUE(platform.form.handedOver);
    EXPECT_EQ(fromForm(*platform.form.handedOver).customs, std::vector<std::string> { "Kept too" });
}

// Before Vista the emulated dialog runs directly: the escapes stay as typed,
// while Execute turns them into line breaks.
TEST_F(QuickDialogs, PreVistaEmulationLeavesEscapesAndButtonsAsPassed)
{
    // The sequence matters: a quick call first, then Execute on what the save prompt left behind,
    // then Execute on a cleared component.
    take(Path::PreVistaEmulated);
    // The doubled backslash makes this a backslash followed by the letter n, two characters, and
    // not a line break.
    dialog.ShowMessage("One\\nTwo", "", "", "");
    ASSERT_TRUE(platform.form.handedOver);
    EXPECT_EQ(platform.form.handedOver->Instruction, "One\\nTwo");

    dialog.VerifySave("Report");
    dialog.Execute();
    EXPECT_EQ(platform.form.handedOver->customcount, 3) << "selections stay after the direct run";

    // Removes the three save buttons left over, so that the last run depends on the instruction
    // alone.
    dialog.ClearAll();
    dialog.Instruction = "One\\nTwo";
    dialog.Execute();
    // The same text as above, but through Execute: the two typed characters have become a carriage
    // return and a line feed.
    EXPECT_EQ(platform.form.handedOver->Instruction, "One\r\nTwo");
}

// The counterpart of the pre-Vista test above: after a native quick call the button selections are
// gone, and a following Execute shows a dialog without them.
TEST_F(QuickDialogs, NativePathEmptiesTheSelectionsAfterwards)
{
    take(Path::Native);
    dialog.VerifySave("Report");
    EXPECT_TRUE(dialog.CommonButtons.empty());
    ASSERT_TRUE(serviceSaw);
    // Without this check the empty list below would prove nothing, as the prompt might never have
    // had custom buttons.
    ASSERT_FALSE(serviceSaw->customs.empty());
    dialog.Execute();
    ASSERT_TRUE(serviceSaw);
    EXPECT_TRUE(serviceSaw->customs.empty());
    EXPECT_TRUE(serviceSaw->commonIds.empty());
}

// An exception from the form must not escape to the host. The call answers 0, and no classic box
// is tried in its place.
TEST_F(QuickDialogs, AFailingEmulatedFormAnswersZero)
{
    take(Path::PreVistaEmulated);
    platform.form.throwOnRun = true;
    EXPECT_EQ(dialog.ShowMessage("I", "", "", ""), 0);
    EXPECT_TRUE(platform.boxes.empty());
}

// --- The progress dialog ---------------------------------------------------

TEST_F(QuickDialogs, ProgressDialogWithoutVistaOrEmulationShowsNothing)
{
    take(Path::Native);
    // Makes the component act as if Vista were absent although the platform reports version 10.
    // With emulation off as well, there is no way left to show progress.
    dialog.setTestNonVista(true);
    dialog.EmulateVistaOnNonVista = false;
    bool called = false;
    // A classic box cannot show a progress bar, so there is no fallback: the call answers -1 and
    // the handler never runs.
    EXPECT_EQ(
        dialog.ProgressDialog("T", "I", [&](TObject *, std::int32_t &, TTaskDialogProgressState &) { called = true; }),
        -1);
    EXPECT_FALSE(serviceSaw);
    EXPECT_FALSE(platform.form.handedOver);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_FALSE(called);
}

// Reads the form's hand-over directly, since Shown has no fields for options, handler or progress
// range.
TEST_F(QuickDialogs, ProgressDialogShowsABarAndCancel)
{
    take(Path::Emulated);
    answer(2);
    EXPECT_EQ(
        dialog.ProgressDialog("  Copy  ", "Copying", [](TObject *, std::int32_t &, TTaskDialogProgressState &) {}), 2);
    ASSERT_TRUE(platform.form.handedOver);
    const TEmulatedHandOver &h = *platform.form.handedOver;
    // Unlike VerifyYesNo, which trims its title, this call passes the spaces on.
    EXPECT_EQ(h.Title, "  Copy  ") << "taken unchanged";
    EXPECT_EQ(h.Instruction, "Copying");
    // Compares the whole set, so an option left on by accident fails too.
    EXPECT_EQ(h.Options, (TOptions { TOption::doHyperlinks, TOption::doProgressBar }));
    EXPECT_EQ(h.CommonButtons, TMsgDlgButtons { TMsgDlgBtn::mbCancel });
    EXPECT_TRUE(static_cast<bool>(h.OnDialogProgress));
    EXPECT_EQ(h.MinProgressBar, 0);
    EXPECT_EQ(h.MaxProgressBar, 100);
}

// --- Called while the component's own dialog is on screen ------------------

void outerProgress(TObject *, std::int32_t &, TTaskDialogProgressState &) { }
// A second function with the same signature, so that a handler replaced by the inner call can be
// told from the outer one by its address.
void innerProgress(TObject *, std::int32_t &, TTaskDialogProgressState &) { }
using ProgressFunction = void (*)(TObject *, std::int32_t &, TTaskDialogProgressState &);

// Everything of a component that a one-call function could write.
struct Members {
    // Field order must match the initializer list in membersOf(), which fills this struct by
    // position; two swapped strings would still compile.
    std::string title, instruction, content, expanded, verification, footer, expandControl, collapseControl;
    TMsgDlgButtons common;
    std::vector<std::int32_t> customs, radios;
    std::int32_t defaultButton, defaultRadio, icon, footerIcon, helpContext;
    TOptions options;
    // std::function objects cannot be compared with each other, so the snapshot records only
    // whether the handler is still outerProgress.
    bool outerHandler;
    std::int32_t minProgress, maxProgress, radioResult;
    bool verifyResult;
    // Defaulted, so a field added later is compared without further work.
    bool operator==(const Members &) const = default;
};

// Takes the count separately and reads only that many entries, so the snapshot holds the buttons
// in use. Only ids are kept, not captions.
std::vector<std::int32_t> numbers(const TTASKDIALOG_BUTTONS &list, std::int32_t count)
{
    std::vector<std::int32_t> out;
    for (std::int32_t i = 0; i < count; ++i)
        out.push_back(list[static_cast<std::size_t>(i)].nButtonID);
    return out;
}

Members membersOf(TTaskDialog &d)
{
    // The button lists and their counts are read from the component's private part.
    const TTaskDialogPrivate &in = TTaskDialogPrivate::get(d);
    // target() yields null unless the stored callable has exactly this function pointer type. A
    // lambda therefore reads as "not the outer handler", as does a pointer to another function.
    const auto *handler = d.OnDialogProgress.target<ProgressFunction>();
    return { d.Title, d.Instruction, d.Content, d.Expandedtext, d.Verificationtext, d.Footer, d.ExpandControlText,
        d.CollapseControlText, d.CommonButtons, numbers(in.CustomButtons, in.CustomButtonCount),
        numbers(in.RadioButtons, in.RadioButtonCount), d.DefaultButton, d.DefaultRadioButton, d.Icon, d.Footericon,
        d.Helpcontext, d.Options, handler && *handler == &outerProgress, d.MinProgressBar(), d.MaxProgressBar(),
        d.RadioButtonResult(), d.VerifyResult() };
}

// The dialog on screen runs this while it is up, on every path.
std::function<void()> whileUp;

// Runs the hook before it returns, so from the component's view its dialog is still open while the
// hook works. It answers 1 regardless of serviceAnswer.
std::int32_t TD_STDCALL serviceRunningWhileUp(
    const void *config, std::int32_t *button, std::int32_t *radio, std::int32_t *verify)
{
    // Saved ahead of the hook, so the test can still send a notification after the dialog has
    // gone.
    serviceCallback = static_cast<const TTASKDIALOGCONFIG *>(config)->pfCallback;
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (whileUp)
        whileUp();
    *button = 1;
    *radio = 0;
    *verify = 0;
    return 0;
}

struct OneCall {
    const char *name;
    std::function<std::int32_t(TTaskDialog &)> call;
};

// The texts, icons and buttons passed here differ from those the running dialog is given, so a
// write by the inner call shows up in the snapshot.
const OneCall oneCalls[] = {
    { "TaskDialog",
        [](TTaskDialog &d) {
            // Static for the same reason as in quickCases: the button record keeps only the
            // pointer.
            static const std::u16string inner = u"Inner";
            return d.TaskDialog(IconError, "Inner", "Inner instruction", "c", "e", { TMsgDlgBtn::mbRetry },
                { { 150, inner.c_str() } }, IconWarning, "f");
        } },
    { "ShowMessage", [](TTaskDialog &d) { return d.ShowMessage("Inner instruction", "c", "e", "f"); } },
    { "VerifyYesNo", [](TTaskDialog &d) { return d.VerifyYesNo("Inner", "Inner instruction", "c"); } },
    { "VerifyYesNoCancel", [](TTaskDialog &d) { return d.VerifyYesNoCancel("Inner", "Inner instruction", "c"); } },
    { "VerifySave", [](TTaskDialog &d) { return d.VerifySave("Inner"); } },
    { "ShowInfoMessage", [](TTaskDialog &d) { return d.ShowInfoMessage("Inner instruction", "c", "e"); } },
    { "ShowErrorMessage", [](TTaskDialog &d) { return d.ShowErrorMessage("Inner instruction", "c", "e"); } },
    { "ShowWarningMessage", [](TTaskDialog &d) { return d.ShowWarningMessage("Inner instruction", "c", "e"); } },
    { "ShowConfirmMessage", [](TTaskDialog &d) { return d.ShowConfirmMessage("Inner instruction", "c", "e"); } },
    { "ProgressDialog", [](TTaskDialog &d) { return d.ProgressDialog("Inner", "Inner instruction", &innerProgress); } },
};

struct RefusalPath {
    const char *name;
    Path path;
    // A refused call answers -1 on the native path and 0 on the others.
    std::int32_t refusedWith;
};
const RefusalPath refusalPaths[] = { { "Native", Path::Native, -1 }, { "Emulated", Path::Emulated, 0 },
    { "PreVistaEmulated", Path::PreVistaEmulated, 0 }, { "OldStyle", Path::OldStyle, 0 } };

class OneCallInsideARun : public QuickDialogs, public ::testing::WithParamInterface<std::tuple<OneCall, RefusalPath>> {
protected:
    // The hook captures locals of the test by reference. Clearing it here covers a test that an
    // ASSERT ended early as well.
    void TearDown() override { whileUp = nullptr; }
};

// Opens a dialog with Execute, makes a one-call function run on the same component while it is up,
// and compares the members just before and just after that call.
TEST_P(OneCallInsideARun, IsRefusedAndChangesNothing)
{
    const auto &[c, p] = GetParam();
    take(p.path);
    // Replaces the recording service installed by SetUp with the one that runs the hook; the other
    // paths need none.
    platform.taskDialogIndirect = p.path == Path::Native ? reinterpret_cast<void *>(&serviceRunningWhileUp) : nullptr;
    dialog.Title = "Outer";
    dialog.Instruction = "Outer instruction";
    dialog.Content = "Outer content";
    dialog.Expandedtext = "Outer details";
    dialog.Verificationtext = "Remember";
    dialog.Footer = "Outer footer";
    dialog.ExpandControlText = "Less";
    dialog.CollapseControlText = "More";
    dialog.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbIgnore };
    dialog.AddCustombutton("Go");
    dialog.AddRadiobutton("Fast");
    dialog.DefaultButton = 100;
    dialog.DefaultRadioButton = 200;
    dialog.Icon = IconShield;
    dialog.Footericon = IconInformation;
    dialog.Helpcontext = 7;
    dialog.Options = { TOption::doProgressBar, TOption::doAllowEscape };
    dialog.OnDialogProgress = &outerProgress;
    dialog.setMinProgressBar(10);
    dialog.setMaxProgressBar(50);

    std::optional<Members> before, after;
    // Neither refusal value, so a hook that never ran cannot look like a refusal.
    std::int32_t inner = 12345;
    int boxesShown = 0;
    whileUp = [&] {
        // Taken inside the run and not before Execute, so that the comparison covers only what the
        // inner call did.
        before = membersOf(dialog);
        inner = c.call(dialog);
        after = membersOf(dialog);
    };
    // The form and the box have hooks of their own, while the service reads the global one. This
    // copies the function, so it has to follow the assignment above.
    platform.form.duringRun = whileUp;
    platform.messageDialogHandler = [&](const std::string &, TMsgDlgType, TMsgDlgButtons, std::int32_t) {
        // Only the first box runs the hook. If the inner call opened a box of its own, running it
        // again would recurse; this way it is merely counted.
        if (++boxesShown == 1)
            whileUp();
        return 1;
    };

    // The outer dialog finishes normally in spite of the refused call.
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(inner, p.refusedWith);
    // Both are set only if the hook ran to its end.
    ASSERT_TRUE(before && after);
    EXPECT_TRUE(*after == *before) << "the inner call changed the running dialog's component";
    // Equal snapshots could both be wrong, so a few values are also checked against what was set
    // before the run.
    EXPECT_EQ(after->title, "Outer");
    EXPECT_TRUE(after->outerHandler);
    EXPECT_EQ(after->minProgress, 10);
    EXPECT_EQ(after->maxProgress, 50);
    // Nothing else was shown.
    EXPECT_EQ(boxesShown, p.path == Path::OldStyle ? 1 : 0);
    // One form for the outer dialog on the emulated paths; a second would belong to the inner
    // call.
    EXPECT_EQ(platform.form.created, p.path == Path::Emulated || p.path == Path::PreVistaEmulated ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, OneCallInsideARun,
    ::testing::Combine(::testing::ValuesIn(oneCalls), ::testing::ValuesIn(refusalPaths)),
    [](const auto &info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

// --- Without a component ---------------------------------------------------

TEST_F(QuickDialogs, FreeFunctionsUseATemporaryComponent)
{
    // The fixture's dialog takes no part. The save answer is mapped as for a component, 101 to 7.
    take(Path::Native);
    answer(101);
    EXPECT_EQ(TaskDialogs::VerifySave("Report"), 7);
    ASSERT_TRUE(serviceSaw);
    EXPECT_EQ(serviceSaw->title, "Report");
    answer(1);
    EXPECT_EQ(TaskDialogs::ShowMessage("Hello"), 1);
    // The title "Report" from the call before is not carried over, as this call falls back to the
    // application title.
    EXPECT_EQ(serviceSaw->title, "Ledger");
    EXPECT_EQ(serviceSaw->icon, IconInformation);
}

struct FreeCall {
    const char *name;
    std::function<std::int32_t()> call;
};

const FreeCall freeCalls[] = {
    { "ShowMessage", [] { return TaskDialogs::ShowMessage("I"); } },
    { "VerifyYesNo", [] { return TaskDialogs::VerifyYesNo("T", "I"); } },
    { "VerifyYesNoCancel", [] { return TaskDialogs::VerifyYesNoCancel("T", "I"); } },
    { "VerifySave", [] { return TaskDialogs::VerifySave("T"); } },
    { "ShowInfoMessage", [] { return TaskDialogs::ShowInfoMessage("I"); } },
    { "ShowErrorMessage", [] { return TaskDialogs::ShowErrorMessage("I"); } },
    { "ShowWarningMessage", [] { return TaskDialogs::ShowWarningMessage("I"); } },
    { "ShowConfirmMessage", [] { return TaskDialogs::ShowConfirmMessage("I"); } },
    { "ProgressDialog",
        [] {
            return TaskDialogs::ProgressDialog("T", "I", [](TObject *, std::int32_t &, TTaskDialogProgressState &) {});
        } },
};

class FreeFunctionShared : public QuickDialogs, public ::testing::WithParamInterface<FreeCall> { };

// A host that tests the emulation keeps it after a free function, which
// itself shows its dialog with a component's defaults.
TEST_P(FreeFunctionShared, LeavesTheSharedStateAsItFoundIt)
{
    take(Path::Native);
    // The setting goes beyond this component: IsVista() follows it, as the check below confirms.
    // The progress range is set to unusual values for the same purpose, to reveal a reset.
    dialog.setTestNonVista(true);
    dialog.setMinProgressBar(5);
    dialog.setMaxProgressBar(60);
    // Confirms the starting point; without it the later check could pass on a setting that had
    // never taken effect.
    ASSERT_FALSE(IsVista());
    answer(1);
    GetParam().call();
    EXPECT_TRUE(serviceSaw) << "shown natively, as a new component would";
    EXPECT_TRUE(dialog.TestNonVista());
    EXPECT_FALSE(IsVista());
    EXPECT_EQ(dialog.MinProgressBar(), 5);
    EXPECT_EQ(dialog.MaxProgressBar(), 60);
    // The service's notifications reach the component again, not the gone temporary one.
    ASSERT_NE(serviceCallback, nullptr);
    int ticks = 0;
    // Installed only after the free function has returned, so the tick counted below comes from
    // the notification sent by this test.
    dialog.OnDialogProgress = [&](TObject *sender, std::int32_t &, TTaskDialogProgressState &) {
        EXPECT_EQ(sender, &dialog);
        ++ticks;
    };
    // Calls the callback the way the service would. Since the free function's component is gone,
    // the timer tick must arrive at the fixture's dialog, exactly once.
    EXPECT_EQ(serviceCallback(0x77, TDN_TIMER, 0, 0, 0), TD_S_OK);
    EXPECT_EQ(ticks, 1);
}

// The current component changes while a free function's dialog is up. On return the function must
// not reinstate the one it found at the start, because that one has been deleted.
TEST_F(QuickDialogs, FreeFunctionNamesNoDestroyedComponentAsCurrent)
{
    take(Path::Native);
    platform.taskDialogIndirect = reinterpret_cast<void *>(&serviceRunningWhileUp);
    // The host's component, the newest, goes while the free function's dialog is up.
    auto *host = new TTaskDialog;
    // Owned through a raw pointer so that the hook can end its life in the middle of the run.
    whileUp = [&] { delete host; };
    EXPECT_EQ(TaskDialogs::ShowMessage("I"), 1);
    // This fixture has no TearDown that clears the hook, and the hook refers to a local of this
    // test.
    whileUp = nullptr;
    // No component takes the service's notifications; ASan reports one reaching the gone host.
    ASSERT_NE(serviceCallback, nullptr);
    // TD_S_FALSE means that no component handled the notification, although the fixture's dialog
    // still exists.
    EXPECT_EQ(serviceCallback(0x77, TDN_TIMER, 0, 0, 0), TD_S_FALSE);
}

INSTANTIATE_TEST_SUITE_P(Table, FreeFunctionShared, ::testing::ValuesIn(freeCalls),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

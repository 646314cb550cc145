// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The guided demo, the quick-message tour and the About box, driven end to
// end: each emulated dialog answers the next entry of a script, and the test
// reads what every dialog was given and what the result label shows.
#include "decs/emulbuttons.h"
#include "demo/support/demofixture.h"
#include "qt/emulform/emulform.h"
#include "support/modaldriver.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace {

using Buttons = std::vector<std::pair<std::int32_t, std::string>>;

// Flattens the list into (id, caption) pairs in list order, so one EXPECT_EQ covers numbers,
// texts, order and count together.
Buttons buttonsOf(const TEmulDialog_Buttons &list)
{
    Buttons out;
    for (const TEmulDialog_Button &b : list)
        out.emplace_back(b.id, b.caption);
    return out;
}

// Sets the result alone by aggregate initialisation; the other members keep their defaults, so the
// box is unticked, radio is -1 and no progress is driven.
FakeAnswer press(std::int32_t number)
{
    return FakeAnswer { number };
}

// The menu hands back the id of the chosen link: 100 to 106 open a sample and 107 quits. Samples
// number their own buttons from 100 as well, so what a scripted 101 means depends on the dialog
// that receives it.
const Buttons MenuButtons = {
    { 100, "Simple dialog" },
    { 101, "Custom Buttons" },
    { 102, "Extra text + URL + Footer" },
    { 103, "Radio buttons and verification" },
    { 104, "Command buttons" },
    { 105, "Complex command buttons" },
    { 106, "Progress bar" },
    { 107, "Quit" },
};

class Tours : public DemoFixture {
protected:
    // The base SetUp has to come first, because it installs the platform that the window and its
    // dialogs then use. The factory falls back to answer once script is empty, so the value set
    // here applies to unscripted dialogs.
    void SetUp() override
    {
        DemoFixture::SetUp();
        // A dialog beyond the script closes with Cancel, which ends the
        // guided tour instead of letting it run on.
        answer.result = 2;
        openForm();
    }

    // Presses the button and checks that every scripted answer was used.
    QString run(const char *button)
    {
        // The click returns after the whole tour has run, since the fake forms answer from the
        // script without waiting for a user. Everything the test reads afterwards is therefore
        // final.
        click(button);
        EXPECT_TRUE(script.empty()) << script.size() << " scripted answers left";
        return label();
    }

    QString label() { return control<QLabel>("resultlabel")->text(); }

    // An index past the end records a failure and yields an empty record, so a tour that stopped
    // early gives readable mismatches instead of an out-of-range access. The reference points into
    // runs and is valid until runs is cleared.
    const TEmulatedHandOver &fields(std::size_t index)
    {
        static const TEmulatedHandOver none;
        EXPECT_LT(index, runs.size());
        return index < runs.size() ? runs[index].fields : none;
    }

    // Checks that run index is the guided demo's menu.
    void expectMenu(std::size_t index)
    {
        // Checks what the menu sets afresh on each return. Settings that a sample can leave
        // behind, such as Footericon, are left out here and are covered by the test for the footer
        // sample.
        const TEmulatedHandOver &f = fields(index);
        EXPECT_EQ(f.Title, "TaskDialog Demo") << index;
        EXPECT_EQ(f.Instruction, "Main Menu") << index;
        EXPECT_EQ(f.Content, "Select from the different options") << index;
        EXPECT_EQ(buttonsOf(f.custombuttons), MenuButtons) << index;
    }
};

TEST_F(Tours, DemoMenuOffersTheSamplesAsCommandLinksAndQuitEndsIt)
{
    script = { press(107) };
    // The label is the bare number because no checkbox text has been typed on the window;
    // RadioSample types one and gets "107, FALSE" for the same answer.
    EXPECT_EQ(run("Button1"), QStringLiteral("107"));
    ASSERT_EQ(runs.size(), 1u);
    expectMenu(0);
    const TEmulatedHandOver &f = fields(0);
    EXPECT_EQ(f.Icon, IconInformation);
    EXPECT_EQ(f.DefaultButton, 100);
    EXPECT_EQ(f.Options, (TOptions { TOption::doCommandLinks, TOption::doHyperlinks }));
    EXPECT_TRUE(f.CommonButtons.empty());
    EXPECT_EQ(f.radiocount, 0);
    EXPECT_EQ(f.Expandedtext, "");
    EXPECT_EQ(f.Verificationtext, "");
    EXPECT_EQ(f.Footer, "");
    EXPECT_TRUE(platform.boxes.empty());
}

// A result of 2 is Cancel. The run count of 1 shows that the demo neither opens a sample nor
// brings the menu back for it.
TEST_F(Tours, CancellingTheMenuEndsTheDemo)
{
    script = { press(2) };
    EXPECT_EQ(run("Button1"), QStringLiteral("2"));
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(Tours, DemoRunsEmulatedOnAnOlderSystemWithEmulation)
{
    // Leaves vistaonnonvistacb as it starts. DemoPrecondition clicks that box too and gets a
    // message instead of the menu, so the two tests together cover both sides of the check.
    click("nonvistacb");
    // The menu opens the simple sample, 1 closes it, and the menu that comes back is quit: three
    // runs, all created with the older system simulated.
    script = { press(100), press(1), press(107) };
    EXPECT_EQ(run("Button1"), QStringLiteral("107"));
    ASSERT_EQ(runs.size(), 3u);
    for (const EmulatedRun &r : runs)
        EXPECT_TRUE(r.testNonVista);
    EXPECT_TRUE(platform.boxes.empty());
}

// Each row ticks boxes of the window; "&Demo" then shows one message box and nothing else.
struct PreconditionCase {
    const char *name;
    // Controls to click, in order. A click toggles, so the effect depends on the starting state:
    // the second row switches vistaonnonvistacb off, which is why its message asks for it to be
    // checked.
    std::vector<const char *> clicks;
    const char *box;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// the type. Failure output then shows the row's name instead of the raw bytes of the struct.
void PrintTo(const PreconditionCase &c, std::ostream *os)
{
    *os << c.name;
}

// Tours already derives from testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class DemoPrecondition : public Tours, public ::testing::WithParamInterface<PreconditionCase> { };

TEST_P(DemoPrecondition, ShowsOnlyItsMessage)
{
    const PreconditionCase &c = GetParam();
    // A result on the label beforehand, which the demo must leave alone.
    answer.result = 1;
    // Has to run before the boxes are clicked: with the old style on, show() would itself add a
    // message box and the count of one below would fail. It leaves one emulated run, which the
    // next line removes so that the later check sees the demo's runs alone.
    EXPECT_EQ(show(), QStringLiteral("1"));
    runs.clear();
    for (const char *name : c.clicks)
        click(name);
    platform.boxAnswer = 1;
    EXPECT_EQ(run("Button1"), QStringLiteral("1"));
    EXPECT_TRUE(runs.empty());
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, c.box);
    EXPECT_EQ(platform.boxes[0].type, TMsgDlgType::mtInformation);
    EXPECT_EQ(platform.boxes[0].buttons, TMsgDlgButtons { TMsgDlgBtn::mbOK });
}

// The lambda makes each row's name part of the test name, so names must be unique within the suite
// and use characters GoogleTest accepts. The expected texts separate their two parts with two
// carriage returns, not newlines, and are compared exactly.
INSTANTIATE_TEST_SUITE_P(Demo, DemoPrecondition,
    ::testing::Values(PreconditionCase { "OldStyle", { "oldstylecheckbox" },
                          "You need to uncheck \"Use old dialog style\"\r\r"
                          "(Since this Demo makes use of special features)" },
        PreconditionCase { "OlderSystemWithoutEmulation", { "nonvistacb", "vistaonnonvistacb" },
            "You need to check the \"Emulate Vista Dialogs\" checkbox\r\r"
            "(Since this Demo makes use of special features)" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Tours, SaveSampleClosedWithEscapeSaysDontSaveAndEnds)
{
    // Menu, sample closed with 2, then the message closed with 1. The label still reads 2 at the
    // end, so the message's own result is not reported, and with three runs the menu has not come
    // back.
    script = { press(101), press(2), press(1) };
    EXPECT_EQ(run("Button1"), QStringLiteral("2"));
    ASSERT_EQ(runs.size(), 3u);
    const TEmulatedHandOver &sample = fields(1);
    EXPECT_EQ(sample.Title, "TaskDialog with custom buttons");
    EXPECT_EQ(sample.Instruction, "Save file to disk ?");
    EXPECT_EQ(sample.Content, "If you do not save changes, these will be lost");
    EXPECT_EQ(sample.Icon, IconQuestion);
    EXPECT_EQ(buttonsOf(sample.custombuttons), (Buttons { { 100, "Save" }, { 101, "Don't Save" } }));
    // The default is 101, "Don't Save", not the first button in the list.
    EXPECT_EQ(sample.DefaultButton, 101);
    EXPECT_TRUE(sample.CommonButtons.empty());

    const TEmulatedHandOver &message = fields(2);
    EXPECT_EQ(message.Instruction, "You pressed \"Don't save\"");
    EXPECT_EQ(message.Content, "");
    EXPECT_EQ(message.Icon, IconInformation);
    // resultBefore is read from the label while the form is being created, so it shows what had
    // been reported before this dialog opened.
    EXPECT_EQ(runs[2].resultBefore, QStringLiteral("2")) << "the sample's result is reported before its message";
}

TEST_F(Tours, SaveSampleSavedSaysSoAndTheMenuComesBack)
{
    script = { press(101), press(100), press(1), press(107) };
    EXPECT_EQ(run("Button1"), QStringLiteral("107"));
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(fields(2).Instruction, "You pressed the \"Save\" button");
    expectMenu(3);
    // The message between the sample and this menu was answered with 1, yet the label still holds
    // the sample's 100.
    EXPECT_EQ(runs[3].resultBefore, QStringLiteral("100"));
}

// Sample 103: what the radio button and the check box left decides the message.
struct RadioSampleCase {
    const char *name;
    // The radio button number the sample's form leaves: 200 for the registry, 201 for XML, or 0
    // for neither.
    std::int32_t radio;
    bool verify;
    const char *instruction; // empty: no message
    const char *content;
};

void PrintTo(const RadioSampleCase &c, std::ostream *os)
{
    *os << c.name;
}

class RadioSample : public Tours, public ::testing::WithParamInterface<RadioSampleCase> { };

TEST_P(RadioSample, MessageFollowsTheChoice)
{
    const RadioSampleCase &c = GetParam();
    // With a checkbox text on the window every report carries the box's state.
    type("Edit9", QStringLiteral("x"));
    // The braces follow the member order of FakeAnswer: result, verify, radio. The result 1 merely
    // closes the sample; the message is chosen from the other two values.
    script = { press(103), FakeAnswer { 1, c.verify, c.radio } };
    const bool message = *c.instruction != '\0';
    if (message)
        script.push_back(press(1));
    // The closing menu comes after the optional message. An answer too many would shift the rest
    // of the script by one dialog, and 107 would then reach the wrong one.
    script.push_back(press(107));
    // The state in the report belongs to the last dialog, not to the sample: press() leaves verify
    // false, so the row "XmlTicked" also ends with FALSE.
    EXPECT_EQ(run("Button1"), QStringLiteral("107, FALSE"));

    ASSERT_EQ(runs.size(), message ? 4u : 3u);
    const TEmulatedHandOver &sample = fields(1);
    EXPECT_EQ(sample.Title, "TaskDialog with radiobutton & verification text");
    EXPECT_EQ(sample.Instruction, "Saving application settings");
    EXPECT_EQ(sample.Content, "Select from the different options") << "kept from the menu";
    EXPECT_EQ(sample.Icon, IconInformation) << "kept from the menu";
    EXPECT_EQ(buttonsOf(sample.radiobuttons),
        (Buttons { { 200, "Store settings in the registry" }, { 201, "Store settings in an XML file" } }));
    EXPECT_EQ(sample.DefaultRadioButton, 201);
    EXPECT_EQ(sample.Verificationtext, "Do not ask for this setting next time");
    // The menu's eight command links must be gone here, although the sample keeps the menu's
    // content and icon. The empty progress handler is checked for the same reason: the samples
    // share one component.
    EXPECT_EQ(sample.customcount, 0);
    EXPECT_TRUE(sample.CommonButtons.empty());
    EXPECT_FALSE(sample.OnDialogProgress);

    const QString sampleReport = c.verify ? QStringLiteral("1, TRUE") : QStringLiteral("1, FALSE");
    if (message) {
        EXPECT_EQ(fields(2).Instruction, c.instruction);
        EXPECT_EQ(fields(2).Content, c.content);
        EXPECT_EQ(runs[2].resultBefore, sampleReport);
    }
    expectMenu(runs.size() - 1);
    // The menu after the sample carries its verification text no more.
    EXPECT_EQ(fields(runs.size() - 1).Verificationtext, "");
}

// In "NoRadio" the box is ticked but no radio button is chosen. No message follows, which shows
// that the tick alone does not trigger one.
INSTANTIATE_TEST_SUITE_P(Demo, RadioSample,
    ::testing::Values(
        RadioSampleCase { "XmlTicked", 201, true, "Store in XML (not really)", "And you checked the checkbox." },
        RadioSampleCase {
            "RegistryUnticked", 200, false, "Store in registry (not really)", "And you didn't check the checkbox." },
        RadioSampleCase { "NoRadio", 0, true, "", "" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Tours, ProgressSampleClosesItselfAndTheMenuComesBack)
{
    FakeAnswer progress;
    // This value does not last: driveProgress() replaces the result with the first button the
    // handler clicks, here 2.
    progress.result = 1;
    progress.driveProgress = true;
    script = { press(106), progress, press(107) };
    EXPECT_EQ(run("Button1"), QStringLiteral("107"));
    ASSERT_EQ(runs.size(), 3u);
    const EmulatedRun &sample = runs[1];
    EXPECT_EQ(sample.fields.Title, "TaskDialog with progress bar");
    EXPECT_EQ(sample.fields.Instruction, "Testing progress bar");
    EXPECT_TRUE(sample.fields.Options.contains(TOption::doProgressBar));
    EXPECT_EQ(sample.fields.CommonButtons, TMsgDlgButtons { TMsgDlgBtn::mbCancel });
    // From 0 by 4: 25 ticks reach 100, the 26th closes the dialog through Cancel.
    EXPECT_EQ(sample.progressCalls, 26);
    // The sample thus ends with the Cancel number. After the save sample a 2 ends the demo, but
    // here the menu still returns and the label keeps the menu's 106.
    EXPECT_EQ(sample.form.clicked, std::vector<std::int32_t> { 2 });
    ASSERT_FALSE(sample.form.enabled.empty());
    // The entries are (button, state) pairs in call order. Cancel is disabled at the start and
    // enabled again by the end, when the handler closes the dialog through it.
    EXPECT_EQ(sample.form.enabled.front(), std::make_pair(2, false));
    EXPECT_EQ(sample.form.enabled.back(), std::make_pair(2, true));
    expectMenu(2);
    EXPECT_EQ(runs[2].resultBefore, QStringLiteral("106")) << "the sample's own result is not used";
}

TEST_F(Tours, MenuAfterTheFooterSampleKeepsItsIconAndExpandTexts)
{
    script = { press(102), press(1), press(107) };
    EXPECT_EQ(run("Button1"), QStringLiteral("107"));
    ASSERT_EQ(runs.size(), 3u);
    const TEmulatedHandOver &sample = fields(1);
    EXPECT_EQ(sample.Title, "TaskDialog with expandable text & footer with hyperlink");
    EXPECT_EQ(sample.Instruction, "What do you think of the Windows Vista TaskDialog?");
    EXPECT_EQ(sample.Content, "The new TaskDialog provides a standard and enhanced way for interacting with the user");
    EXPECT_EQ(
        sample.Expandedtext, "Many new options make the TaskDialog very different from the old Windows MessageBox");
    EXPECT_EQ(
        sample.Footer, "Brought to C++ and Qt by <A HREF=\"https://www.example.com/vennaby\">Vennaby Software</A>");
    EXPECT_EQ(sample.Footericon, IconWarning);
    EXPECT_EQ(sample.Icon, IconQuestion);
    // Command links are part of the menu's options, so this sample must switch them off, and the
    // menu after it must switch them on again.
    EXPECT_EQ(sample.Options, TOptions { TOption::doHyperlinks });
    EXPECT_TRUE(sample.CommonButtons.empty());
    EXPECT_EQ(sample.customcount, 0);

    // The menu clears the footer and the expanded text but not the footer icon or the two expand
    // captions, so those three still hold the sample's values. Resetting more in the menu would
    // break these checks.
    expectMenu(2);
    const TEmulatedHandOver &menu = fields(2);
    EXPECT_EQ(menu.Footericon, IconWarning);
    EXPECT_EQ(menu.ExpandControlText, "Click to hide");
    EXPECT_EQ(menu.CollapseControlText, "Click to see more");
    EXPECT_EQ(menu.Footer, "");
    EXPECT_EQ(menu.Expandedtext, "");
}

TEST_F(Tours, SimpleAndCommandButtonSamplesBuildOnWhatTheMenuLeft)
{
    // The answers alternate between menu and sample: 100 opens the simple sample and 1 closes it,
    // 104 is closed by 101, 105 by 102, and 107 quits. Samples are therefore at runs 1, 3 and 5
    // and menus at 0, 2, 4 and 6; no message follows any of the three.
    script = { press(100), press(1), press(104), press(101), press(105), press(102), press(107) };
    EXPECT_EQ(run("Button1"), QStringLiteral("107"));
    ASSERT_EQ(runs.size(), 7u);

    const TEmulatedHandOver &simple = fields(1);
    EXPECT_EQ(simple.Title, "Simple Vista TaskDialog");
    EXPECT_EQ(simple.Instruction, "We are beginning to see what is possible with the the new TaskDialog.");
    EXPECT_EQ(simple.Content, "A simple text only TaskDialog");
    EXPECT_EQ(simple.Icon, IconNone);
    EXPECT_EQ(simple.CommonButtons, TMsgDlgButtons { TMsgDlgBtn::mbOK });
    EXPECT_EQ(simple.customcount, 0);

    const TEmulatedHandOver &command = fields(3);
    EXPECT_EQ(command.Title, "TaskDialog with command buttons");
    EXPECT_EQ(command.Instruction, "Command buttons");
    // The same text as the menu's content, and the options below match the menu's as well, while
    // the title, the instruction and the icon are the sample's own.
    EXPECT_EQ(command.Content, "Select from the different options");
    EXPECT_EQ(command.Icon, IconWarning);
    EXPECT_EQ(buttonsOf(command.custombuttons),
        (Buttons { { 100, "Exit application without saving" }, { 101, "Exit application with saving" } }));
    EXPECT_EQ(command.DefaultButton, 100);
    EXPECT_EQ(command.Options, (TOptions { TOption::doCommandLinks, TOption::doHyperlinks }));
    EXPECT_TRUE(command.CommonButtons.empty());

    const TEmulatedHandOver &complex = fields(5);
    EXPECT_EQ(complex.Title, "Complex TaskDialog with command buttons");
    EXPECT_EQ(complex.Instruction, "");
    EXPECT_EQ(complex.Content, "Would you like to do any additional processing?");
    EXPECT_EQ(complex.Icon, IconQuestion);
    EXPECT_EQ(buttonsOf(complex.radiobuttons),
        (Buttons { { 200, "Open saved location" }, { 201, "Open attachment" }, { 202, "Do nothing" } }));
    // Heading and explanation reach the form as a single caption with a newline between them. The
    // adjacent literals are joined without a separator, so the space before each break belongs to
    // the expected text.
    EXPECT_EQ(buttonsOf(complex.custombuttons),
        (Buttons { { 100,
                       "Unzip and delete attachment\nOnce saved, unzip the attachment and delete the zip file from "
                       "the download location." },
            { 101,
                "Unzip attachment\nOnce saved, unzip the attachment. Leave the attachment zip file in the download "
                "location." },
            { 102, "No further action" } }));
    EXPECT_EQ(complex.Verificationtext, "Save setting for next time");
    EXPECT_EQ(complex.DefaultButton, 100);
    EXPECT_EQ(complex.Options, (TOptions { TOption::doCommandLinks, TOption::doHyperlinks }));
    expectMenu(6);
}

// A menu that fails (a number that selects no sample and is neither Quit nor
// Cancel) comes back once; a second failure in a row ends the tour.
struct FailingMenuCase {
    const char *name;
    // One flat list for menus and samples alike. In { 0, 100, 1, 0, 107 } the menu fails, the next
    // one opens the simple sample, 1 closes it, the menu fails again and the last one quits. The
    // successful choice in between resets the count, so the second 0 does not end the tour.
    std::vector<std::int32_t> answers;
    const char *label;
};

void PrintTo(const FailingMenuCase &c, std::ostream *os)
{
    *os << c.name;
}

class FailingMenu : public Tours, public ::testing::WithParamInterface<FailingMenuCase> { };

TEST_P(FailingMenu, EndsAfterTwoFailuresInARow)
{
    const FailingMenuCase &c = GetParam();
    for (std::int32_t a : c.answers)
        script.push_back(press(a));
    EXPECT_EQ(run("Button1"), c.label);
    // Together with run()'s check for leftover answers this pins the exact length: a tour that
    // went on too long would take the fallback answer 2 and add a run.
    EXPECT_EQ(runs.size(), c.answers.size());
}

// In "OkIsNoMenuChoice" the 1 that closes samples and messages elsewhere counts as a failure when
// the menu returns it.
INSTANTIATE_TEST_SUITE_P(Demo, FailingMenu,
    ::testing::Values(FailingMenuCase { "TwiceInARow", { 0, -1 }, "-1" },
        FailingMenuCase { "OnceThenQuit", { 0, 107 }, "107" },
        FailingMenuCase { "NotInARow", { 0, 100, 1, 0, 107 }, "107" },
        FailingMenuCase { "OkIsNoMenuChoice", { 1, 1 }, "1" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Tours, MenuThatCannotBeShownEndsTheDemo)
{
    // The factory throws before it adds a run or takes a script entry, so nothing is recorded. The
    // failure shows up as result 0, which the menu counts as a failed choice, so the demo ends
    // instead of retrying without end.
    failEmulation = true;
    EXPECT_EQ(run("Button1"), QStringLiteral("0"));
}

// The quick-message tour, by the answers to its three questions.
struct QuickCase {
    const char *name;
    // The raw results of the three questions. For save this is the button number, which the tour
    // turns into saveReported: 100 becomes 6, 101 becomes 7 and 102 becomes 2.
    std::int32_t yesNo, yesNoCancel, save;
    // The save prompt answers 6, 7 or 2 for its three buttons 100 to 102.
    std::int32_t saveReported;
    const char *afterYesNo, *afterYesNoCancel, *afterSave;
};

void PrintTo(const QuickCase &c, std::ostream *os)
{
    *os << c.name;
}

class QuickTour : public Tours, public ::testing::WithParamInterface<QuickCase> { };

TEST_P(QuickTour, RunsItsTenDialogsAndAnswersEachQuestion)
{
    const QuickCase &c = GetParam();
    // A known old text makes the check on runs[0].resultBefore meaningful: the label is empty
    // there because the tour cleared it.
    control<QLabel>("resultlabel")->setText(QStringLiteral("old"));
    // The questions are dialogs 3, 5 and 7, that is runs 2, 4 and 6. The other seven are messages
    // closed with 1, and the last of them supplies the label's final "1".
    script = { press(1), press(1), press(c.yesNo), press(1), press(c.yesNoCancel), press(1), press(c.save), press(1),
        press(1), press(1) };
    EXPECT_EQ(run("Button2"), QStringLiteral("1"));
    ASSERT_EQ(runs.size(), 10u);
    EXPECT_EQ(runs[0].resultBefore, QStringLiteral("")) << "the tour starts with an empty label";

    const char *instructions[] = {
        "This uses the \"ShowMessage\" function",
        "This also uses the \"ShowMessage\" function",
        "Or you can use \"VerifyYesNo\"",
        c.afterYesNo,
        "Or you can use \"VerifyYesNoCancel\"",
        c.afterYesNoCancel,
        "Do you want to save your work?",
        c.afterSave,
        "This uses the \"ShowErrorMessage\" function",
        "This uses the \"ShowWarningMessage\" function",
    };
    // The earlier ASSERT on ten runs keeps this loop inside instructions, which has ten entries.
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(fields(i).Instruction, instructions[i]) << "step " << i + 1;

    const TEmulatedHandOver &second = fields(1);
    EXPECT_EQ(second.Content, "Just use an additional parameter (optional) to add this extra text.");
    EXPECT_EQ(second.Expandedtext, "And another parameter for yet more text. Add yet another parameter for the footer");
    EXPECT_EQ(second.Footer, "This is the footer <a href=\"www.example.com/vennaby\">Vennaby's Software Page</a>");

    EXPECT_EQ(fields(2).Title, "A Verify function");
    EXPECT_EQ(fields(2).Content, "Would you use this one?");
    EXPECT_EQ(fields(2).CommonButtons, (TMsgDlgButtons { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo }));
    EXPECT_EQ(fields(4).Title, "Another Verify function");
    EXPECT_EQ(fields(4).CommonButtons, (TMsgDlgButtons { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel }));
    EXPECT_EQ(fields(6).Title, "Vennaby's TaskDialog") << "an empty title becomes the application's";
    EXPECT_EQ(fields(8).Content, "With more text here");
    EXPECT_EQ(fields(8).Icon, IconError);
    EXPECT_EQ(fields(9).Icon, IconWarning);
    EXPECT_EQ(fields(9).Content, "");

    // Each answer is reported before the message about it.
    EXPECT_EQ(runs[3].resultBefore, QString::number(c.yesNo));
    EXPECT_EQ(runs[5].resultBefore, QString::number(c.yesNoCancel));
    EXPECT_EQ(runs[7].resultBefore, QString::number(c.saveReported));
}

// The two question types read a missing answer differently: 2 and 0 count as "No" for the yes/no
// question but as "Cancel" for the one that offers Cancel and for the save prompt.
INSTANTIATE_TEST_SUITE_P(Quick, QuickTour,
    ::testing::Values(QuickCase { "YesYesSave", 6, 6, 100, 6, "You answered \"Yes\"", "You answered \"Yes\"",
                          "You clicked \"Save\"" },
        QuickCase {
            "NoNoDontSave", 7, 7, 101, 7, "You answered \"No\"", "You answered \"No\"", "You clicked \"Don't save\"" },
        QuickCase { "ClosedCancelCancel", 2, 2, 102, 2, "You answered \"No\"", "You clicked on \"Cancel\"",
            "You clicked \"Cancel\"" },
        QuickCase { "FailedEverywhere", 0, 0, 0, 0, "You answered \"No\"", "You clicked on \"Cancel\"",
            "You clicked \"Cancel\"" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Tours, QuickTourLeavesTheLastResult)
{
    // 42 occurs nowhere else in the script, so the label can show it only if the last dialog's
    // result was reported.
    script = { press(1), press(1), press(6), press(1), press(6), press(1), press(100), press(1), press(1), press(42) };
    EXPECT_EQ(run("Button2"), QStringLiteral("42"));
}

TEST_F(Tours, QuickTourInTheOldStyleShowsMessageBoxes)
{
    setTicked("oldstylecheckbox", true);
    // All ten boxes get this answer, so each question is answered "No" and the label ends with 7.
    platform.boxAnswer = 7;
    EXPECT_EQ(run("Button2"), QStringLiteral("7"));
    EXPECT_TRUE(runs.empty());
    ASSERT_EQ(platform.boxes.size(), 10u);
    // A box joins the instruction and the content with two carriage returns. The expanded text and
    // the footer that the emulated form receives for this step do not appear in it.
    EXPECT_EQ(platform.boxes[1].text,
        "This also uses the \"ShowMessage\" function\r\rJust use an additional parameter (optional) to add this "
        "extra text.");
    EXPECT_EQ(platform.boxes[3].text, "You answered \"No\"");
    EXPECT_EQ(platform.boxes[5].text, "You answered \"No\"");
    // The save prompt's own captions are replaced by the standard Yes, No and Cancel, so the 7 is
    // read as "Don't save".
    EXPECT_EQ(
        platform.boxes[6].buttons, (TMsgDlgButtons { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel }));
    EXPECT_EQ(platform.boxes[7].text, "You clicked \"Don't save\"");
    EXPECT_EQ(platform.boxes[8].type, TMsgDlgType::mtError);
    EXPECT_EQ(platform.boxes[9].type, TMsgDlgType::mtWarning);
}

TEST_F(Tours, AboutBoxNamesTheComponentAndItsPage)
{
    // No script is set, so the About box takes this fallback answer. The label stays empty even
    // though the dialog returned 1.
    answer.result = 1;
    EXPECT_EQ(run("Button4"), QStringLiteral("")) << "the About box's result is not reported";
    ASSERT_EQ(runs.size(), 1u);
    const TEmulatedHandOver &f = fields(0);
    EXPECT_EQ(f.Title, "Vennaby's TaskDialog");
    EXPECT_EQ(f.Instruction, "Vennaby's TaskDialog for C++ and Qt");
    EXPECT_EQ(f.Content, "See us on the web for more information and purchasing details.");
    EXPECT_NE(f.Expandedtext.find("Vennaby Software"), std::string::npos) << f.Expandedtext;
    EXPECT_EQ(f.Expandedtext.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(f.Footer, "<a href=\"www.example.com/vennaby/taskdialog\">Vennaby's Task Dialog Home Page</a>");
    EXPECT_EQ(f.Icon, IconInformation);
}

TEST_F(Tours, AboutBoxRunsWithTheStyleTheComponentHolds)
{
    answer.result = 1;
    // Ticking the box alone does not reach the component...
    setTicked("oldstylecheckbox", true);
    click("Button4");
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_TRUE(platform.boxes.empty());
    // ...an action that copies it does.
    show();
    platform.boxes.clear();
    click("Button4");
    EXPECT_EQ(runs.size(), 1u);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text,
        "Vennaby's TaskDialog for C++ and Qt\r\rSee us on the web for more information and purchasing details.");
}

// The real emulated form: the menu's command links are chosen with the
// keyboard, and the progress sample closes by itself.
class RealFormTours : public Tours {
protected:
    void SetUp() override
    {
        Tours::SetUp();
        // Must follow Tours::SetUp(), which installs the recording factory and would otherwise
        // overwrite this one. With the real form nothing is added to runs or taken from script, so
        // these tests check the label and the driver instead.
        platform.emulatedFormFactory = [](TTaskDialog &d) { return CreateEmulatedForm(d); };
    }

    // A step that waits for the next menu on screen and chooses the link
    // that many places below the default one.
    void chooseFromMenu(ModalDriver &driver, int downs)
    {
        driver.step(
            [this] {
                // The cast gives null when no modal window is up or it is of another type. The
                // comparison with lastMenu_ stops a step from acting on the menu that the previous
                // step has just answered and that may still be closing.
                auto *f = qobject_cast<Temulatedform *>(QApplication::activeModalWidget());
                // Up once the first tick has drawn the links, which then take keys.
                return f && f != lastMenu_ && f->windowTitle() == QStringLiteral("TaskDialog Demo")
                    && f->findChild<QWidget *>(QStringLiteral("redit"))->isVisible()
                    && !f->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive();
            },
            [this, downs] {
                auto *f = qobject_cast<Temulatedform *>(QApplication::activeModalWidget());
                lastMenu_ = f;
                QWidget *links = f->findChild<QWidget *>(QStringLiteral("Panel1"));
                ASSERT_NE(links, nullptr);
                for (int i = 0; i < downs; ++i)
                    QTest::keyClick(links, Qt::Key_Down);
                QTest::keyClick(links, Qt::Key_Return);
            });
    }

    // The menu chosen from last. A QPointer turns null when its form is destroyed, so a new menu
    // that happens to be allocated at the same address is not mistaken for the old one.
    QPointer<QWidget> lastMenu_;
};

TEST_F(RealFormTours, QuitLinkEndsTheDemo)
{
    ModalDriver driver;
    // Steps are queued before run(), because the click does not return until the demo has ended.
    chooseFromMenu(driver, 7);
    EXPECT_EQ(run("Button1"), QStringLiteral("107"));
    EXPECT_TRUE(driver.done());
}

TEST_F(RealFormTours, ProgressSampleClosesItselfAndTheMenuComesBack)
{
    // The bar fills in 26 ticks of the form's progress timer.
    ModalDriver driver(30000);
    chooseFromMenu(driver, 6);
    bool sawProgress = false;
    driver.step(
        [] {
            auto *f = qobject_cast<Temulatedform *>(QApplication::activeModalWidget());
            return f && f->windowTitle() == QStringLiteral("TaskDialog with progress bar");
        },
        [&sawProgress] { sawProgress = true; });
    // Nothing presses a button in the progress sample; the step before this one just notes that it
    // appeared. This second menu can come up only after the sample has closed by itself.
    chooseFromMenu(driver, 7);
    EXPECT_EQ(run("Button1"), QStringLiteral("107"));
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(sawProgress);
}

} // namespace

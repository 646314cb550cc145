// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The Show action: what the window's controls become in the component, the
// path it takes, the result label, and the progress handler.
#include "decs/emulbuttons.h"
#include "demo/support/demofixture.h"
#include "qt/emulform/emulform.h"
#include "support/modaldriver.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <typeinfo>

namespace {

// Opens the window before each test, so every test starts from the designed state: Ok, Hyperlinks
// and the Information icon chosen, no footer icon, no custom button.
class ShowAction : public DemoFixture {
protected:
    void SetUp() override
    {
        // The base part comes first, because openForm relies on the fixture being set up.
        DemoFixture::SetUp();
        openForm();
    }

    // The one emulated run that the last Show made.
    const EmulatedRun &onlyRun()
    {
        // An ASSERT cannot be used in a function that returns a value, so a wrong count is only
        // recorded here and the function still has to return something.
        EXPECT_EQ(runs.size(), 1u);
        EXPECT_TRUE(platform.boxes.empty());
        // Stands in when there was no run. It is static so that the reference stays valid after
        // the return, and the test can go on to its own checks without reading an empty list.
        static const EmulatedRun none;
        return runs.empty() ? none : runs.back();
    }
};

std::string captionOf(const TEmulDialog_Button &b)
{
    return b.caption;
}

// The content as the component gets it. The edit holds a backslash and an n, which arrive as a
// carriage return and a line feed; the space before them stays.
const std::string DefaultContentConverted
    = "This is the secondary message or content. with a <a href=\"www.example.com/vennaby\">URL</a> and a forced line "
      "break. \r\nright here.";

} // namespace

TEST_F(ShowAction, DefaultSettingsReachTheEmulatedForm)
{
    // The answer is set before Show, because show() runs the dialog to its end and returns the
    // text of the result label.
    answer.result = 100;
    EXPECT_EQ(show(), QStringLiteral("100"));
    const EmulatedRun &run = onlyRun();
    const TEmulatedHandOver &f = run.fields;
    EXPECT_EQ(f.dialog, demodialog);
    EXPECT_EQ(f.Title, "This is the title");
    EXPECT_EQ(f.Instruction, "This is the main instruction or message. ") << "texts are copied as typed";
    EXPECT_EQ(f.Content, DefaultContentConverted);
    EXPECT_EQ(f.Expandedtext,
        "This is additional text. <a href=\"www.example.com/vennaby\">A URL</a>. And more "
        "ordinary text. And this is yet more additional text. You can fit a lot of extra text "
        "here.");
    EXPECT_EQ(f.Footer, "This is footer text - <a href=\"www.example.com/vennaby\">Vennaby Software</a>");
    EXPECT_EQ(f.ExpandControlText, "See less");
    EXPECT_EQ(f.CollapseControlText, "See more");
    EXPECT_EQ(f.Verificationtext, "");
    EXPECT_EQ(f.Icon, IconInformation);
    EXPECT_EQ(f.Footericon, IconNone);
    EXPECT_EQ(f.CommonButtons, TMsgDlgButtons { TMsgDlgBtn::mbOK });
    // -1 stands for no preset button; the window has no control that would choose one.
    EXPECT_EQ(f.DefaultButton, -1);
    EXPECT_EQ(f.DefaultRadioButton, -1);
    EXPECT_EQ(f.customcount, 0);
    EXPECT_EQ(f.radiocount, 0);
    EXPECT_EQ(f.Options, TOptions { TOption::doHyperlinks });
    EXPECT_FALSE(f.OnDialogProgress);
    EXPECT_FALSE(run.testNonVista);
    EXPECT_TRUE(run.emulateVistaOnNonVista);
    EXPECT_FALSE(run.useOldDialogStyle);
    EXPECT_EQ(run.parentWindow, static_cast<TWindowHandle>(form->winId()));

    // Execute leaves the button selections empty: the next run is handed none.
    EXPECT_TRUE(demodialog->CommonButtons.empty());
    // Execute is called directly, past the window, so nothing fills in the buttons again. Whatever
    // the first run had left behind would turn up in this second one.
    demodialog->Execute();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs.back().fields.customcount, 0);
    EXPECT_EQ(runs.back().fields.radiocount, 0);
    EXPECT_TRUE(runs.back().fields.CommonButtons.empty());
}

// One radio button and the icon number it must give; footer tells which of the two groups it
// belongs to, and so which field is checked.
struct IconCase {
    const char *radio;
    bool footer;
    std::int32_t icon;
};

void PrintTo(const IconCase &c, std::ostream *os)
{
    *os << c.radio;
}

class IconChoice : public ShowAction, public ::testing::WithParamInterface<IconCase> { };

TEST_P(IconChoice, SelectedRadioButtonGivesTheIconNumber)
{
    const IconCase &c = GetParam();
    click(c.radio);
    show();
    const TEmulatedHandOver &f = onlyRun().fields;
    // With RadioButton14 the footer icon must be the warning and the main icon still Information,
    // its start value. With RadioButton3 it is the main icon that changes, and the footer icon
    // stays None.
    EXPECT_EQ(c.footer ? f.Footericon : f.Icon, c.icon);
    EXPECT_EQ(c.footer ? f.Icon : f.Footericon, c.footer ? IconInformation : IconNone) << "the other group is its own";
}

// RadioButton6 and RadioButton13 are already ticked at the start; their cases show that a click on
// the chosen button leaves the choice as it is.
INSTANTIATE_TEST_SUITE_P(DemoIcons, IconChoice,
    ::testing::Values(IconCase { "RadioButton1", false, IconNone }, IconCase { "RadioButton3", false, IconWarning },
        IconCase { "RadioButton4", false, IconQuestion }, IconCase { "RadioButton5", false, IconError },
        IconCase { "RadioButton6", false, IconInformation }, IconCase { "RadioButton7", false, IconShield },
        IconCase { "RadioButton13", true, IconNone }, IconCase { "RadioButton14", true, IconWarning },
        IconCase { "RadioButton15", true, IconQuestion }, IconCase { "RadioButton16", true, IconError },
        IconCase { "RadioButton17", true, IconInformation }, IconCase { "RadioButton18", true, IconShield }),
    [](const auto &info) { return std::string(info.param.radio); });

struct CommonButtonCase {
    const char *name;
    std::vector<const char *> ticked;
    TMsgDlgButtons expected;
};

void PrintTo(const CommonButtonCase &c, std::ostream *os)
{
    *os << c.name;
}

class CommonButtonChoice : public ShowAction, public ::testing::WithParamInterface<CommonButtonCase> { };

TEST_P(CommonButtonChoice, TickedBoxesGiveTheirMembers)
{
    const CommonButtonCase &c = GetParam();
    // Ok is ticked when the window opens. It is cleared first so that a case has just the boxes it
    // lists, and the case "None" really has none.
    setTicked("CheckBox1", false);
    for (const char *name : c.ticked)
        setTicked(name, true);
    show();
    // The whole set is compared, so a button too many fails as well as a missing one.
    EXPECT_EQ(onlyRun().fields.CommonButtons.bits(), c.expected.bits());
}

using B = TMsgDlgBtn;
// The box captioned "Yes to All" gives mbAll. The last case ticks all nine boxes at once, to show
// that none displaces another.
INSTANTIATE_TEST_SUITE_P(DemoCommonButtons, CommonButtonChoice,
    ::testing::Values(CommonButtonCase { "None", {}, {} }, CommonButtonCase { "Ok", { "CheckBox1" }, { B::mbOK } },
        CommonButtonCase { "Yes", { "CheckBox2" }, { B::mbYes } },
        CommonButtonCase { "No", { "CheckBox3" }, { B::mbNo } },
        CommonButtonCase { "Cancel", { "CheckBox4" }, { B::mbCancel } },
        CommonButtonCase { "Retry", { "CheckBox9" }, { B::mbRetry } },
        CommonButtonCase { "Abort", { "CheckBox7" }, { B::mbAbort } },
        CommonButtonCase { "Ignore", { "CheckBox5" }, { B::mbIgnore } },
        CommonButtonCase { "YesToAllGivesAll", { "CheckBox6" }, { B::mbAll } },
        CommonButtonCase { "Help", { "CheckBox8" }, { B::mbHelp } },
        CommonButtonCase { "Every",
            { "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox9", "CheckBox7", "CheckBox5", "CheckBox6",
                "CheckBox8" },
            { B::mbOK, B::mbYes, B::mbNo, B::mbCancel, B::mbRetry, B::mbAbort, B::mbIgnore, B::mbAll, B::mbHelp } }),
    [](const auto &info) { return std::string(info.param.name); });

// One box of the Options group and the full set of options it must lead to.
struct OptionCase {
    const char *box;
    TOptions expected;
};

void PrintTo(const OptionCase &c, std::ostream *os)
{
    *os << (*c.box ? c.box : "nothing");
}

class OptionChoice : public ShowAction, public ::testing::WithParamInterface<OptionCase> { };

TEST_P(OptionChoice, TickedBoxGivesExactlyItsOption)
{
    const OptionCase &c = GetParam();
    // Hyperlinks starts ticked and would be in every set; its own case ticks it again below.
    setTicked("CheckBox12", false);
    // The case with an empty name leaves all the boxes unticked.
    if (*c.box)
        setTicked(c.box, true);
    show();
    EXPECT_EQ(onlyRun().fields.Options.bits(), c.expected.bits());
}

using O = TOption;
// CheckBox13 gives no option: it adds radio buttons to the dialog instead, which a test further
// down checks. The case without a box is named "Nothing", because a test name may not be empty.
INSTANTIATE_TEST_SUITE_P(DemoOptions, OptionChoice,
    ::testing::Values(OptionCase { "", {} }, // Hyperlinks unticked: not even ClearAll's default
        OptionCase { "CheckBox10", { O::doCommandLinks } }, OptionCase { "CheckBox11", { O::doProgressBar } },
        OptionCase { "CheckBox12", { O::doHyperlinks } }, OptionCase { "CheckBox13", {} },
        OptionCase { "CheckBox14", { O::doPositionRelativeToWindow } },
        OptionCase { "CheckBox15", { O::doCanBeMinimized } }, OptionCase { "CheckBox16", { O::doAllowEscape } },
        OptionCase { "CheckBox17", { O::doOpenExpanded } }),
    [](const auto &info) { return *info.param.box ? std::string(info.param.box) : "Nothing"; });

TEST_F(ShowAction, CustomButtonCaptionIsTrimmed)
{
    setTicked("custcb", true);
    // The outer spaces are cut off. The typed backslash and n become a bare line feed here, not
    // the carriage return and line feed that the longer texts get.
    type("Edit6", QStringLiteral("  Go on\\nnow  "));
    answer.result = 100;
    EXPECT_EQ(show(), QStringLiteral("100"));
    const TEmulatedHandOver &f = onlyRun().fields;
    // The test stops here if there is no button, because the lines below read the first one.
    ASSERT_EQ(f.customcount, 1);
    EXPECT_EQ(f.custombuttons[0].id, 100);
    EXPECT_EQ(captionOf(f.custombuttons[0]), "Go on\nnow");
}

TEST_F(ShowAction, BlankCustomCaptionAddsNoButton)
{
    setTicked("custcb", true);
    // Only spaces are left once the box is ticked; trimming makes the caption empty, and an empty
    // caption adds no button.
    type("Edit6", QStringLiteral("    "));
    show();
    EXPECT_EQ(onlyRun().fields.customcount, 0);
}

TEST_F(ShowAction, UntickedCustomButtonAddsNothing)
{
    // The caption alone is not enough: the box "Custom button" decides.
    type("Edit6", QStringLiteral("Go"));
    show();
    EXPECT_EQ(onlyRun().fields.customcount, 0);
}

TEST_F(ShowAction, RadioButtonsAreAddedInOrder)
{
    setTicked("CheckBox13", true);
    show();
    const TEmulatedHandOver &f = onlyRun().fields;
    ASSERT_EQ(f.radiocount, 2);
    // The numbers count up from 200 in the order of adding, apart from those of custom buttons,
    // which begin at 100.
    EXPECT_EQ(f.radiobuttons[0].id, 200);
    EXPECT_EQ(captionOf(f.radiobuttons[0]), "Test option 1");
    EXPECT_EQ(f.radiobuttons[1].id, 201);
    EXPECT_EQ(captionOf(f.radiobuttons[1]), "Test option 2");
    EXPECT_EQ(f.DefaultRadioButton, -1);
}

TEST_F(ShowAction, TextsAreCopiedAsTyped)
{
    // The title keeps a typed backslash and n as they are, and so does the footer below.
    // Instruction, content and extra text have them turned into a line break.
    type("Edit1", QStringLiteral("  Title \\n stays "));
    // Typed, this ends in two backslashes and an n. The pair of backslashes becomes one and the n
    // stays a letter, which is how a user gets a visible backslash and n into a text.
    type("Edit2", QStringLiteral("First\\nSecond \\\\n"));
    type("Edit3", QString());
    // A capital N after the backslash makes a line break too, and the accented letters arrive as
    // two UTF-8 bytes each.
    type("Edit4", QStringLiteral("\u00e9t\u00e9 \\N"));
    type("Edit5", QStringLiteral("Foot \\n"));
    type("Edit7", QStringLiteral(" Less"));
    type("Edit8", QStringLiteral("More "));
    type("Edit9", QStringLiteral("Don't ask again"));
    show();
    const TEmulatedHandOver &f = onlyRun().fields;
    EXPECT_EQ(f.Title, "  Title \\n stays ");
    EXPECT_EQ(f.Instruction, "First\r\nSecond \\n");
    EXPECT_EQ(f.Content, "");
    EXPECT_EQ(f.Expandedtext, "\xc3\xa9t\xc3\xa9 \r\n");
    EXPECT_EQ(f.Footer, "Foot \\n");
    EXPECT_EQ(f.ExpandControlText, " Less");
    EXPECT_EQ(f.CollapseControlText, "More ");
    EXPECT_EQ(f.Verificationtext, "Don't ask again");
}

TEST_F(ShowAction, EveryShowStartsAfresh)
{
    setTicked("custcb", true);
    setTicked("CheckBox13", true);
    setTicked("CheckBox11", true);
    answer.result = 7;
    show();
    // Each box ticked for the first run is cleared again, so anything extra in the second run can
    // only be left over from the first.
    setTicked("custcb", false);
    setTicked("CheckBox13", false);
    setTicked("CheckBox11", false);
    show();
    ASSERT_EQ(runs.size(), 2u);
    // Both runs are kept as separate records, so the first can still be checked after the second.
    EXPECT_EQ(runs[0].fields.customcount, 1);
    EXPECT_EQ(runs[0].fields.radiocount, 2);
    EXPECT_TRUE(runs[0].fields.OnDialogProgress);
    EXPECT_EQ(runs[1].fields.customcount, 0);
    EXPECT_EQ(runs[1].fields.radiocount, 0);
    EXPECT_FALSE(runs[1].fields.OnDialogProgress);
    EXPECT_EQ(runs[1].fields.Options, TOptions { TOption::doHyperlinks });
}

// Which path the check boxes lead to.
TEST_F(ShowAction, OldDialogStyleShowsTheMessageBox)
{
    setTicked("oldstylecheckbox", true);
    platform.boxAnswer = 6;
    EXPECT_EQ(show(), QStringLiteral("6"));
    EXPECT_TRUE(runs.empty());
    ASSERT_EQ(platform.boxes.size(), 1u);
    // The box has one text only, so instruction and content are joined with an empty line between
    // them.
    EXPECT_EQ(platform.boxes[0].text, "This is the main instruction or message. \r\n\r\n" + DefaultContentConverted);
    EXPECT_EQ(platform.boxes[0].type, TMsgDlgType::mtInformation);
    EXPECT_EQ(platform.boxes[0].buttons, TMsgDlgButtons { TMsgDlgBtn::mbOK });
    EXPECT_EQ(platform.boxes[0].helpContext, 0);
    // The tick gets into the component during Show, not at the click.
    EXPECT_TRUE(demodialog->UseOldDialogStyle);
}

TEST_F(ShowAction, OldDialogStyleShowsARealMessageBox)
{
    // Without the handler nothing records and answers the box, so the platform puts up a real one
    // that has to be clicked.
    platform.messageDialogHandler = nullptr;
    setTicked("oldstylecheckbox", true);
    setTicked("CheckBox2", true);
    QString seen;
    // The driver is made ready before Show, which does not return while the box is open.
    ModalDriver driver;
    driver.onModal<QMessageBox>([&seen](QMessageBox &box) {
        seen = box.text();
        QAbstractButton *yes = box.button(QMessageBox::Yes);
        ASSERT_NE(yes, nullptr);
        // The click closes the box and lets show() return; without it the test would wait.
        yes->click();
    });
    EXPECT_EQ(show(), QStringLiteral("6"));
    EXPECT_TRUE(driver.done());
    // The box breaks its lines at line feeds.
    EXPECT_EQ(seen.toStdString(),
        "This is the main instruction or message. \n\nThis is the secondary message or content. with a <a "
        "href=\"www.example.com/vennaby\">URL</a> and a forced line break. \nright here.");
}

TEST_F(ShowAction, OldDialogStyleGetsTheChosenButtonsAndType)
{
    setTicked("oldstylecheckbox", true);
    click("RadioButton4");
    setTicked("CheckBox2", true);
    setTicked("CheckBox3", true);
    // Ok is ticked from the start and would otherwise be a third button in the expected set.
    setTicked("CheckBox1", false);
    platform.boxAnswer = 7;
    EXPECT_EQ(show(), QStringLiteral("7"));
    ASSERT_EQ(platform.boxes.size(), 1u);
    // The Question icon becomes the confirmation type of the message box.
    EXPECT_EQ(platform.boxes[0].type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(platform.boxes[0].buttons, (TMsgDlgButtons { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo }));
}

TEST_F(ShowAction, OlderSystemWithoutEmulationShowsTheMessageBox)
{
    click("nonvistacb");
    // This has to be the second click: the box is disabled until the first one is ticked, and
    // would ignore it. It starts ticked, so the click turns the emulation off.
    click("vistaonnonvistacb");
    show();
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(platform.boxes.size(), 1u);
}

TEST_F(ShowAction, OlderSystemWithEmulationShowsTheEmulatedForm)
{
    // One click is enough, since the box that allows the emulation starts ticked.
    click("nonvistacb");
    show();
    const EmulatedRun &run = onlyRun();
    EXPECT_TRUE(run.testNonVista);
    EXPECT_TRUE(run.emulateVistaOnNonVista);
}

// The real emulated form: with "Command links" ticked OK and the custom
// button are painted links, which the keyboard chooses from.
TEST_F(ShowAction, CommandLinksOfTheRealFormAnswerTheChosenLink)
{
    // Puts the real form in place of the fixture's recorded one, so this test looks at the result
    // and not at runs.
    platform.emulatedFormFactory = [](TTaskDialog &d) { return CreateEmulatedForm(d); };
    setTicked("CheckBox10", true);
    setTicked("custcb", true);
    type("Edit6", QStringLiteral("Go on\\nWith a note"));
    ModalDriver driver;
    driver.onModal<Temulatedform>(
        [](Temulatedform &f) {
            QWidget *links = f.findChild<QWidget *>(QStringLiteral("Panel1"));
            ASSERT_NE(links, nullptr);
            // Down goes from the first link, OK, to the second, the custom button, and Return
            // chooses it, which gives 100 and not 1.
            QTest::keyClick(links, Qt::Key_Down);
            QTest::keyClick(links, Qt::Key_Return);
        },
        [](Temulatedform &f) {
            // Up once the first tick has drawn the links, which then take keys.
            return f.findChild<QWidget *>(QStringLiteral("redit"))->isVisible()
                && !f.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive();
        });
    const QString result = show();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(result, QStringLiteral("100")) << "the common buttons come first, the custom one second";
}

TEST_F(ShowAction, FailedEmulationShowsZero)
{
    // When no emulated form comes about, the label shows 0, not an empty text or the last result.
    failEmulation = true;
    EXPECT_EQ(show(), QStringLiteral("0"));
}

// The result label, from the number Execute returns and the window's settings.
struct ResultCase {
    // Settings of the window, the answer of the dialog and the label they must give together.
    const char *name;
    std::int32_t number;
    const char *checkboxText;
    bool verify;
    bool radioButtons;
    bool commandLinks;
    std::int32_t radio;
    const char *label;
};

void PrintTo(const ResultCase &c, std::ostream *os)
{
    *os << c.name;
}

class ResultLabel : public ShowAction, public ::testing::WithParamInterface<ResultCase> { };

TEST_P(ResultLabel, ShowsWhatTheWindowAsksFor)
{
    const ResultCase &c = GetParam();
    type("Edit9", QString::fromLatin1(c.checkboxText));
    setTicked("CheckBox13", c.radioButtons);
    setTicked("CheckBox10", c.commandLinks);
    // In the order of the fields: the button's number, the state of the dialog's check box, the
    // chosen radio button.
    answer = { c.number, c.verify, c.radio };
    EXPECT_EQ(show(), QString::fromLatin1(c.label));
    // The check box text is handed over as typed, even if it is blank and the label leaves it out.
    EXPECT_EQ(onlyRun().fields.Verificationtext, c.checkboxText);
}

// The button's number always comes first. TRUE or FALSE follows only if the check box text is not
// blank: three spaces with a ticked box still give "100". The radio number follows only with radio
// buttons and without command links, so { 100, false, 201 } gives "100, FALSE, 201" in one case
// and "100" in the last.
INSTANTIATE_TEST_SUITE_P(DemoResults, ResultLabel,
    ::testing::Values(ResultCase { "NumberOnly", 100, "", false, false, false, -1, "100" },
        ResultCase { "NotVerified", 100, "Check me", false, false, false, -1, "100, FALSE" },
        ResultCase { "Verified", 1, "Check me", true, false, false, -1, "1, TRUE" },
        ResultCase { "VerifiedAndRadio", 100, "Check me", false, true, false, 201, "100, FALSE, 201" },
        ResultCase { "RadioOnly", 2, "", false, true, false, 200, "2, 200" },
        ResultCase { "Failure", -1, "", false, false, false, -1, "-1" },
        ResultCase { "BlankCheckboxText", 100, "   ", true, false, false, -1, "100" },
        ResultCase { "RadioWithCommandLinks", 100, "", false, true, true, 201, "100" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShowAction, ResultLabelReadsTheWindowAtTheTimeOfTheCall)
{
    // The dialog answers with all three values, but the window asks for neither a check box nor
    // radio buttons, so the label shows just the 5.
    answer = { 5, true, 201 };
    show();
    EXPECT_EQ(control<QLabel>("resultlabel")->text(), QStringLiteral("5"));
    type("Edit9", QStringLiteral("x"));
    setTicked("CheckBox13", true);
    // Called without another dialog: 42 is the number passed in, while TRUE and 201 are still
    // those of the last run. They show now because the window's settings have changed since.
    form->reportresult(42);
    EXPECT_EQ(control<QLabel>("resultlabel")->text(), QStringLiteral("42, TRUE, 201"));
}

// The progress handler, through the emulated form's protocol.
TEST_F(ShowAction, ProgressBarRunsUntilTheHandlerClicksCancel)
{
    setTicked("CheckBox11", true);
    // The handler works on button 2, Cancel, so the dialog gets one.
    setTicked("CheckBox4", true);
    answer.driveProgress = true;
    EXPECT_EQ(show(), QStringLiteral("2"));
    const EmulatedRun &run = onlyRun();
    // Each call adds 4, so 25 calls go from 0 to 100. The 26th finds 100 and clicks Cancel.
    EXPECT_EQ(run.progressCalls, 26);
    EXPECT_EQ(run.form.clicked, std::vector<std::int32_t> { 2 });
    ASSERT_EQ(run.form.enabled.size(), 26u);
    // Cancel is disabled in each of the 25 calls that still move the bar, and enabled only in the
    // last one.
    for (std::size_t i = 0; i < 25; ++i)
        EXPECT_EQ(run.form.enabled[i], std::make_pair(2, false)) << i;
    EXPECT_EQ(run.form.enabled[25], std::make_pair(2, true));
    EXPECT_EQ(run.positions.front(), 4);
    EXPECT_EQ(run.positions.back(), 100);
}

TEST_F(ShowAction, ProgressHandlerOnlyWithProgressBar)
{
    // The run is ready to call a handler, but with the progress bar unticked it is given none.
    answer.driveProgress = true;
    show();
    EXPECT_EQ(onlyRun().progressCalls, 0);
}

namespace {

// One call of the handler: the position and state going in, the position coming out, and whether
// the call closes the dialog.
struct ProgressCase {
    const char *name;
    std::int32_t pos;
    TTaskDialogProgressState state;
    std::int32_t posAfter;
    bool closes;
};

void PrintTo(const ProgressCase &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class DialogProgressStep : public ShowAction, public ::testing::WithParamInterface<ProgressCase> { };

TEST_P(DialogProgressStep, DisablesCancelBelowHundredAndClicksItFrom)
{
    const ProgressCase &c = GetParam();
    // The handler acts on the dialog that the component runs.
    FakeFormScript script;
    // The handler takes position and state by reference and changes them, so it works on copies
    // and the case stays intact.
    std::int32_t pos = c.pos;
    TTaskDialogProgressState state = c.state;
    // The call is made while Execute runs, because the handler enables and clicks a button of the
    // form that is open at that time.
    script.duringRun = [&] { form->DialogProgress(demodialog, pos, state); };
    platform.emulatedFormFactory = [&script](TTaskDialog &) { return std::make_unique<FakeForm>(script); };
    // Going past Show leaves the window's own progress handling out, so the handler runs exactly
    // once, from the script.
    demodialog->Execute();
    ASSERT_EQ(script.created, 1);

    EXPECT_EQ(pos, c.posAfter);
    // The state is set back to normal whatever it was, also in the call that closes the dialog.
    EXPECT_EQ(state, TTaskDialogProgressState::psNormal);
    ASSERT_EQ(script.enabled.size(), 1u);
    EXPECT_EQ(script.enabled[0], std::make_pair(2, c.closes));
    EXPECT_EQ(script.clicked, c.closes ? std::vector<std::int32_t> { 2 } : std::vector<std::int32_t> {});
}

using PS = TTaskDialogProgressState;
// The position is compared with 100 before the 4 are added: 99 becomes 103 and does not close yet.
// From 100 on the position stays as it is and Cancel is clicked.
INSTANTIATE_TEST_SUITE_P(DemoProgress, DialogProgressStep,
    ::testing::Values(ProgressCase { "Start", 0, PS::psNormal, 4, false },
        ProgressCase { "ErrorsBecomeNormal", 40, PS::psErrors, 44, false },
        ProgressCase { "JustBelow", 99, PS::psPaused, 103, false },
        ProgressCase { "Negative", -10, PS::psNormal, -6, false },
        ProgressCase { "Hundred", 100, PS::psPaused, 100, true },
        ProgressCase { "Beyond", 250, PS::psErrors, 250, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShowAction, DialogProgressRefusesAnotherSender)
{
    TObject stranger;
    std::int32_t pos = 0;
    auto state = TTaskDialogProgressState::psErrors;
    // The sender must be the dialog component. Another object or null throws before position and
    // state are touched, so pos is still 0 afterwards.
    EXPECT_THROW(form->DialogProgress(&stranger, pos, state), std::bad_cast);
    EXPECT_THROW(form->DialogProgress(nullptr, pos, state), std::bad_cast);
    EXPECT_EQ(pos, 0);
}

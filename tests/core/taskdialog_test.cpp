// The component's data model, configuration, escapes and path selection.
#include "support/fakeplatform.h"

#include "VennabyTaskDialog/taskdialog.h"
#include "core/taskdialog_p.h"
#include "system/utf.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace taskdialogunit;

namespace {

std::string captionOf(const TTASKDIALOG_BUTTON &b)
{
    return tdplatform::Utf16ToUtf8(b.pszButtonText);
}

class TaskDialogTest : public ::testing::Test {
protected:
    RecordingPlatform platform;
    std::unique_ptr<TTaskDialog> makeDialog() { return std::make_unique<TTaskDialog>(nullptr); }
};

TEST_F(TaskDialogTest, NewComponentHasItsDefaults)
{
    ProgressMin = 7;
    ProgressMax = 9;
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
    EXPECT_EQ(TTaskDialogPrivate::get(*d).CallbackProc, &DialogCallback);
    EXPECT_EQ(CurrentDialog, d.get());
    EXPECT_EQ(TTaskDialogPrivate::get(*d).ProgressState, TTaskDialogProgressState::psNormal);
}

TEST_F(TaskDialogTest, ButtonsAreNumberedInOrderAndRestartAfterClearing)
{
    auto d = makeDialog();
    d->AddCustombutton("One");
    d->AddCustombutton("Two");
    d->AddCustombutton("Three");
    d->AddRadiobutton("Red");
    d->AddRadiobutton("Green");
    ASSERT_EQ(TTaskDialogPrivate::get(*d).CustomButtonCount, 3);
    ASSERT_EQ(TTaskDialogPrivate::get(*d).RadioButtonCount, 2);
    // Every pointer must follow its slot even after the store grew.
    const char *customs[] = { "One", "Two", "Three" };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TTaskDialogPrivate::get(*d).CustomButtons[i].nButtonID, 100 + i);
        EXPECT_EQ(captionOf(TTaskDialogPrivate::get(*d).CustomButtons[i]), customs[i]);
    }
    EXPECT_EQ(TTaskDialogPrivate::get(*d).RadioButtons[0].nButtonID, 200);
    EXPECT_EQ(TTaskDialogPrivate::get(*d).RadioButtons[1].nButtonID, 201);
    EXPECT_EQ(captionOf(TTaskDialogPrivate::get(*d).RadioButtons[1]), "Green");

    d->ClearCustomButtons();
    d->ClearRadioButtons();
    EXPECT_EQ(TTaskDialogPrivate::get(*d).CustomButtonCount, 0);
    EXPECT_TRUE(TTaskDialogPrivate::get(*d).CustomButtons.empty());
    d->AddCustombutton("Again");
    d->AddRadiobutton("Again");
    EXPECT_EQ(TTaskDialogPrivate::get(*d).CustomButtons[0].nButtonID, 100);
    EXPECT_EQ(TTaskDialogPrivate::get(*d).RadioButtons[0].nButtonID, 200);
}

TEST_F(TaskDialogTest, CaptionLongerThanASlotIsCutAtACharacterBoundary)
{
    auto d = makeDialog();
    // 999 ASCII characters, then a character outside the BMP (a surrogate
    // pair) that would straddle the 1000-unit limit.
    const std::string caption = std::string(999, 'x') + "\xF0\x9F\x98\x80" + "tail";
    d->AddCustombutton(caption);
    const std::u16string stored(TTaskDialogPrivate::get(*d).CustomButtons[0].pszButtonText);
    EXPECT_EQ(stored.size(), 999u);
    EXPECT_EQ(TTaskDialogPrivate::get(*d).CustomCaptions[0][999], u'\0');
    d->AddRadiobutton(std::string(5000, 'y'));
    EXPECT_EQ(std::u16string(TTaskDialogPrivate::get(*d).RadioButtons[0].pszButtonText).size(), 1000u);
}

struct EscapeCase {
    const char *name;
    std::string in;
    std::string out;
};

class CaptionEscapes : public ::testing::TestWithParam<EscapeCase> { };

TEST_P(CaptionEscapes, Convert)
{
    EXPECT_EQ(ConvertCaptionLineBreaks(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Table, CaptionEscapes,
    ::testing::Values(EscapeCase { "Escape", "Save\\nYour work", "Save\nYour work" },
        EscapeCase { "DoubledBackslash", "Save\\\\nYour", "Save\\\\nYour" },
        EscapeCase { "UpperCaseN", "Save\\NYour", "Save\\NYour" },
        EscapeCase { "TrailingBackslash", "Save\\", "Save\\" }, EscapeCase { "Leading", "\\nX", "\nX" },
        EscapeCase { "TwoEscapes", "a\\nb\\nc", "a\nb\nc" }, EscapeCase { "OnlyEscape", "\\n", "\n" },
        EscapeCase { "Empty", "", "" }),
    [](const auto &info) { return std::string(info.param.name); });

class TextEscapes : public ::testing::TestWithParam<EscapeCase> { };

TEST_P(TextEscapes, Convert)
{
    std::string text = GetParam().in;
    ConvertLineBreaks(text);
    EXPECT_EQ(text, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Table, TextEscapes,
    ::testing::Values(EscapeCase { "Escape", "one\\ntwo", "one\r\ntwo" },
        EscapeCase { "UpperCaseN", "one\\Ntwo", "one\r\ntwo" },
        EscapeCase { "DoubledBackslash", "one\\\\ntwo", "one\\ntwo" },
        EscapeCase { "TrailingBackslash", "one\\", "one\\" }, EscapeCase { "BackslashOther", "a\\tb", "a\\tb" },
        EscapeCase { "Adjacent", "\\n\\n", "\r\n\r\n" }, EscapeCase { "TripleBackslash", "a\\\\\\nb", "a\\\\nb" },
        EscapeCase { "Empty", "", "" }),
    [](const auto &info) { return std::string(info.param.name); });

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

TEST_F(TaskDialogTest, IsVistaNeedsVersionSixAndASuccessfulCall)
{
    auto d = makeDialog();
    platform.majorVersion = 5;
    EXPECT_FALSE(IsVista());
    platform.majorVersion = 6;
    EXPECT_TRUE(IsVista());
    platform.versionCallSucceeds = false;
    EXPECT_FALSE(IsVista());
}

TEST_F(TaskDialogTest, ClearAllResetsTheDescriptionAndTheSharedRange)
{
    auto a = makeDialog();
    auto b = makeDialog();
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
    TTaskDialogPrivate::get(*a).ProgressState = TTaskDialogProgressState::psPaused;
    TTaskDialogPrivate::get(*a).FRadioButtonResult = 201;
    TTaskDialogPrivate::get(*a).FVerifyResult = true;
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
    EXPECT_EQ(TTaskDialogPrivate::get(*a).CustomButtonCount, 0);
    EXPECT_EQ(TTaskDialogPrivate::get(*a).RadioButtonCount, 0);
    EXPECT_EQ(a->Icon, 0);
    EXPECT_EQ(a->Footericon, 0);
    EXPECT_EQ(a->Helpcontext, 0);
    EXPECT_EQ(a->Options, TOptions { TOption::doHyperlinks });
    EXPECT_FALSE(a->OnDialogProgress);
    EXPECT_EQ(a->DefaultButton, -1);
    EXPECT_EQ(a->DefaultRadioButton, -1);
    EXPECT_EQ(TTaskDialogPrivate::get(*a).ProgressState, TTaskDialogProgressState::psNormal);
    EXPECT_EQ(a->RadioButtonResult(), -1);
    EXPECT_FALSE(a->VerifyResult());
    EXPECT_EQ(b->MinProgressBar(), 0);
    EXPECT_EQ(b->MaxProgressBar(), 100);
    // What the host chose about paths and windows carries over.
    EXPECT_FALSE(a->EmulateVistaOnNonVista);
    EXPECT_TRUE(a->UseOldDialogStyle);
    EXPECT_EQ(a->ParentWindow, 77u);
    EXPECT_EQ(TTaskDialogPrivate::get(*a).CustomCaptions.size(), 1u);
}

TEST_F(TaskDialogTest, DestroyedComponentIsNoLongerCurrent)
{
    auto d = makeDialog();
    d.reset();
    EXPECT_EQ(CurrentDialog, nullptr);
}

TEST_F(TaskDialogTest, OwnerFreesItsComponents)
{
    auto owner = std::make_unique<TComponent>(nullptr);
    auto *child = new TTaskDialog(owner.get());
    EXPECT_EQ(child->Owner(), owner.get());
    owner.reset(); // frees child; ASan reports a leak or double free otherwise
    EXPECT_EQ(CurrentDialog, nullptr);
}

// --- ClickButton and EnableButton on the native path -------------------------

TEST_F(TaskDialogTest, ClickButtonSendsOnceAndForgetsTheWindow)
{
    auto d = makeDialog();
    d->ClickButton(1); // no window known
    EXPECT_TRUE(platform.sent.empty());

    TTaskDialogPrivate::get(*d).DialogWindow = 0x55;
    d->EnableButton(2, false);
    d->EnableButton(2, true);
    d->ClickButton(2);
    d->EnableButton(2, true); // until the next notification there is no window
    ASSERT_EQ(platform.sent.size(), 3u);
    EXPECT_EQ(platform.sent[0].msg, 1135u);
    EXPECT_EQ(platform.sent[0].wParam, 2u);
    EXPECT_EQ(platform.sent[0].lParam, 0);
    EXPECT_EQ(platform.sent[1].lParam, 1);
    EXPECT_EQ(platform.sent[2].msg, 1126u);
    EXPECT_EQ(platform.sent[2].window, 0x55u);
    EXPECT_EQ(TTaskDialogPrivate::get(*d).DialogWindow, 0u);
}

TEST_F(TaskDialogTest, ClickButtonBeforeVistaSendsNothing)
{
    auto d = makeDialog();
    d->setTestNonVista(true);
    TTaskDialogPrivate::get(*d).DialogWindow = 0x55;
    d->EnableButton(2, true);
    d->ClickButton(2);
    EXPECT_TRUE(platform.sent.empty());
    EXPECT_EQ(TTaskDialogPrivate::get(*d).DialogWindow, 0u);
}

// --- Path selection ------------------------------------------------------------

enum class Path { Old, Emulated, Native };

struct PathCase {
    const char *name;
    bool oldStyle;
    bool vista;
    bool emulate;
    bool comctl32;
    bool service;
    Path expected;
};

int serviceCalls = 0;

std::int32_t TD_STDCALL fakeService(const void *, std::int32_t *button, std::int32_t *radio, std::int32_t *verify)
{
    ++serviceCalls;
    *button = 1;
    *radio = 0;
    *verify = 0;
    return 0;
}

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
    const Path took = !platform.boxes.empty() ? Path::Old : platform.form.created ? Path::Emulated : Path::Native;
    EXPECT_EQ(took, c.expected);
    EXPECT_EQ(serviceCalls, c.expected == Path::Native ? 1 : 0);
}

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

std::int32_t TD_STDCALL serviceThatRunsHandlers(
    const void *, std::int32_t *button, std::int32_t *radio, std::int32_t *verify)
{
    ++serviceCalls;
    if (whileShown)
        whileShown();
    *button = 1;
    *radio = 0;
    *verify = 0;
    return 0;
}

struct ReentryCase {
    const char *name;
    Path path;
    std::int32_t refusedWith;
};

class SecondExecute : public TaskDialogTest, public ::testing::WithParamInterface<ReentryCase> {
protected:
    void TearDown() override { whileShown = nullptr; }
};

TEST_P(SecondExecute, IsRefusedWithThePathsFailureAndLeavesTheRunningDialogAlone)
{
    const ReentryCase &c = GetParam();
    auto d = makeDialog();
    TTaskDialogPrivate &in = TTaskDialogPrivate::get(*d);
    d->UseOldDialogStyle = c.path == Path::Old;
    if (c.path == Path::Native)
        platform.taskDialogIndirect = reinterpret_cast<void *>(&serviceThatRunsHandlers);
    d->AddCustombutton("Go");
    d->CommonButtons = { TMsgDlgBtn::mbOK };

    std::int32_t inner = 12345;
    TEmulatedFormLink *formBefore = nullptr;
    TEmulatedFormLink *formAfter = nullptr;
    std::int32_t customAfter = -1;
    TMsgDlgButtons commonAfter;
    // As a timer or a click on another window would, from inside the run.
    whileShown = [&] {
        formBefore = in.RunningForm;
        inner = d->Execute();
        formAfter = in.RunningForm;
        customAfter = in.CustomButtonCount;
        commonAfter = d->CommonButtons;
    };
    platform.form.duringRun = whileShown;
    platform.messageDialogHandler = [&](const std::string &, TMsgDlgType, TMsgDlgButtons, std::int32_t) {
        whileShown();
        return 1;
    };
    serviceCalls = 0;

    EXPECT_EQ(d->Execute(), 1);
    EXPECT_EQ(inner, c.refusedWith);
    // The running dialog keeps its form link and its buttons.
    EXPECT_EQ(formAfter, formBefore);
    EXPECT_EQ(customAfter, 1);
    EXPECT_EQ(commonAfter, (TMsgDlgButtons { TMsgDlgBtn::mbOK }));
    // Nothing else was shown.
    EXPECT_EQ(platform.form.created, c.path == Path::Emulated ? 1 : 0);
    EXPECT_EQ(serviceCalls, c.path == Path::Native ? 1 : 0);
    // Once the first dialog is gone the component runs again.
    d->UseOldDialogStyle = true;
    whileShown = nullptr;
    platform.messageDialogHandler = [](const std::string &, TMsgDlgType, TMsgDlgButtons, std::int32_t) { return 7; };
    EXPECT_EQ(d->Execute(), 7);
}

INSTANTIATE_TEST_SUITE_P(Paths, SecondExecute,
    ::testing::Values(ReentryCase { "OldStyle", Path::Old, 0 }, ReentryCase { "Emulated", Path::Emulated, 0 },
        ReentryCase { "Native", Path::Native, -1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TaskDialogTest, AnotherComponentMayRunWhileOneIsOnScreen)
{
    auto outer = makeDialog();
    auto other = makeDialog();
    std::int32_t inner = 0;
    int runs = 0;
    platform.form.duringRun = [&] {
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
    std::int32_t icon;
    TMsgDlgButtons buttons;
    std::string text;
    TMsgDlgType type;
    TMsgDlgButtons shown;
};

class OldStyle : public TaskDialogTest, public ::testing::WithParamInterface<OldStyleCase> { };

TEST_P(OldStyle, ShowsTheReducedDescription)
{
    const OldStyleCase &c = GetParam();
    auto d = makeDialog();
    d->UseOldDialogStyle = true;
    d->Title = "Not shown";
    d->Footer = "Not shown";
    d->Instruction = c.instruction;
    d->Content = c.content;
    d->Icon = c.icon;
    d->CommonButtons = c.buttons;
    d->Helpcontext = 42;
    TTaskDialogPrivate::get(*d).FRadioButtonResult = 201;
    TTaskDialogPrivate::get(*d).FVerifyResult = true;
    platform.boxAnswer = 7;
    EXPECT_EQ(d->Execute(), 7);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, c.text);
    EXPECT_EQ(platform.boxes[0].type, c.type);
    EXPECT_EQ(platform.boxes[0].buttons, c.shown);
    EXPECT_EQ(platform.boxes[0].helpContext, 42);
    EXPECT_EQ(d->RadioButtonResult(), 201);
    EXPECT_TRUE(d->VerifyResult());
}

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

// --- Execute ----------------------------------------------------------------------

TEST_F(TaskDialogTest, ExecuteConvertsThreeTextsAndLeavesTheOthers)
{
    auto d = makeDialog();
    d->Instruction = "i\\nj";
    d->Content = "c\\\\nd";
    d->Expandedtext = "e\\Nf";
    d->Title = d->Footer = d->Verificationtext = d->ExpandControlText = d->CollapseControlText = "t\\nu";
    d->Execute();
    EXPECT_EQ(d->Instruction, "i\r\nj");
    EXPECT_EQ(d->Content, "c\\nd");
    EXPECT_EQ(d->Expandedtext, "e\r\nf");
    for (const std::string *text :
        { &d->Title, &d->Footer, &d->Verificationtext, &d->ExpandControlText, &d->CollapseControlText })
        EXPECT_EQ(*text, "t\\nu");
    ASSERT_TRUE(platform.form.handedOver);
    EXPECT_EQ(platform.form.handedOver->Content, "c\\nd");
}

TEST_F(TaskDialogTest, ExecuteFillsTheParentWindowOnlyWhenEmpty)
{
    platform.mainWindow = 0x99;
    auto d = makeDialog();
    d->Execute();
    EXPECT_EQ(d->ParentWindow, 0x99u);
    d->ParentWindow = 0x11;
    d->Execute();
    EXPECT_EQ(d->ParentWindow, 0x11u);
}

struct ClearingCase {
    const char *name;
    bool oldStyle;
    bool formFails;
    bool native;
    std::int32_t expected;
};

class ButtonsClearedAfterExecute : public TaskDialogTest, public ::testing::WithParamInterface<ClearingCase> { };

TEST_P(ButtonsClearedAfterExecute, WhateverThePath)
{
    const ClearingCase &c = GetParam();
    auto d = makeDialog();
    d->UseOldDialogStyle = c.oldStyle;
    platform.form.throwOnRun = c.formFails;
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
    EXPECT_EQ(TTaskDialogPrivate::get(*d).CustomButtonCount, 0);
    EXPECT_TRUE(TTaskDialogPrivate::get(*d).CustomButtons.empty());
    EXPECT_EQ(TTaskDialogPrivate::get(*d).RadioButtonCount, 0);
    EXPECT_TRUE(TTaskDialogPrivate::get(*d).RadioButtons.empty());
    EXPECT_EQ(TTaskDialogPrivate::get(*d).RunningForm, nullptr);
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
    d->setMinProgressBar(5);
    d->setMaxProgressBar(50);
    d->AddRadiobutton("r1");
    d->AddRadiobutton("r2");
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
    // The panel's window was known while the form ran and is forgotten with it.
    EXPECT_EQ(TTaskDialogPrivate::get(*d).DialogWindow, 0u);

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
    h.OnDialogProgress(d.get(), pos, state);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(h.MinProgressBar, 5);
    EXPECT_EQ(h.MaxProgressBar, 50);
    ASSERT_EQ(h.radiocount, 2);
    EXPECT_EQ(h.radiobuttons[1].id, 201);
    EXPECT_STREQ(h.radiobuttons[1].caption, "r2");
    EXPECT_EQ(h.DefaultRadioButton, 201);
    ASSERT_EQ(h.customcount, 1);
    EXPECT_EQ(h.custombuttons[0].id, 100);
    EXPECT_STREQ(h.custombuttons[0].caption, "Go\non");
    EXPECT_EQ(h.Options, (TOptions { TOption::doCommandLinks, TOption::doAllowEscape }));
}

TEST_F(TaskDialogTest, EmulatedCaptionsAreCutTo999BytesOnACharacterBoundary)
{
    auto d = makeDialog();
    // 998 bytes, then a two-byte character that does not fit whole.
    d->AddCustombutton(std::string(998, 'a') + "\xC3\xA9" + "zzz");
    d->AddRadiobutton(std::string(2000, 'b'));
    d->Execute();
    const TEmulatedHandOver &h = *platform.form.handedOver;
    EXPECT_EQ(std::string(h.custombuttons[0].caption), std::string(998, 'a'));
    EXPECT_EQ(std::string(h.radiobuttons[0].caption).size(), 999u);
}

TEST_F(TaskDialogTest, AssignedButtonsPointAtTheHostsText)
{
    auto d = makeDialog();
    static const char16_t first[] = u"First";
    static const char16_t second[] = u"Second";
    d->AssignCustomButtons({ { 300, first }, { 301, second } });
    d->AssignRadioButtons({ { 400, second } });
    EXPECT_EQ(TTaskDialogPrivate::get(*d).CustomButtonCount, 2);
    EXPECT_EQ(TTaskDialogPrivate::get(*d).RadioButtonCount, 1);
    EXPECT_EQ(TTaskDialogPrivate::get(*d).CustomButtons[1].pszButtonText, second);
    d->Execute();
    const TEmulatedHandOver &h = *platform.form.handedOver;
    EXPECT_EQ(h.custombuttons[1].id, 301);
    EXPECT_STREQ(h.custombuttons[1].caption, "Second");
    EXPECT_EQ(h.radiobuttons[0].id, 400);
}

TEST_F(TaskDialogTest, ClickAndEnableReachTheRunningForm)
{
    auto d = makeDialog();
    platform.form.duringRun = [&] {
        EXPECT_NE(TTaskDialogPrivate::get(*d).RunningForm, nullptr);
        d->EnableButton(2, false);
        d->ClickButton(2);
    };
    d->Execute();
    EXPECT_EQ(platform.form.clicked, std::vector<std::int32_t> { 2 });
    ASSERT_EQ(platform.form.enabled.size(), 1u);
    EXPECT_EQ(platform.form.enabled[0], std::make_pair(2, false));
    EXPECT_TRUE(platform.sent.empty());
    EXPECT_EQ(TTaskDialogPrivate::get(*d).RunningForm, nullptr);
}

// As from a worker thread: the platform queues the calls for the GUI thread,
// and they reach the form only when that thread runs them.
TEST_F(TaskDialogTest, ClickAndEnableActWhenTheGuiThreadRunsThem)
{
    std::vector<std::function<void()>> queued;
    platform.guiThreadRunner = [&](std::function<void()> call) { queued.push_back(std::move(call)); };
    auto d = makeDialog();
    platform.form.duringRun = [&] {
        d->EnableButton(2, false);
        d->ClickButton(2);
        EXPECT_TRUE(platform.form.clicked.empty());
        EXPECT_TRUE(platform.form.enabled.empty());
        for (auto &call : queued)
            call();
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
    d.reset();
    for (auto &call : queued)
        call();
    EXPECT_EQ(platform.form.clicked, std::vector<std::int32_t> { 2 });
    EXPECT_EQ(platform.form.enabled.size(), 1u);
    EXPECT_TRUE(platform.sent.empty());
}

TEST_F(TaskDialogTest, FailingFormAnswersZeroAndStaysOwnedUntilTheComponentGoes)
{
    auto d = makeDialog();
    platform.form.throwOnRun = true;
    TTaskDialogPrivate::get(*d).FRadioButtonResult = 201;
    EXPECT_EQ(d->Execute(), 0);
    EXPECT_EQ(TTaskDialogPrivate::get(*d).RunningForm, nullptr);
    EXPECT_EQ(d->RadioButtonResult(), 201);
    EXPECT_EQ(platform.form.destroyed, 0);
    d.reset();
    EXPECT_EQ(platform.form.destroyed, 1);
}

TEST_F(TaskDialogTest, NoFormFactoryAnswersZero)
{
    auto d = makeDialog();
    platform.emulatedFormFactory = nullptr;
    EXPECT_EQ(d->Execute(), 0);
}

} // namespace

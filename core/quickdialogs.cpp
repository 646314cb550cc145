// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The one-call dialogs: TaskDialog and its wrappers, and ProgressDialog.
#include "VennabyTaskDialog/taskdialog.h"
#include "decs/emulbuttons.h"
#include "decs/platform.h"
#include "taskdialog_p.h"

namespace {

// In English; the platform gives them in the user's language.
constexpr const char *SaveInstruction = TD_TRANSLATE_NOOP("TTaskDialog", "Do you want to save your work?");
constexpr const char *SaveContent
    = TD_TRANSLATE_NOOP("TTaskDialog", "If you wish to keep any changes you should save your work.");

// The custom buttons of the save prompt and the common-button numbers they answer with.
struct SaveChoice {
    const char *caption;
    std::int32_t result;
};
constexpr SaveChoice SaveChoices[] = {
    { TD_TRANSLATE_NOOP("TTaskDialog", "&Save"), 6 },
    { TD_TRANSLATE_NOOP("TTaskDialog", "&Don't save"), 7 },
    { TD_TRANSLATE_NOOP("TTaskDialog", "&Cancel"), 2 },
};

const TMsgDlgButtons YesNoCancel { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel };

} // namespace

std::int32_t TTaskDialog::TaskDialog(std::int32_t AIcon, const std::string &ATitle, const std::string &AInstruction,
    const std::string &AContent, const std::string &AExpandedtext, TMsgDlgButtons ACommonButtons,
    const TTASKDIALOG_BUTTONS &ACustomButtons, std::int32_t AFootericon, const std::string &AFooter)
{
    // Called from inside a run of this component (its progress handler, a
    // timer): refused before any member changes, even where the classic box
    // would not touch them, as Execute refuses.
    if (d->Executing)
        return d->refusedResult();
    auto &platform = tdplatform::current();
    const bool vista = IsVista();
    if (!UseOldDialogStyle && (vista || EmulateVistaOnNonVista)) {
        // The list may be this component's own, which ClearAll empties.
        const TTASKDIALOG_BUTTONS customs = ACustomButtons;
        ClearAll();
        Title = std::string(TrimmedText(ATitle));
        if (Title.empty()) {
            const std::string application = platform.applicationTitle();
            if (!TrimmedText(application).empty())
                Title = application;
        }
        Icon = AIcon;
        CommonButtons = ACommonButtons;
        Instruction = AInstruction;
        Content = AContent;
        Expandedtext = AExpandedtext;
        Footericon = AFootericon;
        Footer = AFooter;
        d->CustomButtons = customs;
        d->CustomButtonCount = static_cast<std::int32_t>(customs.size());
        if (vista)
            return Execute();
        // Before Vista the emulated dialog is run directly: no escapes are
        // converted and the button selections stay as they are.
        const std::shared_ptr<bool> alive = d->Alive;
        d->Executing = true;
        const std::int32_t result = d->RunEmulated();
        if (!*alive)
            return GoneResult;
        d->Executing = false;
        if (result != -1)
            return result;
    }
    // The old-style box, from the arguments; the members stay as they are.
    std::string message = AInstruction;
    if (AInstruction.empty())
        message = AContent;
    else if (!AContent.empty())
        message += "\r\r" + AContent;
    const TMsgDlgButtons buttons = ACommonButtons.empty() ? TMsgDlgButtons { TMsgDlgBtn::mbOK } : ACommonButtons;
    return platform.messageDialog(message, IconToDlgType(AIcon), buttons, 0);
}

std::int32_t TTaskDialog::ShowMessage(const std::string &AInstruction, const std::string &AContent,
    const std::string &AExpandedtext, const std::string &AFooter)
{
    return TaskDialog(IconInformation, {}, AInstruction, AContent, AExpandedtext, {}, {}, IconNone, AFooter);
}

std::int32_t TTaskDialog::VerifyYesNo(
    const std::string &ATitle, const std::string &AInstruction, const std::string &AContent)
{
    return TaskDialog(
        IconQuestion, ATitle, AInstruction, AContent, {}, { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo }, {}, IconNone, {});
}

std::int32_t TTaskDialog::VerifyYesNoCancel(
    const std::string &ATitle, const std::string &AInstruction, const std::string &AContent)
{
    return TaskDialog(IconQuestion, ATitle, AInstruction, AContent, {}, YesNoCancel, {}, IconNone, {});
}

std::int32_t TTaskDialog::VerifySave(const std::string &ATitle)
{
    // The buttons below are the component's own: a refused call must not leave them behind.
    if (d->Executing)
        return d->refusedResult();
    auto &platform = tdplatform::current();
    TTASKDIALOG_BUTTONS customs;
    if (!UseOldDialogStyle && (IsVista() || EmulateVistaOnNonVista)) {
        ClearCustomButtons();
        for (const SaveChoice &choice : SaveChoices)
            AddCustombutton(platform.translate(TranslationContext, choice.caption));
        CommonButtons = {};
        customs = d->CustomButtons;
    } else {
        CommonButtons = YesNoCancel;
    }
    const std::int32_t result
        = TaskDialog(IconQuestion, ATitle, platform.translate(TranslationContext, SaveInstruction),
            platform.translate(TranslationContext, SaveContent), {}, CommonButtons, customs, IconNone, {});
    const std::int32_t index = result - FirstCustomButton;
    if (index >= 0 && index < static_cast<std::int32_t>(std::size(SaveChoices)))
        return SaveChoices[index].result;
    return result;
}

std::int32_t TTaskDialog::ShowInfoMessage(
    const std::string &AInstruction, const std::string &AContent, const std::string &AExpandedtext)
{
    return TaskDialog(IconInformation, {}, AInstruction, AContent, AExpandedtext, {}, {}, IconNone, {});
}

std::int32_t TTaskDialog::ShowErrorMessage(
    const std::string &AInstruction, const std::string &AContent, const std::string &AExpandedtext)
{
    return TaskDialog(IconError, {}, AInstruction, AContent, AExpandedtext, {}, {}, IconNone, {});
}

std::int32_t TTaskDialog::ShowWarningMessage(
    const std::string &AInstruction, const std::string &AContent, const std::string &AExpandedtext)
{
    return TaskDialog(IconWarning, {}, AInstruction, AContent, AExpandedtext, {}, {}, IconNone, {});
}

std::int32_t TTaskDialog::ShowConfirmMessage(
    const std::string &AInstruction, const std::string &AContent, const std::string &AExpandedtext)
{
    return TaskDialog(IconQuestion, {}, AInstruction, AContent, AExpandedtext, {}, {}, IconNone, {});
}

std::int32_t TTaskDialog::ProgressDialog(
    const std::string &ATitle, const std::string &AInstruction, TUserCallback OnProgress)
{
    if (!IsVista() && !EmulateVistaOnNonVista)
        return -1;
    if (d->Executing)
        return d->refusedResult();
    ClearAll();
    Title = ATitle;
    Instruction = AInstruction;
    Options += TOption::doProgressBar;
    CommonButtons = { TMsgDlgBtn::mbCancel };
    OnDialogProgress = std::move(OnProgress);
    return Execute();
}

// ---------------------------------------------------------------------------
// Without a component of the host's

namespace {

// The unit-wide state as a free function found it. Its temporary component
// resets the test flag and the progress range when it is created, and names
// itself the current dialog; the host's components must find all of it as
// they left it once the function returns.
class KeptUnitState {
public:
    KeptUnitState()
        : testNonVista_(taskdialogunit::TestNonVistaFlag)
        , current_(taskdialogunit::CurrentDialog)
        , position_(taskdialogunit::ProgressPosition)
        , min_(taskdialogunit::ProgressMin)
        , max_(taskdialogunit::ProgressMax)
    {
        if (current_)
            currentAlive_ = TTaskDialogPrivate::get(*current_).Alive;
    }
    ~KeptUnitState()
    {
        taskdialogunit::TestNonVistaFlag = testNonVista_;
        // A host's component destroyed meanwhile (from the dialog's own
        // handlers) is not named again.
        if (currentAlive_ && *currentAlive_)
            taskdialogunit::CurrentDialog = current_;
        taskdialogunit::ProgressPosition = position_;
        taskdialogunit::ProgressMin = min_;
        taskdialogunit::ProgressMax = max_;
    }
    KeptUnitState(const KeptUnitState &) = delete;
    KeptUnitState &operator=(const KeptUnitState &) = delete;

private:
    bool testNonVista_;
    TTaskDialog *current_;
    std::shared_ptr<bool> currentAlive_;
    std::int32_t position_, min_, max_;
};

} // namespace

namespace TaskDialogs {

std::int32_t ShowMessage(const std::string &Instruction, const std::string &Content, const std::string &Expandedtext,
    const std::string &Footer)
{
    const KeptUnitState kept;
    return TTaskDialog().ShowMessage(Instruction, Content, Expandedtext, Footer);
}

std::int32_t VerifyYesNo(const std::string &Title, const std::string &Instruction, const std::string &Content)
{
    const KeptUnitState kept;
    return TTaskDialog().VerifyYesNo(Title, Instruction, Content);
}

std::int32_t VerifyYesNoCancel(const std::string &Title, const std::string &Instruction, const std::string &Content)
{
    const KeptUnitState kept;
    return TTaskDialog().VerifyYesNoCancel(Title, Instruction, Content);
}

std::int32_t VerifySave(const std::string &Title)
{
    const KeptUnitState kept;
    return TTaskDialog().VerifySave(Title);
}

std::int32_t ShowInfoMessage(
    const std::string &Instruction, const std::string &Content, const std::string &Expandedtext)
{
    const KeptUnitState kept;
    return TTaskDialog().ShowInfoMessage(Instruction, Content, Expandedtext);
}

std::int32_t ShowErrorMessage(
    const std::string &Instruction, const std::string &Content, const std::string &Expandedtext)
{
    const KeptUnitState kept;
    return TTaskDialog().ShowErrorMessage(Instruction, Content, Expandedtext);
}

std::int32_t ShowWarningMessage(
    const std::string &Instruction, const std::string &Content, const std::string &Expandedtext)
{
    const KeptUnitState kept;
    return TTaskDialog().ShowWarningMessage(Instruction, Content, Expandedtext);
}

std::int32_t ShowConfirmMessage(
    const std::string &Instruction, const std::string &Content, const std::string &Expandedtext)
{
    const KeptUnitState kept;
    return TTaskDialog().ShowConfirmMessage(Instruction, Content, Expandedtext);
}

std::int32_t ProgressDialog(const std::string &Title, const std::string &Instruction, TUserCallback OnProgress)
{
    const KeptUnitState kept;
    return TTaskDialog().ProgressDialog(Title, Instruction, std::move(OnProgress));
}

} // namespace TaskDialogs

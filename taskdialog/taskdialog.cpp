/*
 * Runs one task dialog from the settings in a TTaskDialog: Execute resolves the text escapes,
 * choosePath picks the native service, the emulated form or the classic box, and that path's
 * answer becomes the result. Button lists, captions and results live in the private half d, which
 * reads the public fields through q. While a dialog runs, ClickButton and EnableButton reach it
 * through RunningForm when it is emulated, or by window messages when it is native. CurrentDialog,
 * the progress range and TestNonVistaFlag are shared between components. Execute empties the
 * button lists when a run ends, so they must be filled again before the next one.
 */
#include "taskdialog.h"

#include "nativerecords.h"
#include "platform/platform.h"
#include "taskdialog_p.h"
#include "textslots.h"

#include <algorithm>
#include <cstring>

using namespace taskdialogunit;

namespace {

constexpr std::uint32_t OsVersionInfoSize = sizeof(TOSVersionInfoA); // 148
// Vista is version 6.0 and XP 5.1, so the major number alone separates them.
constexpr std::uint32_t FirstVistaMajorVersion = 6;

// Appends a button whose caption goes into a new slot of store, renewing the
// pointers of the earlier entries (the store may have moved).
void appendButton(TTASKDIALOG_BUTTONS &list, std::int32_t &count, std::vector<TCaptionSlot> &store,
    std::int32_t firstNumber, const std::string &caption)
{
    const std::int32_t n = count + 1;
    list.resize(static_cast<std::size_t>(n));
    // Clearing a list leaves its caption store alone, so the first button after a clear shrinks
    // the store to one slot and reuses it.
    store.resize(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n - 1; ++i)
        list[static_cast<std::size_t>(i)].pszButtonText = store[static_cast<std::size_t>(i)].data();
    TCaptionSlot &slot = store[static_cast<std::size_t>(n - 1)];
    CopyToSlot(tdplatform::current().toUtf16(caption), slot.data(), slot.size());
    // With firstNumber 100 and two buttons present, n is 3 and the new button gets 100 - 1 + 3 =
    // 102.
    list[static_cast<std::size_t>(n - 1)].nButtonID = firstNumber - 1 + n;
    list[static_cast<std::size_t>(n - 1)].pszButtonText = slot.data();
    // Set last: if the conversion above throws, count still covers the finished entries and the
    // next call fills this entry again.
    count = n;
}

// The emulated form's copy of a button list: numbers and 8-bit captions.
TEmulDialog_Buttons toEmulButtons(const TTASKDIALOG_BUTTONS &list, std::int32_t count)
{
    auto &platform = tdplatform::current();
    // The count is kept apart from the list, so it is cut to what the list holds: 5 for a list of
    // three gives 3, a negative one gives 0.
    const auto n = static_cast<std::size_t>(std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(list.size())));
    TEmulDialog_Buttons out(n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i].id = list[i].nButtonID;
        // A button without a caption has a null pointer, from which no string view may be built.
        const char16_t *wide = list[i].pszButtonText;
        std::string text = wide ? platform.fromUtf16(std::u16string_view(wide)) : std::string();
        // One byte of the fixed caption array stays free for the terminating zero.
        text = FitCodePageText(platform, text, EmulCaptionBytes - 1);
        std::memcpy(out[i].caption, text.data(), text.size());
        out[i].caption[text.size()] = 0;
    }
    return out;
}

} // namespace

// ---------------------------------------------------------------------------
// TComponent

TComponent::TComponent(TComponent *AOwner)
    : owner_(AOwner)
{
    // The owner deletes what is registered here, so an owned component lives on the heap or is
    // destroyed before its owner.
    if (owner_)
        owner_->insertComponent(this);
}

TComponent::~TComponent()
{
    // Newest first. The child is popped and detached before the delete, because its destructor
    // would otherwise call removeComponent on this list. Testing the list afresh each round copes
    // with children that delete others.
    while (!components_.empty()) {
        TComponent *c = components_.back();
        components_.pop_back();
        c->owner_ = nullptr;
        delete c;
    }
    if (owner_)
        owner_->removeComponent(this);
}

void TComponent::insertComponent(TComponent *c)
{
    components_.push_back(c);
}

// Forgets the pointer without deleting the component; one that is not in the list changes nothing.
void TComponent::removeComponent(TComponent *c)
{
    components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
}

// ---------------------------------------------------------------------------
// Escapes

void ConvertLineBreaks(std::string &Text)
{
    std::size_t i = 0; // 0-based: position i+1 of the text
    while (i < Text.size()) {
        if (Text[i] == '\\' && i + 1 < Text.size() && (Text[i + 1] == 'n' || Text[i + 1] == 'N')) {
            // For a, two backslashes, n, the second backslash is met at i = 2; erasing the first
            // leaves i on the n, and the text keeps one backslash and n.
            if (i > 0 && Text[i - 1] == '\\') {
                Text.erase(i - 1, 1); // i now points at the letter, which stays plain
            } else {
                // Two characters replace two, so the length stays and i steps over the pair.
                Text[i] = '\r';
                Text[i + 1] = '\n';
                i += 2;
            }
        } else {
            ++i;
        }
    }
}

// Unlike ConvertLineBreaks this leaves a doubled backslash before n as it is, both characters
// included, and ignores a capital N.
std::string ConvertCaptionLineBreaks(std::string Caption)
{
    // Positions 1 .. length-1 (1-based); a backslash at the very end stays.
    for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption[i] == '\\' && Caption[i + 1] == 'n' && (i == 0 || Caption[i - 1] != '\\')) {
            Caption.erase(i, 1);
            Caption[i] = '\n';
        }
    }
    return Caption;
}

TMsgDlgType IconToDlgType(std::int32_t Icon)
{
    switch (Icon) {
    case IconError:
        return TMsgDlgType::mtError;
    case IconQuestion:
        return TMsgDlgType::mtConfirmation;
    case IconWarning:
        return TMsgDlgType::mtWarning;
    case IconInformation:
        return TMsgDlgType::mtInformation;
    default:
        return TMsgDlgType::mtCustom;
    }
}

// The blank line appears just when both parts have text; one part alone comes out bare.
std::string OldStyleMessageText(const std::string &Instruction, const std::string &Content)
{
    std::string text = Instruction;
    if (!Content.empty()) {
        if (!text.empty())
            text += "\r\n\r\n";
        text += Content;
    }
    return text;
}

// A failed version query counts as an older system. Nothing is cached, so a change of
// TestNonVistaFlag shows at the next call.
bool IsVista()
{
    TOSVersionInfoA info;
    // GetVersionEx reads the size to learn which structure it was given, so it is set before the
    // call.
    info.dwOSVersionInfoSize = OsVersionInfoSize;
    const bool ok = tdplatform::current().getVersionEx(info);
    return ok && info.dwMajorVersion >= FirstVistaMajorVersion && !TestNonVistaFlag;
}

// ---------------------------------------------------------------------------
// TTaskDialog

TTaskDialog::TTaskDialog(TComponent *AOwner)
    : TComponent(AOwner)
    , d(std::make_unique<TTaskDialogPrivate>(*this))
{
    // Creating a component also resets the shared flag and, below, the shared progress range for
    // the components that already exist.
    setTestNonVista(false);
    CurrentDialog = this;
    ProgressMin = 0;
    ProgressMax = 100;
}

TTaskDialog::~TTaskDialog()
{
    ClearCustomButtons();
    ClearRadioButtons();
    CommonButtons = {};
    // The callback must never reach a component that is gone.
    if (CurrentDialog == this)
        CurrentDialog = nullptr;
}

// The classic box has no radio buttons and leaves the previous value in place.
std::int32_t TTaskDialog::RadioButtonResult() const
{
    return d->FRadioButtonResult;
}
bool TTaskDialog::VerifyResult() const
{
    return d->FVerifyResult;
}
// This component's own copy; IsVista follows the shared flag, which another component may have
// changed since.
bool TTaskDialog::TestNonVista() const
{
    return d->FTestNonVista;
}

void TTaskDialog::setTestNonVista(bool value)
{
    d->FTestNonVista = value;
    TestNonVistaFlag = value;
}

std::int32_t TTaskDialog::MinProgressBar() const
{
    return ProgressMin;
}
// Stored as given, without a check against the maximum.
void TTaskDialog::setMinProgressBar(std::int32_t value)
{
    ProgressMin = value;
}
std::int32_t TTaskDialog::MaxProgressBar() const
{
    return ProgressMax;
}
void TTaskDialog::setMaxProgressBar(std::int32_t value)
{
    ProgressMax = value;
}

void TTaskDialog::AddCustombutton(const std::string &Caption)
{
    appendButton(d->CustomButtons, d->CustomButtonCount, d->CustomCaptions, FirstCustomButton,
        ConvertCaptionLineBreaks(Caption));
}

// The caption is taken as it is: no escape is converted, unlike in AddCustombutton.
void TTaskDialog::AddRadiobutton(const std::string &Caption)
{
    appendButton(d->RadioButtons, d->RadioButtonCount, d->RadioCaptions, FirstRadioButton, Caption);
}

// Replaces the list and keeps the numbers the caller chose; numbering from 100 applies to added
// buttons.
void TTaskDialog::AssignCustomButtons(const TTASKDIALOG_BUTTONS &Buttons)
{
    d->CustomButtons = Buttons;
    d->CustomButtonCount = static_cast<std::int32_t>(Buttons.size());
}

void TTaskDialog::AssignRadioButtons(const TTASKDIALOG_BUTTONS &Buttons)
{
    d->RadioButtons = Buttons;
    d->RadioButtonCount = static_cast<std::int32_t>(Buttons.size());
}

void TTaskDialog::ClearCommonButtons()
{
    CommonButtons = {};
}

void TTaskDialog::ClearCustomButtons()
{
    d->CustomButtons.clear();
    d->CustomButtonCount = 0;
}

void TTaskDialog::ClearRadioButtons()
{
    d->RadioButtons.clear();
    d->RadioButtonCount = 0;
}

// ParentWindow, EmulateVistaOnNonVista, UseOldDialogStyle and the test flag keep their values.
void TTaskDialog::ClearAll()
{
    ClearCommonButtons();
    ClearCustomButtons();
    ClearRadioButtons();
    Title.clear();
    Instruction.clear();
    Content.clear();
    Expandedtext.clear();
    Verificationtext.clear();
    Footer.clear();
    ExpandControlText.clear();
    CollapseControlText.clear();
    Icon = 0;
    Footericon = 0;
    d->FVerifyResult = false;
    Helpcontext = 0;
    Options = TOptions { TOption::doHyperlinks };
    OnDialogProgress = nullptr;
    DefaultButton = -1;
    DefaultRadioButton = -1;
    d->ProgressState = TTaskDialogProgressState::psNormal;
    ProgressMin = 0;
    ProgressMax = 100;
    d->FRadioButtonResult = -1;
}

void TTaskDialog::ClickButton(std::int32_t Number)
{
    if (d->RunningForm)
        d->RunningForm->emulclickbutton(Number);
    else if (IsVista() && d->DialogWindow != 0)
        tdplatform::current().sendMessage(d->DialogWindow, TDM_CLICK_BUTTON, static_cast<std::uintptr_t>(Number), 0);
    // A native dialog gets no further messages from here after one click; an emulated one is still
    // reached through RunningForm.
    d->DialogWindow = 0;
}

void TTaskDialog::EnableButton(std::int32_t Number, bool Enable)
{
    if (d->RunningForm)
        d->RunningForm->emulenablebutton(Number, Enable);
    else if (IsVista() && d->DialogWindow != 0)
        tdplatform::current().sendMessage(
            d->DialogWindow, TDM_ENABLE_BUTTON, static_cast<std::uintptr_t>(Number), Enable ? 1 : 0);
}

std::int32_t TTaskDialog::Execute()
{
    // A dialog of this component is already on screen and this call comes
    // from inside its run (a timer, a click on another window). Running a
    // second one would take over the running dialog's form link and button
    // lists, so it is refused before anything of the component is touched.
    if (d->Executing) {
        // The path is worked out anew, because asking the system may itself throw.
        try {
            return TTaskDialogPrivate::failureResult(d->choosePath().path);
        } catch (...) {
            return -1;
        }
    }
    d->Executing = true;
    if (ParentWindow == 0)
        ParentWindow = tdplatform::current().applicationWindow();
    // Another component may have been created or run since the constructor set this.
    CurrentDialog = this;
    ProgressPosition = 0;
    // The fields themselves are rewritten, so they hold CR LF after the run. Title and Footer are
    // not converted.
    ConvertLineBreaks(Instruction);
    ConvertLineBreaks(Content);
    ConvertLineBreaks(Expandedtext);
    std::int32_t result;
    try {
        result = d->DoExecute();
    } catch (...) {
        // Every path catches its own failures; this only keeps the promise
        // that Execute answers with a number.
        result = -1;
    }
    // Reached after a failure too, since the handler above ends in a plain result.
    ClearRadioButtons();
    ClearCommonButtons();
    ClearCustomButtons();
    d->Executing = false;
    return result;
}

// ---------------------------------------------------------------------------
// TTaskDialogPrivate

TTaskDialogPrivate::TChoice TTaskDialogPrivate::choosePath() const
{
    auto &platform = tdplatform::current();
    // The order decides: this setting wins before the system is asked anything.
    if (q.UseOldDialogStyle)
        return { TPath::OldStyle };
    const bool vista = IsVista();
    if (!vista && !q.EmulateVistaOnNonVista)
        return { TPath::OldStyle };
    const std::uintptr_t module = platform.loadLibrary("comctl32.dll");
    // Without the library even a dialog that could be emulated falls back to the classic box.
    if (module < tdplatform::FirstValidModule)
        return { TPath::OldStyle };
    void *service = platform.getProcAddress(module, "TaskDialogIndirect");
    if (!service && vista && !q.EmulateVistaOnNonVista)
        return { TPath::OldStyle };
    // Emulation is allowed by now. A Vista system lacking the service comes here, as does one that
    // TestNonVista declares older.
    if (!vista || !service)
        return { TPath::Emulated };
    return { TPath::Native, reinterpret_cast<TTaskDialogIndirectProc>(service) };
}

std::int32_t TTaskDialogPrivate::failureResult(TPath path)
{
    switch (path) {
    case TPath::Native:
        return -1;
    case TPath::Emulated:
        return 0;
    case TPath::OldStyle:
        break;
    }
    // The classic message box answers 0 when it cannot be shown.
    return 0;
}

std::int32_t TTaskDialogPrivate::DoExecute()
{
    const TChoice choice = choosePath();
    switch (choice.path) {
    case TPath::OldStyle:
        return RunOldStyle();
    case TPath::Emulated:
        return RunEmulated();
    case TPath::Native:
        break;
    }
    // The service is not null here: choosePath answers Native just when it found an address.
    return DoExecuteNative(choice.service);
}

std::int32_t TTaskDialogPrivate::RunOldStyle()
{
    // The box needs a button to close it, so an empty set becomes OK; the field stays empty.
    const TMsgDlgButtons buttons = q.CommonButtons.empty() ? TMsgDlgButtons { TMsgDlgBtn::mbOK } : q.CommonButtons;
    return tdplatform::current().messageDialog(
        OldStyleMessageText(q.Instruction, q.Content), IconToDlgType(q.Icon), buttons, q.Helpcontext);
}

std::int32_t TTaskDialogPrivate::RunEmulated()
{
    // Declared outside the try so that the handler still holds the form.
    std::unique_ptr<TEmulatedFormLink> form;
    try {
        form = tdplatform::current().createEmulatedForm(q);
        DialogWindow = form->buttonPanelWindow();
        // Set before the dialog runs, because ClickButton and EnableButton called from inside the
        // run depend on it.
        RunningForm = form.get();

        TEmulatedHandOver fields;
        fields.dialog = &q;
        fields.Title = q.Title;
        fields.Instruction = q.Instruction;
        fields.Content = q.Content;
        fields.Expandedtext = q.Expandedtext;
        fields.Icon = q.Icon;
        fields.Footer = q.Footer;
        fields.Footericon = q.Footericon;
        fields.ExpandControlText = q.ExpandControlText;
        fields.CollapseControlText = q.CollapseControlText;
        fields.CommonButtons = q.CommonButtons;
        fields.DefaultButton = q.DefaultButton;
        fields.Verificationtext = q.Verificationtext;
        fields.OnDialogProgress = q.OnDialogProgress;
        fields.MinProgressBar = ProgressMin;
        fields.MaxProgressBar = ProgressMax;
        fields.radiobuttons = toEmulButtons(RadioButtons, RadioButtonCount);
        // Counted from the converted list, which toEmulButtons may have cut.
        fields.radiocount = static_cast<std::int32_t>(fields.radiobuttons.size());
        fields.DefaultRadioButton = q.DefaultRadioButton;
        fields.custombuttons = toEmulButtons(CustomButtons, CustomButtonCount);
        fields.customcount = static_cast<std::int32_t>(fields.custombuttons.size());
        fields.Options = q.Options;
        form->handOver(fields);

        const std::int32_t result = form->rundialog();
        // The form holds these answers, so they are read before it is destroyed.
        FVerifyResult = form->verifyResult();
        FRadioButtonResult = form->radioButtonResult();
        RunningForm = nullptr;
        form.reset();
        return result;
    } catch (...) {
        RunningForm = nullptr;
        // The failed form moves to FailedForms and so outlives this call.
        if (form)
            FailedForms.push_back(std::move(form));
        return 0;
    }
}

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "VennabyTaskDialog/taskdialog.h"

#include "decs/emulbuttons.h"
#include "decs/platform.h"
#include "nativerecords.h"
#include "taskdialog_p.h"
#include "textslots.h"

#include <algorithm>
#include <cstring>
#include <utility>

using namespace taskdialogunit;

namespace {

constexpr std::uint32_t OsVersionInfoSize = sizeof(TOSVersionInfoA); // 148
constexpr std::uint32_t FirstVistaMajorVersion = 6;

// Appends a button whose caption goes into a new slot of store. Slots of a
// deque stay where they are, so the earlier entries' pointers stay good; a
// list that was emptied starts the store again from its first slot.
void appendButton(TTASKDIALOG_BUTTONS &list, std::int32_t &count, std::deque<TCaptionSlot> &store,
    std::int32_t firstNumber, const std::string &caption)
{
    const auto n = static_cast<std::size_t>(count) + 1;
    list.resize(n);
    store.resize(n);
    TCaptionSlot &slot = store[n - 1];
    CopyToSlot(tdplatform::current().toUtf16(caption), slot.data(), slot.size());
    list[n - 1].nButtonID = firstNumber - 1 + static_cast<std::int32_t>(n);
    list[n - 1].pszButtonText = slot.data();
    count = static_cast<std::int32_t>(n);
}

// The emulated form's copy of a button list: numbers and 8-bit captions.
TEmulDialog_Buttons toEmulButtons(const TTASKDIALOG_BUTTONS &list, std::int32_t count)
{
    auto &platform = tdplatform::current();
    const auto n = static_cast<std::size_t>(std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(list.size())));
    TEmulDialog_Buttons out(n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i].id = list[i].nButtonID;
        const char16_t *wide = list[i].pszButtonText;
        std::string text = wide ? platform.fromUtf16(std::u16string_view(wide)) : std::string();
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
    if (owner_)
        owner_->insertComponent(this);
}

TComponent::~TComponent()
{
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

void TComponent::removeComponent(TComponent *c)
{
    components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
}

// ---------------------------------------------------------------------------
// Escapes

// Both conversions read the text once into a new one; the rules are those of
// an in-place walk that looks back at the character it last kept.
void ConvertLineBreaks(std::string &Text)
{
    std::string out;
    out.reserve(Text.size());
    std::size_t j = 0;
    while (j < Text.size()) {
        if (Text[j] == '\\' && j + 1 < Text.size() && (Text[j + 1] == 'n' || Text[j + 1] == 'N')) {
            if (!out.empty() && out.back() == '\\') {
                // A doubled backslash: the earlier one goes and this one
                // stays, followed by the letter as plain text.
                ++j;
                continue;
            }
            out += "\r\n";
            j += 2;
        } else {
            out += Text[j++];
        }
    }
    Text = std::move(out);
}

std::string ConvertCaptionLineBreaks(std::string Caption)
{
    // A backslash at the very end stays.
    std::string out;
    out.reserve(Caption.size());
    std::size_t j = 0;
    while (j < Caption.size()) {
        if (Caption[j] == '\\' && j + 1 < Caption.size() && Caption[j + 1] == 'n'
            && (out.empty() || out.back() != '\\')) {
            out += '\n';
            j += 2;
        } else {
            out += Caption[j++];
        }
    }
    return out;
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

bool IsVista()
{
    TOSVersionInfoA info;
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
    setTestNonVista(false);
    CurrentDialog = this;
    ProgressMin = 0;
    ProgressMax = 100;
}

TTaskDialog::~TTaskDialog()
{
    *d->Alive = false;
    // A page that this component's window shows is no longer shown when the
    // window closes now.
    if (const auto shown = d->Shown; shown && shown->runner == this && shown->page != this && *shown->pageAlive)
        TTaskDialogPrivate::get(*shown->page).endPage();
    // A dialog still on screen is ended as a cancel: the emulated form is
    // told, the native one gets a click on Cancel.
    if (d->RunningForm)
        d->RunningForm->componentGone();
    else if (d->Executing && d->DialogWindow != 0 && IsVista())
        tdplatform::current().sendMessage(
            d->DialogWindow, TDM_CLICK_BUTTON, static_cast<std::uintptr_t>(GoneResult), 0);
    // A form that Open showed may be inside one of its own events (the
    // host's progress or link handler deleting the component): it goes when
    // it is safe to.
    if (d->OpenForm)
        d->OpenForm.release()->dispose();
    ClearCustomButtons();
    ClearRadioButtons();
    CommonButtons = {};
    // The callback must never reach a component that is gone.
    if (CurrentDialog == this)
        CurrentDialog = nullptr;
}

std::int32_t TTaskDialog::RadioButtonResult() const
{
    return d->FRadioButtonResult;
}
bool TTaskDialog::VerifyResult() const
{
    return d->FVerifyResult;
}
bool TTaskDialog::TimedOut() const
{
    return d->FTimedOut;
}

void TTaskDialog::ForgetAnswer(const std::string &Key)
{
    // The empty key stands for every answer in the platform's call.
    if (!Key.empty())
        tdplatform::current().forgetAnswers(Key);
}

void TTaskDialog::ForgetAllAnswers()
{
    tdplatform::current().forgetAnswers({});
}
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

void TTaskDialog::AddRadiobutton(const std::string &Caption)
{
    appendButton(d->RadioButtons, d->RadioButtonCount, d->RadioCaptions, FirstRadioButton, Caption);
}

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
    TimeoutSeconds = 0;
    OnHyperlinkClick = nullptr;
    MainIconName.clear();
    FooterIconName.clear();
    DontAskAgainKey.clear();
    d->FTimedOut = false;
    d->ProgressState = TTaskDialogProgressState::psNormal;
    ProgressMin = 0;
    ProgressMax = 100;
    d->FRadioButtonResult = -1;
}

// A host's worker thread may call these when its work is done. The dialog
// and the component's record of it belong to the GUI thread, so the call is
// made there; a component gone by the time it runs is left alone.
void TTaskDialog::ClickButton(std::int32_t Number)
{
    tdplatform::current().runOnGuiThread([this, alive = d->Alive, Number] {
        if (*alive)
            d->clickButton(Number);
    });
}

void TTaskDialog::EnableButton(std::int32_t Number, bool Enable)
{
    tdplatform::current().runOnGuiThread([this, alive = d->Alive, Number, Enable] {
        if (*alive)
            d->enableButton(Number, Enable);
    });
}

void TTaskDialog::SetElementText(TTaskDialogElement Element, const std::string &Text)
{
    std::string text = Text;
    // A shown dialog took its texts converted (all but the footer, which
    // Execute leaves as written); one that is not shown yet converts them
    // when Execute starts.
    if (d->Executing && Element != TTaskDialogElement::Footer) {
        ConvertLineBreaks(text);
        d->ConvertedTexts[static_cast<std::size_t>(Element)] = text;
    }
    d->elementMember(Element) = text;
    if (d->Executing)
        d->setElementText(Element, text);
}

void TTaskDialog::SetMarqueeProgressBar(bool Busy)
{
    if (Busy) {
        Options += TOption::doMarqueeProgressBar;
    } else if (Options.contains(TOption::doMarqueeProgressBar)) {
        // The bar stays, showing the position.
        Options -= TOption::doMarqueeProgressBar;
        Options += TOption::doProgressBar;
    }
    if (!d->Executing)
        return;
    if (d->RunningForm) {
        d->RunningForm->setmarquee(Busy);
        return;
    }
    d->setNativeMarquee(Busy);
}

void TTaskDialog::Navigate(TTaskDialog &Page)
{
    d->navigate(Page);
}

std::int32_t TTaskDialog::Execute()
{
    if (const auto answered = d->beginRun())
        return *answered;
    const std::shared_ptr<bool> alive = d->Alive;
    std::int32_t result;
    try {
        result = d->DoExecute();
    } catch (...) {
        // Every path catches its own failures; this only keeps the promise
        // that Execute answers with a number.
        result = -1;
    }
    if (!*alive)
        return GoneResult;
    return d->endRun(result);
}

void TTaskDialog::Open(std::function<void(std::int32_t Result)> OnClosed)
{
    const auto report = [OnClosed](std::int32_t result) {
        if (!OnClosed)
            return;
        // Mostly called from the event loop, which nothing may throw through:
        // the error goes to the application's handler, as a failing progress
        // or button handler's does.
        try {
            OnClosed(result);
        } catch (...) {
            tdplatform::current().handleException(std::current_exception());
        }
    };
    if (const auto answered = d->beginRun()) {
        // Never from inside Open: the host's code after Open runs first.
        tdplatform::current().postToGuiThread([report, result = *answered] { report(result); });
        return;
    }
    const std::shared_ptr<bool> alive = d->Alive;
    bool emulated = false;
    try {
        emulated = d->choosePath().path == TTaskDialogPrivate::TPath::Emulated;
    } catch (...) {
        // DoExecute meets the same failure and answers for it.
    }
    if (emulated && d->openEmulated(report))
        return;
    // The native dialog and the classic box block by nature.
    std::int32_t result;
    try {
        result = d->DoExecute();
    } catch (...) {
        result = -1;
    }
    if (!*alive) {
        report(GoneResult);
        return;
    }
    report(d->endRun(result));
}

// ---------------------------------------------------------------------------
// TTaskDialogPrivate

TTaskDialogPrivate::TChoice TTaskDialogPrivate::choosePath() const
{
    auto &platform = tdplatform::current();
    if (q.UseOldDialogStyle)
        return { TPath::OldStyle };
    const bool vista = IsVista();
    if (!vista && !q.EmulateVistaOnNonVista)
        return { TPath::OldStyle };
    const std::uintptr_t module = platform.loadLibrary("comctl32.dll");
    if (module < tdplatform::FirstValidModule)
        return { TPath::OldStyle };
    void *service = platform.getProcAddress(module, "TaskDialogIndirect");
    if (!service && vista && !q.EmulateVistaOnNonVista)
        return { TPath::OldStyle };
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

void TTaskDialogPrivate::clickButton(std::int32_t number)
{
    // The press runs the host's handlers before it returns (OnButtonClick,
    // and OnClosed of a dialog that Open showed), and any of them may free
    // the component.
    const std::shared_ptr<bool> alive = Alive;
    if (RunningForm)
        RunningForm->emulclickbutton(number);
    else if (IsVista() && DialogWindow != 0)
        tdplatform::current().sendMessage(DialogWindow, TDM_CLICK_BUTTON, static_cast<std::uintptr_t>(number), 0);
    if (*alive)
        DialogWindow = 0;
}

void TTaskDialogPrivate::navigate(TTaskDialog &page)
{
    const std::shared_ptr<TShownWindow> shown = Shown;
    if (!shown || (shown->form == nullptr && DialogWindow == 0))
        return;
    TTaskDialogPrivate &next = get(page);
    // A component that shows a dialog of its own cannot also be a page of
    // this one; the runner and the page on screen can be shown again.
    if (next.Executing && next.Shown != shown)
        return;
    const TWindowHandle window = DialogWindow;

    // The page being left keeps what the user chose on it.
    if (shown->page && *shown->pageAlive) {
        TTaskDialogPrivate &left = get(*shown->page);
        if (shown->form) {
            left.FVerifyResult = shown->form->verifyResult();
            left.FRadioButtonResult = shown->form->radioButtonResult();
        }
        left.ResultsRead = true;
        if (shown->page != shown->runner && shown->page != &page)
            left.endPage();
    }

    if (&page != shown->runner) {
        next.Executing = true;
        next.Shown = shown;
        next.FTimedOut = false;
        next.ResultsRead = false;
        next.HostContent = false;
    }
    // The runner's texts were converted when it started; a page's are
    // converted on the way to the window, on every visit alike.
    const TTexts texts = &page == shown->runner ? TTexts::AsHeld : TTexts::ConvertedCopies;
    next.RunningForm = shown->form;
    next.DialogWindow = window;
    shown->page = &page;
    shown->pageAlive = next.Alive;
    CurrentDialog = &page;
    ++NavigationCount;

    if (!shown->form) {
        if (!IsVista())
            return;
        const void *config = nullptr;
        shown->nativePages.push_back(next.nativePage(config, texts));
        tdplatform::current().sendMessage(window, TDM_NAVIGATE_PAGE, 0, reinterpret_cast<std::intptr_t>(config));
        return;
    }
    TEmulatedFormLink *form = shown->form;
    // The page's layout lets the event loop run, where the host may free the page.
    const std::shared_ptr<bool> pageAlive = next.Alive;
    try {
        form->navigate(next.handOver(texts));
        if (*pageAlive)
            next.DialogWindow = form->buttonPanelWindow();
    } catch (...) {
        // A page that cannot be laid out ends the dialog as a cancel. The
        // report comes last: its message box runs an event loop, where the
        // host may free the component and its form with it.
        const std::exception_ptr error = std::current_exception();
        form->componentGone();
        tdplatform::current().handleException(error);
    }
}

void TTaskDialogPrivate::endPage()
{
    Executing = false;
    RunningForm = nullptr;
    DialogWindow = 0;
    Shown.reset();
}

std::string &TTaskDialogPrivate::elementMember(TTaskDialogElement element)
{
    return const_cast<std::string &>(std::as_const(*this).elementMember(element));
}

const std::string &TTaskDialogPrivate::elementMember(TTaskDialogElement element) const
{
    switch (element) {
    case TTaskDialogElement::Instruction:
        return q.Instruction;
    case TTaskDialogElement::Expandedtext:
        return q.Expandedtext;
    case TTaskDialogElement::Footer:
        return q.Footer;
    case TTaskDialogElement::Content:
        break;
    }
    return q.Content;
}

void TTaskDialogPrivate::convertInPlace(TTaskDialogElement element)
{
    std::string &member = elementMember(element);
    std::optional<std::string> &converted = ConvertedTexts[static_cast<std::size_t>(element)];
    if (converted && *converted == member)
        return;
    ConvertLineBreaks(member);
    converted = member;
}

std::string TTaskDialogPrivate::convertedCopy(TTaskDialogElement element) const
{
    const std::string &member = elementMember(element);
    const std::optional<std::string> &converted = ConvertedTexts[static_cast<std::size_t>(element)];
    if (converted && *converted == member)
        return member;
    std::string text = member;
    ConvertLineBreaks(text);
    return text;
}

void TTaskDialogPrivate::setElementText(TTaskDialogElement element, const std::string &text)
{
    if (RunningForm) {
        RunningForm->setElementText(element, text);
        return;
    }
    if (DialogWindow == 0 || !IsVista())
        return;
    std::uintptr_t native = TDE_CONTENT;
    switch (element) {
    case TTaskDialogElement::Instruction:
        native = TDE_MAIN_INSTRUCTION;
        break;
    case TTaskDialogElement::Expandedtext:
        native = TDE_EXPANDED_INFORMATION;
        break;
    case TTaskDialogElement::Footer:
        native = TDE_FOOTER;
        break;
    case TTaskDialogElement::Content:
        break;
    }
    if (element == TTaskDialogElement::Content)
        HostContent = true;
    std::u16string &stored = ElementTexts[static_cast<std::size_t>(element)];
    stored = tdplatform::current().toUtf16(text);
    tdplatform::current().sendMessage(
        DialogWindow, TDM_SET_ELEMENT_TEXT, native, reinterpret_cast<std::intptr_t>(stored.c_str()));
}

void TTaskDialogPrivate::enableButton(std::int32_t number, bool enable)
{
    if (RunningForm)
        RunningForm->emulenablebutton(number, enable);
    else if (IsVista() && DialogWindow != 0)
        tdplatform::current().sendMessage(
            DialogWindow, TDM_ENABLE_BUTTON, static_cast<std::uintptr_t>(number), enable ? 1 : 0);
}

std::optional<tdplatform::TRememberedAnswer> TTaskDialogPrivate::rememberedAnswer() const
{
    if (q.DontAskAgainKey.empty())
        return std::nullopt;
    std::optional<tdplatform::TRememberedAnswer> answer;
    TPath path = TPath::OldStyle;
    try {
        answer = tdplatform::current().rememberedAnswer(q.DontAskAgainKey);
        if (answer)
            path = choosePath().path;
    } catch (...) {
        // A store that cannot be read remembers nothing: the dialog is shown.
        return std::nullopt;
    }
    // An answer that this dialog could not give (another dialog's under the
    // same key, or a settings file edited by hand) is no answer to it.
    if (!answer || !canEndWith(path, answer->button) || !canSelect(answer->radioButton))
        return std::nullopt;
    return answer;
}

bool TTaskDialogPrivate::canEndWith(TPath path, std::int32_t button) const
{
    // A cancel is never remembered, and no button that ends a dialog is numbered 0 or below.
    if (button <= 0 || button == ResultCancel)
        return false;
    const auto isCommon = [button](TMsgDlgButtons buttons, TMsgDlgButtons notClosing) {
        for (std::size_t b = 0; b < CommonButtonIds.size(); ++b) {
            const auto member = static_cast<TMsgDlgBtn>(b);
            if (buttons.contains(member) && !notClosing.contains(member) && CommonButtonIds[b] == button)
                return true;
        }
        return false;
    };
    // The classic box shows the common buttons alone, OK where there are
    // none, and its Help leaves it open.
    if (path == TPath::OldStyle)
        return isCommon(q.CommonButtons.empty() ? TMsgDlgButtons { TMsgDlgBtn::mbOK } : q.CommonButtons,
            TMsgDlgButtons { TMsgDlgBtn::mbHelp });
    // The native dialog answers -1 for the number that Yes to all and Help share.
    if (path == TPath::Native && button == ResultYesToAll)
        return false;
    const auto customs
        = std::min(static_cast<std::size_t>(std::max<std::int32_t>(CustomButtonCount, 0)), CustomButtons.size());
    if (q.CommonButtons.empty() && customs == 0)
        return button == ResultOK;
    if (isCommon(q.CommonButtons, {}))
        return true;
    for (std::size_t i = 0; i < customs; ++i)
        if (CustomButtons[i].nButtonID == button)
            return true;
    return false;
}

bool TTaskDialogPrivate::canSelect(std::int32_t radioButton) const
{
    const auto radios
        = std::min(static_cast<std::size_t>(std::max<std::int32_t>(RadioButtonCount, 0)), RadioButtons.size());
    const auto isOurs = [this, radios](std::int32_t number) {
        for (std::size_t i = 0; i < radios; ++i)
            if (RadioButtons[i].nButtonID == number)
                return true;
        return false;
    };
    if (radioButton == 0 || radioButton == -1) {
        // No radio button selected. A dialog with radio buttons selects the
        // first at the start unless its DefaultRadioButton names one of 200
        // or more that it does not have; only then may it close without one.
        return radios == 0 || (q.DefaultRadioButton >= FirstRadioButton && !isOurs(q.DefaultRadioButton));
    }
    return isOurs(radioButton);
}

void TTaskDialogPrivate::setAnsweredPage(const TShownWindow &shown)
{
    // A page freed meanwhile remembers nothing, nor does this component in its stead.
    AnsweredPage = shown.page;
    AnsweredPageAlive = shown.pageAlive;
}

void TTaskDialogPrivate::rememberAnswer(std::int32_t result) const
{
    // Only a choice the user made counts: a cancel, a dialog that could not
    // be shown, a countdown that ran out and a box that only a previous
    // dialog ticked are not answers to remember.
    if (q.DontAskAgainKey.empty() || !ResultsRead || !FVerifyResult || FTimedOut || result <= 0
        || result == ResultCancel)
        return;
    try {
        tdplatform::current().rememberAnswer(q.DontAskAgainKey, { result, FRadioButtonResult });
    } catch (...) {
        // Not remembered: the user is asked again next time.
    }
}

std::int32_t TTaskDialogPrivate::refusedResult() const
{
    try {
        return failureResult(choosePath().path);
    } catch (...) {
        return -1;
    }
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
    return DoExecuteNative(choice.service);
}

std::int32_t TTaskDialogPrivate::RunOldStyle()
{
    const TMsgDlgButtons buttons = q.CommonButtons.empty() ? TMsgDlgButtons { TMsgDlgBtn::mbOK } : q.CommonButtons;
    const std::string text = OldStyleMessageText(q.Instruction, q.Content);
    if (q.TimeoutSeconds <= 0)
        return tdplatform::current().messageDialog(text, IconToDlgType(q.Icon), buttons, q.Helpcontext);
    // The classic box closes by its own default button: it is given no other.
    const tdplatform::TMessageDialogAnswer answer = tdplatform::current().timedMessageDialog(
        text, IconToDlgType(q.Icon), buttons, q.Helpcontext, q.TimeoutSeconds);
    FTimedOut = answer.timedOut;
    return answer.button;
}

std::optional<std::int32_t> TTaskDialogPrivate::beginRun()
{
    // A dialog of this component is already on screen and this call comes
    // from inside its run (a timer, a click on another window). Running a
    // second one would take over the running dialog's form link and button
    // lists, so it is refused before anything of the component is touched.
    if (Executing)
        return refusedResult();
    FTimedOut = false;
    AnsweredPage = nullptr;
    AnsweredPageAlive.reset();
    if (const auto answer = rememberedAnswer()) {
        // The user asked not to be asked again: the dialog answers as it did
        // then, and leaves the component as a shown one would.
        FVerifyResult = true;
        FRadioButtonResult = answer->radioButton;
        q.ClearRadioButtons();
        q.ClearCommonButtons();
        q.ClearCustomButtons();
        return answer->button;
    }
    Executing = true;
    if (q.ParentWindow == 0)
        q.ParentWindow = tdplatform::current().applicationWindow();
    CurrentDialog = &q;
    ProgressPosition = 0;
    convertInPlace(TTaskDialogElement::Instruction);
    convertInPlace(TTaskDialogElement::Content);
    convertInPlace(TTaskDialogElement::Expandedtext);
    ResultsRead = false;
    HostContent = false;
    return std::nullopt;
}

std::int32_t TTaskDialogPrivate::endRun(std::int32_t result)
{
    // The answer was given on the page the window closed on.
    if (!AnsweredPage)
        rememberAnswer(result);
    else if (*AnsweredPageAlive)
        get(*AnsweredPage).rememberAnswer(result);
    AnsweredPage = nullptr;
    AnsweredPageAlive.reset();
    q.ClearRadioButtons();
    q.ClearCommonButtons();
    q.ClearCustomButtons();
    Executing = false;
    return result;
}

bool TTaskDialogPrivate::openEmulated(const std::function<void(std::int32_t)> &onClosed)
{
    const std::shared_ptr<bool> alive = Alive;
    const auto failed = [this, &onClosed] {
        RunningForm = nullptr;
        DialogWindow = 0;
        const std::int32_t result = endRun(0);
        tdplatform::current().postToGuiThread([onClosed, result] { onClosed(result); });
    };
    try {
        OpenForm = makeEmulatedForm();
    } catch (...) {
        keepFailedForm(std::move(OpenForm));
        failed();
        return true;
    }
    try {
        const bool opened = OpenForm->opendialog([this, alive, onClosed](std::int32_t result) {
            if (!*alive) {
                onClosed(GoneResult);
                return;
            }
            readEmulatedResults(*OpenForm);
            // The form is still inside its own signal: it goes when it is safe to.
            OpenForm.release()->dispose();
            onClosed(endRun(result));
        });
        if (!opened) {
            RunningForm = nullptr;
            DialogWindow = 0;
            OpenForm.reset();
        }
        return opened;
    } catch (...) {
        if (!*alive)
            return true;
        keepFailedForm(std::move(OpenForm));
        failed();
        return true;
    }
}

std::unique_ptr<TEmulatedFormLink> TTaskDialogPrivate::makeEmulatedForm()
{
    std::unique_ptr<TEmulatedFormLink> form = tdplatform::current().createEmulatedForm(q);
    DialogWindow = form->buttonPanelWindow();
    RunningForm = form.get();

    Shown = std::make_shared<TShownWindow>(TShownWindow { &q, &q, Alive, form.get(), {} });
    form->handOver(handOver(TTexts::AsHeld));
    return form;
}

TEmulatedHandOver TTaskDialogPrivate::handOver(TTexts texts)
{
    const TEmulDialog_Buttons radios = toEmulButtons(RadioButtons, RadioButtonCount);
    const TEmulDialog_Buttons customs = toEmulButtons(CustomButtons, CustomButtonCount);
    const auto text = [this, texts](TTaskDialogElement element) {
        return texts == TTexts::AsHeld ? elementMember(element) : convertedCopy(element);
    };
    return { .dialog = &q,
        .Title = q.Title,
        .Instruction = text(TTaskDialogElement::Instruction),
        .Content = text(TTaskDialogElement::Content),
        .Expandedtext = text(TTaskDialogElement::Expandedtext),
        .Icon = q.Icon,
        .Footer = q.Footer,
        .Footericon = q.Footericon,
        .ExpandControlText = q.ExpandControlText,
        .CollapseControlText = q.CollapseControlText,
        .CommonButtons = q.CommonButtons,
        .DefaultButton = q.DefaultButton,
        .Verificationtext = q.Verificationtext,
        .OnDialogProgress = q.OnDialogProgress,
        .MinProgressBar = ProgressMin,
        .MaxProgressBar = ProgressMax,
        .radiobuttons = radios,
        .radiocount = static_cast<std::int32_t>(radios.size()),
        .DefaultRadioButton = q.DefaultRadioButton,
        .custombuttons = customs,
        .customcount = static_cast<std::int32_t>(customs.size()),
        .Options = q.Options,
        .TimeoutSeconds = q.TimeoutSeconds,
        .OnHyperlinkClick = q.OnHyperlinkClick,
        .MainIconName = q.MainIconName,
        .FooterIconName = q.FooterIconName,
        .OnButtonClick = q.OnButtonClick };
}

void TTaskDialogPrivate::readEmulatedResults(const TEmulatedFormLink &form)
{
    const std::shared_ptr<TShownWindow> shown = std::exchange(Shown, nullptr);
    FTimedOut = form.timedOut();
    if (!shown || shown->page == &q) {
        FVerifyResult = form.verifyResult();
        FRadioButtonResult = form.radioButtonResult();
        ResultsRead = true;
    } else {
        // The window closed on another component's page: that component
        // gets its results and remembers the answer, and this one keeps
        // those of its own page.
        setAnsweredPage(*shown);
        if (*shown->pageAlive) {
            TTaskDialogPrivate &page = get(*shown->page);
            page.FVerifyResult = form.verifyResult();
            page.FRadioButtonResult = form.radioButtonResult();
            page.FTimedOut = form.timedOut();
            page.ResultsRead = true;
            page.endPage();
        }
    }
    RunningForm = nullptr;
    // No window stays known once the dialog is gone: a later ClickButton
    // must not reach whatever window takes over the handle.
    DialogWindow = 0;
}

void TTaskDialogPrivate::keepFailedForm(std::unique_ptr<TEmulatedFormLink> form)
{
    if (Shown && Shown->page != &q && *Shown->pageAlive)
        get(*Shown->page).endPage();
    Shown.reset();
    RunningForm = nullptr;
    DialogWindow = 0;
    if (form)
        FailedForms.push_back(std::move(form));
}

std::int32_t TTaskDialogPrivate::RunEmulated()
{
    const std::shared_ptr<bool> alive = Alive;
    std::unique_ptr<TEmulatedFormLink> form;
    try {
        form = makeEmulatedForm();
        const std::int32_t result = form->rundialog();
        if (!*alive)
            return GoneResult; // the form goes with this frame
        readEmulatedResults(*form);
        form.reset();
        return result;
    } catch (...) {
        if (!*alive)
            return GoneResult;
        keepFailedForm(std::move(form));
        return 0;
    }
}

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The native path: the description mapped onto the task dialog service's
// record, the call, and the callback through which the service reports links,
// timer ticks and its construction.
#include "VennabyTaskDialog/taskdialog.h"
#include "decs/emulbuttons.h"
#include "decs/platform.h"
#include "nativerecords.h"
#include "taskdialog_p.h"
#include "textslots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace taskdialogunit;

namespace {

using TTextBuffer = std::array<char16_t, TextBufferUnits>;
using TShortBuffer = std::array<char16_t, ShortBufferUnits>;

// The silent kind of exception: it stops the call and is never shown.
class EAbort : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Set when the callback had to swallow an exception. Letting it unwind
// through the service's own frames is not safe, so the callback stops it and
// the call counts as failed once the service returns.
bool callbackFailed = false;

constexpr std::int32_t HelpButtonNumber = 10;

struct TOptionFlag {
    TOption option;
    std::int32_t flags;
};
constexpr std::array<TOptionFlag, OptionCount> OptionFlags = { {
    { TOption::doCommandLinks, TDF_USE_COMMAND_LINKS },
    { TOption::doProgressBar, TDF_SHOW_PROGRESS_BAR | TDF_CALLBACK_TIMER },
    { TOption::doHyperlinks, TDF_ENABLE_HYPERLINKS },
    { TOption::doPositionRelativeToWindow, TDF_POSITION_RELATIVE_TO_WINDOW },
    { TOption::doCanBeMinimized, TDF_CAN_BE_MINIMIZED },
    { TOption::doAllowEscape, TDF_ALLOW_DIALOG_CANCELLATION },
    { TOption::doOpenExpanded, TDF_EXPANDED_BY_DEFAULT },
    { TOption::doMarqueeProgressBar, TDF_SHOW_MARQUEE_PROGRESS_BAR | TDF_CALLBACK_TIMER },
} };
constexpr bool optionFlagsInOptionOrder()
{
    for (std::size_t i = 0; i < OptionFlags.size(); ++i)
        if (OptionFlags[i].option != static_cast<TOption>(i))
            return false;
    return true;
}
static_assert(optionFlagsInOptionOrder(), "one entry per option, in the options' order");

template <std::size_t N>
const char16_t *fill(std::array<char16_t, N> &buffer, tdplatform::Platform &platform, const std::string &text)
{
    CopyToSlot(platform.toUtf16(text), buffer.data(), buffer.size());
    return buffer.data();
}

// The progress range message packs both ends as 16-bit words (MAKELPARAM).
std::intptr_t rangeParam(std::int32_t low, std::int32_t high)
{
    const auto lo = static_cast<std::uint32_t>(static_cast<std::uint16_t>(low));
    const auto hi = static_cast<std::uint32_t>(static_cast<std::uint16_t>(high));
    return static_cast<std::intptr_t>(lo | (hi << 16));
}

void progressTick(TTaskDialog &dialog, TWindowHandle window)
{
    auto &platform = tdplatform::current();
    TTaskDialogPrivate &internals = TTaskDialogPrivate::get(dialog);
    const std::shared_ptr<bool> alive = internals.Alive;
    TTaskDialogProgressState state = internals.ProgressState;
    if (dialog.OnDialogProgress) {
        // A copy: the handler may delete the component, and with it the handler.
        const TUserCallback handler = dialog.OnDialogProgress;
        try {
            handler(&dialog, ProgressPosition, state);
        } catch (...) {
            // A failing handler must not take the dialog down; the bar is
            // still updated from the values as they are now.
        }
    }
    if (!*alive)
        return; // the component went; its destructor asked the dialog to close
    if (state != internals.ProgressState) {
        platform.sendMessage(window, TDM_SET_PROGRESS_BAR_STATE, ProgressBarState(state), 0);
        internals.ProgressState = state;
    }
    // A busy bar has no position, and the content stays the host's.
    if (dialog.Options.contains(TOption::doMarqueeProgressBar))
        return;

    if (ProgressPosition < ProgressMin)
        ProgressPosition = ProgressMin;
    if (ProgressPosition > ProgressMax)
        ProgressPosition = ProgressMax;

    // A content that the host set while the dialog runs says more than the percentage.
    if (!internals.HostContent && ProgressMax > ProgressMin && ProgressPosition >= ProgressMin
        && ProgressPosition <= ProgressMax) {
        // The span is computed in floating point: max - min may not fit 32 bits.
        const double span = static_cast<double>(ProgressMax) - static_cast<double>(ProgressMin);
        const auto percent = static_cast<long long>(std::trunc(ProgressPosition / span * 100.0));
        const std::u16string text = platform.toUtf16(std::to_string(percent) + "% done");
        platform.sendMessage(window, TDM_SET_ELEMENT_TEXT, TDE_CONTENT, reinterpret_cast<std::intptr_t>(text.c_str()));
    }

    platform.sendMessage(window, TDM_SET_PROGRESS_BAR_POS, static_cast<std::uintptr_t>(ProgressPosition), 0);
}

// The user clicked a link: the host's handler has it first, and the safe
// opener gets what the handler leaves.
void linkClicked(TTaskDialog &dialog, const std::string &target)
{
    if (dialog.OnHyperlinkClick) {
        // A copy, and the component's life checked afterwards: the handler
        // may delete the component, and with it the handler.
        const auto handler = dialog.OnHyperlinkClick;
        const std::shared_ptr<bool> alive = TTaskDialogPrivate::get(dialog).Alive;
        bool handled = true;
        try {
            handled = handler(target);
        } catch (...) {
            // A failing handler opens nothing, and must not take the dialog down.
        }
        if (handled || !*alive)
            return;
    }
    tdplatform::current().openTarget(target);
}

// A tick of the service's timer, as the countdown sees it: elapsed is the
// time since the dialog was created.
void countdownTick(TTaskDialog &dialog, TWindowHandle window, std::uintptr_t elapsed)
{
    TTaskDialogPrivate &internals = TTaskDialogPrivate::get(dialog);
    internals.CountdownTicked = true;
    if (!internals.CountdownRunning)
        return;
    const auto due = static_cast<std::uintptr_t>(std::max<std::int32_t>(dialog.TimeoutSeconds, 0)) * 1000u;
    if (elapsed < due)
        return;
    internals.CountdownRunning = false;
    internals.FTimedOut = true;
    tdplatform::current().sendMessage(
        window, TDM_CLICK_BUTTON, static_cast<std::uintptr_t>(internals.TimeoutButton), 0);
}

// The user touched the dialog (a radio button, the check box, the expand
// control, a link): the countdown stops. Notifications that the service
// sends while it builds the dialog, before its timer first ticks, are not the user's.
void dialogTouched(TTaskDialog &dialog)
{
    TTaskDialogPrivate &internals = TTaskDialogPrivate::get(dialog);
    if (internals.CountdownTicked)
        internals.CountdownRunning = false;
}

// One page of the native dialog: its description and every text and button
// list it points to, which live as long as the service may read them.
struct TNativePage {
    TTextBuffer titleText, instructionText, contentText, verificationText, expandedText, footerText;
    TShortBuffer expandControlText, collapseControlText;
    std::vector<TCaptionSlot> commonCaptions;
    TTASKDIALOG_BUTTONS buttons;
    std::vector<std::u16string> heldCaptions;
    TTASKDIALOG_BUTTONS radios;
    TTASKDIALOGCONFIG config;
};

// The host's OnButtonClick on a press of button: true when the dialog stays
// open (the host keeps it, or showed another page from the handler).
bool buttonHeld(TTaskDialog &dialog, std::int32_t button)
{
    // A component being destroyed closes its dialog with a press on Cancel,
    // which the service reports here: its handler is not asked about it.
    if (!dialog.OnButtonClick || !*TTaskDialogPrivate::get(dialog).Alive)
        return false;
    const auto handler = dialog.OnButtonClick;
    const std::uint32_t pages = NavigationCount;
    bool keep = false;
    try {
        keep = handler(button);
    } catch (...) {
        // The press goes on as if there were no handler.
    }
    return keep || pages != NavigationCount;
}

} // namespace

std::int32_t TaskDialogFlags(TOptions options)
{
    std::int32_t flags = 0;
    for (const auto &entry : OptionFlags)
        if (options.contains(entry.option))
            flags |= entry.flags;
    return flags;
}

std::uintptr_t ProgressBarState(TTaskDialogProgressState state)
{
    switch (state) {
    case TTaskDialogProgressState::psErrors:
        return PBST_ERROR;
    case TTaskDialogProgressState::psPaused:
        return PBST_PAUSED;
    case TTaskDialogProgressState::psNormal:
        break;
    }
    return PBST_NORMAL;
}

void HResultText(std::int32_t Code, std::string &Text)
{
    const char *name = "Unknown";
    if (Code == TD_E_FAIL)
        name = "E_FAIL";
    else if (Code == TD_E_OUTOFMEMORY)
        name = "E_OUTOFMEMORY";
    else if (Code == TD_E_INVALIDARG)
        name = "E_INVALIDARG";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s, 0x%X", name, static_cast<unsigned>(static_cast<std::uint32_t>(Code)));
    Text = buffer;
}

std::string NativeFailureMessage(std::int32_t Code)
{
    std::string name;
    HResultText(Code, name);
    return "Execution of TaskDialog caused the exception (" + name + ")";
}

std::shared_ptr<void> TTaskDialogPrivate::nativePage(const void *&described, TTexts texts)
{
    const auto text = [this, texts](TTaskDialogElement element) {
        return texts == TTexts::AsHeld ? elementMember(element) : convertedCopy(element);
    };
    auto &platform = tdplatform::current();
    auto page = std::make_shared<TNativePage>();
    TTASKDIALOGCONFIG &config = page->config;
    TTASKDIALOG_BUTTONS &buttons = page->buttons;
    TTASKDIALOG_BUTTONS &radios = page->radios;
    std::vector<TCaptionSlot> &commonCaptions = page->commonCaptions;
    std::vector<std::u16string> &heldCaptions = page->heldCaptions;
    config.cbSize = sizeof(TTASKDIALOGCONFIG);
    config.hwndParent = q.ParentWindow;
    // The service mirrors its dialog as the application's own windows are.
    config.dwFlags = TaskDialogFlags(q.Options) | (platform.rightToLeft() ? TDF_RTL_LAYOUT : 0);
    config.pszWindowTitle = fill(page->titleText, platform, q.Title);
    config.pszMainIcon = IntResource(q.Icon);
    config.pszMainInstruction = fill(page->instructionText, platform, text(TTaskDialogElement::Instruction));
    config.pszContent = fill(page->contentText, platform, text(TTaskDialogElement::Content));

    // Common buttons go in as buttons of their own, in set order, before the custom ones.
    for (int b = 0; b < MsgDlgBtnCount; ++b)
        if (q.CommonButtons.contains(static_cast<TMsgDlgBtn>(b)))
            commonCaptions.emplace_back();
    std::size_t slot = 0;
    for (int b = 0; b < MsgDlgBtnCount; ++b) {
        if (!q.CommonButtons.contains(static_cast<TMsgDlgBtn>(b)))
            continue;
        const auto index = static_cast<std::size_t>(b);
        TCaptionSlot &caption = commonCaptions[slot++];
        CopyToSlot(platform.toUtf16(CommonButtonCaptions[index]), caption.data(), caption.size());
        buttons.push_back({ CommonButtonIds[index], caption.data() });
    }
    // The dialog gets its own copies of the custom and radio buttons: the host
    // may destroy the component, and its caption stores, while it is up.
    const auto customCount
        = std::min(static_cast<std::size_t>(std::max<std::int32_t>(CustomButtonCount, 0)), CustomButtons.size());
    const auto radioCount
        = std::min(static_cast<std::size_t>(std::max<std::int32_t>(RadioButtonCount, 0)), RadioButtons.size());
    heldCaptions.reserve(customCount + radioCount); // no reallocation: the pointers below stay good
    const auto held = [&heldCaptions](const TTASKDIALOG_BUTTON &b) -> TTASKDIALOG_BUTTON {
        // Packed fields are read by value.
        const std::int32_t id = b.nButtonID;
        const char16_t *text = b.pszButtonText;
        if (!text)
            return { id, nullptr };
        heldCaptions.emplace_back(text);
        return { id, heldCaptions.back().c_str() };
    };
    for (std::size_t i = 0; i < customCount; ++i)
        buttons.push_back(held(CustomButtons[i]));
    config.cButtons = static_cast<std::uint32_t>(buttons.size());
    config.pButtons = buttons.empty() ? nullptr : buttons.data();
    if (q.DefaultButton != -1)
        config.nDefaultButton = q.DefaultButton;

    for (std::size_t i = 0; i < radioCount; ++i)
        radios.push_back(held(RadioButtons[i]));
    if (radioCount > 0) {
        config.cRadioButtons = static_cast<std::uint32_t>(radioCount);
        config.pRadioButtons = radios.data();
        if (q.DefaultRadioButton != -1)
            config.nDefaultRadioButton = q.DefaultRadioButton;
    }

    config.pszVerificationText = fill(page->verificationText, platform, q.Verificationtext);
    config.pszExpandedInformation = fill(page->expandedText, platform, text(TTaskDialogElement::Expandedtext));
    config.pszExpandedControlText = fill(page->expandControlText, platform, q.ExpandControlText);
    config.pszCollapsedControlText = fill(page->collapseControlText, platform, q.CollapseControlText);
    config.pszFooterIcon = IntResource(q.Footericon);
    config.pszFooter = fill(page->footerText, platform, q.Footer);
    config.pfCallback = CallbackProc;
    described = &config;
    return page;
}

std::int32_t TTaskDialogPrivate::DoExecuteNative(TTaskDialogIndirectProc taskDialogIndirect)
{
    const std::shared_ptr<bool> alive = Alive;

    const void *described = nullptr;
    const std::shared_ptr<void> page = nativePage(described, TTexts::AsHeld);
    TTASKDIALOGCONFIG &config = *static_cast<TTASKDIALOGCONFIG *>(const_cast<void *>(described));
    const TTASKDIALOG_BUTTONS &buttons = static_cast<const TNativePage *>(page.get())->buttons;
    Shown = std::make_shared<TShownWindow>(TShownWindow { &q, &q, Alive, nullptr, {} });

    // The countdown presses the default button: the one chosen, else the
    // service's own choice, its first button (OK when it has none).
    CountdownRunning = q.TimeoutSeconds > 0;
    CountdownTicked = false;
    CountdownOnlyTimer = false;
    if (CountdownRunning) {
        TimeoutButton = buttons.empty() ? ResultOK : buttons.front().nButtonID;
        for (const TTASKDIALOG_BUTTON &b : buttons)
            if (b.nButtonID == q.DefaultButton)
                TimeoutButton = q.DefaultButton;
        CountdownOnlyTimer = (config.dwFlags & TDF_CALLBACK_TIMER) == 0;
        config.dwFlags |= TDF_CALLBACK_TIMER;
    }

    std::int32_t result = -1;
    std::int32_t button = 0;
    std::int32_t radioButton = 0;
    std::int32_t verificationChecked = 0;
    const bool outerCallbackFailed = std::exchange(callbackFailed, false);
    bool succeeded = false;
    try {
        const std::int32_t hr = taskDialogIndirect(&config, &button, &radioButton, &verificationChecked);
        if (hr != TD_S_OK)
            throw EAbort(NativeFailureMessage(hr));
        if (callbackFailed)
            throw EAbort(NativeFailureMessage(TD_E_FAIL));
        succeeded = true;
        if (button != HelpButtonNumber)
            result = button;
    } catch (...) {
        // Nothing is shown: the result -1 is the whole report.
    }
    callbackFailed = outerCallbackFailed;
    if (!*alive)
        return GoneResult;
    DialogWindow = 0; // the dialog's window is gone with it
    CountdownRunning = false;
    CountdownOnlyTimer = false;

    const std::shared_ptr<TShownWindow> shown = std::exchange(Shown, nullptr);
    TTaskDialogPrivate *results = this;
    if (shown && shown->page != &q) {
        // The window closed on another component's page: that component gets
        // the results, and this one keeps those of its own page.
        results = *shown->pageAlive ? &get(*shown->page) : nullptr;
        if (results)
            results->endPage();
        setAnsweredPage(*shown);
    }
    // A failed call reports nothing, so the results of the last dialog stay.
    if (succeeded && results) {
        results->FVerifyResult = verificationChecked == 1;
        results->FRadioButtonResult = radioButton;
        results->ResultsRead = true;
    }
    return result;
}

void TTaskDialogPrivate::setNativeMarquee(bool busy)
{
    if (DialogWindow == 0 || !IsVista())
        return;
    // The service switches the bar's style; a busy bar then has to be set
    // moving, and a normal one gets its range and position back.
    auto &platform = tdplatform::current();
    platform.sendMessage(DialogWindow, TDM_SET_MARQUEE_PROGRESS_BAR, busy ? 1 : 0, 0);
    if (busy) {
        platform.sendMessage(DialogWindow, TDM_SET_PROGRESS_BAR_MARQUEE, 1, 0);
        return;
    }
    platform.sendMessage(DialogWindow, TDM_SET_PROGRESS_BAR_RANGE, 0, rangeParam(ProgressMin, ProgressMax));
    platform.sendMessage(DialogWindow, TDM_SET_PROGRESS_BAR_POS, static_cast<std::uintptr_t>(ProgressPosition), 0);
}

std::int32_t TD_STDCALL DialogCallback(
    TWindowHandle hwnd, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam, std::intptr_t)
{
    TTaskDialog *dialog = CurrentDialog;
    if (!dialog)
        return TD_S_FALSE;
    try {
        auto &platform = tdplatform::current();
        TTaskDialogPrivate::get(*dialog).DialogWindow = hwnd;
        switch (msg) {
        case TDN_HYPERLINK_CLICKED:
            dialogTouched(*dialog);
            if (lParam != 0)
                linkClicked(*dialog, platform.fromUtf16(reinterpret_cast<const char16_t *>(lParam)));
            break;
        case TDN_TIMER: {
            // The countdown's press reaches OnButtonClick at once, which may free the component.
            const std::shared_ptr<bool> alive = TTaskDialogPrivate::get(*dialog).Alive;
            countdownTick(*dialog, hwnd, wParam);
            if (*alive && !TTaskDialogPrivate::get(*dialog).CountdownOnlyTimer)
                progressTick(*dialog, hwnd);
            break;
        }
        case TDN_BUTTON_CLICKED:
            if (buttonHeld(*dialog, static_cast<std::int32_t>(wParam)))
                return TD_S_FALSE;
            break;
        case TDN_RADIO_BUTTON_CLICKED:
            // A page that the window leaves keeps what was chosen on it.
            TTaskDialogPrivate::get(*dialog).FRadioButtonResult = static_cast<std::int32_t>(wParam);
            dialogTouched(*dialog);
            break;
        case TDN_VERIFICATION_CLICKED:
            TTaskDialogPrivate::get(*dialog).FVerifyResult = wParam != 0;
            dialogTouched(*dialog);
            break;
        case TDN_EXPANDO_BUTTON_CLICKED:
            dialogTouched(*dialog);
            break;

        case TDN_DIALOG_CONSTRUCTED:
        case TDN_NAVIGATED:
            // A new page's bar starts as the first one's did.
            platform.sendMessage(hwnd, TDM_SET_PROGRESS_BAR_RANGE, 0, rangeParam(ProgressMin, ProgressMax));
            if (dialog->Options.contains(TOption::doMarqueeProgressBar))
                platform.sendMessage(hwnd, TDM_SET_PROGRESS_BAR_MARQUEE, 1, 0);
            break;
        default:
            break;
        }
    } catch (...) {
        callbackFailed = true;
    }
    return TD_S_OK;
}

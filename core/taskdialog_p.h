// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The component's internals: the state behind TTaskDialog that its hosts do
// not write, and the unit-wide state shared by every component. The native
// bridge, the emulated run and the tests reach a component's internals
// through TTaskDialogPrivate::get(); nothing else includes this header.
#pragma once

#include "VennabyTaskDialog/taskdialog.h"
#include "decs/emulatedlink.h"
#include "decs/emulbuttons.h"
#include "decs/platform.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// TaskDialogIndirect as the service exports it.
using TTaskDialogIndirectProc = std::int32_t(TD_STDCALL *)(
    const void *config, std::int32_t *button, std::int32_t *radioButton, std::int32_t *verificationChecked);

// The task dialog service's callback (every component's CallbackProc).
std::int32_t TD_STDCALL DialogCallback(
    TWindowHandle hwnd, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam, std::intptr_t refData);

// State shared by every component. The service's callback receives no
// component (its reference data is unused), so it acts on the current one;
// the progress range and the test flag are properties of the unit rather than
// of one component. The design shows one dialog at a time.
namespace taskdialogunit {
// When set, IsVista answers false; every write of TestNonVista sets it.
inline bool TestNonVistaFlag = false;
// The component last created or executed; the callback works on it. Cleared
// when that component is destroyed.
inline TTaskDialog *CurrentDialog = nullptr;
// The native dialog's progress position, handed to OnDialogProgress.
inline std::int32_t ProgressPosition = 0;
inline std::int32_t ProgressMin = 0;
inline std::int32_t ProgressMax = 100;
// Counts the pages shown by Navigate: a button's handler that navigated
// keeps the native dialog open.
inline std::uint32_t NavigationCount = 0;
} // namespace taskdialogunit

// The window of one run, shared by the component whose Execute or Open showed
// it and the pages it has shown since.
struct TShownWindow {
    TTaskDialog *runner = nullptr;
    // The component whose page the window shows, and whether it still exists.
    TTaskDialog *page = nullptr;
    std::shared_ptr<bool> pageAlive;
    // The emulated form; null for the native dialog.
    TEmulatedFormLink *form = nullptr;
    // The descriptions of the native dialog's pages, which the service may
    // read as long as the window is up.
    std::vector<std::shared_ptr<void>> nativePages;
};

// What a run answers when its component was destroyed while the dialog was up: a cancel.
inline constexpr std::int32_t GoneResult = 2;

class TTaskDialogPrivate {
public:
    explicit TTaskDialogPrivate(TTaskDialog &owner)
        : q(owner)
    {
    }

    static TTaskDialogPrivate &get(TTaskDialog &dialog) { return *dialog.d; }
    static const TTaskDialogPrivate &get(const TTaskDialog &dialog) { return *dialog.d; }

    // The button lists: entries point into the caption stores or into storage
    // of whoever assigned them.
    std::int32_t CustomButtonCount = 0;
    TTASKDIALOG_BUTTONS CustomButtons;
    std::int32_t RadioButtonCount = 0;
    TTASKDIALOG_BUTTONS RadioButtons;
    // Backing of RadioButtonResult and VerifyResult.
    std::int32_t FRadioButtonResult = -1;
    bool FVerifyResult = false;
    // Backing of TimedOut.
    bool FTimedOut = false;
    // The native dialog's countdown: the button it presses when it runs out,
    // and whether it still runs (a click in the dialog stops it).
    std::int32_t TimeoutButton = 0;
    bool CountdownRunning = false;
    // The service's timer has ticked: notifications from then on are the user's.
    bool CountdownTicked = false;
    // The service's timer runs for the countdown alone, without a progress bar to feed.
    bool CountdownOnlyTimer = false;
    // This run read the results of a shown dialog (the classic box has no
    // check box, and a failed call reports nothing).
    bool ResultsRead = false;
    // Storage of the captions added by AddCustombutton and AddRadiobutton. A
    // slot never moves while it exists, so the button lists' pointers into it
    // stay good however many buttons are added.
    std::deque<TCaptionSlot> CustomCaptions;
    std::deque<TCaptionSlot> RadioCaptions;
    TTaskDialogCallback CallbackProc = DialogCallback;
    bool FTestNonVista = false;
    // The dialog's window while it is on screen (ClickButton, EnableButton); 0 when none is known.
    TWindowHandle DialogWindow = 0;
    // The progress state last sent to the native dialog.
    TTaskDialogProgressState ProgressState = TTaskDialogProgressState::psNormal;
    // The emulated dialog while it runs.
    TEmulatedFormLink *RunningForm = nullptr;
    // Set while Execute shows this component's dialog.
    bool Executing = false;
    // False once the component is destroyed. A run copies it before it shows
    // the dialog, since the host may delete the component from inside the run
    // (its progress handler, a timer, its owner going); the run then touches
    // nothing of the component and answers 2.
    std::shared_ptr<bool> Alive = std::make_shared<bool>(true);
    // Forms whose run raised an exception stay owned by the component until it goes.
    std::vector<std::unique_ptr<TEmulatedFormLink>> FailedForms;

    // The ways a dialog can be shown, as Execute chooses among them.
    enum class TPath { OldStyle, Emulated, Native };
    struct TChoice {
        TPath path = TPath::OldStyle;
        TTaskDialogIndirectProc service = nullptr;
    };
    TChoice choosePath() const;
    // What a path answers when it cannot show the dialog.
    static std::int32_t failureResult(TPath path);
    // What a call answers that would show a dialog while this component's
    // own is on screen: the failure result of the path it would take.
    std::int32_t refusedResult() const;

    // The answer remembered under DontAskAgainKey, when it is one that this
    // dialog could give, and remembering this run's.
    std::optional<tdplatform::TRememberedAnswer> rememberedAnswer() const;
    void rememberAnswer(std::int32_t result) const;
    // The dialog shown on path can end with button, and select radioButton
    // (0 or -1 for none).
    bool canEndWith(TPath path, std::int32_t button) const;
    bool canSelect(std::int32_t radioButton) const;
    // The page the window closed on, when it was another component's: its
    // key remembers the answer.
    TTaskDialog *AnsweredPage = nullptr;
    std::shared_ptr<bool> AnsweredPageAlive;
    void setAnsweredPage(const TShownWindow &shown);

    // The texts last sent to the native dialog by SetElementText, one per
    // element: the service may read them after the message returns.
    std::array<std::u16string, 4> ElementTexts;
    // The host changed the content of the native dialog while it runs: the
    // progress tick leaves it to the host from then on.
    bool HostContent = false;
    // The member behind an element.
    std::string &elementMember(TTaskDialogElement element);
    const std::string &elementMember(TTaskDialogElement element) const;
    // The texts whose escapes are converted for the dialog (every element but
    // the footer), as this component last left them converted. A member that
    // still holds that text is not converted again: a doubled backslash
    // before n stays a literal backslash and n however often it is shown.
    std::array<std::optional<std::string>, 4> ConvertedTexts;
    // Execute's conversion: the member is converted in place, once.
    void convertInPlace(TTaskDialogElement element);
    // A page's: the member's text converted, the member left as the host wrote it.
    std::string convertedCopy(TTaskDialogElement element) const;
    // How the three converted texts reach the dialog: as the members hold
    // them (Execute converted them), or converted on the way (a page).
    enum class TTexts { AsHeld, ConvertedCopies };
    // SetElementText's change of the dialog on screen.
    void setElementText(TTaskDialogElement element, const std::string &text);

    // SetMarqueeProgressBar on the native dialog.
    void setNativeMarquee(bool busy);
    // The window this component's dialog shows in, as the runner or as a page.
    std::shared_ptr<TShownWindow> Shown;
    // Navigate: the page being left takes its results, and page begins.
    void navigate(TTaskDialog &page);
    // A page of someone else's run stops being shown.
    void endPage();
    // The description as the emulated form takes it.
    TEmulatedHandOver handOver(TTexts texts);
    // The native dialog's description of this component, in storage that
    // lives as long as the returned object.
    std::shared_ptr<void> nativePage(const void *&config, TTexts texts);

    // ClickButton and EnableButton, on the GUI thread.
    void clickButton(std::int32_t number);
    void enableButton(std::int32_t number, bool enable);

    // The form of a dialog that Open shows, kept until it has closed.
    std::unique_ptr<TEmulatedFormLink> OpenForm;

    // The start of a run that Execute and Open share: a result when the run
    // ends before any dialog shows (refused, or a remembered answer).
    std::optional<std::int32_t> beginRun();
    // The end of a run whose dialog closed with result: the answer is
    // remembered and the button lists are cleared. Returns result.
    std::int32_t endRun(std::int32_t result);
    // Open's emulated run; false when the form can only run modally.
    bool openEmulated(const std::function<void(std::int32_t)> &onClosed);

    std::int32_t DoExecute();
    std::int32_t RunOldStyle();
    std::int32_t RunEmulated();
    // The emulated form made and given the description; it is RunningForm.
    std::unique_ptr<TEmulatedFormLink> makeEmulatedForm();
    // Takes the results of a form that has closed; it is no longer RunningForm.
    void readEmulatedResults(const TEmulatedFormLink &form);
    // Keeps a form that could not run until the component goes.
    void keepFailedForm(std::unique_ptr<TEmulatedFormLink> form);
    // The native branch of DoExecute, with the service found at run time.
    std::int32_t DoExecuteNative(TTaskDialogIndirectProc taskDialogIndirect);

    TTaskDialog &q;
};

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

/// \file
/// TTaskDialog: the description of one task dialog, its configuration
/// operations and Execute, which shows it natively, emulated or as a classic
/// message box. Standard library only.
#pragma once

#include "VennabyTaskDialog/taskdialogdecs.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The component base: an owner frees the components it owns.
class TD_CORE_EXPORT TComponent : public TObject {
public:
    /// A component owned by AOwner (none for nullptr).
    explicit TComponent(TComponent *AOwner);
    /// Frees the components it owns and leaves its owner.
    ~TComponent() override;
    TComponent(const TComponent &) = delete;
    TComponent &operator=(const TComponent &) = delete;

    /// The owner, or nullptr.
    TComponent *Owner() const { return owner_; }

private:
    void insertComponent(TComponent *c);
    void removeComponent(TComponent *c);
    TComponent *owner_ = nullptr;
    std::vector<TComponent *> components_;
};

class TTaskDialogPrivate;

/// One task dialog: its description, its configuration and Execute.
class TD_CORE_EXPORT TTaskDialog : public TComponent {
public:
    /// A component with the defaults, owned by AOwner.
    explicit TTaskDialog(TComponent *AOwner = nullptr);
    /// Ends its dialog as a cancel when one is on screen.
    ~TTaskDialog() override;

    // Published settings.
    /// On systems before Windows Vista, show the emulated dialog (true) or the old-style message box (false).
    bool EmulateVistaOnNonVista = true;
    /// The window title.
    std::string Title;
    /// The main instruction.
    std::string Instruction;
    /// The content text under the instruction.
    std::string Content;
    /// The extra text shown when the dialog is expanded.
    std::string Expandedtext;
    /// The text of the verification check box.
    std::string Verificationtext;
    /// The footer text.
    std::string Footer;
    /// The label of the expand control while the extra text is shown.
    std::string ExpandControlText;
    /// The label of the expand control while the extra text is hidden.
    std::string CollapseControlText;
    /// The standard buttons to show.
    TMsgDlgButtons CommonButtons;
    /// The number of the default button; -1 means none chosen.
    std::int32_t DefaultButton = -1;
    /// The number of the radio button selected at start; -1 means none chosen.
    std::int32_t DefaultRadioButton = -1;
    /// The main icon's number (IconNone, IconError, ...).
    std::int32_t Icon = 0;
    /// The footer icon's number.
    std::int32_t Footericon = 0;
    /// The help context of the old-style message box.
    std::int32_t Helpcontext = 0;
    /// The dialog's options.
    TOptions Options { TOption::doHyperlinks };
    /// The progress event.
    TUserCallback OnDialogProgress;
    /// Always show the old-style message box.
    bool UseOldDialogStyle = false;

    /// Above 0 the dialog closes by itself after that many seconds, as if its
    /// default button were pressed; the button shows the seconds left. The
    /// countdown stops as soon as the user touches the dialog.
    std::int32_t TimeoutSeconds = 0;
    /// Called with a link's target when the user clicks a link of the content,
    /// the extra text or the footer. Answering true means the host handled it;
    /// on false the target is opened by the safe opener, as without a handler.
    std::function<bool(const std::string &Target)> OnHyperlinkClick;
    /// Called with a button's number when the user presses a button or a
    /// command link (and when ClickButton or the countdown presses one),
    /// before the dialog closes. Answering true keeps the dialog open, and so
    /// does showing another page with Navigate from inside the handler.
    std::function<bool(std::int32_t Button)> OnButtonClick;
    ///@{
    /// The host's own icons: a freedesktop icon name or an SVG or PNG file.
    /// Found, they replace Icon and Footericon in the emulated dialog; not
    /// found, the numbered icon shows.
    std::string MainIconName;
    std::string FooterIconName;
    ///@}
    /// When set, a dialog closed with its verification box ticked remembers
    /// its answer under this key in the application's settings, and a later
    /// Execute with the same key answers it at once without showing anything,
    /// when it is an answer this dialog could give (one of its buttons, not a
    /// cancel, and one of its radio buttons). A dialog of several pages
    /// remembers it under the key of the page on which it closed.
    std::string DontAskAgainKey;

    // Results of the last dialog.
    /// The number of the radio button selected when the last dialog closed.
    std::int32_t RadioButtonResult() const;
    /// Whether the verification check box was ticked when the last dialog closed.
    bool VerifyResult() const;
    /// The last dialog was closed by its countdown.
    bool TimedOut() const;

    ///@{
    /// Forget the answer remembered under Key and no other (the empty key
    /// names none), or every remembered answer.
    static void ForgetAnswer(const std::string &Key);
    static void ForgetAllAnswers();
    ///@}

    ///@{
    /// The test flag: true acts as a system before Windows Vista. Writing it
    /// also decides IsVista for every component.
    bool TestNonVista() const;
    void setTestNonVista(bool value);
    ///@}

    ///@{
    /// The least and the greatest position of the progress bar. The progress
    /// range is shared by all components.
    std::int32_t MinProgressBar() const;
    void setMinProgressBar(std::int32_t value);
    std::int32_t MaxProgressBar() const;
    void setMaxProgressBar(std::int32_t value);
    ///@}

    /// Owner window of the native dialog; 0 lets Execute fill in the application's window.
    TWindowHandle ParentWindow = 0;

    // Configuration.
    ///@{
    /// Adds a custom button or a radio button. Custom buttons are numbered
    /// 100, 101, ... and radio buttons 200, 201, ... in the order they are
    /// added; in a custom caption a backslash and n separates a command link's
    /// title from its note.
    void AddCustombutton(const std::string &Caption);
    void AddRadiobutton(const std::string &Caption);
    ///@}
    ///@{
    /// Copies the list; the captions stay the caller's and must outlive Execute.
    void AssignCustomButtons(const TTASKDIALOG_BUTTONS &Buttons);
    void AssignRadioButtons(const TTASKDIALOG_BUTTONS &Buttons);
    ///@}
    /// Shows no common button.
    void ClearCommonButtons();
    /// Removes every custom button.
    void ClearCustomButtons();
    /// Removes every radio button.
    void ClearRadioButtons();
    /// Empties the description: the buttons, the texts and the icons, and the
    /// options, the handler and the results back to their defaults.
    void ClearAll();

    ///@{
    /// Presses the button of that number, or enables or disables it.
    /// Act on the dialog on screen; meant to be called from OnDialogProgress.
    /// Called from another thread, the call is queued to the GUI thread and
    /// made there once its event loop runs (this returns at once); a component
    /// destroyed by then ignores it.
    void ClickButton(std::int32_t Number);
    void EnableButton(std::int32_t Number, bool Enable);
    ///@}
    /// Changes one of the dialog's texts and the member behind it. While the
    /// dialog is shown (from the progress handler, a timer, a link handler)
    /// the text is converted as Execute converts it and the dialog lays out
    /// again: it grows or shrinks, stays on the screen and keeps its expanded
    /// state and the focus. Otherwise only the member changes.
    void SetElementText(TTaskDialogElement Element, const std::string &Text);
    /// Switches the progress bar between a busy bar (true) and one that shows
    /// the handler's position (false), and the options with it (a busy bar
    /// switched off leaves doProgressBar). While the dialog is shown with a
    /// progress bar, the bar on screen changes at once; otherwise only the
    /// options change.
    void SetMarqueeProgressBar(bool Busy);
    /// Pages: while this component's dialog is on screen (from OnButtonClick,
    /// the progress handler, a timer, a link handler), the same window shows
    /// Page's description instead, all of it, laid out as a new dialog is;
    /// Page's handlers run from then on, and Page's ClickButton, EnableButton,
    /// SetElementText and Navigate act on the window. The Execute or Open that
    /// showed the window answers with the button that closes it, on whichever
    /// page. Each page's component gets the radio button and the check box of
    /// its own page as the window leaves the page. Without a dialog on screen,
    /// or when Page shows a dialog of its own, nothing happens.
    void Navigate(TTaskDialog &Page);

    /// One-call dialogs. Each overwrites the description (ClearAll first) and
    /// shows it; an empty Title becomes the application's title. A host that
    /// also uses Execute on the same component sets its properties again
    /// afterwards. Results are button numbers, or -1 / 0 as for Execute.
    /// While this component's dialog is on screen each is refused as a second
    /// Execute is, and leaves every member as it was.
    std::int32_t TaskDialog(std::int32_t AIcon, const std::string &ATitle, const std::string &AInstruction,
        const std::string &AContent, const std::string &AExpandedtext, TMsgDlgButtons ACommonButtons,
        const TTASKDIALOG_BUTTONS &ACustomButtons, std::int32_t AFootericon, const std::string &AFooter);
    /// An information message with OK (1).
    std::int32_t ShowMessage(const std::string &AInstruction, const std::string &AContent,
        const std::string &AExpandedtext, const std::string &AFooter);
    ///@{
    /// A question with Yes (6) and No (7); VerifyYesNoCancel adds Cancel (2).
    std::int32_t VerifyYesNo(const std::string &ATitle, const std::string &AInstruction, const std::string &AContent);
    std::int32_t VerifyYesNoCancel(
        const std::string &ATitle, const std::string &AInstruction, const std::string &AContent);
    ///@}
    /// "Do you want to save your work?": 6 save, 7 do not save, 2 cancel, on every path.
    std::int32_t VerifySave(const std::string &ATitle);
    ///@{
    /// Messages with OK (1) and an information, error, warning or question icon.
    std::int32_t ShowInfoMessage(
        const std::string &AInstruction, const std::string &AContent, const std::string &AExpandedtext);
    std::int32_t ShowErrorMessage(
        const std::string &AInstruction, const std::string &AContent, const std::string &AExpandedtext);
    std::int32_t ShowWarningMessage(
        const std::string &AInstruction, const std::string &AContent, const std::string &AExpandedtext);
    std::int32_t ShowConfirmMessage(
        const std::string &AInstruction, const std::string &AContent, const std::string &AExpandedtext);
    ///@}
    /// A progress bar and Cancel (2); OnProgress is raised at every tick and may
    /// end the dialog with ClickButton. -1 without showing anything where the
    /// dialog can be neither native nor emulated.
    std::int32_t ProgressDialog(const std::string &ATitle, const std::string &AInstruction, TUserCallback OnProgress);

    /// Shows the dialog and returns the number of the button that closed it:
    /// -1 when the native service failed, 0 when the emulated dialog could not
    /// run. While this component's dialog is on screen a further Execute of the
    /// same component is refused with that failure result of its path.
    /// Destroying the component while its dialog is up (from its progress
    /// handler, a timer, or with its owner) ends the dialog as a cancel: the
    /// emulated form closes, the native dialog gets a click on Cancel (2), and
    /// Execute answers 2 without touching the destroyed component.
    std::int32_t Execute();

    /// Shows the dialog window-modal and returns at once. When the dialog
    /// closes, RadioButtonResult and VerifyResult are set and OnClosed runs on
    /// the GUI thread with what Execute would have answered. Everything that
    /// works while Execute shows the dialog works here too. While this
    /// component's dialog is on screen a further Open is refused as Execute
    /// is: OnClosed gets the failure result, from the event loop. A remembered
    /// answer comes the same way, without showing anything. Destroying the
    /// component while the dialog is open closes it, and OnClosed runs with 2:
    /// it must not use the component then. OnClosed may free the component;
    /// an exception from it goes to the application's exception handler. The
    /// native dialog and the classic message box block by nature: Open shows
    /// them as Execute does and calls OnClosed before it returns.
    void Open(std::function<void(std::int32_t Result)> OnClosed);

private:
    friend class TTaskDialogPrivate;
    std::unique_ptr<TTaskDialogPrivate> d;
};

/// The one-call dialogs for a host that keeps no component: each creates a
/// component with its defaults (native where the system has the service,
/// emulated otherwise, no old style), shows the dialog and frees it. The
/// dialog uses the range 0 to 100; afterwards the state shared by all
/// components (the test flag behind IsVista, the progress range, the current
/// dialog) is as the function found it.
namespace TaskDialogs {
///@{
/// As TTaskDialog's member of the same name, on a temporary component.
TD_CORE_EXPORT std::int32_t ShowMessage(const std::string &Instruction, const std::string &Content = {},
    const std::string &Expandedtext = {}, const std::string &Footer = {});
TD_CORE_EXPORT std::int32_t VerifyYesNo(
    const std::string &Title, const std::string &Instruction, const std::string &Content = {});
TD_CORE_EXPORT std::int32_t VerifyYesNoCancel(
    const std::string &Title, const std::string &Instruction, const std::string &Content = {});
TD_CORE_EXPORT std::int32_t VerifySave(const std::string &Title = {});
TD_CORE_EXPORT std::int32_t ShowInfoMessage(
    const std::string &Instruction, const std::string &Content = {}, const std::string &Expandedtext = {});
TD_CORE_EXPORT std::int32_t ShowErrorMessage(
    const std::string &Instruction, const std::string &Content = {}, const std::string &Expandedtext = {});
TD_CORE_EXPORT std::int32_t ShowWarningMessage(
    const std::string &Instruction, const std::string &Content = {}, const std::string &Expandedtext = {});
TD_CORE_EXPORT std::int32_t ShowConfirmMessage(
    const std::string &Instruction, const std::string &Content = {}, const std::string &Expandedtext = {});
///@}
/// The sender of OnProgress is the temporary component: ClickButton(2) on it ends the dialog.
TD_CORE_EXPORT std::int32_t ProgressDialog(
    const std::string &Title, const std::string &Instruction, TUserCallback OnProgress);
} // namespace TaskDialogs

/// True on Windows Vista or later, unless a component's TestNonVista says otherwise.
TD_CORE_EXPORT bool IsVista();

/// Text escapes: a backslash and n (or N) become CR LF; a doubled backslash
/// before n leaves a literal backslash and n.
TD_CORE_EXPORT void ConvertLineBreaks(std::string &Text);
/// Caption escapes: a backslash and lower-case n become one line feed.
TD_CORE_EXPORT std::string ConvertCaptionLineBreaks(std::string Caption);
/// The kind of the old-style box that shows Icon.
TD_CORE_EXPORT TMsgDlgType IconToDlgType(std::int32_t Icon);
/// The message of the old-style box: instruction, an empty line, content.
TD_CORE_EXPORT std::string OldStyleMessageText(const std::string &Instruction, const std::string &Content);

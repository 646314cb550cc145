// TTaskDialog: the description of one task dialog, its configuration
// operations and Execute, which shows it natively, emulated or as a classic
// message box. Standard library only; the outside is reached through
// platform/platform.h.
#pragma once

#include "emulatedlink.h"
#include "taskdialogdecs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The component base: an owner frees the components it owns.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent *AOwner);
    ~TComponent() override;
    TComponent(const TComponent &) = delete;
    TComponent &operator=(const TComponent &) = delete;

    TComponent *Owner() const { return owner_; }

private:
    void insertComponent(TComponent *c);
    void removeComponent(TComponent *c);
    TComponent *owner_ = nullptr;
    std::vector<TComponent *> components_;
};

// TaskDialogIndirect as the service exports it.
using TTaskDialogIndirectProc = std::int32_t(TD_STDCALL *)(const void *config, std::int32_t *button,
                                                           std::int32_t *radioButton, std::int32_t *verificationChecked);

class TTaskDialog : public TComponent {
public:
    explicit TTaskDialog(TComponent *AOwner = nullptr);
    ~TTaskDialog() override;

    // Published settings.
    bool EmulateVistaOnNonVista = true;
    std::string Title;
    std::string Instruction;
    std::string Content;
    std::string Expandedtext;
    std::string Verificationtext;
    std::string Footer;
    std::string ExpandControlText;
    std::string CollapseControlText;
    TMsgDlgButtons CommonButtons;

    // Internal button lists: entries point into the caption stores or into
    // storage of whoever assigned them.
    std::int32_t CustomButtonCount = 0;
    TTASKDIALOG_BUTTONS CustomButtons;
    std::int32_t RadioButtonCount = 0;
    TTASKDIALOG_BUTTONS RadioButtons;

    std::int32_t DefaultButton = -1;
    std::int32_t DefaultRadioButton = -1;
    std::int32_t Icon = 0;
    std::int32_t Footericon = 0;
    std::int32_t Helpcontext = 0;

    // Results of the last dialog (read-only to hosts).
    std::int32_t RadioButtonResult() const { return FRadioButtonResult; }
    bool VerifyResult() const { return FVerifyResult; }

    TOptions Options{TOption::doHyperlinks};

    bool TestNonVista() const { return FTestNonVista; }
    void setTestNonVista(bool value);

    TUserCallback OnDialogProgress;
    bool UseOldDialogStyle = false;

    // Owner window of the native dialog; 0 lets Execute fill in the application's window.
    TWindowHandle ParentWindow = 0;

    // The progress range is shared by all components.
    std::int32_t MinProgressBar() const;
    void setMinProgressBar(std::int32_t value);
    std::int32_t MaxProgressBar() const;
    void setMaxProgressBar(std::int32_t value);

    // Configuration.
    void AddCustombutton(const std::string &Caption);
    void AddRadiobutton(const std::string &Caption);
    void AssignCustomButtons(const TTASKDIALOG_BUTTONS &Buttons);
    void AssignRadioButtons(const TTASKDIALOG_BUTTONS &Buttons);
    void ClearCommonButtons();
    void ClearCustomButtons();
    void ClearRadioButtons();
    void ClearAll();

    // Act on the dialog on screen; meant to be called from OnDialogProgress.
    void ClickButton(std::int32_t Number);
    void EnableButton(std::int32_t Number, bool Enable);

    // Shows the dialog and returns the number of the button that closed it.
    std::int32_t Execute();

    // --- Internal state, shared with the native bridge, the emulated form and tests. ---
    std::int32_t FRadioButtonResult = -1;
    bool FVerifyResult = false;
    std::vector<TCaptionSlot> CustomCaptions;
    std::vector<TCaptionSlot> RadioCaptions;
    TTaskDialogCallback CallbackProc;
    bool FTestNonVista = false;
    TWindowHandle DialogWindow = 0;
    TTaskDialogProgressState ProgressState = TTaskDialogProgressState::psNormal;
    TEmulatedFormLink *RunningForm = nullptr;

    std::int32_t DoExecute();
    std::int32_t RunEmulated();
    // The native branch of DoExecute, with the service found at run time.
    std::int32_t DoExecuteNative(TTaskDialogIndirectProc taskDialogIndirect);

private:
    // Forms whose run raised an exception stay owned by the component until it goes.
    std::vector<std::unique_ptr<TEmulatedFormLink>> FailedForms;
};

// Unit-wide state, shared by every component.
extern bool TestNonVistaFlag;
extern TTaskDialog *CurrentDialog;
extern std::int32_t ProgressPosition;
extern std::int32_t ProgressMin;
extern std::int32_t ProgressMax;

// True on Windows Vista or later, unless a component's TestNonVista says otherwise.
bool IsVista();

// The task dialog service's callback (the component's CallbackProc).
std::int32_t TD_STDCALL DialogCallback(TWindowHandle hwnd, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam,
                                       std::intptr_t refData);

// Text escapes: a backslash and n (or N) become CR LF; a doubled backslash
// before n leaves a literal backslash and n.
void ConvertLineBreaks(std::string &Text);
// Caption escapes: a backslash and lower-case n become one line feed.
std::string ConvertCaptionLineBreaks(std::string Caption);
TMsgDlgType IconToDlgType(std::int32_t Icon);
// The message of the old-style box: instruction, an empty line, content.
std::string OldStyleMessageText(const std::string &Instruction, const std::string &Content);

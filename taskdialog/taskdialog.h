// TTaskDialog: the description of one task dialog, its configuration
// operations and Execute, which shows it natively, emulated or as a classic
// message box. Standard library only; the outside is reached through
// platform/platform.h.
#pragma once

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

class TTaskDialogPrivate;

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
    std::int32_t DefaultButton = -1;
    std::int32_t DefaultRadioButton = -1;
    std::int32_t Icon = 0;
    std::int32_t Footericon = 0;
    std::int32_t Helpcontext = 0;
    TOptions Options{TOption::doHyperlinks};
    TUserCallback OnDialogProgress;
    bool UseOldDialogStyle = false;

    // Results of the last dialog.
    std::int32_t RadioButtonResult() const;
    bool VerifyResult() const;

    // Writing it also decides IsVista for every component.
    bool TestNonVista() const;
    void setTestNonVista(bool value);

    // The progress range is shared by all components.
    std::int32_t MinProgressBar() const;
    void setMinProgressBar(std::int32_t value);
    std::int32_t MaxProgressBar() const;
    void setMaxProgressBar(std::int32_t value);

    // Owner window of the native dialog; 0 lets Execute fill in the application's window.
    TWindowHandle ParentWindow = 0;

    // Configuration. Custom buttons are numbered 100, 101, ... and radio
    // buttons 200, 201, ... in the order they are added; in a custom caption
    // a backslash and n separates a command link's title from its note.
    void AddCustombutton(const std::string &Caption);
    void AddRadiobutton(const std::string &Caption);
    // Copies the list; the captions stay the caller's and must outlive Execute.
    void AssignCustomButtons(const TTASKDIALOG_BUTTONS &Buttons);
    void AssignRadioButtons(const TTASKDIALOG_BUTTONS &Buttons);
    void ClearCommonButtons();
    void ClearCustomButtons();
    void ClearRadioButtons();
    void ClearAll();

    // Act on the dialog on screen; meant to be called from OnDialogProgress.
    void ClickButton(std::int32_t Number);
    void EnableButton(std::int32_t Number, bool Enable);

    // Shows the dialog and returns the number of the button that closed it:
    // -1 when the native service failed, 0 when the emulated dialog could not
    // run. While this component's dialog is on screen a further Execute of the
    // same component is refused with that failure result of its path.
    std::int32_t Execute();

private:
    friend class TTaskDialogPrivate;
    std::unique_ptr<TTaskDialogPrivate> d;
};

// True on Windows Vista or later, unless a component's TestNonVista says otherwise.
bool IsVista();

// Text escapes: a backslash and n (or N) become CR LF; a doubled backslash
// before n leaves a literal backslash and n.
void ConvertLineBreaks(std::string &Text);
// Caption escapes: a backslash and lower-case n become one line feed.
std::string ConvertCaptionLineBreaks(std::string Caption);
TMsgDlgType IconToDlgType(std::int32_t Icon);
// The message of the old-style box: instruction, an empty line, content.
std::string OldStyleMessageText(const std::string &Instruction, const std::string &Content);

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// What the component hands to an emulated dialog form and what it needs of
// one while it runs. The form itself lives with the widget toolkit; the core
// only sees this interface.
#pragma once

#include "VennabyTaskDialog/taskdialogdecs.h"
#include "decs/emulbuttons.h"

#include <functional>
#include <string>

class TTaskDialog;

// The form's hand-over fields, in the order the component fills them.
struct TEmulatedHandOver {
    TTaskDialog *dialog = nullptr;
    std::string Title;
    std::string Instruction;
    std::string Content;
    std::string Expandedtext;
    std::int32_t Icon = -1;
    std::string Footer;
    std::int32_t Footericon = -1;
    std::string ExpandControlText;
    std::string CollapseControlText;
    TMsgDlgButtons CommonButtons;
    std::int32_t DefaultButton = -1;
    std::string Verificationtext;
    TUserCallback OnDialogProgress;
    std::int32_t MinProgressBar = 0;
    std::int32_t MaxProgressBar = 100;
    TEmulDialog_Buttons radiobuttons;
    std::int32_t radiocount = 0;
    std::int32_t DefaultRadioButton = -1;
    TEmulDialog_Buttons custombuttons;
    std::int32_t customcount = 0;
    TOptions Options { TOption::doHyperlinks };
    std::int32_t TimeoutSeconds = 0;
    std::function<bool(const std::string &Target)> OnHyperlinkClick;
    std::string MainIconName;
    std::string FooterIconName;
    // Sees a press of a button or command link before the dialog closes;
    // answering true keeps the dialog open.
    std::function<bool(std::int32_t button)> OnButtonClick;
};

// A created emulated form, as the component drives it.
class TEmulatedFormLink {
public:
    virtual ~TEmulatedFormLink() = default;
    // The window of the form's button panel; the component keeps it as DialogWindow.
    virtual TWindowHandle buttonPanelWindow() = 0;
    // Copies the hand-over fields into the form.
    virtual void handOver(const TEmulatedHandOver &fields) = 0;
    // Builds and runs the dialog modally; returns its modal result.
    virtual std::int32_t rundialog() = 0;
    // Builds the dialog and shows it window-modal without waiting; finished
    // gets the modal result once it has closed, from the event loop. False
    // when the form can only run modally (the caller then runs rundialog).
    virtual bool opendialog(std::function<void(std::int32_t result)> finished)
    {
        static_cast<void>(finished);
        return false;
    }
    virtual bool verifyResult() const = 0;
    virtual std::int32_t radioButtonResult() const = 0;
    // The component's ClickButton and EnableButton while the form runs.
    virtual void emulclickbutton(std::int32_t number) = 0;
    virtual void emulenablebutton(std::int32_t number, bool enable) = 0;
    // The component is being destroyed while the form runs: the form forgets
    // it (no progress event names it any more) and ends with 2.
    virtual void componentGone() = 0;
    // The component lets go of the form, which may be inside one of its own
    // events: it is freed as soon as that is safe.
    virtual void dispose() { delete this; }
    // The dialog was ended by its countdown.
    virtual bool timedOut() const { return false; }
    // The component's SetMarqueeProgressBar while the form runs: the bar on
    // screen becomes a busy one or shows the position again.
    virtual void setmarquee(bool busy) { static_cast<void>(busy); }
    // The component's Navigate while the form runs: the same window shows
    // fields, a page of its own, laid out as a new dialog is.
    virtual void navigate(const TEmulatedHandOver &fields) { static_cast<void>(fields); }
    // The component's SetElementText while the form runs: text is converted
    // as the hand-over's texts are, and the form lays out again.
    virtual void setElementText(TTaskDialogElement element, const std::string &text)
    {
        static_cast<void>(element);
        static_cast<void>(text);
    }
};

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The platform on Linux without a toolkit: a Windows-Vista-or-later version
// and a comctl32 that loads but has no task dialog service, so the component
// emulates by default. Without a toolkit there is no emulated form either, so
// such a run answers 0; the Qt adapter builds on this and supplies the form.
#pragma once

#include "decs/platform.h"

#include <string>

namespace tdplatform {

class TD_CORE_EXPORT LinuxStandIn : public Platform {
public:
    bool getVersionEx(TOSVersionInfoA &info) override;
    std::uintptr_t loadLibrary(const char *name) override;
    void *getProcAddress(std::uintptr_t module, const char *name) override;
    std::intptr_t sendMessage(
        TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) override;
    std::uint32_t tickCount() override;
    std::u16string toUtf16(std::string_view text) override;
    std::string fromUtf16(std::u16string_view text) override;
    void openTarget(const std::string &target) override;
    std::string applicationTitle() override;
    void setApplicationTitle(const std::string &newTitle) override;
    TWindowHandle applicationWindow() override;
    void processMessages() override;
    // At once: nothing here runs an event loop the call could be queued to.
    void runOnGuiThread(std::function<void()> call) override;
    void handleException(std::exception_ptr error) override;
    // No catalogue: the English source text.
    std::string translate(const char *context, const char *sourceText) override;
    std::int32_t messageDialog(
        const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons, std::int32_t helpContext) override;
    std::unique_ptr<TEmulatedFormLink> createEmulatedForm(TTaskDialog &dialog) override;
    // Without a toolkit there is no layout direction to follow.
    bool rightToLeft() override;

    // The version GetVersionExA reports: Windows 10.
    static constexpr std::uint32_t MajorVersion = 10;
    static constexpr std::uint32_t MinorVersion = 0;
    // The module handle that LoadLibraryA("comctl32.dll") answers.
    static constexpr std::uintptr_t Comctl32Handle = 0x7000;

protected:
    // Opens an address that passed safeOpenTarget with xdg-open, without a shell and
    // without waiting for it to finish.
    static void launchOpener(const std::string &address);

private:
    std::string title_;
};

// The first button of a set in the message box's own order, as a number.
std::int32_t FirstButtonNumber(TMsgDlgButtons buttons);

} // namespace tdplatform

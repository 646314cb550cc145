// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The platform on Windows without a widget toolkit: the system's own
// services, the classic message box for the old-style path and no emulated
// form (Execute answers 0 where it would emulate).
#pragma once

#include "decs/platform.h"

#include <string>

namespace tdplatform {

class Win32Platform : public Platform {
public:
    bool getVersionEx(TOSVersionInfoA &info) override;
    std::uintptr_t loadLibrary(const char *name) override;
    void *getProcAddress(std::uintptr_t module, const char *name) override;
    std::intptr_t sendMessage(
        TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) override;
    std::uint32_t tickCount() override;
    std::u16string toUtf16(std::string_view text) override;
    std::string fromUtf16(std::u16string_view text) override;
    // Hands the address that safeOpenTarget returns to ShellExecuteA; nothing else.
    void openTarget(const std::string &target) override;
    std::string applicationTitle() override;
    void setApplicationTitle(const std::string &newTitle) override;
    // The active window of this thread, or 0.
    TWindowHandle applicationWindow() override;
    void processMessages() override;
    // At once: nothing here runs an event loop the call could be queued to.
    void runOnGuiThread(std::function<void()> call) override;
    void handleException(std::exception_ptr error) override;
    // No catalogue: the English source text.
    std::string translate(const char *context, const char *sourceText) override;
    // MessageBoxIndirectA with the nearest button set (msgboxbuttons.h); Help
    // sends WM_HELP with the help context to the owner and leaves the box open.
    std::int32_t messageDialog(
        const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons, std::int32_t helpContext) override;
    // The same box; a timer on it presses its default button (the first) when
    // the time is up, and a key, a click or the wheel on it stops the timer.
    // The button shows no seconds.
    TMessageDialogAnswer timedMessageDialog(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons,
        std::int32_t helpContext, std::int32_t timeoutSeconds) override;
    std::unique_ptr<TEmulatedFormLink> createEmulatedForm(TTaskDialog &dialog) override;
    // The process's default layout is mirrored.
    bool rightToLeft() override;

private:
    std::string title_;
};

} // namespace tdplatform

// The platform on Linux without a toolkit: a Windows-Vista-or-later version
// and a comctl32 that loads but has no task dialog service, so the component
// emulates by default. Every answer can be changed, which is how tests reach
// each path (an old version, no comctl32, a fake service).
#pragma once

#include "platform/platform.h"

#include <functional>
#include <string>
#include <vector>

namespace tdplatform {

class LinuxStandIn : public Platform {
public:
    // GetVersionExA's answer.
    bool versionCallSucceeds = true;
    std::uint32_t majorVersion = 10;
    std::uint32_t minorVersion = 0;
    // LoadLibraryA("comctl32.dll") succeeds.
    bool comctl32Loads = true;
    // What GetProcAddress finds for "TaskDialogIndirect" (a fake service), or null.
    void *taskDialogIndirect = nullptr;

    // Receives SendMessageA; without it messages are dropped and answer 0.
    std::function<std::intptr_t(TWindowHandle, std::uint32_t, std::uintptr_t, std::intptr_t)> messageHandler;
    // Shows the classic message box; without it the text goes to standard
    // error and the first button of the set answers.
    std::function<std::int32_t(const std::string &, TMsgDlgType, TMsgDlgButtons, std::int32_t)> messageDialogHandler;
    // Makes emulated forms; without it emulation fails (Execute answers 0).
    std::function<std::unique_ptr<TEmulatedFormLink>(TTaskDialog &)> emulatedFormFactory;
    // Opens an address that passed safeOpenTarget; without it xdg-open runs.
    std::function<void(const std::string &)> urlOpener;

    std::string title;
    TWindowHandle mainWindow = 0;

    bool getVersionEx(TOSVersionInfoA &info) override;
    std::uintptr_t loadLibrary(const char *name) override;
    void *getProcAddress(std::uintptr_t module, const char *name) override;
    std::intptr_t sendMessage(TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                              std::intptr_t lParam) override;
    std::uint32_t tickCount() override;
    std::u16string toUtf16(std::string_view text) override;
    std::string fromUtf16(std::u16string_view text) override;
    void openTarget(const std::string &target) override;
    std::string applicationTitle() override;
    void setApplicationTitle(const std::string &newTitle) override;
    TWindowHandle applicationWindow() override;
    void processMessages() override;
    void handleException(std::exception_ptr error) override;
    std::int32_t messageDialog(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons,
                               std::int32_t helpContext) override;
    std::unique_ptr<TEmulatedFormLink> createEmulatedForm(TTaskDialog &dialog) override;

    static constexpr std::uintptr_t Comctl32Handle = 0x7000;
};

// The first button of a set in the message box's own order, as a number.
std::int32_t FirstButtonNumber(TMsgDlgButtons buttons);

} // namespace tdplatform

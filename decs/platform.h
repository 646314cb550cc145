// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The component's only way out: the operating system's services and the
// widget toolkit's application object, message box and form runner. The
// Linux stand-in, the Qt adapter and the Win32 implementation fill it in.
#pragma once

#include "VennabyTaskDialog/taskdialogdecs.h"
#include "decs/emulatedlink.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tdplatform {

// Handles below this value are failures, as LoadLibraryA reports them.
inline constexpr std::uintptr_t FirstValidModule = 32;

struct TRememberedAnswer {
    std::int32_t button = 0;
    std::int32_t radioButton = 0;
};

// What a classic message dialog with a timeout answered.
struct TMessageDialogAnswer {
    std::int32_t button = 0;
    // The time ran out and the box closed by its default button.
    bool timedOut = false;
};

class TD_CORE_EXPORT Platform {
public:
    virtual ~Platform() = default;

    // GetVersionExA: fills info (whose size field the caller sets) and answers success.
    virtual bool getVersionEx(TOSVersionInfoA &info) = 0;
    // LoadLibraryA: a module handle, below FirstValidModule on failure.
    virtual std::uintptr_t loadLibrary(const char *name) = 0;
    // GetProcAddress: the address of an exported function, or null.
    virtual void *getProcAddress(std::uintptr_t module, const char *name) = 0;
    // SendMessageA.
    virtual std::intptr_t sendMessage(
        TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam)
        = 0;
    // GetTickCount: milliseconds, wrapping.
    virtual std::uint32_t tickCount() = 0;

    // Conversion between the system code page and UTF-16. Invalid input is
    // replaced, never refused.
    virtual std::u16string toUtf16(std::string_view text) = 0;
    virtual std::string fromUtf16(std::u16string_view text) = 0;

    // Opens a hyperlink target with the default handler. Implementations open
    // only what safeOpenTarget accepts and ignore everything else silently.
    virtual void openTarget(const std::string &target) = 0;

    // The application object.
    virtual std::string applicationTitle() = 0;
    virtual void setApplicationTitle(const std::string &title) = 0;
    virtual TWindowHandle applicationWindow() = 0;
    virtual void processMessages() = 0;
    // Runs call on the thread that shows the dialogs: at once when called
    // there, otherwise queued to that thread's event loop (the caller does not
    // wait for it). A platform without an event loop of its own runs it at once.
    virtual void runOnGuiThread(std::function<void()> call) = 0;
    // The application's exception handler: reports an exception that escaped a handler.
    virtual void handleException(std::exception_ptr error) = 0;
    // A text of the component's own (a caption, a question) in the user's
    // language, in the system code page; sourceText, the English, when there
    // is no translation. context groups the texts as the translation
    // catalogues do.
    virtual std::string translate(const char *context, const char *sourceText) = 0;

    // The classic message dialog: returns the number of the pressed button
    // (1 OK, 2 Cancel, ... 10 Yes to all). Help does not close it.
    virtual std::int32_t messageDialog(
        const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons, std::int32_t helpContext)
        = 0;
    // The same box, which closes by itself after timeoutSeconds (above 0) as
    // if its default button were pressed, unless the user touches it first.
    // A platform whose box cannot close by itself shows messageDialog's.
    virtual TMessageDialogAnswer timedMessageDialog(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons,
        std::int32_t helpContext, std::int32_t timeoutSeconds);

    // Creates an emulated dialog form owned by dialog. May throw.
    virtual std::unique_ptr<TEmulatedFormLink> createEmulatedForm(TTaskDialog &dialog) = 0;

    // The application lays its windows out right to left (an Arabic or Hebrew
    // user interface); the dialogs then mirror.
    virtual bool rightToLeft() = 0;

    // Answers remembered for "don't ask again": the button and the radio
    // button a dialog ended with. The Qt adapter keeps them in the
    // application's settings; the other platforms keep none.
    virtual std::optional<TRememberedAnswer> rememberedAnswer(const std::string &key);
    virtual void rememberAnswer(const std::string &key, const TRememberedAnswer &answer);
    // Forgets the answer under key; an empty key forgets every one.
    virtual void forgetAnswers(const std::string &key);

    // Runs call on the thread that shows the dialogs once its event loop
    // runs again, never at once: a dialog opened without blocking reports
    // through it. A platform without an event loop of its own runs it at once.
    virtual void postToGuiThread(std::function<void()> call);
};

// The platform in use. Starts as the build's own implementation.
TD_CORE_EXPORT Platform &current();
// Installs another platform (tests, the Qt adapter); null restores the default.
// The caller keeps it alive while it is installed.
TD_CORE_EXPORT void install(Platform *platform);

} // namespace tdplatform

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The test doubles of the component's platform, shared by every suite: a
// platform whose answers a test sets (version, comctl32, a fake service,
// messages, the message box, emulated forms, the link opener), built on the
// stand-in or on the Qt adapter, and an emulated form that records its
// hand-over and answers as scripted.
#pragma once

#include "decs/emulatedlink.h"
#include "system/linux/standin.h"
#include "system/safeopen.h"

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

struct MessageBoxCall {
    std::string text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
    std::int32_t helpContext;
};

struct SentMessage {
    TWindowHandle window;
    std::uint32_t msg;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

// A platform for tests. Every hook left empty falls through to Base, except
// that exceptions reported to the application's handler are always recorded
// (a real handler would show a modal box).
template <class Base = tdplatform::LinuxStandIn> class FakePlatform : public Base {
public:
    // GetVersionExA's answer.
    bool versionCallSucceeds = true;
    std::uint32_t majorVersion = 10;
    std::uint32_t minorVersion = 0;
    // LoadLibraryA("comctl32.dll") succeeds.
    bool comctl32Loads = true;
    // What GetProcAddress finds for "TaskDialogIndirect" (a fake service), or null.
    void *taskDialogIndirect = nullptr;
    // Answers SendMessageA; every message is recorded in sent either way.
    std::function<std::intptr_t(TWindowHandle, std::uint32_t, std::uintptr_t, std::intptr_t)> messageHandler;
    // Answers the classic message box instead of Base.
    std::function<std::int32_t(const std::string &, TMsgDlgType, TMsgDlgButtons, std::int32_t)> messageDialogHandler;
    // Makes emulated forms instead of Base.
    std::function<std::unique_ptr<TEmulatedFormLink>(TTaskDialog &)> emulatedFormFactory;
    // Receives the addresses that passed safeOpenTarget; without it Base opens them.
    std::function<void(const std::string &)> urlOpener;
    // The application's window, instead of Base's.
    std::optional<TWindowHandle> mainWindow;
    // Takes the calls meant for the GUI thread instead of Base (which runs them at once).
    std::function<void(std::function<void()>)> guiThreadRunner;
    // Translates the component's own texts instead of Base.
    std::function<std::string(const char *context, const char *sourceText)> translator;

    std::vector<SentMessage> sent;
    // Messages of exceptions that reached the application's handler.
    std::vector<std::string> reported;

    // Makes the message box record its calls in boxes and answer boxAnswer.
    void recordBoxes()
    {
        messageDialogHandler
            = [this](const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons, std::int32_t help) {
                  boxes.push_back({ text, type, buttons, help });
                  return boxAnswer;
              };
    }
    std::vector<MessageBoxCall> boxes;
    std::int32_t boxAnswer = 1;

    bool getVersionEx(TOSVersionInfoA &info) override
    {
        if (!versionCallSucceeds || !Base::getVersionEx(info))
            return false;
        info.dwMajorVersion = majorVersion;
        info.dwMinorVersion = minorVersion;
        return true;
    }
    std::uintptr_t loadLibrary(const char *name) override
    {
        if (comctl32Loads && name && strcasecmp(name, "comctl32.dll") == 0)
            return tdplatform::LinuxStandIn::Comctl32Handle;
        return 0;
    }
    void *getProcAddress(std::uintptr_t module, const char *name) override
    {
        if (module == tdplatform::LinuxStandIn::Comctl32Handle && name && std::strcmp(name, "TaskDialogIndirect") == 0)
            return taskDialogIndirect;
        return nullptr;
    }
    std::intptr_t sendMessage(
        TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        sent.push_back({ window, msg, wParam, lParam });
        return messageHandler ? messageHandler(window, msg, wParam, lParam) : 0;
    }
    void openTarget(const std::string &target) override
    {
        if (!urlOpener) {
            Base::openTarget(target);
            return;
        }
        if (const auto address = tdplatform::safeOpenTarget(target))
            urlOpener(*address);
    }
    TWindowHandle applicationWindow() override { return mainWindow ? *mainWindow : Base::applicationWindow(); }
    void runOnGuiThread(std::function<void()> call) override
    {
        if (guiThreadRunner)
            guiThreadRunner(std::move(call));
        else
            Base::runOnGuiThread(std::move(call));
    }
    void handleException(std::exception_ptr error) override
    {
        try {
            if (error)
                std::rethrow_exception(error);
            reported.emplace_back();
        } catch (const std::exception &e) {
            reported.emplace_back(e.what());
        } catch (...) {
            reported.emplace_back("?");
        }
    }
    std::string translate(const char *context, const char *sourceText) override
    {
        return translator ? translator(context, sourceText) : Base::translate(context, sourceText);
    }
    std::int32_t messageDialog(
        const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons, std::int32_t helpContext) override
    {
        if (messageDialogHandler)
            return messageDialogHandler(text, type, buttons, helpContext);
        return Base::messageDialog(text, type, buttons, helpContext);
    }
    std::unique_ptr<TEmulatedFormLink> createEmulatedForm(TTaskDialog &dialog) override
    {
        if (emulatedFormFactory)
            return emulatedFormFactory(dialog);
        return Base::createEmulatedForm(dialog);
    }
    // The application's layout direction, instead of Base's.
    std::optional<bool> layoutRightToLeft;
    bool rightToLeft() override { return layoutRightToLeft ? *layoutRightToLeft : Base::rightToLeft(); }
};

// What a fake emulated form saw and does.
struct FakeFormScript {
    std::int32_t result = 1;
    bool verify = false;
    std::int32_t radio = 0;
    bool timedOut = false;
    TWindowHandle panelWindow = 0x4242;
    bool throwOnRun = false;
    bool throwOnNavigate = false;
    std::function<void()> duringRun;
    // Filled in by the form.
    std::optional<TEmulatedHandOver> handedOver;
    // The pages that Navigate showed in the form, in order.
    std::vector<TEmulatedHandOver> navigated;
    std::vector<std::pair<std::int32_t, bool>> enabled;
    std::vector<std::int32_t> clicked;
    int created = 0;
    int destroyed = 0;
    bool componentGone = false;
};

class FakeForm : public TEmulatedFormLink {
public:
    explicit FakeForm(FakeFormScript &script)
        : script_(script)
    {
        ++script_.created;
    }
    ~FakeForm() override { ++script_.destroyed; }
    TWindowHandle buttonPanelWindow() override { return script_.panelWindow; }
    void handOver(const TEmulatedHandOver &fields) override { script_.handedOver = fields; }
    std::int32_t rundialog() override
    {
        if (script_.duringRun)
            script_.duringRun();
        if (script_.throwOnRun)
            throw std::runtime_error("form failed");
        return script_.result;
    }
    bool verifyResult() const override { return script_.verify; }
    std::int32_t radioButtonResult() const override { return script_.radio; }
    bool timedOut() const override { return script_.timedOut; }
    void emulclickbutton(std::int32_t number) override { script_.clicked.push_back(number); }
    void emulenablebutton(std::int32_t number, bool enable) override { script_.enabled.emplace_back(number, enable); }
    void componentGone() override { script_.componentGone = true; }
    void navigate(const TEmulatedHandOver &fields) override
    {
        script_.navigated.push_back(fields);
        if (script_.throwOnNavigate)
            throw std::runtime_error("page failed");
    }

private:
    FakeFormScript &script_;
};

// The toolkit-free fake, installed for the lifetime of a test: records the
// message box and answers emulated runs with a FakeForm.
class RecordingPlatform : public FakePlatform<> {
public:
    RecordingPlatform()
    {
        recordBoxes();
        emulatedFormFactory = [this](TTaskDialog &) { return std::make_unique<FakeForm>(form); };
        tdplatform::install(this);
    }
    ~RecordingPlatform() override { tdplatform::install(nullptr); }

    FakeFormScript form;
};

// Test doubles for the component's platform: a stand-in that records what
// reaches the message box and an emulated form that records its hand-over.
#pragma once

#include "platform/linux/standin.h"
#include "taskdialog/taskdialog.h"

#include <functional>
#include <memory>
#include <optional>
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

// What a fake emulated form saw and does.
struct FakeFormScript {
    std::int32_t result = 1;
    bool verify = false;
    std::int32_t radio = 0;
    TWindowHandle panelWindow = 0x4242;
    bool throwOnRun = false;
    std::function<void()> duringRun;
    // Filled in by the form.
    std::optional<TEmulatedHandOver> handedOver;
    std::vector<std::pair<std::int32_t, bool>> enabled;
    std::vector<std::int32_t> clicked;
    int created = 0;
    int destroyed = 0;
};

class FakeForm : public TEmulatedFormLink {
public:
    explicit FakeForm(FakeFormScript &script) : script_(script) { ++script_.created; }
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
    void emulclickbutton(std::int32_t number) override { script_.clicked.push_back(number); }
    void emulenablebutton(std::int32_t number, bool enable) override { script_.enabled.emplace_back(number, enable); }

private:
    FakeFormScript &script_;
};

// A stand-in installed for the lifetime of a test, recording every call.
class RecordingPlatform : public tdplatform::LinuxStandIn {
public:
    RecordingPlatform();
    ~RecordingPlatform() override;

    std::vector<MessageBoxCall> boxes;
    std::int32_t boxAnswer = 1;
    std::vector<SentMessage> sent;
    FakeFormScript form;
};

/*
 * Records message boxes and sent messages in vectors, answering with boxAnswer and zero. The
 * handlers and the form factory capture this, so the object must stay in place while installed,
 * until its destructor uninstalls it.
 */
#include "fakes.h"

RecordingPlatform::RecordingPlatform()
{
    messageDialogHandler = [this](const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons,
                                  std::int32_t help) {
        boxes.push_back({text, type, buttons, help});
        return boxAnswer;
    };
    messageHandler = [this](TWindowHandle w, std::uint32_t msg, std::uintptr_t wp, std::intptr_t lp) {
        sent.push_back({w, msg, wp, lp});
        return std::intptr_t{0};
    };
    emulatedFormFactory = [this](TTaskDialog &) { return std::make_unique<FakeForm>(form); };
    tdplatform::install(this);
}

RecordingPlatform::~RecordingPlatform() { tdplatform::install(nullptr); }

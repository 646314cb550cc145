// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "decs/platform.h"

#include "system.h"

namespace tdplatform {

namespace {
    // Keeps the platform that current() hands out: the installed one, or else a built-in made on
    // first use. The Platform defaults remember no answers and run posted calls at once.
    Platform &builtIn()
    {
        static SystemPlatform platform;
        return platform;
    }
    // Not owned: install() only stores the pointer, so the object must outlive its use; null
    // brings the built-in back.
    Platform *installed = nullptr;
} // namespace

std::optional<TRememberedAnswer> Platform::rememberedAnswer(const std::string &)
{
    return std::nullopt;
}

void Platform::rememberAnswer(const std::string &, const TRememberedAnswer &) { }

void Platform::forgetAnswers(const std::string &) { }

TMessageDialogAnswer Platform::timedMessageDialog(
    const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons, std::int32_t helpContext, std::int32_t)
{
    return { messageDialog(text, type, buttons, helpContext), false };
}

void Platform::postToGuiThread(std::function<void()> call)
{
    // Runs on the caller's own thread and finishes before this returns; an empty function throws
    // std::bad_function_call.
    call();
}

Platform &current()
{
    return installed ? *installed : builtIn();
}

void install(Platform *platform)
{
    installed = platform;
}

} // namespace tdplatform

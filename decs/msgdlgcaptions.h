// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The classic message box's captions, one per dialog type, worded once for
// every platform that shows the box.
#pragma once

#include "VennabyTaskDialog/taskdialogdecs.h"

#include <array>
#include <cstddef>

namespace tdplatform {

// Indexed by TMsgDlgType. The custom type has no caption of its own: its box
// carries the application's title, so the table stops before it. In English;
// the platform translates them.
inline constexpr std::array<const char *, 4> MessageDialogCaptions = {
    TD_TRANSLATE_NOOP("TTaskDialog", "Warning"),
    TD_TRANSLATE_NOOP("TTaskDialog", "Error"),
    TD_TRANSLATE_NOOP("TTaskDialog", "Information"),
    TD_TRANSLATE_NOOP("TTaskDialog", "Confirm"),
};
static_assert(MessageDialogCaptions.size() == static_cast<std::size_t>(TMsgDlgType::mtCustom),
    "one caption for every dialog type before mtCustom");

// The caption of a type's box, or null for the custom type, whose box shows
// the application's title instead.
constexpr const char *messageDialogTypeCaption(TMsgDlgType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < MessageDialogCaptions.size() ? MessageDialogCaptions[index] : nullptr;
}

} // namespace tdplatform

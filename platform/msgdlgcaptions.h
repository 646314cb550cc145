// The classic message box's captions, one per dialog type, worded once for
// every platform that shows the box.
#pragma once

#include "taskdialog/taskdialogdecs.h"

#include <array>
#include <cstddef>

namespace tdplatform {

// Indexed by TMsgDlgType. The custom type has no caption of its own: its box
// carries the application's title, so the table stops before it.
inline constexpr std::array<const char *, 4> MessageDialogCaptions = {
    "Warning",
    "Error",
    "Information",
    "Confirm",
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

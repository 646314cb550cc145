// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// What the component and the emulated form exchange besides the host's API:
// the button records handed to the form, the caption stores' slots and the
// trimming of texts. Standard library only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A button handed to the emulated form: number and a NUL-terminated 8-bit caption.
inline constexpr std::size_t EmulCaptionBytes = 1000;
struct TEmulDialog_Button {
    std::int32_t id = 0;
    char caption[EmulCaptionBytes] = {};
};
static_assert(sizeof(TEmulDialog_Button) == 1004);
using TEmulDialog_Buttons = std::vector<TEmulDialog_Button>;

// A caption slot of the component's caption stores: 1000 UTF-16 units and the terminating zero.
inline constexpr std::size_t CaptionSlotUnits = 1001;
using TCaptionSlot = std::array<char16_t, CaptionSlotUnits>;

// text without the characters of codes 0 to 32 at both ends; a text is blank
// when nothing is left.
constexpr std::string_view TrimmedText(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

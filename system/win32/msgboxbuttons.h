// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Which of Windows' message box button sets shows a set of TMsgDlgBtn.
// Windows offers six fixed sets; a set with no exact counterpart gets the one
// that shows most of its buttons, then the one with fewest buttons it did not
// ask for, then the earlier of the table. Help is a flag of its own. Kept free
// of the Windows headers so that the choice is tested on every platform.
#pragma once

#include "VennabyTaskDialog/taskdialogdecs.h"

#include <array>
#include <cstdint>

namespace tdplatform {

// The MB_ button styles and MB_HELP, with the platform's values.
inline constexpr std::uint32_t MessageBoxOk = 0x0;
inline constexpr std::uint32_t MessageBoxOkCancel = 0x1;
inline constexpr std::uint32_t MessageBoxAbortRetryIgnore = 0x2;
inline constexpr std::uint32_t MessageBoxYesNoCancel = 0x3;
inline constexpr std::uint32_t MessageBoxYesNo = 0x4;
inline constexpr std::uint32_t MessageBoxRetryCancel = 0x5;
inline constexpr std::uint32_t MessageBoxHelp = 0x4000;

struct MessageBoxButtonSet {
    std::uint32_t style;
    TMsgDlgButtons buttons;
};

inline constexpr std::array<MessageBoxButtonSet, 6> MessageBoxButtonSets = { {
    { MessageBoxOk, { TMsgDlgBtn::mbOK } },
    { MessageBoxOkCancel, { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel } },
    { MessageBoxAbortRetryIgnore, { TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbIgnore } },
    { MessageBoxYesNoCancel, { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel } },
    { MessageBoxYesNo, { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo } },
    { MessageBoxRetryCancel, { TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbCancel } },
} };

constexpr int countBits(std::uint32_t v)
{
    int n = 0;
    for (; v != 0; v &= v - 1)
        ++n;
    return n;
}

// The MB_ style flags for a button set: one of the six sets, plus MB_HELP for mbHelp.
constexpr std::uint32_t MessageBoxButtonStyle(TMsgDlgButtons buttons)
{
    TMsgDlgButtons wanted = buttons;
    wanted.exclude(TMsgDlgBtn::mbHelp);
    const MessageBoxButtonSet *best = &MessageBoxButtonSets[0];
    int bestShown = -1;
    int bestExtra = 0;
    for (const auto &set : MessageBoxButtonSets) {
        const int shown = countBits(static_cast<std::uint32_t>(set.buttons.bits() & wanted.bits()));
        const int extra = countBits(static_cast<std::uint32_t>(set.buttons.bits() & ~wanted.bits()));
        if (shown > bestShown || (shown == bestShown && extra < bestExtra)) {
            best = &set;
            bestShown = shown;
            bestExtra = extra;
        }
    }
    return best->style | (buttons.contains(TMsgDlgBtn::mbHelp) ? MessageBoxHelp : 0);
}

} // namespace tdplatform

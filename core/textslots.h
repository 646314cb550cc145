// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Fitting texts into the fixed slots that the service and the emulated form
// read: never more than a slot holds, never half a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tdplatform {
class Platform;
}

// How many leading UTF-16 units of text fit in maxUnits without splitting a surrogate pair.
std::size_t FitUtf16Units(std::u16string_view text, std::size_t maxUnits);

// Writes text, cut to fit, and a terminating zero into slot[0 .. slotUnits-1].
// slotUnits must be at least 1.
void CopyToSlot(std::u16string_view text, char16_t *slot, std::size_t slotUnits);

// An 8-bit text of the system code page, cut at a character boundary so that
// it takes at most maxBytes bytes.
std::string FitCodePageText(tdplatform::Platform &platform, const std::string &text, std::size_t maxBytes);

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "textslots.h"

#include "decs/platform.h"

#include <cassert>
#include <cstring>

namespace {
bool isHighSurrogate(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLowSurrogate(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}
} // namespace

std::size_t FitUtf16Units(std::u16string_view text, std::size_t maxUnits)
{
    if (text.size() <= maxUnits)
        return text.size();
    std::size_t n = maxUnits;
    // Cutting before a low surrogate would leave its high half alone.
    if (n > 0 && isHighSurrogate(text[n - 1]) && isLowSurrogate(text[n]))
        --n;
    return n;
}

void CopyToSlot(std::u16string_view text, char16_t *slot, std::size_t slotUnits)
{
    assert(slotUnits >= 1);
    const std::size_t n = FitUtf16Units(text, slotUnits - 1);
    if (n > 0)
        std::memcpy(slot, text.data(), n * sizeof(char16_t));
    slot[n] = 0;
}

std::string FitCodePageText(tdplatform::Platform &platform, const std::string &text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    // Code pages may use several bytes a character, so cut in UTF-16 and
    // search for the longest prefix whose 8-bit form still fits.
    const std::u16string wide = platform.toUtf16(text);
    std::size_t lo = 0, hi = wide.size();
    std::string best;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo + 1) / 2;
        const std::size_t keep = FitUtf16Units(wide, mid);
        std::string candidate = platform.fromUtf16(std::u16string_view(wide).substr(0, keep));
        if (candidate.size() <= maxBytes) {
            best = std::move(candidate);
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

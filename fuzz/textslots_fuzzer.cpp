// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Fuzzes the cutting of texts into caption slots: the first two bytes give
// the room, the rest is the text, read both as UTF-16 units and as an 8-bit
// text of the built-in platform's code page (UTF-8). A cut text is always a
// prefix, never longer than the room, never ends in half a character, and
// keeps as much as fits.
#include "core/textslots.h"
#include "decs/platform.h"
#include "reference.h"
#include "system/utf.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

bool isHigh(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLow(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Cutting at n would separate the halves of a surrogate pair.
bool splitsPair(std::u16string_view text, std::size_t n)
{
    return n > 0 && n < text.size() && isHigh(text[n - 1]) && isLow(text[n]);
}

bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    constexpr std::size_t header = 2;
    if (size < header)
        return 0;
    const std::size_t room = (data[0] | (data[1] << 8)) % 2048;
    const std::string bytes(reinterpret_cast<const char *>(data + header), size - header);
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(
            static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));

    // FitUtf16Units: as many units as fit, one fewer only to keep a pair whole.
    const std::size_t n = FitUtf16Units(units, room);
    FUZZ_CHECK(n <= room && n <= units.size());
    FUZZ_CHECK(!splitsPair(units, n));
    if (units.size() <= room)
        FUZZ_CHECK(n == units.size());
    else
        FUZZ_CHECK(n == room || (n + 1 == room && splitsPair(units, room)));

    // CopyToSlot into a slot of exactly slotUnits units on the heap, so that a
    // write past its end is caught.
    const std::size_t slotUnits = room + 1;
    const auto slot = std::make_unique<char16_t[]>(slotUnits);
    CopyToSlot(units, slot.get(), slotUnits);
    FUZZ_CHECK(slot[n] == 0);
    FUZZ_CHECK(std::u16string_view(slot.get(), n) == std::u16string_view(units).substr(0, n));

    // FitCodePageText: at most room bytes, cut between characters, and the
    // next character would not have fitted.
    tdplatform::Platform &platform = tdplatform::current();
    const std::string cut = FitCodePageText(platform, bytes, room);
    FUZZ_CHECK(cut.size() <= room);
    if (bytes.size() <= room) {
        FUZZ_CHECK(cut == bytes);
    } else {
        // The text is read as characters of the code page: a malformed byte
        // becomes a whole replacement character, so the cut is a prefix of
        // the text as the platform reads it.
        const std::string readAs = tdplatform::Utf16ToUtf8(tdplatform::Utf8ToUtf16(bytes));
        FUZZ_CHECK(readAs.compare(0, cut.size(), cut) == 0);
        FUZZ_CHECK(cut.size() == readAs.size() || !isContinuation(readAs[cut.size()]));
        if (cut.size() < readAs.size()) {
            std::size_t next = cut.size() + 1;
            while (next < readAs.size() && isContinuation(readAs[next]))
                ++next;
            FUZZ_CHECK(next > room);
        }
    }
    return 0;
}

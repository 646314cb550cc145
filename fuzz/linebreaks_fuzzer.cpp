// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Fuzzes the escape conversions of the texts and of the button captions
// against slow, literal readings of their rules: 1-based positions, the
// length read anew at every step, one character erased at a time.
#include "VennabyTaskDialog/taskdialog.h"
#include "reference.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// A backslash and n or N become CR LF; a backslash before such a pair is
// erased instead and the letter stays plain.
std::string literalLineBreaks(std::string t)
{
    std::size_t i = 1;
    while (i <= t.size()) {
        if (t[i - 1] == '\\' && i != t.size() && (t[i] == 'n' || t[i] == 'N')) {
            if (i > 1 && t[i - 2] == '\\') {
                t.erase(i - 2, 1); // i now stands on the letter
            } else {
                t[i - 1] = '\r';
                t[i] = '\n';
                i += 2;
            }
        } else {
            i += 1;
        }
    }
    return t;
}

// Positions 1 up to, not including, the length: a backslash not preceded by
// a backslash and followed by a lower-case n is erased, and the n becomes a
// line feed.
std::string literalCaptionLineBreaks(std::string t)
{
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i - 1] == '\\' && !(i > 1 && t[i - 2] == '\\') && t[i] == 'n') {
            t.erase(i - 1, 1);
            t[i - 1] = '\n';
        }
    }
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);

    std::string text = input;
    ConvertLineBreaks(text);
    const std::string caption = ConvertCaptionLineBreaks(input);

    // Escapes only ever shorten a text, and a text without backslashes is left alone.
    FUZZ_CHECK(text.size() <= input.size());
    FUZZ_CHECK(caption.size() <= input.size());
    if (input.find('\\') == std::string::npos) {
        FUZZ_CHECK(text == input);
        FUZZ_CHECK(caption == input);
    }

    // The literal readings erase one character at a time, so only inputs of a
    // moderate size are compared with them.
    if (size <= 4096) {
        FUZZ_CHECK(text == literalLineBreaks(input));
        FUZZ_CHECK(caption == literalCaptionLineBreaks(input));
    }
    return 0;
}

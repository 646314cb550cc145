// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Fuzzes caption wrapping with a width function made from the input: the
// first bytes give each byte value's width, the point size and the limit; the
// rest is the text. Wrapping may only turn spaces into line feeds, every line
// it counts must fit the limit, and it must agree with the literal reading.
#include "emulcore/cmdlinklayout.h"
#include "reference.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    constexpr std::size_t header = 4;
    if (size < header)
        return 0;
    // Widths 0..15 pixels, chosen per byte value by a small hash of the header.
    const std::uint8_t seed = data[0];
    const int pointSize = 1 + data[1] % 24;
    const int limit = data[2] * 4;
    const bool startTooWide = data[3] & 1;
    const auto byteWidth = [seed](unsigned char c) { return static_cast<int>((c * 31u + seed) % 16u); };
    const emulcore::TextWidthFunction width = [&](std::string_view text, int size) {
        FUZZ_CHECK(size == pointSize);
        int w = 0;
        for (unsigned char c : text)
            w += byteWidth(c);
        return w;
    };

    const std::string original(reinterpret_cast<const char *>(data + header), size - header);
    std::string text = original;
    int widest = 0;
    bool tooWide = startTooWide;
    const int lines = emulcore::wraplines(text, width, pointSize, limit, widest, tooWide);

    // Widths here grow with the text, so wrapping gives what the literal
    // reading gives, which measures each line from the whole segment back.
    std::string literal = original;
    int literalWidest = 0;
    bool literalTooWide = startTooWide;
    const int literalLines = reference::wraplines(
        literal, [&](const std::string &t) { return width(t, pointSize); }, limit, literalWidest, literalTooWide);
    FUZZ_CHECK(lines == literalLines);
    FUZZ_CHECK(text == literal);
    FUZZ_CHECK(widest == literalWidest);
    FUZZ_CHECK(tooWide == literalTooWide);

    FUZZ_CHECK(text.size() == original.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        FUZZ_CHECK(text[i] == original[i] || (original[i] == ' ' && text[i] == '\n'));
    FUZZ_CHECK(lines >= 0);
    FUZZ_CHECK(widest <= limit || lines == 0);
    FUZZ_CHECK(!startTooWide || tooWide);

    // The first lines counted each fit the limit once trimmed (a line that
    // fits untrimmed fits trimmed too).
    std::size_t start = 0;
    for (int n = 0; n < lines; ++n) {
        FUZZ_CHECK(start <= text.size());
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t first = start;
        std::size_t last = end;
        while (first < last && static_cast<unsigned char>(text[first]) <= ' ')
            ++first;
        while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ')
            --last;
        FUZZ_CHECK(width(std::string_view(text).substr(first, last - first), pointSize) <= limit);
        start = end + 1;
    }
    return 0;
}

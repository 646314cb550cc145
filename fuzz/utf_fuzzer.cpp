// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Fuzzes the UTF-8 <-> UTF-16 conversions against a slow reference that
// decodes by trying every sequence length and re-encoding, and checks that a
// well-formed text survives the round trip unchanged.
#include "reference.h"
#include "system/utf.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool isSurrogate(char32_t cp)
{
    return cp >= 0xD800 && cp <= 0xDFFF;
}

std::string encode8(char32_t cp)
{
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::u16string encode16(char32_t cp)
{
    if (cp < 0x10000)
        return std::u16string(1, static_cast<char16_t>(cp));
    cp -= 0x10000;
    return { static_cast<char16_t>(0xD800 + (cp >> 10)), static_cast<char16_t>(0xDC00 + (cp & 0x3FF)) };
}

// The scalar value the len bytes at text[i] encode, if they are its one
// shortest encoding; the bits are gathered without looking at the lead byte's
// class, and the re-encoding decides.
bool decodeAt(const std::string &text, std::size_t i, std::size_t len, char32_t &cp)
{
    if (i + len > text.size())
        return false;
    static constexpr unsigned char leadMask[] = { 0, 0x7F, 0x1F, 0x0F, 0x07 };
    cp = static_cast<unsigned char>(text[i]) & leadMask[len];
    for (std::size_t k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return cp <= 0x10FFFF && !isSurrogate(cp) && encode8(cp) == text.substr(i, len);
}

// Each well-formed sequence becomes its value; any other byte becomes one U+FFFD.
std::u16string referenceTo16(const std::string &text, bool &wellFormed)
{
    std::u16string out;
    wellFormed = true;
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        std::size_t len = 1;
        while (len <= 4 && !decodeAt(text, i, len, cp))
            ++len;
        if (len <= 4) {
            out += encode16(cp);
            i += len;
        } else {
            out += encode16(Replacement);
            wellFormed = false;
            ++i;
        }
    }
    return out;
}

// Each surrogate pair becomes its value; a lone surrogate becomes U+FFFD.
std::u16string withoutLoneSurrogates(std::u16string_view text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            out += u;
            out += text[++i];
        } else {
            out += isSurrogate(u) ? static_cast<char16_t>(Replacement) : u;
        }
    }
    return out;
}

std::string referenceTo8(std::u16string_view text)
{
    const std::u16string clean = withoutLoneSurrogates(text);
    std::string out;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        char32_t cp = clean[i];
        if (isSurrogate(cp))
            cp = 0x10000 + ((cp - 0xD800) << 10) + (clean[++i] - 0xDC00);
        out += encode8(cp);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The bytes as UTF-8.
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    bool wellFormed = false;
    const std::u16string wide = tdplatform::Utf8ToUtf16(bytes);
    FUZZ_CHECK(wide == referenceTo16(bytes, wellFormed));
    FUZZ_CHECK(wide == withoutLoneSurrogates(wide));
    const std::string back = tdplatform::Utf16ToUtf8(wide);
    FUZZ_CHECK((back == bytes) == wellFormed);

    // The same bytes as UTF-16 units, little-endian.
    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    const std::string narrow = tdplatform::Utf16ToUtf8(units);
    FUZZ_CHECK(narrow == referenceTo8(units));
    FUZZ_CHECK(tdplatform::Utf8ToUtf16(narrow) == withoutLoneSurrogates(units));
    return 0;
}

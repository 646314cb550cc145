// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Fitting texts into fixed slots, and the code-page conversion of the stand-in.
#include "core/textslots.h"
#include "system/linux/standin.h"
#include "system/utf.h"

#include <gtest/gtest.h>

namespace {

TEST(CopyToSlot, NeverWritesPastTheSlotOrSplitsAPair)
{
    struct Case {
        std::u16string text;
        std::size_t slot;
        std::u16string stored;
    } cases[] = {
        { u"", 1, u"" }, { u"abc", 1, u"" }, { u"abc", 4, u"abc" }, { u"abcd", 4, u"abc" },
        { u"ab\U0001F600", 4, u"ab" }, // the pair would need units 3 and 4
        { u"ab\U0001F600", 5, u"ab\U0001F600" }, // exactly fits
        { u"a\xDC00zz", 2, u"a" }, // a stray low surrogate is kept as a unit
    };
    for (const Case &c : cases) {
        // Two spare units follow the slot. The marker in them shows a write at index c.slot, the
        // first one past the end.
        std::vector<char16_t> buffer(c.slot + 2, u'#');
        CopyToSlot(c.text, buffer.data(), c.slot);
        // Reading stops at the first null, so this checks the terminator too: slot 4 holds "abc"
        // and a null.
        EXPECT_EQ(std::u16string(buffer.data()), c.stored);
        EXPECT_EQ(buffer[c.slot], u'#') << "wrote past the slot";
    }
}

TEST(FitCodePageText, CutsUtf8AtCharacterBoundaries)
{
    tdplatform::LinuxStandIn platform;
    EXPECT_EQ(FitCodePageText(platform, "short", 10), "short");
    // The two-byte character would end at byte 5, one past the limit, so both its bytes go.
    EXPECT_EQ(FitCodePageText(platform, "abc\xC3\xA9", 4), "abc");
    // Two three-byte characters need 6 bytes; with 5 allowed only the first stays.
    EXPECT_EQ(FitCodePageText(platform, "\xE2\x82\xAC\xE2\x82\xAC", 5), "\xE2\x82\xAC");
    EXPECT_EQ(FitCodePageText(platform, "\xF0\x9F\x98\x80x", 3), "");
    EXPECT_EQ(FitCodePageText(platform, std::string(5000, 'q'), 999).size(), 999u);
}

TEST(Utf, RoundTripsAndReplacesMalformedInput)
{
    // One character each of one, two, three and four bytes; the last passes through a surrogate
    // pair in UTF-16.
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(tdplatform::Utf16ToUtf8(tdplatform::Utf8ToUtf16(text)), text);
    EXPECT_EQ(tdplatform::Utf8ToUtf16("\xC3"), u"\uFFFD"); // cut short
    EXPECT_EQ(tdplatform::Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD"); // overlong
    EXPECT_EQ(tdplatform::Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD"); // surrogate
    // The unit after a lone high surrogate is not swallowed with it.
    EXPECT_EQ(tdplatform::Utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");
}

} // namespace

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Command-link wrapping and the link column, measured with a fixed-width
// font: 10 pixels a byte at the caption size, 8 at the note size.
#include "emulcore/cmdlinklayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace emulcore;

namespace {

// Any size other than 12 measures at 8 pixels a byte, and bytes are counted rather than
// characters: "Save" is 40 at size 12 and 32 at the note size.
int fixedWidth(std::string_view text, int pointSize)
{
    return static_cast<int>(text.size()) * (pointSize == 12 ? 10 : 8);
}

// Nine-letter words separated by single spaces.
std::string words(int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        // The space goes before each word but the first, so none is left at the end: n words take
        // 10n - 1 bytes, with spaces at 9, 19, 29 and so on.
        if (i)
            out += ' ';
        out += std::string(9, static_cast<char>('a' + i));
    }
    return out;
}

struct WrapCase {
    const char *name;
    std::string text;
    std::string wrapped;
    // The count wraplines returns. It leaves out a line that wrapping gives up on, so it can be
    // smaller than the number of lines in the text.
    int lines;
    int widest; // starts at 0
    bool tooWide;
};

class WrapLines : public ::testing::TestWithParam<WrapCase> { };

TEST_P(WrapLines, BreaksAtTheLastFittingSpace)
{
    const WrapCase &c = GetParam();
    // wraplines edits its text in place and the parameter is const, so each run works on a copy.
    std::string text = c.text;
    int widest = 0;
    bool tooWide = false;
    EXPECT_EQ(wraplines(text, fixedWidth, 12, 486, widest, tooWide), c.lines);
    EXPECT_EQ(text, c.wrapped);
    EXPECT_EQ(widest, c.widest);
    EXPECT_EQ(tooWide, c.tooWide);
}

// 48 bytes fit in 486 pixels. Ten words: 4 per line (39 bytes, 390 pixels),
// the spaces after the fourth and the eighth word become line feeds.
const std::string ten = words(10);
// A fifth word would make 49 bytes, 490 pixels, over the limit. The second line starts at byte 40,
// which puts its break at 40 + 39 = 79; words nine and ten remain as the third line.
std::string tenWrapped()
{
    std::string s = ten;
    s[39] = '\n';
    s[79] = '\n';
    return s;
}

// In the double-space case the break replaces the second space, at byte 41; the first stays in the
// text but is not measured, hence 400 and not 410. A 60-byte word has no space within the limit,
// so wrapping ends there: after "ok" the count stays 1 and the space before "end" is left alone.
// The case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, WrapLines,
    ::testing::Values(WrapCase { "Empty", "", "", 0, 0, false },
        WrapCase { "OneShortLine", "Save", "Save", 1, 40, false },
        WrapCase { "LineFeedsStartLines", "ab\nabcd", "ab\nabcd", 2, 40, false },
        WrapCase { "TrailingLineFeedAddsNoLine", "abc\n", "abc\n", 1, 30, false },
        WrapCase {
            "ExactlyTheLimitFits", std::string(48, 'x') + "\n" + "y", std::string(48, 'x') + "\ny", 2, 480, false },
        WrapCase { "SeveralWordsWrap", ten, tenWrapped(), 3, 390, true },
        WrapCase { "LongWordStopsUncounted", std::string(60, 'w'), std::string(60, 'w'), 0, 0, true },
        WrapCase { "LongWordAfterAFittingLine", "ok\n" + std::string(60, 'w') + " end",
            "ok\n" + std::string(60, 'w') + " end", 1, 20, true },
        WrapCase { "DoubleSpaceIsTrimmedFromTheLine", std::string(40, 'a') + "  " + std::string(20, 'b'),
            std::string(40, 'a') + " \n" + std::string(20, 'b'), 2, 400, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WrapLinesShared, WidestAndTooWideAreKeptAcrossCalls)
{
    // Both start above what the text gives: its 30 pixels must not lower the 300, and a text that
    // fits must not clear the flag.
    int widest = 300;
    bool tooWide = true;
    std::string text = "abc";
    EXPECT_EQ(wraplines(text, fixedWidth, 12, 486, widest, tooWide), 1);
    EXPECT_EQ(widest, 300);
    EXPECT_TRUE(tooWide);
}

// Each line is measured from its own start, not from the whole rest of the
// caption back: what is measured stays a few times the caption, however long.
TEST(WrapLinesShared, MeasuresEachLineNotTheRestOfTheCaption)
{
    // 200 nine-letter words, 1,999 bytes: four words a line.
    std::string caption;
    for (int i = 0; i < 200; ++i)
        caption += (i ? " " : "") + std::string(9, static_cast<char>('a' + i % 26));
    std::size_t measured = 0;
    const TextWidthFunction counting = [&measured](std::string_view text, int pointSize) {
        measured += text.size();
        return fixedWidth(text, pointSize);
    };
    std::string text = caption;
    int widest = 0;
    bool tooWide = false;
    EXPECT_EQ(wraplines(text, counting, 12, 486, widest, tooWide), 50);
    std::string expected = caption;
    // A line is 39 bytes and its separator. The last break is at 39 + 40 x 48 = 1,959, which makes
    // 49 line feeds for 50 lines.
    for (std::size_t at = 39; at < expected.size(); at += 40)
        expected[at] = '\n';
    EXPECT_EQ(text, expected);
    // The bound is 19,990 bytes. Measuring the whole rest just once for each of the 50 lines would
    // already take 1,999 + 1,959 + ... + 39 = 50,950.
    EXPECT_LT(measured, 10 * caption.size());
}

CmdLinkLayoutInput input(int windowWidth = 380, bool hasIcon = true)
{
    CmdLinkLayoutInput in;
    in.nextFreeY = 90;
    in.windowWidth = windowWidth;
    in.frameWidth = 6;
    in.panel2height = 78;
    in.hasIcon = hasIcon;
    // Has to follow hasIcon, since the column tests expect this value back as linkleft.
    in.textLeft = hasIcon ? 57 : 7;
    return in;
}

TEST(LayoutCmdLinks, OneLineWithoutNoteIs44HighAndKeepsTheSeparator)
{
    std::vector<std::string> captions { "Go" };
    const CmdLinkLayout l = layoutcmdlinks(captions, fixedWidth, input(), 999);
    ASSERT_EQ(l.boxes.size(), 1u);
    EXPECT_EQ(l.boxes[0].height, 44);
    EXPECT_EQ(l.boxes[0].captionlines, 1);
    EXPECT_EQ(l.boxes[0].notelines, 0);
    EXPECT_EQ(l.boxes[0].captionlen, 2);
    // The layout writes to the captions it is given: one without a note gets a closing line feed,
    // which captionlen does not count.
    EXPECT_EQ(captions[0], "Go\n");
}

TEST(LayoutCmdLinks, ANoteLineMakesIt62High)
{
    std::vector<std::string> captions { "Go\nAnd see" };
    const CmdLinkLayout l = layoutcmdlinks(captions, fixedWidth, input(), 999);
    EXPECT_EQ(l.boxes[0].height, 62);
    EXPECT_EQ(l.boxes[0].captionlen, 2);
    EXPECT_EQ(captions[0], "Go\nAnd see");
}

TEST(LayoutCmdLinks, NeighboursOverlapByOnePixelAndTheWindowFitsTheColumn)
{
    std::vector<std::string> captions { "One", "Two", "Three" };
    const CmdLinkLayout l = layoutcmdlinks(captions, fixedWidth, input(), 999);
    ASSERT_EQ(l.boxes.size(), 3u);
    EXPECT_EQ(l.boxes[0].top, 0);
    EXPECT_EQ(l.boxes[1].top, 43);
    EXPECT_EQ(l.boxes[2].top, 86);
    EXPECT_EQ(l.linktop, 90);
    // 132 is three full heights of 44; the shared pixels are not taken off, though the last box
    // ends at 86 + 44 = 130. 90 and 78 come from the input.
    EXPECT_EQ(l.windowHeight, 90 + 132 + 38 + 78);
}

struct WidthCase {
    const char *name;
    int windowWidth;
    std::vector<std::string> captions;
    int expected;
};

class LinkWindowWidth : public ::testing::TestWithParam<WidthCase> { };

TEST_P(LinkWindowWidth, OnlyEverWidens)
{
    const WidthCase &c = GetParam();
    std::vector<std::string> captions = c.captions;
    EXPECT_EQ(layoutcmdlinks(captions, fixedWidth, input(c.windowWidth), 999).windowWidth, c.expected);
}

// Widest 200 pixels: max(280, 406) + 3 x 8 = 430.
const std::vector<std::string> widest200 { std::string(20, 'a'), "b", "c" };
// Each link adds 8. A 400-pixel line gives max(480, 406) + 8 = 488. Once a caption or a note
// wraps, 580 takes the place of that maximum: 580 + 2 x 8 = 596 for two links, 580 + 8 = 588 for
// one.
INSTANTIATE_TEST_SUITE_P(Cases, LinkWindowWidth,
    ::testing::Values(WidthCase { "NarrowWindowWidens", 380, widest200, 430 },
        WidthCase { "WideWindowStays", 530, widest200, 530 },
        WidthCase { "WiderLineWidensMore", 380, { std::string(40, 'a') }, 488 },
        WidthCase { "WrappedLineAsksFor580", 380, { words(10), "b" }, 596 },
        WidthCase { "WrappedNoteToo", 380, { "a\n" + words(10) }, 588 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LayoutCmdLinks, ColumnEdgesFollowTheIconAndTheWidenedClient)
{
    std::vector<std::string> captions { std::string(20, 'a'), "b", "c" };
    const CmdLinkLayout withIcon = layoutcmdlinks(captions, fixedWidth, input(380, true), 999);
    EXPECT_EQ(withIcon.linkleft, 57);
    EXPECT_EQ(withIcon.linkright, 424 - 9); // the client of the 430-pixel window
    // The first call has already added line feeds to these captions; the window still comes to
    // 430, so both calls share the client of 424.
    const CmdLinkLayout without = layoutcmdlinks(captions, fixedWidth, input(380, false), 999);
    EXPECT_EQ(without.linkleft, 7);
    EXPECT_EQ(without.linkright, 424 - 5);
}

TEST(LayoutCmdLinks, ProgressBarSpansTheClientLessItsMargins)
{
    std::vector<std::string> captions { "a" };
    CmdLinkLayoutInput in = input(530);
    in.progressBar = true;
    in.progressLeft = 60;
    EXPECT_EQ(layoutcmdlinks(captions, fixedWidth, in, 999).progressWidth, 524 - 60 - 12);
}

TEST(LayoutCmdLinks, AnEmptyNoteIsNotMeasured)
{
    std::vector<std::string> captions { "Go\n" };
    std::vector<int> sizes;
    const auto recording = [&](std::string_view text, int pointSize) {
        sizes.push_back(pointSize);
        return fixedWidth(text, pointSize);
    };
    const CmdLinkLayout l = layoutcmdlinks(captions, recording, input(), 999);
    EXPECT_EQ(l.boxes[0].notelines, 0);
    // One entry means the caption was measured once and the empty part after the line feed not at
    // all; measuring the note would add a second size.
    EXPECT_EQ(sizes, std::vector<int> { 12 });
}

// A caption that fills its field leaves no room for the separator: the text is
// kept whole and the separator is left out; one byte shorter gets it.
TEST(LayoutCmdLinks, FullFieldKeepsItsTextAndDropsTheSeparator)
{
    std::vector<std::string> captions { std::string(999, 'x'), std::string(998, 'y'),
        std::string(990, 'z') + "\nnote" };
    layoutcmdlinks(captions, fixedWidth, input(), 999);
    EXPECT_EQ(captions[0], std::string(999, 'x'));
    EXPECT_EQ(captions[1], std::string(998, 'y') + "\n");
    EXPECT_EQ(captions[2].size(), 995u);
    for (const std::string &c : captions)
        EXPECT_LE(c.size(), 999u);
}

} // namespace

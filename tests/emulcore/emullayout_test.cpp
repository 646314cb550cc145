// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "decs/emulbuttons.h"
#include "emulcore/emullayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace emulcore;

namespace {

// Ids count up from firstId while captions count from 1, so id 100 is "Custom 1".
TEmulDialog_Buttons customs(int count, int firstId = 100)
{
    TEmulDialog_Buttons list;
    for (int i = 0; i < count; ++i) {
        TEmulDialog_Button b;
        b.id = firstId + i;
        const std::string caption = "Custom " + std::to_string(i + 1);
        // The extra byte copies the terminating zero; these captions are short enough for the
        // field.
        std::memcpy(b.caption, caption.c_str(), caption.size() + 1);
        list.push_back(b);
    }
    return list;
}

// Reduces a table to its ids, so that one comparison checks both content and order.
std::vector<std::int32_t> ids(const TEmulDialog_Buttons &buttons)
{
    std::vector<std::int32_t> out;
    for (const auto &b : buttons)
        out.push_back(b.id);
    return out;
}

// Goes through captionOf and not the raw field, so the tests compare the caption as the library
// reads it.
std::vector<std::string> captions(const TEmulDialog_Buttons &buttons)
{
    std::vector<std::string> out;
    for (const auto &b : buttons)
        out.emplace_back(captionOf(b));
    return out;
}

} // namespace

// A dialog needs at least one button, so an empty request yields OK, id 1. The set passed in is
// updated too, which keeps it in agreement with the table.
TEST(ButtonTable, NoButtonsGivesOneOk)
{
    for (bool links : { false, true }) {
        TMsgDlgButtons common;
        const auto table = buildButtonTable(links, common, {}, 0);
        EXPECT_EQ(ids(table), std::vector<std::int32_t> { 1 });
        EXPECT_EQ(common, TMsgDlgButtons { TMsgDlgBtn::mbOK });
    }
}

// One custom button is enough to suppress the added OK, and the set then stays empty.
TEST(ButtonTable, CustomButtonsOnlyGetNoOk)
{
    TMsgDlgButtons common;
    const auto table = buildButtonTable(false, common, customs(2), 2);
    EXPECT_EQ(ids(table), (std::vector<std::int32_t> { 101, 100 }));
    EXPECT_TRUE(common.empty());
}

// The common part follows the order of the button set, not the ids: Help 10, Cancel 2, OK 1, Yes
// 6. Placed from the right as buttonRowLefts does, this reads from left to right as Yes, OK,
// Cancel, Help, Custom 1, Custom 2.
TEST(ButtonTable, ButtonRowHoldsCustomsLastFirstThenCommonsFromHelpDown)
{
    TMsgDlgButtons common { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbYes, TMsgDlgBtn::mbHelp };
    const auto table = buildButtonTable(false, common, customs(2), 2);
    EXPECT_EQ(ids(table), (std::vector<std::int32_t> { 101, 100, 10, 2, 1, 6 }));
    EXPECT_EQ(captions(table)[3], "&Cancel"); // accelerators stay on push buttons
}

// Links run from top to bottom, so nothing is reversed here. Ampersands are taken from the common
// captions, while a custom caption keeps its own, along with its note.
TEST(ButtonTable, CommandLinksHoldCommonsFromYesUpThenCustomsInOrderWithoutAmpersands)
{
    TMsgDlgButtons common { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
    auto list = customs(2);
    std::strcpy(list[0].caption, "&Save\nnote");
    const auto table = buildButtonTable(true, common, list, 2);
    EXPECT_EQ(ids(table), (std::vector<std::int32_t> { 6, 7, 100, 101 }));
    EXPECT_EQ(captions(table), (std::vector<std::string> { "Yes", "No", "&Save\nnote", "Custom 2" }));
}

// Two common buttons leave room for 48 custom ones, ids 100 to 147. The row drops the surplus
// before reversing, so it starts at 147 and not at 159, and it still ends with No and Yes.
TEST(ButtonTable, CapsAtFiftyEntries)
{
    struct Case {
        const char *name;
        bool links;
        int customCount;
        std::vector<std::int32_t> firstIds;
        std::int32_t lastId;
    };
    const Case cases[] = {
        // The last 12 custom buttons are missing behind the two common links.
        { "command links", true, 60, { 6, 7, 100 }, 147 },
        // The row keeps Yes and No; the custom buttons added last give way.
        { "button row", false, 60, { 147, 146, 145 }, 6 },
    };
    for (const Case &c : cases) {
        TMsgDlgButtons common { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
        const auto table = buildButtonTable(c.links, common, customs(c.customCount), c.customCount);
        ASSERT_EQ(table.size(), 50u) << c.name;
        const auto all = ids(table);
        EXPECT_EQ(std::vector<std::int32_t>(all.begin(), all.begin() + 3), c.firstIds) << c.name;
        EXPECT_EQ(table.back().id, c.lastId) << c.name;
    }
}

// The count is limited to the length of the list, and a negative one acts as zero, which brings
// back the added OK. The set can be reused for the second call because the first left it empty.
TEST(ButtonTable, CountBeyondTheListIsNotRead)
{
    TMsgDlgButtons common;
    const auto table = buildButtonTable(false, common, customs(1), 5);
    EXPECT_EQ(ids(table), std::vector<std::int32_t> { 100 });
    const auto negative = buildButtonTable(false, common, customs(1), -3);
    EXPECT_EQ(ids(negative), std::vector<std::int32_t> { 1 });
}

// An empty string is blank as well, and trimming an all-blank string gives an empty one. Spaces
// inside the text are kept.
TEST(Blank, ControlCharactersAndSpacesAreBlank)
{
    EXPECT_TRUE(isblank(""));
    EXPECT_TRUE(isblank(" \t\r\n\x01"));
    EXPECT_FALSE(isblank(" x "));
    EXPECT_EQ(trimmed("\r\n  Don't ask again \t"), "Don't ask again");
    EXPECT_EQ(trimmed("   "), "");
}

// The number alone is enough, whatever the caption. Otherwise the exact spelling "Cancel" is
// searched for, without regard to word boundaries but with regard to case.
TEST(CancelLike, NumberTwoOrCapitalCancelAnywhere)
{
    EXPECT_TRUE(isCancelLike(2, "Stop"));
    EXPECT_TRUE(isCancelLike(100, "Do not Cancel"));
    EXPECT_TRUE(isCancelLike(100, "XCancelY"));
    EXPECT_FALSE(isCancelLike(100, "cancel"));
    EXPECT_FALSE(isCancelLike(100, "CANCEL"));
}

// The width is 380 unless one condition asks for 530: more than 1000 characters, more than three
// push buttons, or a check box with at least two push buttons. Links stand below each other, so
// the two button conditions do not apply to them, but the text length still does.
TEST(WindowWidth, WideForLongTextsManyButtonsOrACheckBoxBesideButtons)
{
    struct Case {
        const char *name;
        std::size_t length;
        bool links;
        int buttons;
        bool verification;
        int width;
    };
    const Case cases[] = {
        { "one button", 10, false, 1, false, 380 },
        { "three buttons", 10, false, 3, false, 380 },
        { "four buttons", 10, false, 4, false, 530 },
        { "four links", 10, true, 4, false, 380 },
        { "long text", 1001, true, 1, false, 530 },
        { "text of 1000", 1000, false, 1, false, 380 },
        { "check box and two buttons", 10, false, 2, true, 530 },
        { "check box and one button", 10, false, 1, true, 380 },
        { "check box and two links", 10, true, 2, true, 380 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(initialWindowWidth(c.length, c.links, c.buttons, c.verification), c.width) << c.name;
}

// A button is its caption width plus 14, but at least 68: 54 + 14 = 68 is where the minimum stops
// mattering, and 60 gives 74. Places are worked out from the right: 372 - 12 - 68 = 292, then 292
// - 12 - 80 = 200. Three buttons need the wide window once gaps and widths together exceed 290.
TEST(ButtonRow, WidthsAndPlaces)
{
    EXPECT_EQ(rowButtonWidth(20), 68);
    EXPECT_EQ(rowButtonWidth(53), 68);
    EXPECT_EQ(rowButtonWidth(54), 68);
    EXPECT_EQ(rowButtonWidth(60), 74);
    // Entry 1 ends 12 pixels from the right edge; 12-pixel gaps between.
    EXPECT_EQ(buttonRowLefts(372, { 68 }), std::vector<int> { 292 });
    EXPECT_EQ(buttonRowLefts(372, { 68, 80 }), (std::vector<int> { 292, 200 }));
    EXPECT_FALSE(rowNeedsWideWindow({ 68, 68, 68 })); // 36 + 204 = 240
    EXPECT_TRUE(rowNeedsWideWindow({ 68, 68, 120 })); // 36 + 256 = 292
    EXPECT_FALSE(rowNeedsWideWindow({ 68, 68, 118 })); // exactly 290
}

TEST(ButtonRows, FitTheWindowWidenedUpToTheScreenThenBreakIntoEvenRows)
{
    // Every button here takes its width and a 12-pixel gap; rows stand 33 apart.
    struct Case {
        const char *name;
        int clientWidth;
        int maxClientWidth;
        int reserved;
        std::vector<int> widths;
        int wantClientWidth;
        std::vector<ButtonPlace> want; // entry 1 first
    };
    const std::vector<int> seven(7, 68);
    const std::vector<int> ten(10, 68);
    const std::vector<int> eleven(11, 68);
    const std::vector<int> twelve(12, 68);
    const Case cases[] = {
        { "one button", 372, 794, 12, { 68 }, 372, { { 292, 11, 68 } } },
        { "four buttons", 524, 794, 12, { 68, 68, 68, 68 }, 524,
            { { 444, 11, 68 }, { 364, 11, 68 }, { 284, 11, 68 }, { 204, 11, 68 } } },
        // A row that fits leaves the window alone, however close it comes to the reserved part.
        { "two buttons beside a check box", 524, 794, 364, { 68, 68 }, 524, { { 444, 11, 68 }, { 364, 11, 68 } } },
        // 7 x 80 + 12 = 572 fits on the screen: one row, starting at the reserved part.
        { "seven buttons widen the window", 524, 794, 12, seven, 572,
            { { 492, 11, 68 }, { 412, 11, 68 }, { 332, 11, 68 }, { 252, 11, 68 }, { 172, 11, 68 }, { 92, 11, 68 },
                { 12, 11, 68 } } },
        { "six buttons beside the expand caption", 524, 794, 110, { 68, 68, 68, 68, 68, 68 }, 590,
            { { 510, 11, 68 }, { 430, 11, 68 }, { 350, 11, 68 }, { 270, 11, 68 }, { 190, 11, 68 }, { 110, 11, 68 } } },
        // 10 x 80 + 12 = 812 is beyond 794: the full screen width, two rows of five.
        { "ten buttons", 524, 794, 12, ten, 794,
            { { 714, 44, 68 }, { 634, 44, 68 }, { 554, 44, 68 }, { 474, 44, 68 }, { 394, 44, 68 }, { 714, 11, 68 },
                { 634, 11, 68 }, { 554, 11, 68 }, { 474, 11, 68 }, { 394, 11, 68 } } },
        // Six in the last row, five above: entry 1 stays bottom right.
        { "eleven buttons", 524, 794, 12, eleven, 794,
            { { 714, 44, 68 }, { 634, 44, 68 }, { 554, 44, 68 }, { 474, 44, 68 }, { 394, 44, 68 }, { 314, 44, 68 },
                { 714, 11, 68 }, { 634, 11, 68 }, { 554, 11, 68 }, { 474, 11, 68 }, { 394, 11, 68 } } },
        // Three rows of 312 do not fit in 782; two do.
        { "very long captions", 524, 794, 12, { 300, 300, 300 }, 794,
            { { 482, 44, 300 }, { 170, 44, 300 }, { 482, 11, 300 } } },
        // Narrowed to the room: 794 - 12 reserved - 12 gap.
        { "a caption wider than the screen", 524, 794, 12, { 1000, 68 }, 794, { { 12, 44, 770 }, { 714, 11, 68 } } },
        // The window narrows to the screen: three buttons a row in 300.
        { "a screen narrower than the window", 524, 300, 12, ten, 300,
            { { 220, 110, 68 }, { 140, 110, 68 }, { 60, 110, 68 }, { 220, 77, 68 }, { 140, 77, 68 }, { 60, 77, 68 },
                { 220, 44, 68 }, { 140, 44, 68 }, { 60, 44, 68 }, { 220, 11, 68 } } },
        // The first row keeps 400 free; the one below reaches to the gap at the left.
        { "the row below the first reaches under the check box", 524, 794, 400, twelve, 794,
            { { 714, 44, 68 }, { 634, 44, 68 }, { 554, 44, 68 }, { 474, 44, 68 }, { 394, 44, 68 }, { 314, 44, 68 },
                { 234, 44, 68 }, { 154, 44, 68 }, { 714, 11, 68 }, { 634, 11, 68 }, { 554, 11, 68 },
                { 474, 11, 68 } } },
        // Nothing at the left: a row that ends at the left edge or short of it
        // fits, however little room it leaves there.
        { "nothing at the left, 7 pixels left", 524, 794, 0, { 68, 68, 345 }, 524,
            { { 444, 11, 68 }, { 364, 11, 68 }, { 7, 11, 345 } } },
        { "nothing at the left, 0 pixels left", 524, 794, 0, { 68, 68, 352 }, 524,
            { { 444, 11, 68 }, { 364, 11, 68 }, { 0, 11, 352 } } },
        // One pixel past the edge: the window widens, and the row then keeps
        // the gap at the left that it has at the right.
        { "nothing at the left, 1 pixel past the edge", 524, 794, 0, { 68, 68, 353 }, 537,
            { { 457, 11, 68 }, { 377, 11, 68 }, { 12, 11, 353 } } },
        { "nothing at the left, seven buttons", 524, 794, 0, seven, 572,
            { { 492, 11, 68 }, { 412, 11, 68 }, { 332, 11, 68 }, { 252, 11, 68 }, { 172, 11, 68 }, { 92, 11, 68 },
                { 12, 11, 68 } } },
        { "nothing at the left, ten buttons", 524, 794, 0, ten, 794,
            { { 714, 44, 68 }, { 634, 44, 68 }, { 554, 44, 68 }, { 474, 44, 68 }, { 394, 44, 68 }, { 714, 11, 68 },
                { 634, 11, 68 }, { 554, 11, 68 }, { 474, 11, 68 }, { 394, 11, 68 } } },
        { "nothing at the left, a caption wider than the screen", 524, 794, 0, { 1000, 68 }, 794,
            { { 12, 44, 770 }, { 714, 11, 68 } } },
        // With no room beside the reserved part, a row still holds one button of the minimum width.
        { "reserved part as wide as the window", 100, 100, 100, { 68, 68 }, 100, { { 20, 44, 68 }, { 20, 11, 68 } } },
    };
    for (const Case &c : cases) {
        const ButtonRows rows = arrangeButtonRows(c.clientWidth, c.maxClientWidth, c.reserved, c.widths);
        EXPECT_EQ(rows.clientWidth, c.wantClientWidth) << c.name;
        ASSERT_EQ(rows.places.size(), c.want.size()) << c.name;
        int lastTop = 0;
        for (std::size_t i = 0; i < c.want.size(); ++i) {
            const ButtonPlace &got = rows.places[i];
            const ButtonPlace &want = c.want[i];
            EXPECT_EQ(got.left, want.left) << c.name << ", entry " << i + 1;
            EXPECT_EQ(got.top, want.top) << c.name << ", entry " << i + 1;
            EXPECT_EQ(got.width, want.width) << c.name << ", entry " << i + 1;
            lastTop = std::max(lastTop, want.top);
        }
        EXPECT_EQ(rows.rowCount, (lastTop - 11) / 33 + 1) << c.name;
    }
}

TEST(ButtonRows, BesideACheckBoxKeepTheWindowWhileTheNarrowedBoxStaysReadable)
{
    // A check box stands 12 in (36 beside the expand control), as wide as its
    // caption and 50 for the box; beside the row it ends 5 before the
    // leftmost button. Short buttons take 68 and a 12 gap each.
    struct Case {
        const char *name;
        // Left edge of the check box, 12 or 36.
        int left;
        int captionWidth;
        int buttons;
        int wantClientWidth;
    };
    // The reserve is left + min(caption + 50, 80) + 5. At 12 that is 97 for both the 100 and the
    // 300 pixel caption, and at 36 it is 121; five buttons leave 124, so the window stays at 524.
    // Seven buttons need 560 more than the reserve: 657, or 647 with the 20-pixel caption.
    const Case cases[] = {
        // 524 - 5 x 80 = 124 for the row's left; the box narrows to 124 - 12 - 5 = 107.
        { "five buttons, a 100 px caption", 12, 100, 5, 524 },
        { "five buttons, a 300 px caption", 12, 300, 5, 524 },
        // 124 - 36 - 5 = 83 still shows the box and a word.
        { "five buttons, a 100 px caption beside the expand control", 36, 100, 5, 524 },
        // 524 - 7 x 80 = -36 would put the box under the buttons: the window
        // widens until the box keeps 80 (50 and 30 of its caption).
        { "seven buttons, a 100 px caption", 12, 100, 7, 12 + 80 + 5 + 560 },
        // A box narrower than that keeps its whole width.
        { "seven buttons, a 20 px caption", 12, 20, 7, 12 + 70 + 5 + 560 },
    };
    for (const Case &c : cases) {
        const std::vector<int> widths(static_cast<std::size_t>(c.buttons), 68);
        // The reserve asks for the narrowed box and not its full width; otherwise the 300-pixel
        // caption would widen the window for five buttons.
        const ButtonRows rows = arrangeButtonRows(524, 794, verifyRowReserve(c.left, c.captionWidth), widths);
        EXPECT_EQ(rows.clientWidth, c.wantClientWidth) << c.name;
        // Even the widest case, 657, is below the limit of 794, so no second row is needed.
        EXPECT_EQ(rows.rowCount, 1) << c.name;
        ASSERT_EQ(rows.places.size(), widths.size()) << c.name;
        // Right-aligned as one row: the leftmost button is where the widths put it.
        EXPECT_EQ(rows.places.back().left, c.wantClientWidth - c.buttons * 80) << c.name;
    }
}

// Arguments are the position counted from 1, the radio's id and the default id. A default below
// 200, such as -1 or 199, counts as not given and the first radio is checked. A default of 250 is
// accepted although it matches neither id here, so the first radio stays unchecked.
TEST(Radios, FirstCheckedUnlessADefaultOf200OrMoreIsGiven)
{
    EXPECT_TRUE(radioStartsChecked(1, 200, -1));
    EXPECT_FALSE(radioStartsChecked(2, 201, -1));
    EXPECT_TRUE(radioStartsChecked(1, 200, 199));
    EXPECT_FALSE(radioStartsChecked(1, 200, 201));
    EXPECT_TRUE(radioStartsChecked(2, 201, 201));
    EXPECT_FALSE(radioStartsChecked(1, 200, 250));
}

// The full panel of 78 is a button part of 44 and a footer part of 34; compact drops the first and
// a missing footer the second. heightChange is the difference from 78, for example 34 - 78 = -44.
// In compact form the footer moves up by 44, from 53 to 9. The footer position is still filled in
// when there is no footer.
TEST(LowerArea, FooterAndCompactCases)
{
    struct Case {
        const char *name;
        bool footer;
        bool compact;
        int panel2height;
        bool bevel;
        int footerTop;
        int footericontop;
        int heightChange;
    };
    const Case cases[] = {
        { "footer", true, false, 78, true, 53, 53, 0 },
        { "compact footer", true, true, 34, false, 9, 8, -44 },
        { "no footer", false, false, 44, false, 53, 53, -34 },
        { "compact, no footer", false, true, 0, false, 53, 53, -78 },
    };
    for (const Case &c : cases) {
        const LowerArea a = lowerArea(c.footer, c.compact);
        EXPECT_EQ(a.panel2height, c.panel2height) << c.name;
        EXPECT_EQ(a.bevelVisible, c.bevel) << c.name;
        EXPECT_EQ(a.footerTop, c.footerTop) << c.name;
        EXPECT_EQ(a.footericontop, c.footericontop) << c.name;
        EXPECT_EQ(a.heightChange, c.heightChange) << c.name;
    }
}

// Each row after the first adds 33 to the panel, the bevel and the footer position: two rows and
// 15 of footer growth give 78 + 33 + 15 = 126. Without a footer the growth is ignored, so three
// rows give 44 + 66 = 110. In compact form the footer growth is added to 34, giving 64 and a
// change of -14.
TEST(LowerArea, ExtraButtonRowsAndFooterLinesGrowIt)
{
    struct Case {
        const char *name;
        bool footer;
        bool compact;
        int rows;
        int footerGrowth;
        int panel2height;
        int bevelTop;
        int footerTop;
        int footericontop;
        int heightChange;
    };
    const Case cases[] = {
        { "one row, one footer line", true, false, 1, 0, 78, 44, 53, 53, 0 },
        { "two rows, two footer lines", true, false, 2, 15, 126, 77, 86, 86, 48 },
        { "three rows, no footer", false, false, 3, 15, 110, 110, 119, 119, 32 },
        { "compact, three footer lines", true, true, 1, 30, 64, 44, 9, 8, -14 },
    };
    for (const Case &c : cases) {
        const LowerArea a = lowerArea(c.footer, c.compact, c.rows, c.footerGrowth);
        EXPECT_EQ(a.panel2height, c.panel2height) << c.name;
        EXPECT_EQ(a.bevelTop, c.bevelTop) << c.name;
        EXPECT_EQ(a.footerTop, c.footerTop) << c.name;
        EXPECT_EQ(a.footericontop, c.footericontop) << c.name;
        EXPECT_EQ(a.heightChange, c.heightChange) << c.name;
    }
}

// The first four arguments are the edges of the main window, not its size: 100 + (600 - 380) / 2 =
// 210. A dialog larger than the main window gives a negative offset, and -281 / 2 must become
// -140; rounding down would give -141.
TEST(Position, CentredOnTheMainWindowTruncatingTowardZero)
{
    EXPECT_EQ(centredOn(100, 100, 700, 500, 380, 200), (Point { 210, 200 }));
    EXPECT_EQ(centredOn(0, 0, 100, 100, 381, 201), (Point { -140, -50 }));
    EXPECT_EQ(centredOn(0, 0, 101, 101, 0, 0), (Point { 50, 50 }));
}

// The arguments are the value, then the lower and upper bound. The last case has a lower bound
// other than zero, so clamping to zero alone would fail it.
TEST(Progress, ClampedToTheBar)
{
    EXPECT_EQ(clampProgress(150, 0, 100), 100);
    EXPECT_EQ(clampProgress(-5, 0, 100), 0);
    EXPECT_EQ(clampProgress(40, 0, 100), 40);
    EXPECT_EQ(clampProgress(5, 10, 20), 10);
}

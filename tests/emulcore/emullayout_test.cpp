#include "emulcore/emullayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace emulcore;

namespace {

TEmulDialog_Buttons customs(int count, int firstId = 100)
{
    TEmulDialog_Buttons list;
    for (int i = 0; i < count; ++i) {
        TEmulDialog_Button b;
        b.id = firstId + i;
        const std::string caption = "Custom " + std::to_string(i + 1);
        std::memcpy(b.caption, caption.c_str(), caption.size() + 1);
        list.push_back(b);
    }
    return list;
}

std::vector<std::int32_t> ids(const TEmulDialog_Buttons &buttons)
{
    std::vector<std::int32_t> out;
    for (const auto &b : buttons)
        out.push_back(b.id);
    return out;
}

std::vector<std::string> captions(const TEmulDialog_Buttons &buttons)
{
    std::vector<std::string> out;
    for (const auto &b : buttons)
        out.emplace_back(captionOf(b));
    return out;
}

} // namespace

TEST(ButtonTable, NoButtonsGivesOneOk)
{
    for (bool links : { false, true }) {
        TMsgDlgButtons common;
        const auto table = buildButtonTable(links, common, {}, 0);
        EXPECT_EQ(ids(table), std::vector<std::int32_t> { 1 });
        EXPECT_EQ(common, TMsgDlgButtons { TMsgDlgBtn::mbOK });
    }
}

TEST(ButtonTable, CustomButtonsOnlyGetNoOk)
{
    TMsgDlgButtons common;
    const auto table = buildButtonTable(false, common, customs(2), 2);
    EXPECT_EQ(ids(table), (std::vector<std::int32_t> { 101, 100 }));
    EXPECT_TRUE(common.empty());
}

TEST(ButtonTable, ButtonRowHoldsCustomsLastFirstThenCommonsFromHelpDown)
{
    TMsgDlgButtons common { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbYes, TMsgDlgBtn::mbHelp };
    const auto table = buildButtonTable(false, common, customs(2), 2);
    EXPECT_EQ(ids(table), (std::vector<std::int32_t> { 101, 100, 10, 2, 1, 6 }));
    EXPECT_EQ(captions(table)[3], "&Cancel"); // accelerators stay on push buttons
}

TEST(ButtonTable, CommandLinksHoldCommonsFromYesUpThenCustomsInOrderWithoutAmpersands)
{
    TMsgDlgButtons common { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
    auto list = customs(2);
    std::strcpy(list[0].caption, "&Save\nnote");
    const auto table = buildButtonTable(true, common, list, 2);
    EXPECT_EQ(ids(table), (std::vector<std::int32_t> { 6, 7, 100, 101 }));
    EXPECT_EQ(captions(table), (std::vector<std::string> { "Yes", "No", "&Save\nnote", "Custom 2" }));
}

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

TEST(ButtonTable, CountBeyondTheListIsNotRead)
{
    TMsgDlgButtons common;
    const auto table = buildButtonTable(false, common, customs(1), 5);
    EXPECT_EQ(ids(table), std::vector<std::int32_t> { 100 });
    const auto negative = buildButtonTable(false, common, customs(1), -3);
    EXPECT_EQ(ids(negative), std::vector<std::int32_t> { 1 });
}

TEST(Blank, ControlCharactersAndSpacesAreBlank)
{
    EXPECT_TRUE(isblank(""));
    EXPECT_TRUE(isblank(" \t\r\n\x01"));
    EXPECT_FALSE(isblank(" x "));
    EXPECT_EQ(trimmed("\r\n  Don't ask again \t"), "Don't ask again");
    EXPECT_EQ(trimmed("   "), "");
}

TEST(CancelLike, NumberTwoOrCapitalCancelAnywhere)
{
    EXPECT_TRUE(isCancelLike(2, "Stop"));
    EXPECT_TRUE(isCancelLike(100, "Do not Cancel"));
    EXPECT_TRUE(isCancelLike(100, "XCancelY"));
    EXPECT_FALSE(isCancelLike(100, "cancel"));
    EXPECT_FALSE(isCancelLike(100, "CANCEL"));
}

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

TEST(Radios, FirstCheckedUnlessADefaultOf200OrMoreIsGiven)
{
    EXPECT_TRUE(radioStartsChecked(1, 200, -1));
    EXPECT_FALSE(radioStartsChecked(2, 201, -1));
    EXPECT_TRUE(radioStartsChecked(1, 200, 199));
    EXPECT_FALSE(radioStartsChecked(1, 200, 201));
    EXPECT_TRUE(radioStartsChecked(2, 201, 201));
    EXPECT_FALSE(radioStartsChecked(1, 200, 250));
}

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

TEST(Position, CentredOnTheMainWindowTruncatingTowardZero)
{
    EXPECT_EQ(centredOn(100, 100, 700, 500, 380, 200), (Point { 210, 200 }));
    EXPECT_EQ(centredOn(0, 0, 100, 100, 381, 201), (Point { -140, -50 }));
    EXPECT_EQ(centredOn(0, 0, 101, 101, 0, 0), (Point { 50, 50 }));
}

TEST(Progress, ClampedToTheBar)
{
    EXPECT_EQ(clampProgress(150, 0, 100), 100);
    EXPECT_EQ(clampProgress(-5, 0, 100), 0);
    EXPECT_EQ(clampProgress(40, 0, 100), 40);
    EXPECT_EQ(clampProgress(5, 10, 20), 10);
}

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The settings window's group boxes as the design draws them: an etched frame
// whose top line is left out behind the caption, and only there.
#include "apps/demo/designstyle.h"

#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QPalette>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

const QColor Window(200, 200, 200);
const QColor Dark(60, 60, 60);
const QColor Light(255, 255, 255);

struct Drawn {
    QImage image;
    QRect label; // the caption's place
    QRect frame; // the etched rectangle
};

Drawn draw(const QString &title, Qt::LayoutDirection direction = Qt::LeftToRight)
{
    DesignStyle style;
    QGroupBox box(title);
    box.setStyle(&style);
    box.setLayoutDirection(direction);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Window, Window);
    palette.setColor(QPalette::Dark, Dark);
    palette.setColor(QPalette::Light, Light);
    box.setPalette(palette);
    box.resize(297, 69);

    Drawn drawn { QImage(box.size(), QImage::Format_RGB32), {}, {} };
    drawn.image.fill(Window);
    box.render(&drawn.image, QPoint(), QRegion(), QWidget::DrawChildren);
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = title;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    drawn.label = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    drawn.frame = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box);
    return drawn;
}

QColor at(const Drawn &drawn, int x, int y)
{
    return drawn.image.pixelColor(x, y);
}

// The caption starts 8 pixels from the box's leading edge: the left one, or
// the right one in a right-to-left window.
struct CaptionPlace {
    const char *name;
    Qt::LayoutDirection direction;
    // The caption's place in the 297-pixel box, where the direction fixes
    // it: its left edge, or the column one past its right edge (its width
    // is the font's).
    std::optional<int> left;
    std::optional<int> right;
};

void PrintTo(const CaptionPlace &place, std::ostream *os)
{
    *os << place.name;
}

class GroupBoxCaption : public ::testing::TestWithParam<CaptionPlace> { };

TEST_P(GroupBoxCaption, FrameLineIsLeftOutBehindTheCaptionOnly)
{
    const CaptionPlace &place = GetParam();
    const Drawn drawn = draw(QStringLiteral("Icon"), place.direction);
    ASSERT_FALSE(drawn.label.isEmpty());
    if (place.left) {
        EXPECT_EQ(drawn.label.left(), *place.left);
    }
    if (place.right) {
        EXPECT_EQ(drawn.label.left() + drawn.label.width(), *place.right);
    }
    const int top = drawn.frame.top();
    ASSERT_GT(top, drawn.label.top());
    ASSERT_LT(top, drawn.label.bottom());

    // Behind the caption, in the room left on either side of its text, the window shows.
    EXPECT_EQ(at(drawn, drawn.label.left(), top), Window);
    EXPECT_EQ(at(drawn, drawn.label.right(), top), Window);
    // Beside the caption, on both sides, the top line is drawn.
    EXPECT_EQ(at(drawn, drawn.label.left() - 2, top), Dark);
    EXPECT_EQ(at(drawn, drawn.label.right() + 2, top), Dark);
    EXPECT_EQ(at(drawn, drawn.frame.left() + 4, top), Dark);
    EXPECT_EQ(at(drawn, drawn.frame.right() - 4, top), Dark);
    // The other sides are whole, their etched light line included.
    EXPECT_EQ(at(drawn, drawn.frame.left(), top + 20), Dark);
    EXPECT_EQ(at(drawn, drawn.frame.left() + 1, top + 20), Light);
    EXPECT_EQ(at(drawn, drawn.frame.left() + 40, drawn.frame.bottom()), Light);
    EXPECT_EQ(at(drawn, drawn.frame.right(), top + 20), Light);
}

INSTANTIATE_TEST_SUITE_P(Directions, GroupBoxCaption,
    ::testing::Values(CaptionPlace { "LeftToRight", Qt::LeftToRight, 8, std::nullopt },
        CaptionPlace { "RightToLeft", Qt::RightToLeft, std::nullopt, 289 }),
    [](const ::testing::TestParamInfo<CaptionPlace> &info) { return std::string(info.param.name); });

TEST(DesignStyle, WithoutACaptionTheFrameIsWhole)
{
    const Drawn drawn = draw(QString());
    EXPECT_TRUE(drawn.label.isEmpty());
    const int top = drawn.frame.top();
    for (int x : { drawn.frame.left(), 10, 100, drawn.frame.right() - 2 }) {
        SCOPED_TRACE(x);
        EXPECT_EQ(at(drawn, x, top), Dark);
    }
}

} // namespace

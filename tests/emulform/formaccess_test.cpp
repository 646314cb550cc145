// The emulated form as assistive technology sees it: the icons named by their
// meaning, the text named by the instruction and readable, the footer link a
// link that can be followed, and the painted footer icon a named graphic.
#include "emulform/support/emulfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QTest>

#include <string>
#include <vector>

namespace {

using EmulAccess = EmulFormTest;

QAccessibleInterface *accessible(QObject *object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// The children of an interface that have no widget of their own.
std::vector<QAccessibleInterface *> paintedChildren(QAccessibleInterface *parent)
{
    std::vector<QAccessibleInterface *> found;
    for (int i = 0; i < parent->childCount(); ++i)
        if (QAccessibleInterface *child = parent->child(i); child && !child->object())
            found.push_back(child);
    return found;
}

const char *const Footer = "Backups are kept - <a href=\"www.example.com/vennaby\">Vennaby Software</a>";

struct IconCase {
    const char *name;
    std::int32_t value;
    const char *spoken; // empty: no icon, and nothing to name
};

class MainIconNames : public EmulAccess, public ::testing::WithParamInterface<IconCase> { };

TEST_P(MainIconNames, MainAndFooterIconsAreNamedGraphics)
{
    const IconCase &c = GetParam();
    auto form = makeForm([&c](TEmulatedHandOver &h) {
        h.Icon = c.value;
        h.Footericon = c.value;
        h.Footer = "Footer";
    });
    runModal(*form, [&c](Temulatedform &f) {
        f.repaint();
        QAccessibleInterface *icon = accessible(Image1(f));
        ASSERT_NE(icon, nullptr);
        const std::vector<QAccessibleInterface *> painted = paintedChildren(accessible(Panel2(f)));
        if (*c.spoken == '\0') {
            EXPECT_TRUE(icon->text(QAccessible::Name).isEmpty());
            EXPECT_TRUE(painted.empty());
            return;
        }
        EXPECT_EQ(icon->role(), QAccessible::Graphic);
        EXPECT_EQ(icon->text(QAccessible::Name), c.spoken);
        ASSERT_EQ(painted.size(), 1u) << "the footer icon";
        EXPECT_EQ(painted[0]->role(), QAccessible::Graphic);
        EXPECT_EQ(painted[0]->text(QAccessible::Name), c.spoken);
        EXPECT_EQ(painted[0]->parent(), accessible(Panel2(f)));
        // Where the icon is painted: 9 pixels in from the panel's left edge, 17 pixels square.
        const QRect place = painted[0]->rect();
        EXPECT_EQ(place.size(), QSize(17, 17));
        EXPECT_EQ(place.left(), Panel2(f)->mapToGlobal(QPoint(9, 0)).x());
        EXPECT_EQ(accessible(Panel2(f))->childAt(place.center().x(), place.center().y()), painted[0]);
    });
}

INSTANTIATE_TEST_SUITE_P(Icons, MainIconNames,
    ::testing::Values(IconCase { "Error", IconError, "Error" }, IconCase { "Warning", IconWarning, "Warning" },
        IconCase { "Information", IconInformation, "Information" }, IconCase { "Question", IconQuestion, "Question" },
        IconCase { "Shield", IconShield, "Shield" }, IconCase { "None", 0, "" }, IconCase { "Application", 32512, "" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EmulAccess, TextIsNamedByTheInstructionAndReadOnly)
{
    struct Case {
        const char *instruction;
        const char *title;
        const char *name;
    };
    for (const Case &c : { Case { "Save the changes?", "Editor", "Save the changes?" },
             Case { "Two\r\nlines ", "Editor", "Two lines" }, Case { "", "Editor", "Editor" } }) {
        SCOPED_TRACE(c.instruction);
        auto form = makeForm([&c](TEmulatedHandOver &h) {
            h.Instruction = c.instruction;
            h.Title = c.title;
        });
        runModal(*form, [&c](Temulatedform &f) {
            QAccessibleInterface *text = accessible(redit(f));
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(QAccessible::Name), c.name);
            EXPECT_TRUE(text->state().readOnly);
            EXPECT_FALSE(text->state().editable);
            QAccessibleTextInterface *reading = text->textInterface();
            ASSERT_NE(reading, nullptr);
            EXPECT_TRUE(
                reading->text(0, reading->characterCount()).contains("has been changed since it was last saved"));
        });
    }
}

TEST_F(EmulAccess, FooterLinkIsALinkThatPressFollows)
{
    std::vector<std::string> opened;
    platform.urlOpener = [&opened](const std::string &target) { opened.push_back(target); };
    auto form = makeForm([](TEmulatedHandOver &h) { h.Footer = Footer; });
    runModal(*form, [&opened](Temulatedform &f) {
        QAccessibleInterface *footer = accessible(footerlabel(f));
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->role(), QAccessible::StaticText);
        EXPECT_EQ(footer->text(QAccessible::Name).trimmed(), "Backups are kept -");

        QAccessibleInterface *link = accessible(URLlabel(f));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_EQ(link->text(QAccessible::Name), "Vennaby Software");
        EXPECT_TRUE(link->state().linked);
        QAccessibleActionInterface *actions = link->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The press runs from the event loop, as a click would.
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(QTest::qWaitFor([&opened] { return !opened.empty(); }, 2000));
    });
    EXPECT_EQ(opened, (std::vector<std::string> { "http://www.example.com/vennaby" }));
}

} // namespace

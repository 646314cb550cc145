// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated form as assistive technology sees it: the icons named by their
// meaning, the text named by the instruction and readable, the footer link a
// link that can be followed, the text's links links too, and the painted footer
// icon a named graphic.
#include "emulform/support/emulfixture.h"
#include "support/casename.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <string>
#include <utility>
#include <vector>

namespace {

using EmulAccess = EmulFormTest;

// Gives null for a null object, and callers check for it before use. Qt keeps the interface it
// returns in its own cache, so nobody here deletes it, and asking twice for the same object gives
// the same pointer. The pointer comparisons with parent() and childAt() further down depend on
// that.
QAccessibleInterface *accessible(QObject *object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// The children of an interface that have no widget of their own.
std::vector<QAccessibleInterface *> paintedChildren(QAccessibleInterface *parent)
{
    std::vector<QAccessibleInterface *> found;
    // Labels and other child widgets answer object() with their widget and are passed over. What
    // stays is drawn by the parent itself, in the order of the child indexes. A null child is
    // skipped too.
    for (int i = 0; i < parent->childCount(); ++i)
        if (QAccessibleInterface *child = parent->child(i); child && !child->object())
            found.push_back(child);
    return found;
}

// The text ahead of the link ends in a space, and the href has no scheme. The link test below
// depends on both: it trims the label's name, and it expects the opened target to have gained a
// scheme.
const char *const Footer = "Backups are kept - <a href=\"www.example.com/vennaby\">Vennaby Software</a>";

// One icon value, used for the main icon and the footer icon alike, so a single expected name
// covers both.
struct IconCase {
    const char *name;
    std::int32_t value;
    const char *spoken; // empty: no icon, and nothing to name
};

class MainIconNames : public EmulAccess, public ::testing::WithParamInterface<IconCase> { };

// Runs one value through both places an icon can appear: the main icon is a label with its own
// interface, the footer icon a child of the panel without a widget.
TEST_P(MainIconNames, MainAndFooterIconsAreNamedGraphics)
{
    const IconCase &c = GetParam();
    auto form = makeForm([&c](TEmulatedHandOver &h) {
        h.Icon = c.value;
        h.Footericon = c.value;
        h.Footer = "Footer";
    });
    runModal(*form, [&c](Temulatedform &f) {
        // Paints at once instead of waiting for a paint event, so the panel has drawn its footer
        // icon before its children are examined.
        f.repaint();
        QAccessibleInterface *icon = accessible(Image1(f));
        ASSERT_NE(icon, nullptr);
        const std::vector<QAccessibleInterface *> painted = paintedChildren(accessible(Panel2(f)));
        // The label keeps an interface even without an icon, so it is checked for an empty name,
        // while the panel must have no painted child at all. The return leaves only the lambda;
        // the form still ends its run.
        if (*c.spoken == '\0') {
            EXPECT_TRUE(icon->text(QAccessible::Name).isEmpty());
            EXPECT_TRUE(painted.empty());
            return;
        }
        EXPECT_EQ(icon->role(), QAccessible::Graphic);
        EXPECT_EQ(icon->text(QAccessible::Name), c.spoken);
        // Must stop here on a mismatch, since the lines below index painted[0].
        ASSERT_EQ(painted.size(), 1u) << "the footer icon";
        EXPECT_EQ(painted[0]->role(), QAccessible::Graphic);
        EXPECT_EQ(painted[0]->text(QAccessible::Name), c.spoken);
        EXPECT_EQ(painted[0]->parent(), accessible(Panel2(f)));
        // Where the icon is painted: 9 pixels in from the panel's left edge, 17 pixels square.
        const QRect place = painted[0]->rect();
        EXPECT_EQ(place.size(), QSize(17, 17));
        // Accessible rectangles are in screen coordinates, hence the mapping from the panel's own.
        EXPECT_EQ(place.left(), Panel2(f)->mapToGlobal(QPoint(9, 0)).x());
        // The way back: a screen reader that asks what lies under the pointer must get the same
        // child that the index gave.
        EXPECT_EQ(accessible(Panel2(f))->childAt(place.center().x(), place.center().y()), painted[0]);
    });
}

// "None" and "Application" expect the same outcome by different routes: 0 is no value at all,
// while 32512 is a nonzero value for which the form is still expected to show no icon. The names
// become part of the test names, so they must be unique and alphanumeric.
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
    // Three routes to the name: an instruction is used as it stands; "Two\r\nlines " becomes "Two
    // lines", its line break turned into one space and its trailing space dropped; an empty
    // instruction gives way to the title.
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
            // Looks for a phrase, not the whole text, because the instruction may be part of what
            // is read. This test does not set the phrase itself; it relies on the content makeForm
            // supplies.
            EXPECT_TRUE(
                reading->text(0, reading->characterCount()).contains("has been changed since it was last saved"));
        });
    }
}

// Guards against hidden text leaking out through either reading route, the Value string or the
// text interface.
TEST_F(EmulAccess, TextReadsTheExtraTextOnlyWhileItShows)
{
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.Content = "The backup is ready.";
        h.Expandedtext = "The backup holds 12 files.";
    });
    // The value, and the text interface's whole text, collapsed, expanded and collapsed again.
    std::vector<std::pair<QString, QString>> read;
    runModal(*form, [&read](Temulatedform &f) {
        QAccessibleInterface *text = accessible(redit(f));
        ASSERT_NE(text, nullptr);
        QAccessibleTextInterface *reading = text->textInterface();
        ASSERT_NE(reading, nullptr);
        // Called once per state, so read ends up as collapsed, expanded, collapsed.
        auto record = [&] {
            read.push_back({ text->text(QAccessible::Value), reading->text(0, reading->characterCount()) });
            // Nothing lies beyond the count, and no point falls on hidden text.
            EXPECT_EQ(reading->text(reading->characterCount(), reading->characterCount() + 1000), QString());
        };
        record();
        // The form starts collapsed, so the first click must give false and the second true.
        for (bool collapse : { false, true }) {
            QTest::mouseClick(image2(f), Qt::LeftButton);
            // First the state has to flip, then the expansion has to finish. Recording between the
            // two would catch the text in a half-way state.
            ASSERT_TRUE(QTest::qWaitFor([&f, collapse] { return isCollapsed(f) == collapse; }, 2000));
            ASSERT_TRUE(waitForExpansion(f));
            record();
        }
    });
    // A failed ASSERT inside the lambda only leaves the lambda, so the count is checked here
    // before the entries are judged.
    ASSERT_EQ(read.size(), 3u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Only the middle record, index 1, was taken while expanded; there the extra text must be
        // found, and at 0 and 2 it must not. The ordinary content has to be there in all three.
        const bool expanded = i == 1;
        for (const QString &seen : { read[i].first, read[i].second }) {
            EXPECT_TRUE(seen.contains("The backup is ready.")) << i << ": " << seen.toStdString();
            EXPECT_EQ(seen.contains("The backup holds 12 files."), expanded) << i << ": " << seen.toStdString();
        }
    }
}

TEST_F(EmulAccess, ProgressBarIsNamedAsTheTextAndTheWindowIsModal)
{
    struct Case {
        const char *instruction;
        const char *name;
    };
    // The bar follows the same rule as the text: the instruction names it, and without one the
    // title "Backup" does. The window itself is named by the title in both cases.
    for (const Case &c : { Case { "Copying the files", "Copying the files" }, Case { "", "Backup" } }) {
        SCOPED_TRACE(c.instruction);
        auto form = makeForm([&c](TEmulatedHandOver &h) {
            h.Title = "Backup";
            h.Instruction = c.instruction;
            h.Options += TOption::doProgressBar;
        });
        runModal(*form, [&c](Temulatedform &f) {
            QAccessibleInterface *bar = accessible(progressbar(f));
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
            EXPECT_EQ(bar->text(QAccessible::Name), c.name);
            QAccessibleInterface *window = accessible(&f);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->role(), QAccessible::Dialog);
            EXPECT_EQ(window->text(QAccessible::Name), "Backup");
            EXPECT_TRUE(window->state().modal);
        });
    }
}

TEST_F(EmulAccess, FooterLinkIsALinkThatPressFollows)
{
    std::vector<std::string> opened;
    // Takes the place of opening a browser: the target is only recorded. The vector is declared
    // outside the run because it is read again after the form has ended.
    platform.urlOpener = [&opened](const std::string &target) { opened.push_back(target); };
    auto form = makeForm([](TEmulatedHandOver &h) { h.Footer = Footer; });
    runModal(*form, [&opened](Temulatedform &f) {
        QAccessibleInterface *footer = accessible(footerlabel(f));
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->role(), QAccessible::StaticText);
        // The label's text stops where the link begins, so its trailing space is trimmed before
        // comparing.
        EXPECT_EQ(footer->text(QAccessible::Name).trimmed(), "Backups are kept -");

        QAccessibleInterface *link = accessible(URLlabel(f));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_EQ(link->text(QAccessible::Name), "Vennaby Software");
        EXPECT_TRUE(link->state().linked);
        EXPECT_FALSE(link->state().invisible);
        QAccessibleActionInterface *actions = link->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The press runs from the event loop, as a click would.
        EXPECT_TRUE(opened.empty());
        // Waiting runs the event loop, which is what lets the queued press go through; without it
        // the form could close first.
        EXPECT_TRUE(QTest::qWaitFor([&opened] { return !opened.empty(); }, 2000));
    });
    EXPECT_EQ(opened, (std::vector<std::string> { "http://www.example.com/vennaby" }));
}

// Covers an empty footer and a footer of plain text. In both the link label exists but has nothing
// to show, and assistive technology must be told it is invisible.
TEST_F(EmulAccess, WithoutAFooterLinkNoEmptyLinkShows)
{
    for (const char *footer : { "", "Backups are kept." }) {
        SCOPED_TRACE(footer);
        auto form = makeForm([footer](TEmulatedHandOver &h) { h.Footer = footer; });
        runModal(*form, [](Temulatedform &f) {
            ASSERT_TRUE(URLlabel(f)->text().isEmpty());
            QAccessibleInterface *link = accessible(URLlabel(f));
            ASSERT_NE(link, nullptr);
            EXPECT_TRUE(link->state().invisible);
        });
    }
}

// A visible label without content would be announced as a blank element, so both labels must be
// hidden on screen and marked invisible to assistive technology. With content, both must be back
// with their usual roles.
TEST_F(EmulAccess, AMissingIconOrFooterLeavesAHiddenLabelNotABlankOne)
{
    struct Case {
        const char *name;
        std::int32_t icon;
        const char *footer;
        bool shown;
    };
    const Case cases[] = {
        { "neither", 0, "", false },
        { "both", IconWarning, "Backups are kept.", true },
    };
    for (const Case &c : cases) {
        auto form = makeForm([&c](TEmulatedHandOver &h) {
            h.Icon = c.icon;
            h.Footer = c.footer;
        });
        runModal(*form, [&c](Temulatedform &f) {
            for (QLabel *label : { Image1(f), footerlabel(f) }) {
                // Both labels go through the same checks, so the message carries the case and the
                // label's object name to tell which one failed.
                const std::string what = std::string(c.name) + " " + label->objectName().toStdString();
                EXPECT_EQ(label->isVisible(), c.shown) << what;
                QAccessibleInterface *element = accessible(label);
                ASSERT_NE(element, nullptr) << what;
                EXPECT_EQ(element->state().invisible, !c.shown) << what;
            }
            if (c.shown) {
                EXPECT_EQ(accessible(Image1(f))->role(), QAccessible::Graphic);
                EXPECT_EQ(accessible(footerlabel(f))->role(), QAccessible::StaticText);
                EXPECT_EQ(accessible(footerlabel(f))->text(QAccessible::Name), "Backups are kept.");
            }
        });
    }
}

// Each link has its own target, so the target that gets opened shows which link was followed.
const char *const LinkedContent
    = "Read <a href=\"http://a.example/\">the first</a> or <a href=\"http://b.example/\">the "
      "second</a> page.";
// Goes into the expanded text, so the third link may be listed only after the form has been
// expanded.
const char *const LinkedExtra = "Also <a href=\"http://c.example/\">the third</a>.";

// Copies the names out in the given order. The copies stay valid after the form is gone, which the
// interface pointers do not.
std::vector<std::string> names(const std::vector<QAccessibleInterface *> &links)
{
    std::vector<std::string> found;
    for (QAccessibleInterface *link : links)
        found.push_back(link->text(QAccessible::Name).toStdString());
    return found;
}

// Where Qt's text view puts its caret before position, on the screen.
QPoint caretAt(QTextEdit &edit, int position)
{
    QTextCursor cursor(edit.document());
    cursor.setPosition(position);
    // cursorRect() answers in the viewport's coordinates, so the mapping starts from the viewport
    // and not from the edit, whose frame would shift it.
    return edit.viewport()->mapToGlobal(edit.cursorRect(cursor).center());
}

// The options replace the form's whole set instead of being added to it, so an empty set really
// means no hyperlinks. The expected links are listed in reading order.
struct TextLinkCase {
    const char *name;
    TOptions options;
    bool expand;
    std::vector<std::string> links;
};

class TextLinks : public EmulAccess, public ::testing::WithParamInterface<TextLinkCase> { };

TEST_P(TextLinks, AreLinkChildrenOfTheTextWhereTheyShow)
{
    const TextLinkCase &c = GetParam();
    auto form = makeForm([&c](TEmulatedHandOver &h) {
        h.Content = LinkedContent;
        h.Expandedtext = LinkedExtra;
        h.Options = c.options;
    });
    std::vector<std::string> found;
    runModal(*form, [&](Temulatedform &f) {
        // Same wait as for the extra text: links are only collected once the form has settled, or
        // their rectangles could still move.
        if (c.expand) {
            QTest::mouseClick(image2(f), Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&f] { return !isCollapsed(f); }, 2000));
            ASSERT_TRUE(waitForExpansion(f));
        }
        QAccessibleInterface *text = accessible(redit(f));
        ASSERT_NE(text, nullptr);
        // The text stays readable and named as before.
        EXPECT_NE(text->textInterface(), nullptr);
        EXPECT_EQ(text->text(QAccessible::Name), "Save the changes?");
        const std::vector<QAccessibleInterface *> links = textLinks(f);
        // Kept for the comparison after the run. When no links are expected the loop below has
        // nothing to check, and that comparison alone decides the case.
        found = names(links);
        const QString plain = redit(f)->document()->toPlainText();
        for (QAccessibleInterface *link : links) {
            SCOPED_TRACE(link->text(QAccessible::Name).toStdString());
            EXPECT_EQ(link->parent(), text);
            // Index and child must agree in both directions, since assistive technology walks the
            // tree either way.
            EXPECT_EQ(text->child(text->indexOfChild(link)), link);
            EXPECT_TRUE(link->state().linked);
            EXPECT_FALSE(link->state().invisible);
            ASSERT_NE(link->actionInterface(), nullptr);
            EXPECT_EQ(
                link->actionInterface()->actionNames(), QStringList { QAccessibleActionInterface::pressAction() });
            // The box runs from the caret before the link's first letter to the one after its last.
            const int start = static_cast<int>(plain.indexOf(link->text(QAccessible::Name)));
            // indexOf() gives -1 when the name is not in the text, and that is no position to put
            // a cursor at.
            ASSERT_GE(start, 0);
            // Grown by one pixel on each side, because a caret at the very edge of the link may
            // fall just outside its rectangle.
            const QRect box = link->rect().adjusted(-1, -1, 1, 1);
            EXPECT_TRUE(box.contains(caretAt(*redit(f), start))) << "at the start";
            EXPECT_TRUE(
                box.contains(caretAt(*redit(f), start + static_cast<int>(link->text(QAccessible::Name).size()))))
                << "at the end";
            EXPECT_EQ(text->childAt(link->rect().center().x(), link->rect().center().y()), link);
        }
    });
    EXPECT_EQ(found, c.links);
}

// "Collapsed" has the third link in its hidden text and must not list it; "Expanded" lists it
// last; "WithoutHyperlinks" has the same markup but must offer no link.
INSTANTIATE_TEST_SUITE_P(Dialogs, TextLinks,
    ::testing::Values(TextLinkCase { "Collapsed", { TOption::doHyperlinks }, false, { "the first", "the second" } },
        TextLinkCase { "Expanded", { TOption::doHyperlinks }, true, { "the first", "the second", "the third" } },
        TextLinkCase { "WithoutHyperlinks", {}, false, {} }),
    CaseName());

TEST_F(EmulAccess, ALinkThatWrapsIsOneLinkOverItsLines)
{
    // Leaves Options alone, so it relies on makeForm's defaults having hyperlinks on.
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.Content = "See <a href=\"http://a.example/\">a link whose text is long enough to wrap over more than one "
                    "line of the dialog's text view</a> here.";
    });
    runModal(*form, [](Temulatedform &f) {
        const std::vector<QAccessibleInterface *> links = textLinks(f);
        // One link, not one for each line it covers.
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0]->text(QAccessible::Name),
            "a link whose text is long enough to wrap over more than one line of the dialog's text view");
        const QString plain = redit(f)->document()->toPlainText();
        const int start = static_cast<int>(plain.indexOf("a link"));
        // " here." begins right after the link's last letter, so this is the caret position at the
        // link's end.
        const int end = static_cast<int>(plain.indexOf(" here."));
        // Makes sure the premise holds: if start and end were on one line, the box check below
        // would prove nothing about wrapping.
        ASSERT_LT(caretAt(*redit(f), start).y(), caretAt(*redit(f), end).y()) << "the link does not wrap";
        const QRect box = links[0]->rect().adjusted(-1, -1, 1, 1);
        EXPECT_TRUE(box.contains(caretAt(*redit(f), start)));
        EXPECT_TRUE(box.contains(caretAt(*redit(f), end)));
    });
}

// Follows the keyboard through the text: no focus, first link, second link, and out of the text
// again.
TEST_F(EmulAccess, TextLinkHasTheFocusStateWhileTheKeyboardIsOnIt)
{
    auto form = makeForm([](TEmulatedHandOver &h) { h.Content = LinkedContent; });
    std::vector<std::vector<bool>> seen;
    runModal(*form, [&seen](Temulatedform &f) {
        const std::vector<QAccessibleInterface *> links = textLinks(f);
        ASSERT_EQ(links.size(), 2u);
        // The state flags are integer bit-fields, and a braced list does not allow narrowing them
        // to bool, hence the explicit conversions.
        auto record = [&] { seen.push_back({ bool(links[0]->state().focused), bool(links[1]->state().focused) }); };
        record();
        // Arriving by Tab puts the keyboard on the first link straight away, which gives the {
        // true, false } entry.
        redit(f)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&f] { return redit(f)->hasFocus(); }, 2000));
        record();
        QTest::keyClick(redit(f), Qt::Key_Tab);
        record();
        // There is no third link, so this Tab leaves the text, and neither link may keep the focus
        // state.
        QTest::keyClick(redit(f), Qt::Key_Tab);
        EXPECT_FALSE(redit(f)->hasFocus());
        record();
    });
    EXPECT_EQ(seen,
        (std::vector<std::vector<bool>> { { false, false }, { true, false }, { false, true }, { false, false } }));
}

TEST_F(EmulAccess, TextLinkPressOpensItAsEnterDoes)
{
    std::vector<std::string> opened;
    platform.urlOpener = [&opened](const std::string &target) { opened.push_back(target); };
    auto form = makeForm([](TEmulatedHandOver &h) { h.Content = LinkedContent; });
    runModal(*form, [&opened](Temulatedform &f) {
        const std::vector<QAccessibleInterface *> links = textLinks(f);
        ASSERT_EQ(links.size(), 2u);
        // Presses the second link, not the first, so that a press which ignored its own link and
        // took the first would show up in the target.
        links[1]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press runs from the event loop, as a click would.
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(QTest::qWaitFor([&opened] { return !opened.empty(); }, 2000));
        // The keyboard's way to the same link, for comparison.
        redit(f)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&f] { return redit(f)->hasFocus(); }, 2000));
        // Focus arrives on the first link; one Tab moves to the second, and Return opens it.
        QTest::keyClick(redit(f), Qt::Key_Tab);
        QTest::keyClick(redit(f), Qt::Key_Return);
    });
    // Two equal entries: one from the press, one from Return. Nothing waits after Return, so its
    // opening must have happened by the time the run is over.
    EXPECT_EQ(opened, (std::vector<std::string> { "http://b.example/", "http://b.example/" }));
}

} // namespace

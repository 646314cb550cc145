// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The command links as assistive technology sees them: push buttons among
// the white panel's children, named by caption and described by note, with a
// press action that ends the dialog, focus reported as the keyboard moves it,
// and gone with their form.
#include "emulform/support/emulfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include <vector>

using CmdLinkAccess = EmulFormTest;

namespace {

// Three command links; the second has a note.
void addLinks(TTaskDialog &d)
{
    // The links get the numbers 100, 101 and 102 in this order. The "\n" is a real line feed and
    // parts the second caption from its note.
    d.Instruction = "Pick a way";
    d.Options = { TOption::doCommandLinks, TOption::doHyperlinks };
    d.AddCustombutton("First");
    d.AddCustombutton("Second\nWith a note");
    d.AddCustombutton("Third");
}

// The interface belongs to Qt's accessibility cache, so callers must not delete it, and it is of
// use only while the form lives.
QAccessibleInterface *panelOf(Temulatedform &form)
{
    return QAccessible::queryAccessibleInterface(Panel1(form));
}

// The panel's children that stand for no widget: the links, in child order.
std::vector<QAccessibleInterface *> virtualChildren(QAccessibleInterface *panel)
{
    std::vector<QAccessibleInterface *> found;
    for (int i = 0; i < panel->childCount(); ++i) {
        QAccessibleInterface *child = panel->child(i);
        // An interface that stands for a widget returns that widget from object(). The links are
        // drawn by the panel and have none, which tells them apart from the text field or a radio
        // button.
        if (child && !child->object())
            found.push_back(child);
    }
    return found;
}

// Passes a missing link on as null, so that a test can assert on the result instead of crashing.
QAccessibleActionInterface *actions(QAccessibleInterface *link)
{
    return link ? link->actionInterface() : nullptr;
}

// Runs d with act called once its form is up; the form is closed afterwards
// if act left it open. Returns Execute's result.
int runWith(TTaskDialog &d, const std::function<void(Temulatedform &)> &act)
{
    // The form runs inside Execute, so act has to be called from the modal loop through the
    // driver. A failed ASSERT in act returns from act alone; the form is still closed afterwards
    // and Execute comes back.
    ModalDriver driver;
    driver.step(
        [] {
            Temulatedform *form = runningForm();
            return form && isUp(*form);
        },
        [&act] {
            Temulatedform *form = runningForm();
            act(*form);
            // An act that ended the dialog itself keeps its result. Otherwise LeftOpen is set,
            // which tests compare against to show that no button was chosen.
            if (form->isVisible())
                form->done(LeftOpen);
        });
    const int result = d.Execute();
    EXPECT_TRUE(driver.done()) << "the dialog never came up";
    return result;
}

} // namespace

TEST_F(CmdLinkAccess, PanelListsEachLinkAsAPushButtonAfterItsWidgets)
{
    TTaskDialog d;
    addLinks(d);
    runWith(d, [](Temulatedform &f) {
        QAccessibleInterface *panel = panelOf(f);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->role(), QAccessible::Grouping);
        const auto links = virtualChildren(panel);
        // Guards the indexing below, and leaves only the lambda if it fails.
        ASSERT_EQ(links.size(), 3u);

        const char *const names[] = { "First", "Second", "Third" };
        // A link without a note must give an empty description, not its caption again.
        const char *const notes[] = { "", "With a note", "" };
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(names[i]);
            QAccessibleInterface *link = links[static_cast<std::size_t>(i)];
            EXPECT_TRUE(link->isValid());
            EXPECT_EQ(link->role(), QAccessible::Button);
            EXPECT_EQ(link->text(QAccessible::Name), QString::fromLatin1(names[i]));
            EXPECT_EQ(link->text(QAccessible::Description), QString::fromLatin1(notes[i]));
            EXPECT_TRUE(link->state().focusable);
            EXPECT_EQ(link->parent(), panel);
            EXPECT_EQ(link->childCount(), 0);
            EXPECT_EQ(link->window(), f.windowHandle());
            // indexOfChild and child must undo each other, since assistive technology walks the
            // tree in both directions.
            const int at = panel->indexOfChild(link);
            EXPECT_EQ(panel->child(at), link);
            ASSERT_NE(actions(link), nullptr);
            // The list holds the press action and nothing else.
            EXPECT_EQ(actions(link)->actionNames(), QStringList { QAccessibleActionInterface::pressAction() });
        }

        // The panel's own widgets keep their places before the links.
        QAccessibleInterface *text = QAccessible::queryAccessibleInterface(redit(f));
        // The text field stands for the panel's real widgets. Its index must be valid and below
        // the first link's, and the last link must be the panel's last child.
        const int textAt = panel->indexOfChild(text);
        EXPECT_GE(textAt, 0);
        EXPECT_EQ(panel->child(textAt), text);
        EXPECT_LT(textAt, panel->indexOfChild(links.front()));
        EXPECT_EQ(panel->indexOfChild(links.back()), panel->childCount() - 1);
    });
}

TEST_F(CmdLinkAccess, LinksSitOnThePanelOnScreenOneBelowTheOther)
{
    TTaskDialog d;
    addLinks(d);
    runWith(d, [](Temulatedform &f) {
        QAccessibleInterface *panel = panelOf(f);
        const auto links = virtualChildren(panel);
        ASSERT_EQ(links.size(), 3u);
        // Accessible rectangles are in screen coordinates, so the panel's own area is mapped there
        // before comparing.
        const QRect panelOnScreen(Panel1(f)->mapToGlobal(QPoint(0, 0)), Panel1(f)->size());
        EXPECT_EQ(panel->rect(), panelOnScreen);
        for (std::size_t i = 0; i < links.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const QRect box = links[i]->rect();
            EXPECT_FALSE(box.isEmpty());
            EXPECT_TRUE(panelOnScreen.contains(box)) << "link outside the panel on screen";
            if (i > 0) {
                EXPECT_GE(box.top(), links[i - 1]->rect().bottom() - 1) << "links overlap by more than one row";
            }
            // Hit testing must agree with the geometry: the middle of a link's rectangle leads
            // back to that same link.
            EXPECT_EQ(panel->childAt(box.center().x(), box.center().y()), links[i]);
        }
    });
}

TEST_F(CmdLinkAccess, PressActionEndsTheDialogWithTheLinksNumber)
{
    // Links count from 1 and their results from 100, so link n ends the dialog with 99 + n.
    const struct {
        int link;
        int result;
    } cases[] = { { 1, 100 }, { 2, 101 }, { 3, 102 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link);
        // A new dialog for each case, because a press ends the one it is made in.
        TTaskDialog d;
        addLinks(d);
        bool pressed = false;
        ModalDriver driver;
        // runWith would not do here: the press is delivered through the event queue, and runWith
        // closes a form that is still visible with LeftOpen as soon as act returns.
        driver.step([] { return runningForm() && isUp(*runningForm()); },
            [&] {
                const auto links = virtualChildren(panelOf(*runningForm()));
                ASSERT_EQ(links.size(), 3u);
                QAccessibleActionInterface *a = actions(links[static_cast<std::size_t>(c.link - 1)]);
                ASSERT_NE(a, nullptr);
                a->doAction(QAccessibleActionInterface::pressAction());
                // Reached only when both assertions above have passed, so it proves that the press
                // was really made.
                pressed = true;
            });
        EXPECT_EQ(d.Execute(), c.result);
        EXPECT_TRUE(driver.done());
        EXPECT_TRUE(pressed);
    }
}

TEST_F(CmdLinkAccess, OtherActionsDoNothing)
{
    TTaskDialog d;
    addLinks(d);
    const int result = runWith(d, [](Temulatedform &f) {
        const auto links = virtualChildren(panelOf(f));
        ASSERT_EQ(links.size(), 3u);
        // Neither a known action that links do not offer nor an empty name may count as a press.
        actions(links[1])->doAction(QAccessibleActionInterface::toggleAction());
        actions(links[1])->doAction(QString());
        // A press would be waiting in the event queue.
        QCoreApplication::sendPostedEvents();
    });
    EXPECT_EQ(result, LeftOpen);
}

TEST_F(CmdLinkAccess, NoLinksWithoutCommandLinkMode)
{
    // The same kind of captions as addLinks, but without doCommandLinks they become ordinary
    // buttons, and the panel has only real widgets as children.
    TTaskDialog d;
    d.Instruction = "Pick a way";
    d.AddCustombutton("First");
    d.AddCustombutton("Second\nWith a note");
    d.AddRadiobutton("A radio on the panel");
    runWith(d, [](Temulatedform &f) {
        QAccessibleInterface *panel = panelOf(f);
        ASSERT_NE(panel, nullptr);
        // A bare frame supplies the expected role, so the test follows Qt instead of fixing a
        // value of its own.
        QFrame plain;
        EXPECT_EQ(panel->role(), QAccessible::queryAccessibleInterface(&plain)->role()) << "not as Qt shows a frame";
        EXPECT_TRUE(virtualChildren(panel).empty());
        EXPECT_GE(panel->indexOfChild(QAccessible::queryAccessibleInterface(radio(f, 1))), 0);
    });
}

TEST_F(CmdLinkAccess, LinkInterfacesGoWithTheirForm)
{
    TTaskDialog d;
    addLinks(d);
    // Ids are kept instead of pointers: once the form is gone a pointer would dangle, while an id
    // can still be looked up and gives null.
    std::vector<QAccessible::Id> ids;
    runWith(d, [&ids](Temulatedform &f) {
        for (QAccessibleInterface *link : virtualChildren(panelOf(f)))
            ids.push_back(QAccessible::uniqueId(link));
    });
    ASSERT_EQ(ids.size(), 3u);
    // Carries out pending deleteLater calls, as no event loop is running any more. The next line
    // makes sure that the form is really gone; otherwise the lookups would prove nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(QApplication::topLevelWidgets().isEmpty());
    for (QAccessible::Id id : ids)
        EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << "link interface " << id << " outlived its form";
}

// Qt hands accessibility events only to an active platform bridge, which the
// offscreen platform has not: the focus events themselves are checked on the
// accessibility bus (tests/a11y).
TEST_F(CmdLinkAccess, FocusedStateFollowsTheKeyboardFromLinkToLink)
{
    TTaskDialog d;
    addLinks(d);
    runWith(d, [](Temulatedform &f) {
        const auto links = virtualChildren(panelOf(f));
        ASSERT_EQ(links.size(), 3u);
        // Collects all focused links and not just the first, so a link that fails to give up its
        // focused state shows up as a second name.
        auto focusedOnes = [&links] {
            std::vector<QString> names;
            for (QAccessibleInterface *link : links)
                if (link->state().focused)
                    names.push_back(link->text(QAccessible::Name));
            return names;
        };
        // The first tick of the dialog focuses link 1.
        ASSERT_TRUE(QTest::qWaitFor([&] { return links[0]->state().focused; }, 5000)) << "link 1 never focused";
        EXPECT_EQ(focusedOnes(), std::vector<QString> { "First" });
        EXPECT_EQ(panelOf(f)->focusChild(), links[0]);

        // Sent to the form and not to the panel, so the arrow has to find its way to the links
        // from there.
        QTest::keyClick(&f, Qt::Key_Down);
        EXPECT_EQ(focusedOnes(), std::vector<QString> { "Second" });
        EXPECT_EQ(panelOf(f)->focusChild(), links[1]);

        // From the second link the first Up leads to link 1 and the next one wraps round to link
        // 3.
        QTest::keyClick(&f, Qt::Key_Up);
        QTest::keyClick(&f, Qt::Key_Up);
        EXPECT_EQ(focusedOnes(), std::vector<QString> { "Third" });
        EXPECT_EQ(panelOf(f)->focusChild(), links[2]);
    });
}

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated dialog at the keyboard and for assistive technology: the tab
// order, the expand control (focus frame, Space and Enter, its accessible
// button), the links of the text and the footer opened with Enter.
#include "emulform/support/emulfixture.h"
#include "support/casename.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The links of the three texts lead to different hosts, so a recorded address tells which link was
// opened.
const char *const Content = "Read <a href=\"http://a.example/\">the first</a> or <a href=\"http://b.example/\">the "
                            "second</a> page.";
const char *const Extra = "Also <a href=\"http://c.example/\">the third</a>.";
const char *const Footer = "Help: <a href=\"http://f.example/\">the footer link</a>";

// A dialog with a stop of every kind: two links in the text, one in the
// extra text, two push buttons, the expand control, the check box and the
// footer link.
void everyStop(TEmulatedHandOver &h)
{
    // The options stay as the hand-over brings them, and the anchors then work as links. Clearing
    // the options would show them as literal text, as a later test does.
    h.Content = Content;
    h.Expandedtext = Extra;
    h.Footer = Footer;
    h.Verificationtext = "Do not ask again";
    h.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
}

// What has the keyboard focus: a control's object name, or for the text view
// the text of the link framed as focused.
std::string focusName(Temulatedform &f)
{
    // Looked up anew on each call, because the name has to follow the focus from one key press to
    // the next.
    QWidget *w = focused(f);
    if (w != redit(f))
        return w->objectName().toStdString();
    // The text view marks its focused link with an extra selection, and the text selected there is
    // the link's caption. Exactly one counts as a focused link; none or several give a result that
    // matches no expected stop.
    const QList<QTextEdit::ExtraSelection> frames = redit(f)->extraSelections();
    return frames.size() == 1 ? "link:" + frames.front().cursor.selectedText().toStdString() : "redit without a link";
}

std::string caption(QPushButton *button)
{
    // This is the object name, not the text on the button, so that it can be compared with what
    // focusName returns. A button that was not found gives "?", which makes the comparison fail
    // instead of crashing.
    return button ? button->objectName().toStdString() : "?";
}

void press(Temulatedform &f, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // The key goes to whatever has the focus at this moment, so a sequence of presses follows the
    // focus through the dialog.
    QTest::keyClick(focused(f), static_cast<Qt::Key>(key), mods);
}

// Tabs until the focus is on name, at most limit times.
bool tabTo(Temulatedform &f, const std::string &name, int limit = 12)
{
    // The name is checked before each press, so no key is sent when the focus is already there.
    // The limit keeps a missing stop from looping for ever; 12 is more than a full round of the 7
    // stops that everyStop gives a collapsed dialog.
    for (int i = 0; i < limit && focusName(f) != name; ++i)
        press(f, Qt::Key_Tab);
    // Asked again because the last permitted Tab may be the one that arrived.
    return focusName(f) == name;
}

QImage grabbed(QWidget *w)
{
    return w->grab().toImage();
}

class EmulKeyboard : public EmulFormTest {
protected:
    void SetUp() override
    {
        EmulFormTest::SetUp();
        // Opened addresses are recorded in order, so the tests can compare which links were
        // followed and how often.
        platform.urlOpener = [this](const std::string &address) { opened.push_back(address); };
    }
    std::vector<std::string> opened;
};

TEST_F(EmulKeyboard, TabVisitsTheLinksButtonsExpandControlCheckBoxAndFooterLinkInOrder)
{
    auto form = makeForm(everyStop);
    std::vector<std::string> forward;
    std::vector<std::string> backward;
    std::string yes;
    std::string no;
    runModal(*form, [&](Temulatedform &f) {
        // The object names are kept outside the lambda, since the expected order is put together
        // after the dialog has run.
        yes = caption(buttonCaptioned(f, "&Yes"));
        no = caption(buttonCaptioned(f, "&No"));
        ASSERT_TRUE(tabTo(f, "link:the first"));
        // The name is recorded before the press. Seven stops and eight steps make the first link
        // appear at both ends, which shows that the order wraps around.
        for (int i = 0; i < 8; ++i) {
            forward.push_back(focusName(f));
            press(f, Qt::Key_Tab);
        }
        // The forward loop ends one stop past the first link, on the second. Here the press comes
        // before the recording, so the first entry is the first link again. Inserting at the front
        // turns the backward walk round, and it can be compared with the same list.
        for (int i = 0; i < 8; ++i) {
            press(f, Qt::Key_Tab, Qt::ShiftModifier);
            backward.insert(backward.begin(), focusName(f));
        }
    });
    // The link of the hidden extra text is no stop while the dialog is collapsed.
    const std::vector<std::string> order { "link:the first", "link:the second", yes, no, "image2", "verifybox",
        "URLlabel", "link:the first" };
    EXPECT_EQ(forward, order);
    EXPECT_EQ(backward, order);
}

TEST_F(EmulKeyboard, AnExpandedDialogMakesTheExtraTextsLinkAStop)
{
    auto form = makeForm(everyStop);
    std::vector<std::string> links;
    runModal(*form, [&](Temulatedform &f) {
        ASSERT_TRUE(tabTo(f, "image2"));
        press(f, Qt::Key_Space);
        // The expansion has to finish before the state is read and before Tab is pressed, because
        // the third link becomes a stop just when the extra text shows.
        ASSERT_TRUE(waitForExpansion(f));
        ASSERT_FALSE(isCollapsed(f));
        ASSERT_TRUE(tabTo(f, "link:the first"));
        for (int i = 0; i < 3; ++i) {
            links.push_back(focusName(f));
            press(f, Qt::Key_Tab);
        }
    });
    // focusName gives a "link:" name for the text view alone, so the extra text's link is in the
    // same view as the other two and follows them directly.
    EXPECT_EQ(links, (std::vector<std::string> { "link:the first", "link:the second", "link:the third" }));
}

// A key with toggles set to false must leave the dialog as it was. Such rows check that the
// control does not react to just any key.
struct ToggleCase {
    const char *name;
    int key;
    // Keypad Enter arrives with KeypadModifier, so a handler that insists on no modifiers would
    // miss it, while Ctrl with Space must be refused.
    Qt::KeyboardModifiers mods;
    bool toggles;
};

const ToggleCase toggleCases[] = {
    { "Space", Qt::Key_Space, Qt::NoModifier, true },
    { "Return", Qt::Key_Return, Qt::NoModifier, true },
    { "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true },
    { "Ctrl Space", Qt::Key_Space, Qt::ControlModifier, false },
    { "a letter", Qt::Key_X, Qt::NoModifier, false },
};

class EmulExpandKeys : public EmulKeyboard, public ::testing::WithParamInterface<ToggleCase> { };

TEST_P(EmulExpandKeys, TogglesTheFocusedExpandControl)
{
    const ToggleCase &c = GetParam();
    auto form = makeForm(everyStop);
    bool before = false;
    bool once = false;
    bool twice = false;
    int result = 0;
    result = runModal(*form, [&](Temulatedform &f) {
        ASSERT_TRUE(tabTo(f, "image2"));
        // A toggling key gives collapsed, expanded, collapsed; any other key leaves it collapsed
        // three times. So twice is true in both cases, and once alone tells them apart.
        before = isCollapsed(f);
        press(f, c.key, c.mods);
        // This is asserted for keys that toggle nothing as well, so the wait must also succeed
        // when no expansion was started.
        ASSERT_TRUE(waitForExpansion(f));
        once = isCollapsed(f);
        press(f, c.key, c.mods);
        ASSERT_TRUE(waitForExpansion(f));
        twice = isCollapsed(f);
        // The focus stays on the control, and Enter there pressed no button.
        EXPECT_EQ(focusName(f), "image2");
    });
    // An Enter that got through to a button would have ended the dialog with that button's number
    // instead.
    EXPECT_EQ(result, LeftOpen);
    EXPECT_TRUE(before);
    EXPECT_EQ(once, !c.toggles);
    EXPECT_TRUE(twice);
}

INSTANTIATE_TEST_SUITE_P(Keys, EmulExpandKeys, ::testing::ValuesIn(toggleCases), CaseName());

TEST_F(EmulKeyboard, FocusedExpandControlAndFooterLinkShowAFocusFrame)
{
    auto form = makeForm(everyStop);
    runModal(*form, [&](Temulatedform &f) {
        for (const char *name : { "image2", "URLlabel" }) {
            QWidget *widget = control<QWidget>(f, name);
            // The reference picture is taken while the focus is elsewhere. In the second round
            // that still holds, because the Tab that left image2 went to the check box and not to
            // the footer link.
            const QImage unfocused = grabbed(widget);
            ASSERT_TRUE(tabTo(f, name));
            EXPECT_NE(grabbed(widget), unfocused) << name << " looks the same with the focus";
            press(f, Qt::Key_Tab);
            // The pictures must match exactly again, so a frame left behind after the focus moves
            // on is caught.
            EXPECT_EQ(grabbed(widget), unfocused) << name << " keeps a frame without the focus";
        }
    });
}

TEST_F(EmulKeyboard, EnterOpensTheFocusedTextLinkAndTheFooterLink)
{
    auto form = makeForm(everyStop);
    const int result = runModal(*form, [&](Temulatedform &f) {
        // The second link is used, not the first, so opening the wrong link of the view would show
        // in the recorded address.
        ASSERT_TRUE(tabTo(f, "link:the second"));
        press(f, Qt::Key_Return);
        ASSERT_TRUE(tabTo(f, "URLlabel"));
        press(f, Qt::Key_Enter, Qt::KeypadModifier);
        // Tab passing through the text view opens nothing.
        ASSERT_TRUE(tabTo(f, "link:the first"));
    });
    EXPECT_EQ(result, LeftOpen) << "Enter on a link also pressed the default button";
    // The whole list is compared, so a link opened twice, or one opened by Tab in passing, would
    // fail too.
    EXPECT_EQ(opened, (std::vector<std::string> { "http://b.example/", "http://f.example/" }));
}

// Lines numbered 1 to 200, a link on lines 1, 60 and 200: far taller than the screen.
std::string longContent()
{
    std::string text;
    for (int line = 1; line <= 200; ++line) {
        const std::string n = std::to_string(line);
        text += "Line " + n;
        if (line == 1 || line == 60 || line == 200)
            text += ": <a href=\"http://l" + n + ".example/\">link " + n + "</a>";
        text += "\r\n";
    }
    return text;
}

TEST_F(EmulKeyboard, TabReachesEveryLinkOfATextTallerThanTheWindowAndScrollsItIntoView)
{
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.Content = longContent();
        h.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
    });
    std::vector<std::string> forward;
    std::vector<std::string> backward;
    std::vector<std::string> listed;
    std::string yes;
    runModal(*form, [&](Temulatedform &f) {
        yes = caption(buttonCaptioned(f, "&Yes"));
        QTextEdit &view = *redit(f);
        // With a text that fits the window all links would be in view anyway, and the scrolling
        // check would prove nothing.
        ASSERT_GT(view.document()->size().height(), 3 * view.viewport()->height()) << "the text is not cut";
        // The focused link, and whether all of it lies in the view.
        auto seen = [&] {
            const std::string name = focusName(f);
            const QList<QTextEdit::ExtraSelection> frames = view.extraSelections();
            // A stop other than the text view has no link to locate, so its plain name is
            // returned.
            if (&view != focused(f) || frames.size() != 1)
                return name;
            // cursorRect gives a position in viewport coordinates, so one cursor at each end of
            // the link can be compared with the viewport's own rectangle. Both ends must lie
            // inside.
            QTextCursor start(view.document());
            start.setPosition(frames.front().cursor.selectionStart());
            QTextCursor end(view.document());
            end.setPosition(frames.front().cursor.selectionEnd());
            const QRect shown = view.viewport()->rect();
            const bool inView = shown.contains(view.cursorRect(start)) && shown.contains(view.cursorRect(end));
            // The suffix puts the failure into the name itself, so one comparison with the
            // expected order checks both the sequence and the scrolling.
            return inView ? name : name + " out of view";
        };
        ASSERT_TRUE(tabTo(f, "link:link 1"));
        for (int i = 0; i < 4; ++i) {
            forward.push_back(seen());
            press(f, Qt::Key_Tab);
        }
        // The forward walk ended one stop past Yes, so Tab goes round again to start the way back
        // from there.
        ASSERT_TRUE(tabTo(f, yes));
        for (int i = 0; i < 4; ++i) {
            // Recorded before the press here, so the walk runs Yes, link 200, link 60, link 1, and
            // inserting at the front restores the forward order. The view has to scroll upwards on
            // this way.
            backward.insert(backward.begin(), seen());
            press(f, Qt::Key_Tab, Qt::ShiftModifier);
        }
        // Assistive technology lists the same links.
        QAccessibleInterface *text = QAccessible::queryAccessibleInterface(&view);
        ASSERT_TRUE(text);
        // Children with another role are passed over, so the list holds the links in the order in
        // which the interface reports them.
        for (int i = 0; i < text->childCount(); ++i)
            if (QAccessibleInterface *child = text->child(i); child && child->role() == QAccessible::Link)
                listed.push_back("link:" + child->text(QAccessible::Name).toStdString());
    });
    const std::vector<std::string> order { "link:link 1", "link:link 60", "link:link 200", yes };
    EXPECT_EQ(forward, order);
    EXPECT_EQ(backward, order);
    // The last entry of the order is the Yes button, which is no link and is left out.
    EXPECT_EQ(listed, (std::vector<std::string>(order.begin(), order.end() - 1)));
}

TEST_F(EmulKeyboard, WithoutLinksOrExtraTextNothingNewTakesTheFocus)
{
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.Content = Content;
        h.Footer = Footer;
        h.Options = {}; // the anchors show literally and are no links
        h.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
    });
    std::vector<std::string> seen;
    runModal(*form, [&](Temulatedform &f) {
        // Three readings with two stops come back to the start: the first and third must be the
        // same button.
        for (int i = 0; i < 3; ++i) {
            seen.push_back(focusName(f));
            press(f, Qt::Key_Tab);
        }
    });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], seen[2]) << "the two buttons are the only stops";
    // rfind with position 0 can match at the start alone, so this tests for the prefix "Button". A
    // focused text view or footer would have another name.
    for (const std::string &name : seen)
        EXPECT_EQ(name.rfind("Button", 0), 0u) << name;
}

TEST_F(EmulKeyboard, EnterOnTheExpandControlTogglesRatherThanPressingACommandLink)
{
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.Expandedtext = "More.";
        // The option is added to the set and the others are kept, so the rest of the dialog
        // behaves as usual.
        h.Options += TOption::doCommandLinks;
        addCustom(h, "Save");
        addCustom(h, "Discard");
    });
    // Starts as true so that a lambda that stops early at a failed ASSERT cannot pass the final
    // check.
    bool collapsed = true;
    const int result = runModal(*form, [&](Temulatedform &f) {
        ASSERT_TRUE(tabTo(f, "image2"));
        press(f, Qt::Key_Return);
        ASSERT_TRUE(waitForExpansion(f));
        collapsed = isCollapsed(f);
    });
    EXPECT_EQ(result, LeftOpen);
    EXPECT_FALSE(collapsed);
}

// --- The expand control for assistive technology. ---

struct AccessCase {
    const char *name;
    bool verification;
    // This is the caption for the collapsed state, naming what a press would do, and expandText is
    // the one for the expanded state. An empty string leaves the dialog's own caption, such as
    // "See details".
    std::string collapseText;
    std::string expandText;
    QString collapsedName;
    QString expandedName;
};

const AccessCase accessCases[] = {
    { "default captions", false, "", "", "See details", "Hide details" },
    { "own captions", false, "Show the log", "Hide the log", "Show the log", "Hide the log" },
    { "beside a check box", true, "Show the log", "Hide the log", "Show the log", "Hide the log" },
};

class EmulExpandAccess : public EmulKeyboard, public ::testing::WithParamInterface<AccessCase> { };

TEST_P(EmulExpandAccess, IsOneButtonWithItsCaptionStateAndPressAction)
{
    const AccessCase &c = GetParam();
    auto form = makeForm([&](TEmulatedHandOver &h) {
        h.Expandedtext = "More.";
        h.CollapseControlText = c.collapseText;
        h.ExpandControlText = c.expandText;
        if (c.verification)
            h.Verificationtext = "Do not ask again";
    });
    runModal(*form, [&](Temulatedform &f) {
        QWidget *chevron = image2(f);
        // The same interface is asked again after the presses below, so its name and state must be
        // read live from the control.
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(chevron);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(button->text(QAccessible::Name), c.collapsedName);
        EXPECT_TRUE(button->state().expandable);
        EXPECT_TRUE(button->state().collapsed);
        EXPECT_FALSE(button->state().expanded);
        EXPECT_TRUE(button->state().focusable);
        // Beside the check box the caption is not shown: the tooltip tells it.
        EXPECT_EQ(lesslabel(f)->isHidden(), c.verification);
        // Without a check box the caption is visible beside the chevron and the tooltip stays
        // empty, so the text is not given twice.
        EXPECT_EQ(chevron->toolTip(), c.verification ? c.collapsedName : QString());
        EXPECT_EQ(chevron->accessibleName(), c.collapsedName);
        // The caption the button is named by is not read out again as a text
        // of its own, whether it shows beside the chevron or not.
        QAccessibleInterface *caption = QAccessible::queryAccessibleInterface(lesslabel(f));
        ASSERT_TRUE(caption);
        EXPECT_TRUE(caption->state().invisible);

        QAccessibleActionInterface *actions = button->actionInterface();
        ASSERT_TRUE(actions);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // This is how assistive technology presses the button, with no key or mouse event
        // involved. It must have the same effect as Space, including the change of name and state
        // checked next.
        actions->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(waitForExpansion(f));
        EXPECT_FALSE(isCollapsed(f));
        EXPECT_EQ(button->text(QAccessible::Name), c.expandedName);
        EXPECT_TRUE(button->state().expanded);
        EXPECT_FALSE(button->state().collapsed);
        EXPECT_EQ(chevron->accessibleName(), c.expandedName);
        EXPECT_EQ(chevron->toolTip(), c.verification ? c.expandedName : QString());

        // A second press collapses the dialog again, so the action toggles and does not merely
        // expand.
        actions->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(waitForExpansion(f));
        EXPECT_TRUE(isCollapsed(f));
        EXPECT_TRUE(button->state().collapsed);
    });
}

INSTANTIATE_TEST_SUITE_P(Captions, EmulExpandAccess, ::testing::ValuesIn(accessCases), CaseName());

TEST_F(EmulKeyboard, WithoutExtraTextTheChevronIsNoButton)
{
    // The form is made without a setup function, so no extra text is given and there is nothing to
    // expand.
    auto form = makeForm();
    runModal(*form, [&](Temulatedform &f) {
        QAccessibleInterface *chevron = QAccessible::queryAccessibleInterface(image2(f));
        ASSERT_TRUE(chevron);
        EXPECT_NE(chevron->role(), QAccessible::Button);
        EXPECT_FALSE(chevron->state().expandable);
        // NoFocus keeps Tab from stopping at a control that would do nothing.
        EXPECT_EQ(image2(f)->focusPolicy(), Qt::NoFocus);
    });
}

// --- Enter and the default push button. ---

struct EnterCase {
    const char *name;
    // 7 names the No button and -1 leaves the choice to the layout. The values 0, -5, 2 and 200
    // match no push button, and then no default must be shown or pressed.
    std::int32_t defaultButton;
    bool radios;
    const char *focus; // the stop that Tab brings the focus to before Enter
    int key;
    Qt::KeyboardModifiers mods;
    std::vector<std::string> shownDefault; // the buttons that look like the default there
    // The pressed button's number, 6 for Yes or 7 for No, or LeftOpen when Enter pressed nothing.
    int result;
};

// Yes (6) and No (7), a check box and, when asked, radio buttons 200 and 201.
// Button2 is Yes, at the left; Button1 is No.
const EnterCase enterCases[] = {
    { "naming no button, Enter on the check box presses nothing", 0, false, "verifybox", Qt::Key_Return, Qt::NoModifier,
        {}, LeftOpen },
    { "naming no button, keypad Enter on the check box presses nothing", -5, false, "verifybox", Qt::Key_Enter,
        Qt::KeypadModifier, {}, LeftOpen },
    { "a number no button has", 2, false, "verifybox", Qt::Key_Return, Qt::NoModifier, {}, LeftOpen },
    { "a radio button's number names no push button", 200, true, "radio1", Qt::Key_Return, Qt::NoModifier, {},
        LeftOpen },
    { "naming no button, Enter on a focused button presses it", 0, false, "Button1", Qt::Key_Return, Qt::NoModifier,
        { "&No" }, 7 },
    { "a named default, Enter on the check box presses it", 7, false, "verifybox", Qt::Key_Return, Qt::NoModifier,
        { "&No" }, 7 },
    { "a named default, Enter on another focused button presses that one", 7, false, "Button2", Qt::Key_Return,
        Qt::NoModifier, { "&Yes" }, 6 },
    { "the layout's own default, Enter on the check box presses the leftmost", -1, false, "verifybox", Qt::Key_Return,
        Qt::NoModifier, { "&Yes" }, 6 },
};

// GoogleTest finds this overload by the argument's type and prints the case by name instead of
// dumping its bytes.
void PrintTo(const EnterCase &c, std::ostream *out)
{
    *out << c.name;
}

class EmulEnter : public EmulKeyboard, public ::testing::WithParamInterface<EnterCase> { };

TEST_P(EmulEnter, PressesTheFocusedButtonElseTheDefaultOneIfAny)
{
    const EnterCase &c = GetParam();
    auto form = makeForm([&c](TEmulatedHandOver &h) {
        h.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
        h.Verificationtext = "Do not ask again";
        h.DefaultButton = c.defaultButton;
        if (c.radios) {
            addRadio(h, "One");
            addRadio(h, "Two");
        }
    });
    std::vector<std::string> shown;
    const int result = runModal(*form, [&](Temulatedform &f) {
        // Tab runs along the whole row first, so that every button has had the focus once.
        ASSERT_TRUE(tabTo(f, "verifybox"));
        // Qt can make an auto-default button the default while it has the focus. After the round
        // above, a button that kept this role wrongly would show up in the list below.
        ASSERT_TRUE(tabTo(f, c.focus));
        // The defaults are collected before the key is sent, since the press may end the dialog.
        // With default 7 and the focus on Button2, the list must hold "&Yes" alone and the result
        // is 6: the focused button takes over from the named one.
        for (QPushButton *button : f.findChildren<QPushButton *>())
            if (button->isDefault())
                shown.push_back(button->text().toStdString());
        press(f, c.key, c.mods);
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(shown, c.shownDefault);
}

INSTANTIATE_TEST_SUITE_P(Defaults, EmulEnter, ::testing::ValuesIn(enterCases), CaseName());

} // namespace

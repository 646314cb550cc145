// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Command links on screen: their layout through the form, the colours of the
// four states, and the mouse and keyboard state machine.
#include "emulform/support/emulfixture.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <optional>

namespace {

// Shared base of the tests here; the parameterised classes below derive from it to use links()
// too.
class CmdLinks : public EmulFormTest {
protected:
    // A dialog of links; a caption may carry a note after "\n".
    static Configure links(std::vector<std::string> captions, const Configure &more = {})
    {
        // Captures both arguments by value, since the returned function runs later, when the form
        // is made and the caller's temporaries are gone.
        return [captions, more](TEmulatedHandOver &h) {
            h.Options = { TOption::doCommandLinks, TOption::doHyperlinks };
            for (const std::string &c : captions)
                addCustom(h, c);
            // Comes last, so a test can add to or replace what was set above. The check is needed
            // because calling an empty std::function throws.
            if (more)
                more(h);
        };
    }
};

// With TD_CMDLINK_SHOT set, saves a picture of the form for a person to look at.
void saveShot(QWidget &form, const char *name)
{
    // The variable's value is put directly before the name, so a directory needs its closing
    // slash: "/tmp/shots/" and Hot give "/tmp/shots/Hot.png".
    if (!qEnvironmentVariableIsEmpty("TD_CMDLINK_SHOT"))
        form.grab().save(qEnvironmentVariable("TD_CMDLINK_SHOT") + QString::fromLatin1(name) + ".png");
}

// --- Layout ------------------------------------------------------------------

TEST_F(CmdLinks, LayoutGivesBandsOfTheWrappedLinesAndOverlapsNeighbours)
{
    auto form = makeForm(links({ "Save", "Discard\nThe changes are lost.", "Cancel" }));
    runModal(*form, [](Temulatedform &f) {
        const QRect first = linkRect(f, 1);
        // One caption line takes 44 rows and the note adds 18, which makes 62.
        EXPECT_EQ(first.height(), 44);
        EXPECT_EQ(linkRect(f, 2).height(), 62);
        EXPECT_EQ(linkRect(f, 3).height(), 44);
        // Neighbours share one row, so each link starts its predecessor's height less one further
        // down: 44 - 1 = 43, then 62 - 1 = 61, which puts the third 104 rows below the first.
        EXPECT_EQ(linkRect(f, 2).top() - first.top(), 43);
        EXPECT_EQ(linkRect(f, 3).top() - first.top(), 43 + 61);
        // The caption and the note part at the line feed.
        const struct {
            QString name, description;
        } expected[] = { { "Save", "" }, { "Discard", "The changes are lost." }, { "Cancel", "" } };
        // Links count from 1, the expected array from 0.
        for (int i = 1; i <= 3; ++i) {
            QAccessibleInterface *link = accessibleLink(f, i);
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->text(QAccessible::Name), expected[i - 1].name) << i;
            EXPECT_EQ(link->text(QAccessible::Description), expected[i - 1].description) << i;
        }
        // The column lines up with the text and ends near the panel's right edge.
        EXPECT_EQ(first.left(), redit(f)->x());
        // Leaves nine pixels free at the right. The further 1 is there because QRect::right() is
        // the last column inside the rectangle.
        EXPECT_EQ(first.right(), f.ClientWidth() - 9 - 1);
        // QRect::bottom() is the last row inside, so equality means that exactly this row is
        // shared.
        EXPECT_EQ(linkRect(f, 2).top(), first.bottom());
    });
}

TEST_F(CmdLinks, ALongCaptionWrapsAndWidensTheWindow)
{
    const std::string words = "Install the update now and restart the computer when the installation has finished "
                              "so that every change takes effect";
    auto form = makeForm(links({ words, "Later" }));
    runModal(*form, [&](Temulatedform &f) {
        // The link below has a single line, so it serves as the measure; 18 is the height of one
        // more line.
        EXPECT_GE(linkRect(f, 1).height(), linkRect(f, 2).height() + 18) << "the caption takes two lines";
        EXPECT_EQ(f.Width(), 580 + 2 * 8) << "a wrapped line asks for the wide window";
        QAccessibleInterface *link = accessibleLink(f, 1);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->text(QAccessible::Name).toStdString(), words) << "only spaces became line feeds";
        // Wrapping must not be mistaken for the line feed that parts caption and note, or the
        // second line would turn up here.
        EXPECT_EQ(link->text(QAccessible::Description), QString());
    });
}

// --- Painting ----------------------------------------------------------------

struct LookCase {
    const char *name;
    // Cast to LinkLook in the test, so these numbers must follow the order of that enumeration.
    int state;
    QColor outer;
    std::optional<QColor> inner; // none: the box is the panel's white throughout
    QColor text;
};

// Takes links() from CmdLinks and adds the row as a parameter.
class CmdLinkLooks : public CmdLinks, public ::testing::WithParamInterface<LookCase> { };

TEST_P(CmdLinkLooks, FillsAndTextColourOfEachState)
{
    const LookCase &c = GetParam();
    auto form = makeForm(links({ "First", "Second\nA note under the caption, in smaller type." },
        [](TEmulatedHandOver &h) { h.Icon = IconQuestion; }));
    // Link 1 holds the focus when the form opens, so link 2 starts out normal and the first state
    // needs no input.
    runModal(*form, [&](Temulatedform &f) {
        // Link 2 brought into the state under test as the user would.
        switch (static_cast<LinkLook>(c.state)) {
        case LinkLook::Hot:
            QTest::mouseMove(Panel1(f), centre(f, 2));
            break;
        case LinkLook::Focused:
            // One Down is enough, as the focus starts on link 1.
            QTest::keyClick(Panel1(f), Qt::Key_Down);
            break;
        case LinkLook::Pressed:
            // Only pressed and not released, because the pressed look lasts as long as the button
            // is held.
            QTest::mousePress(Panel1(f), Qt::LeftButton, {}, centre(f, 2));
            break;
        default:
            break;
        }
        // Taken while the state still holds; all colour checks below read this picture, so the
        // release that follows cannot spoil them.
        const QImage image = Panel1(f)->grab().toImage();
        // Ends the press at a point outside the column. A release on the link would be a click and
        // would close the form.
        if (static_cast<LinkLook>(c.state) == LinkLook::Pressed)
            QTest::mouseRelease(Panel1(f), Qt::LeftButton, {}, QPoint(2, 2));
        const QRect box = linkRect(f, 2);
        // Uses widget coordinates as picture coordinates, which match at a device pixel ratio of
        // 1.
        const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
        const int middle = box.center().y();
        // One pixel in from the left is still the outer box, six from the right is already the
        // inner one. Both are taken at half height.
        EXPECT_EQ(at(box.left() + 1, middle), c.outer) << "outer box";
        EXPECT_EQ(at(box.right() - 6, middle), c.inner.value_or(QColor(255, 255, 255))) << "inner box";
        // Some pixel of the caption has the state's text colour.
        const QRect caption(box.left() + 32, box.top() + 10, 60, 18);
        // Edges of letters may be blended with the background, so the test looks for one pixel of
        // the pure colour and stops at the first it finds.
        bool found = false;
        for (int y = caption.top(); y <= caption.bottom() && !found; ++y)
            for (int x = caption.left(); x <= caption.right() && !found; ++x)
                found = at(x, y) == c.text;
        EXPECT_TRUE(found) << "caption colour";
        saveShot(f, c.name);
    });
}

// No single colour tells the states apart. Hot and Pressed share the outer grey and differ in the
// inner box, 250 against 240; Normal and Focused are both white inside and differ in the outer
// box; only Hot has its own text colour.
INSTANTIATE_TEST_SUITE_P(States, CmdLinkLooks,
    ::testing::Values(LookCase { "Normal", 0, QColor(255, 255, 255), std::nullopt, QColor(36, 5, 100) },
        LookCase { "Hot", 1, QColor(200, 200, 200), QColor(250, 250, 250), QColor(95, 64, 250) },
        LookCase { "Focused", 2, QColor(161, 221, 253), QColor(255, 255, 255), QColor(36, 5, 100) },
        LookCase { "Pressed", 3, QColor(200, 200, 200), QColor(240, 240, 240), QColor(36, 5, 100) }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CmdLinks, LinksSurviveARepaintAndShowTheFirstFocused)
{
    auto form = makeForm(links({ "First", "Second" }));
    runModal(*form, [](Temulatedform &f) {
        EXPECT_EQ(focusedLink(f), 1);
        EXPECT_EQ(lookOf(f, 2), LinkLook::Normal);
        // Painting must not change the state: the focused look has to be there after a full redraw
        // too.
        Panel1(f)->repaint();
        EXPECT_EQ(lookOf(f, 1), LinkLook::Focused);
    });
}

// --- Mouse -------------------------------------------------------------------

TEST_F(CmdLinks, HoverLightsTheLinkAndLeavingTheColumnPutsItBack)
{
    auto form = makeForm(links({ "First", "Second", "Third" }));
    runModal(*form, [](Temulatedform &f) {
        QTest::mouseMove(Panel1(f), centre(f, 2));
        EXPECT_EQ(lookOf(f, 2), LinkLook::Hot);
        // Moving straight from one link to the next must both light the new one and reset the old
        // one, since the pointer is not off the column in between.
        QTest::mouseMove(Panel1(f), centre(f, 3));
        EXPECT_EQ(lookOf(f, 2), LinkLook::Normal);
        EXPECT_EQ(lookOf(f, 3), LinkLook::Hot);
        // Beside the column, on the white panel.
        QTest::mouseMove(Panel1(f), QPoint(2, centre(f, 3).y()));
        EXPECT_EQ(lookOf(f, 3), LinkLook::Normal);
        EXPECT_EQ(lookOf(f, 1), LinkLook::Focused) << "the focused link keeps its look";
    });
}

TEST_F(CmdLinks, PressOnLinkThreeTakesTheFocusAndReleasingOutsideKeepsIt)
{
    auto form = makeForm(links({ "First", "Second", "Third" }));
    const int result = runModal(*form, [](Temulatedform &f) {
        // The press alone, before any release, already moves the focus from link 1 to link 3.
        QTest::mousePress(Panel1(f), Qt::LeftButton, {}, centre(f, 3));
        EXPECT_EQ(focusedLink(f), 3);
        EXPECT_EQ(lookOf(f, 3), LinkLook::Pressed);
        EXPECT_EQ(lookOf(f, 1), LinkLook::Normal);
        QTest::mouseRelease(Panel1(f), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(lookOf(f, 3), LinkLook::Focused) << "the focused look after the release";
        // A modal result of 0 means that the form has not been ended.
        EXPECT_EQ(f.ModalResult(), 0) << "released outside: no click on the link";
    });
    EXPECT_EQ(result, LeftOpen);
}

TEST_F(CmdLinks, ClickEndsWithTheLinkAndReadsTheCheckBox)
{
    auto form = makeForm(links({ "First", "Second" }, [](TEmulatedHandOver &h) { h.Verificationtext = "Remember"; }));
    const int result = runModal(*form, [](Temulatedform &f) {
        // Ticked before the click, as the click is what reads the box. With Enter the same tick is
        // not read; see the test further down.
        verifybox(f)->setChecked(true);
        QTest::mouseClick(Panel1(f), Qt::LeftButton, {}, centre(f, 2));
    });
    EXPECT_EQ(result, 101);
    EXPECT_TRUE(form->verifyResult());
}

TEST_F(CmdLinks, ClicksOutsideEveryBandDoNothing)
{
    auto form = makeForm(links({ "First", "Second" }));
    const int result = runModal(*form, [](Temulatedform &f) {
        const QRect last = linkRect(f, 2);
        // Five rows below the last link, then left of the column at the height of a link: both
        // miss a band, each in another direction.
        QTest::mouseClick(Panel1(f), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 5));
        QTest::mouseClick(Panel1(f), Qt::LeftButton, {}, QPoint(2, last.center().y()));
        EXPECT_EQ(f.ModalResult(), 0);
    });
    EXPECT_EQ(result, LeftOpen);
}

// --- Keyboard ----------------------------------------------------------------

struct KeyCase {
    const char *name;
    int links;
    // Sent one after the other, each to the control that has the focus at that moment.
    std::vector<Qt::Key> keys;
    int focused; // afterwards
};

class CmdLinkKeys : public CmdLinks, public ::testing::WithParamInterface<KeyCase> { };

TEST_P(CmdLinkKeys, MoveTheFocusAroundTheColumn)
{
    const KeyCase &c = GetParam();
    std::vector<std::string> captions;
    for (int i = 1; i <= c.links; ++i)
        captions.push_back("Link " + std::to_string(i));
    auto form = makeForm(links(captions));
    runModal(*form, [&](Temulatedform &f) {
        // focused(f) is asked again for each key, so a key that moves the focus to another control
        // also redirects the next one.
        for (Qt::Key key : c.keys)
            QTest::keyClick(focused(f), key);
        EXPECT_EQ(focusedLink(f), c.focused);
        EXPECT_EQ(lookOf(f, c.focused), LinkLook::Focused);
        // Arrows move the focus and must not choose a link.
        EXPECT_EQ(f.ModalResult(), 0);
    });
}

// Traces from link 1 in a column of three: one Down gives 2; three give 2, 3 and then 1 again; one
// Up gives 3. A single link has nowhere to go and keeps the focus.
INSTANTIATE_TEST_SUITE_P(Keys, CmdLinkKeys,
    ::testing::Values(KeyCase { "DownMovesOn", 3, { Qt::Key_Down }, 2 },
        KeyCase { "DownOnTheLastWraps", 3, { Qt::Key_Down, Qt::Key_Down, Qt::Key_Down }, 1 },
        KeyCase { "UpOnTheFirstWraps", 3, { Qt::Key_Up }, 3 },
        KeyCase { "OneLinkIgnoresTheArrows", 1, { Qt::Key_Down, Qt::Key_Up }, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CmdLinks, EnterEndsWithTheFocusedLinkWithoutReadingTheCheckBox)
{
    auto form = makeForm(links({ "First", "Second" }, [](TEmulatedHandOver &h) { h.Verificationtext = "Remember"; }));
    const int result = runModal(*form, [](Temulatedform &f) {
        // The box is ticked, yet verifyResult() must stay false in the end: choosing a link with
        // Enter does not read it, unlike a mouse click.
        verifybox(f)->setChecked(true);
        QTest::keyClick(Panel1(f), Qt::Key_Down);
        QTest::keyClick(Panel1(f), Qt::Key_Return);
    });
    EXPECT_EQ(result, 101);
    EXPECT_FALSE(form->verifyResult());
}

TEST_F(CmdLinks, EnterShowsTheLinkPressedWhileTheWindowStaysOpenThenEndsWithIt)
{
    auto form = makeForm(links({ "First", "Second" }));
    bool looked = false;
    bool visible = false;
    QColor outer, inner;
    const int result = runModal(*form, [&](Temulatedform &f) {
        // Link 2 is chosen so that its pressed look has to replace a focused one, not the normal
        // one.
        QTest::keyClick(Panel1(f), Qt::Key_Down);
        // Half-way through the pause that follows Enter.
        QTimer::singleShot(50, &f, [&] {
            looked = true;
            visible = f.isVisible();
            const QImage image = Panel1(f)->grab().toImage();
            const QRect box = linkRect(f, 2);
            outer = QColor(image.pixel(box.left() + 1, box.center().y()));
            inner = QColor(image.pixel(box.right() - 6, box.center().y()));
            saveShot(f, "PressedByEnter");
        });
        // The timer was started before this key, so it falls due while events are handled during
        // the pause. The loop below goes on handling them until the form has closed.
        QTest::keyClick(Panel1(f), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.isVisible(); }, 2000)) << "closed once the pause has ended";
    });
    EXPECT_EQ(result, 101);
    // Without the look the two colours were never set, so comparing them would only add misleading
    // failures.
    ASSERT_TRUE(looked);
    EXPECT_TRUE(visible) << "the window closed before the pressed look could show";
    EXPECT_EQ(outer, QColor(200, 200, 200)) << "pressed outer box";
    EXPECT_EQ(inner, QColor(240, 240, 240)) << "pressed inner box";
}

// result is 100 plus the number of links above the focused one.
struct ChoiceCase {
    const char *name;
    int links;
    std::vector<Qt::Key> keys; // sent to the focused control
    int result;
};

class CmdLinkChoice : public CmdLinks, public ::testing::WithParamInterface<ChoiceCase> { };

TEST_P(CmdLinkChoice, EnterOrSpaceChoosesTheFocusedLink)
{
    const ChoiceCase &c = GetParam();
    std::vector<std::string> captions;
    // Each link has a note here, so the keys are tried on the taller form of a link.
    for (int i = 1; i <= c.links; ++i)
        captions.push_back("Link " + std::to_string(i) + "\nA note");
    auto form = makeForm(links(captions));
    const int result = runModal(*form, [&](Temulatedform &f) {
        for (Qt::Key key : c.keys)
            QTest::keyClick(focused(f), key);
    });
    EXPECT_EQ(result, c.result);
}

// With three links, Down then Space chooses link 2, numbered 101. Up wraps from link 1 to link 3,
// so the keypad's Enter gives 102. With one link, a Tab before Enter still ends with 100.
INSTANTIATE_TEST_SUITE_P(Keys, CmdLinkChoice,
    ::testing::Values(ChoiceCase { "EnterOnTheOnlyLink", 1, { Qt::Key_Return }, 100 },
        ChoiceCase { "SpaceOnTheOnlyLink", 1, { Qt::Key_Space }, 100 },
        ChoiceCase { "TabThenEnterOnTheOnlyLink", 1, { Qt::Key_Tab, Qt::Key_Return }, 100 },
        ChoiceCase { "SpaceOnTheFocusedOfThree", 3, { Qt::Key_Down, Qt::Key_Space }, 101 },
        ChoiceCase { "KeypadEnterOnTheFocusedOfThree", 3, { Qt::Key_Up, Qt::Key_Enter }, 102 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CmdLinks, SpaceOnTheCheckBoxTicksItAndChoosesNoLink)
{
    auto form = makeForm(links({ "First", "Second" }, [](TEmulatedHandOver &h) { h.Verificationtext = "Remember"; }));
    const int result = runModal(*form, [](Temulatedform &f) {
        // The focus goes to the box first, so Space belongs to it and must not reach the links as
        // a choice.
        verifybox(f)->setFocus();
        QTest::keyClick(verifybox(f), Qt::Key_Space);
        EXPECT_TRUE(verifybox(f)->isChecked());
        EXPECT_EQ(f.ModalResult(), 0);
    });
    EXPECT_EQ(result, LeftOpen);
}

// --- Escape and the close box ------------------------------------------------

TEST_F(CmdLinks, ACancelLikeLinkLetsEscapeEndTheDialog)
{
    struct Case {
        const char *name;
        Configure configure;
        int result;
    };
    // The caption counts as a cancel by its beginning and with its case: "Cancel the copy" ends
    // with 2 and not with its own number 101, while "cancel the copy" lets Escape do nothing.
    const Case cases[] = {
        { "the Cancel common button as a link",
            links({},
                [](TEmulatedHandOver &h) {
                    // With command links on, the common Cancel button is shown as a link as well,
                    // and Escape gives its number.
                    h.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
                }),
            2 },
        { "a custom link captioned Cancel", links({ "Copy", "Cancel the copy" }), 2 },
        { "nothing cancel-like", links({ "Copy", "cancel the copy" }), LeftOpen },
    };
    for (const Case &c : cases) {
        auto form = makeForm(c.configure);
        const int result = runModal(*form, [&](Temulatedform &f) {
            // The close box is offered in all three cases, also in the one where Escape leaves the
            // form open.
            EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowCloseButtonHint)) << c.name;
            QTest::keyClick(focused(f), Qt::Key_Escape);
        });
        EXPECT_EQ(result, c.result) << c.name;
    }
}

TEST_F(CmdLinks, TabLeavesTheColumnAndTakesTheFocusLookAlong)
{
    auto form = makeForm(links({ "First", "Second" }, [](TEmulatedHandOver &h) { h.Verificationtext = "Remember"; }));
    runModal(*form, [](Temulatedform &f) {
        // The look depends on which control has the focus, so the window is made active before the
        // focus is set.
        f.activateWindow();
        Panel1(f)->setFocus();
        const QRect first = linkRect(f, 1);
        // Grabs the panel anew at each call, so the four comparisons each see the current picture.
        const auto outer
            = [&] { return QColor(Panel1(f)->grab().toImage().pixel(first.left() + 1, first.center().y())); };
        EXPECT_EQ(outer(), QColor(161, 221, 253));
        verifybox(f)->setFocus();
        EXPECT_EQ(outer(), QColor(255, 255, 255)) << "another control has the focus";
        Panel1(f)->setFocus();
        EXPECT_EQ(outer(), QColor(161, 221, 253)) << "the look comes back with the focus";
        // Starts from the box again: a single Down must both give the panel the focus and move
        // from link 1 to link 2.
        verifybox(f)->setFocus();
        QTest::keyClick(verifybox(f), Qt::Key_Down);
        EXPECT_TRUE(Panel1(f)->hasFocus()) << "the arrows bring the focus back to the links";
        EXPECT_EQ(focusedLink(f), 2);
    });
}

// --- ClickButton and EnableButton -------------------------------------------

// Some pixel of the caption area of link index has colour.
bool captionShows(Temulatedform &f, int index, const QColor &colour)
{
    // Searches the area right of the link's symbol for an exact match. One pixel is enough to find
    // a colour, and a false result means that the whole area has none of it.
    const QImage image = Panel1(f)->grab().toImage();
    const QRect box = linkRect(f, index);
    for (int y = box.top() + 10; y <= box.top() + 28; ++y)
        for (int x = box.left() + 32; x <= box.left() + 92; ++x)
            if (QColor(image.pixel(x, y)) == colour)
                return true;
    return false;
}

TEST_F(CmdLinks, ClickButtonEndsTheDialogWithTheLinksNumber)
{
    auto form = makeForm(links({ "First", "Second" }));
    // Goes straight to the form; the way through the component is tested separately below.
    EXPECT_EQ(runModal(*form, [](Temulatedform &f) { f.emulclickbutton(101); }), 101);
}

TEST_F(CmdLinks, ADisabledLinkIsGreyedAndIgnoresMouseKeysAndClickButton)
{
    auto form = makeForm(links({ "First", "Second", "Third" }));
    const int result = runModal(*form, [](Temulatedform &f) {
        // 101 is link 2, the middle one, so that the arrows have a link on either side to go to.
        f.emulenablebutton(101, false);
        EXPECT_TRUE(captionShows(f, 2, QColor(160, 160, 160))) << "greyed caption";
        // Not a single pixel of the normal caption colour may remain, so the grey must have
        // replaced it and not been drawn beside it.
        EXPECT_FALSE(captionShows(f, 2, QColor(36, 5, 100)));
        QAccessibleInterface *link = accessibleLink(f, 2);
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->state().disabled);
        EXPECT_FALSE(link->state().focusable);
        saveShot(f, "Disabled");

        // The pointer stands on the link, which would show the hot look if it were enabled.
        QTest::mouseMove(Panel1(f), centre(f, 2));
        EXPECT_EQ(lookOf(f, 2), LinkLook::Normal) << "no hot look";
        QTest::mouseClick(Panel1(f), Qt::LeftButton, {}, centre(f, 2));
        f.emulclickbutton(101);
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press action works through the event queue, so the queue is emptied before the
        // result is checked. Without this a wrong press would only arrive later.
        QCoreApplication::processEvents();
        EXPECT_EQ(f.ModalResult(), 0) << "the click, ClickButton and the press action did nothing";
        EXPECT_EQ(focusedLink(f), 1);

        QTest::keyClick(Panel1(f), Qt::Key_Down);
        EXPECT_EQ(focusedLink(f), 3) << "Down passes over the disabled link";
        // Disabling the focused link sends the focus on to the next one.
        f.emulenablebutton(102, false);
        // Links 2 and 3 are now disabled. From link 3 the search for the next enabled link wraps
        // round to link 1.
        EXPECT_EQ(focusedLink(f), 1);
        QTest::keyClick(Panel1(f), Qt::Key_Up);
        // Up passes over 3 and 2 and arrives at link 1 again; the search must end there and not
        // run on.
        EXPECT_EQ(focusedLink(f), 1) << "no other link can take the focus";

        // Enabling must restore both the accessible state and the caption colour. The click that
        // follows proves that the link works again, since it ends the form with 101.
        f.emulenablebutton(101, true);
        EXPECT_FALSE(accessibleLink(f, 2)->state().disabled);
        EXPECT_TRUE(captionShows(f, 2, QColor(36, 5, 100)));
        QTest::mouseClick(Panel1(f), Qt::LeftButton, {}, centre(f, 2));
    });
    EXPECT_EQ(result, 101);
}

TEST_F(CmdLinks, EnterOnADisabledFocusedLinkDoesNothing)
{
    auto form = makeForm(links({ "Only" }));
    const int result = runModal(*form, [](Temulatedform &f) {
        // The only link is disabled, so the focus has nowhere to move. focusedLink gives 0 when no
        // link shows the focus.
        f.emulenablebutton(100, false);
        EXPECT_EQ(focusedLink(f), 0) << "a disabled link shows no focus";
        // Enter and Space still reach the panel, which must not choose the disabled link it
        // remembers.
        QTest::keyClick(Panel1(f), Qt::Key_Return);
        QTest::keyClick(Panel1(f), Qt::Key_Space);
        EXPECT_EQ(f.ModalResult(), 0);
        // With no other link to take it, the focus stayed with the link.
        f.emulenablebutton(100, true);
        EXPECT_EQ(focusedLink(f), 1);
    });
    EXPECT_EQ(result, LeftOpen);
}

TEST_F(CmdLinks, TheComponentsClickButtonAndEnableButtonReachTheLinksFromTheProgressEvent)
{
    TTaskDialog d;
    d.Options = { TOption::doCommandLinks, TOption::doProgressBar };
    d.AddCustombutton("Copy");
    d.AddCustombutton("Stop");
    int calls = 0;
    // Starts at -1 so that a check which never took place cannot pass for the expected 0.
    int afterDisabledClick = -1;
    d.OnDialogProgress = [&](TObject *, std::int32_t &, TTaskDialogProgressState &) {
        Temulatedform *f = runningForm();
        // Ticks that come before the form is up are not counted, so call 1 is the first one with a
        // usable form.
        if (!f || !isUp(*f))
            return;
        // The first call tries the disabled link and notes that the form stays open. The second
        // ends the dialog with link 2, and the count of exactly 2 shows that no further progress
        // event came after that.
        if (++calls == 1) {
            d.EnableButton(100, false);
            d.ClickButton(100);
            afterDisabledClick = f->ModalResult();
        } else if (calls == 2) {
            d.ClickButton(101);
        }
    };
    ModalDriver driver;
    // The progress handler does all the work; the step has nothing to do but see the form come up.
    driver.step([] { return runningForm() && isUp(*runningForm()); }, [] {});
    EXPECT_EQ(d.Execute(), 101);
    EXPECT_EQ(afterDisabledClick, 0) << "a disabled link ignored ClickButton";
    EXPECT_EQ(calls, 2);
}

// --- A column taller than the screen ------------------------------------------

QScrollBar *linkbar(Temulatedform &f)
{
    // Gives null when the form has no such bar, which is how a column that fits is recognised.
    return f.findChild<QScrollBar *>(QStringLiteral("linkbar"));
}

// Link index lies whole inside the part of the column that shows.
bool linkShows(Temulatedform &f, int index)
{
    // Meant for columns that scroll: without a bar the answer is false even if the link is in full
    // view. The bar has the height of the visible part, so its top and bottom serve as the limits.
    const QScrollBar *bar = linkbar(f);
    const QRect box = linkRect(f, index);
    return bar && box.top() >= bar->y() && box.bottom() <= bar->geometry().bottom();
}

void wheel(QWidget &target, QPoint at, int notches)
{
    // Sends one event for each notch, as a real wheel would. 120 is Qt's measure of a notch, and a
    // positive count turns the wheel up.
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent event(at, target.mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&target, &event);
    }
}

TEST_F(CmdLinks, AColumnTallerThanTheScreenScrollsInsideAWindowThatFits)
{
    std::vector<std::string> captions;
    for (int i = 1; i <= 30; ++i)
        captions.push_back("Link " + std::to_string(i));
    auto form = makeForm(links(captions));
    int clicked = 0;
    const int result = runModal(*form, [&clicked](Temulatedform &f) {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        // The test means nothing on a screen that could hold the column, so it stops here if 30
        // links of 44 rows, 1320 in all, would fit.
        ASSERT_LT(room.height(), 30 * 44) << "the screen is taller than the column";
        EXPECT_LE(f.Height(), room.height());
        EXPECT_GE(f.Top(), room.top());
        EXPECT_LE(f.Top() + f.Height(), room.top() + room.height());
        EXPECT_FALSE(redit(f)->verticalScrollBar()->isVisible()) << "the short text keeps its whole height";
        QScrollBar *bar = linkbar(f);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_LE(bar->geometry().bottom(), Panel1(f)->height());
        EXPECT_GT(bar->x(), linkRect(f, 1).right()) << "beside the links";
        EXPECT_TRUE(linkShows(f, 1));
        EXPECT_FALSE(linkShows(f, 30));
        saveShot(f, "TallColumn");
        // Assistive technology must still be able to list and name a link that is scrolled out of
        // sight; only its offscreen state changes.
        EXPECT_TRUE(accessibleLink(f, 30)->state().offscreen);
        EXPECT_EQ(accessibleLink(f, 30)->text(QAccessible::Name), "Link 30");

        // Up from the first link wraps to the last, which scrolls into view.
        QTest::keyClick(Panel1(f), Qt::Key_Up);
        EXPECT_EQ(focusedLink(f), 30);
        // Moving the focus has to scroll the column as well, or the user could choose a link that
        // is not shown.
        EXPECT_TRUE(linkShows(f, 30));
        EXPECT_FALSE(linkShows(f, 1));
        EXPECT_FALSE(accessibleLink(f, 30)->state().offscreen);
        EXPECT_TRUE(accessibleLink(f, 1)->state().offscreen);
        // The paging keys and Home.
        QTest::keyClick(Panel1(f), Qt::Key_PageUp);
        // How far a page goes is left open; it must move up, and the link it reaches must be in
        // view.
        EXPECT_LT(focusedLink(f), 30);
        EXPECT_TRUE(linkShows(f, focusedLink(f)));
        QTest::keyClick(Panel1(f), Qt::Key_Home);
        EXPECT_EQ(focusedLink(f), 1);
        EXPECT_TRUE(linkShows(f, 1));
        QTest::keyClick(Panel1(f), Qt::Key_End);
        EXPECT_EQ(focusedLink(f), 30);
        saveShot(f, "ScrolledToTheEnd");

        // The wheel brings the top back; a click hits the link drawn under the pointer.
        wheel(*Panel1(f), centre(f, 30), 50);
        EXPECT_TRUE(linkShows(f, 1));
        EXPECT_EQ(bar->value(), 0);
        // Leaves the column slightly scrolled, so that a link's place on screen no longer equals
        // its place in the column when the click comes.
        wheel(*Panel1(f), centre(f, 1), -1);
        EXPECT_GT(bar->value(), 0);
        clicked = 30;
        // Finds the lowest link that is wholly in view, starting from the last.
        while (clicked > 1 && !linkShows(f, clicked))
            --clicked;
        ASSERT_GT(clicked, 2);
        QTest::mouseClick(Panel1(f), Qt::LeftButton, {}, centre(f, clicked));
    });
    // Link 1 is number 100, so link n gives 99 + n. A hit test that ignored the scroll position
    // would end with another link's number.
    EXPECT_EQ(result, 99 + clicked);
}

TEST_F(CmdLinks, ATallTextAndATallColumnShareTheScreen)
{
    std::vector<std::string> captions;
    for (int i = 1; i <= 30; ++i)
        captions.push_back("Link " + std::to_string(i));
    // 200 lines of content against 30 links: either alone would claim the height of the screen.
    auto form = makeForm(links(captions, [](TEmulatedHandOver &h) {
        for (int i = 1; i <= 200; ++i)
            h.Content += "content line " + std::to_string(i) + "\r\n";
        h.Expandedtext = "More to read.";
    }));
    runModal(*form, [](Temulatedform &f) {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_LE(f.Height(), room.height());
        QScrollBar *bar = linkbar(f);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(redit(f)->verticalScrollBar()->isVisible());
        // Each has about half of the room the two share.
        EXPECT_NEAR(redit(f)->height(), bar->height(), 44);
        EXPECT_LE(bar->geometry().bottom(), Panel1(f)->height());
        saveShot(f, "TallTextAndColumn");
        // Expanding at the screen's height adds nothing: the links and their bar stay together.
        const QRect before = bar->geometry();
        // The window has no room left to grow, so the extra text must not push the links down and
        // part them from their bar.
        QTest::mouseClick(image2(f), Qt::LeftButton);
        ASSERT_TRUE(waitForExpansion(f));
        EXPECT_EQ(bar->geometry(), before);
        EXPECT_EQ(linkRect(f, 1).top(), before.top());
        EXPECT_LE(f.Height(), room.height());
    });
}

TEST_F(CmdLinks, AColumnThatFitsHasNoScrollBar)
{
    auto form = makeForm(links({ "First", "Second", "Third" }));
    runModal(*form, [](Temulatedform &f) {
        // The bar must not exist at all, not merely be hidden.
        EXPECT_EQ(linkbar(f), nullptr);
        for (int i = 1; i <= 3; ++i)
            EXPECT_FALSE(accessibleLink(f, i)->state().offscreen);
    });
}

// --- Expanding -----------------------------------------------------------------

TEST_F(CmdLinks, ExpandAndCollapseMoveTheLinksAndBringThemBack)
{
    auto form = makeForm(links({ "First", "Second" }, [](TEmulatedHandOver &h) { h.Expandedtext = "More to read."; }));
    runModal(*form, [](Temulatedform &f) {
        // The last link is followed, as it is moved by whatever happens above it.
        const QRect before = linkRect(f, 2);
        const int height = f.height();
        QTest::mouseClick(image2(f), Qt::LeftButton);
        ASSERT_TRUE(waitForExpansion(f));
        // The links move down by as much as the window grew.
        const int delta = f.height() - height;
        // Guards the next check: with no growth, links that had not moved at all would pass.
        ASSERT_GT(delta, 0);
        EXPECT_EQ(linkRect(f, 2), before.translated(0, delta));
        // A second click on the same image collapses the text, and the rectangle must come back
        // exactly, with no drift left from the way down.
        QTest::mouseClick(image2(f), Qt::LeftButton);
        ASSERT_TRUE(waitForExpansion(f));
        EXPECT_EQ(linkRect(f, 2), before);
        EXPECT_EQ(lookOf(f, 1), LinkLook::Focused);
    });
}

} // namespace

// Command links on screen: their layout through the form, the colours of the
// four states, and the mouse and keyboard state machine.
#include "emulform/support/emulfixture.h"

#include <QImage>
#include <QTest>

#include <optional>

namespace {

class CmdLinks : public EmulFormTest {
protected:
    // A dialog of links; a caption may carry a note after "\n".
    static Configure links(std::vector<std::string> captions, const Configure &more = {})
    {
        return [captions, more](TEmulatedHandOver &h) {
            h.Options = { TOption::doCommandLinks, TOption::doHyperlinks };
            for (const std::string &c : captions)
                addCustom(h, c);
            if (more)
                more(h);
        };
    }
};

// --- Layout ------------------------------------------------------------------

TEST_F(CmdLinks, LayoutGivesBandsOfTheWrappedLinesAndOverlapsNeighbours)
{
    auto form = makeForm(links({ "Save", "Discard\nThe changes are lost.", "Cancel" }));
    runModal(*form, [](Temulatedform &f) {
        EXPECT_EQ(Access::linkRecord(1).height, 44);
        EXPECT_EQ(Access::linkRecord(2).height, 62);
        EXPECT_EQ(Access::linkRecord(3).height, 44);
        EXPECT_EQ(Access::linkRecord(1).top, 0);
        EXPECT_EQ(Access::linkRecord(2).top, 43);
        EXPECT_EQ(Access::linkRecord(3).top, 43 + 61);
        EXPECT_EQ(Access::caption(f, 1), "Save\n");
        EXPECT_EQ(Access::caption(f, 2), "Discard\nThe changes are lost.");
        // The column lines up with the text and ends near the panel's right edge.
        const QRect first = Access::linkRect(f, 1);
        EXPECT_EQ(first.left(), redit(f)->x());
        EXPECT_EQ(first.right(), f.ClientWidth() - 9 - 1);
        EXPECT_EQ(Access::linkRect(f, 2).top(), first.bottom());
    });
}

TEST_F(CmdLinks, ALongCaptionWrapsAndWidensTheWindow)
{
    const std::string words = "Install the update now and restart the computer when the installation has finished "
                              "so that every change takes effect";
    auto form = makeForm(links({ words, "Later" }));
    runModal(*form, [&](Temulatedform &f) {
        EXPECT_GE(Access::linkRecord(1).captionlines, 2);
        EXPECT_EQ(f.Width(), 580 + 2 * 8) << "a wrapped line asks for the wide window";
        std::string expected = Access::caption(f, 1);
        std::replace(expected.begin(), expected.end(), '\n', ' ');
        EXPECT_EQ(expected, words + " ") << "only spaces became line feeds, and the separator was added";
    });
}

// --- Painting ----------------------------------------------------------------

struct LookCase {
    const char *name;
    int state;
    QColor outer;
    std::optional<QColor> inner; // none: the box is the panel's white throughout
    QColor text;
};

class CmdLinkLooks : public CmdLinks, public ::testing::WithParamInterface<LookCase> { };

TEST_P(CmdLinkLooks, FillsAndTextColourOfEachState)
{
    const LookCase &c = GetParam();
    auto form = makeForm(links({ "First", "Second\nA note under the caption, in smaller type." },
        [](TEmulatedHandOver &h) { h.Icon = IconQuestion; }));
    runModal(*form, [&](Temulatedform &f) {
        // Link 2 in the state under test; link 1 keeps the focus.
        Access::drawcmdlink(f, 2, c.state);
        const QImage image = Panel1(f)->grab().toImage();
        const QRect box = Access::linkRect(f, 2);
        const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
        const int middle = box.center().y();
        EXPECT_EQ(at(box.left() + 1, middle), c.outer) << "outer box";
        EXPECT_EQ(at(box.right() - 6, middle), c.inner.value_or(QColor(255, 255, 255))) << "inner box";
        // Some pixel of the caption has the state's text colour.
        const QRect caption(box.left() + 32, box.top() + 10, 60, 18);
        bool found = false;
        for (int y = caption.top(); y <= caption.bottom() && !found; ++y)
            for (int x = caption.left(); x <= caption.right() && !found; ++x)
                found = at(x, y) == c.text;
        EXPECT_TRUE(found) << "caption colour";
        // Pictures for a person to look at.
        if (!qEnvironmentVariableIsEmpty("TD_CMDLINK_SHOT"))
            f.grab().save(qEnvironmentVariable("TD_CMDLINK_SHOT") + QString::fromLatin1(c.name) + ".png");
    });
}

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
        EXPECT_EQ(Access::focusedlink(f), 1);
        EXPECT_EQ(Access::linkState(1), 2);
        EXPECT_EQ(Access::linkState(2), 0);
        Panel1(f)->repaint();
        const QImage image = Panel1(f)->grab().toImage();
        const QRect first = Access::linkRect(f, 1);
        EXPECT_EQ(QColor(image.pixel(first.left() + 1, first.center().y())), QColor(161, 221, 253));
    });
}

// --- Mouse -------------------------------------------------------------------

QPoint centre(Temulatedform &f, int link)
{
    return Access::linkRect(f, link).center();
}

TEST_F(CmdLinks, HoverLightsTheLinkAndLeavingTheColumnPutsItBack)
{
    auto form = makeForm(links({ "First", "Second", "Third" }));
    runModal(*form, [](Temulatedform &f) {
        QTest::mouseMove(Panel1(f), centre(f, 2));
        EXPECT_EQ(Access::linkState(2), 1);
        QTest::mouseMove(Panel1(f), centre(f, 3));
        EXPECT_EQ(Access::linkState(2), 0);
        EXPECT_EQ(Access::linkState(3), 1);
        // Beside the column, on the white panel.
        QTest::mouseMove(Panel1(f), QPoint(2, centre(f, 3).y()));
        EXPECT_EQ(Access::linkState(3), 0);
        EXPECT_EQ(Access::linkState(1), 2) << "the focused link keeps its look";
    });
}

TEST_F(CmdLinks, PressOnLinkThreeTakesTheFocusAndReleasingOutsideKeepsIt)
{
    auto form = makeForm(links({ "First", "Second", "Third" }));
    const int result = runModal(*form, [](Temulatedform &f) {
        QTest::mousePress(Panel1(f), Qt::LeftButton, {}, centre(f, 3));
        EXPECT_EQ(Access::focusedlink(f), 3);
        EXPECT_EQ(Access::linkState(3), 3);
        EXPECT_EQ(Access::linkState(1), 0);
        QTest::mouseRelease(Panel1(f), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(Access::linkState(3), 2) << "the focused look after the release";
        EXPECT_EQ(f.ModalResult(), 0) << "released outside: no click on the link";
    });
    EXPECT_EQ(result, LeftOpen);
}

TEST_F(CmdLinks, ClickEndsWithTheLinkAndReadsTheCheckBox)
{
    auto form = makeForm(links({ "First", "Second" }, [](TEmulatedHandOver &h) { h.Verificationtext = "Remember"; }));
    const int result = runModal(*form, [](Temulatedform &f) {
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
        const QRect last = Access::linkRect(f, 2);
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
        for (Qt::Key key : c.keys)
            QTest::keyClick(focused(f), key);
        EXPECT_EQ(Access::focusedlink(f), c.focused);
        EXPECT_EQ(Access::linkState(c.focused), 2);
        EXPECT_EQ(f.ModalResult(), 0);
    });
}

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
        verifybox(f)->setChecked(true);
        QTest::keyClick(Panel1(f), Qt::Key_Down);
        QTest::keyClick(Panel1(f), Qt::Key_Return);
    });
    EXPECT_EQ(result, 101);
    EXPECT_FALSE(form->verifyResult());
}

TEST_F(CmdLinks, EnterWithOneLinkDoesNothing)
{
    auto form = makeForm(links({ "Only" }));
    const int result = runModal(*form, [](Temulatedform &f) { QTest::keyClick(Panel1(f), Qt::Key_Return); });
    EXPECT_EQ(result, LeftOpen);
}

TEST_F(CmdLinks, TabLeavesTheColumnAndTakesTheFocusLookAlong)
{
    auto form = makeForm(links({ "First", "Second" }, [](TEmulatedHandOver &h) { h.Verificationtext = "Remember"; }));
    runModal(*form, [](Temulatedform &f) {
        f.activateWindow();
        Panel1(f)->setFocus();
        const QRect first = Access::linkRect(f, 1);
        const auto outer
            = [&] { return QColor(Panel1(f)->grab().toImage().pixel(first.left() + 1, first.center().y())); };
        EXPECT_EQ(outer(), QColor(161, 221, 253));
        verifybox(f)->setFocus();
        EXPECT_EQ(outer(), QColor(255, 255, 255)) << "another control has the focus";
        EXPECT_EQ(Access::linkState(1), 2) << "the stored state stays";
        QTest::keyClick(verifybox(f), Qt::Key_Down);
        EXPECT_TRUE(Panel1(f)->hasFocus()) << "the arrows bring the focus back to the links";
        EXPECT_EQ(Access::focusedlink(f), 2);
    });
}

// --- Expanding -----------------------------------------------------------------

TEST_F(CmdLinks, ExpandAndCollapseMoveTheLinksAndBringThemBack)
{
    auto form = makeForm(links({ "First", "Second" }, [](TEmulatedHandOver &h) { h.Expandedtext = "More to read."; }));
    runModal(*form, [](Temulatedform &f) {
        const QRect before = Access::linkRect(f, 2);
        const int delta = Access::expanddelta(f);
        ASSERT_GT(delta, 0);
        QTest::mouseClick(image2(f), Qt::LeftButton);
        EXPECT_EQ(Access::linkRect(f, 2), before.translated(0, delta));
        QTest::mouseClick(image2(f), Qt::LeftButton);
        EXPECT_EQ(Access::linkRect(f, 2), before);
        EXPECT_EQ(Access::linkState(1), 2);
    });
}

} // namespace

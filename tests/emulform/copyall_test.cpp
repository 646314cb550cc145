// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Ctrl+C in the emulated dialog: the whole dialog as plain text on the
// clipboard, as the dialog shows it at that moment.
#include "emulform/support/emulfixture.h"
#include "support/casename.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <string>

namespace {

// Runs a table of dialogs through Ctrl+C and compares the clipboard with the exact text expected.
// For each case, copied() builds the form, expands it if asked, sends the key while the dialog is
// modal and returns what the clipboard then holds. Two parameterised tests share the table, one of
// them mirrored, and a last test changes the dialog's controls before copying. The clipboard is
// shared by the whole process, so text left by one test is still there for the next.
struct CopyCase {
    const char *name;
    Configure configure;
    bool expand; // the user expands the dialog before copying
    std::string expected;
};

// The instruction "Save the changes?" and the default content come from the fixture; a case sets
// only what differs. A part without text gets no section, so [Window Title] appears only where
// Title is set.
const CopyCase copyCases[] = {
    { "every part, collapsed",
        [](TEmulatedHandOver &h) {
            h.Title = "Editor";
            h.Content = "The file <a href=\"http://a.example/\">report.txt</a> has changed.";
            // Set but not expected below: while collapsed, the extra text is left out of the copy.
            h.Expandedtext = "It was saved an hour ago.";
            h.Verificationtext = "&Do not ask again";
            h.Footer = "Help: <a href=\"http://f.example/\">saving files</a>";
            h.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
            // Copied as "Save & close": the doubled ampersand stands for one, the single one marks
            // the access key and is dropped.
            addCustom(h, "Save && &close");
            addRadio(h, "Keep a &copy");
            addRadio(h, "Overwrite");
            // Selects the second radio button, hence "(*) Overwrite".
            h.DefaultRadioButton = 201;
        },
        false,
        "[Window Title]\nEditor\n\n"
        "[Main Instruction]\nSave the changes?\n\n"
        "[Content]\nThe file report.txt has changed.\n\n"
        "[Radio Buttons]\n( ) Keep a copy\n(*) Overwrite\n\n"
        "[Verification]\n[ ] Do not ask again\n\n"
        "[Buttons]\nYes\nNo\nSave & close\n\n"
        "[Footer]\nHelp: saving files\n" },
    { "expanded shows the extra text",
        [](TEmulatedHandOver &h) {
            h.Expandedtext = "It was saved <a href=\"http://b.example/\">an hour</a> ago.";
            h.CommonButtons = { TMsgDlgBtn::mbOK };
        },
        true,
        "[Main Instruction]\nSave the changes?\n\n"
        "[Content]\nThe document has been changed since it was last saved.\n\n"
        "[Expanded Information]\nIt was saved an hour ago.\n\n"
        "[Buttons]\nOK\n" },
    { "command links with their notes",
        [](TEmulatedHandOver &h) {
            h.Options += TOption::doCommandLinks;
            // The line break separates caption from note; the note is copied on its own line,
            // indented by four spaces.
            addCustom(h, "Save\nKeeps your changes.");
            addCustom(h, "Don't save");
        },
        false,
        "[Main Instruction]\nSave the changes?\n\n"
        "[Content]\nThe document has been changed since it was last saved.\n\n"
        "[Buttons]\nSave\n    Keeps your changes.\nDon't save\n" },
    { "without hyperlinks the anchors show as written",
        [](TEmulatedHandOver &h) {
            // An empty option set turns hyperlinks off, so the markup is ordinary text and must be
            // copied unchanged.
            h.Options = {};
            h.Content = "See <a href=\"http://a.example/\">this</a>.";
            h.Footer = "Help: <a href=\"http://f.example/\">here</a>";
            h.CommonButtons = { TMsgDlgBtn::mbOK };
        },
        false,
        "[Main Instruction]\nSave the changes?\n\n"
        "[Content]\nSee <a href=\"http://a.example/\">this</a>.\n\n"
        "[Buttons]\nOK\n\n"
        "[Footer]\nHelp: <a href=\"http://f.example/\">here</a>\n" },
};

class EmulCopyAll : public EmulFormTest, public ::testing::WithParamInterface<CopyCase> { };

// The clipboard's text after Ctrl+C in the dialog of c.
std::string copied(const CopyCase &c)
{
    auto form = makeForm(c.configure);
    // Both parameterised tests expect the same text, so without this marker a copy that did
    // nothing could pass on an earlier test's clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("left over"));
    const int result = runModal(*form, [&](Temulatedform &f) {
        if (c.expand) {
            image2(f)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(focused(f), Qt::Key_Space);
            // A failure here leaves only the lambda, before Ctrl+C is sent; copied() then returns
            // the marker text and the comparison fails too.
            ASSERT_TRUE(waitForExpansion(f));
            EXPECT_FALSE(isCollapsed(f));
        }
        QTest::keyClick(focused(f), Qt::Key_C, Qt::ControlModifier);
    });
    // Copying must not close the dialog.
    EXPECT_EQ(result, LeftOpen);
    return QGuiApplication::clipboard()->text().toStdString();
}

TEST_P(EmulCopyAll, CtrlCCopiesTheDialogAsText)
{
    EXPECT_EQ(copied(GetParam()), GetParam().expected);
}

// Mirrored, the buttons still copy in the order the user reads them.
TEST_P(EmulCopyAll, ARightToLeftDialogCopiesTheSameText)
{
    // Has to be in place before copied() builds the form, and last until it returns.
    const LayoutDirectionScope rightToLeft(Qt::RightToLeft);
    EXPECT_EQ(copied(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EmulCopyAll, ::testing::ValuesIn(copyCases), CaseName());

TEST_F(EmulFormTest, CopyFollowsTheUsersChoices)
{
    auto form = makeForm([](TEmulatedHandOver &h) {
        // With instruction and content emptied, their sections must vanish, headings included.
        h.Instruction.clear();
        h.Content.clear();
        h.Verificationtext = "Remember";
        h.CommonButtons = { TMsgDlgBtn::mbOK };
        addRadio(h, "One");
        addRadio(h, "Two");
    });
    runModal(*form, [](Temulatedform &f) {
        // Neither choice is in the hand-over, so "(*) Two" and "[x]" can only come from the
        // controls' current state.
        radio(f, 2)->click();
        verifybox(f)->click();
        QTest::keyClick(focused(f), Qt::Key_C, Qt::ControlModifier);
    });
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
        "[Radio Buttons]\n( ) One\n(*) Two\n\n[Verification]\n[x] Remember\n\n[Buttons]\nOK\n");
}

} // namespace

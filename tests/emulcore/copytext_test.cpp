// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "emulcore/copytext.h"

#include "support/casename.h"

#include <gtest/gtest.h>

#include <string>

using emulcore::copytext;
using emulcore::shownmarkup;
using emulcore::stripaccelerators;
using emulcore::TCopyButton;
using emulcore::TCopyRadio;
using emulcore::TDialogCopy;

namespace {

struct CopyCase {
    const char *name;
    TDialogCopy dialog;
    std::string expected;
};

// Fills every section, so the first case fixes their order as well as their headings.
TDialogCopy full()
{
    TDialogCopy d;
    d.title = "Editor";
    d.instruction = "Save the changes?";
    d.content = "The document has been changed.";
    d.expandedtext = "It was last saved an hour ago.";
    d.radios = { { "Keep a copy", false }, { "Overwrite", true } };
    d.verification = "Do not ask again";
    d.verified = true;
    d.buttons = { { "Yes", "" }, { "No", "" }, { "Cancel", "" } };
    d.footer = "Read more about saving";
    return d;
}

// The callable must take its argument by reference, or the edit is lost with the copy. Fields it
// leaves alone keep the defaults of TDialogCopy, so a case shows just what it sets.
template <class F> TDialogCopy with(F change)
{
    TDialogCopy d;
    change(d);
    return d;
}

// An expected text that is not empty ends in a single line feed, with a blank line between
// sections but none after the last. The case names hold spaces, which GoogleTest does not accept
// in test names, so the instantiation needs the CaseName() generator.
const CopyCase copyCases[] = {
    { "every section", full(),
        "[Window Title]\nEditor\n\n"
        "[Main Instruction]\nSave the changes?\n\n"
        "[Content]\nThe document has been changed.\n\n"
        "[Expanded Information]\nIt was last saved an hour ago.\n\n"
        "[Radio Buttons]\n( ) Keep a copy\n(*) Overwrite\n\n"
        "[Verification]\n[x] Do not ask again\n\n"
        "[Buttons]\nYes\nNo\nCancel\n\n"
        "[Footer]\nRead more about saving\n" },
    { "nothing to show gives no text", TDialogCopy {}, "" },
    { "empty and blank sections are left out", with([](TDialogCopy &d) {
         d.title = "T";
         // Nothing but spaces and line breaks counts as empty, so the heading goes too and no gap
         // is left between title and content.
         d.instruction = " \r\n ";
         d.content = "C";
         d.footer = "\r\n";
     }),
        "[Window Title]\nT\n\n[Content]\nC\n" },
    { "line breaks become line feeds and the ends are trimmed",
        with([](TDialogCopy &d) { d.content = "one\r\ntwo\rthree\nfour\r\n\r\n"; }),
        "[Content]\none\ntwo\nthree\nfour\n" },
    { "unticked verification", with([](TDialogCopy &d) { d.verification = "Remember"; }),
        "[Verification]\n[ ] Remember\n" },
    { "ticked box without a caption shows no section", with([](TDialogCopy &d) { d.verified = true; }), "" },
    { "no radio selected", with([](TDialogCopy &d) {
         // With no entry selected the section still appears, each line with an empty mark.
         d.radios = { { "A", false }, { "B", false } };
     }),
        "[Radio Buttons]\n( ) A\n( ) B\n" },
    { "a caption of two lines keeps its continuation under the text", with([](TDialogCopy &d) {
         // The mark and its space are four characters wide, so four spaces bring the second line
         // under the first. The carriage return and line feed count as one break.
         d.radios = { { "First\r\nline two", true } };
     }),
        "[Radio Buttons]\n(*) First\n    line two\n" },
    { "command links give their caption, then their note indented", with([](TDialogCopy &d) {
         // The second string is the note. Each of its lines is indented by four spaces; the empty
         // note adds no line after Discard.
         d.buttons = { { "Save", "Keeps the changes.\nIn the same file." }, { "Discard", "" } };
     }),
        "[Buttons]\nSave\n    Keeps the changes.\n    In the same file.\nDiscard\n" },
    { "a button with no text is left out", with([](TDialogCopy &d) {
         d.buttons = { { "", "" }, { "OK", "" } };
     }),
        "[Buttons]\nOK\n" },
};

class CopyText : public ::testing::TestWithParam<CopyCase> { };

TEST_P(CopyText, Layout)
{
    EXPECT_EQ(copytext(GetParam().dialog), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyText, ::testing::ValuesIn(copyCases), CaseName());

struct TextCase {
    const char *name;
    std::string in;
    std::string expected;
};

// Ampersands are taken in pairs from the left: in "&&&x" the first two give one literal and the
// third is a mark that goes, leaving "&x". Dropping them all would lose the one in "Fish &&
// Chips".
const TextCase acceleratorCases[] = {
    { "marked letter", "&Save", "Save" },
    { "marked letter inside", "Save &as", "Save as" },
    { "doubled ampersand is one literal", "Fish && Chips", "Fish & Chips" },
    { "doubled then marked", "&&&x", "&x" },
    { "trailing single ampersand goes", "Odd&", "Odd" },
    { "no marks", "Cancel", "Cancel" },
};

class StripAccelerators : public ::testing::TestWithParam<TextCase> { };

TEST_P(StripAccelerators, Caption)
{
    EXPECT_EQ(stripaccelerators(GetParam().in), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StripAccelerators, ::testing::ValuesIn(acceleratorCases), CaseName());

// An anchor is recognised in either letter case, with its address quoted or not. Without a closing
// tag the opening one stays as text, and a tag of another kind is not touched.
const TextCase markupCases[] = {
    { "anchor gives its text", R"(See <a href="http://x.org">the site</a> now.)", "See the site now." },
    { "two anchors", "<a href=u>one</a> and <A HREF=v>two</A>", "one and two" },
    { "other tags stay", "<b>bold</b>", "<b>bold</b>" },
    { "unfinished anchor stays literal", "<a href=u>open", "<a href=u>open" },
    { "plain text", "no links here", "no links here" },
};

class ShownMarkup : public ::testing::TestWithParam<TextCase> { };

TEST_P(ShownMarkup, Text)
{
    EXPECT_EQ(shownmarkup(GetParam().in), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownMarkup, ::testing::ValuesIn(markupCases), CaseName());

} // namespace

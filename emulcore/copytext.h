// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The whole dialog as plain text, as Ctrl+C puts it on the clipboard: pure
// functions over the texts the dialog shows, so that the layout of the copy
// is tested without a window.
//
// The layout: one section per part of the dialog, each a label in square
// brackets on a line of its own followed by the part's lines, the sections
// separated by one blank line, and a part with nothing to show left out:
//
//     [Window Title]          the title
//     [Main Instruction]      the instruction
//     [Content]               the content, links as their shown text
//     [Expanded Information]  the extra text, only while it is shown
//     [Radio Buttons]         "(*) caption" for the selected one, "( ) caption" for the others
//     [Verification]          "[x] caption" when ticked, "[ ] caption" when not
//     [Buttons]               one caption per line in the dialog's order; a
//                             command link's note follows its caption, indented
//     [Footer]                the footer, its link as the shown text
//
// Line breaks come out as line feeds, and the text ends with one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace emulcore {

struct TCopyRadio {
    std::string caption;
    bool selected = false;
};

struct TCopyButton {
    std::string caption;
    std::string note; // a command link's note; empty for a push button
};

// The texts of a dialog as it shows them at the moment of copying.
struct TDialogCopy {
    std::string title;
    std::string instruction;
    std::string content;
    std::string expandedtext; // empty while the extra text is hidden
    std::vector<TCopyRadio> radios;
    std::string verification;
    bool verified = false;
    std::vector<TCopyButton> buttons;
    std::string footer;
};

// The dialog as plain text in the layout above.
std::string copytext(const TDialogCopy &dialog);

// A control's caption without its accelerator marks: "&Save" gives "Save",
// and "&&" gives one literal '&'.
std::string stripaccelerators(std::string_view caption);

// The text a markup text shows: every anchor replaced by its shown text.
std::string shownmarkup(std::string_view text);

} // namespace emulcore

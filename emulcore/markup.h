// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Hyperlink markup of the dialog texts, as pure functions over 8-bit strings:
// the anchor scanner behind addmarkup, the footer split behind
// setupfooterlink and striptags. The emulated form only applies their results
// to its text view and labels.
//
// All three run in linear time: a content of a megabyte with thousands of
// anchors, or one made of nothing but unfinished anchors, is scanned at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emulcore {

// One piece of a scanned text, in text order.
struct TMarkupRun {
    enum class Kind { plain, link };
    Kind kind = Kind::plain;
    // What the piece covers in the scanned text: the characters themselves for
    // plain text, the whole anchor from its '<' through its closing '>' for a
    // link. The sources of all runs, in order, make up the scanned text.
    std::string_view source;
    // The characters to show: source itself for plain text, the cleaned shown
    // text of a link (possibly empty).
    std::string_view text;
    // The cleaned target of a link; empty for plain text.
    std::string_view target;

    friend bool operator==(const TMarkupRun &, const TMarkupRun &) = default;
};

// Splits text into plain runs and anchors, recognising anchors of the form
// <a href="target">shown text</a> exactly as addmarkup does. Plain runs are
// never empty; every recognised anchor gives a link run, even one with empty
// shown text. The runs view text, which must outlive them.
std::vector<TMarkupRun> scanmarkup(std::string_view text);

// The footer caption split into its plain part and its one link.
struct TFooterLink {
    std::string_view plain; // shown in the plain footer label
    std::string_view url; // the link's target (may be empty)
    std::string linkText; // the link label: the anchor and all after it, tags removed

    friend bool operator==(const TFooterLink &, const TFooterLink &) = default;
};

// Splits a footer caption as setupfooterlink does. Only the first '<' is
// examined, and it must open "<a " (spaces allowed after the '<'). Nothing
// means the caption stays as it is, with no link. plain and url view caption.
std::optional<TFooterLink> splitfooterlink(std::string_view caption);

// The text with every tag, from a '<' through the first '>' after it, removed.
// A '<' with no '>' after it is kept together with the rest of the text.
std::string striptags(std::string_view text);

} // namespace emulcore

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "emulcore/copytext.h"

#include "emulcore/markup.h"

namespace emulcore {

namespace {

    // The text with its line breaks (CR LF, a lone CR or LF) as line feeds,
    // and no line breaks or spaces at either end: a dialog's texts often end
    // in the breaks that separate them on screen.
    std::string lines(std::string_view text)
    {
        std::string out;
        out.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r') {
                out += '\n';
                // Skips the LF of a pair, so "a\r\nb" gives one feed, while "a\n\nb" keeps its
                // empty line.
                if (i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
            } else {
                out += text[i];
            }
        }
        // No test for '\r' is needed, as the loop above has turned each one into a feed.
        const auto blank = [](char c) { return c == '\n' || c == ' ' || c == '\t'; };
        std::size_t first = 0;
        while (first < out.size() && blank(out[first]))
            ++first;
        std::size_t last = out.size();
        while (last > first && blank(out[last - 1]))
            --last;
        // For text of blanks alone, first has reached out.size() and the result is empty, which
        // makes add() drop the section.
        return out.substr(first, last - first);
    }

    // Each line of text with prefix before it.
    std::string indented(const std::string &text, std::string_view prefix)
    {
        // Starting with the prefix means even empty text returns it, so callers can replace its
        // first four characters without a length check.
        std::string out(prefix);
        for (const char c : text) {
            out += c;
            if (c == '\n')
                out += prefix;
        }
        return out;
    }

    // Collects the sections in call order. Each body ends with a feed and the next section adds
    // another before its label, which makes the blank line between them.
    class TSections {
    public:
        void add(std::string_view label, const std::string &body)
        {
            if (body.empty())
                return;
            if (!text_.empty())
                text_ += '\n';
            text_ += '[';
            text_ += label;
            text_ += "]\n";
            text_ += body;
            text_ += '\n';
        }
        std::string text() const { return text_; }

    private:
        std::string text_;
    };

} // namespace

// Apart from line breaks and outer blanks, texts are copied as given: accelerator marks and markup
// must already be removed, as stripaccelerators and shownmarkup do.
std::string copytext(const TDialogCopy &dialog)
{
    TSections sections;
    sections.add("Window Title", lines(dialog.title));
    sections.add("Main Instruction", lines(dialog.instruction));
    sections.add("Content", lines(dialog.content));
    sections.add("Expanded Information", lines(dialog.expandedtext));

    std::string radios;
    for (const TCopyRadio &radio : dialog.radios) {
        if (!radios.empty())
            radios += '\n';
        // The mark is as wide as the prefix it replaces, so further lines stay aligned: a selected
        // "A\nB" gives "(*) A\n    B". A radio without a caption still gets its mark.
        radios += indented(lines(radio.caption), "    ").replace(0, 4, radio.selected ? "(*) " : "( ) ");
    }
    sections.add("Radio Buttons", radios);

    const std::string verification = lines(dialog.verification);
    // Without this test, an empty caption would still yield a mark and so a section.
    if (!verification.empty())
        sections.add("Verification", indented(verification, "    ").replace(0, 4, dialog.verified ? "[x] " : "[ ] "));

    std::string buttons;
    for (const TCopyButton &button : dialog.buttons) {
        const std::string caption = lines(button.caption);
        const std::string note = lines(button.note);
        if (caption.empty() && note.empty())
            continue;
        if (!buttons.empty())
            buttons += '\n';
        buttons += caption;
        // A note without a caption gets no feed before it, which would leave an empty line.
        if (!note.empty())
            buttons += (caption.empty() ? "" : "\n") + indented(note, "    ");
    }
    sections.add("Buttons", buttons);

    sections.add("Footer", lines(dialog.footer));
    return sections.text();
}

std::string stripaccelerators(std::string_view caption)
{
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // "&&" is a literal ampersand; a single one marks the next letter.
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            // Drops a lone mark, even at the end: "&&&Save" gives "&Save".
            continue;
        }
        out += caption[i];
    }
    return out;
}

// Joins the text of scanmarkup's runs in order, leaving out whatever else a run holds.
std::string shownmarkup(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const TMarkupRun &run : scanmarkup(text))
        out += run.text;
    return out;
}

} // namespace emulcore

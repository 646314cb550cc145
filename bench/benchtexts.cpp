// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "benchtexts.h"

namespace tdbench {

std::string contentWithAnchors(std::size_t bytes, std::size_t anchors)
{
    // With no anchors this only avoids dividing by zero: the loop is skipped and the text is
    // empty.
    const std::size_t segment = anchors ? bytes / anchors : bytes;
    std::string text;
    text.reserve(bytes + segment);
    for (std::size_t i = 0; i < anchors; ++i) {
        const std::size_t segmentStart = text.size();
        text += "Details are on <a href=\"http://www.example.org/page/" + std::to_string(i) + "\">page "
            + std::to_string(i) + "</a>, ";
        static const std::string filler = "and the rest of this sentence is ordinary text of the dialog. ";
        // Leaves room for the two-character ending: for 1048576 bytes and 10000 anchors, filler
        // stops at 102 and the segment ends at 104.
        while (text.size() - segmentStart + 2 < segment)
            text += filler[(text.size() - segmentStart) % filler.size()];
        text += (i % 10 == 9) ? "\r\n" : "  ";
    }
    return text;
}

std::string unfinishedAnchors(std::size_t bytes)
{
    std::string text;
    text.reserve(bytes);
    // Adds whole units only, so 10 bytes give 9 characters.
    while (text.size() + 3 <= bytes)
        text += "<a=";
    return text;
}

std::string anchorsOnOneLine(std::size_t anchors)
{
    std::string text;
    for (std::size_t i = 0; i < anchors; ++i)
        text += "see <a href=\"http://www.example.org/page/" + std::to_string(i) + "\">page " + std::to_string(i)
            + "</a> and ";
    return text;
}

std::string lineBreakEscapes(std::size_t bytes)
{
    std::string text;
    text.reserve(bytes);
    while (text.size() + 2 <= bytes)
        text += "\\n";
    return text;
}

} // namespace tdbench

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "cmdlinklayout.h"

#include <algorithm>

namespace emulcore {

namespace {

    bool isTrimmed(char c)
    {
        return static_cast<unsigned char>(c) <= ' ';
    }

} // namespace

int wraplines(std::string &text, const TextWidthFunction &width, int pointSize, int limit, int &widest, bool &tooWide)
{
    int lines = 0;
    std::size_t start = 0; // the segment's first byte
    while (start < text.size()) {
        const std::size_t feed = text.find('\n', start);
        const std::size_t end = feed == std::string::npos ? text.size() : feed;
        const std::string_view whole(text.data() + start, end - start);
        // A line may end at the last space of each run of blanks after the
        // first word; what comes before that run, trimmed, is the line. A
        // text grows no narrower as it grows longer, so the candidates are
        // measured from the first until one does not fit: measured from the
        // whole segment back, each line cost in step with all the text after it.
        std::size_t first = 0;
        while (first < whole.size() && isTrimmed(whole[first]))
            ++first;
        std::size_t cut = std::string::npos; // the space that becomes the line feed, in the segment
        int cutWidth = 0;
        bool overflow = false;
        for (std::size_t i = first; i < whole.size() && !overflow;) {
            if (!isTrimmed(whole[i])) {
                ++i;
                continue;
            }
            const std::size_t blanks = i;
            std::size_t space = std::string::npos;
            for (; i < whole.size() && isTrimmed(whole[i]); ++i)
                if (whole[i] == ' ')
                    space = i;
            if (space == std::string::npos)
                continue;
            const int w = width(whole.substr(first, blanks - first), pointSize);
            overflow = w > limit;
            if (!overflow) {
                cut = space;
                cutWidth = w;
            }
        }
        if (!overflow) {
            const int w = width(whole, pointSize);
            if (w <= limit) {
                widest = std::max(widest, w);
                ++lines;
                if (feed == std::string::npos)
                    break;
                start = feed + 1;
                continue;
            }
            // Only blanks before the first word can end the line: it is empty.
            const std::size_t leading = whole.substr(0, first).rfind(' ');
            if (cut == std::string::npos && leading != std::string_view::npos) {
                cutWidth = width(whole.substr(first, 0), pointSize);
                if (cutWidth <= limit)
                    cut = leading;
            }
        }
        tooWide = true;
        if (cut == std::string::npos)
            break; // one word wider than the limit
        widest = std::max(widest, cutWidth);
        text[start + cut] = '\n';
        ++lines;
        start += cut + 1;
    }
    return lines;
}

CmdLinkLayout layoutcmdlinks(std::vector<std::string> &captions, const TextWidthFunction &width,
    const CmdLinkLayoutInput &in, std::size_t maxBytes)
{
    CmdLinkLayout out;
    out.linktop = in.nextFreeY;
    int widest = 0;
    bool tooWide = false;
    int total = 0;
    int top = 0;
    for (std::string &caption : captions) {
        CmdLinkBox box;
        const std::size_t feed = caption.find('\n');
        std::string text = caption.substr(0, feed);
        std::string note = feed == std::string::npos ? std::string() : caption.substr(feed + 1);
        // Taken before wrapping, and still right afterwards because wrapping keeps the length.
        box.captionlen = static_cast<int>(text.size());
        box.captionlines = wraplines(text, width, CaptionPointSize, CaptionWrapLimit, widest, tooWide);
        box.notelines = wraplines(note, width, NotePointSize, NoteWrapLimit, widest, tooWide);
        // Wrapping only turns spaces into line feeds, so the caption grows by
        // the separator alone, and only when it had none.
        caption = text;
        if (text.size() + 1 + note.size() <= maxBytes || !note.empty())
            caption += '\n';
        caption += note;
        // One caption line and two note lines give 22 + 36 + 22 = 80, so the next box starts 79
        // lower.
        box.height = box.captionlines * CaptionLineHeight + box.notelines * NoteLineHeight + LinkBoxPadding;
        box.top = top;
        top += box.height - 1;
        total += box.height;
        out.boxes.push_back(box);
    }
    out.windowHeight = out.linktop + total + LinkColumnBottomMargin + in.panel2height;

    const int count = static_cast<int>(captions.size());
    // Once a line was too wide, widest no longer counts. Otherwise three links with a widest line
    // of 300 give 380, raised to 406, plus 24: 430.
    int needed = tooWide ? LinkWindowWidthWhenTooWide : widest + LinkWidthOverWidest;
    needed = std::max(needed, LinkMinimumWindowWidth) + count * LinkWidthPerLink;
    out.windowWidth = std::max(in.windowWidth, needed);

    const int clientWidth = out.windowWidth - in.frameWidth;
    if (in.progressBar)
        out.progressWidth = clientWidth - in.progressLeft - ProgressRightMarginWithLinks;
    out.linkleft = in.textLeft;
    out.linkright
        = clientWidth - out.linkleft + (in.hasIcon ? LinkRightOverTextWithIcon : LinkRightOverTextWithoutIcon);
    return out;
}

} // namespace emulcore

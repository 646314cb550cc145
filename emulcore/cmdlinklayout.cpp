/*
 * Lays out a column of command links in a single pass. layoutcmdlinks splits each caption at its
 * first line feed, sends both halves through wraplines, joins them again in place and stacks a box
 * from the line counts. The widest line and the too-wide flag carry over from call to call, so the
 * window width is settled only after the loop, and the link edges follow from that width.
 */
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
    // Empty text gives 0 lines, and a line feed at the very end adds none, since start then equals
    // the size.
    int lines = 0;
    std::size_t start = 0; // the segment's first byte
    while (start < text.size()) {
        const std::size_t feed = text.find('\n', start);
        const std::size_t end = feed == std::string::npos ? text.size() : feed;
        const std::string_view whole(text.data() + start, end - start);
        int w = width(whole, pointSize);
        if (w <= limit) {
            widest = std::max(widest, w);
            ++lines;
            if (feed == std::string::npos)
                break;
            start = feed + 1;
            continue;
        }
        tooWide = true;
        // The candidate shrinks to the part before its last space, trimmed,
        // until it fits; first and last locate it in the segment.
        std::size_t first = 0;
        std::size_t last = whole.size();
        std::size_t cut = std::string::npos; // the space that becomes the line feed, in the segment
        // With one pixel per character and a limit of 7, "aaa bbb ccc" measures 11; the space at 7
        // leaves "aaa bbb", which fits, so byte 7 becomes the line feed and the next round starts
        // at "ccc". Trimming affects the measuring alone: the trimmed bytes stay in text.
        while (w > limit) {
            const std::size_t space = whole.substr(first, last - first).rfind(' ');
            if (space == std::string_view::npos)
                break;
            cut = first + space;
            last = cut;
            while (first < last && isTrimmed(whole[first]))
                ++first;
            while (last > first && isTrimmed(whole[last - 1]))
                --last;
            w = width(whole.substr(first, last - first), pointSize);
        }
        if (w > limit)
            break; // one word wider than the limit
        widest = std::max(widest, w);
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

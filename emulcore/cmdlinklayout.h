// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Layout arithmetic of the command links: wrapping a caption or note to a
// width with line feeds, and the column of link boxes it gives. Pure
// functions; the form measures with the font the links are drawn in and
// applies the result.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace emulcore {

// --- Command links. ---
inline constexpr int CaptionPointSize = 12; // the link text
inline constexpr int NotePointSize = 9; // the note below it
inline constexpr int CaptionWrapLimit = 486; // pixels
inline constexpr int NoteWrapLimit = 476; // pixels: the note is indented by a little more
inline constexpr int CaptionLineHeight = 22;
inline constexpr int NoteLineHeight = 18;
inline constexpr int LinkBoxPadding = 22; // added to the lines' heights
inline constexpr int LinkWindowWidthWhenTooWide = 580; // a line had to be wrapped
inline constexpr int LinkWidthOverWidest = 80; // the arrow column and the box margins
inline constexpr int LinkMinimumWindowWidth = 406;
inline constexpr int LinkWidthPerLink = 8;
inline constexpr int LinkColumnBottomMargin = 38; // from the last link to the lower area
inline constexpr int LinkRightOverTextWithIcon = 48; // linkright = client width - linkleft + this
inline constexpr int LinkRightOverTextWithoutIcon = 2;
inline constexpr int ProgressRightMarginWithLinks = 12;

// The pixel width of a text at a size in points, in the font the links are drawn in.
using TextWidthFunction = std::function<int(std::string_view text, int pointSize)>;

// Wraps text in place so that every line fits within limit pixels at
// pointSize, by turning the last space that makes a line fit into a line feed;
// existing line feeds start new lines. Returns the number of lines. widest
// grows to the widest line measured; tooWide is set when a line had to be
// wrapped. A single word wider than the limit ends the wrapping: that line and
// the rest stay as they are and are not counted.
int wraplines(std::string &text, const TextWidthFunction &width, int pointSize, int limit, int &widest, bool &tooWide);

// One link's place in the column.
struct CmdLinkBox {
    int top = 0; // relative to linktop; neighbours overlap by one pixel
    int height = 0;
    int captionlen = 0; // bytes of the link text before the separating line feed
    int captionlines = 0;
    int notelines = 0;
};

struct CmdLinkLayoutInput {
    int nextFreeY = 0; // where the column starts in the white panel
    int windowWidth = 0; // outer width before the links
    int frameWidth = 0; // outer width - client width
    int panel2height = 0; // the lower area's height at this point
    bool hasIcon = false;
    int textLeft = 0; // the text box's left: the links line up with the text
    bool progressBar = false;
    int progressLeft = 0;
};

struct CmdLinkLayout {
    std::vector<CmdLinkBox> boxes;
    int linktop = 0;
    int linkleft = 0;
    int linkright = 0;
    int windowHeight = 0; // outer
    int windowWidth = 0; // outer, never narrower than before
    int progressWidth = 0; // with a progress bar
};

// Each caption may be "text", or "text\nnote". Rewrites each to the wrapped
// text, one line feed and the wrapped note, within maxBytes: a caption that
// has no note and no room left for the line feed keeps all its text and goes
// without the separator (nothing visible is lost that way).
CmdLinkLayout layoutcmdlinks(std::vector<std::string> &captions, const TextWidthFunction &width,
    const CmdLinkLayoutInput &in, std::size_t maxBytes);

} // namespace emulcore

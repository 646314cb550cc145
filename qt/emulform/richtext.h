// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated dialog's rich text: inserting plain and link runs into a text
// document, finding the character under the pointer and the link run under
// it, and splitting the footer into its two labels. Text always goes in as
// plain text with formats, never as HTML, so that nothing in a dialog's texts
// is interpreted beyond the anchors.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QTextCharFormat>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QTextCursor;
class QTextDocument;

namespace richtext {

enum class TTextKind { plain, link };
enum class TMarkupMode { literal, anchors };

// Called with a link's target and the position at which its shown text begins.
using TAddLink = std::function<void(std::string_view target, int position)>;

// 8-bit text of the dialog (in the platform's code page) as a Qt string.
QString fromCodePage(std::string_view text);

// The format of link text: the plain format with the link colour and an
// underline, size and face unchanged.
QTextCharFormat linkformat(const QTextCharFormat &plain, const QColor &linkcolor);

// Inserts 8-bit text at the cursor in the plain format or as link text. A
// word wider than the lines of the cursor's document gets a line separator
// at each end of a line where Qt would break it: Qt breaks such a word at the
// edge, but finds each break by measuring the word to its end, so that a long
// word without them took time that grew with its square. The line ends fit
// the document's width at the time; the text is built again for another
// width. Other text goes in unchanged.
void inserttext(
    QTextCursor &cursor, std::string_view text, TTextKind kind, const QTextCharFormat &plain, const QColor &linkcolor);

// Inserts text at the cursor, long words made breakable as by inserttext.
// Literally: all of it in the plain format.
// With anchors: the anchors become link text, and addLink records each one,
// with the cursor position where its shown text starts, before that text goes in.
void insertmarkup(QTextCursor &cursor, std::string_view text, TMarkupMode mode, const QTextCharFormat &plain,
    const QColor &linkcolor, const TAddLink &addLink);

// True when format is that of link text: underlined and no other style.
bool islinkformat(const QTextCharFormat &format);

// The format of the character at index (a line break included).
QTextCharFormat formatofchar(const QTextDocument &document, int index);

// The index of the character under point, in the document's layout
// coordinates; to the right of a line it is the line's last character (for
// the last line of a paragraph, its line break). The answer may equal the
// length of the text (document.characterCount() - 1): nothing is there.
// -1 when the document has no layout to ask.
int charfrompos(const QTextDocument &document, QPointF point);

// The start of the run of link text that holds the character at index, or -1
// when that character is not link text. Adjacent links form one run.
int linkrunstart(const QTextDocument &document, int index);
// The end (one past the last character) of the run of link text that begins at start.
int linkrunend(const QTextDocument &document, int start);
// The starts of all runs of link text, in ascending order: found in one walk
// over the text, where asking linkrunstart of every link takes a walk each.
std::vector<int> linkrunstarts(const QTextDocument &document);

// The footer laid out in a width: its plain part broken into lines (at most
// FooterMaxLines, the last one elided when more would follow), and with
// anchors its link after the last line, 2 pixels on, or at the start of the
// next line when it does not fit there; a link wider than the width is elided.
// A footer that fits on one line keeps its text exactly.
struct TFooterArrangement {
    bool hasLink = false;
    QString plain; // the footer label's text, lines separated by line feeds
    QString link; // the link label's text
    QString fullLink; // the link text before eliding
    std::string url;
    QPoint linkAt; // the link label's place relative to the footer label
    int lines = 1; // lines the footer takes, the link's own line included
    int extraHeight = 0; // what these lines take beyond one line
};
inline constexpr int FooterMaxLines = 5;
// A width in which any footer stays on one line.
inline constexpr int FooterOneLine = 1 << 20;
TFooterArrangement arrangefooter(
    std::string_view footer, TMarkupMode mode, const QFont &plainFont, const QFont &linkFont, int width);

// Gives label the text, broken into lines, and its size; a label of more than
// one line keeps its size and wraps whatever text it is given later in it.
void setfooterlines(QLabel &label, const QString &text);

// Splits the footer into footerlabel (plain part) and URLlabel (link text),
// sets footerurl and places URLlabel as arrangefooter does in width, by
// default one line. Both labels are switched to plain text; an elided link
// carries its full text as tooltip and accessible name. Returns false,
// touching nothing, when the footer has no link.
bool setupfooterlabels(
    std::string_view footer, QLabel &footerlabel, QLabel &URLlabel, std::string &footerurl, int width = FooterOneLine);

} // namespace richtext

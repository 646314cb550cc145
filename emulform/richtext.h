// The emulated dialog's rich text: inserting plain and link runs into a text
// document, finding the character under the pointer and the link run under
// it, and splitting the footer into its two labels. Text always goes in as
// plain text with formats, never as HTML, so that nothing in a dialog's texts
// is interpreted beyond the anchors.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QTextCharFormat>

#include <functional>
#include <string>
#include <string_view>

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

// Inserts 8-bit text at the cursor in the plain format or as link text.
void inserttext(
    QTextCursor &cursor, std::string_view text, TTextKind kind, const QTextCharFormat &plain, const QColor &linkcolor);

// Inserts text at the cursor. Literally: all of it in the plain format.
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

// Splits the footer into footerlabel (plain part) and URLlabel (link text),
// sets footerurl and places URLlabel 2 pixels right of the plain part. Both
// labels are switched to plain text. Returns false, touching nothing, when
// the footer has no link.
bool setupfooterlabels(std::string_view footer, QLabel &footerlabel, QLabel &URLlabel, std::string &footerurl);

} // namespace richtext

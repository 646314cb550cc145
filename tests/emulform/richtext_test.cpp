// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "qt/emulform/richtext.h"
#include "support/casename.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace richtext;

namespace {

const QColor LinkColour(60, 110, 210);

// The position is where the shown text starts in the document. The defaulted comparison checks
// both members, so a right target at a wrong place still fails.
struct Link {
    std::string target;
    int position;
    bool operator==(const Link &) const = default;
};

// A text document filled as the dialog fills its text view, with the links
// it recorded.
struct Rendered {
    QTextDocument document;
    std::vector<Link> links;
    QTextCharFormat plain;

    Rendered()
    {
        QFont font(QStringLiteral("Microsoft Sans Serif"));
        font.setPixelSize(11);
        // FontPropertiesAll stores the unset font properties too, so the plain format explicitly
        // says "not underlined" instead of leaving it open.
        plain.setFont(font, QTextCharFormat::FontPropertiesAll);
        plain.setForeground(QColor(0, 0, 0));
        document.setDocumentMargin(1);
        document.setTextWidth(300);
    }

    void add(const std::string &text, TMarkupMode mode = TMarkupMode::anchors)
    {
        QTextCursor cursor(&document);
        // A new cursor stands at the start of the document. Moving it to the end lets repeated
        // calls append, and recorded positions then count the text of earlier calls as well.
        cursor.movePosition(QTextCursor::End);
        // The callback receives the target as a view, so it is copied into a string that the
        // recorded link owns.
        insertmarkup(cursor, text, mode, plain, LinkColour, [this](std::string_view target, int position) {
            links.push_back({ std::string(target), position });
        });
    }

    std::string text() const { return document.toPlainText().toStdString(); }

    // Which characters are link text, as a string of '_' (link) and '.' (not).
    std::string linkMap() const
    {
        std::string map;
        // characterCount includes the paragraph separator that closes even an empty document.
        // Leaving it out makes the map as long as the shown text, and empty for an empty document.
        for (int i = 0; i < document.characterCount() - 1; ++i)
            map += islinkformat(formatofchar(document, i)) ? '_' : '.';
        return map;
    }

    // The start of the link run of each character, -1 where there is none.
    std::vector<int> runStarts() const
    {
        std::vector<int> starts;
        for (int i = 0; i < document.characterCount() - 1; ++i)
            starts.push_back(linkrunstart(document, i));
        return starts;
    }
};

TEST(RichText, LinksAreUnderlinedInTheLinkColourAndRecorded)
{
    Rendered r;
    r.add("see <a href=\"http://x.org\">here</a> now");
    EXPECT_EQ(r.text(), "see here now");
    EXPECT_EQ(r.linkMap(), "....____....");
    EXPECT_EQ(r.links, (std::vector<Link> { { "http://x.org", 4 } }));

    const QTextCharFormat link = formatofchar(r.document, 4);
    EXPECT_EQ(link.foreground().color(), LinkColour);
    EXPECT_TRUE(link.fontUnderline());
    EXPECT_EQ(link.font().pixelSize(), 11); // the size stays that of the text
    const QTextCharFormat plain = formatofchar(r.document, 0);
    EXPECT_EQ(plain.foreground().color(), QColor(0, 0, 0));
    EXPECT_FALSE(plain.fontUnderline());
}

TEST(RichText, LiteralModeShowsAnchorsAsTheyStand)
{
    Rendered r;
    r.add("see <a href=\"u\">here</a>", TMarkupMode::literal);
    EXPECT_EQ(r.text(), "see <a href=\"u\">here</a>");
    EXPECT_TRUE(r.links.empty());
    EXPECT_EQ(r.linkMap().find('_'), std::string::npos);
}

TEST(RichText, MarkupLikeTextIsNeverInterpretedAsHtml)
{
    Rendered r;
    // An unquoted href=u is accepted as a link in other tests. Here the tag inside the shown text,
    // l<br>k, is what sets the anchor apart, and it is expected to stay literal and unrecorded.
    r.add("<b>bold</b> &amp; <i>x</i> <a href=u>l<br>k</a>");
    EXPECT_EQ(r.text(), "<b>bold</b> &amp; <i>x</i> <a href=u>l<br>k</a>");
    EXPECT_TRUE(r.links.empty());
}

TEST(RichText, PositionsCountALineBreakAsOneCharacter)
{
    Rendered r;
    r.add("Title\r\n");
    r.add("a\r\nb <a href=u>x</a>\r\n\r\n");
    // "Title", break, "a", break, "b", " " come before the link text.
    EXPECT_EQ(r.links, (std::vector<Link> { { "u", 10 } }));
    EXPECT_EQ(r.document.characterAt(10), QChar('x'));
}

TEST(RichText, TextOfTheSystemCodePageIsConverted)
{
    Rendered r;
    // Each accented letter takes two bytes but is one character. The link text therefore starts at
    // byte 6 of the shown text and at position 4 of the document.
    r.add("\xc3\xa9t\xc3\xa9 <a href=u>\xc3\xa0</a>");
    EXPECT_EQ(r.document.toPlainText(), QString::fromUtf8("\xc3\xa9t\xc3\xa9 \xc3\xa0"));
    EXPECT_EQ(r.links, (std::vector<Link> { { "u", 4 } }));
}

// The map and the starts have one entry per shown character, line breaks included. The recorded
// links are listed separately because a run and a link need not match one to one.
struct RunCase {
    const char *name;
    std::string text;
    std::string links; // expected link map
    std::vector<int> starts; // the link run start of each character, -1 for none
    std::vector<Link> recorded; // the links as recorded
};

class LinkRuns : public ::testing::TestWithParam<RunCase> { };

TEST_P(LinkRuns, EachCharacterKnowsWhereItsRunStarts)
{
    const RunCase &c = GetParam();
    Rendered r;
    r.add(c.text);
    EXPECT_EQ(r.linkMap(), c.links);
    EXPECT_EQ(r.runStarts(), c.starts);
    EXPECT_EQ(r.links, c.recorded);
    // A run ends after the last character that names its start.
    for (std::size_t i = 0; i < c.starts.size(); ++i) {
        // The size test comes first so that the last entry does not read past the vector. The end
        // is exclusive: with starts -1 -1 2 2 -1 -1, index 3 is the last to name 2, so linkrunend
        // must give 4.
        if (c.starts[i] >= 0 && (i + 1 == c.starts.size() || c.starts[i + 1] != c.starts[i])) {
            EXPECT_EQ(linkrunend(r.document, c.starts[i]), static_cast<int>(i) + 1) << "the run from " << c.starts[i];
        }
    }
}

// Runs come from the character formats alone, so two touching links merge into one run while two
// positions, 0 and 1, are recorded inside it. A link with empty text is recorded but has no
// characters, and may share its position with the link after it; a position alone then does not
// tell which link is meant.
const RunCase runCases[] = {
    { "one link", "a <a href=u>bc</a> d", "..__..", { -1, -1, 2, 2, -1, -1 }, { { "u", 2 } } },
    { "two separate links", "<a href=u>b</a> <a href=v>c</a>", "_._", { 0, -1, 2 }, { { "u", 0 }, { "v", 2 } } },
    { "adjacent links form one run", "<a href=u>b</a><a href=v>c</a>.", "__.", { 0, 0, -1 },
        { { "u", 0 }, { "v", 1 } } },
    { "empty shown text cannot be clicked", "a<a href=u></a>b", "..", { -1, -1 }, { { "u", 1 } } },
    { "empty link before a link", "<a href=u></a><a href=v>c</a>", "_", { 0 }, { { "u", 0 }, { "v", 0 } } },
    { "link text across a line break", "<a href=u>one\r\ntwo</a>.", "_______.", { 0, 0, 0, 0, 0, 0, 0, -1 },
        { { "u", 0 } } },
    { "line break after a link is plain", "<a href=u>x</a>\r\n<a href=v>y</a>", "_._", { 0, -1, 2 },
        { { "u", 0 }, { "v", 2 } } },
};

INSTANTIATE_TEST_SUITE_P(Cases, LinkRuns, ::testing::ValuesIn(runCases), CaseName());

TEST(RichText, LinkRunsNeverReachIntoTheInstruction)
{
    Rendered r;
    QTextCharFormat instruction = r.plain;
    instruction.setForeground(QColor(85, 90, 143));
    QTextCursor cursor(&r.document);
    // The plain kind inserts the anchor as it stands, without link format. The instruction takes
    // 27 characters and its break sits at 27, so y is at 28, which must be its own run start.
    inserttext(cursor, "Instruction <a href=u>x</a>\r\n", TTextKind::plain, instruction, LinkColour);
    r.add("<a href=v>y</a>");
    EXPECT_EQ(r.text(), "Instruction <a href=u>x</a>\ny");
    const std::vector<int> starts = r.runStarts();
    EXPECT_EQ(starts.back(), static_cast<int>(r.text().size()) - 1); // the link's own start
    EXPECT_EQ(starts.front(), -1);
}

// --- Words wider than the lines. ---

// The text of each line of the document, without the line ends that break
// words too long for one line.
std::vector<std::string> linesOf(QTextDocument &document)
{
    document.size(); // lays the text out
    std::vector<std::string> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout &layout = *block.layout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            lines.push_back(
                block.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).toStdString());
        }
    }
    return lines;
}

struct LongWordCase {
    const char *name;
    std::string markup;
    std::string shown; // the text without its anchors
};

class LongWords : public ::testing::TestWithParam<LongWordCase> { };

// Qt breaks a word wider than the line where it meets the edge, but finds
// each such break by measuring the word to its end: a word of a megabyte took
// minutes. The text goes in with the ends of those lines marked, so that
// lines broken at word boundaries alone, which never measure a word more than
// once, are the lines Qt gives the text as it is.
TEST_P(LongWords, BreakWhereTheyMeetTheEdgeWithoutMeasuringTheRest)
{
    const LongWordCase &c = GetParam();
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        Rendered qt;
        Rendered r;
        for (Rendered *each : { &qt, &r }) {
            QTextOption option = each->document.defaultTextOption();
            option.setTextDirection(direction);
            each->document.setDefaultTextOption(option);
        }
        QTextCursor(&qt.document).insertText(QString::fromUtf8(c.shown), qt.plain);
        const std::vector<std::string> expected = linesOf(qt.document);
        ASSERT_GE(expected.size(), 3u) << "the case needs a word wider than a line";

        r.add(c.markup);
        QTextOption wordsOnly = r.document.defaultTextOption();
        wordsOnly.setWrapMode(QTextOption::WordWrap);
        r.document.setDefaultTextOption(wordsOnly);
        EXPECT_EQ(linesOf(r.document), expected);
        // The characters are those of the text: nothing is left out or changed.
        QString characters = r.document.toRawText().remove(QChar::LineSeparator);
        EXPECT_EQ(characters.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).toStdString(), c.shown);
    }
}

const std::string xs(600, 'x');
const std::string ys(600, 'y');

std::string repeated(const std::string &piece, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

const LongWordCase longWordCases[] = {
    { "a word between others", "Start " + xs + " end of it.", "Start " + xs + " end of it." },
    { "letters that kern", "Kerning " + repeated("AVTo", 150) + " done", "Kerning " + repeated("AVTo", 150) + " done" },
    { "a link", "Go <a href=u>" + xs + "</a> now.", "Go " + xs + " now." },
    { "a word running on into a link", "Go to" + xs + "<a href=u>" + ys + "</a>tail words.",
        "Go to" + xs + ys + "tail words." },
    { "after spaces that start the paragraph", "    " + xs + " after", "    " + xs + " after" },
    { "after a tab", "\t" + xs + " tab", "\t" + xs + " tab" },
    { "two long words", xs + " and " + ys, xs + " and " + ys },
    { "in a later paragraph", "First line\r\n" + xs + " last", "First line\n" + xs + " last" },
    { "accented letters", "Marks " + repeated("e\xcc\x81", 300) + " end",
        "Marks " + repeated("e\xcc\x81", 300) + " end" },
};

INSTANTIATE_TEST_SUITE_P(Cases, LongWords, ::testing::ValuesIn(longWordCases), CaseName());

TEST(RichText, OrdinaryWordsGoInUnchanged)
{
    Rendered r;
    std::string words;
    for (int i = 0; i < 100; ++i)
        words += "word" + std::to_string(i) + " ";
    // The longest word that still fits on a line.
    Rendered measure;
    const QFontMetricsF metrics(measure.plain.font());
    std::string fits = "w";
    while (metrics.horizontalAdvance(QString::fromStdString(fits + "w")) <= 298)
        fits += 'w';
    r.add(words + fits + " " + words);
    EXPECT_EQ(r.text(), words + fits + " " + words);
}

// A text view lays out what changes in its document. Many links on one line
// go in as one change, after which the view has laid out all of the line
// and every link keeps its place and format.
TEST(RichText, ManyLinksOnOneLineInATextView)
{
    Rendered r;
    QTextEdit view;
    view.setLineWrapMode(QTextEdit::FixedPixelWidth);
    view.setLineWrapColumnOrWidth(300);
    // The view does not take ownership of the document. As r is declared before view, the document
    // outlives it.
    view.setDocument(&r.document);

    std::string text;
    std::string shown;
    std::string map;
    std::vector<Link> expected;
    for (int i = 0; i < 400; ++i) {
        const std::string target = "u" + std::to_string(i);
        const std::string word = "page" + std::to_string(i);
        text += "see <a href=\"" + target + "\">" + word + "</a> ";
        shown += "see ";
        // The position is taken after "see " is appended and before the word. The first link is at
        // 4; "see page0 " is 10 characters long, so the second is at 14.
        expected.push_back({ target, static_cast<int>(shown.size()) });
        shown += word + " ";
        map += "...." + std::string(word.size(), '_') + ".";
    }
    r.add(text);
    EXPECT_EQ(r.text(), shown);
    EXPECT_EQ(r.links, expected);
    EXPECT_EQ(r.linkMap(), map);

    const QTextBlock block = r.document.firstBlock();
    const QTextLayout &layout = *block.layout();
    ASSERT_GT(layout.lineCount(), 20);
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    // Line positions are relative to the block, which here starts at 0. The last line must reach
    // the end of the text without a call to document.size(), since that would force the layout
    // this test expects the view to have done.
    EXPECT_EQ(last.textStart() + last.textLength(), static_cast<int>(shown.size()));
    QTextCursor end(&r.document);
    end.movePosition(QTextCursor::End);
    EXPECT_GT(view.cursorRect(end).top(), view.cursorRect(QTextCursor(&r.document)).top() + 20 * last.height());
}

// The middle of character index as laid out, in document coordinates.
QPointF middleOf(const QTextDocument &document, int index)
{
    document.size(); // lays the text out
    const QTextBlock block = document.findBlock(index);
    const QTextLayout *layout = block.layout();
    // QTextLine works with positions inside the block, while the index counts from the start of
    // the document.
    const int local = index - block.position();
    const QTextLine line = layout->lineForTextPosition(local);
    // Taking the mean of both edges works whichever of them is on the left. Both are asked of the
    // same line, so the last character before a wrap does not pick up an edge from the next line.
    const qreal x = (line.cursorToX(local) + line.cursorToX(local + 1)) / 2;
    const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
    return origin + QPointF(x, line.y() + line.height() / 2);
}

TEST(RichText, CharacterUnderThePoint)
{
    // Left to right, and right to left, where the lines stand at the right.
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        const bool leftToRight = direction == Qt::LeftToRight;
        SCOPED_TRACE(leftToRight ? "left to right" : "right to left");
        Rendered r;
        QTextOption option = r.document.defaultTextOption();
        option.setTextDirection(direction);
        r.document.setDefaultTextOption(option);
        std::string words;
        for (int i = 0; i < 30; ++i)
            words += "word" + std::to_string(i) + " ";
        r.add(words + "<a href=u>link</a>\r\nsecond paragraph\r\n");
        r.document.setTextWidth(120); // several wrapped lines
        r.document.size(); // lays the text out
        ASSERT_GT(r.document.firstBlock().layout()->lineCount(), 2);

        const int length = r.document.characterCount() - 1;
        for (int i = 0; i < length; ++i) {
            // A paragraph break has no glyph with a middle to aim at. The break of the second
            // paragraph is tested separately below.
            if (r.document.characterAt(i) == QChar::ParagraphSeparator)
                continue;
            EXPECT_EQ(charfrompos(r.document, middleOf(r.document, i)), i) << "character " << i;
        }

        // Past the end of a paragraph's last line (right of it, or left of it
        // right to left): its line break.
        const QTextBlock second = r.document.firstBlock().next();
        // The text is 120 wide, so 115 and 5 lie within it but beyond the end of the short
        // paragraph, on the side where its line ends.
        const QPointF secondEnd(
            leftToRight ? 115 : 5, r.document.documentLayout()->blockBoundingRect(second).center().y());
        // A block's length includes its separator, so this is the index of the break itself.
        EXPECT_EQ(charfrompos(r.document, secondEnd), second.position() + second.length() - 1);
        // Below all text: nothing is there.
        EXPECT_GE(charfrompos(r.document, QPointF(110, 10000)), length);
    }
}

TEST(RichText, HoverOverLinkTextFindsLinkFormat)
{
    Rendered r;
    r.add("plain <a href=u>link</a>");
    // "plain " fills 0 to 5 and the link 6 to 9, so index 7 is inside the link and index 2 is well
    // before it.
    EXPECT_TRUE(islinkformat(formatofchar(r.document, charfrompos(r.document, middleOf(r.document, 7)))));
    EXPECT_FALSE(islinkformat(formatofchar(r.document, charfrompos(r.document, middleOf(r.document, 2)))));
}

// Underlining is the only mark of a link, so other underlined text of normal weight would count as
// one too. Added bold rules a format out, whereas link text with an explicit pixel size still
// counts.
TEST(RichText, ExactlyUnderlineCountsAsLink)
{
    QTextCharFormat format;
    format.setFontUnderline(true);
    EXPECT_TRUE(islinkformat(format));
    format.setFontWeight(QFont::Bold);
    EXPECT_FALSE(islinkformat(format));
    EXPECT_FALSE(islinkformat(QTextCharFormat()));
}

// The starting texts, the x of 280 and the "unchanged" URL are markers: they show whether a call
// that returns false has touched anything.
struct FooterLabels {
    QLabel footerlabel;
    QLabel URLlabel;
    std::string footerurl = "unchanged";

    FooterLabels()
    {
        QFont font(QStringLiteral("Microsoft Sans Serif"));
        font.setPixelSize(12);
        footerlabel.setFont(font);
        URLlabel.setFont(font);
        footerlabel.move(11, 53);
        URLlabel.move(280, 53);
        footerlabel.setText(QStringLiteral("before"));
    }
};

TEST(FooterLabels, TextAndLinkTwoPixelsApart)
{
    FooterLabels f;
    ASSERT_TRUE(setupfooterlabels(
        "This is footer text - <a href=\"http://x.org\">the link</a>", f.footerlabel, f.URLlabel, f.footerurl));
    EXPECT_EQ(f.footerlabel.text(), QStringLiteral("This is footer text - "));
    EXPECT_EQ(f.URLlabel.text(), QStringLiteral("the link"));
    EXPECT_EQ(f.footerurl, "http://x.org");
    // The link text starts where it would in the footer laid out as one line, 2 pixels on.
    QTextLayout line(QStringLiteral("This is footer text - the link"), f.footerlabel.font());
    line.beginLayout();
    QTextLine only = line.createLine();
    // The width is large enough to keep the text on one line; a wrap would make the x of the link
    // start relative to a second line.
    only.setLineWidth(10000);
    line.endLayout();
    // "This is footer text - " has 22 characters, so 22 is where the link text begins. If that
    // were at 120.4, the label would belong at 11 + 120 + 2 = 133.
    const qreal linkStart = only.cursorToX(22);
    EXPECT_EQ(f.URLlabel.x(), 11 + qRound(linkStart) + 2);
    EXPECT_EQ(f.URLlabel.y(), 53);
    // With QLabel's default automatic format, text that looks like markup could be rendered as
    // rich text.
    EXPECT_EQ(f.footerlabel.textFormat(), Qt::PlainText);
    EXPECT_EQ(f.URLlabel.textFormat(), Qt::PlainText);
}

TEST(FooterLabels, FooterWithoutLinkIsLeftAlone)
{
    FooterLabels f;
    // The anchor itself is well formed, but another '<' stands before it. The call must then
    // return false and leave both labels and the URL as they were.
    EXPECT_FALSE(setupfooterlabels("a < b: <a href=u>x</a>", f.footerlabel, f.URLlabel, f.footerurl));
    EXPECT_EQ(f.footerlabel.text(), QStringLiteral("before"));
    EXPECT_EQ(f.URLlabel.x(), 280);
    EXPECT_EQ(f.footerurl, "unchanged");
}

TEST(FooterLabels, LabelsShowWhatIsLeftOfTagsLiterally)
{
    FooterLabels f;
    // There is no closing tag, yet the footer is still split: what follows the opening tag goes to
    // the link label, including the lone '<' at the end. Entities are not decoded in either label.
    ASSERT_TRUE(setupfooterlabels("x &amp; <a href=u>z &lt; 1 <", f.footerlabel, f.URLlabel, f.footerurl));
    EXPECT_EQ(f.footerlabel.text(), QStringLiteral("x &amp; "));
    EXPECT_EQ(f.URLlabel.text(), QStringLiteral("z &lt; 1 <"));
    EXPECT_EQ(f.footerurl, "u");
}

} // namespace

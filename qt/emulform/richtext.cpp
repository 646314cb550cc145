// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "richtext.h"

#include "decs/platform.h"
#include "emulcore/markup.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace richtext {

namespace {

    // The character of the line (by its position in the block) whose glyphs
    // cover x: guess, or a neighbour of it. Where left-to-right words stand in a
    // right-to-left line, the toolkit's answer is one character short.
    int charcovering(const QTextLine &line, qreal x, int guess)
    {
        for (const int candidate : { guess, guess - 1, guess + 1 }) {
            if (candidate < line.textStart() || candidate >= line.textStart() + line.textLength())
                continue;
            int position = candidate;
            const qreal leading = line.cursorToX(&position, QTextLine::Leading);
            position = candidate;
            const qreal trailing = line.cursorToX(&position, QTextLine::Trailing);
            if (x >= std::min(leading, trailing) && x < std::max(leading, trailing))
                return candidate;
        }
        return guess;
    }

    // The footer link label stands this far right of the plain footer text.
    constexpr int FooterLinkGap = 2;

    // The format of a paragraph's line break. Qt keeps it as the character format
    // of the paragraph that follows.
    QTextCharFormat breakformat(const QTextBlock &block)
    {
        const QTextBlock next = block.next();
        return next.isValid() ? next.charFormat() : QTextCharFormat();
    }

    int breakindex(const QTextBlock &block)
    {
        return block.position() + block.length() - 1;
    }

    // The start of the link run that holds index within block, or -1 when that
    // character is no link text. With index -1: the run that reaches the
    // block's end.
    int runstartin(const QTextBlock &block, int index)
    {
        int runStart = -1;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!islinkformat(fragment.charFormat()))
                runStart = -1;
            else if (runStart < 0)
                runStart = fragment.position();
            if (index >= 0 && fragment.contains(index))
                return runStart;
        }
        return index >= 0 ? -1 : runStart;
    }

    // Where the link text that ends with block's line break starts, within the block.
    int trailingrunstart(const QTextBlock &block)
    {
        const int runStart = runstartin(block, -1);
        return runStart >= 0 ? runStart : breakindex(block);
    }

    // The lines of text in width: broken at word boundaries where it can,
    // anywhere where a word alone is wider, and at line feeds. After
    // FooterMaxLines lines the last one ends elided.
    QStringList breaklines(const QFont &font, const QString &text, int width)
    {
        QStringList lines;
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const QStringList paragraphs = text.split(QLatin1Char('\n'));
        for (const QString &paragraph : paragraphs) {
            QTextLayout layout(paragraph, font);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                if (lines.size() == FooterMaxLines) {
                    const QString rest = lines.takeLast() + paragraph.mid(line.textStart());
                    lines.append(QFontMetrics(font).elidedText(rest, Qt::ElideRight, width));
                    layout.endLayout();
                    return lines;
                }
                lines.append(paragraph.mid(line.textStart(), line.textLength()));
            }
            layout.endLayout();
        }
        return lines;
    }

    // The same, never empty. The last line keeps its trailing spaces, so that
    // a link after it starts where it would in one line; the others lose them.
    QStringList wraplines(const QFont &font, const QString &text, int width)
    {
        QStringList lines = breaklines(font, text, width);
        if (lines.isEmpty())
            lines.append(QString());
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            while (!lines[i].isEmpty() && lines[i].back().isSpace())
                lines[i].chop(1);
        }
        return lines;
    }

    // Where a long word's line ends: a line separator, which Qt draws as
    // nothing and shapes in the text's own font (a zero-width space would
    // come from another font, whose taller lines the text would take).
    constexpr QChar WordLineEnd = QChar::LineSeparator;

    // Whether the word is wider than width. Parts of it are measured, each
    // twice as long as the last, so that the cost stays in step with the word
    // however long it is.
    bool widerthan(const QFontMetricsF &metrics, QStringView word, qsizetype shortest, qreal width)
    {
        for (qsizetype part = std::max<qsizetype>(shortest, 1);; part *= 2) {
            part = std::min(part, word.size());
            if (metrics.horizontalAdvance(word.first(part).toString()) > width)
                return true;
            if (part == word.size())
                return false;
        }
    }

    // The length of the first line of text laid out alone in lineWidth, broken
    // anywhere, as Qt lays out a word wider than its line.
    qsizetype firstline(QStringView text, const QFont &font, qreal lineWidth)
    {
        QTextLayout layout(text.toString(), font);
        QTextOption anywhere;
        anywhere.setWrapMode(QTextOption::WrapAnywhere);
        layout.setTextOption(anywhere);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(lineWidth);
        const qsizetype length = line.textLength();
        layout.endLayout();
        return length;
    }

    // The lines of a word, from the start of its first line in text (from)
    // to its end (wordEnd): where each line but the last ends. A line is as
    // much of the word as fits when it stands alone between line ends, as it
    // will in the text: within the word its last character may be shaped
    // narrower, kerned with or joined to the next one.
    void wordlines(QStringView text, qsizetype from, qsizetype wordEnd, const QFont &font, qreal lineWidth,
        std::vector<qsizetype> &points)
    {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text.sliced(from, wordEnd - from));
        // A little more than a line is laid out for each line: at first a
        // guess, then the last line and a few characters more, twice as much
        // each time that is not enough.
        qsizetype guess = 64;
        for (qsizetype at = from; at < wordEnd;) {
            qsizetype end = wordEnd;
            for (qsizetype part = guess;; part *= 2) {
                const qsizetype length = std::min(part, wordEnd - at);
                const qsizetype fits = firstline(text.sliced(at, length), font, lineWidth);
                if (fits < length || length == wordEnd - at) {
                    end = at + std::max<qsizetype>(fits, 1);
                    break;
                }
            }
            if (end >= wordEnd)
                return;
            while (firstline(text.sliced(at, end - at), font, lineWidth) < end - at) {
                characters.setPosition(end - from);
                const qsizetype before = from + characters.toPreviousBoundary();
                if (before <= at)
                    break;
                end = before;
            }
            points.push_back(end);
            guess = end - at + 8;
            at = end;
        }
    }

    // Where line ends go in text laid out in lines of lineWidth, in ascending
    // order: in each word wider than a line, at the end of each of its lines
    // but the last, where Qt breaks it (anywhere, at the edge). Qt then never
    // needs to measure the rest of the word to find a line's end. The lines
    // are those of the line the word starts: after a line break and only
    // spaces, or on a line of its own. A word at the start is left alone
    // unless the text starts a line.
    std::vector<qsizetype> breakpoints(QStringView text, const QFont &font, qreal lineWidth, bool startsLine)
    {
        std::vector<qsizetype> points;
        if (lineWidth <= 0 || text.isEmpty())
            return points;
        const QFontMetricsF metrics(font);
        // No character is wider than this, so a word of fewer characters than
        // shortest never fills a line and is not measured.
        const qreal widest = 2 * std::max(metrics.maxWidth(), metrics.height());
        const qsizetype shortest = widest > 0 ? static_cast<qsizetype>(lineWidth / widest) : 0;
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        // Where the current line starts for certain: after a line break, and
        // only spaces since then (a tab takes its place on the line).
        qsizetype lineStart = startsLine ? 0 : -1;
        qsizetype start = 0;
        for (qsizetype end = lines.toNextBoundary(); end > 0; start = end, end = lines.toNextBoundary()) {
            const bool mandatory = lines.boundaryReasons().testFlag(QTextBoundaryFinder::MandatoryBreak);
            qsizetype wordEnd = end;
            while (wordEnd > start && text[wordEnd - 1].isSpace())
                --wordEnd;
            const QStringView word = text.sliced(start, wordEnd - start);
            const qsizetype from = lineStart >= 0 ? lineStart : (start > 0 || startsLine ? start : -1);
            if (from >= 0 && word.size() > shortest && widerthan(metrics, word, shortest, lineWidth))
                wordlines(text, from, wordEnd, font, lineWidth, points);
            if (mandatory)
                lineStart = end;
            else if (!word.isEmpty() || text.sliced(start, end - start).contains(QLatin1Char('\t')))
                lineStart = -1;
        }
        return points;
    }

    // The part of a text from offset on with a line end before each of the
    // points in it; next is the first point not yet reached, and moves on.
    QString withbreaks(QStringView text, qsizetype offset, const std::vector<qsizetype> &points, std::size_t &next)
    {
        if (next == points.size() || points[next] >= offset + text.size())
            return text.toString();
        QString out;
        out.reserve(text.size() + text.size() / 8);
        qsizetype from = 0;
        for (; next < points.size() && points[next] < offset + text.size(); ++next) {
            const qsizetype at = points[next] - offset;
            out += text.sliced(from, at - from);
            out += WordLineEnd;
            from = at;
        }
        out += text.sliced(from);
        return out;
    }

    // The width of the lines of text inserted at the cursor: that of the
    // cursor's document within its margins; 0 when the document does not
    // break lines.
    qreal linewidth(const QTextCursor &cursor)
    {
        const QTextDocument *document = cursor.document();
        if (!document || document->textWidth() <= 0)
            return 0;
        return std::max<qreal>(document->textWidth() - 2 * document->documentMargin(), 0);
    }

    // The text as it goes in at the cursor, breakable as breakpoints has it.
    QString breakable(const QTextCursor &cursor, const QString &text, const QFont &font)
    {
        const std::vector<qsizetype> points = breakpoints(text, font, linewidth(cursor), cursor.atBlockStart());
        std::size_t next = 0;
        return withbreaks(text, 0, points, next);
    }

} // namespace

QString fromCodePage(std::string_view text)
{
    return QString::fromStdU16String(tdplatform::current().toUtf16(text));
}

QTextCharFormat linkformat(const QTextCharFormat &plain, const QColor &linkcolor)
{
    QTextCharFormat format = plain;
    format.setForeground(linkcolor);
    format.setFontUnderline(true);
    return format;
}

void inserttext(
    QTextCursor &cursor, std::string_view text, TTextKind kind, const QTextCharFormat &plain, const QColor &linkcolor)
{
    const QTextCharFormat format = kind == TTextKind::link ? linkformat(plain, linkcolor) : plain;
    cursor.insertText(breakable(cursor, fromCodePage(text), format.font()), format);
}

void insertmarkup(QTextCursor &cursor, std::string_view text, TMarkupMode mode, const QTextCharFormat &plain,
    const QColor &linkcolor, const TAddLink &addLink)
{
    if (mode == TMarkupMode::literal) {
        inserttext(cursor, text, TTextKind::plain, plain, linkcolor);
        return;
    }
    const QTextCharFormat link = linkformat(plain, linkcolor);
    // A word may run on from plain text into a link: the ends of long
    // words' lines are found in the shown text as a whole. Link text has the
    // plain text's font.
    const std::vector<emulcore::TMarkupRun> runs = emulcore::scanmarkup(text);
    std::vector<qsizetype> ends;
    ends.reserve(runs.size());
    QString shown;
    for (const emulcore::TMarkupRun &run : runs) {
        shown += fromCodePage(run.text);
        ends.push_back(shown.size());
    }
    const std::vector<qsizetype> points = breakpoints(shown, plain.font(), linewidth(cursor), cursor.atBlockStart());
    std::size_t next = 0;
    // One edit block: a document with a layout lays out the changed
    // paragraph once at its end. Laid out after every run instead, a line
    // of many links took time that grew with the square of their number.
    cursor.beginEditBlock();
    qsizetype from = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const QString piece = withbreaks(QStringView(shown).sliced(from, ends[i] - from), from, points, next);
        from = ends[i];
        if (runs[i].kind == emulcore::TMarkupRun::Kind::plain) {
            cursor.insertText(piece, plain);
        } else {
            if (addLink)
                addLink(runs[i].target, cursor.position());
            cursor.insertText(piece, link);
        }
    }
    cursor.endEditBlock();
}

bool islinkformat(const QTextCharFormat &format)
{
    return format.fontUnderline() && format.fontWeight() <= QFont::Normal && !format.fontItalic()
        && !format.fontStrikeOut() && !format.fontOverline();
}

QTextCharFormat formatofchar(const QTextDocument &document, int index)
{
    const QTextBlock block = document.findBlock(index);
    if (!block.isValid())
        return {};
    if (index == breakindex(block))
        return breakformat(block);
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(index))
            return fragment.charFormat();
    }
    return {};
}

int charfrompos(const QTextDocument &document, QPointF point)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    if (!layout)
        return -1;
    const int nearest = layout->hitTest(point, Qt::FuzzyHit);
    const QTextBlock block = document.findBlock(std::max(nearest, 0));
    if (!block.isValid() || !block.layout() || block.layout()->lineCount() == 0)
        return -1;

    // The line is the one at the point's height; the nearest cursor position
    // alone cannot tell the end of a wrapped line from the start of the next.
    const QTextLayout &textLayout = *block.layout();
    const QPointF local = point - layout->blockBoundingRect(block).topLeft();
    QTextLine line = textLayout.lineAt(textLayout.lineCount() - 1);
    for (int i = 0; i < textLayout.lineCount(); ++i) {
        const QTextLine candidate = textLayout.lineAt(i);
        if (local.y() < candidate.y() + candidate.height()) {
            line = candidate;
            break;
        }
    }

    const bool lastLine = line.lineNumber() == textLayout.lineCount() - 1;
    // A right-to-left line ends at its left; a line may stand at the right
    // whatever its direction.
    const QRectF drawn = line.naturalTextRect();
    const bool beyond
        = block.textDirection() == Qt::RightToLeft ? local.x() < drawn.left() : local.x() >= drawn.right();
    if (beyond || line.textLength() == 0)
        return lastLine ? breakindex(block) : block.position() + line.textStart() + line.textLength() - 1;
    return block.position() + charcovering(line, local.x(), line.xToCursor(local.x(), QTextLine::CursorOnCharacter));
}

int linkrunstart(const QTextDocument &document, int index)
{
    QTextBlock block = document.findBlock(index);
    if (!block.isValid())
        return -1;

    int start = -1;
    if (index == breakindex(block)) {
        if (!islinkformat(breakformat(block)))
            return -1;
        start = trailingrunstart(block);
    } else {
        start = runstartin(block, index);
        if (start < 0)
            return -1;
    }

    // Link text may go on across line breaks: the run goes back as long as
    // the break before it is link text too.
    while (start == block.position() && block.previous().isValid() && islinkformat(block.charFormat())) {
        block = block.previous();
        start = trailingrunstart(block);
    }
    return start;
}

int linkrunend(const QTextDocument &document, int start)
{
    if (start < 0 || linkrunstart(document, start) != start)
        return start;
    // The run goes on over link text, and over line breaks that are link
    // text, to the first character that is none; the text is walked a piece
    // of one format at a time.
    for (QTextBlock block = document.findBlock(start); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() + fragment.length() > start && !islinkformat(fragment.charFormat()))
                return std::max(start, fragment.position());
        }
        if (!block.next().isValid() || !islinkformat(breakformat(block)))
            return std::max(start, breakindex(block));
    }
    return start;
}

std::vector<int> linkrunstarts(const QTextDocument &document)
{
    std::vector<int> starts;
    bool inRun = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const bool link = islinkformat(fragment.charFormat());
            if (link && !inRun)
                starts.push_back(fragment.position());
            inRun = link;
        }
        // The last paragraph's end is no character.
        const bool link = block.next().isValid() && islinkformat(breakformat(block));
        if (link && !inRun)
            starts.push_back(breakindex(block));
        inRun = link;
    }
    return starts;
}

TFooterArrangement arrangefooter(
    std::string_view footer, TMarkupMode mode, const QFont &plainFont, const QFont &linkFont, int width)
{
    TFooterArrangement a;
    std::optional<emulcore::TFooterLink> split;
    if (mode == TMarkupMode::anchors)
        split = emulcore::splitfooterlink(footer);
    const QString plain = fromCodePage(split ? split->plain : footer);
    const QStringList lines = wraplines(plainFont, plain, width);
    a.lines = static_cast<int>(lines.size());
    a.plain = lines.size() == 1 ? lines.front() : lines.join(QLatin1Char('\n'));
    if (split) {
        a.hasLink = true;
        a.url = std::string(split->url);
        a.fullLink = fromCodePage(split->linkText);
        const QFontMetrics linkMetrics(linkFont);
        a.link = linkMetrics.elidedText(a.fullLink, Qt::ElideRight, width);
        const int after = QFontMetrics(plainFont).horizontalAdvance(lines.back()) + FooterLinkGap;
        if (after + linkMetrics.horizontalAdvance(a.link) <= width) {
            a.linkAt = QPoint(after, (a.lines - 1) * QFontMetrics(plainFont).lineSpacing());
        } else {
            a.linkAt = QPoint(0, a.lines * QFontMetrics(plainFont).lineSpacing());
            ++a.lines;
        }
    }
    a.extraHeight = (a.lines - 1) * QFontMetrics(plainFont).lineSpacing();
    return a;
}

void setfooterlines(QLabel &label, const QString &text)
{
    label.setTextFormat(Qt::PlainText);
    label.setMinimumSize(0, 0);
    label.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    label.setWordWrap(false);
    label.setText(text);
    label.adjustSize();
    if (text.contains(QLatin1Char('\n'))) {
        // Showing the form may give the label its unbroken text again; the
        // label then breaks it in the same width and never grows beyond it.
        // The lines stand at the right in a right-to-left dialog, whatever
        // their language; the label alone would align them by their own.
        label.setAlignment((label.isRightToLeft() ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft) | Qt::AlignTop);
        label.setWordWrap(true);
        label.setFixedSize(label.size());
    }
}

bool setupfooterlabels(
    std::string_view footer, QLabel &footerlabel, QLabel &URLlabel, std::string &footerurl, int width)
{
    const TFooterArrangement a
        = arrangefooter(footer, TMarkupMode::anchors, footerlabel.font(), URLlabel.font(), std::max(width, 1));
    if (!a.hasLink)
        return false;

    setfooterlines(footerlabel, a.plain);
    footerurl = a.url;
    URLlabel.setTextFormat(Qt::PlainText);
    URLlabel.setText(a.link);
    URLlabel.adjustSize();
    const bool elided = a.link != a.fullLink;
    URLlabel.setToolTip(elided ? a.fullLink : QString());
    URLlabel.setAccessibleName(elided ? a.fullLink : QString());
    URLlabel.move(footerlabel.x() + a.linkAt.x(), footerlabel.y() + a.linkAt.y());
    return true;
}

} // namespace richtext

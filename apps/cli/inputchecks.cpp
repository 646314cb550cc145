// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "inputchecks.h"

#include <QChar>
#include <QCoreApplication>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace tdcli {

namespace {

    // One character of UTF-8 text: its code point and length in bytes, or
    // nothing when the bytes at the start are no well-formed character.
    struct Utf8Char {
        char32_t code;
        qsizetype length;
    };

    // Precondition: at lies inside text, since the lead byte is read unchecked; escapedText's loop
    // condition ensures it.
    std::optional<Utf8Char> utf8CharAt(QByteArrayView text, qsizetype at)
    {
        // Where char is signed, bytes from 0x80 up are negative and would pass for ASCII without
        // the cast.
        const auto lead = static_cast<unsigned char>(text[at]);
        char32_t code;
        qsizetype length;
        if (lead < 0x80)
            return Utf8Char { lead, 1 };
        // 0xC0 and 0xC1 are left out because they could only begin overlong forms. The mask keeps
        // the lead's payload bits: for C3 A9, 0x1F leaves 3, and the loop below makes (3 << 6) |
        // 0x29 = 0xE9.
        if (lead >= 0xC2 && lead <= 0xDF) {
            code = lead & 0x1F;
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            code = lead & 0x0F;
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            code = lead & 0x07;
            length = 4;
        } else {
            return std::nullopt;
        }
        if (at + length > text.size())
            return std::nullopt;
        for (qsizetype k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points beyond Unicode are malformed.
        constexpr std::array<char32_t, 5> Least { 0, 0, 0x80, 0x800, 0x10000 };
        // Least is indexed by length, so E0 80 80, which decodes to 0, fails against 0x800. The
        // lead byte alone does not settle the upper bound either: F4 90 80 80 gives 0x110000.
        if (code < Least[static_cast<std::size_t>(length)] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        return Utf8Char { code, length };
    }

    QString hex(unsigned value, int digits)
    {
        // The width is a minimum: 7 with two digits becomes "07", while 0x1F600 with four keeps
        // all five.
        return QString::number(value, 16).rightJustified(digits, QLatin1Char('0'));
    }

} // namespace

QString limitsHelp()
{
    return QCoreApplication::translate("taskdialog",
        "\nLimits of the input (more is a usage error):\n"
        "  --json       a description of at most %1 MiB (%2 bytes)\n"
        "  --progress   lines of at most %3 bytes, the line end not counted\n")
        .arg(QString::number(MaxJsonBytes / (1024 * 1024)), QString::number(MaxJsonBytes),
            QString::number(MaxProgressLine));
}

std::optional<QByteArray> readAtMost(QIODevice &device, qsizetype limit, QString &error)
{
    constexpr qsizetype Chunk = 64 * 1024;
    QByteArray data;
    for (;;) {
        const qsizetype at = data.size();
        // One byte beyond the limit is asked for, so that an input of exactly limit bytes can be
        // told from a longer one. Here at is at most limit, so wanted is at least 1 and a read of
        // 0 is not caused by an empty request.
        const qsizetype wanted = std::min(Chunk, limit + 1 - at);
        data.resize(at + wanted);
        const qint64 got = device.read(data.data() + at, wanted);
        if (got < 0) {
            error = device.errorString();
            return std::nullopt;
        }
        // A read may bring less than wanted; the unfilled tail is cut off before the size is
        // compared with the limit or becomes the next offset.
        data.resize(at + got);
        if (got == 0)
            return data;
        if (data.size() > limit) {
            error = QCoreApplication::translate("taskdialog", "it is longer than %1 bytes").arg(limit);
            return std::nullopt;
        }
    }
}

// Scans the text itself, because a parsed QJsonObject holds one value per key and would no longer
// show the repetition.
std::optional<QString> duplicateKey(QByteArrayView json)
{
    QSet<QString> keys;
    int depth = 0;
    // Set only when a bracket opens at depth 0, so it still describes the outermost container
    // after nested ones have closed.
    bool object = false;
    // Whether the next string at depth 1 is a key of the top-level object.
    bool keyNext = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            const qsizetype start = i;
            bool escaped = false;
            for (++i; i < json.size() && json[i] != '"'; ++i)
                if (json[i] == '\\') {
                    // Stepping over the escaped character keeps \" from ending the string. After a
                    // trailing backslash i can end up one past the size, hence the >= below.
                    escaped = true;
                    ++i;
                }
            if (i >= json.size())
                return std::nullopt;
            if (!keyNext)
                continue;
            // The string after the colon is a value: in {"a":"a","b":1} the second "a" is passed
            // over, and the comma makes "b" a key again.
            keyNext = false;
            const QByteArrayView token = json.sliced(start, i + 1 - start);
            // Qt decodes the escapes; most keys have none.
            const QString key = escaped
                ? QJsonDocument::fromJson("[" + token.toByteArray() + "]").array().first().toString()
                : QString::fromUtf8(token.sliced(1, token.size() - 2));
            if (keys.contains(key))
                return key;
            keys.insert(key);
        } else if (c == '{' || c == '[') {
            if (depth == 0)
                object = c == '{';
            ++depth;
            keyNext = depth == 1 && object;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',') {
            keyNext = depth == 1 && object;
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> wholeNumber(double number)
{
    using Limits = std::numeric_limits<std::int32_t>;
    // The range test must come before the cast, as converting an out-of-range double is undefined
    // behaviour. Both limits are exact as doubles: 2147483647 passes, 2147483648 and 2.5 do not.
    if (!std::isfinite(number) || number != std::floor(number) || number < Limits::min() || number > Limits::max())
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

QString escapedText(QByteArrayView text, qsizetype maxChars, Backslashes backslashes)
{
    QString shown;
    qsizetype chars = 0;
    for (qsizetype at = 0; at < text.size(); ++chars) {
        // A negative maxChars never matches, so everything is shown. The test runs only while
        // bytes remain, so a text of exactly maxChars characters gets no dots.
        if (chars == maxChars) {
            shown += QLatin1String("...");
            break;
        }
        const std::optional<Utf8Char> c = utf8CharAt(text, at);
        if (!c) {
            // Only one byte is consumed, and decoding resumes at the next: a cut-off E2 82 is
            // shown as \xe2\x82 and counts as two characters.
            shown += QLatin1String("\\x") + hex(static_cast<unsigned char>(text[at]), 2);
            ++at;
            continue;
        }
        at += c->length;
        if (c->code == U'\\' && backslashes == Backslashes::Doubled)
            shown += QLatin1String("\\\\");
        else if (c->code == U'\t')
            shown += QLatin1String("\\t");
        else if (c->code == U'\n')
            shown += QLatin1String("\\n");
        else if (c->code == U'\r')
            shown += QLatin1String("\\r");
        else if (QChar::isPrint(c->code))
            shown += QString::fromUcs4(&c->code, 1);
        else if (c->code < 0x80)
            shown += QLatin1String("\\x") + hex(c->code, 2);
        else
            shown += QLatin1String("\\u{") + hex(c->code, 4) + QLatin1Char('}');
    }
    return shown;
}

void ProgressInput::feed(QByteArrayView bytes)
{
    if (!error_.isEmpty())
        return;
    qsizetype start = 0;
    if (skippingLine_) {
        const qsizetype end = bytes.indexOf('\n');
        if (end < 0)
            return;
        skippingLine_ = false;
        start = end + 1;
    }
    // The line so far holds no line end: only the new bytes are searched.
    for (qsizetype end; (end = bytes.indexOf('\n', start)) >= 0; start = end + 1) {
        QByteArrayView piece = bytes.sliced(start, end - start);
        // The carriage return of a CR LF line end is no part of the line, even
        // when it came with the bytes before.
        if (piece.endsWith('\r'))
            piece.chop(1);
        else if (piece.isEmpty() && pending_.endsWith('\r'))
            pending_.chop(1);
        // Measured before joining, so an overlong line is not first copied into pending_.
        if (pending_.size() + piece.size() > MaxProgressLine) {
            refuseLongLine(piece);
            // refuseLongLine starts skipping, but this line's feed is already at hand; left set,
            // the flag would swallow the next line.
            skippingLine_ = false;
            if (!error_.isEmpty())
                return;
            continue;
        }
        // Counted before take, because reject puts this number in its warning.
        ++lineNumber_;
        if (pending_.isEmpty()) {
            take(piece);
        } else {
            pending_.append(piece);
            // take gets a view of pending_, which must therefore stay unchanged until it returns.
            take(pending_);
            pending_.clear();
        }
        if (!error_.isEmpty())
            return;
    }
    const QByteArrayView rest = bytes.sliced(start);
    // A line of the longest length may wait for the line feed of its CR LF.
    const qsizetype room = MaxProgressLine + (rest.endsWith('\r') ? 1 : 0);
    // With nothing pending, 4096 bytes and a carriage return (4097) may wait, but 4097 other bytes
    // are refused at once, which bounds pending_ on an endless line.
    if (pending_.size() + rest.size() > room)
        return refuseLongLine(rest);
    pending_.append(rest);
}

void ProgressInput::finish()
{
    // A line still being skipped was already counted and reported by refuseLongLine.
    if (error_.isEmpty() && !skippingLine_ && !pending_.isEmpty()) {
        ++lineNumber_;
        take(pending_);
    }
    pending_.clear();
    skippingLine_ = false;
}

QStringList ProgressInput::takeWarnings()
{
    return std::exchange(warnings_, {});
}

void ProgressInput::reject(const QString &message)
{
    // A set error_ makes feed and take return early, which is how a strict reader stops at its
    // first bad line.
    if (lines_ == Lines::Strict)
        error_ = message;
    else
        warnings_ << QCoreApplication::translate("taskdialog", "%1 (line %2); the line is skipped")
                         .arg(message, QString::number(lineNumber_));
}

void ProgressInput::take(QByteArrayView line)
{
    const QByteArray value = line.toByteArray().trimmed();
    if (value.isEmpty() || !error_.isEmpty())
        return;
    if (value.startsWith('#')) {
        // A lone "#" gives an empty text and still counts as a change.
        text_ = QString::fromUtf8(value.mid(1).trimmed());
        ++texts_;
        return;
    }
    if (value == "pulsate") {
        busy_ = true;
        return;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        reject(QCoreApplication::translate("taskdialog", "--progress: '%1' on standard input is not a number")
                   .arg(escapedText(value)));
        return;
    }
    busy_ = false;
    // Clamping first keeps lround within range: 1e300 becomes 100. Rounding can also reach the end
    // early, as 99.5 gives 100.
    position_ = static_cast<std::int32_t>(std::lround(std::clamp<double>(number, Min, Max)));
}

void ProgressInput::refuseLongLine(QByteArrayView more)
{
    // A character takes at most four bytes; enough of the line for the quote.
    const qsizetype quoted = 4 * QuotedChars + 1;
    // The quote takes 4 * 80 + 1 = 321 bytes. Even 80 four-byte characters leave one byte over, so
    // escapedText ends the quote with "...".
    QByteArray start = pending_.left(quoted);
    start.append(more.first(std::min(more.size(), quoted - start.size())));
    ++lineNumber_;
    reject(
        QCoreApplication::translate("taskdialog", "--progress: a line on standard input is longer than %1 bytes: '%2'")
            .arg(QString::number(MaxProgressLine), escapedText(start)));
    pending_.clear();
    // Stays set when the line feed is yet to come; feed then drops bytes until it finds one.
    skippingLine_ = true;
}

} // namespace tdcli

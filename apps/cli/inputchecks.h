// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The command's checks of what it reads: the size of a JSON description, its
// keys and numbers, the lines of the progress input, and the quoting of bad
// input in messages. Plain data in, plain results out; no widgets.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QIODevice;

namespace tdcli {

// The largest JSON description the command reads (16 MiB): far more than any
// dialog needs, and small enough that an endless input ends as an error.
constexpr qsizetype MaxJsonBytes = qsizetype { 16 } * 1024 * 1024;

// The longest line of progress input, its line end not counted.
constexpr qsizetype MaxProgressLine = 4096;

// How many characters of a bad line a message quotes.
constexpr qsizetype QuotedChars = 80;

// The limits above as --help lists them.
QString limitsHelp();

// All of device up to limit bytes, or nothing with error set: when it cannot
// be read, or holds more than limit bytes (then only limit + 1 are read).
std::optional<QByteArray> readAtMost(QIODevice &device, qsizetype limit, QString &error);

// The first key that the top-level object of json names twice, escapes
// decoded; nothing when there is none. json must be well-formed.
std::optional<QString> duplicateKey(QByteArrayView json);

// number as a 32-bit integer, when it is a whole number in that range.
std::optional<std::int32_t> wholeNumber(double number);

// Whether escapedText doubles backslashes: a quote of input does, so that
// its escapes cannot be mistaken for the input's own; a whole message, which
// may hold quotes already escaped, does not.
enum class Backslashes { Doubled, Kept };

// text (UTF-8, possibly malformed) as a message may show it: every character
// that is not printable and every malformed byte escaped (\t, \n, \r, \xNN,
// \u{NNNN}), and at most maxChars characters of the text (all when
// negative), "..." marking the rest.
QString escapedText(
    QByteArrayView text, qsizetype maxChars = QuotedChars, Backslashes backslashes = Backslashes::Doubled);

// Reads the progress input as it arrives in pieces, one instruction a line:
// a number from 0 to 100 (others clamped) moves the bar and ends a busy
// bar, "pulsate" makes the bar a busy one, and a line that starts with "#"
// gives the content's new text. Empty lines are skipped. A line that is
// none of these, or too long, is skipped with a warning; a strict reader
// refuses it instead and reads nothing after it.
class ProgressInput {
public:
    static constexpr std::int32_t Min = 0;
    static constexpr std::int32_t Max = 100;
    enum class Lines { Strict, Lenient };

    explicit ProgressInput(Lines lines = Lines::Strict)
        : lines_(lines)
    {
    }

    // Takes the bytes that arrived.
    void feed(QByteArrayView bytes);
    // The input has ended: the last line needs no line end.
    void finish();

    std::int32_t position() const { return position_; }
    bool busy() const { return busy_; }
    // The bar is busy until a number comes.
    void startBusy() { busy_ = true; }
    // The text of the last "#" line; texts() counts them, so that a reader
    // sees a text given twice as a change.
    const QString &text() const { return text_; }
    int texts() const { return texts_; }
    // Why the input was refused; empty while it is good.
    const QString &error() const { return error_; }
    // The warnings about skipped lines since the last call.
    QStringList takeWarnings();

private:
    void take(QByteArrayView line);
    void refuseLongLine(QByteArrayView start);
    void reject(const QString &message);

    Lines lines_;
    // The line so far, without its line feed; a carriage return at its end
    // may be the start of a CR LF line end.
    QByteArray pending_;
    // The lines read, the one in pending_ not counted.
    qsizetype lineNumber_ = 0;
    // The rest of a long line is dropped up to its line end.
    bool skippingLine_ = false;
    std::int32_t position_ = Min;
    bool busy_ = false;
    QString text_;
    int texts_ = 0;
    QString error_;
    QStringList warnings_;
};

} // namespace tdcli

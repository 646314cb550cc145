// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The command's checks of what it reads, called directly: the quoting of bad
// input, repeated JSON keys, whole numbers, the progress lines, the size
// limit, and which options are Qt's.
#include "inputchecks.h"
#include "qtoptions.h"

#include <QBuffer>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <sys/stat.h>

using namespace tdcli;

namespace {

// A literal with the NULs inside it.
template <std::size_t N> QByteArray bytes(const char (&text)[N])
{
    // N counts the NUL that ends the literal, so N - 1 drops that one and keeps those inside:
    // "a\0b" has N = 4 and gives 3 bytes. Built from the bare pointer, the array would end at the
    // first NUL.
    return QByteArray(text, N - 1);
}

TEST(EscapedText, ShowsPrintableTextAndEscapesTheRest)
{
    struct Case {
        const char *name;
        QByteArray text;
        QString shown;
    };
    // A backslash of the input comes out doubled, so a quoted \x1b can be told from the same four
    // characters typed as text. Some literals are split before a "b" because a hex escape takes in
    // all hex digits after it: "\xffb" would be one escape, too large for a char.
    const Case cases[] = {
        { "plain text", "42.5 %", QStringLiteral("42.5 %") },
        { "tab, line feed and return", "a\tb\nc\rd", QStringLiteral("a\\tb\\nc\\rd") },
        { "NUL, escape and delete", bytes("a\0b\x1b[1m\x7f"), QStringLiteral("a\\x00b\\x1b[1m\\x7f") },
        { "a backslash", "C:\\x", QStringLiteral("C:\\\\x") },
        { "letters beyond ASCII", "caf\xc3\xa9 \xe2\x82\xac", QStringLiteral("caf\u00e9 \u20ac") },
        { "a right-to-left override",
            "a\xe2\x80\xae"
            "b",
            QStringLiteral("a\\u{202e}b") },
        { "a C1 control", "a\xc2\x85", QStringLiteral("a\\u{0085}") },
        { "a stray byte",
            "a\xff"
            "b",
            QStringLiteral("a\\xffb") },
        { "an overlong slash", "\xc0\xaf", QStringLiteral("\\xc0\\xaf") },
        { "a character cut short", "\xe2\x82", QStringLiteral("\\xe2\\x82") },
        { "a surrogate", "\xed\xa0\x80", QStringLiteral("\\xed\\xa0\\x80") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(escapedText(c.text), c.shown);
    }
}

TEST(EscapedText, QuotesTheStartOfALongText)
{
    // The dots come on top of the limit: three characters are kept and three dots follow. A text
    // of exactly the limit, as in the next check, gets none.
    EXPECT_EQ(escapedText("abcdef", 3), QStringLiteral("abc..."));
    EXPECT_EQ(escapedText("abc", 3), QStringLiteral("abc"));
    // Characters are counted, not bytes.
    EXPECT_EQ(escapedText("\xc3\xa9\xc3\xa9\xc3\xa9x", 3), QStringLiteral("\u00e9\u00e9\u00e9..."));
    // A limit of -1 means no limit; 200 characters stay 200.
    EXPECT_EQ(escapedText(QByteArray(200, 'x'), -1).size(), 200);
}

TEST(EscapedText, KeepsBackslashesOfAMessageThatQuotesAlready)
{
    // The \x00 in this text is four plain characters, already escaped once. Kept leaves its
    // backslash single, where the default would double it; the real escape byte at the end is
    // still written as \x1b.
    EXPECT_EQ(
        escapedText("'\\x00' is no number\x1b", -1, Backslashes::Kept), QStringLiteral("'\\x00' is no number\\x1b"));
}

// Keys are compared after their JSON escapes are decoded, and the result is the decoded key. Keys
// of nested objects and string values do not count.
TEST(DuplicateKey, NamesTheFirstKeyOfTheTopLevelObjectGivenTwice)
{
    struct Case {
        const char *name;
        QByteArray json;
        // No value means that no key is repeated, which keeps that answer apart from a repeated
        // key that is the empty string.
        std::optional<QString> key;
    };
    const Case cases[] = {
        { "no key twice", R"({"a": 1, "b": [1, 2], "c": {"d": 2}})", std::nullopt },
        { "a key twice", R"({"button": "yes", "button": "no"})", QStringLiteral("button") },
        { "the first of two", R"({"b": 1, "a": 1, "a": 2, "b": 2})", QStringLiteral("a") },
        { "once escaped", R"({"title": "a", "titl\u0065": "b"})", QStringLiteral("title") },
        { "a surrogate pair escaped", "{\"\xf0\x9f\x98\x80\": 1, \"\\ud83d\\ude00\": 2}",
            QString::fromUtf8("\xf0\x9f\x98\x80") },
        { "values equal to a key", R"({"a": "a", "b": ["a", "b"]})", std::nullopt },
        { "a nested object's keys", R"({"a": {"x": 1, "x": 2}, "b": [{"x": 1}, {"x": 2}]})", std::nullopt },
        { "braces, commas and quotes in strings", R"({"a": "}\",{\"a\": [", "a": 1})", QStringLiteral("a") },
        { "keys that differ by an escaped quote", R"({"a\"": 1, "a": 2})", std::nullopt },
        { "an array at the top", R"(["a", "a"])", std::nullopt },
        { "an empty object", "{}", std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(duplicateKey(c.json), c.key);
    }
}

// Converting a double outside the target's range to an integer is undefined in C++, so wholeNumber
// has to refuse such a value before it converts. Fractions are refused, not rounded: 200.5 gives
// no value.
TEST(WholeNumber, TakesIntegersOf32BitsOnly)
{
    struct Case {
        double number;
        std::optional<std::int32_t> whole;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // A double holds every 32-bit integer exactly, so both limits can be tested to the unit:
    // 2147483647 is taken and 2147483648 is not, -2147483648 is taken and -2147483649 is not.
    const Case cases[] = {
        { 0, 0 },
        { -0.0, 0 },
        { 201, 201 },
        { 2147483647, 2147483647 },
        { -2147483648.0, std::numeric_limits<std::int32_t>::min() },
        { 2147483648.0, std::nullopt },
        { -2147483649.0, std::nullopt },
        { 3e9, std::nullopt },
        { 1e19, std::nullopt },
        { 1e300, std::nullopt },
        { -1e300, std::nullopt },
        { 200.5, std::nullopt },
        { infinity, std::nullopt },
        { -infinity, std::nullopt },
        { std::nan(""), std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        // The comparison is between optionals, so the NaN row works although NaN is equal to
        // nothing, itself included.
        EXPECT_EQ(wholeNumber(c.number), c.whole);
    }
}

// The pieces join into the lines "10", an empty one, " 25 ", "-20" and "300". Empty lines and
// spaces around a number are no error, and a number outside 0 to 100 is clamped to the nearer end.
TEST(ProgressInput, ReadsLinesThatArriveInPieces)
{
    ProgressInput input;
    for (const char *piece : { "1", "0\n", "\n 2", "5 \n-20\n3", "00" }) {
        input.feed(piece);
        // Checked after each piece, so that a failure shows at the piece that caused it and not at
        // the end.
        ASSERT_TRUE(input.error().isEmpty()) << input.error().toStdString();
    }
    EXPECT_EQ(input.position(), 0); // -20 clamped; 300 still waits for its line end
    // The end of the input stands in for the missing line end: finish() reads the waiting "300",
    // which is clamped to 100.
    input.finish();
    EXPECT_EQ(input.position(), 100);
    EXPECT_TRUE(input.error().isEmpty());
}

TEST(ProgressInput, TakesLinesUpTo4096BytesAndRefusesLongerOnes)
{
    // 4094 spaces and two digits make exactly 4096 bytes. The number stands at the very end, so a
    // position of 50 shows that the line was read to its last byte.
    const QByteArray longest = QByteArray(4094, ' ') + "50";
    ProgressInput fits;
    // The length has to add up over calls: 1000 bytes here and 3096 with the line end in the next
    // call still make one line of 4096.
    fits.feed(longest.left(1000));
    fits.feed(longest.mid(1000) + "\n");
    EXPECT_TRUE(fits.error().isEmpty()) << fits.error().toStdString();
    EXPECT_EQ(fits.position(), 50);

    struct Case {
        const char *name;
        std::vector<QByteArray> pieces;
    };
    // A CR LF line end is no more part of the line than a line feed is,
    // wherever the pieces of the input break.
    const Case fitting[] = {
        { "with CR LF in one piece", { longest + "\r\n" } },
        { "with CR LF, broken between CR and LF", { longest + "\r", "\n" } },
        { "with CR LF, broken before CR", { longest, "\r\n" } },
        { "with CR at the end of the input", { longest + "\r" } },
    };
    for (const Case &c : fitting) {
        SCOPED_TRACE(c.name);
        ProgressInput input;
        for (const QByteArray &piece : c.pieces)
            input.feed(piece);
        // The row that ends in a lone CR has no line feed, so its line is read here and not in
        // feed().
        input.finish();
        EXPECT_TRUE(input.error().isEmpty()) << input.error().toStdString();
        EXPECT_EQ(input.position(), 50);
    }
    // With one byte a call, the CR arrives as byte 4097 while the LF is still to come. It cannot
    // be counted as too much until the next byte shows whether it belongs to a line end.
    ProgressInput bytewise;
    for (const char byte : longest + "\r\n")
        bytewise.feed(QByteArrayView(&byte, 1));
    // No finish() is needed before these checks, because the line feed has already ended the line.
    EXPECT_TRUE(bytewise.error().isEmpty()) << bytewise.error().toStdString();
    EXPECT_EQ(bytewise.position(), 50);

    // Each long line here has 4097 bytes without its line end, one more than allowed. Of two CRs
    // before the LF, the first is part of the line and makes it 4097, and the second belongs to
    // the line end.
    const Case cases[] = {
        { "in one piece with its line end", { "7\n" + longest + "0\n" } },
        { "one byte more before CR LF", { "7\n" + longest + "0\r\n" } },
        { "a carriage return inside the line is counted", { "7\n" + longest + "\r\r\n" } },
        { "one byte more, broken between CR and LF", { "7\n" + longest + "0\r", "\n" } },
        // Refused before its line end comes, however long that takes.
        { "byte by byte, without a line end", std::vector<QByteArray>(4097, "5") },
        { "in two pieces", { "7\n" + QByteArray(3000, '1'), QByteArray(1097, '1') } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgressInput input;
        for (const QByteArray &piece : c.pieces)
            input.feed(piece);
        // The error is looked for before finish() is called, as the refusal must come from feed()
        // itself.
        EXPECT_TRUE(input.error().contains(QLatin1String("longer than 4096 bytes"))) << input.error().toStdString();
        // The quote shows the start of the line only.
        EXPECT_LT(input.error().size(), 200);
        // After an error a strict input takes nothing more, not even a good line. The check is for
        // "not 100", since the row fed byte by byte has no earlier line that sets 7.
        input.feed("100\n");
        input.finish();
        EXPECT_NE(input.position(), 100);
    }
}

// A ProgressInput made without an argument is strict: the first bad line sets error() and ends the
// reading. The position stays at the 30 read before it, and the 40 after it has no effect.
TEST(ProgressInput, RefusesTheFirstLineThatIsNoNumberAndQuotesItEscaped)
{
    ProgressInput input;
    // bytes() is needed here because the bad line has a NUL in it; as a plain C string the input
    // would end there and the 40 would never be fed.
    input.feed(bytes("30\n\x1b]0;title\x07\0\n40\n"));
    EXPECT_EQ(input.error(), QStringLiteral("--progress: '\\x1b]0;title\\x07\\x00' on standard input is not a number"));
    EXPECT_EQ(input.position(), 30);
    input.finish();
    EXPECT_EQ(input.position(), 30);
}

// In the lenient mode a bad line leaves a warning and the reading goes on, so error() stays empty
// throughout.
TEST(ProgressInput, FollowsNumbersTextsAndTheBusyBarAndSkipsBadLines)
{
    // 5000 bytes are past the limit of 4096, so the rest of the line has to be thrown away up to
    // its line feed before "# after" can be read as a line of its own.
    const QByteArray longLine = QByteArray(5000, '7');
    const struct {
        const char *name;
        QByteArray input;
        std::int32_t position;
        bool busy;
        const char *text;
        // Counts the text lines read, not the texts that differ: "# a" and then "#" make 2,
        // although the text ends up empty.
        int texts;
        QStringList warnings; // what each warning names, in order
    } cases[] = {
        { "numbers alone", "10\n55.4\n", 55, false, "", 0, {} },
        { "a text line replaces the text", "10\n# Copying a.txt\n20\n#Copying b.txt  \n", 20, false, "Copying b.txt", 2,
            {} },
        { "an empty text line empties it", "# a\n#\n", 0, false, "", 2, {} },
        { "pulsate makes the bar busy", "30\npulsate\n", 30, true, "", 0, {} },
        { "a number ends the busy bar", "pulsate\n# Waiting\n40\n", 40, false, "Waiting", 1, {} },
        { "bad lines are skipped and named by their number", "10\n20%\n\nPULSATE\n60\n", 60, false, "", 0,
            { "'20%' on standard input is not a number (line 2)",
                "'PULSATE' on standard input is not a number (line 4)" } },
        { "a long line is skipped up to its end", "10\n" + longLine + "\n# after\n90\n", 90, false, "after", 1,
            { "longer than 4096 bytes: '7777" } },
        { "the last line needs no line end", "10\n# last", 10, false, "last", 1, {} },
        { "a bad last line is named", "10\nnan", 10, false, "", 0,
            { "'nan' on standard input is not a number (line 2)" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Byte by byte as well as at once: lines split anywhere read the same.
        for (const bool bytewise : { false, true }) {
            // Each way of feeding gets an input of its own, as position, text, counts and line
            // numbers carry over from one call to the next.
            ProgressInput input(ProgressInput::Lines::Lenient);
            if (bytewise)
                for (const char byte : c.input)
                    input.feed(QByteArrayView(&byte, 1));
            else
                input.feed(c.input);
            // Needed by the rows whose last line has no line feed; without it "# last" would not
            // become the text and "nan" would not be named.
            input.finish();
            EXPECT_TRUE(input.error().isEmpty()) << input.error().toStdString();
            EXPECT_EQ(input.position(), c.position);
            EXPECT_EQ(input.busy(), c.busy);
            EXPECT_EQ(input.text().toStdString(), c.text);
            EXPECT_EQ(input.texts(), c.texts);
            const QStringList warnings = input.takeWarnings();
            // The counts must agree before the loop below, which uses one index for both lists.
            ASSERT_EQ(warnings.size(), c.warnings.size()) << warnings.join('\n').toStdString();
            for (qsizetype i = 0; i < warnings.size(); ++i)
                EXPECT_TRUE(warnings.at(i).contains(c.warnings.at(i))) << warnings.at(i).toStdString();
            // Taking the warnings empties the list, so a caller that asks after each feed()
            // reports a warning once.
            EXPECT_TRUE(input.takeWarnings().isEmpty());
        }
    }
}

TEST(ReadAtMost, ReadsUpToTheLimitAndNoFurther)
{
    QByteArray text(1000, 'x');
    // The buffer works on text itself and not on a copy, so text must live as long as the buffer.
    QBuffer buffer(&text);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QString error;
    // A text of exactly the limit is read whole and sets no error.
    EXPECT_EQ(readAtMost(buffer, 1000, error), std::optional<QByteArray>(text));
    EXPECT_TRUE(error.isEmpty());

    // The first reading left the position at the end; without going back, the second would find
    // nothing to read and could not be too long.
    buffer.seek(0);
    EXPECT_EQ(readAtMost(buffer, 999, error), std::nullopt);
    EXPECT_EQ(error, QStringLiteral("it is longer than 999 bytes"));
    // 1000 is the limit of 999 and one more: it takes that further byte to tell a text that is too
    // long from one that just fits.
    EXPECT_EQ(buffer.pos(), 1000);
}

// What is passed on has one dash and its value as an argument of its own, however it was typed:
// "-style=fusion" becomes "-style" and "fusion". Order and repeats are kept.
TEST(QtOptions, OnlyQtsOwnOptionsArePassedOn)
{
    struct Case {
        const char *name;
        QStringList arguments;
        QStringList passed;
    };
    const Case cases[] = {
        { "none", { "--icon", "question", "--title", "Copy" }, {} },
        { "flags with one dash or two", { "-reverse", "--icon", "question", "--widgetcount" },
            { "-reverse", "-widgetcount" } },
        { "values after a space or =", { "--platform", "offscreen", "-style=fusion", "--title", "x" },
            { "-platform", "offscreen", "-style", "fusion" } },
        { "a repeated option", { "-plugin", "a", "-plugin", "b" }, { "-plugin", "a", "-plugin", "b" } },
        { "the values of the command's options", { "--title", "-reverse", "--instruction=-platform" }, {} },
        { "after the end of the options", { "--", "-reverse" }, {} },
        { "the window's icon, which the command reads itself", { "-qwindowicon", "x.png", "-reverse" },
            { "-reverse" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new parser for each row, since options can be added to it once and it keeps what it
        // parsed.
        QCommandLineParser parser;
        // The value name makes these options take a value. That is why "--title -reverse" makes
        // "-reverse" the title and leaves nothing for Qt.
        for (const char *name : { "icon", "title", "instruction" })
            parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("TEXT")));
        addQtOptions(parser);
        // parse() reports failure to the caller, where process() would end the test program. It
        // skips the first argument as the program's name, hence the "taskdialog" in front.
        ASSERT_TRUE(parser.parse(QStringList { QStringLiteral("taskdialog") } << c.arguments))
            << parser.errorText().toStdString();
        EXPECT_EQ(qtArguments(parser), c.passed);
    }
}

TEST(QtOptions, HelpListsEachOneThatIsPassedOn)
{
    const QString help = qtOptionsHelp();
    // The two spaces tie each text to the start of an entry, and the space after "-reverse" to the
    // end of its name. "-style STYLE" cannot be met by the entry for -stylesheet.
    for (const char *line : { "  -platform NAME[:OPTIONS]", "  -reverse ", "  -style STYLE", "  -stylesheet FILE" })
        EXPECT_TRUE(help.contains(QLatin1String(line))) << line;
    // "--icon" contains "-icon", so this rules out the command's own option with one dash or two.
    EXPECT_FALSE(help.contains(QLatin1String("-icon")));
    EXPECT_FALSE(help.contains(QLatin1String("-title")));
}

// Qt reads the files of its options whole and without a bound: the command
// lets only regular files of at most 1 MiB reach it.
TEST(QtOptions, FilesQtReadsAreRegularFilesOfAtMost1MiB)
{
    // The folder and the files in it are removed when dir goes out of scope, also when an
    // assertion ends the test early.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file is closed when the lambda returns, so all its bytes are written before a check
    // looks at its size.
    const auto written = [&dir](const char *name, qsizetype size) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, ' '));
        return file.fileName();
    };
    const QString sheet = written("sheet.qss", 1024 * 1024);
    const QString large = written("large.qss", 1024 * 1024 + 1);
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Opening a FIFO to read normally waits for a writer, and this one has none: a check that
    // opened the file before looking at its kind would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        const char *name;
        QStringList arguments;
        const char *named; // empty: taken
    };
    // A value is skipped with its option: in "-style -stylesheet -reverse" the second word is the
    // name of a style, so "-reverse" is not looked up as a style sheet. A flag such as -reverse
    // takes no value, and the option after it is still checked.
    const Case cases[] = {
        { "a style sheet of 1 MiB", { "-stylesheet", sheet }, "" },
        { "a style sheet one byte longer", { "-stylesheet", large }, "is longer than 1048576 bytes" },
        { "a style sheet that is a FIFO", { "-stylesheet", fifo }, "is no regular file" },
        { "a style sheet that is a device", { "-reverse", "-stylesheet", "/dev/zero" }, "is no regular file" },
        { "a style sheet that is a folder", { "-stylesheet", dir.path() }, "is no regular file" },
        { "a style sheet that is not there", { "-stylesheet", dir.filePath("none.qss") }, "there is no file" },
        { "a window icon that is a FIFO", { "-qwindowicon", fifo }, "-qwindowicon: '" },
        { "a platform's configuration file that is a device", { "-platform", "offscreen:configfile=/dev/zero" },
            "-platform offscreen:configfile: '/dev/zero'" },
        { "a platform's configuration file", { "-platform", "offscreen:configfile=" + sheet }, "" },
        { "an option's value that reads like an option", { "-style", "-stylesheet", "-reverse" }, "" },
        { "names that are no files", { "-style", "fusion", "-platform", "offscreen" }, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString problem = qtFileProblem(c.arguments);
        // Every string contains the empty one, so contains() would pass for the rows that expect
        // no problem; they need a check of their own.
        if (*c.named == '\0')
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(QLatin1String(c.named))) << problem.toStdString();
    }
}

} // namespace

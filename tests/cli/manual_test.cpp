// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The taskdialog command's manual page and bash completion against the
// options the built command lists, and its --version; the page's examples
// and exit statuses against the README's.
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <utility>

namespace {

// A debug build with sanitizers starts slowly; this is only the deadline.
constexpr int FinishMs = 60000;

// The defaults describe a program that did not run. The callers look at finished first, as the
// status and the text mean nothing without it.
struct Output {
    bool finished = false;
    int status = -1;
    QString out;
};

// Blocks until the program ends or the deadline passes. Only standard output is returned; what the
// program writes to standard error does not mix with it.
Output run(const QString &program, const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The output is compared with fixed text, so the language list of whoever runs the tests must
    // not choose a translation. The rest of the environment is passed on unchanged.
    env.remove(QStringLiteral("LANGUAGE"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // A program that reads standard input gets its end at once and does not wait for text until
    // the deadline.
    process.closeWriteChannel();
    Output output;
    // waitForFinished() is false on a timeout and also when the program could not be started. A
    // crash does count as finished for Qt, so the exit status is asked for as well.
    output.finished = process.waitForFinished(FinishMs) && process.exitStatus() == QProcess::NormalExit;
    output.status = process.exitCode();
    output.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    return output;
}

// The options a help text lists, at the start of its lines ("  -h, --help",
// "  --title <TEXT>", "  -platform NAME"), each once.
QStringList listedOptions(const QString &help)
{
    QStringList options;
    // The dash must follow exactly two spaces, so help text that is indented further is not taken
    // for an option. A name ends at a space or comma: "  -h, --help" gives both names, "  --title
    // <TEXT>" gives --title alone.
    static const QRegularExpression line(
        QStringLiteral("^  (-[^ ,]+)(?:, (--[^ ,]+))?"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(help); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        for (int group : { 1, 2 })
            if (!match.captured(group).isEmpty() && !options.contains(match.captured(group)))
                options << match.captured(group);
    }
    return options;
}

QString readFile(const char *path)
{
    QFile file(QString::fromUtf8(path));
    // A file that cannot be opened reads as empty, with no message of its own. Tests that would be
    // unclear then check for an empty page first and name the path.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

TEST(Manual, ListsEveryOptionTheHelpLists)
{
    const QString page = readFile(TD_CLI_MANUAL);
    ASSERT_FALSE(page.isEmpty()) << TD_CLI_MANUAL;
    for (const char *argument : { "--help", "--help-all" }) {
        const Output help = run(QStringLiteral(TD_CLI_PROGRAM), { QString::fromLatin1(argument) });
        ASSERT_TRUE(help.finished);
        // The names come from the program's real output, so an option added to the command fails
        // this test until the manual page has it.
        const QStringList options = listedOptions(help.out);
        // The help's own options, the command's and Qt's are all there.
        for (const char *known : { "--help", "--title", "--print" })
            EXPECT_TRUE(options.contains(QLatin1String(known))) << argument << ": " << known;
        for (const QString &option : options) {
            // A man page writes each dash as \-.
            const QString written = QString(option).replace(QLatin1Char('-'), QLatin1String("\\-"));
            // The characters on both sides keep a name from being found inside another: "-style"
            // is not met by "-stylesheet", nor "-title" by "--title". The name has to be escaped
            // because its backslashes would otherwise be read as part of the pattern.
            const QRegularExpression named(
                QStringLiteral("(^|[^\\\\\\-a-z])%1([^\\-a-z]|$)").arg(QRegularExpression::escape(written)),
                QRegularExpression::MultilineOption);
            EXPECT_TRUE(page.contains(named)) << argument << ": " << option.toStdString();
        }
    }
    EXPECT_TRUE(page.contains(QLatin1String("Exit status"), Qt::CaseInsensitive)) << page.toStdString();
}

TEST(Manual, VersionNamesTheCommandAndTheProjectsVersion)
{
    const Output version = run(QStringLiteral(TD_CLI_PROGRAM), { QStringLiteral("--version") });
    ASSERT_TRUE(version.finished);
    EXPECT_EQ(version.status, 0);
    // The whole output is compared, line feed included, so one more line or word fails. The
    // version is a string literal that the compiler joins to its neighbours.
    EXPECT_EQ(version.out, QStringLiteral("taskdialog " TD_PROJECT_VERSION "\n"));
    EXPECT_TRUE(readFile(TD_CLI_MANUAL).contains(QLatin1String(TD_PROJECT_VERSION)));
}

// A section of a manual page (".SH EXAMPLES", ".SH "SEE ALSO""), without its
// heading; empty when the page has none.
QString manualSection(const QString &page, const QString &name)
{
    // The quotes are optional because roff needs them only around a heading of more than one word.
    // The pattern takes the whole line, so a name does not match a longer heading that starts with
    // it.
    const QRegularExpression heading(
        QStringLiteral("^\\.SH \"?%1\"?$").arg(QRegularExpression::escape(name)), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = heading.match(page);
    if (!found.hasMatch())
        return {};
    // The match ends before the line feed of the heading; the 1 steps over it to the first line of
    // the section.
    const qsizetype start = found.capturedEnd() + 1;
    const qsizetype end = page.indexOf(QLatin1String("\n.SH "), start);
    // The last section has no heading after it, and a length of -1 then takes everything to the
    // end of the page.
    return page.mid(start, end < 0 ? -1 : end - start);
}

// Roff text as it reads: escaped dashes and backslashes, font changes gone.
QString asRead(QString roff)
{
    static const QRegularExpression font(QStringLiteral("\\\\f[BIRP]"));
    // The backslash escape must come last. In "\e-x" it stands for a real backslash; replaced
    // first, it would give "\-x", and the dash step would then drop the backslash. The text is
    // passed by value, so the caller's copy stays as it was.
    return roff.remove(font)
        .replace(QLatin1String("\\-"), QLatin1String("-"))
        .replace(QLatin1String("\\e"), QLatin1String("\\"));
}

// A section of the README ("## The taskdialog command"), up to the next.
QString readmeSection(const QString &heading)
{
    const QString readme = readFile(TD_SOURCE_DIR "/README.md");
    // The line feeds on both sides make this match the whole heading line, not a mention in the
    // text or a longer heading.
    const qsizetype start = readme.indexOf(QStringLiteral("\n## %1\n").arg(heading));
    if (start < 0)
        return {};
    // start is the line feed before the heading, so the search begins one further on or it would
    // find the same heading again. Headings with three # do not end the section, as a space must
    // follow the second.
    const qsizetype end = readme.indexOf(QLatin1String("\n## "), start + 1);
    return readme.mid(start, end < 0 ? -1 : end - start);
}

TEST(Manual, HasTheSectionsAUserLooksFor)
{
    const QString page = readFile(TD_CLI_MANUAL);
    ASSERT_FALSE(page.isEmpty()) << TD_CLI_MANUAL;
    // Each section, and what it must name.
    const std::pair<const char *, QStringList> sections[] = {
        { "NAME", { QStringLiteral("taskdialog") } },
        { "SYNOPSIS", {} },
        { "DESCRIPTION", {} },
        { "OPTIONS", {} },
        { "PROGRESS INPUT", { QStringLiteral("\\fB#\\fR"), QStringLiteral(".B pulsate") } },
        { "EXIT STATUS", {} },
        { "ENVIRONMENT",
            { QStringLiteral("LANGUAGE"), QStringLiteral("TASKDIALOG_TEST_ANSWER"), QStringLiteral("DISPLAY"),
                QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM") } },
        { "EXAMPLES", {} },
        { "SEE ALSO", { QStringLiteral("vennabytaskdialog") } },
    };
    for (const auto &[name, named] : sections) {
        // The section is searched as roff source, not as it reads, which is why the words for
        // PROGRESS INPUT include font changes and a .B request.
        const QString section = manualSection(page, QString::fromLatin1(name));
        // A heading with nothing but blank lines under it counts as a missing section.
        EXPECT_FALSE(section.trimmed().isEmpty()) << name;
        for (const QString &word : named)
            EXPECT_TRUE(section.contains(word)) << name << ": " << word.toStdString();
    }
}

TEST(Manual, ShowsTheReadmesExamples)
{
    // The README's examples of the command: one block, an example a paragraph.
    const QString command = readmeSection(QStringLiteral("The taskdialog command"));
    // The shortest match ends at the first closing fence; a greedy one would run on to the last
    // fence of the section and take the prose between.
    static const QRegularExpression block(
        QStringLiteral("```sh\\n(.*?)\\n```"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch shown = block.match(command);
    ASSERT_TRUE(shown.hasMatch()) << "no script examples in the README";
    // A blank line divides the examples, so one example must not have a blank line inside it.
    const QStringList readmeExamples = shown.captured(1).split(QStringLiteral("\n\n"));

    QStringList pageExamples;
    // On the page each example stands between .nf and .fi, which keep its line breaks. Both
    // pattern options are needed: one for ^ and $ at each line, the other so that an example may
    // have several lines.
    static const QRegularExpression filled(QStringLiteral("^\\.nf\\n(.*?)\\n\\.fi$"),
        QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption);
    const QString examples = manualSection(readFile(TD_CLI_MANUAL), QStringLiteral("EXAMPLES"));
    for (auto m = filled.globalMatch(examples); m.hasNext();)
        pageExamples << asRead(m.next().captured(1));
    // The count is fixed, so an example added to the README needs a change here as well as on the
    // page. It also shows when the block was split in the wrong places.
    EXPECT_EQ(readmeExamples.size(), 4);
    // Joined again, the examples are compared for text and order at once.
    EXPECT_EQ(pageExamples.join(QLatin1String("\n\n")).toStdString(),
        readmeExamples.join(QLatin1String("\n\n")).toStdString());
}

TEST(Manual, ListsTheReadmesExitStatuses)
{
    QMap<QString, QString> readmeStatuses;
    // The digits leave out the table's header and the line of dashes under it.
    static const QRegularExpression row(
        QStringLiteral("^\\| (\\d+) \\| (.*) \\|$"), QRegularExpression::MultilineOption);
    const QString command = readmeSection(QStringLiteral("The taskdialog command"));
    // Starts at the table's own header, so that rows of a table before it in the section are not
    // read as statuses.
    const QString table = command.mid(command.indexOf(QLatin1String("| Exit status | Meaning |")));
    for (auto m = row.globalMatch(table); m.hasNext();) {
        const QRegularExpressionMatch status = m.next();
        // The README marks code with backquotes, the page with font changes. They go here and in
        // asRead(), so that the bare words are left to compare.
        readmeStatuses.insert(status.captured(1), QString(status.captured(2)).remove(QLatin1Char('`')));
    }
    // Two empty maps are equal, so without this a pattern that no longer matched either text would
    // let the test pass.
    ASSERT_EQ(readmeStatuses.size(), 6) << "the README's table of exit statuses";

    QMap<QString, QString> pageStatuses;
    // The meaning is taken from the one line after the number; a meaning broken over two lines on
    // the page would lose its second half and differ from the README.
    static const QRegularExpression entry(
        QStringLiteral("^\\.TP\\n\\.B (\\d+)\\n(.*)$"), QRegularExpression::MultilineOption);
    const QString section = manualSection(readFile(TD_CLI_MANUAL), QStringLiteral("EXIT STATUS"));
    for (auto m = entry.globalMatch(section); m.hasNext();) {
        const QRegularExpressionMatch status = m.next();
        pageStatuses.insert(status.captured(1), asRead(status.captured(2)));
    }
    // The maps are ordered by key, so the order in which each text lists the statuses does not
    // matter; the numbers and their meanings do.
    EXPECT_EQ(pageStatuses, readmeStatuses);
}

// What bash offers after the words typed so far (the last one being
// completed), with the completion loaded as bash-completion loads it.
QString completed(const QStringList &typed)
{
    QString words = QStringLiteral("taskdialog");
    // The quotes keep an empty word as a word, which stands for a cursor after a space, and stop
    // bash from expanding the others. A word must not have a single quote in it, as that would end
    // the quoting.
    for (const QString &word : typed)
        words += QStringLiteral(" '%1'").arg(word);
    // Sets by hand what bash sets for a completion function. Word 0 is the command, so the index
    // of the last word equals the number typed: "--icon q" gives three words and index 2. The
    // function gets the command, the current word and the one before. Sorting makes the result
    // independent of the order of the offers.
    const QString script
        = QStringLiteral("source /usr/share/bash-completion/bash_completion\n"
                         "source \"$1\"\n"
                         "COMP_WORDS=(%1)\n"
                         "COMP_CWORD=%2\n"
                         "COMP_LINE=\"${COMP_WORDS[*]}\"\n"
                         "COMP_POINT=${#COMP_LINE}\n"
                         "_taskdialog taskdialog \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"\n"
                         "printf '%s\\n' \"${COMPREPLY[@]}\" | sort | tr '\\n' ' '\n")
              .arg(words)
              .arg(typed.size());
    // After -c and the script, bash takes the next argument as $0 and the one after it as $1, the
    // completion file that the script loads.
    const Output output = run(QStringLiteral("bash"),
        { QStringLiteral("-c"), script, QStringLiteral("bash"), QStringLiteral(TD_CLI_COMPLETION) });
    // With nothing offered, printf still writes an empty line, which trimming reduces to an empty
    // string. The text for a timeout matches no expected list, so the failure says what happened.
    return output.finished ? output.out.trimmed() : QStringLiteral("(bash did not finish)");
}

TEST(Completion, OffersEveryOptionAndTheValuesTheHelpNames)
{
    if (!QFile::exists(QStringLiteral("/usr/share/bash-completion/bash_completion")))
        GTEST_SKIP() << "bash-completion is not installed";
    const Output help = run(QStringLiteral(TD_CLI_PROGRAM), { QStringLiteral("--help") });
    ASSERT_TRUE(help.finished);
    // A single dash is the start of each option's name, so the answer should hold them all. It is
    // split into whole names, as a search in the joined text would find --icon inside a longer
    // name.
    const QStringList offered = completed({ QStringLiteral("-") }).split(QLatin1Char(' '));
    for (const QString &option : listedOptions(help.out))
        EXPECT_TRUE(offered.contains(option)) << option.toStdString();

    // Each expected text is the complete sorted answer, so an offer too many fails as well as one
    // too few: "yes" must bring "yestoall" along and nothing else.
    const std::pair<QStringList, const char *> cases[] = {
        { { QStringLiteral("--ic") }, "--icon" },
        { { QStringLiteral("--icon"), QStringLiteral("q") }, "question" },
        // "named as for --icon"
        { { QStringLiteral("--footer-icon"), QStringLiteral("sh") }, "shield" },
        { { QStringLiteral("--button"), QStringLiteral("yes") }, "yes yestoall" },
        { { QStringLiteral("--color-scheme"), QStringLiteral("high") }, "high-contrast high-contrast-inverse" },
        { { QStringLiteral("--print"), QStringLiteral("b") }, "button button-name" },
        // Free text: nothing to offer, not even file names.
        { { QStringLiteral("--title"), QString() }, "" },
    };
    for (const auto &[typed, expected] : cases)
        EXPECT_EQ(completed(typed).toStdString(), expected) << typed.join(QLatin1Char(' ')).toStdString();
}

} // namespace

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The taskdialog command, run as a script runs it: the answer it prints and
// its exit status, the progress pipe, screenshots, and bad input.
#include "support/fifowatch.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A debug build with sanitizers starts slowly; this is only the deadline.
constexpr int FinishMs = 60000;

// How one run of the command ended, filled in by runCommand. The defaults are what a command that
// could not be started leaves.
struct Outcome {
    // True only when the program ended by itself within the deadline and did not crash. The tests
    // assert this first, because the status means nothing otherwise.
    bool finished = false;
    int status = -1;
    // Kept as raw bytes, so that a test can compare the answer to the byte, line end included.
    QByteArray out;
    QString err;
};

// What a run gets besides its arguments. Tests fill it by position, as in { "30\n", "2", false }
// for input, answer and closeInput, so the order of the members matters.
struct RunSetup {
    QByteArray input;
    // The test hook's actions, run once the dialog is up.
    QString answer;
    // Whether standard input ends after input (a producer that is still running keeps it open).
    bool closeInput = true;
    // Takes the display variables away; entries in variables are applied later and can put one
    // back, which is how a test points the command at a display of its own choice.
    bool noDisplay = false;
    // Variables set after the above; an empty value removes one.
    std::vector<std::pair<const char *, QString>> variables = {};
    // Runs in the child just before the program starts, its standard
    // descriptors already set up; async-signal-safe calls only.
    std::function<void()> inChild = {};
};

// Starts from the environment of the test itself and changes it in a fixed order: display, test
// hook, language, then the caller's variables, which therefore win over the rest.
QProcessEnvironment commandEnvironment(const RunSetup &setup)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (setup.noDisplay) {
        // QT_QPA_PLATFORM goes too: a test run that is itself offscreen would otherwise hand its
        // platform on, and the command would find a display after all.
        for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            env.remove(QString::fromLatin1(name));
    } else {
        // Dialogs of the ordinary tests come up on Qt's offscreen platform, so no screen is needed
        // and none of the user's is disturbed.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    // A value inherited from the caller's shell would otherwise answer dialogs that a test leaves
    // unanswered on purpose.
    env.remove(QStringLiteral("TASKDIALOG_TEST_ANSWER"));
    // The messages the tests read are the English ones unless a test asks for a language.
    env.remove(QStringLiteral("LANGUAGE"));
    if (!setup.answer.isEmpty())
        env.insert(QStringLiteral("TASKDIALOG_TEST_ANSWER"), setup.answer);
    // Last, so that a test can set again what was removed above, as the language test does with
    // LANGUAGE.
    for (const auto &[name, value] : setup.variables) {
        if (value.isEmpty())
            env.remove(QString::fromLatin1(name));
        else
            env.insert(QString::fromLatin1(name), value);
    }
    return env;
}

// Runs the command to its end and gathers what it left. It does not fail the test itself: callers
// look at finished, then at the status and the two outputs.
Outcome runCommand(const QStringList &arguments, const RunSetup &setup = {})
{
    const QString program = QStringLiteral(TD_CLI_PROGRAM);
    QProcess process;
    process.setProcessEnvironment(commandEnvironment(setup));
    // Must be set before start, since it runs in the child between fork and exec.
    if (setup.inChild)
        process.setChildProcessModifier(setup.inChild);
    process.start(program, arguments);
    Outcome run;
    // With no process there is nothing to read; the defaults, finished false and status -1, go
    // back to the caller.
    if (!process.waitForStarted(FinishMs))
        return run;
    // The data is only queued here and goes out while the process is waited for. Closing the
    // channel takes effect after the queued data, so the command reads the input and then its end.
    process.write(setup.input);
    if (setup.closeInput)
        process.closeWriteChannel();
    // The exit status is looked at only after the wait succeeded. A crash and a missed deadline
    // both give false, and only a process that is still running needs the kill below.
    run.finished = process.waitForFinished(FinishMs) && process.exitStatus() == QProcess::NormalExit;
    if (!run.finished)
        process.kill();
    // After a kill this waits until the process is really gone, so that its last output is
    // complete; for one that ended already it returns at once.
    process.waitForFinished(FinishMs);
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Gives each test a temporary folder of its own, removed with its files afterwards, so that tests
// may use the same file names.
class CommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both are conditions of the tests, not results. A fatal failure in SetUp keeps the test
        // body from running, so a missing program gives one clear message and not a failure for
        // each row.
        ASSERT_TRUE(QFileInfo::exists(QStringLiteral(TD_CLI_PROGRAM))) << "build the command first";
        ASSERT_TRUE(dir.isValid());
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

// One dialog and the answer expected of it. Whether printed holds the final line end depends on
// the test: the first one adds it, the test of --print writes it out.
struct AnswerCase {
    const char *name;
    QStringList arguments;
    // Actions for the test hook: a number for a button, "press=" or "link=" to choose one in the
    // dialog, words such as "verify" and "radio=201" ahead of it.
    QString answer;
    QByteArray input;
    const char *printed;
    // 0 for a button chosen, 1 for a cancel and for the No of a --yes-no question.
    int status;
};

// Walks the whole way from options or JSON to the printed line. Custom buttons are numbered from
// 100 and radio buttons from 200 in the order given, so "&Discard", the second custom button, is
// 101 and radio button B is 201. A dialog that shows no radio buttons prints 0 for them.
TEST_F(CommandTest, PrintsTheAnswerAndItsStatus)
{
    const AnswerCase cases[] = {
        { "yes of a yes/no question", { "--instruction", "Replace the file?", "--button", "yes", "--button", "no" },
            "6", {}, R"({"button": 6, "buttonName": "yes", "radio": 0, "verified": false})", 0 },
        { "no of a yes/no question", { "--instruction", "Replace the file?", "--button", "yes", "--button", "no" }, "7",
            {}, R"({"button": 7, "buttonName": "no", "radio": 0, "verified": false})", 0 },
        { "a custom push button by its caption",
            { "--instruction", "Keep?", "--custom", "Keep", "--custom", "&Discard" }, "101", {},
            R"({"button": 101, "buttonName": "&Discard", "radio": 0, "verified": false})", 0 },
        { "a command link with a note, a radio button and the check box",
            { "--instruction", "Pick", "--custom", "First\\nits note", "--custom", "Second\\nanother note",
                "--command-links", "--radio", "A", "--radio", "B", "--verify", "Don't ask again" },
            "verify radio=201 101", {}, R"({"button": 101, "buttonName": "Second", "radio": 201, "verified": true})",
            0 },
        { "OK of a dialog without buttons, the default radio button kept",
            { "--instruction", "Done", "--radio", "A", "--radio", "B", "--default-radio", "201" }, "1", {},
            R"({"button": 1, "buttonName": "ok", "radio": 201, "verified": false})", 0 },
        { "Cancel is a cancel", { "--instruction", "Go on?", "--button", "ok", "--button", "cancel" }, "2", {},
            R"({"button": 2, "buttonName": "cancel", "radio": 0, "verified": false})", 1 },
        { "the window closed is a cancel", { "--instruction", "Go on?", "--button", "ok", "--allow-escape" }, "close",
            {}, R"({"button": 2, "buttonName": "cancel", "radio": 0, "verified": false})", 1 },
        { "a doubled backslash before n stays in a push button's caption, as shown",
            { "--instruction", "Which?", "--custom", R"(a\\nb)" }, "100", {},
            R"({"button": 100, "buttonName": "a\\\\nb", "radio": 0, "verified": false})", 0 },
        { "a command link named by its title up to the note, a doubled backslash kept",
            { "--instruction", "Which?", "--command-links", "--custom", R"(Save\\nas\nthe note)" }, "100", {},
            R"({"button": 100, "buttonName": "Save\\\\nas", "radio": 0, "verified": false})", 0 },
        { "help and all yes share a number; the one asked for names it",
            { "--instruction", "All?", "--button", "yestoall", "--button", "no" }, "10", {},
            R"({"button": 10, "buttonName": "yestoall", "radio": 0, "verified": false})", 0 },
        // The row stands from the right: Help, then All Yes.
        { "help pressed beside all yes is named help",
            { "--instruction", "All?", "--button", "yestoall", "--button", "help" }, "press=Button1", {},
            R"({"button": 10, "buttonName": "help", "radio": 0, "verified": false})", 0 },
        { "all yes pressed beside help is named all yes",
            { "--instruction", "All?", "--button", "help", "--button", "yestoall" }, "press=Button2", {},
            R"({"button": 10, "buttonName": "yestoall", "radio": 0, "verified": false})", 0 },
        // The links stand from the top: All Yes, then Help.
        { "help's command link beside all yes is named help",
            { "--instruction", "All?", "--command-links", "--button", "yestoall", "--button", "help" }, "link=2", {},
            R"({"button": 10, "buttonName": "help", "radio": 0, "verified": false})", 0 },
        { "all yes's command link beside help is named all yes",
            { "--instruction", "All?", "--command-links", "--button", "yestoall", "--button", "help", "--custom",
                "Later" },
            "link=1", {}, R"({"button": 10, "buttonName": "yestoall", "radio": 0, "verified": false})", 0 },
        { "a classic box shows no radio buttons: radio 0",
            { "--instruction", "Pick", "--old-style", "--radio", "A", "--radio", "B" }, "press=OK", {},
            R"({"button": 1, "buttonName": "ok", "radio": 0, "verified": false})", 0 },
        { "a classic box without radio buttons: radio 0", { "--instruction", "Go on?", "--old-style" }, "press=OK", {},
            R"({"button": 1, "buttonName": "ok", "radio": 0, "verified": false})", 0 },
        { "a classic question closed is a cancel", { "--instruction", "Go on?", "--old-style", "--yes-no" }, "close",
            {}, R"({"button": 2, "buttonName": "cancel", "radio": 0, "verified": false})", 1 },
        { "Escape in a classic question is a cancel", { "--instruction", "Go on?", "--old-style", "--yes-no" },
            "escape", {}, R"({"button": 2, "buttonName": "cancel", "radio": 0, "verified": false})", 1 },
        { "No of a classic question", { "--instruction", "Go on?", "--old-style", "--yes-no" }, "press=No", {},
            R"({"button": 7, "buttonName": "no", "radio": 0, "verified": false})", 1 },
        { "a JSON description on standard input", { "--json", "-" }, "4",
            R"({"instruction": "Try again?", "icon": "error", "button": ["retry", "cancel"], "default-button": "retry"})",
            R"({"button": 4, "buttonName": "retry", "radio": 0, "verified": false})", 0 },
        { "options beside JSON add to it", { "--json", "-", "--radio", "C", "--verify", "Remember" },
            "verify radio=202 100",
            R"({"instruction": "Which?", "radio": ["A", "B"], "custom": "Go", "command-links": false})",
            R"({"button": 100, "buttonName": "Go", "radio": 202, "verified": true})", 0 },
    };
    for (const AnswerCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Mind the order: RunSetup takes the input first and the hook's answer second, AnswerCase
        // holds them the other way round.
        const Outcome run = runCommand(c.arguments, { c.input, c.answer });
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        // The whole output is compared, so an extra line or a missing line end fails too.
        EXPECT_EQ(run.out, QByteArray(c.printed) + '\n') << run.err.toStdString();
        EXPECT_EQ(run.status, c.status);
    }
}

// Scripts branch on the status: the chosen button's number, or Yes from No.
TEST_F(CommandTest, ExitStatusTellsTheButton)
{
    const QStringList yesNo { "--instruction", "Replace the file?", "--button", "yes", "--button", "no" };
    // The copy is extended, not the shared list, so that the rows after it start from the plain
    // question again.
    const QStringList byButton = QStringList(yesNo) << "--exit-status"
                                                    << "button";
    // The rows hold both ways to choose the status. With "button" it is the button's number, so
    // even a cancel gives 2; otherwise 0 and 1 tell a choice from a cancel or, with --yes-no, Yes
    // from No.
    const struct {
        const char *name;
        QStringList arguments;
        QByteArray input;
        QString answer;
        int status;
        // Just the start of the printed line: this test is about the status, and the full line is
        // compared elsewhere.
        const char *printed;
    } cases[] = {
        { "yes by its number", byButton, {}, "6", 6, R"({"button": 6, "buttonName": "yes")" },
        { "no by its number", byButton, {}, "7", 7, R"({"button": 7, "buttonName": "no")" },
        { "the default mode named",
            QStringList(yesNo) << "--exit-status"
                               << "chosen",
            {}, "7", 0, R"({"button": 7)" },
        { "a custom button by its number",
            { "--instruction", "Keep?", "--custom", "Keep", "--custom", "Discard", "--exit-status", "button" }, {},
            "101", 101, R"({"button": 101, "buttonName": "Discard")" },
        { "cancel by its number", { "--button", "ok", "--button", "cancel", "--exit-status", "button" }, {}, "2", 2,
            R"({"button": 2)" },
        { "--yes-no: yes is 0", { "--instruction", "Go?", "--yes-no" }, {}, "6", 0,
            R"({"button": 6, "buttonName": "yes")" },
        { "--yes-no: no is 1", { "--instruction", "Go?", "--yes-no" }, {}, "7", 1,
            R"({"button": 7, "buttonName": "no")" },
        { "--yes-no with --exit-status button", { "--yes-no", "--exit-status", "button" }, {}, "7", 7,
            R"({"button": 7)" },
        { "--yes-no: Escape answers no", { "--instruction", "Go?", "--yes-no" }, {}, "escape", 1,
            R"({"button": 2, "buttonName": "cancel")" },
        { "--yes-no: the close box answers no", { "--instruction", "Go?", "--yes-no" }, {}, "close", 1,
            R"({"button": 2, "buttonName": "cancel")" },
        { "--yes-no from JSON: Escape answers no", { "--json", "-" }, R"({"instruction": "Go?", "yes-no": true})",
            "escape", 1, R"({"button": 2, "buttonName": "cancel")" },
        { "both from JSON", { "--json", "-" }, R"({"yes-no": true, "exit-status": "button"})", "6", 6,
            R"({"button": 6)" },
        { "--yes-no from JSON", { "--json", "-" }, R"({"yes-no": true})", "7", 1, R"({"button": 7)" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = runCommand(c.arguments, { c.input, c.answer });
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith(c.printed)) << run.out.toStdString();
    }

    // 151 custom buttons end at 250, the last status a button may have; one
    // more has none. Without a display the command gets as far as looking
    // for one (3) when the arguments are good.
    QStringList most { "--exit-status", "button" };
    // Numbers run from 100, so i = 0 becomes button 100 and i = 150 becomes button 250.
    for (int i = 0; i < 151; ++i)
        most << "--custom" << QStringLiteral("b%1").arg(i);
    RunSetup setup;
    setup.noDisplay = true;
    const Outcome last = runCommand(most, setup);
    ASSERT_TRUE(last.finished) << last.err.toStdString();
    // 3 means the arguments passed and only the display was missing. No dialog with 151 buttons
    // has to be built for that.
    EXPECT_EQ(last.status, 3) << last.err.toStdString();
    const Outcome tooMany = runCommand(QStringList(most) << "--custom"
                                                         << "b151",
        setup);
    // The added button would be 251. The refusal comes as 2 although there is no display, which
    // shows that the count is checked before a display is looked for.
    ASSERT_TRUE(tooMany.finished);
    EXPECT_EQ(tooMany.status, 2);
    EXPECT_TRUE(tooMany.err.contains(QLatin1String("--exit-status"))) << tooMany.err.toStdString();
}

// No row but the last gives the hook an answer, so the dialog can end only by its own timer. The
// exit status 5 then replaces both the ordinary 0 and the number that --exit-status button would
// give.
TEST_F(CommandTest, TimeoutPressesTheDefaultButtonAndExitsWith5)
{
    // The default is the second button on purpose: a timeout that simply pressed the first would
    // print 6 instead of 7.
    const QStringList question { "--instruction", "Replace the file?", "--button", "yes", "--button", "no",
        "--default-button", "no" };
    const struct {
        const char *name;
        QStringList arguments;
        QByteArray input;
        QString answer;
        // 5 for a timeout in whatever mode, 0 for the row that is answered in time.
        int status;
        const char *printed;
    } cases[] = {
        { "the default button, marked as a timeout",
            QStringList(question) << "--timeout"
                                  << "1",
            {}, {}, 5,
            R"({"button": 7, "buttonName": "no", "radio": 0, "verified": false, "timeout": true})"
            "\n" },
        { "whatever the exit status mode",
            QStringList(question) << "--timeout"
                                  << "1"
                                  << "--exit-status"
                                  << "button",
            {}, {}, 5,
            R"({"button": 7, "buttonName": "no", "radio": 0, "verified": false, "timeout": true})"
            "\n" },
        { "printed alone",
            QStringList(question) << "--timeout"
                                  << "1"
                                  << "--print"
                                  << "timeout"
                                  << "--print"
                                  << "button",
            {}, {}, 5, "true\n7\n" },
        { "from JSON",
            QStringList(question) << "--json"
                                  << "-",
            R"({"timeout": 1})", {}, 5,
            R"({"button": 7, "buttonName": "no", "radio": 0, "verified": false, "timeout": true})"
            "\n" },
        { "a classic box, by its own default button",
            { "--old-style", "--instruction", "Replace the file?", "--button", "yes", "--button", "no", "--timeout",
                "1" },
            {}, {}, 5,
            R"({"button": 6, "buttonName": "yes", "radio": 0, "verified": false, "timeout": true})"
            "\n" },
        { "an answer in time is no timeout",
            QStringList(question) << "--timeout"
                                  << "60"
                                  << "--print"
                                  << "timeout",
            {}, "6", 0, "false\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = runCommand(c.arguments, { c.input, c.answer });
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        // Compared whole, since the "timeout" field at the end of the line is what matters here;
        // it is absent from the answers of dialogs run without --timeout.
        EXPECT_EQ(run.out.toStdString(), c.printed);
    }
}

TEST_F(CommandTest, PrintGivesTheValuesAskedForOneALine)
{
    // Two command links, two radio buttons and a check box, so that each field that can be printed
    // has a value to choose. "Keep both" has a space, which must come out unquoted.
    const QStringList pick { "--instruction", "Pick", "--custom", "First\\nits note", "--custom", "Keep both",
        "--command-links", "--radio", "A", "--radio", "B", "--verify", "Don't ask again" };
    // The expected texts hold their line ends, one after each field. Fields come in the order of
    // the options, a repeated one twice, and a cancelled dialog prints its values too while its
    // status is still 1.
    const AnswerCase cases[] = {
        { "the button's number", QStringList { "--print", "button", "--button", "yes", "--button", "no" }, "6", {},
            "6\n", 0 },
        { "a cancel still prints, with its status", QStringList { "--print", "button-name", "--button", "cancel" }, "2",
            {}, "cancel\n", 1 },
        { "a name with a space, then the radio button and the check box",
            QStringList { "--print", "button-name", "--print", "radio", "--print", "verified" } << pick,
            "verify radio=201 101", {}, "Keep both\n201\ntrue\n", 0 },
        { "in the order asked, a field twice",
            QStringList { "--print", "verified", "--print", "button" } << pick << "--print"
                                                                       << "button",
            "100", {}, "false\n100\n100\n", 0 },
    };
    for (const AnswerCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = runCommand(c.arguments, { c.input, c.answer });
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), c.printed) << run.err.toStdString();
        EXPECT_EQ(run.status, c.status);
    }
}

// Ties the help to the program: the sample answer is cut out of the help text, the dialog it
// describes is run, and both must agree. A change of the answer's format therefore has to change
// the help as well.
TEST_F(CommandTest, HelpShowsTheAnswerAsTheCommandPrintsIt)
{
    RunSetup setup;
    setup.noDisplay = true;
    const Outcome help = runCommand({ "--help" }, setup);
    ASSERT_TRUE(help.finished);
    QString shown;
    // The sample is recognised by how an answer starts; trimming takes off the indentation of the
    // help text. Should several lines match, the last one counts.
    for (const QString &line : QString::fromLocal8Bit(help.out).split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(QLatin1String("{\"button\"")))
            shown = line.trimmed();
    // Without this check a help text that lost its sample would show up below as a puzzling
    // difference from an empty string.
    ASSERT_FALSE(shown.isEmpty()) << "no answer in the help";

    // The dialog that gives the help's example answer.
    const Outcome run
        = runCommand({ "--instruction", "Pick", "--custom", "First\\nits note", "--custom", "Second\\nanother note",
                         "--command-links", "--radio", "A", "--radio", "B", "--verify", "Don't ask again" },
            { {}, "verify radio=201 101" });
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    // The command ends its answer with a line feed, which the trimmed line from the help lacks.
    EXPECT_EQ(run.out.toStdString(), shown.toStdString() + '\n');
}

// The input ends after the last value, and the hook gets no answer, so the dialog has to close by
// itself. What counts is the last value: 250 on the way is held at 100 and the dialog goes on,
// while 180 as the last line closes it like 100 does.
TEST_F(CommandTest, ProgressFromStandardInputEndingAt100ClosesWithOk)
{
    struct Case {
        const char *name;
        QByteArray input;
    };
    // The last row sits exactly on the limit of a line: 4094 blanks and "50" make 4096 bytes, as
    // do 4093 blanks and "100". The CR LF after them must not count, or both lines would be
    // refused.
    const Case cases[] = {
        { "counting up", "0\n25\n50\n75\n100\n" },
        { "out of range values clamped, the last without a line end", "-20\n 40 \n\n250\n100" },
        { "above 100 at the end counts as 100", "10\n180\n" },
        { "lines of 4096 bytes with CR LF line ends",
            QByteArray(4094, ' ') + "50\r\n" + QByteArray(4093, ' ') + "100\r\n" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // With --strict-input one refused line ends the command with 2, so the status 0 below also
        // shows that blanks around a number, empty lines and out of range values are all accepted.
        const Outcome run
            = runCommand({ "--progress", "--strict-input", "--instruction", "Copying" }, { c.input, QString() });
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.out,
            QByteArray(R"({"button": 1, "buttonName": "ok", "radio": 0, "verified": false})"
                       "\n"));
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
    }
}

TEST_F(CommandTest, ProgressCancelledWhileTheProducerRuns)
{
    // The input stays open: only Cancel can end the dialog.
    const Outcome run = runCommand({ "--progress", "--instruction", "Copying" }, { "30\n", "2", false });
    // A command that waited for the end of its input before closing would miss the deadline and
    // fail here.
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(run.out,
        QByteArray(R"({"button": 2, "buttonName": "cancel", "radio": 0, "verified": false})"
                   "\n"));
    EXPECT_EQ(run.status, 1);
}

TEST_F(CommandTest, ProgressInputThatEndsBelow100LeavesTheDialogToTheUser)
{
    // The hook answers only after the input has ended; a dialog that had
    // closed by itself would print OK instead.
    const Outcome run
        = runCommand({ "--progress", "--button", "cancel", "--instruction", "Copying" }, { "40\n", "after-input 2" });
    // The value 40 has been read and the input is at its end by now, so what is tested is that the
    // dialog is still there for button 2 to be pressed.
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(run.out,
        QByteArray(R"({"button": 2, "buttonName": "cancel", "radio": 0, "verified": false})"
                   "\n"));
    EXPECT_EQ(run.status, 1);
}

// A refused call: what the command is given and a piece of the message expected. The tests that
// use it expect status 2 and nothing on standard output, so that a script does not take an error
// for an answer.
struct BadInput {
    const char *name;
    QStringList arguments;
    QByteArray input;
    // What the message must name.
    const char *named;
};

// What a script writes to the progress input shows in the dialog: "#" lines
// replace the content, "pulsate" makes the bar busy and a number ends that;
// a bad line is named on standard error and skipped.
TEST_F(CommandTest, ProgressInputDrivesTheTextAndTheBar)
{
    // The content "Starting" is there to be replaced; the rows look for its absence to see that a
    // text line took its place and was not added to it.
    const QStringList copying { "--progress", "--instruction", "Copying", "--content", "Starting" };
    // In most rows the hook waits for the end of the input, has the state of the dialog written to
    // standard error, and then cancels. The expected status is therefore 1, and the texts are
    // searched for in the error output.
    const struct {
        const char *name;
        QStringList arguments;
        QByteArray input;
        QString answer;
        int status;
        // Pieces that must be in the error output. "bar: 0 100 40" is the bar at 40 in its range
        // from 0 to 100; an empty range, "bar: 0 0", is how a Qt progress bar shows that it is
        // busy.
        std::vector<const char *> said;
        // Pieces that must not be there, such as a content that a later line has replaced.
        std::vector<const char *> unsaid;
    } cases[] = {
        { "a text line replaces the content", copying, "10\n# Copying b.txt\n40\n", "after-input show 2", 1,
            { "Copying b.txt", "bar: 0 100 40" }, { "Starting" } },
        { "the last text line stays", copying, "# a.txt\n# b.txt\n", "after-input show 2", 1, { "b.txt" },
            { "a.txt", "Starting" } },
        { "a text line without a content of its own", { "--progress", "--instruction", "Copying" },
            "# Copying c.txt\n30\n", "after-input show 2", 1, { "Copying c.txt", "bar: 0 100 30" }, {} },
        { "pulsate makes the bar busy", copying, "20\npulsate\n", "after-input show 2", 1, { "bar: 0 0" }, {} },
        { "--pulsate from the start", QStringList(copying) << "--pulsate", "# waiting\n", "after-input show 2", 1,
            { "bar: 0 0", "waiting" }, {} },
        { "a number ends the busy bar", QStringList(copying) << "--pulsate", "pulsate\n50\n", "after-input show 2", 1,
            { "bar: 0 100 50" }, {} },
        { "a bad line is named and skipped", copying, "10\n20%\n60\n", "after-input show 2", 1,
            { "'20%' on standard input is not a number (line 2); the line is skipped", "bar: 0 100 60" }, {} },
        { "--auto-close closes with OK at an end below 100", QStringList(copying) << "--auto-close", "40\n", {}, 0, {},
            {} },
        { "--no-cancel: no Cancel to press, OK once the input ended", QStringList(copying) << "--no-cancel", "40\n",
            "after-input 2 1", 0, {}, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = runCommand(c.arguments, { c.input, c.answer });
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        for (const char *text : c.said)
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(text))) << text << " not in " << run.err.toStdString();
        for (const char *text : c.unsaid)
            EXPECT_FALSE(run.err.contains(QString::fromUtf8(text))) << text << " in " << run.err.toStdString();
        // These rows end without a cancel, one through --auto-close and one because button 2 does
        // not exist under --no-cancel and the hook goes on to 1. Both must print OK.
        if (c.status == 0) {
            EXPECT_TRUE(run.out.startsWith(R"({"button": 1, "buttonName": "ok")")) << run.out.toStdString();
        }
    }

    // --auto-close does not wait for a producer that is still running once it reached 100.
    const Outcome reached
        = runCommand(QStringList(copying) << "--auto-close", { "50\n# almost\n100\n", QString(), false });
    // The input was left open, so a dialog that waited for its end would still be up at the
    // deadline and finished would be false.
    ASSERT_TRUE(reached.finished) << reached.err.toStdString();
    EXPECT_EQ(reached.status, 0) << reached.err.toStdString();

    // The description comes from a file because standard input carries the progress here; the two
    // cannot share it.
    QFile json(path("progress.json"));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(R"({"progress": true, "pulsate": true, "auto-close": true, "no-cancel": true, "strict-input": true})");
    json.close();
    const Outcome fromJson = runCommand({ "--json", json.fileName() }, { "40\nbad\n", QString() });
    ASSERT_TRUE(fromJson.finished) << fromJson.err.toStdString();
    // The 2 comes from "strict-input" in the file: "bad" would otherwise be skipped with a
    // warning, and "auto-close" would end the dialog with 0.
    EXPECT_EQ(fromJson.status, 2) << fromJson.err.toStdString();
    EXPECT_TRUE(fromJson.err.contains(QLatin1String("'bad'"))) << fromJson.err.toStdString();
}

// --width sets the window's outer width: the texts wrap in it, a button row
// that needs more widens it, and the screen (the offscreen platform's, 800
// pixels wide) caps it.
TEST_F(CommandTest, WidthSetsTheWindowsWidth)
{
    // Long enough that its line count differs clearly between windows 300 and 700 pixels wide,
    // without counting on a particular font.
    const QString words = QStringLiteral("A content long enough to wrap onto several lines in a narrow window, "
                                         "and onto fewer lines in a wide one, whatever the font.");
    // Four arguments, a number the loop below relies on to tell the rows that add nothing but a
    // width.
    const QStringList text { "--instruction", "Copy the files?", "--content", words };
    const QStringList four { "--button", "yes", "--button", "no", "--button", "all", "--button", "cancel" };
    // "show" has the hook write the window's size to standard error; the number after it then
    // closes the dialog with a button the row really has, such as 7 where the buttons are yes and
    // no.
    const struct {
        const char *name;
        QStringList arguments;
        QByteArray input;
        QString answer;
        int width; // 0: wider than asked for, as the layout needs
    } cases[] = {
        { "a narrow window", text + QStringList { "--width", "300" }, {}, "show 1", 300 },
        { "a wide window", text + QStringList { "--width", "700" }, {}, "show 1", 700 },
        { "four buttons that fit keep the width asked for", text + QStringList { "--width", "380" } + four, {},
            "show 2", 380 },
        { "from JSON", { "--json", "-" }, R"({"instruction": "x", "width": 450})", "show 1", 450 },
        { "beyond the screen", text + QStringList { "--width", "5000" }, {}, "show 1", 800 },
        { "narrower than the buttons", { "--instruction", "x", "--width", "60", "--button", "yes", "--button", "no" },
            {}, "show 7", 0 },
        { "a tiny window of command links",
            { "--instruction", "x", "--width", "1", "--command-links", "--custom", "Go on" }, {}, "show 100", 0 },
    };
    // Heights by the width the window really got, so the row that asks for 5000 is filed under
    // 800.
    std::map<int, int> heights;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = runCommand(c.arguments, { c.input, c.answer });
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        // The words of a report by the undefined behaviour sanitizer. Very small widths are where
        // the layout's arithmetic might go out of range, and such a report need not change the
        // exit status.
        EXPECT_FALSE(run.err.contains(QStringLiteral("runtime error"))) << run.err.toStdString();
        // Reads width and height from a line like "window: 300 214". The screen may cap the width
        // and the buttons may raise it, so the size is taken from the dialog and not from the
        // option.
        const QRegularExpressionMatch window
            = QRegularExpression(QStringLiteral("window: (\\d+) (\\d+)")).match(run.err);
        ASSERT_TRUE(window.hasMatch()) << run.err.toStdString();
        const int width = window.captured(1).toInt();
        // Rows without an exact width have the value of --width at index 3, 60 or 1 here, and must
        // come out wider than that.
        if (c.width > 0)
            EXPECT_EQ(width, c.width);
        else
            EXPECT_GT(width, c.arguments.at(3).toInt());
        // Six arguments mean the text plus --width and its value. Rows with buttons are left out,
        // since a button row would add to the height.
        if (c.arguments.size() == text.size() + 2)
            heights[width] = window.captured(2).toInt();
    }
    // The text wraps in the width: the wide window needs fewer lines.
    ASSERT_EQ(heights.count(300), 1u);
    // Both entries are checked first: operator[] would add a missing one as 0, and a height of 0
    // for the wide window would let the comparison below pass.
    ASSERT_EQ(heights.count(700), 1u);
    EXPECT_GT(heights[300], heights[700]);

    // Without --width the texts and the buttons choose the width, as before:
    // four buttons ask for the wide window.
    const Outcome chosen = runCommand(text + four, { {}, "show 2" });
    // The same text and buttons as in the 380 pixel row, which shows that the four buttons would
    // fit in less and that 530 is the dialog's own choice.
    ASSERT_TRUE(chosen.finished);
    EXPECT_TRUE(chosen.err.contains(QStringLiteral("window: 530 "))) << chosen.err.toStdString();
}

// A "#" line lays the dialog out again around the new text: a text that needs
// more lines makes the window taller, a short one brings it back, and a link
// in it is shown as a link, as in --content.
TEST_F(CommandTest, ProgressTextLinesLayTheDialogOutAgain)
{
    // The same start for each row, so that differences in height come from the text lines alone.
    const QStringList copying { "--progress", "--instruction", "Copying", "--content", "Starting" };
    const QByteArray longText = "# Copying a file whose name is long enough to need several lines of the dialog: "
                                "the-quarterly-report-of-the-northern-region-with-all-its-appendices.pdf\n";
    // The third row is the second followed by the first. It must end like the first, which a
    // layout that can only grow would not manage.
    const struct {
        const char *name;
        QByteArray input;
    } cases[] = {
        { "a short line", "# Copying a.txt\n" },
        { "a long line", longText },
        { "a long line, then a short one", longText + "# Copying a.txt\n" },
        { "a line with a link",
            R"(# Copying <a href="https://example.org/">a.txt</a>)"
            "\n" },
    };
    // Both maps are keyed by the row's name, for the comparisons between rows after the loop.
    std::map<std::string, QString> shown;
    std::map<std::string, int> heights;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Waiting for the end of the input makes sure that the size is taken after the last text
        // line was laid out, not somewhere between two of them.
        const Outcome run = runCommand(copying, { c.input, "after-input show 2" });
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        const QRegularExpressionMatch window = QRegularExpression(QStringLiteral("window: \\d+ (\\d+)")).match(run.err);
        ASSERT_TRUE(window.hasMatch()) << run.err.toStdString();
        heights[c.name] = window.captured(1).toInt();
        shown[c.name] = run.err;
    }
    EXPECT_GT(heights["a long line"], heights["a short line"]);
    // Equal, not merely smaller: nothing of the taller layout may remain.
    EXPECT_EQ(heights["a long line, then a short one"], heights["a short line"]);
    // The text as shown, with the instruction, an empty line and the content. The link appears as
    // "a.txt" without its tag, so the line was read as markup and not as plain characters.
    EXPECT_TRUE(shown["a line with a link"].contains(QStringLiteral("text: Copying\n\nCopying a.txt\n")))
        << shown["a line with a link"].toStdString();
}

// Where no session bus address is set and no bus is at its usual place, the
// command does not have the D-Bus library launch one (by running
// dbus-launch, here a stand-in that leaves a mark) and wait for it.
TEST_F(CommandTest, NoSessionBusIsLaunchedForTheDialog)
{
    // Holds the script that takes the place of dbus-launch; the folder goes first in the search
    // path below.
    const QString bin = path("bin");
    const QString runtime = path("runtime");
    ASSERT_TRUE(QDir().mkpath(bin));
    // Left empty: with XDG_RUNTIME_DIR pointing here, no bus socket is found at the usual place
    // either.
    ASSERT_TRUE(QDir().mkpath(runtime));
    const QString mark = path("launched");
    QFile launcher(bin + QStringLiteral("/dbus-launch"));
    ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
    // Leaves the mark and then fails, so even if it is run no bus comes up and the mark alone
    // tells what happened.
    launcher.write(QStringLiteral("#!/bin/sh\ntouch '%1'\nexit 1\n").arg(mark).toUtf8());
    launcher.close();
    // Without the execute permission the search would pass over the script, the mark could not
    // appear, and the test would pass without having tested anything.
    ASSERT_TRUE(launcher.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // The old path is kept behind the new folder, because the script itself needs touch from it.
    const QString searchPath = bin + QLatin1Char(':') + qEnvironmentVariable("PATH");
    // The library launches a bus only for an X display, which need not be there.
    RunSetup setup { {}, QStringLiteral("1") };
    // The empty value removes the bus address, so that the session bus of whoever runs the tests
    // is not found.
    setup.variables = { { "DBUS_SESSION_BUS_ADDRESS", {} }, { "XDG_RUNTIME_DIR", runtime },
        { "DISPLAY", QStringLiteral(":97") }, { "PATH", searchPath } };
    const Outcome run = runCommand({ "--instruction", "Save the changes?" }, setup);
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The dialog itself has come up and been answered by now, so the absent mark is not due to an
    // early exit.
    EXPECT_FALSE(QFileInfo::exists(mark)) << "dbus-launch ran";
}

// Icons besides the six names: an image file or a name of the icon theme, for
// the dialog and for its window.
TEST_F(CommandTest, IconsFromImageFiles)
{
    // A size unlikely to arise by itself, so that "window icon: 48x48" in the output points to
    // this very picture.
    QImage picture(48, 48, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString png = path("mark.png");
    ASSERT_TRUE(picture.save(png));
    QFile json(path("icons.json"));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    // One call of arg replaces every %1, so the three icon fields name the same file.
    json.write(
        QStringLiteral(R"({"icon": "%1", "window-icon": "%1", "footer-icon": "%1", "footer": "f"})").arg(png).toUtf8());
    json.close();
    // Rows with status 0 look at what the dialog reports about its icons; rows with status 2 look
    // for the option or the file name in the message. The row without an icon is the counterpart
    // that shows the reported size does not appear anyway.
    const struct {
        const char *name;
        QStringList arguments;
        int status;
        std::vector<const char *> said;
        std::vector<const char *> unsaid;
    } cases[] = {
        { "a file as the main icon and the window's", { "--instruction", "x", "--icon", png, "--window-icon", png }, 0,
            { "main icon: 1", "window icon: 48x48" }, {} },
        { "no icon asked for", { "--instruction", "x" }, 0, { "main icon: 0" }, { "window icon: 48x48" } },
        { "from JSON", { "--json", json.fileName() }, 0, { "main icon: 1", "window icon: 48x48" }, {} },
        { "a file that is not there", { "--instruction", "x", "--icon", path("missing.png") }, 2, { "missing.png" },
            {} },
        { "a file that is no picture", { "--instruction", "x", "--footer-icon", json.fileName() }, 2,
            { "--footer-icon", "icons.json" }, {} },
        { "a name that the theme does not know", { "--instruction", "x", "--window-icon", "no-such-icon-xq7" }, 2,
            { "--window-icon", "no-such-icon-xq7" }, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // "show 1" reports the icons and presses OK. In the refused rows no dialog comes up and
        // the hook has nothing to do.
        const Outcome run = runCommand(c.arguments, { {}, "show 1" });
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        for (const char *text : c.said)
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(text))) << text << " not in " << run.err.toStdString();
        for (const char *text : c.unsaid)
            EXPECT_FALSE(run.err.contains(QString::fromUtf8(text))) << text << " in " << run.err.toStdString();
    }
}

// The command's icons draw their own files alone: an SVG document that
// refers to a FIFO, given to each icon option, neither opens it nor waits on it.
TEST_F(CommandTest, AnSvgIconReadsNoOtherFile)
{
    // Numbers the files, so that each option has a FIFO and an SVG document of its own and one run
    // cannot be blamed on another.
    int made = 0;
    // Three options of the command and the one Qt has for the window icon, which takes another way
    // to the file.
    for (const char *option : { "--icon", "--footer-icon", "--window-icon", "-qwindowicon" }) {
        SCOPED_TRACE(option);
        // Named like a picture, so that the name gives no reason to leave the reference alone.
        FifoWatch fifo(dir.filePath(QStringLiteral("fifo%1.png").arg(++made)));
        ASSERT_TRUE(fifo.made());
        QFile svg(dir.filePath(QStringLiteral("refers%1.svg").arg(made)));
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        // The red square makes the document a valid picture without the reference; the image
        // element is what would have to open the FIFO.
        svg.write(
            QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                           R"(width="16" height="16"><rect width="16" height="16" fill="red"/>)"
                           R"(<image width="16" height="16" xlink:href="%1"/></svg>)")
                .arg(fifo.path())
                .toUtf8());
        svg.close();
        // The footer text gives the footer icon a footer to stand in; the other options do not
        // mind it.
        const Outcome run = runCommand(
            { "--instruction", "x", "--footer", "f", QString::fromLatin1(option), svg.fileName() }, { {}, "show 1" });
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        // Together with the status 0 this means that the icon was accepted and drawn while the
        // reference in it was not followed. Opening a FIFO that has no writer would block, which
        // would show as a missed deadline.
        EXPECT_FALSE(fifo.opened());
    }
}

// Without a desktop the platform names no icon theme; a name is found in the
// installed themes all the same (here hicolor, in a data folder of the test's own).
TEST_F(CommandTest, ThemeIconsWithoutADesktop)
{
    // The layout of an icon theme: a folder per theme below "icons", in it an index and a folder
    // per size and context.
    const QString theme = path("share/icons/hicolor");
    ASSERT_TRUE(QDir().mkpath(theme + "/48x48/apps"));
    QFile index(theme + "/index.theme");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // The index has to list the folder and describe it in a section of the same name; a lookup
    // does not see pictures in folders that the index leaves out.
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    QImage picture(48, 48, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(theme + "/48x48/apps/td-test-mark.png"));
    RunSetup setup { {}, "show 1" };
    // The data folders are replaced, so that icons installed on the machine cannot answer for the
    // test's. "home" is not created, and the two desktop variables are removed by their empty
    // values.
    setup.variables = { { "XDG_DATA_DIRS", path("share") }, { "XDG_DATA_HOME", path("home") },
        { "XDG_CURRENT_DESKTOP", {} }, { "DESKTOP_SESSION", {} } };
    // Given by name, without folder or extension, which sends the command to the theme lookup and
    // not to a file.
    const Outcome run
        = runCommand({ "--instruction", "x", "--icon", "td-test-mark", "--window-icon", "td-test-mark" }, setup);
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The main icon and the window icon are checked separately, since each is a separate option.
    EXPECT_TRUE(run.err.contains(QLatin1String("main icon: 1"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("window icon: 48x48"))) << run.err.toStdString();
}

TEST_F(CommandTest, BadInputIsAUsageErrorThatNamesIt)
{
    // Grouped loosely by option and by JSON field. Where the message could match by accident, the
    // expected piece holds the quoted value as well, as in "--width: '0'".
    const BadInput cases[] = {
        { "an unknown option", { "--instruction", "x", "--colour", "red" }, {}, "colour" },
        { "an option without its value", { "--instruction" }, {}, "--instruction" },
        { "a stray argument", { "--instruction", "x", "extra" }, {}, "extra" },
        { "an unknown icon", { "--instruction", "x", "--icon", "skull" }, {}, "--icon" },
        { "an icon name with a space", { "--icon", "dialog warning" }, {}, "--icon" },
        { "an unknown footer icon", { "--instruction", "x", "--footer-icon", "Error" }, {}, "--footer-icon" },
        { "an unknown button", { "--button", "maybe" }, {}, "maybe" },
        { "a default button that is no number", { "--default-button", "first" }, {}, "--default-button" },
        { "a default radio button that is no number", { "--default-radio", "2x" }, {}, "--default-radio" },
        { "a scale without a screenshot", { "--scale", "2" }, {}, "--scale" },
        { "an unknown colour scheme", { "--color-scheme", "sepia" }, {}, "sepia" },
        { "a scale that is no factor", { "--screenshot", "x.png", "--scale", "zero" }, {}, "--scale" },
        { "an unknown exit status mode", { "--yes-no", "--exit-status", "number" }, {}, "number" },
        { "an exit status mode in JSON that is no string", { "--json", "-" }, R"({"exit-status": 1})", "exit-status" },
        { "a timeout of no seconds", { "--instruction", "x", "--timeout", "0" }, {}, "--timeout" },
        { "a timeout that is no number", { "--instruction", "x", "--timeout", "soon" }, {}, "soon" },
        { "a timeout in JSON that is a string", { "--json", "-" }, R"({"timeout": "5"})", "timeout" },
        { "a width that is no number", { "--instruction", "x", "--width", "wide" }, {}, "--width: 'wide'" },
        { "a width of no pixels", { "--instruction", "x", "--width", "0" }, {}, "--width: '0'" },
        { "a negative width", { "--instruction", "x", "--width", "-300" }, {}, "--width: '-300'" },
        { "a width in pixels and more", { "--instruction", "x", "--width", "300px" }, {}, "--width: '300px'" },
        { "a width in JSON that is a string", { "--json", "-" }, R"({"width": "300"})", "width" },
        { "a width in JSON that is not whole", { "--json", "-" }, R"({"width": 300.5})", "width" },
        { "an unknown field to print", { "--instruction", "x", "--print", "button_name" }, {}, "button_name" },
        { "a progress bar in a classic box", { "--old-style", "--progress", "--instruction", "Copying" }, "100\n",
            "--old-style" },
        { "a progress bar in a classic box, from JSON", { "--json", "-", "--screenshot", "never.png" },
            R"({"old-style": true, "progress": true})", "--old-style" },
        { "malformed JSON", { "--json", "-" }, R"({"instruction": "x",)", "malformed" },
        { "JSON that is no object", { "--json", "-" }, R"(["yes"])", "object" },
        { "a JSON text of the wrong type", { "--json", "-" }, R"({"instruction": 5})", "instruction" },
        { "a JSON flag of the wrong type", { "--json", "-" }, R"({"command-links": "yes"})", "command-links" },
        { "a JSON list holding a number", { "--json", "-" }, R"({"button":  ["yes", 7]})", "button" },
        { "a JSON default radio that is not whole", { "--json", "-" }, R"({"default-radio": 200.5})", "default-radio" },
        { "an unknown JSON field", { "--json", "-" }, R"({"instructions": "x"})", "instructions" },
        { "an unknown icon in JSON", { "--json", "-" }, R"({"icon": 32513})", "icon" },
        { "a JSON file that does not exist", { "--json", "/nonexistent/dialog.json" }, {}, "/nonexistent/dialog.json" },
        { "JSON and progress both on standard input", { "--json", "-", "--progress" }, "{}", "--progress" },
        { "a progress value that is no number, read strictly",
            { "--progress", "--strict-input", "--instruction", "Copying" }, "10\n20%\n", "20%" },
        { "a progress value that is not finite, read strictly",
            { "--progress", "--strict-input", "--instruction", "Copying" }, "nan\n", "nan" },
        { "a progress option without a progress bar", { "--instruction", "x", "--auto-close" }, {}, "--auto-close" },
        { "a progress flag in JSON without a progress bar", { "--json", "-" }, R"({"pulsate": true})", "--pulsate" },
        { "nothing to show at all", {}, {}, "nothing to show" },
        { "nothing to show but an icon and a timeout", { "--icon", "warning", "--timeout", "5" }, {},
            "nothing to show" },
        { "nothing to show but empty texts", { "--instruction", "", "--content", "" }, {}, "nothing to show" },
        { "nothing to show in JSON", { "--json", "-" }, R"({"command-links": true})", "nothing to show" },
        { "a classic box's timeout beside a default button",
            { "--old-style", "--yes-no", "--default-button", "no", "--timeout", "5" }, {}, "--default-button" },
        { "a file to write named in JSON", { "--json", "-" }, R"({"instruction": "x", "screenshot": "x.png"})",
            "\"screenshot\"" },
        { "an unknown colour scheme in JSON", { "--json", "-" }, R"({"instruction": "x", "color-scheme": "sepia"})",
            "sepia" },
        { "an unknown field to print in JSON", { "--json", "-" }, R"({"instruction": "x", "print": ["radio", "bad"]})",
            "'bad'" },
        { "a scale in JSON without a screenshot", { "--json", "-" }, R"({"instruction": "x", "scale": 2})", "--scale" },
        { "a scale in JSON that is a string", { "--json", "-", "--screenshot", "x.png" },
            R"({"instruction": "x", "scale": "2"})", "scale" },
    };
    for (const BadInput &c : cases) {
        SCOPED_TRACE(c.name);
        // The hook gets no answer. An input wrongly accepted would bring up a dialog that nobody
        // closes, and the run would end at the deadline instead of passing unnoticed.
        const Outcome run = runCommand(c.arguments, { c.input, QString() });
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        // Nothing may be on standard output, because a script that reads the answer from there
        // would otherwise take the message for one.
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        // The message has to name the culprit; the status alone would not tell which option or
        // field to look at.
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.named))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("runtime error"))) << run.err.toStdString();
    }
}

TEST_F(CommandTest, WithoutADisplaySaysHowToRunItUnderXvfb)
{
    RunSetup setup;
    setup.noDisplay = true;
    // The arguments are good, so the missing display is the one thing left to complain about, and
    // the status is 3 rather than 2.
    const Outcome run = runCommand({ "--instruction", "Replace the file?", "--button", "yes" }, setup);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.out.isEmpty());
    // The blank at the end belongs to the expected text: the advice goes on with the command to
    // run, it does not just mention the tool.
    EXPECT_TRUE(run.err.contains(QStringLiteral("xvfb-run -a "))) << run.err.toStdString();
}

TEST_F(CommandTest, HelpListsTheExitStatuses)
{
    // Help must work where no dialog could, over a remote shell for instance, and it counts as a
    // success.
    RunSetup setup;
    setup.noDisplay = true;
    const Outcome run = runCommand({ "--help" }, setup);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 0);
    const QString help = QString::fromLocal8Bit(run.out);
    // Besides the statuses two options are looked for, which shows that the list of options is
    // there as well as the table.
    for (const char *line : { "0  a button was chosen", "1  the dialog was cancelled or closed", "2  usage error",
             "3  no display", "5  --timeout", "--progress", "--screenshot" })
        EXPECT_TRUE(help.contains(QLatin1String(line))) << line;
}

// The command speaks the user's language: its own messages and help from the
// component's catalogue, Qt's parser's from Qt's; English first keeps English.
TEST_F(CommandTest, MessagesAndHelpInTheUsersLanguage)
{
    // language is a LANGUAGE value, a list of languages in order of preference separated by
    // colons.
    struct Case {
        const char *name;
        const char *language;
        QStringList arguments;
        int status;
        std::vector<const char *> said;
    };
    // The last two rows expect English for different reasons: in "en:de" English is preferred and
    // must not be passed over for the German catalogue, and for "nl" there is none to use.
    const Case cases[] = {
        { "an unknown option in German", "de", { "--bogus" }, 2,
            { "Unbekannte Option 'bogus'.", "taskdialog --help' zeigt die Optionen." } },
        { "a bad icon in German", "de", { "--icon", "no pe" }, 2,
            { "--icon: unbekanntes Symbol 'no pe' (none, error" } },
        { "a JSON type error in German", "de", { "--json", "-" }, 2,
            { "--json: Feld \"title\" muss eine Zeichenkette sein" } },
        { "help in German", "de", { "--help" }, 0,
            { "Zeigt einen Aufgabendialog", "Der Fenstertitel.", "Grenzen der Eingabe", "Exit-Status:" } },
        { "English before German", "en:de", { "--icon", "no pe" }, 2, { "--icon: unknown icon 'no pe'" } },
        { "a language without a catalogue", "nl", { "--icon", "no pe" }, 2, { "--icon: unknown icon 'no pe'" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RunSetup setup;
        // Messages and help are produced before a display is needed, so the rows do without one.
        setup.noDisplay = true;
        // Given to each row although only the one with --json - reads it; the number where a text
        // belongs provokes the type error.
        setup.input = R"({"title": 1})";
        // commandEnvironment removes LANGUAGE and applies these entries afterwards, so the value
        // arrives.
        setup.variables = { { "LANGUAGE", QString::fromLatin1(c.language) } };
        const Outcome run = runCommand(c.arguments, setup);
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        // Help goes to standard output and errors to standard error. Joined, one list of expected
        // texts serves both sorts of row.
        const QString said = run.err + QString::fromUtf8(run.out);
        for (const char *text : c.said)
            EXPECT_TRUE(said.contains(QString::fromUtf8(text))) << text << " in: " << said.toStdString();
    }
}

// True when colour is near wanted in each channel.
bool near(QColor colour, QColor wanted, int tolerance)
{
    // The channels are judged one by one and the limit itself still counts: with a tolerance of
    // 40, (100, 70, 250) is near (60, 110, 210).
    return std::abs(colour.red() - wanted.red()) <= tolerance && std::abs(colour.green() - wanted.green()) <= tolerance
        && std::abs(colour.blue() - wanted.blue()) <= tolerance;
}

// The columns of row y whose colour differs from background, as runs [first, last].
std::vector<std::pair<int, int>> runsOnRow(const QImage &image, int y, QColor background)
{
    // Stays empty when the whole row has the background's colour.
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        // The small tolerance treats faint differences of shade as background, so that they do not
        // break up a row.
        if (near(image.pixelColor(x, y), background, 6))
            continue;
        // A column next to the last run extends it, another starts a new one: columns 3, 4, 5 and
        // 9 give [3, 5] and [9, 9].
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({ x, x });
    }
    return runs;
}

TEST_F(CommandTest, ScreenshotShowsTheDialogWithoutADisplay)
{
    // Checks the picture by colour and position instead of against a stored one, so that another
    // font or a slightly different layout does not fail it.
    RunSetup setup;
    setup.noDisplay = true;
    const QString file = path("dialog.png");
    const Outcome run = runCommand(
        { "--screenshot", file, "--icon", "warning", "--instruction", "Replace the file?", "--content",
            R"(See <a href="https://example.com">the help</a> first.)", "--button", "yes", "--button", "no" },
        setup);
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // A screenshot asks nobody anything, so no answer is printed.
    EXPECT_TRUE(run.out.isEmpty());
    QImage image(file);
    ASSERT_FALSE(image.isNull());

    // The warning icon: yellow in the icon's corner of the white panel.
    int yellow = 0;
    // Adds one for each pixel that is strongly red and green with little blue. White fails the
    // limit on blue, so the panel around the icon does not count.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            const QColor c = image.pixelColor(x, y);
            yellow += c.red() > 200 && c.green() > 150 && c.blue() < 100;
        }
    EXPECT_GT(yellow, 50);

    // The link, in the dialog's link blue, right of the icon.
    int link = 0;
    // Starts at column 50, clear of the icon, and stays in the upper half, clear of the buttons.
    // The wide tolerance lets the softened edges of the letters count.
    for (int y = 0; y < image.height() / 2; ++y)
        for (int x = 50; x < image.width(); ++x)
            link += near(image.pixelColor(x, y), QColor(60, 110, 210), 40);
    EXPECT_GT(link, 10);

    // Two buttons in the grey row at the bottom, right of the middle, the last
    // one close to the right edge.
    const QColor grey(240, 240, 240);
    // -1 until a row is found. The search goes up from the bottom edge and stops at the first row
    // that crosses exactly two things, the first of them more than 40 columns wide; rows through a
    // caption or a rounded corner may break up differently and are passed over.
    int row = -1;
    for (int y = image.height() - 1; y > image.height() / 2 && row < 0; --y) {
        const auto runs = runsOnRow(image, y, grey);
        if (runs.size() == 2 && runs[0].second - runs[0].first > 40)
            row = y;
    }
    // Fatal, because the row is an index into the picture below.
    ASSERT_GE(row, 0) << "no row with two buttons";
    const auto buttons = runsOnRow(image, row, grey);
    // The left button starts in the right half, there is a gap between the two, and the right one
    // ends within 30 pixels of the edge without touching it.
    EXPECT_GT(buttons[0].first, image.width() / 2);
    EXPECT_LT(buttons[0].second, buttons[1].first);
    EXPECT_GT(buttons[1].second, image.width() - 30);
    EXPECT_LT(buttons[1].second, image.width() - 1);
}

TEST_F(CommandTest, ScreenshotTakesTheColourSchemeAsked)
{
    // A scheme and the colours expected at two points of the picture. Two are needed because light
    // and dark tell the panels apart, while the high contrast schemes paint both alike.
    struct Scheme {
        const char *name;
        // The upper panel, right of the text, and the lower one, left of the footer.
        QColor upper;
        QColor lower;
    };
    const Scheme schemes[] = {
        { "light", QColor(255, 255, 255), QColor(240, 240, 240) },
        { "dark", QColor(20, 22, 24), QColor(32, 35, 38) },
        { "high-contrast", QColor(255, 255, 255), QColor(255, 255, 255) },
        { "high-contrast-inverse", QColor(0, 0, 0), QColor(0, 0, 0) },
    };
    for (const Scheme &scheme : schemes) {
        SCOPED_TRACE(scheme.name);
        RunSetup setup;
        setup.noDisplay = true;
        // The same file for each scheme: a run that wrote nothing would leave the previous
        // picture, whose colours differ from the ones expected next.
        const QString file = path("scheme.png");
        const Outcome run = runCommand({ "--screenshot", file, "--color-scheme", scheme.name, "--instruction",
                                           "Replace the file?", "--footer", "Kept for a month.", "--button", "ok" },
            setup);
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        const QImage image(file);
        ASSERT_FALSE(image.isNull());
        // Points near the right edge at the top and the left edge at the bottom, where neither
        // text nor button reaches. Comparing the names makes a failure show the colours in the
        // form #rrggbb.
        EXPECT_EQ(image.pixelColor(image.width() - 6, 4).name(), scheme.upper.name());
        EXPECT_EQ(image.pixelColor(2, image.height() - 3).name(), scheme.lower.name());
    }
}

TEST_F(CommandTest, ScreenshotScaleMultipliesThePicture)
{
    // A screen of any scale lays the dialog out as one of scale 1 does, at
    // that many times the pixels, however wide the dialog (the wide one is
    // wider than half the offscreen screen, which a window at scale 2 once was
    // squeezed into). A fractional size rounds to the nearest pixel.
    const QStringList dialogs[] = {
        { "--instruction", "Pick one", "--button", "ok" },
        { "--instruction", "Replace the existing backup with the new one now?", "--button", "yes", "--button", "no",
            "--button", "cancel", "--button", "retry", "--button", "ignore", "--verify", "Don't ask again" },
        // Wider than the offscreen screen's pixels at 1.25 make in pixels of the layout.
        { "--instruction", "Replace the existing backup with the new one now?", "--button", "yes", "--button", "no",
            "--button", "cancel", "--button", "retry", "--button", "ignore", "--custom", "Replace all", "--custom",
            "Skip all", "--custom", "Compare first" },
    };
    // Each dialog is taken once without --scale, as the measure for the three scaled pictures
    // after it.
    for (const QStringList &dialog : dialogs) {
        SCOPED_TRACE(dialog.join(QLatin1Char(' ')).toStdString());
        const Outcome plain = runCommand(QStringList { "--screenshot", path("1.png") } << dialog);
        ASSERT_TRUE(plain.finished);
        EXPECT_EQ(plain.status, 0) << plain.err.toStdString();
        const QImage one(path("1.png"));
        ASSERT_FALSE(one.isNull());
        // Two fractional factors and a whole one. A width of 101 becomes 126.25 and so 126 at
        // 1.25, and 151.5 and so 152 at 1.5.
        for (const double scale : { 1.25, 1.5, 2.0 }) {
            SCOPED_TRACE(scale);
            const Outcome scaled = runCommand(
                QStringList { "--screenshot", path("s.png"), "--scale", QString::number(scale) } << dialog);
            ASSERT_TRUE(scaled.finished);
            EXPECT_EQ(scaled.status, 0) << scaled.err.toStdString();
            const QImage picture(path("s.png"));
            // lround rounds halves away from zero, the rounding expected of the command's picture.
            EXPECT_EQ(picture.width(), std::lround(one.width() * scale));
            EXPECT_EQ(picture.height(), std::lround(one.height() * scale));
        }
    }
}

TEST_F(CommandTest, ScreenshotScaleIsTheOptionsAlone)
{
    // Both runs use these arguments and thus write the same file.
    const QStringList dialog { "--screenshot", path("1.png"), "--instruction", "Pick one", "--button", "ok" };
    const Outcome plain = runCommand(dialog);
    ASSERT_TRUE(plain.finished);
    // Loaded now, since the second run overwrites the file; the image keeps its pixels in memory.
    const QImage one(path("1.png"));
    ASSERT_FALSE(one.isNull());

    // The command inherits the test's environment.
    qputenv("QT_SCALE_FACTOR", "3");
    const Outcome asked = runCommand(dialog);
    // Removed right after the run and before the first assertion that could leave the test,
    // because the variable belongs to the whole test process and later tests would inherit it.
    qunsetenv("QT_SCALE_FACTOR");
    ASSERT_TRUE(asked.finished);
    EXPECT_EQ(asked.status, 0) << asked.err.toStdString();
    const QImage again(path("1.png"));
    // With the variable obeyed, the picture would be three times as wide and high.
    EXPECT_EQ(again.width(), one.width());
    EXPECT_EQ(again.height(), one.height());
}

TEST_F(CommandTest, ScreenshotToAnUnwritablePlaceIsAUsageError)
{
    // The folder does not exist, so the file cannot be created. The failure shares status 2 with
    // the usage errors, and the message repeats the path.
    const Outcome run = runCommand({ "--screenshot", "/nonexistent/dir/x.png", "--instruction", "x" });
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("/nonexistent/dir/x.png"))) << run.err.toStdString();
}

TEST_F(CommandTest, QtsOwnOptionsArePassedOnAndOnlyThey)
{
    // -widgetcount makes Qt print what it counted once the application ends.
    const QString counted = QStringLiteral("Widgets left");
    // noDisplay takes the display variables away for the row that names its platform itself;
    // widgetsCounted says whether the line of -widgetcount is expected.
    struct Case {
        const char *name;
        QStringList arguments;
        bool noDisplay;
        bool widgetsCounted;
    };
    // The options stand before and after the command's own, with one dash and with two, and with a
    // value after "=". In the last row the same word is the instruction's text and must stay with
    // the command.
    const Case cases[] = {
        { "-reverse", { "-reverse", "--instruction", "Go on?" }, false, false },
        { "--reverse", { "--instruction", "Go on?", "--reverse" }, false, false },
        { "a style given with =", { "-style=fusion", "--instruction", "Go on?" }, false, false },
        { "-platform stands for the display", { "-platform", "offscreen", "--instruction", "Go on?" }, true, false },
        { "-widgetcount reaches Qt", { "--instruction", "Go on?", "-widgetcount" }, false, true },
        { "an option's value is no Qt option", { "--instruction", "-widgetcount" }, false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RunSetup setup { {}, QStringLiteral("1") };
        setup.noDisplay = c.noDisplay;
        const Outcome run = runCommand(c.arguments, setup);
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        // An option that reached neither Qt nor the command would be refused as unknown with 2.
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.out,
            QByteArray(R"({"button": 1, "buttonName": "ok", "radio": 0, "verified": false})"
                       "\n"));
        // Checks both directions: the line must appear in the one row that asks for it and be
        // absent from the others.
        EXPECT_EQ(run.err.contains(counted), c.widgetsCounted) << run.err.toStdString();
    }
}

TEST_F(CommandTest, HelpGivesTheLimitsOfTheInput)
{
    RunSetup setup;
    setup.noDisplay = true;
    const Outcome run = runCommand({ "--help" }, setup);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 0);
    const QString help = QString::fromLocal8Bit(run.out);
    // The numbers are the limits that other tests here hold the command to: 16 * 1024 * 1024 =
    // 16777216 bytes of JSON and 4096 bytes in a line of progress input.
    for (const char *limit : { "16 MiB (16777216 bytes)", "4096 bytes" })
        EXPECT_TRUE(help.contains(QLatin1String(limit))) << limit;
}

TEST_F(CommandTest, HelpAllListsQtsOptions)
{
    RunSetup setup;
    setup.noDisplay = true;
    const Outcome run = runCommand({ "--help-all" }, setup);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 0);
    const QString help = QString::fromLocal8Bit(run.out);
    // One option of the command and four of Qt's, so that the long help is seen to add to the
    // ordinary one and not to replace it.
    for (const char *option : { "--instruction", "-reverse", "-platform", "-style", "-stylesheet" })
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    // The command's own --icon and --title are not Qt's.
    EXPECT_FALSE(help.contains(QLatin1String("  -icon"))) << help.toStdString();
    // The two blanks in front match an entry with a single dash and not the "--title" of the
    // command, which has a second dash where this text has the t.
    EXPECT_FALSE(help.contains(QLatin1String("  -title"))) << help.toStdString();
}

TEST_F(CommandTest, ScreenshotThatCannotBeWrittenFailsAndLeavesNoPicture)
{
    // One name that exists before the run and one that does not, because a failed write must leave
    // the first as it was and not create the second.
    const QString old = path("old.png");
    const QString fresh = path("fresh.png");
    {
        // The block closes the file before the command runs; until then the text might still be in
        // the buffer.
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the picture before");
    }
    // Files of at most 1000 bytes: a full disk for a picture of some kilobytes.
    const auto smallDisk = [] {
        // Past this limit the kernel sends SIGXFSZ, which would end the command. Ignored, a
        // setting that lasts across exec, it turns into a failed write, and the command can report
        // it.
        const rlimit limit { 1000, 1000 };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN);
    };
    struct Case {
        const char *name;
        QString file;
        std::function<void()> inChild;
    };
    // Writes to /dev/full fail for want of space. The limited rows go further and let a first part
    // be written, so an unfinished file has to be dealt with.
    const Case cases[] = {
        { "a full device", QStringLiteral("/dev/full"), {} },
        { "a file of the kernel's", QStringLiteral("/proc/version"), {} },
        { "a new file on a full disk", fresh, smallDisk },
        { "an old file on a full disk", old, smallDisk },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RunSetup setup;
        // An empty function means no modifier: runCommand sets one only when there is something to
        // run.
        setup.inChild = c.inChild;
        const Outcome run = runCommand({ "--screenshot", c.file, "--instruction", "Replace the file?" }, setup);
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("cannot write '%1'").arg(c.file))) << run.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(fresh));
    QFile kept(old);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The old picture must be untouched to the byte, so the new one may not be written over it
    // before it is complete.
    EXPECT_EQ(kept.readAll(), QByteArray("the picture before"));
    // No temporary file may stay behind either: of all the runs, the folder holds just the file
    // that was there before.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("old.png") });
}

// An answer that does not arrive must not read as one given: a full or
// closed standard output is a failure, as a screenshot that cannot be
// written is.
TEST_F(CommandTest, AnAnswerThatCannotBeWrittenIsAFailure)
{
    // Run in the child after its descriptors are set up, so it closes the pipe that runCommand
    // reads and the command starts without a standard output.
    const auto closed = [] { ::close(STDOUT_FILENO); };
    // Puts a device that is always full in place of the pipe; the descriptor is valid and only the
    // write fails.
    const auto full = [] {
        const int device = ::open("/dev/full", O_WRONLY);
        ::dup2(device, STDOUT_FILENO);
    };
    // inChild spoils the output in the row's way, and named is the message expected for it.
    struct Case {
        const char *name;
        QStringList arguments;
        std::function<void()> inChild;
        const char *named;
    };
    const QStringList question { "--instruction", "Replace the file?", "--yes-no" };
    // The closed output can be noticed before the dialog, which spares the user a question whose
    // answer would be lost. The full one shows only when the answer is written.
    const Case cases[] = {
        { "a closed output, before any dialog", question, closed, "standard output is closed" },
        { "a full output", question, full, "cannot write the answer to standard output: No space left on device" },
        { "a full output for the values alone",
            QStringList(question) << "--print"
                                  << "button",
            full, "cannot write the answer" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The hook presses Yes, which would end with 0. The 2 below therefore comes from the lost
        // answer and not from the one chosen.
        RunSetup setup { {}, QStringLiteral("6") };
        setup.inChild = c.inChild;
        const Outcome run = runCommand(c.arguments, setup);
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.named))) << run.err.toStdString();
    }

    // A screenshot writes no answer.
    RunSetup setup;
    // The same closed output as above, this time without consequence.
    setup.inChild = closed;
    const Outcome picture = runCommand({ "--screenshot", path("closed.png"), "--instruction", "Go on?" }, setup);
    ASSERT_TRUE(picture.finished) << picture.err.toStdString();
    EXPECT_EQ(picture.status, 0) << picture.err.toStdString();
    // The picture goes to its own file, so it must be there and not empty.
    EXPECT_TRUE(QFileInfo(path("closed.png")).size() > 0);
}

// Qt reads the files of its own options whole: the command passes on only
// regular files of at most 1 MiB, so that a FIFO cannot block it before the
// dialog and a device cannot fill its memory.
TEST_F(CommandTest, QtsFilesAreRegularFilesOfAtMost1MiB)
{
    // No writer opens it, so a plain open for reading would block the command for good.
    const QString fifo = path("sheet.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Writes a file into the test's folder and returns its path. The check is not a fatal one,
    // since those cannot be used in a function that returns a value.
    const auto written = [this](const char *name, const QByteArray &text) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    // 1048577 blanks, one byte above what is accepted; as a style sheet they would be harmless, so
    // the size is the sole reason to refuse them.
    const QString large = written("large.qss", QByteArray(1024 * 1024 + 1, ' '));
    const QString sheet = written("sheet.qss", "QPushButton { color: red; }");
    // Covers both spellings of an option with a value and both kinds of file, style sheet and
    // picture.
    const BadInput cases[] = {
        { "a style sheet that is a FIFO", { "-stylesheet", fifo, "--instruction", "x" }, {}, "is no regular file" },
        { "a style sheet given with =", { "--stylesheet=" + fifo, "--instruction", "x" }, {}, "-stylesheet: '" },
        { "a style sheet of more than 1 MiB", { "-stylesheet", large, "--instruction", "x" }, {},
            "is longer than 1048576 bytes" },
        { "a window icon that is a device", { "-qwindowicon", "/dev/zero", "--instruction", "x" }, {},
            "-qwindowicon: no image file '/dev/zero'" },
    };
    for (const BadInput &c : cases) {
        SCOPED_TRACE(c.name);
        // The hook would press OK if a dialog came up, so a file wrongly accepted shows as status
        // 0.
        const Outcome run = runCommand(c.arguments, { c.input, QStringLiteral("1") });
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.named))) << run.err.toStdString();
    }
    // The counterpart: a small regular file must still get through, or a command that refused them
    // all would pass the loop above.
    const Outcome styled = runCommand({ "-stylesheet", sheet, "--instruction", "x" }, { {}, QStringLiteral("1") });
    ASSERT_TRUE(styled.finished) << styled.err.toStdString();
    EXPECT_EQ(styled.status, 0) << styled.err.toStdString();
}

// A JSON description has a field for each option of the description, the
// answer and the picture; only the file a screenshot is written to is the
// command line's alone.
TEST_F(CommandTest, JsonTakesTheAnswersFieldsTheColoursAndTheScale)
{
    // Fields named in the JSON print first, in its order, then those of the command line:
    // verified, button-name, then button.
    const Outcome printed = runCommand({ "--json", "-", "--print", "button" },
        { R"({"instruction": "Go on?", "button": ["ok", "cancel"], "print": ["verified", "button-name"]})",
            QStringLiteral("1") });
    ASSERT_TRUE(printed.finished) << printed.err.toStdString();
    EXPECT_EQ(printed.status, 0) << printed.err.toStdString();
    EXPECT_EQ(printed.out.toStdString(), "false\nok\n1\n");
    // "print" may be a single text as well as a list, and the option adds to it in the same way.
    const Outcome one = runCommand({ "--json", "-", "--print", "radio" },
        { R"({"instruction": "Go on?", "print": "button"})", QStringLiteral("1") });
    ASSERT_TRUE(one.finished) << one.err.toStdString();
    EXPECT_EQ(one.out.toStdString(), "1\n0\n");

    // The same pictures as from the options.
    const QString dialog = QStringLiteral(R"("instruction": "Replace the file?", "button": "ok")");
    // Takes one screenshot of a JSON description and returns the picture. Each call writes the
    // same file, which is harmless because the image is loaded before the next call.
    const auto picture = [this](const QStringList &arguments, const QString &json) {
        const Outcome run = runCommand(
            QStringList { "--json", "-", "--screenshot", path("json.png") } << arguments, { json.toUtf8(), QString() });
        EXPECT_TRUE(run.finished && run.status == 0) << run.err.toStdString();
        return QImage(path("json.png"));
    };
    const QImage dark = picture({}, "{" + dialog + R"(, "color-scheme": "dark"})");
    const QImage darkOption = picture({ "--color-scheme", "dark" }, "{" + dialog + "}");
    // Two null images would compare equal, so the check comes before the comparison.
    ASSERT_FALSE(dark.isNull());
    // Equal pixel by pixel: the field and the option must lead to the same drawing.
    EXPECT_EQ(dark, darkOption);
    // Guards against both pictures being light alike, which the comparison before would accept.
    EXPECT_EQ(dark.pixelColor(dark.width() - 6, 4).name(), QColor(20, 22, 24).name());
    const QImage twice = picture({}, "{" + dialog + R"(, "scale": 2})");
    const QImage once = picture({}, "{" + dialog + "}");
    ASSERT_FALSE(once.isNull());
    // A whole factor leaves nothing to round, so the size is exactly double.
    EXPECT_EQ(twice.size(), once.size() * 2);
}

TEST_F(CommandTest, ADisplayThatCannotBeOpenedIsNoDisplay)
{
    // No server listens on display 59999, nor at the Wayland socket.
    struct Case {
        const char *name;
        QStringList arguments;
        std::vector<std::pair<const char *, QString>> variables;
    };
    // Each row names a display in another way, and each of them leads nowhere. XDG_RUNTIME_DIR is
    // a folder that exists, so that the missing Wayland socket is the cause and not a missing
    // folder.
    const Case cases[] = {
        { "an X display without a server", {}, { { "DISPLAY", QStringLiteral(":59999") } } },
        { "a Wayland display without a server", {},
            { { "WAYLAND_DISPLAY", QStringLiteral("td-no-server") }, { "XDG_RUNTIME_DIR", dir.path() } } },
        { "an unknown Qt platform", {}, { { "QT_QPA_PLATFORM", QStringLiteral("nonesuch") } } },
        { "an unknown -platform", { "-platform", "nonesuch" }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RunSetup setup;
        setup.noDisplay = true;
        // Applied after the display variables were removed, so the row's broken display is the
        // only one the command can find.
        setup.variables = c.variables;
        const Outcome run = runCommand(QStringList { "--instruction", "Replace the file?" } << c.arguments, setup);
        // Qt ends a program whose platform cannot be loaded by aborting it. That would count as
        // not finished, which is why the status is shown with the message.
        ASSERT_TRUE(run.finished) << "status " << run.status << ": " << run.err.toStdString();
        EXPECT_EQ(run.status, 3) << run.err.toStdString();
        // The outcome is the same as with no display set at all: 3, no answer and the advice about
        // Xvfb.
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QStringLiteral("xvfb-run -a "))) << run.err.toStdString();
    }
}

TEST_F(CommandTest, StandardInputThatCannotBeReadIsRefused)
{
    struct Case {
        const char *name;
        QStringList arguments;
        std::function<void()> inChild;
        const char *named;
    };
    // Replaces the input that runCommand set up by none. The three functions run in the child,
    // where the descriptors are already in place.
    const auto closed = [] { ::close(STDIN_FILENO); };
    // The descriptor is open, but reading from it fails; a test for being open alone would let it
    // pass.
    const auto writeOnly = [] {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDIN_FILENO);
    };
    // Can be opened for reading, yet holds no bytes to read, so the kind of file has to be looked
    // at.
    const auto directory = [] {
        const int root = ::open("/", O_RDONLY | O_DIRECTORY);
        ::dup2(root, STDIN_FILENO);
    };
    // Both users of standard input, progress and JSON, meet the closed one; the message differs by
    // cause, so that the mistake in a script can be found.
    const Case cases[] = {
        { "progress from a closed input", { "--progress", "--instruction", "Copying" }, closed,
            "standard input is closed" },
        { "JSON from a closed input", { "--json", "-" }, closed, "standard input is closed" },
        { "progress from an input open for writing", { "--progress", "--instruction", "Copying" }, writeOnly,
            "standard input is not open for reading" },
        { "progress from a directory", { "--progress", "--instruction", "Copying" }, directory,
            "standard input is no pipe, file or terminal" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RunSetup setup;
        setup.inChild = c.inChild;
        // No answer is set for the hook, so a progress dialog that came up in spite of the input
        // would stay until the deadline.
        const Outcome run = runCommand(c.arguments, setup);
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.named))) << run.err.toStdString();
    }
}

TEST_F(CommandTest, JsonDescriptionIsReadUpTo16MiB)
{
    // A description of exactly the limit, mostly blanks, and one byte more.
    constexpr qsizetype Limit = 16 * 1024 * 1024;
    // Ends with the closing brace and stands at the end of the text, so the dialog is described
    // only if the last byte of the file has been read.
    const QByteArray fields = R"("instruction": "Go on?"})";
    // One brace, size - 1 - fields.size() blanks and the fields add up to exactly size bytes, and
    // the whole is valid JSON.
    const auto padded = [&fields](qsizetype size) { return "{" + QByteArray(size - 1 - fields.size(), ' ') + fields; };
    const auto written = [this](const char *name, const QByteArray &text) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    // The limit itself is still accepted; a comparison that is off by one would refuse it.
    const Outcome fits = runCommand({ "--json", written("fits.json", padded(Limit)) }, { {}, QStringLiteral("1") });
    ASSERT_TRUE(fits.finished) << fits.err.toStdString();
    EXPECT_EQ(fits.status, 0) << fits.err.toStdString();

    struct Case {
        const char *name;
        QString file;
    };
    // The first row is over by a single byte. The second has no end, so the command must give up
    // at the limit instead of reading on until its memory is full.
    const Case cases[] = {
        { "one byte more", written("over.json", padded(Limit + 1)) },
        { "an endless input", QStringLiteral("/dev/zero") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = runCommand({ "--json", c.file }, { {}, QStringLiteral("1") });
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        // The same limit in bytes as the help gives it, 16 * 1024 * 1024.
        EXPECT_TRUE(run.err.contains(QStringLiteral("longer than 16777216 bytes"))) << run.err.toStdString();
    }
}

TEST_F(CommandTest, JsonNumbersOutOfRangeAndRepeatedFieldsAreRefused)
{
    // The hook answers a dialog that should not have come up.
    const BadInput cases[] = {
        { "a huge default button", { "--json", "-" }, R"({"default-button": 1e300})", "default-button" },
        { "a huge negative default button", { "--json", "-" }, R"({"default-button": -1e300})", "default-button" },
        { "a default radio beyond 64 bits", { "--json", "-" }, R"({"default-radio": 1e19})", "default-radio" },
        { "a default button just beyond 32 bits", { "--json", "-" }, R"({"default-button": 2147483648})",
            "default-button" },
        { "a field given twice", { "--json", "-" }, R"({"button": "yes", "button": "no"})", "\"button\"" },
        { "a field given twice, once escaped", { "--json", "-" }, R"({"title": "a", "titl\u0065": "b"})", "\"title\"" },
    };
    for (const BadInput &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = runCommand(c.arguments, { c.input, QStringLiteral("1") });
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        // Refused rather than cut to size or settled by the last field: the author of the
        // description would otherwise get a dialog other than the one written.
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.named))) << run.err.toStdString();
    }
}

// A literal with the NULs inside it.
template <std::size_t N> QByteArray bytes(const char (&text)[N])
{
    // N counts the terminator that the compiler adds, hence N - 1. A QByteArray made from the
    // pointer alone would end at the first NUL.
    return QByteArray(text, N - 1);
}

TEST_F(CommandTest, BadProgressLinesAreQuotedEscapedOrRefusedWhenLong)
{
    struct Case {
        const char *name;
        QByteArray input;
        const char *quoted;
    };
    // quoted is a raw literal, so \x1b is the four characters the message must show and not the
    // control character. The third input is 5000 blanks and "50", a number but for its length.
    const Case cases[] = {
        { "control characters and a NUL", bytes("10\n\x1b[31mred\0x\n"),
            R"(--progress: '\x1b[31mred\x00x' on standard input is not a number)" },
        { "a byte that is no UTF-8", "10\n5\xff\n", R"('5\xff' on standard input is not a number)" },
        { "a line longer than 4096 bytes", QByteArray(5000, ' ') + "50\n100\n",
            "a line on standard input is longer than 4096 bytes" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Refused with --strict-input; otherwise a warning, and the dialog goes on.
        for (const bool strict : { true, false }) {
            // The list must have an option in this place in either mode; a second --auto-close
            // changes nothing and fills it when the input is not read strictly.
            const Outcome run = runCommand({ "--progress", "--auto-close", "--instruction", "Copying",
                                               strict ? "--strict-input" : "--auto-close" },
                { c.input, QString() });
            ASSERT_TRUE(run.finished) << run.err.toStdString();
            // In the lenient mode the bad line is skipped and --auto-close ends the dialog with OK
            // at the end of the input, hence 0.
            EXPECT_EQ(run.status, strict ? 2 : 0) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(QLatin1String(c.quoted))) << run.err.toStdString();
            // The remark belongs to the warning alone; in the strict mode nothing goes on after
            // the line.
            EXPECT_EQ(run.err.contains(QLatin1String("; the line is skipped")), !strict) << run.err.toStdString();
            const QByteArray err = run.err.toUtf8();
            // No control character but the line feed may reach the terminal, where an escape
            // sequence could change colours or move the cursor. Where char is signed, b >= 0
            // leaves out the bytes of UTF-8 letters, which are negative there.
            EXPECT_FALSE(std::any_of(err.begin(), err.end(), [](char b) { return b != '\n' && b >= 0 && b < ' '; }))
                << run.err.toStdString();
        }
    }
}

// A display server of the test's own, an X server or a Wayland compositor
// without a screen, which the test takes away while a dialog is up.
class DisplayServer {
public:
    // X11 is served by Xvfb, Wayland by weston with its headless backend; both have to be
    // installed for the test.
    enum class Kind { X11, Wayland };

    // Starts it; false, with the reason in error, when it did not come up.
    bool start(Kind kind, const QString &folder, QString &error)
    {
        // A limit for the server to come up, apart from the one for the command.
        constexpr int StartMs = 20000;
        if (kind == Kind::X11) {
            // Xvfb takes the first free display and writes its number when it is ready.
            server_.start(QStringLiteral("Xvfb"),
                { "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-nolisten", "unix" });
            QByteArray number;
            // The number may arrive in pieces, so the output is gathered until its line end. The
            // loop also ends when the server has gone, so that a failed start need not wait for
            // the whole time.
            const bool ready = QTest::qWaitFor(
                [&] {
                    server_.waitForReadyRead(10);
                    number += server_.readAllStandardOutput();
                    return number.endsWith('\n') || server_.state() == QProcess::NotRunning;
                },
                StartMs);
            // Both conditions are needed: the wait also succeeds for a server that has ended.
            if (!ready || server_.state() != QProcess::Running) {
                error = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(server_.readAllStandardError());
                return false;
            }
            // The display's name is a colon and the number, ":99" for an output of "99" and a line
            // end.
            variables = { { "DISPLAY", QLatin1Char(':') + QString::fromLatin1(number.trimmed()) } };
            return true;
        }
        const QString runtime = folder + QStringLiteral("/runtime");
        QDir().mkpath(runtime);
        // For the owner alone, as a runtime folder has to be.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = QStringLiteral("td-lost-display");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        server_.setProcessEnvironment(env);
        server_.start(QStringLiteral("weston"),
            { "--backend=headless-backend.so", "--socket=" + socket, "--no-config", "--idle-time=0" });
        const bool ready = QTest::qWaitFor(
            [&] {
                // The compositor announces nothing; the socket appearing in the runtime folder is
                // the sign that it takes connections.
                return QFileInfo(runtime + QLatin1Char('/') + socket).exists()
                    || server_.state() == QProcess::NotRunning;
            },
            StartMs);
        if (!ready || server_.state() != QProcess::Running) {
            error = QStringLiteral("weston did not start: ") + QString::fromLocal8Bit(server_.readAllStandardError());
            return false;
        }
        // The platform is named, so that Qt does not choose another; the socket's name is relative
        // to the runtime folder, so the command needs both.
        variables = { { "QT_QPA_PLATFORM", QStringLiteral("wayland") }, { "WAYLAND_DISPLAY", socket },
            { "XDG_RUNTIME_DIR", runtime } };
        return true;
    }

    // Asks the server to end, so that it closes its connections in its own way, and kills it if it
    // does not.
    void stop()
    {
        server_.terminate();
        if (!server_.waitForFinished(FinishMs))
            server_.kill();
    }

    // Runs on the early returns of a failed assertion too, so no server outlives its test. After
    // an orderly stop there is nothing left to do.
    ~DisplayServer()
    {
        if (server_.state() != QProcess::NotRunning) {
            server_.kill();
            server_.waitForFinished(FinishMs);
        }
    }

    // What points a program at it.
    std::vector<std::pair<const char *, QString>> variables;

private:
    QProcess server_;
};

// The display goes away under a dialog that is up (the X server or the
// Wayland compositor ends): the command says so and exits with 3, as for a
// display that cannot be opened, never with 1, which reads as a cancel.
TEST_F(CommandTest, ADisplayLostWhileTheDialogIsUpIsNoDisplay)
{
    // The kinds of dialog wait in different ways, for the user, for input or for a timer, and each
    // must notice the loss.
    struct Case {
        const char *name;
        QStringList arguments;
    };
    const Case cases[] = {
        { "a dialog", { "--instruction", "Go on?", "--button", "ok", "--button", "cancel" } },
        { "a question", { "--instruction", "Replace the file?", "--yes-no" } },
        { "a progress dialog", { "--instruction", "Copying", "--progress" } },
        { "a dialog with a timeout", { "--instruction", "Go on?", "--timeout", "60" } },
        { "a classic box", { "--instruction", "Go on?", "--old-style" } },
    };
    for (const auto kind : { DisplayServer::Kind::X11, DisplayServer::Kind::Wayland }) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (kind == DisplayServer::Kind::X11 ? " on X11" : " on Wayland"));
            // New for each row, because the row ends by stopping it.
            DisplayServer server;
            QString error;
            ASSERT_TRUE(server.start(kind, dir.path(), error)) << error.toStdString();
            RunSetup setup;
            setup.noDisplay = true;
            // Without a button after it, "show" reports the dialog and leaves it open, so the loss
            // of the display is what ends it.
            setup.answer = QStringLiteral("show");
            setup.variables = server.variables;
            // Started by hand and not through runCommand, which returns only after the command has
            // ended; here the server has to be stopped in between.
            QProcess command;
            command.setProcessEnvironment(commandEnvironment(setup));
            command.start(QStringLiteral(TD_CLI_PROGRAM), c.arguments);
            ASSERT_TRUE(command.waitForStarted(FinishMs));
            // The progress input stays open: the dialog waits for more.
            QString err;
            // The report on standard error is the sign that the dialog is up. Stopping the server
            // any earlier would test a display that cannot be opened, which is another test.
            const bool shown = QTest::qWaitFor(
                [&] {
                    command.waitForReadyRead(10);
                    err += QString::fromLocal8Bit(command.readAllStandardError());
                    return err.contains(QLatin1String("text: ")) || command.state() == QProcess::NotRunning;
                },
                FinishMs);
            // A command that ended early also ends the wait, so it is checked to be still running
            // before the server goes.
            ASSERT_TRUE(shown && command.state() == QProcess::Running) << err.toStdString();
            server.stop();
            const bool finished = command.waitForFinished(FinishMs);
            // As in runCommand: kill after a missed deadline, then wait again, so that the rest of
            // the output can be read for the message.
            if (!finished)
                command.kill();
            command.waitForFinished(FinishMs);
            err += QString::fromLocal8Bit(command.readAllStandardError());
            ASSERT_TRUE(finished) << err.toStdString();
            // The libraries for X11 and Wayland tend to end the program themselves when the
            // connection breaks; the exit has to be an ordinary one with the command's own status.
            EXPECT_EQ(command.exitStatus(), QProcess::NormalExit) << err.toStdString();
            EXPECT_EQ(command.exitCode(), 3) << err.toStdString();
            // An answer here would be one that nobody gave.
            EXPECT_TRUE(command.readAllStandardOutput().isEmpty());
            EXPECT_TRUE(err.contains(QLatin1String("the connection to the display"))) << err.toStdString();
        }
    }
}

} // namespace

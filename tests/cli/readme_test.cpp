// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// What the README and the pages it links (CONTRIBUTING.md, docs/*.md) tell
// a new user about building and running the command, held against the
// scripts they name, the build tree and the command itself.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Reads the project's pages and shell scripts as plain text and holds what they say against the
// source tree, the built program's path and one run of that program. The commands are found by
// patterns: commandTexts joins continued lines, configuredFolders picks out the cmake configure
// calls, and resolved turns a script variable into its value. Nothing is configured or built here,
// so the program must exist before the tests run. The tests share no changing state and can run in
// any order.
constexpr int FinishMs = 60000;

QString sourceFile(const QString &name)
{
    return QDir(QStringLiteral(TD_SOURCE_DIR)).filePath(name);
}

QString readText(const QString &name)
{
    QFile file(sourceFile(name));
    // A file that does not open is recorded as a failure, but the function goes on and returns an
    // empty text. ASSERT_TRUE cannot stand here, since it needs a function returning void.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The README and the pages of documentation beside it.
QStringList documentationPages()
{
    QStringList names { QStringLiteral("README.md"), QStringLiteral("CONTRIBUTING.md") };
    // entryList gives bare names and does not descend, so the folder is put back in front and a
    // page in a subfolder of docs is not read.
    for (const QString &page : QDir(sourceFile(QStringLiteral("docs"))).entryList({ "*.md" }, QDir::Files))
        names << QStringLiteral("docs/") + page;
    return names;
}

// The documentation and every script, each as its lines with continued lines
// joined.
QMap<QString, QStringList> commandTexts()
{
    QStringList names = documentationPages();
    for (const QString &script : QDir(sourceFile(QStringLiteral("scripts"))).entryList({ "*.sh" }, QDir::Files))
        names << QStringLiteral("scripts/") + script;
    // The map is ordered by name: CONTRIBUTING.md, README.md, docs/, scripts/. That order decides
    // which configure command comes first in a folder's list.
    QMap<QString, QStringList> texts;
    for (const QString &name : names) {
        QString text = readText(name);
        // Joining has to come before the split, because the command patterns look at one line at a
        // time: a -D setting on a continuation line would otherwise be lost.
        text.replace(QRegularExpression(QStringLiteral("\\\\\\n\\s*")), QStringLiteral(" "));
        texts.insert(name, text.split(QLatin1Char('\n')));
    }
    return texts;
}

// A script's variable in a word ("$build", "${build}") by its assigned value
// (or the default of "${OTHER:-value}"), quotes removed.
QString resolved(QString word, const QStringList &lines)
{
    // Quotes go first, so that "$build" with its quotes still fits the anchored pattern.
    word.remove(QLatin1Char('"'));
    // Only a word that is nothing but the variable is resolved; "$build/apps" comes back as it
    // stands.
    static const QRegularExpression variable(QStringLiteral("^\\$\\{?(\\w+)\\}?$"));
    const QRegularExpressionMatch use = variable.match(word);
    if (!use.hasMatch())
        return word;
    // The first assignment in the file wins, and its value ends at the first space. An indented
    // assignment counts, but one after another word on the line does not.
    const QRegularExpression assignment(QStringLiteral("^\\s*%1=(\\S+)").arg(use.captured(1)));
    for (const QString &line : lines) {
        const QRegularExpressionMatch set = assignment.match(line);
        if (!set.hasMatch())
            continue;
        QString value = set.captured(1).remove(QLatin1Char('"'));
        // For example, build="${OUT:-build/demo}" loses its quotes, fits this pattern and yields
        // build/demo.
        static const QRegularExpression fallback(QStringLiteral("^\\$\\{\\w+:-(.*)\\}$"));
        if (const QRegularExpressionMatch f = fallback.match(value); f.hasMatch())
            value = f.captured(1);
        return value;
    }
    // A variable the text does not assign, such as "$1", stays unresolved, and configuredFolders
    // then drops it because it does not start with "build".
    return word;
}

struct Configuration {
    // The page or script the command stands in, for the failure message.
    QString where;
    // Each as NAME=value without the -D, sorted.
    QStringList settings;
};

// Every build folder of the source tree that the README or a script
// configures, with the -D settings of each time it does.
QMap<QString, QList<Configuration>> configuredFolders()
{
    // Captures the folder and the rest of the line, where the settings are looked for.
    static const QRegularExpression configure(QStringLiteral("cmake -S \\S+ -B (\\S+)(.*)"));
    static const QRegularExpression setting(QStringLiteral("-D(\\w+=[^\\s>]+)"));
    QMap<QString, QList<Configuration>> folders;
    const auto texts = commandTexts();
    for (auto it = texts.begin(); it != texts.end(); ++it)
        for (const QString &line : it.value()) {
            const QRegularExpressionMatch m = configure.match(line);
            if (!m.hasMatch())
                continue;
            // The variable is looked up in the same file the command came from, as another script
            // may give the same name another value.
            const QString folder = resolved(m.captured(1), it.value());
            if (!folder.startsWith(QLatin1String("build")))
                continue;
            Configuration c { it.key(), {} };
            for (auto s = setting.globalMatch(m.captured(2)); s.hasNext();)
                c.settings << s.next().captured(1);
            // Sorting makes the order of the settings irrelevant: "-DA=1 -DB=2" equals "-DB=2
            // -DA=1".
            c.settings.sort();
            // A list is created only when an entry is added to it, so no folder in the map has an
            // empty list and constFirst may be used on each.
            folders[folder] << c;
        }
    return folders;
}

TEST(Readme, EachBuildFolderIsConfiguredOneWay)
{
    // A folder configured with another build type or other settings is
    // built again from the start each time the other command runs.
    const auto folders = configuredFolders();
    // Keeps the loop from passing on an empty map, should the pattern stop matching the commands.
    ASSERT_TRUE(folders.contains(QStringLiteral("build/release")));
    for (auto it = folders.begin(); it != folders.end(); ++it)
        for (const Configuration &c : it.value())
            EXPECT_TRUE(c.settings == it.value().constFirst().settings)
                << it.key().toStdString() << ": " << c.where.toStdString() << " configures it with "
                << c.settings.join(QLatin1Char(' ')).toStdString() << ", "
                << it.value().constFirst().where.toStdString() << " with "
                << it.value().constFirst().settings.join(QLatin1Char(' ')).toStdString();
}

TEST(Readme, TheCommandIsWhereItSaysAndTheDemoScriptBuildsIt)
{
    // Where the command lies in a build folder.
    const QString inTree = QDir(QStringLiteral(TD_BINARY_DIR)).relativeFilePath(QStringLiteral(TD_CLI_PROGRAM));
    ASSERT_FALSE(inTree.startsWith(QLatin1String("..")));

    const QString readme = readText(QStringLiteral("README.md"));
    const QStringList demo = commandTexts().value(QStringLiteral("scripts/demo.sh"));
    QString demoFolder;
    QStringList demoTargets;
    // The targets run up to a redirection or the next command: "--target a b >/dev/null" gives a
    // and b.
    static const QRegularExpression build(QStringLiteral("cmake --build (\\S+).*--target ([^>|&;]+)"));
    // If several lines match, the last one sets both the folder and the targets.
    for (const QString &line : demo)
        if (const QRegularExpressionMatch m = build.match(line); m.hasMatch()) {
            demoFolder = resolved(m.captured(1), demo);
            demoTargets = m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
    ASSERT_FALSE(demoFolder.isEmpty()) << "scripts/demo.sh builds nothing";
    EXPECT_TRUE(demoTargets.contains(QStringLiteral("taskdialog_cli"))) << demoTargets.join(' ').toStdString();

    // The pattern below spells out the same path, so a program that moves needs both changed
    // together.
    EXPECT_EQ(inTree.toStdString(), "apps/cli/taskdialog");
    static const QRegularExpression named(QStringLiteral("`(build[^` ]*)/apps/cli/taskdialog`"));
    int paths = 0;
    // Each path named must lie in the folder the demo script builds; counting them shows that at
    // least one was compared.
    for (auto m = named.globalMatch(readme); m.hasNext(); ++paths) {
        const QRegularExpressionMatch path = m.next();
        EXPECT_EQ(path.captured(1).toStdString(), demoFolder.toStdString()) << path.captured(0).toStdString();
    }
    EXPECT_GT(paths, 0) << "the README does not say where the command is built";
}

TEST(Readme, TheSourcePathsItNamesExist)
{
    // All pages are checked as one text, so a quoted path is taken from the root of the source
    // tree, not from its page's folder.
    QString readme;
    for (const QString &page : documentationPages())
        readme += readText(page);
    // Hidden entries are included because a quoted path may begin with a dot.
    const QStringList top
        = QDir(QStringLiteral(TD_SOURCE_DIR)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Only a backquoted word with a slash in it counts as a path; a plain command name is passed
    // over.
    static const QRegularExpression quoted(QStringLiteral("`([\\w.][\\w./*-]*/[\\w./*-]*)`"));
    for (auto m = quoted.globalMatch(readme); m.hasNext();) {
        const QString path = m.next().captured(1);
        // Build folders come from the commands; a host name is no path.
        if (path.startsWith(QLatin1String("build")) || !top.contains(path.section(QLatin1Char('/'), 0, 0)))
            continue;
        // A pattern names at least one file; a generated header its template.
        const QDir folder(sourceFile(path.section(QLatin1Char('/'), 0, -2)));
        const QString leaf = path.section(QLatin1Char('/'), -1);
        EXPECT_TRUE(QFileInfo::exists(sourceFile(path)) || QFileInfo::exists(sourceFile(path + QStringLiteral(".in")))
            || (!leaf.isEmpty() && !folder.entryList({ leaf }, QDir::AllEntries).isEmpty()))
            << path.toStdString();
    }
}

// A heading's anchor as GitHub makes it: lower case, punctuation dropped,
// spaces as hyphens.
QString anchorOf(QString heading)
{
    static const QRegularExpression punctuation(QStringLiteral("[^\\w\\- ]"));
    // For example, "Build & run" becomes "build--run": the ampersand goes and both spaces around
    // it stay as hyphens.
    return heading.toLower().remove(punctuation).replace(QLatin1Char(' '), QLatin1Char('-'));
}

TEST(Readme, TheContentsListEverySectionAndEachLinkFindsItsHeading)
{
    const QString readme = readText(QStringLiteral("README.md"));
    QStringList anchors;
    bool inCode = false;
    for (const QString &line : readme.split(QLatin1Char('\n'))) {
        // Inside a fenced block a line starting with "## " may be a shell comment, so headings are
        // collected outside fences only.
        if (line.startsWith(QLatin1String("```")))
            inCode = !inCode;
        else if (!inCode && line.startsWith(QLatin1String("## ")))
            anchors << anchorOf(line.mid(3));
        else if (!inCode && line.startsWith(QLatin1String("### ")))
            anchors << anchorOf(line.mid(4));
    }
    const qsizetype contentsAt = readme.indexOf(QLatin1String("\n## Contents\n"));
    ASSERT_GE(contentsAt, 0) << "the README has no table of contents";
    // The search starts one past contentsAt, or it would find the Contents heading itself. A "###
    // " line does not end the section, as the pattern wants a space after two signs.
    const QString contents
        = readme.mid(contentsAt, readme.indexOf(QLatin1String("\n## "), contentsAt + 1) - contentsAt);
    for (const QString &anchor : anchors)
        if (anchor != QLatin1String("contents")) {
            // The closing parenthesis is part of the search, so a link to "build-options" does not
            // pass for one to "build".
            EXPECT_TRUE(contents.contains(QStringLiteral("](#%1)").arg(anchor))) << anchor.toStdString();
        }
    static const QRegularExpression link(QStringLiteral("\\]\\(#([^)]+)\\)"));
    for (auto m = link.globalMatch(readme); m.hasNext();) {
        const QString target = m.next().captured(1);
        EXPECT_TRUE(anchors.contains(target)) << target.toStdString();
    }
}

TEST(Readme, TheLocalPagesItLinksExist)
{
    // Leaves out web addresses by their colon and links within the page by their leading "#"; of
    // "page.md#part" it takes "page.md".
    static const QRegularExpression link(QStringLiteral("\\]\\(([^)#:]+)(#[^)]*)?\\)"));
    for (const QString &page : documentationPages()) {
        // A link is relative to its own page: "../README.md" in a page under docs leads back to
        // the root.
        const QString folder = QFileInfo(page).path();
        const QString text = readText(page);
        for (auto m = link.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            EXPECT_TRUE(QFileInfo::exists(sourceFile(QDir(folder).filePath(target))))
                << page.toStdString() << ": " << target.toStdString();
        }
    }
}

TEST(Readme, ShowsTheAnswerAsTheHelpDoes)
{
    QProcess help;
    help.start(QStringLiteral(TD_CLI_PROGRAM), { QStringLiteral("--help") });
    // False when the program cannot be started as well as when it runs longer than a minute.
    ASSERT_TRUE(help.waitForFinished(FinishMs));
    QString helpAnswer;
    for (const QString &line : QString::fromLocal8Bit(help.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(QLatin1String("{\"button\"")))
            helpAnswer = line.trimmed();
    ASSERT_FALSE(helpAnswer.isEmpty());

    const QString readme = readText(QStringLiteral("README.md"));
    // The dot does not match a line break, so the example must be a json block of exactly one
    // line.
    static const QRegularExpression example(QStringLiteral("```json\\n(.*)\\n```"));
    const QRegularExpressionMatch shown = example.match(readme);
    ASSERT_TRUE(shown.hasMatch()) << "no answer in the README";
    EXPECT_EQ(shown.captured(1).toStdString(), helpAnswer.toStdString());
}

} // namespace

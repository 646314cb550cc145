// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "qtoptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace tdcli {

namespace {

    // Keeps one table of Qt's command-line options and derives everything else from it.
    // addQtOptions registers the table before the parser runs, qtArguments turns what was parsed
    // back into a flat argument list, and qtFileProblem walks such a list to check the files it
    // names. qtOptionsHelp prints the same table, because the registered options are hidden from
    // the parser's own help. No state is kept between calls. An entry with an empty value name is
    // a switch, which decides in every function whether the next list element belongs to the
    // option.
    struct QtOption {
        const char *name;
        // Empty for an option without a value.
        const char *value;
        // Stays in the source language in the table; qtOptionsHelp looks up the translation when
        // it prints the text.
        const char *help;
    };

    // The options that QGuiApplication, QApplication and the X11 platform
    // read; X11's -icon and -title are left out, as they would take the
    // command's own --icon and --title.
    constexpr std::array<QtOption, 18> QtOptions = { {
        { "platform", "NAME[:OPTIONS]",
            QT_TRANSLATE_NOOP("taskdialog", "The platform plugin: xcb, wayland, offscreen, ...") },
        { "platformpluginpath", "PATH", QT_TRANSLATE_NOOP("taskdialog", "Where the platform plugins are.") },
        { "platformtheme", "THEME", QT_TRANSLATE_NOOP("taskdialog", "The platform theme.") },
        { "plugin", "PLUGIN", QT_TRANSLATE_NOOP("taskdialog", "An additional plugin to load (repeatable).") },
        { "qwindowgeometry", "GEOMETRY", QT_TRANSLATE_NOOP("taskdialog", "The window's geometry, as 400x200+50+50.") },
        { "qwindowicon", "ICON", QT_TRANSLATE_NOOP("taskdialog", "The window's icon.") },
        { "qwindowtitle", "TITLE", QT_TRANSLATE_NOOP("taskdialog", "The window's title.") },
        { "reverse", "", QT_TRANSLATE_NOOP("taskdialog", "Lays the dialog out from right to left.") },
        { "session", "SESSION", QT_TRANSLATE_NOOP("taskdialog", "Restores an earlier session.") },
        { "style", "STYLE", QT_TRANSLATE_NOOP("taskdialog", "The widget style, e.g. Fusion.") },
        { "stylesheet", "FILE", QT_TRANSLATE_NOOP("taskdialog", "A style sheet for the widgets.") },
        { "widgetcount", "", QT_TRANSLATE_NOOP("taskdialog", "Prints how many widgets are left at the end.") },
        { "display", "DISPLAY", QT_TRANSLATE_NOOP("taskdialog", "The X display instead of $DISPLAY (xcb).") },
        { "geometry", "GEOMETRY", QT_TRANSLATE_NOOP("taskdialog", "The same as -qwindowgeometry (xcb).") },
        { "name", "NAME", QT_TRANSLATE_NOOP("taskdialog", "The instance name of the window (xcb).") },
        { "visual", "ID", QT_TRANSLATE_NOOP("taskdialog", "The X visual to use (xcb).") },
        { "nograb", "", QT_TRANSLATE_NOOP("taskdialog", "Never grabs the mouse (xcb).") },
        { "dograb", "", QT_TRANSLATE_NOOP("taskdialog", "Grabs the mouse even under a debugger (xcb).") },
    } };

    // Looks at the file's metadata and never opens it, so a FIFO cannot block the check itself.
    // The size comes last because it only means something for a regular file. The limit is
    // inclusive: 1048576 bytes pass, 1048577 do not.
    QString fileProblem(const QString &option, const QString &file)
    {
        const QFileInfo info(file);
        // A symbolic link is followed, so a link to a missing target counts as missing too.
        if (!info.exists())
            return QCoreApplication::translate("taskdialog", "%1: there is no file '%2'").arg(option, file);
        if (!info.isFile())
            return QCoreApplication::translate("taskdialog", "%1: '%2' is no regular file").arg(option, file);
        if (info.size() > MaxQtFileBytes)
            return QCoreApplication::translate("taskdialog", "%1: '%2' is longer than %3 bytes")
                .arg(option, file, QString::number(MaxQtFileBytes));
        return {};
    }

} // namespace

// Must run before the parser parses. The dash mode holds for the whole parser: without it
// "-reverse" would be read as seven one-letter options.
void addQtOptions(QCommandLineParser &parser)
{
    // Qt's options are words after one dash; the command has no short options
    // that a word could stand for.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QtOption &o : QtOptions) {
        // An empty value name makes the option a switch, so the word after -reverse is not
        // swallowed as its value.
        QCommandLineOption option(
            QString::fromLatin1(o.name), QString::fromLatin1(o.help), QString::fromLatin1(o.value));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Needs a parser that has already parsed. The result follows the table's order, not the command
// line's, and a repeated option comes out once per value: "-reverse --plugin a --plugin b" gives
// "-plugin", "a", "-plugin", "b", "-reverse".
QStringList qtArguments(const QCommandLineParser &parser)
{
    QStringList arguments;
    for (const QtOption &o : QtOptions) {
        const QString name = QString::fromLatin1(o.name);
        // The command reads the window's icon itself, as it reads --window-icon:
        // Qt would open any file it names, a FIFO or a device too.
        if (!parser.isSet(name) || name == QLatin1String("qwindowicon"))
            continue;
        const QString dashed = QLatin1Char('-') + name;
        if (*o.value == '\0') {
            arguments << dashed;
            continue;
        }
        for (const QString &value : parser.values(name))
            arguments << dashed << value;
    }
    return arguments;
}

QString qtOptionsHelp()
{
    QString help
        = QCoreApplication::translate("taskdialog", "\nQt's options, passed on to Qt (with one dash or two):\n");
    const auto shown = [](const QtOption &o) {
        QString option = QStringLiteral("  -") + QLatin1String(o.name);
        if (*o.value != '\0')
            option += QLatin1Char(' ') + QLatin1String(o.value);
        return option;
    };
    // The first pass finds the widest entry, the second pads to it. The widest is "
    // -qwindowgeometry GEOMETRY" with 27 characters, so each help text starts after 29.
    qsizetype width = 0;
    for (const QtOption &o : QtOptions)
        width = std::max(width, shown(o).size());
    for (const QtOption &o : QtOptions)
        help += shown(o).leftJustified(width + 2) + QCoreApplication::translate("taskdialog", o.help)
            + QLatin1Char('\n');
    return help;
}

// Stops at the first problem and returns its message; later options are not looked at then.
QString qtFileProblem(const QStringList &arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments.at(i);
        const auto known = std::find_if(QtOptions.begin(), QtOptions.end(),
            [&option](const QtOption &o) { return option == QLatin1Char('-') + QLatin1String(o.name); });
        // Unknown words, switches and an option at the very end have no value to check. The last
        // test also keeps the read of the next element within the list.
        if (known == QtOptions.end() || *known->value == '\0' || i + 1 >= arguments.size())
            continue;
        // Steps over the value, so that in "-name", "-stylesheet" the second word is taken as a
        // name and not as an option.
        const QString &value = arguments.at(++i);
        QString problem;
        if (option == QLatin1String("-stylesheet") || option == QLatin1String("-qwindowicon")) {
            problem = fileProblem(option, value);
        } else if (option == QLatin1String("-platform")) {
            // NAME:OPTION:OPTION, as Qt splits it.
            const QString configFile = QStringLiteral("configfile=");
            // "offscreen:configfile=a.json" splits into "offscreen" and "configfile=a.json";
            // a.json is checked and reported under "-platform offscreen:configfile". Part 0 is the
            // plugin's name, so the loop starts at 1. Splitting an empty value still yields one
            // part, so constFirst is valid.
            const QStringList parts = value.split(QLatin1Char(':'));
            for (qsizetype p = 1; p < parts.size() && problem.isEmpty(); ++p)
                if (parts.at(p).startsWith(configFile))
                    problem = fileProblem(QStringLiteral("-platform %1:configfile").arg(parts.constFirst()),
                        parts.at(p).mid(configFile.size()));
        }
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

} // namespace tdcli

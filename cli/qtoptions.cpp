/*
 * Lets a command accept Qt's own options next to its own and hand them on. One table drives all
 * three functions: addQtOptions registers its rows with the parser, qtArguments turns the rows
 * found on the command line back into arguments, and qtOptionsHelp prints them. addQtOptions has
 * to run before the parser parses, and qtArguments after it.
 */
#include "qtoptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>

namespace tdcli {

namespace {

    struct QtOption {
        // Without dashes, as the parser wants it; qtArguments and qtOptionsHelp put the dash in
        // front.
        const char *name;
        // Empty for an option without a value.
        const char *value;
        const char *help;
    };

    // The options that QGuiApplication, QApplication and the X11 platform
    // read; X11's -icon and -title are left out, as they would take the
    // command's own --icon and --title.
    constexpr std::array<QtOption, 18> QtOptions = { {
        { "platform", "NAME[:OPTIONS]", "The platform plugin: xcb, wayland, offscreen, ..." },
        { "platformpluginpath", "PATH", "Where the platform plugins are." },
        { "platformtheme", "THEME", "The platform theme." },
        { "plugin", "PLUGIN", "An additional plugin to load (repeatable)." },
        { "qwindowgeometry", "GEOMETRY", "The window's geometry, as 400x200+50+50." },
        { "qwindowicon", "ICON", "The window's icon." },
        { "qwindowtitle", "TITLE", "The window's title." },
        { "reverse", "", "Lays the dialog out from right to left." },
        { "session", "SESSION", "Restores an earlier session." },
        { "style", "STYLE", "The widget style, e.g. Fusion." },
        { "stylesheet", "FILE", "A style sheet for the widgets." },
        { "widgetcount", "", "Prints how many widgets are left at the end." },
        { "display", "DISPLAY", "The X display instead of $DISPLAY (xcb)." },
        { "geometry", "GEOMETRY", "The same as -qwindowgeometry (xcb)." },
        { "name", "NAME", "The instance name of the window (xcb)." },
        { "visual", "ID", "The X visual to use (xcb)." },
        { "nograb", "", "Never grabs the mouse (xcb)." },
        { "dograb", "", "Grabs the mouse even under a debugger (xcb)." },
    } };

} // namespace

void addQtOptions(QCommandLineParser &parser)
{
    // Qt's options are words after one dash; the command has no short options
    // that a word could stand for.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QtOption &o : QtOptions) {
        // An empty value name makes the option a plain flag; any other makes the parser demand a
        // value after it.
        QCommandLineOption option(
            QString::fromLatin1(o.name), QString::fromLatin1(o.help), QString::fromLatin1(o.value));
        // Kept out of the parser's own help, since qtOptionsHelp lists these options separately.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The result follows the table's order, not the command line's: --style Fusion --reverse gives
// -reverse, -style, Fusion. It holds no program name.
QStringList qtArguments(const QCommandLineParser &parser)
{
    QStringList arguments;
    for (const QtOption &o : QtOptions) {
        const QString name = QString::fromLatin1(o.name);
        if (!parser.isSet(name))
            continue;
        const QString dashed = QLatin1Char('-') + name;
        // A flag has no values, so the loop below would add nothing for it.
        if (*o.value == '\0') {
            arguments << dashed;
            continue;
        }
        // The name is repeated before each value, so -plugin a -plugin b comes out as four
        // arguments.
        for (const QString &value : parser.values(name))
            arguments << dashed << value;
    }
    return arguments;
}

QString qtOptionsHelp()
{
    QString help = QStringLiteral("\nQt's options, passed on to Qt (with one dash or two):\n");
    const auto shown = [](const QtOption &o) {
        QString option = QStringLiteral("  -") + QLatin1String(o.name);
        if (*o.value != '\0')
            option += QLatin1Char(' ') + QLatin1String(o.value);
        return option;
    };
    // The widest entry sets the column: -qwindowgeometry GEOMETRY takes 27 characters with its
    // indent, so every help text starts after 29.
    qsizetype width = 0;
    for (const QtOption &o : QtOptions)
        width = std::max(width, shown(o).size());
    for (const QtOption &o : QtOptions)
        help += shown(o).leftJustified(width + 2) + QLatin1String(o.help) + QLatin1Char('\n');
    return help;
}

} // namespace tdcli

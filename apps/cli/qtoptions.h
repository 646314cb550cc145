// Qt's standard options (-reverse, -platform, -style, ...), which the command
// takes beside its own and passes on to Qt, and only those: the command's own
// --icon and --title are no business of Qt's.
#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace tdcli {

// Adds Qt's options to parser, hidden from its help. Each is taken with one
// dash or two, as Qt takes them.
void addQtOptions(QCommandLineParser &parser);

// The Qt options that parser found, each with its value, as Qt reads them
// from a command line ("-platform", "offscreen", "-reverse").
QStringList qtArguments(const QCommandLineParser &parser);

// The list of Qt's options for --help-all.
QString qtOptionsHelp();

} // namespace tdcli

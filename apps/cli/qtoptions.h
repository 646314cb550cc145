// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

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

// The largest file that Qt is given to read for one of its options.
constexpr qint64 MaxQtFileBytes = qint64 { 1024 } * 1024;

// What is wrong with a file that Qt would read whole for its options in
// arguments (as qtArguments gives them): the style sheet of -stylesheet, the
// picture of -qwindowicon, a platform's configfile=; empty when each is a
// regular file of at most MaxQtFileBytes. Qt reads them without a bound, so
// that a device would never end and a FIFO would block before any dialog.
QString qtFileProblem(const QStringList &arguments);

} // namespace tdcli

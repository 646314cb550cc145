// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// What the command meets outside itself: the standard descriptors it was
// given, the display it is to open, Qt's share of its command line, and the
// file a screenshot goes to.
#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <vector>

class QImage;

namespace tdcli {

// Looks at the standard descriptors as the program was started with them;
// call first thing in main, before anything opens a file. A closed one is
// then opened on /dev/null, so that no file the program opens later (its
// connection to the display, say) takes its place.
void inspectStandardDescriptors();

// Why standard input cannot feed the command ("standard input is closed"),
// or empty when it is a pipe, file, terminal or socket open for reading.
QString standardInputProblem();

// Whether the program was started with standard output closed (>&-): the
// answer would go nowhere.
bool standardOutputClosed();

// Until endPlatformGuard, a fatal message from Qt (no platform plugin could
// be started: an unreachable display, a wrong QT_QPA_PLATFORM) ends the
// program with the no-display status and a message naming what was tried,
// instead of Qt's abort.
void guardPlatformStart(const char *program, const QStringList &qtArguments);
void endPlatformGuard();

// Until endDisplayLossGuard, an end that Qt makes of the program when it
// loses its display (the X server or the Wayland compositor went away: an
// exit(1) from its event loop, or an _exit(1) after its warning) ends it
// with the no-display status and a message instead: 1 would read as a
// cancel. Call once the application object exists.
void guardDisplayLoss(const char *program, const QStringList &qtArguments);
void endDisplayLossGuard();

// Where no session bus address is set and no bus listens at its usual place
// ($XDG_RUNTIME_DIR/bus), sets the address to that place all the same: the
// D-Bus library, asked for the bus by Qt's accessibility bridge, then finds
// none at once, where it would fork to launch a bus daemon for a dialog of a
// few seconds and wait for it. A bus that is there, at either place, is used
// as before, and the accessibility bridge with it (the user's bus socket is
// named even where XDG_RUNTIME_DIR is unset and the library would not look).
void avoidSessionBusLaunch();

// The program name and Qt's options as the argc and argv that QApplication
// takes; it must outlive the application object.
class QtCommandLine {
public:
    QtCommandLine(const char *program, const QStringList &qtArguments);
    QtCommandLine(const QtCommandLine &) = delete;
    QtCommandLine &operator=(const QtCommandLine &) = delete;

    int &argc() { return argc_; }
    char **argv() { return pointers_.data(); }

private:
    QByteArrayList arguments_;
    std::vector<char *> pointers_;
    int argc_ = 0;
};

// Writes image to fileName as PNG. A file is replaced only once the whole
// picture is written; a device or pipe (/dev/stdout) is written in place.
// False, with the reason in error, when any of it could not be written.
bool savePicture(const QImage &image, const QString &fileName, QString &error);

} // namespace tdcli

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "environment.h"

#include "dialogrequest.h"
#include "inputchecks.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tdcli {

namespace {

    // What is wrong with standard input, in English; null when nothing is.
    const char *inputProblem = nullptr;
    bool outputClosed = false;

    QByteArray guardedMessage;
    QtMessageHandler previousHandler = nullptr;

    void platformFailure(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type != QtFatalMsg) {
            previousHandler(type, context, message);
            return;
        }
        // Qt's own message advises reinstalling; the warnings before it
        // already say what failed.
        std::fputs(guardedMessage.constData(), stderr);
        std::fflush(stderr);
        ::_exit(NoDisplay);
    }

    // The display the program was asked to use, as messages name it.
    QString triedDisplays(const QStringList &qtArguments)
    {
        QStringList tried;
        for (const char *name : { "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY" })
            if (const char *value = std::getenv(name); value && *value)
                tried << QStringLiteral("%1=%2").arg(QLatin1String(name), escapedText(value));
        const qsizetype platform = qtArguments.indexOf(QStringLiteral("-platform"));
        if (platform >= 0 && platform + 1 < qtArguments.size())
            tried << QStringLiteral("-platform %1").arg(escapedText(qtArguments.at(platform + 1).toLocal8Bit()));
        return tried.join(QStringLiteral(", "));
    }

    // Whether a lost display ends the program with NoDisplay: not at all,
    // yes, or it is ending so already.
    enum class LossGuard { Off, On, Ending };
    std::atomic<LossGuard> lossGuard = LossGuard::Off;
    QByteArray lostMessage;
    QtMessageHandler handlerBeforeLossGuard = nullptr;

    // Ends the program for a lost display once, whichever thread comes first;
    // another one waits for that end rather than make its own. Nothing while
    // the guard is off.
    void endForLostDisplay()
    {
        LossGuard on = LossGuard::On;
        if (!lossGuard.compare_exchange_strong(on, LossGuard::Ending)) {
            if (on == LossGuard::Off)
                return;
            for (;;)
                ::pause();
        }
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, lostMessage.constData(), lostMessage.size());
        ::_exit(NoDisplay);
    }

    void lossWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Qt's Wayland client says so just before it ends the program, on
        // more than one thread.
        const bool lost = type == QtWarningMsg && message.startsWith(QLatin1String("The Wayland connection"));
        if (lost && lossGuard.load() == LossGuard::Ending)
            endForLostDisplay();
        handlerBeforeLossGuard(type, context, message);
        if (lost)
            endForLostDisplay();
    }

    // A value in a D-Bus address: bytes other than these are written as %XX.
    QByteArray busAddressValue(const QByteArray &value)
    {
        QByteArray out;
        for (const char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
                || QByteArrayView("-_/.\\*").contains(c))
                out += c;
            else
                out += '%' + QByteArray::number(byte, 16).rightJustified(2, '0');
        }
        return out;
    }

} // namespace

void avoidSessionBusLaunch()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = "/run/user/" + QByteArray::number(::getuid());
    const QByteArray socket = folder + "/bus";
    struct stat status { };
    if (::stat(socket.constData(), &status) == 0 && S_ISSOCK(status.st_mode)
        && qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return; // the library finds it there itself
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + busAddressValue(socket));
}

void inspectStandardDescriptors()
{
    struct stat status { };
    if (::fstat(STDIN_FILENO, &status) != 0) {
        inputProblem = QT_TRANSLATE_NOOP("taskdialog", "standard input is closed");
    } else {
        const int mode = ::fcntl(STDIN_FILENO, F_GETFL) & O_ACCMODE;
        if (mode != O_RDONLY && mode != O_RDWR)
            inputProblem = QT_TRANSLATE_NOOP("taskdialog", "standard input is not open for reading");
        else if (!S_ISFIFO(status.st_mode) && !S_ISREG(status.st_mode) && !S_ISCHR(status.st_mode)
            && !S_ISSOCK(status.st_mode))
            inputProblem = QT_TRANSLATE_NOOP("taskdialog", "standard input is no pipe, file or terminal");
    }
    for (const int descriptor : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO }) {
        if (::fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF)
            continue;
        if (descriptor == STDOUT_FILENO)
            outputClosed = true;
        const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (null >= 0 && null != descriptor) {
            ::dup2(null, descriptor);
            ::close(null);
        } else if (null == descriptor) {
            // Opened in the gap itself; the standard descriptors stay open in children.
            ::fcntl(descriptor, F_SETFD, 0);
        }
    }
}

QString standardInputProblem()
{
    // Found before any catalogue is loaded: translated when asked for.
    return inputProblem ? QCoreApplication::translate("taskdialog", inputProblem) : QString();
}

bool standardOutputClosed()
{
    return outputClosed;
}

void guardPlatformStart(const char *program, const QStringList &qtArguments)
{
    guardedMessage = QCoreApplication::translate(
        "taskdialog", "%1: cannot open the display (%2); run it under Xvfb: xvfb-run -a %1\n")
                         .arg(QString::fromLocal8Bit(program), triedDisplays(qtArguments))
                         .toLocal8Bit();
    previousHandler = qInstallMessageHandler(platformFailure);
}

void endPlatformGuard()
{
    qInstallMessageHandler(previousHandler);
}

void guardDisplayLoss(const char *program, const QStringList &qtArguments)
{
    // Made now: the program ends from within Qt, on whatever thread noticed.
    lostMessage = QCoreApplication::translate(
        "taskdialog", "%1: the connection to the display (%2) was lost; the dialog was not answered\n")
                      .arg(QString::fromLocal8Bit(program), triedDisplays(qtArguments))
                      .toLocal8Bit();
    static const bool registered = std::atexit(endForLostDisplay) == 0;
    (void)registered;
    handlerBeforeLossGuard = qInstallMessageHandler(lossWarning);
    lossGuard = LossGuard::On;
}

void endDisplayLossGuard()
{
    LossGuard on = LossGuard::On;
    if (!lossGuard.compare_exchange_strong(on, LossGuard::Off)) {
        endForLostDisplay(); // another thread is ending the program: wait for it
        return;
    }
    qInstallMessageHandler(handlerBeforeLossGuard);
}

QtCommandLine::QtCommandLine(const char *program, const QStringList &qtArguments)
{
    arguments_ << QByteArray(program);
    for (const QString &argument : qtArguments)
        arguments_ << argument.toLocal8Bit();
    for (QByteArray &argument : arguments_)
        pointers_.push_back(argument.data());
    pointers_.push_back(nullptr);
    argc_ = static_cast<int>(arguments_.size());
}

bool savePicture(const QImage &image, const QString &fileName, QString &error)
{
    QByteArray png;
    {
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
            error = QCoreApplication::translate("taskdialog", "the picture could not be encoded");
            return false;
        }
    }
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile()) {
        // A device or a pipe cannot be replaced: it is written in place, each
        // write checked, as the buffered write of a file would not be.
        QFile device(fileName);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || device.write(png) != png.size()) {
            error = device.errorString();
            return false;
        }
        return true;
    }
    // Unbuffered, so that a short write shows here: Qt's commit overlooks a
    // failure of the flush it does itself. An uncommitted file is discarded.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = QCoreApplication::translate("taskdialog", "cannot create a file in its folder: %1")
                    .arg(file.errorString());
        return false;
    }
    if (const qint64 written = file.write(png); written != png.size()) {
        error = written > 0 && file.error() == QFileDevice::NoError
            ? QCoreApplication::translate("taskdialog", "only %1 of %2 bytes could be written")
                  .arg(written)
                  .arg(png.size())
            : file.errorString();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace tdcli

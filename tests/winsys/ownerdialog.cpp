// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The program the window-system checks run: a main window, given to
// installQtPlatform, and one emulated dialog over it. While the dialog is up
// it checks what the window system was told about the pair, prints what it
// found, ends the dialog and exits with 0 when all held, 1 otherwise.
//
// On X11 it reads the dialog's WM_TRANSIENT_FOR and _NET_WM_STATE with xprop
// and the places of both windows (centred on the main window, as asked);
// on Wayland the window system places windows itself, and the script that
// starts the program reads the protocol log for the set_parent request.
#include "VennabyTaskDialog/setup.h"
#include "VennabyTaskDialog/taskdialog.h"
#include "qt/emulform/emulform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The program never waits longer than this for a window, whatever happens.
constexpr int DeadlineMs = 30000;

bool failed = false;

void report(bool holds, const std::string &what)
{
    std::printf("%s: %s\n", holds ? "ok" : "FAILED", what.c_str());
    std::fflush(stdout);
    if (!holds)
        failed = true;
}

std::string hex(WId id)
{
    return "0x" + QString::number(static_cast<qulonglong>(id), 16).toStdString();
}

// What xprop says about a window's properties, or empty when it could not.
QString xprop(WId window, const QStringList &properties)
{
    QProcess process;
    process.start(QStringLiteral("xprop"), QStringList { QStringLiteral("-id"), QString::number(window) } + properties);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void checkX11(QWidget &mainWindow, Temulatedform &form)
{
    const QString props = xprop(form.winId(), { QStringLiteral("WM_TRANSIENT_FOR"), QStringLiteral("_NET_WM_STATE") });
    std::printf("xprop on the dialog:\n%s", qPrintable(props));
    // "WM_TRANSIENT_FOR(WINDOW): window id # 0x1a00007"
    const QRegularExpressionMatch transient
        = QRegularExpression(QStringLiteral("WM_TRANSIENT_FOR\\(WINDOW\\): window id # 0x([0-9a-fA-F]+)")).match(props);
    bool parsed = false;
    const qulonglong transientFor = transient.hasMatch() ? transient.captured(1).toULongLong(&parsed, 16) : 0;
    report(parsed && transientFor == mainWindow.winId(),
        "the dialog's WM_TRANSIENT_FOR is the main window " + hex(mainWindow.winId()));
    report(props.contains(QLatin1String("_NET_WM_STATE_MODAL")), "the dialog is marked modal");

    // Without a window manager the windows stand where their program put them.
    const QPoint dialogMiddle = form.geometry().center();
    const QPoint mainMiddle = mainWindow.geometry().center();
    report((dialogMiddle - mainMiddle).manhattanLength() <= 2,
        "the dialog is centred on the main window (" + std::to_string(dialogMiddle.x()) + ", "
            + std::to_string(dialogMiddle.y()) + " against " + std::to_string(mainMiddle.x()) + ", "
            + std::to_string(mainMiddle.y()) + ")");
}

void checkWindows(QWidget &mainWindow, Temulatedform &form)
{
    QWindow *parent = form.windowHandle()->transientParent();
    report(parent && parent == mainWindow.windowHandle(), "the dialog's window is a transient of the main window");
    report(QGuiApplication::modalWindow() == form.windowHandle(), "the dialog is the modal window");
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        checkX11(mainWindow, form);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));

    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("Owner main window"));
    mainWindow.setGeometry(180, 140, 640, 480);
    mainWindow.show();
    tdplatform::installQtPlatform(&mainWindow);

    QElapsedTimer clock;
    clock.start();
    while (!(mainWindow.windowHandle() && mainWindow.windowHandle()->isExposed()) && clock.elapsed() < DeadlineMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    report(mainWindow.windowHandle() && mainWindow.windowHandle()->isExposed(), "the main window is shown");
    if (failed)
        return 1;

    int result = 0;
    bool checked = false;
    {
        TTaskDialog dialog;
        dialog.Title = "Owned dialog";
        dialog.Instruction = "Replace the existing backup?";
        dialog.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
        dialog.Options += TOption::doPositionRelativeToWindow;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *form = qobject_cast<Temulatedform *>(QApplication::activeModalWidget());
            if (form && form->windowHandle() && form->windowHandle()->isExposed()) {
                poll.stop();
                checkWindows(mainWindow, *form);
                checked = true;
                form->done(6);
            } else if (clock.elapsed() > DeadlineMs) {
                poll.stop();
                report(false, "the dialog came up");
                if (form)
                    form->done(2);
            }
        });
        clock.restart();
        poll.start(20);
        result = dialog.Execute();
    }
    report(checked && result == 6, "the dialog ended with Yes (" + std::to_string(result) + ")");
    tdplatform::uninstallQtPlatform();
    return failed ? 1 : 0;
}

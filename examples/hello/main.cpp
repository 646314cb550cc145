// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// A minimal host of the task dialog: one question with two command links
// and a verification box. Prints the choice; exits 0 when a link was chosen.
#include "VennabyTaskDialog/setup.h"
#include "VennabyTaskDialog/taskdialog.h"
#include "VennabyTaskDialog/version.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {

// Test hook: with HELLO_ANSWER set to a button number, the program ends the
// dialog with that button as soon as it is on screen, so that an unattended
// build can check that the installed component runs.
void answerWhenShown(int button)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, button] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // The icons come from resources that the installed libraries register:
        // the main icon shows the question's picture.
        auto *icon = dialog->findChild<QLabel *>(QStringLiteral("Image1"));
        if (!icon || icon->pixmap().isNull()) {
            std::fputs("hello: the icon resources are missing\n", stderr);
            dialog->done(-2);
        } else {
            dialog->done(button);
        }
        poll->deleteLater();
    });
    poll->start(10);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tdplatform::installQtPlatform();

    std::printf("task dialog %s\n", TASKDIALOG_VERSION_STRING);
    int status;
    {
        TTaskDialog dialog;
        dialog.Title = "Hello";
        dialog.Instruction = "Where do you want to save the picture?";
        dialog.Icon = IconQuestion;
        dialog.Options += TOption::doCommandLinks;
        dialog.AddCustombutton("In my pictures\\nThe folder that every program looks in first.");
        dialog.AddCustombutton("Somewhere else\\nChoose a folder.");
        dialog.Verificationtext = "Always save here";

        bool ok = false;
        const int answer = qEnvironmentVariableIntValue("HELLO_ANSWER", &ok);
        if (ok)
            answerWhenShown(answer);

        const std::int32_t button = dialog.Execute();
        std::printf("button %d, verified %s\n", button, dialog.VerifyResult() ? "yes" : "no");
        status = button == 100 || button == 101 ? 0 : 1;
    }
    tdplatform::uninstallQtPlatform();
    return status;
}

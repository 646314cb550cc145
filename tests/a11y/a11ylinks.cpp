// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The program the accessibility check drives: one emulated dialog with four
// command links, the second with a note and the fourth disabled once the
// dialog runs. It prints the number the dialog ended with and exits.
#include "VennabyTaskDialog/taskdialog.h"
#include "qt/adapter/qtplatform.h"
#include "qt/emulform/emulform.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tdplatform::applyFontSubstitutions();
    tdplatform::QtPlatform platform;
    platform.emulatedFormFactory = [](TTaskDialog &d) { return CreateEmulatedForm(d); };
    tdplatform::install(&platform);

    int result = 0;
    {
        TTaskDialog dialog;
        dialog.Title = "Command links";
        dialog.Instruction = "Pick one of the links";
        dialog.Options = { TOption::doCommandLinks, TOption::doHyperlinks };
        dialog.AddCustombutton("First");
        dialog.AddCustombutton("Second\nWith a note");
        dialog.AddCustombutton("Third");
        dialog.AddCustombutton("Fourth");
        // EnableButton reaches only a running dialog: it is asked again until the dialog is up.
        QTimer disable;
        QObject::connect(&disable, &QTimer::timeout, [&dialog] { dialog.EnableButton(103, false); });
        disable.start(50);
        result = dialog.Execute();
    }
    std::printf("%d\n", result);
    std::fflush(stdout);
    tdplatform::install(nullptr);
    return 0;
}

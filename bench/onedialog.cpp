// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// A process that shows one emulated task dialog as a host shows it: the Qt
// adapter's set-up call, then Execute. Prints the button chosen.
#include "VennabyTaskDialog/setup.h"
#include "VennabyTaskDialog/taskdialog.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tdplatform::installQtPlatform();
    std::int32_t button;
    {
        TTaskDialog dialog;
        dialog.Title = "Bench";
        dialog.Instruction = "Do you want to save the changes to the document?";
        dialog.Content = "The document has been changed since it was last saved. If you close it without saving, "
                         "the changes are lost.";
        dialog.Icon = IconInformation;
        dialog.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
        button = dialog.Execute();
    }
    tdplatform::uninstallQtPlatform();
    std::printf("%d\n", button);
    return 0;
}

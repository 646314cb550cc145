// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The program the accessibility tree check drives: one emulated dialog with
// every kind of element (icon, instruction and content with a link, radio
// buttons, a verification box, push buttons, the expand control and extra
// text with a link, a footer with an icon and a link, a progress bar), or with
// "plain" the dialog with none of them: a title, an instruction, a content and
// two buttons. It prints the number the dialog ended with and exits.
#include "VennabyTaskDialog/taskdialog.h"
#include "qt/adapter/qtplatform.h"
#include "qt/emulform/emulform.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tdplatform::applyFontSubstitutions();
    tdplatform::QtPlatform platform;
    platform.emulatedFormFactory = [](TTaskDialog &d) { return CreateEmulatedForm(d); };
    tdplatform::install(&platform);

    int result = 0;
    if (argc > 1 && std::strcmp(argv[1], "plain") == 0) {
        TTaskDialog dialog;
        dialog.Title = "Plain";
        dialog.Instruction = "Do you want to save the changes?";
        dialog.Content = "Nothing else is asked.";
        dialog.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
        result = dialog.Execute();
    } else {
        TTaskDialog dialog;
        dialog.Title = "Every element";
        dialog.Instruction = "Do you want to save the changes?";
        dialog.Content = "Your changes will be lost: <a href=\"www.example.com/vennaby\">see why</a>.";
        dialog.Expandedtext = "The file is kept in the <a href=\"www.example.com/vennaby\">documents folder</a>.";
        dialog.Footer = "Backups are kept - <a href=\"www.example.com/vennaby\">Vennaby Software</a>";
        dialog.Verificationtext = "Do not ask me again";
        dialog.Icon = IconWarning;
        dialog.Footericon = IconInformation;
        dialog.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel };
        dialog.AddRadiobutton("Save to the same file");
        dialog.AddRadiobutton("Save as a new file");
        dialog.Options = { TOption::doHyperlinks, TOption::doProgressBar };
        dialog.OnDialogProgress = [](TObject *, std::int32_t &position, TTaskDialogProgressState &) { position = 40; };
        result = dialog.Execute();
    }
    std::printf("%d\n", result);
    std::fflush(stdout);
    tdplatform::install(nullptr);
    return 0;
}

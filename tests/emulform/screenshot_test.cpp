// Renders a dialog with every element to emulform_screenshot.png beside the
// test program, for a person to look at. Run the test program again to
// regenerate the picture.
#include "emulform/support/emulfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QProgressBar>
#include <QTest>

using EmulScreenshot = EmulFormTest;

TEST_F(EmulScreenshot, DialogWithEveryElement)
{
    TTaskDialog d;
    d.Title = "Vennaby Task Dialog";
    d.Instruction = "Do you want to save the changes to Report.txt?";
    d.Content = "Your changes will be lost if you don't save them.\nThe document was last saved an hour ago: "
                "<a href=\"www.example.com/vennaby/history\">see its history</a>.";
    d.Expandedtext = "The file is kept in the documents folder.\nA backup copy is made every ten minutes.";
    d.Footer = "Backups are kept for thirty days - <a href=\"www.example.com/vennaby\">Vennaby Software</a>";
    d.Verificationtext = "Do not ask me again";
    d.Icon = IconWarning;
    d.Footericon = IconInformation;
    d.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel };
    d.AddRadiobutton("Save to the same file");
    d.AddRadiobutton("Save as a new file");
    d.Options = { TOption::doHyperlinks, TOption::doProgressBar, TOption::doOpenExpanded };
    d.OnDialogProgress = [](TObject *, std::int32_t &pos, TTaskDialogProgressState &) { pos = 40; };

    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("emulform_screenshot.png");
    QFile::remove(path);
    whenReady(
        qApp,
        [] {
            auto *form = dynamic_cast<Temulatedform *>(QApplication::activeModalWidget());
            return form && form->redit->isVisible() && form->progressbar->value() == 40;
        },
        [path] {
            auto *form = dynamic_cast<Temulatedform *>(QApplication::activeModalWidget());
            EXPECT_EQ(form->URLlabel->text(), "Vennaby Software");
            EXPECT_EQ(form->links.size(), 2u); // the content link, measured and then shown
            form->repaint();
            EXPECT_TRUE(form->grab().save(path));
            form->close();
        },
        300);
    EXPECT_EQ(d.Execute(), 2);
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Renders a dialog with every element to emulform_screenshot.png beside the
// test program, for a person to look at. Run the test program again to
// regenerate the picture.
#include "emulform/support/emulfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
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
    QImage shot;
    QRect white, grey, icon;
    ModalDriver driver;
    driver.step([] { return runningForm() && isUp(*runningForm()) && progressbar(*runningForm())->value() == 40; },
        [&] {
            Temulatedform &f = *runningForm();
            EXPECT_EQ(URLlabel(f)->text(), "Vennaby Software");
            EXPECT_EQ(textLinks(f).size(), 1u); // the content link, written once
            // Inside the white panel's bevel: right of the text; in the grey
            // panel: left of the buttons, below the expand control; the icon's box.
            white = QRect(Panel1(f)->width() - 6, 2, 3, 8);
            grey = QRect(2, Panel1(f)->height() + 2, 4, 8);
            icon = Image1(f)->geometry();
            f.repaint();
            shot = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(shot.save(path));
            f.close();
        });
    EXPECT_EQ(d.Execute(), 2);
    EXPECT_TRUE(driver.done());
    ASSERT_FALSE(shot.isNull());
    shot.setDevicePixelRatio(1);

    // The panels show their colours, and the warning icon shows in the white panel.
    auto every = [&shot](const QRect &area, const QColor &colour) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shot.pixelColor(x, y) != colour)
                    return false;
        return true;
    };
    EXPECT_TRUE(every(white, QColor(255, 255, 255)));
    EXPECT_TRUE(every(grey, QColor(240, 240, 240)));
    EXPECT_FALSE(every(icon, QColor(255, 255, 255))) << "no icon drawn";
    // The saved picture is the one checked.
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), shot);
}

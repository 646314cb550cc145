// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The one set-up call of a Qt host: fonts, emulated form and platform.
#include "VennabyTaskDialog/setup.h"
#include "VennabyTaskDialog/taskdialog.h"
#include "qt/adapter/qtplatform.h"
#include "qt/emulform/emulform.h"
#include "support/modaldriver.h"

#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

const char *const DialogFonts[] = { "MS Sans Serif", "Microsoft Sans Serif", "Segoe UI", "Tahoma" };

class SetupTest : public ::testing::Test {
protected:
    void TearDown() override { tdplatform::uninstallQtPlatform(); }
};

TEST_F(SetupTest, MapsTheDialogFontsOntoAnInstalledFont)
{
    // The test program maps them at start; undo that so the call has to.
    // Qt keeps the substitutes in lower case.
    for (const char *name : DialogFonts) {
        QFont::removeSubstitutions(QString::fromLatin1(name));
        ASSERT_NE(QFont::substitute(QString::fromLatin1(name)).toStdString(), "liberation sans") << name;
    }
    tdplatform::installQtPlatform();
    for (const char *name : DialogFonts)
        EXPECT_EQ(QFont::substitute(QString::fromLatin1(name)).toStdString(), "liberation sans") << name;
}

TEST_F(SetupTest, RunsDialogsOnTheEmulatedFormOverTheMainWindow)
{
    QWidget mainWindow;
    tdplatform::installQtPlatform(&mainWindow);
    EXPECT_EQ(tdplatform::current().applicationWindow(), tdplatform::handleForWidget(&mainWindow));

    TTaskDialog dialog;
    dialog.Instruction = "Where do you want to save the picture?";
    dialog.AddCustombutton("Here");
    dialog.AddCustombutton("There");
    ModalDriver driver;
    driver.onModal<Temulatedform>([](Temulatedform &form) { form.done(101); });
    EXPECT_EQ(dialog.Execute(), 101);
    EXPECT_TRUE(driver.done());
}

TEST_F(SetupTest, DialogsCentreOnTheMainWindowOnlyWhenAsked)
{
    QWidget mainWindow;
    // Outer rectangle 100, 50 to 500, 350 under the nominal frame (a 3-pixel
    // border, a 25-pixel caption): its middle is far from the screen's.
    mainWindow.setGeometry(100 + 3, 50 + 28, 400 - 6, 300 - 31);
    mainWindow.show();
    tdplatform::installQtPlatform(&mainWindow);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case {
        const char *name;
        TOptions options;
        QPoint middle;
    };
    const Case cases[] = {
        { "by default on the screen", { TOption::doHyperlinks }, screen.center() },
        { "asked for, on the main window", { TOption::doHyperlinks, TOption::doPositionRelativeToWindow },
            QPoint(300, 200) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTaskDialog dialog;
        dialog.Instruction = "Where do you want to save the picture?";
        dialog.Options = c.options;
        QRect outer;
        ModalDriver driver;
        driver.onModal<Temulatedform>([&outer](Temulatedform &form) {
            outer = QRect(form.Left(), form.Top(), form.Width(), form.Height());
            form.done(1);
        });
        EXPECT_EQ(dialog.Execute(), 1);
        ASSERT_TRUE(driver.done());
        // Halves are rounded down on both sides.
        EXPECT_LE((outer.center() - c.middle).manhattanLength(), 2) << outer.x() << ", " << outer.y();
    }
    mainWindow.close();
}

TEST_F(SetupTest, CallingAgainReplacesTheMainWindow)
{
    QWidget first;
    QWidget second;
    ASSERT_NE(tdplatform::handleForWidget(&first), tdplatform::handleForWidget(&second));
    tdplatform::installQtPlatform(&first);
    tdplatform::installQtPlatform(&second);
    EXPECT_EQ(tdplatform::current().applicationWindow(), tdplatform::handleForWidget(&second));
    tdplatform::installQtPlatform();
    EXPECT_EQ(tdplatform::current().applicationWindow(), TWindowHandle { 0 });
}

// Qt's warnings while a test runs.
std::vector<std::string> warnings;

void recordWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings.push_back(message.toStdString());
}

// A host's worker thread presses and greys buttons of the dialog on screen:
// the calls reach it on the GUI thread, as the progress handler's own do.
TEST_F(SetupTest, ClickAndEnableFromAWorkerThreadActOnTheGuiThread)
{
    tdplatform::installQtPlatform();
    TTaskDialog dialog;
    dialog.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
    dialog.Options += TOption::doProgressBar;
    int ticks = 0;
    bool cancelWasGrey = false;
    QPointer<QDialog> form;
    // Not joined inside the handler: a call made on the wrong thread may wait
    // for the GUI thread.
    std::vector<std::thread> workers;
    dialog.OnDialogProgress = [&](TObject *, std::int32_t &, TTaskDialogProgressState &) {
        ++ticks;
        form = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (ticks == 1) {
            workers.emplace_back([&dialog] { dialog.EnableButton(2, false); });
        } else if (ticks == 2) {
            auto *form = qobject_cast<Temulatedform *>(QApplication::activeModalWidget());
            for (QPushButton *button : form ? form->findChildren<QPushButton *>() : QList<QPushButton *>())
                if (button->text().remove(QLatin1Char('&')) == QLatin1String("Cancel"))
                    cancelWasGrey = !button->isEnabled();
            workers.emplace_back([&dialog] { dialog.ClickButton(1); });
        }
    };
    // Ends the run at a deadline should the calls never arrive, or arrive on
    // the wrong thread and leave the form hidden inside its own loop.
    QObject deadline;
    QTimer::singleShot(ModalDriver::DefaultDeadlineMs, &deadline, [&form] {
        if (form)
            form->QDialog::done(ModalDriver::GaveUp);
    });
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    const std::int32_t result = dialog.Execute();
    for (std::thread &worker : workers)
        worker.join();
    qInstallMessageHandler(previous);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(cancelWasGrey);
    EXPECT_EQ(warnings, std::vector<std::string> {});
}

TEST_F(SetupTest, UninstallingRestoresTheBuiltInPlatform)
{
    tdplatform::installQtPlatform();
    tdplatform::uninstallQtPlatform();
    EXPECT_EQ(dynamic_cast<tdplatform::QtPlatform *>(&tdplatform::current()), nullptr);
}

} // namespace

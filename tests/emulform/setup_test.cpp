// The one set-up call of a Qt host: fonts, emulated form and platform.
#include "emulform/emulform.h"
#include "emulform/setup.h"
#include "support/modaldriver.h"
#include "taskdialog/taskdialog.h"

#include <QFont>
#include <QWidget>
#include <gtest/gtest.h>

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

TEST_F(SetupTest, UninstallingRestoresTheBuiltInPlatform)
{
    tdplatform::installQtPlatform();
    tdplatform::uninstallQtPlatform();
    EXPECT_EQ(dynamic_cast<tdplatform::QtPlatform *>(&tdplatform::current()), nullptr);
}

} // namespace

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated dialog's window is a transient of its owner's window, the
// window system's notion of whose dialog it is.
#include "VennabyTaskDialog/setup.h"
#include "VennabyTaskDialog/taskdialog.h"
#include "qt/emulform/emulform.h"
#include "support/modaldriver.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class ParentWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three shown windows, each at its own place: the application's main
        // window, another window of the host, and the active one.
        int left = 40;
        for (QWidget *w : { &mainWindow, &otherWindow, &activeWindow }) {
            w->setGeometry(left, 60, 200, 120);
            w->show();
            left += 260;
        }
        mainWindow.setWindowTitle(QStringLiteral("main"));
        otherWindow.setWindowTitle(QStringLiteral("other"));
        activeWindow.setWindowTitle(QStringLiteral("active"));
        hiddenWindow.setWindowTitle(QStringLiteral("hidden"));
        hiddenWindow.setGeometry(40, 300, 200, 120);
    }
    void TearDown() override
    {
        tdplatform::uninstallQtPlatform();
        for (QWidget *w : { &mainWindow, &otherWindow, &activeWindow })
            w->close();
    }

    // The window the running dialog is a transient of, or null; whether the
    // dialog was up to say.
    QWindow *transientParentOfDialog(TTaskDialog &dialog, bool &cameUp)
    {
        QPointer<QWindow> parent;
        ModalDriver driver;
        driver.onModal<Temulatedform>([&parent](Temulatedform &form) {
            if (QWindow *window = form.windowHandle())
                parent = window->transientParent();
            form.done(1);
        });
        EXPECT_EQ(dialog.Execute(), 1);
        cameUp = driver.done();
        return parent;
    }

    QWidget mainWindow;
    QWidget otherWindow;
    QWidget activeWindow;
    QWidget hiddenWindow;
};

TEST_F(ParentWindowTest, TheDialogIsATransientOfItsOwner)
{
    struct Case {
        const char *name;
        bool withMainWindow; // given to installQtPlatform
        QWidget *parentWindow; // the dialog's ParentWindow; null leaves it 0
        QWidget *owner;
    };
    auto *otherChild = new QWidget(&otherWindow);
    const Case cases[] = {
        { "ParentWindow set, before the main window", true, &otherWindow, &otherWindow },
        { "ParentWindow a child widget: its window", true, otherChild, &otherWindow },
        { "no ParentWindow: the main window", true, nullptr, &mainWindow },
        { "a hidden ParentWindow gives way to the main window", true, &hiddenWindow, &mainWindow },
        { "no main window either: the active window", false, nullptr, &activeWindow },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        activeWindow.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &activeWindow; }, 5000));
        tdplatform::installQtPlatform(c.withMainWindow ? &mainWindow : nullptr);
        TTaskDialog dialog;
        dialog.Instruction = "Replace the existing backup?";
        // The host names the owner through the public call.
        dialog.ParentWindow = tdplatform::windowHandle(c.parentWindow);
        bool cameUp = false;
        QWindow *parent = transientParentOfDialog(dialog, cameUp);
        ASSERT_TRUE(cameUp);
        QWindow *expected = c.owner->windowHandle();
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(parent, expected) << "transient parent: "
                                    << (parent ? parent->title().toStdString() : std::string("none"));
    }
}

} // namespace

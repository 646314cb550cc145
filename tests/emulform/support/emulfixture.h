// Shared helpers of the emulated form's tests: a recording platform, forms
// made from a few settings, and modal runs that end from inside.
#pragma once

#include "emulcore/emullayout.h"
#include "emulform/emulform.h"
#include "platform/linux/standin.h"
#include "platform/qt/qtplatform.h"
#include "taskdialog/taskdialog.h"

#include <QApplication>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The Linux platform with emulated forms, recording what reaches the application's exception handler.
class RecordingPlatform : public tdplatform::LinuxStandIn {
public:
    RecordingPlatform()
    {
        emulatedFormFactory = [](TTaskDialog &d) { return CreateEmulatedForm(d); };
    }
    void handleException(std::exception_ptr error) override
    {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            reported.emplace_back(e.what());
        } catch (...) {
            reported.emplace_back("?");
        }
    }
    std::vector<std::string> reported;
};

inline TEmulDialog_Button emulButton(std::int32_t id, const std::string &caption)
{
    TEmulDialog_Button b;
    b.id = id;
    std::strncpy(b.caption, caption.c_str(), EmulCaptionBytes - 1);
    return b;
}

inline void addCustom(Temulatedform &form, const std::string &caption)
{
    form.custombuttons.push_back(emulButton(100 + form.customcount, caption));
    ++form.customcount;
}

inline void addRadio(Temulatedform &form, const std::string &caption)
{
    form.radiobuttons.push_back(emulButton(200 + form.radiocount, caption));
    ++form.radiocount;
}

inline std::unique_ptr<Temulatedform> makeForm(const std::function<void(Temulatedform &)> &configure = {})
{
    auto form = std::make_unique<Temulatedform>();
    form->Instruction = "Save the changes?";
    form->Content = "The document has been changed since it was last saved.";
    if (configure)
        configure(*form);
    return form;
}

// Calls act once ready() holds, polling every 10 ms; the machine may be slow
// to lay a dialog out.
inline void whenReady(
    QObject *context, const std::function<bool()> &ready, const std::function<void()> &act, int delayMs = 40)
{
    QTimer::singleShot(delayMs, context, [context, ready, act] {
        if (ready())
            act();
        else
            whenReady(context, ready, act, 10);
    });
}

// What runModal answers when inside left the dialog open.
inline constexpr int LeftOpen = -100;

// Runs the form modally. inside runs once the display is finished (the
// window is up and its first tick is over); if it leaves the dialog open,
// the test ends it with LeftOpen.
inline int runModal(Temulatedform &form, const std::function<void(Temulatedform &)> &inside = {}, int delayMs = 40)
{
    whenReady(
        &form, [&form] { return QApplication::activeModalWidget() == &form && form.redit->isVisible(); },
        [&form, inside] {
            if (inside)
                inside(form);
            if (form.isVisible())
                form.setModalResult(LeftOpen);
        },
        delayMs);
    return form.rundialog();
}

// The widget that has the keyboard focus in the form, or the form.
inline QWidget *focused(Temulatedform &form)
{
    QWidget *w = QApplication::focusWidget();
    return w && w->window() == &form ? w : &form;
}

// Every test installs the recording platform and leaves no window behind.
class EmulFormTest : public ::testing::Test {
protected:
    void SetUp() override { tdplatform::install(&platform); }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window was left behind";
        tdplatform::install(nullptr);
    }
    RecordingPlatform platform;
};

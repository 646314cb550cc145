// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// A settings window on screen (offscreen) on the Qt adapter, with the test
// platform's hooks recording what reaches it instead of showing dialogs: the
// old-style message box is recorded in platform.boxes, and emulated dialogs
// go to a fake form that answers as told.
#pragma once

#include "apps/demo/Unit1.h"
#include "qt/adapter/qtplatform.h"
#include "support/fakeplatform.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the fake emulated form answers.
struct FakeAnswer {
    std::int32_t result = 1;
    bool verify = false;
    std::int32_t radio = -1;
    // Raise the progress event like the form's timer until a button is clicked.
    bool driveProgress = false;
};

// One emulated run: the shared fake form's record, and what the fixture adds.
struct EmulatedRun {
    // What the form was handed and what the progress handler did to it
    // (form.enabled, form.clicked).
    FakeFormScript form;
    // form.handedOver, taken when the run starts.
    TEmulatedHandOver fields;
    // The component's settings when the form was created.
    bool testNonVista = false;
    bool emulateVistaOnNonVista = false;
    bool useOldDialogStyle = false;
    TWindowHandle parentWindow = 0;
    // The result label's text when the form was created.
    QString resultBefore;
    // Progress events raised, and the position after each.
    int progressCalls = 0;
    std::vector<std::int32_t> positions;
};

class DemoFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and shows the window (after a test has changed the platform).
    void openForm();

    // Finds a designed control by name.
    template <class W = QWidget> W *control(const char *name)
    {
        auto *w = form->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Clicks a check box, radio button or push button where a user would.
    static void click(QAbstractButton *button);
    void click(const char *name) { click(control<QAbstractButton>(name)); }
    // Ticks or unticks a check box by clicking it when needed.
    void setTicked(const char *name, bool ticked);
    // Replaces an edit's text by typing.
    void type(const char *name, const QString &text);

    // Presses Show and returns the result label's text.
    QString show();

    // Old-style message boxes are recorded in platform.boxes and answer platform.boxAnswer.
    FakePlatform<tdplatform::QtPlatform> platform;
    FakeAnswer answer;
    // Answers for the next emulated runs, one each in order; once it is
    // empty, every run gets answer.
    std::deque<FakeAnswer> script;
    // Set to make emulated forms fail as the unfinished form does.
    bool failEmulation = false;
    // A deque, so that the forms' references to their runs stay valid.
    std::deque<EmulatedRun> runs;
    std::unique_ptr<TForm1> form;
};

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The component runs the emulated form end to end: hand-over, results, the
// progress event and the calls a host makes from inside it.
#include "core/taskdialog_p.h"
#include "emulform/support/emulfixture.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <optional>
#include <stdexcept>

using EmulRun = EmulFormTest;

namespace {

// Adds a step to driver: once an emulated form is up and ready(form) holds,
// act on it, then close it if it is still open.
void inside(ModalDriver &driver, const std::function<void(Temulatedform &)> &act,
    const std::function<bool(Temulatedform &)> &ready = {})
{
    driver.step(
        [ready] {
            Temulatedform *form = runningForm();
            return form && isUp(*form) && (!ready || ready(*form));
        },
        [act] {
            Temulatedform *form = runningForm();
            act(*form);
            if (form->isVisible())
                form->close();
        });
}

} // namespace

TEST_F(EmulRun, ExecuteShowsTheFormAndReadsBothResults)
{
    TTaskDialog d;
    d.Title = "Demo";
    d.Instruction = "Pick one";
    d.Verificationtext = "Remember";
    d.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
    d.AddRadiobutton("First");
    d.AddRadiobutton("Second");
    ModalDriver driver;
    inside(driver, [&d](Temulatedform &f) {
        EXPECT_EQ(f.windowTitle(), "Demo");
        // The component acts on this form while it runs.
        d.EnableButton(1, false);
        EXPECT_FALSE(buttonCaptioned(f, "&OK")->isEnabled());
        d.EnableButton(1, true);
        EXPECT_EQ(TTaskDialogPrivate::get(d).DialogWindow, tdplatform::handleForWidget(Panel2(f)));
        QTest::mouseClick(radio(f, 2), Qt::LeftButton, {}, QPoint(5, 8));
        verifybox(f)->setChecked(true);
        QTest::mouseClick(buttonCaptioned(f, "&OK"), Qt::LeftButton);
    });
    EXPECT_EQ(d.Execute(), 1);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(d.RadioButtonResult(), 201);
    EXPECT_TRUE(d.VerifyResult());
    // The form is gone with its run, and the component knows it: ASan reports a click reaching it.
    d.ClickButton(2);
    d.EnableButton(2, false);
}

TEST_F(EmulRun, ClickButtonFromTheProgressEvent)
{
    TTaskDialog d;
    d.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
    d.Options += TOption::doProgressBar;
    int calls = 0;
    d.OnDialogProgress = [&](TObject *sender, std::int32_t &pos, TTaskDialogProgressState &) {
        EXPECT_EQ(sender, &d);
        pos += 10;
        if (++calls == 2) {
            d.EnableButton(1, false);
            EXPECT_FALSE(buttonCaptioned(*runningForm(), "&OK")->isEnabled());
            d.ClickButton(2);
        }
    };
    EXPECT_EQ(d.Execute(), 2);
    EXPECT_EQ(calls, 2);
}

TEST_F(EmulRun, ProgressMovesTheBarAndStopsAtTheMaximum)
{
    TTaskDialog d;
    d.Options += TOption::doProgressBar;
    d.setMaxProgressBar(25);
    std::vector<int> seen;
    d.OnDialogProgress = [&](TObject *, std::int32_t &pos, TTaskDialogProgressState &state) {
        EXPECT_EQ(state, TTaskDialogProgressState::psNormal);
        seen.push_back(pos);
        pos += 10;
        if (seen.size() == 5)
            d.ClickButton(1);
    };
    EXPECT_EQ(d.Execute(), 1);
    EXPECT_EQ(seen, (std::vector<int> { 0, 10, 20, 25, 25 }));
}

TEST_F(EmulRun, ErrorsStateEndsWithCancel)
{
    TTaskDialog d;
    d.CommonButtons = { TMsgDlgBtn::mbOK };
    d.Options += TOption::doProgressBar;
    int calls = 0;
    d.OnDialogProgress = [&](TObject *, std::int32_t &, TTaskDialogProgressState &state) {
        ++calls;
        state = TTaskDialogProgressState::psErrors;
    };
    EXPECT_EQ(d.Execute(), 2);
    EXPECT_EQ(calls, 1);
}

TEST_F(EmulRun, NoHandlerStopsTheTimerAndLeavesTheBar)
{
    TTaskDialog d;
    d.Options += TOption::doProgressBar;
    ModalDriver driver;
    // The timer stops at its first tick.
    inside(
        driver, [](Temulatedform &f) { EXPECT_EQ(progressbar(f)->value(), 0); },
        [](Temulatedform &f) { return !Timer2(f)->isActive(); });
    EXPECT_EQ(d.Execute(), 2);
    EXPECT_TRUE(driver.done());
}

TEST_F(EmulRun, AnExceptionFromTheHandlerIsReportedAndTheDialogStaysOpen)
{
    TTaskDialog d;
    d.Options += TOption::doProgressBar;
    int calls = 0;
    d.OnDialogProgress = [&](TObject *, std::int32_t &, TTaskDialogProgressState &) {
        ++calls;
        throw std::runtime_error("disk full");
    };
    ModalDriver driver;
    inside(
        driver,
        [&](Temulatedform &f) {
            EXPECT_TRUE(f.isVisible());
            EXPECT_FALSE(Timer2(f)->isActive());
            EXPECT_EQ(platform.reported, std::vector<std::string> { "disk full" });
            QTest::mouseClick(buttonCaptioned(f, "&OK"), Qt::LeftButton);
        },
        [&](Temulatedform &) { return !platform.reported.empty(); });
    EXPECT_EQ(d.Execute(), 1);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(calls, 1);
}

TEST_F(EmulRun, ProgressRangeIsHandedOver)
{
    TTaskDialog d;
    d.Options += TOption::doProgressBar;
    d.setMinProgressBar(10);
    d.setMaxProgressBar(20);
    ModalDriver driver;
    inside(driver, [](Temulatedform &f) {
        EXPECT_EQ(progressbar(f)->minimum(), 10);
        EXPECT_EQ(progressbar(f)->maximum(), 20);
        EXPECT_EQ(progressbar(f)->value(), 10);
    });
    EXPECT_EQ(d.Execute(), 2);
    EXPECT_TRUE(driver.done());
}

TEST_F(EmulRun, NestedRunsOfTwoComponentsEachEndWithTheirOwnButton)
{
    TTaskDialog first;
    first.Title = "First";
    first.AddCustombutton("Done");
    TTaskDialog second;
    second.Title = "Second";
    int secondResult = 0;
    bool secondEnded = false;
    // Queued before the first run: it fires while the first form sets itself up.
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        secondResult = second.Execute();
        secondEnded = true;
    });

    auto upWithTitle = [](const char *title) {
        return [title] {
            Temulatedform *form = runningForm();
            return form && isUp(*form) && form->windowTitle() == QLatin1String(title);
        };
    };
    ModalDriver driver;
    driver.step(
        upWithTitle("Second"), [] { QTest::mouseClick(buttonCaptioned(*runningForm(), "&OK"), Qt::LeftButton); });
    // The first dialog still answers its own component's ClickButton.
    driver.step([&] { return secondEnded && upWithTitle("First")(); }, [&] { first.ClickButton(100); });

    EXPECT_EQ(first.Execute(), 100);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(secondEnded);
    EXPECT_EQ(secondResult, 1);
}

TEST_F(EmulRun, ASecondExecuteOfTheRunningComponentIsRefusedAndTheFirstStillAnswers)
{
    TTaskDialog d;
    d.AddCustombutton("Done");
    d.Options += TOption::doProgressBar;
    int ticks = 0;
    d.OnDialogProgress = [&](TObject *, std::int32_t &, TTaskDialogProgressState &) {
        if (++ticks == 3)
            d.ClickButton(100);
    };
    std::optional<int> nested;
    // Queued before the run: it fires while the form sets itself up.
    QObject context;
    QTimer::singleShot(0, &context, [&] { nested = d.Execute(); });
    // Should the dialog not end by itself, the driver ends it at its deadline and fails the test.
    ModalDriver driver(5000);
    driver.step([] { return false; }, [] {});

    EXPECT_EQ(d.Execute(), 100);
    EXPECT_FALSE(driver.timedOut());
    ASSERT_TRUE(nested.has_value());
    EXPECT_EQ(*nested, 0); // the emulated path's failure
    EXPECT_EQ(ticks, 3);
}

// Input that the window system queues for the host's windows, as a user's
// click or key would arrive. Qt declares this interface among its platform
// headers (Debian's qt6-base-private-dev).
#include <qpa/qwindowsysteminterface.h>

namespace {

enum class THostInput { click, key };

void queueInput(QPushButton &target, THostInput input)
{
    QWindow *window = target.window()->windowHandle();
    if (input == THostInput::click) {
        const QPointF local = target.mapTo(target.window(), target.rect().center());
        const QPointF global = target.mapToGlobal(target.rect().center());
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    } else {
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    }
}

} // namespace

class EmulRunHostInput : public EmulRun, public ::testing::WithParamInterface<int> { };

// A click or key that the user gave the host's window just before the dialog
// comes up waits while the form sets itself up: once the form is modal, the
// host's window no longer takes it.
TEST_P(EmulRunHostInput, QueuedForTheHostWaitsWhileTheFormSetsItselfUp)
{
    const auto input = static_cast<THostInput>(GetParam());
    QPushButton host(QStringLiteral("Again"));
    int clicks = 0;
    int clicksDuringSetUp = 0;
    QObject::connect(&host, &QPushButton::clicked, [&] {
        ++clicks;
        if (!runningForm())
            ++clicksDuringSetUp;
    });
    host.show();
    host.activateWindow();
    host.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));

    // The queued input reaches the host while no dialog runs.
    queueInput(host, input);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }, 2000));
    clicks = 0;
    clicksDuringSetUp = 0;

    TTaskDialog d;
    ModalDriver driver;
    inside(driver, [](Temulatedform &) {});
    queueInput(host, input);
    EXPECT_EQ(d.Execute(), 2);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(clicksDuringSetUp, 0);
    EXPECT_EQ(clicks, 0) << "the modal dialog let the host take the input";
    host.close();
}

INSTANTIATE_TEST_SUITE_P(Cases, EmulRunHostInput, ::testing::Values(0, 1),
    [](const auto &info) { return std::string(info.param == 0 ? "click" : "key"); });

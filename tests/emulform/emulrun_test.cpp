// The component runs the emulated form end to end: hand-over, results, the
// progress event and the calls a host makes from inside it.
#include "emulform/support/emulfixture.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <stdexcept>

using EmulRun = EmulFormTest;

namespace {

Temulatedform *runningForm()
{
    return dynamic_cast<Temulatedform *>(QApplication::activeModalWidget());
}

// Acts on the running form once it is up, after at least delayMs; closes it
// afterwards if it is still open.
void inside(int delayMs, const std::function<void(Temulatedform &)> &act)
{
    whenReady(
        qApp, [] { return runningForm() && runningForm()->redit->isVisible(); },
        [act] {
            Temulatedform *form = runningForm();
            act(*form);
            if (form->isVisible())
                form->close();
        },
        delayMs);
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
    inside(40, [&d](Temulatedform &f) {
        EXPECT_EQ(f.windowTitle(), "Demo");
        EXPECT_EQ(d.RunningForm, &f);
        EXPECT_EQ(d.DialogWindow, tdplatform::handleForWidget(f.Panel2));
        QTest::mouseClick(f.radios[2], Qt::LeftButton, {}, QPoint(5, 8));
        f.verifybox->setChecked(true);
        QTest::mouseClick(f.findbutton(1), Qt::LeftButton);
    });
    EXPECT_EQ(d.Execute(), 1);
    EXPECT_EQ(d.RadioButtonResult(), 201);
    EXPECT_TRUE(d.VerifyResult());
    EXPECT_EQ(d.RunningForm, nullptr);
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
            EXPECT_FALSE(runningForm()->findbutton(1)->isEnabled());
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
    inside(500, [](Temulatedform &f) {
        EXPECT_FALSE(f.Timer2->isActive());
        EXPECT_EQ(f.progressbar->value(), 0);
    });
    EXPECT_EQ(d.Execute(), 2);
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
    inside(700, [&](Temulatedform &f) {
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(f.Timer2->isActive());
        EXPECT_EQ(platform.reported, std::vector<std::string> { "disk full" });
        QTest::mouseClick(f.findbutton(1), Qt::LeftButton);
    });
    EXPECT_EQ(d.Execute(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(EmulRun, ProgressRangeIsHandedOver)
{
    TTaskDialog d;
    d.Options += TOption::doProgressBar;
    d.setMinProgressBar(10);
    d.setMaxProgressBar(20);
    inside(40, [](Temulatedform &f) {
        EXPECT_EQ(f.progressbar->minimum(), 10);
        EXPECT_EQ(f.progressbar->maximum(), 20);
        EXPECT_EQ(f.progressbar->value(), 10);
    });
    d.Execute();
}

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "demofixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace {

// The real form's progress timer, until the handler clicks a button: the
// position the form keeps between ticks goes in, and whatever the handler
// leaves comes back. The clicked button closes the dialog.
void driveProgress(EmulatedRun &run)
{
    const TEmulatedHandOver &f = run.fields;
    if (!f.OnDialogProgress)
        return;
    // More ticks than any handler of the demo needs to reach the end.
    constexpr int MaxTicks = 1000;
    std::int32_t pos = f.MinProgressBar;
    while (run.form.clicked.empty() && run.progressCalls < MaxTicks) {
        auto state = TTaskDialogProgressState::psErrors;
        f.OnDialogProgress(f.dialog, pos, state);
        ++run.progressCalls;
        EXPECT_EQ(state, TTaskDialogProgressState::psNormal);
        pos = std::min(pos, f.MaxProgressBar);
        run.positions.push_back(pos);
    }
    if (!run.form.clicked.empty())
        run.form.result = run.form.clicked.front();
}

} // namespace

void DemoFixture::SetUp()
{
    platform.recordBoxes();
    platform.emulatedFormFactory = [this](TTaskDialog &dialog) -> std::unique_ptr<TEmulatedFormLink> {
        if (failEmulation)
            throw std::runtime_error("no emulated form");
        EmulatedRun &run = runs.emplace_back();
        run.testNonVista = dialog.TestNonVista();
        run.emulateVistaOnNonVista = dialog.EmulateVistaOnNonVista;
        run.useOldDialogStyle = dialog.UseOldDialogStyle;
        run.parentWindow = dialog.ParentWindow;
        if (const QLabel *label = form ? form->findChild<QLabel *>(QStringLiteral("resultlabel")) : nullptr)
            run.resultBefore = label->text();
        FakeAnswer next = answer;
        if (!script.empty()) {
            next = script.front();
            script.pop_front();
        }
        run.form.result = next.result;
        run.form.verify = next.verify;
        run.form.radio = next.radio;
        run.form.panelWindow = 0;
        run.form.duringRun = [&run, progress = next.driveProgress] {
            if (run.form.handedOver)
                run.fields = *run.form.handedOver;
            if (progress)
                driveProgress(run);
        };
        return std::make_unique<FakeForm>(run.form);
    };
    tdplatform::install(&platform);
}

void DemoFixture::openForm()
{
    form = std::make_unique<TForm1>();
    platform.mainWidget = form.get();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void DemoFixture::TearDown()
{
    form.reset();
    EXPECT_EQ(demodialog, nullptr);
    EXPECT_EQ(Form1, nullptr);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << "left open: " << w->objectName().toStdString();
    tdplatform::install(nullptr);
}

void DemoFixture::click(QAbstractButton *button)
{
    ASSERT_NE(button, nullptr);
    // Check boxes and radio buttons react on their box and caption only,
    // which start at the left edge.
    const QPoint where
        = qobject_cast<QPushButton *>(button) ? button->rect().center() : QPoint(6, button->height() / 2);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
}

void DemoFixture::setTicked(const char *name, bool ticked)
{
    auto *button = control<QAbstractButton>(name);
    if (button->isChecked() != ticked)
        click(button);
    ASSERT_EQ(button->isChecked(), ticked) << name;
}

void DemoFixture::type(const char *name, const QString &text)
{
    auto *edit = control<QLineEdit>(name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(edit, ch.toLatin1());
        else // keys beyond ASCII arrive as text, as an input method sends them
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    ASSERT_EQ(edit->text(), text) << name;
}

QString DemoFixture::show()
{
    click("showbutton");
    return control<QLabel>("resultlabel")->text();
}

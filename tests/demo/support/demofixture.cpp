#include "demofixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

// An emulated form that answers as told and, when asked, raises the progress
// event as the real form's timer does.
class ProgressDrivingForm : public TEmulatedFormLink {
public:
    ProgressDrivingForm(TTaskDialog &dialog, const FakeAnswer &answer, std::vector<EmulatedRun> &runs)
        : answer_(answer)
        , runs_(runs)
    {
        run_.testNonVista = dialog.TestNonVista();
        run_.emulateVistaOnNonVista = dialog.EmulateVistaOnNonVista;
        run_.useOldDialogStyle = dialog.UseOldDialogStyle;
        run_.parentWindow = dialog.ParentWindow;
    }

    TWindowHandle buttonPanelWindow() override { return 0; }
    void handOver(const TEmulatedHandOver &fields) override { run_.fields = fields; }

    std::int32_t rundialog() override
    {
        std::int32_t result = answer_.result;
        if (answer_.driveProgress && run_.fields.OnDialogProgress) {
            // The form's progress timer: the position it keeps between ticks
            // goes in, and whatever the handler leaves comes back.
            std::int32_t pos = run_.fields.MinProgressBar;
            while (run_.clicks.empty() && run_.progressCalls < 1000) {
                auto state = TTaskDialogProgressState::psErrors;
                run_.fields.OnDialogProgress(run_.fields.dialog, pos, state);
                ++run_.progressCalls;
                EXPECT_EQ(state, TTaskDialogProgressState::psNormal);
                pos = std::min(pos, run_.fields.MaxProgressBar);
                run_.positions.push_back(pos);
            }
            if (!run_.clicks.empty())
                result = run_.clicks.front();
        }
        runs_.push_back(run_);
        return result;
    }

    bool verifyResult() const override { return answer_.verify; }
    std::int32_t radioButtonResult() const override { return answer_.radio; }
    void emulclickbutton(std::int32_t number) override { run_.clicks.push_back(number); }
    void emulenablebutton(std::int32_t number, bool enable) override { run_.enables.emplace_back(number, enable); }

private:
    FakeAnswer answer_;
    std::vector<EmulatedRun> &runs_;
    EmulatedRun run_;
};

} // namespace

void DemoFixture::SetUp()
{
    platform.recordBoxes();
    platform.emulatedFormFactory = [this](TTaskDialog &dialog) -> std::unique_ptr<TEmulatedFormLink> {
        if (failEmulation)
            throw std::runtime_error("no emulated form");
        return std::make_unique<ProgressDrivingForm>(dialog, answer, runs);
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

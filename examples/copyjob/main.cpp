// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// A copy job in one dialog window, opened without blocking the program's own
// window: the first page asks with command links, the second shows a busy
// bar while the job is prepared and then a progress bar whose text names the
// file being copied, the third reports. The main window's clock keeps running
// all along.
//
// With COPYJOB_AUTOPLAY set, the program answers every page itself and quits
// with status 0 once the job has run to its report, so that an unattended
// build can check the whole flow.
#include "VennabyTaskDialog/setup.h"
#include "VennabyTaskDialog/taskdialog.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

class CopyJob {
public:
    CopyJob()
    {
        for (int i = 1; i <= 12; ++i)
            files_.push_back("IMG_" + std::to_string(4000 + i) + ".jpg");

        ask_.Title = "Photo copier";
        ask_.Instruction = "Copy the new photos to the memory card?";
        ask_.Content = std::to_string(files_.size()) + " photos were taken since the last copy.";
        ask_.Icon = IconQuestion;
        ask_.Options += TOption::doCommandLinks;
        ask_.AddCustombutton("Copy the photos\\nPuts a copy of every new photo on the card.");
        ask_.AddCustombutton("Not now\\nThe photos stay where they are.");
        // The first link moves on to the next page instead of closing the window.
        ask_.OnButtonClick = [this](std::int32_t button) {
            if (button == 100)
                ask_.Navigate(copying_);
            return false;
        };

        copying_.Title = ask_.Title;
        copying_.Instruction = "Copying the photos";
        copying_.Content = "Looking for room on the card...";
        // A busy bar while the job is prepared, then the files one by one.
        copying_.Options += TOption::doMarqueeProgressBar;
        copying_.CommonButtons = { TMsgDlgBtn::mbCancel };
        copying_.OnDialogProgress = [this](TObject *, std::int32_t &position, TTaskDialogProgressState &) {
            if (++preparingTicks_ < 8)
                return;
            if (preparingTicks_ == 8)
                copying_.SetMarqueeProgressBar(false);
            if (copied_ == files_.size()) {
                copying_.Navigate(report_);
                return;
            }
            // A real host copies one file here, or reads how far its worker thread got.
            copying_.SetElementText(TTaskDialogElement::Content, "Copying " + files_[copied_]);
            ++copied_;
            position = static_cast<std::int32_t>(copied_ * 100 / files_.size());
        };

        report_.Title = ask_.Title;
        report_.Instruction = "The photos are on the card";
        report_.Icon = IconInformation;
        report_.CommonButtons = { TMsgDlgBtn::mbOK };
        report_.AddRadiobutton("Show the card's folder");
        report_.AddRadiobutton("Just close");
        report_.DefaultRadioButton = 201;
    }

    // Shows the first page and returns at once; done runs when the window closes.
    void start(const std::function<void(const std::string &)> &done)
    {
        copied_ = 0;
        preparingTicks_ = 0;
        copying_.Options += TOption::doMarqueeProgressBar;
        report_.Content = std::to_string(files_.size()) + " photos copied.";
        ask_.Open([this, done](std::int32_t result) {
            if (result == ResultOK)
                done(report_.RadioButtonResult() == 200 ? "Copied; opening the card's folder" : "Copied");
            else if (result == 101)
                done("Not copied");
            else
                done("Cancelled after " + std::to_string(copied_) + " photos");
        });
    }

    // For the unattended run: answers the page on screen.
    void answer()
    {
        if (copied_ == 0 && preparingTicks_ == 0)
            ask_.ClickButton(100);
        else
            report_.ClickButton(ResultOK);
    }

private:
    TTaskDialog ask_;
    TTaskDialog copying_;
    TTaskDialog report_;
    std::vector<std::string> files_;
    std::size_t copied_ = 0;
    int preparingTicks_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tdplatform::ScopedQtPlatform platform;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Photo copier"));
    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    auto *clock = new QLabel(central);
    auto *status = new QLabel(QStringLiteral("12 new photos"), central);
    auto *copy = new QPushButton(QStringLiteral("&Copy photos..."), central);
    layout->addWidget(clock);
    layout->addWidget(status);
    layout->addWidget(copy);
    window.setCentralWidget(central);

    // The program goes on while the dialog is up: its clock keeps ticking.
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, clock,
        [clock] { clock->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"))); });
    ticking.start(100);

    const bool autoplay = qEnvironmentVariableIsSet("COPYJOB_AUTOPLAY");
    CopyJob job;
    int clockTicks = 0;
    QObject::connect(&ticking, &QTimer::timeout, [&clockTicks] { ++clockTicks; });
    QObject::connect(copy, &QPushButton::clicked, &window, [&] {
        copy->setEnabled(false);
        const int ticksBefore = clockTicks;
        job.start([&, ticksBefore](const std::string &outcome) {
            status->setText(QString::fromStdString(outcome));
            copy->setEnabled(true);
            if (autoplay) {
                std::printf("%s; the main window ticked %s\n", outcome.c_str(),
                    clockTicks > ticksBefore ? "meanwhile" : "not at all");
                app.exit(outcome.rfind("Copied", 0) == 0 && clockTicks > ticksBefore ? 0 : 1);
            }
        });
    });
    window.show();

    QTimer answering;
    if (autoplay) {
        QTimer::singleShot(0, copy, &QPushButton::click);
        QObject::connect(&answering, &QTimer::timeout, [&job] {
            if (QApplication::activeModalWidget())
                job.answer();
        });
        answering.start(200);
        // An unattended run that hangs fails rather than waits for ever.
        QTimer::singleShot(60000, [&app] {
            std::fputs("copyjob: the job did not finish\n", stderr);
            app.exit(2);
        });
    }
    return app.exec();
}

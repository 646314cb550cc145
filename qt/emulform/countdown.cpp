// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated form's countdown: a dialog with a timeout closes by itself as
// if its default button were pressed, unless the user touches it first.
#include "emulform_p.h"
#include "qt/adapter/qtplatform.h"

#include <QEvent>
#include <QPushButton>
#include <QTimer>

using namespace emulcore;
using namespace emulformdesign;

namespace {

constexpr int CountdownTickMs = 1000;

// The seconds left, after the button's caption: "OK (5)".
QString countdowncaption(const QString &caption, int seconds)
{
    return QStringLiteral("%1 (%2)").arg(caption).arg(seconds);
}

} // namespace

void Temulatedform::startcountdown()
{
    timedout_ = false;
    if (TimeoutSeconds <= 0 || ModalResult() != 0)
        return;
    // The default push button; among command links, the chosen default or
    // else the first, which has the focus. A link does not show the seconds.
    if (defbutton) {
        countdownbutton_ = defbutton;
        countdowncaption_ = defbutton->text();
        countdownnumber_ = defbutton->property(ModalResultProperty).toInt();
    } else if (cmdlinks->count() > 0) {
        countdownnumber_ = findcmdlink(DefaultButton) >= 1 ? DefaultButton : buttons.front().id;
    } else {
        return;
    }
    secondsleft_ = TimeoutSeconds;
    if (countdownbutton_)
        countdownbutton_->setText(countdowncaption(countdowncaption_, secondsleft_));
    if (!countdown_) {
        countdown_ = new QTimer(this);
        countdown_->setObjectName(QStringLiteral("countdown"));
        countdown_->setInterval(CountdownTickMs);
        connect(countdown_, &QTimer::timeout, this, [this] { countdowntick(); });
    }
    countdown_->start();
}

void Temulatedform::countdowntick()
{
    if (ModalResult() != 0) {
        stopcountdown();
        return;
    }
    if (--secondsleft_ > 0) {
        if (countdownbutton_)
            countdownbutton_->setText(countdowncaption(countdowncaption_, secondsleft_));
        return;
    }
    stopcountdown();
    timedout_ = true;
    emulclickbutton(countdownnumber_);
    // A button that cannot end the dialog (a disabled link, a button
    // numbered 0) leaves it open, and it did not time out after all.
    if (ModalResult() == 0)
        timedout_ = false;
}

void Temulatedform::stopcountdown()
{
    if (!countdown_ || !countdown_->isActive())
        return;
    countdown_->stop();
    if (countdownbutton_)
        countdownbutton_->setText(countdowncaption_);
}

void Temulatedform::countdowntouched(QObject *watched, const QEvent *event)
{
    if (countdown_ && countdown_->isActive() && tdplatform::touchesWindow(watched, *event, this))
        stopcountdown();
}

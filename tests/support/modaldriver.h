// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The one way the widget tests end a modal run from inside: a driver that
// belongs to the test, acts in steps once each step's condition holds, gives
// up at a deadline, and records what it did so that the test can assert it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

class ModalDriver : public QObject {
public:
    // The result a dialog is given when the driver closes it because a step
    // never became ready or failed.
    static constexpr int GaveUp = -101;
    static constexpr int DefaultDeadlineMs = 10000;
    static constexpr int PollMs = 10;

    explicit ModalDriver(int deadlineMs = DefaultDeadlineMs)
        : deadlineMs_(deadlineMs)
    {
        timer_.setInterval(PollMs);
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    }
    ~ModalDriver() override { timer_.stop(); }
    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    // Adds a step: once ready() holds, act() runs once. Steps run in the
    // order they were added. Polling starts with the first step and also runs
    // inside modal event loops.
    ModalDriver &step(std::function<bool()> ready, std::function<void()> act)
    {
        steps_.push_back({ std::move(ready), std::move(act) });
        if (!timer_.isActive() && !gaveUp_) {
            clock_.start();
            timer_.start();
        }
        return *this;
    }

    // A step that waits for a modal widget of type T to be active (and
    // ready(T&) to hold, if given), then acts on it.
    template <class T> ModalDriver &onModal(std::function<void(T &)> act, std::function<bool(T &)> ready = {})
    {
        return step(
            [ready] {
                T *w = qobject_cast<T *>(QApplication::activeModalWidget());
                return w && (!ready || ready(*w));
            },
            [act] {
                if (T *w = qobject_cast<T *>(QApplication::activeModalWidget()))
                    act(*w);
            });
    }

    // Every step has acted.
    bool done() const { return next_ == steps_.size() && !steps_.empty(); }
    int stepsDone() const { return static_cast<int>(next_); }
    // The deadline passed before every step had acted.
    bool timedOut() const { return timedOut_; }
    // The driver closed a dialog because a step failed or the deadline passed.
    bool gaveUp() const { return gaveUp_; }

private:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };

    void poll()
    {
        if (gaveUp_) {
            // Keep closing whatever modal window is still up until none is.
            if (!closeActiveModal())
                timer_.stop();
            return;
        }
        if (next_ < steps_.size() && steps_[next_].ready()) {
            Step &s = steps_[next_++];
            s.act();
            if (::testing::Test::HasFailure()) {
                giveUp();
            } else if (next_ == steps_.size()) {
                // The last step should have ended the run; a dialog it left up
                // is closed at the deadline rather than hanging the test.
                lastModal_ = QApplication::activeModalWidget();
                clock_.start();
                if (!lastModal_)
                    timer_.stop();
            }
            return;
        }
        if (next_ == steps_.size()) {
            if (!lastModal_ || !lastModal_->isVisible()) {
                timer_.stop();
            } else if (clock_.elapsed() > deadlineMs_) {
                ADD_FAILURE() << "modal driver: the dialog was still open " << deadlineMs_ << " ms after the last step";
                lastModal_->close();
                if (auto *dialog = qobject_cast<QDialog *>(lastModal_.data()))
                    dialog->done(GaveUp);
                timer_.stop();
            }
            return;
        }
        if (next_ < steps_.size() && clock_.elapsed() > deadlineMs_) {
            timedOut_ = true;
            ADD_FAILURE() << "modal driver: step " << next_ + 1 << " of " << steps_.size() << " not ready after "
                          << deadlineMs_ << " ms";
            giveUp();
        }
    }

    void giveUp()
    {
        gaveUp_ = true;
        if (!closeActiveModal())
            timer_.stop();
    }

    static bool closeActiveModal()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return false;
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->done(GaveUp);
        else
            w->close();
        return true;
    }

    int deadlineMs_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::vector<Step> steps_;
    // The modal window up when the last step acted.
    QPointer<QWidget> lastModal_;
    std::size_t next_ = 0;
    bool timedOut_ = false;
    bool gaveUp_ = false;
};

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The lower panel's slide when the dialog expands or collapses.
#pragma once

#include <QAbstractAnimation>

// Moves an offset from one value to another in a fixed number of frames on a
// fixed clock, whatever the distance. Every frame shows, however late the
// animation's tick comes: a late frame delays the ones after it rather than
// being skipped, so the slide always has the same frames.
class TExpandSlide : public QAbstractAnimation {
    Q_OBJECT

public:
    TExpandSlide(int frames, int frameMs, QObject *parent = nullptr);

    // Starts the slide from from to to; the first frame shows at once.
    void slide(int from, int to);
    // Shows the last frame at once and ends the slide.
    void finish();
    bool isSliding() const { return state() == QAbstractAnimation::Running; }
    int offset() const { return offset_; }
    // The slide runs until its last frame has shown.
    int duration() const override { return -1; }

signals:
    void offsetChanged(int offset);
    // The last frame has shown, at its time or through finish.
    void ended();

protected:
    void updateCurrentTime(int currentTime) override;

private:
    void showframe(int frame);

    int frames_;
    int frameMs_;
    int from_ = 0;
    int to_ = 0;
    int frame_ = 0;
    int offset_ = 0;
};

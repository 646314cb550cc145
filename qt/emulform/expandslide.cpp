// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "expandslide.h"

TExpandSlide::TExpandSlide(int frames, int frameMs, QObject *parent)
    : QAbstractAnimation(parent)
    , frames_(frames)
    , frameMs_(frameMs)
{
}

void TExpandSlide::slide(int from, int to)
{
    stop();
    from_ = from;
    to_ = to;
    showframe(1);
    if (frame_ < frames_)
        start();
    else
        emit ended();
}

void TExpandSlide::finish()
{
    if (!isSliding())
        return;
    stop();
    showframe(frames_);
    emit ended();
}

void TExpandSlide::updateCurrentTime(int currentTime)
{
    // One frame a tick at most: frame n + 1 is due n frame times after the start.
    if (frame_ >= frames_ || currentTime < frame_ * frameMs_)
        return;
    showframe(frame_ + 1);
    if (frame_ == frames_) {
        stop();
        emit ended();
    }
}

void TExpandSlide::showframe(int frame)
{
    frame_ = frame;
    // The last frame takes to_ itself, as integer division may fall short: 0 to 100 in 3 frames
    // gives 33, 66, 100.
    offset_ = frame >= frames_ ? to_ : from_ + (to_ - from_) * frame / frames_;
    emit offsetChanged(offset_);
}

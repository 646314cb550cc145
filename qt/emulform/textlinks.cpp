// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "textlinks.h"

#include "emulform.h"
#include "richtext.h"

#include <QPen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace {

bool isEnter(int key, Qt::KeyboardModifiers modifiers)
{
    return modifiers == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter);
}

} // namespace

TTextLinks::TTextLinks(QTextEdit *view)
    : QObject(view)
    , view_(view)
{
    setObjectName(QStringLiteral("textlinks"));
}

TTextLinks *TTextLinks::of(const QWidget *view)
{
    return view ? view->findChild<TTextLinks *>(QStringLiteral("textlinks"), Qt::FindDirectChildrenOnly) : nullptr;
}

void TTextLinks::clear()
{
    links_.clear();
    focused_ = -1;
    stopsDocument_ = nullptr;
}

void TTextLinks::add(std::string target, int position)
{
    links_.push_back({ std::move(target), position });
    stopsDocument_ = nullptr;
}

void TTextLinks::setExtraText(int start, bool hidden)
{
    extraStart_ = start;
    extraHidden_ = hidden;
    stopsDocument_ = nullptr;
}

int TTextLinks::shownLength() const
{
    const int length = view_->document()->characterCount() - 1;
    return extraHidden_ ? std::clamp(extraStart_, 0, length) : length;
}

const std::vector<int> &TTextLinks::stops() const
{
    const QTextDocument &document = *view_->document();
    // Assistive technology asks for them link by link: each time over the
    // whole text, its questions took time that grew with the square of the links.
    if (stopsDocument_ == &document)
        return stops_;
    const int length = document.characterCount() - 1;
    const std::vector<int> runs = richtext::linkrunstarts(document);
    std::vector<int> &stops = stops_;
    stops.clear();
    for (const TLink &link : links_) {
        const int p = link.position;
        // Links that follow each other form one run, which opens the first.
        // A link of the hidden extra text is no stop; one of the main texts
        // is, wherever the text view has scrolled: taking the focus scrolls
        // it into view.
        if (p < 0 || p >= length || (extraHidden_ && p >= extraStart_)
            || !std::binary_search(runs.begin(), runs.end(), p))
            continue;
        stops.push_back(p);
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    stopsDocument_ = &document;
    return stops;
}

int TTextLinks::charAt(QPointF point) const
{
    const QTextDocument &document = *view_->document();
    // The client area shows the document scrolled by the scroll bars' values.
    const QPointF scroll(view_->horizontalScrollBar()->value(), view_->verticalScrollBar()->value());
    const int index = richtext::charfrompos(document, point + scroll);
    if (index < 0 || index >= document.characterCount() - 1)
        return -1;
    return index;
}

int TTextLinks::linkAt(QPointF point) const
{
    const int index = charAt(point);
    return index < 0 ? -1 : richtext::linkrunstart(*view_->document(), index);
}

void TTextLinks::open(int start)
{
    const auto link
        = std::find_if(links_.begin(), links_.end(), [start](const TLink &l) { return l.position == start; });
    if (link == links_.end())
        return;
    // A copy: opening may process messages that rebuild the text and its links.
    const std::string target = link->target;
    emit opened(target);
}

int TTextLinks::focusedShown() const
{
    return view_->hasFocus() ? focused_ : -1;
}

void TTextLinks::reveal(int position)
{
    const QTextDocument &document = *view_->document();
    if (position < 0 || position >= document.characterCount() - 1)
        return;
    const int end = richtext::linkrunend(document, position);
    // The least scroll that shows the whole link, or its start when it is
    // taller than the view; the scroll range keeps hidden extra text out of
    // reach. The places are in the viewport as it is scrolled now.
    QScrollBar *bar = view_->verticalScrollBar();
    const QRect shown = view_->viewport()->rect();
    QTextCursor at(view_->document());
    at.setPosition(position);
    const int top = view_->cursorRect(at).top();
    at.setPosition(end);
    const int bottom = view_->cursorRect(at).bottom();
    int scroll = bar->value();
    if (bottom > shown.bottom())
        scroll += bottom - shown.bottom();
    scroll = std::min(scroll, bar->value() + top - shown.top());
    bar->setValue(scroll);
}

void TTextLinks::focus(int position)
{
    focused_ = position;
    QList<QTextEdit::ExtraSelection> frames;
    if (position >= 0) {
        const int end = richtext::linkrunend(*view_->document(), position);
        QTextEdit::ExtraSelection frame;
        frame.cursor = QTextCursor(view_->document());
        frame.cursor.setPosition(position);
        frame.cursor.setPosition(end, QTextCursor::KeepAnchor);
        // The style's own look for a focused link: a dotted outline.
        QStyleOption option;
        option.initFrom(view_);
        QStyleHintReturnVariant look;
        view_->style()->styleHint(QStyle::SH_TextControl_FocusIndicatorTextCharFormat, &option, view_, &look);
        frame.format = look.variant.value<QTextFormat>().toCharFormat();
        if (!frame.format.hasProperty(QTextFormat::OutlinePen))
            frame.format.setProperty(
                QTextFormat::OutlinePen, QPen(view_->palette().color(QPalette::Text), 1, Qt::DotLine));
        frames.append(frame);
    }
    view_->setExtraSelections(frames);
    reveal(position);
    emit focusMoved(position);
}

void TTextLinks::mouseMove(QPointF point)
{
    const int index = charAt(point);
    if (index < 0)
        return;
    const bool overLink = richtext::islinkformat(richtext::formatofchar(*view_->document(), index));
    emulform::setscreencursor(overLink ? emulform::TCursor::crHandPoint : emulform::TCursor::crArrow);
}

void TTextLinks::mouseDown(Qt::MouseButton, QPointF point)
{
    // Any button opens a link, the right one included.
    if (const int start = linkAt(point); start >= 0)
        open(start);
}

void TTextLinks::focusIn(Qt::FocusReason reason)
{
    const std::vector<int> &shown = stops();
    if (shown.empty()) {
        emit passFocus(reason != Qt::BacktabFocusReason);
        return;
    }
    if (reason == Qt::BacktabFocusReason)
        focus(shown.back());
    else if (reason == Qt::TabFocusReason || std::find(shown.begin(), shown.end(), focused_) == shown.end())
        focus(shown.front());
    else
        focus(focused_);
}

void TTextLinks::focusOut()
{
    // The frame goes with the focus; the link is kept for the window's return.
    view_->setExtraSelections({});
}

bool TTextLinks::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (isEnter(key, modifiers) && focused_ >= 0) {
        open(focused_);
        return true;
    }
    const bool backtab = key == Qt::Key_Backtab || (key == Qt::Key_Tab && modifiers == Qt::ShiftModifier);
    const bool tab = key == Qt::Key_Tab && modifiers == Qt::NoModifier;
    if (!tab && !backtab)
        return false;
    // Tab goes from link to link; past the last one it leaves the text view.
    const std::vector<int> &shown = stops();
    const auto at = std::find(shown.begin(), shown.end(), focused_);
    if (at == shown.end())
        return false;
    if (tab && at + 1 != shown.end()) {
        focus(*(at + 1));
        return true;
    }
    if (backtab && at != shown.begin()) {
        focus(*(at - 1));
        return true;
    }
    return false;
}

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Command links: the column laid out from the wrapped captions, the links
// painted in their four states, and the state machine that the mouse and the
// keyboard drive. Link i is entry i - 1 of the form's buttons and of the
// column's links.
//
// A link's stored state is what draw last drew. The panel paints every link
// that is not erased in its stored state whenever it repaints, so that links
// survive an uncovered window or a theme change; draw therefore only changes
// the state and asks for the box to be repainted.
#include "cmdlinks.h"

#include "emulform_p.h"

#include "cmdlinkaccess.h"
#include "decs/emulbuttons.h"
#include "emulcore/cmdlinklayout.h"
#include "expandslide.h"
#include "qt/icons/iconresources.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

using namespace emulcore;
using namespace emulformdesign;

namespace {

// The looks of the states and of a disabled link (no box, its text greyed)
// are in colours.h; a disabled link's arrow is faded.
constexpr qreal DisabledArrowOpacity = 0.4;
constexpr qreal OuterCornerRadius = 2.5; // a 5 x 5 corner ellipse
constexpr qreal InnerCornerRadius = 1.0; // 2 x 2
constexpr int InnerInset = 2;
constexpr int ArrowLeft = 8;
constexpr int ArrowTop = 14;
constexpr int ArrowSize = 18;
constexpr int LinkTextLeft = 32;
constexpr int LinkTextTop = 10;
constexpr int NoteGap = 4; // more space above the first note line
constexpr int PressedPauseMs = 100; // the pressed look shows this long after Enter
// A column cut to fit the screen keeps at least one link's band in view.
constexpr int MinShownColumnHeight = CaptionLineHeight + LinkBoxPadding;
constexpr int LinkBarGap = 2; // between the links and their scroll bar
// Points to pixels at the dialog's 96 dots per inch.
constexpr int pointsToPixels(int points)
{
    return points * 96 / 72;
}

QFont linkFont(int pointSize)
{
    QFont font { QString::fromLatin1(FormFontName) };
    font.setPixelSize(pointsToPixels(pointSize));
    return font;
}

// A caption part as one line: the line feeds of the wrapping become spaces again.
QString oneLine(std::string_view text)
{
    QString line = richtext::fromCodePage(text);
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.trimmed();
}

} // namespace

TCmdLinks::TCmdLinks(TPanel &panel, const TExpandSlide &slide)
    : QObject(&panel)
    , panel_(panel)
    , slide_(&slide)
{
    setObjectName(QStringLiteral("cmdlinks"));
}

TCmdLinks *TCmdLinks::of(const QObject *panel)
{
    return panel ? panel->findChild<TCmdLinks *>(QStringLiteral("cmdlinks"), Qt::FindDirectChildrenOnly) : nullptr;
}

// --- The layout's result. ---

void TCmdLinks::setLinks(std::vector<TLink> links, int top, int left, int right)
{
    links_ = std::move(links);
    states_.fill(Normal);
    erased_.fill(true); // shown by the first tick
    linktop = top;
    linkleft = left;
    linkright = right;
}

void TCmdLinks::moveColumn(int change)
{
    linktop += change;
    placebar();
}

void TCmdLinks::narrowColumn(int width)
{
    linkright -= width;
}

void TCmdLinks::setMirrored(bool mirrored)
{
    mirrored_ = mirrored;
}

void TCmdLinks::setColours(const emulcolours::TColours &colours)
{
    colours_ = colours;
}

const TCmdLinks::TLink *TCmdLinks::link(int index) const
{
    return index >= 1 && index <= count() ? &links_[static_cast<std::size_t>(index - 1)] : nullptr;
}

QRect TCmdLinks::visualRect(const QRect &logical) const
{
    return QStyle::visualRect(mirrored_ ? Qt::RightToLeft : Qt::LeftToRight, panel_.rect(), logical);
}

QRect TCmdLinks::box(int index) const
{
    const TLink *record = link(index);
    if (!record)
        return {};
    const int top = linktop + record->top - scroll_;
    return visualRect(QRect(QPoint(linkleft, top), QPoint(linkright - 1, top + record->height - 1)));
}

QRect TCmdLinks::view() const
{
    const int height = view_ > 0 ? view_ : columnHeight();
    return visualRect(QRect(linkleft, linktop, std::max(linkright - linkleft, 0), height));
}

int TCmdLinks::columnHeight() const
{
    int height = 0;
    for (const TLink &record : links_)
        height += record.height;
    return height;
}

void TCmdLinks::cut(int height)
{
    const int column = columnHeight();
    if (count() == 0 || height >= column)
        return;
    view_ = std::max(height, std::min(MinShownColumnHeight, column));
    linkbar = new QScrollBar(Qt::Vertical, &panel_);
    linkbar->setObjectName(QStringLiteral("linkbar"));
    linkbar->setAccessibleName(QCoreApplication::translate("Temulatedform", "Command links"));
    // The column keeps the keyboard focus; the bar follows the mouse and the wheel.
    linkbar->setFocusPolicy(Qt::NoFocus);
    const int barWidth = linkbar->sizeHint().width();
    linkright -= barWidth + LinkBarGap;
    // The last box ends at the bottom of the view when scrolled to the end.
    const TLink &last = links_.back();
    linkbar->setRange(0, std::max(last.top + last.height - view_, 0));
    linkbar->setSingleStep(CaptionLineHeight);
    linkbar->setPageStep(view_);
    connect(linkbar, &QScrollBar::valueChanged, this, [this](int value) {
        scroll_ = value;
        panel_.update(view());
        // The link under a resting pointer is another one now.
        if (panel_.underMouse())
            mouseMove(panel_.mapFromGlobal(QCursor::pos()));
    });
    placebar();
    linkbar->show();
}

void TCmdLinks::placebar()
{
    if (!linkbar)
        return;
    const int barWidth = linkbar->sizeHint().width();
    linkbar->setGeometry(visualRect(QRect(linkright + LinkBarGap, linktop, barWidth, view_)));
}

void TCmdLinks::showlink(int index)
{
    const TLink *record = link(index);
    if (!linkbar || !record)
        return;
    if (record->top < scroll_)
        linkbar->setValue(record->top);
    else if (record->top + record->height > scroll_ + view_)
        linkbar->setValue(record->top + record->height - view_);
}

// --- Enabling. ---

bool TCmdLinks::enabled(int index) const
{
    return link(index) && !disabled_[static_cast<std::size_t>(index)];
}

int TCmdLinks::nextenabled(int index, int step) const
{
    const int n = count();
    int next = index;
    for (int k = 0; k < n; ++k) {
        next = next + step < 1 ? n : (next + step > n ? 1 : next + step);
        if (enabled(next))
            return next;
    }
    return index;
}

void TCmdLinks::setEnabled(int index, bool enable)
{
    if (enabled(index) == enable)
        return;
    disabled_[static_cast<std::size_t>(index)] = !enable;
    if (!enable) {
        // A hot or pressed look goes with the link's use; the focus moves on to
        // the next link that can take it, as it leaves a disabled control.
        std::uint8_t &state = states_[static_cast<std::size_t>(index)];
        if (state == Hot || state == Pressed)
            state = Normal;
        if (index == focused_) {
            const int next = nextenabled(index, 1);
            if (next != index) {
                focused_ = next;
                draw(index, Normal, false);
                draw(next, Focused, false);
                showlink(next);
                focusmoved();
            }
        }
    }
    panel_.update(box(index));
    emit enabledChanged(index);
}

// --- Painting. ---

void TCmdLinks::draw(int index, int state, bool erase)
{
    if (index < 1 || index > count() || state < Normal || state > Pressed)
        return;
    const auto i = static_cast<std::size_t>(index);
    const int oldFocus = focused_;
    if (state == Focused)
        focused_ = index;
    if (erase) {
        erased_[i] = true;
    } else {
        if (state == Normal && index == focused_)
            state = Focused;
        states_[i] = static_cast<std::uint8_t>(state);
        erased_[i] = false;
    }
    panel_.update(box(index));
    if (focused_ != oldFocus)
        focusmoved();
}

void TCmdLinks::paint(QPainter &painter, const QRect &dirty)
{
    // A column that scrolls shows only what lies in its view.
    const QRect shown = view();
    if (view_ > 0)
        painter.setClipRect(shown);
    // Later links are painted over earlier ones where they share a row.
    for (int i = 1; i <= count(); ++i) {
        const QRect linkbox = box(i);
        if (erased_[static_cast<std::size_t>(i)] || !linkbox.intersects(dirty)
            || (view_ > 0 && !linkbox.intersects(shown)))
            continue;
        int state = states_[static_cast<std::size_t>(i)];
        // The focus look follows the keyboard focus: it goes while another control has it.
        if (state == Focused && !showsFocus(i))
            state = Normal;
        const bool isEnabled = enabled(i);
        const emulcolours::TLinkLook &look
            = isEnabled ? colours_.linkLooks[static_cast<std::size_t>(state)] : colours_.disabledLook;

        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(colours_.linkOutline, 1));
        painter.setBrush(look.outer);
        const QRectF outer = QRectF(linkbox).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(outer, OuterCornerRadius, OuterCornerRadius);
        QColor background = look.outer;
        if (look.inner.isValid()) {
            painter.setBrush(look.inner);
            painter.drawRoundedRect(
                outer.adjusted(InnerInset, InnerInset, -InnerInset, -InnerInset), InnerCornerRadius, InnerCornerRadius);
            background = look.inner;
        }
        painter.restore();

        if (isEnabled) {
            drawarrow(painter, linkbox);
        } else {
            painter.save();
            painter.setOpacity(DisabledArrowOpacity);
            drawarrow(painter, linkbox);
            painter.restore();
        }

        // The text, trimmed, line by line: caption lines large, note lines small.
        const TLink &record = links_[static_cast<std::size_t>(i - 1)];
        const std::string_view text = TrimmedText(record.caption);
        painter.save();
        painter.setPen(look.text);
        painter.setBackground(background);
        painter.setBackgroundMode(Qt::OpaqueMode);
        int y = linkbox.top() + LinkTextTop;
        std::size_t start = 0;
        for (int k = 0; start <= text.size(); ++k) {
            const std::size_t feed = text.find('\n', start);
            const std::string_view line = text.substr(start, feed == std::string_view::npos ? text.npos : feed - start);
            if (k > 0) {
                y += k <= record.captionlines ? CaptionLineHeight : NoteLineHeight;
                if (k == record.captionlines)
                    y += NoteGap;
            }
            const bool isCaption = static_cast<int>(start) + 1 <= record.captionlen;
            const bool last = feed == std::string_view::npos;
            if (!(last && line.empty())) {
                const QFont font = linkFont(isCaption ? CaptionPointSize : NotePointSize);
                const QFontMetrics metrics(font);
                const QString line16 = richtext::fromCodePage(line);
                // Mirrored, each line ends where it would begin left to right.
                const int x = mirrored_ ? linkbox.right() + 1 - LinkTextLeft - metrics.horizontalAdvance(line16)
                                        : linkbox.left() + LinkTextLeft;
                painter.setFont(font);
                painter.drawText(QPoint(x, y + metrics.ascent()), line16);
            }
            if (last)
                break;
            start = feed + 1;
        }
        painter.restore();
    }
}

void TCmdLinks::drawarrow(QPainter &painter, const QRect &linkbox) const
{
    // Drawn from the scalable picture at the panel's pixel ratio, so it stays sharp.
    const QPixmap arrow
        = emulicons::iconResource(QStringLiteral("zcmdarr"), QSize(ArrowSize, ArrowSize), panel_.devicePixelRatioF());
    if (arrow.isNull())
        return;
    if (!mirrored_) {
        painter.drawPixmap(linkbox.left() + ArrowLeft, linkbox.top() + ArrowTop, arrow);
        return;
    }
    // The mirror image, at the mirror image of its place: it points left.
    painter.save();
    painter.translate(linkbox.right() + 1 - ArrowLeft, linkbox.top() + ArrowTop);
    painter.scale(-1, 1);
    painter.drawPixmap(0, 0, arrow);
    painter.restore();
}

bool TCmdLinks::showsFocus(int index) const
{
    if (index != focused_ || !enabled(index))
        return false;
    // While the window has no focused control (not active yet, or offscreen)
    // the column counts as focused, as it is the dialog's first control.
    const QWidget *focus = QApplication::focusWidget();
    return focus == &panel_ || !focus || focus->window() != panel_.window();
}

void TCmdLinks::focusmoved()
{
    if (focused_ >= 1)
        panel_.update(box(focused_));
    if (focused_ >= 1 && panel_.hasFocus())
        emit focusMoved(focused_);
}

void TCmdLinks::focusChanged()
{
    focusmoved();
}

// --- What the links say. ---

std::string_view TCmdLinks::captionText(int index) const
{
    const TLink *record = link(index);
    if (!record)
        return {};
    const std::string_view caption = record->caption;
    return caption.substr(0, static_cast<std::size_t>(std::max(record->captionlen, 0)));
}

std::string_view TCmdLinks::noteText(int index) const
{
    const TLink *record = link(index);
    if (!record)
        return {};
    const std::string_view caption = record->caption;
    const auto length = static_cast<std::size_t>(std::max(record->captionlen, 0));
    return length < caption.size() ? caption.substr(length + 1) : std::string_view();
}

QString TCmdLinks::caption(int index) const
{
    return oneLine(captionText(index));
}

QString TCmdLinks::note(int index) const
{
    return oneLine(noteText(index));
}

std::string_view TCmdLinks::wrappedCaption(int index) const
{
    const TLink *record = link(index);
    return record ? std::string_view(record->caption) : std::string_view();
}

int TCmdLinks::captionLines(int index) const
{
    const TLink *record = link(index);
    return record ? record->captionlines : 0;
}

int TCmdLinks::noteLines(int index) const
{
    const TLink *record = link(index);
    return record ? record->notelines : 0;
}

void TCmdLinks::press(int index)
{
    if (enabled(index))
        emit linkPressed(index);
}

// --- Mouse. ---

int TCmdLinks::linkat(int y) const
{
    if (view_ > 0 && y >= linktop + view_)
        return -1;
    // The bands are the links' full heights one after another from linktop,
    // moved up by the column's scrolling.
    int bottom = linktop - scroll_;
    for (int i = 1; i <= count(); ++i) {
        bottom += links_[static_cast<std::size_t>(i - 1)].height;
        if (y < bottom)
            return i;
    }
    return -1;
}

bool TCmdLinks::inColumn(QPoint point) const
{
    // The column's x range is kept left to right.
    const int x = mirrored_ ? panel_.width() - 1 - point.x() : point.x();
    return point.y() >= linktop && x >= linkleft && x <= linkright && (view_ == 0 || point.y() < linktop + view_);
}

int TCmdLinks::firstIn(TLinkState a, TLinkState b) const
{
    for (int i = 1; i <= count(); ++i) {
        const std::uint8_t s = states_[static_cast<std::size_t>(i)];
        if (s == a || s == b)
            return i;
    }
    return -1;
}

bool TCmdLinks::sliding() const
{
    return slide_ && slide_->isSliding();
}

// Until the first tick draws the links (focused_ is -1 then) the mouse and
// the keys leave them alone: there is nothing on screen to act on yet. Nor
// while the dialog expands or collapses: the links wait for their new place.

void TCmdLinks::mouseMove(QPoint point)
{
    if (count() == 0 || focused_ < 1 || sliding())
        return;
    const int lit = firstIn(Hot, Pressed);
    if (!inColumn(point)) {
        draw(lit, Normal, false);
        return;
    }
    // A disabled link does not light up.
    const int n = enabled(linkat(point.y())) ? linkat(point.y()) : -1;
    if (lit != n)
        draw(lit, Normal, false);
    if (n == -1 || states_[static_cast<std::size_t>(n)] == Hot)
        return;
    draw(n, mousedown_ ? Pressed : Hot, false);
}

void TCmdLinks::mouseDown(Qt::MouseButton button, QPoint point)
{
    if (count() == 0 || button != Qt::LeftButton)
        return;
    mousedown_ = true;
    if (focused_ < 1 || sliding() || !inColumn(point))
        return;
    const int n = linkat(point.y());
    if (!enabled(n))
        return;
    const int hot = firstIn(Hot, Hot);
    if (hot != n)
        draw(hot, Normal, false);
    if (n != focused_) {
        const int old = focused_;
        focused_ = n;
        draw(old, Normal, false);
        focusmoved();
    }
    // A click takes the keyboard focus to the column, as it does for a button.
    panel_.setFocus(Qt::MouseFocusReason);
    draw(n, Pressed, false);
}

void TCmdLinks::mouseUp(QPoint point)
{
    mousedown_ = false;
    if (count() > 0 && focused_ >= 1)
        draw(firstIn(Pressed, Pressed), Normal, false);
    mouseMove(point);
}

void TCmdLinks::click(QPoint point)
{
    if (count() == 0 || focused_ < 1 || sliding() || !inColumn(point))
        return;
    const int n = linkat(point.y());
    if (n != -1)
        press(n);
}

void TCmdLinks::mouseExit()
{
    mousedown_ = false;
}

void TCmdLinks::wheel(QWheelEvent *event)
{
    // The column scrolls under the wheel wherever it turns over the panel.
    if (linkbar)
        QApplication::sendEvent(linkbar, event);
    else
        event->ignore();
}

// --- Keyboard. ---

bool TCmdLinks::keyDown(int &key, Qt::KeyboardModifiers modifiers)
{
    const bool plain = (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (count() == 0 || !plain || focused_ < 1 || sliding())
        return false;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Space presses the link that shows the focus, as it presses a focused
    // button; while another control has the focus, Space is that control's.
    const bool space = key == Qt::Key_Space && showsFocus(focused_);
    if (enter || space) {
        if (!enabled(focused_))
            return false;
        // The form runs the press; the host's handler sees it first, as it sees a click.
        TKeyPress answer = TKeyPress::refused;
        emit linkKeyPressed(focused_, &answer);
        if (answer == TKeyPress::held || (answer == TKeyPress::pressed && space))
            key = 0;
        return true;
    }
    if (count() < 2)
        return false;
    const int old = focused_;
    int next = old;
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        next = nextenabled(old, key == Qt::Key_Up ? -1 : 1);
    } else if (linkbar && (key == Qt::Key_Home || key == Qt::Key_End)) {
        // A column that scrolls also takes the keys that page through a list.
        next = key == Qt::Key_Home ? nextenabled(count(), 1) : nextenabled(1, -1);
    } else if (linkbar && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        // The link a view's height away, or the first or last one.
        const int step = key == Qt::Key_PageUp ? -1 : 1;
        const int target = links_[static_cast<std::size_t>(old - 1)].top + step * view_;
        next = old;
        for (int i = old + step; i >= 1 && i <= count(); i += step) {
            if (!enabled(i))
                continue;
            next = i;
            const int top = links_[static_cast<std::size_t>(i - 1)].top;
            if (step > 0 ? top >= target : top <= target)
                break;
        }
    } else {
        return false;
    }
    key = 0;
    if (!enabled(next))
        next = old;
    focused_ = next;
    draw(old, Normal, false);
    // The arrows bring the keyboard focus back to the column they move in.
    panel_.setFocus(Qt::OtherFocusReason);
    showlink(next);
    draw(next, Focused, false);
    focusmoved();
    return true;
}

// --- Finishing the display and expanding. ---

void TCmdLinks::showAll()
{
    focused_ = -1;
    // The first link takes the focus, or the first enabled one when the
    // progress event disabled it before the window showed.
    const int first = enabled(1) ? 1 : nextenabled(1, 1);
    for (int i = 1; i <= count(); ++i)
        draw(i, i == first ? Focused : Normal, false);
    showlink(first);
    panel_.setFocus(Qt::OtherFocusReason);
    focusmoved();
}

void TCmdLinks::eraseAll()
{
    for (int i = 1; i <= count(); ++i)
        draw(i, states_[static_cast<std::size_t>(i)], true);
}

void TCmdLinks::redrawAll()
{
    for (int i = 1; i <= count(); ++i)
        draw(i, states_[static_cast<std::size_t>(i)], false);
}

// --- The form's side: the layout step and the press. ---

void Temulatedform::layoutcmdlinks(int nextFreeY)
{
    std::vector<std::string> captions;
    for (int i = 0; i < buttoncount; ++i)
        captions.emplace_back(captionOf(buttons[static_cast<std::size_t>(i)]));
    const TextWidthFunction width = [](std::string_view text, int pointSize) {
        return QFontMetrics(linkFont(pointSize)).horizontalAdvance(richtext::fromCodePage(text));
    };
    CmdLinkLayoutInput in;
    in.nextFreeY = nextFreeY;
    in.windowWidth = Width();
    in.frameWidth = NominalFrameWidth;
    in.panel2height = panel2height;
    in.hasIcon = emulform::hasicon;
    in.textLeft = redit->x();
    in.progressBar = Options.contains(TOption::doProgressBar) && progressbar;
    in.progressLeft = progressbar ? progressbar->x() : 0;
    const CmdLinkLayout out = emulcore::layoutcmdlinks(captions, width, in, EmulCaptionBytes - 1);

    std::vector<TCmdLinks::TLink> column;
    for (int i = 1; i <= buttoncount; ++i) {
        TEmulDialog_Button &entry = buttons[static_cast<std::size_t>(i - 1)];
        const std::string &caption = captions[static_cast<std::size_t>(i - 1)];
        std::fill(std::begin(entry.caption), std::end(entry.caption), '\0');
        std::copy(caption.begin(), caption.end(), entry.caption);
        const CmdLinkBox &box = out.boxes[static_cast<std::size_t>(i - 1)];
        column.push_back({ caption, box.top, box.height, box.captionlen, box.captionlines, box.notelines });
    }
    cmdlinks->setLinks(std::move(column), out.linktop, out.linkleft, out.linkright);
    setHeight(out.windowHeight);
    if (out.windowWidth != Width())
        setWidth(out.windowWidth);
    if (in.progressBar)
        progressbar->resize(out.progressWidth, progressbar->height());
    // The link column takes the keyboard focus like any control.
    Panel1->setFocusPolicy(Qt::StrongFocus);
}

void Temulatedform::drawcmdlink(int index, int state, bool erase)
{
    cmdlinks->draw(index, state, erase);
}

int Temulatedform::findcmdlink(std::int32_t number) const
{
    for (int i = 1; i <= cmdlinks->count(); ++i)
        if (buttons[static_cast<std::size_t>(i - 1)].id == number)
            return i;
    return -1;
}

void Temulatedform::pressCmdLink(int index)
{
    if (!cmdlinks->enabled(index) || ModalResult() != 0)
        return;
    if (pressheld(buttons[static_cast<std::size_t>(index - 1)].id))
        return;
    drawcmdlink(index, TCmdLinks::Pressed, false);
    if (!isblank(Verificationtext) && verifybox)
        VerifyResult = verifybox->isChecked();
    setModalResult(buttons[static_cast<std::size_t>(index - 1)].id);
}

void Temulatedform::cmdlinkKeyPressed(int index, TCmdLinks::TKeyPress *answer)
{
    if (ModalResult() != 0)
        return; // the window closes at the end of the pause already under way
    if (pressheld(buttons[static_cast<std::size_t>(index - 1)].id)) {
        *answer = TCmdLinks::TKeyPress::held;
        return;
    }
    drawcmdlink(index, TCmdLinks::Pressed, false);
    // The result is set at once, but the window stays open through the
    // pause, so that the pressed look shows; it closes when the pause ends.
    setResult(buttons[static_cast<std::size_t>(index - 1)].id);
    pausems(PressedPauseMs);
    *answer = TCmdLinks::TKeyPress::pressed;
}

void Temulatedform::Panel1MouseMove(QPoint point)
{
    cmdlinks->mouseMove(point);
}

void Temulatedform::Panel1MouseDown(Qt::MouseButton Button, QPoint point)
{
    cmdlinks->mouseDown(Button, point);
}

void Temulatedform::Panel1MouseUp(QPoint point)
{
    cmdlinks->mouseUp(point);
}

void Temulatedform::Panel1Click(QPoint point)
{
    cmdlinks->click(point);
}

void Temulatedform::Panel1Exit()
{
    cmdlinks->mouseExit();
}

void Temulatedform::Panel2MouseMove()
{
    cmdlinks->mouseExit();
    if (emulform::screencursor() != emulform::TCursor::crDefault)
        emulform::setscreencursor(emulform::TCursor::crDefault);
}

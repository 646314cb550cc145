// Command links: the column laid out from the wrapped captions, the links
// painted in their four states, and the state machine that the mouse and the
// keyboard drive. Link i is entry i - 1 of buttons and record i of cmdbtns.
//
// A link's stored state is what drawcmdlink last drew. The panel paints every
// link that is not erased in its stored state whenever it repaints, so that
// links survive an uncovered window or a theme change; drawcmdlink therefore
// only changes the state and asks for the box to be repainted.
#include "emulform_p.h"

#include "VennabyTaskDialog/iconresources.h"
#include "cmdlinkaccess.h"
#include "emulcore/cmdlinklayout.h"
#include "expandslide.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>

#include <algorithm>

using namespace emulcore;
using namespace emulformdesign;
using emulform::cmdbtns;

namespace {

enum TLinkState : std::uint8_t { Normal = 0, Hot = 1, Focused = 2, Pressed = 3 };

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

// --- Layout. ---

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

    for (int i = 1; i <= buttoncount; ++i) {
        TEmulDialog_Button &entry = buttons[static_cast<std::size_t>(i - 1)];
        const std::string &caption = captions[static_cast<std::size_t>(i - 1)];
        std::fill(std::begin(entry.caption), std::end(entry.caption), '\0');
        std::copy(caption.begin(), caption.end(), entry.caption);
        const CmdLinkBox &box = out.boxes[static_cast<std::size_t>(i - 1)];
        emulform::tcmdbtn &record = cmdbtns[static_cast<std::size_t>(i)];
        record.top = box.top;
        record.height = box.height;
        record.captionlen = box.captionlen;
        record.captionlines = box.captionlines;
        record.notelines = box.notelines;
        record.state = Normal;
        cmdlinkErased_[static_cast<std::size_t>(i)] = true; // shown by the first tick
    }
    linktop = out.linktop;
    setHeight(out.windowHeight);
    if (out.windowWidth != Width())
        setWidth(out.windowWidth);
    if (in.progressBar)
        progressbar->resize(out.progressWidth, progressbar->height());
    linkleft = out.linkleft;
    linkright = out.linkright;
    // The link column takes the keyboard focus like any control.
    Panel1->setFocusPolicy(Qt::StrongFocus);
}

// --- Painting. ---

QRect Temulatedform::cmdlinkRect(int index) const
{
    if (index < 1 || index > cmdlinkCount())
        return {};
    const emulform::tcmdbtn &record = cmdbtns[static_cast<std::size_t>(index)];
    const int top = linktop + record.top - linkscroll_;
    return visualRect(QRect(QPoint(linkleft, top), QPoint(linkright - 1, top + record.height - 1)), *Panel1);
}

QRect Temulatedform::cmdlinkView() const
{
    const int height = linkview_ > 0 ? linkview_ : cmdlinkColumnHeight();
    return visualRect(QRect(linkleft, linktop, std::max(linkright - linkleft, 0), height), *Panel1);
}

int Temulatedform::cmdlinkColumnHeight() const
{
    int height = 0;
    for (int i = 1; i <= cmdlinkCount(); ++i)
        height += cmdbtns[static_cast<std::size_t>(i)].height;
    return height;
}

void Temulatedform::cutcmdlinks(int height)
{
    const int column = cmdlinkColumnHeight();
    if (cmdlinkCount() == 0 || height >= column)
        return;
    linkview_ = std::max(height, std::min(MinShownColumnHeight, column));
    linkbar = new QScrollBar(Qt::Vertical, Panel1);
    linkbar->setObjectName(QStringLiteral("linkbar"));
    linkbar->setAccessibleName(QCoreApplication::translate("Temulatedform", "Command links"));
    // The column keeps the keyboard focus; the bar follows the mouse and the wheel.
    linkbar->setFocusPolicy(Qt::NoFocus);
    const int barWidth = linkbar->sizeHint().width();
    linkright -= barWidth + LinkBarGap;
    // The last box ends at the bottom of the view when scrolled to the end.
    const emulform::tcmdbtn &last = cmdbtns[static_cast<std::size_t>(cmdlinkCount())];
    linkbar->setRange(0, std::max(last.top + last.height - linkview_, 0));
    linkbar->setSingleStep(CaptionLineHeight);
    linkbar->setPageStep(linkview_);
    connect(linkbar, &QScrollBar::valueChanged, this, [this](int value) {
        linkscroll_ = value;
        Panel1->update(cmdlinkView());
        // The link under a resting pointer is another one now.
        if (Panel1->underMouse())
            Panel1MouseMove(Panel1->mapFromGlobal(QCursor::pos()));
    });
    placelinkbar();
    linkbar->show();
}

void Temulatedform::placelinkbar()
{
    if (!linkbar)
        return;
    const int barWidth = linkbar->sizeHint().width();
    linkbar->setGeometry(visualRect(QRect(linkright + LinkBarGap, linktop, barWidth, linkview_), *Panel1));
}

void Temulatedform::showcmdlink(int index)
{
    if (!linkbar || index < 1 || index > cmdlinkCount())
        return;
    const emulform::tcmdbtn &record = cmdbtns[static_cast<std::size_t>(index)];
    if (record.top < linkscroll_)
        linkbar->setValue(record.top);
    else if (record.top + record.height > linkscroll_ + linkview_)
        linkbar->setValue(record.top + record.height - linkview_);
}

bool Temulatedform::cmdlinkEnabled(int index) const
{
    return index >= 1 && index <= cmdlinkCount() && !cmdlinkDisabled_[static_cast<std::size_t>(index)];
}

int Temulatedform::findcmdlink(std::int32_t number) const
{
    for (int i = 1; i <= cmdlinkCount(); ++i)
        if (buttons[static_cast<std::size_t>(i - 1)].id == number)
            return i;
    return -1;
}

int Temulatedform::nextenabledlink(int index, int step) const
{
    const int count = cmdlinkCount();
    int next = index;
    for (int n = 0; n < count; ++n) {
        next = next + step < 1 ? count : (next + step > count ? 1 : next + step);
        if (cmdlinkEnabled(next))
            return next;
    }
    return index;
}

void Temulatedform::enablecmdlink(int index, bool enable)
{
    if (cmdlinkEnabled(index) == enable)
        return;
    cmdlinkDisabled_[static_cast<std::size_t>(index)] = !enable;
    if (!enable) {
        // A hot or pressed look goes with the link's use; the focus moves on to
        // the next link that can take it, as it leaves a disabled control.
        emulform::tcmdbtn &record = cmdbtns[static_cast<std::size_t>(index)];
        if (record.state == Hot || record.state == Pressed)
            record.state = Normal;
        if (index == focusedlink) {
            const int next = nextenabledlink(index, 1);
            if (next != index) {
                focusedlink = next;
                drawcmdlink(index, Normal, false);
                drawcmdlink(next, Focused, false);
                showcmdlink(next);
                cmdlinkFocusMoved();
            }
        }
    }
    Panel1->update(cmdlinkRect(index));
    cmdlinkEnabledChanged(*this, index);
}

void Temulatedform::drawcmdlink(int index, int state, bool erase)
{
    if (index < 1 || index > buttoncount || state < Normal || state > Pressed)
        return;
    const auto i = static_cast<std::size_t>(index);
    const int oldFocus = focusedlink;
    if (state == Focused)
        focusedlink = index;
    if (erase) {
        cmdlinkErased_[i] = true;
    } else {
        if (state == Normal && index == focusedlink)
            state = Focused;
        cmdbtns[i].state = static_cast<std::uint8_t>(state);
        cmdlinkErased_[i] = false;
    }
    Panel1->update(cmdlinkRect(index));
    if (focusedlink != oldFocus)
        cmdlinkFocusMoved();
}

void Temulatedform::paintCmdLinks(QPainter &painter, const QRect &dirty)
{
    if (!Options.contains(TOption::doCommandLinks))
        return;
    // A column that scrolls shows only what lies in its view.
    const QRect view = cmdlinkView();
    if (linkview_ > 0)
        painter.setClipRect(view);
    // Later links are painted over earlier ones where they share a row.
    for (int i = 1; i <= buttoncount; ++i) {
        const QRect box = cmdlinkRect(i);
        if (cmdlinkErased_[static_cast<std::size_t>(i)] || !box.intersects(dirty)
            || (linkview_ > 0 && !box.intersects(view)))
            continue;
        int state = cmdbtns[static_cast<std::size_t>(i)].state;
        // The focus look follows the keyboard focus: it goes while another control has it.
        if (state == Focused && !cmdlinkShowsFocus(i))
            state = Normal;
        const bool enabled = cmdlinkEnabled(i);
        const emulcolours::TLinkLook &look
            = enabled ? colours_.linkLooks[static_cast<std::size_t>(state)] : colours_.disabledLook;

        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(colours_.linkOutline, 1));
        painter.setBrush(look.outer);
        const QRectF outer = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(outer, OuterCornerRadius, OuterCornerRadius);
        QColor background = look.outer;
        if (look.inner.isValid()) {
            painter.setBrush(look.inner);
            painter.drawRoundedRect(
                outer.adjusted(InnerInset, InnerInset, -InnerInset, -InnerInset), InnerCornerRadius, InnerCornerRadius);
            background = look.inner;
        }
        painter.restore();

        if (enabled) {
            drawcmdarrow(painter, box);
        } else {
            painter.save();
            painter.setOpacity(DisabledArrowOpacity);
            drawcmdarrow(painter, box);
            painter.restore();
        }

        // The text, trimmed, line by line: caption lines large, note lines small.
        const emulform::tcmdbtn &record = cmdbtns[static_cast<std::size_t>(i)];
        const std::string_view text = TrimmedText(captionOf(buttons[static_cast<std::size_t>(i - 1)]));
        painter.save();
        painter.setPen(look.text);
        painter.setBackground(background);
        painter.setBackgroundMode(Qt::OpaqueMode);
        int y = box.top() + LinkTextTop;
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
                const QString shown = richtext::fromCodePage(line);
                // Mirrored, each line ends where it would begin left to right.
                const int x = mirrored_ ? box.right() + 1 - LinkTextLeft - metrics.horizontalAdvance(shown)
                                        : box.left() + LinkTextLeft;
                painter.setFont(font);
                painter.drawText(QPoint(x, y + metrics.ascent()), shown);
            }
            if (last)
                break;
            start = feed + 1;
        }
        painter.restore();
    }
}

void Temulatedform::drawcmdarrow(QPainter &painter, const QRect &box)
{
    // Drawn from the scalable picture at the panel's pixel ratio, so it stays sharp.
    const QPixmap arrow
        = emulicons::iconResource(QStringLiteral("zcmdarr"), QSize(ArrowSize, ArrowSize), Panel1->devicePixelRatioF());
    if (arrow.isNull())
        return;
    if (!mirrored_) {
        painter.drawPixmap(box.left() + ArrowLeft, box.top() + ArrowTop, arrow);
        return;
    }
    // The mirror image, at the mirror image of its place: it points left.
    painter.save();
    painter.translate(box.right() + 1 - ArrowLeft, box.top() + ArrowTop);
    painter.scale(-1, 1);
    painter.drawPixmap(0, 0, arrow);
    painter.restore();
}

bool Temulatedform::cmdlinkShowsFocus(int index) const
{
    if (index != focusedlink || !cmdlinkEnabled(index))
        return false;
    // While the window has no focused control (not active yet, or offscreen)
    // the column counts as focused, as it is the dialog's first control.
    const QWidget *focus = QApplication::focusWidget();
    return focus == Panel1 || !focus || focus->window() != this;
}

void Temulatedform::cmdlinkFocusMoved()
{
    if (focusedlink >= 1)
        Panel1->update(cmdlinkRect(focusedlink));
    if (focusedlink >= 1 && Panel1->hasFocus())
        cmdlinkFocusChanged(*this, focusedlink);
}

// --- What the links say, for assistive technology. ---

int Temulatedform::cmdlinkCount() const
{
    return Options.contains(TOption::doCommandLinks) ? buttoncount : 0;
}

std::string_view Temulatedform::cmdlinkText(int index) const
{
    if (index < 1 || index > cmdlinkCount())
        return {};
    const std::string_view caption = captionOf(buttons[static_cast<std::size_t>(index - 1)]);
    const auto length = static_cast<std::size_t>(std::max(cmdbtns[static_cast<std::size_t>(index)].captionlen, 0));
    return caption.substr(0, length);
}

std::string_view Temulatedform::cmdlinkNoteText(int index) const
{
    if (index < 1 || index > cmdlinkCount())
        return {};
    const std::string_view caption = captionOf(buttons[static_cast<std::size_t>(index - 1)]);
    const auto length = static_cast<std::size_t>(std::max(cmdbtns[static_cast<std::size_t>(index)].captionlen, 0));
    return length < caption.size() ? caption.substr(length + 1) : std::string_view();
}

QString Temulatedform::cmdlinkCaption(int index) const
{
    return oneLine(cmdlinkText(index));
}

QString Temulatedform::cmdlinkNote(int index) const
{
    return oneLine(cmdlinkNoteText(index));
}

void Temulatedform::pressCmdLink(int index)
{
    if (!cmdlinkEnabled(index) || ModalResult() != 0)
        return;
    if (pressheld(buttons[static_cast<std::size_t>(index - 1)].id))
        return;
    drawcmdlink(index, Pressed, false);
    if (!isblank(Verificationtext) && verifybox)
        VerifyResult = verifybox->isChecked();
    setModalResult(buttons[static_cast<std::size_t>(index - 1)].id);
}

// --- Mouse. ---

int Temulatedform::cmdlinkat(int y) const
{
    if (!Options.contains(TOption::doCommandLinks))
        return -1;
    if (linkview_ > 0 && y >= linktop + linkview_)
        return -1;
    // The bands are the links' full heights one after another from linktop,
    // moved up by the column's scrolling.
    int bottom = linktop - linkscroll_;
    for (int i = 1; i <= buttoncount; ++i) {
        bottom += cmdbtns[static_cast<std::size_t>(i)].height;
        if (y < bottom)
            return i;
    }
    return -1;
}

bool Temulatedform::inLinkColumn(QPoint point) const
{
    // The column's x range is kept left to right.
    const int x = mirrored_ ? Panel1->width() - 1 - point.x() : point.x();
    return point.y() >= linktop && x >= linkleft && x <= linkright
        && (linkview_ == 0 || point.y() < linktop + linkview_);
}

namespace {
// The first link (lowest index) whose stored state is one of the two, or -1.
int firstIn(int count, TLinkState a, TLinkState b)
{
    for (int i = 1; i <= count; ++i) {
        const std::uint8_t s = cmdbtns[static_cast<std::size_t>(i)].state;
        if (s == a || s == b)
            return i;
    }
    return -1;
}
} // namespace

// Until the first tick draws the links (focusedlink is -1 then) the mouse and
// the keys leave them alone: there is nothing on screen to act on yet. Nor
// while the dialog expands or collapses: the links wait for their new place.

void Temulatedform::Panel1MouseMove(QPoint point)
{
    if (!Options.contains(TOption::doCommandLinks) || focusedlink < 1 || expandslide_->isSliding())
        return;
    const int lit = firstIn(buttoncount, Hot, Pressed);
    if (!inLinkColumn(point)) {
        drawcmdlink(lit, Normal, false);
        return;
    }
    // A disabled link does not light up.
    const int n = cmdlinkEnabled(cmdlinkat(point.y())) ? cmdlinkat(point.y()) : -1;
    if (lit != n)
        drawcmdlink(lit, Normal, false);
    if (n == -1 || cmdbtns[static_cast<std::size_t>(n)].state == Hot)
        return;
    drawcmdlink(n, emulform::mousedown ? Pressed : Hot, false);
}

void Temulatedform::Panel1MouseDown(Qt::MouseButton Button, QPoint point)
{
    if (!Options.contains(TOption::doCommandLinks) || Button != Qt::LeftButton)
        return;
    emulform::mousedown = true;
    if (focusedlink < 1 || expandslide_->isSliding() || !inLinkColumn(point))
        return;
    const int n = cmdlinkat(point.y());
    if (!cmdlinkEnabled(n))
        return;
    const int hot = firstIn(buttoncount, Hot, Hot);
    if (hot != n)
        drawcmdlink(hot, Normal, false);
    if (n != focusedlink) {
        const int old = focusedlink;
        focusedlink = n;
        drawcmdlink(old, Normal, false);
        cmdlinkFocusMoved();
    }
    // A click takes the keyboard focus to the column, as it does for a button.
    Panel1->setFocus(Qt::MouseFocusReason);
    drawcmdlink(n, Pressed, false);
}

void Temulatedform::Panel1MouseUp(QPoint point)
{
    emulform::mousedown = false;
    if (Options.contains(TOption::doCommandLinks) && focusedlink >= 1)
        drawcmdlink(firstIn(buttoncount, Pressed, Pressed), Normal, false);
    Panel1MouseMove(point);
}

void Temulatedform::Panel1Click(QPoint point)
{
    if (!Options.contains(TOption::doCommandLinks) || focusedlink < 1 || expandslide_->isSliding()
        || !inLinkColumn(point))
        return;
    const int n = cmdlinkat(point.y());
    if (n != -1)
        pressCmdLink(n);
}

void Temulatedform::Panel1Exit()
{
    emulform::mousedown = false;
}

void Temulatedform::Panel2MouseMove()
{
    emulform::mousedown = false;
    if (emulform::screencursor() != emulform::TCursor::crDefault)
        emulform::setscreencursor(emulform::TCursor::crDefault);
}

// --- Keyboard. ---

bool Temulatedform::cmdlinkKeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    const bool plain = (Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (!Options.contains(TOption::doCommandLinks) || !plain || buttoncount < 1 || focusedlink < 1
        || expandslide_->isSliding())
        return false;
    const bool enter = Key == Qt::Key_Return || Key == Qt::Key_Enter;
    // Space presses the link that shows the focus, as it presses a focused
    // button; while another control has the focus, Space is that control's.
    const bool space = Key == Qt::Key_Space && cmdlinkShowsFocus(focusedlink);
    if (enter || space) {
        if (ModalResult() != 0)
            return true; // the window closes at the end of the pause already under way
        if (!cmdlinkEnabled(focusedlink))
            return false;
        if (space)
            Key = 0;
        // The host's handler sees the press first, as it sees a click.
        if (pressheld(buttons[static_cast<std::size_t>(focusedlink - 1)].id)) {
            Key = 0;
            return true;
        }
        drawcmdlink(focusedlink, Pressed, false);
        // The result is set at once, but the window stays open through the
        // pause, so that the pressed look shows; it closes when the pause ends.
        setResult(buttons[static_cast<std::size_t>(focusedlink - 1)].id);
        pausems(PressedPauseMs);
        return true;
    }
    if (buttoncount < 2)
        return false;
    const int old = focusedlink;
    int next = old;
    if (Key == Qt::Key_Up || Key == Qt::Key_Down) {
        next = nextenabledlink(old, Key == Qt::Key_Up ? -1 : 1);
    } else if (linkbar && (Key == Qt::Key_Home || Key == Qt::Key_End)) {
        // A column that scrolls also takes the keys that page through a list.
        next = Key == Qt::Key_Home ? nextenabledlink(buttoncount, 1) : nextenabledlink(1, -1);
    } else if (linkbar && (Key == Qt::Key_PageUp || Key == Qt::Key_PageDown)) {
        // The link a view's height away, or the first or last one.
        const int step = Key == Qt::Key_PageUp ? -1 : 1;
        const int target = cmdbtns[static_cast<std::size_t>(old)].top + step * linkview_;
        next = old;
        for (int i = old + step; i >= 1 && i <= buttoncount; i += step) {
            if (!cmdlinkEnabled(i))
                continue;
            next = i;
            const int top = cmdbtns[static_cast<std::size_t>(i)].top;
            if (step > 0 ? top >= target : top <= target)
                break;
        }
    } else {
        return false;
    }
    Key = 0;
    if (!cmdlinkEnabled(next))
        next = old;
    focusedlink = next;
    drawcmdlink(old, Normal, false);
    // The arrows bring the keyboard focus back to the column they move in.
    Panel1->setFocus(Qt::OtherFocusReason);
    showcmdlink(next);
    drawcmdlink(next, Focused, false);
    cmdlinkFocusMoved();
    return true;
}

// --- Finishing the display and expanding. ---

void Temulatedform::showcmdlinks()
{
    if (!Options.contains(TOption::doCommandLinks))
        return;
    focusedlink = -1;
    // The first link takes the focus, or the first enabled one when the
    // progress event disabled it before the window showed.
    const int first = cmdlinkEnabled(1) ? 1 : nextenabledlink(1, 1);
    for (int i = 1; i <= buttoncount; ++i)
        drawcmdlink(i, i == first ? Focused : Normal, false);
    showcmdlink(first);
    Panel1->setFocus(Qt::OtherFocusReason);
    cmdlinkFocusMoved();
}

void Temulatedform::erasecmdlinks()
{
    for (int i = 1; i <= buttoncount; ++i)
        drawcmdlink(i, cmdbtns[static_cast<std::size_t>(i)].state, true);
}

void Temulatedform::redrawcmdlinks()
{
    for (int i = 1; i <= buttoncount; ++i)
        drawcmdlink(i, cmdbtns[static_cast<std::size_t>(i)].state, false);
}

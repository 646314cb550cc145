// Command links: the column laid out from the wrapped captions, the links
// painted in their four states, and the state machine that the mouse and the
// keyboard drive. Link i is entry i - 1 of buttons and record i of cmdbtns.
//
// A link's stored state is what drawcmdlink last drew. The panel paints every
// link that is not erased in its stored state whenever it repaints, so that
// links survive an uncovered window or a theme change; drawcmdlink therefore
// only changes the state and asks for the box to be repainted.
#include "emulform_p.h"

#include "cmdlinkaccess.h"
#include "emulcore/cmdlinklayout.h"
#include "emulform/icons/iconresources.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QProgressBar>

#include <algorithm>

using namespace emulcore;
using namespace emulformdesign;
using emulform::cmdbtns;

namespace {

enum TLinkState : std::uint8_t { Normal = 0, Hot = 1, Focused = 2, Pressed = 3 };

struct TLinkLook {
    QColor outer;
    QColor inner; // invalid: no inner box
    QColor text;
};
// Indexed by state.
const std::array<TLinkLook, 4> LinkLooks { {
    { PanelWhite, QColor(), QColor(36, 5, 100) },
    { QColor(200, 200, 200), QColor(250, 250, 250), QColor(95, 64, 250) },
    { QColor(161, 221, 253), PanelWhite, QColor(36, 5, 100) },
    { QColor(200, 200, 200), QColor(240, 240, 240), QColor(36, 5, 100) },
} };
// The boxes are outlined with the panel's bevel highlight, white in the usual schemes.
const QColor LinkOutline(255, 255, 255);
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
    return QRect(
        QPoint(linkleft, linktop + record.top), QPoint(linkright - 1, linktop + record.top + record.height - 1));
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
    // Later links are painted over earlier ones where they share a row.
    for (int i = 1; i <= buttoncount; ++i) {
        const QRect box = cmdlinkRect(i);
        if (cmdlinkErased_[static_cast<std::size_t>(i)] || !box.intersects(dirty))
            continue;
        int state = cmdbtns[static_cast<std::size_t>(i)].state;
        // The focus look follows the keyboard focus: it goes while another control has it.
        if (state == Focused && !cmdlinkShowsFocus(i))
            state = Normal;
        const TLinkLook &look = LinkLooks[static_cast<std::size_t>(state)];

        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(LinkOutline, 1));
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

        drawcmdarrow(painter, box.left(), box.top());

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
                painter.setFont(font);
                painter.drawText(
                    QPoint(box.left() + LinkTextLeft, y + QFontMetrics(font).ascent()), richtext::fromCodePage(line));
            }
            if (last)
                break;
            start = feed + 1;
        }
        painter.restore();
    }
}

void Temulatedform::drawcmdarrow(QPainter &painter, int left, int top)
{
    // Drawn from the scalable picture at the panel's pixel ratio, so it stays sharp.
    const QPixmap arrow
        = emulicons::iconResource(QStringLiteral("zcmdarr"), QSize(ArrowSize, ArrowSize), Panel1->devicePixelRatioF());
    if (!arrow.isNull())
        painter.drawPixmap(left + ArrowLeft, top + ArrowTop, arrow);
}

bool Temulatedform::cmdlinkShowsFocus(int index) const
{
    if (index != focusedlink || index < 1)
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
    if (index < 1 || index > cmdlinkCount() || ModalResult() != 0)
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
    // The bands are the links' full heights one after another from linktop.
    int bottom = linktop;
    for (int i = 1; i <= buttoncount; ++i) {
        bottom += cmdbtns[static_cast<std::size_t>(i)].height;
        if (y < bottom)
            return i;
    }
    return -1;
}

bool Temulatedform::inLinkColumn(QPoint point) const
{
    return point.y() >= linktop && point.x() >= linkleft && point.x() <= linkright;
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
// the keys leave them alone: there is nothing on screen to act on yet.

void Temulatedform::Panel1MouseMove(QPoint point)
{
    if (!Options.contains(TOption::doCommandLinks) || focusedlink < 1)
        return;
    const int lit = firstIn(buttoncount, Hot, Pressed);
    if (!inLinkColumn(point)) {
        drawcmdlink(lit, Normal, false);
        return;
    }
    const int n = cmdlinkat(point.y());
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
    if (focusedlink < 1 || !inLinkColumn(point))
        return;
    const int n = cmdlinkat(point.y());
    if (n == -1)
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
    if (!Options.contains(TOption::doCommandLinks) || focusedlink < 1 || !inLinkColumn(point))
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
    if (!Options.contains(TOption::doCommandLinks) || !plain || buttoncount < 2 || focusedlink < 1)
        return false;
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        drawcmdlink(focusedlink, Pressed, false);
        setModalResult(buttons[static_cast<std::size_t>(focusedlink - 1)].id);
        // The pressed look shows before the window closes.
        pausems(PressedPauseMs);
        return true;
    }
    if (Key != Qt::Key_Up && Key != Qt::Key_Down)
        return false;
    const int old = focusedlink;
    const int next = Key == Qt::Key_Up ? (old == 1 ? buttoncount : old - 1) : (old == buttoncount ? 1 : old + 1);
    Key = 0;
    focusedlink = next;
    drawcmdlink(old, Normal, false);
    // The arrows bring the keyboard focus back to the column they move in.
    Panel1->setFocus(Qt::OtherFocusReason);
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
    for (int i = 1; i <= buttoncount; ++i)
        drawcmdlink(i, i == 1 ? Focused : Normal, false);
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

// The emulated form at the keyboard and for assistive technology: the expand
// control as a focusable button with a focus frame, the links of the text
// view and the footer as Tab stops, and Ctrl+C.
#include "emulform_p.h"
#include "formaccess.h"

#include "emulcore/emullayout.h"
#include "emulcore/markup.h"
#include "richtext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOption>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

using namespace emulcore;
using namespace emulformdesign;

namespace {

// Draws the style's focus frame around a label-like control while it has the
// keyboard focus, over what the control paints itself.
class TFocusFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *control = static_cast<QWidget *>(watched);
        // The control paints first; the frame goes on top.
        static_cast<QObject *>(control)->event(event);
        if (control->hasFocus()) {
            QPainter painter(control);
            QStyleOptionFocusRect option;
            option.initFrom(control);
            option.backgroundColor = control->palette().color(control->backgroundRole());
            control->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, control);
        }
        return true;
    }
};

} // namespace

// The expand control (the chevron, with its caption beside it or as its
// tooltip) as one button: its caption is its name, it is expandable and
// either expanded or collapsed, and its press toggles the extra text.
class TExpandAccessible : public QAccessibleWidget {
public:
    explicit TExpandAccessible(QWidget *chevron)
        : QAccessibleWidget(chevron, QAccessible::Button)
    {
    }

    QAccessible::Role role() const override { return expandable() ? QAccessible::Button : QAccessible::StaticText; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && expandable())
            return form()->expandcaption();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const Temulatedform *f = expandable() ? form() : nullptr) {
            s.expandable = true;
            s.expanded = !f->collapsed;
            s.collapsed = f->collapsed;
        } else {
            // Without extra text the chevron shows no picture: nothing to present.
            s.invisible = true;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (expandable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && expandable()) {
            form()->image2Click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() && expandable())
            return { QKeySequence(Qt::Key_Space).toString() };
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    Temulatedform *form() const { return formOfControl(widget(), "image2"); }
    bool expandable() const
    {
        const Temulatedform *f = form();
        return f && !isblank(f->Expandedtext);
    }
};

// The expand control's caption beside the chevron. The chevron is the button
// and is named by this caption, so for assistive technology the caption does
// not show while the dialog has extra text to expand: a screen reader would
// otherwise read it a second time, as a text of its own. Without extra text
// the caption is empty, and does not show either.
class TExpandCaptionAccessible : public QAccessibleWidget {
public:
    explicit TExpandCaptionAccessible(QWidget *caption)
        : QAccessibleWidget(caption, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (toldByTheButton() || static_cast<const QLabel *>(widget())->text().isEmpty())
            s.invisible = true;
        return s;
    }

private:
    bool toldByTheButton() const
    {
        const Temulatedform *f = formOfControl(widget(), "lesslabel");
        return f && !isblank(f->Expandedtext);
    }
};

namespace {

bool isEnter(int key, Qt::KeyboardModifiers mods)
{
    return mods == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter);
}

} // namespace

QAccessibleInterface *newExpandAccessible(QWidget *chevron)
{
    return new TExpandAccessible(chevron);
}

QAccessibleInterface *newExpandCaptionAccessible(QWidget *caption)
{
    return new TExpandCaptionAccessible(caption);
}

QString Temulatedform::expandcaption() const
{
    const std::string &text = collapsed ? CollapseControlText : ExpandControlText;
    if (isblank(text))
        return richtext::fromCodePage(collapsed ? defaultCollapseControlText() : defaultExpandControlText());
    return richtext::fromCodePage(text);
}

void Temulatedform::setupkeyboard()
{
    // Tab and Shift+Tab reach the controls that act on Enter: the text
    // view's links, the expand control and the footer link. A click does not
    // give them the focus, as it never did.
    const bool hyperlinks = Options.contains(TOption::doHyperlinks);
    redit->setFocusPolicy(hyperlinks && !links.empty() ? Qt::TabFocus : Qt::NoFocus);
    image2->setFocusPolicy(isblank(Expandedtext) ? Qt::NoFocus : Qt::TabFocus);
    const std::optional<TFooterLink> footerLink = hyperlinks ? splitfooterlink(Footer) : std::nullopt;
    URLlabel->setFocusPolicy(footerLink && !footerLink->url.empty() ? Qt::TabFocus : Qt::NoFocus);
    auto *frame = new TFocusFrame(Panel2);
    image2->installEventFilter(frame);
    URLlabel->installEventFilter(frame);
}

bool Temulatedform::focusKeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    const Qt::KeyboardModifiers mods
        = Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeySequence pressed(QKeyCombination(mods, static_cast<Qt::Key>(Key)));
    if (QKeySequence::keyBindings(QKeySequence::Copy).contains(pressed)) {
        // Selected text is copied as it is; otherwise the whole dialog.
        if (redit->textCursor().hasSelection())
            redit->copy();
        else
            QGuiApplication::clipboard()->setText(copyalltext());
        Key = 0;
        return true;
    }

    QWidget *focus = QApplication::focusWidget();
    if (focus == image2 && !isblank(Expandedtext)) {
        if ((Key == Qt::Key_Space && mods == Qt::NoModifier) || isEnter(Key, mods)) {
            Key = 0;
            image2Click();
            return true;
        }
        return false;
    }
    if (focus == URLlabel && isEnter(Key, mods)) {
        Key = 0;
        URLlabelClick();
        return true;
    }
    if (focus != redit)
        return false;

    if (isEnter(Key, mods) && focusedtextlink_ >= 0) {
        Key = 0;
        opentextlink(focusedtextlink_);
        return true;
    }
    const bool backtab = Key == Qt::Key_Backtab || (Key == Qt::Key_Tab && mods == Qt::ShiftModifier);
    const bool tab = Key == Qt::Key_Tab && mods == Qt::NoModifier;
    if (!tab && !backtab)
        return false;
    // Tab goes from link to link; past the last one it leaves the text view.
    const std::vector<int> stops = textlinkstops();
    const auto at = std::find(stops.begin(), stops.end(), focusedtextlink_);
    if (at == stops.end())
        return false;
    if (tab && at + 1 != stops.end()) {
        focustextlink(*(at + 1));
        Key = 0;
        return true;
    }
    if (backtab && at != stops.begin()) {
        focustextlink(*(at - 1));
        Key = 0;
        return true;
    }
    return false;
}

std::vector<int> Temulatedform::textlinkstops() const
{
    const QTextDocument &document = *redit->document();
    const int length = document.characterCount() - 1;
    const bool extraHidden = collapsed && !isblank(Expandedtext);
    std::vector<int> stops;
    for (const TLink &link : links) {
        const int p = link.position;
        // Links that follow each other form one run, which opens the first.
        // A link of the hidden extra text is no stop; one of the main texts
        // is, wherever the text view has scrolled: taking the focus scrolls
        // it into view.
        if (p < 0 || p >= length || (extraHidden && p >= textend_) || richtext::linkrunstart(document, p) != p)
            continue;
        stops.push_back(p);
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    return stops;
}

void Temulatedform::showtextlink(int position)
{
    const QTextDocument &document = *redit->document();
    if (position < 0 || position >= document.characterCount() - 1)
        return;
    const int end = richtext::linkrunend(document, position);
    // The least scroll that shows the whole link, or its start when it is
    // taller than the view; the scroll range keeps hidden extra text out of
    // reach. The places are in the viewport as it is scrolled now.
    QScrollBar *bar = redit->verticalScrollBar();
    const QRect view = redit->viewport()->rect();
    QTextCursor at(redit->document());
    at.setPosition(position);
    const int top = redit->cursorRect(at).top();
    at.setPosition(end);
    const int bottom = redit->cursorRect(at).bottom();
    int scroll = bar->value();
    if (bottom > view.bottom())
        scroll += bottom - view.bottom();
    scroll = std::min(scroll, bar->value() + top - view.top());
    bar->setValue(scroll);
}

void Temulatedform::focustextlink(int position)
{
    focusedtextlink_ = position;
    QList<QTextEdit::ExtraSelection> frames;
    if (position >= 0) {
        const int end = richtext::linkrunend(*redit->document(), position);
        QTextEdit::ExtraSelection frame;
        frame.cursor = QTextCursor(redit->document());
        frame.cursor.setPosition(position);
        frame.cursor.setPosition(end, QTextCursor::KeepAnchor);
        // The style's own look for a focused link: a dotted outline.
        QStyleOption option;
        option.initFrom(redit);
        QStyleHintReturnVariant look;
        redit->style()->styleHint(QStyle::SH_TextControl_FocusIndicatorTextCharFormat, &option, redit, &look);
        frame.format = look.variant.value<QTextFormat>().toCharFormat();
        if (!frame.format.hasProperty(QTextFormat::OutlinePen))
            frame.format.setProperty(
                QTextFormat::OutlinePen, QPen(redit->palette().color(QPalette::Text), 1, Qt::DotLine));
        frames.append(frame);
    }
    redit->setExtraSelections(frames);
    showtextlink(position);
    textLinkFocusChanged(*this, position);
}

void Temulatedform::reditFocusIn(Qt::FocusReason reason)
{
    const std::vector<int> stops = textlinkstops();
    if (stops.empty()) {
        if (reason == Qt::BacktabFocusReason)
            focusNextPrevChild(false);
        else
            reditEnter();
        return;
    }
    if (reason == Qt::BacktabFocusReason)
        focustextlink(stops.back());
    else if (reason == Qt::TabFocusReason || std::find(stops.begin(), stops.end(), focusedtextlink_) == stops.end())
        focustextlink(stops.front());
    else
        focustextlink(focusedtextlink_);
}

void Temulatedform::reditFocusOut()
{
    // The frame goes with the focus; the link is kept for the window's return.
    redit->setExtraSelections({});
}

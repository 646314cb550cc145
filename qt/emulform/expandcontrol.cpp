// The emulated form at the keyboard and for assistive technology: the expand
// control as a focusable button with a focus frame, the links of the text
// view and the footer as Tab stops, and Ctrl+C.
#include "emulform_p.h"
#include "formaccess.h"
#include "textlinks.h"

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
    redit->setFocusPolicy(hyperlinks && !textlinks_->isEmpty() ? Qt::TabFocus : Qt::NoFocus);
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
    if (focus != redit || !textlinks_->keyDown(Key, mods))
        return false;
    Key = 0;
    return true;
}

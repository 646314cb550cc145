// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated form at the keyboard and for assistive technology: the expand
// control as a focusable button with a focus frame, the links of the text
// view and the footer as Tab stops, and Ctrl+C.
#include "emulform_p.h"
#include "expander.h"
#include "footer.h"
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
            return control()->caption();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (expandable()) {
            s.expandable = true;
            s.expanded = control()->isExpanded();
            s.collapsed = !control()->isExpanded();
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
            control()->click();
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
    TExpandControl *control() const { return TExpandControl::of(widget()); }
    bool expandable() const
    {
        const TExpandControl *c = control();
        return c && c->isExpandable();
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
        const TExpandControl *c = TExpandControl::of(widget());
        return c && c->isExpandable();
    }
};

QAccessibleInterface *newExpandAccessible(QWidget *chevron)
{
    return new TExpandAccessible(chevron);
}

QAccessibleInterface *newExpandCaptionAccessible(QWidget *caption)
{
    return new TExpandCaptionAccessible(caption);
}

void Temulatedform::setupkeyboard()
{
    // Tab and Shift+Tab reach the controls that act on Enter: the text
    // view's links, the expand control and the footer link. A click does not
    // give them the focus, as it never did.
    const bool hyperlinks = Options.contains(TOption::doHyperlinks);
    redit->setFocusPolicy(hyperlinks && !textlinks_->isEmpty() ? Qt::TabFocus : Qt::NoFocus);
    expandcontrol_->setupkeyboard();
    const std::optional<TFooterLink> footerLink = hyperlinks ? splitfooterlink(Footer) : std::nullopt;
    footer_->setupkeyboard(footerLink && !footerLink->url.empty());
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
    if (focus == image2) {
        if (!expandcontrol_->keyDown(Key, mods))
            return false;
        Key = 0;
        return true;
    }
    if (focus == URLlabel && footer_->keyDown(Key, mods)) {
        Key = 0;
        return true;
    }
    if (focus != redit || !textlinks_->keyDown(Key, mods))
        return false;
    Key = 0;
    return true;
}

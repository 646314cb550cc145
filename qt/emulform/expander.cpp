// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "expander.h"

#include "emulform_p.h"

#include "emulcore/emullayout.h"
#include "qt/icons/iconresources.h"

#include <QAccessible>

// Makes a picture label and a caption label act as one button. The setters only store the
// expandable and expanded state and the two captions; showstate must follow to put them on screen,
// and setupkeyboard to adjust the Tab stop. Clicks on either label and accepted keys all end in
// click, which emits a signal and leaves expanded_ to whoever calls setExpanded.
TExpandControl::TExpandControl(TClickLabel *chevron, TClickLabel *caption)
    : QObject(chevron)
    , chevron_(chevron)
    , caption_(caption)
    , frame_(new TFocusFrame(this))
{
    setObjectName(QStringLiteral("expandcontrol"));
    chevron_->onClick = [this] { click(); };
    caption_->onClick = [this] { click(); };
}

TExpandControl *TExpandControl::of(const QWidget *control)
{
    // The control is a child of the chevron, so the search goes through all the panel's
    // descendants; the caption leads here only while it shares the chevron's parent.
    QWidget *panel = control ? control->parentWidget() : nullptr;
    auto *found = panel ? panel->findChild<TExpandControl *>(QStringLiteral("expandcontrol")) : nullptr;
    return found && (found->chevron_ == control || found->caption_ == control) ? found : nullptr;
}

void TExpandControl::setCaptions(const QString &whileCollapsed, const QString &whileExpanded)
{
    whileCollapsed_ = whileCollapsed;
    whileExpanded_ = whileExpanded;
}

void TExpandControl::showstate(qreal ratio)
{
    if (!expandable_) {
        emulformdesign::setCaption(caption_, QString());
        return;
    }
    const int wanted = expanded_ ? 1 : 0;
    // The window may have moved to a screen of another pixel ratio since.
    if (wanted != shownChevron_ || ratio != shownRatio_) {
        if (shownChevron_ != -1 && wanted != shownChevron_) {
            // Assistive technology hears that the control expanded or collapsed.
            QAccessible::State changed;
            // In this event a set bit means that the state changed, not its new value, so both are
            // set; the values themselves come from the chevron's interface.
            changed.expanded = true;
            changed.collapsed = true;
            QAccessibleStateChangeEvent event(chevron_, changed);
            QAccessible::updateAccessibility(&event);
        }
        const QString name = expanded_ ? QStringLiteral("zless") : QStringLiteral("zmore");
        const int side = emulcore::ExpandIconBox;
        const QPixmap picture = emulicons::iconResource(name, QSize(side, side), ratio);
        // A null picture leaves shownChevron_ and shownRatio_ alone, so the next showstate tries
        // again.
        if (!picture.isNull()) {
            chevron_->setPixmap(picture);
            shownChevron_ = wanted;
            shownRatio_ = ratio;
        }
    }
    const QString shown = caption();
    emulformdesign::setCaption(caption_, shown);
    // Beside the check box the caption is hidden, and the chevron tells it instead.
    chevron_->setToolTip(caption_->isHidden() ? shown : QString());
    chevron_->setAccessibleName(shown);
}

void TExpandControl::setupkeyboard()
{
    chevron_->setFocusPolicy(expandable_ ? Qt::TabFocus : Qt::NoFocus);
    chevron_->installEventFilter(frame_);
}

bool TExpandControl::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Temulatedform::focusKeyDown masks out the keypad modifier beforehand, so the keypad's
    // Key_Enter passes this test while Shift+Enter does not.
    if (!expandable_ || modifiers != Qt::NoModifier)
        return false;
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    click();
    return true;
}

void TExpandControl::click()
{
    emit clicked();
}

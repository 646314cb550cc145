// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The expand control of the emulated form: the chevron and its caption.
#pragma once

#include <QObject>
#include <QString>

class TClickLabel;
class TFocusFrame;
class QWidget;

// Drives the chevron and the caption beside it as one control: what they
// show for the dialog's state, the chevron as a keyboard stop, and a click on
// either, which the form answers by expanding or collapsing.
class TExpandControl : public QObject {
    Q_OBJECT

public:
    TExpandControl(TClickLabel *chevron, TClickLabel *caption);

    // The expand control whose chevron or caption control is, or null for any other widget.
    static TExpandControl *of(const QWidget *control);

    // The dialog has extra text to expand, and shows it now.
    void setExpandable(bool expandable) { expandable_ = expandable; }
    bool isExpandable() const { return expandable_; }
    void setExpanded(bool expanded) { expanded_ = expanded; }
    bool isExpanded() const { return expanded_; }
    // The captions while the dialog is collapsed and while it is expanded,
    // and the one for the present state.
    void setCaptions(const QString &whileCollapsed, const QString &whileExpanded);
    QString caption() const { return expanded_ ? whileExpanded_ : whileCollapsed_; }

    // Shows the chevron and the caption for the present state, the chevron
    // drawn at the pixel ratio ratio.
    void showstate(qreal ratio);
    // Makes the chevron a keyboard stop, with a focus frame, while the dialog has extra text.
    void setupkeyboard();
    // Space or Enter on the focused chevron; true when the key was the control's.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers);
    // A click on the chevron or the caption, or a press by assistive technology.
    void click();

signals:
    void clicked();

private:
    TClickLabel *chevron_;
    TClickLabel *caption_;
    TFocusFrame *frame_;
    bool expandable_ = false;
    bool expanded_ = false;
    QString whileCollapsed_;
    QString whileExpanded_;
    // Which chevron shows (-1 none yet, 0 more, 1 less) and at what pixel ratio.
    int shownChevron_ = -1;
    qreal shownRatio_ = 0;
};

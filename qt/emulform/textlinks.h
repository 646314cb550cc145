// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The links of the emulated form's text view: which there are, which of them
// show, the one the keyboard is on, and what the mouse and the keys do to them.
#pragma once

#include <QObject>
#include <QPointF>

#include <string>
#include <vector>

class QTextDocument;
class QTextEdit;
class QWidget;

// Drives the text view's links as the text view's own controller: the form
// fills the link table while it builds the text, tells what part of the text
// shows, and opens a link's target when asked to.
class TTextLinks : public QObject {
    Q_OBJECT

public:
    explicit TTextLinks(QTextEdit *view);

    // The links of the text view view, or null for any other widget.
    static TTextLinks *of(const QWidget *view);

    QTextEdit *view() const { return view_; }

    // --- The link table: each link's target and the position where its text begins. ---
    void clear();
    void add(std::string target, int position);
    bool isEmpty() const { return links_.empty(); }

    // The extra text begins at start of the document; while hidden its links
    // are no stops and its text is not shown.
    void setExtraText(int start, bool hidden);
    int extraStart() const { return extraStart_; }
    // How much of the document shows: all of it, except hidden extra text.
    int shownLength() const;

    // The document positions where the shown links begin, in text order: the
    // links of the extra text count only while it shows. Tab visits these,
    // and assistive technology lists them. Found once for the text; the list
    // stays valid until the links or the shown part change.
    const std::vector<int> &stops() const;
    // The start of the link run under a client point of the text view, or -1.
    int linkAt(QPointF point) const;
    // Opens the link whose run begins at start, as a click or Enter on it does.
    void open(int start);

    // The link that the keyboard is on, by the position where it begins
    // (-1: none); it is kept while the focus is elsewhere.
    int focused() const { return focused_; }
    // The focused link while the text view has the keyboard focus, else -1.
    int focusedShown() const;
    // Frames the link beginning at position as the focused one (-1: none).
    void focus(int position);
    // Scrolls the text view the least that shows the link beginning at position.
    void reveal(int position);

    // The text view's mouse, with points in its client coordinates.
    void mouseMove(QPointF point);
    void mouseDown(Qt::MouseButton button, QPointF point);
    // The text view took the focus (from the first link with Tab, the last with
    // Shift+Tab) or lost it.
    void focusIn(Qt::FocusReason reason);
    void focusOut();
    // Tab, Shift+Tab and Enter while the text view has the focus; true when
    // the key was theirs.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers);

signals:
    // A link was clicked or entered; the form opens target.
    void opened(const std::string &target);
    // The keyboard moved to the link beginning at position (-1: none).
    void focusMoved(int position);
    // The text view has no link to stop at: the focus goes on to the next
    // control (forward) or the one before.
    void passFocus(bool forward);

private:
    // The index of the character under a client point, or -1 when no character is there.
    int charAt(QPointF point) const;

    struct TLink {
        std::string target;
        int position = 0;
    };

    QTextEdit *view_;
    std::vector<TLink> links_;
    int focused_ = -1;
    int extraStart_ = 0;
    bool extraHidden_ = false;
    // The stops as last found, and the document they were found in (none: to be found).
    mutable std::vector<int> stops_;
    mutable const QTextDocument *stopsDocument_ = nullptr;
};

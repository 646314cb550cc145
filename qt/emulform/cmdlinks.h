// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// TCmdLinks: the command links of an emulated form, painted on its white
// panel. It keeps the column the layout made, draws the links in their
// states, follows the mouse and the keys on them, and tells the form when a
// link is pressed; the form runs the press.
#pragma once

#include "emulcore/emullayout.h"
#include "qt/emulform/colours.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QScrollBar;
class QWheelEvent;
class TExpandSlide;
class TPanel;

class TCmdLinks : public QObject {
    Q_OBJECT

public:
    // The looks drawcmdlink draws a link in.
    enum TLinkState : std::uint8_t { Normal = 0, Hot = 1, Focused = 2, Pressed = 3 };
    // What became of Enter or Space on a link: the form refused the press
    // (the dialog ends already), the host's handler held it, or it ran.
    enum class TKeyPress { refused, held, pressed };

    // One link as the layout made it: its caption wrapped into lines (a line
    // feed separates the caption from the note), and its band in the column.
    struct TLink {
        std::string caption;
        int top = 0; // relative to the column's top
        int height = 0;
        int captionlen = 0;
        int captionlines = 0;
        int notelines = 0;
    };

    // Drives the links on panel; while slide runs they wait for their new place.
    TCmdLinks(TPanel &panel, const TExpandSlide &slide);
    // The links of a white panel, or null for any other widget.
    static TCmdLinks *of(const QObject *panel);
    TPanel &panel() const { return panel_; }

    // --- The layout's result. ---
    // The links of the column whose top is top and whose x range is left to
    // right (left to right, before any mirroring); every link starts erased,
    // until the first tick shows them.
    void setLinks(std::vector<TLink> links, int top, int left, int right);
    // The column moves down by change (up when negative), with its scroll bar.
    void moveColumn(int change);
    // The column gives up width pixels at its right.
    void narrowColumn(int width);
    // The layout was mirrored for a right-to-left application.
    void setMirrored(bool mirrored);
    void setColours(const emulcolours::TColours &colours);
    // The height of the column's bands, the scroll range's extent.
    int columnHeight() const;
    // Cuts the column to height pixels, which then scroll with the scroll bar
    // named linkbar; nothing when the whole column fits.
    void cut(int height);
    // The visible height of a cut column; 0 while the whole column shows.
    int viewHeight() const { return view_; }

    // --- What the links show. ---
    // The number of links (0 without command links).
    int count() const { return static_cast<int>(links_.size()); }
    // Link index's box in the panel (1-based), as it is drawn.
    QRect box(int index) const;
    // The part of the panel where links show: the whole column, or its
    // visible part when the column scrolls.
    QRect view() const;
    // The link's caption and note as one line each, as assistive technology reads them.
    QString caption(int index) const;
    QString note(int index) const;
    // The caption part (before the separating line feed) and the note, as stored.
    std::string_view captionText(int index) const;
    std::string_view noteText(int index) const;
    // The caption wrapped into lines, as the link paints it, and its counts
    // of caption and note lines.
    std::string_view wrappedCaption(int index) const;
    int captionLines(int index) const;
    int noteLines(int index) const;
    // A link disabled by EnableButton is drawn greyed and ignores the mouse, the keys and ClickButton.
    bool enabled(int index) const;
    void setEnabled(int index, bool enable);
    // The link with the keyboard focus (1-based); -1 until the first tick draws the links.
    int focused() const { return focused_; }
    // The link drawn with the focus look: the focused link while the column
    // has the keyboard focus.
    bool showsFocus(int index) const;

    // --- What the form and the user do. ---
    // Draws link index in state, or hides it with erase; the panel paints
    // every shown link in its stored state.
    void draw(int index, int state, bool erase);
    // Presses link index as a click does: linkPressed, while it is enabled.
    void press(int index);
    void paint(QPainter &painter, const QRect &dirty);
    // The mouse on the panel, in its coordinates.
    void mouseMove(QPoint point);
    void mouseDown(Qt::MouseButton button, QPoint point);
    void mouseUp(QPoint point);
    void click(QPoint point);
    // The mouse left the links: no button is held on them any more.
    void mouseExit();
    void wheel(QWheelEvent *event);
    // Up, Down, Enter and Space on the links (and the paging keys while the
    // column scrolls); true when the key was theirs. key becomes 0 when it is
    // used up.
    bool keyDown(int &key, Qt::KeyboardModifiers modifiers);
    // The column took or lost the keyboard focus.
    void focusChanged();
    // The first tick's drawing (link 1 focused), and expanding's erase and redraw.
    void showAll();
    void eraseAll();
    void redrawAll();

signals:
    // Link index was clicked, or pressed by assistive technology.
    void linkPressed(int index);
    // Enter or Space on link index; the form runs the press and answers.
    void linkKeyPressed(int index, TCmdLinks::TKeyPress *answer);
    // Link index took the keyboard focus while the column has it.
    void focusMoved(int index);
    void enabledChanged(int index);

private:
    QRect visualRect(const QRect &logical) const;
    const TLink *link(int index) const;
    // The arrow of the link whose box is box, pointing into the reading direction.
    void drawarrow(QPainter &painter, const QRect &box) const;
    // The link whose band holds y of the panel, or -1.
    int linkat(int y) const;
    bool inColumn(QPoint point) const;
    // The first link (lowest index) whose stored state is one of the two, or -1.
    int firstIn(TLinkState a, TLinkState b) const;
    // The next enabled link from index in direction step (1 or -1), wrapping around; index itself when none.
    int nextenabled(int index, int step) const;
    void placebar();
    // Scrolls the column as little as needed to show link index whole.
    void showlink(int index);
    // The focused link moved or the column took or lost the keyboard focus.
    void focusmoved();
    bool sliding() const;

    TPanel &panel_;
    QPointer<const TExpandSlide> slide_;
    std::vector<TLink> links_;
    // The state each link was last drawn in, entry i for link i.
    std::array<std::uint8_t, emulcore::MaxButtons + 1> states_ {};
    // Links hidden by draw's erase; the panel paints the others.
    std::array<bool, emulcore::MaxButtons + 1> erased_ {};
    // Links that EnableButton disabled.
    std::array<bool, emulcore::MaxButtons + 1> disabled_ {};
    int focused_ = -1;
    // The left mouse button is held on the panel.
    bool mousedown_ = false;
    std::int32_t linktop = emulcore::DesignedLinkTop;
    std::int32_t linkleft = 0;
    std::int32_t linkright = 0;
    // A column cut to fit the screen: its visible height (0: the whole
    // column shows), how far it is scrolled, and its scroll bar.
    int view_ = 0;
    int scroll_ = 0;
    QScrollBar *linkbar = nullptr;
    bool mirrored_ = false;
    emulcolours::TColours colours_ = emulcolours::designedColours();
};

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The footer of the emulated form: its text, its link and its icon.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

class QLabel;
class QPainter;
class TClickLabel;
class TFocusFrame;
class QWidget;

// Drives the footer's labels and the icon painted beside them in the lower
// panel: the link's target and its click, which the form answers by opening
// the target, and which icon shows where.
class TFooter : public QObject {
    Q_OBJECT

public:
    TFooter(QLabel *text, TClickLabel *link, QWidget *panel);

    // The footer whose label or lower panel control is, or null for any other widget.
    static TFooter *of(const QWidget *control);

    QWidget *panel() const { return panel_; }

    // --- The link. ---
    // The target of the footer link; empty without one.
    const std::string &url() const { return url_; }
    // Splits footer into its plain part and its link, which the labels show
    // in width; without a link the labels stay as they are.
    void setuplink(std::string_view footer, int width);
    // The footer shows no link.
    void clearlink();
    // A click on the link, or Enter on it: opens its target.
    void click();
    // The pointer moves over the link.
    void mouseMove();
    // Makes the link a keyboard stop, with a focus frame, when it has a target.
    void setupkeyboard(bool linkStop);
    // Enter on the focused link; true when the key was the footer's.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers);

    // --- The icon. ---
    // Shows the icon number value, drawn from the resource name.
    void showicon(std::int32_t value, const QString &name);
    // The icon's top in the lower panel, and the layout standing mirrored.
    void seticontop(int top) { icontop_ = top; }
    void setmirrored(bool mirrored) { mirrored_ = mirrored; }
    // The footer shows a numbered icon (the host's own is the form's to
    // paint), and its number.
    bool showsicon() const { return !iconname_.isEmpty(); }
    std::int32_t icon() const { return icon_; }
    // Where the icon shows in the lower panel.
    QRect iconplace() const;
    // Paints the icon shown by its number.
    void painticon(QPainter &painter) const;

signals:
    void opened(const std::string &target);

private:
    QLabel *text_;
    TClickLabel *link_;
    QWidget *panel_;
    TFocusFrame *frame_;
    std::string url_;
    std::int32_t icon_ = -1;
    QString iconname_;
    int icontop_;
    bool mirrored_ = false;
};

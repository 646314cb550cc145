// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Internal to the emulated form's sources: the numbers of the designed form,
// small helpers they share, and the text view's event filter. Nothing outside
// emulform/ includes it.
#pragma once

#include "emulform.h"

#include "emulcore/emullayout.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <QTextEdit>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace emulformdesign {

// The designed form.
const char *const FormFontName = "Microsoft Sans Serif";
constexpr int FormFontPixels = 12;
constexpr int Panel1DesignedWidth = 393;
constexpr int Panel1DesignedHeight = 161;
constexpr int Panel2DesignedTop = 162;
constexpr int PanelBevelWidth = 1; // the white panel's lowered bevel
constexpr int BevelDesignedTop = 46;
constexpr int BevelDesignedWidth = 537;
constexpr int BevelHeight = 2; // a sunken line: one dark and one light row
// The text box as designed; FormCreate moves it to TextTop, and the layout
// gives it the text column's left and width.
constexpr int ReditDesignedLeft = 56;
constexpr int ReditDesignedTop = 16;
constexpr int ReditDesignedWidth = 297;
constexpr int ReditDesignedHeight = 81;
// The footer labels as designed; the layout moves them to the footer's top.
constexpr int FooterLabelLeft = 11;
constexpr int FooterLabelDesignedTop = 56;
constexpr int URLlabelDesignedLeft = 280;
// The expand button and its caption, left of the lower panel's button row.
constexpr int ExpandButtonLeft = 9;
constexpr int ExpandButtonTop = 13;
constexpr int ExpandButtonWidth = 26;
constexpr int ExpandButtonHeight = 27;
constexpr int ExpandCaptionLeft = 36;
constexpr int ExpandCaptionDesignedTop = 16;
constexpr int Timer1DesignedInterval = 10; // ms; FormShow starts it for the next pass of the event loop
// Expanding and collapsing show in a few frames whatever the height of the
// extra text: six frames 16 ms apart, under a tenth of a second.
constexpr int ExpandFrames = 6;
constexpr int ExpandFrameMs = 16;
// A text view cut to the screen's height keeps at least this much of the text in view.
constexpr int MinShownTextHeight = 40;
constexpr int ReditInset = 1; // the text box's own margin around its text
// The form's own texts, in the user's language when the application has the
// component's catalogue (English otherwise). The two default captions are in
// the system code page, as the host's captions are.
QString collapsedHint();
QString expandedHint();
std::string defaultExpandControlText();
std::string defaultCollapseControlText();
// The common buttons' captions (code page), indexed by TMsgDlgBtn: Qt's own
// texts of the standard buttons where Qt's catalogue translates them, as
// QMessageBox shows them; the design's English otherwise. For command links
// the access keys are left out.
std::array<std::string, MsgDlgBtnCount> commonButtonCaptions(bool commandLinks);
// isCancelLike, and a custom button whose caption holds the word Cancel in
// the user's language.
bool isCancelLikeButton(std::int32_t id, std::string_view caption);
// The texts: the instruction at 12 points and the rest at 8 points, at 96
// dots per inch. Their colours, as every colour of the dialog, are in colours.h.
constexpr int InstructionPixels = 16;
constexpr int TextPixels = 11;
// The text view's character formats carry their colour's role, so that a new
// palette can colour the text again.
constexpr int TextRoleProperty = QTextFormat::UserProperty + 1;

// Object properties that carry a run-time control's number, as the layout stores it.
const char *const ModalResultProperty = "ModalResult";
const char *const TagProperty = "Tag";

// A control of a right-to-left dialog stands at the mirror image of its
// left-to-right place in its panel.
const char *const MirroredProperty = "mirrored";
inline bool standsMirrored(const QWidget &control)
{
    return control.property(MirroredProperty).toBool();
}
// Moves a control to the mirror image of its place in its parent, or back again.
inline void mirrorplace(QWidget &control)
{
    control.move(control.parentWidget()->width() - control.x() - control.width(), control.y());
    control.setProperty(MirroredProperty, !standsMirrored(control));
}

inline void setCaption(QLabel *label, const QString &caption)
{
    const int right = label->x() + label->width();
    label->setText(caption);
    label->adjustSize(); // labels size themselves to their caption
    // A mirrored label keeps its right edge, as a left-to-right one keeps its left.
    if (standsMirrored(*label))
        label->move(right - label->width(), label->y());
}

// The resource names of the main and footer icons. The footer shows the small
// drawings where there are any; the warning and the shield scale down well.
struct TIconNames {
    std::int32_t value;
    const char *main;
    const char *footer;
};
constexpr std::array<TIconNames, 5> IconNames { {
    { IconError, "zerror", "zerrorsm" },
    { IconQuestion, "zquestion", "zquestionsm" },
    { IconWarning, "zwarning", "zwarning" },
    { IconInformation, "zinfo", "zinfosm" },
    { IconShield, "zshield", "zshield" },
} };

enum class TIconPlace { main, footer };

// The resource name of an icon number for its place; empty when the number has no picture.
inline QString iconName(std::int32_t value, TIconPlace place)
{
    for (const TIconNames &names : IconNames)
        if (names.value == value)
            return QString::fromLatin1(place == TIconPlace::main ? names.main : names.footer);
    return {};
}

inline int measure(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

// Lets the queued events through while the form lays itself out or moves its
// controls. User input waits: until the form is shown modally, a click or key
// would reach the host's windows in the middle of the layout, and whatever the
// host does then (another run of the same dialog, say) would find the form
// half built.
inline void processMessages()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace emulformdesign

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

// Hands the rich edit's mouse and focus events to the form's handlers. The
// presses are the form's alone: the text view neither selects nor shows a menu.
class Temulatedform::TReditEvents : public QObject {
public:
    explicit TReditEvents(Temulatedform &form)
        : QObject(&form)
        , form_(form)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == form_.redit) {
            if (event->type() == QEvent::FocusIn)
                form_.reditFocusIn(static_cast<QFocusEvent *>(event)->reason());
            else if (event->type() == QEvent::FocusOut)
                form_.reditFocusOut();
            return false;
        }
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            form_.reditMouseMove(mouse->position());
            return true;
        }
        case QEvent::MouseButtonPress: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            form_.reditMouseDown(mouse->button(), mouse->position());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            form_.reditMouseUp(mouse->button(), mouse->position());
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // Each press of a double click arrives as a press too; the text
            // view must not select a word on top of it.
        case QEvent::ContextMenu:
            return true;
        case QEvent::Leave:
            // The hand cursor belongs to the link text; it does not go on
            // showing over the rest of the dialog.
            emulform::setscreencursor(emulform::TCursor::crDefault);
            return false;
        default:
            return false;
        }
    }

private:
    Temulatedform &form_;
};

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated form's elements as assistive technology sees them, where Qt's
// own presentation falls short: the icons by their meaning, the footer link and
// the links of the text as links, and the footer icon, which is painted rather
// than a widget.
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;
class Temulatedform;

// Installs the accessibility factory of the emulated form's widgets. Safe to
// call more than once.
void installFormAccessibility();

// The form whose control named name object is, or null for any other object.
Temulatedform *formOfControl(const QObject *object, const char *name);

// The interfaces that the factory makes for widgets of other files: the white
// panel with its command links, and the expand control and its caption.
QAccessibleInterface *newCmdPanelAccessible(QWidget *panel);
QAccessibleInterface *newExpandAccessible(QWidget *chevron);
QAccessibleInterface *newExpandCaptionAccessible(QWidget *caption);

// Something the form paints rather than a widget (a command link, a text
// link, the footer icon): it has no object of its own and no children, and
// the interface of the widget that lists it owns it through the
// accessibility cache.
class TPaintedAccessible : public QAccessibleInterface {
public:
    explicit TPaintedAccessible(Temulatedform *form);

    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override { }
    QAccessible::State state() const final;

protected:
    // The state while the element is valid.
    virtual QAccessible::State validState() const = 0;

    QPointer<Temulatedform> form_;
};

// A painted element that can be pressed. Pressed from outside, like Qt's own
// buttons: the press runs from the event loop, so that the caller is answered
// before whatever the press starts (the dialog ending, a browser, a host
// handler's own dialog) runs.
class TPressableAccessible : public TPaintedAccessible, public QAccessibleActionInterface {
public:
    using TPaintedAccessible::TPaintedAccessible;

    void *interface_cast(QAccessible::InterfaceType t) override;
    QStringList actionNames() const override { return { pressAction() }; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &actionName) override;

protected:
    // What a press does; runs only while the element is valid.
    virtual void press() = 0;
};

// The name a screen reader gives an icon number ("Error", "Warning", ...);
// empty for a number that shows no icon.
QString iconAccessibleName(std::int32_t value);

// Runs report from the event loop, while assistive technology listens and
// form still exists. A control that has just taken the focus is reported by
// Qt after the control's focus-in handler has run; a report of the element
// within it that has the keyboard must come after that one.
void reportFocusAfterQt(Temulatedform &form, std::function<void(Temulatedform &)> report);

// Tells assistive technology that the keyboard is on the text's link that
// begins at start, when the text view has the focus and that link is still
// the focused one by the time the report goes out.
void textLinkFocusChanged(Temulatedform &form, int start);

// Tells assistive technology that the extra text joins the text view's text
// and its links the text view's children (shown), or that they leave: call it
// once the extra text shows, and before it hides, while what goes is still
// there to report.
void extraTextLinksShown(Temulatedform &form, bool shown);

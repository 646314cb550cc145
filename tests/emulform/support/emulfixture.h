// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Shared helpers of the emulated form's tests: a recording platform, forms
// made from a few settings through the component's hand-over, the form's
// controls by object name, and modal runs that the test's driver ends.
#pragma once

#include "VennabyTaskDialog/taskdialog.h"
#include "decs/emulbuttons.h"
#include "emulcore/emullayout.h"
#include "qt/adapter/qtplatform.h"
#include "qt/emulform/emulform.h"
#include "support/fakeplatform.h"
#include "support/modaldriver.h"

#include <QAbstractAnimation>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The shared fake platform making real emulated forms; it records what
// reaches the application's exception handler.
class EmulPlatform : public FakePlatform<> {
public:
    EmulPlatform()
    {
        emulatedFormFactory = [](TTaskDialog &d) { return CreateEmulatedForm(d); };
    }
    // What a dialog opened without blocking reports comes from the event loop.
    void postToGuiThread(std::function<void()> call) override
    {
        QMetaObject::invokeMethod(qApp, std::move(call), Qt::QueuedConnection);
    }
};

// --- The form's controls, by object name. ---

template <class T> T *control(QWidget &form, const char *name)
{
    return form.findChild<T *>(QString::fromLatin1(name));
}
inline QFrame *Panel1(QWidget &f)
{
    return control<QFrame>(f, "Panel1");
}
inline QFrame *Panel2(QWidget &f)
{
    return control<QFrame>(f, "Panel2");
}
inline QFrame *Bevel1(QWidget &f)
{
    return control<QFrame>(f, "Bevel1");
}
inline QLabel *Image1(QWidget &f)
{
    return control<QLabel>(f, "Image1");
}
inline QTextEdit *redit(QWidget &f)
{
    return control<QTextEdit>(f, "redit");
}
inline QLabel *footerlabel(QWidget &f)
{
    return control<QLabel>(f, "footerlabel");
}
inline QLabel *URLlabel(QWidget &f)
{
    return control<QLabel>(f, "URLlabel");
}
inline QLabel *image2(QWidget &f)
{
    return control<QLabel>(f, "image2");
}
inline QLabel *lesslabel(QWidget &f)
{
    return control<QLabel>(f, "lesslabel");
}
inline QTimer *Timer1(QWidget &f)
{
    return control<QTimer>(f, "Timer1");
}
inline QTimer *Timer2(QWidget &f)
{
    return control<QTimer>(f, "Timer2");
}
inline QCheckBox *verifybox(QWidget &f)
{
    return control<QCheckBox>(f, "verifybox");
}
inline QProgressBar *progressbar(QWidget &f)
{
    return control<QProgressBar>(f, "progressbar");
}
// Radio button index (1-based, from the top).
inline QRadioButton *radio(QWidget &f, int index)
{
    return f.findChild<QRadioButton *>(QStringLiteral("radio%1").arg(index));
}
// Push button index of the row (1-based, from the right).
inline QPushButton *buttonAt(QWidget &f, int index)
{
    return f.findChild<QPushButton *>(QStringLiteral("Button%1").arg(index));
}
// The push button that shows caption.
inline QPushButton *buttonCaptioned(QWidget &f, const char *caption)
{
    for (QPushButton *button : f.findChildren<QPushButton *>())
        if (button->text() == QString::fromUtf8(caption))
            return button;
    ADD_FAILURE() << "no button captioned " << caption;
    return nullptr;
}

// --- The command links, as the eye and assistive technology see them. ---

// The command links of the form's white panel.
inline TCmdLinks *cmdLinks(QWidget &f)
{
    return TCmdLinks::of(Panel1(f));
}

// The accessible interface of link index (1-based) of the form's white panel, or null.
inline QAccessibleInterface *findLink(Temulatedform &f, int index)
{
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(Panel1(f));
    int seen = 0;
    for (int i = 0; panel && i < panel->childCount(); ++i) {
        QAccessibleInterface *child = panel->child(i);
        if (child && !child->object() && ++seen == index)
            return child;
    }
    return nullptr;
}

inline QAccessibleInterface *accessibleLink(Temulatedform &f, int index)
{
    QAccessibleInterface *link = findLink(f, index);
    if (!link)
        ADD_FAILURE() << "no accessible link " << index;
    return link;
}

// Link index's box in the white panel, as assistive technology gets it.
inline QRect linkRect(Temulatedform &f, int index)
{
    QAccessibleInterface *link = accessibleLink(f, index);
    if (!link)
        return {};
    const QRect box = link->rect();
    return QRect(Panel1(f)->mapFromGlobal(box.topLeft()), box.size());
}

// The link that shows the keyboard focus; 0 when none does.
inline int focusedLink(Temulatedform &f)
{
    int found = 0;
    for (int i = 1; QAccessibleInterface *link = findLink(f, i); ++i)
        if (link->state().focused) {
            EXPECT_EQ(found, 0) << "links " << found << " and " << i << " both show the focus";
            found = i;
        }
    return found;
}

inline QPoint centre(Temulatedform &f, int link)
{
    return linkRect(f, link).center();
}

// How a link looks on screen, told by the fills of its outer and inner box
// (the form's own colours, not a dark palette's).
enum class LinkLook { Normal, Hot, Focused, Pressed, Unknown };

inline LinkLook lookOf(Temulatedform &f, int index)
{
    const QImage image = Panel1(f)->grab().toImage();
    const QRect box = linkRect(f, index);
    const QColor outer(image.pixel(box.left() + 1, box.center().y()));
    const QColor inner(image.pixel(box.right() - 6, box.center().y()));
    const QColor white(255, 255, 255);
    const QColor grey(200, 200, 200);
    if (outer == white && inner == white)
        return LinkLook::Normal;
    if (outer == grey && inner == QColor(250, 250, 250))
        return LinkLook::Hot;
    if (outer == QColor(161, 221, 253) && inner == white)
        return LinkLook::Focused;
    if (outer == grey && inner == QColor(240, 240, 240))
        return LinkLook::Pressed;
    return LinkLook::Unknown;
}

// --- The links of the text. ---

// The links of the text view that the dialog shows, in text order, as
// assistive technology gets them (the extra text's only once expanded).
inline std::vector<QAccessibleInterface *> textLinks(QWidget &form)
{
    std::vector<QAccessibleInterface *> out;
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(redit(form));
    for (int i = 0; view && i < view->childCount(); ++i) {
        QAccessibleInterface *child = view->child(i);
        if (child && !child->object() && child->role() == QAccessible::Link)
            out.push_back(child);
    }
    return out;
}

// --- The footer icon. ---

// The footer icon's place in the lower panel, as assistive technology gets
// it; empty while the dialog shows none.
inline QRect footerIconRect(QWidget &form)
{
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(Panel2(form));
    for (int i = 0; panel && i < panel->childCount(); ++i) {
        QAccessibleInterface *child = panel->child(i);
        if (child && !child->object() && child->role() == QAccessible::Graphic) {
            const QRect place = child->rect();
            return QRect(Panel2(form)->mapFromGlobal(place.topLeft()), place.size());
        }
    }
    return {};
}

// --- The expand control. ---

// The dialog shows its extra text collapsed, as the expand control tells
// assistive technology; the dialog must have extra text.
// The height the extra text takes in the text view: from the top of its
// first line, which begins with firstLine, to the end of the text. Expanding
// grows the window by as much, as far as the screen allows.
inline int extraTextHeight(QWidget &form, const QString &firstLine)
{
    QTextEdit &edit = *redit(form);
    const int at = edit.document()->toPlainText().indexOf(firstLine);
    EXPECT_GE(at, 0) << firstLine.toStdString();
    QTextCursor first(edit.document());
    first.setPosition(std::max(at, 0));
    QTextCursor end(edit.document());
    end.movePosition(QTextCursor::End);
    return edit.cursorRect(end).top() - edit.cursorRect(first).top();
}

// The dialog shows its extra text, as the expand control tells assistive
// technology; false for a dialog without extra text.
inline bool isExpanded(QWidget &form)
{
    QAccessibleInterface *chevron = QAccessible::queryAccessibleInterface(image2(form));
    return chevron && chevron->state().expanded;
}

inline bool isCollapsed(QWidget &form)
{
    QAccessibleInterface *chevron = QAccessible::queryAccessibleInterface(image2(form));
    EXPECT_TRUE(chevron && chevron->state().expandable) << "no expand control";
    return chevron && chevron->state().collapsed;
}

// --- Forms made through the hand-over. ---

inline TEmulDialog_Button emulButton(std::int32_t id, const std::string &caption)
{
    TEmulDialog_Button b;
    b.id = id;
    std::strncpy(b.caption, caption.c_str(), EmulCaptionBytes - 1);
    return b;
}

inline void addCustom(TEmulatedHandOver &h, const std::string &caption)
{
    h.custombuttons.push_back(emulButton(100 + h.customcount, caption));
    ++h.customcount;
}

inline void addRadio(TEmulatedHandOver &h, const std::string &caption)
{
    h.radiobuttons.push_back(emulButton(200 + h.radiocount, caption));
    ++h.radiocount;
}

using Configure = std::function<void(TEmulatedHandOver &)>;

inline std::unique_ptr<Temulatedform> makeForm(const Configure &configure = {})
{
    auto form = std::make_unique<Temulatedform>();
    TEmulatedHandOver h;
    h.Instruction = "Save the changes?";
    h.Content = "The document has been changed since it was last saved.";
    if (configure)
        configure(h);
    form->handOver(h);
    return form;
}

// --- Modal runs. ---

// The form is up: it is the active modal window, shows its text, and its
// first tick has finished the display.
inline bool isUp(Temulatedform &form)
{
    return QApplication::activeModalWidget() == &form && QApplication::activeWindow() == &form
        && redit(form)->isVisible() && !Timer1(form)->isActive();
}

// The running emulated form, if one is the active modal window.
inline Temulatedform *runningForm()
{
    return qobject_cast<Temulatedform *>(QApplication::activeModalWidget());
}

// What runModal answers when inside left the dialog open.
inline constexpr int LeftOpen = -100;

// Runs the form modally. inside runs once the form is up; if it leaves the
// dialog open, the driver ends it with LeftOpen. The test fails if the form
// never came up.
inline int runModal(Temulatedform &form, const std::function<void(Temulatedform &)> &inside = {})
{
    ModalDriver driver;
    driver.step([&form] { return isUp(form); },
        [&form, &inside] {
            if (inside)
                inside(form);
            // A form whose result is set closes by itself (after a pressed
            // link's pause); only one left open is ended here.
            if (form.isVisible() && form.ModalResult() == 0)
                form.done(LeftOpen);
        });
    const int result = form.rundialog();
    EXPECT_TRUE(driver.done()) << "the form never came up";
    return result;
}

// Waits until the form has finished expanding or collapsing: the lower
// panel slides into its place while the event loop runs.
inline bool waitForExpansion(Temulatedform &form)
{
    const auto *slide = form.findChild<QAbstractAnimation *>(QStringLiteral("expandslide"));
    return QTest::qWaitFor([slide] { return !slide || slide->state() == QAbstractAnimation::Stopped; }, 2000);
}

// The widget that has the keyboard focus in the form, or the form.
inline QWidget *focused(Temulatedform &form)
{
    QWidget *w = QApplication::focusWidget();
    return w && w->window() == &form ? w : &form;
}

// The application's layout direction while it lives; the one before comes back afterwards.
class LayoutDirectionScope {
public:
    explicit LayoutDirectionScope(Qt::LayoutDirection direction)
        : before_(QGuiApplication::layoutDirection())
    {
        QGuiApplication::setLayoutDirection(direction);
    }
    ~LayoutDirectionScope() { QGuiApplication::setLayoutDirection(before_); }
    LayoutDirectionScope(const LayoutDirectionScope &) = delete;
    LayoutDirectionScope &operator=(const LayoutDirectionScope &) = delete;

private:
    Qt::LayoutDirection before_;
};

// Every test installs the recording platform and leaves no window behind.
class EmulFormTest : public ::testing::Test {
protected:
    void SetUp() override { tdplatform::install(&platform); }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window was left behind";
        tdplatform::install(nullptr);
    }
    EmulPlatform platform;
};

// Shared helpers of the emulated form's tests: a recording platform, forms
// made from a few settings through the component's hand-over, the form's
// controls by object name, and modal runs that the test's driver ends.
#pragma once

#include "VennabyTaskDialog/taskdialog.h"
#include "emulcore/emullayout.h"
#include "qt/adapter/qtplatform.h"
#include "qt/emulform/emulform.h"
#include "support/fakeplatform.h"
#include "support/modaldriver.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The form's internals that no control shows: its link table, the
// expansion's arithmetic, the pause and the designed instance's start values.
class TemulatedformTestAccess {
public:
    // Each entry has the link's target and the position where its text begins.
    static const auto &links(const Temulatedform &f) { return f.links; }
    static int expanddelta(const Temulatedform &f) { return f.expanddelta; }
    static int extraheight(const Temulatedform &f) { return f.extraheight; }
    static bool collapsed(const Temulatedform &f) { return f.collapsed; }
    static void pausems(Temulatedform &f, std::uint32_t ms) { f.pausems(ms); }
    static TTaskDialog *dialog(const Temulatedform &f) { return f.dialog; }
    static const std::string &Title(const Temulatedform &f) { return f.Title; }
    static const std::string &ExpandControlText(const Temulatedform &f) { return f.ExpandControlText; }
    static const std::string &CollapseControlText(const Temulatedform &f) { return f.CollapseControlText; }
    static TOptions Options(const Temulatedform &f) { return f.Options; }
    static std::int32_t Icon(const Temulatedform &f) { return f.Icon; }
    static std::int32_t Footericon(const Temulatedform &f) { return f.Footericon; }
    // Command links: link i's box in Panel1, its stored state, the focused
    // link, the stored caption and drawing a link in a state.
    static QRect linkRect(const Temulatedform &f, int i) { return f.cmdlinkRect(i); }
    static int linkState(int i) { return emulform::cmdbtns[static_cast<std::size_t>(i)].state; }
    static const emulform::tcmdbtn &linkRecord(int i) { return emulform::cmdbtns[static_cast<std::size_t>(i)]; }
    static int focusedlink(const Temulatedform &f) { return f.focusedlink; }
    static std::string caption(const Temulatedform &f, int i)
    {
        return f.buttons[static_cast<std::size_t>(i - 1)].caption;
    }
    static void drawcmdlink(Temulatedform &f, int i, int state) { f.drawcmdlink(i, state, false); }
    // The footer icon's top in the lower panel, and its place there.
    static int footericontop(const Temulatedform &f) { return f.footericontop; }
    static QRect footericonplace(const Temulatedform &f) { return f.footericonplace(); }
};
using Access = TemulatedformTestAccess;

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
            if (form.isVisible())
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

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The platform on Qt Widgets: the application object, the classic message
// box, the safe link opener and the emulated form runner.
#pragma once

#include "system/system.h"

#include <QPointer>
#include <functional>

class QApplication;
class QEvent;
class QObject;
class QString;
class QWidget;

namespace tdplatform {

// Builds on the system's own platform (the Win32 services on Windows, the
// stand-in elsewhere) and replaces what the toolkit does better.
class QtPlatform : public SystemPlatform {
public:
    // Called with the help context when the message box's Help button is pressed.
    std::function<void(std::int32_t)> helpHook;
    // The window that stands for the application object's window.
    QPointer<QWidget> mainWidget;
    // Makes the emulated forms. The form library builds on this adapter, so
    // the program that links both connects them here.
    std::function<std::unique_ptr<TEmulatedFormLink>(TTaskDialog &)> emulatedFormFactory;

    void openTarget(const std::string &target) override;
    std::string applicationTitle() override;
    void setApplicationTitle(const std::string &newTitle) override;
    TWindowHandle applicationWindow() override;
    void processMessages() override;
    // Queued to the application's thread when called from another one.
    void runOnGuiThread(std::function<void()> call) override;
    void postToGuiThread(std::function<void()> call) override;
    void handleException(std::exception_ptr error) override;
    // Through the application's translators (QCoreApplication::translate).
    std::string translate(const char *context, const char *sourceText) override;
    std::int32_t messageDialog(
        const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons, std::int32_t helpContext) override;
    // Shows the seconds on the default button, and stops when the user
    // touches the box.
    TMessageDialogAnswer timedMessageDialog(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons,
        std::int32_t helpContext, std::int32_t timeoutSeconds) override;
    std::unique_ptr<TEmulatedFormLink> createEmulatedForm(TTaskDialog &dialog) override;
    // The application's layout direction, as -reverse or the user's language set it.
    bool rightToLeft() override;
    // In the application's settings (QSettings), group TaskDialogAnswers,
    // one group of its own for each key, spelled apart from every other key.
    // Answers kept in the earlier group TaskDialog are still read for the
    // keys whose spelling there was theirs alone.
    std::optional<TRememberedAnswer> rememberedAnswer(const std::string &key) override;
    void rememberAnswer(const std::string &key, const TRememberedAnswer &answer) override;
    void forgetAnswers(const std::string &key) override;

private:
    // The title is kept here rather than as Qt's application display name, which
    // Qt would append to the caption of every window, dialogs included.
    std::string title;
};

// Whether Qt has a display to open: a display variable or an explicit Qt
// platform is set. Without one Qt aborts with a message about platform
// plugins, so programs check first and say plainly what is missing.
bool displayAvailable();

// Maps the dialog's font names onto fonts every machine here has, so that
// measures agree everywhere. Call once after the QApplication exists.
void applyFontSubstitutions();

// title as a window title that shows it literally: Qt reads "[*]" as the
// place of the modified mark and would drop it from a host's text.
QString literalWindowTitle(const QString &title);

// Whether event, on a widget of window, is the user touching that window: a
// key, a click or the wheel, which stops a countdown on it.
bool touchesWindow(const QObject *watched, const QEvent &event, const QWidget *window);

// The widget behind a window handle, or null.
QWidget *widgetForHandle(TWindowHandle window);
// The handle of a widget's window.
TWindowHandle handleForWidget(QWidget *widget);

} // namespace tdplatform

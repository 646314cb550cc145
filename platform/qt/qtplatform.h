// The platform on Qt Widgets: the application object, the classic message
// box, the safe link opener and the emulated form runner.
#pragma once

#include "platform/linux/standin.h"

#include <QPointer>
#include <functional>

class QApplication;
class QWidget;

namespace tdplatform {

class QtPlatform : public LinuxStandIn {
public:
    // Called with the help context when the message box's Help button is pressed.
    std::function<void(std::int32_t)> helpHook;
    // The window that stands for the application object's window.
    QPointer<QWidget> mainWidget;

    void openTarget(const std::string &target) override;
    std::string applicationTitle() override;
    void setApplicationTitle(const std::string &newTitle) override;
    TWindowHandle applicationWindow() override;
    void processMessages() override;
    void handleException(std::exception_ptr error) override;
    std::int32_t messageDialog(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons,
                               std::int32_t helpContext) override;
};

// Maps the dialog's font names onto fonts every machine here has, so that
// measures agree everywhere. Call once after the QApplication exists.
void applyFontSubstitutions();

// The widget behind a window handle, or null.
QWidget *widgetForHandle(TWindowHandle window);
// The handle of a widget's window.
TWindowHandle handleForWidget(QWidget *widget);

// The message box's caption for a dialog type, as the classic dialog words it;
// a custom box carries the application's title.
QString messageDialogCaption(TMsgDlgType type, const QString &applicationTitle);

} // namespace tdplatform

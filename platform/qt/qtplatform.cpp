#include "qtplatform.h"

#include "platform/safeopen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFont>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QWidget>

#include <array>

namespace tdplatform {

namespace {

struct BoxButton {
    TMsgDlgBtn member;
    QMessageBox::StandardButton standard; // NoButton: a button of our own
};

// In the message box's own order; "All" has no standard button in Qt.
constexpr std::array<BoxButton, MsgDlgBtnCount> BoxButtons = {{
    {TMsgDlgBtn::mbYes, QMessageBox::Yes},
    {TMsgDlgBtn::mbNo, QMessageBox::No},
    {TMsgDlgBtn::mbOK, QMessageBox::Ok},
    {TMsgDlgBtn::mbCancel, QMessageBox::Cancel},
    {TMsgDlgBtn::mbAbort, QMessageBox::Abort},
    {TMsgDlgBtn::mbRetry, QMessageBox::Retry},
    {TMsgDlgBtn::mbIgnore, QMessageBox::Ignore},
    {TMsgDlgBtn::mbAll, QMessageBox::NoButton},
    {TMsgDlgBtn::mbNoToAll, QMessageBox::NoToAll},
    {TMsgDlgBtn::mbYesToAll, QMessageBox::YesToAll},
    {TMsgDlgBtn::mbHelp, QMessageBox::Help},
}};

// The numbers the classic message box answers with; Help has none.
constexpr std::array<std::int32_t, MsgDlgBtnCount> BoxResults = {6, 7, 1, 2, 3, 4, 5, 8, 9, 10, 0};

QMessageBox::Icon iconFor(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case TMsgDlgType::mtError:
        return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
        return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    case TMsgDlgType::mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString messageDialogCaption(TMsgDlgType type, const QString &applicationTitle)
{
    switch (type) {
    case TMsgDlgType::mtWarning:
        return QStringLiteral("Warning");
    case TMsgDlgType::mtError:
        return QStringLiteral("Error");
    case TMsgDlgType::mtInformation:
        return QStringLiteral("Information");
    case TMsgDlgType::mtConfirmation:
        return QStringLiteral("Confirm");
    case TMsgDlgType::mtCustom:
        break;
    }
    return applicationTitle;
}

void applyFontSubstitutions()
{
    for (const char *name : {"MS Sans Serif", "Microsoft Sans Serif", "Segoe UI", "Tahoma"})
        QFont::insertSubstitution(QString::fromLatin1(name), QStringLiteral("Liberation Sans"));
}

QWidget *widgetForHandle(TWindowHandle window)
{
    if (!window)
        return nullptr;
    if (QWidget *native = QWidget::find(static_cast<WId>(window)))
        return native;
    // Child widgets are known by their address; look it up among the living
    // widgets rather than trusting it.
    for (QWidget *w : QApplication::allWidgets())
        if (reinterpret_cast<TWindowHandle>(w) == window)
            return w;
    return nullptr;
}

TWindowHandle handleForWidget(QWidget *widget)
{
    if (!widget)
        return 0;
    // Asking a child for a native window would make it (and its siblings)
    // native, which changes how the window paints; top-level windows have one anyway.
    if (widget->isWindow())
        return static_cast<TWindowHandle>(widget->winId());
    return reinterpret_cast<TWindowHandle>(widget);
}

void QtPlatform::openTarget(const std::string &target)
{
    const auto address = safeOpenTarget(target);
    if (!address)
        return;
    if (urlOpener)
        urlOpener(*address);
    else
        QDesktopServices::openUrl(QUrl(QString::fromStdString(*address), QUrl::StrictMode));
}

// The title is kept here rather than as Qt's application display name, which
// Qt would append to the caption of every window, dialogs included.
std::string QtPlatform::applicationTitle() { return title; }

void QtPlatform::setApplicationTitle(const std::string &newTitle) { title = newTitle; }

TWindowHandle QtPlatform::applicationWindow()
{
    if (mainWidget)
        return handleForWidget(mainWidget->window());
    return mainWindow;
}

void QtPlatform::processMessages() { QApplication::processEvents(); }

void QtPlatform::handleException(std::exception_ptr error)
{
    QString text = QStringLiteral("Unknown exception");
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

std::int32_t QtPlatform::messageDialog(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons,
                                       std::int32_t helpContext)
{
    if (messageDialogHandler)
        return messageDialogHandler(text, type, buttons, helpContext);

    QMessageBox box(iconFor(type), messageDialogCaption(type, QString::fromStdString(title)), QString::fromStdString(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    std::array<QAbstractButton *, MsgDlgBtnCount> made{};
    for (std::size_t i = 0; i < BoxButtons.size(); ++i) {
        const BoxButton &b = BoxButtons[i];
        if (!buttons.contains(b.member))
            continue;
        if (b.standard != QMessageBox::NoButton)
            made[i] = box.addButton(b.standard);
        else
            made[i] = box.addButton(QStringLiteral("&All"), QMessageBox::AcceptRole);
    }
    // Help opens the help topic and leaves the box open: take its click away
    // from the button box, which would close the dialog.
    if (QAbstractButton *help = made[static_cast<std::size_t>(TMsgDlgBtn::mbHelp)]) {
        if (auto *buttonBox = box.findChild<QDialogButtonBox *>())
            QObject::disconnect(help, &QAbstractButton::clicked, buttonBox, nullptr);
        QObject::connect(help, &QAbstractButton::clicked, &box, [this, helpContext] {
            if (helpHook)
                helpHook(helpContext);
        });
    }
    if (QAbstractButton *cancel = made[static_cast<std::size_t>(TMsgDlgBtn::mbCancel)])
        box.setEscapeButton(cancel);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    for (std::size_t i = 0; i < made.size(); ++i)
        if (made[i] && made[i] == clicked)
            return BoxResults[i];
    return 2; // closed without a button: cancelled
}

} // namespace tdplatform

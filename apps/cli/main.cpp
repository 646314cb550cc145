// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The taskdialog command: shows one task dialog described on the command
// line or as JSON, and prints what the user chose as one JSON object.
#include "colorscheme.h"
#include "dialogrequest.h"
#include "environment.h"
#include "inputchecks.h"
#include "qtoptions.h"

#include "VennabyTaskDialog/setup.h"
#include "VennabyTaskDialog/taskdialog.h"
#include "VennabyTaskDialog/version.h"
#include "qt/adapter/qtplatform.h"
#include "qt/emulform/cmdlinks.h"
#include "qt/emulform/emulform.h"
#include "qt/icons/hosticon.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSocketNotifier>
#include <QTemporaryFile>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

#include <unistd.h>

#ifdef TD_CLI_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef TD_CLI_SESSION_BUS
#include <QDBusConnection>
#endif

using namespace tdcli;

namespace {

// How often the command looks at the dialog, and how long a screenshot
// waits for it to come up.
constexpr int PollMs = 10;
constexpr int ScreenshotDeadlineMs = 20000;
constexpr int ProgressMax = 100;
// The side of a screenshot's screen in pixels of the layout, at every scale
// (the offscreen platform's own screen).
constexpr int ScreenshotScreenSide = 800;

// Test hook, compiled in always: the actions of this variable run once the
// dialog is up, as if a user did them. Separated by spaces: "verify" clicks
// the verification box, "radio=N" clicks radio button N (200 and up),
// "press=NAME" clicks the push button of that object name (or, in a classic
// box, of that caption without its '&'), "link=N" presses the Nth command
// link, "escape" presses Escape, "close" closes the window, "show" writes
// the shown content, the state of the progress bar, the window's outer size
// and its icons to standard error, and a number clicks that button through
// the component's ClickButton. With --progress, a first "after-input" holds
// the actions back until standard input has ended.
constexpr const char *AnswerHook = "TASKDIALOG_TEST_ANSWER";
const QString AfterInput = QStringLiteral("after-input");

const char *programName = "taskdialog";

#ifdef TD_CLI_SESSION_BUS
// Whether the session bus may be connected before QApplication exists: Qt
// 6.8 and later lose the D-Bus signals of a default connection made that
// early (QTBUG-135928), among them those by which the accessibility bridge
// notices the accessibility bus.
constexpr bool BusBeforeApplication = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);
#endif

// Work that the dialog's start would wait for on the main thread and that
// needs nothing of it, done beside QApplication's connection to the display
// (on a second core where there is one): the session bus, which the
// accessibility bridge connects to and waits for at the dialog's first
// control, and the font configuration, which Qt reads at the first text the
// form measures. The form is built only once both are done, so that Qt does
// not read the configuration a second time.
std::jthread startEarlyWork()
{
    return std::jthread([] {
#ifdef TD_CLI_SESSION_BUS
        if constexpr (BusBeforeApplication)
            (void)QDBusConnection::sessionBus();
#endif
#ifdef TD_CLI_FONTCONFIG
        FcInit();
#endif
    });
}

// An icon of the theme by name, or an image file; null when there is none.
QIcon hostIcon(const QString &name)
{
    return isIconFile(name) ? emulicons::iconFromFile(name) : emulicons::iconFromTheme(name);
}

void complain(const QString &message)
{
    // Messages quote input, which must not reach the terminal as control characters.
    const QString shown = escapedText(message.toUtf8(), -1, Backslashes::Kept);
    std::fprintf(stderr, "%s: %s\n", programName, shown.toLocal8Bit().constData());
}

// Installs Qt's catalogue and the component's (which holds the command's
// texts) for the user's language.
void installCatalogues()
{
    tdplatform::installCatalogue(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    tdplatform::installTranslations();
}

// The command's messages before its dialog's application exists are in the
// user's language too: an application object of its own carries the
// catalogues until the dialog's takes over.
class MessageLanguage {
public:
    MessageLanguage(int &argc, char **argv)
        : app_(argc, argv)
    {
        installCatalogues();
    }

private:
    QCoreApplication app_;
};

// The dialog window once it is on screen with its text and its first tick
// has drawn the links; null before and after.
QDialog *shownDialog()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog->result() != 0)
        return nullptr;
    const QWidget *text = dialog->findChild<QWidget *>(QStringLiteral("redit"));
    const QTimer *tick = dialog->findChild<QTimer *>(QStringLiteral("Timer1"));
    return (!text || text->isVisible()) && (!tick || !tick->isActive()) ? dialog : nullptr;
}

// The Qt platform of a screenshot: offscreen, with a screen that keeps its
// size in pixels of the layout at every scale, as a screen of that scale
// does. The platform's own screen has a fixed number of device pixels, half
// as many pixels of the layout at scale 2, and would squeeze the window.
// config holds the screen's description while the application starts.
QByteArray screenshotPlatform(double scale, QTemporaryFile &config)
{
    const QByteArray plain = "offscreen";
    config.setFileTemplate(QDir::tempPath() + QStringLiteral("/taskdialog-screen-XXXXXX.json"));
    // Qt separates the platform's options by colons.
    if (!config.open() || config.fileName().contains(QLatin1Char(':')))
        return plain;
    const int side = static_cast<int>(std::lround(ScreenshotScreenSide * scale));
    config.write(QStringLiteral(R"({"screens": [{"name": "screenshot", "x": 0, "y": 0, "width": %1, "height": %1}]})")
                     .arg(side)
                     .toUtf8());
    if (!config.flush())
        return plain;
    return plain + ":configfile=" + QFile::encodeName(config.fileName());
}

// Ends the dialog with result: through its button where it has one,
// otherwise (OK of a progress dialog that shows only Cancel) as the window's
// own result.
void endDialog(TTaskDialog &component, std::int32_t result)
{
    component.ClickButton(result);
    if (QDialog *dialog = shownDialog())
        dialog->done(result);
}

// The content text view of the shown dialog.
QTextEdit *contentView(QDialog &dialog)
{
    return dialog.findChild<QTextEdit *>(QStringLiteral("redit"));
}

// Shows the position on the dialog's progress bar, or makes it a busy bar.
void showProgress(QDialog &dialog, bool busy, const TTaskDialog &component, std::int32_t position)
{
    auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("progressbar"));
    if (!bar)
        return;
    if (busy) {
        bar->setRange(0, 0);
    } else {
        bar->setRange(component.MinProgressBar(), component.MaxProgressBar());
        bar->setValue(position);
    }
}

// Feeds the progress bar from standard input (see ProgressInput).
class ProgressFeed {
public:
    explicit ProgressFeed(ProgressInput::Lines lines)
        : notifier_(STDIN_FILENO, QSocketNotifier::Read)
        , input_(lines)
    {
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { readSome(); });
    }

    std::int32_t position() const { return input_.position(); }
    // The input ended with 100: the work is done.
    bool completed() const { return ended_ && error().isEmpty() && position() == ProgressMax; }
    bool ended() const { return ended_; }
    const QString &error() const { return input_.error(); }
    ProgressInput &input() { return input_; }

private:
    void readSome()
    {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (n <= 0) {
            input_.finish();
            end();
            return;
        }
        input_.feed(QByteArrayView(buffer, n));
        if (!error().isEmpty())
            end();
    }

    void end()
    {
        notifier_.setEnabled(false);
        ended_ = true;
    }

    QSocketNotifier notifier_;
    ProgressInput input_;
    bool ended_ = false;
};

// What the command does once the dialog is up: the screenshot, the test
// hook's answer, the end of the progress input.
struct Watcher {
    Watcher(const DialogRequest &r, TTaskDialog &c)
        : request(r)
        , component(c)
    {
    }

    const DialogRequest &request;
    TTaskDialog &component;
    ProgressFeed *feed = nullptr;
    // The text lines of the progress input shown so far.
    int texts = 0;
    bool busy = false;
    bool okDisabled = false;
    QStringList answer;
    bool answered = false;
    QElapsedTimer clock;
    // Set when the command ends with a failure of its own.
    std::optional<int> failure;
    // Which of Help and Yes to all, which end the dialog with the same
    // number, the user pressed last; nothing while neither was.
    std::optional<TMsgDlgBtn> sharedNumberPressed;
    bool watchingSharedNumber = false;

    void poll()
    {
        QDialog *dialog = shownDialog();
        if (!request.screenshot.isEmpty())
            return takeScreenshot(dialog);
        if (!dialog)
            return;
        if (!watchingSharedNumber) {
            watchingSharedNumber = true;
            watchSharedNumber(*dialog);
        }
        if (feed && followInput(*dialog))
            return;
        if (!answer.isEmpty() && !answered && (feed == nullptr || answer.constFirst() != AfterInput)) {
            answered = true;
            runAnswer(*dialog);
        }
    }

    // Shows what the progress input asks for; true when the input is done.
    bool followInput(QDialog &dialog)
    {
        ProgressInput &input = feed->input();
        for (const QString &warning : input.takeWarnings())
            complain(warning);
        if (input.texts() != texts) {
            texts = input.texts();
            // The dialog lays itself out again around the new text. An empty
            // text keeps the content's line.
            const QString text = input.text().isEmpty() ? QString::fromUtf8(ProgressContentPlaceholder) : input.text();
            component.SetElementText(TTaskDialogElement::Content, text.toStdString());
        }
        // The bar follows at once rather than at the form's next tick.
        busy = input.busy();
        showProgress(dialog, busy, component, input.position());
        // A dialog whose only button is OK is not ended by it while the work runs.
        if (request.noCancel && request.buttons.empty() && request.customs.isEmpty() && !feed->ended() && !okDisabled) {
            okDisabled = true;
            component.EnableButton(ResultOK, false);
        }
        const bool reached = request.autoClose && !busy && input.position() == ProgressInput::Max;
        if (!feed->ended() && !reached)
            return false;
        if (!feed->error().isEmpty()) {
            complain(feed->error());
            failure = UsageError;
            endDialog(component, ResultCancel);
        } else if (feed->completed() || request.autoClose) {
            endDialog(component, ResultOK);
        } else if (okDisabled) {
            component.EnableButton(ResultOK, true);
        }
        feed = nullptr; // an input that ends below 100 leaves the dialog to the user
        return true;
    }

    void takeScreenshot(QDialog *dialog)
    {
        if (!dialog) {
            if (clock.elapsed() > ScreenshotDeadlineMs && !failure) {
                complain(QCoreApplication::translate("taskdialog", "--screenshot: the dialog did not come up"));
                failure = NotShown;
                if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    modal->done(2);
            }
            return;
        }
        if (QString error; !savePicture(dialog->grab().toImage(), request.screenshot, error)) {
            complain(QCoreApplication::translate("taskdialog", "--screenshot: cannot write '%1': %2")
                         .arg(request.screenshot, error));
            failure = UsageError;
        } else {
            failure = ButtonChosen;
        }
        dialog->done(2);
    }

    // Help and Yes to all share the number 10, so the result alone does not
    // tell which ended the dialog: their presses do. The form lists its
    // buttons from the right, Help before Yes to all, and its command links
    // from the top, Yes to all before Help.
    void watchSharedNumber(QDialog &dialog)
    {
        const auto asked = [this](TMsgDlgBtn b) {
            return std::find(request.buttons.begin(), request.buttons.end(), b) != request.buttons.end();
        };
        if (request.oldStyle || !asked(TMsgDlgBtn::mbHelp) || !asked(TMsgDlgBtn::mbYesToAll))
            return;
        // The form keeps each push button's number in its ModalResult property.
        std::vector<std::pair<int, QPushButton *>> tens;
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            const QString name = button->objectName();
            if (name.startsWith(QLatin1String("Button")) && button->property("ModalResult").toInt() == ResultHelp)
                tens.emplace_back(name.mid(6).toInt(), button);
        }
        std::sort(tens.begin(), tens.end());
        if (tens.size() == 2) {
            QObject::connect(
                tens[0].second, &QAbstractButton::clicked, [this] { sharedNumberPressed = TMsgDlgBtn::mbHelp; });
            QObject::connect(
                tens[1].second, &QAbstractButton::clicked, [this] { sharedNumberPressed = TMsgDlgBtn::mbYesToAll; });
        }
        QWidget *panel = dialog.findChild<QWidget *>(QStringLiteral("Panel1"));
        TCmdLinks *links = panel ? TCmdLinks::of(panel) : nullptr;
        if (!links)
            return;
        // The common buttons come first among the links, in the order of
        // TMsgDlgBtn, Help the last of them.
        const auto helpLink = static_cast<int>(request.buttons.size());
        const auto pressed = [this, helpLink](int index) {
            if (index == helpLink || index == helpLink - 1)
                sharedNumberPressed = index == helpLink ? TMsgDlgBtn::mbHelp : TMsgDlgBtn::mbYesToAll;
        };
        QObject::connect(links, &TCmdLinks::linkPressed, pressed);
        QObject::connect(
            links, &TCmdLinks::linkKeyPressed, [pressed](int index, TCmdLinks::TKeyPress *) { pressed(index); });
    }

    void runAnswer(QDialog &dialog)
    {
        for (const QString &action : answer) {
            if (action == QLatin1String("verify")) {
                if (auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("verifybox")))
                    box->click();
            } else if (action.startsWith(QLatin1String("radio="))) {
                const int number = action.mid(6).toInt();
                const QString name = QStringLiteral("radio%1").arg(number - FirstRadioButton + 1);
                if (auto *radio = dialog.findChild<QRadioButton *>(name))
                    radio->click();
            } else if (action == AfterInput) {
                continue;
            } else if (action == QLatin1String("show")) {
                showState(dialog);
            } else if (action == QLatin1String("close")) {
                dialog.close();
            } else if (action == QLatin1String("escape")) {
                QWidget *target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(target, &release);
            } else if (action.startsWith(QLatin1String("press="))) {
                const QString name = action.mid(6);
                for (QPushButton *button : dialog.findChildren<QPushButton *>())
                    if (button->objectName() == name || QString(button->text()).remove(QLatin1Char('&')) == name) {
                        button->click();
                        break;
                    }
            } else if (action.startsWith(QLatin1String("link="))) {
                pressCommandLink(dialog, action.mid(5).toInt());
            } else {
                const int number = action.toInt();
                component.ClickButton(number);
                if (dialog.isVisible() && dialog.result() == 0)
                    pressCommandLink(dialog, number - FirstCustomButton + 1);
            }
        }
    }

    static void showState(QDialog &dialog)
    {
        if (QTextEdit *view = contentView(dialog))
            std::fprintf(stderr, "text: %s\n", view->toPlainText().toUtf8().constData());
        if (const auto *box = qobject_cast<const QMessageBox *>(&dialog))
            std::fprintf(stderr, "text: %s\n", box->text().toUtf8().constData());
        if (auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("progressbar")))
            std::fprintf(stderr, "bar: %d %d %d\n", bar->minimum(), bar->maximum(), bar->value());
        if (const auto *form = qobject_cast<const Temulatedform *>(&dialog))
            std::fprintf(stderr, "window: %d %d\n", form->Width(), form->Height());
        if (auto *icon = dialog.findChild<QLabel *>(QStringLiteral("Image1")))
            std::fprintf(stderr, "main icon: %d\n", icon->isVisible() ? 1 : 0);
        const QList<QSize> sizes = dialog.windowIcon().availableSizes();
        if (!sizes.isEmpty())
            std::fprintf(stderr, "window icon: %dx%d\n", sizes.constFirst().width(), sizes.constFirst().height());
    }

    // The emulated form's command links are no push buttons, so ClickButton
    // does not reach them; the hook presses the index-th (from 1) as
    // assistive technology does.
    static void pressCommandLink(QDialog &dialog, int index)
    {
        QWidget *panel = dialog.findChild<QWidget *>(QStringLiteral("Panel1"));
        QAccessibleInterface *access = panel ? QAccessible::queryAccessibleInterface(panel) : nullptr;
        if (!access)
            return;
        int link = 1;
        for (int i = 0; i < access->childCount(); ++i) {
            QAccessibleInterface *child = access->child(i);
            QAccessibleActionInterface *action = child ? child->actionInterface() : nullptr;
            if (!action || child->role() != QAccessible::PushButton)
                continue;
            if (link++ == index) {
                action->doAction(QAccessibleActionInterface::pressAction());
                return;
            }
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    inspectStandardDescriptors();
    if (argc > 0 && argv[0])
        programName = argv[0];
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    std::optional<MessageLanguage> language(std::in_place, argc, argv);
    const ParseOutcome outcome = parseArguments(arguments);
    if (outcome.action == ParseOutcome::Action::Help) {
        const QString help = helpText() + limitsHelp() + (outcome.helpAll ? qtOptionsHelp() : QString());
        std::fputs(help.toLocal8Bit().constData(), stdout);
        return ButtonChosen;
    }
    if (outcome.action == ParseOutcome::Action::Version) {
        std::printf("taskdialog %s\n", TASKDIALOG_VERSION_STRING);
        return ButtonChosen;
    }
    if (outcome.action == ParseOutcome::Action::Fail) {
        complain(outcome.message);
        const QString hint = QCoreApplication::translate("taskdialog", "Try '%1 --help' for the options.")
                                 .arg(QString::fromLocal8Bit(programName));
        std::fprintf(stderr, "%s\n", hint.toLocal8Bit().constData());
        return UsageError;
    }
    const DialogRequest &request = outcome.request;
    if (request.screenshot.isEmpty() && standardOutputClosed()) {
        complain(QCoreApplication::translate("taskdialog",
            "standard output is closed, so the answer would be lost; give it >/dev/null to discard the answer"));
        return UsageError;
    }
    if (request.progress && request.screenshot.isEmpty() && !standardInputProblem().isEmpty()) {
        complain(QCoreApplication::translate("taskdialog", "--progress: %1; feed it from a pipe or a file")
                     .arg(standardInputProblem()));
        return UsageError;
    }

    QTemporaryFile screenshotScreen;
    if (!request.screenshot.isEmpty()) {
        // A screenshot needs no display at all; its scale is the option's
        // alone, whatever the environment asks of Qt.
        qputenv("QT_QPA_PLATFORM", screenshotPlatform(request.scale, screenshotScreen));
        qputenv("QT_SCALE_FACTOR", QByteArray::number(request.scale));
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
    } else if (!tdplatform::displayAvailable() && !outcome.qtArguments.contains(QStringLiteral("-platform"))) {
        complain(QCoreApplication::translate("taskdialog",
            "no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it under Xvfb: "
            "xvfb-run -a %1")
                     .arg(QString::fromLocal8Bit(programName)));
        return NoDisplay;
    }

    // Qt is given its own options only: it would read the command's --icon
    // and --title as its -icon and -title.
    QtCommandLine qtCommandLine(argc > 0 && argv[0] ? argv[0] : programName, outcome.qtArguments);
    guardPlatformStart(programName, outcome.qtArguments);
    language.reset();
    avoidSessionBusLaunch();
    std::jthread early = startEarlyWork();
    QApplication app(qtCommandLine.argc(), qtCommandLine.argv());
    endPlatformGuard();
#ifdef TD_CLI_SESSION_BUS
    if constexpr (!BusBeforeApplication)
        (void)QDBusConnection::sessionBus();
#endif
    installCatalogues();
    if (!request.colorScheme.isEmpty())
        QApplication::setPalette(colorSchemePalette(request.colorScheme));
    // The theme's icons are known once the application runs.
    const std::pair<QString, const char *> hostIcons[] = {
        { request.iconName, "--icon" },
        { request.footerIconName, "--footer-icon" },
        { request.windowIcon, "--window-icon" },
    };
    for (const auto &[name, option] : hostIcons)
        if (!name.isEmpty() && hostIcon(name).isNull()) {
            complain(QCoreApplication::translate(
                "taskdialog", "%1: '%2' is neither an icon of the icon theme nor a PNG or SVG file that can be read")
                         .arg(QLatin1String(option), name));
            return UsageError;
        }
    if (!request.windowIcon.isEmpty())
        QApplication::setWindowIcon(hostIcon(request.windowIcon));
    tdplatform::installQtPlatform();

    early.join();

    int status;
    {
        TTaskDialog component(nullptr);
        applyRequest(request, component);
        emulform::windowwidth = request.width;

        std::optional<ProgressFeed> feed;
        if (request.progress && request.screenshot.isEmpty())
            feed.emplace(request.strictInput ? ProgressInput::Lines::Strict : ProgressInput::Lines::Lenient);
        if (feed && request.pulsate)
            feed->input().startBusy();
        if (feed)
            component.OnDialogProgress
                = [&feed](TObject *, std::int32_t &pos, TTaskDialogProgressState &) { pos = feed->position(); };

        Watcher watcher(request, component);
        watcher.feed = feed ? &*feed : nullptr;
        watcher.answer = qEnvironmentVariable(AnswerHook).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        watcher.clock.start();
        QTimer poll;
        poll.setInterval(PollMs);
        QObject::connect(&poll, &QTimer::timeout, [&watcher] { watcher.poll(); });
        poll.start();

        guardDisplayLoss(programName, outcome.qtArguments);
        const std::int32_t button = component.Execute();
        endDisplayLossGuard();
        poll.stop();
        if (watcher.failure) {
            status = *watcher.failure;
        } else {
            status = statusForResult(request, button, component.TimedOut());
            // The classic box shows no radio buttons and leaves the result as it was.
            const std::int32_t radio = request.radios.isEmpty() || request.oldStyle ? 0 : component.RadioButtonResult();
            const QByteArray answer = resultLine(
                request, button, radio, component.VerifyResult(), component.TimedOut(), watcher.sharedNumberPressed);
            if (status == NotShown) {
                complain(
                    QCoreApplication::translate("taskdialog", "the dialog could not be shown (result %1)").arg(button));
            } else if (std::fwrite(answer.constData(), 1, answer.size(), stdout) != std::size_t(answer.size())
                || std::fflush(stdout) != 0) {
                // An answer that does not arrive must not read as one given.
                complain(QCoreApplication::translate("taskdialog", "cannot write the answer to standard output: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno))));
                status = UsageError;
            }
        }
    }
    tdplatform::uninstallQtPlatform();
    return status;
}

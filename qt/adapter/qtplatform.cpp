// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "qtplatform.h"

#include "decs/msgdlgcaptions.h"
#include "qt/icons/iconresources.h"
#include "system/safeopen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFont>
#include <QGuiApplication>
#include <QIconEngine>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QSettings>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <optional>

namespace tdplatform {

namespace {

    struct BoxButton {
        TMsgDlgBtn member;
        QMessageBox::StandardButton standard; // NoButton: a button of our own
    };

    // In the message box's own order; "All" has no standard button in Qt.
    constexpr std::array<BoxButton, MsgDlgBtnCount> BoxButtons = { {
        { TMsgDlgBtn::mbYes, QMessageBox::Yes },
        { TMsgDlgBtn::mbNo, QMessageBox::No },
        { TMsgDlgBtn::mbOK, QMessageBox::Ok },
        { TMsgDlgBtn::mbCancel, QMessageBox::Cancel },
        { TMsgDlgBtn::mbAbort, QMessageBox::Abort },
        { TMsgDlgBtn::mbRetry, QMessageBox::Retry },
        { TMsgDlgBtn::mbIgnore, QMessageBox::Ignore },
        { TMsgDlgBtn::mbAll, QMessageBox::NoButton },
        { TMsgDlgBtn::mbNoToAll, QMessageBox::NoToAll },
        { TMsgDlgBtn::mbYesToAll, QMessageBox::YesToAll },
        { TMsgDlgBtn::mbHelp, QMessageBox::Help },
    } };

    // The numbers the classic message box answers with, in the same order: the
    // buttons' own numbers, except that Help never closes the box and has none.
    constexpr std::array<std::int32_t, MsgDlgBtnCount> BoxResults = { 6, 7, 1, 2, 3, 4, 5, 8, 9, 10, 0 };

    // Both tables are indexed by TMsgDlgBtn, and the box answers with the
    // numbers every other path gives the same buttons.
    constexpr bool boxTablesFollowTheEnum()
    {
        for (std::size_t i = 0; i < BoxButtons.size(); ++i) {
            if (BoxButtons[i].member != static_cast<TMsgDlgBtn>(i))
                return false;
            if (BoxButtons[i].member != TMsgDlgBtn::mbHelp && BoxResults[i] != CommonButtonIds[i])
                return false;
        }
        return true;
    }
    static_assert(BoxButtons.size() == static_cast<std::size_t>(TMsgDlgBtn::mbHelp) + 1, "one row per TMsgDlgBtn");
    static_assert(boxTablesFollowTheEnum(), "the box's tables follow TMsgDlgBtn and CommonButtonIds");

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

    // The classic box speaks in the emulated dialog's font, whose family
    // applyFontSubstitutions maps, at the same pixel size.
    const char *const BoxFontName = "Microsoft Sans Serif";
    constexpr int BoxFontPixels = 12;

    // One of the program's icon resources, drawn from its scalable picture at
    // whatever size and pixel ratio a widget asks for.
    class ResourceIconEngine : public QIconEngine {
    public:
        explicit ResourceIconEngine(QString name)
            : name_(std::move(name))
        {
        }
        void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
        {
            const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
            painter->drawPixmap(rect, emulicons::iconResource(name_, rect.size(), ratio));
        }
        // Qt asks in device pixels and sets the ratio on the result itself.
        QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
        {
            return emulicons::iconResource(name_, size);
        }
        QIconEngine *clone() const override { return new ResourceIconEngine(name_); }

    private:
        QString name_;
    };

    // The classic box looks the same under every application style: the
    // buttons in the Windows order with no pictures on them, as in the
    // emulated dialog, and the emulated dialog's icons. The style is an
    // instance of the application's own, so that everything else matches.
    class ClassicBoxStyle : public QProxyStyle {
    public:
        ClassicBoxStyle()
            : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
        {
        }
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
            QStyleHintReturn *returnData) const override
        {
            switch (hint) {
            case SH_DialogButtonLayout:
                return QDialogButtonBox::WinLayout;
            case SH_DialogButtonBox_ButtonsHaveIcons:
                return 0;
            default:
                return QProxyStyle::styleHint(hint, option, widget, returnData);
            }
        }
        QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
        {
            const char *name = nullptr;
            switch (icon) {
            case SP_MessageBoxCritical:
                name = "zerror";
                break;
            case SP_MessageBoxWarning:
                name = "zwarning";
                break;
            case SP_MessageBoxInformation:
                name = "zinfo";
                break;
            case SP_MessageBoxQuestion:
                name = "zquestion";
                break;
            default:
                return QProxyStyle::standardIcon(icon, option, widget);
            }
            return QIcon(new ResourceIconEngine(QString::fromLatin1(name)));
        }
    };

    // Gives a box made without an icon or buttons the classic look; style
    // must outlive the box. Buttons added afterwards follow it.
    void makeClassic(QMessageBox &box, ClassicBoxStyle &style, QMessageBox::Icon icon)
    {
        box.setStyle(&style);
        if (auto *buttonBox = box.findChild<QDialogButtonBox *>())
            buttonBox->setStyle(&style);
        QFont font { QString::fromLatin1(BoxFontName) };
        font.setPixelSize(BoxFontPixels);
        box.setFont(font);
        box.setIcon(icon);
    }

    // Help opens the help topic and leaves the box open, while the message box
    // closes on every click its button box reports. A button emits released
    // just before clicked, whichever way it is pressed (mouse, keyboard,
    // shortcut, click()), so the button box's signals are held back from
    // released until the button's own clicked slots have run: the slot
    // connected here after the button box's lets them through again. A release
    // that does not click (the pointer left the button) lets them through at
    // the next turn of the event loop.
    void keepOpenOnHelp(QMessageBox &box, QAbstractButton &help, std::function<void()> onHelp)
    {
        auto *buttonBox = box.findChild<QDialogButtonBox *>();
        if (!buttonBox)
            return;
        QObject::connect(&help, &QAbstractButton::released, buttonBox, [buttonBox] {
            buttonBox->blockSignals(true);
            QTimer::singleShot(0, buttonBox, [buttonBox] { buttonBox->blockSignals(false); });
        });
        QObject::connect(&help, &QAbstractButton::clicked, buttonBox, [buttonBox, onHelp = std::move(onHelp)] {
            buttonBox->blockSignals(false);
            onHelp();
        });
    }

    // Escape and the close box dismiss the classic box without a button, so
    // that it answers 2 as every dialog of the component does then: Qt would
    // press the button it takes for the escape one, No of a Yes/No box or the
    // only button of an OK box. They dismiss it where Qt lets them close it.
    class ClassicBox : public QMessageBox {
    public:
        using QMessageBox::QMessageBox;
        bool dismissed() const { return dismissed_; }

    protected:
        void keyPressEvent(QKeyEvent *event) override
        {
            const bool cancel = event->matches(QKeySequence::Cancel);
            QMessageBox::keyPressEvent(event);
            dismissed_ = dismissed_ || (cancel && clickedButton() != nullptr);
        }
        void closeEvent(QCloseEvent *event) override
        {
            QMessageBox::closeEvent(event);
            dismissed_ = dismissed_ || event->isAccepted();
        }

    private:
        bool dismissed_ = false;
    };

    constexpr int CountdownTickMs = 1000;

    // The seconds a classic box waits before it closes by its default button,
    // shown on that button ("OK (5)") as the emulated dialog shows them; a
    // key, a click or the wheel on the box stops the count for good.
    class ClassicCountdown : public QObject {
    public:
        ClassicCountdown(QMessageBox &box, int seconds)
            : box_(box)
            , left_(seconds)
        {
            tick_.setInterval(CountdownTickMs);
            QObject::connect(&tick_, &QTimer::timeout, this, [this] { count(); });
            // The box chooses its default button as it comes up.
            QTimer::singleShot(0, this, [this] { start(); });
            qApp->installEventFilter(this);
        }
        bool timedOut() const { return timedOut_; }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (touchesWindow(watched, *event, &box_))
                stop();
            return false;
        }

    private:
        void start()
        {
            if (stopped_ || !box_.isVisible())
                return;
            const QList<QPushButton *> buttons = box_.findChildren<QPushButton *>();
            const auto isDefault
                = std::find_if(buttons.begin(), buttons.end(), [](QPushButton *b) { return b->isDefault(); });
            button_ = isDefault != buttons.end() ? *isDefault : box_.defaultButton();
            if (!button_)
                return;
            caption_ = button_->text();
            showSeconds();
            tick_.start();
        }
        void count()
        {
            if (--left_ > 0) {
                showSeconds();
                return;
            }
            stop();
            if (!button_)
                return;
            button_->click();
            // Help leaves the box open: then it did not time out after all.
            timedOut_ = box_.clickedButton() == button_;
        }
        void showSeconds() { button_->setText(QStringLiteral("%1 (%2)").arg(caption_).arg(left_)); }
        void stop()
        {
            stopped_ = true;
            if (!tick_.isActive())
                return;
            tick_.stop();
            if (button_)
                button_->setText(caption_);
        }

        QMessageBox &box_;
        QTimer tick_;
        QPointer<QPushButton> button_;
        QString caption_;
        int left_;
        bool stopped_ = false;
        bool timedOut_ = false;
    };

    // The message box's caption for a dialog type; a custom box carries the
    // application's title.
    QString messageDialogCaption(TMsgDlgType type, const QString &applicationTitle)
    {
        const char *caption = messageDialogTypeCaption(type);
        return caption ? QCoreApplication::translate(TranslationContext, caption) : applicationTitle;
    }

} // namespace

bool displayAvailable()
{
    const auto isSet = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
}

void applyFontSubstitutions()
{
    for (const char *name : { "MS Sans Serif", "Microsoft Sans Serif", "Segoe UI", "Tahoma" })
        QFont::insertSubstitution(QString::fromLatin1(name), QStringLiteral("Liberation Sans"));
}

QString literalWindowTitle(const QString &title)
{
    // Qt shows a doubled placeholder as one literal "[*]".
    QString literal = title;
    return literal.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

bool touchesWindow(const QObject *watched, const QEvent &event, const QWidget *window)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        break;
    default:
        return false;
    }
    const auto *widget = qobject_cast<const QWidget *>(watched);
    return widget && widget->window() == window;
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
    QDesktopServices::openUrl(QUrl(QString::fromStdString(*address), QUrl::StrictMode));
}

std::string QtPlatform::applicationTitle()
{
    return title;
}

void QtPlatform::setApplicationTitle(const std::string &newTitle)
{
    title = newTitle;
}

TWindowHandle QtPlatform::applicationWindow()
{
    return mainWidget ? handleForWidget(mainWidget->window()) : 0;
}

std::unique_ptr<TEmulatedFormLink> QtPlatform::createEmulatedForm(TTaskDialog &dialog)
{
    if (!emulatedFormFactory)
        return SystemPlatform::createEmulatedForm(dialog);
    return emulatedFormFactory(dialog);
}

bool QtPlatform::rightToLeft()
{
    return QGuiApplication::isRightToLeft();
}

namespace {
    // The answers, one group for each key. Keys were once used as settings
    // paths as they stood, where "a/b", "a//b" and "/a/b/" are one path, a
    // byte that is not UTF-8 reads as any other, and the Windows registry
    // ignores case; they are now spelled so that no two keys meet, in a group
    // of their own beside the earlier one.
    const char *const AnswersGroup = "TaskDialogAnswers";
    const char *const EarlierAnswersGroup = "TaskDialog";
    const char *const ButtonEntry = "button";
    const char *const RadioEntry = "radio";

    // A key as a group name: lower-case ASCII letters, digits, '-' and '.'
    // stand for themselves, every other byte is '_' and its two lower-case hex
    // digits. Distinct keys give distinct names even where the settings ignore
    // case, and no name holds a separator.
    QString answerGroup(const std::string &key)
    {
        static constexpr char Hex[] = "0123456789abcdef";
        QString name;
        name.reserve(static_cast<qsizetype>(key.size()));
        for (const char c : key) {
            const auto byte = static_cast<unsigned char>(c);
            if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.') {
                name += QLatin1Char(c);
            } else {
                name += QLatin1Char('_');
                name += QLatin1Char(Hex[byte >> 4]);
                name += QLatin1Char(Hex[byte & 0xf]);
            }
        }
        return QString::fromLatin1(AnswersGroup) + QLatin1Char('/') + name;
    }

    // The group that kept key's answer before, where that group was the key's
    // alone: the key is UTF-8 without a replacement character (every byte
    // that is not UTF-8 read as one), and the settings list a group of
    // exactly its spelling (no separator in it, and the spelling that first
    // made a group whose name the registry compares without case).
    std::optional<QString> earlierGroup(QSettings &settings, const std::string &key)
    {
        const QString name = QString::fromStdString(key);
        if (name.isEmpty() || name.toStdString() != key || name.contains(QChar::ReplacementCharacter))
            return std::nullopt;
        settings.beginGroup(QString::fromLatin1(EarlierAnswersGroup));
        const bool found = settings.childGroups().contains(name, Qt::CaseSensitive);
        settings.endGroup();
        if (!found)
            return std::nullopt;
        return QString::fromLatin1(EarlierAnswersGroup) + QLatin1Char('/') + name;
    }

    std::optional<TRememberedAnswer> readAnswer(QSettings &settings, const QString &group)
    {
        settings.beginGroup(group);
        bool buttonRead = false;
        bool radioRead = false;
        const int button = settings.value(QString::fromLatin1(ButtonEntry)).toInt(&buttonRead);
        const int radio = settings.value(QString::fromLatin1(RadioEntry), 0).toInt(&radioRead);
        settings.endGroup();
        // An entry that is not an answer (edited by hand, say) is no answer: the dialog is shown.
        if (!buttonRead || button <= 0 || !radioRead)
            return std::nullopt;
        return TRememberedAnswer { button, radio };
    }

    // Removes the earlier answer of key, its two entries alone: a group
    // below them held the answer of a key with a separator, which is never
    // read again.
    void forgetEarlierAnswer(QSettings &settings, const std::string &key)
    {
        if (const auto group = earlierGroup(settings, key)) {
            settings.remove(*group + QLatin1Char('/') + QString::fromLatin1(ButtonEntry));
            settings.remove(*group + QLatin1Char('/') + QString::fromLatin1(RadioEntry));
        }
    }
} // namespace

std::optional<TRememberedAnswer> QtPlatform::rememberedAnswer(const std::string &key)
{
    if (key.empty())
        return std::nullopt;
    QSettings settings;
    if (const auto answer = readAnswer(settings, answerGroup(key)))
        return answer;
    if (const auto group = earlierGroup(settings, key))
        return readAnswer(settings, *group);
    return std::nullopt;
}

void QtPlatform::rememberAnswer(const std::string &key, const TRememberedAnswer &answer)
{
    if (key.empty())
        return;
    QSettings settings;
    settings.beginGroup(answerGroup(key));
    settings.setValue(QString::fromLatin1(ButtonEntry), answer.button);
    settings.setValue(QString::fromLatin1(RadioEntry), answer.radioButton);
    settings.endGroup();
    forgetEarlierAnswer(settings, key);
}

void QtPlatform::forgetAnswers(const std::string &key)
{
    QSettings settings;
    if (key.empty()) {
        settings.remove(QString::fromLatin1(AnswersGroup));
        settings.remove(QString::fromLatin1(EarlierAnswersGroup));
        return;
    }
    settings.remove(answerGroup(key));
    forgetEarlierAnswer(settings, key);
}

void QtPlatform::processMessages()
{
    QApplication::processEvents();
}

void QtPlatform::runOnGuiThread(std::function<void()> call)
{
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application object no dialog can be on screen.
    if (!app || QThread::currentThread() == app->thread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

void QtPlatform::postToGuiThread(std::function<void()> call)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        call();
        return;
    }
    QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

void QtPlatform::handleException(std::exception_ptr error)
{
    QString text = QCoreApplication::translate("TTaskDialog", "Unknown exception");
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    ClassicBoxStyle style;
    QMessageBox box(QMessageBox::NoIcon, literalWindowTitle(QString::fromStdString(title)), text, QMessageBox::NoButton,
        QApplication::activeWindow());
    makeClassic(box, style, QMessageBox::Critical);
    box.addButton(QMessageBox::Ok);
    // The message comes from the host's code, or from whatever text it was
    // handed: read as rich text, an image tag in it would make Qt open a file.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::string QtPlatform::translate(const char *context, const char *sourceText)
{
    return fromUtf16(QCoreApplication::translate(context, sourceText).toStdU16String());
}

std::int32_t QtPlatform::messageDialog(
    const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons, std::int32_t helpContext)
{
    return timedMessageDialog(text, type, buttons, helpContext, 0).button;
}

TMessageDialogAnswer QtPlatform::timedMessageDialog(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons,
    std::int32_t helpContext, std::int32_t timeoutSeconds)
{
    // The classic box breaks a line at a carriage return, a line feed or both
    // (the one-call functions separate their texts with two carriage
    // returns); Qt's plain text breaks only at a line feed.
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    ClassicBoxStyle style;
    ClassicBox box(QMessageBox::NoIcon, literalWindowTitle(messageDialogCaption(type, QString::fromStdString(title))),
        shown, QMessageBox::NoButton, QApplication::activeWindow());
    makeClassic(box, style, iconFor(type));
    box.setTextFormat(Qt::PlainText);
    std::array<QAbstractButton *, MsgDlgBtnCount> made {};
    for (std::size_t i = 0; i < BoxButtons.size(); ++i) {
        const BoxButton &b = BoxButtons[i];
        if (!buttons.contains(b.member))
            continue;
        if (b.standard != QMessageBox::NoButton)
            made[i] = box.addButton(b.standard);
        else
            made[i] = box.addButton(QCoreApplication::translate(TranslationContext, CommonButtonCaptions[i].data()),
                QMessageBox::AcceptRole);
    }
    if (QAbstractButton *help = made[static_cast<std::size_t>(TMsgDlgBtn::mbHelp)])
        keepOpenOnHelp(box, *help, [this, helpContext] {
            if (helpHook)
                helpHook(helpContext);
        });
    if (QAbstractButton *cancel = made[static_cast<std::size_t>(TMsgDlgBtn::mbCancel)])
        box.setEscapeButton(cancel);
    std::optional<ClassicCountdown> countdown;
    if (timeoutSeconds > 0)
        countdown.emplace(box, timeoutSeconds);
    box.exec();
    const bool timedOut = countdown && countdown->timedOut();
    QAbstractButton *clicked = box.clickedButton();
    for (std::size_t i = 0; i < made.size() && !box.dismissed(); ++i)
        if (made[i] && made[i] == clicked)
            return { BoxResults[i], timedOut };
    return { 2, false }; // closed without a button: cancelled
}

} // namespace tdplatform

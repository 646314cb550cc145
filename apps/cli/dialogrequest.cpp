// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "dialogrequest.h"

#include "VennabyTaskDialog/taskdialog.h"
#include "colorscheme.h"
#include "environment.h"
#include "inputchecks.h"
#include "qtoptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace tdcli {

namespace {

    // Turns the command line, and a JSON description if one is named, into a checked
    // DialogRequest, fills a TTaskDialog from it, and turns the dialog's result into output text
    // and an exit status. parseArguments() sends the JSON fields and then the options through one
    // Reader, so both sources meet the same checks and the first failure is the one reported.
    // Rules that span several fields are tested once both sources are merged. applyRequest()
    // expects a request that parsed without failure, and buttonName(), resultLine() and
    // statusForResult() need that same request to make sense of the button number the dialog
    // returns.
    struct IconName {
        const char *name;
        std::int32_t number;
    };
    // A new icon name also has to go into the help text and into the message in setHostIcon(),
    // which spell the names out instead of reading this table.
    constexpr std::array<IconName, 6> IconNames = { {
        { "none", IconNone },
        { "error", IconError },
        { "warning", IconWarning },
        { "information", IconInformation },
        { "question", IconQuestion },
        { "shield", IconShield },
    } };

    // The table is read both ways: buttonNamed() goes from a name to a button, buttonName() from a
    // result number back to a name. The order matters for the second, because yestoall and help
    // are both 10: with nothing else to tell them apart, the earlier entry, yestoall, wins.
    struct ButtonName {
        const char *name;
        TMsgDlgBtn button;
    };
    // In the order the names are listed to the user; the answer names a
    // number that two buttons share (Help and All Yes) by the one asked for.
    constexpr std::array<ButtonName, MsgDlgBtnCount> ButtonNames = { {
        { "ok", TMsgDlgBtn::mbOK },
        { "yes", TMsgDlgBtn::mbYes },
        { "no", TMsgDlgBtn::mbNo },
        { "cancel", TMsgDlgBtn::mbCancel },
        { "abort", TMsgDlgBtn::mbAbort },
        { "retry", TMsgDlgBtn::mbRetry },
        { "ignore", TMsgDlgBtn::mbIgnore },
        { "all", TMsgDlgBtn::mbAll },
        { "notoall", TMsgDlgBtn::mbNoToAll },
        { "yestoall", TMsgDlgBtn::mbYesToAll },
        { "help", TMsgDlgBtn::mbHelp },
    } };

    // The fields --print names, as the JSON line orders them.
    constexpr std::array<const char *, 5> PrintFields = { "button", "button-name", "radio", "verified", "timeout" };

    std::int32_t commonButtonId(TMsgDlgBtn button)
    {
        // The enum value is the index, so CommonButtonIds has to follow the order of TMsgDlgBtn,
        // not that of ButtonNames.
        return CommonButtonIds[static_cast<std::size_t>(button)];
    }

    // The scale of a screenshot: enough for any screen, small enough for memory.
    constexpr double MinScale = 0.5;
    // Both limits are themselves allowed, and the message in setScale() prints them from these
    // constants.
    constexpr double MaxScale = 8;

    QString description()
    {
        // These are three separate source strings for the translator. translate() returns the
        // source text where it finds no translation, so editing one of them leaves the
        // translations of the other two in effect. The button numbers and exit statuses are
        // written out here by hand and have to change along with the constants behind them.
        return QCoreApplication::translate("taskdialog",
                   "Shows one task dialog described by the options (or by a JSON object\n"
                   "with the same fields by name, e.g. {\"instruction\": \"Go?\", \"button\": [\"yes\", \"no\"]})\n"
                   "and prints what the user chose as one line of JSON, always in this form\n"
                   "(these four fields in this order, a space after each colon and comma):\n"
                   "  {\"button\": 101, \"buttonName\": \"Second\", \"radio\": 201, \"verified\": true}\n"
                   "buttonName is a common button's name or a custom button's caption without\n"
                   "its note; radio is 0 without radio buttons. With --print only the values\n"
                   "asked for are printed, one a line, e.g. --print button gives: 101\n"
                   "Common buttons are numbered ok 1, cancel 2, abort 3, retry 4, ignore 5,\n"
                   "yes 6, no 7, all 8, notoall 9, yestoall 10, help 10; custom buttons 100,\n"
                   "101, ... and radio buttons 200, 201, ... in the order given.\n"
                   "\n"
                   "With --progress the bar follows the numbers (0 to 100, one per line) read\n"
                   "from standard input; the end of the input after 100 closes the dialog\n"
                   "with OK (1). Cancel ends it with Cancel (2) so that the script can stop\n"
                   "the producer.\n"
                   "\n"
                   "Exit status:\n"
                   "  0  a button was chosen\n"
                   "  1  the dialog was cancelled or closed (button 2)\n"
                   "  2  usage error: a bad option, icon, button, JSON document or progress value\n"
                   "  3  no display is available (run it under xvfb-run -a)\n"
                   "  4  the dialog could not be shown")
            + QCoreApplication::translate(
                "taskdialog", "\n  5  --timeout closed the dialog; the answer then ends with \"timeout\": true")
            + QCoreApplication::translate("taskdialog",
                "\n"
                "With --yes-no, no exits with 1 as a cancel does. With --exit-status button\n"
                "the status is the chosen button's number instead (6 yes, 7 no, 100 the\n"
                "first custom button).");
    }

    // describe() registers these members and parseArguments() looks values up through the same
    // ones, so an option's name is written once. The texts are translated while the object is
    // built, so a translator has to be installed before parseArguments() or helpText() runs.
    struct Options {
        QCommandLineOption title { QStringLiteral("title"),
            QCoreApplication::translate("taskdialog", "The window title."), QStringLiteral("TEXT") };
        QCommandLineOption instruction { QStringLiteral("instruction"),
            QCoreApplication::translate("taskdialog", "The main instruction."), QStringLiteral("TEXT") };
        QCommandLineOption content { QStringLiteral("content"),
            QCoreApplication::translate("taskdialog", "The content; <a href=\"...\">links</a> are shown as links."),
            QStringLiteral("TEXT") };
        QCommandLineOption expanded { QStringLiteral("expanded"),
            QCoreApplication::translate("taskdialog", "The text shown when the user expands the dialog."),
            QStringLiteral("TEXT") };
        QCommandLineOption footer { QStringLiteral("footer"), QCoreApplication::translate("taskdialog", "The footer."),
            QStringLiteral("TEXT") };
        QCommandLineOption icon { QStringLiteral("icon"),
            QCoreApplication::translate("taskdialog",
                "The main icon: none, error, warning, information, question, shield, a name of the "
                "desktop's icon theme (e.g. drive-harddisk) or a PNG or SVG file."),
            QStringLiteral("NAME") };
        QCommandLineOption windowIcon { QStringLiteral("window-icon"),
            QCoreApplication::translate(
                "taskdialog", "The window's icon, named as for --icon (but for the six names)."),
            QStringLiteral("NAME") };
        QCommandLineOption footerIcon { QStringLiteral("footer-icon"),
            QCoreApplication::translate("taskdialog", "The footer icon, named as for --icon."),
            QStringLiteral("NAME") };
        // The names are written out here and again in the message of addButton(); a change to
        // ButtonNames has to reach both.
        QCommandLineOption button { QStringLiteral("button"),
            QCoreApplication::translate("taskdialog",
                "A common button (repeatable): ok, yes, no, cancel, abort, retry, ignore, all, notoall, "
                "yestoall or help."),
            QStringLiteral("NAME") };
        QCommandLineOption custom { QStringLiteral("custom"),
            QCoreApplication::translate(
                "taskdialog", "A custom button, 100 and up (repeatable); \\n separates a command link's note."),
            QStringLiteral("CAPTION") };
        QCommandLineOption commandLinks { QStringLiteral("command-links"),
            QCoreApplication::translate("taskdialog", "Shows the custom buttons as command links.") };
        QCommandLineOption radio { QStringLiteral("radio"),
            QCoreApplication::translate("taskdialog", "A radio button, 200 and up (repeatable)."),
            QStringLiteral("CAPTION") };
        QCommandLineOption defaultButton { QStringLiteral("default-button"),
            QCoreApplication::translate("taskdialog", "The number (or common name) of the default button."),
            QStringLiteral("N") };
        QCommandLineOption defaultRadio { QStringLiteral("default-radio"),
            QCoreApplication::translate("taskdialog", "The number of the radio button selected at first."),
            QStringLiteral("N") };
        QCommandLineOption verify { QStringLiteral("verify"),
            QCoreApplication::translate("taskdialog", "The verification check box's text."), QStringLiteral("TEXT") };
        QCommandLineOption allowEscape { QStringLiteral("allow-escape"),
            QCoreApplication::translate("taskdialog", "Escape and the window's close button cancel the dialog.") };
        QCommandLineOption expandedOpen { QStringLiteral("expanded-open"),
            QCoreApplication::translate("taskdialog", "Shows the expanded text from the start.") };
        QCommandLineOption oldStyle { QStringLiteral("old-style"),
            QCoreApplication::translate(
                "taskdialog", "Shows a classic message box instead (it has no progress bar: not with --progress).") };
        QCommandLineOption progress { QStringLiteral("progress"),
            QCoreApplication::translate("taskdialog", "Shows a progress bar fed from standard input.") };
        QCommandLineOption pulsate { QStringLiteral("pulsate"),
            QCoreApplication::translate("taskdialog",
                "With --progress: starts with a busy bar; an input line pulsate switches to it and a number "
                "back to the bar, a line starting with # replaces the content.") };
        QCommandLineOption autoClose { QStringLiteral("auto-close"),
            QCoreApplication::translate(
                "taskdialog", "With --progress: closes the dialog with OK when the input reaches 100 or ends.") };
        QCommandLineOption noCancel { QStringLiteral("no-cancel"),
            QCoreApplication::translate("taskdialog", "With --progress: shows no Cancel button.") };
        QCommandLineOption strictInput { QStringLiteral("strict-input"),
            QCoreApplication::translate("taskdialog",
                "With --progress: a bad input line is a usage error (2) instead of a warning and skipped.") };
        QCommandLineOption json { QStringLiteral("json"),
            QCoreApplication::translate(
                "taskdialog", "Reads the description from a JSON file, or from standard input with -."),
            QStringLiteral("FILE") };
        QCommandLineOption screenshot { QStringLiteral("screenshot"),
            QCoreApplication::translate(
                "taskdialog", "Renders the dialog as it looks once shown to a PNG file, without a display, and exits."),
            QStringLiteral("FILE.png") };
        QCommandLineOption scale { QStringLiteral("scale"),
            QCoreApplication::translate("taskdialog", "The screenshot's scale (default 1)."),
            QStringLiteral("FACTOR") };
        QCommandLineOption colorScheme { QStringLiteral("color-scheme"),
            QCoreApplication::translate("taskdialog",
                "Shows the dialog in these colours instead of the desktop's: light, dark, high-contrast "
                "(black on white) or high-contrast-inverse (white on black)."),
            QStringLiteral("NAME") };
        QCommandLineOption yesNo { QStringLiteral("yes-no"),
            QCoreApplication::translate(
                "taskdialog", "Adds the buttons yes and no; the exit status is 0 for yes and 1 for no.") };
        QCommandLineOption exitStatus { QStringLiteral("exit-status"),
            QCoreApplication::translate("taskdialog",
                "What the exit status tells: chosen (0 chosen, 1 cancelled; the default) or button (the "
                "chosen button's number, custom buttons up to 250)."),
            QStringLiteral("MODE") };
        QCommandLineOption timeout { QStringLiteral("timeout"),
            QCoreApplication::translate("taskdialog",
                "Closes the dialog after this many seconds as if its default button were pressed; the exit "
                "status is then 5 and the answer ends with \"timeout\": true."),
            QStringLiteral("SECONDS") };
        QCommandLineOption width { QStringLiteral("width"),
            QCoreApplication::translate("taskdialog",
                "The window's width in pixels; the texts wrap in it, buttons that need more widen it and the "
                "screen caps it."),
            QStringLiteral("PIXELS") };
        // These names have to match PrintFields, which addPrint() checks against, and the branches
        // of resultLine().
        QCommandLineOption print { QStringLiteral("print"),
            QCoreApplication::translate("taskdialog",
                "Prints this field of the answer alone instead of the JSON line (repeatable, one value a "
                "line, in the order given): button, button-name, radio, verified or timeout."),
            QStringLiteral("FIELD") };
    };

    // Both parseArguments() and helpText() call this, so the help lists the same options that are
    // parsed.
    void describe(QCommandLineParser &parser, const Options &o)
    {
        parser.setApplicationDescription(description());
        parser.addHelpOption();
        parser.addVersionOption();
        // A member of Options that is missing from this list is unknown to the parser, and giving
        // it on the command line is then an error. The help shows the options in this order.
        parser.addOptions({ o.title, o.instruction, o.content, o.expanded, o.footer, o.icon, o.footerIcon, o.windowIcon,
            o.button, o.custom, o.commandLinks, o.radio, o.defaultButton, o.defaultRadio, o.verify, o.allowEscape,
            o.expandedOpen, o.oldStyle, o.progress, o.pulsate, o.autoClose, o.noCancel, o.strictInput, o.json,
            o.screenshot, o.scale, o.colorScheme, o.yesNo, o.exitStatus, o.timeout, o.width, o.print });
    }

    // Compares the exact name, case included. No match is not an error yet: setIcon() then takes
    // the text as a theme icon or a file. The name none does match and yields IconNone, so it can
    // replace an icon set earlier.
    std::optional<std::int32_t> iconNamed(const QString &name)
    {
        for (const IconName &i : IconNames)
            if (name == QLatin1String(i.name))
                return i.number;
        return std::nullopt;
    }

    // Compares the exact name, case included: yes is found, Yes is not.
    std::optional<TMsgDlgBtn> buttonNamed(const QString &name)
    {
        for (const ButtonName &b : ButtonNames)
            if (name == QLatin1String(b.name))
                return b.button;
        return std::nullopt;
    }

    // A default button given as a number or as a common button's name.
    std::optional<std::int32_t> buttonNumber(const QString &text)
    {
        // A number is tried first and handed on as it is, since that is how a custom button such
        // as 101 is named. By the numbers in the help text, "7" and "no" both give 7.
        bool ok = false;
        const int number = text.toInt(&ok);
        if (ok)
            return number;
        if (const auto button = buttonNamed(text))
            return commonButtonId(*button);
        return std::nullopt;
    }

    // Collects the failures of one description; the first one is reported.
    class Reader {
    public:
        // Keeps a reference, so the request has to outlive the reader. The setters write straight
        // into the request, some of them even when they fail, so it is fit for use only if
        // failed() is still false at the end.
        explicit Reader(DialogRequest &request)
            : r(request)
        {
        }

        // An empty error is what success looks like, so fail() has to be given a text that is not
        // empty.
        bool failed() const { return !error.isEmpty(); }
        QString error;

        void fail(const QString &message)
        {
            // Callers carry on after a failure, and later messages are dropped here. A bad --icon
            // followed by a bad --button therefore reports the icon.
            if (error.isEmpty())
                error = message;
        }

        void setIcon(std::int32_t &target, QString &hostName, const QString &name, const QString &where)
        {
            // The built-in names win over the theme: warning gives the built-in icon even if the
            // desktop's theme has one of that name.
            if (const auto number = iconNamed(name)) {
                target = *number;
                // Drops a theme name set earlier. With "icon": "drive-harddisk" in the JSON and
                // --icon error beside it, the old name would otherwise stay in the request next to
                // the new number.
                hostName.clear();
            } else {
                setHostIcon(hostName, name, where);
            }
        }

        // An icon of the theme is looked for once the application runs; a
        // file must be there already.
        void setHostIcon(QString &target, const QString &name, const QString &where)
        {
            // The window icon comes here directly, without a look at IconNames, so error is for it
            // the name of a theme icon and not a number.
            target = name;
            if (!isHostIconName(name))
                fail(QCoreApplication::translate(
                    "taskdialog", "%1: unknown icon '%2' (none, error, warning, information, question, shield)")
                         .arg(where, name));
            else if (isIconFile(name) && !QFileInfo(name).isFile())
                fail(QCoreApplication::translate("taskdialog", "%1: no image file '%2'").arg(where, name));
        }

        void addButton(const QString &name, const QString &where)
        {
            const auto button = buttonNamed(name);
            if (!button) {
                fail(QCoreApplication::translate("taskdialog",
                    "%1: unknown button '%2' (ok, yes, no, cancel, abort, retry, ignore, all, "
                    "notoall, yestoall, help)")
                         .arg(where, name));
                return;
            }
            // A repeated button is skipped without complaint and keeps its first place, so
            // --button yes together with --yes-no lists yes once.
            if (std::find(r.buttons.begin(), r.buttons.end(), *button) == r.buttons.end())
                r.buttons.push_back(*button);
        }

        void setDefaultButton(const QString &text, const QString &where)
        {
            // Any whole number is accepted at this point; whether a button of that number exists
            // is not looked at.
            if (const auto number = buttonNumber(text))
                r.defaultButton = *number;
            else
                fail(QCoreApplication::translate("taskdialog", "%1: '%2' is neither a number nor a button name")
                         .arg(where, text));
        }

        void setStatusMode(const QString &name, const QString &where)
        {
            if (name == QLatin1String("button"))
                r.statusMode = StatusMode::Button;
            else if (name != QLatin1String("chosen"))
                fail(QCoreApplication::translate("taskdialog", "%1: unknown mode '%2' (chosen, button)")
                         .arg(where, name));
        }

        void askYesNo()
        {
            // The place is left empty because both names are in ButtonNames, so no message can
            // come of these calls.
            addButton(QStringLiteral("yes"), {});
            addButton(QStringLiteral("no"), {});
            // A question always has a way out: Escape and the close box
            // answer it as a cancel, which the status counts as no.
            r.allowEscape = true;
            // Only the default mode gives way. With --exit-status button the mode stays Button,
            // and no then exits with its own number, 7, instead of 1. The order of the two
            // settings does not matter, since setStatusMode() writes Button over YesNo as well.
            if (r.statusMode == StatusMode::Chosen)
                r.statusMode = StatusMode::YesNo;
        }

        void setTimeout(const QString &text, const QString &where)
        {
            // The message is composed before the check and used only if that fails, which lets
            // seconds and pixels share setPositive() and still have wordings of their own.
            setPositive(r.timeout, text,
                QCoreApplication::translate("taskdialog", "%1: '%2' is not a whole number of seconds above 0")
                    .arg(where, text));
        }

        void setWidth(const QString &text, const QString &where)
        {
            setPositive(r.width, text,
                QCoreApplication::translate("taskdialog", "%1: '%2' is not a whole number of pixels above 0")
                    .arg(where, text));
        }

        // Sets field to the whole number above 0 that text holds; anything
        // else is the failure complaint and leaves field as it was.
        void setPositive(std::int32_t &field, const QString &text, const QString &complaint)
        {
            // toInt() clears ok for fractions, trailing text and numbers beyond the range of int.
            // So "10" is stored, while "0", "-5", "1.5" and "3000000000" all end in the complaint.
            bool ok = false;
            const int value = text.toInt(&ok);
            if (ok && value > 0)
                field = value;
            else
                fail(complaint);
        }

        void setScale(std::optional<double> scale, const QString &shown, const QString &where)
        {
            // Noted even when the factor is bad. parseArguments() needs it to refuse a scale
            // without a screenshot, because r.scale alone cannot tell a given 1 from the default.
            scaled = true;
            // An empty scale stands for text that is no number. 0.5 and 8 pass, 0.4 and 8.1 do
            // not, and NaN is refused too because both comparisons are false for it.
            if (scale && *scale >= MinScale && *scale <= MaxScale)
                r.scale = *scale;
            else
                fail(QCoreApplication::translate("taskdialog", "%1: '%2' is not a factor from %3 to %4")
                         .arg(where, shown, QString::number(MinScale), QString::number(MaxScale)));
        }

        void setColorScheme(const QString &name, const QString &where)
        {
            r.colorScheme = name;
            // An unknown scheme has to be caught here, as colorSchemePalette() would quietly show
            // it in the light colours.
            if (!colorSchemeNames().contains(name))
                fail(QCoreApplication::translate("taskdialog", "%1: unknown scheme '%2' (%3)")
                         .arg(where, name, colorSchemeNames().join(QStringLiteral(", "))));
        }

        void addPrint(const QString &field, const QString &where)
        {
            // resultLine() relies on this check: its last branch treats whatever is left over as
            // the timeout field.
            if (std::none_of(PrintFields.begin(), PrintFields.end(),
                    [&field](const char *name) { return field == QLatin1String(name); }))
                fail(QCoreApplication::translate(
                    "taskdialog", "%1: unknown field '%2' (button, button-name, radio, verified, timeout)")
                         .arg(where, field));
            // Repeats are kept, so a field asked for twice is printed twice, and the order here is
            // the order of the output. An unknown field is added too, but the failure recorded
            // above keeps the request from being used.
            r.print << field;
        }

        void setDefaultRadio(const QString &text, const QString &where)
        {
            // Unlike a default button, a radio button can only be given by number (200, 201, ...),
            // as it has no name.
            bool ok = false;
            const int number = text.toInt(&ok);
            if (ok)
                r.defaultRadio = number;
            else
                fail(QCoreApplication::translate("taskdialog", "%1: '%2' is not a number").arg(where, text));
        }

        DialogRequest &r;
        // A scale was given, good or bad.
        bool scaled = false;
    };

    QString typeError(const QString &key, const char *wanted)
    {
        // The callers mark wanted with QT_TRANSLATE_NOOP, which lists the text for translators but
        // leaves it as it is; the translation happens here. A text passed without the mark would
        // not be collected for them and would appear in English.
        return QCoreApplication::translate("taskdialog", "--json: field \"%1\" must be %2")
            .arg(key, QCoreApplication::translate("taskdialog", wanted));
    }

    // One JSON field onto the request.
    void readField(Reader &reader, const QString &key, const QJsonValue &value)
    {
        DialogRequest &r = reader.r;
        const QString where = QCoreApplication::translate("taskdialog", "--json: field \"%1\"").arg(key);
        // Pairs a JSON field with the member it fills, so a plain text field needs just one more
        // row in the table and no code.
        struct Text {
            const char *key;
            QString DialogRequest::*field;
        };
        static const Text texts[] = {
            { "title", &DialogRequest::title },
            { "instruction", &DialogRequest::instruction },
            { "content", &DialogRequest::content },
            { "expanded", &DialogRequest::expanded },
            { "footer", &DialogRequest::footer },
            { "verify", &DialogRequest::verify },
        };
        for (const Text &t : texts)
            if (key == QLatin1String(t.key)) {
                // toString() would give an empty string for a number or null, so a wrong type has
                // to be refused before the conversion.
                if (!value.isString())
                    return reader.fail(typeError(key, QT_TRANSLATE_NOOP("taskdialog", "a string")));
                r.*t.field = value.toString();
                return;
            }
        // Holds the flags that store a value and do nothing else. yes-no is kept out of it because
        // it also adds buttons and changes the status mode.
        struct Flag {
            const char *key;
            bool DialogRequest::*field;
        };
        static const Flag flags[] = {
            { "command-links", &DialogRequest::commandLinks },
            { "allow-escape", &DialogRequest::allowEscape },
            { "expanded-open", &DialogRequest::expandedOpen },
            { "old-style", &DialogRequest::oldStyle },
            { "progress", &DialogRequest::progress },
            { "pulsate", &DialogRequest::pulsate },
            { "auto-close", &DialogRequest::autoClose },
            { "no-cancel", &DialogRequest::noCancel },
            { "strict-input", &DialogRequest::strictInput },
        };
        for (const Flag &f : flags)
            if (key == QLatin1String(f.key)) {
                // The string "true" and the number 1 are refused; toBool() would turn both into
                // false without a word.
                if (!value.isBool())
                    return reader.fail(typeError(key, QT_TRANSLATE_NOOP("taskdialog", "true or false")));
                r.*f.field = value.toBool();
                return;
            }
        if (key == QLatin1String("yes-no")) {
            if (!value.isBool())
                return reader.fail(typeError(key, QT_TRANSLATE_NOOP("taskdialog", "true or false")));
            // A false is the same as leaving the field out: it takes away no yes or no button that
            // was asked for in another way.
            if (value.toBool())
                reader.askYesNo();
            return;
        }
        if (key == QLatin1String("exit-status") || key == QLatin1String("color-scheme")) {
            if (!value.isString())
                return reader.fail(typeError(key, QT_TRANSLATE_NOOP("taskdialog", "a string")));
            if (key == QLatin1String("exit-status"))
                reader.setStatusMode(value.toString(), where);
            else
                reader.setColorScheme(value.toString(), where);
            return;
        }
        if (key == QLatin1String("scale")) {
            if (!value.isDouble())
                return reader.fail(typeError(key, QT_TRANSLATE_NOOP("taskdialog", "a number")));
            // The text is there for the message alone. The range is tested on the number itself,
            // by the same code that serves --scale.
            reader.setScale(value.toDouble(), QString::number(value.toDouble()), where);
            return;
        }
        // A description says what the dialog shows; where a picture of it is
        // written is the caller's choice alone, not that of whoever wrote the
        // description.
        if (key == QLatin1String("screenshot"))
            return reader.fail(QCoreApplication::translate("taskdialog",
                "--json: field \"screenshot\" is not taken: a description never chooses a file to write; "
                "give --screenshot on the command line"));
        if (key == QLatin1String("icon") || key == QLatin1String("footer-icon")) {
            if (!value.isString())
                return reader.fail(typeError(key, QT_TRANSLATE_NOOP("taskdialog", "an icon name")));
            if (key == QLatin1String("icon"))
                reader.setIcon(r.icon, r.iconName, value.toString(), where);
            else
                reader.setIcon(r.footerIcon, r.footerIconName, value.toString(), where);
            return;
        }
        if (key == QLatin1String("window-icon")) {
            if (!value.isString())
                return reader.fail(typeError(key, QT_TRANSLATE_NOOP("taskdialog", "an icon name")));
            reader.setHostIcon(r.windowIcon, value.toString(), where);
            return;
        }
        if (key == QLatin1String("timeout") || key == QLatin1String("width")) {
            // Only a JSON number will do, so "30" in quotes is refused. A whole number is turned
            // back into text to go through the same check as the option: 0 gets past this point,
            // and setPositive() then refuses it for not being above 0.
            const auto number = value.isDouble() ? wholeNumber(value.toDouble()) : std::nullopt;
            if (!number)
                return reader.fail(
                    typeError(key, QT_TRANSLATE_NOOP("taskdialog", "a whole number from -2147483648 to 2147483647")));
            if (key == QLatin1String("timeout"))
                reader.setTimeout(QString::number(*number), where);
            else
                reader.setWidth(QString::number(*number), where);
            return;
        }
        if (key == QLatin1String("default-button") || key == QLatin1String("default-radio")) {
            QString text;
            // default-button takes a number or a string, default-radio a number only. The values 6
            // and "yes" lead to the same button, and so does "6" as a string, because
            // buttonNumber() tries the text as a number first.
            if (const auto number = value.isDouble() ? wholeNumber(value.toDouble()) : std::nullopt)
                text = QString::number(*number);
            else if (value.isString() && key == QLatin1String("default-button"))
                text = value.toString();
            else
                return reader.fail(
                    typeError(key, QT_TRANSLATE_NOOP("taskdialog", "a whole number from -2147483648 to 2147483647")));
            if (key == QLatin1String("default-button"))
                reader.setDefaultButton(text, where);
            else
                reader.setDefaultRadio(text, where);
            return;
        }
        if (key == QLatin1String("button") || key == QLatin1String("custom") || key == QLatin1String("radio")
            || key == QLatin1String("print")) {
            // One string, or a list of them.
            QStringList items;
            // The strings are gathered first and applied afterwards, so a list with one wrong
            // entry adds none of its items. An empty list is accepted and adds nothing.
            if (value.isString()) {
                items << value.toString();
            } else if (value.isArray()) {
                for (const QJsonValue &item : value.toArray()) {
                    if (!item.isString())
                        return reader.fail(
                            typeError(key, QT_TRANSLATE_NOOP("taskdialog", "a string or a list of strings")));
                    items << item.toString();
                }
            } else {
                return reader.fail(typeError(key, QT_TRANSLATE_NOOP("taskdialog", "a string or a list of strings")));
            }
            // Button names and print fields are checked one by one, while captions are free text
            // and are simply appended. A caption's place in the list decides its number: the first
            // custom button is 100, the second 101.
            if (key == QLatin1String("button"))
                for (const QString &name : items)
                    reader.addButton(name, where);
            else if (key == QLatin1String("print"))
                for (const QString &field : items)
                    reader.addPrint(field, where);
            else if (key == QLatin1String("custom"))
                r.customs << items;
            else
                r.radios << items;
            return;
        }
        // Each branch above returns, so only a name that none of them knows gets here. A misspelt
        // field is thereby an error and is not passed over.
        reader.fail(QCoreApplication::translate("taskdialog", "--json: unknown field \"%1\"").arg(key));
    }

    bool describesADialog(const DialogRequest &r)
    {
        // An icon, a width or a default button does not count, as none of them gives the user
        // something to read or press. --yes-no does count, because askYesNo() has put its buttons
        // on the list by the time this runs.
        const QString *texts[] = { &r.title, &r.instruction, &r.content, &r.expanded, &r.footer, &r.verify };
        return std::any_of(std::begin(texts), std::end(texts), [](const QString *text) { return !text->isEmpty(); })
            || !r.buttons.empty() || !r.customs.isEmpty() || !r.radios.isEmpty() || r.progress;
    }

    void readJson(Reader &reader, const QString &source)
    {
        QFile file;
        bool opened = false;
        if (source == QLatin1String("-")) {
            // Comes before the open, so that a problem with standard input is reported in its own
            // words and nothing is read from it.
            if (const QString problem = standardInputProblem(); !problem.isEmpty())
                return reader.fail(QCoreApplication::translate("taskdialog", "--json: %1").arg(problem));
            // A file opened on stdin has no name of its own; the messages below therefore quote
            // source, which shows as '-'.
            opened = file.open(stdin, QIODevice::ReadOnly);
        } else {
            file.setFileName(source);
            opened = file.open(QIODevice::ReadOnly);
        }
        if (!opened)
            return reader.fail(QCoreApplication::translate("taskdialog", "--json: cannot read '%1': %2")
                                   .arg(source, file.errorString()));
        QString readError;
        const std::optional<QByteArray> text = readAtMost(file, MaxJsonBytes, readError);
        // No value means that the read failed, and readError then carries the reason into the
        // message.
        if (!text)
            return reader.fail(
                QCoreApplication::translate("taskdialog", "--json: cannot read '%1': %2").arg(source, readError));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(*text, &error);
        if (error.error != QJsonParseError::NoError)
            return reader.fail(QCoreApplication::translate("taskdialog", "--json: malformed JSON at offset %1: %2")
                                   .arg(QString::number(error.offset), error.errorString()));
        // A document such as ["yes", "no"] is valid JSON and parses, but it has no named fields to
        // read.
        if (!document.isObject())
            return reader.fail(
                QCoreApplication::translate("taskdialog", "--json: the description must be a JSON object"));
        // Qt keeps the last of two fields of one name; the command refuses them.
        if (const std::optional<QString> twice = duplicateKey(*text))
            return reader.fail(
                QCoreApplication::translate("taskdialog", "--json: field \"%1\" is given twice").arg(*twice));
        const QJsonObject object = document.object();
        // Qt hands the fields over sorted by name and not as they were written, so of two bad
        // fields the one that sorts first is reported. No further field is read after a failure.
        for (auto it = object.begin(); it != object.end() && !reader.failed(); ++it)
            readField(reader, it.key(), it.value());
    }

} // namespace

ParseOutcome parseArguments(const QStringList &arguments)
{
    ParseOutcome outcome;
    const Options o;
    QCommandLineParser parser;
    describe(parser, o);
    // The lookup of qwindowicon further down depends on this call, since that option is not a
    // member of Options.
    addQtOptions(parser);
    // Returns a copy of the outcome, so that a check can stop with a single return statement.
    auto fail = [&outcome](const QString &message) {
        outcome.action = ParseOutcome::Action::Fail;
        outcome.message = message;
        return outcome;
    };
    // parse() only reports what it finds, whereas process() would print errors, help and version
    // itself and end the program. Here each of these goes back to the caller as an action.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // Filled in before the returns for help and version, so those outcomes carry the Qt arguments
    // as well.
    outcome.qtArguments = qtArguments(parser);
    // Stands ahead of the JSON file and the rules between options, so --help works beside a --json
    // file that is missing. An unknown option still fails first, in parse().
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        outcome.action = ParseOutcome::Action::Help;
        outcome.helpAll = parser.isSet(QStringLiteral("help-all"));
        return outcome;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        outcome.action = ParseOutcome::Action::Version;
        return outcome;
    }
    if (const QString problem = qtFileProblem(outcome.qtArguments); !problem.isEmpty())
        return fail(problem);
    // The command takes options only. A stray word usually comes from a text without quotes:
    // --title Hello world leaves world over, and the message names it.
    if (!parser.positionalArguments().isEmpty())
        return fail(QCoreApplication::translate("taskdialog", "unexpected argument '%1'")
                        .arg(parser.positionalArguments().constFirst()));

    DialogRequest &r = outcome.request;
    // One reader serves both sources, so a failure in the JSON outlasts the options that follow,
    // even one that would have replaced the bad field.
    Reader reader(r);
    // The JSON description comes first; options given beside it add to it
    // or replace its fields.
    if (parser.isSet(o.json))
        readJson(reader, parser.value(o.json));

    // An option with an empty value counts as given, so --title "" clears a title from the JSON.
    // If an option is given more than once, value() returns the last one.
    auto text = [&parser](const QCommandLineOption &option, QString &target) {
        if (parser.isSet(option))
            target = parser.value(option);
    };
    text(o.title, r.title);
    text(o.instruction, r.instruction);
    text(o.content, r.content);
    text(o.expanded, r.expanded);
    text(o.footer, r.footer);
    text(o.verify, r.verify);
    if (parser.isSet(o.icon))
        reader.setIcon(r.icon, r.iconName, parser.value(o.icon), QStringLiteral("--icon"));
    if (parser.isSet(o.footerIcon))
        reader.setIcon(r.footerIcon, r.footerIconName, parser.value(o.footerIcon), QStringLiteral("--footer-icon"));
    // --window-icon wins, and Qt's own -qwindowicon is looked at only without it. Either of them
    // replaces a window icon from the JSON.
    if (parser.isSet(o.windowIcon))
        reader.setHostIcon(r.windowIcon, parser.value(o.windowIcon), QStringLiteral("--window-icon"));
    else if (parser.isSet(QStringLiteral("qwindowicon")))
        reader.setHostIcon(r.windowIcon, parser.value(QStringLiteral("qwindowicon")), QStringLiteral("-qwindowicon"));
    // Repeatable options add to the lists from the JSON and do not replace them. With "custom":
    // "A" and --custom B, A becomes 100 and B becomes 101.
    for (const QString &name : parser.values(o.button))
        reader.addButton(name, QStringLiteral("--button"));
    r.customs << parser.values(o.custom);
    r.radios << parser.values(o.radio);
    if (parser.isSet(o.exitStatus))
        reader.setStatusMode(parser.value(o.exitStatus), QStringLiteral("--exit-status"));
    if (parser.isSet(o.yesNo))
        reader.askYesNo();
    // Has to wait until both sources have added their custom buttons and the mode is settled. By
    // the help text the first one is 100 and the last that fits is 250, so 151 of them pass (100 +
    // 151 - 1 = 250) and 152 are refused.
    if (r.statusMode == StatusMode::Button && FirstCustomButton + r.customs.size() - 1 > MaxButtonStatus)
        reader.fail(QCoreApplication::translate(
            "taskdialog", "--exit-status button: an exit status carries at most %1 custom buttons")
                        .arg(MaxButtonStatus - FirstCustomButton + 1));
    if (parser.isSet(o.defaultButton))
        reader.setDefaultButton(parser.value(o.defaultButton), QStringLiteral("--default-button"));
    if (parser.isSet(o.defaultRadio))
        reader.setDefaultRadio(parser.value(o.defaultRadio), QStringLiteral("--default-radio"));
    if (parser.isSet(o.timeout))
        reader.setTimeout(parser.value(o.timeout), QStringLiteral("--timeout"));
    if (parser.isSet(o.width))
        reader.setWidth(parser.value(o.width), QStringLiteral("--width"));
    // An option can switch on what the JSON left off, but a true from the JSON stays true, as no
    // option switches a flag off.
    r.commandLinks = r.commandLinks || parser.isSet(o.commandLinks);
    r.allowEscape = r.allowEscape || parser.isSet(o.allowEscape);
    r.expandedOpen = r.expandedOpen || parser.isSet(o.expandedOpen);
    r.oldStyle = r.oldStyle || parser.isSet(o.oldStyle);
    r.progress = r.progress || parser.isSet(o.progress);
    r.pulsate = r.pulsate || parser.isSet(o.pulsate);
    r.autoClose = r.autoClose || parser.isSet(o.autoClose);
    r.noCancel = r.noCancel || parser.isSet(o.noCancel);
    r.strictInput = r.strictInput || parser.isSet(o.strictInput);
    // Uses the merged flags, so "pulsate": true in the JSON goes together with --progress on the
    // command line. Whichever source a flag came from, the message calls it by its option name.
    const std::pair<bool, const char *> progressOnly[] = {
        { r.pulsate, "--pulsate" },
        { r.autoClose, "--auto-close" },
        { r.noCancel, "--no-cancel" },
        { r.strictInput, "--strict-input" },
    };
    for (const auto &[given, name] : progressOnly)
        if (given && !r.progress)
            reader.fail(QCoreApplication::translate("taskdialog", "%1: only with --progress").arg(QLatin1String(name)));
    // Has to come before the checks below that take an empty name to mean that no picture is
    // written.
    text(o.screenshot, r.screenshot);
    if (parser.isSet(o.scale)) {
        bool ok = false;
        const double scale = parser.value(o.scale).toDouble(&ok);
        reader.setScale(ok ? std::optional(scale) : std::nullopt, parser.value(o.scale), QStringLiteral("--scale"));
    }
    // The scale may come from the JSON, but the screenshot comes from the command line alone, so
    // the two can be compared only now.
    if (reader.scaled && !reader.failed() && r.screenshot.isEmpty())
        reader.fail(QCoreApplication::translate("taskdialog", "--scale: only with --screenshot"));
    if (parser.isSet(o.colorScheme))
        reader.setColorScheme(parser.value(o.colorScheme), QStringLiteral("--color-scheme"));
    // Catches --screenshot "", often an unset shell variable. Left alone, the empty name would
    // read as no screenshot at all.
    if (parser.isSet(o.screenshot) && r.screenshot.isEmpty())
        reader.fail(QCoreApplication::translate("taskdialog", "--screenshot: the file name is empty"));
    // value() is empty when --json is not given, so no separate test for that is needed. With a
    // screenshot the combination is allowed.
    if (r.progress && parser.value(o.json) == QLatin1String("-") && r.screenshot.isEmpty())
        reader.fail(QCoreApplication::translate("taskdialog",
            "--progress: standard input cannot carry both the JSON description and the "
            "progress (give --json a file)"));
    // The classic box has a default button of its own, which the timeout presses.
    if (r.oldStyle && r.timeout > 0 && r.defaultButton != -1)
        reader.fail(QCoreApplication::translate("taskdialog",
            "--default-button: a classic message box (--old-style) closes by its own default button when "
            "--timeout runs out"));
    // The classic box has no bar and no way to end with OK once the work is done.
    if (r.progress && r.oldStyle)
        reader.fail(QCoreApplication::translate(
            "taskdialog", "--progress: a classic message box (--old-style) shows no progress"));
    // These follow the print fields of the JSON, so the values from the JSON's list are printed
    // first.
    for (const QString &field : parser.values(o.print))
        reader.addPrint(field, QStringLiteral("--print"));
    // Without any of these the dialog would be an empty window with OK.
    if (!describesADialog(r))
        reader.fail(QCoreApplication::translate("taskdialog",
            "nothing to show: give the dialog a text (--instruction, --content, --title, --footer, "
            "--expanded, --verify), a button (--button, --custom, --yes-no), a radio button (--radio) or "
            "--progress, as options or in a --json description"));
    // The reader only collects; here its first failure becomes the outcome. On success the action
    // keeps the value it had when the outcome was created.
    if (reader.failed())
        return fail(reader.error);
    return outcome;
}

bool isIconFile(const QString &name)
{
    // A slash anywhere is enough, so ./logo and art/logo.jpg are files, and so is logo.PNG by its
    // ending. A bare logo.jpg has neither mark and is taken as a theme name.
    return name.contains(QLatin1Char('/')) || name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

bool isHostIconName(const QString &name)
{
    // A file skips the test for spaces and control characters, since paths may well hold spaces:
    // "my icon.png" passes and "my icon" does not. The empty name needs its own test, because
    // none_of() is true when there is nothing to look at.
    return !name.isEmpty() && (isIconFile(name) || std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control;
    }));
}

QString helpText()
{
    // Needs no arguments: it builds its own parser with the same describe(). The options of
    // addQtOptions() are not registered here and so are not listed.
    const Options o;
    QCommandLineParser parser;
    describe(parser, o);
    return parser.helpText();
}

void applyRequest(const DialogRequest &request, TTaskDialog &dialog)
{
    // toStdString() yields UTF-8. Only what describes the dialog is copied; pulsate, autoClose,
    // strictInput, windowIcon, width, colorScheme and the screenshot fields stay in the request,
    // and the caller has to act on them itself.
    dialog.Title = request.title.toStdString();
    dialog.Instruction = request.instruction.toStdString();
    dialog.Content = request.content.toStdString();
    dialog.Expandedtext = request.expanded.toStdString();
    dialog.Footer = request.footer.toStdString();
    dialog.Verificationtext = request.verify.toStdString();
    dialog.Icon = request.icon;
    dialog.Footericon = request.footerIcon;
    dialog.MainIconName = request.iconName.toStdString();
    dialog.FooterIconName = request.footerIconName.toStdString();
    // Emptied first because the code below only adds, and buttons already set on the dialog would
    // otherwise remain.
    dialog.CommonButtons = {};
    for (TMsgDlgBtn button : request.buttons)
        dialog.CommonButtons += button;
    // A progress dialog without buttons of its own can at least be cancelled.
    if (request.progress && !request.noCancel && request.buttons.empty() && request.customs.isEmpty())
        dialog.CommonButtons += TMsgDlgBtn::mbCancel;
    // The text that the input's "#" lines replace has its line from the start.
    if (request.progress && request.content.isEmpty())
        dialog.Content = ProgressContentPlaceholder;
    // The order of these calls has to be that of the request: buttonName() later finds a caption
    // again by subtracting the first number from the result.
    for (const QString &caption : request.customs)
        dialog.AddCustombutton(caption.toStdString());
    for (const QString &caption : request.radios)
        dialog.AddRadiobutton(caption.toStdString());
    dialog.DefaultButton = request.defaultButton;
    dialog.DefaultRadioButton = request.defaultRadio;
    dialog.TimeoutSeconds = request.timeout;
    // Links are switched on for each dialog, as the help of --content promises. The set is built
    // up here and assigned as a whole, so it replaces the options the dialog had before.
    TOptions options { TOption::doHyperlinks };
    if (request.commandLinks)
        options += TOption::doCommandLinks;
    if (request.allowEscape)
        options += TOption::doAllowEscape;
    if (request.expandedOpen)
        options += TOption::doOpenExpanded;
    if (request.progress)
        options += TOption::doProgressBar;
    dialog.Options = options;
    dialog.UseOldDialogStyle = request.oldStyle;
}

QString buttonName(const DialogRequest &request, std::int32_t button, std::optional<TMsgDlgBtn> pressed)
{
    // Tells apart two buttons of one number: for 10 with mbHelp pressed the answer is help,
    // although yestoall stands earlier in the table. pressed counts only if its number is the one
    // being named.
    if (pressed && commonButtonId(*pressed) == button)
        for (const ButtonName &b : ButtonNames)
            if (b.button == *pressed)
                return QLatin1String(b.name);
    // The index into the custom buttons: 101 - 100 = 1 is the second caption. A common button such
    // as 6 gives a negative index and goes on to the lookups below.
    const qsizetype custom = button - FirstCustomButton;
    if (custom >= 0 && custom < request.customs.size()) {
        // The caption as the component converts and shows it, without the
        // note that a line feed begins.
        const QString caption
            = QString::fromStdString(ConvertCaptionLineBreaks(request.customs.at(custom).toStdString()));
        // Without a line feed indexOf() returns -1, and left() with a negative length returns the
        // whole caption.
        return caption.left(caption.indexOf(QLatin1Char('\n')));
    }
    // With no pressed button to go by, those that were asked for come first: 10 is named help if
    // help was requested and yestoall was not. If both were, the table's order decides.
    for (const ButtonName &b : ButtonNames)
        if (commonButtonId(b.button) == button
            && std::find(request.buttons.begin(), request.buttons.end(), b.button) != request.buttons.end())
            return QLatin1String(b.name);
    // Buttons the dialog adds of itself (OK when none is asked for, Cancel
    // of a progress dialog, the closed window's 2) by their first name.
    for (const ButtonName &b : ButtonNames)
        if (commonButtonId(b.button) == button)
            return QLatin1String(b.name);
    // A number that belongs to no button yields an empty name and no error.
    return {};
}

QByteArray resultLine(const DialogRequest &request, std::int32_t button, std::int32_t radio, bool verified,
    bool timedOut, std::optional<TMsgDlgBtn> pressed)
{
    // Any print field replaces the JSON line entirely. Each value gets a line of its own, in the
    // order of the list.
    if (!request.print.isEmpty()) {
        QByteArray values;
        for (const QString &field : request.print) {
            // The name is written in the locale's encoding, as suits a terminal or shell, while
            // the JSON line further down is UTF-8. The last branch needs no comparison, since
            // addPrint() lets no other name than timeout get that far.
            if (field == QLatin1String("button"))
                values += QByteArray::number(button);
            else if (field == QLatin1String("button-name"))
                values += buttonName(request, button, pressed).toLocal8Bit();
            else if (field == QLatin1String("radio"))
                values += QByteArray::number(radio);
            else if (field == QLatin1String("verified"))
                values += verified ? "true" : "false";
            else
                values += timedOut ? "true" : "false";
            values += '\n';
        }
        return values;
    }
    // An array of pairs keeps the fields in the order that the help text promises to scripts.
    const std::pair<QString, QJsonValue> fields[] = {
        { QStringLiteral("button"), button },
        { QStringLiteral("buttonName"), buttonName(request, button, pressed) },
        { QStringLiteral("radio"), radio },
        { QStringLiteral("verified"), verified },
    };
    // One line, spaced as people write it: {"button": 6, "buttonName": ...}.
    // Qt writes each name and value, escapes included.
    const auto written = [](const QJsonValue &value) {
        // QJsonDocument holds an array or an object but no bare value, so the value is wrapped in
        // an array first. 6 is written as [6], and dropping the first and last byte leaves 6;
        // ["Second"] has 10 bytes, and mid(1, 8) keeps the text with its quotes.
        const QByteArray array = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
        return array.mid(1, array.size() - 2); // without the array's brackets
    };
    QByteArray line = "{";
    for (const auto &[name, value] : fields) {
        // A size of 1 means that only the brace is there, so the first field gets no comma before
        // it.
        if (line.size() > 1)
            line += ", ";
        line += written(name) + ": " + written(value);
    }
    // Added only on a timeout, so the usual answer keeps exactly the four fields that the help
    // text describes.
    if (timedOut)
        line += R"(, "timeout": true)";
    return line + "}\n";
}

int statusForResult(const DialogRequest &request, std::int32_t button, bool timedOut)
{
    // The order of the tests matters. A dialog that was not shown has no button to judge, so this
    // comes first.
    if (button <= 0)
        return NotShown;
    // Comes before the button is looked at, because a timeout ends the dialog as if the default
    // button had been pressed. The status is therefore TimedOut even with --exit-status button.
    if (timedOut)
        return TimedOut;
    if (request.statusMode == StatusMode::Button)
        return button;
    // No counts as a cancel only in the mode that --yes-no sets. With a plain --button no, the
    // same result 7 is a choice like any other and gives ButtonChosen.
    if (button == ResultCancel || (request.statusMode == StatusMode::YesNo && button == ResultNo))
        return Cancelled;
    return ButtonChosen;
}

} // namespace tdcli

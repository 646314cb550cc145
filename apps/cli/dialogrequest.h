// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The dialog that the command's arguments (or a JSON description) ask for,
// how it is handed to a component, and what the command prints once the
// dialog has been answered.
#pragma once

#include "VennabyTaskDialog/taskdialogdecs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class TTaskDialog;

namespace tdcli {

// The command's exit statuses; the help text and the README list them.
enum ExitStatus : int {
    ButtonChosen = 0,
    Cancelled = 1, // Cancel, Escape or the window closed (result 2)
    UsageError = 2,
    NoDisplay = 3,
    NotShown = 4, // the component could not show the dialog (result 0 or -1)
    TimedOut = 5, // --timeout closed it
};

// What the exit status tells of an answered dialog: chosen or cancelled
// (the default), the chosen button's number, or Yes (0) from No (1).
enum class StatusMode { Chosen, Button, YesNo };

// The highest button number an exit status can carry; custom buttons above
// it are refused with --exit-status button.
constexpr std::int32_t MaxButtonStatus = 250;

// The content of a progress dialog asked for without one, and of one whose
// input emptied it: a word joiner, which shows nothing but keeps the line.
inline constexpr const char *ProgressContentPlaceholder = "\u2060";

struct DialogRequest {
    QString title;
    QString instruction;
    QString content;
    QString expanded;
    QString footer;
    std::int32_t icon = IconNone;
    std::int32_t footerIcon = IconNone;
    // Icons of the desktop's theme by name, or image files, that replace the
    // numbered ones; and the window's icon.
    QString iconName;
    QString footerIconName;
    QString windowIcon;
    // Common buttons in the order given.
    std::vector<TMsgDlgBtn> buttons;
    QStringList customs;
    bool commandLinks = false;
    QStringList radios;
    std::int32_t defaultButton = -1;
    std::int32_t defaultRadio = -1;
    QString verify;
    bool allowEscape = false;
    bool expandedOpen = false;
    bool oldStyle = false;
    bool progress = false;
    // The progress bar starts busy; the input's "pulsate" and numbers switch it.
    bool pulsate = false;
    // The end of the input, or 100, closes the dialog with OK.
    bool autoClose = false;
    // A progress dialog without buttons of its own shows no Cancel.
    bool noCancel = false;
    // A bad line of progress input ends the command instead of being skipped.
    bool strictInput = false;
    StatusMode statusMode = StatusMode::Chosen;
    // Seconds until the dialog closes by itself; 0: never.
    std::int32_t timeout = 0;
    // The window's outer width in pixels; 0: the one the texts and buttons ask for.
    std::int32_t width = 0;
    // Where --screenshot writes the picture (empty: show the dialog), and its scale.
    QString screenshot;
    double scale = 1;
    // The palette the dialog is shown in (see colorscheme.h); empty: the desktop's.
    QString colorScheme;
    // The fields of the answer that --print asks for, in its order; empty
    // prints the whole answer as JSON.
    QStringList print;
};

struct ParseOutcome {
    enum class Action { Show, Help, Version, Fail };
    Action action = Action::Show;
    DialogRequest request;
    // The usage error.
    QString message;
    // Qt's options with their values, for QApplication.
    QStringList qtArguments;
    // Help asked for with --help-all, which lists Qt's options too.
    bool helpAll = false;
};

// Reads the arguments (program name first). "--json -" reads the
// description from standard input.
ParseOutcome parseArguments(const QStringList &arguments);

// Whether an icon's name names an image file rather than an icon of the theme.
bool isIconFile(const QString &name);
// Whether name may name an icon of the theme or a file at all.
bool isHostIconName(const QString &name);

// The text of --help (a QCoreApplication must exist).
QString helpText();

// Fills a component from the request.
void applyRequest(const DialogRequest &request, TTaskDialog &dialog);

// What the command prints for an answered dialog: the JSON line (with
// "timeout": true after the four fields when the timeout closed it), or the
// values --print asks for, one a line. pressed names the common button that
// ended the dialog where its number is shared (Help and Yes to all).
QByteArray resultLine(const DialogRequest &request, std::int32_t button, std::int32_t radio, bool verified,
    bool timedOut = false, std::optional<TMsgDlgBtn> pressed = std::nullopt);

// The exit status for a result of Execute.
int statusForResult(const DialogRequest &request, std::int32_t button, bool timedOut = false);

// The name of a button number as the answer reports it: a common button's
// name (pressed's where two share the number), a custom button's caption as
// the component shows it (escapes converted) without its note, or empty.
QString buttonName(const DialogRequest &request, std::int32_t button, std::optional<TMsgDlgBtn> pressed = std::nullopt);

} // namespace tdcli

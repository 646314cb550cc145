// The dialog that the command's arguments (or a JSON description) ask for,
// how it is handed to a component, and what the command prints once the
// dialog has been answered.
#pragma once

#include "VennabyTaskDialog/taskdialogdecs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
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
};

struct DialogRequest {
    QString title;
    QString instruction;
    QString content;
    QString expanded;
    QString footer;
    std::int32_t icon = IconNone;
    std::int32_t footerIcon = IconNone;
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

// The text of --help (a QCoreApplication must exist).
QString helpText();

// Fills a component from the request.
void applyRequest(const DialogRequest &request, TTaskDialog &dialog);

// What the command prints for an answered dialog: the JSON line, or the
// values --print asks for, one a line.
QByteArray resultLine(const DialogRequest &request, std::int32_t button, std::int32_t radio, bool verified);

// The exit status for a result of Execute.
int statusForResult(std::int32_t button);

// The name of a button number as the answer reports it: a common button's
// name, a custom button's caption as the component shows it (escapes
// converted) without its note, or empty.
QString buttonName(const DialogRequest &request, std::int32_t button);

} // namespace tdcli

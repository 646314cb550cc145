// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

/// \file
/// The one call that connects the component to a Qt Widgets program: the
/// font substitutions, the emulated form and the platform, in one step.
#pragma once

#include "VennabyTaskDialog/taskdialogdecs.h"
#include "VennabyTaskDialog/widgets_export.h"

class QString;
class QWidget;

/// The component's connection to Qt Widgets.
namespace tdplatform {

/// Serves the component's platform from the Qt adapter, with the emulated
/// form for dialogs the system cannot show natively, and installs the
/// component's translations (installTranslations). Call once after the
/// QApplication exists and before the first dialog runs; mainWindow, when
/// given, stands for the application's window: Execute makes it the
/// ParentWindow of a dialog that has none. Dialogs are centred on it only
/// with doPositionRelativeToWindow, otherwise on the screen. Calling it
/// again sets the main window anew. The installed platform lives until the
/// program ends.
TD_WIDGETS_EXPORT void installQtPlatform(QWidget *mainWindow = nullptr);

/// The handle by which a dialog names widget's window as its owner:
/// dialog.ParentWindow = tdplatform::windowHandle(this) attaches the dialog to
/// the window that holds this widget (a transient of it, centred on it with
/// doPositionRelativeToWindow), so that a program with several windows opens
/// each dialog over the right one. 0 for null, which leaves the choice to
/// Execute (the main window given to installQtPlatform, else the active
/// window). The handle stands for the widget while it lives.
TD_WIDGETS_EXPORT TWindowHandle windowHandle(QWidget *widget);

/// Withdraws the platform installed by installQtPlatform; call before the
/// QApplication goes away.
TD_WIDGETS_EXPORT void uninstallQtPlatform();

/// Installs into the application the catalogue folder/name_LANGUAGE.qm of
/// the first of the user's languages (QLocale().uiLanguages()) that has one,
/// once per name. English, the language of the texts themselves, needs none:
/// a user who puts it before another language keeps it. Answers whether a
/// catalogue of that name is installed. Needs the application object.
TD_WIDGETS_EXPORT bool installCatalogue(const QString &name, const QString &folder);

/// Installs the component's own catalogue (its dialogs' texts and the
/// taskdialog command's), which the library carries. Qt's own catalogue
/// (qtbase), which translates the common buttons, is the host's to install,
/// as every Qt program does.
TD_WIDGETS_EXPORT bool installTranslations();

/// installQtPlatform for as long as it lives: made after the QApplication,
/// gone before it.
class ScopedQtPlatform {
public:
    /// Installs the platform, with mainWindow as the application's window.
    explicit ScopedQtPlatform(QWidget *mainWindow = nullptr) { installQtPlatform(mainWindow); }
    /// Withdraws the platform.
    ~ScopedQtPlatform() { uninstallQtPlatform(); }
    ScopedQtPlatform(const ScopedQtPlatform &) = delete;
    ScopedQtPlatform &operator=(const ScopedQtPlatform &) = delete;
};

} // namespace tdplatform

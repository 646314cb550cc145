// The one call that connects the component to a Qt Widgets program: the
// font substitutions, the emulated form and the platform, in one step.
#pragma once

#include "platform/qt/qtplatform.h"

class QWidget;

namespace tdplatform {

// Serves the component's platform from the Qt adapter, with the emulated
// form for dialogs the system cannot show natively. Call once after the
// QApplication exists and before the first dialog runs; mainWindow, when
// given, stands for the application's window: Execute makes it the
// ParentWindow of a dialog that has none. Dialogs are centred on it only
// with doPositionRelativeToWindow, otherwise on the screen. Calling it
// again sets the main window anew. Returns the installed platform, which
// lives until the program ends.
QtPlatform &installQtPlatform(QWidget *mainWindow = nullptr);

// Withdraws the platform installed by installQtPlatform; call before the
// QApplication goes away.
void uninstallQtPlatform();

} // namespace tdplatform

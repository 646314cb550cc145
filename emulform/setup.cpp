/*
 * Fills in one shared Qt platform object and registers it for the dialogs, or withdraws it.
 */
#include "emulform/setup.h"

#include "emulform/emulform.h"

namespace tdplatform {

QtPlatform &installQtPlatform(QWidget *mainWindow)
{
    static QtPlatform platform;
    applyFontSubstitutions();
    platform.emulatedFormFactory = [](TTaskDialog &dialog) { return CreateEmulatedForm(dialog); };
    platform.mainWidget = mainWindow;
    install(&platform);
    return platform;
}

void uninstallQtPlatform()
{
    // The static object outlives this call, so a later installQtPlatform reuses it.
    install(nullptr);
}

} // namespace tdplatform

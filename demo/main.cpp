// The demo program: the settings window on Qt, with the component's platform
// served by the Qt adapter.
#include "Unit1.h"

#include "emulform/emulform.h"
#include "emulform/icons/iconresources.h"
#include "emulform/setup.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <memory>

namespace {

// The program's exit status when it cannot start for want of a display.
constexpr int NoDisplayStatus = 2;
// The sizes of the window icon's pictures, from the smallest a title bar uses
// to the largest a task switcher shows.
constexpr int MainIconSides[] = { 16, 24, 32, 48, 64, 128, 256 };

} // namespace

int main(int argc, char **argv)
{
    if (!tdplatform::displayAvailable()) {
        const char *self = argc > 0 && argv[0] ? argv[0] : "vennabytaskdialog";
        std::fprintf(stderr,
            "%s: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it under Xvfb: xvfb-run -a %s\n", self,
            self);
        return NoDisplayStatus;
    }

    QApplication app(argc, argv);
    QIcon mainIcon;
    for (int side : MainIconSides)
        mainIcon.addPixmap(emulicons::iconResource(QStringLiteral("MAINICON"), QSize(side, side)));
    QApplication::setWindowIcon(mainIcon);

    tdplatform::installQtPlatform();
    auto form = std::make_unique<TForm1>();
    tdplatform::installQtPlatform(form.get());
    // The designed instance of the emulated form: created at start, never shown;
    // the component makes a form of its own for every emulated dialog.
    auto emulatedform = std::make_unique<Temulatedform>();
    form->show();
    const int status = app.exec();

    emulatedform.reset();
    form.reset();
    tdplatform::uninstallQtPlatform();
    return status;
}

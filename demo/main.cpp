// The demo program: the settings window on Qt, with the component's platform
// served by the Qt adapter.
#include "Unit1.h"

#include "emulform/emulform.h"
#include "platform/qt/qtplatform.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// Without any display Qt would abort with a message about platform plugins;
// say plainly what is missing instead.
bool displayAvailable() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM"); }

} // namespace

int main(int argc, char **argv)
{
    if (!displayAvailable()) {
        const char *self = argc > 0 && argv[0] ? argv[0] : "vennabytaskdialog";
        std::fprintf(stderr, "%s: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it under Xvfb: xvfb-run -a %s\n",
                     self, self);
        return 2;
    }

    QApplication app(argc, argv);
    tdplatform::applyFontSubstitutions();

    static tdplatform::QtPlatform platform;
    platform.emulatedFormFactory = [](TTaskDialog &d) { return CreateEmulatedForm(d); };
    tdplatform::install(&platform);

    auto form = std::make_unique<TForm1>();
    platform.mainWidget = form.get();
    // emulatedform: the designed instance of the emulated form is created here, hidden.
    form->show();
    const int status = app.exec();

    form.reset();
    tdplatform::install(nullptr);
    return status;
}

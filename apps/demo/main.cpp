// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The demo program: the settings window on Qt, with the component's platform
// served by the Qt adapter.
#include "Unit1.h"

#include "VennabyTaskDialog/setup.h"
#include "qt/adapter/qtplatform.h"
#include "qt/emulform/emulform.h"
#include "qt/icons/iconresources.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QList>
#include <QPixmap>

#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#ifdef TD_DEMO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef TD_DEMO_SESSION_BUS
#include <QDBusConnection>
#endif

namespace {

// The program's exit status when it cannot start for want of a display.
constexpr int NoDisplayStatus = 2;
// The sizes the window icon is shown at: title bars (16, and 24 on screens
// scaled by one and a half) and task switchers (32 and 48). The window system
// is handed every picture the icon holds with each window, so larger ones
// would cost drawing and copying at every start and bring nothing.
const QList<int> MainIconSides = { 16, 24, 32, 48 };

#ifdef TD_DEMO_SESSION_BUS
// Whether the session bus is connected before QApplication exists. Qt 6.8
// and later lose the D-Bus signals of a default connection made that early
// (QTBUG-135928), among them those by which the accessibility bridge notices
// the accessibility bus; there it is connected once QApplication exists.
constexpr bool BusBeforeApplication = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);
#endif

// Runs action once, after widget's first paint has reached the window system.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget &widget, std::function<void()> action)
        : QObject(&widget)
        , action_(std::move(action))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so that it runs once the paint is over and flushed.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    action_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> action_;
};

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

    // Work that the main thread would wait for at the start and that needs
    // nothing of it runs beside it, on a second core where there is one, one
    // piece after the other (a third thread competing with QApplication's
    // start and the display server made the start slower):
    // - The connection to the session bus, which the accessibility bridge
    //   opens and waits for at the first widget's text. Where no bus runs, the
    //   D-Bus library tries to launch one by forking the process and waits for
    //   the attempt to fail; made first, it forks a still small process and is
    //   over before the window is built, which otherwise stalled at its first
    //   control until then. Where Qt would lose its signals (see
    //   BusBeforeApplication), it is made beside the window's construction.
    // - The font configuration and its caches, which Qt reads at the first
    //   text measured and which need nothing of Qt: read while QApplication
    //   connects to the display. The window is built only once they are, so
    //   that Qt does not read them a second time.
    std::thread early([] {
#ifdef TD_DEMO_SESSION_BUS
        if constexpr (BusBeforeApplication)
            (void)QDBusConnection::sessionBus();
#endif
#ifdef TD_DEMO_FONTCONFIG
        FcInit();
#endif
    });
    QApplication app(argc, argv);
    // While the window is built: the pictures of the window icon, and the
    // session bus where it could not be connected earlier.
    QList<QImage> mainIconImages;
    std::thread icons([&mainIconImages] {
#ifdef TD_DEMO_SESSION_BUS
        if constexpr (!BusBeforeApplication)
            (void)QDBusConnection::sessionBus();
#endif
        mainIconImages = emulicons::iconResourceImages(QStringLiteral("MAINICON"), MainIconSides);
    });
    early.join();

    // The demo's own texts are English; the dialogs it shows speak the
    // user's language, their common buttons through Qt's catalogue.
    tdplatform::installCatalogue(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    tdplatform::installQtPlatform();
    auto form = std::make_unique<TForm1>();
    tdplatform::installQtPlatform(form.get());
    icons.join();
    // Before the window is shown: it takes the icon when it is created.
    QIcon mainIcon;
    for (const QImage &image : std::as_const(mainIconImages))
        mainIcon.addPixmap(QPixmap::fromImage(image));
    QApplication::setWindowIcon(mainIcon);
    // The designed instance of the emulated form: never shown, since the
    // component makes a form of its own for every emulated dialog. It is made
    // once the settings window is on screen, so that the start does not wait for it.
    std::unique_ptr<Temulatedform> emulatedform;
    new AfterFirstPaint(*form, [&emulatedform] { emulatedform = std::make_unique<Temulatedform>(); });
    form->show();
    const int status = app.exec();

    emulatedform.reset();
    form.reset();
    tdplatform::uninstallQtPlatform();
    return status;
}

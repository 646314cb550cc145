// The demo program: the settings window on Qt, with the component's platform
// served by the Qt adapter.
#include "Unit1.h"

#include "emulform/emulform.h"
#include "emulform/icons/iconresources.h"
#include "emulform/setup.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace {

// The program's exit status when it cannot start for want of a display.
constexpr int NoDisplayStatus = 2;
// The sizes the window icon is shown at: title bars (16, and 24 on screens
// scaled by one and a half) and task switchers (32 and 48). The window system
// is handed every picture the icon holds with each window, so larger ones
// would cost drawing and copying at every start and bring nothing.
constexpr int MainIconSides[] = { 16, 24, 32, 48 };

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

    QApplication app(argc, argv);
    QIcon mainIcon;
    for (int side : MainIconSides)
        mainIcon.addPixmap(emulicons::iconResource(QStringLiteral("MAINICON"), QSize(side, side)));
    QApplication::setWindowIcon(mainIcon);

    tdplatform::installQtPlatform();
    auto form = std::make_unique<TForm1>();
    tdplatform::installQtPlatform(form.get());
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

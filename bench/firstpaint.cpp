// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// firstpaint PROGRAM [ARGS...]: starts the program on the X display and
// prints the milliseconds from just before its start to the first paint into
// one of its top-level windows (the first damage the server reports on a
// window created after the start), then ends the program. With FIRSTPAINT_LOG
// set it also lists the windows' creation, mapping and damage as they come.
// Exits 1 when the program ends or 30 s pass without a paint.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int DeadlineMs = 30000;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Windows may go before their damage object is made (Qt's short-lived
// helper windows, input-only windows that take no damage): not an error here.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

void stop(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "firstpaint: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "firstpaint: the display has no damage extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const bool log = std::getenv("FIRSTPAINT_LOG") != nullptr;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    if (child < 0) {
        std::perror("fork");
        return 2;
    }

    double painted = -1;
    while (painted < 0 && msSince(start) < DeadlineMs) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "firstpaint: %s ended before painting\n", argv[1]);
            return 1;
        }
        if (!XPending(display)) {
            pollfd fd { ConnectionNumber(display), POLLIN, 0 };
            poll(&fd, 1, 10);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            // Damage is watched from the window's creation, so that no paint
            // can come before the watch.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            if (log)
                std::fprintf(stderr, "%8.2f ms created 0x%lx %dx%d\n", msSince(start), event.xcreatewindow.window,
                    event.xcreatewindow.width, event.xcreatewindow.height);
        } else if (event.type == MapNotify) {
            if (log)
                std::fprintf(stderr, "%8.2f ms mapped 0x%lx\n", msSince(start), event.xmap.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            if (log)
                std::fprintf(stderr, "%8.2f ms damaged 0x%lx %dx%d\n", msSince(start), damage.drawable,
                    damage.area.width, damage.area.height);
            painted = msSince(start);
        }
    }
    stop(child);
    XCloseDisplay(display);
    if (painted < 0) {
        std::fprintf(stderr, "firstpaint: no paint within %d ms\n", DeadlineMs);
        return 1;
    }
    std::printf("%.2f\n", painted);
    return 0;
}

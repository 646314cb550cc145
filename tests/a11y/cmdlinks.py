# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

"""Finds the emulated dialog's command links on the accessibility bus and
presses one, as a screen reader or GUI automation would.

Run by scripts/a11y-test.sh inside a virtual display and a private session
bus: starts the accessibility bus, starts the program given as the argument,
finds its four links as push buttons "First", "Second" (described "With a
note"), "Third" and "Fourth", checks that "Fourth" shows itself disabled and
"Third" enabled, checks that the Down key moves the focus from the first
to the second and that a focus event says so, does the press action on
"Second" and checks that the program printed 101. Exits non-zero with a
message on any failure.
"""

import os
import subprocess
import sys
import tempfile
import time

# The shell script stops everything after 60 s; this leaves room to report.
DEADLINE = time.monotonic() + 45
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
EXPECTED = [("First", ""), ("Second", "With a note"), ("Third", ""), ("Fourth", "")]
DISABLED = "Fourth"
PRESSED = "Second"
PRESSED_RESULT = "101"
DOWN_KEYSYM = 0xFF54


class Failure(Exception):
    pass


def wait_for(what, probe, within=None, interval=0.1):
    """Polls probe until it answers something true, or fails at the deadline
    (or within seconds, if that comes first)."""
    deadline = DEADLINE if within is None else min(DEADLINE, time.monotonic() + within)
    while True:
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


def bus_is_up():
    try:
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"],
            capture_output=True, timeout=5)
    except subprocess.TimeoutExpired:
        return False
    return reply.returncode == 0


def find_application(pyatspi, program, name):
    if program.poll() is not None:
        raise Failure("the program ended before it showed up on the accessibility bus (status %d)"
                      % program.returncode)
    try:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            if app.name == name or app.get_process_id() == program.pid:
                return app
    except Exception:  # an application leaving the bus while it is listed
        return None
    return None


def push_buttons(pyatspi, root):
    """Every push button under root, by name."""
    found = {}
    stack = [(root, 0)]
    while stack:
        node, depth = stack.pop()
        if node is None or depth > 30:
            continue
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            found.setdefault(node.name, node)
        stack.extend((node.getChildAtIndex(i), depth + 1) for i in range(node.childCount))
    return found


def find_links(pyatspi, program, app):
    if program.poll() is not None:
        raise Failure("the program ended before its command links appeared (status %d)" % program.returncode)
    try:
        buttons = push_buttons(pyatspi, app)
    except Exception:  # the tree changing while it is walked
        return None
    if all(name in buttons for name, _ in EXPECTED):
        return buttons
    return None


def focused_links(pyatspi, links):
    return [caption for caption, _ in EXPECTED if links[caption].getState().contains(pyatspi.STATE_FOCUSED)]


def hear(pyatspi, events, matches, act, what):
    """Does act, then waits until assistive technology hears one of events
    for which matches(event) holds; what names it for the message."""
    from gi.repository import GLib

    heard = []

    def listener(event):
        if matches(event):
            heard.append(event.type)

    def pump_and_listen():
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return heard

    pyatspi.Registry.registerEventListener(listener, *events)
    try:
        act()
        wait_for(what, pump_and_listen, within=10)
    finally:
        pyatspi.Registry.deregisterEventListener(listener, *events)


def hear_focus(pyatspi, name, act, when):
    """Does act, then waits until assistive technology hears that the element
    named name took the keyboard focus; when says when for the message."""
    def matches(event):
        if event.source is None or event.source.name != name:
            return False
        # A state change also says when the focus goes.
        return not (event.type.startswith("object:state-changed") and not event.detail1)

    hear(pyatspi, ("object:state-changed:focused", "focus:"), matches, act,
         'a focus event from "%s" %s' % (name, when))


def check_focus(pyatspi, links):
    """The first link has the focus; the Down key moves it to the second, and
    assistive technology hears of it."""
    wait_for('"First" to show the keyboard focus', lambda: focused_links(pyatspi, links) == ["First"])
    hear_focus(pyatspi, "Second",
               lambda: pyatspi.Registry.generateKeyboardEvent(DOWN_KEYSYM, None, pyatspi.KEY_SYM),
               "after the Down key")
    focused = focused_links(pyatspi, links)
    if focused != ["Second"]:
        raise Failure('after the Down key the focused links are %s, expected ["Second"]' % focused)


def press_to_end(program, node, name, expected):
    """Presses the push button node (named name) by its press action and
    checks that the program ends, printing expected last and exiting with 0."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure('push button "%s" has no "Press" action (it has %s)' % (name, names))
    try:
        action.doAction(names.index("Press"))
    except Exception as error:
        # The program may end before its answer reaches us; what it printed decides.
        print("a11y check: the press action answered: %s" % error)

    try:
        out, _ = program.communicate(timeout=max(1.0, DEADLINE - time.monotonic()))
    except subprocess.TimeoutExpired:
        raise Failure('the dialog did not end after the press action on "%s"' % name)
    lines = out.split()
    if not lines or lines[-1] != expected:
        raise Failure("the program printed %r, expected %s" % (out, expected))
    if program.returncode != 0:
        raise Failure("the program exited with status %d" % program.returncode)


def check(pyatspi, program, name):
    app = wait_for("the program on the accessibility bus", lambda: find_application(pyatspi, program, name))
    links = wait_for('push buttons "First", "Second", "Third" and "Fourth"',
                     lambda: find_links(pyatspi, program, app))
    for caption, note in EXPECTED:
        described = links[caption].description
        if described != note:
            raise Failure('push button "%s" is described "%s", expected "%s"' % (caption, described, note))

    wait_for('"%s" to show itself disabled' % DISABLED,
             lambda: not links[DISABLED].getState().contains(pyatspi.STATE_ENABLED), within=10)
    if not links["Third"].getState().contains(pyatspi.STATE_ENABLED):
        raise Failure('push button "Third" shows itself disabled')

    check_focus(pyatspi, links)

    press_to_end(program, links[PRESSED], PRESSED, PRESSED_RESULT)


def run_check(path, check_program, passed, args=()):
    """Starts the accessibility bus and the program at path (with args), runs check_program(pyatspi, program) on
    it and reports; the program's error output is shown when the check fails. Returns the exit status."""
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    program = None
    errors = tempfile.TemporaryFile(mode="w+")
    try:
        wait_for("the accessibility bus", bus_is_up)
        # Imported only now: it connects to the accessibility bus as it loads.
        import pyatspi

        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        program = subprocess.Popen([path, *args], stdout=subprocess.PIPE, stderr=errors, text=True, env=env)
        check_program(pyatspi, program)
    except Failure as failure:
        print("a11y check FAILED: %s" % failure)
        if program is not None:
            program.kill()
            program.wait()
            errors.seek(0)
            tail = errors.read()[-4000:]
            if tail:
                print("--- the program's error output ---\n" + tail)
        return 1
    finally:
        if program is not None and program.poll() is None:
            program.kill()
            program.wait()
        launcher.terminate()
        try:
            launcher.wait(timeout=5)
        except subprocess.TimeoutExpired:
            launcher.kill()
    print("a11y check passed: %s" % passed)
    return 0


def main():
    if len(sys.argv) != 2:
        print("usage: cmdlinks.py PROGRAM", file=sys.stderr)
        return 2
    path = sys.argv[1]
    return run_check(path, lambda pyatspi, program: check(pyatspi, program, os.path.basename(path)),
                     "four command links found, one disabled, the focus moved with the Down key, the press on \"%s\" "
                     "ended the dialog with %s" % (PRESSED, PRESSED_RESULT))


if __name__ == "__main__":
    sys.exit(main())

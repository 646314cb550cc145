# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

"""Walks a program's accessibility tree as a screen reader would and checks
that what a user meets there has a role and a name.

Run by scripts/a11y-test.sh inside a virtual display and a private session
bus, as "tree.py dialog PROGRAM", "tree.py plain PROGRAM" or
"tree.py settings PROGRAM":

- dialog: PROGRAM is the a11ydialog test program, one emulated dialog with
  every element. Each element that shows (the icon, the text and its link,
  the progress bar, the radio buttons, the check box, the push buttons, the
  expand control, the footer, its link and its icon) has a role and a
  non-empty name, the elements the dialog was given are there with their
  names, and the dialog is modal; the text's link has a press action, and
  when the text takes the keyboard a focus event says that its link has it.
  The text reads the extra text only while it shows: pressing the expand
  control shows the extra text and its link, and the text announces its new
  child; pressing it again announces the child gone. Then the press action on
  "No" ends the dialog, which answers 7.
- plain: PROGRAM is the a11ydialog test program, which shows with "plain" a
  dialog of a title, an instruction, a content and two buttons. A screen
  reader meets the text and the two buttons, and nothing else: the parts the
  dialog was not given (the icons, the footer, the expand control) leave no
  blank element behind. The press action on "No" ends it with 7.
- settings: PROGRAM is the demo program. Every edit of the settings window
  is named by its label.

Exits non-zero with a message on any failure.
"""

import os
import sys

from cmdlinks import Failure, find_application, hear, hear_focus, press_to_end, run_check, wait_for

# Roles that hold other elements and are not read out for themselves.
CONTAINERS = {"application", "frame", "dialog", "window", "panel", "filler", "scroll pane", "viewport",
              "grouping", "unknown", "redundant object", "scroll bar", "layered pane"}
UNNAMED = CONTAINERS

# The link in the dialog's content.
TEXT_LINK = "see why"
# What the dialog was given, as (role, name) on the bus.
DIALOG_ELEMENTS = [
    ("image", "Warning"),
    ("text", "Do you want to save the changes?"),
    ("link", TEXT_LINK),
    # Named, as the text is, by what the dialog is about.
    ("progress bar", "Do you want to save the changes?"),
    ("radio button", "Save to the same file"),
    ("radio button", "Save as a new file"),
    ("check box", "Do not ask me again"),
    ("push button", "Yes"),
    ("push button", "No"),
    ("push button", "Cancel"),
    ("label", "Backups are kept -"),
    ("link", "Vennaby Software"),
    ("image", "Information"),
]
EXPAND_NAME = "See details"
# The link in the extra text, which shows once the dialog is expanded, and the extra text.
EXTRA_LINK = "documents folder"
EXTRA_TEXT = "The file is kept in the documents folder."
PRESSED = "No"
PRESSED_RESULT = "7"

# All that the plain dialog shows, as (role, name) on the bus.
PLAIN_ELEMENTS = sorted([
    ("text", "Do you want to save the changes?"),
    ("push button", "Yes"),
    ("push button", "No"),
])

SETTINGS_EDITS = ["Title:", "Title:", "Instruction:", "Content:", "Extra text:", "Footer:", "Expand text:",
                  "Collapse text:", "Checkbox text:"]


def walk(pyatspi, root):
    """Every element under root that shows, as (node, role name, name, object id)."""
    found = []
    stack = [(root, 0)]
    while stack:
        node, depth = stack.pop()
        if node is None or depth > 30:
            continue
        if node is not root:
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            found.append((node, node.getRoleName(), (node.name or "").strip(), node_id(node)))
        stack.extend((node.getChildAtIndex(i), depth + 1) for i in range(node.childCount - 1, -1, -1))
    return found


def node_id(node):
    """The Qt object name the element stands for, where Qt publishes one."""
    try:
        return dict(attribute.split(":", 1) for attribute in node.getAttributes() if ":" in attribute).get("id", "")
    except Exception:
        return ""


def describe(elements):
    return "\n".join("  %-14s %-20r %s" % (role, name, ident) for _, role, name, ident in elements)


def settled_tree(pyatspi, program, app, ready):
    """The tree once ready(elements) holds."""
    def probe():
        if program.poll() is not None:
            raise Failure("the program ended early (status %d)" % program.returncode)
        try:
            elements = walk(pyatspi, app)
        except Exception:  # the tree changing while it is walked
            return None
        return elements if ready(elements) else None
    try:
        return wait_for("the window's elements", probe)
    except Failure:
        try:
            print("the tree as last seen:\n" + describe(walk(pyatspi, app)))
        except Exception:
            pass
        raise


def check_dialog(pyatspi, program, app):
    elements = settled_tree(pyatspi, program, app,
                            lambda found: all((r, n) in [(e[1], e[2]) for e in found] for r, n in DIALOG_ELEMENTS))
    print("the dialog's tree:\n" + describe(elements))
    unnamed = [(role, ident) for _, role, name, ident in elements if role not in UNNAMED and not name]
    if unnamed:
        raise Failure("elements without a name: %s" % unnamed)
    unknown = [name for _, role, name, _ in elements if role == "unknown" and name]
    if unknown:
        raise Failure("elements without a role: %s" % unknown)
    dialogs = [app.getChildAtIndex(i) for i in range(app.childCount)]
    dialogs = [node for node in dialogs if node is not None and node.getRoleName() == "dialog"]
    if not dialogs:
        raise Failure("no dialog window")
    if not all(node.getState().contains(pyatspi.STATE_MODAL) for node in dialogs):
        raise Failure("the dialog window is not modal")
    expand = [e for e in elements if e[3] == "image2" or (e[1] in ("push button", "toggle button") and e[2] == EXPAND_NAME)]
    if not expand or expand[0][2] != EXPAND_NAME:
        raise Failure("no expand control named %r" % EXPAND_NAME)

    # The text's link is followed as a link is: by its press action.
    link = [node for node, role, name, _ in elements if role == "link" and name == TEXT_LINK][0]
    link_action = link.queryAction()
    link_actions = [link_action.getName(i) for i in range(link_action.nActions)]
    if "Press" not in link_actions:
        raise Failure('link "%s" has no "Press" action (it has %s)' % (TEXT_LINK, link_actions))

    # When the text takes the keyboard, its link has it, and a screen reader hears so.
    view = [node for node, role, name, _ in elements if role == "text" and name == DIALOG_ELEMENTS[1][1]][0]
    hear_focus(pyatspi, TEXT_LINK, lambda: view.queryComponent().grabFocus(), "when the text takes the keyboard")
    if not link.getState().contains(pyatspi.STATE_FOCUSED):
        raise Failure('link "%s" does not show the keyboard focus' % TEXT_LINK)

    # Expanding adds the extra text's link to the text's children, and a
    # screen reader hears so; collapsing takes it away again.
    toggle = expand[0][0].queryAction()
    toggle_actions = [toggle.getName(i) for i in range(toggle.nActions)]
    if "Press" not in toggle_actions:
        raise Failure('the expand control has no "Press" action (it has %s)' % toggle_actions)
    press_toggle = lambda: toggle.doAction(toggle_actions.index("Press"))

    def from_view(change, child_named=None):
        def matches(event):
            if event.source is None or event.source.name != view.name or not event.type.endswith(change):
                return False
            return child_named is None or getattr(event.any_data, "name", None) == child_named
        return matches

    def reads_extra(when, shown):
        text = view.queryText()
        if (EXTRA_TEXT in text.getText(0, text.characterCount)) != shown:
            raise Failure("%s the text %s the extra text" % (when, "does not read" if shown else "reads"))

    children = ("object:children-changed",)
    reads_extra("collapsed,", False)
    hear(pyatspi, children, from_view(":add", EXTRA_LINK), press_toggle,
         'the text\'s new child "%s" on expanding' % EXTRA_LINK)
    if EXTRA_LINK not in [view.getChildAtIndex(i).name for i in range(view.childCount)]:
        raise Failure('the expanded text has no child "%s"' % EXTRA_LINK)
    reads_extra("expanded,", True)
    hear(pyatspi, children, from_view(":remove"), press_toggle, "a child of the text going on collapsing")
    reads_extra("collapsed again,", False)

    pressed = [node for node, role, name, _ in elements if role == "push button" and name == PRESSED][0]
    press_to_end(program, pressed, PRESSED, PRESSED_RESULT)


def check_plain(pyatspi, program, app):
    def shown(found):
        return sorted((role, name) for _, role, name, _ in found if role not in CONTAINERS)
    elements = settled_tree(pyatspi, program, app,
                            lambda found: all(e in shown(found) for e in PLAIN_ELEMENTS))
    print("the dialog's tree:\n" + describe(elements))
    if shown(elements) != PLAIN_ELEMENTS:
        raise Failure("the plain dialog shows %s, expected %s" % (shown(elements), PLAIN_ELEMENTS))
    pressed = [node for node, role, name, _ in elements if role == "push button" and name == PRESSED][0]
    press_to_end(program, pressed, PRESSED, PRESSED_RESULT)


def check_settings(pyatspi, program, app):
    def edits(found):
        return sorted(name for _, role, name, _ in found if role in ("text", "entry"))
    elements = settled_tree(pyatspi, program, app, lambda found: len(edits(found)) >= len(SETTINGS_EDITS))
    named = edits(elements)
    if named != sorted(SETTINGS_EDITS):
        raise Failure("the edits are named %s, expected %s" % (named, sorted(SETTINGS_EDITS)))


CHECKS = {"dialog": check_dialog, "plain": check_plain, "settings": check_settings}
PASSED = {
    "dialog": "every element of the modal dialog has a role and a name, its text's link is heard taking the "
              "keyboard, expanding and collapsing are heard adding and taking away the extra text's link, "
              "the text reads the extra text only while it shows, "
              "and the press on \"%s\" ended it with %s" % (PRESSED, PRESSED_RESULT),
    "plain": "the plain dialog shows its text and its two buttons and no blank element, "
             "and the press on \"%s\" ended it with %s" % (PRESSED, PRESSED_RESULT),
    "settings": "every edit of the settings window is named by its label",
}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in CHECKS:
        print("usage: tree.py dialog|plain|settings PROGRAM", file=sys.stderr)
        return 2
    what, path = sys.argv[1], sys.argv[2]

    def check_program(pyatspi, program):
        app = wait_for("the program on the accessibility bus",
                       lambda: find_application(pyatspi, program, os.path.basename(path)))
        CHECKS[what](pyatspi, program, app)

    return run_check(path, check_program, PASSED[what], args=["plain"] if what == "plain" else [])


if __name__ == "__main__":
    sys.exit(main())

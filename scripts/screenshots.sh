#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Makes the README's pictures under docs/: five dialogs drawn by the
# taskdialog command and the demo window, all offscreen (no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --screenshots
# The demo window is drawn by its widget test, so this build has the tests on.
build=build/screenshots
[[ -f $build/CMakeCache.txt ]] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DBUILD_SHARED_LIBS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target taskdialog_cli vennabytaskdialog demo_form1_test

taskdialog() { "$build/apps/cli/taskdialog" --scale 1 "$@"; }
mkdir -p docs

taskdialog --screenshot docs/dialog-default.png --title "Backup" \
    --instruction "Replace the existing backup?" \
    --content 'The old copy is kept as <a href="https://example.com/help">explained here</a>.' \
    --icon question --button yes --button no --verify "Don't ask again"

taskdialog --screenshot docs/dialog-command-links.png --title "Unsaved changes" \
    --instruction "How do you want to continue?" --icon warning --command-links \
    --custom 'Save\nKeep the changes in report.odt' --custom 'Discard\nThrow the changes away' \
    --allow-escape

taskdialog --screenshot docs/dialog-progress.png --title "Copying" --progress \
    --instruction "Copying 12 files to the backup disk" --content "When the copy is done:" \
    --radio "Stay on" --radio "Suspend" --radio "Power off" --default-radio 200

taskdialog --screenshot docs/dialog-expanded.png --title "Update" --icon information \
    --instruction "An update is ready" --content "Version 1.1 fixes two faults in printing." \
    --expanded "The update replaces 3 files and needs no restart." --expanded-open \
    --footer 'Read the <a href="https://example.com/notes">release notes</a>.' --footer-icon shield \
    --button ok --button cancel

# The same kind of dialog in an application laid out right to left (Qt's -reverse).
taskdialog --screenshot docs/dialog-rtl.png -reverse --title "Backup" --icon question \
    --instruction "Replace the existing backup?" \
    --content 'The old copy is kept as <a href="https://example.com/help">explained here</a>.' \
    --radio "Keep the old copy" --radio "Overwrite it" \
    --expanded "The backup holds 120 files." --verify "Don't ask again" \
    --footer 'Read the <a href="https://example.com/notes">release notes</a>.' --footer-icon information \
    --button yes --button no

# The same kind of dialog under a dark palette.
taskdialog --screenshot docs/dialog-dark.png --color-scheme dark --title "Backup" --icon question \
    --instruction "Replace the existing backup?" \
    --content 'The old copy is kept as <a href="https://example.com/help">explained here</a>.' \
    --radio "Keep a copy" --radio "Overwrite" --button yes --button no --verify "Don't ask again" \
    --footer 'Read the <a href="https://example.com/notes">release notes</a>.' --footer-icon information

# The command loads Qt's catalogue and the component's for the user's language.
LANGUAGE=de taskdialog --screenshot docs/dialog-de.png --title "Sicherung" \
    --instruction "Die vorhandene Sicherung ersetzen?" \
    --content 'Die alte Kopie bleibt erhalten, wie <a href="https://example.com/help">hier erklärt</a>.' \
    --expanded "Die Sicherung vom Montag wird überschrieben." \
    --icon question --button yes --button no --button cancel

QT_QPA_PLATFORM=offscreen TD_DEMO_SCREENSHOT="$PWD/docs/demo.png" \
    "$build/tests/demo_form1_test" --gtest_filter='*Screenshot*' >/dev/null
echo "Pictures made: $(ls docs/*.png | tr '\n' ' ')"

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Finding an icon by name in the freedesktop icon themes installed, as the
// desktops' own toolkits do, for a platform that names no theme of its own.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace emulicons {

// Whether name can name an icon of a theme: a file name without its
// extension, so never a path (no '/', '\\' or "..", no leading '.') nor a
// name with control characters, and at most 255 characters.
bool isPlainIconName(const QString &name);

// One file of an icon and the sides, in device pixels, that it is drawn
// for; both 0 for an unthemed picture, which is drawn for its own size.
struct ThemeIconFile {
    QString path;
    int minSide = 0;
    int maxSide = 0;
};

// The folders that hold the themes, in the order freedesktop icon themes
// are searched: the user's data folder, ~/.icons, then those of
// XDG_DATA_DIRS, each followed by "icons".
QStringList themeFolders();

// The files of icon name (PNG, SVG or XPM) in the first theme that has one:
// each of themes in turn, each followed by the themes it inherits, and
// "hicolor" last; each theme is read in every one of folders, from its
// index.theme. Where no theme has it, the unthemed picture of that name in
// one of unthemedFolders (such as /usr/share/pixmaps). Nothing when no theme
// has it or name is not a plain icon name. Only regular files are taken.
QList<ThemeIconFile> themeIconFiles(
    const QString &name, const QStringList &themes, const QStringList &folders, const QStringList &unthemedFolders);

} // namespace emulicons

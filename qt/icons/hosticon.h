// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The host's own icons: an image file by its path, or an icon of the
// desktop's theme by name. Both are outside input, so each is read from its
// own regular file alone and never waits.
#pragma once

#include <QIcon>
#include <QString>

namespace emulicons {

// The largest icon file read (4 MiB): the largest icon of a desktop theme
// has tens of kilobytes.
constexpr qsizetype MaxIconFileBytes = qsizetype { 4 } * 1024 * 1024;

// The icon that the file at path holds: a PNG, JPEG, GIF, BMP, XPM or ICO
// picture, or an SVG document, told apart by their content. Null when path
// is no regular file (a FIFO, a device or a directory is never opened for
// reading), is larger than MaxIconFileBytes, or holds no such picture. An
// SVG document draws only what it holds itself: the files it refers to are
// left out (see selfContainedSvg), and so are compressed documents.
QIcon iconFromFile(const QString &path);

// The icon of the desktop's theme by name (a freedesktop name such as
// "drive-harddisk"): Qt's own, where the platform names a theme that has it;
// otherwise looked up in the installed freedesktop themes (that theme, then
// Adwaita, breeze and hicolor, each with the themes it inherits) and read as
// iconFromFile reads a file. Null when there is none of that name, or the
// name is not a plain icon name (a path, "..", a control character).
QIcon iconFromTheme(const QString &name);

} // namespace emulicons

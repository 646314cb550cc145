// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The program's icon resources: the pictures that the emulated dialog shows (main and footer
// icons, the command-link arrow, the expand/collapse buttons) and the window icon. They are
// scalable drawings, rendered on demand at whatever size and pixel density a caller asks for.
#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace emulicons {

// True when the program has an icon resource of this name; names compare without regard to case.
bool hasIconResource(const QString &name);

// The resource's natural size in logical pixels, invalid when unknown.
QSize iconResourceSize(const QString &name);

// The resource rendered at size (logical pixels) for the device pixel ratio; null when unknown.
// Also null for an empty size or one too large to render; a device pixel ratio that is not a
// positive finite number counts as 1. The pixmap carries the ratio, so it paints at size.
QPixmap iconResource(const QString &name, const QSize &size, qreal devicePixelRatio = 1.0);

// The resource drawn once for each of sides (square, in device pixels), in that order, from one
// reading of its drawing; a side that is not positive or too large to render gives a null image,
// an unknown name none at all. Unlike iconResource it keeps nothing and may run on any thread,
// so that a program can draw its pictures beside its own start-up.
QList<QImage> iconResourceImages(const QString &name, const QList<int> &sides);

} // namespace emulicons

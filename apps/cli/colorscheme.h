// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The palettes of --color-scheme: the dialog under a light, a dark or a
// high-contrast desktop, wherever the command runs (screenshots included).
#pragma once

#include <QPalette>
#include <QString>
#include <QStringList>

namespace tdcli {

// The names --color-scheme takes: light, dark, high-contrast (black text on
// white) and high-contrast-inverse (white text on black).
QStringList colorSchemeNames();

// The palette of a scheme named by colorSchemeNames(); light is the style's
// own light palette. A QApplication must exist.
QPalette colorSchemePalette(const QString &name);

} // namespace tdcli

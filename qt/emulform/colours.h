// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Every colour of the emulated dialog, in one place: the designed form's own
// colours, kept under an ordinary light palette, and the same roles derived
// from any other palette (dark, high contrast) so that every text stays
// readable on what is behind it.
#pragma once

#include <QColor>
#include <QPalette>

#include <array>

namespace emulcolours {

// The least contrast of text against its background, WCAG's AA level for
// body text. A disabled control's text needs less (WCAG exempts it); it
// keeps the ratio of large text so that it can still be read.
constexpr double MinTextContrast = 4.5;
constexpr double MinDisabledContrast = 3.0;

// WCAG's relative luminance of a colour (0 black to 1 white) and the
// contrast ratio of two colours (1 to 21, whichever is lighter).
double luminance(const QColor &colour);
double contrast(const QColor &a, const QColor &b);

// foreground itself when it has ratio against background; otherwise the
// least mix of it towards black or white (whichever reads better there) that has.
QColor readable(const QColor &foreground, const QColor &background, double ratio = MinTextContrast);

// The design's colours serve when the palette is an ordinary light one: a
// light window colour set apart from the views' base colour (high-contrast
// palettes paint both the same), and window text that reads well on both of
// the design's panels, since the radio buttons, the check box and the
// labels take it from the palette.
bool isLightDefault(const QPalette &palette);

// A command link's look in one state.
struct TLinkLook {
    QColor outer;
    QColor inner; // invalid: no inner box
    QColor text;
};

enum class TTextRole { instruction, text, link };

struct TColours {
    // True for the design's own colours.
    bool designed = true;
    // The upper panel (the text, the radio buttons, the command links) and the lower one.
    QColor upperPanel;
    QColor lowerPanel;
    // The texts of the text view.
    QColor instruction;
    QColor text;
    QColor link;
    // The footer link on the lower panel.
    QColor footerLink;
    // Text of the controls that take it from the palette, on the upper and
    // the lower panel; invalid under the design's colours, where the
    // palette's own serves.
    QColor upperControlText;
    QColor lowerControlText;
    // The command links: outlines, then the looks of the normal, hot,
    // focused and pressed states, and of a disabled link.
    QColor linkOutline;
    std::array<TLinkLook, 4> linkLooks;
    TLinkLook disabledLook;

    QColor of(TTextRole role) const
    {
        return role == TTextRole::instruction ? instruction : role == TTextRole::link ? link : text;
    }
};

// The design's colours.
TColours designedColours();
// The colours for a palette: the design's under the light default, else derived from its roles.
TColours coloursFor(const QPalette &palette);

} // namespace emulcolours

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "colorscheme.h"

#include <QApplication>
#include <QStyle>

#include <initializer_list>

namespace tdcli {

namespace {

    // Turns a colour scheme name into a complete QPalette. The dark scheme and both high-contrast
    // ones start from the style's standard palette and paint their own role colours over it
    // through one shared builder, while the light scheme is the standard palette untouched. The
    // names below serve both the list that callers check a name against and the comparisons that
    // pick a palette, so a new scheme needs an entry in each. Building a palette asks QApplication
    // for its style; listing the names does not, so a name can be checked before the application
    // exists.
    const char *const Light = "light";
    const char *const Dark = "dark";
    const char *const HighContrast = "high-contrast";
    const char *const HighContrastInverse = "high-contrast-inverse";

    struct RoleColour {
        QPalette::ColorRole role;
        QColor colour;
    };

    QPalette paletteOf(std::initializer_list<RoleColour> roles, const QColor &disabledText)
    {
        // A role that the caller does not list keeps the style's colour, so the list has to name
        // each role whose standard colour would clash with the scheme.
        QPalette palette = QApplication::style()->standardPalette();
        for (const RoleColour &r : roles)
            palette.setColor(QPalette::All, r.role, r.colour);
        // Has to follow the loop above, because setting a role for QPalette::All also writes its
        // Disabled group. In the dark palette WindowText is first 252, 252, 252 in all groups and
        // then 110, 113, 117 in the disabled one; the other way round, disabled text would look
        // enabled.
        for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
            palette.setColor(QPalette::Disabled, role, disabledText);
        return palette;
    }

    // Grey-blue surfaces and near-white text, as the dark themes of the
    // Linux desktops have them.
    QPalette darkPalette()
    {
        const QColor text(252, 252, 252);
        // The button shades fall steadily from Light (64) over Midlight (52), Button (41) and Mid
        // (30) to Dark (16), counting the red part, so that bevels drawn with them keep their lit
        // and shaded sides. Change them together.
        return paletteOf(
            {
                { QPalette::Window, QColor(32, 35, 38) },
                { QPalette::WindowText, text },
                { QPalette::Base, QColor(20, 22, 24) },
                { QPalette::AlternateBase, QColor(29, 31, 34) },
                { QPalette::Text, text },
                { QPalette::Button, QColor(41, 44, 48) },
                { QPalette::ButtonText, text },
                { QPalette::BrightText, QColor(255, 255, 255) },
                { QPalette::Light, QColor(64, 69, 75) },
                { QPalette::Midlight, QColor(52, 57, 62) },
                { QPalette::Mid, QColor(30, 33, 36) },
                { QPalette::Dark, QColor(16, 18, 20) },
                { QPalette::Shadow, QColor(0, 0, 0) },
                { QPalette::Highlight, QColor(61, 174, 233) },
                { QPalette::HighlightedText, text },
                { QPalette::Link, QColor(29, 153, 243) },
                { QPalette::LinkVisited, QColor(155, 89, 182) },
                { QPalette::ToolTipBase, QColor(41, 44, 48) },
                { QPalette::ToolTipText, text },
                { QPalette::PlaceholderText, QColor(161, 169, 177) },
            },
            QColor(110, 113, 117));
    }

    // One colour for every surface and the other for every text and line.
    QPalette highContrastPalette(const QColor &surface, const QColor &text, const QColor &link, const QColor &highlight,
        const QColor &highlightedText, const QColor &disabledText)
    {
        // Dark and Shadow take the text colour, so edges drawn with them stand out fully from the
        // surface in either variant. Mid is one grey halfway between black and white and therefore
        // serves both.
        return paletteOf(
            {
                { QPalette::Window, surface },
                { QPalette::WindowText, text },
                { QPalette::Base, surface },
                { QPalette::AlternateBase, surface },
                { QPalette::Text, text },
                { QPalette::Button, surface },
                { QPalette::ButtonText, text },
                { QPalette::BrightText, text },
                { QPalette::Light, surface },
                { QPalette::Midlight, surface },
                { QPalette::Mid, QColor(128, 128, 128) },
                { QPalette::Dark, text },
                { QPalette::Shadow, text },
                { QPalette::Highlight, highlight },
                { QPalette::HighlightedText, highlightedText },
                { QPalette::Link, link },
                { QPalette::LinkVisited, link },
                { QPalette::ToolTipBase, surface },
                { QPalette::ToolTipText, text },
                { QPalette::PlaceholderText, disabledText },
            },
            disabledText);
    }

} // namespace

QStringList colorSchemeNames()
{
    return { QLatin1String(Light), QLatin1String(Dark), QLatin1String(HighContrast),
        QLatin1String(HighContrastInverse) };
}

QPalette colorSchemePalette(const QString &name)
{
    if (name == QLatin1String(Dark))
        return darkPalette();
    if (name == QLatin1String(HighContrast))
        return highContrastPalette(
            Qt::white, Qt::black, QColor(0, 0, 159), QColor(55, 0, 110), Qt::white, QColor(96, 96, 96));
    if (name == QLatin1String(HighContrastInverse))
        return highContrastPalette(
            Qt::black, Qt::white, QColor(255, 255, 0), QColor(26, 235, 255), Qt::black, QColor(63, 242, 63));
    // Reached for light and for an unknown name alike, with no error, so callers check the name
    // against colorSchemeNames() first.
    return QApplication::style()->standardPalette();
}

} // namespace tdcli

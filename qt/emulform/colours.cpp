// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "qt/emulform/colours.h"

#include <algorithm>
#include <cmath>

namespace emulcolours {

namespace {

    // The designed form: a white upper panel over a light grey lower one.
    const QColor PanelWhite(255, 255, 255);
    const QColor LowerAreaGrey(240, 240, 240);
    // The instruction at 12 points, the rest of the text black, links in the dialog's link blue.
    const QColor InstructionColour(85, 90, 143);
    const QColor TextColour(0, 0, 0);
    const QColor LinkColour(60, 110, 210);
    // The command links' boxes are outlined with the panel's bevel
    // highlight, white in the usual schemes.
    const QColor LinkOutline(255, 255, 255);
    const QColor LinkText(36, 5, 100);
    const QColor HotLinkText(95, 64, 250);
    const QColor LinkFrameGrey(200, 200, 200);
    const QColor HotInner(250, 250, 250);
    const QColor FocusBlue(161, 221, 253);
    const QColor PressedInner(240, 240, 240);
    const QColor DisabledLinkText(160, 160, 160);

    // A window colour at least this light counts as a light palette.
    constexpr double LightWindowLuminance = 0.5;
    // How much of the text colour goes into the instruction's link colour:
    // calmer than a link, still set apart from the text.
    constexpr double InstructionTextShare = 0.4;
    // How far a disabled text falls back towards its background, when the
    // palette gives disabled text no colour of its own.
    constexpr double DisabledFade = 0.45;
    // The hot link's inner box lies between the panel and a button.
    constexpr double HotInnerShare = 0.5;
    // A link's box stands out from the panel at least as much as the
    // design's grey box on white (1.67:1).
    constexpr double LinkFrameContrast = 1.6;

    double channel(int value)
    {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }

    // share 0 gives a, 1 gives b.
    QColor mix(const QColor &a, const QColor &b, double share)
    {
        const auto blend = [share](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share)); };
        return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue()));
    }

} // namespace

double luminance(const QColor &colour)
{
    const QColor c = colour.toRgb();
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readable(const QColor &foreground, const QColor &background, double ratio)
{
    const QColor start = foreground.toRgb();
    if (contrast(start, background) >= ratio)
        return start;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // Towards the side the text is already on, unless that side cannot give
    // the ratio; every background has at least 4.58:1 against black or white.
    const bool lighter = luminance(start) > luminance(background);
    QColor pole = lighter ? white : black;
    if (contrast(pole, background) < ratio)
        pole = lighter ? black : white;
    if (contrast(pole, background) < ratio)
        return pole;
    double low = 0;
    double high = 1;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        if (contrast(mix(start, pole, middle), background) >= ratio)
            high = middle;
        else
            low = middle;
    }
    return mix(start, pole, high);
}

bool isLightDefault(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor windowText = palette.color(QPalette::WindowText);
    return luminance(window) >= LightWindowLuminance && window.rgb() != palette.color(QPalette::Base).rgb()
        && contrast(windowText, PanelWhite) >= MinTextContrast
        && contrast(windowText, LowerAreaGrey) >= MinTextContrast;
}

TColours designedColours()
{
    TColours c;
    c.designed = true;
    c.upperPanel = PanelWhite;
    c.lowerPanel = LowerAreaGrey;
    c.instruction = InstructionColour;
    c.text = TextColour;
    c.link = LinkColour;
    c.footerLink = LinkColour;
    c.linkOutline = LinkOutline;
    c.linkLooks = { {
        { PanelWhite, QColor(), LinkText },
        { LinkFrameGrey, HotInner, HotLinkText },
        { FocusBlue, PanelWhite, LinkText },
        { LinkFrameGrey, PressedInner, LinkText },
    } };
    c.disabledLook = { PanelWhite, QColor(), DisabledLinkText };
    return c;
}

TColours coloursFor(const QPalette &palette)
{
    if (isLightDefault(palette))
        return designedColours();
    const auto role = [&palette](QPalette::ColorRole r) { return palette.color(QPalette::Active, r); };
    TColours c;
    c.designed = false;
    // The upper panel is a view, as the text view on it is; the lower one is the window's.
    c.upperPanel = role(QPalette::Base);
    c.lowerPanel = role(QPalette::Window);
    c.text = readable(role(QPalette::Text), c.upperPanel);
    c.instruction = readable(mix(role(QPalette::Link), role(QPalette::Text), InstructionTextShare), c.upperPanel);
    c.link = readable(role(QPalette::Link), c.upperPanel);
    c.footerLink = readable(role(QPalette::Link), c.lowerPanel);
    c.upperControlText = c.text;
    c.lowerControlText = readable(role(QPalette::WindowText), c.lowerPanel);
    // The design's outline is the bevel's highlight, which on its white
    // panel leaves a link at rest without a visible box; so does the panel's colour here.
    c.linkOutline = c.upperPanel;

    const QColor frame = readable(role(QPalette::Mid), c.upperPanel, LinkFrameContrast);
    const QColor focusFrame = readable(role(QPalette::Highlight), c.upperPanel, LinkFrameContrast);
    const QColor hotInner = mix(c.upperPanel, role(QPalette::Button), HotInnerShare);
    const QColor pressedInner = role(QPalette::Button);
    c.linkLooks = { {
        { c.upperPanel, QColor(), c.text },
        { frame, hotInner, readable(role(QPalette::Link), hotInner) },
        { focusFrame, c.upperPanel, c.text },
        { frame, pressedInner, readable(role(QPalette::ButtonText), pressedInner) },
    } };
    QColor disabled = palette.color(QPalette::Disabled, QPalette::Text);
    if (disabled.rgb() == role(QPalette::Text).rgb())
        disabled = mix(role(QPalette::Text), c.upperPanel, DisabledFade);
    c.disabledLook = { c.upperPanel, QColor(), readable(disabled, c.upperPanel, MinDisabledContrast) };
    return c;
}

} // namespace emulcolours

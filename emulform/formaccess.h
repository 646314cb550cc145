// The emulated form's elements as assistive technology sees them, where Qt's
// own presentation falls short: the icons by their meaning, the footer link and
// the links of the text as links, and the footer icon, which is painted rather
// than a widget.
#pragma once

#include <QString>

#include <cstdint>

// Installs the accessibility factory for the lower panel, the footer link and
// the text view.
// Safe to call more than once.
void installFormAccessibility();

// The name a screen reader gives an icon number ("Error", "Warning", ...);
// empty for a number that shows no icon.
QString iconAccessibleName(std::int32_t value);

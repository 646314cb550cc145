// The emulated form's elements as assistive technology sees them, where Qt's
// own presentation falls short: the icons by their meaning, the footer link and
// the links of the text as links, and the footer icon, which is painted rather
// than a widget.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class Temulatedform;

// Installs the accessibility factory for the lower panel, the footer link and
// the text view.
// Safe to call more than once.
void installFormAccessibility();

// Installs the accessibility factory for the expand control and its caption.
// Safe to call more than once.
void installExpandAccessibility();

// The name a screen reader gives an icon number ("Error", "Warning", ...);
// empty for a number that shows no icon.
QString iconAccessibleName(std::int32_t value);

// Runs report from the event loop, while assistive technology listens and
// form still exists. A control that has just taken the focus is reported by
// Qt after the control's focus-in handler has run; a report of the element
// within it that has the keyboard must come after that one.
void reportFocusAfterQt(Temulatedform &form, std::function<void(Temulatedform &)> report);

// Tells assistive technology that the keyboard is on the text's link that
// begins at start, when the text view has the focus and that link is still
// the focused one by the time the report goes out.
void textLinkFocusChanged(Temulatedform &form, int start);

// Tells assistive technology that the extra text joins the text view's text
// and its links the text view's children (shown), or that they leave: call it
// once the extra text shows, and before it hides, while what goes is still
// there to report.
void extraTextLinksShown(Temulatedform &form, bool shown);

// The command links as accessible objects: each link a push button child of
// the white panel, with its caption as name, its note as description and a
// press action, so that screen readers and GUI automation can use them.
#pragma once

class Temulatedform;

// Tells assistive technology that link index (1-based) of form was enabled or disabled.
void cmdlinkEnabledChanged(Temulatedform &form, int index);
// Tells assistive technology that link index (1-based) of form has the keyboard focus.
void cmdlinkFocusChanged(Temulatedform &form, int index);

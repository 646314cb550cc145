// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The command links as accessible objects: each link a push button child of
// the white panel, with its caption as name, its note as description and a
// press action, so that screen readers and GUI automation can use them.
#pragma once

class TCmdLinks;
class Temulatedform;

// Tells assistive technology that link index (1-based) of links was enabled or disabled.
void cmdlinkEnabledChanged(const TCmdLinks &links, int index);
// Tells assistive technology that link index (1-based) of links, on the white
// panel of form, has the keyboard focus.
void cmdlinkFocusChanged(Temulatedform &form, TCmdLinks &links, int index);

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The Windows message box's button set for each TMsgDlgButtons value.
#include "system/win32/msgboxbuttons.h"

#include <gtest/gtest.h>

namespace {

using namespace tdplatform;
using B = TMsgDlgBtn;

// The rows also fix which button wins when a set has no match. OK with Yes gives the plain OK box,
// Abort with Cancel gives OK and Cancel, and Abort with Retry brings in Ignore as well. A change
// to the order in which the function tests the buttons shows up in these mixed rows first.
TEST(MessageBoxButtonStyle, Table)
{
    // The style is compared whole. Help is ORed onto the button set, so a row without mbHelp fails
    // if the help flag slips in, even when its button set is right.
    const struct {
        const char *name;
        TMsgDlgButtons buttons;
        std::uint32_t style;
    } cases[] = {
        // Exact sets.
        { "OK", { B::mbOK }, MessageBoxOk },
        { "OK Cancel", { B::mbOK, B::mbCancel }, MessageBoxOkCancel },
        { "Abort Retry Ignore", { B::mbAbort, B::mbRetry, B::mbIgnore }, MessageBoxAbortRetryIgnore },
        { "Yes No Cancel", { B::mbYes, B::mbNo, B::mbCancel }, MessageBoxYesNoCancel },
        { "Yes No", { B::mbYes, B::mbNo }, MessageBoxYesNo },
        { "Retry Cancel", { B::mbRetry, B::mbCancel }, MessageBoxRetryCancel },
        { "Help is a flag", { B::mbOK, B::mbCancel, B::mbHelp }, MessageBoxOkCancel | MessageBoxHelp },
        // Nearest sets.
        { "Help alone gets OK to close the box", { B::mbHelp }, MessageBoxOk | MessageBoxHelp },
        { "nothing", {}, MessageBoxOk },
        { "Yes alone", { B::mbYes }, MessageBoxYesNo },
        { "No alone", { B::mbNo }, MessageBoxYesNo },
        { "Cancel alone", { B::mbCancel }, MessageBoxOkCancel },
        { "Retry alone", { B::mbRetry }, MessageBoxRetryCancel },
        { "Abort alone", { B::mbAbort }, MessageBoxAbortRetryIgnore },
        { "Ignore alone", { B::mbIgnore }, MessageBoxAbortRetryIgnore },
        { "Yes No All", { B::mbYes, B::mbNo, B::mbAll }, MessageBoxYesNo },
        { "Yes No Yes-to-all No-to-all Cancel", { B::mbYes, B::mbNo, B::mbYesToAll, B::mbNoToAll, B::mbCancel },
            MessageBoxYesNoCancel },
        { "All alone", { B::mbAll }, MessageBoxOk },
        { "OK Yes", { B::mbOK, B::mbYes }, MessageBoxOk },
        { "Abort Cancel", { B::mbAbort, B::mbCancel }, MessageBoxOkCancel },
        { "Abort Retry", { B::mbAbort, B::mbRetry }, MessageBoxAbortRetryIgnore },
        { "OK Retry Cancel", { B::mbOK, B::mbRetry, B::mbCancel }, MessageBoxOkCancel },
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the trace then names the row that
    // failed.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MessageBoxButtonStyle(c.buttons), c.style);
    }
}

} // namespace

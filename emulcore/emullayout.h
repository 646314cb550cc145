// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Layout arithmetic of the emulated task dialog: the button table, window
// widths, the push-button row, the lower area and the window position. Pure
// functions over numbers and texts; the form measures and applies.
#pragma once

#include "VennabyTaskDialog/taskdialogdecs.h"
#include "decs/emulbuttons.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace emulcore {

// --- Window frame. ---
// Sizes of the dialog are given as outer sizes, frame included, while the
// toolkit sizes a window by its client area and the window manager adds a
// frame it reports only after showing. The dialog therefore assumes one fixed
// nominal frame everywhere, that of a classic dialog box: a 3-pixel border on
// every side and a 25-pixel caption bar. Client = outer - (6, 31); the
// client's top-left lies at the outer top-left + (3, 28). With it the white
// panel ends about 10 pixels below the text, and a progress bar under the
// text stays inside the white panel.
inline constexpr int NominalFrameBorder = 3;
inline constexpr int NominalCaptionHeight = 25;
inline constexpr int NominalFrameWidth = 2 * NominalFrameBorder; // 6
inline constexpr int NominalFrameHeight = NominalCaptionHeight + 2 * NominalFrameBorder; // 31
inline constexpr int NominalClientLeft = NominalFrameBorder; // 3
inline constexpr int NominalClientTop = NominalCaptionHeight + NominalFrameBorder; // 28

// --- Window sizes (outer). ---
inline constexpr int NarrowWindowWidth = 380;
inline constexpr int WideWindowWidth = 530;
inline constexpr int CreatedWindowHeight = 230;
// Main texts longer than this together ask for the wide window.
inline constexpr std::size_t LongTextLength = 1000;

// --- Button table. ---
inline constexpr int MaxButtons = 50;
inline constexpr int MaxRadios = 50;
// The button row keeps room for every common button, whatever the custom buttons.
static_assert(MsgDlgBtnCount <= MaxButtons);
// The number the Cancel button answers; closing the window answers it too.
inline constexpr std::int32_t CancelButtonNumber = CommonButtonIds[static_cast<std::size_t>(TMsgDlgBtn::mbCancel)];

// --- Push-button row (in the lower panel). ---
inline constexpr int ButtonTop = 11;
inline constexpr int ButtonGap = 12; // between buttons and to the right edge
inline constexpr int ButtonMinCaption = 54; // captions narrower than this get the minimum width
inline constexpr int ButtonMinWidth = 68;
inline constexpr int ButtonCaptionPadding = 14;
inline constexpr int DefaultButtonWidth = 75; // the toolkit's default push button
inline constexpr int DefaultButtonHeight = 25;
// A narrow window widens when the row (gaps included) would exceed this.
inline constexpr int NarrowRowLimit = 290;

// --- Main texts (in the white panel). ---
inline constexpr int TextLeftWithIcon = 57;
inline constexpr int TextLeftWithoutIcon = 7;
inline constexpr int TextRightMargin = 7;
inline constexpr int TextTop = 14; // the icon's top (11) + 3, where the text box starts
inline constexpr int TextHeightCut = 10; // the text box ends this far above the text bottom
inline constexpr int WindowHeightOverText = 122; // outer height over the text bottom, lower area of 78 included
inline constexpr int ContentGap = 22; // from the text bottom to the next element

// --- Progress bar. ---
inline constexpr int ProgressLeftWithIcon = 60;
inline constexpr int ProgressLeftWithoutIcon = 10;
inline constexpr int ProgressRightMargin = 12;
inline constexpr int ProgressWindowGrowth = 25;
inline constexpr int ProgressAdvance = 28;
inline constexpr int ProgressInterval = 200; // ms between progress polls

// --- Radio buttons. ---
inline constexpr int RadioLeftWithIcon = 72;
inline constexpr int RadioLeftWithoutIcon = 22;
inline constexpr int RadioWidth = 300;
inline constexpr int RadioDefaultHeight = 17;
inline constexpr int RadioPitch = 24;
inline constexpr int RadioBlockMargin = 10;
inline constexpr int RadioGrowthWithProgress = 14;

// --- Lower area (in the grey panel). ---
inline constexpr int LowerAreaHeight = 78;
inline constexpr int FooterRowHeight = 34; // the footer row below the separator
inline constexpr int ButtonRowHeight = LowerAreaHeight - FooterRowHeight; // 44
inline constexpr int FooterTop = 53;
inline constexpr int CompactFooterTop = 9;
inline constexpr int FooterIconTop = 53;
inline constexpr int CompactFooterIconTop = 8;
inline constexpr int FooterIconLeft = 9;
inline constexpr int FooterIconSize = 17;
inline constexpr int FooterIconShift = 20; // the footer text moves right of the icon
inline constexpr int FooterRightMargin = 11; // a long footer wraps this far from the right edge
inline constexpr int ExpandCaptionTop = 13;
inline constexpr int VerifyTop = 15;
inline constexpr int VerifyLeftWithExpand = 36;
inline constexpr int VerifyLeftAlone = 12;
inline constexpr int VerifyCaptionPadding = 50; // room for the box and its margins
inline constexpr int VerifyRowGap = 5; // between the check box and the leftmost button
inline constexpr int VerifyFocusMargin = 4; // the focus frame around an elided caption
inline constexpr int DefaultCheckBoxWidth = 97;
inline constexpr int DefaultCheckBoxHeight = 17;
// Each further row of push buttons lies this far below the one above, and the
// lower area grows by as much: the 8 pixels under the first row repeat.
inline constexpr int ButtonRowPitch = ButtonRowHeight - ButtonTop; // 33
// Beside the push buttons, the expand caption keeps at least this much of its
// width before the row widens the window or breaks.
inline constexpr int ReservedCaptionWidth = 150;
// The check box is narrowed to end before the row instead, its caption elided
// to the room left; only a row that would leave it narrower than its box and a
// few words of caption widens the window or breaks.
inline constexpr int ReadableVerifyWidth = VerifyCaptionPadding + 30;

// --- Icons. ---
inline constexpr int MainIconLeft = 12;
inline constexpr int MainIconTop = 11;
inline constexpr int MainIconBox = 36; // the picture
inline constexpr int MainIconDrawn = 31; // the icon inside it
inline constexpr int ExpandIconBox = 24;

// --- Command links. ---
// The designed top of the command-link column; the layout moves it below the content.
inline constexpr int DesignedLinkTop = 90;

// --- Timers and expansion. ---
// Pixels the window grows on expanding until the extra text has been measured.
inline constexpr int InitialExpandDelta = 24;

// True when nothing is left of text after the codes 0 to 32 are removed from both ends.
bool isblank(std::string_view text);
// text without the codes 0 to 32 at both ends.
std::string trimmed(std::string_view text);

// A push button counts as a cancel: CancelButtonNumber, or "Cancel" (case-sensitive) anywhere in its caption.
bool isCancelLike(std::int32_t id, std::string_view caption);

// The caption stored in a button record, up to its NUL.
std::string_view captionOf(const TEmulDialog_Button &button);

// Builds the dialog's button table from the common and custom buttons. Sets
// commonButtons to [mbOK] when the dialog has no buttons at all. Never more
// than MaxButtons entries: in button-row mode the custom buttons added last
// give way to the common ones; in command-link mode the custom buttons beyond
// the cap are skipped. The common buttons take their captions from
// captions, indexed by TMsgDlgBtn (a translated program passes its own).
TEmulDialog_Buttons buildButtonTable(bool commandLinks, TMsgDlgButtons &commonButtons,
    const TEmulDialog_Buttons &custombuttons, std::int32_t customcount,
    std::span<const std::string_view, MsgDlgBtnCount> captions = CommonButtonCaptions);

// The window width before the push buttons are measured.
int initialWindowWidth(std::size_t mainTextLength, bool commandLinks, int buttoncount, bool hasVerification);

// The room a push button takes in the row for its measured caption width.
int rowButtonWidth(int captionWidth);
// True when a row of these widths (each from rowButtonWidth, 0 when unmeasured) needs the wide window.
bool rowNeedsWideWindow(const std::vector<int> &widths);
// Lefts of the push buttons, entry 1 rightmost, for their widths and the client width.
std::vector<int> buttonRowLefts(int clientWidth, const std::vector<int> &widths);

// A push button's place in the lower panel.
struct ButtonPlace {
    int left = 0;
    int top = ButtonTop;
    int width = 0;
    friend bool operator==(const ButtonPlace &, const ButtonPlace &) = default;
};
// The push buttons arranged to fit the window.
struct ButtonRows {
    int clientWidth = 0; // never less than the width given
    int rowCount = 1;
    std::vector<ButtonPlace> places; // entry 1 first
};
// Arranges push buttons of these widths (from rowButtonWidth, entry 1 first)
// right-aligned in a window of clientWidth, keeping the first reserved pixels
// of the first row free for the expand control or the check box (0 when
// neither is there). A row that fits, no button left of reserved, stays
// exactly as buttonRowLefts places it, however close it comes to the left
// edge. A window wider than maxClientWidth narrows to it; otherwise it
// widens up to it to hold one row, and a row that widened it keeps at least
// ButtonGap free at the left, as at the right. Beyond that the buttons break
// into rows of even length, each right-aligned, the rows below the first
// reaching as far left as the gap at the right; entry 1 is rightmost in the
// last row, so that the buttons read from the top left to the bottom right
// in the order of one row. A button wider than the first row's room is
// narrowed to it.
ButtonRows arrangeButtonRows(int clientWidth, int maxClientWidth, int reserved, const std::vector<int> &widths);

// The room at the left of the push-button row that a check box at left with
// a caption captionWidth wide keeps: its whole width (the caption and the
// box) up to ReadableVerifyWidth, and the gap before the row.
int verifyRowReserve(int left, int captionWidth);

// Whether radio button index (1-based) with number id starts checked.
bool radioStartsChecked(int index, std::int32_t id, std::int32_t defaultRadioButton);

// The lower area's arrangement.
struct LowerArea {
    int panel2height = LowerAreaHeight;
    bool bevelVisible = true;
    int footerTop = FooterTop;
    int footericontop = FooterIconTop;
    int heightChange = 0; // added to the outer window height
    int bevelTop = ButtonRowHeight;
};
// compact: command-link mode without extra text and without a verification box.
LowerArea lowerArea(bool hasFooter, bool compact);
// The same with buttonRows rows of push buttons and a footer footerGrowth
// pixels taller than one line: the separator and the footer move down by the
// extra rows, and the lower area and the window grow by both.
LowerArea lowerArea(bool hasFooter, bool compact, int buttonRows, int footerGrowth);

// Top-left of a window of size width x height centred on the rectangle.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};
Point centredOn(int left, int top, int right, int bottom, int width, int height);

// The progress position after the event: clamped to max, then to min.
std::int32_t clampProgress(std::int32_t pos, std::int32_t min, std::int32_t max);

} // namespace emulcore

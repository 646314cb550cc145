// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The task dialog service's interface as Microsoft publishes it: the
// configuration record, its flags, notifications and messages. Written out
// here so that the core builds without any platform header; the records are
// packed to one byte, as the platform packs them.
#pragma once

#include "VennabyTaskDialog/taskdialogdecs.h"

#include <cstdint>
#include <string>

// HRESULTs the bridge deals with.
inline constexpr std::int32_t TD_S_OK = 0;
inline constexpr std::int32_t TD_S_FALSE = 1;
inline constexpr std::int32_t TD_E_FAIL = static_cast<std::int32_t>(0x80004005u);
inline constexpr std::int32_t TD_E_OUTOFMEMORY = static_cast<std::int32_t>(0x8007000Eu);
inline constexpr std::int32_t TD_E_INVALIDARG = static_cast<std::int32_t>(0x80070057u);

// TASKDIALOG_FLAGS
inline constexpr std::int32_t TDF_ENABLE_HYPERLINKS = 0x0001;
inline constexpr std::int32_t TDF_USE_HICON_MAIN = 0x0002;
inline constexpr std::int32_t TDF_USE_HICON_FOOTER = 0x0004;
inline constexpr std::int32_t TDF_ALLOW_DIALOG_CANCELLATION = 0x0008;
inline constexpr std::int32_t TDF_USE_COMMAND_LINKS = 0x0010;
inline constexpr std::int32_t TDF_USE_COMMAND_LINKS_NO_ICON = 0x0020;
inline constexpr std::int32_t TDF_EXPAND_FOOTER_AREA = 0x0040;
inline constexpr std::int32_t TDF_EXPANDED_BY_DEFAULT = 0x0080;
inline constexpr std::int32_t TDF_VERIFICATION_FLAG_CHECKED = 0x0100;
inline constexpr std::int32_t TDF_SHOW_PROGRESS_BAR = 0x0200;
inline constexpr std::int32_t TDF_SHOW_MARQUEE_PROGRESS_BAR = 0x0400;
inline constexpr std::int32_t TDF_CALLBACK_TIMER = 0x0800;
inline constexpr std::int32_t TDF_POSITION_RELATIVE_TO_WINDOW = 0x1000;
inline constexpr std::int32_t TDF_RTL_LAYOUT = 0x2000;
inline constexpr std::int32_t TDF_NO_DEFAULT_RADIO_BUTTON = 0x4000;
inline constexpr std::int32_t TDF_CAN_BE_MINIMIZED = 0x8000;

// TASKDIALOG_NOTIFICATIONS
inline constexpr std::uint32_t TDN_CREATED = 0;
inline constexpr std::uint32_t TDN_NAVIGATED = 1;
inline constexpr std::uint32_t TDN_BUTTON_CLICKED = 2;
inline constexpr std::uint32_t TDN_HYPERLINK_CLICKED = 3;
inline constexpr std::uint32_t TDN_TIMER = 4;
inline constexpr std::uint32_t TDN_DESTROYED = 5;
inline constexpr std::uint32_t TDN_RADIO_BUTTON_CLICKED = 6;
inline constexpr std::uint32_t TDN_DIALOG_CONSTRUCTED = 7;
inline constexpr std::uint32_t TDN_VERIFICATION_CLICKED = 8;
inline constexpr std::uint32_t TDN_HELP = 9;
inline constexpr std::uint32_t TDN_EXPANDO_BUTTON_CLICKED = 10;

// TASKDIALOG_MESSAGES (WM_USER + n)
inline constexpr std::uint32_t TDM_NAVIGATE_PAGE = 1125;
inline constexpr std::uint32_t TDM_CLICK_BUTTON = 1126;
inline constexpr std::uint32_t TDM_SET_MARQUEE_PROGRESS_BAR = 1127;
inline constexpr std::uint32_t TDM_SET_PROGRESS_BAR_STATE = 1128;
inline constexpr std::uint32_t TDM_SET_PROGRESS_BAR_RANGE = 1129;
inline constexpr std::uint32_t TDM_SET_PROGRESS_BAR_POS = 1130;
inline constexpr std::uint32_t TDM_SET_PROGRESS_BAR_MARQUEE = 1131;
inline constexpr std::uint32_t TDM_SET_ELEMENT_TEXT = 1132;
inline constexpr std::uint32_t TDM_CLICK_RADIO_BUTTON = 1134;
inline constexpr std::uint32_t TDM_ENABLE_BUTTON = 1135;
inline constexpr std::uint32_t TDM_ENABLE_RADIO_BUTTON = 1136;
inline constexpr std::uint32_t TDM_CLICK_VERIFICATION = 1137;
inline constexpr std::uint32_t TDM_UPDATE_ELEMENT_TEXT = 1138;
inline constexpr std::uint32_t TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE = 1139;
inline constexpr std::uint32_t TDM_UPDATE_ICON = 1140;

// TASKDIALOG_ELEMENTS
inline constexpr std::uintptr_t TDE_CONTENT = 0;
inline constexpr std::uintptr_t TDE_EXPANDED_INFORMATION = 1;
inline constexpr std::uintptr_t TDE_FOOTER = 2;
inline constexpr std::uintptr_t TDE_MAIN_INSTRUCTION = 3;

// Progress bar states
inline constexpr std::uintptr_t PBST_NORMAL = 1;
inline constexpr std::uintptr_t PBST_ERROR = 2;
inline constexpr std::uintptr_t PBST_PAUSED = 3;

// TASKDIALOGCONFIG. The two icon fields are unions of an icon handle and a
// resource name; the component only ever passes integer resource identifiers.
#pragma pack(push, 1)
struct TTASKDIALOGCONFIG {
    std::uint32_t cbSize = 0;
    TWindowHandle hwndParent = 0;
    std::uintptr_t hInstance = 0;
    std::int32_t dwFlags = 0;
    std::int32_t dwCommonButtons = 0;
    const char16_t *pszWindowTitle = nullptr;
    const char16_t *pszMainIcon = nullptr;
    const char16_t *pszMainInstruction = nullptr;
    const char16_t *pszContent = nullptr;
    std::uint32_t cButtons = 0;
    const TTASKDIALOG_BUTTON *pButtons = nullptr;
    std::int32_t nDefaultButton = 0;
    std::uint32_t cRadioButtons = 0;
    const TTASKDIALOG_BUTTON *pRadioButtons = nullptr;
    std::int32_t nDefaultRadioButton = 0;
    const char16_t *pszVerificationText = nullptr;
    const char16_t *pszExpandedInformation = nullptr;
    const char16_t *pszExpandedControlText = nullptr;
    const char16_t *pszCollapsedControlText = nullptr;
    const char16_t *pszFooterIcon = nullptr;
    const char16_t *pszFooter = nullptr;
    TTaskDialogCallback pfCallback = nullptr;
    std::intptr_t lpCallbackData = 0;
    std::uint32_t cxWidth = 0;
};
#pragma pack(pop)

static_assert(sizeof(void *) == 4 || sizeof(void *) == 8, "the service exists for 32- and 64-bit programs only");
static_assert(sizeof(TTASKDIALOGCONFIG) == (sizeof(void *) == 4 ? 96 : 160), "TASKDIALOGCONFIG as published");
static_assert(sizeof(TTASKDIALOG_BUTTON) == (sizeof(void *) == 4 ? 8 : 12), "TASKDIALOG_BUTTON as published");

// Texts handed to the service: 1024 characters (60 for the expand-control
// labels) and the terminating zero.
inline constexpr std::size_t TextBufferUnits = 1025;
inline constexpr std::size_t ShortBufferUnits = 61;

// MAKEINTRESOURCEW: an integer identifier where the record wants a resource name.
inline const char16_t *IntResource(std::int32_t id)
{
    return reinterpret_cast<const char16_t *>(static_cast<std::uintptr_t>(static_cast<std::uint16_t>(id)));
}

// The record's flags for a set of options.
std::int32_t TaskDialogFlags(TOptions options);

// The service's value of a progress state.
std::uintptr_t ProgressBarState(TTaskDialogProgressState state);

// Names a failure code: "E_FAIL, 0x80004005".
void HResultText(std::int32_t Code, std::string &Text);

// The message of the silent exception raised when the service fails.
std::string NativeFailureMessage(std::int32_t Code);

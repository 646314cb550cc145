// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

/// \file
/// Types shared by the task dialog component, its native bridge and the
/// emulated dialog: option and button sets, button records, the common-button
/// tables. Standard library only.
#pragma once

#include "VennabyTaskDialog/core_export.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

/// The calling convention of the task dialog service's callback.
#if defined(_WIN32) && !defined(_WIN64)
#define TD_STDCALL __stdcall
#else
#define TD_STDCALL
#endif

/// Marks a text of the component's own for the translation tools, which
/// collect it under context. The text stays the English one here; it is
/// translated where it is shown (tdplatform::Platform::translate).
#define TD_TRANSLATE_NOOP(context, text) text
/// The context of the texts of the component and its platform.
inline constexpr const char *TranslationContext = "TTaskDialog";

/// A window of the platform (HWND on Windows, an opaque id elsewhere). 0 is none.
using TWindowHandle = std::uintptr_t;

/// Root of the class tree, so that event senders can be checked with dynamic_cast.
class TD_CORE_EXPORT TObject {
public:
    virtual ~TObject() = default;
};

/// A small bit set over an enum whose ordinals are the bit numbers.
template <class E, class Bits> class TSet {
public:
    /// The empty set.
    constexpr TSet() = default;
    /// The set of the members given.
    constexpr TSet(std::initializer_list<E> members)
    {
        for (E m : members)
            bits_ |= bit(m);
    }
    /// The set whose bits are raw.
    static constexpr TSet fromBits(Bits raw)
    {
        TSet s;
        s.bits_ = raw;
        return s;
    }
    /// The set as bits: bit n stands for the member of ordinal n.
    constexpr Bits bits() const { return bits_; }
    /// Whether m is in the set.
    constexpr bool contains(E m) const { return (bits_ & bit(m)) != 0; }
    /// Whether the set has no member.
    constexpr bool empty() const { return bits_ == 0; }
    /// Adds m to the set.
    constexpr void include(E m) { bits_ = static_cast<Bits>(bits_ | bit(m)); }
    /// Removes m from the set.
    constexpr void exclude(E m) { bits_ = static_cast<Bits>(bits_ & ~bit(m)); }
    /// Adds m to the set.
    constexpr TSet &operator+=(E m)
    {
        include(m);
        return *this;
    }
    /// Removes m from the set.
    constexpr TSet &operator-=(E m)
    {
        exclude(m);
        return *this;
    }
    /// Whether both sets have the same members.
    friend constexpr bool operator==(TSet a, TSet b) { return a.bits_ == b.bits_; }

private:
    static constexpr Bits bit(E m) { return static_cast<Bits>(Bits { 1 } << static_cast<unsigned>(m)); }
    Bits bits_ = 0;
};

/// The options of a dialog.
enum class TOption : std::uint8_t {
    doCommandLinks, ///< Custom buttons show as command links.
    doProgressBar, ///< A progress bar, and the progress event at every tick.
    doHyperlinks, ///< Links in the content, the extra text and the footer can be clicked.
    doPositionRelativeToWindow, ///< The dialog is centred on its owner window.
    doCanBeMinimized, ///< The dialog can be minimised.
    doAllowEscape, ///< Escape, Alt+F4 and the close box close the dialog even without Cancel.
    doOpenExpanded, ///< The expanded text shows from the start.
    /// An indeterminate progress bar that moves without a range; the progress
    /// event is raised as with doProgressBar.
    doMarqueeProgressBar,
};
/// A set of options.
using TOptions = TSet<TOption, std::uint8_t>;
/// The number of options.
inline constexpr int OptionCount = 8;
static_assert(OptionCount == static_cast<int>(TOption::doMarqueeProgressBar) + 1, "one count for every option");
static_assert(OptionCount <= 8, "TOptions is stored in 8 bits");

/// The common buttons.
enum class TMsgDlgBtn : std::uint8_t {
    mbYes, ///< Yes (6).
    mbNo, ///< No (7).
    mbOK, ///< OK (1).
    mbCancel, ///< Cancel (2).
    mbAbort, ///< Abort (3).
    mbRetry, ///< Retry (4).
    mbIgnore, ///< Ignore (5).
    mbAll, ///< All (8).
    mbNoToAll, ///< No to all (9).
    mbYesToAll, ///< Yes to all (10).
    mbHelp, ///< Help (10).
};
/// A set of common buttons.
using TMsgDlgButtons = TSet<TMsgDlgBtn, std::uint16_t>;
/// The number of common buttons.
inline constexpr int MsgDlgBtnCount = 11;
static_assert(MsgDlgBtnCount == static_cast<int>(TMsgDlgBtn::mbHelp) + 1, "one count for every button");
static_assert(MsgDlgBtnCount <= 16, "TMsgDlgButtons is stored in 16 bits");

/// The classic message dialog's kinds, in the platform's order.
enum class TMsgDlgType : std::uint8_t {
    mtWarning, ///< A warning.
    mtError, ///< An error.
    mtInformation, ///< An information.
    mtConfirmation, ///< A question.
    mtCustom, ///< No icon of the platform's.
};

/// The state the progress bar shows.
enum class TTaskDialogProgressState : std::uint8_t {
    psNormal, ///< Progress as usual.
    psErrors, ///< Progress with errors.
    psPaused, ///< Progress paused.
};

/// The texts that SetElementText changes while the dialog is shown.
enum class TTaskDialogElement : std::uint8_t {
    Instruction, ///< The main instruction.
    Content, ///< The content.
    Expandedtext, ///< The expanded text.
    Footer, ///< The footer.
};

/// The progress event: Sender, position by reference, state by reference.
using TUserCallback = std::function<void(TObject *Sender, std::int32_t &Pos, TTaskDialogProgressState &State)>;

/// The service's TASKDIALOG_BUTTON: the platform packs task dialog records to one byte.
#pragma pack(push, 1)
struct TTASKDIALOG_BUTTON {
    std::int32_t nButtonID; ///< The number the button ends the dialog with.
    const char16_t *pszButtonText; ///< The caption, UTF-16 and ending in 0.
};
#pragma pack(pop)
static_assert(sizeof(TTASKDIALOG_BUTTON) == 4 + sizeof(void *), "TASKDIALOG_BUTTON is packed");
/// A list of button records.
using TTASKDIALOG_BUTTONS = std::vector<TTASKDIALOG_BUTTON>;

///@{
/// Custom buttons are numbered from 100 and radio buttons from 200, in the order added.
inline constexpr std::int32_t FirstCustomButton = 100;
inline constexpr std::int32_t FirstRadioButton = 200;
///@}

/// The numbers the common buttons end a dialog with, so that a host compares
/// a result with a name: Execute() == ResultYes.
///@{
inline constexpr std::int32_t ResultOK = 1;
inline constexpr std::int32_t ResultCancel = 2;
inline constexpr std::int32_t ResultAbort = 3;
inline constexpr std::int32_t ResultRetry = 4;
inline constexpr std::int32_t ResultIgnore = 5;
inline constexpr std::int32_t ResultYes = 6;
inline constexpr std::int32_t ResultNo = 7;
inline constexpr std::int32_t ResultAll = 8;
inline constexpr std::int32_t ResultNoToAll = 9;
inline constexpr std::int32_t ResultYesToAll = 10;
///@}
/// Help shares its number with Yes to all.
inline constexpr std::int32_t ResultHelp = 10;

///@{
/// Number and caption of each common button, indexed by TMsgDlgBtn. A
/// translated program shows Qt's own texts of the standard buttons instead,
/// as its message boxes do; Qt has none for "All", whose caption is the
/// component's to translate.
inline constexpr std::array<std::int32_t, MsgDlgBtnCount> CommonButtonIds = { ResultYes, ResultNo, ResultOK,
    ResultCancel, ResultAbort, ResultRetry, ResultIgnore, ResultAll, ResultNoToAll, ResultYesToAll, ResultHelp };
inline constexpr std::array<std::string_view, MsgDlgBtnCount> CommonButtonCaptions = {
    "&Yes",
    "&No",
    "&OK",
    "&Cancel",
    "Stop",
    "&Retry",
    "&Ignore",
    TD_TRANSLATE_NOOP("TTaskDialog", "&All"),
    "N&o to all",
    "&All Yes",
    "&Help",
};
///@}
static_assert(CommonButtonIds.size() == static_cast<std::size_t>(TMsgDlgBtn::mbHelp) + 1);
static_assert(CommonButtonCaptions.size() == CommonButtonIds.size());

///@{
/// Standard icon numbers.
inline constexpr std::int32_t IconNone = 0;
inline constexpr std::int32_t IconApplication = 32512;
inline constexpr std::int32_t IconError = 32513;
inline constexpr std::int32_t IconQuestion = 32514;
inline constexpr std::int32_t IconWarning = 32515;
inline constexpr std::int32_t IconInformation = 32516;
inline constexpr std::int32_t IconWinLogo = 32517;
inline constexpr std::int32_t IconShield = 32518;
///@}

/// OSVERSIONINFOA as GetVersionExA fills it.
struct TOSVersionInfoA {
    std::uint32_t dwOSVersionInfoSize = 0; ///< The size of the record, set by the caller.
    std::uint32_t dwMajorVersion = 0; ///< The system's major version.
    std::uint32_t dwMinorVersion = 0; ///< The system's minor version.
    std::uint32_t dwBuildNumber = 0; ///< The system's build number.
    std::uint32_t dwPlatformId = 0; ///< The platform's number.
    char szCSDVersion[128] = {}; ///< The service pack, as text.
};
static_assert(sizeof(TOSVersionInfoA) == 148);

/// The callback handed to the task dialog service (PFTASKDIALOGCALLBACK).
using TTaskDialogCallback = std::int32_t(TD_STDCALL *)(
    TWindowHandle hwnd, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam, std::intptr_t refData);

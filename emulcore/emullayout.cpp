// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "emullayout.h"
#include "decs/emulbuttons.h"

#include <algorithm>
#include <cstring>

namespace emulcore {

namespace {

    bool isTrimmed(char c)
    {
        return static_cast<unsigned char>(c) <= 32;
    }

    TEmulDialog_Button makeButton(std::int32_t id, std::string_view caption)
    {
        TEmulDialog_Button b;
        b.id = id;
        const std::size_t n = std::min(caption.size(), EmulCaptionBytes - 1);
        std::memcpy(b.caption, caption.data(), n);
        b.caption[n] = '\0';
        return b;
    }

    std::string withoutAmpersands(std::string_view caption)
    {
        std::string s;
        for (char c : caption)
            if (c != '&')
                s += c;
        return s;
    }

} // namespace

bool isblank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), isTrimmed);
}

std::string trimmed(std::string_view text)
{
    std::size_t from = 0;
    std::size_t to = text.size();
    while (from < to && isTrimmed(text[from]))
        ++from;
    while (to > from && isTrimmed(text[to - 1]))
        --to;
    return std::string(text.substr(from, to - from));
}

bool isCancelLike(std::int32_t id, std::string_view caption)
{
    return id == CancelButtonNumber || caption.find("Cancel") != std::string_view::npos;
}

std::string_view captionOf(const TEmulDialog_Button &button)
{
    return std::string_view(button.caption, strnlen(button.caption, EmulCaptionBytes));
}

TEmulDialog_Buttons buildButtonTable(bool commandLinks, TMsgDlgButtons &commonButtons,
    const TEmulDialog_Buttons &custombuttons, std::int32_t customcount,
    std::span<const std::string_view, MsgDlgBtnCount> captions)
{
    const int customs = std::clamp<std::int64_t>(customcount, 0, static_cast<std::int64_t>(custombuttons.size()));
    if (customs == 0 && commonButtons.empty())
        commonButtons = TMsgDlgButtons { TMsgDlgBtn::mbOK };

    int commons = 0;
    for (int n = 0; n < MsgDlgBtnCount; ++n)
        commons += commonButtons.contains(static_cast<TMsgDlgBtn>(n)) ? 1 : 0;

    TEmulDialog_Buttons buttons;
    auto addCommon = [&](int n) {
        if (!commonButtons.contains(static_cast<TMsgDlgBtn>(n)))
            return;
        const std::string_view caption = captions[static_cast<std::size_t>(n)];
        const std::int32_t id = CommonButtonIds[static_cast<std::size_t>(n)];
        buttons.push_back(commandLinks ? makeButton(id, withoutAmpersands(caption)) : makeButton(id, caption));
    };

    if (commandLinks) {
        for (int n = 0; n < MsgDlgBtnCount; ++n)
            addCommon(n);
        for (int i = 0; i < customs && static_cast<int>(buttons.size()) < MaxButtons; ++i)
            buttons.push_back(custombuttons[static_cast<std::size_t>(i)]);
    } else {
        // The row keeps room for every common button: the custom buttons
        // added last give way.
        const int kept = std::min(customs, MaxButtons - commons);
        for (int i = kept - 1; i >= 0; --i)
            buttons.push_back(custombuttons[static_cast<std::size_t>(i)]);
        for (int n = MsgDlgBtnCount - 1; n >= 0; --n)
            addCommon(n);
    }
    return buttons;
}

int initialWindowWidth(std::size_t mainTextLength, bool commandLinks, int buttoncount, bool hasVerification)
{
    if (mainTextLength > LongTextLength)
        return WideWindowWidth;
    if (!commandLinks && buttoncount > 3)
        return WideWindowWidth;
    if (!commandLinks && hasVerification && buttoncount > 1)
        return WideWindowWidth;
    return NarrowWindowWidth;
}

int rowButtonWidth(int captionWidth)
{
    return captionWidth < ButtonMinCaption ? ButtonMinWidth : captionWidth + ButtonCaptionPadding;
}

bool rowNeedsWideWindow(const std::vector<int> &widths)
{
    std::int64_t total = static_cast<std::int64_t>(widths.size()) * ButtonGap;
    for (int w : widths)
        total += w;
    return total > NarrowRowLimit;
}

std::vector<int> buttonRowLefts(int clientWidth, const std::vector<int> &widths)
{
    std::vector<int> lefts;
    int row = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        row += widths[i];
        lefts.push_back(clientWidth - (static_cast<int>(i + 1) * ButtonGap + row));
    }
    return lefts;
}

namespace {

    // Breaks the buttons (entry 1 first) into rows from the last row on
    // screen up: each lower row takes as many as fit in room, gaps included,
    // until the rest fits in the first row's room (and in room), and always
    // leaves at least one for the first row. Filling the lower rows to the
    // full leaves the least for the first row, so no arrangement with
    // these rooms needs fewer rows. Returns each entry's row in that order.
    std::vector<int> breakRows(const std::vector<int> &widths, std::int64_t room, std::int64_t firstRoom, int &rowCount)
    {
        std::vector<std::int64_t> rest(widths.size() + 1, 0);
        for (std::size_t i = widths.size(); i-- > 0;)
            rest[i] = rest[i + 1] + widths[i] + ButtonGap;
        std::vector<int> rows(widths.size(), 0);
        int row = 0;
        std::size_t i = 0;
        while (i < widths.size()) {
            if (rest[i] <= std::min(room, firstRoom)) {
                for (; i < widths.size(); ++i)
                    rows[i] = row;
            } else {
                std::int64_t used = 0;
                const std::size_t start = i;
                while (i + 1 < widths.size() && (i == start || used + widths[i] + ButtonGap <= room)) {
                    used += widths[i] + ButtonGap;
                    rows[i++] = row;
                }
            }
            ++row;
        }
        rowCount = row;
        return rows;
    }

} // namespace

ButtonRows arrangeButtonRows(int clientWidth, int maxClientWidth, int reserved, const std::vector<int> &widths)
{
    std::int64_t total = 0;
    for (int w : widths)
        total += static_cast<std::int64_t>(w) + ButtonGap;
    // A row fits when no button reaches into the reserved part; a row that
    // must widen the window or break keeps at least the gap at the left that
    // it has at the right.
    const int kept = std::max(reserved, ButtonGap);
    const std::int64_t fits = reserved + total;

    ButtonRows out;
    // A window wider than the screen narrows to it; one that the row does
    // not fit widens up to it.
    out.clientWidth = std::min(clientWidth, maxClientWidth);
    if (fits > out.clientWidth)
        out.clientWidth = static_cast<int>(std::min<std::int64_t>(kept + total, maxClientWidth));
    if (fits <= out.clientWidth) {
        const std::vector<int> lefts = buttonRowLefts(out.clientWidth, widths);
        for (std::size_t i = 0; i < widths.size(); ++i)
            out.places.push_back({ lefts[i], ButtonTop, widths[i] });
        return out;
    }

    // Rows it must be: the first beside the reserved part, the others below
    // it with the same gap at the left as at the right. Even when next to
    // nothing is left, a row holds a button of the minimum width.
    const int room = std::max(out.clientWidth - ButtonGap, ButtonMinWidth + ButtonGap);
    const int firstRoom = std::max(out.clientWidth - kept, ButtonMinWidth + ButtonGap);
    std::vector<int> fitted;
    int widest = 0;
    for (int w : widths) {
        fitted.push_back(std::min(w, std::min(room, firstRoom) - ButtonGap));
        widest = std::max(widest, fitted.back() + ButtonGap);
    }
    int rowCount = 0;
    breakRows(fitted, room, firstRoom, rowCount);
    // The narrowest rows that need no more of them: the rows come out of
    // even length rather than full ones below a short first one.
    int low = widest;
    int high = room;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        int count = 0;
        breakRows(fitted, mid, firstRoom, count);
        if (count <= rowCount)
            high = mid;
        else
            low = mid + 1;
    }
    const std::vector<int> rows = breakRows(fitted, low, firstRoom, rowCount);

    out.rowCount = rowCount;
    int right = out.clientWidth;
    for (std::size_t i = 0; i < fitted.size(); ++i) {
        if (i == 0 || rows[i] != rows[i - 1])
            right = out.clientWidth;
        right -= ButtonGap + fitted[i];
        out.places.push_back({ right, ButtonTop + (rowCount - 1 - rows[i]) * ButtonRowPitch, fitted[i] });
    }
    return out;
}

int verifyRowReserve(int left, int captionWidth)
{
    const int box = std::max(captionWidth, 0) + VerifyCaptionPadding;
    return left + std::min(box, ReadableVerifyWidth) + VerifyRowGap;
}

bool radioStartsChecked(int index, std::int32_t id, std::int32_t defaultRadioButton)
{
    if (defaultRadioButton < FirstRadioButton)
        return index == 1;
    return id == defaultRadioButton;
}

LowerArea lowerArea(bool hasFooter, bool compact)
{
    LowerArea a;
    if (hasFooter) {
        if (compact) {
            a.panel2height = FooterRowHeight;
            a.bevelVisible = false;
            a.footerTop = CompactFooterTop;
            a.footericontop = CompactFooterIconTop;
            a.heightChange = -ButtonRowHeight;
        }
    } else {
        a.bevelVisible = false;
        a.panel2height = ButtonRowHeight;
        a.heightChange = -FooterRowHeight;
        if (compact) {
            a.panel2height = 0;
            a.heightChange -= ButtonRowHeight;
        }
    }
    return a;
}

LowerArea lowerArea(bool hasFooter, bool compact, int buttonRows, int footerGrowth)
{
    LowerArea a = lowerArea(hasFooter, compact);
    const int rows = std::max(buttonRows, 1) - 1;
    const int footer = hasFooter ? std::max(footerGrowth, 0) : 0;
    a.bevelTop += rows * ButtonRowPitch;
    a.footerTop += rows * ButtonRowPitch;
    a.footericontop += rows * ButtonRowPitch;
    a.panel2height += rows * ButtonRowPitch + footer;
    a.heightChange += rows * ButtonRowPitch + footer;
    return a;
}

Point centredOn(int left, int top, int right, int bottom, int width, int height)
{
    // Integer division truncates toward zero, as the placement rule asks.
    return { left + (right - left - width) / 2, top + (bottom - top - height) / 2 };
}

std::int32_t clampProgress(std::int32_t pos, std::int32_t min, std::int32_t max)
{
    if (pos > max)
        return max;
    if (pos < min)
        return min;
    return pos;
}

} // namespace emulcore

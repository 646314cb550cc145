// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Fuzzes the emulated dialog's layout arithmetic with any button sets, counts
// and texts, and with measured sizes anywhere a toolkit can report them (0 to
// the largest widget size): the button table never outgrows the row, no size
// turns negative, and no sum overflows (each is checked against 64-bit
// arithmetic, and UndefinedBehaviorSanitizer stops at a signed overflow).
#include "decs/emulbuttons.h"
#include "emulcore/emullayout.h"
#include "reference.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// The largest width or height a widget can have, and so any measured size.
constexpr int LargestSize = (1 << 24) - 1;

void checkButtonTable(FuzzedDataProvider &in)
{
    const bool commandLinks = in.ConsumeBool();
    TMsgDlgButtons common;
    const auto bits = in.ConsumeIntegral<std::uint16_t>();
    for (int n = 0; n < MsgDlgBtnCount; ++n)
        if (bits & (1u << n))
            common.include(static_cast<TMsgDlgBtn>(n));
    const TMsgDlgButtons asked = common;
    TEmulDialog_Buttons customs(in.ConsumeIntegralInRange<std::size_t>(0, 120));
    for (TEmulDialog_Button &b : customs)
        b.id = in.ConsumeIntegral<std::int32_t>();
    // The caption of the first is the rest of a random text, and may fill its record without a NUL.
    if (!customs.empty()) {
        const std::string caption = in.ConsumeRandomLengthString(EmulCaptionBytes);
        std::copy(caption.begin(), caption.end(), customs.front().caption);
    }
    const std::int32_t count
        = in.ConsumeBool() ? static_cast<std::int32_t>(customs.size()) : in.ConsumeIntegral<std::int32_t>();

    const TEmulDialog_Buttons table = emulcore::buildButtonTable(commandLinks, common, customs, count);
    const std::int64_t usable = std::clamp<std::int64_t>(count, 0, static_cast<std::int64_t>(customs.size()));
    FUZZ_CHECK(!table.empty());
    FUZZ_CHECK(table.size() <= static_cast<std::size_t>(emulcore::MaxButtons));
    FUZZ_CHECK(common == (asked.empty() && usable == 0 ? TMsgDlgButtons { TMsgDlgBtn::mbOK } : asked));
    std::size_t commons = 0;
    for (int n = 0; n < MsgDlgBtnCount; ++n) {
        if (!common.contains(static_cast<TMsgDlgBtn>(n)))
            continue;
        ++commons;
        const std::int32_t id = CommonButtonIds[static_cast<std::size_t>(n)];
        // Every common button has its place, in the row and among the links.
        FUZZ_CHECK(std::any_of(table.begin(), table.end(), [id](const TEmulDialog_Button &b) { return b.id == id; }));
    }
    // The custom buttons fill the room the common ones leave.
    FUZZ_CHECK(table.size() == commons + std::min<std::size_t>(usable, emulcore::MaxButtons - commons));
    for (const TEmulDialog_Button &b : table)
        FUZZ_CHECK(emulcore::captionOf(b).size() <= EmulCaptionBytes);
}

void checkRow(FuzzedDataProvider &in)
{
    const auto n = in.ConsumeIntegralInRange<std::size_t>(0, emulcore::MaxButtons);
    std::vector<int> widths;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int caption = in.ConsumeIntegralInRange<int>(0, LargestSize);
        const int w = emulcore::rowButtonWidth(caption);
        FUZZ_CHECK(w >= emulcore::ButtonMinWidth && w >= caption);
        widths.push_back(w);
        total += w + emulcore::ButtonGap;
    }
    FUZZ_CHECK(emulcore::rowNeedsWideWindow(widths) == (total > emulcore::NarrowRowLimit));

    const int client = in.ConsumeIntegralInRange<int>(0, LargestSize);
    const std::vector<int> lefts = emulcore::buttonRowLefts(client, widths);
    FUZZ_CHECK(lefts.size() == widths.size());
    std::int64_t right = client;
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        const std::int64_t left = right - emulcore::ButtonGap - widths[i];
        FUZZ_CHECK(lefts[i] == left);
        right = left;
    }
}

void checkWindow(FuzzedDataProvider &in)
{
    const int width = emulcore::initialWindowWidth(
        in.ConsumeIntegral<std::size_t>(), in.ConsumeBool(), in.ConsumeIntegral<int>(), in.ConsumeBool());
    FUZZ_CHECK(width == emulcore::NarrowWindowWidth || width == emulcore::WideWindowWidth);

    const emulcore::LowerArea area = emulcore::lowerArea(in.ConsumeBool(), in.ConsumeBool());
    FUZZ_CHECK(area.panel2height >= 0 && area.panel2height <= emulcore::LowerAreaHeight);
    FUZZ_CHECK(emulcore::CreatedWindowHeight + area.heightChange > 0);

    // Centring a window of any size on any rectangle of the virtual desktop.
    const int left = in.ConsumeIntegralInRange<int>(-LargestSize, LargestSize);
    const int top = in.ConsumeIntegralInRange<int>(-LargestSize, LargestSize);
    const int right = in.ConsumeIntegralInRange<int>(-LargestSize, LargestSize);
    const int bottom = in.ConsumeIntegralInRange<int>(-LargestSize, LargestSize);
    const int w = in.ConsumeIntegralInRange<int>(0, LargestSize);
    const int h = in.ConsumeIntegralInRange<int>(0, LargestSize);
    const emulcore::Point p = emulcore::centredOn(left, top, right, bottom, w, h);
    FUZZ_CHECK(p.x == left + (static_cast<std::int64_t>(right) - left - w) / 2);
    FUZZ_CHECK(p.y == top + (static_cast<std::int64_t>(bottom) - top - h) / 2);

    const auto pos = in.ConsumeIntegral<std::int32_t>();
    const auto min = in.ConsumeIntegral<std::int32_t>();
    const auto max = in.ConsumeIntegral<std::int32_t>();
    const std::int32_t clamped = emulcore::clampProgress(pos, min, max);
    FUZZ_CHECK(clamped == (pos > max ? max : (pos < min ? min : pos)));
    if (min <= max)
        FUZZ_CHECK(clamped >= min && clamped <= max);

    // One radio button starts checked: the default's, or the first when the default names none.
    const int radios = in.ConsumeIntegralInRange<int>(1, emulcore::MaxRadios);
    const auto defaultRadio = in.ConsumeIntegral<std::int32_t>();
    int checked = 0;
    for (int i = 1; i <= radios; ++i)
        checked += emulcore::radioStartsChecked(i, FirstRadioButton - 1 + i, defaultRadio) ? 1 : 0;
    const bool named = defaultRadio >= FirstRadioButton && defaultRadio < FirstRadioButton + radios;
    FUZZ_CHECK(checked == (named || defaultRadio < FirstRadioButton ? 1 : 0));
}

void checkTexts(FuzzedDataProvider &in)
{
    const std::string text = in.ConsumeRandomLengthString(4096);
    const std::string t = emulcore::trimmed(text);
    FUZZ_CHECK(emulcore::isblank(text) == t.empty());
    FUZZ_CHECK(text.find(t) != std::string::npos);
    FUZZ_CHECK(t.empty() || (static_cast<unsigned char>(t.front()) > 32 && static_cast<unsigned char>(t.back()) > 32));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        checkButtonTable(in);
        break;
    case 1:
        checkRow(in);
        break;
    case 2:
        checkWindow(in);
        break;
    default:
        checkTexts(in);
        break;
    }
    return 0;
}

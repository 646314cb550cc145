// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The heap over many emulated dialogs: whatever a dialog leaves behind
// (pictures cached for it, say) shows as growth over 200 of them.
#include "emulform/support/emulfixture.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstddef>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define TD_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TD_HEAP_FROM_SANITIZER 1
#endif
#endif
#ifdef TD_HEAP_FROM_SANITIZER
// The sanitizer runtime's count of the bytes allocated and not yet freed
// (GCC ships the runtime without this header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The bytes the program holds on the heap. Under AddressSanitizer the
// sanitizer's allocator serves every allocation and the C library's
// statistics see none of it.
std::size_t heapInUse()
{
#ifdef TD_HEAP_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

constexpr int WarmUpDialogs = 10;
constexpr int MeasuredDialogs = 200;
// What 200 dialogs may add: the allocator's own bookkeeping and Qt's caches
// settling, far below one leaked picture per dialog.
constexpr std::size_t GrowthBound = 150 * 1024;

struct MemoryCase {
    const char *name;
    std::function<void(TTaskDialog &)> configure;
};

const MemoryCase memoryCases[] = {
    { "PushButtons",
        [](TTaskDialog &d) {
            d.Icon = IconWarning;
            d.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
            d.AddCustombutton("Save as");
            d.AddRadiobutton("Keep a copy");
            d.AddRadiobutton("Replace it");
            d.Verificationtext = "Do not ask again";
            d.Expandedtext = "The file is on a network drive.";
            d.Footer = "Read <a href=\"http://www.example.org/help\">more</a>";
            d.Footericon = IconInformation;
        } },
    { "CommandLinks",
        [](TTaskDialog &d) {
            d.Icon = IconQuestion;
            d.Options += TOption::doCommandLinks;
            d.AddCustombutton("Save\\nKeep the changes in the document.");
            d.AddCustombutton("Discard\\nClose it without the changes.");
            d.CommonButtons = { TMsgDlgBtn::mbCancel };
        } },
};

void PrintTo(const MemoryCase &c, std::ostream *out)
{
    *out << c.name;
}

class HeapOverDialogs : public EmulFormTest, public ::testing::WithParamInterface<MemoryCase> { };

// Runs one dialog until it is on screen, then closes it as its window's close box does.
void runOnce(const MemoryCase &c, bool &shown)
{
    TTaskDialog d;
    d.Title = "Memory";
    d.Instruction = "Save the changes to the document?";
    d.Content = "The document has been changed since it was last saved.";
    c.configure(d);
    ModalDriver driver;
    driver.step(
        [] {
            Temulatedform *form = runningForm();
            return form && isUp(*form);
        },
        [] { runningForm()->close(); });
    d.Execute();
    shown = shown && driver.done();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_P(HeapOverDialogs, StaysFlat)
{
    bool shown = true;
    for (int i = 0; i < WarmUpDialogs; ++i)
        runOnce(GetParam(), shown);
    const std::size_t before = heapInUse();
    for (int i = 0; i < MeasuredDialogs && shown; ++i)
        runOnce(GetParam(), shown);
    const std::size_t after = heapInUse();
    ASSERT_TRUE(shown) << "a dialog never came up";
    const std::ptrdiff_t growth = static_cast<std::ptrdiff_t>(after) - static_cast<std::ptrdiff_t>(before);
    EXPECT_LT(growth, static_cast<std::ptrdiff_t>(GrowthBound))
        << "the heap grew by " << growth / 1024 << " kB over " << MeasuredDialogs << " dialogs";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, HeapOverDialogs, ::testing::ValuesIn(memoryCases), [](const auto &info) { return info.param.name; });

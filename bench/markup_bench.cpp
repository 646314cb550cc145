// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Scanning speed of the hyperlink markup: 1 MB with 10,000 anchors against
// 2 MB with 20,000 should take about twice as long, and so should the
// unfinished anchors that a careless scanner would turn quadratic; and the
// wrapping of command-link captions, which measures each line, not the rest
// of the caption.
#include "bench/benchtexts.h"
#include "emulcore/cmdlinklayout.h"
#include "emulcore/markup.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace {

constexpr std::size_t MB = 1024 * 1024;

// Range 0 is the size in MB and range 1 the number of anchors. Both double between the two runs,
// so the density of anchors stays the same and the size alone can stand for N.
void BM_ScanAnchors(benchmark::State &state)
{
    const std::string text = tdbench::contentWithAnchors(static_cast<std::size_t>(state.range(0)) * MB, state.range(1));
    std::size_t links = 0;
    for (auto _ : state) {
        const auto runs = emulcore::scanmarkup(text);
        // Reset on each pass, so that the counter shows the links of one scan and not a sum over
        // all iterations.
        links = 0;
        for (const auto &run : runs)
            links += run.kind == emulcore::TMarkupRun::Kind::link;
        benchmark::DoNotOptimize(runs.data());
    }
    state.counters["links"] = static_cast<double>(links);
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
// The fit is held to oN, not deduced: growth worse than linear shows as a larger RMS, and as a 2
// MB time well above twice the 1 MB time.
BENCHMARK(BM_ScanAnchors)
    ->Args({ 1, 10000 })
    ->Args({ 2, 20000 })
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_ScanUnfinishedAnchors(benchmark::State &state)
{
    // Built before the loop, so that making the text is not timed.
    const std::string text = tdbench::unfinishedAnchors(static_cast<std::size_t>(state.range(0)) * MB);
    for (auto _ : state) {
        const auto runs = emulcore::scanmarkup(text);
        benchmark::DoNotOptimize(runs.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ScanUnfinishedAnchors)->Arg(1)->Arg(2)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Takes the same texts as BM_ScanAnchors, so the two times can be compared. The result string is
// made and freed inside the loop, and both are timed.
void BM_StripTags(benchmark::State &state)
{
    const std::string text = tdbench::contentWithAnchors(static_cast<std::size_t>(state.range(0)) * MB, state.range(1));
    for (auto _ : state) {
        const std::string stripped = emulcore::striptags(text);
        benchmark::DoNotOptimize(stripped.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_StripTags)
    ->Args({ 1, 10000 })
    ->Args({ 2, 20000 })
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Captions of words wrapped at the command links' limit, measured byte by
// byte, as a font measures a text, at 7 pixels a byte (about the links' own):
// twice the words, twice the time.
void BM_WrapCaption(benchmark::State &state)
{
    std::string caption;
    while (caption.size() < static_cast<std::size_t>(state.range(0)))
        caption += "word" + std::to_string(caption.size() % 97) + ' ';
    const emulcore::TextWidthFunction width = [](std::string_view text, int) {
        int w = 0;
        for (const char c : text)
            w += c == ' ' ? 4 : 7;
        return w;
    };
    int lines = 0;
    for (auto _ : state) {
        std::string text = caption;
        int widest = 0;
        bool tooWide = false;
        lines
            = emulcore::wraplines(text, width, emulcore::CaptionPointSize, emulcore::CaptionWrapLimit, widest, tooWide);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["lines"] = lines;
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * caption.size()));
}
BENCHMARK(BM_WrapCaption)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity(benchmark::oN);

} // namespace

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The component's text operations through its public API: converting the
// escapes of a text, adding a custom button whose caption is all escapes,
// and adding many radio buttons. Each runs at sizes that double, and the
// fitted growth must stay linear.
#include "VennabyTaskDialog/taskdialog.h"
#include "bench/benchtexts.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr std::int64_t MB = 1024 * 1024;

void BM_ConvertLineBreaks(benchmark::State &state)
{
    const std::string escapes = tdbench::lineBreakEscapes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string text = escapes;
        ConvertLineBreaks(text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ConvertLineBreaks)->Arg(MB)->Arg(2 * MB)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_AddCustombuttonWithEscapes(benchmark::State &state)
{
    const std::string caption = tdbench::lineBreakEscapes(static_cast<std::size_t>(state.range(0)));
    TTaskDialog dialog(nullptr);
    for (auto _ : state) {
        dialog.AddCustombutton(caption);
        dialog.ClearCustomButtons();
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddCustombuttonWithEscapes)
    ->Arg(MB)
    ->Arg(2 * MB)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_AddRadiobuttons(benchmark::State &state)
{
    std::vector<std::string> captions;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        captions.push_back("Choice " + std::to_string(i));
    for (auto _ : state) {
        TTaskDialog dialog(nullptr);
        for (const std::string &caption : captions)
            dialog.AddRadiobutton(caption);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AddRadiobuttons)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Rendering a dialog's content into the text view's document: 1 MB with
// 10,000 anchors against 2 MB with 20,000, inserted alone and then laid out
// at the text view's width; many anchors on one line, and one word without
// a break point, shown by the form itself, through the same hand-over and
// layout as a running dialog; and finding the link runs that the keyboard
// and assistive technology visit, in many links on one line and in one link
// over many lines.
#include "bench/benchtexts.h"
#include "decs/emulatedlink.h"
#include "qt/emulform/emulform.h"
#include "qt/emulform/richtext.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr std::size_t MB = 1024 * 1024;
constexpr int TextViewWidth = 297; // the designed width of the dialog's text view

QTextCharFormat plainFormat()
{
    QFont font(QStringLiteral("Microsoft Sans Serif"));
    font.setPixelSize(11);
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    format.setForeground(QColor(0, 0, 0));
    return format;
}

enum class Layout { no, yes };

void render(benchmark::State &state, Layout layout)
{
    const std::string text = tdbench::contentWithAnchors(static_cast<std::size_t>(state.range(0)) * MB, state.range(1));
    const QTextCharFormat plain = plainFormat();
    std::size_t links = 0;
    for (auto _ : state) {
        QTextDocument document;
        document.setUndoRedoEnabled(false);
        document.setTextWidth(TextViewWidth);
        QTextCursor cursor(&document);
        links = 0;
        richtext::insertmarkup(cursor, text, richtext::TMarkupMode::anchors, plain, QColor(60, 110, 210),
            [&links](std::string_view, int) { ++links; });
        if (layout == Layout::yes)
            benchmark::DoNotOptimize(document.size());
    }
    state.counters["links"] = static_cast<double>(links);
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_RenderAnchors(benchmark::State &state)
{
    render(state, Layout::no);
}
BENCHMARK(BM_RenderAnchors)
    ->Args({ 1, 10000 })
    ->Args({ 2, 20000 })
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_RenderAndLayOutAnchors(benchmark::State &state)
{
    render(state, Layout::yes);
}
BENCHMARK(BM_RenderAndLayOutAnchors)
    ->Args({ 1, 10000 })
    ->Args({ 2, 20000 })
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The form lays out its window, fills the text view and measures where the
// text ends, as Execute has it do. The dialog has already been answered, so
// the run ends before the window is shown.
void BM_FormShowsAnchorsOnOneLine(benchmark::State &state)
{
    TEmulatedHandOver fields;
    fields.Instruction = "Open one of the pages";
    fields.Content = tdbench::anchorsOnOneLine(static_cast<std::size_t>(state.range(0)));
    fields.Options = { TOption::doHyperlinks };
    for (auto _ : state) {
        Temulatedform form;
        form.handOver(fields);
        form.done(1);
        benchmark::DoNotOptimize(form.rundialog());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fields.Content.size()));
}
BENCHMARK(BM_FormShowsAnchorsOnOneLine)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// One word of the given size in KB, as long as the form lays it out: every
// line of it ends where it meets the edge of the text.
void BM_FormShowsOneLongWord(benchmark::State &state)
{
    TEmulatedHandOver fields;
    fields.Instruction = "One word";
    fields.Content = std::string(static_cast<std::size_t>(state.range(0)) * 1024, 'x');
    for (auto _ : state) {
        Temulatedform form;
        form.handOver(fields);
        form.done(1);
        benchmark::DoNotOptimize(form.rundialog());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fields.Content.size()));
}
BENCHMARK(BM_FormShowsOneLongWord)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Arg(2048)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A document laid out as the text view has it, from markup.
struct LinkDocument {
    QTextDocument document;
    explicit LinkDocument(const std::string &text)
    {
        document.setUndoRedoEnabled(false);
        document.setTextWidth(TextViewWidth);
        QTextCursor cursor(&document);
        richtext::insertmarkup(
            cursor, text, richtext::TMarkupMode::anchors, plainFormat(), QColor(60, 110, 210), nullptr);
    }
};

// The links the keyboard stops at, all on one line: each run start is found
// once in a walk over the text.
void BM_LinkRunStartsOnOneLine(benchmark::State &state)
{
    const LinkDocument d(tdbench::anchorsOnOneLine(static_cast<std::size_t>(state.range(0))));
    std::size_t runs = 0;
    for (auto _ : state) {
        const std::vector<int> starts = richtext::linkrunstarts(d.document);
        runs = starts.size();
        benchmark::DoNotOptimize(starts.data());
    }
    state.counters["runs"] = static_cast<double>(runs);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LinkRunStartsOnOneLine)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Where one link over many lines ends, as framing it for the keyboard asks.
void BM_LinkRunEndOverManyLines(benchmark::State &state)
{
    std::string lines;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        lines += "line " + std::to_string(i) + "\r\n";
    const LinkDocument d("<a href=\"http://www.example.org/\">" + lines + "</a>");
    for (auto _ : state)
        benchmark::DoNotOptimize(richtext::linkrunend(d.document, 0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LinkRunEndOverManyLines)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

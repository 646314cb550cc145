// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Fuzzes the anchor scanner: the runs must tile the text, every view must lie
// inside its run, and the result must match the literal, slow reading.
#include "emulcore/markup.h"
#include "reference.h"

#include <cstddef>
#include <cstdint>

namespace {
bool within(std::string_view inner, std::string_view outer)
{
    return inner.empty()
        || (inner.data() >= outer.data() && inner.data() + inner.size() <= outer.data() + outer.size());
}

bool trimmed(std::string_view s)
{
    return s.empty() || (static_cast<unsigned char>(s.front()) > 32 && static_cast<unsigned char>(s.back()) > 32);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::vector<emulcore::TMarkupRun> runs = emulcore::scanmarkup(text);

    std::size_t offset = 0;
    bool lastPlain = false;
    for (const emulcore::TMarkupRun &run : runs) {
        FUZZ_CHECK(run.source.data() == text.data() + offset);
        FUZZ_CHECK(offset + run.source.size() <= text.size());
        offset += run.source.size();
        FUZZ_CHECK(within(run.text, run.source));
        FUZZ_CHECK(within(run.target, run.source));
        if (run.kind == emulcore::TMarkupRun::Kind::plain) {
            FUZZ_CHECK(!run.source.empty());
            FUZZ_CHECK(run.text == run.source);
            FUZZ_CHECK(run.target.empty());
            FUZZ_CHECK(!lastPlain); // two plain runs in a row would be one
            lastPlain = true;
        } else {
            FUZZ_CHECK(run.source.size() >= 6 && run.source.front() == '<' && run.source.back() == '>');
            FUZZ_CHECK(trimmed(run.text));
            lastPlain = false;
        }
    }
    FUZZ_CHECK(offset == text.size());

    // The literal reading copies the rest of the text at every candidate, so
    // only inputs of a moderate size are compared with it.
    if (size <= 4096) {
        const std::vector<reference::Run> expected = reference::scan(text);
        FUZZ_CHECK(expected.size() == runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            FUZZ_CHECK(expected[i].link == (runs[i].kind == emulcore::TMarkupRun::Kind::link));
            FUZZ_CHECK(expected[i].text == runs[i].text);
            FUZZ_CHECK(expected[i].target == runs[i].target);
        }
    }
    return 0;
}

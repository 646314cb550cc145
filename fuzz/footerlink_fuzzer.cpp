// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Fuzzes the footer split: the plain part and the target must come from the
// caption, the link text must be the rest with its tags removed, and the
// result must match the literal reading that edits a working copy.
#include "emulcore/markup.h"
#include "reference.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string caption(reinterpret_cast<const char *>(data), size);
    const std::optional<emulcore::TFooterLink> split = emulcore::splitfooterlink(caption);
    const std::optional<reference::Footer> expected = reference::splitfooter(caption);

    FUZZ_CHECK(split.has_value() == expected.has_value());
    if (!split)
        return 0;
    const std::string_view whole(caption);
    FUZZ_CHECK(split->plain.data() == whole.data());
    FUZZ_CHECK(split->plain.find('<') == std::string_view::npos);
    FUZZ_CHECK(split->plain.size() < whole.size() && whole[split->plain.size()] == '<');
    FUZZ_CHECK(split->url.empty()
        || (split->url.data() > whole.data() + split->plain.size()
            && split->url.data() + split->url.size() <= whole.data() + whole.size()));
    FUZZ_CHECK(split->linkText == emulcore::striptags(whole.substr(split->plain.size())));

    FUZZ_CHECK(split->plain == expected->plain);
    FUZZ_CHECK(split->url == expected->url);
    FUZZ_CHECK(split->linkText == expected->linkText);
    return 0;
}

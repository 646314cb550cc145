// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Fuzzes striptags: it must end, keep no '<' that has a '>' after it, be
// idempotent and match the literal loop that deletes the first tag again and
// again.
#include "emulcore/markup.h"
#include "reference.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::string stripped = emulcore::striptags(text);

    FUZZ_CHECK(stripped.size() <= text.size());
    const std::size_t lt = stripped.find('<');
    FUZZ_CHECK(lt == std::string::npos || stripped.find('>', lt) == std::string::npos);
    FUZZ_CHECK(emulcore::striptags(stripped) == stripped);
    if (size <= 4096)
        FUZZ_CHECK(stripped == reference::striptags(text));
    return 0;
}

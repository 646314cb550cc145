// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// UTF-8 <-> UTF-16 without a toolkit. Malformed input becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace tdplatform {
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
} // namespace tdplatform

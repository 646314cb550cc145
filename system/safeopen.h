// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Which hyperlink targets may be opened: web and mail addresses only. Text
// that reaches a dialog may come from anywhere, so a link must never start a
// program or open a local file.
#pragma once

#include "VennabyTaskDialog/core_export.h"

#include <optional>
#include <string>
#include <string_view>

namespace tdplatform {
// The address to open for target, or nothing when it must not be opened.
// http, https and mailto addresses pass as they are; a bare host and path
// (no scheme, such as "www.example.com/page") becomes an http address.
TD_CORE_EXPORT std::optional<std::string> safeOpenTarget(std::string_view target);
} // namespace tdplatform

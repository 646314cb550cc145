// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Generated dialog texts for the benchmarks.
#pragma once

#include <cstddef>
#include <string>

namespace tdbench {
// About `bytes` characters of content carrying `anchors` well-formed anchors
// spread evenly, with a paragraph break after every tenth anchor.
std::string contentWithAnchors(std::size_t bytes, std::size_t anchors);
// `bytes` characters of unfinished anchors ("<a=" again and again, no '>').
std::string unfinishedAnchors(std::size_t bytes);
// `anchors` well-formed anchors with a few words between them, all on one line.
std::string anchorsOnOneLine(std::size_t anchors);
// `bytes` characters of line-break escapes (a backslash and n, again and again).
std::string lineBreakEscapes(std::size_t bytes);
} // namespace tdbench

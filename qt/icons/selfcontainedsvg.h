// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// An SVG document reduced to what it draws by itself, so that drawing it
// reads no other file.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace emulicons {

// The most characters that a document may come to once its entities are
// expanded (16 Mi): far beyond any icon, and small enough that an entity
// repeated a million times ends as an error rather than gigabytes.
constexpr qsizetype MaxExpandedSvg = qsizetype { 16 } * 1024 * 1024;

// svg written again without anything that refers outside it, for Qt SVG to
// read from memory; nothing when svg is not well-formed XML (a compressed
// document included) or would expand past MaxExpandedSvg.
//
// Qt SVG opens the files that a document names, by absolute path or relative
// to the working directory, even when it reads the document from memory:
// the pictures of <image>, a nested SVG in a data: URI that names files of its
// own, and the style sheet of an <?xml-stylesheet?> instruction. Whatever the
// spelling (entities, character references, any namespace prefix, href with
// or without xlink), the rewritten document has none of these:
//   - no document type (its entities are expanded), processing instruction
//     or comment;
//   - no <image>, <feImage>, <animation>, <foreignObject> or <script>, with
//     all they hold: each draws another file or nothing that Qt shows. Embedded
//     data: pictures go too, as they may be SVG documents naming files;
//   - no href or src that is not a reference within the document ("#id");
//   - no attribute or style sheet text with a url() that is not "#id", an
//     @import, or a CSS escape (which could spell either).
// Everything else is kept as it was, so that a self-contained document draws
// as before.
std::optional<QByteArray> selfContainedSvg(QByteArrayView svg);

} // namespace emulicons

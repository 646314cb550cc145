// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Reading a file that outside input names: a regular file of bounded size,
// opened so that nothing can make the read wait.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace emulicons {

// All of the regular file at path (symbolic links followed), when it holds
// at most limit bytes; nothing when it is missing, a FIFO, a device, a
// directory or a socket, larger than limit, or cannot be read. It never waits
// for a writer or a device: such files are refused before they are opened,
// and the open cannot block either, should one take a file's place.
std::optional<QByteArray> readRegularFile(const QString &path, qsizetype limit);

} // namespace emulicons

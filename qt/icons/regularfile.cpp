// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "regularfile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace emulicons {

namespace {

    // Closes a descriptor on every way out.
    class Descriptor {
    public:
        explicit Descriptor(int fd)
            : fd_(fd)
        {
        }
        ~Descriptor()
        {
            if (fd_ >= 0)
                ::close(fd_);
        }
        Descriptor(const Descriptor &) = delete;
        Descriptor &operator=(const Descriptor &) = delete;
        int get() const { return fd_; }

    private:
        int fd_;
    };

} // namespace

std::optional<QByteArray> readRegularFile(const QString &path, qsizetype limit)
{
    if (path.isEmpty() || limit < 0)
        return std::nullopt;
    const QByteArray name = QFile::encodeName(path);
    if (name.contains('\0'))
        return std::nullopt;
    // Looked at before it is opened: opening a device can have effects of its own.
    struct stat before { };
    if (::stat(name.constData(), &before) != 0 || !S_ISREG(before.st_mode))
        return std::nullopt;
    // Not blocking: a FIFO that replaced the file since opens at once and is
    // refused below, and a regular file whose reading would wait (such as
    // /proc/kmsg) answers at once that it has nothing.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return std::nullopt;
    struct stat opened { };
    if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size > limit)
        return std::nullopt;
    // The size is a hint only (files of /proc say 0): read up to one byte past
    // the limit to see that the file ends within it.
    QByteArray bytes;
    bytes.resize(qMin<qsizetype>(limit + 1, qMax<qsizetype>(opened.st_size + 1, 4096)));
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > limit)
                return std::nullopt;
            bytes.resize(qMin<qsizetype>(limit + 1, size * 2));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + size, static_cast<size_t>(bytes.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        size += got;
    }
    if (size > limit)
        return std::nullopt;
    bytes.truncate(size);
    return bytes;
}

} // namespace emulicons

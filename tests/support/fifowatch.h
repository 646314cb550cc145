// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// A FIFO that nothing may open, and a watch that tells whether something
// did. The watch keeps trying to open the FIFO's writing end without
// blocking, which succeeds only while a reader has it open (or waits in
// open() for a writer); it records that and closes at once, so that such a
// reader sees the end of the file and goes on instead of hanging the test.
#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class FifoWatch {
public:
    explicit FifoWatch(const QString &path)
        : path_(path)
        , name_(QFile::encodeName(path))
        , made_(::mkfifo(name_.constData(), 0600) == 0)
    {
        if (made_)
            thread_ = std::thread([this] { watch(); });
    }
    ~FifoWatch()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;

    const QString &path() const { return path_; }
    bool made() const { return made_; }
    // Whether anything opened the FIFO for reading so far.
    bool opened() const { return opened_; }

private:
    static constexpr std::chrono::milliseconds PollInterval { 2 };

    void watch()
    {
        while (!stop_) {
            const int fd = ::open(name_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                opened_ = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(PollInterval);
        }
    }

    QString path_;
    QByteArray name_;
    bool made_;
    std::atomic<bool> stop_ { false };
    std::atomic<bool> opened_ { false };
    std::thread thread_;
};

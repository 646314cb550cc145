// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The Linux stand-in's link launcher: it hands the address to xdg-open as one
// argument, returns at once however long the launcher takes, and leaves no
// zombie behind. A fake xdg-open in a temporary folder at the front of PATH
// records its arguments and waits until the test lets it end.
#include "system/linux/standin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// The processes whose parent is this one, zombies included.
QStringList childProcesses()
{
    QStringList children;
    const QString self = QString::number(getpid());
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold blanks, so read after its last ')'.
        const QString line = QString::fromUtf8(stat.readAll());
        const QStringList fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1] == self)
            children << entry + " " + fields[0];
    }
    return children;
}

class Launcher : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Records each argument on a line of its own, then waits for the test
        // (at most ten seconds) before it ends.
        QFile script(dir.filePath("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "d=$(dirname \"$0\")\n"
                     "printf '%s\\n' \"$#\" \"$@\" > \"$d/args.part\" && mv \"$d/args.part\" \"$d/args\"\n"
                     "i=0\n"
                     "while [ ! -e \"$d/release\" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        setenv("PATH", (dir.path().toStdString() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override
    {
        QFile release(dir.filePath("release"));
        EXPECT_TRUE(release.open(QIODevice::WriteOnly));
        release.close();
        EXPECT_TRUE(QTest::qWaitFor([] { return childProcesses().isEmpty(); }, 10000));
        setenv("PATH", oldPath.c_str(), 1);
    }
};

TEST_F(Launcher, ReturnsAtOnceAndReapsTheLauncher)
{
    ASSERT_TRUE(childProcesses().isEmpty()) << childProcesses().join(", ").toStdString();
    // Characters a shell would act on stay inside the one argument.
    const std::string address = "https://example.com/a;b$(touch%20x)&c='d'|e";
    tdplatform::LinuxStandIn standIn;

    const auto start = std::chrono::steady_clock::now();
    standIn.openTarget(address);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::milliseconds(1000)) << "openTarget waited for the launcher";

    const QString args = dir.filePath("args");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(args); }, 10000)) << "the launcher did not start";
    QFile recorded(args);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(recorded.readAll()).toStdString(), "1\n" + address + "\n");
    // The launcher is still running while the caller goes on.
    EXPECT_FALSE(childProcesses().isEmpty());

    QFile release(dir.filePath("release"));
    ASSERT_TRUE(release.open(QIODevice::WriteOnly));
    release.close();
    EXPECT_TRUE(QTest::qWaitFor([] { return childProcesses().isEmpty(); }, 10000))
        << "left behind: " << childProcesses().join(", ").toStdString();
}

TEST_F(Launcher, RefusedTargetStartsNothing)
{
    tdplatform::LinuxStandIn standIn;
    standIn.openTarget("-e.com/x");
    standIn.openTarget("http://[q]/");
    standIn.openTarget("file:///etc/passwd");
    // Nothing was started, so nothing can have written the record or be running.
    EXPECT_FALSE(QFile::exists(dir.filePath("args")));
    EXPECT_TRUE(childProcesses().isEmpty());
}

} // namespace

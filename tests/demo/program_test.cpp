// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The program started where there is no display: one clear line instead of
// a toolkit error.
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

TEST(Program, WithoutADisplaySaysHowToRunItUnderXvfb)
{
    // The build passes the program's path in.
    const QString program = QStringLiteral(TD_DEMO_PROGRAM);
    ASSERT_TRUE(QFileInfo::exists(program)) << "build the program first: " << program.toStdString();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test run may itself have a display or a forced platform such as offscreen. Either would
    // let the program start, so all three variables are removed.
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, {});
    // A program that opens its window after all would not end by itself; the wait gives up after
    // 30 seconds.
    ASSERT_TRUE(process.waitForFinished(30000));

    // Qt aborts when it finds no usable platform; a normal exit with a code other than 0 rules
    // that out.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    const QString error = QString::fromLocal8Bit(process.readAllStandardError());
    // One line feed, and that at the end, means exactly one line.
    EXPECT_EQ(error.count(QLatin1Char('\n')), 1) << error.toStdString();
    EXPECT_TRUE(error.endsWith(QLatin1Char('\n')));
    EXPECT_TRUE(error.contains(QStringLiteral("no display"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("xvfb-run -a "))) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("qt.qpa"))) << error.toStdString();
}

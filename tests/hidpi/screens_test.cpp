// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated dialog moved between two screens of different pixel ratios:
// its pictures are drawn again at the ratio of the screen it is on, not kept
// from the screen it came from.
#include "emulform/support/emulfixture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Two screens side by side, the second at twice the pixel density; set before
// the test main creates the application object, which reads it.
const bool configured = qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TD_TWO_SCREENS);

using EmulScreens = EmulFormTest;

// The window system reports the window on another screen, as when the user
// drags it across.
void moveToScreen(QWidget &window, QScreen *screen)
{
    QWindowSystemInterface::handleWindowScreenChanged(window.windowHandle(), screen);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// The pixel ratio of a label's picture, 0 without one.
qreal pictureRatio(QLabel *label)
{
    const QPixmap picture = label->pixmap();
    return picture.isNull() ? 0 : picture.devicePixelRatio();
}

TEST_F(EmulScreens, PicturesFollowTheRatioOfTheScreenTheDialogIsOn)
{
    ASSERT_TRUE(configured);
    const QList<QScreen *> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_EQ(screens.at(0)->devicePixelRatio(), 1.0);
    ASSERT_EQ(screens.at(1)->devicePixelRatio(), 2.0);
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.Icon = IconInformation;
        h.Expandedtext = "More";
    });
    runModal(*form, [&screens](Temulatedform &f) {
        moveToScreen(f, screens.at(0));
        for (const qreal ratio : { 2.0, 1.0 }) {
            SCOPED_TRACE(ratio);
            moveToScreen(f, screens.at(ratio == 2.0 ? 1 : 0));
            // The main icon and the chevron, which are pictures of their own.
            const bool redrawn = QTest::qWaitFor(
                [&f, ratio] {
                    return f.devicePixelRatioF() == ratio && pictureRatio(Image1(f)) == ratio
                        && pictureRatio(image2(f)) == ratio;
                },
                5000);
            EXPECT_TRUE(redrawn) << "window " << f.devicePixelRatioF() << ", main icon " << pictureRatio(Image1(f))
                                 << ", chevron " << pictureRatio(image2(f));
        }
    });
}

} // namespace

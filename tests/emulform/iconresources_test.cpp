// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The program's icon resources: lookup by name in any case, natural sizes, and renderings that
// show the right symbol at the requested size and pixel density.
#include "qt/icons/iconresources.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QtMath>
#include <gtest/gtest.h>

#include <limits>
#include <thread>
#include <vector>

namespace {

// One number serves for both sides, because the tests expect the natural size of a listed resource
// to be a square.
struct NamedSize {
    const char *name;
    int size;
};

// Every resource the dialog and the program ask for, with its natural size.
const NamedSize allResources[] = {
    { "ZERROR", 32 },
    { "ZERRORSM", 16 },
    { "ZQUESTION", 32 },
    { "ZQUESTIONSM", 16 },
    { "ZWARNING", 48 },
    { "ZINFO", 32 },
    { "ZINFOSM", 16 },
    { "ZSHIELD", 48 },
    { "ZCMDARR", 24 },
    { "ZMORE", 24 },
    { "ZLESS", 24 },
    { "ZMOREDOWN", 16 },
    { "MAINICON", 32 },
};

// The ratio 1.5 brings in fractional device sizes: a side of 17 becomes 25.5 pixels, which the
// size check rounds to 26. All three values are exact in binary, so the tests can compare ratios
// with plain equality.
const qreal ratios[] = { 1.0, 1.5, 2.0 };

// A rough name for the colour of a pixel, enough to tell the symbols apart.
enum class Tone { Transparent, White, Light, Dark, Red, Blue, Yellow, Green, Other };

// The checks run in order and the first match wins, so the order is part of the result. Alpha goes
// first, since the colour of a nearly clear pixel means nothing, and White comes before Light:
// (230, 230, 230) is White while (200, 200, 200) falls through to Light.
Tone toneOf(QColor c)
{
    if (c.alpha() < 32)
        return Tone::Transparent;
    const int r = c.red(), g = c.green(), b = c.blue();
    if (r > 225 && g > 225 && b > 225)
        return Tone::White;
    if (r < 90 && g < 90 && b < 90)
        return Tone::Dark;
    if (r > 150 && g < 110 && b < 110)
        return Tone::Red;
    // The margin over green keeps cyan out: (0, 180, 200) passes the first two conditions but
    // fails the third, and ends as Other.
    if (b > 150 && r < 120 && b > g + 30)
        return Tone::Blue;
    if (r > 200 && g > 150 && b < 120)
        return Tone::Yellow;
    // Green has to lead both other channels by more than 40, as in (60, 160, 70). A very dark
    // green such as (10, 80, 10) was already taken as Dark.
    if (g > 110 && r < g - 40 && b < g - 40)
        return Tone::Green;
    // Near-equal channels mean grey. Greys from 90 to 170 match neither Dark nor Light and come
    // out as Other, so a half-blended edge pixel does not pass for a symbol.
    if (qAbs(r - g) < 16 && qAbs(g - b) < 16 && r > 170)
        return Tone::Light;
    return Tone::Other;
}

// The colour at a point given in the icon's logical pixels.
Tone toneAt(const QPixmap &pixmap, QPointF logical)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // The image holds device pixels, so the logical point is scaled first: (16, 11.8) at ratio 1.5
    // becomes (24, 17.7) and reads pixel (24, 17).
    const QPointF scaled = logical * pixmap.devicePixelRatio();
    // Rounding down picks the pixel that contains the point. Rounding to nearest would turn 31.5
    // into 32, one past the last column of a 32 pixel image.
    const QPoint device(qFloor(scaled.x()), qFloor(scaled.y()));
    return toneOf(image.pixelColor(device));
}

// The tests compare these words rather than the enumerators, so that a failure prints colour
// names.
std::string describe(Tone tone)
{
    switch (tone) {
    case Tone::Transparent:
        return "transparent";
    case Tone::White:
        return "white";
    case Tone::Light:
        return "light grey";
    case Tone::Dark:
        return "dark";
    case Tone::Red:
        return "red";
    case Tone::Blue:
        return "blue";
    case Tone::Yellow:
        return "yellow";
    case Tone::Green:
        return "green";
    case Tone::Other:
        return "other";
    }
    // Each enumerator returns above, so this is reached just for a value outside the enumeration.
    return {};
}

TEST(IconResources, EveryNameResolvesInAnyCase)
{
    for (const NamedSize &resource : allResources) {
        const QString upper = QString::fromLatin1(resource.name);
        QString mixed = upper.toLower();
        // Gives a spelling such as "Zerror", which is neither the table's form nor all lower case.
        mixed[0] = mixed[0].toUpper();
        for (const QString &name : { upper, upper.toLower(), mixed }) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(emulicons::hasIconResource(name));
            EXPECT_EQ(emulicons::iconResourceSize(name), QSize(resource.size, resource.size));
            EXPECT_FALSE(emulicons::iconResource(name, QSize(resource.size, resource.size)).isNull());
        }
    }
}

TEST(IconResources, UnknownNamesGiveNothing)
{
    // Near misses: cut short, one letter too many, stray spaces, a file name, a resource path, and
    // small variants of icons that have none. The lookup may forgive case and nothing else.
    const char *unknown[] = { "", "ZERR", "ZERRORS", "ZERROR ", " zerror", "zerror.svg", ":/emulicons/zerror.svg",
        "ZWARNINGSM", "ZSHIELDSM", "MAINICON2", "Z ERROR" };
    for (const char *name : unknown) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(emulicons::hasIconResource(QString::fromLatin1(name)));
        // A default QSize is (-1, -1) and invalid, whereas QSize(0, 0) counts as valid, so an
        // answer of zero by zero would fail here.
        EXPECT_FALSE(emulicons::iconResourceSize(QString::fromLatin1(name)).isValid());
        EXPECT_TRUE(emulicons::iconResource(QString::fromLatin1(name), QSize(32, 32)).isNull());
    }
}

TEST(IconResources, RenderingHasTheRequestedSizeAndRatio)
{
    for (const NamedSize &resource : allResources) {
        for (const qreal ratio : ratios) {
            // The odd sides 17 and 31 differ from all natural sizes, so the drawing has to be
            // scaled, and at ratio 1.5 they also need rounding.
            for (const int side : { resource.size, 17, 31 }) {
                SCOPED_TRACE(testing::Message() << resource.name << " " << side << " @" << ratio);
                const QPixmap pixmap = emulicons::iconResource(resource.name, QSize(side, side), ratio);
                ASSERT_FALSE(pixmap.isNull());
                EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
                EXPECT_EQ(pixmap.size(), QSize(qRound(side * ratio), qRound(side * ratio)));
                // Rounding to whole device pixels shifts the logical width a little: 17 at 1.5
                // gives 26 pixels, and 26 / 1.5 is about 17.33. The error is at most half a device
                // pixel, hence the tolerance.
                EXPECT_NEAR(pixmap.deviceIndependentSize().width(), side, 0.5);
                // Every symbol covers the middle of its square and leaves the corners clear, so a
                // blank or opaque-square rendering shows here.
                const QPointF middle(side / 2.0, side / 2.0);
                EXPECT_NE(describe(toneAt(pixmap, middle)), describe(Tone::Transparent));
                EXPECT_EQ(describe(toneAt(pixmap, QPointF(0, 0))), describe(Tone::Transparent));
                // Half a pixel short of the far edge stays inside the image: for side 32 at ratio
                // 2, 31.5 becomes 63, the last row and column.
                EXPECT_EQ(describe(toneAt(pixmap, QPointF(side - 0.5, side - 0.5))), describe(Tone::Transparent));
            }
        }
    }
}

// Several rows may describe one picture, and together they pin its shape. ZERROR is white at its
// centre but red at (16, 11), so a white vertical bar through the middle would fail.
struct Sample {
    const char *name;
    QPointF at; // in the natural size's logical pixels
    Tone tone;
};

// Points that tell each picture from the others: its body colour and its white or dark symbol.
const Sample samples[] = {
    { "ZERROR", { 16, 4 }, Tone::Red },
    { "ZERROR", { 16, 16 }, Tone::White },
    { "ZERROR", { 16, 11 }, Tone::Red },
    { "ZERRORSM", { 8, 2 }, Tone::Red },
    { "ZERRORSM", { 8, 8 }, Tone::White },
    { "ZINFO", { 16, 27 }, Tone::Blue },
    { "ZINFO", { 16, 18 }, Tone::White },
    { "ZINFO", { 16, 11.8 }, Tone::Blue },
    { "ZINFOSM", { 8, 13.5 }, Tone::Blue },
    { "ZINFOSM", { 8, 9 }, Tone::White },
    { "ZQUESTION", { 16, 27 }, Tone::Blue },
    { "ZQUESTION", { 16, 24 }, Tone::White },
    { "ZQUESTION", { 16, 8.3 }, Tone::White },
    { "ZQUESTION", { 16, 12.5 }, Tone::Blue },
    { "ZQUESTIONSM", { 8, 14 }, Tone::Blue },
    { "ZQUESTIONSM", { 8, 12 }, Tone::White },
    { "ZWARNING", { 12, 39 }, Tone::Yellow },
    { "ZWARNING", { 24, 22 }, Tone::Dark },
    { "ZWARNING", { 24, 36.5 }, Tone::Dark },
    { "ZWARNING", { 24, 2 }, Tone::Transparent },
    { "ZSHIELD", { 14, 14 }, Tone::Blue },
    { "ZSHIELD", { 34, 14 }, Tone::Yellow },
    { "ZSHIELD", { 14, 30 }, Tone::Yellow },
    { "ZSHIELD", { 32, 30 }, Tone::Blue },
    { "ZCMDARR", { 7, 12 }, Tone::Green },
    { "ZCMDARR", { 18, 12 }, Tone::Green },
    { "ZCMDARR", { 7, 6 }, Tone::Transparent },
    { "ZMORE", { 12, 14 }, Tone::Dark },
    { "ZMORE", { 12, 8.5 }, Tone::White },
    { "ZLESS", { 12, 10 }, Tone::Dark },
    { "ZLESS", { 12, 15.5 }, Tone::Light },
    { "ZMOREDOWN", { 8, 9.5 }, Tone::Dark },
    { "ZMOREDOWN", { 8, 5 }, Tone::White },
    { "MAINICON", { 16, 6 }, Tone::Blue },
    { "MAINICON", { 9, 17 }, Tone::Green },
};

TEST(IconResources, EachPictureShowsItsSymbolAtEveryRatio)
{
    for (const Sample &sample : samples) {
        // The sample points are tied to the natural size, so the picture is requested at that size
        // and just the ratio varies; toneAt scales the points to match.
        const QSize natural = emulicons::iconResourceSize(sample.name);
        for (const qreal ratio : ratios) {
            SCOPED_TRACE(
                testing::Message() << sample.name << " (" << sample.at.x() << ", " << sample.at.y() << ") @" << ratio);
            const QPixmap pixmap = emulicons::iconResource(sample.name, natural, ratio);
            EXPECT_EQ(describe(toneAt(pixmap, sample.at)), describe(sample.tone));
        }
    }
}

TEST(IconResources, BadSizesGiveNullAndBadRatiosCountAsOne)
{
    // A default QSize has both sides at -1, so this is the unset size, as distinct from the zero
    // and negative ones below.
    EXPECT_TRUE(emulicons::iconResource("zerror", QSize()).isNull());
    EXPECT_TRUE(emulicons::iconResource("zerror", QSize(0, 0)).isNull());
    EXPECT_TRUE(emulicons::iconResource("zerror", QSize(0, 32)).isNull());
    EXPECT_TRUE(emulicons::iconResource("zerror", QSize(-32, -32)).isNull());
    EXPECT_TRUE(emulicons::iconResource("zerror", QSize(100000, 100000)).isNull());
    // The ratio is finite and positive, so it is not replaced by one. The sides scale to 2,048,000
    // device pixels, which shows that the limit must apply after scaling.
    EXPECT_TRUE(emulicons::iconResource("zerror", QSize(2048, 2048), 1000.0).isNull());
    // A height of 1 does not rescue a huge width, so the sides need checking and not just their
    // product.
    EXPECT_TRUE(emulicons::iconResource("zerror", QSize(std::numeric_limits<int>::max(), 1)).isNull());

    // NaN compares false with everything, so a test for "zero or less" alone would let it through,
    // and infinity is positive. Both need a check of their own.
    const qreal badRatios[]
        = { 0.0, -2.0, std::numeric_limits<qreal>::quiet_NaN(), std::numeric_limits<qreal>::infinity() };
    for (const qreal ratio : badRatios) {
        SCOPED_TRACE(ratio);
        const QPixmap pixmap = emulicons::iconResource("zerror", QSize(32, 32), ratio);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.devicePixelRatio(), 1.0);
        EXPECT_EQ(pixmap.size(), QSize(32, 32));
    }
}

TEST(IconResources, NonSquareSizesFillTheRequestedArea)
{
    const QPixmap pixmap = emulicons::iconResource("ZCMDARR", QSize(48, 24), 2.0);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.size(), QSize(96, 48));
    // The point (24, 12) scales to device pixel (48, 24), the centre of the 96 by 48 image.
    EXPECT_EQ(describe(toneAt(pixmap, QPointF(24, 12))), describe(Tone::Green));
}

// Two requests with the same pixel count but different ratios must each get their own ratio.
TEST(IconResources, SamePixelsAtAnotherRatioKeepTheirOwnRatio)
{
    // 32 at ratio 2 and 64 at ratio 1 both give 64 by 64 pixels, and the names differ just in
    // case. A cache keyed by name and pixel size alone would return the first pixmap, with the
    // wrong ratio, for the second request.
    const QPixmap hiDpi = emulicons::iconResource("ZINFO", QSize(32, 32), 2.0);
    const QPixmap plain = emulicons::iconResource("zinfo", QSize(64, 64), 1.0);
    // Asking again after the plain request shows that the request in between did not change the
    // ratio of a kept pixmap.
    const QPixmap hiDpiAgain = emulicons::iconResource("ZInfo", QSize(32, 32), 2.0);
    EXPECT_EQ(hiDpi.devicePixelRatio(), 2.0);
    EXPECT_EQ(plain.devicePixelRatio(), 1.0);
    EXPECT_EQ(plain.deviceIndependentSize(), QSizeF(64, 64));
    EXPECT_EQ(hiDpiAgain.devicePixelRatio(), 2.0);
    EXPECT_EQ(hiDpiAgain.deviceIndependentSize(), QSizeF(32, 32));
}

// The pictures drawn for a list of sides are the pictures the pixmaps show, side by side and in
// order, a bad side leaving a null picture in its place; any thread may ask, as the program's start
// does beside its main thread.
TEST(IconResources, ImagesForSeveralSidesMatchThePixmapsOnAnyThread)
{
    // The bad sides stand between good ones, so a list that dropped them would be too short and
    // its later pictures would be out of place.
    const QList<int> sides = { 16, 0, 24, -3, 32, 100000, 48 };
    const auto check = [&sides](const QList<QImage> &images) {
        // The sizes must agree before the loop indexes images by the positions of sides. A failed
        // ASSERT leaves just this lambda, not the test.
        ASSERT_EQ(images.size(), sides.size());
        for (qsizetype i = 0; i < sides.size(); ++i) {
            SCOPED_TRACE(sides[i]);
            if (sides[i] <= 0 || sides[i] > 4096) {
                EXPECT_TRUE(images[i].isNull());
                continue;
            }
            // QPixmap belongs to the GUI thread, so this comparison runs there, after the workers
            // are done. The conversion is needed because QImage equality also compares the format.
            const QImage expected = emulicons::iconResource("MAINICON", QSize(sides[i], sides[i]))
                                        .toImage()
                                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(images[i].size(), QSize(sides[i], sides[i]));
            EXPECT_TRUE(images[i] == expected) << "the same drawing at the same size";
        }
    };
    check(emulicons::iconResourceImages("mainicon", sides));

    // The vector has its full length before a thread starts, so the references stay valid, and
    // each thread writes to its own element without a lock.
    std::vector<QList<QImage>> drawn(4);
    std::vector<std::thread> threads;
    for (QList<QImage> &images : drawn)
        threads.emplace_back([&images, &sides] { images = emulicons::iconResourceImages("MAINICON", sides); });
    // Meanwhile the GUI thread draws from its own kept renderers.
    for (int side : { 16, 24, 32, 48 })
        EXPECT_FALSE(emulicons::iconResource("ZSHIELD", QSize(side, side)).isNull());
    // Joining first makes the workers' writes visible and complete before the lists are read
    // below.
    for (std::thread &thread : threads)
        thread.join();
    for (const QList<QImage> &images : drawn)
        check(images);

    // An unknown name gives an empty list, unlike a bad side of a known icon, which gives a null
    // picture in its place.
    EXPECT_TRUE(emulicons::iconResourceImages("NOSUCHICON", sides).isEmpty());
    EXPECT_TRUE(emulicons::iconResourceImages("ZERROR", {}).isEmpty());
}

} // namespace

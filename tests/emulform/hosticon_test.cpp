// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The host's icons as the emulated form and the command read them: each
// from its own regular file alone, an SVG document without anything it
// refers to outside itself, and icons of the installed freedesktop themes
// by name where the platform names no theme.
#include "qt/icons/hosticon.h"
#include "qt/icons/selfcontainedsvg.h"
#include "qt/icons/themelookup.h"
#include "support/fifowatch.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The three primaries and black tell the possible sources of a drawn pixel apart. Blue is mostly
// the colour of the bait a test lays out, and black is what SVG fills a shape with when no rule or
// attribute gives it a colour.
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Green(0, 255, 0);
const QColor Black(0, 0, 0);

// A red square, with more inside it after the rectangle.
QByteArray redSvg(const QString &inside = {}, const QString &before = {})
{
    // What is given as before lands ahead of the root element, where a DOCTYPE or a processing
    // instruction has to stand. What is given as inside follows the red rectangle, and SVG paints
    // in document order, so anything drawn from there covers the red.
    return (before
        + QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                         R"(width="16" height="16"><rect width="16" height="16" fill="red"/>)")
        + inside + QStringLiteral("</svg>"))
        .toUtf8();
}

// A square filled by the style sheet given, black without one: Qt SVG lets a
// presentation attribute win over any style sheet.
QByteArray styledSvg(const QString &css, const QString &before = {})
{
    // The style text goes in unescaped, so a case may pass a CDATA section as well as bare rules.
    // The rectangle carries class x and no fill attribute, which leaves its colour to a rule for
    // .x alone.
    return (before + QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><style>)") + css
        + QStringLiteral(R"(</style><rect class="x" width="16" height="16"/></svg>)"))
        .toUtf8();
}

// Draws the icon at a device pixel ratio of 1, so that side counts real pixels, and samples the
// centre. QIcon may hand back a pixmap smaller than asked for: a 16 pixel picture left unscaled at
// side 48 has no pixel (24, 24), which gives an invalid colour and fails the comparison.
QColor middle(const QIcon &icon, int side = 16)
{
    const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage();
    return image.isNull() ? QColor() : image.pixelColor(side / 2, side / 2);
}

// Colours are compared as text so that a failure prints "#ff0000" and not raw bytes. An invalid
// QColor also has the name "#000000", so without a word of its own an icon that drew nothing would
// pass for Black.
std::string named(const QColor &c)
{
    return c.isValid() ? c.name().toStdString() : std::string("no picture");
}

// Gives each test a fresh folder holding blue.png, a 16 by 16 blue square. It is the bait: a
// document that gets to load it shows blue in the middle where red is expected.
class HostIconFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // folder and blue.png being there.
        ASSERT_TRUE(dir.isValid());
        QImage blue(16, 16, QImage::Format_ARGB32);
        blue.fill(Blue);
        ASSERT_TRUE(blue.save(path("blue.png")));
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    // Returns the full path, so a call can stand inside a case table. WriteOnly truncates, so
    // writing the same name again replaces the content, and the file is closed when the QFile goes
    // out of scope at the return. The check is an EXPECT because ASSERT needs a function returning
    // void.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QByteArray bytesOf(const QString &name) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // Removes the folder and all it holds when the fixture is destroyed, after each test.
    QTemporaryDir dir;
};

// Qt SVG opens the files a document names even when it reads the document
// from memory; every way of naming a file below would draw the blue picture
// over the red square.
TEST_F(HostIconFiles, AnSvgDrawsNothingFromOutsideItself)
{
    const QString blue = path("blue.png");
    const QString blueBase64 = QString::fromLatin1(bytesOf("blue.png").toBase64());
    // An SVG document that itself names the blue file, embedded in the icon.
    const QString nested = QString::fromLatin1(
        redSvg(QStringLiteral(R"(<image width="16" height="16" xlink:href="%1"/>)").arg(blue)).toBase64());
    // The rule addresses class x, which the rectangle of styledSvg() carries. Were the sheet
    // loaded, that rectangle would turn from black to blue.
    write("blue.css", ".x { fill: blue; }");
    // %1 takes the attribute's name and %2 its value. Both are filled by one two-argument arg()
    // call, which does not look for place markers in the text it has just put in, so a path
    // containing a percent sign stays as it is.
    const QString image = QStringLiteral(R"(<image width="16" height="16" %1="%2"/>)");
    // The expected colour shows which part was drawn: Red when the image over the red square was
    // left out, Black when an outside style sheet was not applied, and Blue in the last four
    // cases, whose blue comes from the document itself.
    const struct {
        const char *name;
        QByteArray svg;
        QColor drawn;
    } cases[] = {
        { "an image by its absolute path", redSvg(image.arg("xlink:href", blue)), Red },
        { "an image by a path relative to the working directory", redSvg(image.arg("xlink:href", "blue.png")), Red },
        { "an image with blanks around its path", redSvg(image.arg("xlink:href", " " + blue + " ")), Red },
        { "an image named through an entity",
            redSvg(
                image.arg("xlink:href", "&pic;"), QStringLiteral(R"(<!DOCTYPE svg [<!ENTITY pic "%1">]>)").arg(blue)),
            Red },
        { "an image named through character references",
            redSvg(image.arg("xlink:href", QString(blue).replace(QLatin1Char('.'), QLatin1String("&#46;")))), Red },
        { "an image by href without xlink", redSvg(image.arg("href", blue)), Red },
        { "an image by another prefix", redSvg(image.arg("q:href", blue)), Red },
        { "an image as a file: address", redSvg(image.arg("xlink:href", "file://" + blue)), Red },
        { "an image in upper case",
            redSvg(QStringLiteral(R"(<IMAGE width="16" height="16" xlink:href="%1"/>)").arg(blue)), Red },
        { "an embedded picture", redSvg(image.arg("xlink:href", "data:image/png;base64," + blueBase64)), Red },
        { "an embedded SVG document that names a file",
            redSvg(image.arg("xlink:href", "data:image/svg+xml;base64," + nested)), Red },
        { "the same, claiming to be a PNG", redSvg(image.arg("xlink:href", "data:image/png;base64," + nested)), Red },
        { "a style sheet instruction",
            styledSvg({}, QStringLiteral(R"(<?xml-stylesheet type="text/css" href="%1"?>)").arg(path("blue.css"))),
            Black },
        { "a style sheet that imports another", styledSvg(QStringLiteral("@import url(%1);").arg(path("blue.css"))),
            Black },
        { "a device", redSvg(image.arg("xlink:href", "/dev/zero")), Red },
        { "a directory", redSvg(image.arg("xlink:href", dir.path())), Red },
        // What refers inside the document draws as it always did.
        { "a use of an element of its own",
            redSvg(QStringLiteral(R"(<defs><rect id="b" width="16" height="16" fill="blue"/></defs>)"
                                  R"(<use xlink:href="#b"/>)")),
            Blue },
        { "a gradient of its own",
            redSvg(QStringLiteral(R"(<linearGradient id="g"><stop offset="0" stop-color="blue"/>)"
                                  R"(<stop offset="1" stop-color="blue"/></linearGradient>)"
                                  R"svg(<rect width="16" height="16" style="fill:url(#g)"/>)svg")),
            Blue },
        { "a style sheet of its own", styledSvg(QStringLiteral("<![CDATA[.x { fill: blue; }]]>")), Blue },
        { "entities that name its namespaces and colours",
            QByteArray(R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY ns "http://www.w3.org/2000/svg">)"
                       R"(<!ENTITY colour "blue">]><svg xmlns="&ns;" width="16" height="16">)"
                       R"(<rect width="16" height="16" fill="&colour;"/></svg>)"),
            Blue },
    };
    // The relative case names just "blue.png". Only with the fixture's folder as the working
    // directory does that name lead to a real file; elsewhere the case would pass because nothing
    // was found.
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same icon.svg and is drawn before the next one is written. An
        // icon remembered by its path alone would show the previous case's picture here.
        EXPECT_EQ(named(middle(emulicons::iconFromFile(write(QStringLiteral("icon.svg"), c.svg)))), named(c.drawn));
    }
    // The working directory belongs to the whole process and this one is about to be deleted, so
    // it is put back for the tests that follow. The loop uses no ASSERT, so this line is reached
    // even when a case fails.
    QDir::setCurrent(working);
}

// Whatever names a file outside the document is gone from what Qt SVG reads.
TEST(SelfContainedSvg, KeepsNoReferenceOutside)
{
    // These cases look at the text that is kept, not at a drawing. In CSS \75 is the letter u, so
    // \75rl( reads as url(, and u followed by a CDATA section starting with rl( joins to the same
    // word. Some literals use the svg delimiter because their content has a bracket followed by a
    // quote, which would end a plain raw string.
    const struct {
        const char *name;
        QByteArray svg;
        const char *gone;
    } cases[] = {
        { "a use of another file", redSvg(R"(<use xlink:href="/tmp/other.svg#r"/>)"), "other.svg" },
        { "a fill from another file", redSvg(R"svg(<rect width="1" height="1" fill="url(/tmp/other.svg#g)"/>)svg"),
            "other.svg" },
        { "a url in a style attribute, in upper case", redSvg(R"svg(<rect style="fill: URL(/tmp/other.svg#g)"/>)svg"),
            "other.svg" },
        { "a url hidden by a comment", redSvg(R"(<style>rect { fill: url/**/(/tmp/other.svg#g) }</style>)"),
            "other.svg" },
        { "a url spelled with an escape", redSvg(R"(<style>rect { fill: \75rl(/tmp/other.svg#g) }</style>)"),
            "other.svg" },
        { "a url split over two pieces of text",
            redSvg(R"(<style>rect { fill: u<![CDATA[rl(/tmp/other.svg#g)]]> }</style>)"), "other.svg" },
        { "an included file", redSvg(R"(<xi:include xmlns:xi="http://www.w3.org/2001/XInclude" href="/tmp/x.svg"/>)"),
            "x.svg" },
        { "an external document type", redSvg({}, R"(<!DOCTYPE svg SYSTEM "/tmp/x.dtd">)"), "x.dtd" },
        { "an external entity", redSvg("<text>&x;</text>", R"(<!DOCTYPE svg [<!ENTITY x SYSTEM "/tmp/x.txt">]>)"),
            "x.txt" },
        { "an animation of another file", redSvg(R"(<animation xlink:href="/tmp/x.svg"/>)"), "x.svg" },
        { "a filter's image", redSvg(R"(<filter><feImage xlink:href="/tmp/x.png"/></filter>)"), "x.png" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QByteArray> kept = emulicons::selfContainedSvg(c.svg);
        // Fatal, because the lines below dereference the optional. It also demands that these
        // documents are cleaned and kept, not refused as a whole.
        ASSERT_TRUE(kept.has_value());
        EXPECT_FALSE(kept->contains(c.gone)) << kept->toStdString();
        // The harmless rectangle has to survive, so throwing away more than the reference does not
        // pass.
        EXPECT_TRUE(kept->contains(R"(fill="red")")) << kept->toStdString();
    }
}

// Entities may not make a small file into gigabytes: each reference stands
// for one entity's text, and an entity that refers to others is refused.
TEST(SelfContainedSvg, RefusesEntitiesThatExpandPastTheBound)
{
    // 4,000 bytes times 5,000 references is 20,000,000 bytes out of a document of about 19 KB, and
    // times 4,000 it is 16,000,000. The bound therefore has to lie between the two.
    const QByteArray long4k(4000, 'x');
    const QByteArray references = QByteArray("&e;").repeated(5000);
    // The entity made of others expands to just four letters, "xxxx", so it is refused for its
    // nesting and not for its size. The parameter entity is refused although nothing uses it.
    const struct {
        const char *name;
        QByteArray svg;
        bool kept;
    } cases[] = {
        { "one entity used 5,000 times, 20 MB in all",
            "<!DOCTYPE svg [<!ENTITY e \"" + long4k + "\">]><svg><text>" + references + "</text></svg>", false },
        { "the same used 4,000 times, 16 MB",
            "<!DOCTYPE svg [<!ENTITY e \"" + long4k + "\">]><svg><text>" + QByteArray("&e;").repeated(4000)
                + "</text></svg>",
            true },
        { "an entity made of others",
            "<!DOCTYPE svg [<!ENTITY a \"xx\"><!ENTITY b \"&a;&a;\">]><svg><text>&b;</text></svg>", false },
        { "a parameter entity", "<!DOCTYPE svg [<!ENTITY % p \"x\">]><svg/>", false },
        { "a document that is not XML", "<svg><rect></svg>", false },
        { "a compressed document", QByteArray::fromHex("1f8b0800000000000203"), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty optional stands for refusal. What the kept document looks like is left to the
        // test above.
        EXPECT_EQ(emulicons::selfContainedSvg(c.svg).has_value(), c.kept);
    }
}

// A host icon is read from a regular file of at most 4 MiB and nothing
// else; a FIFO, a device or a directory is never opened for reading.
TEST_F(HostIconFiles, OnlyARegularFileOfBoundedSizeIsRead)
{
    FifoWatch fifo(path("fifo.svg"));
    ASSERT_TRUE(fifo.made());
    const QByteArray svg = redSvg();
    // Blanks after the closing tag are allowed in XML, so the padded file is still a valid red
    // square and is exactly MaxIconFileBytes long. One blank more, in the next but one case,
    // changes nothing except the size.
    QByteArray largest = svg;
    largest.append(QByteArray(emulicons::MaxIconFileBytes - svg.size(), ' '));
    // A blue square, gzip-compressed.
    const QByteArray compressed = QByteArray::fromBase64(
        "H4sIAAAAAAACA3WMOQqAMBAAe18R1j4bFSwkyWc0F8SDZHF9vkdvNzDD6HoGca15qwYi0TEhMrPkQe4lYK+UwqcAwWmhaKAbQUSXQqSPrS5u"
        "ph8pfMrZQPs8lPeAVr8r29xf08sncwAAAA==");
    // The write() calls run while the table is built, so the files exist before the loop starts.
    // Only the file of exactly the largest size is expected to give an icon; the others have to
    // come back as a null one.
    const struct {
        const char *name;
        QString path;
        bool drawn;
    } cases[] = {
        { "a FIFO", path("fifo.svg"), false },
        { "a device", QStringLiteral("/dev/zero"), false },
        { "a directory", dir.path(), false },
        { "a file that is not there", path("missing.svg"), false },
        { "a file of 4 MiB", write("largest.svg", largest), true },
        { "a file one byte larger", write("larger.svg", largest + ' '), false },
        { "a compressed SVG document", write("blue.svgz", compressed), false },
        { "an empty file", write("empty.png", {}), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!emulicons::iconFromFile(c.path).isNull(), c.drawn);
    }
    // Asked after the loop, so that it covers all the cases. The null icon alone would not tell: a
    // FIFO that had been opened and yielded nothing could look the same.
    EXPECT_FALSE(fifo.opened());
}

// Opening a FIFO for reading normally blocks until something opens it for writing, so a document
// naming one could hang the program that shows the icon.
TEST_F(HostIconFiles, AnSvgThatRefersToAFifoNeverOpensIt)
{
    FifoWatch fifo(path("fifo.png"));
    ASSERT_TRUE(fifo.made());
    const QIcon icon = emulicons::iconFromFile(write(
        "icon.svg", redSvg(QStringLiteral(R"(<image width="16" height="16" xlink:href="%1"/>)").arg(fifo.path()))));
    // Drawing comes before the question to the watch, so an open made as late as the drawing would
    // be noticed too.
    EXPECT_EQ(named(middle(icon)), named(Red));
    EXPECT_FALSE(fifo.opened());
}

// The content decides how a file is read, not its name: an SVG document
// named as a PNG is still read without what it refers to.
TEST_F(HostIconFiles, TheContentTellsAPictureFromADrawing)
{
    const QString blue = path("blue.png");
    // A picture reports the one size it has, while a drawing reports none, being drawn afresh for
    // the size asked. The list thus shows which way the content was read, whatever the file is
    // called.
    const struct {
        const char *name;
        QString path;
        QColor drawn;
        QList<QSize> sizes;
    } cases[] = {
        { "a PNG picture", blue, Blue, { QSize(16, 16) } },
        { "a PNG picture named as SVG", write("blue.svg", bytesOf("blue.png")), Blue, { QSize(16, 16) } },
        { "an SVG document named as PNG",
            write("evil.png", redSvg(QStringLiteral(R"(<image width="16" height="16" xlink:href="%1"/>)").arg(blue))),
            Red, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QIcon icon = emulicons::iconFromFile(c.path);
        EXPECT_EQ(named(middle(icon)), named(c.drawn));
        // Larger sizes are drawn too, a drawing sharp at each.
        EXPECT_EQ(named(middle(icon, 48)), named(c.drawn));
        // Checked after drawing at 16 and at 48, so neither size may have been added to the list
        // on the way.
        EXPECT_EQ(icon.availableSizes(), c.sizes);
    }
}

// --- Icons of the installed themes ---------------------------------------------------------

// Themes in a folder of the test's own; the platform names no theme.
class ThemeIcons : public ::testing::Test {
protected:
    // Points QIcon at a folder holding just the two themes built here. Theme name and search paths
    // are shared by the whole process, so the old values are kept first for TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        themeName = QIcon::themeName();
        searchPaths = QIcon::themeSearchPaths();
        QIcon::setThemeName(QString());
        QIcon::setThemeSearchPaths({ base() });
        // hicolor is the theme that freedesktop lookup falls back on. Its folder list ends in a
        // comma, so reading it also meets an empty entry.
        theme("hicolor", "", "16x16/apps,48x48/apps,scalable/apps,",
            "[16x16/apps]\nSize=16\nType=Fixed\n[48x48/apps]\nSize=48\nType=Fixed\n"
            "[scalable/apps]\nSize=16\nMinSize=8\nMaxSize=512\nType=Scalable\n");
        // Seen from the theme's own folder, ../../outside leads to share/outside, next to
        // share/icons. The picture td-outside.png below is really put there, so it stays unfound
        // only if such a folder is turned down.
        theme("Adwaita", "hicolor", "32x32/devices,../../outside",
            "[32x32/devices]\nSize=32\n[../../outside]\nSize=32\n");
        // The same name has a different colour at each size, so the sampled pixel tells which file
        // was chosen.
        picture("hicolor/16x16/apps/td-sized.png", 16, Green);
        picture("hicolor/48x48/apps/td-sized.png", 48, Blue);
        // The inherited theme has the exact size, 48, and Adwaita only 32. A request at 48 that
        // gives red shows that the order of themes counts before the nearness of sizes.
        picture("Adwaita/32x32/devices/td-both.png", 32, Red);
        picture("hicolor/48x48/apps/td-both.png", 48, Blue);
        picture("hicolor/48x48/apps/.td-hidden.png", 48, Blue);
        picture("../outside/td-outside.png", 32, Blue);
        file("hicolor/scalable/apps/td-drawn.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
            R"(<rect width="16" height="16" fill="blue"/></svg>)");
    }
    // Puts back the process-wide theme settings, including a search path that a test changed after
    // SetUp.
    void TearDown() override
    {
        QIcon::setThemeName(themeName);
        QIcon::setThemeSearchPaths(searchPaths);
    }
    // Lies two levels below the temporary folder, so that a path climbing out of the icons folder
    // by one step still ends inside what gets deleted.
    QString base() const { return dir.filePath(QStringLiteral("share/icons")); }
    // Creates the parent folders as needed. An ASSERT here returns from this helper alone, but the
    // fatal failure it records still keeps the test body from running.
    void file(const QString &name, const QByteArray &bytes) const
    {
        const QString where = base() + QLatin1Char('/') + name;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(where).path()));
        QFile out(where);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    void theme(const QString &name, const char *inherits, const char *folders, const char *groups) const
    {
        file(name + QLatin1String("/index.theme"),
            QByteArray("[Icon Theme]\nName=") + name.toUtf8() + "\nInherits=" + inherits + "\nDirectories=" + folders
                + "\n\n" + groups);
    }
    // The format follows from the name's suffix, which QImage::save() reads when none is given.
    void picture(const QString &name, int side, const QColor &colour) const
    {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(colour);
        const QString where = base() + QLatin1Char('/') + name;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(where).path()));
        ASSERT_TRUE(image.save(where));
    }

    QTemporaryDir dir;
    QString themeName;
    QStringList searchPaths;
};

TEST_F(ThemeIcons, ANameIsFoundInTheInstalledThemes)
{
    // 40 is 8 away from 48 but 24 from 16, so the blue picture is scaled down. 22 is 6 away from
    // 16 and 26 from 48, so the green one is scaled up. The drawing at 64 lies within its folder's
    // range of 8 to 512.
    const struct {
        const char *name;
        const char *icon;
        int side;
        QColor drawn;
    } cases[] = {
        { "the picture of that size", "td-sized", 16, Green },
        { "the picture of the other size", "td-sized", 48, Blue },
        { "the picture nearest in size, scaled", "td-sized", 40, Blue },
        { "the nearest in size the other way", "td-sized", 22, Green },
        { "the usual theme before the one it inherits, at any size", "td-both", 48, Red },
        { "a drawing of an inherited theme, at a size of its own", "td-drawn", 64, Blue },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The lookup is given no size; that comes with the pixmap request in middle(). The one
        // icon returned has to answer for whatever size is asked of it.
        EXPECT_EQ(named(middle(emulicons::iconFromTheme(QString::fromLatin1(c.icon)), c.side)), named(c.drawn));
    }
}

// The name comes from outside: it never becomes a path, and no theme's
// folder leads out of the theme.
TEST_F(ThemeIcons, ANameIsNeverAPath)
{
    // Several of these would reach a real file if joined to a folder: "48x48/apps/td-sized" under
    // hicolor, and ".td-hidden" in its 48x48/apps. A null icon there means that the name was
    // refused, not that there was nothing to find.
    for (const char *name : { "../hicolor/48x48/apps/td-sized", "48x48/apps/td-sized", "td-sized/", "..", ".td-hidden",
             "td\\sized", "td-outside", "td-no-such-icon", "" }) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(emulicons::iconFromTheme(QString::fromLatin1(name)).isNull());
    }
}

TEST_F(ThemeIcons, AThemeOfFifosIsPassedOverUnread)
{
    const QString other = dir.filePath(QStringLiteral("other"));
    // The FIFO is created inside this folder, so the folder has to be there first.
    ASSERT_TRUE(QDir().mkpath(other + QLatin1String("/breeze/16x16")));
    FifoWatch index(other + QLatin1String("/breeze/index.theme"));
    ASSERT_TRUE(index.made());
    // The folder with the FIFO stands first, so the search meets it before the themes that do have
    // the icon.
    QIcon::setThemeSearchPaths({ other, base() });
    EXPECT_EQ(named(middle(emulicons::iconFromTheme(QStringLiteral("td-sized")))), named(Green));
    EXPECT_FALSE(index.opened());
}

// Only the four parent folders are created, not the icons folders inside them, yet all of those
// are expected in the answer: the list is made without asking whether a folder exists.
TEST(ThemeFolders, FollowTheFreedesktopOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *folder : { "data", "home", "a", "b" })
        ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromLatin1(folder)));
    const QString root = dir.path();
    // The environment is shared by the whole process. The ASSERTs stand before the first change to
    // it, so none of them can leave the test with the variables still altered.
    const QByteArray saved[] = { qgetenv("XDG_DATA_HOME"), qgetenv("XDG_DATA_DIRS"), qgetenv("HOME") };
    qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
    qputenv("XDG_DATA_DIRS", (root + "/a:" + root + "/b").toUtf8());
    qputenv("HOME", (root + "/home").toUtf8());
    const QStringList folders = emulicons::themeFolders();
    qputenv("XDG_DATA_HOME", saved[0]);
    qputenv("XDG_DATA_DIRS", saved[1]);
    qputenv("HOME", saved[2]);
    // The user's data folder comes first, then .icons in the home folder, then the entries of
    // XDG_DATA_DIRS, split at the colon and in the order given.
    EXPECT_EQ(
        folders, QStringList({ root + "/data/icons", root + "/home/.icons", root + "/a/icons", root + "/b/icons" }));
}

} // namespace

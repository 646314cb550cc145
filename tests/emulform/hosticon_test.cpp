// The host's icons as the emulated form and the command read them: each
// from its own regular file alone, an SVG document without anything it
// refers to outside itself.
#include "qt/icons/hosticon.h"
#include "qt/icons/selfcontainedsvg.h"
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

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

// A red square, with more inside it after the rectangle.
QByteArray redSvg(const QString &inside = {}, const QString &before = {})
{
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
    return (before + QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><style>)") + css
        + QStringLiteral(R"(</style><rect class="x" width="16" height="16"/></svg>)"))
        .toUtf8();
}

QColor middle(const QIcon &icon, int side = 16)
{
    const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage();
    return image.isNull() ? QColor() : image.pixelColor(side / 2, side / 2);
}

std::string named(const QColor &c)
{
    return c.isValid() ? c.name().toStdString() : std::string("no picture");
}

class HostIconFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QImage blue(16, 16, QImage::Format_ARGB32);
        blue.fill(Blue);
        ASSERT_TRUE(blue.save(path("blue.png")));
    }
    QString path(const QString &name) const { return dir.filePath(name); }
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
    write("blue.css", ".x { fill: blue; }");
    const QString image = QStringLiteral(R"(<image width="16" height="16" %1="%2"/>)");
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
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(named(middle(emulicons::iconFromFile(write(QStringLiteral("icon.svg"), c.svg)))), named(c.drawn));
    }
    QDir::setCurrent(working);
}

// Whatever names a file outside the document is gone from what Qt SVG reads.
TEST(SelfContainedSvg, KeepsNoReferenceOutside)
{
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
        ASSERT_TRUE(kept.has_value());
        EXPECT_FALSE(kept->contains(c.gone)) << kept->toStdString();
        EXPECT_TRUE(kept->contains(R"(fill="red")")) << kept->toStdString();
    }
}

// Entities may not make a small file into gigabytes: each reference stands
// for one entity's text, and an entity that refers to others is refused.
TEST(SelfContainedSvg, RefusesEntitiesThatExpandPastTheBound)
{
    const QByteArray long4k(4000, 'x');
    const QByteArray references = QByteArray("&e;").repeated(5000);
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
    QByteArray largest = svg;
    largest.append(QByteArray(emulicons::MaxIconFileBytes - svg.size(), ' '));
    // A blue square, gzip-compressed.
    const QByteArray compressed = QByteArray::fromBase64(
        "H4sIAAAAAAACA3WMOQqAMBAAe18R1j4bFSwkyWc0F8SDZHF9vkdvNzDD6HoGca15qwYi0TEhMrPkQe4lYK+UwqcAwWmhaKAbQUSXQqSPrS5u"
        "ph8pfMrZQPs8lPeAVr8r29xf08sncwAAAA==");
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
    EXPECT_FALSE(fifo.opened());
}

TEST_F(HostIconFiles, AnSvgThatRefersToAFifoNeverOpensIt)
{
    FifoWatch fifo(path("fifo.png"));
    ASSERT_TRUE(fifo.made());
    const QIcon icon = emulicons::iconFromFile(write(
        "icon.svg", redSvg(QStringLiteral(R"(<image width="16" height="16" xlink:href="%1"/>)").arg(fifo.path()))));
    EXPECT_EQ(named(middle(icon)), named(Red));
    EXPECT_FALSE(fifo.opened());
}

// The content decides how a file is read, not its name: an SVG document
// named as a PNG is still read without what it refers to.
TEST_F(HostIconFiles, TheContentTellsAPictureFromADrawing)
{
    const QString blue = path("blue.png");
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
        EXPECT_EQ(icon.availableSizes(), c.sizes);
    }
}

} // namespace

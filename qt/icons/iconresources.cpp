// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "qt/icons/iconresources.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <array>
#include <cmath>
#include <cstddef>
#include <memory>

// The drawings are compiled into this library. A static library's
// resources register themselves only if the program links their object,
// which this reference makes sure of; the call itself is harmless twice.
// Outside any namespace, as Qt's macro asks.
static bool registerDrawings()
{
    Q_INIT_RESOURCE(emulicons);
    return true;
}

namespace emulicons {
namespace {

    struct IconResource {
        const char *name; // upper case, as the resources are named
        const char *path; // inside the embedded resources
        int size; // natural width and height in logical pixels
    };

    // The dialog's 16-pixel variants are drawn separately rather than scaled down, so that their
    // symbols stay legible at footer size.
    constexpr std::array<IconResource, 13> resources { {
        { "ZERROR", ":/emulicons/zerror.svg", 32 },
        { "ZERRORSM", ":/emulicons/zerrorsm.svg", 16 },
        { "ZQUESTION", ":/emulicons/zquestion.svg", 32 },
        { "ZQUESTIONSM", ":/emulicons/zquestionsm.svg", 16 },
        { "ZWARNING", ":/emulicons/zwarning.svg", 48 },
        { "ZINFO", ":/emulicons/zinfo.svg", 32 },
        { "ZINFOSM", ":/emulicons/zinfosm.svg", 16 },
        { "ZSHIELD", ":/emulicons/zshield.svg", 48 },
        { "ZCMDARR", ":/emulicons/zcmdarr.svg", 24 },
        { "ZMORE", ":/emulicons/zmore.svg", 24 },
        { "ZLESS", ":/emulicons/zless.svg", 24 },
        { "ZMOREDOWN", ":/emulicons/zmoredown.svg", 16 },
        { "MAINICON", ":/emulicons/mainicon.svg", 32 },
    } };

    // Far beyond any icon on any screen; it keeps a careless size from allocating gigabytes.
    constexpr int maxRenderedSide = 4096;

    const IconResource *find(const QString &name)
    {
        static const bool registered = registerDrawings();
        Q_UNUSED(registered);
        for (const IconResource &resource : resources) {
            if (name.compare(QLatin1String(resource.name), Qt::CaseInsensitive) == 0)
                return &resource;
        }
        return nullptr;
    }

    // The parsed drawing of a resource, kept once made: an icon is drawn at several sizes and
    // ratios, and parsing the file again for each costs more than drawing it. There are as many
    // renderers as resources at most. Pictures are drawn on the GUI thread only, as QPixmap is.
    QSvgRenderer *rendererFor(const IconResource &resource)
    {
        static std::array<std::unique_ptr<QSvgRenderer>, resources.size()> renderers;
        std::unique_ptr<QSvgRenderer> &renderer = renderers[static_cast<std::size_t>(&resource - resources.data())];
        if (!renderer)
            renderer = std::make_unique<QSvgRenderer>(QString::fromLatin1(resource.path));
        return renderer.get();
    }

    bool renderableSide(int side)
    {
        return side >= 1 && side <= maxRenderedSide;
    }

    // The drawing rendered into a transparent picture of the given device pixels; null when the
    // picture cannot be allocated.
    QImage render(QSvgRenderer &renderer, const QSize &pixels)
    {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return {};
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        painter.end();
        return image;
    }

} // namespace

bool hasIconResource(const QString &name)
{
    return find(name) != nullptr;
}

QSize iconResourceSize(const QString &name)
{
    const IconResource *resource = find(name);
    return resource ? QSize(resource->size, resource->size) : QSize();
}

QPixmap iconResource(const QString &name, const QSize &size, qreal devicePixelRatio)
{
    const IconResource *resource = find(name);
    if (!resource || size.isEmpty())
        return {};
    if (!std::isfinite(devicePixelRatio) || devicePixelRatio <= 0)
        devicePixelRatio = 1.0;
    // Rounded as Qt rounds a logical size to device pixels, so the pixmap lines up with others.
    const double width = std::round(size.width() * devicePixelRatio);
    const double height = std::round(size.height() * devicePixelRatio);
    if (width < 1 || height < 1 || width > maxRenderedSide || height > maxRenderedSide)
        return {};
    const QSize pixels(static_cast<int>(width), static_cast<int>(height));

    const QString key = QStringLiteral("emulicons:%1:%2x%3")
                            .arg(QLatin1String(resource->name))
                            .arg(pixels.width())
                            .arg(pixels.height());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        QSvgRenderer *renderer = rendererFor(*resource);
        if (!renderer->isValid())
            return {};
        QImage image = render(*renderer, pixels);
        if (image.isNull())
            return {};
        pixmap = QPixmap::fromImage(std::move(image));
        QPixmapCache::insert(key, pixmap);
    }
    // The cache is keyed on device pixels; two requests that meet there may still differ in ratio.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QList<QImage> iconResourceImages(const QString &name, const QList<int> &sides)
{
    const IconResource *resource = find(name);
    if (!resource)
        return {};
    // A renderer of its own: the kept ones belong to the GUI thread.
    QSvgRenderer renderer(QString::fromLatin1(resource->path));
    QList<QImage> images;
    images.reserve(sides.size());
    for (int side : sides)
        images.append(renderer.isValid() && renderableSide(side) ? render(renderer, QSize(side, side)) : QImage());
    return images;
}

} // namespace emulicons

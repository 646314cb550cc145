// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "hosticon.h"

#include "regularfile.h"
#include "selfcontainedsvg.h"
#include "themelookup.h"

#include <QBuffer>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <vector>

namespace emulicons {

namespace {

    // No icon is drawn larger (the icon resources' bound too); a larger
    // picture is refused rather than decoded.
    constexpr int MaxPictureSide = 4096;

    // The raster formats taken, by the name Qt's readers give them; any
    // other content is read as an SVG document. None of these reads a
    // second file.
    constexpr const char *RasterFormats[] = { "png", "jpeg", "gif", "bmp", "xpm", "ico" };

    // One picture of an icon and the sides, in device pixels, it is meant for.
    struct Picture {
        int minSide = 1;
        int maxSide = INT_MAX;
        QImage raster;
        std::shared_ptr<QSvgRenderer> drawing;
    };

    using Pictures = std::vector<Picture>;

    // The picture that bytes hold, meant for minSide to maxSide pixels, or
    // for its own size when both are 0; nothing when it is none.
    std::optional<Picture> pictureFrom(QByteArray bytes, int minSide, int maxSide)
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const QByteArray format = QImageReader::imageFormat(&buffer).toLower();
        buffer.seek(0);
        Picture picture;
        if (std::any_of(std::begin(RasterFormats), std::end(RasterFormats),
                [&format](const char *raster) { return format == raster; })) {
            // By the format found and that alone: no other reader, and so
            // no SVG reader, ever sees the bytes.
            QImageReader reader(&buffer, format);
            reader.setAutoDetectImageFormat(false);
            const QSize size = reader.size();
            if (size.isValid() && (size.width() > MaxPictureSide || size.height() > MaxPictureSide))
                return std::nullopt;
            picture.raster = reader.read();
            if (picture.raster.isNull() || picture.raster.width() > MaxPictureSide
                || picture.raster.height() > MaxPictureSide)
                return std::nullopt;
            if (minSide == 0 && maxSide == 0)
                minSide = maxSide = std::max(picture.raster.width(), picture.raster.height());
        } else {
            const std::optional<QByteArray> svg = selfContainedSvg(bytes);
            if (!svg)
                return std::nullopt;
            picture.drawing = std::make_shared<QSvgRenderer>(*svg);
            if (!picture.drawing->isValid())
                return std::nullopt;
            picture.drawing->setAspectRatioMode(Qt::KeepAspectRatio);
            if (minSide == 0 && maxSide == 0)
                maxSide = INT_MAX;
        }
        picture.minSide = std::max(minSide, 1);
        picture.maxSide = std::max(maxSide, picture.minSide);
        return picture;
    }

    // How far side lies from the sides a picture is meant for.
    long long distance(const Picture &picture, int side)
    {
        if (side < picture.minSide)
            return static_cast<long long>(picture.minSide) - side;
        if (side > picture.maxSide)
            return static_cast<long long>(side) - picture.maxSide;
        return 0;
    }

    // An icon of one or more pictures, each drawn afresh at the size asked
    // for from the one meant for sizes nearest it (a drawing before a raster
    // of the same distance, then the larger raster), so that it stays sharp
    // at every pixel ratio.
    class THostIconEngine : public QIconEngine {
    public:
        explicit THostIconEngine(std::shared_ptr<const Pictures> pictures)
            : pictures_(std::move(pictures))
        {
        }
        void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
        {
            const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
            const QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
            painter->drawPixmap(rect, drawn);
        }
        QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
        {
            if (size.isEmpty() || size.width() > MaxPictureSide || size.height() > MaxPictureSide)
                return {};
            const qint64 key = (qint64 { size.width() } << 32) | size.height();
            if (const auto kept = drawn_.constFind(key); kept != drawn_.cend())
                return *kept;
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            if (image.isNull())
                return {};
            image.fill(Qt::transparent);
            QPainter painter(&image);
            const Picture &picture = nearest(std::max(size.width(), size.height()));
            const QRectF all(QPointF(0, 0), QSizeF(size));
            if (picture.drawing) {
                picture.drawing->render(&painter, all);
            } else {
                const QImage scaled = picture.raster.size() == size
                    ? picture.raster
                    : picture.raster.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                painter.drawImage(
                    QPointF((size.width() - scaled.width()) / 2.0, (size.height() - scaled.height()) / 2.0), scaled);
            }
            painter.end();
            const QPixmap result = QPixmap::fromImage(image);
            // A dialog asks for two or three sizes; each is drawn once.
            if (drawn_.size() < MaxKeptSizes)
                drawn_.insert(key, result);
            return result;
        }
        QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
        {
            QList<QSize> sizes;
            for (const Picture &picture : *pictures_)
                if (!picture.drawing)
                    sizes << picture.raster.size();
            return sizes;
        }
        bool isNull() override { return pictures_->empty(); }
        QIconEngine *clone() const override { return new THostIconEngine(pictures_); }
        QString key() const override { return QStringLiteral("THostIconEngine"); }

    private:
        static constexpr qsizetype MaxKeptSizes = 8;

        const Picture &nearest(int side) const
        {
            return *std::min_element(pictures_->begin(), pictures_->end(), [side](const Picture &a, const Picture &b) {
                const long long da = distance(a, side), db = distance(b, side);
                if (da != db)
                    return da < db;
                if (bool(a.drawing) != bool(b.drawing))
                    return bool(a.drawing);
                return a.raster.width() > b.raster.width();
            });
        }

        std::shared_ptr<const Pictures> pictures_;
        QHash<qint64, QPixmap> drawn_;
    };

    QIcon iconOf(Pictures pictures)
    {
        if (pictures.empty())
            return {};
        return QIcon(new THostIconEngine(std::make_shared<const Pictures>(std::move(pictures))));
    }

    std::optional<Picture> pictureAt(const QString &path, int minSide, int maxSide)
    {
        std::optional<QByteArray> bytes = readRegularFile(path, MaxIconFileBytes);
        if (!bytes)
            return std::nullopt;
        return pictureFrom(std::move(*bytes), minSide, maxSide);
    }

} // namespace

QIcon iconFromFile(const QString &path)
{
    Pictures pictures;
    if (std::optional<Picture> picture = pictureAt(path, 0, 0))
        pictures.push_back(std::move(*picture));
    return iconOf(std::move(pictures));
}

QIcon iconFromTheme(const QString &name)
{
    if (!isPlainIconName(name))
        return {};
    const QString platformTheme = QIcon::themeName();
    if (!platformTheme.isEmpty()) {
        QIcon themed = QIcon::fromTheme(name);
        if (!themed.isNull() && !themed.availableSizes().isEmpty())
            return themed;
    }
    // Without a desktop, Qt names no theme or only hicolor, the fallback of
    // every theme; then the desktops' usual themes are asked, as GTK asks
    // Adwaita where nothing is configured.
    QStringList themes;
    for (const QString &theme :
        { platformTheme, QIcon::fallbackThemeName(), QStringLiteral("Adwaita"), QStringLiteral("breeze") })
        if (!theme.isEmpty() && theme != QLatin1String("hicolor") && !themes.contains(theme))
            themes << theme;
    // Qt's own folders first (a program may have set them), without its
    // resources, then the freedesktop icon themes' own.
    QStringList folders;
    for (const QString &folder : QIcon::themeSearchPaths() + themeFolders())
        if (!folder.startsWith(QLatin1Char(':')) && !folders.contains(folder))
            folders << folder;
    QStringList unthemed = QIcon::fallbackSearchPaths();
    unthemed << QStringLiteral("/usr/share/pixmaps");
    unthemed.removeDuplicates();

    Pictures pictures;
    for (const ThemeIconFile &file : themeIconFiles(name, themes, folders, unthemed))
        if (std::optional<Picture> picture = pictureAt(file.path, file.minSide, file.maxSide))
            pictures.push_back(std::move(*picture));
    return iconOf(std::move(pictures));
}

} // namespace emulicons

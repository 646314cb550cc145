// The host's own icons in the emulated form: a name of the desktop's icon
// theme or an SVG or PNG file, drawn where the numbered icons are.
#include "emulform_p.h"

#include "emulcore/emullayout.h"

#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <climits>
#include <memory>

using namespace emulcore;
using namespace emulformdesign;

namespace {

// What shownIcon_ holds while the host's main icon shows.
constexpr std::int32_t HostIconShown = INT32_MIN;

// An SVG file drawn afresh at whatever size and pixel ratio a widget asks
// for, so that it stays sharp on every screen.
class TSvgFileIconEngine : public QIconEngine {
public:
    explicit TSvgFileIconEngine(std::shared_ptr<QSvgRenderer> renderer)
        : renderer_(std::move(renderer))
    {
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        renderer_->render(painter, rect);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return {};
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        return QPixmap::fromImage(image);
    }
    QIconEngine *clone() const override { return new TSvgFileIconEngine(renderer_); }
    QString key() const override { return QStringLiteral("TSvgFileIconEngine"); }

private:
    std::shared_ptr<QSvgRenderer> renderer_;
};

// The host's icon by name; null when there is none of that name.
QIcon hosticon(const std::string &name)
{
    if (isblank(name))
        return {};
    const QString text = richtext::fromCodePage(name);
    const QFileInfo file(text);
    if (file.isFile()) {
        const QString suffix = file.suffix().toLower();
        if (suffix == QLatin1String("svg") || suffix == QLatin1String("svgz")) {
            auto renderer = std::make_shared<QSvgRenderer>(file.absoluteFilePath());
            return renderer->isValid() ? QIcon(new TSvgFileIconEngine(std::move(renderer))) : QIcon();
        }
        const QImage image(file.absoluteFilePath());
        return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
    }
    // A path names a file, and a missing one is no icon; the theme is asked
    // for names alone (it would answer a path with an empty icon).
    if (text.contains(QLatin1Char('/')) || QDir::isAbsolutePath(text))
        return {};
    QIcon themed = QIcon::fromTheme(text);
    return themed.isNull() || themed.availableSizes().isEmpty() ? QIcon() : themed;
}

// The icon at side logical pixels for the pixel ratio, scaled to that size
// when the icon has no picture so large.
QPixmap hostpicture(const QIcon &icon, int side, qreal ratio)
{
    const QPixmap found = icon.pixmap(QSize(side, side), ratio);
    if (found.isNull() || found.size() == QSize(side, side) * ratio)
        return found;
    QPixmap scaled = found.scaled(QSize(side, side) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

} // namespace

void Temulatedform::loadhosticons()
{
    hostmainicon_ = hosticon(MainIconName);
    hostfootericon_ = hosticon(FooterIconName);
    // The layout makes room for a footer icon by its number; one without a
    // picture of its own stands for the host's.
    if (!hostfootericon_.isNull() && (Footericon == -1 || Footericon == IconNone))
        Footericon = IconApplication;
}

bool Temulatedform::showhosticon()
{
    if (hostmainicon_.isNull())
        return false;
    const qreal ratio = devicePixelRatioF();
    if (ratio == shownIconRatio_ && shownIcon_ == HostIconShown)
        return true;
    const QPixmap icon = hostpicture(hostmainicon_, MainIconDrawn, ratio);
    if (icon.isNull())
        return true;
    setmainpicture(icon, ratio);
    // The label starts hidden and a numbered icon shows it; the host's icon
    // may be the only one.
    Image1->show();
    shownIcon_ = HostIconShown;
    shownIconRatio_ = ratio;
    return true;
}

void Temulatedform::paintHostFooterIcon(QPainter &painter)
{
    painter.drawPixmap(
        footericonplace().topLeft(), hostpicture(hostfootericon_, FooterIconSize, Panel2->devicePixelRatioF()));
}

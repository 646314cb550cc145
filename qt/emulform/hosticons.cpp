// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The host's own icons in the emulated form: a name of the desktop's icon
// theme or an SVG or PNG file, drawn where the numbered icons are.
#include "emulform_p.h"

#include "emulcore/emullayout.h"
#include "qt/icons/hosticon.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <climits>

using namespace emulcore;
using namespace emulformdesign;

namespace {

// What shownIcon_ holds while the host's main icon shows.
constexpr std::int32_t HostIconShown = INT32_MIN;

// The host's icon by name; null when there is none of that name.
QIcon hosticon(const std::string &name)
{
    if (isblank(name))
        return {};
    const QString text = richtext::fromCodePage(name);
    if (QFileInfo(text).isFile())
        return emulicons::iconFromFile(text);
    // A path names a file, and a missing one is no icon; the theme is asked
    // for names alone.
    if (text.contains(QLatin1Char('/')) || QDir::isAbsolutePath(text))
        return {};
    return emulicons::iconFromTheme(text);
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

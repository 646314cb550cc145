// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Painting of the emulated form: the main icon, the expand picture and the
// footer icon.
#include "emulform_p.h"
#include "expander.h"
#include "footer.h"
#include "formaccess.h"

#include "VennabyTaskDialog/taskdialog.h"
#include "decs/platform.h"
#include "emulcore/emullayout.h"
#include "qt/adapter/qtplatform.h"
#include "qt/icons/iconresources.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <array>

using namespace emulcore;
using namespace emulformdesign;

// --- Painting. ---

void Temulatedform::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Each repaint brings the icons up to date with the form's fields, so a changed icon value or
    // screen scale is picked up here.
    FormPaint();
}

void Temulatedform::FormPaint()
{
    ShowIcon(Icon);
    showlessicon();
}

// The box is measured in logical pixels and the pixmap in device pixels: at a ratio of 2 it has
// twice MainIconBox on each side.
void Temulatedform::setmainpicture(const QPixmap &icon, qreal ratio)
{
    // The picture has the upper panel's colour behind the icon.
    QPixmap picture(QSize(MainIconBox, MainIconBox) * ratio);
    // Set before painting, so that the painter below works in logical coordinates.
    picture.setDevicePixelRatio(ratio);
    picture.fill(colours_.upperPanel);
    {
        // The inner scope ends the painter before the label takes the picture.
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, icon);
    }
    Image1->setPixmap(picture);
}

// An icon from the host goes first; a value without a resource leaves the present picture alone.
void Temulatedform::ShowIcon(std::int32_t value)
{
    if (showhosticon())
        return;
    const QString name = iconName(value, TIconPlace::main);
    if (name.isEmpty() || !emulicons::hasIconResource(name))
        return;
    const qreal ratio = devicePixelRatioF();
    // This runs on every paint, so an icon already shown is not rendered again. A move from a
    // ratio of 1 to 2 does render it anew.
    if (value == shownIcon_ && ratio == shownIconRatio_)
        return;
    const QPixmap icon = emulicons::iconResource(name, QSize(MainIconDrawn, MainIconDrawn), ratio);
    if (icon.isNull())
        return;
    setmainpicture(icon, ratio);
    Image1->setAccessibleName(iconAccessibleName(value));
    Image1->show();
    // Recorded only after success: an icon that failed to load is tried again at the next paint.
    shownIcon_ = value;
    shownIconRatio_ = ratio;
}

void Temulatedform::showlessicon()
{
    // The defaults are written into the fields themselves, and only when there is extra text to
    // expand.
    if (!isblank(Expandedtext)) {
        if (isblank(ExpandControlText))
            ExpandControlText = defaultExpandControlText();
        if (isblank(CollapseControlText))
            CollapseControlText = defaultCollapseControlText();
    }
    tellexpandstate();
    expandcontrol_->showstate(devicePixelRatioF());
}

void Temulatedform::showfootericon(std::int32_t value)
{
    const QString name = iconName(value, TIconPlace::footer);
    if (name.isEmpty() || !emulicons::hasIconResource(name))
        return;
    footer_->showicon(value, name);
}

void Temulatedform::paintFooterIcon(QPainter &painter)
{
    // The host's picture replaces the named footer icon; the two are never painted together.
    if (!hostfootericon_.isNull()) {
        paintHostFooterIcon(painter);
        return;
    }
    footer_->painticon(painter);
}

QRect Temulatedform::footericonplace() const
{
    return footer_->iconplace();
}

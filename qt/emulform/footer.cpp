// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "footer.h"

#include "emulform_p.h"
#include "richtext.h"

#include "emulcore/emullayout.h"
#include "qt/icons/iconresources.h"

#include <QPainter>
#include <QStyle>

// Runs two separate parts of the footer. For the link, setuplink has the labels and url_ filled
// from the footer text, and a click or Enter emits opened with that target. For the icon, showicon
// stores a number and a resource name and asks for a repaint, and painticon draws it where
// iconplace says, since it is no widget of its own.
TFooter::TFooter(QLabel *text, TClickLabel *link, QWidget *panel)
    : QObject(link)
    , text_(text)
    , link_(link)
    , panel_(panel)
    , frame_(new TFocusFrame(this))
    , icontop_(emulcore::FooterIconTop)
{
    setObjectName(QStringLiteral("footer"));
    link_->onClick = [this] { click(); };
    link_->onMouseMove = [this] { mouseMove(); };
}

TFooter *TFooter::of(const QWidget *control)
{
    if (!control)
        return nullptr;
    // The panel itself is recognised by its object name, because a search from its parent would
    // start one level too high.
    QWidget *panel
        = control->objectName() == QLatin1String("Panel2") ? const_cast<QWidget *>(control) : control->parentWidget();
    auto *found = panel ? panel->findChild<TFooter *>(QStringLiteral("footer")) : nullptr;
    return found && (found->panel_ == control || found->text_ == control || found->link_ == control) ? found : nullptr;
}

void TFooter::setuplink(std::string_view footer, int width)
{
    richtext::setupfooterlabels(footer, *text_, *link_, url_, width);
}

void TFooter::clearlink()
{
    // The label and the target go together: an empty label is reported as invisible to assistive
    // technology, and click ignores an empty target.
    link_->clear();
    url_.clear();
}

void TFooter::click()
{
    // A press by assistive technology arrives here through the event loop, so the link may have
    // been cleared in the meantime.
    if (url_.empty())
        return;
    // A copy: opening may process messages that set another footer.
    const std::string target = url_;
    emit opened(target);
}

void TFooter::mouseMove()
{
    // The label's own hand cursor shows only while no screen cursor covers it.
    if (emulform::screencursor() != emulform::TCursor::crDefault)
        emulform::setscreencursor(emulform::TCursor::crDefault);
}

void TFooter::setupkeyboard(bool linkStop)
{
    link_->setFocusPolicy(linkStop ? Qt::TabFocus : Qt::NoFocus);
    link_->installEventFilter(frame_);
}

bool TFooter::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers != Qt::NoModifier || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return false;
    click();
    return true;
}

void TFooter::showicon(std::int32_t value, const QString &name)
{
    icon_ = value;
    iconname_ = name;
    panel_->update();
}

QRect TFooter::iconplace() const
{
    using namespace emulcore;
    const QRect logical(FooterIconLeft, icontop_, FooterIconSize, FooterIconSize);
    // Mirroring keeps the same distance from the opposite edge: a box 16 wide at x 10 in a panel
    // 400 wide would move to 400 - 10 - 16 = 374.
    return QStyle::visualRect(mirrored_ ? Qt::RightToLeft : Qt::LeftToRight, panel_->rect(), logical);
}

void TFooter::painticon(QPainter &painter) const
{
    if (iconname_.isEmpty())
        return;
    const int side = emulcore::FooterIconSize;
    const QPixmap icon = emulicons::iconResource(iconname_, QSize(side, side), panel_->devicePixelRatioF());
    if (!icon.isNull())
        painter.drawPixmap(iconplace().topLeft(), icon);
}

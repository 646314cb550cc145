// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "designstyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

namespace {

// Check box and radio button indicators are 13 pixels square with their
// caption 4 pixels beside them, so that the designed widths hold the captions.
constexpr int IndicatorSize = 13;
constexpr int IndicatorSpacing = 4;
// A group box's caption starts this far from its leading edge, with this much
// room on either side of the text where the frame line is left out.
constexpr int CaptionIndent = 8;
constexpr int CaptionPadding = 2;
constexpr int GroupFrameWidth = 2;

} // namespace

DesignStyle::DesignStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int DesignStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return IndicatorSize;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return IndicatorSpacing;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect DesignStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex *option, SubControl subControl, const QWidget *widget) const
{
    if (control == CC_GroupBox) {
        if (const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
            const int textHeight = box->fontMetrics.height();
            switch (subControl) {
            case SC_GroupBoxLabel:
                if (box->text.isEmpty())
                    return {};
                // Right to left, the caption starts as far from the right edge.
                return visualRect(box->direction, box->rect,
                    { box->rect.left() + CaptionIndent, box->rect.top(),
                        box->fontMetrics.horizontalAdvance(box->text) + 2 * CaptionPadding, textHeight });
            case SC_GroupBoxFrame:
                return box->rect.adjusted(0, textHeight / 2, 0, 0);
            case SC_GroupBoxContents:
                return box->rect.adjusted(GroupFrameWidth, textHeight, -GroupFrameWidth, -GroupFrameWidth);
            case SC_GroupBoxCheckBox:
                return {};
            default:
                break;
            }
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

void DesignStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    const auto *box = control == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox *>(option) : nullptr;
    if (!box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect label = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);

    // An etched line, as the design's group boxes have, left out behind the
    // caption. The area outside the caption is covered by up to three
    // rectangles, each a clip the painter applies cheaply, where a region with
    // a hole in it would be clipped span by span.
    const QRect frame = subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
    const QRect &all = box->rect;
    const QRect pieces[] = {
        label.isEmpty() ? all : QRect(QPoint(all.left(), label.bottom() + 1), all.bottomRight()),
        label.isEmpty() ? QRect() : QRect(all.topLeft(), QPoint(label.left() - 1, label.bottom())),
        label.isEmpty() ? QRect() : QRect(QPoint(label.right() + 1, all.top()), QPoint(all.right(), label.bottom())),
    };
    for (const QRect &piece : pieces) {
        const QRect clip = piece & all;
        if (clip.isEmpty())
            continue;
        painter->save();
        painter->setClipRect(clip, Qt::IntersectClip);
        qDrawShadeRect(painter, frame, box->palette, true, 1, 0);
        painter->restore();
    }

    if (!label.isEmpty())
        proxy()->drawItemText(painter, label.adjusted(CaptionPadding, 0, -CaptionPadding, 0),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->palette, box->state & State_Enabled,
            box->text, QPalette::WindowText);
}

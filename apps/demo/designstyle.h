// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The look the settings window was designed for, over the application's
// style: small check and radio indicators with a narrow gap before their
// captions, and group boxes whose caption sits on the frame line. The
// window's fixed geometry leaves room for nothing more.
#pragma once

#include <QProxyStyle>

class DesignStyle : public QProxyStyle {
public:
    DesignStyle();

    int pixelMetric(
        PixelMetric metric, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
        const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};

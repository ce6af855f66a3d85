// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way a window makes its gradient buttons: every look of a button
// given at once, as the window's design lists it. The click is left to the
// window's guarded connection.

#include <QColor>
#include <QRect>
#include <QString>

#include "platform/widgets/TXiButton.h"

struct XiButtonDesign {
    QRect Place;
    QString Caption;
    XiColorScheme Scheme = XiColorScheme::csNeoGrass;
    bool Gradient = true;
    bool HotTrack = true;
    QString Face = QStringLiteral("Arial");
    int PixelHeight = 13;
    bool Bold = true;
    QColor CaptionColor = Qt::black;
    // A place in the window's keyboard order; the button then shows a focus
    // mark when it has the focus.
    bool TakesFocus = false;
    QString Hint = QString();
};

TXiButton* MakeXiButton(QWidget* parent, const XiButtonDesign& design);

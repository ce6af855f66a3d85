// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A push button that paints a gradient face in a named colour scheme, with a
// hover look (hot tracking), a pressed look and a disabled look (greyed; a
// disabled button ignores clicks). It carries no picture. It meets the
// pointer, the focus and the keys as every toolkit button does
// (ToolkitButton); with the focus it shows a focus mark inside its face.
// Making it is left to MakeXiButton, placing it to its window, its click to
// the window's guarded connection (QAbstractButton::clicked).

#include <QColor>

#include "platform/widgets/ToolkitButton.h"

enum class XiColorScheme { csNeoGrass, csNeoSky, csNeoRose, csSky, csDesert };

enum class XiLook { Normal, Hot, Pressed, Disabled };

// The colours of one look of one scheme: a face running from Top to Bottom
// (Top alone when the gradient is off), its frame, and the caption colour
// that the look forces (invalid: the button's own caption colour).
struct XiLookColors {
    QColor Top;
    QColor Bottom;
    QColor Frame;
    QColor ForcedCaption;
};
XiLookColors XiButtonColors(XiColorScheme scheme, XiLook look, bool gradient);

// The colour the caption is painted in: the one the look forces, else the
// wanted one, unless it would not read on the face (a contrast below 4.5 : 1,
// as a light window-text colour of a dark desktop theme gives): black then.
QColor XiCaptionColor(const XiLookColors& colors, const QColor& wanted);

class TXiButton : public ToolkitButton {
    Q_OBJECT
public:
    explicit TXiButton(QWidget* parent = nullptr);

    void SetColorScheme(XiColorScheme scheme);
    void SetGradient(bool on);
    void SetHotTrack(bool on);
    // A typeface, a character height in pixels and bold or not.
    void SetCaptionFont(const QString& face, int pixelHeight, bool bold);
    void SetCaptionColor(const QColor& color);
    void SetHint(const QString& hint); // tooltip; empty: none

    XiColorScheme ColorScheme() const { return scheme_; }
    bool Gradient() const { return gradient_; }
    QColor CaptionColor() const { return caption_; }
    // The look the button shows now.
    XiLook CurrentLook() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    XiColorScheme scheme_ = XiColorScheme::csNeoGrass;
    bool gradient_ = true;
    bool hotTrack_ = true;
    QColor caption_ = Qt::black;
};

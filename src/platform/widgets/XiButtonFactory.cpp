// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/XiButtonFactory.h"

// Creates a button owned by its parent and applies every field of the design to it in turn,
// leaving the click unconnected.
TXiButton* MakeXiButton(QWidget* parent, const XiButtonDesign& design) {
    auto* button = new TXiButton(parent);
    button->setGeometry(design.Place);
    button->setText(design.Caption);
    button->SetColorScheme(design.Scheme);
    button->SetGradient(design.Gradient);
    button->SetHotTrack(design.HotTrack);
    button->SetCaptionFont(design.Face, design.PixelHeight, design.Bold);
    button->SetCaptionColor(design.CaptionColor);
    button->SetHint(design.Hint);
    // Otherwise the button keeps the focus policy its constructor gave it.
    if (design.TakesFocus) {
        button->setFocusPolicy(Qt::StrongFocus);
    }
    return button;
}

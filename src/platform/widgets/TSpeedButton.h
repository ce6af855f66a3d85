// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A button that shows a picture, centred, with its pure green (0, 255, 0)
// pixels left transparent. Flat, it shows a light frame only while the mouse
// is over it or it is pressed; otherwise it is always framed. It meets the
// pointer, the focus and the keys as every toolkit button does
// (ToolkitButton); with the focus it shows a focus mark inside its frame. Its
// click goes to the window's guarded connection (QAbstractButton::clicked).

#include <QImage>

#include "platform/widgets/ToolkitButton.h"

class TSpeedButton : public ToolkitButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    void SetGlyph(const QImage& picture);
    // The picture as it was given, green included.
    QImage Glyph() const { return glyph_; }
    void SetFlat(bool on);
    bool Flat() const { return flat_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage glyph_;
    QImage shown_; // the glyph with its green pixels transparent
    bool flat_ = false;
};

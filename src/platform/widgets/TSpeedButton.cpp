// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TSpeedButton.h"

#include <QPainter>

namespace {

// Paints a tool button from two images: the glyph as given, and a copy with green made
// transparent, which SetGlyph rebuilds each time so the two stay in step. Painting goes from frame
// to picture to focus mark, following the pressed, checked, hovered and enabled states.
QImage WithGreenTransparent(const QImage& picture) {
    // In this format each pixel is one QRgb, which the cast of the scan line below relies on; the
    // caller's image is left unchanged.
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb green = qRgb(0, 255, 0);
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            // The pixel's alpha is forced to 255 to match qRgb, so colour alone decides. The match
            // is exact: (0, 254, 0) stays visible.
            if ((line[x] | 0xFF000000u) == green) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return shown;
}

} // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : ToolkitButton(parent) {
    // Makes Qt repaint when the pointer enters or leaves, as a flat button's frame depends on it.
    setAttribute(Qt::WA_Hover);
}

void TSpeedButton::SetGlyph(const QImage& picture) {
    glyph_ = picture;
    shown_ = WithGreenTransparent(picture);
    update();
}

void TSpeedButton::SetFlat(bool on) {
    flat_ = on;
    update();
}

QSize TSpeedButton::sizeHint() const {
    // A 16 by 16 glyph, or none, gives 27 by 26; one of 32 by 32 gives 36 by 36.
    return shown_.size().expandedTo(QSize(23, 22)) + QSize(4, 4);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A checked button keeps the pressed look after the mouse is released.
    const bool down = isDown() || isChecked();
    if (!flat_ || down || (Hovered() && isEnabled())) {
        // Raised: light top-left, dark bottom-right; pressed the other way.
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        const QColor topLeft = down ? dark : light;
        const QColor bottomRight = down ? light : dark;
        painter.fillRect(0, 0, width(), 1, topLeft);
        painter.fillRect(0, 0, 1, height(), topLeft);
        painter.fillRect(0, height() - 1, width(), 1, bottomRight);
        painter.fillRect(width() - 1, 0, 1, height(), bottomRight);
    }
    if (!shown_.isNull()) {
        QPoint corner((width() - shown_.width()) / 2, (height() - shown_.height()) / 2);
        if (down) {
            corner += QPoint(1, 1);
        }
        if (!isEnabled()) {
            painter.setOpacity(0.4);
        }
        painter.drawImage(corner, shown_);
    }
    if (ShowsFocusMark()) {
        // A disabled button's picture may have left the opacity at 0.4.
        painter.setOpacity(1);
        DrawFocusMark(painter, rect().adjusted(2, 2, -2, -2),
                      palette().color(QPalette::WindowText));
    }
}

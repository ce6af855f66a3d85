#pragma once

// The drawing surface over a QPainter, for an image (the previews) and for a
// printer page alike. A text's height is its cell, ascent plus descent
// (QFontMetrics::height), and its width the advance; both are measured on
// the painter's device at its resolution, so a size in points gives the same
// proportions at 96, 300, 600 or 1200 dots per inch. Opening and closing the
// painter is left to its owner.

#include <QColor>
#include <QFont>
#include <QPainter>

#include "platform/core/DrawingSurface.h"

QFont ToQFont(const FontDescription& font);
// The colour that DrawnColor gives, for the windows' own texts too.
QColor ToQColor(int32_t color);

class PainterSurface final : public DrawingSurface {
public:
    explicit PainterSurface(QPainter& painter) : painter_(painter) {}

    void AssignFont(const FontDescription& font) override;
    void SetFontSize(int32_t points) override;
    int32_t FontSize() const override { return size_; }
    int32_t TextHeight(const Text& text) override;
    int32_t TextWidth(const Text& text) override;
    void TextOut(int32_t x, int32_t y, const Text& text) override;
    void SetBrushColor(int32_t color) override;
    void SetPenColor(int32_t color) override;
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void PushClip(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void PopClip() override;

private:
    QFontMetrics Metrics() const;

    QPainter& painter_;
    QFont font_;
    int32_t size_ = kInitialFontSize;
    int32_t fontColor_ = 0;
    int32_t brushColor_ = 0xFFFFFF;
    int32_t penColor_ = 0;
};

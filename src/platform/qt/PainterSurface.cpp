#include "platform/qt/PainterSurface.h"

#include <QFontMetrics>

#include "platform/qt/QtText.h"

QColor ToQColor(int32_t color) {
    const int32_t drawn = DrawnColor(color);
    return QColor(drawn & 0xFF, (drawn >> 8) & 0xFF, (drawn >> 16) & 0xFF);
}

QFont ToQFont(const FontDescription& font) {
    QFont result(ToQString(font.face));
    result.setPointSize(font.size > 0 ? font.size : 1);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    return result;
}

void PainterSurface::AssignFont(const FontDescription& font) {
    font_ = ToQFont(font);
    size_ = font.size;
    fontColor_ = font.color;
}

void PainterSurface::SetFontSize(int32_t points) {
    size_ = points;
    // Qt knows no size below one point; the size search never goes there.
    font_.setPointSize(points > 0 ? points : 1);
}

QFontMetrics PainterSurface::Metrics() const {
    return QFontMetrics(font_, painter_.device());
}

int32_t PainterSurface::TextHeight(const Text&) {
    return Metrics().height();
}

int32_t PainterSurface::TextWidth(const Text& text) {
    return Metrics().horizontalAdvance(ToQString(text));
}

void PainterSurface::TextOut(int32_t x, int32_t y, const Text& text) {
    painter_.setFont(font_);
    painter_.setPen(ToQColor(fontColor_));
    painter_.drawText(QPoint(x, y + Metrics().ascent()), ToQString(text));
}

void PainterSurface::SetBrushColor(int32_t color) {
    brushColor_ = color;
}

void PainterSurface::SetPenColor(int32_t color) {
    penColor_ = color;
}

void PainterSurface::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    painter_.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                      ToQColor(brushColor_));
}

void PainterSurface::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // Two fills rather than a drawn outline: Qt's outline of a rectangle that
    // runs off the device loses its far corner pixel.
    if (right <= left || bottom <= top) {
        return;
    }
    painter_.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), ToQColor(penColor_));
    if (right - left > 2 && bottom - top > 2) {
        painter_.fillRect(QRect(QPoint(left + 1, top + 1), QPoint(right - 2, bottom - 2)),
                          ToQColor(brushColor_));
    }
}

void PainterSurface::PushClip(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    painter_.save();
    painter_.setClipRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                         painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void PainterSurface::PopClip() {
    painter_.restore();
}

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/PainterSurface.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextOption>

#include "platform/qt/FontTwins.h"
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
    result.setHintingPreference(kLabelHinting);
    return result;
}

namespace {

// How many layouts a surface makes before it drops those that were neither
// made nor asked for since it last dropped some: enough for the lines of a
// whole job of 600 persons, which the job measures first to find the labels
// that will not read and then draws, a few megabytes at most. Widths, a few
// bytes each, are all kept.
constexpr std::size_t kKeptLayouts = 2048;

// Whether Qt lays the text out on one line exactly as it draws it with
// QPainter::drawText: no control characters, which the two may treat apart.
bool OneLineLayoutDrawsAsDrawText(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0x2028 || u == 0x2029) {
            return false;
        }
    }
    return true;
}

} // namespace

void PainterSurface::AssignFont(const FontDescription& font) {
    font_ = font;
    size_ = font.size;
    current_ = nullptr;
}

void PainterSurface::SetFontSize(int32_t points) {
    size_ = points;
    current_ = nullptr;
}

void PainterSurface::ForgetWhenTheDeviceChanged() {
    const QPaintDevice* device = painter_.device();
    const int dpiX = device != nullptr ? device->logicalDpiX() : 0;
    const int dpiY = device != nullptr ? device->logicalDpiY() : 0;
    if (device == device_ && dpiX == dpiX_ && dpiY == dpiY_) {
        return;
    }
    current_ = nullptr;
    fonts_.clear();
    layoutCount_ = 0;
    lastLaidOut_.clear();
    lastLaidOutFace_ = nullptr;
    device_ = device;
    dpiX_ = dpiX;
    dpiY_ = dpiY;
}

PainterSurface::SizedFont& PainterSurface::Current() {
    ForgetWhenTheDeviceChanged();
    if (current_ != nullptr) {
        return *current_;
    }
    // Qt knows no size below one point; the size search never goes there.
    const int32_t points = size_ > 0 ? size_ : 1;
    std::map<int32_t, SizedFont>& sizes =
        fonts_[{font_.face, font_.bold, font_.italic, font_.underline, font_.strikeOut}];
    auto found = sizes.find(points);
    if (found == sizes.end()) {
        FontDescription sized = font_;
        sized.size = points;
        const QFont font = ToQFont(sized);
        const QFontMetrics metrics(font, painter_.device());
        SizedFont made{font, metrics, metrics.height(), metrics.ascent(), {}, {}};
        made.advances.fill(-1);
        found = sizes.emplace(points, std::move(made)).first;
    }
    currentFace_ = &sizes;
    current_ = &found->second;
    return *current_;
}

PainterSurface::Shaped& PainterSurface::ShapedText(SizedFont& sized, const Text& text,
                                                   bool toDraw) {
    const auto found = sized.shaped.find(text);
    if (found != sized.shaped.end()) {
        Shaped& shaped = found->second;
        shaped.recent = true;
        if (toDraw && shaped.plain && !shaped.layout) {
            LayOut(sized, text, shaped);
        }
        return shaped;
    }
    Shaped& shaped = sized.shaped[text];
    const QString string = ToQString(text);
    shaped.plain = OneLineLayoutDrawsAsDrawText(string);
    // A text measured at a size above the one it was last laid out at is, in
    // a size search, the proof that the size above the one found does not
    // fit: it is measured, and laid out only if it is drawn after all.
    const bool proof =
        text == lastLaidOut_ && currentFace_ == lastLaidOutFace_ && size_ > lastLaidOutSize_;
    if (shaped.plain && (toDraw || !proof)) {
        LayOut(sized, text, shaped);
    } else {
        shaped.width = sized.metrics.horizontalAdvance(string);
    }
    return shaped;
}

void PainterSurface::ForgetLayoutsNotUsedLately() {
    layoutCount_ = 0;
    for (auto& [face, sizes] : fonts_) {
        for (auto& [points, kept] : sizes) {
            for (auto& [text, shaped] : kept.shaped) {
                if (!shaped.recent) {
                    shaped.layout.reset();
                }
                shaped.recent = false;
            }
        }
    }
}

void PainterSurface::LayOut(const SizedFont& sized, const Text& text, Shaped& shaped) {
    if (layoutCount_ >= kKeptLayouts) {
        ForgetLayoutsNotUsedLately();
    }
    ++layoutCount_;
    // One line that neither wraps nor drops its trailing blanks, from the
    // left: the text as QPainter::drawText shapes and places it, and its
    // advance as QFontMetrics::horizontalAdvance gives it.
    shaped.layout = std::make_unique<QTextLayout>(ToQString(text), sized.font, painter_.device());
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(painter_.layoutDirection());
    shaped.layout->setTextOption(option);
    shaped.layout->setCacheEnabled(true);
    shaped.layout->beginLayout();
    QTextLine line = shaped.layout->createLine();
    line.setLineWidth(1e9);
    shaped.layout->endLayout();
    shaped.width = qRound(line.horizontalAdvance());
    lastLaidOut_ = text;
    lastLaidOutFace_ = currentFace_;
    lastLaidOutSize_ = size_;
}

int32_t PainterSurface::TextHeight(const Text&) {
    return Current().height;
}

int32_t PainterSurface::TextWidth(const Text& text) {
    SizedFont& sized = Current();
    return ShapedText(sized, text, false).width;
}

int32_t PainterSurface::TextWidthGuess(const Text& text) {
    SizedFont& sized = Current();
    const auto shaped = sized.shaped.find(text);
    if (shaped != sized.shaped.end()) {
        return shaped->second.width;
    }
    qreal width = 0;
    for (const char byte : text) {
        qreal& advance = sized.advances[static_cast<unsigned char>(byte)];
        if (advance < 0) {
            const QString character = ToQString(Text(1, byte));
            advance =
                character.size() == 1
                    ? QFontMetricsF(sized.font, painter_.device()).horizontalAdvance(character[0])
                    : 0;
        }
        width += advance;
    }
    return qRound(width);
}

void PainterSurface::TextOut(int32_t x, int32_t y, const Text& text) {
    SizedFont& sized = Current();
    const Shaped& shaped = ShapedText(sized, text, true);
    painter_.setPen(ToQColor(font_.color));
    if (!shaped.layout) {
        painter_.setFont(sized.font);
        painter_.drawText(QPoint(x, y + sized.ascent), ToQString(text));
        return;
    }
    // The layout puts the baseline at its line's ascent, which is not the
    // whole number of the cell; the baseline goes where drawText puts it.
    const QTextLine line = shaped.layout->lineAt(0);
    shaped.layout->draw(&painter_, QPointF(x, y + sized.ascent - line.ascent()));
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

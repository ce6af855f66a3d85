// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The drawing surface over a QPainter, for an image (the previews) and for a
// printer page alike. A text's height is its cell, ascent plus descent
// (QFontMetrics::height), and its width the advance; both are measured on
// the painter's device at its resolution, so a size in points gives the same
// proportions at 96, 300, 600 or 1200 dots per inch. Opening and closing the
// painter is left to its owner.
//
// The size search tries many sizes of few fonts and draws the text it
// measured last, so the surface keeps what it has looked up: the font and
// its metrics at each size tried, and each text shaped at a size, which is
// then drawn without being shaped again. What it keeps belongs to the
// painter's device and resolution, and is dropped when they change.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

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
    // The sum of the characters' own advances: the text unshaped, without
    // the kerning of its pairs.
    int32_t TextWidthGuess(const Text& text) override;
    void TextOut(int32_t x, int32_t y, const Text& text) override;
    void SetBrushColor(int32_t color) override;
    void SetPenColor(int32_t color) override;
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void PushClip(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void PopClip() override;

private:
    // A text measured in a font at a size, and laid out on one line to be
    // drawn. A text that is not plain, which Qt's one-line drawing and its
    // layouts may treat apart (control characters), has no layout: it is
    // measured and drawn as it always was.
    struct Shaped {
        int32_t width = 0;
        bool plain = true;
        // Made or asked for since the surface last dropped layouts.
        bool recent = true;
        // Made when first drawn, if the text was not measured in it.
        std::unique_ptr<QTextLayout> layout;
    };
    // The font at one size, with what is asked of it on this device.
    struct SizedFont {
        QFont font;
        QFontMetrics metrics;
        int32_t height;
        int32_t ascent;
        std::unordered_map<Text, Shaped> shaped;
        // Of each Windows-1252 byte alone, negative until asked.
        std::array<qreal, 256> advances;
    };
    // Face and style: what the surface takes from a line font besides the
    // size and the colour.
    using FaceKey = std::tuple<Text, bool, bool, bool, bool>;

    // The current font at the current size, made when first asked for.
    SizedFont& Current();
    // The text measured in the current font, laid out if toDraw.
    Shaped& ShapedText(SizedFont& sized, const Text& text, bool toDraw);
    void LayOut(const SizedFont& sized, const Text& text, Shaped& shaped);
    void ForgetLayoutsNotUsedLately();
    void ForgetWhenTheDeviceChanged();

    QPainter& painter_;
    FontDescription font_;
    int32_t size_ = kInitialFontSize;

    const QPaintDevice* device_ = nullptr;
    int dpiX_ = 0;
    int dpiY_ = 0;
    std::map<FaceKey, std::map<int32_t, SizedFont>> fonts_;
    SizedFont* current_ = nullptr;
    const std::map<int32_t, SizedFont>* currentFace_ = nullptr;
    // The text laid out last, its face and size.
    Text lastLaidOut_;
    const std::map<int32_t, SizedFont>* lastLaidOutFace_ = nullptr;
    int32_t lastLaidOutSize_ = 0;
    std::size_t layoutCount_ = 0;

    int32_t brushColor_ = 0xFFFFFF;
    int32_t penColor_ = 0;
};

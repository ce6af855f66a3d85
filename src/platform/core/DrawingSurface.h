// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the label rule and the previews draw on: a printer page or an image.
// Units are the surface's own (printer dots, image pixels); a text's cell is
// its line height, and (x, y) of TextOut is the cell's top-left corner.
// Colours are 0x00BBGGRR, drawn as DrawnColor (Font.h) says.

#include <cstdint>

#include "platform/core/Font.h"
#include "platform/core/Text.h"

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Takes face, style, colour and character set of font, and its size.
    virtual void AssignFont(const FontDescription& font) = 0;
    virtual void SetFontSize(int32_t points) = 0;
    virtual int32_t FontSize() const = 0;

    // Neither grows when the size falls.
    virtual int32_t TextHeight(const Text& text) = 0;
    virtual int32_t TextWidth(const Text& text) = 0;
    // TextWidth near enough to choose where to measure, quicker to have; by
    // default the width itself. Nothing is laid out by the guess alone.
    virtual int32_t TextWidthGuess(const Text& text) { return TextWidth(text); }
    virtual void TextOut(int32_t x, int32_t y, const Text& text) = 0;

    virtual void SetBrushColor(int32_t color) = 0;
    virtual void SetPenColor(int32_t color) = 0;
    // Right and bottom are excluded.
    virtual void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    // An outline in the pen colour, filled with the brush colour.
    virtual void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;

    // Until the matching PopClip, nothing is drawn outside the rectangle
    // (right and bottom excluded) nor outside a clip pushed before.
    virtual void PushClip(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    virtual void PopClip() = 0;
};

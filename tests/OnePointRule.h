// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The size rule as it reads, one point at a time from the start size down,
// against which the faster search is checked.

#include "platform/core/DrawingSurface.h"

inline int32_t FitOnePointAtATime(DrawingSurface& surface, const FontDescription& font,
                                  const Text& text, int32_t start, int32_t heightLimit,
                                  int32_t widthLimit) {
    surface.AssignFont(font);
    int32_t size = start;
    do {
        --size;
        surface.SetFontSize(size);
    } while (size > 1 &&
             (surface.TextHeight(text) > heightLimit || surface.TextWidth(text) > widthLimit));
    return size;
}

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A font as the label lines carry it; the surfaces take it over whole.

#include <cstdint>

#include "platform/core/Text.h"

constexpr int32_t kDefaultCharset = 1;

// The font of every line until the user chooses another.
constexpr const char* kInitialFace = "Arial";
constexpr int32_t kInitialFontSize = 15; // points

// Default-constructed: the initial font, black, no style.
struct FontDescription {
    Text face = kInitialFace; // Windows-1252
    int32_t size = kInitialFontSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int32_t color = 0; // 0x00BBGGRR, red in the lowest byte
    int32_t charset = kDefaultCharset;

    bool operator==(const FontDescription&) const = default;
};

// The colour a surface draws for color: itself from 0 to 0xFFFFFF, the
// colours of the font dialog, and black for any other value a profile may
// hold, which would otherwise be drawn in some arbitrary or invisible colour.
// The font keeps the value as it is.
constexpr int32_t DrawnColor(int32_t color) {
    return color >= 0 && color <= 0xFFFFFF ? color : 0;
}

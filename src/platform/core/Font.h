#pragma once

// A font as the label lines carry it; the surfaces take it over whole.

#include <cstdint>

#include "Text.h"

constexpr int32_t kDefaultCharset = 1;

struct FontDescription {
    Text face = "Arial"; // Windows-1252
    int32_t size = 15;   // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int32_t color = 0; // 0x00BBGGRR, red in the lowest byte
    int32_t charset = kDefaultCharset;

    bool operator==(const FontDescription&) const = default;
};

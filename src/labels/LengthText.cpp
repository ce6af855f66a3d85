// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/LengthText.h"

#include <cstdint>

// Turns a length held as a whole count of hundredths into decimal text and back, in integer
// arithmetic alone, so no rounding creeps in. The sign is handled apart from the digits in both
// directions: dividing -50 by 100 gives 0, which would lose it.
std::string LengthText(Length length, char decimal) {
    const int64_t value = length.Hundredths;
    const int64_t magnitude = value < 0 ? -value : value;
    std::string text = (value < 0 ? "-" : "") + std::to_string(magnitude / 100);
    const int64_t rest = magnitude % 100;
    if (rest != 0) {
        text += decimal;
        // The tens digit is written even when it is 0: 705 gives "7,05", while 720 stops at "7,2".
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) {
            text += static_cast<char>('0' + rest % 10);
        }
    }
    return text;
}

std::optional<Length> ParseLength(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A million millimetres is far beyond any sheet and well within 32 bits.
    constexpr std::size_t kMostWholeDigits = 6;
    int64_t whole = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        whole = whole * 10 + (text[i] - '0');
    }
    // Leading zeros count towards the six digits, and ",5" is refused for want of a whole part.
    if (i == 0 || i > kMostWholeDigits) {
        return std::nullopt;
    }
    int64_t hundredths = whole * 100;
    if (i < text.size()) {
        // The length left includes the separator, so 2 or 3 means one or two decimals; "7," is
        // refused.
        if ((text[i] != ',' && text[i] != '.') || text.size() - i < 2 || text.size() - i > 3) {
            return std::nullopt;
        }
        // "7,25" adds 2 * 10 and 5 * 1 to 700, giving 725; "7,2" gives 720.
        int64_t scale = 10;
        for (++i; i < text.size(); ++i, scale /= 10) {
            if (text[i] < '0' || text[i] > '9') {
                return std::nullopt;
            }
            hundredths += (text[i] - '0') * scale;
        }
    }
    return Length{static_cast<int32_t>(negative ? -hundredths : hundredths)};
}

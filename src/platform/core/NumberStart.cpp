// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/NumberStart.h"

// Never fails: a text without digits gives a digitsAt at its end or at the character that is no
// digit, and the reading of the digits finds that out. "  -$1F" gives negative, base 16 and
// digitsAt 4.
NumberStart ReadNumberStart(std::string_view text) {
    NumberStart start;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        start.negative = text[i] == '-';
        ++i;
    }
    // "x1F" sets bareX; "$1F" and "0x1F" do not. A "0" with no x after it is no prefix and stays
    // as the first decimal digit.
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        start.base = 16;
        start.bareX = text[i] != '$';
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        start.base = 16;
        i += 2;
    }
    start.digitsAt = i;
    return start;
}

int DigitValue(char c, int base) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (base == 16 && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (base == 16 && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Leaves the sign to the caller, who picks a limit to suit it.
std::optional<uint64_t> ReadDigitsToEnd(std::string_view text, const NumberStart& start,
                                        uint64_t limit) {
    if (start.digitsAt >= text.size()) {
        return std::nullopt;
    }
    const auto base = static_cast<uint64_t>(start.base);
    uint64_t magnitude = 0;
    for (std::size_t i = start.digitsAt; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], start.base);
        if (digit < 0) {
            return std::nullopt;
        }
        magnitude = magnitude * base + static_cast<uint64_t>(digit);
        // Tested after each digit, so the product above starts from a magnitude within limit and
        // cannot wrap round as long as limit * base + base - 1 fits 64 bits. With limit
        // 2147483648, "4294967296" is refused at its last digit.
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return magnitude;
}

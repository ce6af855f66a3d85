// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The start of a whole number as the toolkit's integer conversion reads an
// edit's text: leading spaces, an optional "+" or "-", and "$", "x", "X",
// "0x" or "0X" before hexadecimal digits; and the digits. What a text that
// goes on after its digits means, and which values fit, is left to the
// callers: the margin texts, the up-down's edit and the profile's numbers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

struct NumberStart {
    bool negative = false;
    int base = 10;
    bool bareX = false;       // hexadecimal marked by a lone "x" or "X"
    std::size_t digitsAt = 0; // index of the first digit in the text
};

NumberStart ReadNumberStart(std::string_view text);

// The value of c as a digit in base (10 or 16), or -1.
int DigitValue(char c, int base);

// The magnitude of text's characters from digitsAt to its end, all of them
// digits in base; nullopt when there are none, one is not a digit, or the
// magnitude goes beyond limit.
std::optional<uint64_t> ReadDigitsToEnd(std::string_view text, const NumberStart& start,
                                        uint64_t limit);

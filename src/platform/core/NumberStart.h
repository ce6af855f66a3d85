#pragma once

// The start of a whole number as the toolkit's integer conversion reads an
// edit's text: leading spaces, an optional "+" or "-", and "$", "x", "X",
// "0x" or "0X" before hexadecimal digits. What the digits give, and what
// a text that goes on after them means, is left to the callers.

#include <cstddef>
#include <string_view>

struct NumberStart {
    bool negative = false;
    int base = 10;
    std::size_t digitsAt = 0; // index of the first digit in the text
};

NumberStart ReadNumberStart(std::string_view text);

// The value of c as a digit in base (10 or 16), or -1.
int DigitValue(char c, int base);

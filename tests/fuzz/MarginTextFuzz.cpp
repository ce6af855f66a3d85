// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the text of a margin edit and checks the
// whole-number reading against the standard library's: a text that is
// blanks, a sign, a prefix and digits and nothing else gives the number with
// its sign; anything after the digits drops the sign; leading blanks and the
// case of the letters change nothing. Then the four margins of a settings
// read, from the first bytes cut into edit-sized texts, give a label size of
// the sign of the room the margins leave.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "labels/SettingsRead.h"
#include "platform/core/Text.h"

namespace {

// The margin edits hold six characters.
constexpr std::size_t kEditLength = 6;

struct Parts {
    bool negative = false;
    int base = 10;
    std::string_view digits;
    bool complete = false; // nothing follows the digits
};

bool IsDigitOf(char c, int base) {
    if (c >= '0' && c <= '9') {
        return true;
    }
    return base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

Parts Split(std::string_view text) {
    Parts p;
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        p.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!text.empty() && (text.front() == '$' || text.front() == 'x' || text.front() == 'X')) {
        p.base = 16;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        p.base = 16;
        text.remove_prefix(2);
    }
    std::size_t n = 0;
    while (n < text.size() && IsDigitOf(text[n], p.base)) {
        ++n;
    }
    p.digits = text.substr(0, n);
    p.complete = n > 0 && n == text.size();
    return p;
}

// The digits' value as the standard library reads it, held at the largest
// 32-bit value.
int64_t DigitsValue(const Parts& p) {
    if (p.digits.empty()) {
        return 0;
    }
    uint64_t value = 0;
    const auto [end, error] =
        std::from_chars(p.digits.data(), p.digits.data() + p.digits.size(), value, p.base);
    constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
    if (error == std::errc::result_out_of_range || value > static_cast<uint64_t>(kLargest)) {
        return kLargest;
    }
    Require(end == p.digits.data() + p.digits.size(), "digits not read whole");
    return static_cast<int64_t>(value);
}

void CheckReading(std::string_view text) {
    const Parts parts = Split(text);
    const int64_t digits = DigitsValue(parts);
    const int64_t expected = parts.complete && parts.negative ? -digits : digits;
    const int32_t value = MarginValue(text);
    Require(value == expected, Shown(std::string(text)) + " reads " + std::to_string(value) +
                                   " instead of " + std::to_string(expected));
    Require(MarginValue(" " + std::string(text)) == value, "a leading blank changed the value");
    Require(MarginValue(UpperCaseAscii(text)) == value, "upper case changed the value");
    Require(MarginValue(std::string(text) + "Z") == (value < 0 ? -value : value),
            "a character after the text did not drop the sign");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckReading(bytes);

    std::array<Text, 4> margins;
    for (std::size_t i = 0; i < margins.size(); ++i) {
        const std::size_t start = std::min(bytes.size(), i * kEditLength);
        margins[i] = Text(bytes.substr(start, kEditLength));
        CheckReading(margins[i]);
    }
    const int32_t columns = 1 + static_cast<int32_t>(size % 10);
    const int32_t rows = 1 + static_cast<int32_t>(size % 20);
    const LabelLayoutRecord layout = ReadSettings(margins, columns, rows);
    Require(layout.MarginLeft == MarginLength(margins[0]) &&
                layout.MarginRight == MarginLength(margins[1]) &&
                layout.MarginTop == MarginLength(margins[2]) &&
                layout.MarginBottom == MarginLength(margins[3]) && layout.Columns == columns &&
                layout.Rows == rows,
            "the settings read does not hold the margins and the grid");
    for (const Text& margin : margins) {
        // Without a decimal comma or point, the margin is the whole number.
        if (margin.find_first_of(",.") == Text::npos) {
            Require(MarginLength(margin).Hundredths ==
                        std::clamp<int64_t>(MarginValue(margin), -20'000'000, 20'000'000) * 100,
                    Shown(margin) + " is not read as its whole number");
        }
    }
    const int64_t width =
        21000 - int64_t{layout.MarginLeft.Hundredths} - layout.MarginRight.Hundredths;
    const int64_t height =
        29700 - int64_t{layout.MarginTop.Hundredths} - layout.MarginBottom.Hundredths;
    Require(std::isfinite(layout.LabelWidth) && std::isfinite(layout.LabelHeight) &&
                (layout.LabelWidth > 0) == (width > 0) && (layout.LabelHeight > 0) == (height > 0),
            "a label size of the wrong sign");
    return 0;
}

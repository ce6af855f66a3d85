// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/SettingsRead.h"

#include <algorithm>
#include <limits>

#include "labels/LengthText.h"
#include "platform/core/NumberStart.h"

namespace {

// Reads the margins typed as text into whole millimetres or hundredths. ReadMargin does the
// parsing for the other functions and reports whether the number reached the end of the text.
// MarginValue and MarginLength still return a number when it did not, while SteppedMarginText then
// gives nothing. ReadSettings passes four such lengths on to make a sheet layout.
struct MarginReading {
    int64_t whole = 0;    // the magnitude of the whole part
    int32_t decimals = 0; // hundredths after a decimal comma or point
    bool negative = false;
    bool complete = false; // the text ends right after the number
};

MarginReading ReadMargin(std::string_view text, bool withDecimals) {
    const NumberStart start = ReadNumberStart(text);
    std::size_t i = start.digitsAt;
    const int base = start.base;
    // Margin edits hold six characters; a longer text stops growing at the
    // largest 32-bit value rather than wrapping round.
    constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
    MarginReading reading;
    reading.negative = start.negative;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) {
            break;
        }
        digits = true;
        // Clamping at each digit keeps the next multiplication within 64 bits, however long the
        // text is.
        reading.whole = std::min(reading.whole * base + digit, kLargest);
    }
    // A separator counts only with a digit after it, so "12," gives 12 and is not complete.
    if (withDecimals && digits && base == 10 && i + 1 < text.size() &&
        (text[i] == ',' || text[i] == '.') && DigitValue(text[i + 1], 10) >= 0) {
        ++i;
        // The scale goes 10, 1, 0, so two decimals at most are taken: "2,5" gives 50 and "2,05"
        // gives 5. In "2,345" the 5 is left over, which makes the reading incomplete.
        for (int32_t scale = 10; scale > 0 && i < text.size(); scale /= 10, ++i) {
            const int digit = DigitValue(text[i], 10);
            if (digit < 0) {
                break;
            }
            reading.decimals += digit * scale;
        }
    }
    reading.complete = digits && i == text.size();
    return reading;
}

} // namespace

int32_t MarginValue(std::string_view text) {
    const MarginReading reading = ReadMargin(text, false);
    // The minus counts only for a complete reading: "-5" gives -5, but "-5x" gives 5.
    return static_cast<int32_t>(reading.complete && reading.negative ? -reading.whole
                                                                     : reading.whole);
}

Length MarginLength(std::string_view text) {
    const MarginReading reading = ReadMargin(text, true);
    // Far beyond any sheet, yet within what hundredths hold.
    constexpr int64_t kFarthestMm = 20'000'000;
    // The cap leaves at most 2,000,000,099 hundredths, which fits in 32 bits.
    const int64_t hundredths = std::min(reading.whole, kFarthestMm) * 100 + reading.decimals;
    return Length{
        static_cast<int32_t>(reading.complete && reading.negative ? -hundredths : hundredths)};
}

bool MarginReadWhole(std::string_view text) {
    return ReadMargin(text, true).complete;
}

std::optional<std::string> SteppedMarginText(std::string_view text, int32_t delta, int32_t minMm,
                                             int32_t maxMm) {
    const std::size_t decimal = text.find_first_of(",.");
    // Nothing is returned for a text without a comma or point, or one not read to its end.
    if (decimal == std::string_view::npos || !MarginReadWhole(text)) {
        return std::nullopt;
    }
    const int64_t stepped = int64_t{MarginLength(text).Hundredths} + int64_t{delta} * 100;
    // "12,5" stepped by 1 goes from 1250 to 1350 hundredths; with a maximum of 13 mm it stops at
    // 1300. The separator the user typed is kept.
    const int64_t kept = std::clamp<int64_t>(stepped, int64_t{minMm} * 100, int64_t{maxMm} * 100);
    return LengthText(Length{static_cast<int32_t>(kept)}, text[decimal]);
}

LabelLayoutRecord ReadSettings(const std::array<Text, 4>& marginTexts, int32_t columns,
                               int32_t rows, Length gapX, Length gapY) {
    return MakeSheetLayout(MarginLength(marginTexts[0]), MarginLength(marginTexts[1]),
                           MarginLength(marginTexts[2]), MarginLength(marginTexts[3]), columns,
                           rows, gapX, gapY);
}

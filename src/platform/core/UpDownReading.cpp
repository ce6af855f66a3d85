// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/UpDownReading.h"

#include <limits>

#include "platform/core/NumberStart.h"

// Turns the text of an edit into a position: the text is parsed whole, and the previous position,
// clamped, stands in when that fails or falls outside the range.
std::optional<int32_t> ReadWholeNumber(std::string_view text) {
    const NumberStart start = ReadNumberStart(text);
    constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
    // The bound is 2147483648, one past the largest int32_t, because -2147483648 has that
    // magnitude; without a minus sign it is refused below.
    const std::optional<uint64_t> magnitude =
        ReadDigitsToEnd(text, start, static_cast<uint64_t>(kLargest) + 1);
    if (!magnitude) {
        return std::nullopt;
    }
    const auto value = static_cast<int64_t>(*magnitude);
    if (!start.negative && value > kLargest) {
        return std::nullopt;
    }
    return static_cast<int32_t>(start.negative ? -value : value);
}

int32_t ClampToRange(int32_t value, int32_t min, int32_t max) {
    if (value > max) {
        value = max;
    }
    // Tested last, so min wins if the range is reversed.
    if (value < min) {
        value = min;
    }
    return value;
}

int32_t ReadUpDownPosition(std::string_view text, int32_t previous, int32_t min, int32_t max) {
    const std::optional<int32_t> number = ReadWholeNumber(text);
    // A number out of range is dropped, not clamped: "150" in 0..100 with previous 40 gives 40.
    if (number && *number >= min && *number <= max) {
        return *number;
    }
    return ClampToRange(previous, min, max);
}

#include "platform/core/UpDownReading.h"

#include <limits>

#include "platform/core/NumberStart.h"

std::optional<int32_t> ReadWholeNumber(std::string_view text) {
    const NumberStart start = ReadNumberStart(text);
    std::size_t i = start.digitsAt;
    const int base = start.base;
    if (i == text.size()) {
        return std::nullopt;
    }
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) {
            return std::nullopt;
        }
        magnitude = magnitude * base + digit;
        if (magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
            return std::nullopt;
        }
    }
    const int64_t value = start.negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

int32_t ClampToRange(int32_t value, int32_t min, int32_t max) {
    if (value > max) {
        value = max;
    }
    if (value < min) {
        value = min;
    }
    return value;
}

int32_t ReadUpDownPosition(std::string_view text, int32_t previous, int32_t min, int32_t max) {
    const std::optional<int32_t> number = ReadWholeNumber(text);
    if (number && *number >= min && *number <= max) {
        return *number;
    }
    return ClampToRange(previous, min, max);
}

#include "SettingsRead.h"

#include <limits>

namespace {

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

} // namespace

int32_t MarginValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Margin edits hold six characters; a longer text stops growing at the
    // largest 32-bit value rather than wrapping round.
    constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
    int64_t value = 0;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) {
            break;
        }
        digits = true;
        value = value * base + digit;
        if (value > kLargest) {
            value = kLargest;
        }
    }
    if (digits && i == text.size() && negative) {
        return static_cast<int32_t>(-value);
    }
    return static_cast<int32_t>(value);
}

LabelLayoutRecord ReadSettings(const std::array<Text, 4>& marginTexts, int32_t columns,
                               int32_t rows) {
    return MakeLabelLayout(MarginValue(marginTexts[0]), MarginValue(marginTexts[1]),
                           MarginValue(marginTexts[2]), MarginValue(marginTexts[3]), columns, rows);
}

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/SettingsRead.h"

#include <limits>

#include "platform/core/NumberStart.h"

int32_t MarginValue(std::string_view text) {
    const NumberStart start = ReadNumberStart(text);
    std::size_t i = start.digitsAt;
    const int base = start.base;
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
    if (digits && i == text.size() && start.negative) {
        return static_cast<int32_t>(-value);
    }
    return static_cast<int32_t>(value);
}

LabelLayoutRecord ReadSettings(const std::array<Text, 4>& marginTexts, int32_t columns,
                               int32_t rows) {
    return MakeLabelLayout(MarginValue(marginTexts[0]), MarginValue(marginTexts[1]),
                           MarginValue(marginTexts[2]), MarginValue(marginTexts[3]), columns, rows);
}

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Text.h"

#include <algorithm>

// Builds new texts from views, or orders two of them, byte by byte and without the locale, so the
// input is never changed.
Text UpperCaseAscii(std::string_view text) {
    Text result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

static bool IsControlOrBlank(char c) {
    // Without the cast, bytes 80 to FF would be negative where char is signed, and accented
    // letters would be trimmed as blanks.
    return static_cast<unsigned char>(c) <= 0x20;
}

Text TrimControlsAndBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsControlOrBlank(text[begin])) {
        ++begin;
    }
    // Stopping at begin makes a text of blanks only come out empty.
    while (end > begin && IsControlOrBlank(text[end - 1])) {
        --end;
    }
    return Text(text.substr(begin, end - begin));
}

Text WithoutQuotes(std::string_view text) {
    Text result;
    result.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(result),
                 [](char c) { return c != '"'; });
    return result;
}

int CompareBytes(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned, so that E9 sorts after 7A on every system.
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // The shared bytes are equal here, so length decides: "ab" against "abc" gives -1.
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

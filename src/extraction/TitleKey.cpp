// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/TitleKey.h"

#include "platform/core/Cp1252.h"

namespace {

bool IsTitleBlank(char c) {
    // As a signed char, É (0xC9) would be negative and pass for a blank.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0xA0;
}

} // namespace

Text TitleKey(std::string_view written) {
    // Quotes go first, so that blanks just inside them are trimmed too: "\" élève \"" becomes
    // ELEVE. title views unquoted, which must therefore stay alive until the key is made.
    const Text unquoted = WithoutQuotes(written);
    std::string_view title = unquoted;
    while (!title.empty() && IsTitleBlank(title.front())) {
        title.remove_prefix(1);
    }
    while (!title.empty() && IsTitleBlank(title.back())) {
        title.remove_suffix(1);
    }
    Text key = UpperCaseCp1252(title);
    for (char& c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xC8 && byte <= 0xCB) {
            c = 'E';
        }
    }
    return key;
}

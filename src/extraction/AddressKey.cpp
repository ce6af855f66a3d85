// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/AddressKey.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

// What each byte becomes: its letter or digit without accent, in capitals,
// or nothing for a byte that only separates words.
using Folding = std::array<const char*, 256>;

Folding MakeFolding() {
    Folding f{};
    for (int b = '0'; b <= '9'; ++b) {
        static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        f[static_cast<std::size_t>(b)] = digits[b - '0'];
    }
    static const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                          "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                          "S", "T", "U", "V", "W", "X", "Y", "Z"};
    for (int b = 0; b < 26; ++b) {
        f[static_cast<std::size_t>('A' + b)] = letters[b];
        f[static_cast<std::size_t>('a' + b)] = letters[b];
    }
    // The accented letters of Windows-1252, capital and small alike.
    const struct {
        unsigned char from, to;
        const char* base;
    } ranges[] = {
        {0xC0, 0xC5, "A"},  {0xC6, 0xC6, "AE"}, {0xC7, 0xC7, "C"},  {0xC8, 0xCB, "E"},
        {0xCC, 0xCF, "I"},  {0xD0, 0xD0, "D"},  {0xD1, 0xD1, "N"},  {0xD2, 0xD6, "O"},
        {0xD8, 0xD8, "O"},  {0xD9, 0xDC, "U"},  {0xDD, 0xDD, "Y"},  {0xDE, 0xDE, "TH"},
        {0xDF, 0xDF, "SS"}, {0x8A, 0x8A, "S"},  {0x8C, 0x8C, "OE"}, {0x8E, 0x8E, "Z"},
        {0x9F, 0x9F, "Y"},
    };
    for (const auto& range : ranges) {
        for (int b = range.from; b <= range.to; ++b) {
            f[static_cast<std::size_t>(b)] = range.base;
            // The small letter stands 0x20 above its capital (0x10 for š œ ž).
            const int small = b >= 0xC0 ? b + 0x20 : b == 0x9F ? 0xFF : b + 0x10;
            if (b != 0xDF) {
                f[static_cast<std::size_t>(small)] = range.base;
            }
        }
    }
    return f;
}

const Folding& TheFolding() {
    static const Folding folding = MakeFolding();
    return folding;
}

} // namespace

Text LooseKey(std::string_view text) {
    const Folding& folding = TheFolding();
    Text key;
    key.reserve(text.size());
    bool gap = false;
    for (const char c : text) {
        const char* folded = folding[static_cast<unsigned char>(c)];
        if (folded == nullptr) {
            gap = !key.empty();
            continue;
        }
        if (gap) {
            key.push_back(' ');
            gap = false;
        }
        key.append(folded);
    }
    return key;
}

Text AddressKey(std::string_view street, std::string_view postcode, std::string_view town) {
    if (LooseKey(street).empty() || (LooseKey(postcode).empty() && LooseKey(town).empty())) {
        return {};
    }
    return LooseAddress(street, postcode, town);
}

bool IsPartialAddress(std::string_view street, std::string_view postcode, std::string_view town) {
    return AddressKey(street, postcode, town).empty() &&
           !LooseAddress(street, postcode, town).empty();
}

Text LooseAddress(std::string_view street, std::string_view postcode, std::string_view town) {
    Text key = LooseKey(street);
    // Blanks inside a postcode ("59 000") carry nothing.
    Text code = LooseKey(postcode);
    std::erase(code, ' ');
    const Text place = LooseKey(town);
    if (key.empty() && code.empty() && place.empty()) {
        return {};
    }
    // A line feed never comes out of LooseKey: the three parts stay apart.
    key.push_back('\n');
    key.append(code);
    key.push_back('\n');
    key.append(place);
    return key;
}

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes arbitrary bytes as a file that may be UTF-8: it is taken as UTF-8
// exactly when ICU finds it well formed and it holds a byte above 7F; its
// conversion succeeds and counts no more replaced characters than its
// characters can compose into; and the same bytes read as Windows-1252 and
// written out as UTF-8 come back byte for byte with nothing replaced.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unicode/utf8.h>

#include "FuzzCheck.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Utf8Check.h"

namespace {

struct Scan {
    bool wellFormed = true;
    bool multiByte = false;
    int32_t characters = 0;
};

Scan ScanWithIcu(std::string_view bytes) {
    Scan scan;
    const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 c;
        U8_NEXT(s, i, length, c);
        if (c < 0) {
            scan.wellFormed = false;
        }
        scan.multiByte = scan.multiByte || i - start > 1;
        ++scan.characters;
    }
    return scan;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const Scan scan = ScanWithIcu(bytes);
    const bool utf8 = IsUtf8Text(bytes);
    Require(utf8 == (scan.wellFormed && scan.multiByte),
            Shown(bytes) + (utf8 ? " taken" : " not taken") + " as UTF-8");
    if (utf8) {
        // Composition turns one character into three at most.
        const Utf8Conversion converted = Utf8FileToCp1252(bytes);
        Require(converted.charactersReplaced >= 0 &&
                    converted.charactersReplaced <= 3 * scan.characters,
                "more characters replaced than there are");
        Require(converted.text.size() <= 3 * static_cast<std::size_t>(scan.characters),
                "more Windows-1252 bytes than characters");
    }

    const std::string written = Cp1252ToUtf8(bytes);
    Require(IsUtf8Text(written) == (written.size() != bytes.size()),
            "Windows-1252 text written as UTF-8 is not taken for UTF-8");
    if (written.size() != bytes.size()) {
        const Utf8Conversion back = Utf8FileToCp1252(written);
        Require(back.text == bytes && back.charactersReplaced == 0,
                Shown(bytes) + " comes back from UTF-8 as " + Shown(back.text));
    }
    return 0;
}

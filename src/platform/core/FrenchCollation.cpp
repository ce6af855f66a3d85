// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/FrenchCollation.h"

#include <memory>
#include <unicode/ucol.h>

#include "platform/core/Cp1252.h"

namespace {

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};
using Collator = std::unique_ptr<UCollator, CollatorCloser>;

// Opened once; the program sorts on its one user-interface thread.
UCollator* French() {
    static Collator collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        Collator c(ucol_open("fr", &status));
        if (U_FAILURE(status)) {
            throw CodePageError("Le classement alphabétique français est indisponible.");
        }
        return c;
    }();
    return collator.get();
}

} // namespace

Text FrenchSortKey(std::string_view text) {
    const std::u16string characters = Cp1252ToUtf16(text);
    const auto* source = reinterpret_cast<const UChar*>(characters.data());
    const auto length = static_cast<int32_t>(characters.size());
    // The collation key ends with its one zero byte, which no other byte of
    // it is: the text's own bytes after it only break ties between equal keys.
    Text key(characters.size() * 4 + 16, '\0');
    int32_t needed =
        ucol_getSortKey(French(), source, length, reinterpret_cast<uint8_t*>(key.data()),
                        static_cast<int32_t>(key.size()));
    if (needed > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(needed));
        needed = ucol_getSortKey(French(), source, length, reinterpret_cast<uint8_t*>(key.data()),
                                 needed);
    }
    if (needed <= 0) {
        throw CodePageError("Le classement alphabétique français d'un texte a échoué.");
    }
    key.resize(static_cast<std::size_t>(needed));
    key.append(text);
    return key;
}

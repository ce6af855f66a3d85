// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ArgumentBytes.h"

#include <cstring>
#include <string_view>

#include "platform/core/Utf8Check.h"

namespace {

// The length of the UTF-8 sequence at bytes[i], or 0 when the byte there
// starts none.
std::size_t SequenceAt(std::string_view bytes, std::size_t i) {
    // The shortest match must win: the two bytes of "é" followed by "a" are also valid text at
    // length 3, but are two characters. Length 1 is left out because the caller takes ASCII bytes
    // itself.
    for (std::size_t length = 2; length <= 4 && i + length <= bytes.size(); ++length) {
        if (IsUtf8Text(bytes.substr(i, length))) {
            return length;
        }
    }
    return 0;
}

} // namespace

QStringList ArgumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    for (int a = 0; a < argc; ++a) {
        const std::string_view bytes(argv[a], std::strlen(argv[a]));
        QString argument;
        // Each branch advances i by what it consumed, one byte or a whole sequence.
        for (std::size_t i = 0; i < bytes.size();) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            if (byte < 0x80) {
                argument += QChar(static_cast<char16_t>(byte));
                ++i;
                continue;
            }
            const std::size_t length = SequenceAt(bytes, i);
            if (length == 0) {
                // A lone 0xE9 becomes U+DCE9. Bytes here are at least 0x80, so the result lies in
                // U+DC80 to U+DCFF, the range ArgumentBytes turns back. Only one byte is consumed,
                // so a valid sequence right after it is still found.
                argument += QChar(static_cast<char16_t>(kByteEscapeBase + byte));
                ++i;
                continue;
            }
            argument += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
            i += length;
        }
        arguments.push_back(argument);
    }
    return arguments;
}

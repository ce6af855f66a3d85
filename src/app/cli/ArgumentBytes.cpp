// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ArgumentBytes.h"

#include <cstring>
#include <string_view>

#include "platform/core/Utf8Check.h"

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the UTF-8 sequence at bytes[i], or 0 when the byte there
// starts none.
std::size_t SequenceAt(std::string_view bytes, std::size_t i) {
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
        for (std::size_t i = 0; i < bytes.size();) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            if (byte < 0x80) {
                argument += QChar(static_cast<char16_t>(byte));
                ++i;
                continue;
            }
            const std::size_t length = SequenceAt(bytes, i);
            if (length == 0) {
                argument += QChar(static_cast<char16_t>(kEscapeBase + byte));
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

std::string ArgumentBytes(const QString& argument) {
    std::string bytes;
    QString run;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char16_t unit = argument[i].unicode();
        // A lone low surrogate: no UTF-8 text decodes to one.
        const bool escaped = unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF &&
                             (i == 0 || !argument[i - 1].isHighSurrogate());
        if (escaped) {
            bytes += run.toStdString();
            run.clear();
            bytes.push_back(static_cast<char>(unit - kEscapeBase));
        } else {
            run += argument[i];
        }
    }
    return bytes + run.toStdString();
}

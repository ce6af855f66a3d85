// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ArgumentBytes.h"

std::string ArgumentBytes(const QString& argument) {
    std::string bytes;
    QString run;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char16_t unit = argument[i].unicode();
        // A lone low surrogate: no UTF-8 text decodes to one.
        const bool escaped = unit >= kByteEscapeBase + 0x80 && unit <= kByteEscapeBase + 0xFF &&
                             (i == 0 || !argument[i - 1].isHighSurrogate());
        if (escaped) {
            bytes += run.toStdString();
            run.clear();
            bytes.push_back(static_cast<char>(unit - kByteEscapeBase));
        } else {
            run += argument[i];
        }
    }
    return bytes + run.toStdString();
}

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way a fuzz target reports a broken property: the text goes to
// stderr and the process aborts, which libFuzzer records as a crash with the
// input that caused it.

#include <cstdio>
#include <cstdlib>
#include <string>

inline void Require(bool condition, const std::string& what) {
    if (!condition) {
        std::fprintf(stderr, "property broken: %s\n", what.c_str());
        std::abort();
    }
}

// A text for a message, with the bytes that are not printable ASCII as \xNN.
inline std::string Shown(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string shown = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
            shown += static_cast<char>(c);
        } else {
            shown += "\\x";
            shown += digits[c >> 4];
            shown += digits[c & 15];
        }
    }
    return shown + "\"";
}

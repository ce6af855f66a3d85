// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Utf8Check.h"

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed sequence that starts at bytes[i], or 0. The
// ranges of the second byte rule out overlong forms (E0, F0), surrogates
// (ED) and code points above U+10FFFF (F4).
std::size_t SequenceLength(std::string_view bytes, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            secondLow = 0xA0;
        } else if (lead == 0xED) {
            secondHigh = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            secondLow = 0x90;
        } else if (lead == 0xF4) {
            secondHigh = 0x8F;
        }
    } else {
        return 0;
    }
    if (bytes.size() - i < length || at(1) < secondLow || at(1) > secondHigh) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(at(k))) {
            return 0;
        }
    }
    return length;
}

// Whether bytes are well-formed, and whether they hold a multi-byte sequence.
struct Scan {
    bool wellFormed = true;
    bool multiByte = false;
};

Scan ScanUtf8(std::string_view bytes) {
    Scan scan;
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(bytes, i);
        if (length == 0) {
            scan.wellFormed = false;
            return scan;
        }
        scan.multiByte = true;
        i += length;
    }
    return scan;
}

} // namespace

bool IsUtf8Text(std::string_view bytes) {
    const Scan scan = ScanUtf8(bytes);
    return scan.wellFormed && scan.multiByte;
}

bool IsWellFormedUtf8(std::string_view bytes) {
    return ScanUtf8(bytes).wellFormed;
}

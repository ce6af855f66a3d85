// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/TemporaryName.h"

#include <algorithm>

// Splits a path at its last separator and rebuilds it around a dotted, suffixed name, so that the
// temporary file lies in the target's own folder.
std::string FolderOf(const std::string& path) {
    const std::size_t separator = path.find_last_of(kPathSeparators);
    if (separator == std::string::npos) {
        return ".";
    }
    // A separator at index 0 is the root: "/a" gives "/", not an empty folder.
    return separator == 0 ? path.substr(0, 1) : path.substr(0, separator);
}

std::string NameOf(const std::string& path) {
    const std::size_t separator = path.find_last_of(kPathSeparators);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string TemporaryPattern(const std::string& target) {
    constexpr std::size_t kMaxName = 255;
    constexpr std::string_view kSuffix = ".XXXXXX";
    std::string name = NameOf(target);
    // At most 255 - 1 - 7 = 247 bytes of the name are kept.
    std::size_t length = std::min(name.size(), kMaxName - 1 - kSuffix.size());
    // name[length] is the first byte cut off; while it continues a character, the cut moves back.
    while (length > 0 && length < name.size() &&
           (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) {
        --length;
    }
    name.resize(length);
    return FolderOf(target) + std::string(1, kPathSeparators.back()) + "." + name +
           std::string(kSuffix);
}

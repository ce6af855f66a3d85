// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names a checked write works with, the same on every system but for the
// characters that separate a path's folders ("/", or also "\" on Windows).

#include <string>
#include <string_view>

#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = "/\\";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif

// The folder of path ("." for a bare name) and the name in it.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// The temporary file's name beside target: the target's after a dot, cut so
// that with the dot and the random suffix (the six X that replace) it is no
// longer than a name the system takes, and not inside a UTF-8 character.
std::string TemporaryPattern(const std::string& target);

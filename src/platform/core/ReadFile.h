// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opening files for reading: only a regular file is opened, so that no load
// can wait on a pipe or read a device forever. What is done with the bytes is
// left to the callers.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

// Opens path for reading only and returns its descriptor, which the caller
// closes. Throws IoError naming the path (IoError::Reading): ENOENT for a
// missing file, EISDIR for a folder, and, without a system number, a device
// or a pipe, which is refused before it is opened.
int OpenForReading(const std::string& path);

// Reads the whole content of a regular file into bytes; false when there is
// no such file. Throws IoError for any other failure, as OpenForReading, and
// for a file larger than maxBytes (RefuseLargerThan) or one that grows past
// it while it is read (RefuseGrownPast).
bool ReadWholeFile(const std::string& path, std::string& bytes,
                   std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// The refusals of a file too large to be read, in words that name it and
// its size (to the byte where the rounded size reads as the limit); both
// throw IoError.
[[noreturn]] void RefuseLargerThan(const std::string& path, uint64_t size, std::size_t maxBytes);
[[noreturn]] void RefuseGrownPast(const std::string& path, std::size_t maxBytes);

// A size in the user's words: "64 Mo", "7,5 Go".
std::string SizeInWords(uint64_t bytes);

// A size to the byte, its digits in groups of three: "67 108 865 octets".
std::string ExactSizeInWords(uint64_t bytes);

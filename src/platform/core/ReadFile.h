#pragma once

// Opening files for reading: only a regular file is opened, so that no load
// can wait on a pipe or read a device forever. What is done with the bytes is
// left to the callers.

#include <string>

// Opens path for reading only and returns its descriptor, which the caller
// closes. Throws IoError naming the path (IoError::Reading): ENOENT for a
// missing file, EISDIR for a folder, and, without a system number, a device
// or a pipe, which is refused before it is opened.
int OpenForReading(const std::string& path);

// Reads the whole content of a regular file into bytes; false when there is
// no such file. Throws IoError for any other failure, as OpenForReading.
bool ReadWholeFile(const std::string& path, std::string& bytes);

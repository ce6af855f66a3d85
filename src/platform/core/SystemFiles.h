// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The few calls on files whose form differs from one system to another,
// behind one interface: paths are UTF-8 (UTF-16 for the system on Windows),
// descriptors are read and written as bytes (binary mode on Windows), and a
// failure sets errno. What is read or written, and what a failure means to
// the user, is left to the callers.

#include <cstddef>
#include <cstdint>
#include <string>

enum class FileKind { Regular, Folder, Other };

struct FileStatus {
    FileKind kind = FileKind::Other;
    uint64_t size = 0;
};

// The status of the file a path names, links followed; false with errno set
// when there is none or it cannot be asked.
bool StatusOfPath(const std::string& path, FileStatus& status);
bool StatusOfDescriptor(int descriptor, FileStatus& status);

// Opens path for reading only, without waiting on a pipe and without giving
// the descriptor to programs started later; -1 with errno set on failure.
int OpenReadOnly(const std::string& path);

// One read or write of at most size bytes, as the system's: the count done,
// or -1 with errno set.
long long ReadSome(int descriptor, void* buffer, std::size_t size);
long long WriteSome(int descriptor, const void* data, std::size_t size);
int CloseDescriptor(int descriptor);
bool IsTerminal(int descriptor);

// A standard stream (0, 1, 2) that the program's caller closed takes the
// null device, so that no file the program opens takes its number. On
// Windows, the standard output also carries bytes as they are written (no
// CR added), and the console shows the UTF-8 the programs write.
void PrepareStandardStreams();

// On Windows, a windowed program has no console of its own: started from
// one, it writes its answers (--help, --version, errors) there. Nothing to
// do elsewhere.
void UseCallersConsole();

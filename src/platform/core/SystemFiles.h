// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The few calls on files (and the local time) whose form differs from one
// system to another, behind one interface: paths are UTF-8 (UTF-16 for the
// system on Windows), descriptors are read and written as bytes (binary mode
// on Windows), and a failure sets errno. What is read or written, and what a
// failure means to the user, is left to the callers.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

// Other: a device, or whatever else is no file, folder, pipe or socket.
enum class FileKind { Regular, Folder, Pipe, Socket, Other };

struct FileStatus {
    FileKind kind = FileKind::Other;
    uint64_t size = 0;
};

// The status of the file a path names, links followed; false with errno set
// when there is none or it cannot be asked.
bool StatusOfPath(const std::string& path, FileStatus& status);
bool StatusOfDescriptor(int descriptor, FileStatus& status);

// Whether nothing at all is at path, not even a link to nothing; a path that
// cannot be asked counts as taken.
bool NothingAt(const std::string& path);

// Gives the file or link at from (never what a link points to) the name to,
// which nothing holds; -1 with errno set on failure.
int RenameEntry(const std::string& from, const std::string& to);

// Makes folder and the folders above it that are missing: 0, or the errno of
// the failure.
int MakeFolders(const std::string& folder);

// The local date and time of moment; false where the system cannot tell it.
bool LocalTime(std::time_t moment, std::tm& local);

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

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SystemFiles.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// Carries out the file, descriptor and stream calls of SystemFiles.h with POSIX functions. Most
// pass straight through and leave errno as the system set it, so callers must read it before any
// other call; MakeFolders returns its error instead. The two status calls share Fill, which
// reduces the mode bits to a FileKind.
void Fill(const struct stat& info, FileStatus& status) {
    status.kind = S_ISREG(info.st_mode)    ? FileKind::Regular
                  : S_ISDIR(info.st_mode)  ? FileKind::Folder
                  : S_ISFIFO(info.st_mode) ? FileKind::Pipe
                  : S_ISSOCK(info.st_mode) ? FileKind::Socket
                                           : FileKind::Other;
    status.size = static_cast<uint64_t>(info.st_size);
}

} // namespace

bool StatusOfPath(const std::string& path, FileStatus& status) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    Fill(info, status);
    return true;
}

bool StatusOfDescriptor(int descriptor, FileStatus& status) {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        return false;
    }
    Fill(info, status);
    return true;
}

bool NothingAt(const std::string& path) {
    struct stat info {};
    // lstat looks at a link itself, so one that leads nowhere still counts as taken.
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

int RenameEntry(const std::string& from, const std::string& to) {
    // rename replaces a file that stands at to, so the caller must know beforehand that the name
    // is free.
    return std::rename(from.c_str(), to.c_str());
}

int MakeFolders(const std::string& folder) {
    std::error_code made;
    // With an error_code nothing is thrown for a file system failure, and folders already there
    // are no error.
    std::filesystem::create_directories(folder, made);
    return made.value();
}

bool LocalTime(std::time_t moment, std::tm& local) {
    return ::localtime_r(&moment, &local) != nullptr;
}

int OpenReadOnly(const std::string& path) {
    // O_NONBLOCK makes opening a pipe for reading return at once instead of waiting for a writer;
    // O_NOCTTY keeps a terminal from becoming the program's controlling one.
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
}

long long ReadSome(int descriptor, void* buffer, std::size_t size) {
    return ::read(descriptor, buffer, size);
}

long long WriteSome(int descriptor, const void* data, std::size_t size) {
    return ::write(descriptor, data, size);
}

int CloseDescriptor(int descriptor) {
    return ::close(descriptor);
}

bool IsTerminal(int descriptor) {
    return ::isatty(descriptor) != 0;
}

void UseCallersConsole() {}

void PrepareStandardStreams() {
    // An output opened for reading only makes every write to it fail, as a
    // closed one does, and that failure is told.
    for (const int stream : {0, 1, 2}) {
        // F_GETFD fails on a closed descriptor. open takes the lowest free number, and going up
        // from 0 makes that number the stream being looked at.
        if (::fcntl(stream, F_GETFD) == -1) {
            ::open("/dev/null", stream == 2 ? O_WRONLY : O_RDONLY);
        }
    }
}

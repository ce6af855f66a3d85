// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SystemFiles.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "platform/core/WindowsCalls.h"

namespace {

// The largest count one CRT read or write takes.
unsigned Bounded(std::size_t size) {
    // A request for 3 GiB becomes one of 2147483647 bytes; the count returned tells the caller how
    // much is left.
    return static_cast<unsigned>(size > INT_MAX ? INT_MAX : size);
}

void Fill(const struct _stat64& info, FileStatus& status) {
    status.kind = (info.st_mode & _S_IFMT) == _S_IFREG   ? FileKind::Regular
                  : (info.st_mode & _S_IFMT) == _S_IFDIR ? FileKind::Folder
                  : (info.st_mode & _S_IFMT) == _S_IFIFO ? FileKind::Pipe
                                                         : FileKind::Other;
    status.size = static_cast<uint64_t>(info.st_size);
}

} // namespace

// The first conversion only measures, the second fills. Lengths are passed explicitly, so no
// terminator is counted in. An empty path returns early because MultiByteToWideChar treats a
// length of 0 as an error.
std::wstring WidePath(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    const int size = static_cast<int>(path.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, path.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.data(), size, wide.data(), length);
    return wide;
}

// Several Windows errors share one errno, so callers can test for ENOENT or EACCES as on other
// systems; whatever is not listed becomes EIO.
int ErrnoOfWindowsError(unsigned long error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    default:
        return EIO;
    }
}

// To be called right after the failure, before another Windows call can replace the last error.
// The -1 lets callers return the result directly.
int FailedWindowsCall() {
    errno = ErrnoOfWindowsError(GetLastError());
    return -1;
}

bool StatusOfPath(const std::string& path, FileStatus& status) {
    struct _stat64 info {};
    if (::_wstat64(WidePath(path).c_str(), &info) != 0) {
        return false;
    }
    Fill(info, status);
    return true;
}

bool StatusOfDescriptor(int descriptor, FileStatus& status) {
    struct _stat64 info {};
    if (::_fstat64(descriptor, &info) != 0) {
        return false;
    }
    Fill(info, status);
    return true;
}

bool NothingAt(const std::string& path) {
    // The attributes are those of a link itself, not of its target, so a link that leads nowhere
    // counts as taken.
    if (GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    const DWORD error = GetLastError();
    // Another error, such as a refused access, does not prove that the name is free, and the
    // answer is then false.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// The converted paths live until the whole return expression has been evaluated, so
// FailedWindowsCall reads the error before they are freed.
int RenameEntry(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING: a name taken meanwhile is not lost.
    return MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), MOVEFILE_WRITE_THROUGH)
               ? 0
               : FailedWindowsCall();
}

namespace {

// From the deepest folder up, so that a drive or a network share, which
// cannot be made, is only asked whether it is there.
int MakeFoldersWide(const std::wstring& folder) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // Something that is not a folder already holds the name, and no folder can be made there.
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 0 : ENOTDIR;
    }
    if (CreateDirectoryW(folder.c_str(), nullptr)) {
        return 0;
    }
    // Only a missing parent is worth going up for; any other failure is final. With just "C:\a"
    // present, "C:\a\b\c" fails here, the recursion makes "C:\a\b", and the last line makes "c".
    if (GetLastError() != ERROR_PATH_NOT_FOUND) {
        return ErrnoOfWindowsError(GetLastError());
    }
    const std::size_t cut = folder.find_last_of(L"\\/");
    // Nothing is left above to make, which also ends the recursion.
    if (cut == std::wstring::npos || cut == 0) {
        return ENOENT;
    }
    if (const int error = MakeFoldersWide(folder.substr(0, cut))) {
        return error;
    }
    return CreateDirectoryW(folder.c_str(), nullptr) ? 0 : ErrnoOfWindowsError(GetLastError());
}

} // namespace

int MakeFolders(const std::string& folder) {
    std::wstring wide = WidePath(folder);
    // With a separator left at the end, the first cut would give the same folder again instead of
    // its parent. One character is always kept.
    while (wide.size() > 1 && (wide.back() == L'\\' || wide.back() == L'/')) {
        wide.pop_back();
    }
    return MakeFoldersWide(wide);
}

bool LocalTime(std::time_t moment, std::tm& local) {
    // Microsoft's localtime_s takes the result first and the time second, and returns 0 on
    // success.
    return ::localtime_s(&local, &moment) == 0;
}

int OpenReadOnly(const std::string& path) {
    // Binary: a text-mode read would turn CR LF into LF and stop at Ctrl-Z.
    return ::_wopen(WidePath(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

long long ReadSome(int descriptor, void* buffer, std::size_t size) {
    // May read less than was asked even with more to come, so callers have to loop until 0.
    return ::_read(descriptor, buffer, Bounded(size));
}

long long WriteSome(int descriptor, const void* data, std::size_t size) {
    return ::_write(descriptor, data, Bounded(size));
}

int CloseDescriptor(int descriptor) {
    return ::_close(descriptor);
}

bool IsTerminal(int descriptor) {
    return ::_isatty(descriptor) != 0;
}

void UseCallersConsole() {
    // A standard output that already has a handle, redirected to a file for instance, is left as
    // it is. AttachConsole fails when the parent has no console, and nothing is reopened then.
    if (::_get_osfhandle(1) == -1 && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
        SetConsoleOutputCP(CP_UTF8);
    }
}

void PrepareStandardStreams() {
    for (const int stream : {0, 1, 2}) {
        // Streams that have a handle are kept. Standard output gets NUL for reading only, so that
        // writing to it fails and can be reported instead of vanishing; standard error gets it for
        // writing.
        if (::_get_osfhandle(stream) == -1) {
            ::_wopen(L"NUL", (stream == 2 ? _O_WRONLY : _O_RDONLY) | _O_BINARY);
        }
    }
    ::_setmode(1, _O_BINARY);
    ::_setmode(2, _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/AtomicFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <sys/stat.h>
#include <windows.h>

#include "platform/core/IoError.h"
#include "platform/core/TemporaryName.h"
#include "platform/core/WindowsCalls.h"

// The Windows side of a checked write: UTF-16 paths, a binary temporary file
// opened for this process alone, its data flushed to the disk
// (FlushFileBuffers), then moved over the target in one step that replaces
// it and returns once the move is on the disk. A target that is a link is
// replaced through the system's own handling of links; the file's rights are
// those the folder gives.

namespace {

std::string Reason(int error) {
    return error == ENOENT ? "dossier introuvable" : ErrorInWords(error);
}

[[noreturn]] void Refuse(const std::string& target, const std::string& reason, int error) {
    throw IoError("Impossible d'enregistrer le fichier « " + target + " » : " + reason + ".",
                  error);
}

// The temporary file of the write in progress, for the console's interrupt
// handler, which runs on a thread of its own.
std::array<wchar_t, 32768> TemporaryToRemove;
std::atomic<bool> HasTemporaryToRemove{false};

BOOL WINAPI RemoveTemporaryAndEnd(DWORD) {
    if (HasTemporaryToRemove.exchange(false)) {
        DeleteFileW(TemporaryToRemove.data());
    }
    // Not handled: the system ends the program as it would have.
    return FALSE;
}

void NoteTemporary(const std::wstring& path) {
    if (path.size() < TemporaryToRemove.size()) {
        std::copy(path.c_str(), path.c_str() + path.size() + 1, TemporaryToRemove.begin());
        HasTemporaryToRemove = true;
    }
}

int FlushToDisk(int descriptor) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
    return FlushFileBuffers(handle) ? 0 : FailedWindowsCall();
}

int MoveOver(const char* from, const char* to) {
    return MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : FailedWindowsCall();
}

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

void PendingFile::Fail(int error) const {
    Refuse(target_, Reason(error), error);
}

PendingFile::PendingFile(const std::string& target, const FileCalls& calls)
    : target_(target), resolved_(target), calls_(calls) {
    const DWORD attributes = GetFileAttributesW(WidePath(resolved_).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
            Fail(ErrnoOfWindowsError(error));
        }
    } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        Refuse(target_, Reason(EISDIR), 0);
    } else if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        Fail(EACCES);
    }
    // The folder must take the temporary file; said before any work is done.
    if (!IsFolder(FolderOf(resolved_))) {
        Fail(ENOENT);
    }
}

void PendingFile::MakeTemporary() {
    const std::string pattern = TemporaryPattern(resolved_);
    const std::size_t suffix = pattern.size() - 6;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = pattern;
        for (std::size_t i = suffix; i < name.size(); ++i) {
            name[i] = kLetters[letter(random)];
        }
        const std::wstring wide = WidePath(name);
        descriptor_ = ::_wopen(wide.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                               _S_IREAD | _S_IWRITE);
        if (descriptor_ >= 0) {
            temporary_ = name;
            NoteTemporary(wide);
            return;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    const int error = errno;
    if (error == EACCES || error == EPERM) {
        Refuse(target_, ErrorInWords(error) + " au dossier « " + FolderOf(resolved_) + " »",
               error);
    }
    Fail(error);
}

PendingFile::~PendingFile() {
    if (descriptor_ >= 0) {
        ::_close(descriptor_);
    }
    if (!temporary_.empty()) {
        HasTemporaryToRemove = false;
        DeleteFileW(WidePath(temporary_).c_str());
    }
}

void PendingFile::Commit() {
    if (temporary_.empty()) {
        MakeTemporary();
    }
    // A full disk may be told only when the cached data is written out.
    if ((calls_.fsync ? calls_.fsync(descriptor_) : FlushToDisk(descriptor_)) != 0) {
        Fail(errno);
    }
    CloseDescriptor();
    if ((calls_.rename ? calls_.rename(temporary_.c_str(), resolved_.c_str())
                       : MoveOver(temporary_.c_str(), resolved_.c_str())) != 0) {
        Fail(errno);
    }
    HasTemporaryToRemove = false;
    temporary_.clear();
}

void RemoveTemporaryOnInterrupt() {
    SetConsoleCtrlHandler(RemoveTemporaryAndEnd, TRUE);
}

void FailWritesPastTheSizeLimit() {
    // Windows has no file-size limit that ends a process: a write past what
    // the disk takes fails, and that failure is told.
}

bool IsSameFile(const std::string& a, const std::string& b) {
    const auto identity = [](const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
        const HANDLE file = CreateFileW(WidePath(path).c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                        nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return false;
        }
        const bool known = GetFileInformationByHandle(file, &info) != 0;
        CloseHandle(file);
        return known;
    };
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    return identity(a, first) && identity(b, second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Replaces a file's content as a whole or not at all: the new content goes to
// a temporary file in the same folder, every write, the sync and the close
// are checked, and only then is it renamed over the target. A failure leaves
// the old file as it was and no temporary file. Producing the content is left
// to the callers.

#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

// The system calls of a write, replaceable so that tests can fail any one.
struct FileCalls {
    std::function<ssize_t(int descriptor, const void* data, size_t size)> write = nullptr;
    std::function<int(int descriptor)> fsync = nullptr;
    std::function<int(int descriptor)> close = nullptr;
    std::function<int(const char* from, const char* to)> rename = nullptr;
};

// A new content for target, written through Write and put in place by
// Commit. The target and its folder are checked when the PendingFile is
// made, the temporary file is made by the first Write. Until Commit, and when
// the PendingFile is dropped or the program interrupted
// (RemoveTemporaryOnInterrupt), the target stays as it was and the temporary
// file goes. Throws IoError with a French message naming the target as given.
//
// A target that is a symbolic link stands for the file it points to: that
// file is replaced and the link stays. An existing target must be a regular
// file with a write permission, and keeps its permissions and, where the
// system allows, its owner; a folder, a device or a pipe is refused before
// anything is written.
//
// On Windows (AtomicFileWindows.cpp) the paths are UTF-8 turned UTF-16, the
// data is flushed to the disk, and the move over the target replaces it in
// one step; a read-only file or a folder is refused before anything is
// written, and the new file takes the rights of its folder.
class PendingFile {
public:
    explicit PendingFile(const std::string& target, const FileCalls& calls = {});
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // The file that Commit replaces, symbolic links followed.
    const std::string& ResolvedTarget() const { return resolved_; }
    void Write(std::string_view bytes);
    // Syncs and closes the new file, then renames it over the target.
    void Commit();

private:
    [[noreturn]] void Fail(int error) const;
    void MakeTemporary();
    void CloseDescriptor();

    std::string target_;
    std::string resolved_;
    std::string temporary_;
    FileCalls calls_;
    int descriptor_ = -1;
    unsigned mode_ = 0;
    unsigned owner_ = 0;
    unsigned group_ = 0;
    bool keepOwner_ = false;
};

void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         const FileCalls& calls = {});

// From now on, SIGINT, SIGTERM and SIGHUP remove the temporary file of the
// write in progress, if any, before they end the program as they would have.
void RemoveTemporaryOnInterrupt();

// From now on, a write past the file-size limit of the process (ulimit -f)
// fails with EFBIG instead of ending the program, so that the temporary file
// goes and the failure is told.
void FailWritesPastTheSizeLimit();

// Whether both paths name one existing file, through links or other names.
bool IsSameFile(const std::string& a, const std::string& b);

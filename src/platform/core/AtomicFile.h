#pragma once

// Replaces a file's content as a whole or not at all: the new content goes to
// a temporary file in the same folder, is flushed, and is renamed over the
// target. A failure leaves the old file as it was and no temporary file.

#include <functional>
#include <string>
#include <sys/types.h>

// The system call that writes, replaceable so that tests can fail a write.
using WriteCall = std::function<ssize_t(int descriptor, const void* data, size_t size)>;

// A new content for target that another writer fills at TemporaryPath();
// Commit puts it in place. Until then, and when it is dropped, the target
// stays as it was and the temporary file goes. Throws IoError with a French
// message naming the target. An existing target keeps its permissions; one
// without any write permission is refused as read-only.
class PendingFile {
public:
    explicit PendingFile(const std::string& target);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const std::string& TemporaryPath() const { return temporary_; }
    // Open for writing, or -1 once closed.
    int Descriptor() const { return descriptor_; }
    void CloseDescriptor();
    void Commit();
    [[noreturn]] void Fail(int error) const;

private:
    std::string target_;
    std::string temporary_;
    int descriptor_ = -1;
    unsigned mode_ = 0;
};

// Throws IoError with a French message naming the file. An existing file
// keeps its permissions; a file without any write permission is refused as
// read-only.
void WriteFileAtomically(const std::string& path, const std::string& bytes,
                         const WriteCall& write = nullptr);

// Reads the whole content of a file into bytes; false when there is no such
// file. Throws IoError for any other failure.
bool ReadWholeFile(const std::string& path, std::string& bytes);

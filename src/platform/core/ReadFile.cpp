#include "platform/core/ReadFile.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/IoError.h"

namespace {

void RefuseUnlessRegular(const std::string& path, const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        throw IoError::Reading(path, EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        throw IoError("« " + path +
                      " » n'est pas un fichier ordinaire mais un périphérique ou un tube : "
                      "il n'a pas été lu.");
    }
}

} // namespace

int OpenForReading(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        throw IoError::Reading(path, errno);
    }
    RefuseUnlessRegular(path, info);
    // Without waiting, in case the path has meanwhile become a pipe.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        throw IoError::Reading(path, errno);
    }
    try {
        if (::fstat(descriptor, &info) != 0) {
            throw IoError::Reading(path, errno);
        }
        RefuseUnlessRegular(path, info);
    } catch (...) {
        ::close(descriptor);
        throw;
    }
    return descriptor;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    int descriptor = -1;
    try {
        descriptor = OpenForReading(path);
    } catch (const IoError& error) {
        if (error.Error() == ENOENT) {
            return false;
        }
        throw;
    }
    bytes.clear();
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(descriptor, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(descriptor);
            throw IoError::Reading(path, error);
        }
        if (n == 0) {
            break;
        }
        try {
            bytes.append(buffer, static_cast<std::size_t>(n));
        } catch (const std::bad_alloc&) {
            ::close(descriptor);
            bytes.clear();
            throw IoError::Reading(path, ENOMEM);
        }
    }
    ::close(descriptor);
    return true;
}

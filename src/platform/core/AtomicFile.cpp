#include "AtomicFile.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "IoError.h"

namespace {

std::string Reason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "accès refusé";
    case EROFS:
        return "support en lecture seule";
    case ENOSPC:
        return "disque plein";
    case EDQUOT:
        return "quota de disque dépassé";
    case ENOENT:
    case ENOTDIR:
        return "dossier introuvable";
    case EISDIR:
        return "c'est un dossier";
    default:
        return "erreur d'entrée-sortie " + std::to_string(error);
    }
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

void PendingFile::Fail(int error) const {
    throw IoError(
        "Impossible d'enregistrer le fichier « " + target_ + " » : " + Reason(error) + ".", error);
}

PendingFile::PendingFile(const std::string& target) : target_(target) {
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode)) {
            Fail(EISDIR);
        }
        if ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
            Fail(EACCES);
        }
        mode_ = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode_ = 0666 & ~mask;
    }
    std::string pattern = FolderOf(target) + "/." + NameOf(target) + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    descriptor_ = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
        Fail(errno);
    }
    temporary_ = buffer.data();
}

PendingFile::~PendingFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
}

void PendingFile::CloseDescriptor() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (descriptor >= 0 && ::close(descriptor) != 0) {
        Fail(errno);
    }
}

void PendingFile::Commit() {
    CloseDescriptor();
    // Whoever wrote the content may have closed its own descriptor only:
    // flush the file to the disk before it replaces the target.
    const int descriptor = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        Fail(errno);
    }
    const bool flushed = ::fsync(descriptor) == 0 && ::fchmod(descriptor, mode_) == 0;
    const int error = errno;
    ::close(descriptor);
    if (!flushed) {
        Fail(error);
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Fail(errno);
    }
    temporary_.clear();
}

void WriteFileAtomically(const std::string& path, const std::string& bytes,
                         const WriteCall& write) {
    PendingFile pending(path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const void* data = bytes.data() + done;
        const std::size_t size = bytes.size() - done;
        const ssize_t n = write ? write(pending.Descriptor(), data, size)
                                : ::write(pending.Descriptor(), data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            pending.Fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    pending.Commit();
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT) {
            return false;
        }
        throw IoError::FromErrno(errno);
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
            throw IoError::FromErrno(error);
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(descriptor);
    return true;
}

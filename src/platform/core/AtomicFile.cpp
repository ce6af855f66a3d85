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

[[noreturn]] void Fail(const std::string& path, int error) {
    throw IoError("Impossible d'enregistrer le fichier « " + path + " » : " + Reason(error) +
                  ".");
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) {
        const std::string folder = FolderOf(target);
        const std::size_t slash = target.rfind('/');
        const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
        std::string pattern = folder + "/." + name + ".XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        descriptor_ = ::mkostemp(buffer.data(), O_CLOEXEC);
        if (descriptor_ >= 0) {
            path_ = buffer.data();
        }
    }
    ~TemporaryFile() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Descriptor() const { return descriptor_; }
    const std::string& Path() const { return path_; }
    int Close() {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result;
    }
    // Once renamed, the file is the target and must stay.
    void Keep() { path_.clear(); }

private:
    int descriptor_ = -1;
    std::string path_;
};

} // namespace

void WriteFileAtomically(const std::string& path, const std::string& bytes,
                         const WriteCall& write) {
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode)) {
            Fail(path, EISDIR);
        }
        if ((existing.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0) {
            Fail(path, EACCES);
        }
    }

    TemporaryFile temporary(path);
    if (temporary.Descriptor() < 0) {
        Fail(path, errno);
    }
    mode_t mode = existing.st_mode & 07777;
    if (!exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(temporary.Descriptor(), mode) != 0) {
        Fail(path, errno);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write ? write(temporary.Descriptor(), bytes.data() + done, bytes.size() - done)
                                : ::write(temporary.Descriptor(), bytes.data() + done,
                                          bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(temporary.Descriptor()) != 0 || temporary.Close() != 0) {
        Fail(path, errno);
    }
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) {
        Fail(path, errno);
    }
    temporary.Keep();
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

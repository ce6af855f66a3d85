// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/AtomicFile.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/core/IoError.h"
#include "platform/core/TemporaryName.h"

namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

// A missing file is created: what a write finds missing is its folder.
std::string Reason(int error) {
    return error == ENOENT ? "dossier introuvable" : ErrorInWords(error);
}

constexpr int kInterruptions[] = {SIGINT, SIGTERM, SIGHUP};

// The temporary file of the write in progress, for the signal handler: a
// fixed buffer and a flag, which a handler may read.
std::array<char, 4096> TemporaryToRemove;
volatile std::sig_atomic_t HasTemporaryToRemove = 0;

void RemoveTemporaryAndEnd(int signal) {
    if (HasTemporaryToRemove) {
        ::unlink(TemporaryToRemove.data());
    }
    // The handler was reset to the default: raised again, the signal ends
    // the program once this handler returns.
    ::raise(signal);
}

// Holds the interruptions back while the temporary file and its record
// change together.
class InterruptionsHeld {
public:
    InterruptionsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : kInterruptions) {
            sigaddset(&held, signal);
        }
        pthread_sigmask(SIG_BLOCK, &held, &previous_);
    }
    ~InterruptionsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    InterruptionsHeld(const InterruptionsHeld&) = delete;
    InterruptionsHeld& operator=(const InterruptionsHeld&) = delete;

private:
    sigset_t previous_{};
};

void NoteTemporary(const std::string& path) {
    if (path.size() < TemporaryToRemove.size()) {
        std::memcpy(TemporaryToRemove.data(), path.c_str(), path.size() + 1);
        HasTemporaryToRemove = 1;
    }
}

// Why an existing target that is not a regular file cannot be replaced.
std::string NotAFile(mode_t mode) {
    if (S_ISDIR(mode)) {
        return Reason(EISDIR);
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "c'est un périphérique, pas un fichier";
    }
    if (S_ISFIFO(mode)) {
        return "c'est un tube nommé, pas un fichier";
    }
    return "ce n'est pas un fichier ordinaire";
}

[[noreturn]] void Refuse(const std::string& target, const std::string& reason, int error) {
    throw IoError("Impossible d'enregistrer le fichier « " + target + " » : " + reason + ".",
                  error);
}

} // namespace

void PendingFile::Fail(int error) const {
    Refuse(target_, Reason(error), error);
}

PendingFile::PendingFile(const std::string& target, const FileCalls& calls)
    : target_(target), resolved_(target), calls_(calls) {
    // Follow the links to the file itself, so that the rename replaces that
    // file and leaves the links in place.
    struct stat existing {};
    bool exists = false;
    for (int links = 0;; ++links) {
        if (::lstat(resolved_.c_str(), &existing) != 0) {
            if (errno != ENOENT) {
                Fail(errno);
            }
            break;
        }
        if (!S_ISLNK(existing.st_mode)) {
            exists = true;
            break;
        }
        if (links == kMaxLinks) {
            Fail(ELOOP);
        }
        std::vector<char> link(static_cast<std::size_t>(existing.st_size) + 2);
        const ssize_t length = ::readlink(resolved_.c_str(), link.data(), link.size());
        if (length < 0) {
            Fail(errno);
        }
        const std::string pointed(link.data(), static_cast<std::size_t>(length));
        resolved_ = !pointed.empty() && pointed.front() == '/'
                        ? pointed
                        : FolderOf(resolved_) + "/" + pointed;
    }
    if (exists) {
        if (!S_ISREG(existing.st_mode)) {
            Refuse(target_, NotAFile(existing.st_mode), 0);
        }
        // Root may write any file: one that nobody may write is refused all the same.
        if ((existing.st_mode & 0222) == 0) {
            Fail(EACCES);
        }
        if (::access(resolved_.c_str(), W_OK) != 0) {
            Fail(errno);
        }
        mode_ = existing.st_mode & 07777;
        owner_ = existing.st_uid;
        group_ = existing.st_gid;
        keepOwner_ = true;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode_ = 0666 & ~mask;
    }
    // The folder must take the temporary file; said before any work is done.
    const std::string folder = FolderOf(resolved_);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM) {
            Refuse(target_, ErrorInWords(error) + " au dossier « " + folder + " »", error);
        }
        Fail(error);
    }
}

void PendingFile::MakeTemporary() {
    const std::string pattern = TemporaryPattern(resolved_);
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const InterruptionsHeld held;
    descriptor_ = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM) {
            Refuse(target_, ErrorInWords(error) + " au dossier « " + FolderOf(resolved_) + " »",
                   error);
        }
        Fail(error);
    }
    temporary_ = buffer.data();
    NoteTemporary(temporary_);
}

PendingFile::~PendingFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
    if (!temporary_.empty()) {
        const InterruptionsHeld held;
        ::unlink(temporary_.c_str());
        HasTemporaryToRemove = 0;
    }
}

void PendingFile::Commit() {
    if (temporary_.empty()) {
        MakeTemporary();
    }
    // The replaced file keeps its owner where the system lets us give it
    // back (root writing a user's file); otherwise it is ours, as it would
    // have been had we written it anew. Before the mode, which a change of
    // owner may clear in part.
    if (keepOwner_) {
        static_cast<void>(::fchown(descriptor_, owner_, group_));
    }
    if (::fchmod(descriptor_, mode_) != 0) {
        Fail(errno);
    }
    // Written data may still wait in the system's cache, and a disk that
    // fills up then says so only here.
    if ((calls_.fsync ? calls_.fsync(descriptor_) : ::fsync(descriptor_)) != 0) {
        Fail(errno);
    }
    CloseDescriptor();
    const InterruptionsHeld held;
    if ((calls_.rename ? calls_.rename(temporary_.c_str(), resolved_.c_str())
                       : ::rename(temporary_.c_str(), resolved_.c_str())) != 0) {
        Fail(errno);
    }
    temporary_.clear();
    HasTemporaryToRemove = 0;
}

void RemoveTemporaryOnInterrupt() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : kInterruptions) {
        ::sigaction(signal, &action, nullptr);
    }
}

void FailWritesPastTheSizeLimit() {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

bool IsSameFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

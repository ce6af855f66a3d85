// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ReadFile.h"

#include <cerrno>
#include <new>

#include "platform/core/IoError.h"
#include "platform/core/SystemFiles.h"

namespace {

// Loads regular files whole and words the refusals in French for the user. OpenForReading checks
// the path, opens it, then checks the descriptor it got; ReadWholeFile builds on it, compares the
// size with the limit and reads until the end. Failures leave as IoError, except a missing file,
// which ReadWholeFile answers with false. Each path that leaves after the opening closes the
// descriptor first, and errno is taken before that close can change it.
void RefuseUnlessRegular(const std::string& path, const FileStatus& info) {
    if (info.kind == FileKind::Folder) {
        throw IoError::Reading(path, EISDIR);
    }
    if (info.kind != FileKind::Regular) {
        throw IoError("« " + path +
                      " » n'est pas un fichier ordinaire mais un périphérique ou un tube : "
                      "il n'a pas été lu.");
    }
}

} // namespace

std::string SizeInWords(uint64_t bytes) {
    static const struct {
        uint64_t size;
        const char* unit;
    } units[] = {{1ull << 30, "Go"}, {1ull << 20, "Mo"}, {1ull << 10, "ko"}};
    for (const auto& u : units) {
        if (bytes >= u.size) {
            // Tenths, rounded; shown only below 10 units.
            const uint64_t tenths = (bytes * 10 + u.size / 2) / u.size;
            // 7.5 x 2^30 bytes give 75 tenths, shown as "7,5 Go"; 70 tenths skip this branch and
            // read "7 Go", without a ",0".
            if (tenths < 100 && tenths % 10 != 0) {
                return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " " +
                       u.unit;
            }
            return std::to_string((tenths + 5) / 10) + " " + u.unit;
        }
    }
    return std::to_string(bytes) + (bytes > 1 ? " octets" : " octet");
}

std::string ExactSizeInWords(uint64_t bytes) {
    // Grouped by three as the digits are copied: inserting the blanks makes
    // gcc 12 warn of overlapping copies that cannot happen.
    const std::string digits = std::to_string(bytes);
    std::string grouped;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A blank goes in wherever the digits left make whole groups: the 8 digits of 67108865 get
        // one with 6 left and one with 3 left, "67 108 865".
        if (at > 0 && (digits.size() - at) % 3 == 0) {
            grouped += ' ';
        }
        grouped += digits[at];
    }
    return grouped + (bytes > 1 ? " octets" : " octet");
}

void RefuseLargerThan(const std::string& path, uint64_t size, std::size_t maxBytes) {
    std::string shown = SizeInWords(size);
    std::string limit = SizeInWords(maxBytes);
    // Rounded alike, the two sizes would read as if the file were within
    // the limit.
    if (shown == limit) {
        // With a limit of 67108864 bytes, a file of 67108865 also reads "64 Mo"; the message then
        // gives both to the byte, the limit followed by "(64 Mo)".
        shown = ExactSizeInWords(size);
        limit = ExactSizeInWords(maxBytes) + " (" + limit + ")";
    }
    throw IoError("« " + path + " » fait " + shown +
                  " : c'est trop pour être lu, la limite est de " + limit +
                  ". Le fichier n'a pas été lu.");
}

void RefuseGrownPast(const std::string& path, std::size_t maxBytes) {
    throw IoError("« " + path + " » a dépassé " + SizeInWords(maxBytes) +
                  " pendant sa lecture (il grandit encore ?) : il n'a pas été lu.");
}

int OpenForReading(const std::string& path) {
    FileStatus info;
    if (!StatusOfPath(path, info)) {
        throw IoError::Reading(path, errno);
    }
    RefuseUnlessRegular(path, info);
    // Without waiting, in case the path has meanwhile become a pipe.
    const int descriptor = OpenReadOnly(path);
    if (descriptor < 0) {
        throw IoError::Reading(path, errno);
    }
    try {
        // Asked again of the descriptor, since the path may name something else than when it was
        // first checked; from here on the answer is about the file really opened.
        if (!StatusOfDescriptor(descriptor, info)) {
            throw IoError::Reading(path, errno);
        }
        RefuseUnlessRegular(path, info);
    } catch (...) {
        CloseDescriptor(descriptor);
        throw;
    }
    return descriptor;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
    int descriptor = -1;
    try {
        descriptor = OpenForReading(path);
    } catch (const IoError& error) {
        // Only a missing file is an ordinary answer; bytes is then left as the caller gave it.
        if (error.Error() == ENOENT) {
            return false;
        }
        throw;
    }
    bytes.clear();
    FileStatus info;
    if (!StatusOfDescriptor(descriptor, info) || info.size > maxBytes) {
        const int error = errno;
        CloseDescriptor(descriptor);
        // info.size starts at 0, so a status that could not be asked does not pass this test and
        // is reported with the errno saved above.
        if (info.size > maxBytes) {
            RefuseLargerThan(path, info.size, maxBytes);
        }
        throw IoError::Reading(path, error);
    }
    char buffer[16 * 1024];
    for (;;) {
        // The size checked before may be out of date, so the limit is held again on what was read.
        // bytes can pass it by at most one buffer before the refusal, and a file of exactly
        // maxBytes is accepted.
        if (bytes.size() > maxBytes) {
            CloseDescriptor(descriptor);
            bytes.clear();
            RefuseGrownPast(path, maxBytes);
        }
        const long long n = ReadSome(descriptor, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            CloseDescriptor(descriptor);
            throw IoError::Reading(path, error);
        }
        // The end is told by a read of 0 bytes, not by the size asked earlier, so a short read
        // does not cut the content.
        if (n == 0) {
            break;
        }
        try {
            bytes.append(buffer, static_cast<std::size_t>(n));
        } catch (const std::bad_alloc&) {
            CloseDescriptor(descriptor);
            bytes.clear();
            throw IoError::Reading(path, ENOMEM);
        }
    }
    CloseDescriptor(descriptor);
    return true;
}

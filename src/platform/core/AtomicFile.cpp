// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/AtomicFile.h"

#include <cerrno>

#include "platform/core/SystemFiles.h"

void PendingFile::Write(std::string_view bytes) {
    if (temporary_.empty()) {
        MakeTemporary();
    }
    while (!bytes.empty()) {
        const long long n = calls_.write ? calls_.write(descriptor_, bytes.data(), bytes.size())
                                         : WriteSome(descriptor_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno);
        }
        if (n == 0) {
            // A regular file takes at least one byte or says why not.
            Fail(EIO);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void PendingFile::CloseDescriptor() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    // Some file systems report a full disk only at the close.
    if ((calls_.close ? calls_.close(descriptor) : ::CloseDescriptor(descriptor)) != 0) {
        Fail(errno);
    }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, const FileCalls& calls) {
    PendingFile pending(path, calls);
    pending.Write(bytes);
    pending.Commit();
}

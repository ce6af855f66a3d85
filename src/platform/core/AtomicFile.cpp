#include "platform/core/AtomicFile.h"

void WriteFileAtomically(const std::string& path, std::string_view bytes, const FileCalls& calls) {
    PendingFile pending(path, calls);
    pending.Write(bytes);
    pending.Commit();
}

/*
 * Checks where the PDF may go when the object is built, then sends the finished bytes there in one
 * call. Whether pending_ holds a value decides the path: if set, the bytes go through the pending
 * file and its commit; if empty, straight to standard output. A refused target throws from the
 * constructor, so Write and Tell only run on an accepted one. Tell writes no PDF itself and
 * belongs after a Write that returned.
 */
#include "app/pdf/PdfOutput.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/IoError.h"
#include "platform/qt/PdfBufferPrinter.h"

namespace {

// "-o planche.pst" typed for "-p planche.pst": an existing file that is not
// a PDF, and not empty, is kept unless the user says to replace it.
void RefuseToReplaceWhatIsNoPdf(const PdfOptions& options, const std::string& target) {
    struct stat info {};
    // A failed stat includes the ordinary case of a target that does not exist yet. Folders, pipes
    // and devices also leave here, unjudged by this check.
    if (options.replace || ::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return;
    }
    const std::string advice = " : il ne sera pas remplacé. Ajoutez --remplacer pour le "
                               "remplacer quand même.";
    // Without O_NONBLOCK, the open could wait for a writer if the path had become a pipe since the
    // stat.
    const int descriptor = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        throw Unusable("--sortie : " + Quoted(options.output) +
                       " existe et ne peut pas être lu pour savoir si c'est un PDF (" +
                       ErrorInWords(errno) + ")" + advice);
    }
    char start[5] = {};
    const ssize_t n = ::read(descriptor, start, sizeof start);
    ::close(descriptor);
    // An empty file holds nothing to keep.
    if (n == 0) {
        return;
    }
    // A file of 3 bytes fails on the count, and so does a failed read (-1).
    if (n != static_cast<ssize_t>(sizeof start) || std::string(start, sizeof start) != "%PDF-") {
        throw Unusable("--sortie : " + Quoted(options.output) + " existe et n'est pas un PDF" +
                       advice);
    }
}

void WriteStandardOutput(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write that returns 0 sets no errno, so EIO stands in.
            const int error = n < 0 ? errno : EIO;
            throw Unusable(
                "la sortie standard n'a pas pu être écrite" +
                (error == EBADF ? std::string(" : elle est fermée") : " : " + ErrorInWords(error)) +
                " ; le PDF n'y est pas entier.");
        }
        // A pipe may take only part: of 10000 bytes with n = 4096, 5904 remain for the next turn.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace

PdfOutput::PdfOutput(const PdfOptions& options) : name_(options.output) {
    if (options.output != kStandardOutputName) {
        pending_.emplace(name_);
        // The check needs the target that pending_ resolved, so pending_ is made first.
        RefuseToReplaceWhatIsNoPdf(options, pending_->ResolvedTarget());
        return;
    }
    // A PDF in a terminal is a screenful of bytes, never what was meant.
    if (::isatty(STDOUT_FILENO)) {
        throw Unusable("--sortie - : la sortie standard est un terminal : le PDF n'y est pas "
                       "écrit. Redirigez-la vers un fichier ou un programme (… > "
                       "etiquettes.pdf), ou donnez à --sortie le nom du fichier à écrire.");
    }
}

void PdfOutput::Write(const PdfBufferPrinter& device) {
    const std::string_view bytes(device.Bytes().constData(),
                                 static_cast<std::size_t>(device.Bytes().size()));
    if (!pending_) {
        WriteStandardOutput(bytes);
        return;
    }
    pending_->Write(bytes);
    pending_->Commit();
}

void PdfOutput::Tell(const std::string& what) const {
    if (pending_) {
        std::printf("%s : %s\n", what.c_str(), name_.c_str());
    } else {
        // Standard output already carries the PDF here; this text would be added to its bytes.
        std::fprintf(stderr, "%s : sortie standard\n", what.c_str());
    }
}

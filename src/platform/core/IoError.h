#pragma once

// A failure of a file or of the system: the text to show the user and the
// system's error number. Callers that need to know what failed test Error(),
// never the text.

#include <cerrno>
#include <string>

#include "platform/core/UserError.h"

class IoError : public UserError {
public:
    explicit IoError(const std::string& message, int error = 0)
        : UserError(message), error_(error) {}

    // "File not found" for a missing file, "I/O error N" for any other
    // failure of the system call, N being the system's error number.
    static IoError FromErrno(int error);

    // The errno of the failure; 0 when it has none.
    int Error() const { return error_; }

private:
    int error_;
};

// The system's error number in the user's words, for the messages that name
// the file themselves: "accès refusé", "disque plein"; the number itself,
// "erreur d'entrée-sortie N", for the rare ones.
std::string ErrorInWords(int error);

inline IoError IoError::FromErrno(int error) {
    if (error == ENOENT) {
        return IoError("File not found", error);
    }
    return IoError("I/O error " + std::to_string(error), error);
}

#pragma once

// The one error type of the program: it carries the text to show the user
// (UTF-8) and travels to whoever shows it; nothing catches it only to log it.

#include <cerrno>
#include <stdexcept>
#include <string>

class IoError : public std::runtime_error {
public:
    explicit IoError(const std::string& message) : std::runtime_error(message) {}

    // "File not found" for a missing file, "I/O error N" for any other
    // failure of the system call, N being the system's error number.
    static IoError FromErrno(int error);
};

inline IoError IoError::FromErrno(int error) {
    if (error == ENOENT) {
        return IoError("File not found");
    }
    return IoError("I/O error " + std::to_string(error));
}

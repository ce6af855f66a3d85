// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A failure of a file or of the system: the text to show the user, in French
// and naming the file, and the system's error number. Callers that need to
// know what failed test Error(), never the text.

#include <cerrno>
#include <string>

#include "platform/core/UserError.h"

class IoError : public UserError {
public:
    explicit IoError(const std::string& message, int error = 0)
        : UserError(message), error_(error) {}

    // The one wording of a failure to read the file at path, for the windows
    // and the command line alike: "« path » : fichier introuvable.",
    // "« path » : accès refusé.", the error number in words (ErrorInWords).
    static IoError Reading(const std::string& path, int error);

    // The errno of the failure; 0 when it has none.
    int Error() const { return error_; }

private:
    int error_;
};

// The system's error number in the user's words, for the messages that name
// the file themselves: "accès refusé", "disque plein"; the number itself,
// "erreur d'entrée-sortie N", for the rare ones.
std::string ErrorInWords(int error);

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where pastillon-pdf puts the PDF: a file, replaced only by a whole PDF
// (AtomicFile.h), or standard output for "-o -". The target is checked when
// the output is made, before any work; drawing the PDF is left to the
// command.

#include <optional>
#include <string>

#include "app/pdf/PdfOptions.h"
#include "platform/core/AtomicFile.h"

class PdfBufferPrinter;

// "la sortie standard n'a pas pu être écrite : …", the failure error (0 for
// none known) in words: a closed output, a reader that went away (a pipe
// into "head"), a full disk.
std::string StandardOutputNotWritten(int error);

class PdfOutput {
public:
    // Throws Unusable or IoError for a target that cannot take the PDF: an
    // existing file that is neither a PDF nor empty (unless options.replace),
    // a folder, a terminal for standard output.
    explicit PdfOutput(const PdfOptions& options);

    // Throws IoError or Unusable when the PDF cannot be written whole.
    void Write(const PdfBufferPrinter& device);

    // Tells what was written, on standard output unless the PDF went there.
    void Tell(const std::string& what) const;

    bool ToStandardOutput() const { return !pending_; }

private:
    std::string name_;
    std::optional<PendingFile> pending_;
};

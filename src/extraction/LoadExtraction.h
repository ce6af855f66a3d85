// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads one extraction file into an Extraction: header scan, records,
// classes, duplicates removed, sorted by name. Showing the result is left to
// the windows and the command-line tool.

#include <string>

#include "extraction/Extraction.h"
#include "platform/core/LineSource.h"
#include "platform/core/UserError.h"

// The most bytes an extraction file may hold: 600 records of a few hundred
// bytes each fit many times over. A larger file is refused before it is read.
constexpr std::size_t kMaxExtractionBytes = 64u << 20;

// A file whose header names neither the pupils' nor the guardians' columns:
// it is no extraction, and the load is refused.
class NotAnExtraction : public UserError {
public:
    explicit NotAnExtraction(const std::string& fileName);
};

// Throws IoError when the file cannot be opened or read, NotAnExtraction
// when it is no extraction, and refuses a file larger than
// kMaxExtractionBytes before reading it; nothing of a failed load is kept.
// kindRecognised, if set, is told the kind during the header scan. fileName
// names the source in the messages.
Extraction LoadExtraction(const std::string& path, const KindListener& kindRecognised = {});
Extraction LoadExtraction(LineSource& source, const KindListener& kindRecognised = {},
                          const std::string& fileName = "");

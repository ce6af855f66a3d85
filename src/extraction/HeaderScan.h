// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Recognises the kind of an extraction and its label columns from the header
// line, each title matched whatever its letter case, accents and blanks
// around it. It sets the extraction's ExtractionKind and ColumnMap, of
// guardians also the civility's and the children's classes' columns, and tells
// kindRecognised, if set.

#include <string>
#include <vector>

#include "extraction/Extraction.h"
#include "platform/core/Text.h"

// header already ends with ";"; extraction has no kind yet and no columns.
// A header of neither guardians nor pupils may be the teachers' file
// (LetterTitles.h).
void ScanHeader(const Text& header, Extraction& extraction, const KindListener& kindRecognised);

// The label titles of its kind that the header of extraction lacks, as a
// header names them ("Adresse responsable"), in UTF-8, in label order.
std::vector<std::string> MissingLabelTitles(const Extraction& extraction);

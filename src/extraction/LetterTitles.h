// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The titles a letter needs beyond the label's five columns: the usage name
// and the country of guardians, the pupils' homes and usage name, and the
// whole header of the teachers' file, a kind of its own. Titles come as the
// header scan compares them (TitleKey). Recognising the guardians and the
// pupils is left to the header scan (HeaderScan.h).

#include <cstdint>
#include <string>
#include <vector>

#include "extraction/Extraction.h"
#include "platform/core/Text.h"

// Maps title, at column of a guardians' or pupils' header, if it is one of
// the letter's.
void MapLetterTitle(const Text& title, int32_t column, Extraction& extraction);

// Reads header as the teachers' file when it holds "Nom", "Prénom" and
// "Nom usage" or "Directeur": sets the kind kTeachers and every column, and
// tells kindRecognised, if set. Leaves extraction as it is otherwise.
// header already ends with ";"; extraction has no kind yet.
void ScanTeachersHeader(const Text& header, Extraction& extraction,
                        const KindListener& kindRecognised);

// The columns of an address that may hold several lines: a cell of them
// gives a label line each, where any other cell joins its lines with blanks.
std::vector<int32_t> AddressLineColumns(const Extraction& extraction);

// The columns the letters read besides the label's five.
std::vector<int32_t> LetterColumns(const Extraction& extraction);

// The titles the reader looks for to know a file's kind, for the message of
// a file that is none, in UTF-8.
std::string KindTitlesInWords();

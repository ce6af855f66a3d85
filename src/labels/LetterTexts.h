// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts of a person's label as a letter needs them: the usage name or,
// with the option, the family name; the address on as many lines as its
// cell holds; the country of an address abroad as a last line in capitals;
// and, with the postal norm, the texts written to it (PostalNorm.h). Laying
// the lines out is the label rule's (LabelRule.h).

#include <cstdint>

#include "extraction/Extraction.h"
#include "labels/LabelRule.h"
#include "labels/LetterOptions.h"
#include "platform/core/Text.h"

// Whether country names France: empty, "FRANCE", "France" and the like.
bool IsFrance(const Text& country);

// The line a country adds under the town: empty for France, else the
// country in capitals (without accents to the norm).
Text CountryLine(const Text& country, bool postalNorm);

// Line 3 of an address: postcode, blank, town, and the country line under
// them when there is one.
Text PlaceLine(const Text& postcode, const Text& town, const Text& countryLine);

// The columns a label of extraction reads under letters: the family name
// instead of the usage name with the FamilyName option.
ColumnMapRecord PrintedColumns(const Extraction& extraction, const LetterOptions& letters);

// The three lines of PersonTable row `row`: name blank first name; line 2;
// line 3, with a blank and the suffix when the extraction has one, and the
// country of an address abroad: LetterTexts without an option.
LabelLines LabelTexts(const Extraction& extraction, int32_t row);

// The label of PersonTable row `row` under letters; a pupil's is its name,
// level and class, whatever the address options.
LabelLines LetterTexts(const Extraction& extraction, int32_t row, const LetterOptions& letters);

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The labels a job prints for the persons selected, in one place for the job,
// its counts and the command line: one a person, one an address with the
// households (Households.h), or, for pupils with the homes option, those of
// their homes (PupilHomes.h); and what of the options does nothing with
// the extraction. Placing and fitting them is left to the job.

#include <cstdint>
#include <string>
#include <vector>

#include "extraction/Extraction.h"
#include "labels/HouseholdOptions.h"
#include "labels/Households.h"
#include "labels/LetterOptions.h"

struct ComposedLabels {
    std::vector<HouseholdLabel> Labels;
    std::vector<int32_t> Homeless; // pupils without an address, with the homes option
};

// Whether the extraction is of pupils whose homes it gives: the choice
// between their names and their homes is theirs alone.
bool GivesPupilHomes(const Extraction& extraction);

// Whether the pupils' homes are printed: the option is on, and the
// extraction is of pupils with address columns.
bool PrintsPupilHomes(const Extraction& extraction, const LetterOptions& letters);

// Whether the postal norm holds for the labels: it is on, and they are
// address labels.
bool NormApplies(const Extraction& extraction, const LetterOptions& letters);

ComposedLabels ComposeLabels(const Extraction& extraction, const std::vector<int32_t>& rows,
                             HouseholdOptions households, const LetterOptions& letters);

// Why the household options that are on do nothing with this extraction and
// these labels, in UTF-8 sentences.
std::vector<std::string> HouseholdsUnused(const Extraction& extraction,
                                          HouseholdOptions households,
                                          const LetterOptions& letters);

// Why the letter options that are on do nothing with this extraction.
std::vector<std::string> LettersUnused(const Extraction& extraction, const LetterOptions& letters);

// Both, the households' first.
std::vector<std::string> OptionsUnused(const Extraction& extraction, HouseholdOptions households,
                                       const LetterOptions& letters);

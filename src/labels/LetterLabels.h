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

// Whether the pupils' homes are printed: the option is on, and the
// extraction is of pupils with address columns.
bool PrintsPupilHomes(const Extraction& extraction, const LetterOptions& letters);

// Whether the postal norm holds for the labels: it is on, and they are
// address labels.
bool NormApplies(const Extraction& extraction, const LetterOptions& letters);

ComposedLabels ComposeLabels(const Extraction& extraction, const std::vector<int32_t>& rows,
                             HouseholdOptions households, const LetterOptions& letters);

// Why the options that are on do nothing with this extraction, in UTF-8
// sentences.
std::vector<std::string> OptionsUnused(const Extraction& extraction, HouseholdOptions households,
                                       const LetterOptions& letters);

// What the options do with the persons labels were composed of, for the line
// under the options, in UTF-8 sentences: the labels the households saved,
// the labels to the pupils' families, then what does nothing (OptionsUnused).
std::vector<std::string> OptionsEffect(const Extraction& extraction, int32_t persons,
                                       const ComposedLabels& labels, HouseholdOptions households,
                                       const LetterOptions& letters);

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the ticked rows come to on the sheets, worked out once: the labels
// they make (one a person, one an address with the households, or those of
// the pupils' homes: LetterLabels.h), where
// each goes, how many sheets, and the start label as the sheet takes it. The
// print job is prepared from it (LabelJob.h); the print window's counts,
// label preview and household line, and the command line's listing, read it.
// Which rows are ticked is the selection's; fitting and drawing the lines
// are the job's.

#include <cstdint>
#include <string>
#include <vector>

#include "extraction/Extraction.h"
#include "labels/HouseholdOptions.h"
#include "labels/Households.h"
#include "labels/LabelLayout.h"
#include "labels/LetterOptions.h"
#include "labels/PageGeometry.h"

struct LabelPlan {
    int32_t Persons = 0;                // the rows ticked
    std::vector<HouseholdLabel> Labels; // in the order they print
    PrintPlan Places;                   // Places.Labels[i] is where Labels[i] goes
    int32_t StartLabel = 0;             // the first label used on the first sheet
    int32_t KeptApart = 0; // persons of an address written in part, on labels of their own
    std::vector<int32_t> Homeless;      // pupils without an address, with their homes printed

    int32_t LabelCount() const { return static_cast<int32_t>(Labels.size()); }
    int32_t Sheets() const { return Places.Pages; }
    // The labels the households merged away: each names one person more.
    int32_t LabelsSaved() const;
};

// The labels of the rows of extraction, in that order, with households and
// letters as the options say, placed on sheets of layout from startLabel on.
LabelPlan PlanLabels(const Extraction& extraction, const std::vector<int32_t>& rows,
                     HouseholdOptions options, const LabelLayoutRecord& layout, int32_t startLabel,
                     const LetterOptions& letters = {});

// The label that names row: the one of plan that names it, or, for a row
// not among the plan's, a label of its own as the options compose it (to
// the parents of a pupil without an address, their line alone).
HouseholdLabel LabelNaming(const Extraction& extraction, const LabelPlan& plan, int32_t row,
                           HouseholdOptions options, const LetterOptions& letters = {});

// What the options do with the labels of plan, in UTF-8 sentences: under the
// household options, the labels the households saved or why they do
// nothing; beside the letter options, the labels to the pupils' families,
// the pupils left without one, and why a letter option does nothing.
struct OptionsNotes {
    std::vector<std::string> Households;
    std::vector<std::string> Letters;
};
OptionsNotes NotesOfOptions(const Extraction& extraction, const LabelPlan& plan,
                            HouseholdOptions options, const LetterOptions& letters);

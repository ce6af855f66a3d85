// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One label per household: the selected persons who share an address (the
// same AddressKey) become one label at the place of the first of them, with
// that person's address and a line 1 that names them all as a French letter
// does; and the civility put before the names. Which persons are selected,
// and where their parts come from in the extraction, is left to the print
// job; so is saying what the merge saved.

#include <cstdint>
#include <string>
#include <vector>

#include "extraction/Extraction.h"
#include "labels/HouseholdOptions.h"
#include "labels/LabelRule.h"
#include "labels/LetterOptions.h"
#include "platform/core/Text.h"

// The parts of a person's line 1, as the file holds them.
struct NameParts {
    Text Civility; // "M.", "Mme"; empty when the file has none
    Text Name;
    Text FirstName;
};

// A selected person, in the order of the list.
struct HouseholdPerson {
    int32_t Row = 0;
    NameParts Parts;
    LabelLines Lines; // the label of this person alone
    Text Address;     // AddressKey; an empty one is shared with nobody
    bool PartialAddress = false; // IsPartialAddress: kept apart, and said so
};

struct HouseholdLabel {
    int32_t Row = 0;           // the first person's row: its place and address
    std::vector<int32_t> Rows; // every person the label names, first included
    LabelLines Lines;
    bool operator==(const HouseholdLabel&) const = default;
};

// "a", "a et b", "a, b et c".
Text FrenchList(const std::vector<Text>& items);

// Line 1 of a label that names these persons, in their order. One person:
// line1 (the line as it prints alone), after the civility when withCivility
// and there is one. Several: "AUBRIOT Mickaël et Valérie" when they share
// their surname and each has a first name, "AUBRIOT Valérie et ROCHARD
// Marc" otherwise, "A, B et C" for three or more; with the civility
// "M. et Mme AUBRIOT Mickaël et Valérie" when each has one, else each name
// after its own ("M. ROCHARD Marc et Mme AUBRIOT Valérie"). With the
// civility, the man of a couple comes first, or the woman when womenFirst,
// the names following their civilities; a civility is written in its usual form
// (UsualCivility).
Text HouseholdLine(const std::vector<NameParts>& persons, const Text& line1, bool withCivility,
                   bool womenFirst = false);

// "M.", "Mme" or "Mlle" for the ways an export writes them ("MR", "MME",
// "Madame"...), trimmed; any other civility as it is written.
Text UsualCivility(const Text& civility);

// The labels of the persons, in order: one each, or one per address with
// ByHousehold. Without either option every label is the person's Lines.
std::vector<HouseholdLabel> ComposeHouseholds(const std::vector<HouseholdPerson>& persons,
                                              HouseholdOptions options);

// The persons at rows of the extraction, in that order, as the households
// take them: the civility from its column, the label of each alone, and,
// for guardians and teachers, the address key of lines 2 and 3; a pupil has
// no address and shares it with nobody. The names are those letters print
// (LetterTexts.h).
std::vector<HouseholdPerson> HouseholdPersons(const Extraction& extraction,
                                              const std::vector<int32_t>& rows,
                                              const LetterOptions& letters = {});

// Whether the household option merges labels of this extraction: it is on,
// and its labels are addresses.
bool MergesByAddress(const Extraction& extraction, HouseholdOptions options);

// "3 étiquettes en moins : même adresse", UTF-8, for a merge that saved
// saved labels, and how many persons were kept apart for an address written
// in part.
std::string HouseholdSavingMessage(int32_t saved, int32_t keptApart = 0);

// How many of the persons have an address written in part.
int32_t PartialAddressCount(const std::vector<HouseholdPerson>& persons);

// Whether a civility cell already names a couple ("M. et Mme", "MM.").
bool IsCoupleCivility(const Text& civility);

// Why the options that are on do nothing with this extraction, in UTF-8
// sentences: a pupils extraction, or no civility column.
std::vector<std::string> HouseholdOptionsUnused(const Extraction& extraction,
                                                HouseholdOptions options);

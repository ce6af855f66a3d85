// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The labels a pupils extraction writes to the families: for each pupil, one
// label per home the file gives it ("Adresse1", "Adresse2"), "Aux parents
// de Léa MARTIN" and the address; with "Une étiquette par foyer", the
// brothers and sisters of one home on one label ("Aux parents de Léa et
// Hugo MARTIN"). Which pupils are selected is left to the selection; laying
// the labels out, to the job.

#include <cstdint>
#include <vector>

#include "extraction/Extraction.h"
#include "labels/HouseholdOptions.h"
#include "labels/Households.h"
#include "labels/LetterOptions.h"

struct PupilHomeLabels {
    std::vector<HouseholdLabel> Labels; // in the order of the pupils, then of their homes
    std::vector<int32_t> Homeless;      // the rows of the pupils the file gives no address
};

// Line 1 of a label to the parents of these pupils, each name "first name,
// blank, name": "Aux parents de Léa MARTIN", "Aux parents de Léa et Hugo
// MARTIN" when they share their name, "Aux parents de Léa MARTIN et Hugo
// DURAND" otherwise; "Aux parents d'Inès ROUSSEL" before a vowel.
Text ParentsLine(const std::vector<NameParts>& pupils);

// The labels to the homes of the pupils at rows, in that order.
PupilHomeLabels ComposePupilHomes(const Extraction& extraction, const std::vector<int32_t>& rows,
                                  HouseholdOptions households, const LetterOptions& letters);

// The names of the pupils at rows, as the list shows them.
std::vector<Text> PupilNames(const Extraction& extraction, const std::vector<int32_t>& rows);

// "2 élèves sans adresse, sans étiquette : MARTIN Léa, DURAND Hugo." for
// pupils of those names, UTF-8; at most ten named.
std::string HomelessMessage(const std::vector<Text>& names);

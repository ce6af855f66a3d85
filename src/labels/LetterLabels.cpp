// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/LetterLabels.h"

#include "labels/PupilHomes.h"

// Chooses between labels to pupils' homes and labels composed from the rows' persons, and explains
// which options that choice leaves without effect. PrintsPupilHomes makes the choice for both the
// composing and the notes, so the two agree as long as they are given the same extraction and
// options.
bool GivesPupilHomes(const Extraction& extraction) {
    return extraction.ExtractionKind == kPupils && !extraction.Homes.empty();
}

bool PrintsPupilHomes(const Extraction& extraction, const LetterOptions& letters) {
    return letters.PupilHomes && GivesPupilHomes(extraction);
}

bool NormApplies(const Extraction& extraction, const LetterOptions& letters) {
    // Pupils' labels come under the norm only when their homes are printed, so switching
    // PupilHomes off can also disable PostalNorm.
    return letters.PostalNorm &&
           (IsAddressKind(extraction.ExtractionKind) || PrintsPupilHomes(extraction, letters));
}

ComposedLabels ComposeLabels(const Extraction& extraction, const std::vector<int32_t>& rows,
                             HouseholdOptions households, const LetterOptions& letters) {
    if (PrintsPupilHomes(extraction, letters)) {
        PupilHomeLabels homes = ComposePupilHomes(extraction, rows, households, letters);
        return {std::move(homes.Labels), std::move(homes.Homeless)};
    }
    // The second list stays empty here: pupils without an address are reported only when homes are
    // printed.
    return {ComposeHouseholds(HouseholdPersons(extraction, rows, letters), households), {}};
}

std::vector<std::string> HouseholdsUnused(const Extraction& extraction,
                                          HouseholdOptions households,
                                          const LetterOptions& letters) {
    if (!PrintsPupilHomes(extraction, letters)) {
        return HouseholdOptionsUnused(extraction, households);
    }
    // With homes printed, WithCivility is the one household option reported, and
    // HouseholdOptionsUnused is not consulted.
    if (households.WithCivility) {
        return {"Civilité : sans effet sur les étiquettes aux familles des élèves."};
    }
    return {};
}

std::vector<std::string> LettersUnused(const Extraction& extraction, const LetterOptions& letters) {
    std::vector<std::string> unused;
    if (letters.PupilHomes && extraction.ExtractionKind != kPupils) {
        // Reaching this branch means the extraction is of pupils, so the homes can only be missing
        // because Homes is empty. The two explanations therefore never appear together.
        unused.push_back("Adresses des familles : sans effet hors d'une extraction d'élèves.");
    } else if (letters.PupilHomes && !PrintsPupilHomes(extraction, letters)) {
        unused.push_back("Adresses des familles : sans effet, pas de colonne « Adresse1 » ni "
                         "« Adresse2 ».");
    }
    if (letters.PostalNorm && !NormApplies(extraction, letters)) {
        unused.push_back("Norme postale : sans effet sur des étiquettes de noms d'élèves.");
    }
    // A negative index means the extraction has no such column. This check is independent of those
    // above, so one call can return up to three sentences.
    if (letters.FamilyName && extraction.ColumnMap.UsageNameColumn < 0) {
        unused.push_back("Nom de famille : sans effet, pas de colonne de nom d'usage.");
    }
    return unused;
}

std::vector<std::string> OptionsUnused(const Extraction& extraction, HouseholdOptions households,
                                       const LetterOptions& letters) {
    std::vector<std::string> unused = HouseholdsUnused(extraction, households, letters);
    const std::vector<std::string> letterNotes = LettersUnused(extraction, letters);
    unused.insert(unused.end(), letterNotes.begin(), letterNotes.end());
    return unused;
}

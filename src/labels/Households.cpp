// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/Households.h"

#include <algorithm>
#include <map>

#include "extraction/AddressKey.h"
#include "extraction/ExtractionTables.h"
#include "labels/LetterTexts.h"

Text FrenchList(const std::vector<Text>& items) {
    Text list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            list += i + 1 == items.size() ? " et " : ", ";
        }
        list += items[i];
    }
    return list;
}

namespace {

// The words that are there, one blank between them.
Text Words(std::initializer_list<const Text*> words) {
    // Skipping empty words avoids a leading or double blank: an empty civility, "ROCHARD" and
    // "Marc" give "ROCHARD Marc".
    Text joined;
    for (const Text* word : words) {
        if (!word->empty()) {
            if (!joined.empty()) {
                joined.push_back(' ');
            }
            joined += *word;
        }
    }
    return joined;
}

struct Trimmed {
    Text Civility, Name, FirstName;
};

// 0 for a man, 1 for a woman, 2 for a civility that says neither.
int Gender(const Text& usualCivility) {
    if (usualCivility == "M.") {
        return 0;
    }
    return usualCivility == "Mme" || usualCivility == "Mlle" ? 1 : 2;
}

} // namespace

// The loose key serves only to compare. A civility that is not recognised comes back trimmed, its
// own spelling kept, so "Dr" stays "Dr".
Text UsualCivility(const Text& civility) {
    const Text trimmed = TrimControlsAndBlanks(civility);
    const Text key = LooseKey(trimmed);
    if (key == "M" || key == "MR" || key == "MONSIEUR") {
        return "M.";
    }
    if (key == "MME" || key == "MADAME") {
        return "Mme";
    }
    if (key == "MLLE" || key == "MADEMOISELLE") {
        return "Mlle";
    }
    return trimmed;
}

// Tries the shortest wording first and falls back to naming each person in full. persons must not
// be empty; ComposeHouseholds gives every group at least one. A single person keeps line1 as it
// was composed, rather than having it rebuilt from the parts.
Text HouseholdLine(const std::vector<NameParts>& persons, const Text& line1, bool withCivility,
                   bool womenFirst) {
    if (persons.size() == 1) {
        const Text civility = UsualCivility(persons.front().Civility);
        return withCivility && !civility.empty() ? civility + " " + line1 : line1;
    }
    std::vector<Trimmed> parts;
    for (const NameParts& person : persons) {
        // Without the option every civility is left empty, so the ordering and couple cases below
        // do not apply and noCivility holds.
        parts.push_back({withCivility ? UsualCivility(person.Civility) : Text(),
                         TrimControlsAndBlanks(person.Name),
                         TrimControlsAndBlanks(person.FirstName)});
    }
    // One order for every couple of a man and a woman; larger households,
    // and civilities that say neither, keep the order of the list.
    if (withCivility && parts.size() == 2 && Gender(parts[0].Civility) != 2 &&
        Gender(parts[1].Civility) != 2) {
        // The lower rank goes first: with womenFirst a woman has 1 - 1 = 0 and a man 1. Two
        // persons of equal rank are not swapped and keep the list's order.
        const auto rank = [&](const Trimmed& p) {
            return womenFirst ? 1 - Gender(p.Civility) : Gender(p.Civility);
        };
        if (rank(parts[1]) < rank(parts[0])) {
            std::swap(parts[0], parts[1]);
        }
    }
    // Read after the swap, since the first person's spelling of the surname is the one printed for
    // all. Surnames are compared by loose key, and one missing first name is enough to rule out
    // the shared form.
    const Text surname = LooseKey(parts.front().Name);
    const bool oneSurname =
        !surname.empty() && std::all_of(parts.begin(), parts.end(), [&](const Trimmed& p) {
            return LooseKey(p.Name) == surname && !p.FirstName.empty();
        });
    // A cell that names a couple already stands for the whole household.
    const auto couple = std::find_if(parts.begin(), parts.end(),
                                     [](const Trimmed& p) { return IsCoupleCivility(p.Civility); });
    // Uses that one civility for everybody: "M. et Mme" and "Mme" would otherwise be listed as "M.
    // et Mme et Mme". A couple's cell has gender 2, so the list's order was kept.
    if (oneSurname && couple != parts.end()) {
        std::vector<Text> firstNames;
        for (const Trimmed& p : parts) {
            firstNames.push_back(p.FirstName);
        }
        return couple->Civility + " " + parts.front().Name + " " + FrenchList(firstNames);
    }
    const bool everyCivility = std::all_of(parts.begin(), parts.end(),
                                           [](const Trimmed& p) { return !p.Civility.empty(); });
    const bool noCivility = std::all_of(parts.begin(), parts.end(),
                                        [](const Trimmed& p) { return p.Civility.empty(); });
    // Civilities and first names are two parallel lists, so they must match one to one: "M., Mme
    // et Mlle" before three first names. When only some persons have a civility, a reader could
    // not tell whose it is, and the full form below is used.
    if (oneSurname && (everyCivility || noCivility)) {
        std::vector<Text> civilities;
        std::vector<Text> firstNames;
        for (const Trimmed& p : parts) {
            civilities.push_back(p.Civility);
            firstNames.push_back(p.FirstName);
        }
        const Text names = parts.front().Name + " " + FrenchList(firstNames);
        return noCivility ? names : FrenchList(civilities) + " " + names;
    }
    std::vector<Text> each;
    for (const Trimmed& p : parts) {
        each.push_back(Words({&p.Civility, &p.Name, &p.FirstName}));
    }
    return FrenchList(each);
}

// Groups hold indices into persons, not rows. Addresses A, B, A and an empty one give the groups
// {0, 2}, {1} and {3}: a merged person joins the earlier label, and an empty address never enters
// the map.
std::vector<HouseholdLabel> ComposeHouseholds(const std::vector<HouseholdPerson>& persons,
                                              HouseholdOptions options) {
    // Each label and the persons it names, in the order of their first.
    std::vector<std::vector<std::size_t>> groups;
    std::map<Text, std::size_t> groupOfAddress;
    for (std::size_t i = 0; i < persons.size(); ++i) {
        const Text& address = persons[i].Address;
        if (options.ByHousehold && !address.empty()) {
            // groups.size() is the index the new group is about to get from the push_back below;
            // the two must stay in step.
            const auto [found, added] = groupOfAddress.try_emplace(address, groups.size());
            if (!added) {
                groups[found->second].push_back(i);
                continue;
            }
        }
        groups.push_back({i});
    }
    std::vector<HouseholdLabel> labels;
    labels.reserve(groups.size());
    for (const std::vector<std::size_t>& group : groups) {
        const HouseholdPerson& first = persons[group.front()];
        HouseholdLabel label{first.Row, {}, first.Lines};
        std::vector<NameParts> named;
        for (const std::size_t i : group) {
            label.Rows.push_back(persons[i].Row);
            named.push_back(persons[i].Parts);
        }
        label.Lines[0] =
            HouseholdLine(named, first.Lines[0], options.WithCivility, options.WomenFirst);
        labels.push_back(std::move(label));
    }
    return labels;
}

// Each row must be a valid index into PersonTable, as it is used unchecked. The result follows the
// order of rows, which later decides whose place and address a merged label takes.
std::vector<HouseholdPerson> HouseholdPersons(const Extraction& extraction,
                                              const std::vector<int32_t>& rows,
                                              const LetterOptions& letters) {
    const ColumnMapRecord map = PrintedColumns(extraction, letters);
    const bool guardians = IsAddressKind(extraction.ExtractionKind);
    std::vector<HouseholdPerson> persons;
    persons.reserve(rows.size());
    for (const int32_t row : rows) {
        const Record& record = extraction.PersonTable[static_cast<std::size_t>(row)];
        HouseholdPerson& person = persons.emplace_back();
        person.Row = row;
        person.Parts = {guardians ? FieldAt(record, extraction.CivilityColumn) : Text(),
                        PrintedSurname(map, record), FieldAt(record, map.FirstNameColumn)};
        person.Lines = LetterTexts(extraction, row, letters);
        // Otherwise Address stays empty and PartialAddress false, so the person is neither merged
        // nor counted as kept apart. Grouping looks at Address alone; PartialAddress only feeds
        // PartialAddressCount.
        if (guardians) {
            const Text& street = FieldAt(record, map.Line2Column);
            const Text& postcode = FieldAt(record, map.Line3Column);
            const Text& town = FieldAt(record, map.Line3SuffixColumn);
            person.Address = AddressKey(street, postcode, town);
            person.PartialAddress = IsPartialAddress(street, postcode, town);
        }
    }
    return persons;
}

bool MergesByAddress(const Extraction& extraction, HouseholdOptions options) {
    return options.ByHousehold && IsAddressKind(extraction.ExtractionKind);
}

// The sentence for no saving already ends with a full stop and the other does not, hence the two
// joints. With 3 and 2 it reads "3 étiquettes en moins : même adresse. 2 personnes à l'adresse
// incomplète", and so on; a count of one takes the singular.
std::string HouseholdSavingMessage(int32_t saved, int32_t keptApart) {
    std::string message = saved <= 0 ? "Aucune étiquette en moins : aucune adresse commune."
                                     : std::to_string(saved) +
                                           (saved > 1 ? " étiquettes" : " étiquette") +
                                           " en moins : même adresse";
    if (keptApart > 0) {
        const bool several = keptApart > 1;
        message += std::string(saved <= 0 ? " " : ". ") + std::to_string(keptApart) +
                   (several ? " personnes" : " personne") +
                   " à l'adresse incomplète (sans rue, ou sans code postal ni commune) " +
                   (several ? "gardées" : "gardée") + " à part.";
    }
    return message;
}

int32_t PartialAddressCount(const std::vector<HouseholdPerson>& persons) {
    return static_cast<int32_t>(std::count_if(persons.begin(), persons.end(),
                                              [](const HouseholdPerson& p) { return p.PartialAddress; }));
}

bool IsCoupleCivility(const Text& civility) {
    // The blanks added at both ends make the searches match whole words: ET inside a longer word
    // does not count, and MM or MESSIEURS must be the entire cell. The ampersand is sought in the
    // cell as written, not in its key.
    const Text key = " " + LooseKey(civility) + " ";
    return civility.find('&') != Text::npos || key.find(" ET ") != Text::npos ||
           key == " MM " || key == " MMES " || key == " MESSIEURS " || key == " MESDAMES ";
}

std::vector<std::string> HouseholdOptionsUnused(const Extraction& extraction,
                                                HouseholdOptions options) {
    // Checked first, so that pupils with both options on get one sentence naming both rather than
    // a second one about the column.
    if (!IsAddressKind(extraction.ExtractionKind)) {
        const char* const on = options.ByHousehold && options.WithCivility
                                   ? "Une étiquette par foyer et civilité"
                               : options.ByHousehold  ? "Une étiquette par foyer"
                               : options.WithCivility ? "Civilité"
                                                      : nullptr;
        if (on == nullptr) {
            return {};
        }
        return {std::string(on) + " : sans effet sur une extraction d'élèves."};
    }
    // A negative column means the extraction has none. The household option needs no column of its
    // own here, so only the civility can be without effect.
    if (options.WithCivility && extraction.CivilityColumn < 0) {
        return {extraction.ExtractionKind == kTeachers
                    ? "Civilité : sans effet, pas de colonne « Civilité »."
                    : "Civilité : sans effet, pas de colonne « Civilité Responsable »."};
    }
    return {};
}

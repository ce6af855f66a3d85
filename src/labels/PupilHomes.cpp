// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/PupilHomes.h"

#include <algorithm>
#include <map>

#include "extraction/AddressKey.h"
#include "labels/LetterTexts.h"
#include "labels/PostalNorm.h"
#include "platform/core/Cp1252.h"

namespace {

// Turns pupils into address labels for their parents. ComposePupilHomes takes the rows in order,
// has HomeOf build a comparison key and the printed lines for each home, and gathers these into
// groups. With ByHousehold, homes with equal keys share one group; otherwise each distinct home of
// each pupil has its own. Only when the groups are complete does ParentsLine write their first
// line, since it needs the names of all the pupils there. Pupils left without a home are returned
// apart, and HomelessMessage can name them.
constexpr std::size_t kNamedAtMost = 10;

struct Home {
    // When this is empty, HomeOf returns before filling Lines, so callers must test the key first.
    Text Key; // AddressKey and country; empty: no address
    LabelLines Lines;
};

Home HomeOf(const Record& pupil, const HomeColumns& columns, const LetterOptions& letters) {
    const Text& address = FieldAt(pupil, columns.Address);
    const Text& postcode = FieldAt(pupil, columns.Postcode);
    const Text& town = FieldAt(pupil, columns.Town);
    const Text& country = FieldAt(pupil, columns.Country);
    Home home;
    home.Key = AddressKey(address, postcode, town);
    if (home.Key.empty()) {
        return home;
    }
    if (!IsFrance(country)) {
        // The same address key in France and abroad must not merge, so a foreign country extends
        // the key; a French one leaves it as it is.
        home.Key += "\n" + LooseKey(country);
    }
    // The first line stays empty here: ComposePupilHomes fills it once it knows which pupils share
    // the home.
    home.Lines = {Text(), address,
                  PlaceLine(postcode, town, CountryLine(country, letters.PostalNorm))};
    if (letters.PostalNorm) {
        home.Lines = NormTexts(home.Lines);
    }
    return home;
}

Text FirstNameAndName(const NameParts& pupil) {
    const Text firstName = TrimControlsAndBlanks(pupil.FirstName);
    const Text name = TrimControlsAndBlanks(pupil.Name);
    return firstName.empty() ? name : name.empty() ? firstName : firstName + " " + name;
}

} // namespace

Text ParentsLine(const std::vector<NameParts>& pupils) {
    const Text surname = pupils.empty() ? Text() : LooseKey(pupils.front().Name);
    // The surname is shared only if each pupil also has a first name; otherwise the list would
    // hold an empty entry. Surnames are compared by LooseKey but printed as the first pupil's is
    // written.
    const bool oneName =
        !surname.empty() && std::all_of(pupils.begin(), pupils.end(), [&](const NameParts& p) {
            return LooseKey(p.Name) == surname && !TrimControlsAndBlanks(p.FirstName).empty();
        });
    std::vector<Text> names;
    for (const NameParts& pupil : pupils) {
        names.push_back(oneName ? TrimControlsAndBlanks(pupil.FirstName) : FirstNameAndName(pupil));
    }
    // "d'Inès", "d'Éloi": de elides before a vowel; before an h, which may
    // be aspirated, it stays whole.
    const Text first = names.empty() ? Text() : LooseKey(names.front());
    const bool elided = !first.empty() && Text("AEIOUY").find(first.front()) != Text::npos;
    Text line = (elided ? "Aux parents d'" : "Aux parents de ") + FrenchList(names);
    if (oneName) {
        line += " " + TrimControlsAndBlanks(pupils.front().Name);
    }
    return line;
}

PupilHomeLabels ComposePupilHomes(const Extraction& extraction, const std::vector<int32_t>& rows,
                                  HouseholdOptions households, const LetterOptions& letters) {
    const ColumnMapRecord columns = PrintedColumns(extraction, letters);
    struct Group {
        std::vector<int32_t> Rows;
        std::vector<NameParts> Names;
        LabelLines Lines;
    };
    std::vector<Group> groups;
    std::map<Text, std::size_t> groupOfHome;
    PupilHomeLabels result;
    for (const int32_t row : rows) {
        const Record& pupil = extraction.PersonTable[static_cast<std::size_t>(row)];
        const NameParts name{Text(), PrintedSurname(columns, pupil),
                             FieldAt(pupil, columns.FirstNameColumn)};
        std::vector<Text> ownHomes;
        for (const HomeColumns& homeColumns : extraction.Homes) {
            Home home = HomeOf(pupil, homeColumns, letters);
            // A home given twice for one pupil counts once, even without ByHousehold; otherwise
            // the pupil would get two equal labels, or be named twice on one.
            if (home.Key.empty() ||
                std::find(ownHomes.begin(), ownHomes.end(), home.Key) != ownHomes.end()) {
                continue;
            }
            ownHomes.push_back(home.Key);
            if (households.ByHousehold) {
                // The map holds an index, not a pointer, because groups may reallocate as it
                // grows. groups.size() is the index the push_back below gives a new home. A later
                // pupil of that home adds only a row and a name, so the address stays as the first
                // pupil's file entry has it.
                const auto [found, added] = groupOfHome.try_emplace(home.Key, groups.size());
                if (!added) {
                    groups[found->second].Rows.push_back(row);
                    groups[found->second].Names.push_back(name);
                    continue;
                }
            }
            groups.push_back({{row}, {name}, std::move(home.Lines)});
        }
        if (ownHomes.empty()) {
            result.Homeless.push_back(row);
        }
    }
    for (Group& group : groups) {
        group.Lines[0] = ParentsLine(group.Names);
        // Braced values are evaluated left to right, so the first row is read before Rows is moved
        // away.
        result.Labels.push_back(
            {group.Rows.front(), std::move(group.Rows), std::move(group.Lines)});
    }
    return result;
}

std::vector<Text> PupilNames(const Extraction& extraction, const std::vector<int32_t>& rows) {
    std::vector<Text> names;
    for (const int32_t row : rows) {
        names.push_back(PersonName(extraction, row));
    }
    return names;
}

std::string HomelessMessage(const std::vector<Text>& names) {
    const std::size_t count = names.size();
    std::string message = std::to_string(count) + (count > 1 ? " élèves" : " élève") +
                          " sans adresse, sans étiquette :";
    for (std::size_t i = 0; i < count && i < kNamedAtMost; ++i) {
        message += (i == 0 ? " " : ", ") + Cp1252ToUtf8(names[i]);
    }
    if (count > kNamedAtMost) {
        // With 12 names, ten are listed and the message ends "et 2 autres."; with 11, "et 1
        // autre."
        const std::size_t more = count - kNamedAtMost;
        message += " et " + std::to_string(more) + (more > 1 ? " autres" : " autre");
    }
    return message + ".";
}

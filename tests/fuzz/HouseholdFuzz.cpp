// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// Merges households out of arbitrary guardians: civilities (couples, blanks,
// any bytes), names and addresses, some written twice in other hands. The
// input is cut into persons by FuzzedDataProvider. For each of the four
// settings of the options: every person is named by exactly one label, the
// labels in the order of their first person, at that person's row and with
// that person's address; the persons of one label share a whole address,
// and an address written in part is shared with nobody; without the merge
// each label is the person's own; line 1 holds every first name of its
// persons and is no longer than their parts with their joining words; a
// couple's civility is written once; the count of the persons kept apart is
// that of their partial addresses, and the messages are UTF-8.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

#include "ExtractionMaker.h"
#include "FuzzCheck.h"
#include "extraction/AddressKey.h"
#include "labels/Households.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Utf8Check.h"

namespace {

constexpr std::size_t kMaxPersons = 24;

// Mostly the texts of real files, so that households form; now and then any
// bytes, and then random is set.
std::string Part(FuzzedDataProvider& input, const std::vector<std::string>& usual, bool& random) {
    if (input.ConsumeBool()) {
        return usual[input.ConsumeIntegralInRange<std::size_t>(0, usual.size() - 1)];
    }
    random = true;
    return input.ConsumeRandomLengthString(40);
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); !part.empty() && at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// Persons of one surname, each with a first name, one of them titled as a
// couple: the couple's civility stands once, for them all.
void CheckCoupleWrittenOnce(const HouseholdLabel& label, const std::vector<HouseholdPerson>& persons,
                            const std::vector<bool>& random) {
    const HouseholdPerson& first = persons[static_cast<std::size_t>(label.Row)];
    Text couple;
    for (const int32_t row : label.Rows) {
        const HouseholdPerson& person = persons[static_cast<std::size_t>(row)];
        if (random[static_cast<std::size_t>(row)] ||
            LooseKey(person.Parts.Name) != LooseKey(first.Parts.Name) ||
            LooseKey(person.Parts.Name).empty() ||
            TrimControlsAndBlanks(person.Parts.FirstName).empty()) {
            return;
        }
        const Text civility = TrimControlsAndBlanks(person.Parts.Civility);
        if (couple.empty() && IsCoupleCivility(civility)) {
            couple = civility;
        }
    }
    if (!couple.empty()) {
        Require(label.Lines[0].rfind(couple + " ", 0) == 0 && Count(label.Lines[0], couple) == 1,
                "a couple's civility once, first: " + Shown(label.Lines[0]));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    static const std::vector<std::string> civilities{"M.", "Mme", "M. et Mme", "MME", " Mme ",
                                                      "MM.", "M. & Mme", ""};
    static const std::vector<std::string> names{"BERNARD", "bernard", "B\xC9RARD", "MARTIN", ""};
    static const std::vector<std::string> firstNames{"Paul", "Lucie", "Micka\xEBl", ""};
    static const std::vector<std::string> streets{"1 rue Neuve", "1, RUE  NEUVE", "", " "};
    static const std::vector<std::string> postcodes{"59000", "59 000", "", "-"};
    static const std::vector<std::string> towns{"LILLE", "Lille", "", "LYON"};
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> random;
    while (rows.size() < kMaxPersons && input.remaining_bytes() > 0) {
        bool any = false;
        std::vector<std::string> row;
        for (const std::vector<std::string>* usual :
             {&names, &firstNames, &streets, &postcodes, &towns, &civilities}) {
            row.push_back(Part(input, *usual, any));
        }
        rows.push_back(std::move(row));
        random.push_back(any);
    }
    Extraction extraction = MakeExtraction({0, 1, 2, 3, 4}, rows, kGuardians);
    extraction.CivilityColumn = 5;
    std::vector<int32_t> selected;
    for (int32_t row = 0; row < extraction.PersonCount(); ++row) {
        selected.push_back(row);
    }
    const std::vector<HouseholdPerson> persons = HouseholdPersons(extraction, selected);
    Require(persons.size() == rows.size(), "one person a row");
    int32_t partial = 0;
    for (const HouseholdPerson& person : persons) {
        const std::vector<std::string>& cells = rows[static_cast<std::size_t>(person.Row)];
        Require(person.Address == AddressKey(cells[2], cells[3], cells[4]), "the address key");
        Require(person.PartialAddress == IsPartialAddress(cells[2], cells[3], cells[4]),
                "a partial address told");
        Require(!person.PartialAddress || person.Address.empty(), "a partial address is shared");
        partial += person.PartialAddress ? 1 : 0;
    }
    Require(PartialAddressCount(persons) == partial, "the persons kept apart counted");

    for (const bool byHousehold : {false, true}) {
        for (const bool withCivility : {false, true}) {
            const std::vector<HouseholdLabel> labels =
                ComposeHouseholds(persons, {byHousehold, withCivility});
            std::vector<int32_t> named;
            int32_t previous = -1;
            for (const HouseholdLabel& label : labels) {
                Require(!label.Rows.empty() && label.Row == label.Rows.front(), "its first row");
                Require(label.Row > previous, "labels in the order of their first person");
                previous = label.Row;
                const HouseholdPerson& first = persons[static_cast<std::size_t>(label.Row)];
                Require(label.Lines[1] == first.Lines[1] && label.Lines[2] == first.Lines[2],
                        "the first person's address");
                std::size_t partsSize = 0;
                for (const int32_t row : label.Rows) {
                    named.push_back(row);
                    const HouseholdPerson& person = persons[static_cast<std::size_t>(row)];
                    if (label.Rows.size() > 1) {
                        Require(byHousehold && !person.Address.empty() &&
                                    person.Address == first.Address,
                                "a household shares a whole address");
                        const Text firstName = TrimControlsAndBlanks(person.Parts.FirstName);
                        Require(label.Lines[0].find(firstName) != Text::npos,
                                "every first name named: " + Shown(label.Lines[0]));
                    }
                    partsSize += person.Parts.Civility.size() + person.Parts.Name.size() +
                                 person.Parts.FirstName.size() + 6;
                }
                if (label.Rows.size() == 1 && !withCivility) {
                    Require(label.Lines == first.Lines, "a label of one person is its own");
                }
                Require(label.Lines[0].size() <= partsSize + first.Lines[0].size(),
                        "line 1 no longer than its parts: " + Shown(label.Lines[0]));
                if (label.Rows.size() > 1 && withCivility) {
                    CheckCoupleWrittenOnce(label, persons, random);
                }
            }
            std::sort(named.begin(), named.end());
            Require(named == selected, "every person named once");
            if (!byHousehold) {
                Require(labels.size() == persons.size(), "one label a person");
            }
            const int32_t saved = static_cast<int32_t>(persons.size() - labels.size());
            Require(IsWellFormedUtf8(HouseholdSavingMessage(saved, partial)), "a UTF-8 message");
        }
    }
    return 0;
}

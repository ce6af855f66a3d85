// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/Households.h"

#include <gtest/gtest.h>

#include "extraction/AddressKey.h"

namespace {

// Windows-1252: ë EB, é E9.
const Text kMickael = "Micka\xEBl";
const Text kValerie = "Val\xE9rie";

struct Person {
    const char* civility;
    Text name;
    Text firstName;
    const char* street;
    const char* postcode;
    const char* town;
};

std::vector<HouseholdPerson> Persons(const std::vector<Person>& persons) {
    std::vector<HouseholdPerson> result;
    int32_t row = 10;
    for (const Person& p : persons) {
        HouseholdPerson h;
        h.Row = row++;
        h.Parts = {p.civility, p.name, p.firstName};
        h.Lines = {p.name + " " + p.firstName, p.street, Text(p.postcode) + " " + p.town};
        h.Address = AddressKey(p.street, p.postcode, p.town);
        result.push_back(std::move(h));
    }
    return result;
}

TEST(ComposeHouseholds, OneLabelPerAddressAtThePlaceOfTheFirst) {
    const struct {
        const char* what;
        std::vector<Person> persons;
        std::vector<HouseholdLabel> labels;
    } cases[] = {
        {"same surname",
         {{"M.", "AUBRIOT", kMickael, "18 rue du Disque", "75013", "PARIS"},
          {"Mme", "AUBRIOT", kValerie, "18 rue du Disque", "75013", "PARIS"}},
         {{10,
           {10, 11},
           {"AUBRIOT " + kMickael + " et " + kValerie, "18 rue du Disque", "75013 PARIS"}}}},
        {"different surnames",
         {{"Mme", "AUBRIOT", kValerie, "18 rue du Disque", "75013", "PARIS"},
          {"M.", "ROCHARD", "Marc", "18 rue du Disque", "75013", "PARIS"}},
         {{10,
           {10, 11},
           {"AUBRIOT " + kValerie + " et ROCHARD Marc", "18 rue du Disque", "75013 PARIS"}}}},
        {"three guardians, two of a surname",
         {{"", "AUBRIOT", kMickael, "2 place Foch", "59000", "LILLE"},
          {"", "AUBRIOT", kValerie, "2 place Foch", "59000", "LILLE"},
          {"", "ROCHARD", "Marc", "2 place Foch", "59000", "LILLE"}},
         {{10,
           {10, 11, 12},
           {"AUBRIOT " + kMickael + ", AUBRIOT " + kValerie + " et ROCHARD Marc", "2 place Foch",
            "59000 LILLE"}}}},
        {"three guardians of one surname",
         {{"", "MARTIN", "Paul", "2 place Foch", "59000", "LILLE"},
          {"", "MARTIN", "Anne", "2 place Foch", "59000", "LILLE"},
          {"", "MARTIN",
           "L\xE9"
           "a",
           "2 place Foch", "59000", "LILLE"}},
         {{10,
           {10, 11, 12},
           {"MARTIN Paul, Anne et L\xE9"
            "a",
            "2 place Foch", "59000 LILLE"}}}},
        {"the same street written two ways: the first one's address is printed",
         {{"", "AUBRIOT", kMickael, "18, RUE DU  DISQUE", "75013", "Paris"},
          {"", "ROCHARD", "Marc", "18 rue du disque", "75013", "PARIS"}},
         {{10,
           {10, 11},
           {"AUBRIOT " + kMickael + " et ROCHARD Marc", "18, RUE DU  DISQUE", "75013 Paris"}}}},
        {"the same street in another town",
         {{"", "AUBRIOT", kMickael, "18 rue du Disque", "75013", "PARIS"},
          {"", "AUBRIOT", kValerie, "18 rue du Disque", "69003", "LYON"}},
         {{10, {10}, {"AUBRIOT " + kMickael, "18 rue du Disque", "75013 PARIS"}},
          {11, {11}, {"AUBRIOT " + kValerie, "18 rue du Disque", "69003 LYON"}}}},
        {"separated parents, a household between them keeps the place of its first",
         {{"", "AUBRIOT", kMickael, "5 place Foch", "59000", "LILLE"},
          {"", "BERTIN", "Louis", "3 rue Neuve", "59000", "LILLE"},
          {"", "AUBRIOT", kValerie, "18 rue du Disque", "59000", "LILLE"},
          {"", "BERTIN", "Rose", "3 rue neuve", "59000", "Lille"}},
         {{10, {10}, {"AUBRIOT " + kMickael, "5 place Foch", "59000 LILLE"}},
          {11, {11, 13}, {"BERTIN Louis et Rose", "3 rue Neuve", "59000 LILLE"}},
          {12, {12}, {"AUBRIOT " + kValerie, "18 rue du Disque", "59000 LILLE"}}}},
        {"one person of a household selected",
         {{"", "AUBRIOT", kValerie, "18 rue du Disque", "75013", "PARIS"}},
         {{10, {10}, {"AUBRIOT " + kValerie, "18 rue du Disque", "75013 PARIS"}}}},
        {"no address at all is shared with nobody",
         {{"", "AUBRIOT", kMickael, "", "", ""}, {"", "ROCHARD", "Marc", " ", "", ""}},
         {{10, {10}, {"AUBRIOT " + kMickael, "", " "}}, {11, {11}, {"ROCHARD Marc", " ", " "}}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComposeHouseholds(Persons(c.persons), {.ByHousehold = true}), c.labels) << c.what;
    }
}

TEST(ComposeHouseholds, WithoutTheOptionsEveryPersonKeepsTheLabelAsItPrintsAlone) {
    std::vector<HouseholdPerson> persons =
        Persons({{"M.", "AUBRIOT", kMickael, "18 rue du Disque", "75013", "PARIS"},
                 {"Mme", "AUBRIOT", kValerie, "18 rue du Disque", "75013", "PARIS"}});
    persons[1].Lines[0] = "AUBRIOT  " + kValerie + " "; // blanks as the file holds them
    const std::vector<HouseholdLabel> labels = ComposeHouseholds(persons, {});
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0], (HouseholdLabel{10, {10}, persons[0].Lines}));
    EXPECT_EQ(labels[1], (HouseholdLabel{11, {11}, persons[1].Lines}));

    const std::vector<HouseholdLabel> titled = ComposeHouseholds(persons, {.WithCivility = true});
    ASSERT_EQ(titled.size(), 2u);
    EXPECT_EQ(titled[0].Lines[0], "M. AUBRIOT " + kMickael);
    EXPECT_EQ(titled[1].Lines[0], "Mme AUBRIOT  " + kValerie + " ");
}

TEST(HouseholdLine, CivilityForms) {
    const struct {
        std::vector<NameParts> persons;
        bool withCivility;
        Text line;
    } cases[] = {
        {{{"Mme", "VARNIER", "Christiane"}}, true, "Mme VARNIER Christiane"},
        {{{" Mme ", "VARNIER", "Christiane"}}, true, "Mme VARNIER Christiane"},
        {{{"", "VARNIER", "Christiane"}}, true, "VARNIER Christiane"},
        {{{"Mme", "VARNIER", "Christiane"}}, false, "VARNIER Christiane"},
        {{{"M.", "AUBRIOT", kMickael}, {"Mme", "AUBRIOT", kValerie}},
         true,
         "M. et Mme AUBRIOT " + kMickael + " et " + kValerie},
        {{{"M.", "AUBRIOT", kMickael}, {"Mme", "AUBRIOT", kValerie}},
         false,
         "AUBRIOT " + kMickael + " et " + kValerie},
        {{{"Mme", "AUBRIOT", kValerie}, {"M.", "ROCHARD", "Marc"}},
         true,
         "Mme AUBRIOT " + kValerie + " et M. ROCHARD Marc"},
        // A civility missing on one side: each name after its own.
        {{{"M.", "AUBRIOT", kMickael}, {"", "AUBRIOT", kValerie}},
         true,
         "M. AUBRIOT " + kMickael + " et AUBRIOT " + kValerie},
        {{{"M.", "MARTIN", "Paul"}, {"Mme", "MARTIN", "Anne"}, {"Mme", "MARTIN", "Rose"}},
         true,
         "M., Mme et Mme MARTIN Paul, Anne et Rose"},
        // The surname is the same once case and accents are set aside; the
        // first one's spelling is printed.
        {{{"", "L\xC9GER", "Paul"}, {"", "Leger", "Anne"}}, false, "L\xC9GER Paul et Anne"},
        // A person without a first name is named by the surname alone.
        {{{"", "AUBRIOT", kMickael}, {"", "AUBRIOT", ""}},
         false,
         "AUBRIOT " + kMickael + " et AUBRIOT"},
    };
    for (const auto& c : cases) {
        const NameParts& first = c.persons.front();
        EXPECT_EQ(HouseholdLine(c.persons, first.Name + " " + first.FirstName, c.withCivility),
                  c.line);
    }
}

TEST(HouseholdSavingMessage, SaysHowManyLabelsTheMergeSaved) {
    EXPECT_EQ(HouseholdSavingMessage(3), "3 étiquettes en moins : même adresse");
    EXPECT_EQ(HouseholdSavingMessage(1), "1 étiquette en moins : même adresse");
    EXPECT_EQ(HouseholdSavingMessage(0), "Aucune étiquette en moins : aucune adresse commune.");
}

} // namespace

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/Households.h"

#include <gtest/gtest.h>

#include "ExtractionMaker.h"
#include "extraction/AddressKey.h"

namespace {

// Windows-1252: ë EB, é E9.
const Text kMickael = "Micka\xEBl";
const Text kValerie = "Val\xE9rie";

// A person as the cases write one, in the order of the braces: civility, surname, first name,
// street, postcode, town. The two names are Text because Persons() joins them with +, which two
// plain char pointers would not allow.
struct Person {
    const char* civility;
    Text name;
    Text firstName;
    const char* street;
    const char* postcode;
    const char* town;
};

// Turns the short rows of a case into the records ComposeHouseholds() takes. Parts, Lines and
// Address are all filled from the same six cells, so a case controls at once what is compared and
// what is printed.
std::vector<HouseholdPerson> Persons(const std::vector<Person>& persons) {
    std::vector<HouseholdPerson> result;
    // Rows start at 10, so no row number equals the person's index in the list: a label that gave
    // indexes in place of rows would fail the comparison.
    int32_t row = 10;
    for (const Person& p : persons) {
        HouseholdPerson h;
        h.Row = row++;
        h.Parts = {p.civility, p.name, p.firstName};
        // There are three lines whatever is empty. Postcode and town are joined by a blank even
        // when both are missing, so "" and "" print as " ", and " " and "" as two blanks, which
        // the cases without postcode and town expect.
        h.Lines = {p.name + " " + p.firstName, p.street, Text(p.postcode) + " " + p.town};
        // The key is made from the raw cells, apart from the printed lines. Two spellings such as
        // "18, RUE DU  DISQUE" and "18 rue du disque" can thus meet on one label while the first
        // person's lines are the ones printed.
        h.Address = AddressKey(p.street, p.postcode, p.town);
        result.push_back(std::move(h));
    }
    return result;
}

// Persons with the same complete address share a label, which stands where the first of them
// stood. With rows 10 to 13, where 11 and 13 share an address, the labels come as 10, 11 and 12,
// and the second one lists rows 11 and 13. An address too incomplete to tell two families apart
// joins nobody: no street, or neither postcode nor town. A street with its town alone is enough.
TEST(ComposeHouseholds, OneLabelPerAddressAtThePlaceOfTheFirst) {
    const struct {
        // Shown when the case fails, since the comparison itself prints only the labels.
        const char* what;
        std::vector<Person> persons;
        // The labels in printing order, each as the row of its first person, the rows of everyone
        // on it, then the three printed lines.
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
        {"no street in one town: two families",
         {{"Mme", "DURAND", "Sophie", "", "59000", "LILLE"},
          {"M.", "MARTIN", "Jean", "", "59000", "LILLE"}},
         {{10, {10}, {"DURAND Sophie", "", "59000 LILLE"}},
          {11, {11}, {"MARTIN Jean", "", "59000 LILLE"}}}},
        {"one street, no postcode nor town: two families",
         {{"", "DURAND", "Sophie", "1 rue Neuve", "", ""},
          {"", "MARTIN", "Jean", "1 rue Neuve", " ", ""}},
         {{10, {10}, {"DURAND Sophie", "1 rue Neuve", " "}},
          {11, {11}, {"MARTIN Jean", "1 rue Neuve", "  "}}}},
        {"a street and its town without a postcode still make a household",
         {{"", "DURAND", "Sophie", "1 rue Neuve", "", "LILLE"},
          {"", "DURAND", "Paul", "1 rue neuve", "", "Lille"}},
         {{10, {10, 11}, {"DURAND Sophie et Paul", "1 rue Neuve", " LILLE"}}}},
        {"no address at all is shared with nobody",
         {{"", "AUBRIOT", kMickael, "", "", ""}, {"", "ROCHARD", "Marc", " ", "", ""}},
         {{10, {10}, {"AUBRIOT " + kMickael, "", " "}}, {11, {11}, {"ROCHARD Marc", " ", " "}}}},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure. Comparing whole
    // vectors checks the number of labels, their order, their rows and their lines in one go.
    for (const auto& c : cases) {
        // Only ByHousehold is set, the other options keep their defaults. That is why the persons
        // given with "M." and "Mme" are expected without any civility.
        EXPECT_EQ(ComposeHouseholds(Persons(c.persons), {.ByHousehold = true}), c.labels) << c.what;
    }
}

// Both persons live at one address on purpose: with ByHousehold left off, the shared address must
// not bring them together, whether civilities are asked for or not.
TEST(ComposeHouseholds, WithoutTheOptionsEveryPersonKeepsTheLabelAsItPrintsAlone) {
    std::vector<HouseholdPerson> persons =
        Persons({{"M.", "AUBRIOT", kMickael, "18 rue du Disque", "75013", "PARIS"},
                 {"Mme", "AUBRIOT", kValerie, "18 rue du Disque", "75013", "PARIS"}});
    // Only the printed line gets the extra blanks, Parts keeps the plain names. The result
    // therefore shows which of the two a lone label is made from: rebuilding it from Parts would
    // lose the blanks.
    persons[1].Lines[0] = "AUBRIOT  " + kValerie + " "; // blanks as the file holds them
    const std::vector<HouseholdLabel> labels = ComposeHouseholds(persons, {});
    // ASSERT, because the lines below index the vector and would read past its end if a label were
    // missing.
    ASSERT_EQ(labels.size(), 2u);
    // The label is expected to carry the person's own lines unchanged, with the person's row both
    // as its place and as its only member.
    EXPECT_EQ(labels[0], (HouseholdLabel{10, {10}, persons[0].Lines}));
    EXPECT_EQ(labels[1], (HouseholdLabel{11, {11}, persons[1].Lines}));

    // Civility without merging: still one label for each person, and only the name line gains
    // something.
    const std::vector<HouseholdLabel> titled = ComposeHouseholds(persons, {.WithCivility = true});
    ASSERT_EQ(titled.size(), 2u);
    EXPECT_EQ(titled[0].Lines[0], "M. AUBRIOT " + kMickael);
    // The civility goes in front of the line as it stands. The double blank and the one at the end
    // are still there, so the line was not composed again from the parts.
    EXPECT_EQ(titled[1].Lines[0], "Mme AUBRIOT  " + kValerie + " ");
}

// Covers the name line alone, without any address. Persons who all share a surname get their
// civilities joined in front, the surname once, then the first names: "M. et Mme AUBRIOT" followed
// by both first names. With different surnames, or a civility missing on one side, each name keeps
// its own civility next to it.
TEST(HouseholdLine, CivilityForms) {
    const struct {
        // In the order of the list. With civilities asked for, a man and a woman are put in a
        // fixed order whichever comes first here; without them, the list's order stands.
        std::vector<NameParts> persons;
        bool withCivility;
        Text line;
        // Last, with a default, so that a case has to mention it only when it wants the woman
        // named first. It turns both the civilities and the first names round, keeping each name
        // in step with its civility.
        bool womenFirst = false;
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
        // One order for every couple, the names following their civilities.
        {{{"Mme", "AUBRIOT", kValerie}, {"M.", "ROCHARD", "Marc"}},
         true,
         "M. ROCHARD Marc et Mme AUBRIOT " + kValerie},
        {{{"Mme", "AUBRIOT", kValerie}, {"M.", "AUBRIOT", kMickael}},
         true,
         "M. et Mme AUBRIOT " + kMickael + " et " + kValerie},
        {{{"M.", "AUBRIOT", kMickael}, {"Mme", "AUBRIOT", kValerie}},
         true,
         "Mme et M. AUBRIOT " + kValerie + " et " + kMickael,
         true},
        {{{"Mme", "AUBRIOT", kValerie}, {"M.", "AUBRIOT", kMickael}},
         false,
         "AUBRIOT " + kValerie + " et " + kMickael},
        // The civilities as the export writes them, in their usual form.
        {{{"MR", "AUBRIOT", kMickael}, {"MME", "AUBRIOT", kValerie}},
         true,
         "M. et Mme AUBRIOT " + kMickael + " et " + kValerie},
        {{{"MLLE", "VARNIER", "Christiane"}}, true, "Mlle VARNIER Christiane"},
        {{{"Madame", "VARNIER", "Christiane"}}, true, "Mme VARNIER Christiane"},
        // A civility that says neither a man nor a woman keeps the list's order.
        {{{"Dr", "VARNIER", "Christiane"}, {"M.", "VARNIER", "Paul"}},
         true,
         "Dr et M. VARNIER Christiane et Paul"},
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
        // A cell that already names a couple stands for the household.
        {{{"Mme", "BERNARD", "Lucie"}, {"M. et Mme", "BERNARD", "Paul"}},
         true,
         "M. et Mme BERNARD Lucie et Paul"},
        {{{"M. et Mme", "BERNARD", "Paul"}, {"M. et Mme", "BERNARD", "Lucie"}},
         true,
         "M. et Mme BERNARD Paul et Lucie"},
        {{{"M. & Mme", "BERNARD", "Paul"}, {"", "BERNARD", "Lucie"}},
         true,
         "M. & Mme BERNARD Paul et Lucie"},
        {{{"MM.", "BERNARD", "Paul"}, {"M.", "BERNARD", "Luc"}}, true, "MM. BERNARD Paul et Luc"},
        {{{"M. et Mme", "BERNARD", "Paul"}}, true, "M. et Mme BERNARD Paul"},
        // A person without a first name is named by the surname alone.
        {{{"", "AUBRIOT", kMickael}, {"", "AUBRIOT", ""}},
         false,
         "AUBRIOT " + kMickael + " et AUBRIOT"},
    };
    // Every case has at least one person, which front() needs: on an empty vector it is undefined.
    for (const auto& c : cases) {
        // The second argument is the first person's line as it would print alone, put together as
        // Persons() does it: surname, one blank, first name.
        const NameParts& first = c.persons.front();
        EXPECT_EQ(HouseholdLine(c.persons, first.Name + " " + first.FirstName, c.withCivility,
                                c.womenFirst),
                  c.line);
    }
}

// The first number is the labels saved, the optional second one the persons kept apart because
// their address is incomplete. One takes the singular and zero has a sentence of its own.
TEST(HouseholdSavingMessage, SaysHowManyLabelsTheMergeSaved) {
    EXPECT_EQ(HouseholdSavingMessage(3), "3 étiquettes en moins : même adresse");
    EXPECT_EQ(HouseholdSavingMessage(1), "1 étiquette en moins : même adresse");
    EXPECT_EQ(HouseholdSavingMessage(0), "Aucune étiquette en moins : aucune adresse commune.");
    // With a second sentence to follow, the first one ends in a full stop, which it does not have
    // when it stands alone. The plural reaches the participle too: "gardées".
    EXPECT_EQ(HouseholdSavingMessage(2, 3),
              "2 étiquettes en moins : même adresse. 3 personnes à l'adresse incomplète (sans "
              "rue, ou sans code postal ni commune) gardées à part.");
    // Nothing saved and one person apart: both sentences still appear, and the second is in the
    // singular down to "gardée".
    EXPECT_EQ(HouseholdSavingMessage(0, 1),
              "Aucune étiquette en moins : aucune adresse commune. 1 personne à l'adresse "
              "incomplète (sans rue, ou sans code postal ni commune) gardée à part.");
}

// Takes the persons from an extraction instead of from Persons(). Each row gives surname, first
// name, street, postcode and town: two rows lack the street, one lacks only the postcode, and the
// last has no address at all.
TEST(HouseholdPersons, PersonsWithAnAddressWrittenInPartAreCounted) {
    const Extraction extraction = MakeExtraction({0, 1, 2, 3, 4},
                                                 {{"DURAND", "Sophie", "", "59000", "LILLE"},
                                                  {"MARTIN", "Jean", "", "59000", "LILLE"},
                                                  {"AUBRIOT", "Marc", "2 rue Neuve", "", "LILLE"},
                                                  {"ROCHARD", "Anne", "", "", ""}},
                                                 kGuardians);
    const std::vector<HouseholdPerson> persons = HouseholdPersons(extraction, {0, 1, 2, 3});
    // Two, the persons in LILLE without a street. The row with a street and a town counts as
    // complete, and the row with nothing written is not an address written in part.
    EXPECT_EQ(PartialAddressCount(persons), 2);
    // Four persons, four labels: the two without a street share postcode and town, yet that is not
    // enough to merge them.
    EXPECT_EQ(ComposeHouseholds(persons, {.ByHousehold = true}).size(), 4u);
}

} // namespace

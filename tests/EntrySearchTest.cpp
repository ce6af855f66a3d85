// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/EntrySearch.h"

#include <gtest/gtest.h>

namespace {

// Windows-1252 bytes: \xE9 é, \xC9 É, \x9C œ, \x8C Œ, \xDF ß, \xA0 no-break
// space, \x92 right quote, \xE7 ç, \xEF ï, \xC7 Ç.
struct FormCase {
    const char* text;
    const char* form;
};

class SearchFormOf : public testing::TestWithParam<FormCase> {};

TEST_P(SearchFormOf, Text) {
    EXPECT_EQ(SearchForm(GetParam().text), GetParam().form) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SearchFormOf,
    testing::Values(FormCase{"Dupont Marie", "DUPONT MARIE"}, FormCase{"H\xC9L\xC8NE", "HELENE"},
                    FormCase{"h\xE9l\xE8ne", "HELENE"},
                    FormCase{"C\x9C"
                             "cilia",
                             "COECILIA"},
                    FormCase{"\x8C"
                             "DIPE",
                             "OEDIPE"},
                    FormCase{"Stra\xDF"
                             "e",
                             "STRASSE"},
                    FormCase{"Fran\xE7ois", "FRANCOIS"}, FormCase{"Ana\xEFs", "ANAIS"},
                    FormCase{"Jean-Pierre", "JEANPIERRE"}, FormCase{"d'Artagnan", "DARTAGNAN"},
                    FormCase{"d\x92"
                             "Artagnan",
                             "DARTAGNAN"},
                    FormCase{"St. Jean", "ST JEAN"},
                    FormCase{"  MARTIN \xA0\t L\xE9"
                             "a  ",
                             "MARTIN LEA"},
                    FormCase{"", ""}, FormCase{"CM1 - B", "CM1 B"}));

// The same entries throughout: a guardians' list as it is sorted.
const std::vector<Text> kEntries = {
    "DUPONT Marie",              // 0
    "DUPONT Marie-H\xE9l\xE8ne", // 1
    "DURAND \xC9milie",          // 2
    "LEFEBVRE Fran\xE7ois",      // 3
    "MARTIN L\xE9"
    "a",          // 4
    "MARTIN Lea", // 5
    "N'DIAYE A\xEF"
    "cha", // 6
};

struct QueryCase {
    const char* query;
    std::vector<bool> matches;
};

class Query : public testing::TestWithParam<QueryCase> {};

TEST_P(Query, MatchesTheEntriesHoldingEveryWord) {
    const EntrySearch search(kEntries);
    EXPECT_EQ(search.Matches(GetParam().query), GetParam().matches) << GetParam().query;
}

INSTANTIATE_TEST_SUITE_P(
    Queries, Query,
    testing::Values(
        QueryCase{"", {1, 1, 1, 1, 1, 1, 1}}, QueryCase{"   ", {1, 1, 1, 1, 1, 1, 1}},
        QueryCase{"du", {1, 1, 1, 0, 0, 0, 0}}, QueryCase{"dupont", {1, 1, 0, 0, 0, 0, 0}},
        // Accents and case on either side.
        QueryCase{"helene", {0, 1, 0, 0, 0, 0, 0}},
        QueryCase{"H\xC9L\xC8NE", {0, 1, 0, 0, 0, 0, 0}},
        QueryCase{"emilie", {0, 0, 1, 0, 0, 0, 0}}, QueryCase{"francois", {0, 0, 0, 1, 0, 0, 0}},
        QueryCase{"l\xE9"
                  "a",
                  {0, 0, 0, 0, 1, 1, 0}},
        // Words in any order, each found somewhere.
        QueryCase{"marie dupont", {1, 1, 0, 0, 0, 0, 0}},
        QueryCase{"mar dup h", {0, 1, 0, 0, 0, 0, 0}},
        QueryCase{"lea martin", {0, 0, 0, 0, 1, 1, 0}},
        // Hyphens and apostrophes are left out on both sides.
        QueryCase{"mariehelene", {0, 1, 0, 0, 0, 0, 0}},
        QueryCase{"marie-h", {0, 1, 0, 0, 0, 0, 0}}, QueryCase{"ndiaye", {0, 0, 0, 0, 0, 0, 1}},
        QueryCase{"n'dia", {0, 0, 0, 0, 0, 0, 1}}, QueryCase{"aicha", {0, 0, 0, 0, 0, 0, 1}},
        QueryCase{"dupont x", {0, 0, 0, 0, 0, 0, 0}}, QueryCase{"zz", {0, 0, 0, 0, 0, 0, 0}}));

TEST(EntrySearch, AnEmptyListMatchesNothing) {
    EXPECT_TRUE(EntrySearch().Matches("a").empty());
    EXPECT_EQ(EntrySearch(kEntries).Count(), 7);
}

TEST(NamesakeNotes, OnlyEntriesThatReadTheSameGetANote) {
    // MARTIN Léa and MARTIN Lea read the same; both DUPONT do not.
    const std::vector<std::vector<Text>> details = {
        {"TOULOUSE", "1 rue A"}, {"TOULOUSE", "2 rue B"}, {"LYON", ""},  {"LILLE", ""},
        {"31000 TOULOUSE", ""},  {"69000 LYON", ""},      {"NANTES", ""}};
    EXPECT_EQ(NamesakeNotes(kEntries, details),
              (std::vector<Text>{"", "", "", "", "31000 TOULOUSE", "69000 LYON", ""}));
}

TEST(NamesakeNotes, TakesAsManyDetailsAsItNeeds) {
    const std::vector<Text> entries = {"MARTIN Lea",
                                       "MARTIN L\xE9"
                                       "a",
                                       "Martin Lea", "PETIT Jo"};
    // Two in the same town: the street tells them apart; the empty level of
    // the third is left out of its note.
    const std::vector<std::vector<Text>> sameTown = {
        {"31000 TOULOUSE", "1 rue A"}, {"31000 TOULOUSE", "2 rue B"}, {"69000 LYON", ""}, {}};
    EXPECT_EQ(NamesakeNotes(entries, sameTown),
              (std::vector<Text>{"31000 TOULOUSE, 1 rue A", "31000 TOULOUSE, 2 rue B", "69000 LYON",
                                 ""}));
    // Nothing tells them apart: every detail is shown.
    const std::vector<std::vector<Text>> alike = {{"CE1", "B"}, {"CE1", "B"}, {"ce1", "b"}, {}};
    EXPECT_EQ(NamesakeNotes(entries, alike), (std::vector<Text>{"CE1, B", "CE1, B", "ce1, b", ""}));
    // Entries beyond the details have none.
    EXPECT_EQ(NamesakeNotes(entries, {{"CE1"}}), (std::vector<Text>{"CE1", "", "", ""}));
}

TEST(NamesakeNotes, ThePersonListOfAnExtraction) {
    // Guardians: name, first name, street, postcode, town.
    Extraction guardians;
    guardians.ColumnMap = {0, 1, 2, 3, 4};
    guardians.ExtractionKind = kGuardians;
    for (const std::vector<const char*>& cells :
         std::vector<std::vector<const char*>>{{"MARTIN",
                                                "L\xE9"
                                                "a",
                                                "1 rue A", "31000", "TOULOUSE"},
                                               {"MARTIN", "Lea", "2 rue B", "69000", "LYON"},
                                               {"PETIT", "Jo", "3 rue C", "59000", "LILLE"}}) {
        Record& record = guardians.PersonTable.emplace_back();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            record[i] = cells[i];
        }
    }
    EXPECT_EQ(PersonListNotes(guardians), (std::vector<Text>{"31000 TOULOUSE", "69000 LYON", ""}));
}

} // namespace

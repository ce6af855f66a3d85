// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/SelectionCount.h"

#include <gtest/gtest.h>

namespace {

// The names are compared exactly: "CP A" and "cp a" are counted apart, "CP A " with its trailing
// space adds to neither, and "GS", which is not among the classes asked for, is dropped. The sizes
// come back in the order of the classes, so CM2, which no row has, still gets its 0.
TEST(ClassSizes, CountsEachClassByteForByte) {
    const std::vector<Text> classes = {"CP A", "CE1", "cp a", "CM2"};
    const std::vector<Text> rows = {"CE1", "CP A", "CE1", "CP A ", "cp a", "CE1", "GS"};
    EXPECT_EQ(ClassSizes(classes, rows), (std::vector<int32_t>{1, 3, 1, 0}));
    EXPECT_TRUE(ClassSizes({}, rows).empty());
}

// Six pupils in three classes; the class column is 3.
Extraction Pupils() {
    Extraction extraction;
    extraction.ColumnMap = {0, 1, 2, 3, -1};
    extraction.ExtractionKind = kPupils;
    extraction.ClassList = {"CP", "CE1", "CM2"};
    // CE1 gets rows 0, 2 and 4, CP rows 1 and 5, CM2 row 3. The numbers expected from the counts
    // rest on this order.
    for (const char* pupilClass : {"CE1", "CP", "CE1", "CM2", "CE1", "CP"}) {
        Record& record = extraction.PersonTable.emplace_back();
        record[0] = "NOM";
        record[3] = pupilClass;
    }
    return extraction;
}

TEST(CountSelection, CountsThePersonsOfTheListShownAndWhatTheSearchHides) {
    const Extraction pupils = Pupils();
    EXPECT_EQ(ClassSizes(pupils), (std::vector<int32_t>{2, 3, 1}));
    Selection selection;
    selection.RowCount = 6;
    // Both lists carry ticks at once, so that each mode can be seen to count its own list and to
    // report the other one only in OtherTicks.
    selection.PersonTicks = {true, false, true, true, false, false};
    selection.Classes = {{"CP", false}, {"CE1", true}, {"CM2", true}};
    // Persons 2 and 3 and class CM2 are hidden by the search.
    const std::vector<bool> personShown = {true, true, false, false, true, true};
    const std::vector<bool> classShown = {true, true, false};

    // Rows 0, 2 and 3 are ticked and the search hides 2 and 3: three persons print, two of them
    // out of sight.
    const SelectionCount persons = CountSelection(pupils, selection, personShown, classShown);
    EXPECT_FALSE(persons.ClassesMode);
    EXPECT_EQ(persons.Persons, 3);
    EXPECT_EQ(persons.PersonsHidden, 2);
    EXPECT_EQ(persons.OtherTicks, 2);

    selection.ClassesMode = true;
    // CE1 brings 3 persons and CM2 brings 1. What hides a person here is the class, not the name:
    // row 2 is hidden among the names but still shown through CE1, so only the CM2 pupil counts as
    // hidden.
    const SelectionCount classes = CountSelection(pupils, selection, personShown, classShown);
    EXPECT_EQ(classes.Persons, 4); // CE1 and CM2
    EXPECT_EQ(classes.PersonsHidden, 1);
    EXPECT_EQ(classes.TickedClasses, 2);
    EXPECT_EQ(classes.OtherTicks, 3);
    // Entries the search says nothing of are shown.
    EXPECT_EQ(CountSelection(pupils, selection, {}, {}).PersonsHidden, 0);
}

TEST(CountSelection, AGuardianOfChildrenInTwoClassesTickedCountsOnce) {
    Extraction guardians;
    guardians.ColumnMap = {0, 1, 2, 3, 4};
    guardians.ExtractionKind = kGuardians;
    guardians.ChildClassColumns = {5};
    guardians.ClassList = {"CP", "CE1"};
    guardians.PersonTable.resize(3);
    guardians.ChildClasses = {{"CP", "CE1"}, {"CE1"}, {"CP"}};
    // The sizes add up to 4 for 3 guardians, because the first stands in both classes. Adding the
    // sizes of the ticked classes would therefore count that guardian twice.
    EXPECT_EQ(ClassSizes(guardians), (std::vector<int32_t>{2, 2}));
    Selection selection;
    selection.ClassesMode = true;
    selection.RowCount = 3;
    selection.Classes = {{"CP", true}, {"CE1", true}};
    EXPECT_EQ(CountSelection(guardians, selection, {}, {}).Persons, 3);
    // The first guardian is still shown through CE1 when CP is hidden.
    const SelectionCount hidden = CountSelection(guardians, selection, {}, {false, true});
    // Only the third guardian is hidden, having no ticked class other than CP.
    EXPECT_EQ(hidden.PersonsHidden, 1);
}

// The counts are filled in by position: classes mode, persons, persons hidden, ticked classes,
// ticks of the other view. Reordering the members of SelectionCount would silently change what the
// cases mean.
struct CountCase {
    SelectionCount count;
    const char* text;
};

class CountText : public testing::TestWithParam<CountCase> {};

TEST_P(CountText, SaysWhatPrints) {
    EXPECT_EQ(SelectionCountText(GetParam().count), GetParam().text);
}

// The cases cover none, one and several for each number, as the French wording changes with each.
// The part about the search appears only when someone is hidden, and the second line only when the
// view not shown has ticks.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountText,
    testing::Values(
        CountCase{{false, 0, 0, 0, 0}, "Aucune personne cochée — vue imprimée : NOMS"},
        CountCase{{false, 1, 0, 0, 0}, "1 personne cochée — vue imprimée : NOMS"},
        CountCase{{false, 12, 3, 0, 0},
                  "12 personnes cochées, dont 3 hors de la recherche — vue imprimée : NOMS"},
        CountCase{{false, 3, 0, 0, 1},
                  "3 personnes cochées — vue imprimée : NOMS\n"
                  "La classe cochée dans la vue CLASSES ne sera pas imprimée."},
        CountCase{{false, 0, 0, 0, 2},
                  "Aucune personne cochée — vue imprimée : NOMS\n"
                  "Les 2 classes cochées dans la vue CLASSES ne seront pas imprimées."},
        CountCase{{true, 0, 0, 0, 0}, "Aucune classe cochée — vue imprimée : CLASSES"},
        CountCase{{true, 24, 0, 1, 0},
                  "24 personnes dans 1 classe cochée — vue imprimée : CLASSES"},
        CountCase{{true, 0, 0, 1, 0},
                  "Aucune personne dans 1 classe cochée — vue imprimée : CLASSES"},
        CountCase{{true, 51, 27, 2, 3},
                  "51 personnes dans 2 classes cochées, dont 27 hors de la recherche — vue "
                  "imprimée : CLASSES\nLes 3 personnes cochées dans la vue NOMS ne seront pas "
                  "imprimées."},
        CountCase{{true, 1, 1, 1, 1},
                  "1 personne dans 1 classe cochée, dont 1 hors de la recherche — vue imprimée : "
                  "CLASSES\nLa personne cochée dans la vue NOMS ne sera pas imprimée."}));

} // namespace

/*
 * Checks which rows of an extraction a selection gives, and which message is shown when nothing is
 * ticked. The class tests load a CSV file from the test data folder, tick one class through
 * NamesIn and compare the persons' names in order; further checks look at the class list, the line
 * counts and the class test on one row. Class names and person names are held in Windows-1252
 * while this source is UTF-8, so NamesIn converts in both directions. The last test needs no
 * extraction and changes one Selection step by step.
 */
#include "extraction/Selection.h"

#include <gtest/gtest.h>

#include "extraction/LoadExtraction.h"
#include "platform/core/Cp1252.h"

namespace {

// Gives the names of the rows chosen when className is the one ticked class. A class that nobody
// has gives an empty list.
std::vector<std::string> NamesIn(const Extraction& extraction, const std::string& className) {
    Selection selection;
    selection.ClassesMode = true;
    selection.RowCount = extraction.PersonCount();
    // CE2 is listed but not ticked, so an unticked class beside the ticked one must add no row.
    selection.Classes = {{"CE2", false}, {Utf8ToCp1252(className), true}};
    std::vector<std::string> names;
    for (const int32_t row : SelectedRows(extraction, selection)) {
        names.push_back(Cp1252ToUtf8(PersonName(extraction, row)));
    }
    return names;
}

// The same guardians with one, two and three children, in each of the
// three layouts of a guardians extraction.
TEST(SelectionByClass, GuardiansThroughTheirChildrenInEachLayout) {
    for (const char* file : {"responsables-export.csv", "responsables-blocs-eleves.csv",
                             "responsables-par-enfant.csv"}) {
        // The same expectations run for three files, and the trace tells which one a failure
        // belongs to.
        SCOPED_TRACE(file);
        const Extraction extraction = LoadExtraction(std::string(PASTILLON_TEST_DATA "/") + file);
        ASSERT_TRUE(extraction.HasChildClasses());
        // Each class stands once, and the order is not alphabetical: CM1 comes before CE1.
        EXPECT_EQ(extraction.ClassList, (std::vector<Text>{"CM1", "CP", "CM2", "CE1", "CE2"}));
        EXPECT_EQ(NamesIn(extraction, "CM1"),
                  (std::vector<std::string>{"AUBRIOT Mickaël", "AUBRIOT Valérie", "ROCHARD Marc",
                                            "ROCHARD Sophie"}));
        EXPECT_EQ(NamesIn(extraction, "CP"),
                  (std::vector<std::string>{"AUBRIOT Mickaël", "AUBRIOT Valérie"}));
        // VARNIER Christiane's second line is dropped; her child's class stays hers.
        EXPECT_EQ(
            NamesIn(extraction, "CM2"),
            (std::vector<std::string>{"ROCHARD Marc", "ROCHARD Sophie", "VARNIER Christiane"}));
        EXPECT_EQ(NamesIn(extraction, "CE1"),
                  (std::vector<std::string>{"ROCHARD Marc", "ROCHARD Sophie"}));
        // Class names match by exact case, so "cm1" finds nobody although CM1 has four guardians.
        EXPECT_EQ(NamesIn(extraction, "cm1"), std::vector<std::string>{});
    }
}

TEST(SelectionByClass, ARepeatedGuardianHasTheClassesOfAllItsLines) {
    const Extraction extraction =
        LoadExtraction(std::string(PASTILLON_TEST_DATA "/") + "responsables-par-enfant.csv");
    // The counts must agree: 13 lines read less 7 repeats leaves the 6 persons asserted below,
    // which also makes index 3 valid.
    EXPECT_EQ(extraction.Report.linesRead, 13);
    EXPECT_EQ(extraction.Report.duplicatesRemoved, 7); // the repeats are still dropped
    ASSERT_EQ(extraction.PersonCount(), 6);
    EXPECT_EQ(Cp1252ToUtf8(PersonName(extraction, 3)), "ROCHARD Marc");
    EXPECT_EQ(extraction.ChildClasses[3], (std::vector<Text>{"CE1", "CM1", "CM2"}));
}

// Without children's classes, line 3's column stays the class test: the
// postcode of a guardian, as it always was.
TEST(SelectionByClass, GuardiansWithoutChildrenKeepTheirLineThreeTest) {
    const Extraction extraction =
        LoadExtraction(std::string(PASTILLON_TEST_DATA "/") + "responsables-41.csv");
    EXPECT_FALSE(extraction.HasChildClasses());
    EXPECT_TRUE(extraction.ClassList.empty());
    EXPECT_TRUE(RowIsInClass(extraction, 0, "59000"));
}

// The steps build on one Selection, so their order matters: each expectation relies on the ticks
// and the mode left by the lines before it.
TEST(NothingTicked, OnlyTheTicksOfTheListShownCount) {
    Selection selection;
    selection.RowCount = 5;
    selection.PersonTicks.assign(5, false);
    selection.Classes = {{"CP", false}, {"CE1", false}};
    const std::string noPerson =
        "Il n'y a rien à imprimer\nSélectionnez au moins un élève ou un responsable!";
    const std::string noClass = "Il n'y a rien à imprimer\nSélectionnez au moins une classe!";
    EXPECT_EQ(NothingTickedMessage(selection), noPerson);
    // A default Selection has no rows and no classes and gets the message about persons, so the
    // person list is the default mode.
    EXPECT_EQ(NothingTickedMessage(Selection{}), noPerson);
    selection.PersonTicks[3] = true;
    EXPECT_EQ(NothingTickedMessage(selection), std::nullopt);
    selection.ClassesMode = true; // ticks of the person list do not count
    EXPECT_EQ(NothingTickedMessage(selection), noClass);
    selection.Classes[1].Ticked = true;
    EXPECT_EQ(NothingTickedMessage(selection), std::nullopt);
    selection.ClassesMode = false;
    selection.PersonTicks[3] = false; // nor those of the class list
    EXPECT_EQ(NothingTickedMessage(selection), noPerson);
}

} // namespace

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/PreviewPerson.h"

#include <gtest/gtest.h>

#include "ExtractionMaker.h"

namespace {

class PreviewPerson : public testing::Test {
protected:
    void SetUp() override {
        selection.RowCount = extraction.PersonCount();
        selection.PersonTicks.assign(6, false);
        // "ce1" and "CE1" are two classes, each with rows of its own: row 4 for the first, rows 1
        // and 5 for the second.
        selection.Classes = {{"CP", false}, {"ce1", false}, {"CE1", false}, {"CE2", false}};
    }
    int32_t Choose() const { return ChoosePreviewPerson(extraction, selection); }

    Extraction extraction = MakeExtraction({0, 1, 2, 3, -1}, {{"", "", "", "CP"},
                                                              {"", "", "", "CE1"},
                                                              {"", "", "", "CP"},
                                                              {"", "", "", "CM2"},
                                                              {"", "", "", "ce1"},
                                                              {"", "", "", "CE1"}});
    Selection selection;
};

TEST_F(PreviewPerson, FirstTickedPersonOrRowZero) {
    EXPECT_EQ(Choose(), 0);
    selection.PersonTicks[3] = selection.PersonTicks[5] = true;
    EXPECT_EQ(Choose(), 3);
    selection.Classes[2].Ticked = true; // not shown: plays no part
    EXPECT_EQ(Choose(), 3);
}

TEST_F(PreviewPerson, FirstRowOfTheFirstTickedClass) {
    selection.ClassesMode = true;
    selection.PersonTicks[3] = true; // not shown: plays no part
    EXPECT_EQ(Choose(), 0);
    selection.Classes[2].Ticked = true;
    EXPECT_EQ(Choose(), 1);
    selection.Classes[1].Ticked = true; // before it in the list; case counts
    // The order of the class list wins over the order of the rows: "ce1" is listed before "CE1",
    // so row 4 is chosen although row 1 comes earlier.
    EXPECT_EQ(Choose(), 4);
}

TEST_F(PreviewPerson, AClassWithoutRowsShowsRowZero) {
    selection.ClassesMode = true;
    selection.Classes[3].Ticked = true;
    extraction.PersonTable.emplace_back()[3] = "CE2"; // beyond the rows of the list
    EXPECT_EQ(Choose(), 0);
    // The first ticked class decides, even without rows.
    selection.Classes.insert(selection.Classes.begin(), {"CE2", true});
    // The insertion moved each class up by one, so index 3 is now "CE1". It has row 1, yet "CE2"
    // in front still decides.
    selection.Classes[3].Ticked = true;
    EXPECT_EQ(Choose(), 0);
}

} // namespace

#include "labels/PreviewPerson.h"

#include <gtest/gtest.h>

#include "extraction/ExtractionTables.h"

namespace {

class PreviewPerson : public testing::Test {
protected:
    void SetUp() override {
        ColumnMap = {0, 1, 2, 3, -1};
        PersonCount = 6;
        const char* classes[] = {"CP", "CE1", "CP", "CM2", "ce1", "CE1"};
        for (int32_t i = 0; i < kMaxRecords; ++i) {
            PersonTable[static_cast<std::size_t>(i)] = Record{};
        }
        for (int32_t i = 0; i < PersonCount; ++i) {
            PersonTable[static_cast<std::size_t>(i)][3] = classes[i];
        }
        selection.RowCount = PersonCount;
        selection.PersonTicks.assign(6, false);
        selection.Classes = {{"CP", false}, {"ce1", false}, {"CE1", false}, {"CE2", false}};
    }
    Selection selection;
};

TEST_F(PreviewPerson, FirstTickedPersonOrRowZero) {
    EXPECT_EQ(ChoosePreviewPerson(selection), 0);
    selection.PersonTicks[3] = selection.PersonTicks[5] = true;
    EXPECT_EQ(ChoosePreviewPerson(selection), 3);
    selection.Classes[2].Ticked = true; // not shown: plays no part
    EXPECT_EQ(ChoosePreviewPerson(selection), 3);
}

TEST_F(PreviewPerson, FirstRowOfTheFirstTickedClass) {
    selection.ClassesMode = true;
    selection.PersonTicks[3] = true; // not shown: plays no part
    EXPECT_EQ(ChoosePreviewPerson(selection), 0);
    selection.Classes[2].Ticked = true;
    EXPECT_EQ(ChoosePreviewPerson(selection), 1);
    selection.Classes[1].Ticked = true; // before it in the list; case counts
    EXPECT_EQ(ChoosePreviewPerson(selection), 4);
}

TEST_F(PreviewPerson, AClassWithoutRowsShowsRowZero) {
    selection.ClassesMode = true;
    selection.Classes[3].Ticked = true;
    PersonTable[6][3] = "CE2"; // beyond the rows of the table
    EXPECT_EQ(ChoosePreviewPerson(selection), 0);
    // The first ticked class decides, even without rows.
    selection.Classes.insert(selection.Classes.begin(), {"CE2", true});
    selection.Classes[3].Ticked = true;
    EXPECT_EQ(ChoosePreviewPerson(selection), 0);
}

} // namespace

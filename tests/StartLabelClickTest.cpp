// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/StartLabelClick.h"

#include <gtest/gtest.h>

namespace {

struct ClickCase {
    int32_t x;
    int32_t y;
    int32_t startLabel; // with 17 before the click
};

class SheetClick : public testing::TestWithParam<ClickCase> {};

TEST_P(SheetClick, InitialGrid) {
    const ClickCase c = GetParam();
    EXPECT_EQ(StartLabelFromClick(InitialLabelLayout(), c.x, c.y, 17), c.startLabel)
        << c.x << ", " << c.y;
}

INSTANTIATE_TEST_SUITE_P(
    Points, SheetClick,
    testing::Values(ClickCase{60, 40, 5},    // 50 / 47.5 and 30 / 27.7
                    ClickCase{5, 5, 0},      // quotients between -1 and 0 count as 0
                    ClickCase{10, 10, 0},    // the grid's corner
                    ClickCase{57, 37, 0},    // just before the second column and row
                    ClickCase{58, 38, 5},    //
                    ClickCase{199, 286, 39}, // last label
                    ClickCase{200, 100, 17}, // right of the grid: column 4
                    ClickCase{100, 288, 17}, // below it: row 10
                    ClickCase{-38, 20, 17},  // more than a label width left of it
                    ClickCase{20, -18, 17},  // more than a label height above it
                    ClickCase{-37, -17, 0}));

// Which margins leave room is LabelsHaveSize's, tested with the layout.
TEST(SheetClick, LabelsWithoutSizeKeepTheStartLabel) {
    EXPECT_EQ(StartLabelFromClick(MakeLabelLayout(110, 100, 10, 10, 4, 10), 50, 50, 3), 3);
}

TEST(SheetClick, NarrowColumnsAndShortRows) {
    // 1 column of 190 mm, 20 rows of 13.85 mm.
    const LabelLayoutRecord layout = MakeLabelLayout(10, 10, 10, 10, 1, 20);
    EXPECT_EQ(StartLabelFromClick(layout, 150, 280, 0), 19);
    // 10 columns of 19 mm, 1 row of 277 mm.
    const LabelLayoutRecord tall = MakeLabelLayout(10, 10, 10, 10, 10, 1);
    EXPECT_EQ(StartLabelFromClick(tall, 199, 200, 0), 9);
    EXPECT_EQ(StartLabelFromClick(tall, 200, 200, 4), 4);
}

} // namespace

namespace {

// Avery L7160: columns at 7.2-70.7, 73.24-136.74 and 139.28-202.78 mm.
const LabelLayoutRecord kL7160 =
    LayoutOfLabels({3, 7, {6350}, {3810}, {720}, {1515}, {6604}, {3810}});

class GappedSheetClick : public testing::TestWithParam<ClickCase> {};

TEST_P(GappedSheetClick, AClickInAGapChoosesNone) {
    const ClickCase c = GetParam();
    EXPECT_EQ(StartLabelFromClick(kL7160, c.x, c.y, 17), c.startLabel) << c.x << ", " << c.y;
}

INSTANTIATE_TEST_SUITE_P(
    Points, GappedSheetClick,
    testing::Values(ClickCase{8, 16, 0},     // the first label
                    ClickCase{70, 16, 0},    // its last millimetre
                    ClickCase{71, 16, 17},   // the gap after it
                    ClickCase{73, 16, 17},   // still the gap
                    ClickCase{74, 16, 1},    // the second column
                    ClickCase{138, 54, 17},  // the second gap, second row
                    ClickCase{140, 54, 5},   // the third column, second row
                    ClickCase{202, 280, 20}, // the last label
                    ClickCase{204, 280, 17}, // right of the grid
                    ClickCase{3, 16, 0}));   // the left margin counts as the first column

} // namespace

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/PreviewGeometry.h"

#include <gtest/gtest.h>

#include "labels/LabelRule.h"

namespace {

// Compares the on-screen geometry of the label sheet and of the single-label preview with fixed
// numbers. A layout goes through SheetPreviewCells to give one cell per label, or through
// PlaceLabelPreview and PreviewTextFrame to give the enlarged label and its text height limit.
// Layouts without room are covered on both paths: no cells on one, an empty place on the other.
TEST(SheetPreview, InitialGridCells) {
    const std::vector<SheetCell> cells = SheetPreviewCells(InitialLabelLayout(), 0);
    ASSERT_EQ(cells.size(), 40u);
    const int32_t x1[] = {10, 58, 105, 152};
    const int32_t x2[] = {59, 107, 153, 201};
    const int32_t y1[] = {10, 38, 65, 93, 121, 149, 176, 204, 232, 259};
    const int32_t y2[] = {39, 67, 94, 122, 150, 178, 205, 233, 261, 288};
    for (int32_t i = 0; i < 40; ++i) {
        const SheetCell& cell = cells[static_cast<std::size_t>(i)];
        // Cells run row by row: cell 5 is column 1, row 1, so {58, 38, 107, 67}. X2 and Y2 lie one
        // past the outline, and neighbours overlap by a pixel or two: cell 0 ends at 59 while cell
        // 1 begins at 58.
        EXPECT_EQ(cell, (SheetCell{x1[i % 4], y1[i / 4], x2[i % 4], y2[i / 4], false})) << i;
    }
}

TEST(SheetPreview, UsedLabelsAreThoseBeforeTheStartLabel) {
    // Starts 40 and 41 are past the last label, 39, and mark all 40 cells as used. The start is
    // not brought back to 0 here, as PlanPrintJob does.
    for (int32_t start : {0, 5, 40, 41}) {
        const std::vector<SheetCell> cells = SheetPreviewCells(InitialLabelLayout(), start);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].Used, static_cast<int32_t>(i) < start) << start << " " << i;
        }
    }
}

TEST(SheetPreview, GapsShowBetweenTheLabels) {
    // Avery L7160: 63.5 mm labels 66.04 mm apart from 7.2 mm; their outlines
    // leave the columns 71 and 72, and 137 and 138, blank.
    const LabelLayoutRecord layout =
        LayoutOfLabels({3, 7, {6350}, {3810}, {720}, {1515}, {6604}, {3810}});
    const std::vector<SheetCell> cells = SheetPreviewCells(layout, 0);
    ASSERT_EQ(cells.size(), 21u);
    const int32_t x1[] = {7, 73, 139};
    const int32_t x2[] = {71, 137, 203};
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(cells[c].X1, x1[c]) << c;
        EXPECT_EQ(cells[c].X2, x2[c]) << c;
    }
    EXPECT_EQ(cells[0].Y1, 15);
    EXPECT_EQ(cells[3].Y1, cells[0].Y2 - 1); // no gap down: the rows share a line
}

// Which margins leave room is LabelsHaveSize's, tested with the layout.
TEST(SheetPreview, NoCellsWhenTheLabelsHaveNoSize) {
    // Margins of 200 and 97 mm use up the 297 mm of height. The next layout keeps 10 mm of width
    // for 4 columns, and its cells of 2.5 mm still count.
    EXPECT_TRUE(SheetPreviewCells(MakeLabelLayout(10, 10, 200, 97, 4, 10), 0).empty());
    EXPECT_EQ(SheetPreviewCells(MakeLabelLayout(100, 100, 100, 100, 4, 10), 0).size(), 40u);
}

struct PlaceCase {
    LabelLayoutRecord layout;
    float ratio;
    LabelPreviewPlace place; // in a window 403 pixels wide
    int32_t heightLimit;
};

class LabelPreview : public testing::TestWithParam<PlaceCase> {};

TEST_P(LabelPreview, FillsTheBandWithTheLabelsProportions) {
    const PlaceCase c = GetParam();
    EXPECT_EQ(c.layout.LabelHeight / c.layout.LabelWidth, c.ratio);
    EXPECT_EQ(PlaceLabelPreview(c.layout, 403), c.place);
    EXPECT_EQ(PreviewTextFrame(c.place.Width, c.place.Height).HeightLimit, c.heightLimit);
}

// The label grows until it is 380 wide or 190 high. Ratio 0.583 would need a height of 222 at full
// width, so the height stops at 190 and the width is 190 / 0.583 = 326. Ratio 0.292 keeps 380 and
// gives 111.
INSTANTIATE_TEST_SUITE_P(
    Ratios, LabelPreview,
    testing::Values(
        PlaceCase{
            MakeLabelLayout(10, 10, 10, 10, 4, 10), 0.5831578969955444f, {326, 190, 38, 384}, 35},
        PlaceCase{
            MakeLabelLayout(10, 10, 10, 10, 2, 10), 0.2915789484977722f, {380, 111, 11, 423}, 20},
        PlaceCase{MakeLabelLayout(5, 5, 11, 11, 4, 11), 0.5f, {380, 190, 11, 384}, 35},
        PlaceCase{
            MakeLabelLayout(10, 10, 10, 10, 1, 20), 0.07289473712444305f, {380, 28, 11, 465}, 5},
        PlaceCase{
            MakeLabelLayout(10, 10, 10, 10, 10, 1), 14.578947067260742f, {13, 190, 195, 384}, 35}));

TEST(LabelPreview, NoRoomGivesAnEmptyPreview) {
    const LabelPreviewPlace place =
        PlaceLabelPreview(MakeLabelLayout(110, 100, 10, 10, 4, 10), 403);
    EXPECT_EQ(place.Width, 0);
    EXPECT_EQ(place.Height, 0);
    // The empty place keeps the centre of the others: half of 403 across, and 479 down, as in 384
    // + 190 / 2.
    EXPECT_EQ(place.Left, 201);
    EXPECT_EQ(place.Top, 479);
}

TEST(LabelPreview, TextOnlyWhereTheInsetsLeaveRoom) {
    EXPECT_TRUE(LabelPreviewHoldsText(326, 190));
    EXPECT_TRUE(LabelPreviewHoldsText(380, 28));
    EXPECT_FALSE(LabelPreviewHoldsText(13, 190)); // 10 columns of 19 x 277 mm
    EXPECT_FALSE(LabelPreviewHoldsText(20, 190));
    EXPECT_FALSE(LabelPreviewHoldsText(380, 2)); // a height limit of 0
    EXPECT_FALSE(LabelPreviewHoldsText(0, 0));
}

TEST(PreviewPointScale, APreviewTwiceThePaperSizeDrawsPointsTwiceAsLarge) {
    // 70 mm at 96 dpi are 264.6 pixels: a preview of 529 pixels is twice that.
    EXPECT_NEAR(static_cast<double>(PreviewPointScale(529, 70.0f, 96)), 2.0, 0.001);
    EXPECT_EQ(PreviewPointScale(300, 0.0f, 96), 1); // no label: no magnifying
}

} // namespace

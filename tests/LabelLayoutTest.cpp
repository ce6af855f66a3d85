// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/LabelLayout.h"

#include <gtest/gtest.h>

TEST(LabelLayout, InitialSettingsGiveFortyLabelsOfTheExactSize) {
    const LabelLayoutRecord layout = InitialLabelLayout();
    EXPECT_EQ(LabelsPerSheet(layout), 40);
    EXPECT_EQ(layout.LabelWidth, 47.5f);
    EXPECT_EQ(static_cast<double>(layout.LabelHeight), 27.700000762939453);
}

TEST(LabelLayout, DerivationDividesTheIntegerDifference) {
    // 210 - 7 - 0 = 203 mm over 3 columns and 297 - 0 - 100 = 197 mm over 7
    // rows, each to the nearest float: 67.666... is 8869205 / 2^17 and
    // 28.142857... is 7377481 / 2^18.
    const LabelLayoutRecord layout = MakeLabelLayout(7, 0, 0, 100, 3, 7);
    EXPECT_EQ(layout.LabelWidth, 67.66666412353515625f);
    EXPECT_EQ(layout.LabelHeight, 28.142856597900390625f);
    // Margins are not limited here: a negative width is what it is.
    EXPECT_EQ(MakeLabelLayout(150, 100, 0, 0, 2, 1).LabelWidth, -20.0f);
}

TEST(LabelLayout, LabelsHaveSizeOnlyWhereBothSidesArePositive) {
    struct Case {
        LabelLayoutRecord layout;
        bool hasSize;
    };
    const Case cases[] = {
        {InitialLabelLayout(), true},
        {MakeLabelLayout(100, 100, 100, 100, 4, 10), true}, // 2.5 x 9.7 mm
        {MakeLabelLayout(105, 104, 10, 10, 1, 10), true},   // 1 mm wide
        {MakeLabelLayout(110, 100, 10, 10, 4, 10), false},  // no width
        {MakeLabelLayout(150, 100, 10, 10, 4, 10), false},  // a negative width
        {MakeLabelLayout(10, 10, 200, 97, 4, 10), false},   // no height
        {MakeLabelLayout(10, 10, 300, 10, 4, 10), false},   // a negative height
        {MakeLabelLayout(150, 100, 300, 10, 4, 10), false}, // neither
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelsHaveSize(c.layout), c.hasSize)
            << c.layout.LabelWidth << " x " << c.layout.LabelHeight;
    }
}

TEST(LabelLayout, IndexToColumnAndRow) {
    const LabelLayoutRecord layout = InitialLabelLayout();
    EXPECT_EQ(LabelColumn(layout, 5), 1);
    EXPECT_EQ(LabelRow(layout, 5), 1);
    EXPECT_EQ(LabelColumn(layout, 39), 3);
    EXPECT_EQ(LabelRow(layout, 39), 9);
}

TEST(LabelLayout, WholeMillimetresGiveWhatTheyAlwaysGave) {
    // The same quotients as (210 - 7 - 0) / 3 and (297 - 0 - 100) / 7, to the
    // bit, with the labels touching: the pitch is the size.
    const LabelLayoutRecord layout = MakeLabelLayout(7, 0, 0, 100, 3, 7);
    EXPECT_EQ(layout.LabelWidth, static_cast<float>(203.0L / 3));
    EXPECT_EQ(layout.LabelHeight, static_cast<float>(197.0L / 7));
    EXPECT_EQ(layout.PitchX, layout.LabelWidth);
    EXPECT_EQ(layout.PitchY, layout.LabelHeight);
    EXPECT_FALSE(HasGaps(layout));
}

TEST(LabelLayout, ASheetByItsLabelsKeepsTheirSizeAndPitch) {
    // Avery L7160: 3 x 7 labels of 63.5 x 38.1 mm, the first at 7.2, 15.15,
    // 66.04 mm apart across.
    const LabelLayoutRecord layout =
        LayoutOfLabels({3, 7, {6350}, {3810}, {720}, {1515}, {6604}, {3810}});
    EXPECT_EQ(layout.MarginLeft, Length{720});
    EXPECT_EQ(layout.MarginRight, Length{722}); // 210 - 7.2 - 2 x 66.04 - 63.5
    EXPECT_EQ(layout.MarginTop, Length{1515});
    EXPECT_EQ(layout.MarginBottom, Length{1515});
    EXPECT_EQ(layout.GapX, Length{254});
    EXPECT_EQ(layout.GapY, Length{0});
    EXPECT_EQ(layout.LabelWidth, 63.5f);
    EXPECT_EQ(layout.LabelHeight, 38.1f);
    EXPECT_EQ(layout.PitchX, 66.04f);
    EXPECT_EQ(layout.PitchY, 38.1f);
    EXPECT_TRUE(HasGaps(layout));
}

TEST(LabelLayout, MarginsToTheTenthShareTheRoomLeft) {
    // 210 - 7.5 - 7.5 - 2 gaps of 2.5 = 190 mm over 3 labels.
    const LabelLayoutRecord layout =
        MakeSheetLayout({750}, {750}, {1000}, {1000}, 3, 7, {250}, {0});
    EXPECT_EQ(layout.LabelWidth, static_cast<float>(190.0L / 3));
    EXPECT_EQ(layout.PitchX, static_cast<float>(197.5L / 3));
    EXPECT_EQ(layout.LabelHeight, static_cast<float>(277.0L / 7));
}

TEST(LabelLayout, NearestWholeMillimetreHalvesToEven) {
    const std::pair<int32_t, int32_t> cases[] = {{720, 7},   {722, 7},   {750, 8},   {850, 8},
                                                 {1515, 15}, {1550, 16}, {-150, -2}, {0, 0}};
    for (const auto& [hundredths, whole] : cases) {
        EXPECT_EQ(NearestWholeMm(Length{hundredths}), whole) << hundredths;
    }
}

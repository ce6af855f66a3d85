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

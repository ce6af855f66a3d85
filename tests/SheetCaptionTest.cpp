// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// What the print configuration says of its sheet, over the shipped catalogue.

#include "labels/SheetCaption.h"

#include <gtest/gtest.h>

namespace {

// The caption depends on the reference and the layout together: the cases keep one and vary the
// other, down to no reference at all.
TEST(SheetCaption, TheSheetChosenChangedSinceOrWithoutAReference) {
    const SheetCatalogue catalogue = LoadSheetCatalogue(PASTILLON_CATALOGUE_DIR).Sheets;
    // Columns and rows come first, then hundredths of a millimetre: label width and height, left
    // and top of the first label, pitch across and down.
    const LabelLayoutRecord l7160 =
        LayoutOfLabels({3, 7, {6350}, {3810}, {720}, {1515}, {6604}, {3810}});
    LabelLayoutRecord nudged = l7160;
    nudged.MarginLeft = Length{750};
    // The label size must be derived again after a margin changes. The left margin grows by 0.3
    // mm, which three columns share, so the width goes from 63.5 to the 63.4 in the caption while
    // the gap stays 2.54.
    DeriveLabelSize(nudged);
    const struct {
        std::string reference;
        LabelLayoutRecord layout;
        const char* caption;
    } cases[] = {
        {"Avery L7160", l7160, "Planche : Avery L7160 – 21 étiquettes 63,5 × 38,1 mm"},
        // Chosen by an equivalent, named by its maker's reference.
        {"Herma 4677", l7160, "Planche : Avery L7160 – 21 étiquettes 63,5 × 38,1 mm"},
        {"Avery L7160", nudged,
         "Planche personnalisée (d'après Avery L7160) : 3 × 7 étiquettes de 63,4 × 38,1 mm, "
         "2,54 mm entre les colonnes"},
        {"Avery L9999", l7160,
         "Planche : « Avery L9999 », inconnue du catalogue : 3 × 7 étiquettes de 63,5 × 38,1 mm, "
         "2,54 mm entre les colonnes"},
        {"", InitialLabelLayout(), "Planche : 4 × 10 étiquettes de 47,5 × 27,7 mm"},
        {"", MakeSheetLayout({500}, {500}, {1000}, {1000}, 2, 5, {}, {120}),
         "Planche : 2 × 5 étiquettes de 100 × 54,44 mm, 1,2 mm entre les lignes"},
        {"", MakeSheetLayout({500}, {500}, {1000}, {1000}, 2, 5, {1000}, {120}),
         "Planche : 2 × 5 étiquettes de 95 × 54,44 mm, 10 mm entre les colonnes et 1,2 mm entre "
         "les lignes"},
        {"Avery L7160", MakeLabelLayout(110, 100, 10, 10, 4, 10),
         "Planche : les marges ne laissent pas de place aux étiquettes."},
    };
    // The sizes in the cases without a reference follow from margins and gaps: (297 - 20 - 4 ×
    // 1.2) / 5 = 54.44 high, and (210 - 10 - 10) / 2 = 95 wide with the column gap. In the last
    // case the side margins add up to 110 + 100 = 210 mm, the whole width, and that message
    // replaces the caption even though the reference is known.
    for (const auto& c : cases) {
        EXPECT_EQ(SheetCaption(catalogue, c.reference, c.layout), c.caption);
    }
    // A field labelled "Planche :" shows what follows the word.
    EXPECT_EQ(SheetFieldText(catalogue, "Avery L7160", l7160),
              "Avery L7160 – 21 étiquettes 63,5 × 38,1 mm");
    // Searching backwards from position 0 can match nowhere but at the start, so a result of 0
    // means the text begins with these words.
    EXPECT_EQ(SheetFieldText(catalogue, "Avery L7160", nudged).rfind("personnalisée (d'après", 0),
              0u);
    EXPECT_TRUE(IsCatalogueSheet(catalogue, "Avery L7160", l7160));
    EXPECT_FALSE(IsCatalogueSheet(catalogue, "Avery L7160", nudged));
    // The same geometry is not enough: without a reference the layout does not count as a
    // catalogue sheet.
    EXPECT_FALSE(IsCatalogueSheet(catalogue, "", l7160));
}

} // namespace

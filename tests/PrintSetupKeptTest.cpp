// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/PrintSetupKept.h"

#include <gtest/gtest.h>

namespace {

// Takes a print setup through its kept text entries and back. KeptSetupEntries turns a PrintSetup
// into keys and values, KeptInMemory stores them, and ReadKeptSetup rebuilds the setup, using
// defaults for what is absent or does not read. Changed supplies a setup that differs from the
// defaults in its sheet, fonts, lines and options, so a field lost on the way shows up in the
// comparison. Later calls to Keep overwrite the entries they name and leave the others, which the
// tests use to damage a few values.
PrintSetup Changed() {
    PrintSetup setup;
    setup.Layout = MakeLabelLayout(7, 0, 12, 100, 3, 8);
    setup.Lines.LineFont[0].face = "Comic Sans MS";
    setup.Lines.LineFont[0].bold = true;
    setup.Lines.LineFont[0].color = 0x0000FF;
    setup.Lines.LineFont[1].face = "Fran\xE7ois Sans"; // a Windows-1252 face name
    setup.Lines.LineFont[1].size = 22;
    setup.Lines.LineFont[1].italic = true;
    setup.Lines.LineFont[1].underline = true;
    setup.Lines.LineFont[2].strikeOut = true;
    setup.Lines.LineFont[2].charset = 0;
    setup.Lines.ShowLine2 = false;
    setup.Lines.Alignment = kAlignRight;
    setup.Households = {true, false, true};
    setup.Letters = {true, false, true};
    setup.StartLabel = 23;
    return setup;
}

// The six numbers of the sheet, in the order of the kept entries.
std::array<int32_t, 6> Numbers(const LabelLayoutRecord& layout) {
    // The order is also that of MakeLabelLayout's arguments, so the expected arrays can be read
    // against its calls.
    return {NearestWholeMm(layout.MarginLeft),
            NearestWholeMm(layout.MarginRight),
            NearestWholeMm(layout.MarginTop),
            NearestWholeMm(layout.MarginBottom),
            layout.Columns,
            layout.Rows};
}

TEST(KeptSetup, AFirstStartGivesTheDefaults) {
    const KeptInMemory none;
    // An empty store must equal a default PrintSetup in all that its comparison covers, so a new
    // default has to be the same in both places.
    EXPECT_EQ(ReadKeptSetup(none), PrintSetup{});
    EXPECT_EQ(Numbers(PrintSetup{}.Layout), (std::array<int32_t, 6>{10, 10, 10, 10, 4, 10}));
}

TEST(KeptSetup, WhatIsKeptComesBack) {
    KeptInMemory kept;
    kept.Keep(KeptSetupEntries(Changed()));
    EXPECT_EQ(ReadKeptSetup(kept), Changed());
    // The face is kept as UTF-8, the settings file's own.
    EXPECT_EQ(*kept.Value("configuration/police2_nom"), "Fran\xC3\xA7ois Sans");
    // Keeping again changes nothing.
    const KeptEntries once = kept.Entries();
    // Writing, reading and writing again must give identical entries; otherwise a setup could
    // drift a little at each start.
    kept.Keep(KeptSetupEntries(ReadKeptSetup(kept)));
    EXPECT_EQ(kept.Entries(), once);
}

TEST(KeptSetup, WhatDoesNotReadComesBackAsAtAFirstStart) {
    KeptInMemory kept;
    kept.Keep(KeptSetupEntries(Changed()));
    kept.Keep({{"configuration/marge_gauche", "250"},      // brought into range
               {"configuration/colonnes", "0"},            //
               {"configuration/lignes", "huit"},           // does not read
               {"configuration/marge_droite", "12 "},      //
               {"configuration/alignement", "3"},          //
               {"configuration/ligne2", "2"},              // was 0
               {"configuration/police1_nom", ""},          // the whole font as at a first start
               {"configuration/police2_taille", "-4"},     // the size alone
               {"configuration/etiquette_depart", "40"}}); // 1 column x 10 rows now
    const PrintSetup read = ReadKeptSetup(kept);
    // Left 250 is brought to 100 and columns 0 to 1. Right "12 " and rows "huit" fall back to the
    // initial 10, the trailing space being enough to refuse a number. Top 12 and bottom 100 come
    // from Changed.
    EXPECT_EQ(Numbers(read.Layout), (std::array<int32_t, 6>{100, 10, 12, 100, 1, 10}));
    // The label size is derived again from the corrected numbers: (297 - 12 - 100) / 10 = 18.5 mm.
    EXPECT_EQ(read.Layout.LabelHeight, MakeLabelLayout(100, 10, 12, 100, 1, 10).LabelHeight);
    EXPECT_EQ(read.Lines.Alignment, kAlignLeft);
    EXPECT_TRUE(read.Lines.ShowLine2);
    // An empty face also drops the bold and the colour that Changed gave this font, while a bad
    // size, below, leaves the italic of its font alone.
    EXPECT_EQ(read.Lines.LineFont[0], FontDescription{});
    EXPECT_EQ(read.Lines.LineFont[1].size, kInitialFontSize);
    EXPECT_TRUE(read.Lines.LineFont[1].italic);
    // Label 40 is outside the 10 labels left by the corrected grid, so the range check has to come
    // after the columns and rows are settled.
    EXPECT_EQ(read.StartLabel, 0);
}

TEST(KeptSetup, AMarginTypedOutsideItsRangeIsKeptAtItsBound) {
    PrintSetup setup;
    setup.Layout = MakeLabelLayout(-5, 150, 10, 10, 4, 10);
    KeptInMemory kept;
    kept.Keep(KeptSetupEntries(setup));
    // The layout itself still holds -5 and 150. The bounds of 0 and 100 are applied when the
    // entries are made, before any reading.
    EXPECT_EQ(*kept.Value("configuration/marge_gauche"), "0");
    EXPECT_EQ(*kept.Value("configuration/marge_droite"), "100");
}

TEST(KeptSetup, TheSheetToTheHundredthComesBackWhereItAgrees) {
    PrintSetup setup;
    setup.Layout = LayoutOfLabels({3, 7, {6350}, {3810}, {720}, {1515}, {6604}, {3810}});
    setup.SheetReference = "Avery L7160";
    KeptInMemory kept;
    kept.Keep(KeptSetupEntries(setup));
    EXPECT_EQ(*kept.Value("configuration/marge_gauche"), "7");
    EXPECT_EQ(*kept.Value("configuration/planche_gauche"), "7.2");
    // The gap is kept, not the pitch: 66.04 - 63.5 = 2.54 mm.
    EXPECT_EQ(*kept.Value("configuration/planche_espace_x"), "2.54");
    EXPECT_EQ(*kept.Value("configuration/planche_reference"), "Avery L7160");
    EXPECT_EQ(ReadKeptSetup(kept), setup);

    // A whole margin kept since by a program without the sheet's keys.
    kept.Keep({{"configuration/marge_gauche", "9"}});
    const PrintSetup since = ReadKeptSetup(kept);
    // Left 9 no longer agrees with the kept 7.2, so the whole millimetres win and the exact sheet
    // is dropped along with its reference. The right margin of 7 is 210 - 7.2 - 195.58 = 7.22,
    // rounded.
    EXPECT_EQ(since.Layout, MakeLabelLayout(9, 7, 15, 15, 3, 7));
    EXPECT_EQ(since.SheetReference, "");

    // A sheet the whole millimetres tell leaves the keys empty.
    kept.Keep(KeptSetupEntries(PrintSetup{}));
    // The key is written empty rather than left out: Keep does not remove entries, so the earlier
    // 7.2 would otherwise remain.
    EXPECT_EQ(*kept.Value("configuration/planche_gauche"), "");
    EXPECT_EQ(ReadKeptSetup(kept), PrintSetup{});
}

} // namespace

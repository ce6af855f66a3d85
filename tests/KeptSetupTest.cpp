/*
 * Sends a set of label settings through an in-memory store of text entries: KeptSetupEntries turns
 * them into entries, ReadKeptSetup turns them back, and the two ends are compared whole. Changed
 * supplies the altered settings that the later tests start from, so that a value lost on the way
 * shows up as a default. The last test then overwrites some of those entries with text that is out
 * of range or does not read.
 */
#include "labels/KeptSetup.h"

#include <gtest/gtest.h>

namespace {

KeptSetup Changed() {
    KeptSetup setup;
    setup.Numbers = {7, 0, 12, 100, 3, 8};
    setup.Fonts[0].face = "Comic Sans MS";
    setup.Fonts[0].bold = true;
    setup.Fonts[0].color = 0x0000FF;
    setup.Fonts[1].face = "Fran\xE7ois Sans"; // a Windows-1252 face name
    setup.Fonts[1].size = 22;
    setup.Fonts[1].italic = true;
    setup.Fonts[1].underline = true;
    setup.Fonts[2].strikeOut = true;
    setup.Fonts[2].charset = 0;
    setup.ShowLine2 = false;
    setup.Alignment = kAlignRight;
    setup.Households = {true, false};
    setup.Letters = {true, false, true};
    // The last label of a sheet of 3 columns by 8 rows, counted from 0, so reading back has no
    // reason to alter it.
    setup.StartLabel = 23;
    return setup;
}

TEST(KeptSetup, AFirstStartGivesTheDefaults) {
    const KeptInMemory none;
    EXPECT_EQ(ReadKeptSetup(none), KeptSetup{});
    EXPECT_EQ(KeptSetup{}.Numbers, (std::array<int32_t, 6>{10, 10, 10, 10, 4, 10}));
}

TEST(KeptSetup, WhatIsKeptComesBack) {
    KeptInMemory kept;
    kept.Keep(KeptSetupEntries(Changed()));
    EXPECT_EQ(ReadKeptSetup(kept), Changed());
    // The face is kept as UTF-8, the settings file's own.
    EXPECT_EQ(*kept.Value("configuration/police2_nom"), "Fran\xC3\xA7ois Sans");
    // Keeping again changes nothing.
    const KeptEntries once = kept.Entries();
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
    const KeptSetup read = ReadKeptSetup(kept);
    // 250 comes down to 100 and 0 columns goes up to 1, while "huit" and "12 ", with its trailing
    // space, give the default 10. The 12 and 100 kept earlier stay.
    EXPECT_EQ(read.Numbers, (std::array<int32_t, 6>{100, 10, 12, 100, 1, 10}));
    EXPECT_EQ(read.Alignment, kAlignLeft);
    EXPECT_TRUE(read.ShowLine2);
    EXPECT_EQ(read.Fonts[0], FontDescription{});
    EXPECT_EQ(read.Fonts[1].size, kInitialFontSize);
    EXPECT_TRUE(read.Fonts[1].italic);
    EXPECT_EQ(read.StartLabel, 0);
}

} // namespace

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/AddressKey.h"

#include <gtest/gtest.h>

namespace {

TEST(LooseKey, SetsCaseAccentsBlanksAndPunctuationAside) {
    // The inputs are Windows-1252 bytes, where \x9C is "œ". A literal is split after \xE9 because
    // the "e" that follows would be read as one more hexadecimal digit.
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {"18 rue du Disque", "18 RUE DU DISQUE"},
        {"  18,  rue du\tdisque. ", "18 RUE DU DISQUE"},
        {"All\xE9"
         "e des \xC9rables",
         "ALLEE DES ERABLES"},
        {"Saint-\xC9tienne-du-Rouvray", "SAINT ETIENNE DU ROUVRAY"},
        {"C\x9C"
         "ur \xC6gle \xDF",
         "COEUR AEGLE SS"},
        {"\xE0\xE2\xE4\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC\xFF", "AAACEEEEIIOOUUUY"},
        {"l'\xE9glise\xA0"
         "n\xB0 3",
         "L EGLISE N 3"}, // no-break space and degree sign separate
        {"5 bis", "5 BIS"},
        {"12 rue", "12 RUE"}, // digits are never run together: "1 2 rue" stays apart
        {"1 2 rue", "1 2 RUE"},
        {"", ""},
        {" ;,- ", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LooseKey(c.text), c.key) << c.text;
    }
}

TEST(AddressKey, KeepsStreetPostcodeAndTownApart) {
    EXPECT_EQ(AddressKey("18 rue du Disque", "75013", "Paris"),
              AddressKey("18, RUE DU DISQUE", "75 013", "PARIS"));
    // The same words shifted from one part to the next are another address.
    EXPECT_NE(AddressKey("18 rue du Disque Paris", "75013", ""),
              AddressKey("18 rue du Disque", "75013", "Paris"));
    EXPECT_NE(AddressKey("18 rue du Disque", "75013", "Paris"),
              AddressKey("18 rue du Disque", "69003", "Lyon"));
    EXPECT_EQ(AddressKey("", " ", "-"), "");
    EXPECT_NE(LooseAddress("", "", "Paris"), "");
}

// A household's address names a street and at least its postcode or town;
// any other is shared with nobody, and said to be partial when some of it
// is written.
TEST(AddressKey, OnlyAWholeAddressIsAHouseholds) {
    const struct {
        const char *street, *postcode, *town;
        bool whole, partial;
    } cases[] = {
        {"18 rue du Disque", "75013", "Paris", true, false},
        {"18 rue du Disque", "75013", "", true, false},
        {"18 rue du Disque", "", "Paris", true, false},
        {"", "75013", "Paris", false, true},
        {"18 rue du Disque", " ", "-", false, true},
        {"", "", "Paris", false, true},
        {" ", "", "", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!AddressKey(c.street, c.postcode, c.town).empty(), c.whole) << c.street << c.town;
        EXPECT_EQ(IsPartialAddress(c.street, c.postcode, c.town), c.partial) << c.street << c.town;
    }
}

} // namespace

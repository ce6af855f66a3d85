// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/FrenchCollation.h"

#include <gtest/gtest.h>

namespace {

int Order(const Text& a, const Text& b) {
    const int order = CompareBytes(FrenchSortKey(a), FrenchSortKey(b));
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace

TEST(FrenchCollationTest, LettersFirstThenAccentsThenCaseThenBytes) {
    const struct {
        Text before;
        Text after;
    } pairs[] = {
        {"\xC9MILE", "ZO\xC9"},  // É is an E
        {"d'ARGENSON", "DAVID"}, // the apostrophe before every letter
        {"ZO\xC9", "zola"},      // the letters decide before the accent
        {"EMILE", "\xC9MILE"},   // then the accent
        {"emile", "EMILE"},      // then the case
        {"\x8C"
         "UVRAY",
         "OEUVRE"},                    // Œ is O and E
        {"MARTIN Zo\xE9", "MARTINEZ"}, // a blank before every letter
        {"JEAN-PIERRE", "JEANNE"},     // a hyphen too
        // Equal to the collation, which ignores the control character 81:
        // the bytes break the tie.
        {"ANNE", "AN\x81NE"},
    };
    for (const auto& pair : pairs) {
        EXPECT_EQ(Order(pair.before, pair.after), -1) << pair.before << " < " << pair.after;
        EXPECT_EQ(Order(pair.after, pair.before), 1) << pair.after << " > " << pair.before;
    }
    EXPECT_EQ(Order("D'ARGENSON", "D'ARGENSON"), 0);
    EXPECT_EQ(Order("", ""), 0);
    EXPECT_EQ(Order("", "A"), -1);
}

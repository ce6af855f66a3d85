// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Text.h"

#include <gtest/gtest.h>

TEST(Text, UpperCasingChangesAsciiLettersOnly) {
    // @, ` and { are direct neighbours of the letter ranges in ASCII, so a bound that is off by
    // one would change them.
    EXPECT_EQ(UpperCaseAscii("Pr\xE9nom El\xE8ve az{`@"), "PR\xE9NOM EL\xE8VE AZ{`@");
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const std::string upper = UpperCaseAscii(all);
    for (int b = 0; b < 256; ++b) {
        const int expected = (b >= 'a' && b <= 'z') ? b - 32 : b;
        // char may be signed, in which case byte 0xE9 would compare as -23 without this cast.
        EXPECT_EQ(static_cast<unsigned char>(upper[static_cast<std::size_t>(b)]), expected);
    }
}

TEST(Text, TrimmingRemovesBytesUpToBlankButNotNoBreakSpace) {
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end.
    EXPECT_EQ(TrimControlsAndBlanks(std::string("\x00\x01\t \x1F"
                                                "a b\x20\r\n",
                                                11)),
              "a b");
    EXPECT_EQ(TrimControlsAndBlanks("\xA0x\xA0"), "\xA0x\xA0");
    EXPECT_EQ(TrimControlsAndBlanks(" \t "), "");
}

TEST(Text, ComparisonIsBytewiseUnsignedAndPrefixFirst) {
    EXPECT_LT(CompareBytes("Z", "a"), 0);
    EXPECT_LT(CompareBytes("z", "\xC9"), 0); // accented letters after all ASCII
    EXPECT_LT(CompareBytes("DUPON", "DUPONT"), 0);
    EXPECT_EQ(CompareBytes("", ""), 0);
    // With signed bytes, \x80 would be negative and sort before \x7F.
    EXPECT_GT(CompareBytes("\x80", "\x7F"), 0);
}

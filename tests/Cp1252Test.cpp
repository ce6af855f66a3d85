// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Cp1252.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

TEST(Cp1252, RangeEightyToNinetyFiveHoldsWindowsCharacters) {
    // € ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ Ž ‘ ’ “ ” • – — ˜ ™ š › œ ž Ÿ
    const struct {
        unsigned char byte;
        char16_t unicode;
    } cases[] = {{0x80, u'\u20AC'}, {0x82, u'\u201A'}, {0x83, u'\u0192'}, {0x84, u'\u201E'},
                 {0x85, u'\u2026'}, {0x86, u'\u2020'}, {0x87, u'\u2021'}, {0x88, u'\u02C6'},
                 {0x89, u'\u2030'}, {0x8A, u'\u0160'}, {0x8B, u'\u2039'}, {0x8C, u'\u0152'},
                 {0x8E, u'\u017D'}, {0x91, u'\u2018'}, {0x92, u'\u2019'}, {0x93, u'\u201C'},
                 {0x94, u'\u201D'}, {0x95, u'\u2022'}, {0x96, u'\u2013'}, {0x97, u'\u2014'},
                 {0x98, u'\u02DC'}, {0x99, u'\u2122'}, {0x9A, u'\u0161'}, {0x9B, u'\u203A'},
                 {0x9C, u'\u0153'}, {0x9E, u'\u017E'}, {0x9F, u'\u0178'}, {0xE9, u'\u00E9'},
                 {0xA0, u'\u00A0'}, {0xFF, u'\u00FF'}};
    for (const auto& c : cases) {
        const std::u16string wide = Cp1252ToUtf16(std::string(1, static_cast<char>(c.byte)));
        // An ASSERT, because wide[0] below can only be compared if there is a character.
        ASSERT_EQ(wide.size(), 1u);
        EXPECT_EQ(wide[0], c.unicode) << std::hex << int(c.byte);
    }
}

TEST(Cp1252, AllBytesSurviveTheRoundTrip) {
    std::string all;
    // All 256 values are taken, including the few to which Windows-1252 assigns no character, such
    // as 0x81: these too must map to something that leads back to the same byte.
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const std::u16string wide = Cp1252ToUtf16(all);
    // One UTF-16 unit for each byte, so positions in the two texts correspond.
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(Utf16ToCp1252(wide), all);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, Utf8TextsOfFrenchNames) {
    EXPECT_EQ(Cp1252ToUtf8("C\xE9line L\x92H\xF4pital \x9C"), "Céline L’Hôpital œ");
    EXPECT_EQ(Utf8ToCp1252("Gaëlle Œuvré"), "Ga\xEBlle \x8Cuvr\xE9");
    // Three bytes of UTF-8 but one character, hence a single question mark.
    EXPECT_EQ(Utf8ToCp1252("日"), "?");
}

TEST(Cp1252, UpperCaseIsTheUnicodeCapitalWhereTheCodePageHasIt) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const UChar32 small = Cp1252ToUtf16(one)[0];
        // ICU serves as the independent reference: the expected byte is worked out from the
        // Unicode capital, not from a second table.
        const UChar32 capital = u_toupper(small);
        std::string expected = one;
        if (capital != small && capital <= 0xFFFF) {
            const Text back = Utf16ToCp1252(std::u16string(1, static_cast<char16_t>(capital)));
            // A question mark means that the code page lacks the capital, and the letter then
            // stays as it is. So 0xFF becomes 0x9F, while 0xB5, whose capital is a Greek letter,
            // is unchanged. The real question mark does not get here, being its own capital.
            if (back != "?") {
                expected = back;
            }
        }
        EXPECT_EQ(UpperCaseCp1252(one), expected) << byte;
    }
    EXPECT_EQ(UpperCaseCp1252("Soulign\xE9 \x9C"
                              "uvre"),
              "SOULIGN\xC9 \x8C"
              "UVRE");
}

TEST(Cp1252, Utf8FileTextsInWindows1252) {
    const struct {
        const char* name;
        // std::string rather than a plain pointer, since one case holds a NUL byte that would
        // otherwise end the text.
        std::string utf8;
        std::string cp1252;
        int32_t replaced;
    } cases[] = {
        {"FrenchTypography", "œ Œ € ’ « » É", "\x9C \x8C \x80 \x92 \xAB \xBB \xC9", 0},
        {"ByteOrderMarkDropped", "\xEF\xBB\xBFNom;é\r\n", "Nom;\xE9\r\n", 0},
        {"InvisibleCharactersDropped",
         "a\xEF\xBB\xBF\xE2\x80\x8B"
         "b",
         "ab", 0},
        {"CombiningAccentComposed", "Ze\xCC\x81", "Z\xE9", 0},
        {"OutsideWindows1252", "Ā 日本 😀 ?", "? ?? ? ?", 4},
        // Composed into a character beyond the first 65536, longer in UTF-16.
        {"CompatibilityIdeographs", "\xEF\xAB\x91\xEF\xAB\x91", "??", 2},
        {"ControlsAndEndOfFileMarkKept", std::string("\x00\x1A\r\n", 4),
         std::string("\x00\x1A\r\n", 4), 0},
    };
    for (const auto& c : cases) {
        const Utf8Conversion converted = Utf8FileToCp1252(c.utf8);
        EXPECT_EQ(converted.text, c.cp1252) << c.name;
        // "Ā 日本 😀 ?" counts 4: the emoji is one character although it takes two UTF-16 units, and
        // the question mark already in the text is not a replacement.
        EXPECT_EQ(converted.charactersReplaced, c.replaced) << c.name;
    }
    // The usual conversion does not count and is not changed by the file's.
    EXPECT_EQ(Utf8ToCp1252("日"), "?");
}

TEST(Cp1252, LongUtf8FileConvertsAsAWhole) {
    // Several times the size of a conversion piece: with ASCII to cut at, and
    // without any.
    std::string utf8;
    std::string cp1252;
    while (utf8.size() < 3u << 20) {
        // Each round adds 19 bytes and should give 10. The "e" and its combining accent must be
        // converted together: a cut between them would keep them from becoming one \xE9.
        utf8 += "ééééééé e\xCC\x81 ";
        cp1252 += "\xE9\xE9\xE9\xE9\xE9\xE9\xE9 \xE9 ";
    }
    const Utf8Conversion converted = Utf8FileToCp1252(utf8);
    // Compared inside EXPECT_TRUE, so a failure does not print megabytes of text.
    EXPECT_TRUE(converted.text == cp1252);
    EXPECT_EQ(converted.charactersReplaced, 0);

    std::string accents;
    // 1,572,864 letters of two bytes make 3 MiB with no ASCII byte in them. A cut after an odd
    // number of bytes would split a letter and spoil the result.
    for (int i = 0; i < 3 << 19; ++i) {
        accents += "é";
    }
    EXPECT_TRUE(Utf8FileToCp1252(accents).text == std::string(3 << 19, '\xE9'));
}

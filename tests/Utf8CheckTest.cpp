// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Utf8Check.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Runs byte strings through IsUtf8Text and compares its verdict on the whole string with the one
// expected. Text counts as UTF-8 when it is well formed and holds a byte order mark or a
// multi-byte sequence, so plain ASCII is expected to give false.
struct Utf8Case {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // A \x escape takes every hex digit that follows, so a letter from a to f or a digit cannot
    // come right after one.
    std::string bytes;
    bool utf8;
};

class Utf8Check : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Check, DecidesOnTheWholeText) {
    EXPECT_EQ(IsUtf8Text(GetParam().bytes), GetParam().utf8);
}

// The valid limits are U+0080, U+0800, U+10000 and U+10FFFF, then U+D7FF and U+E000 on either side
// of the surrogates. One bad byte is enough to refuse a text, even after a valid sequence.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Check,
    testing::Values(
        Utf8Case{"Empty", "", false}, Utf8Case{"PlainAscii", "Nom;Pr\x3Fnom\r\n\x1A\x00", false},
        Utf8Case{"ByteOrderMarkAlone", "\xEF\xBB\xBF", true},
        Utf8Case{"ByteOrderMarkBeforeAscii", "\xEF\xBB\xBFNom;Prenom\r\n", true},
        Utf8Case{"TwoThreeAndFourBytes", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},
        Utf8Case{"LowestAndHighest", "\xC2\x80 \xE0\xA0\x80 \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF",
                 true},
        Utf8Case{"LastBeforeAndFirstAfterSurrogates", "\xED\x9F\xBF \xEE\x80\x80", true},
        Utf8Case{"Windows1252Accent", "Pr\xE9nom", false},
        Utf8Case{"Windows1252AfterValidUtf8", "\xC3\xA9t\xE9", false},
        Utf8Case{"OverlongTwoBytes", "\xC0\xAF", false}, Utf8Case{"OverlongC1", "\xC1\xBF", false},
        Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", false},
        Utf8Case{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", false},
        Utf8Case{"HighSurrogate", "\xED\xA0\x80", false},
        Utf8Case{"LowSurrogate", "\xED\xBF\xBF", false},
        Utf8Case{"AboveLastCodePoint", "\xF4\x90\x80\x80", false},
        Utf8Case{"LeadF5", "\xF5\x80\x80\x80", false}, Utf8Case{"LoneContinuation", "a\x80", false},
        Utf8Case{"TruncatedAtEnd", "\xC3\xA9\xE2\x82", false},
        Utf8Case{"TruncatedBeforeAscii", "\xE2\x82;", false},
        Utf8Case{"ByteFF", "\xC3\xA9\xFF", false}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return info.param.name; });

} // namespace

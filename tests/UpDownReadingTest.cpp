// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/UpDownReading.h"

#include <gtest/gtest.h>

namespace {

// Checks how typed text becomes a number or a position. The table below runs each text through
// ReadUpDownPosition with the previous position 4 and the range 1 to 10, so an expected 4 means
// the text was refused. The plain tests then check ReadWholeNumber without a range, and the
// fallback when the previous position itself lies outside.
struct ReadingCase {
    const char* text;
    int32_t expected; // range 1..10, previous position 4
};

class UpDownReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(UpDownReading, TakesAWholeNumberWithinTheRangeElseKeepsThePrevious) {
    EXPECT_EQ(ReadUpDownPosition(GetParam().text, 4, 1, 10), GetParam().expected)
        << '"' << GetParam().text << '"';
}

// A number outside the range is refused, not clamped: "12" and "$B" (11) give 4. Leading spaces
// pass, but a leading tab or a trailing space does not.
INSTANTIATE_TEST_SUITE_P(
    Texts, UpDownReading,
    testing::Values(ReadingCase{"12", 4}, ReadingCase{"0", 4}, ReadingCase{"7", 7},
                    ReadingCase{"", 4}, ReadingCase{"abc", 4}, ReadingCase{" 7", 7},
                    ReadingCase{"7 ", 4}, ReadingCase{"-3", 4}, ReadingCase{"+7", 7},
                    ReadingCase{"$A", 10}, ReadingCase{"0x0a", 10}, ReadingCase{"x9", 9},
                    ReadingCase{"$B", 4}, ReadingCase{"1", 1}, ReadingCase{"10", 10},
                    ReadingCase{"7a", 4}, ReadingCase{"-", 4}, ReadingCase{"$", 4},
                    ReadingCase{"\t7", 4}));

TEST(WholeNumber, SignsPrefixesAndLimits) {
    EXPECT_EQ(ReadWholeNumber("-5"), -5);
    EXPECT_EQ(ReadWholeNumber("  -$1F"), -31);
    EXPECT_EQ(ReadWholeNumber("0X10"), 16);
    EXPECT_EQ(ReadWholeNumber("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 alone does not fit an int.
    EXPECT_EQ(ReadWholeNumber("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(ReadWholeNumber("2147483648"), std::nullopt);
    EXPECT_EQ(ReadWholeNumber("99999999999999999999"), std::nullopt);
    EXPECT_EQ(ReadWholeNumber("1 2"), std::nullopt);
}

TEST(UpDownReadingPrevious, APreviousOutsideTheRangeIsBroughtIntoIt) {
    EXPECT_EQ(ReadUpDownPosition("abc", 50, 0, 20), 20);
    EXPECT_EQ(ReadUpDownPosition("abc", -1, 0, 20), 0);
}

} // namespace

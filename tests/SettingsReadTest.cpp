// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/SettingsRead.h"

#include <gtest/gtest.h>

namespace {

struct MarginCase {
    const char* text;
    int32_t value;
};

// The fixture holds no state. It exists to carry one MarginCase to each run of the test below.
class MarginText : public testing::TestWithParam<MarginCase> {};

TEST_P(MarginText, ReadsTheWholeNumberItBegins) {
    EXPECT_EQ(MarginValue(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Worked values: "$1F" is 1 × 16 + 15 = 31, and "$", "0x" and a bare "x" all begin a hexadecimal
// number. In "0X1g" reading stops at the g and leaves 1. A minus sign counts if the number runs to
// the end of the text, so "-5" is -5 but "-5a" is 5. Leading spaces are skipped, a leading tab is
// not, and a text with no digits gives 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, MarginText,
    testing::Values(MarginCase{"10", 10}, MarginCase{"", 0}, MarginCase{"abc", 0},
                    MarginCase{" 7", 7}, MarginCase{"7 ", 7}, MarginCase{"12a", 12},
                    MarginCase{"-5", -5}, MarginCase{"-5a", 5}, MarginCase{"$1F", 31},
                    MarginCase{"0x10", 16}, MarginCase{"x10", 16}, MarginCase{"+8", 8},
                    MarginCase{"-", 0}, MarginCase{"0x", 0}, MarginCase{"-$a", -10},
                    MarginCase{"0X1g", 1}, MarginCase{"- 5", 0}, MarginCase{"\t5", 0},
                    MarginCase{"999999", 999999}, MarginCase{"$FFFFF", 1048575}));

// Too many digits give the limit instead of wrapping round. The negative limit is -2147483647, one
// short of the smallest int32_t, so both signs stop at the same magnitude.
TEST(MarginText, ALongerTextStopsAtTheLargestValue) {
    EXPECT_EQ(MarginValue("99999999999"), 2147483647);
    EXPECT_EQ(MarginValue("-99999999999"), -2147483647);
}

// The label size is what the margins leave of an A4 sheet, shared by the grid: (210 - 10 - 10) / 4
// = 47.5 and (297 - 10 - 10) / 10 = 27.7. The long decimal is the float nearest to 27.7, written
// out as a double.
TEST(SettingsRead, MarginsFromTheirTextsAndTheGridAsGiven) {
    const LabelLayoutRecord layout = ReadSettings({"10", "10", "10", "10"}, 4, 10);
    EXPECT_EQ(layout.LabelWidth, 47.5f);
    EXPECT_EQ(static_cast<double>(layout.LabelHeight), 27.700000762939453);

    // The four texts are the left, right, top and bottom margins; different values show up any
    // swap. The width is (210 - 5 - 16) / 2 = 94.5, and the empty bottom text counts as 0, so the
    // height is (297 - 12) / 7.
    const LabelLayoutRecord typed = ReadSettings({" 5", "x10", "12a", ""}, 2, 7);
    EXPECT_EQ(typed.MarginLeft, Length::Mm(5));
    EXPECT_EQ(typed.MarginRight, Length::Mm(16));
    EXPECT_EQ(typed.MarginTop, Length::Mm(12));
    EXPECT_EQ(typed.MarginBottom, Length::Mm(0));
    EXPECT_EQ(typed.LabelWidth, 94.5f);
    EXPECT_EQ(typed.LabelHeight, static_cast<float>(285.0L / 7));
}

} // namespace

namespace {

struct LengthCase {
    const char* text;
    // Hundredths of a millimetre: "7,2" is 720.
    int32_t hundredths;
    bool whole; // read to its end
};

class MarginLengthText : public testing::TestWithParam<LengthCase> {};

// Length and wholeness are checked together, because a text can give a usable length and still not
// be read to its end.
TEST_P(MarginLengthText, ReadsTenthsAndHundredthsAfterACommaOrAPoint) {
    const LengthCase c = GetParam();
    EXPECT_EQ(MarginLength(c.text), Length{c.hundredths}) << '"' << c.text << '"';
    EXPECT_EQ(MarginReadWhole(c.text), c.whole) << '"' << c.text << '"';
}

// Decimals belong to decimal numbers alone: "$1F" is 31 mm, but "$1,5" stops at the comma and
// gives 1 mm. A separator with no digit after it, or a trailing space, leaves the length as read
// but makes the text not whole.
INSTANTIATE_TEST_SUITE_P(
    Texts, MarginLengthText,
    testing::Values(LengthCase{"10", 1000, true}, LengthCase{"7,2", 720, true},
                    LengthCase{"7.2", 720, true}, LengthCase{"15,15", 1515, true},
                    LengthCase{" 4,67", 467, true}, LengthCase{"-1,5", -150, true},
                    LengthCase{"-1,5a", 150, false}, // what follows drops the sign
                    LengthCase{"7,255", 725, false}, // a third decimal is not read
                    LengthCase{"7,", 700, false}, LengthCase{"7,a", 700, false},
                    LengthCase{",5", 0, false}, LengthCase{"12a", 1200, false},
                    LengthCase{"$1F", 3100, true}, LengthCase{"$1,5", 100, false},
                    LengthCase{"", 0, false}, LengthCase{"7 ", 700, false}));

// Gaps come off before the width is shared: 210 - 7.2 - 7.22 - 2 × 2.54 = 190.5, and a third of
// that is 63.5. The pitch adds one gap back, 63.5 + 2.54 = 66.04. Down the sheet there is no gap:
// (297 - 2 × 15.15) / 7 = 38.1.
TEST(SettingsRead, MarginsToTheTenthAndGaps) {
    const LabelLayoutRecord layout =
        ReadSettings({"7,2", "7.22", "15,15", "15,15"}, 3, 7, Length{254}, Length{});
    EXPECT_EQ(layout.LabelWidth, 63.5f);
    EXPECT_EQ(layout.PitchX, 66.04f);
    EXPECT_EQ(layout.LabelHeight, 38.1f);
}

// The separator typed is kept, a trailing zero is dropped ("7,20" gives "8,2") and the result is
// held between 0 and 100, so 99,5 + 1 becomes "100" and 0,5 - 1 becomes "0". A text without
// decimals, or one not read to its end, gives nullopt.
TEST(SettingsRead, AMarginWithDecimalsStepsByAMillimetreKeepingThem) {
    const struct {
        const char* text;
        int32_t delta;
        std::optional<std::string> stepped;
    } cases[] = {
        {"7,2", 1, "8,2"},         {"7.2", -1, "6.2"},        {"15,15", 1, "16,15"},
        {"0,5", -1, "0"},          {"99,5", 1, "100"},        {"7,20", 1, "8,2"},
        {"7", 1, std::nullopt},    {"7,2a", 1, std::nullopt}, {"", 1, std::nullopt},
        {"$1,5", 1, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SteppedMarginText(c.text, c.delta, 0, 100), c.stepped) << c.text;
    }
}

} // namespace

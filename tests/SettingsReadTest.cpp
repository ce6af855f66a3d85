// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/SettingsRead.h"

#include <gtest/gtest.h>

namespace {

struct MarginCase {
    const char* text;
    int32_t value;
};

class MarginText : public testing::TestWithParam<MarginCase> {};

TEST_P(MarginText, ReadsTheWholeNumberItBegins) {
    EXPECT_EQ(MarginValue(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MarginText,
    testing::Values(MarginCase{"10", 10}, MarginCase{"", 0}, MarginCase{"abc", 0},
                    MarginCase{" 7", 7}, MarginCase{"7 ", 7}, MarginCase{"12a", 12},
                    MarginCase{"-5", -5}, MarginCase{"-5a", 5}, MarginCase{"$1F", 31},
                    MarginCase{"0x10", 16}, MarginCase{"x10", 16}, MarginCase{"+8", 8},
                    MarginCase{"-", 0}, MarginCase{"0x", 0}, MarginCase{"-$a", -10},
                    MarginCase{"0X1g", 1}, MarginCase{"- 5", 0}, MarginCase{"\t5", 0},
                    MarginCase{"999999", 999999}, MarginCase{"$FFFFF", 1048575}));

TEST(MarginText, ALongerTextStopsAtTheLargestValue) {
    EXPECT_EQ(MarginValue("99999999999"), 2147483647);
    EXPECT_EQ(MarginValue("-99999999999"), -2147483647);
}

TEST(SettingsRead, MarginsFromTheirTextsAndTheGridAsGiven) {
    const LabelLayoutRecord layout = ReadSettings({"10", "10", "10", "10"}, 4, 10);
    EXPECT_EQ(layout.LabelWidth, 47.5f);
    EXPECT_EQ(static_cast<double>(layout.LabelHeight), 27.700000762939453);

    const LabelLayoutRecord typed = ReadSettings({" 5", "x10", "12a", ""}, 2, 7);
    EXPECT_EQ(typed.MarginLeft, 5);
    EXPECT_EQ(typed.MarginRight, 16);
    EXPECT_EQ(typed.MarginTop, 12);
    EXPECT_EQ(typed.MarginBottom, 0);
    EXPECT_EQ(typed.LabelWidth, 94.5f);
    EXPECT_EQ(typed.LabelHeight, static_cast<float>(285.0L / 7));
}

} // namespace

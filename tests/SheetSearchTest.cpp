// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding sheets of the shipped catalogue from what a user types, and the
// one sheet a text names.

#include "labels/SheetSearch.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Loaded at the first call and kept until the program ends, so the cases share one catalogue, and
// indices and pointers into it stay valid.
const SheetCatalogue& Catalogue() {
    static const SheetCatalogue catalogue = LoadSheetCatalogue(PASTILLON_CATALOGUE_DIR).Sheets;
    return catalogue;
}

// FindSheets gives positions in the catalogue it searched, so these must come from a search of
// Catalogue().
std::vector<std::string> Names(const std::vector<std::size_t>& found) {
    std::vector<std::string> names;
    for (std::size_t i : found) {
        names.push_back(Catalogue()[i].Name());
    }
    return names;
}

struct SearchCase {
    const char* text;
    // Names in the order FindSheets gives them; the comparison is of whole lists, so order counts.
    std::vector<std::string> found;
};

class SheetSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(SheetSearch, FindsTheSheetsOfWhatIsTyped) {
    EXPECT_EQ(Names(FindSheets(Catalogue(), GetParam().text)), GetParam().found)
        << '"' << GetParam().text << '"';
}

// The four sheets of 3 × 8 labels. The grid search "3 x 8" expects this same list.
const std::vector<std::string> kOf24{"Avery L7159", "Avery Zweckform 3422", "Avery Zweckform 3474",
                                     "Avery Zweckform 3475"};
// The sheets with labels 99.06 mm wide, found by "99", "99,1" and "99,06" alike.
const std::vector<std::string> kOf99{"Avery L7162", "Avery L7163", "Avery L7165", "Avery L7173"};

// A bare number is tried in several ways: "24" also finds Avery Zweckform 3424, which has 12
// labels, through its reference. Sizes are rounded to the decimals typed: a height of 37.1 mm
// matches "70 x 37" but not "70 x 37,0", and 33.86 and 33.87 both match "33,9". The word
// "étiquettes" without a number finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Texts, SheetSearch,
    testing::Values(
        // Part of a reference, whatever the case, of a maker's own or an equivalent.
        SearchCase{"7160", {"Avery L7160"}}, SearchCase{"l7160", {"Avery L7160"}},
        SearchCase{" Avery  L7160 ", {"Avery L7160"}},
        SearchCase{"01273", {"Avery Zweckform 3474"}}, SearchCase{"herma 4677", {"Avery L7160"}},
        SearchCase{"J8163", {"Avery L7163"}},
        SearchCase{"L71",
                   {"Avery L7159", "Avery L7160", "Avery L7161", "Avery L7162", "Avery L7163",
                    "Avery L7165", "Avery L7173"}},
        // A number of labels; bare, also the references that hold it and
        // the sides of that size.
        SearchCase{"24 étiquettes", kOf24}, SearchCase{"24 ETIQUETTES", kOf24},
        SearchCase{"24 etiq", kOf24},
        SearchCase{"24",
                   {"Avery L7159", "Avery Zweckform 3422", "Avery Zweckform 3424",
                    "Avery Zweckform 3474", "Avery Zweckform 3475"}},
        SearchCase{"21", {"Avery L7160", "Avery Zweckform 3421", "Avery Zweckform 3652"}},
        SearchCase{"105",
                   {"Avery Zweckform 3424", "Avery Zweckform 3425", "Avery Zweckform 3427",
                    "Avery Zweckform 3477", "Avery Zweckform 3484", "Avery Zweckform 3653"}},
        // A side, to the tenth at most: 99,1 is 99.06.
        SearchCase{"63,5", {"Avery L7160", "Avery L7161"}},
        SearchCase{"63.5 mm", {"Avery L7160", "Avery L7161"}}, SearchCase{"99,1", kOf99},
        SearchCase{"99,06", kOf99}, SearchCase{"99", kOf99},
        SearchCase{"33,9", {"Avery L7159", "Avery L7162"}},
        // Width by height, at the precision typed; or a grid.
        SearchCase{"70 x 37", {"Avery Zweckform 3474"}},
        SearchCase{"70×37", {"Avery Zweckform 3474"}},
        SearchCase{"70X37mm", {"Avery Zweckform 3474"}}, SearchCase{"70 x 37,0", {}},
        SearchCase{"3 x 8", kOf24}, SearchCase{"52,5 × 29,7", {"Avery Zweckform 3651"}},
        SearchCase{"L7164", {}}, SearchCase{"étiquettes", {}}));

// A text of spaces counts as empty, and an empty search does not narrow the list.
TEST(SheetSearch, AnEmptyTextFindsEverySheet) {
    EXPECT_EQ(FindSheets(Catalogue(), "").size(), Catalogue().size());
    EXPECT_EQ(FindSheets(Catalogue(), "  ").size(), Catalogue().size());
}

// A sheet is chosen when exactly one matches; "L71" has seven candidates and so names none. The
// empty text differs from FindSheets: it gives no candidates here instead of the whole catalogue.
TEST(SheetChoice, TheOneSheetATextNames) {
    const struct {
        const char* text;
        const char* sheet; // nullptr: none
        std::size_t candidates;
    } cases[] = {
        {"7160", "Avery L7160", 1},
        {"Avery L7160", "Avery L7160", 1},
        {"avery j8160", "Avery L7160", 1},
        {"J8160", "Avery L7160", 1},
        {"3474", "Avery Zweckform 3474", 1},
        {"L71", nullptr, 7},
        {"24", nullptr, 5},
        {"L7164", nullptr, 0},
        {"", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const NamedSheet named = ChooseSheet(Catalogue(), c.text);
        if (c.sheet) {
            // Stops the test before the name is read through a null pointer.
            ASSERT_NE(named.Sheet, nullptr);
            EXPECT_EQ(named.Sheet->Name(), c.sheet);
        } else {
            EXPECT_EQ(named.Sheet, nullptr);
        }
        // The count tells the two kinds of "none" apart: several sheets to choose from, or nothing
        // that matches.
        EXPECT_EQ(named.Candidates.size(), c.candidates);
    }
}

} // namespace

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The postal norm's rules for the texts of an address label, and its checks:
// the postcode-and-town line in capitals without accents, hyphens or
// apostrophes; no punctuation from the street line on; at most 38
// characters a line and 6 lines, 7 with a country. One size for every line,
// left aligned and without style, is the label rule's (LabelRule.h); asking
// the user about the labels the checks name is left to the callers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "labels/LabelRule.h"
#include "platform/core/Text.h"

constexpr std::size_t kNormLineLength = 38;
constexpr std::size_t kNormTownLength = 32; // the routing name, after the postcode
constexpr std::size_t kNormLines = 6;
constexpr std::size_t kNormLinesAbroad = 7;

// "59650 VILLENEUVE D ASCQ": capitals without accents, every run of other
// characters than letters and digits one blank.
Text NormTownLine(const Text& line);

// The line with every run of other characters than letters (accented ones
// included) and digits made one blank, none at its ends.
Text WithoutPunctuation(const Text& line);

// texts written to the norm: of the address (line 2) the lines from the
// street on (the first that begins with a digit, else the last) without
// punctuation, and every line of line 3 (town, country) as NormTownLine.
LabelLines NormTexts(const LabelLines& texts);

// What breaks the norm in the label of texts (UTF-8 clauses): lines over 38
// characters, too many lines, and in France a postcode that is not five
// digits or a town's name over 32 characters. The lines counted are those
// the settings draw; a label abroad is one whose line 3 ends with a
// country line.
std::vector<std::string> NormFaults(const LabelLines& texts, const LineSettings& lines);

struct NormFaultyLabel {
    int32_t Row = 0;
    Text Name; // line 1
    std::vector<std::string> Faults;
    bool operator==(const NormFaultyLabel&) const = default;
};

// "2 étiquettes ne suivent pas la norme postale :" and each label by its
// line 1 and what it breaks, at most ten named; UTF-8. Nothing when none.
std::optional<std::string> NormFaultsMessage(const std::vector<NormFaultyLabel>& labels);

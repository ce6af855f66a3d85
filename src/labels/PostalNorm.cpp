// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/PostalNorm.h"

#include <algorithm>
#include <array>

#include "extraction/AddressKey.h"
#include "extraction/AddressLines.h"
#include "labels/NamedLabels.h"
#include "platform/core/Cp1252.h"

namespace {

// Whether each byte is a letter or a digit: what the loose key keeps.
const std::array<bool, 256>& LettersAndDigits() {
    // Built on the first call and kept. Each byte is put to LooseKey by itself, so
    // WithoutPunctuation and NormTownLine agree on what a letter or a digit is. Byte 0 is not
    // tried and stays false.
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> kept{};
        for (int b = 1; b < 256; ++b) {
            kept[static_cast<std::size_t>(b)] = !LooseKey(Text(1, static_cast<char>(b))).empty();
        }
        return kept;
    }();
    return table;
}

bool IsDigits(const Text& text) {
    // all_of is true of an empty text, hence the first test.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Quoted(const Text& text) {
    return "« " + Cp1252ToUtf8(text) + " »";
}

Text JoinLines(const std::vector<Text>& lines) {
    Text joined;
    for (const Text& line : lines) {
        // The break depends on what is joined so far, so empty lines at the head leave none, while
        // later ones are kept: "", "A", "", "B" become "A", an empty line and "B".
        joined += (joined.empty() ? "" : "\n") + line;
    }
    return joined;
}

} // namespace

Text NormTownLine(const Text& line) {
    return LooseKey(line);
}

Text WithoutPunctuation(const Text& line) {
    const std::array<bool, 256>& kept = LettersAndDigits();
    Text plain;
    // A separator is only remembered here and written before the next kept character, which makes
    // one blank of a run and leaves none at the ends: "12, rue de l'Église." becomes "12 rue de l
    // Église".
    bool blank = false;
    for (const char c : line) {
        // The cast matters: accented letters lie above 127 and would be negative indexes where
        // char is signed.
        if (kept[static_cast<unsigned char>(c)]) {
            if (blank && !plain.empty()) {
                plain.push_back(' ');
            }
            plain.push_back(c);
            blank = false;
        } else {
            blank = true;
        }
    }
    return plain;
}

LabelLines NormTexts(const LabelLines& texts) {
    LabelLines norm = texts;
    std::vector<Text> address = CellLines(texts[1]);
    // Lines above the street keep their punctuation: of "Bât. A" and "12, rue Haute", only the
    // second changes, to "12 rue Haute". Leading blanks do not hide the digit.
    auto street = std::find_if(address.begin(), address.end(), [](const Text& line) {
        const Text trimmed = TrimControlsAndBlanks(line);
        return !trimmed.empty() && trimmed.front() >= '0' && trimmed.front() <= '9';
    });
    // Without a line that begins with a digit, the last line is taken for the street. An empty
    // address has no last line to step back to, and the loop below then does nothing.
    if (street == address.end() && !address.empty()) {
        street = address.end() - 1;
    }
    for (; street != address.end(); ++street) {
        *street = WithoutPunctuation(*street);
    }
    norm[1] = JoinLines(address);
    std::vector<Text> place = CellLines(texts[2]);
    // Each line is normed by itself: over the whole text, the loose key would turn the break into
    // a blank and run the country into the town.
    for (Text& line : place) {
        line = NormTownLine(line);
    }
    norm[2] = JoinLines(place);
    return norm;
}

std::vector<std::string> NormFaults(const LabelLines& texts, const LineSettings& lines) {
    std::vector<Text> drawn{texts[0]};
    if (lines.ShowLine2) {
        for (Text& line : CellLines(texts[1])) {
            drawn.push_back(std::move(line));
        }
    }
    const std::vector<Text> place = CellLines(texts[2]);
    const bool abroad = place.size() > 1;
    if (lines.ShowLine3) {
        drawn.insert(drawn.end(), place.begin(), place.end());
    }
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].size() > kNormLineLength) {
            // The number counts the lines as drawn on the label, not the three texts: the second
            // line of a two-line address is "ligne 3".
            faults.push_back("ligne " + std::to_string(i + 1) + " de " +
                             std::to_string(drawn[i].size()) + " caractères (" +
                             std::to_string(kNormLineLength) + " au plus)");
        }
    }
    const std::size_t most = abroad ? kNormLinesAbroad : kNormLines;
    if (drawn.size() > most) {
        faults.push_back(std::to_string(drawn.size()) + " lignes (" + std::to_string(most) +
                         " au plus" + (abroad ? " avec le pays)" : ")"));
    }
    if (!abroad && lines.ShowLine3) {
        const Text town = TrimControlsAndBlanks(place.empty() ? Text() : place.front());
        const std::size_t blank = town.find(' ');
        const Text postcode = town.substr(0, blank);
        // A line that begins with the town has no postcode at all.
        const bool anyDigit = std::any_of(postcode.begin(), postcode.end(),
                                          [](char c) { return c >= '0' && c <= '9'; });
        if (!anyDigit) {
            faults.push_back("sans code postal");
        } else if (!IsDigits(postcode) || postcode.size() != 5) {
            faults.push_back("code postal " + Quoted(postcode) + " qui n'a pas cinq chiffres");
        }
        // Without a blank there is no town to measure, and substr(npos) would throw.
        const std::size_t townLength =
            blank == Text::npos ? 0 : TrimControlsAndBlanks(town.substr(blank)).size();
        if (townLength > kNormTownLength) {
            faults.push_back("nom de commune de " + std::to_string(townLength) + " caractères (" +
                             std::to_string(kNormTownLength) + " au plus)");
        }
    }
    return faults;
}

std::optional<std::string> NormFaultsMessage(const std::vector<NormFaultyLabel>& labels) {
    if (labels.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    for (const NormFaultyLabel& label : labels) {
        // The name is converted because it is in code page 1252; the faults are UTF-8 already.
        std::string line = Cp1252ToUtf8(label.Name) + " : ";
        for (std::size_t f = 0; f < label.Faults.size(); ++f) {
            line += (f == 0 ? "" : ", ") + label.Faults[f];
        }
        lines.push_back(std::move(line));
    }
    return (labels.size() > 1
                ? std::to_string(labels.size()) + " étiquettes ne suivent pas la norme postale :"
                : std::string("1 étiquette ne suit pas la norme postale :")) +
           NamedLabelsList(lines);
}

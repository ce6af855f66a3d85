// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/UnreadableLabels.h"

#include "labels/NamedLabels.h"
#include "platform/core/Cp1252.h"

namespace {

// A name in the message is cut past this many characters: enough to know
// the person, short enough that ten of them fit a message box.
constexpr std::size_t kNameAtMost = 60;

// The cut is made before the conversion: in Cp1252 a character is one byte, so 60 bytes are 60
// characters, whereas cutting the UTF-8 text could split an accented letter. A name of exactly 60
// stays whole.
std::string NameInWords(const Text& name) {
    if (name.size() <= kNameAtMost) {
        return Cp1252ToUtf8(name);
    }
    return Cp1252ToUtf8(std::string_view(name).substr(0, kNameAtMost)) + "…";
}

// A line that is not drawn has nothing to read and passes. A drawn one must be uncut and at least
// 6 points: 6 passes, 5 does not.
bool Reads(const LineOutcome& line) {
    return !line.Drawn || (!line.Cut && line.Size >= kSmallestReadableSize);
}

std::string LineInWords(std::size_t line, const LineOutcome& outcome) {
    const std::string name = "ligne " + std::to_string(line + 1);
    // A cut line is reported as cut whatever its size, so the size is given only for a line that
    // was shrunk but fits.
    if (outcome.Cut) {
        return name + " coupée au bord de l'étiquette";
    }
    return name + " réduite à " + std::to_string(outcome.Size) + " point" +
           (outcome.Size > 1 ? "s" : "");
}

// ", et 2 autres personnes, 18 rue du Disque 75013 PARIS" after the first
// person of a household's label.
std::string HouseholdInWords(const UnreadableLabel& label) {
    if (label.Names <= 1) {
        return "";
    }
    // Names includes the person already named, so 3 gives " et 2 autres personnes".
    const int32_t others = label.Names - 1;
    std::string words = " et " + std::to_string(others) +
                        (others > 1 ? " autres personnes" : " autre personne");
    if (!label.Address.empty()) {
        words += ", " + NameInWords(label.Address);
    }
    return words;
}

} // namespace

std::optional<UnreadableLabel> UnreadableLines(const PlacedLabel& place, const Text& name,
                                               const LabelOutcome& outcome) {
    // Works on a copy of outcome, so the caller's lines are left as they were.
    UnreadableLabel label{place, outcome, name, {}, 1, 0};
    bool reads = true;
    for (LineOutcome& line : label.Lines) {
        if (Reads(line)) {
            // Clearing the lines that read leaves only the faulty ones Drawn, which is how
            // UnreadableLabelsMessage knows what to list. The line's position is kept, so its
            // number in the message stays right.
            line = LineOutcome{};
        } else {
            reads = false;
        }
    }
    if (reads) {
        return std::nullopt;
    }
    return label;
}

std::optional<std::string> UnreadableLabelsMessage(const std::vector<UnreadableLabel>& labels) {
    if (labels.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> named;
    for (const UnreadableLabel& label : labels) {
        std::string line = NameInWords(label.Name) + HouseholdInWords(label) + " : ";
        bool first = true;
        for (std::size_t l = 0; l < label.Lines.size(); ++l) {
            if (label.Lines[l].Drawn) {
                line += (first ? "" : ", ") + LineInWords(l, label.Lines[l]);
                // The count of names that do not fit belongs to the first line, and is said only
                // when that line is itself among the unreadable ones.
                if (l == 0 && label.NamesOver > 0) {
                    line += " (" + std::to_string(label.NamesOver) + " des " +
                            std::to_string(label.Names) + " noms n'y tiennent pas)";
                }
                first = false;
            }
        }
        named.push_back(std::move(line));
    }
    // The total covers all the labels, even where NamedLabelsList names only some of them.
    return std::to_string(labels.size()) +
           (labels.size() > 1 ? " étiquettes ont un texte trop long :"
                              : " étiquette a un texte trop long :") +
           NamedLabelsList(named);
}

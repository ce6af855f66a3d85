// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/EntrySearch.h"

#include <algorithm>
#include <array>
#include <map>

#include "extraction/AddressLines.h"

namespace {

// Compares list entries by a folded form instead of by their bytes, both to filter a list by typed
// words and to find entries that read the same. SearchForm folds each byte through a table built
// on first use; EntrySearch folds its entries once and then only the query at each search.
// NamesakeNotes groups entries by that same form and gives each member of a group just enough
// details to differ, and PersonListNotes feeds it the persons of an extraction.
constexpr char kBlank = ' ';

// What each byte becomes in the search form: itself, a capital or two, a
// blank, or nothing.
const std::array<Text, 256>& FoldingTable() {
    static const std::array<Text, 256> table = [] {
        std::array<Text, 256> t;
        // Every byte starts as itself, so digits and the marks not named below stay; the later
        // steps overwrite their own bytes.
        for (int byte = 0; byte < 256; ++byte) {
            t[byte] = Text(1, static_cast<char>(byte));
        }
        for (int byte = 0; byte <= 0x20; ++byte) {
            t[byte] = Text(1, kBlank);
        }
        t[0xA0] = Text(1, kBlank);
        for (int byte = 'a'; byte <= 'z'; ++byte) {
            t[byte] = Text(1, static_cast<char>(byte - 'a' + 'A'));
        }
        const auto set = [&](std::initializer_list<int> bytes, const char* folded) {
            for (int byte : bytes) {
                t[byte] = folded;
            }
        };
        set({'-', '\'', '.', 0x91, 0x92, 0x96, 0x97, 0xAD}, "");
        set({0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xAA}, "A");
        set({0xC6, 0xE6}, "AE");
        set({0xC7, 0xE7}, "C");
        set({0xC8, 0xC9, 0xCA, 0xCB, 0xE8, 0xE9, 0xEA, 0xEB}, "E");
        set({0xCC, 0xCD, 0xCE, 0xCF, 0xEC, 0xED, 0xEE, 0xEF}, "I");
        set({0xD0, 0xF0}, "D");
        set({0xD1, 0xF1}, "N");
        set({0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8, 0xBA}, "O");
        set({0xD9, 0xDA, 0xDB, 0xDC, 0xF9, 0xFA, 0xFB, 0xFC}, "U");
        set({0xDD, 0xFD, 0xFF, 0x9F}, "Y");
        set({0xDE, 0xFE}, "TH");
        set({0xDF}, "SS");
        set({0x8A, 0x9A}, "S");
        set({0x8E, 0x9E}, "Z");
        set({0x8C, 0x9C}, "OE");
        return t;
    }();
    return table;
}

// Expects a search form: with single blanks and none at the ends, no word comes out empty. At the
// last word find gives npos, which min brings back to the size.
std::vector<Text> Words(std::string_view form) {
    std::vector<Text> words;
    for (std::size_t start = 0; start < form.size();) {
        const std::size_t end = std::min(form.find(kBlank, start), form.size());
        words.emplace_back(form.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

} // namespace

Text SearchForm(std::string_view text) {
    const std::array<Text, 256>& table = FoldingTable();
    Text form;
    form.reserve(text.size());
    for (const char c : text) {
        // The cast keeps bytes from 80 up from becoming negative indexes where char is signed.
        const Text& folded = table[static_cast<unsigned char>(c)];
        if (folded.size() == 1 && folded[0] == kBlank) {
            // Tests what was written, not the byte before: in "A - B" the hyphen leaves nothing,
            // so the second blank is dropped and the form is "A B".
            if (!form.empty() && form.back() != kBlank) {
                form += kBlank;
            }
        } else {
            form += folded;
        }
    }
    // Runs were already made one blank, so there is at most one to take off.
    if (!form.empty() && form.back() == kBlank) {
        form.pop_back();
    }
    return form;
}

EntrySearch::EntrySearch(const std::vector<Text>& entries) {
    forms_.reserve(entries.size());
    for (const Text& entry : entries) {
        forms_.push_back(SearchForm(entry));
    }
}

// Words may stand in any order and inside longer ones: "paul jea" finds "Jean-Paul", whose form is
// "JEANPAUL". A query of blanks or hyphens alone has no words and leaves every entry matching.
std::vector<bool> EntrySearch::Matches(std::string_view query) const {
    const std::vector<Text> words = Words(SearchForm(query));
    std::vector<bool> matches(forms_.size(), true);
    for (std::size_t i = 0; i < forms_.size(); ++i) {
        for (const Text& word : words) {
            if (forms_[i].find(word) == Text::npos) {
                matches[i] = false;
                break;
            }
        }
    }
    return matches;
}

namespace {

// The note of entry from its first `depth` details.
Text NoteOf(const std::vector<Text>& details, std::size_t depth) {
    Text note;
    for (std::size_t k = 0; k < depth && k < details.size(); ++k) {
        if (details[k].empty()) {
            continue;
        }
        note += note.empty() ? details[k] : ", " + details[k];
    }
    return note;
}

} // namespace

std::vector<Text> NamesakeNotes(const std::vector<Text>& entries,
                                const std::vector<std::vector<Text>>& details) {
    // Holds indexes, so that each note goes back to its entry's own place.
    std::map<Text, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        groups[SearchForm(entries[i])].push_back(i);
    }
    std::vector<Text> notes(entries.size());
    static const std::vector<Text> none;
    // Returns a reference in both cases, hence the static empty list for an entry without details.
    const auto detailsOf = [&](std::size_t i) -> const std::vector<Text>& {
        return i < details.size() ? details[i] : none;
    };
    for (const auto& [form, members] : groups) {
        if (members.size() < 2) {
            continue;
        }
        std::size_t deepest = 0;
        for (std::size_t i : members) {
            deepest = std::max(deepest, detailsOf(i).size());
        }
        // The fewest details that give every member of the group its own note.
        std::size_t depth = 1;
        // The last depth is not tested, as there is nothing further to add. If two namesakes have
        // "6A", "Rue X" and "6A", "Rue Y", depth 1 gives "6A" twice, so depth 2 is used.
        for (; depth < deepest; ++depth) {
            std::map<Text, int> seen;
            bool apart = true;
            for (std::size_t i : members) {
                // Notes are compared in search form too, so "Lyon" and "LYON" do not tell two
                // entries apart. An empty note counts as a note: one member may have it, two may
                // not.
                apart = apart && ++seen[SearchForm(NoteOf(detailsOf(i), depth))] == 1;
            }
            if (apart) {
                break;
            }
        }
        for (std::size_t i : members) {
            notes[i] = NoteOf(detailsOf(i), depth);
        }
    }
    return notes;
}

std::vector<Text> PersonListNotes(const Extraction& extraction) {
    const ColumnMapRecord& columns = extraction.ColumnMap;
    std::vector<Text> entries;
    std::vector<std::vector<Text>> details;
    for (int32_t row = 0; row < extraction.PersonCount(); ++row) {
        const Record& person = extraction.PersonTable[static_cast<std::size_t>(row)];
        entries.push_back(PersonName(extraction, row));
        Text third = FieldAt(person, columns.Line3Column);
        // Without this test the blank would be added for kinds that have no suffix column; the
        // trim below clears it when either cell is empty.
        if (columns.Line3SuffixColumn != -1) {
            third += " " + FieldAt(person, columns.Line3SuffixColumn);
        }
        details.push_back(
            {TrimControlsAndBlanks(third), CellInOneLine(FieldAt(person, columns.Line2Column))});
    }
    return NamesakeNotes(entries, details);
}

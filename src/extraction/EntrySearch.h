// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The search of the selection window's lists: the form in which an entry is
// compared with what the user typed (letter case, accents and the marks
// inside names left out), which entries match, and what tells apart entries
// that read the same. Showing and hiding the entries is left to the window.

#include <cstdint>
#include <string_view>
#include <vector>

#include "extraction/Extraction.h"
#include "platform/core/Text.h"

// A Windows-1252 text as the search reads it: every letter as its capital
// without accent (é as E, œ as OE, ß as SS), hyphens, apostrophes and full
// stops left out, and each run of blanks or control bytes (no-break space
// included) as one blank, none at either end.
Text SearchForm(std::string_view text);

// The entries of one list, read once into their search form.
class EntrySearch {
public:
    EntrySearch() = default;
    explicit EntrySearch(const std::vector<Text>& entries);

    // For each entry, whether every word of query (in its search form, words
    // between blanks) is found in it; an empty query matches every entry.
    std::vector<bool> Matches(std::string_view query) const;

    int32_t Count() const { return static_cast<int32_t>(forms_.size()); }

private:
    std::vector<Text> forms_;
};

// What to show beside each entry so that entries reading the same (of equal
// search form) can be told apart: nothing for an entry that reads like no
// other; else its details[entry] from the first on, as many as it takes
// for the entries of its group to differ (all of them when they never do),
// the empty ones left out and the others joined by ", ". details holds, for
// each entry, the texts that may tell it apart, most telling first (the town
// of a guardian, the class of a pupil, then the street or the level).
std::vector<Text> NamesakeNotes(const std::vector<Text>& entries,
                                const std::vector<std::vector<Text>>& details);

// The notes of the person list of extraction, one per person: NamesakeNotes
// of the list's entries, the details of each person being the third line of
// its label (a pupil's class; a guardian's postcode and town), then the
// second.
std::vector<Text> PersonListNotes(const Extraction& extraction);

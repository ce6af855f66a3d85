// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/SelectionCount.h"

#include <algorithm>

namespace {

// Zero takes the singular like one, as French does: 0 gives "0 personne", 2 gives "2 personnes".
std::string Plural(int32_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n > 1 ? many : one);
}

} // namespace

std::vector<int32_t> ClassSizes(const std::vector<Text>& classNames,
                                const std::vector<Text>& rowClasses) {
    std::vector<int32_t> sizes(classNames.size(), 0);
    for (const Text& rowClass : rowClasses) {
        for (std::size_t k = 0; k < classNames.size(); ++k) {
            if (classNames[k] == rowClass) {
                ++sizes[k];
                // Each person counts once, at the first entry that matches. With names A, B and
                // cells B, B, C the sizes are 0 and 2: C matches no name and is left out.
                break;
            }
        }
    }
    return sizes;
}

// Walks the whole table once per class. A guardian with children in two classes counts in both, so
// the sizes may add up to more than PersonCount.
std::vector<int32_t> ClassSizes(const Extraction& extraction) {
    std::vector<int32_t> sizes;
    sizes.reserve(extraction.ClassList.size());
    for (const Text& className : extraction.ClassList) {
        int32_t size = 0;
        for (int32_t row = 0; row < extraction.PersonCount(); ++row) {
            size += RowIsInClass(extraction, row, className) ? 1 : 0;
        }
        sizes.push_back(size);
    }
    return sizes;
}

// Both lists are tallied whatever the mode, since the list not shown supplies OtherTicks; only at
// the end does the mode decide which tally goes into which field.
SelectionCount CountSelection(const Extraction& extraction, const Selection& selection,
                              const std::vector<bool>& personShown,
                              const std::vector<bool>& classShown) {
    const auto shown = [](const std::vector<bool>& flags, std::size_t i) {
        return i >= flags.size() || flags[i];
    };
    SelectionCount count;
    count.ClassesMode = selection.ClassesMode;
    int32_t tickedPersons = 0;
    int32_t hiddenPersons = 0;
    for (std::size_t i = 0; i < selection.PersonTicks.size(); ++i) {
        if (selection.PersonTicks[i]) {
            ++tickedPersons;
            hiddenPersons += shown(personShown, i) ? 0 : 1;
        }
    }
    int32_t tickedClasses = 0;
    for (const Selection::ClassEntry& entry : selection.Classes) {
        tickedClasses += entry.Ticked ? 1 : 0;
    }
    // A person of the classes mode is selected by each ticked class it is in
    // (a guardian may be in the classes of several children), and hidden
    // when the search hides all of those.
    int32_t classPersons = 0;
    int32_t hiddenClassPersons = 0;
    const int32_t rows = std::min(selection.RowCount, extraction.PersonCount());
    // Without a ticked class no row can be selected, so the table is not walked at all.
    for (int32_t row = 0; row < rows && tickedClasses > 0; ++row) {
        bool selected = false;
        bool seen = false;
        for (std::size_t k = 0; k < selection.Classes.size(); ++k) {
            const Selection::ClassEntry& entry = selection.Classes[k];
            // The search for classes goes on after a first match, because a later ticked class may
            // be one that the search shows. A guardian in ticked classes A (hidden) and B (shown)
            // becomes selected at A and seen at B: one person, none hidden.
            if (entry.Ticked && RowIsInClass(extraction, row, entry.Name)) {
                selected = true;
                seen = seen || shown(classShown, k);
            }
        }
        classPersons += selected ? 1 : 0;
        hiddenClassPersons += selected && !seen ? 1 : 0;
    }
    if (count.ClassesMode) {
        count.Persons = classPersons;
        count.PersonsHidden = hiddenClassPersons;
        count.TickedClasses = tickedClasses;
        count.OtherTicks = tickedPersons;
    } else {
        // TickedClasses stays 0 in this mode; the class ticks are reported as OtherTicks instead.
        count.Persons = tickedPersons;
        count.PersonsHidden = hiddenPersons;
        count.OtherTicks = tickedClasses;
    }
    return count;
}

// In classes mode, 25 persons in 2 ticked classes, none hidden, with 1 person ticked in the other
// list, give "25 personnes dans 2 classes cochées — vue imprimée : CLASSES", then a second line in
// the singular about that person.
std::string SelectionCountText(const SelectionCount& count) {
    std::string text;
    if (!count.ClassesMode) {
        text = count.Persons == 0 ? "Aucune personne cochée"
                                  : Plural(count.Persons, "personne cochée", "personnes cochées");
    } else if (count.TickedClasses == 0) {
        text = "Aucune classe cochée";
    } else {
        // Ticked classes may hold nobody, which is told apart from no class being ticked: "Aucune
        // personne dans 1 classe cochée".
        text = (count.Persons == 0 ? std::string("Aucune personne")
                                   : Plural(count.Persons, "personne", "personnes")) +
               " dans " + Plural(count.TickedClasses, "classe cochée", "classes cochées");
    }
    if (count.PersonsHidden > 0) {
        text += ", dont " + std::to_string(count.PersonsHidden) + " hors de la recherche";
    }
    text += count.ClassesMode ? " — vue imprimée : CLASSES" : " — vue imprimée : NOMS";
    if (count.OtherTicks > 0) {
        const bool many = count.OtherTicks > 1;
        if (count.ClassesMode) {
            text += many ? "\nLes " + std::to_string(count.OtherTicks) +
                               " personnes cochées dans la vue NOMS ne seront pas imprimées."
                         : std::string("\nLa personne cochée dans la vue NOMS ne sera pas "
                                       "imprimée.");
        } else {
            text += many ? "\nLes " + std::to_string(count.OtherTicks) +
                               " classes cochées dans la vue CLASSES ne seront pas imprimées."
                         : std::string("\nLa classe cochée dans la vue CLASSES ne sera pas "
                                       "imprimée.");
        }
    }
    return text;
}

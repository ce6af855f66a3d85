#pragma once

// What the selection window says of its ticks: how many persons the list
// shown selects, how many of them the search hides, that this list is the
// one that prints, and what the other list's ticks come to. The selection
// model counts its ticks so (SelectionModel.h); the rule that only the list
// shown prints is the selection's (Selection.h).

#include <cstdint>
#include <string>
#include <vector>

#include "extraction/Extraction.h"
#include "extraction/Selection.h"
#include "platform/core/Text.h"

// The number of persons in each class of classNames: the entries of
// rowClasses (one class cell a person) equal to it byte for byte.
std::vector<int32_t> ClassSizes(const std::vector<Text>& classNames,
                                const std::vector<Text>& rowClasses);

// The number of persons in each class of extraction's class list, as the
// class selection counts them in (RowIsInClass): pupils of the class, or
// guardians of a child in it.
std::vector<int32_t> ClassSizes(const Extraction& extraction);

struct SelectionCount {
    bool ClassesMode = false;
    int32_t Persons = 0;       // the persons the list shown selects
    int32_t PersonsHidden = 0; // of those, the ones the search hides
    int32_t TickedClasses = 0; // classes mode: the classes ticked
    // The ticks of the list not shown, which do not print: persons in the
    // classes mode, classes in the persons mode.
    int32_t OtherTicks = 0;
};

// "12 personnes cochées, dont 3 hors de la recherche — vue imprimée : NOMS",
// and on a second line what the other list's ticks do; UTF-8.
std::string SelectionCountText(const SelectionCount& count);

// What selection comes to in extraction, personShown and classShown saying
// which entries of each list the search shows (missing ones are shown).
SelectionCount CountSelection(const Extraction& extraction, const Selection& selection,
                              const std::vector<bool>& personShown,
                              const std::vector<bool>& classShown);

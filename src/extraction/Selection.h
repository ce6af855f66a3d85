#pragma once

// The ticks of a selection as a value, and the PersonTable rows they select.
// The selection model (SelectionModel.h) holds the ticks and gives them in
// this form to the print job and the label preview, which only read them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "extraction/Extraction.h"
#include "platform/core/Text.h"

// The selection as the print reads it: one tick per PersonTable
// row (persons mode) or per class entry (classes mode).
struct Selection {
    bool ClassesMode = false;
    int32_t RowCount = 0; // entries of the person list, rows 0 to RowCount - 1 of PersonTable
    std::vector<bool> PersonTicks; // one per entry of the person list; missing ones are not ticked
    struct ClassEntry {
        Text Name;
        bool Ticked = false;
    };
    std::vector<ClassEntry> Classes;
};

// Whether the PersonTable row's cell at Line3Column equals className byte for
// byte (case, accents and blanks count); for guardians chosen through their
// children's classes, whether one of those is className.
bool RowIsInClass(const Extraction& extraction, int32_t row, const Text& className);

// The selected rows among rows 0 to RowCount - 1, in table order: the ticked
// persons, or the rows in a ticked class.
std::vector<int32_t> SelectedRows(const Extraction& extraction, const Selection& selection);

// The message to show instead of printing, when nothing is ticked in the list
// that is shown; no message when there is something to print.
std::optional<std::string> NothingTickedMessage(const Selection& selection);

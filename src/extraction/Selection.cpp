/*
 * Turns the ticks of a Selection into PersonTable row numbers, and words the refusal when nothing
 * is ticked. SelectedRows walks the rows in table order and puts each to IsSelected, which reads
 * the person ticks or, in classes mode, looks through RowIsInClass for a ticked class that holds
 * the row. ClassesMode alone decides which ticks are read; the other list's are ignored.
 */
#include "extraction/Selection.h"

#include <algorithm>

bool RowIsInClass(const Extraction& extraction, int32_t row, const Text& className) {
    if (extraction.HasChildClasses()) {
        const std::vector<Text>& classes = extraction.ChildClasses[static_cast<std::size_t>(row)];
        return std::find(classes.begin(), classes.end(), className) != classes.end();
    }
    return FieldAt(extraction.PersonTable[static_cast<std::size_t>(row)],
                   extraction.ColumnMap.Line3Column) == className;
}

namespace {

bool IsSelected(const Extraction& extraction, const Selection& selection, int32_t row) {
    if (!selection.ClassesMode) {
        const auto entry = static_cast<std::size_t>(row);
        return entry < selection.PersonTicks.size() && selection.PersonTicks[entry];
    }
    // The first ticked class holding the row settles it, so a guardian with children in two ticked
    // classes still gives one row.
    for (const Selection::ClassEntry& entry : selection.Classes) {
        if (entry.Ticked && RowIsInClass(extraction, row, entry.Name)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<int32_t> SelectedRows(const Extraction& extraction, const Selection& selection) {
    std::vector<int32_t> rows;
    // The smaller count is the bound, because row then indexes the extraction's tables without a
    // check.
    const int32_t count = std::min(selection.RowCount, extraction.PersonCount());
    for (int32_t row = 0; row < count; ++row) {
        if (IsSelected(extraction, selection, row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::optional<std::string> NothingTickedMessage(const Selection& selection) {
    if (selection.ClassesMode) {
        for (const Selection::ClassEntry& entry : selection.Classes) {
            if (entry.Ticked) {
                return std::nullopt;
            }
        }
        return std::string("Il n'y a rien à imprimer\nSélectionnez au moins une classe!");
    }
    for (bool ticked : selection.PersonTicks) {
        if (ticked) {
            return std::nullopt;
        }
    }
    return std::string(
        "Il n'y a rien à imprimer\nSélectionnez au moins un élève ou un responsable!");
}

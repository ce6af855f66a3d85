#include "extraction/Selection.h"

#include "extraction/ExtractionTables.h"

bool RowIsInClass(int32_t row, const Text& className) {
    return FieldAt(PersonTable[static_cast<std::size_t>(row)], ColumnMap.Line3Column) == className;
}

namespace {

bool IsSelected(const Selection& selection, int32_t row) {
    if (!selection.ClassesMode) {
        const auto entry = static_cast<std::size_t>(row);
        return entry < selection.PersonTicks.size() && selection.PersonTicks[entry];
    }
    for (const Selection::ClassEntry& entry : selection.Classes) {
        if (entry.Ticked && RowIsInClass(row, entry.Name)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<int32_t> SelectedRows(const Selection& selection) {
    std::vector<int32_t> rows;
    for (int32_t row = 0; row < selection.RowCount && row < kMaxRecords; ++row) {
        if (IsSelected(selection, row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

#include "extraction/ExtractionTables.h"

std::array<Record, kMaxRecords> RawTable;
std::array<Record, kMaxRecords> PersonTable;
int32_t PersonCount = 0;
ColumnMapRecord ColumnMap;
int32_t ExtractionKind = kNoKind;
std::array<Text, kMaxClasses> ClassList;
int32_t ClassCount = 0;

void Record::Reset(std::size_t width) {
    // The fields keep their buffers from one load to the next.
    fields_.resize(width);
    for (Text& field : fields_) {
        field.clear();
    }
}

const Text& FieldAt(const Record& record, int32_t column) {
    static const Text empty;
    if (column < 0 || static_cast<std::size_t>(column) >= record.size()) {
        return empty;
    }
    return record[static_cast<std::size_t>(column)];
}

Text PersonName(const Record& row) {
    const Text& name = FieldAt(row, ColumnMap.NameColumn);
    const Text& firstName = FieldAt(row, ColumnMap.FirstNameColumn);
    Text result;
    result.reserve(name.size() + 1 + firstName.size());
    result.append(name);
    result.push_back(' ');
    result.append(firstName);
    return result;
}

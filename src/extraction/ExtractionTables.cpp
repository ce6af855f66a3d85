#include "ExtractionTables.h"

std::array<Record, kMaxRecords> RawTable;
std::array<Record, kMaxRecords> PersonTable;
int32_t PersonCount = 0;
ColumnMapRecord ColumnMap;
int32_t ExtractionKind = kNoKind;
std::array<Text, kMaxClasses> ClassList;
int32_t ClassCount = 0;
std::function<void(int32_t)> KindRecognised;

const Text& FieldAt(const Record& record, int32_t column) {
    static const Text empty;
    if (column < 0 || column >= kFieldsPerRecord) {
        return empty;
    }
    return record[static_cast<std::size_t>(column)];
}

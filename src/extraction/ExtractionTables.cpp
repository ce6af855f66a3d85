// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/ExtractionTables.h"

#include <algorithm>

// Reads a record's cells through the column map, a missing column standing for an empty field, and
// builds from them the name a person goes by.
void Record::Reset(std::size_t width) {
    // The fields keep their buffers from one load to the next.
    fields_.resize(width);
    for (Text& field : fields_) {
        field.clear();
    }
}

const Text& FieldAt(const Record& record, int32_t column) {
    // Static because it is returned by reference and must outlive the call.
    static const Text empty;
    if (column < 0 || static_cast<std::size_t>(column) >= record.size()) {
        return empty;
    }
    return record[static_cast<std::size_t>(column)];
}

const Text& PrintedSurname(const ColumnMapRecord& columns, const Record& record) {
    // Also empty when the column is missing; all_of holds on an empty text, so the name is then
    // taken. The reference returned points into record and lasts no longer than its fields.
    const Text& usage = FieldAt(record, columns.UsageNameColumn);
    const bool blank = std::all_of(usage.begin(), usage.end(),
                                   [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
    return blank ? FieldAt(record, columns.NameColumn) : usage;
}

Text PersonName(const ColumnMapRecord& columns, const Record& record) {
    const Text& name = PrintedSurname(columns, record);
    const Text& firstName = FieldAt(record, columns.FirstNameColumn);
    Text result;
    result.reserve(name.size() + 1 + firstName.size());
    result.append(name);
    result.push_back(' ');
    result.append(firstName);
    return result;
}

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/ExtractionTables.h"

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

Text PersonName(const ColumnMapRecord& columns, const Record& record) {
    const Text& name = FieldAt(record, columns.NameColumn);
    const Text& firstName = FieldAt(record, columns.FirstNameColumn);
    Text result;
    result.reserve(name.size() + 1 + firstName.size());
    result.append(name);
    result.push_back(' ');
    result.append(firstName);
    return result;
}

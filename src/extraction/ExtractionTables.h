// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pieces an extraction is made of: its records, the columns its header
// maps, its kind and its bounds. The extraction itself is Extraction.h.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Text.h"

constexpr int kMaxRecords = 600;
// A record holds 33 fields, or as many as its header has columns, up to
// kMaxFieldsPerRecord: every title of a wide header is read, and a header
// within 33 columns reads as it always has.
constexpr int kFieldsPerRecord = 33;
constexpr int kMaxFieldsPerRecord = 500;
constexpr int kMaxClasses = 31;
// The most characters a field of a label column keeps: many times what a
// label line can show, and little enough that a job of such labels takes the
// time and memory of an ordinary one.
constexpr int kMaxLabelFieldLength = 250;
// The most lines a quoted field may span, the line that opens it included.
constexpr int kMaxQuotedFieldLines = 5;

constexpr int32_t kNoKind = 0;
constexpr int32_t kGuardians = 1;
constexpr int32_t kPupils = 2;
constexpr int32_t kTeachers = 3;

// Whether the persons of kind are written to at their own address (guardians,
// teachers): their labels are address labels.
constexpr bool IsAddressKind(int32_t kind) {
    return kind == kGuardians || kind == kTeachers;
}

// The fields of one data line, field 0 first; a new record holds
// kFieldsPerRecord empty fields.
class Record {
public:
    Record() : fields_(kFieldsPerRecord) {}
    explicit Record(std::size_t width) : fields_(width) {}

    std::size_t size() const { return fields_.size(); }
    Text& operator[](std::size_t field) { return fields_[field]; }
    const Text& operator[](std::size_t field) const { return fields_[field]; }
    // Empties the record and gives it width empty fields.
    void Reset(std::size_t width);
    bool operator==(const Record&) const = default;

private:
    std::vector<Text> fields_;
};

struct ColumnMapRecord {
    int32_t NameColumn = 0;
    int32_t FirstNameColumn = 0;
    int32_t Line2Column = 0;
    int32_t Line3Column = 0;
    int32_t Line3SuffixColumn = 0;
    // The usage name's column (-1: none): where a person's cell is not
    // empty, it is the name the person is known, listed and sorted by.
    int32_t UsageNameColumn = -1;
};

// Told by the header scan of a load when a kind (kGuardians, kPupils or
// kTeachers) is
// recognised, before any data line is read. Empty: nobody listens.
using KindListener = std::function<void(int32_t kind)>;

// The field at column of a record. A column that the header lacks (-1) or one
// beyond the record reads as a field that is always empty.
const Text& FieldAt(const Record& record, int32_t column);

// The name a record is known by: its usage name where the columns have one
// and its cell holds more than blanks, else its name.
const Text& PrintedSurname(const ColumnMapRecord& columns, const Record& record);

// "Name, blank, first name" of a record under columns, the name as
// PrintedSurname gives it: its list entry, its sort key and the first line
// of its label.
Text PersonName(const ColumnMapRecord& columns, const Record& record);

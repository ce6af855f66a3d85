#include "LoadExtraction.h"

#include <algorithm>
#include <vector>

#include "ExtractionTables.h"
#include "HeaderScan.h"
#include "TextFileReader.h"

namespace {

// Classes of the load in progress; they reach ClassList only once the file
// has been read and closed, so that a failed load leaves ClassList whole.
std::array<Text, kMaxClasses> GatheredClasses;

// Splits a trimmed data line into record: every ";" ends a field, whose
// double quotes are removed; the text after the last ";" stays as it is.
void SplitRecord(const Text& line, Record& record) {
    for (Text& field : record) {
        field.clear();
    }
    std::size_t start = 0;
    std::size_t field = 0;
    for (;;) {
        const std::size_t semicolon = line.find(';', start);
        if (semicolon == Text::npos) {
            break;
        }
        if (field < record.size()) {
            record[field] = WithoutQuotes(std::string_view(line).substr(start, semicolon - start));
        }
        ++field;
        start = semicolon + 1;
    }
    if (start < line.size() && field < record.size()) {
        record[field] = line.substr(start);
    }
}

bool EndsRecords(const Text& trimmedLine) {
    return trimmedLine.find_first_not_of(';') == Text::npos;
}

class ClassGatherer {
public:
    ClassGatherer() : count_(ClassCount) {
        std::copy_n(ClassList.begin(), count_, GatheredClasses.begin());
    }

    void Add(const Text& className, LoadReport& report) {
        const auto end = GatheredClasses.begin() + count_;
        if (std::find(GatheredClasses.begin(), end, className) != end) {
            return;
        }
        if (count_ < kMaxClasses) {
            GatheredClasses[static_cast<std::size_t>(count_++)] = className;
        } else if (std::find(surplus_.begin(), surplus_.end(), className) == surplus_.end()) {
            surplus_.push_back(className);
            report.classesNotListed = static_cast<int32_t>(surplus_.size());
        }
    }

    void Commit() const {
        std::copy_n(GatheredClasses.begin(), count_, ClassList.begin());
        ClassCount = count_;
    }

private:
    int32_t count_;
    std::vector<Text> surplus_;
};

// Reads the data lines into RawTable; returns the number of records.
int32_t ReadRecords(LineSource& source, ClassGatherer& classes, LoadReport& report) {
    int32_t records = 0;
    while (!source.AtEnd()) {
        const Text line = TrimControlsAndBlanks(source.ReadLine());
        if (EndsRecords(line)) {
            break;
        }
        if (records == kMaxRecords) {
            ++report.linesNotRead;
            continue;
        }
        Record& record = RawTable[static_cast<std::size_t>(records)];
        SplitRecord(line, record);
        if (ExtractionKind == kPupils) {
            classes.Add(FieldAt(record, ColumnMap.Line3Column), report);
        }
        ++records;
    }
    return records;
}

bool IsDuplicate(const Record& record) {
    const Text& name = FieldAt(record, ColumnMap.NameColumn);
    const Text& firstName = FieldAt(record, ColumnMap.FirstNameColumn);
    for (int32_t q = 0; q < PersonCount; ++q) {
        const Record& row = PersonTable[static_cast<std::size_t>(q)];
        if (FieldAt(row, ColumnMap.NameColumn) == name &&
            FieldAt(row, ColumnMap.FirstNameColumn) == firstName) {
            return true;
        }
    }
    return false;
}

void BuildPersonTable(int32_t records) {
    PersonCount = 0;
    for (int32_t r = 0; r < records; ++r) {
        const Record& record = RawTable[static_cast<std::size_t>(r)];
        if (IsDuplicate(record)) {
            continue;
        }
        Record& row = PersonTable[static_cast<std::size_t>(PersonCount++)];
        std::copy_n(record.begin(), kPersonFields, row.begin());
        std::fill(row.begin() + kPersonFields, row.end(), Text());
    }
}

void BuildSortKey(const Record& row, Text& key) {
    key.assign(FieldAt(row, ColumnMap.NameColumn));
    key.push_back(' ');
    key.append(FieldAt(row, ColumnMap.FirstNameColumn));
}

// The exchange sort: the order of rows with equal keys is the one that this
// exact procedure gives, which a library sort would not reproduce.
void SortPersonTable() {
    Text keyA;
    Text keyB;
    for (int32_t i = 0; i + 1 < PersonCount; ++i) {
        for (int32_t k = i + 1; k < PersonCount; ++k) {
            Record& a = PersonTable[static_cast<std::size_t>(i)];
            Record& b = PersonTable[static_cast<std::size_t>(k)];
            BuildSortKey(a, keyA);
            BuildSortKey(b, keyB);
            if (CompareBytes(keyA, keyB) > 0) {
                std::swap_ranges(a.begin(), a.begin() + kPersonFields, b.begin());
            }
        }
    }
}

} // namespace

LoadReport LoadExtraction(LineSource& source) {
    Text header = source.ReadLine();
    if (header.empty() || header.back() != ';') {
        header.push_back(';');
    }

    const ColumnMapRecord previousColumns = ColumnMap;
    const int32_t callerKind = ExtractionKind;
    const int32_t callerClassCount = ClassCount;
    LoadReport report;
    try {
        ColumnMap = ColumnMapRecord{-1, -1, -1, -1, -1};
        ExtractionKind = kNoKind;
        ScanHeader(header);

        ClassGatherer classes;
        const int32_t records = ReadRecords(source, classes, report);
        source.Close();

        classes.Commit();
        BuildPersonTable(records);
        SortPersonTable();
    } catch (...) {
        ColumnMap = previousColumns;
        ExtractionKind = callerKind;
        ClassCount = callerClassCount;
        throw;
    }
    return report;
}

LoadReport LoadExtraction(const std::string& path) {
    TextFileReader file(path);
    return LoadExtraction(file);
}

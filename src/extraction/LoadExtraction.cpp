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

// A field as the person row made from the record holds it: only fields 0 to
// 20 are carried, so a column beyond them reads as empty.
const Text& CarriedField(const Record& record, int32_t column) {
    static const Text empty;
    return column < kPersonFields ? FieldAt(record, column) : empty;
}

// The persons are worked out on record numbers and copied into PersonTable
// once, in their final order: RawTable indices of the persons, and the sort
// key of each record ("name blank first name").
std::array<int32_t, kMaxRecords> Persons;
std::array<Text, kMaxRecords> SortKeys;

// Drops every record whose name and first name equal those of an earlier
// person; returns the number of persons.
int32_t SelectPersons(int32_t records) {
    int32_t count = 0;
    for (int32_t r = 0; r < records; ++r) {
        const Record& record = RawTable[static_cast<std::size_t>(r)];
        const Text& name = FieldAt(record, ColumnMap.NameColumn);
        const Text& firstName = FieldAt(record, ColumnMap.FirstNameColumn);
        bool duplicate = false;
        for (int32_t q = 0; q < count && !duplicate; ++q) {
            const Record& person =
                RawTable[static_cast<std::size_t>(Persons[static_cast<std::size_t>(q)])];
            duplicate = CarriedField(person, ColumnMap.NameColumn) == name &&
                        CarriedField(person, ColumnMap.FirstNameColumn) == firstName;
        }
        if (!duplicate) {
            Persons[static_cast<std::size_t>(count++)] = r;
        }
    }
    return count;
}

// The exchange sort: the order of persons with equal keys is the one that
// this exact procedure gives, which a library sort would not reproduce.
void SortPersons(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const auto r = static_cast<std::size_t>(Persons[static_cast<std::size_t>(i)]);
        Text& key = SortKeys[r];
        key.assign(CarriedField(RawTable[r], ColumnMap.NameColumn));
        key.push_back(' ');
        key.append(CarriedField(RawTable[r], ColumnMap.FirstNameColumn));
    }
    for (int32_t i = 0; i + 1 < count; ++i) {
        for (int32_t k = i + 1; k < count; ++k) {
            int32_t& a = Persons[static_cast<std::size_t>(i)];
            int32_t& b = Persons[static_cast<std::size_t>(k)];
            if (CompareBytes(SortKeys[static_cast<std::size_t>(a)],
                             SortKeys[static_cast<std::size_t>(b)]) > 0) {
                std::swap(a, b);
            }
        }
    }
}

void FillPersonTable(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const Record& record =
            RawTable[static_cast<std::size_t>(Persons[static_cast<std::size_t>(i)])];
        Record& row = PersonTable[static_cast<std::size_t>(i)];
        std::copy_n(record.begin(), kPersonFields, row.begin());
        std::fill(row.begin() + kPersonFields, row.end(), Text());
    }
    PersonCount = count;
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
        const int32_t persons = SelectPersons(records);
        SortPersons(persons);
        FillPersonTable(persons);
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

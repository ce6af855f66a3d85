#include "extraction/LoadExtraction.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "extraction/ExtractionTables.h"
#include "extraction/HeaderScan.h"
#include "platform/core/FrenchCollation.h"
#include "platform/core/TextFileReader.h"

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

// Counts the lines after the one that ended the records that are not of its
// kind: lines that the user may have expected to be read.
int32_t LinesAfterTheEnd(LineSource& source) {
    int32_t lines = 0;
    while (!source.AtEnd()) {
        if (!EndsRecords(TrimControlsAndBlanks(source.ReadLine()))) {
            ++lines;
        }
    }
    return lines;
}

// Reads the data lines into RawTable; returns the number of records.
int32_t ReadRecords(LineSource& source, ClassGatherer& classes, LoadReport& report) {
    int32_t records = 0;
    int32_t lineNumber = 1; // the header
    while (!source.AtEnd()) {
        const Text line = TrimControlsAndBlanks(source.ReadLine());
        ++lineNumber;
        if (EndsRecords(line)) {
            report.endLine = lineNumber;
            report.linesAfterEnd = LinesAfterTheEnd(source);
            break;
        }
        if (records == kMaxRecords) {
            ++report.linesNotRead;
            continue;
        }
        Record& record = RawTable[static_cast<std::size_t>(records)];
        SplitRecord(line, record);
        report.charactersReplaced += source.ReplacedInLastLine();
        if (ExtractionKind == kPupils) {
            classes.Add(FieldAt(record, ColumnMap.Line3Column), report);
        }
        ++records;
    }
    return records;
}

// Drops every record whose name and first name equal those of an earlier
// person and copies the others whole into PersonTable, in file order; returns
// the number of persons.
int32_t SelectPersons(int32_t records) {
    int32_t count = 0;
    for (int32_t r = 0; r < records; ++r) {
        const Record& record = RawTable[static_cast<std::size_t>(r)];
        const Text& name = FieldAt(record, ColumnMap.NameColumn);
        const Text& firstName = FieldAt(record, ColumnMap.FirstNameColumn);
        bool duplicate = false;
        for (int32_t q = 0; q < count && !duplicate; ++q) {
            const Record& person = PersonTable[static_cast<std::size_t>(q)];
            duplicate = FieldAt(person, ColumnMap.NameColumn) == name &&
                        FieldAt(person, ColumnMap.FirstNameColumn) == firstName;
        }
        if (!duplicate) {
            PersonTable[static_cast<std::size_t>(count++)] = record;
        }
    }
    return count;
}

// The sort works on row numbers and moves the rows once, into their final
// order: the key of each row as it stood before the sort (its name, a blank
// and its first name in French order, FrenchCollation.h), and the row that
// each position receives.
std::array<Text, kMaxRecords> SortKeys;
std::array<int32_t, kMaxRecords> Order;
std::array<bool, kMaxRecords> Placed;

// Moves row Order[i] to position i for every i, following each cycle of the
// permutation once.
void ApplyOrder(int32_t count) {
    std::fill_n(Placed.begin(), count, false);
    for (int32_t i = 0; i < count; ++i) {
        if (Placed[static_cast<std::size_t>(i)]) {
            continue;
        }
        Record held = std::move(PersonTable[static_cast<std::size_t>(i)]);
        for (int32_t j = i;;) {
            Placed[static_cast<std::size_t>(j)] = true;
            const int32_t from = Order[static_cast<std::size_t>(j)];
            if (from == i) {
                PersonTable[static_cast<std::size_t>(j)] = std::move(held);
                break;
            }
            PersonTable[static_cast<std::size_t>(j)] =
                std::move(PersonTable[static_cast<std::size_t>(from)]);
            j = from;
        }
    }
}

// The exchange sort: the order of persons with equal keys is the one that
// this exact procedure gives, which a library sort would not reproduce.
void SortPersons(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        SortKeys[static_cast<std::size_t>(i)] =
            FrenchSortKey(PersonName(PersonTable[static_cast<std::size_t>(i)]));
        Order[static_cast<std::size_t>(i)] = i;
    }
    for (int32_t i = 0; i + 1 < count; ++i) {
        for (int32_t k = i + 1; k < count; ++k) {
            int32_t& a = Order[static_cast<std::size_t>(i)];
            int32_t& b = Order[static_cast<std::size_t>(k)];
            if (CompareBytes(SortKeys[static_cast<std::size_t>(a)],
                             SortKeys[static_cast<std::size_t>(b)]) > 0) {
                std::swap(a, b);
            }
        }
    }
    ApplyOrder(count);
}

} // namespace

void BeginOpen() {
    ClassCount = 0;
    ExtractionKind = kNoKind;
}

LoadReport LoadExtraction(LineSource& source, const KindListener& kindRecognised) {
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
        ScanHeader(header, kindRecognised);

        ClassGatherer classes;
        const int32_t records = ReadRecords(source, classes, report);
        source.Close();

        classes.Commit();
        PersonCount = SelectPersons(records);
        SortPersons(PersonCount);
        report.linesRead = records;
        report.personsKept = PersonCount;
        report.duplicatesRemoved = records - PersonCount;
        report.readAsUtf8 = source.Encoding().FromUtf8;
    } catch (...) {
        ColumnMap = previousColumns;
        ExtractionKind = callerKind;
        ClassCount = callerClassCount;
        throw;
    }
    return report;
}

LoadReport LoadExtraction(const std::string& path, const KindListener& kindRecognised) {
    TextFileReader file(path);
    return LoadExtraction(file, kindRecognised);
}

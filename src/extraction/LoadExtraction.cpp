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

// Where the label columns of the load stand in a record.
std::vector<int32_t> LabelColumns() {
    std::vector<int32_t> columns;
    for (const int32_t column :
         {ColumnMap.NameColumn, ColumnMap.FirstNameColumn, ColumnMap.Line2Column,
          ColumnMap.Line3Column, ColumnMap.Line3SuffixColumn}) {
        if (column >= 0) {
            columns.push_back(column);
        }
    }
    return columns;
}

// A field that begins with a double quote, read as a spreadsheet writes it:
// up to its closing quote, a doubled quote standing for one and a ";" inside
// splitting nothing; what follows the closing quote up to the next ";" is
// added without its quotes. Returns where the field ends (its ";" or the
// line's end), or npos when the quote is never closed: then the field reads
// by the plain rule.
std::size_t ReadQuotedField(std::string_view line, std::size_t start, Text& value) {
    value.clear();
    std::size_t i = start + 1;
    for (;;) {
        if (i == line.size()) {
            return Text::npos;
        }
        if (line[i] == '"') {
            if (i + 1 < line.size() && line[i + 1] == '"') {
                value.push_back('"');
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        value.push_back(line[i++]);
    }
    const std::size_t end = std::min(line.find(';', i), line.size());
    value += WithoutQuotes(line.substr(i, end - i));
    return end;
}

// Splits a trimmed data line into record, of width fields: every ";" ends a
// field, whose double quotes are removed, and the text after the last ";"
// stays as it is; a field that begins with a double quote is read as quoted
// (ReadQuotedField), the last one too. Returns how many of the characters at
// replaced (positions in line) fall in the fields at columns.
int32_t SplitRecord(std::string_view line, Record& record, std::size_t width,
                    const std::vector<std::size_t>& replaced, const std::vector<int32_t>& columns) {
    record.Reset(width);
    int32_t replacedInColumns = 0;
    std::size_t field = 0;
    const auto store = [&](Text value, std::size_t start, std::size_t end) {
        if (field < width) {
            record[field] = std::move(value);
        }
        if (std::find(columns.begin(), columns.end(), static_cast<int32_t>(field)) !=
            columns.end()) {
            replacedInColumns += static_cast<int32_t>(
                std::count_if(replaced.begin(), replaced.end(),
                              [&](std::size_t at) { return at >= start && at < end; }));
        }
        ++field;
    };
    std::size_t start = 0;
    Text quoted;
    while (start < line.size()) {
        if (line[start] == '"') {
            const std::size_t end = ReadQuotedField(line, start, quoted);
            if (end != Text::npos) {
                store(std::move(quoted), start, end);
                start = end + 1;
                continue;
            }
        }
        const std::size_t semicolon = line.find(';', start);
        if (semicolon == Text::npos) {
            store(Text(line.substr(start)), start, line.size());
            break;
        }
        store(WithoutQuotes(line.substr(start, semicolon - start)), start, semicolon);
        start = semicolon + 1;
    }
    return replacedInColumns;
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
// kind, past any end of file mark: lines that the user may have expected to
// be read.
int32_t LinesAfterTheEnd(LineSource& source) {
    int32_t lines = 0;
    do {
        while (!source.AtEnd()) {
            if (!EndsRecords(TrimControlsAndBlanks(source.ReadLine()))) {
                ++lines;
            }
        }
    } while (source.SkipEndOfFileMark());
    return lines;
}

// Characters replaced in the label columns of each record of RawTable.
std::array<int32_t, kMaxRecords> ReplacedInRecord;

// Reads the data lines into RawTable, width fields a record; returns the
// number of records.
int32_t ReadRecords(LineSource& source, std::size_t width, ClassGatherer& classes,
                    LoadReport& report) {
    const std::vector<int32_t> columns = LabelColumns();
    int32_t records = 0;
    int32_t lineNumber = 1; // the header
    for (;;) {
        if (source.AtEnd()) {
            if (source.SkipEndOfFileMark()) {
                report.endLine = lineNumber + 1;
                report.endedByMark = true;
                report.linesAfterEnd = LinesAfterTheEnd(source);
            }
            break;
        }
        const Text read = source.ReadLine();
        ++lineNumber;
        const std::size_t lead =
            std::find_if(read.begin(), read.end(),
                         [](char c) { return static_cast<unsigned char>(c) > 0x20; }) -
            read.begin();
        const Text line = TrimControlsAndBlanks(read);
        if (EndsRecords(line)) {
            report.endLine = lineNumber;
            report.linesAfterEnd = LinesAfterTheEnd(source);
            break;
        }
        if (records == kMaxRecords) {
            ++report.linesNotRead;
            continue;
        }
        if (source.LastLineFromCp1252()) {
            ++report.linesFromCp1252;
        }
        std::vector<std::size_t> replaced = source.ReplacedInLastLine();
        for (std::size_t& at : replaced) {
            at -= std::min(at, lead);
        }
        Record& record = RawTable[static_cast<std::size_t>(records)];
        ReplacedInRecord[static_cast<std::size_t>(records)] =
            SplitRecord(line, record, width, replaced, columns);
        if (ExtractionKind == kPupils) {
            classes.Add(FieldAt(record, ColumnMap.Line3Column), report);
        }
        ++records;
    }
    return records;
}

// Drops every record whose name and first name equal those of an earlier
// person and copies the others whole into PersonTable, in file order; returns
// the number of persons, and the characters replaced in their label columns.
int32_t SelectPersons(int32_t records, int32_t& replaced) {
    int32_t count = 0;
    replaced = 0;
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
            replaced += ReplacedInRecord[static_cast<std::size_t>(r)];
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

NotAnExtraction::NotAnExtraction(const std::string& fileName)
    : UserError((fileName.empty() ? std::string("Le fichier") : "« " + fileName + " »") +
                " n'est pas une extraction Base-Elèves : aucune colonne d'élèves ni de "
                "responsables n'a été trouvée.") {}

LoadReport LoadExtraction(LineSource& source, const KindListener& kindRecognised,
                          const std::string& fileName) {
    Text header = source.ReadLine();
    const bool headerFromCp1252 = source.LastLineFromCp1252();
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
        if (ExtractionKind == kNoKind) {
            throw NotAnExtraction(fileName);
        }
        report.headerColumns = static_cast<int32_t>(std::count(header.begin(), header.end(), ';'));
        for (const int32_t column : LabelColumns()) {
            report.columnsBeyondLimit += column >= kMaxFieldsPerRecord ? 1 : 0;
        }
        const auto width = static_cast<std::size_t>(
            std::clamp(report.headerColumns, kFieldsPerRecord, kMaxFieldsPerRecord));

        ClassGatherer classes;
        const int32_t records = ReadRecords(source, width, classes, report);
        source.Close();

        classes.Commit();
        PersonCount = SelectPersons(records, report.charactersReplaced);
        SortPersons(PersonCount);
        report.linesRead = records;
        report.personsKept = PersonCount;
        report.duplicatesRemoved = records - PersonCount;
        report.readAsUtf8 = source.Encoding().FromUtf8;
        report.linesFromCp1252 += headerFromCp1252 ? 1 : 0;
    } catch (...) {
        ColumnMap = previousColumns;
        ExtractionKind = callerKind;
        ClassCount = callerClassCount;
        throw;
    }
    return report;
}

LoadReport LoadExtraction(const std::string& path, const KindListener& kindRecognised) {
    TextFileReader file(path, kMaxExtractionBytes);
    return LoadExtraction(file, kindRecognised, path);
}

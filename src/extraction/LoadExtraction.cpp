#include "extraction/LoadExtraction.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "extraction/ChildClasses.h"
#include "extraction/DuplicateReport.h"
#include "extraction/ExtractionTables.h"
#include "extraction/HeaderScan.h"
#include "platform/core/FrenchCollation.h"
#include "platform/core/TextFileReader.h"

namespace {

// Where the label columns of the load stand in a record.
std::vector<int32_t> LabelColumns(const ColumnMapRecord& map) {
    std::vector<int32_t> columns;
    for (const int32_t column : {map.NameColumn, map.FirstNameColumn, map.Line2Column,
                                 map.Line3Column, map.Line3SuffixColumn}) {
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

// The classes in the order they first appear, the first kMaxClasses listed
// and the others counted.
class ClassGatherer {
public:
    explicit ClassGatherer(std::vector<Text>& classes) : classes_(classes) {}

    void Add(const Text& className, LoadReport& report) {
        if (std::find(classes_.begin(), classes_.end(), className) != classes_.end()) {
            return;
        }
        if (classes_.size() < static_cast<std::size_t>(kMaxClasses)) {
            classes_.push_back(className);
        } else if (std::find(surplus_.begin(), surplus_.end(), className) == surplus_.end()) {
            surplus_.push_back(className);
            report.classesNotListed = static_cast<int32_t>(surplus_.size());
        }
    }

private:
    std::vector<Text>& classes_;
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

// Reads the data lines into the extraction's RawTable, width fields a
// record, and gathers the pupils' classes or the children's. Returns the characters replaced in
// the label columns of each record.
std::vector<int32_t> ReadRecords(LineSource& source, std::size_t width, Extraction& extraction) {
    const std::vector<int32_t> columns = LabelColumns(extraction.ColumnMap);
    LoadReport& report = extraction.Report;
    ClassGatherer classes(extraction.ClassList);
    std::vector<int32_t> replacedInRecord;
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
        Record& record = extraction.RawTable.emplace_back(0);
        replacedInRecord.push_back(SplitRecord(line, record, width, replaced, columns));
        if (extraction.ExtractionKind == kPupils) {
            classes.Add(FieldAt(record, extraction.ColumnMap.Line3Column), report);
        } else if (extraction.HasChildClasses()) {
            std::vector<Text> children;
            AddChildClasses(record, extraction.ChildClassColumns, children);
            for (const Text& className : children) {
                classes.Add(className, report);
            }
        }
        ++records;
    }
    return replacedInRecord;
}

PostalAddress AddressOf(const ColumnMapRecord& map, const Record& record) {
    return {FieldAt(record, map.Line2Column), FieldAt(record, map.Line3Column),
            FieldAt(record, map.Line3SuffixColumn)};
}

// Drops every record whose name and first name equal those of an earlier
// person and copies the others whole into PersonTable, in file order; a
// dropped line is reported, and its children's classes go to the person
// kept. Returns the characters replaced in the label columns of the persons.
int32_t SelectPersons(Extraction& extraction, const std::vector<int32_t>& replacedInRecord) {
    const ColumnMapRecord& map = extraction.ColumnMap;
    std::vector<Record>& persons = extraction.PersonTable;
    const bool guardians = extraction.ExtractionKind == kGuardians;
    int32_t replaced = 0;
    for (std::size_t r = 0; r < extraction.RawTable.size(); ++r) {
        const Record& record = extraction.RawTable[r];
        const Text& name = FieldAt(record, map.NameColumn);
        const Text& firstName = FieldAt(record, map.FirstNameColumn);
        const auto kept = std::find_if(persons.begin(), persons.end(), [&](const Record& person) {
            return FieldAt(person, map.NameColumn) == name &&
                   FieldAt(person, map.FirstNameColumn) == firstName;
        });
        if (kept == persons.end()) {
            persons.push_back(record);
            extraction.ChildClasses.emplace_back();
            AddChildClasses(record, extraction.ChildClassColumns, extraction.ChildClasses.back());
            replaced += replacedInRecord[r];
            continue;
        }
        const auto q = static_cast<std::size_t>(kept - persons.begin());
        AddChildClasses(record, extraction.ChildClassColumns, extraction.ChildClasses[q]);
        extraction.Report.duplicates.push_back(
            guardians ? DescribeDuplicate(PersonName(map, record), AddressOf(map, record),
                                          AddressOf(map, *kept))
                      : DroppedDuplicate{PersonName(map, record), {}, {}});
    }
    return replaced;
}

// Moves row order[i] to position i for every i, following each cycle of the
// permutation once.
template <typename Row> void ApplyOrder(std::vector<Row>& rows, const std::vector<int32_t>& order) {
    std::vector<bool> placed(rows.size(), false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (placed[i]) {
            continue;
        }
        Row held = std::move(rows[i]);
        for (std::size_t j = i;;) {
            placed[j] = true;
            const auto from = static_cast<std::size_t>(order[j]);
            if (from == i) {
                rows[j] = std::move(held);
                break;
            }
            rows[j] = std::move(rows[from]);
            j = from;
        }
    }
}

// The exchange sort: the order of persons with equal keys is the one that
// this exact procedure gives, which a library sort would not reproduce. It
// works on row numbers and moves the rows once, into their final order, by
// the key of each row as it stood before the sort (its name, a blank and its
// first name in French order, FrenchCollation.h).
void SortPersons(Extraction& extraction) {
    const std::size_t count = extraction.PersonTable.size();
    std::vector<Text> keys(count);
    std::vector<int32_t> order(count);
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = FrenchSortKey(PersonName(extraction, static_cast<int32_t>(i)));
        order[i] = static_cast<int32_t>(i);
    }
    for (std::size_t i = 0; i + 1 < count; ++i) {
        for (std::size_t k = i + 1; k < count; ++k) {
            int32_t& a = order[i];
            int32_t& b = order[k];
            if (CompareBytes(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)]) >
                0) {
                std::swap(a, b);
            }
        }
    }
    ApplyOrder(extraction.PersonTable, order);
    ApplyOrder(extraction.ChildClasses, order);
}

} // namespace

NotAnExtraction::NotAnExtraction(const std::string& fileName)
    : UserError((fileName.empty() ? std::string("Le fichier") : "« " + fileName + " »") +
                " n'est pas une extraction Base-Elèves : aucune colonne d'élèves ni de "
                "responsables n'a été trouvée.") {}

Extraction LoadExtraction(LineSource& source, const KindListener& kindRecognised,
                          const std::string& fileName) {
    Text header = source.ReadLine();
    const bool headerFromCp1252 = source.LastLineFromCp1252();
    if (header.empty() || header.back() != ';') {
        header.push_back(';');
    }

    Extraction extraction;
    ScanHeader(header, extraction, kindRecognised);
    if (extraction.ExtractionKind == kNoKind) {
        throw NotAnExtraction(fileName);
    }
    LoadReport& report = extraction.Report;
    report.headerColumns = static_cast<int32_t>(std::count(header.begin(), header.end(), ';'));
    for (const int32_t column : LabelColumns(extraction.ColumnMap)) {
        report.columnsBeyondLimit += column >= kMaxFieldsPerRecord ? 1 : 0;
    }
    const auto width = static_cast<std::size_t>(
        std::clamp(report.headerColumns, kFieldsPerRecord, kMaxFieldsPerRecord));

    const std::vector<int32_t> replacedInRecord = ReadRecords(source, width, extraction);
    source.Close();

    report.charactersReplaced = SelectPersons(extraction, replacedInRecord);
    SortPersons(extraction);
    report.linesRead = static_cast<int32_t>(extraction.RawTable.size());
    report.personsKept = extraction.PersonCount();
    report.duplicatesRemoved = report.linesRead - report.personsKept;
    report.readAsUtf8 = source.Encoding().FromUtf8;
    report.linesFromCp1252 += headerFromCp1252 ? 1 : 0;
    extraction.Path = fileName;
    return extraction;
}

Extraction LoadExtraction(const std::string& path, const KindListener& kindRecognised) {
    TextFileReader file(path, kMaxExtractionBytes);
    return LoadExtraction(file, kindRecognised, path);
}

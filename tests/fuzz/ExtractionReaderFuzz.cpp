// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads arbitrary bytes as extraction files, two in a row, the second with a
// read failure injected, and checks the person tables after each load: at
// most one person per record read, persons in the French order of their sort
// key (ties in byte order), no two persons of the same name and first name,
// each person the first record of its name and first name, distinct classes,
// counts in range, records as wide as the header within their bound. A file
// is refused as no extraction exactly when its header holds no name title. A
// failed or refused load leaves the previous one whole, and neither a failed
// load nor an earlier file changes what the next load gives. The records,
// written back with every field quoted as a spreadsheet writes it, read back
// the same.
//
// Input: FIRST [SEPARATOR SECOND] CONTROL. Without a separator the second
// file is the first one again. The last byte chooses the failure: its two low
// bits the step (none, the n-th line read, the n-th end test, the close), the
// other six bits n - 1. A plain extraction file is thus a seed as it stands,
// its last line end serving as the control byte.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unicode/ucol.h>
#include <utility>
#include <vector>

#include "FailingLineSource.h"
#include "FuzzCheck.h"
#include "extraction/AddressKey.h"
#include "extraction/ExtractionTables.h"
#include "extraction/LoadExtraction.h"
#include "platform/core/Cp1252.h"
#include "platform/core/IoError.h"
#include "platform/core/TextFileReader.h"
#include "platform/core/Utf8Check.h"

namespace {

constexpr std::string_view kSeparator = "\n\x1A\x1A\n";

using Step = FailingLineSource::Step;

// Whether a line, trimmed, leaves a field that begins with a double quote
// unclosed at its end: the field then goes on on the next lines.
bool LeavesQuoteOpen(std::string_view line) {
    bool fieldStart = true;
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inQuotes) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            }
            continue;
        }
        if (fieldStart && c == '"') {
            inQuotes = true;
        }
        fieldStart = c == ';';
    }
    return inQuotes;
}

std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && static_cast<unsigned char>(line.front()) <= 0x20) {
        line.remove_prefix(1);
    }
    while (!line.empty() && static_cast<unsigned char>(line.back()) <= 0x20) {
        line.remove_suffix(1);
    }
    return line;
}

bool EndsRecords(std::string_view trimmed) {
    return trimmed.find_first_not_of(';') == std::string_view::npos;
}

// The records a file holds as the lines end them: up to the first line that,
// trimmed of the bytes 00 to 20, is empty or all ";"; a line that leaves a
// quoted field open taking the next lines up to the one that closes it (no
// more than kMaxQuotedFieldLines in all, none that ends the records); at most
// the table's size.
int32_t RecordsIn(const std::string& bytes) {
    TextBufferReader reader(bytes);
    reader.ReadLine();
    std::vector<std::string> lines;
    while (!reader.AtEnd()) {
        lines.emplace_back(Trimmed(reader.ReadLine()));
    }
    int32_t records = 0;
    for (std::size_t i = 0; i < lines.size() && records < kMaxRecords; ++records) {
        if (EndsRecords(lines[i])) {
            break;
        }
        std::size_t taken = 1;
        if (LeavesQuoteOpen(lines[i])) {
            std::string joined = lines[i];
            for (std::size_t k = 1; k < static_cast<std::size_t>(kMaxQuotedFieldLines) &&
                                    i + k < lines.size() && !EndsRecords(lines[i + k]);
                 ++k) {
                joined += " " + lines[i + k];
                if (!LeavesQuoteOpen(joined)) {
                    taken = k + 1;
                    break;
                }
            }
        }
        i += taken;
    }
    return records;
}

// The lines of the file, the header included, as the reader serves them: a
// record may take several, when a quoted field runs over lines.
int32_t LinesIn(const std::string& bytes) {
    TextBufferReader reader(bytes);
    int32_t lines = 0;
    while (!reader.AtEnd()) {
        reader.ReadLine();
        ++lines;
    }
    return lines;
}

// The header as the reader serves it.
Text HeaderOf(const std::string& bytes) {
    TextBufferReader reader(bytes);
    return reader.ReadLine();
}

// The titles of the header, each without its quotes, trimmed of blanks and
// no-break spaces, upper-cased with its accented E written E and its
// typographic apostrophe plain.
std::vector<std::string> TitlesOf(const Text& header) {
    std::vector<std::string> titles;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = header.find(';', start);
        std::string title;
        for (char c : header.substr(start, end == Text::npos ? Text::npos : end - start)) {
            if (c != '"') {
                title.push_back(c);
            }
        }
        const auto blank = [](char c) {
            return static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) == 0xA0;
        };
        while (!title.empty() && blank(title.back())) {
            title.pop_back();
        }
        title.erase(0, std::find_if_not(title.begin(), title.end(), blank) - title.begin());
        for (char& c : title) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 'a' && byte <= 'z') {
                c = static_cast<char>(byte - 'a' + 'A');
            } else if (byte == 0xC8 || byte == 0xC9 || byte == 0xCA || byte == 0xCB ||
                       byte == 0xE8 || byte == 0xE9 || byte == 0xEA || byte == 0xEB) {
                c = 'E';
            } else if (byte == 0x92) {
                c = '\'';
            }
        }
        titles.push_back(title);
        if (end == Text::npos) {
            return titles;
        }
        start = end + 1;
    }
}

// Whether the header tells a kind: a name title of guardians or pupils, or
// the teachers' "Nom" and "Prénom" with "Nom usage" or "Directeur".
bool TellsAKind(const Text& header) {
    const std::vector<std::string> titles = TitlesOf(header);
    const auto has = [&](std::initializer_list<std::string_view> names) {
        return std::any_of(titles.begin(), titles.end(), [&](const std::string& title) {
            return std::find(names.begin(), names.end(), title) != names.end();
        });
    };
    return has({"NOM RESPONSABLE", "NOM ELEVE"}) ||
           (has({"NOM"}) && has({"PRENOM"}) && has({"NOM USAGE", "NOM D'USAGE", "DIRECTEUR"}));
}

// The fields of a record as the header makes it: one a title, 33 at least,
// kMaxFieldsPerRecord at most.
std::size_t RecordWidth(const Text& header) {
    const auto titles = static_cast<int32_t>(std::count(header.begin(), header.end(), ';')) +
                        (header.empty() || header.back() != ';' ? 1 : 0);
    return static_cast<std::size_t>(std::clamp(titles, kFieldsPerRecord, kMaxFieldsPerRecord));
}

int CompareUnsigned(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// The French order told by ICU's own comparison of two texts, not by the
// sort keys that the reader builds; texts it holds equal in byte order.
int CompareFrench(std::string_view a, std::string_view b) {
    static UCollator* const french = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* collator = ucol_open("fr", &status);
        Require(U_SUCCESS(status), "no French collation");
        return collator;
    }();
    const std::u16string x = Cp1252ToUtf16(a);
    const std::u16string y = Cp1252ToUtf16(b);
    switch (ucol_strcoll(french, reinterpret_cast<const UChar*>(x.data()),
                         static_cast<int32_t>(x.size()), reinterpret_cast<const UChar*>(y.data()),
                         static_cast<int32_t>(y.size()))) {
    case UCOL_LESS:
        return -1;
    case UCOL_GREATER:
        return 1;
    default:
        return CompareUnsigned(a, b);
    }
}

// The extraction of the last load that succeeded, as the windows keep it.
Extraction Current;
const std::vector<Record>& RawTable = Current.RawTable;
const std::vector<Record>& PersonTable = Current.PersonTable;
const ColumnMapRecord& ColumnMap = Current.ColumnMap;
const int32_t& ExtractionKind = Current.ExtractionKind;
const std::vector<Text>& ClassList = Current.ClassList;
int32_t PersonCount() {
    return Current.PersonCount();
}
int32_t ClassCount() {
    return Current.ClassCount();
}

// The usage name where the row has one, more than blanks, else the name.
const Text& Surname(const Record& row) {
    const Text& usage = FieldAt(row, ColumnMap.UsageNameColumn);
    return std::all_of(usage.begin(), usage.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= 0x20; })
               ? FieldAt(row, ColumnMap.NameColumn)
               : usage;
}

std::string SortKey(const Record& row) {
    return Surname(row) + " " + FieldAt(row, ColumnMap.FirstNameColumn);
}


// What makes one person of two records: name as printed, first name, and
// the address of a guardian or a teacher or the class and birth date of a pupil.
using PersonKey = std::pair<std::pair<Text, Text>, Text>;
PersonKey KeyOf(const Record& record) {
    const Text identity =
        IsAddressKind(ExtractionKind)
            ? AddressKey(FieldAt(record, ColumnMap.Line2Column),
                         FieldAt(record, ColumnMap.Line3Column),
                         FieldAt(record, ColumnMap.Line3SuffixColumn))
            : FieldAt(record, ColumnMap.Line3Column) + '\n' +
                  FieldAt(record, Current.BirthDateColumn);
    return {{Surname(record), FieldAt(record, ColumnMap.FirstNameColumn)},
            identity};
}

// Each person is the first record, in file order, of its name, first name
// and identity, and every such key of the records has its person.
void CheckPersonsAreFirstRecords(int32_t recordsRead, const std::string& where) {
    std::map<PersonKey, int32_t> first;
    for (int32_t r = 0; r < recordsRead; ++r) {
        first.emplace(KeyOf(RawTable[static_cast<std::size_t>(r)]), r);
    }
    Require(static_cast<std::size_t>(PersonCount()) == first.size(),
            where + std::to_string(PersonCount()) + " persons for " + std::to_string(first.size()) +
                " names and first names");
    for (int32_t i = 0; i < PersonCount(); ++i) {
        const Record& row = PersonTable[static_cast<std::size_t>(i)];
        const auto found = first.find(KeyOf(row));
        Require(found != first.end(), where + "row " + std::to_string(i) + " is no record");
        const Record& record = RawTable[static_cast<std::size_t>(found->second)];
        Require(row == record,
                where + "row " + std::to_string(i) + " is not the first record of its person");
    }
}

void CheckTables(int32_t recordsRead, const char* load) {
    const std::string where = std::string(load) + ": ";
    Require(PersonCount() >= 0 && PersonCount() <= recordsRead,
            where + std::to_string(PersonCount()) + " persons from " + std::to_string(recordsRead) +
                " records");
    Require(ClassCount() >= 0 && ClassCount() <= kMaxClasses, where + "class count out of range");
    Require(ExtractionKind == kNoKind || ExtractionKind == kGuardians ||
                ExtractionKind == kPupils || ExtractionKind == kTeachers,
            where + "unknown kind");
    Require(ExtractionKind == kPupils || Current.HasChildClasses() || ClassCount() == 0,
            where + "classes outside a pupils load or a guardians load with children's classes");
    Require(Current.ChildClasses.size() == static_cast<std::size_t>(PersonCount()),
            where + "children's classes not one list per person");
    for (const std::vector<Text>& classes : Current.ChildClasses) {
        for (const Text& className : classes) {
            Require(!className.empty() && Current.HasChildClasses(),
                    where + "an empty child's class, or one without the columns");
        }
    }
    for (const int32_t column :
         {ColumnMap.NameColumn, ColumnMap.FirstNameColumn, ColumnMap.Line2Column,
          ColumnMap.Line3Column, ColumnMap.Line3SuffixColumn}) {
        Require(column >= -1, where + "column below -1");
    }
    Require(ExtractionKind != kNoKind ||
                (ColumnMap.NameColumn == -1 && ColumnMap.FirstNameColumn == -1 &&
                 ColumnMap.Line2Column == -1 && ColumnMap.Line3Column == -1 &&
                 ColumnMap.Line3SuffixColumn == -1),
            where + "columns mapped without a kind");

    for (int32_t i = 0; i < PersonCount(); ++i) {
        const Record& row = PersonTable[static_cast<std::size_t>(i)];
        if (i > 0) {
            const Record& previous = PersonTable[static_cast<std::size_t>(i - 1)];
            Require(CompareFrench(SortKey(previous), SortKey(row)) <= 0,
                    where + "rows " + std::to_string(i - 1) + " and " + std::to_string(i) +
                        " out of order: " + Shown(SortKey(previous)) + " > " + Shown(SortKey(row)));
        }
        for (int32_t k = 0; k < i; ++k) {
            const Record& other = PersonTable[static_cast<std::size_t>(k)];
            Require(KeyOf(row) != KeyOf(other),
                    where + "rows " + std::to_string(k) + " and " + std::to_string(i) +
                        " are the same person " + Shown(SortKey(row)));
        }
    }
    CheckPersonsAreFirstRecords(recordsRead, where);
    for (int32_t i = 0; i < ClassCount(); ++i) {
        for (int32_t k = 0; k < i; ++k) {
            Require(ClassList[static_cast<std::size_t>(i)] !=
                        ClassList[static_cast<std::size_t>(k)],
                    where + "class " + Shown(ClassList[static_cast<std::size_t>(i)]) + " twice");
        }
    }
}

// What a load leaves for the rest of the program.
struct Tables {
    std::vector<Record> persons;
    ColumnMapRecord columns;
    int32_t kind;
    std::vector<Text> classes;

    static Tables Current() {
        return {{PersonTable.begin(), PersonTable.begin() + PersonCount()},
                ColumnMap,
                ExtractionKind,
                {ClassList.begin(), ClassList.begin() + ClassCount()}};
    }

    bool SamePersons(const Tables& o) const {
        return persons == o.persons && columns.NameColumn == o.columns.NameColumn &&
               columns.FirstNameColumn == o.columns.FirstNameColumn &&
               columns.Line2Column == o.columns.Line2Column &&
               columns.Line3Column == o.columns.Line3Column &&
               columns.Line3SuffixColumn == o.columns.Line3SuffixColumn;
    }
    bool operator==(const Tables& o) const {
        return SamePersons(o) && kind == o.kind && classes == o.classes;
    }
};

// A guardians file whose records fill every field of as many records as
// bytes holds, as wide as those of bytes, so that whatever a load of bytes
// takes from an earlier load shows.
std::string FillerFor(const std::string& bytes) {
    const std::size_t width = RecordWidth(HeaderOf(bytes));
    std::string filler = "Nom responsable";
    std::string line = "#";
    for (std::size_t f = 1; f < width; ++f) {
        filler += ";t";
        line += ";#";
    }
    filler += "\n";
    line += "\n";
    for (int32_t r = RecordsIn(bytes); r > 0; --r) {
        filler += line;
    }
    return filler;
}

// The header and the records of the last load written back, every field in
// double quotes and each quote doubled; empty when the text would not read
// as the same bytes (a line that would now pass for UTF-8).
std::string QuotedCopy(const Text& header, int32_t records) {
    std::string copy = header + "\n";
    if (IsUtf8Text(header)) {
        return {};
    }
    for (int32_t r = 0; r < records; ++r) {
        const Record& record = RawTable[static_cast<std::size_t>(r)];
        std::string line;
        for (std::size_t f = 0; f < record.size(); ++f) {
            line += f == 0 ? "\"" : ";\"";
            // An address cell keeps its lines; one that, alone on its line,
            // would end the records (";;" once its bytes 00 are dropped)
            // cannot be written back so.
            std::size_t start = 0;
            for (std::size_t end; (end = record[f].find('\n', start)) != Text::npos;
                 start = end + 1) {
                const std::size_t next = record[f].find('\n', end + 1);
                if (EndsRecords(Trimmed(std::string_view(record[f]).substr(
                        end + 1, next == Text::npos ? Text::npos : next - end - 1)))) {
                    return {};
                }
            }
            for (char c : record[f]) {
                line += c == '"' ? std::string("\"\"") : std::string(1, c);
            }
            line += "\"";
        }
        if (IsUtf8Text(line)) {
            return {};
        }
        copy += line + "\r\n";
    }
    return copy;
}

// One open as the windows make it: the load, with the kind told once at
// most, during the header scan, and the kind left in the extraction; a load
// that fails leaves the one before it.
bool Open(const std::string& bytes, Step step, int n, const char* load) {
    FailingLineSource source(bytes, step, n);
    int told = 0;
    int32_t toldKind = kNoKind;
    const KindListener listener = [&](int32_t kind) {
        ++told;
        toldKind = kind;
        Require(kind == kGuardians || kind == kPupils || kind == kTeachers,
                std::string(load) + ": kind told is " + std::to_string(kind));
        Require(source.LinesRead() == 1, std::string(load) + ": kind told after a data line");
    };
    LoadReport report;
    const bool extraction = TellsAKind(HeaderOf(bytes));
    try {
        Current = LoadExtraction(source, listener);
        report = Current.Report;
    } catch (const IoError&) {
        Require(step != Step::None, std::string(load) + ": a load without a failure threw");
        return false;
    } catch (const NotAnExtraction&) {
        Require(!extraction, std::string(load) + ": a header with a name title was refused");
        Require(told == 0, std::string(load) + ": a refused file told a kind");
        return false;
    }
    Require(extraction, std::string(load) + ": a header without a name title was taken");
    Require(told <= 1, std::string(load) + ": kind told " + std::to_string(told) + " times");
    Require(ExtractionKind == toldKind, std::string(load) + ": kind left differs from kind told");
    const int32_t records = RecordsIn(bytes);
    Require(report.linesRead == records && report.personsKept == PersonCount() &&
                report.duplicatesRemoved + report.childRepeats == records - PersonCount(),
            std::string(load) + ": the report's figures are not those of the tables");
    CheckTables(records, load);
    const std::size_t width = RecordWidth(HeaderOf(bytes));
    for (int32_t r = 0; r < records; ++r) {
        Require(RawTable[static_cast<std::size_t>(r)].size() == width,
                std::string(load) + ": record " + std::to_string(r) +
                    " is not as wide as its header");
    }
    int32_t beyond = 0;
    for (const int32_t column :
         {ColumnMap.NameColumn, ColumnMap.FirstNameColumn, ColumnMap.Line2Column,
          ColumnMap.Line3Column, ColumnMap.Line3SuffixColumn}) {
        beyond += column >= kMaxFieldsPerRecord ? 1 : 0;
    }
    Require(report.columnsBeyondLimit == beyond,
            std::string(load) + ": the columns beyond the bound are not those told");
    Require(report.charactersReplaced <= source.Encoding().CharactersReplaced &&
                (report.readAsUtf8 || report.linesFromCp1252 == 0) &&
                (!report.readAsUtf8 || report.linesFromUtf8 == 0) &&
                report.linesFromCp1252 <= LinesIn(bytes),
            std::string(load) + ": the encoding figures are out of range");
    // A mark inside the header ends the file on line 1, the header's.
    Require(!report.endedByMark || report.endLine >= 1,
            std::string(load) + ": an end of file mark ended the records before the header");
    return true;
}

// The records of the load just made, written back quoted, read back the same.
void CheckQuotedCopyReadsTheSame(const std::string& bytes) {
    const int32_t records = RecordsIn(bytes);
    const std::vector<Record> raw(RawTable.begin(), RawTable.begin() + records);
    const Tables before = Tables::Current();
    const std::string copy = QuotedCopy(HeaderOf(bytes), records);
    if (copy.empty()) {
        return;
    }
    Open(copy, Step::None, 0, "quoted copy");
    Require(RecordsIn(copy) == records, "the quoted copy has another number of records");
    Require(std::equal(raw.begin(), raw.end(), RawTable.begin()),
            "the quoted copy reads other records");
    Require(Tables::Current() == before, "the quoted copy gives other persons");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view content(reinterpret_cast<const char*>(data), size - 1);
    const uint8_t control = data[size - 1];
    const auto step = static_cast<Step>(control & 3);
    const int n = (control >> 2) + 1;
    const std::size_t cut = content.find(kSeparator);
    const std::string first(content.substr(0, cut));
    const std::string second(
        cut == std::string_view::npos ? content : content.substr(cut + kSeparator.size()));

    Open(first, Step::None, 0, "first load");
    const Tables previous = Tables::Current();

    const bool loaded = Open(second, step, n, "second load");
    const Tables afterSecond = Tables::Current();
    if (!loaded) {
        Require(afterSecond == previous, "a failed load did not leave the previous one whole");
    }

    if (!Open(second, Step::None, 0, "load after the second")) {
        return 0; // no extraction: refused every time, as checked above
    }
    CheckQuotedCopyReadsTheSame(second);
    Open(second, Step::None, 0, "load after the quoted copy");
    const Tables again = Tables::Current();
    Open(FillerFor(second), Step::None, 0, "filler load");
    Open(second, Step::None, 0, "load after the filler");
    const Tables alone = Tables::Current();
    Require(again == alone, "what a load gives depends on the load before it");
    Require(!loaded || afterSecond == alone,
            "a load that did not meet its failure gives another result");
    return 0;
}

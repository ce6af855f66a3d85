// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/LoadExtraction.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "extraction/AddressKey.h"
#include "extraction/AddressLines.h"
#include "extraction/CellEnds.h"
#include "extraction/ChildClasses.h"
#include "extraction/DuplicateReport.h"
#include "extraction/ExtractionTables.h"
#include "extraction/HeaderScan.h"
#include "extraction/LetterTitles.h"
#include "extraction/OtherSeparators.h"
#include "platform/core/Cp1252.h"
#include "platform/core/FrenchCollation.h"
#include "platform/core/TextFileReader.h"

namespace {

// Where the label columns of the load stand in a record, those of the
// letters included.
std::vector<int32_t> LabelColumns(const Extraction& extraction) {
    const ColumnMapRecord& map = extraction.ColumnMap;
    std::vector<int32_t> columns = LetterColumns(extraction);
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
// splitting nothing. Returns where the field ends (its ";" or the line's
// end), or npos when the quote is never closed or when something other than
// a ";" follows the closing quote: then the field reads by the plain rule.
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
    return i == line.size() || line[i] == ';' ? i : Text::npos;
}

// Whether the last field that line begins is a quoted field that the line
// does not close: its cell may go on on the next line.
bool LeavesQuoteOpen(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size()) {
        if (line[start] == '"') {
            std::size_t i = start + 1;
            for (;;) {
                if (i == line.size()) {
                    return true;
                }
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            start = i;
        }
        const std::size_t semicolon = line.find(';', start);
        if (semicolon == Text::npos) {
            return false;
        }
        start = semicolon + 1;
    }
    return false;
}

// What splitting a line found amiss.
struct SplitNotes {
    int32_t replacedInColumns = 0; // characters read as "?" in the label columns
    bool badlyQuoted = false;      // a quoted field not closed, or closed amiss
    int32_t nulBytes = 0;
    int32_t fieldsCut = 0;
};

// Splits a trimmed data line into record, of width fields: every ";" ends a
// field, whose double quotes are removed, and the text after the last ";"
// stays as it is; a field that begins with a double quote is read as quoted
// (ReadQuotedField), the last one too. Bytes 00 are dropped from every
// field, and a field of a label column is cut to kMaxLabelFieldLength. The
// line breaks of a quoted cell stay in the cells of lineColumns and are
// blanks in the others.
// replaced: positions in line of characters read as "?".
SplitNotes SplitRecord(std::string_view line, Record& record, std::size_t width,
                       const std::vector<std::size_t>& replaced,
                       const std::vector<int32_t>& columns,
                       const std::vector<int32_t>& lineColumns) {
    record.Reset(width);
    SplitNotes notes;
    std::size_t field = 0;
    const auto store = [&](Text value, std::size_t start, std::size_t end) {
        const auto nul = std::remove(value.begin(), value.end(), '\0');
        notes.nulBytes += static_cast<int32_t>(value.end() - nul);
        value.erase(nul, value.end());
        if (std::find(columns.begin(), columns.end(), static_cast<int32_t>(field)) !=
            columns.end()) {
            notes.replacedInColumns += static_cast<int32_t>(
                std::count_if(replaced.begin(), replaced.end(),
                              [&](std::size_t at) { return at >= start && at < end; }));
            if (value.size() > static_cast<std::size_t>(kMaxLabelFieldLength)) {
                value.resize(static_cast<std::size_t>(kMaxLabelFieldLength));
                ++notes.fieldsCut;
            }
        }
        if (std::find(lineColumns.begin(), lineColumns.end(), static_cast<int32_t>(field)) ==
            lineColumns.end()) {
            std::replace(value.begin(), value.end(), '\n', ' ');
        }
        if (field < width) {
            record[field] = std::move(value);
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
            notes.badlyQuoted = true;
        }
        const std::size_t semicolon = line.find(';', start);
        if (semicolon == Text::npos) {
            store(Text(line.substr(start)), start, line.size());
            break;
        }
        store(WithoutQuotes(line.substr(start, semicolon - start)), start, semicolon);
        start = semicolon + 1;
    }
    return notes;
}

bool EndsRecords(const Text& trimmedLine) {
    return trimmedLine.find_first_not_of(';') == Text::npos;
}

// How the file separates its columns: lines of a file with commas or tabs
// are rewritten with semicolons before anything else reads them (and before
// their ends are trimmed, a tab being a blank).
struct Dialect {
    char separator = 0; // 0 for ";"

    Text Line(const Text& line, bool inQuote = false,
              std::vector<std::size_t>* moved = nullptr) const {
        if (separator == 0) {
            return line;
        }
        return WithSemicolons(line, separator, inQuote, moved);
    }
    bool EndsRecords(const Text& line) const {
        return ::EndsRecords(TrimControlsAndBlanks(Line(line)));
    }
};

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
// be read. A line that a mark cuts counts once, whichever of its parts holds
// something; continuing: the source stands inside such a line, counted
// already when counted.
int32_t LinesAfterTheEnd(LineSource& source, const Dialect& dialect, bool continuing = false,
                         bool counted = false) {
    int32_t lines = 0;
    do {
        while (!source.AtEnd()) {
            const bool blank = dialect.EndsRecords(source.ReadLine());
            if (!continuing) {
                counted = false;
            }
            if (!blank && !counted) {
                ++lines;
                counted = true;
            }
            continuing = source.LastLineCutByMark();
        }
    } while (source.SkipEndOfFileMark());
    return lines;
}

// One line as the source served it, with what the source said of it.
struct SourceLine {
    Text text;
    int32_t number = 0; // in the file, the header being line 1
    std::vector<std::size_t> replaced;
    bool fromCp1252 = false;
    bool fromUtf8 = false;
    bool alsoUtf8 = false;
    bool cutByMark = false;
};

// The source's lines, with the lines read ahead to find where a quoted field
// ends put back when they were not part of it.
class LineQueue {
public:
    explicit LineQueue(LineSource& source) : source_(source) {}

    bool AtEnd() { return ahead_.empty() && source_.AtEnd(); }

    SourceLine Next() {
        if (!ahead_.empty()) {
            SourceLine line = std::move(ahead_.front());
            ahead_.erase(ahead_.begin());
            return line;
        }
        SourceLine line;
        line.text = source_.ReadLine();
        line.number = ++lineNumber_;
        line.replaced = source_.ReplacedInLastLine();
        line.fromCp1252 = source_.LastLineFromCp1252();
        line.fromUtf8 = source_.LastLineFromUtf8();
        line.alsoUtf8 = source_.LastLineAlsoUtf8();
        line.cutByMark = source_.LastLineCutByMark();
        return line;
    }

    void PutBack(std::vector<SourceLine> lines) {
        ahead_.insert(ahead_.begin(), std::make_move_iterator(lines.begin()),
                      std::make_move_iterator(lines.end()));
    }

    // The number of the last line read from the source.
    int32_t LineNumber() const { return lineNumber_; }

private:
    LineSource& source_;
    std::vector<SourceLine> ahead_;
    int32_t lineNumber_ = 1; // the header
};

// How many bytes 00 to 20 stand at the start of text.
std::size_t LeadingBlanks(const Text& text) {
    return static_cast<std::size_t>(
        std::find_if(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) > 0x20; }) -
        text.begin());
}

// The number of the line, past those taken, that closes the field text
// leaves open, looking no further than kLongCellLookAhead lines and never
// past the end of the records; 0 when none does. The lines looked at are
// taken too, to be put back.
constexpr int kLongCellLookAhead = 100;
int32_t LineClosingTheField(LineQueue& lines, Text text, std::vector<SourceLine>& taken) {
    for (int looked = 0; looked < kLongCellLookAhead && !lines.AtEnd(); ++looked) {
        SourceLine next = lines.Next();
        if (EndsRecords(TrimControlsAndBlanks(next.text))) {
            lines.PutBack({std::move(next)});
            return 0;
        }
        text += ' ';
        text += TrimControlsAndBlanks(next.text);
        const bool cut = next.cutByMark;
        const int32_t number = next.number;
        taken.push_back(std::move(next));
        if (!LeavesQuoteOpen(text)) {
            return number;
        }
        if (cut) {
            return 0;
        }
    }
    return 0;
}

// A record's text: first, trimmed, and, when it leaves a quoted field open
// that one of the next lines closes (a cell of a spreadsheet holding a line
// break), those lines joined to it with a line break each. The positions of the
// characters read as "?" follow the text. Returns the lines taken. A field
// that only a line past the first kMaxQuotedFieldLines closes is no cell:
// the line is a record of its own, and closedAt the number of the line that
// closes it.
std::vector<SourceLine> RecordText(LineQueue& lines, SourceLine first, Text& text,
                                   std::vector<std::size_t>& replaced, const Dialect& dialect,
                                   int32_t* closedAt = nullptr) {
    const auto append = [&](const SourceLine& line, bool inQuote) {
        std::vector<std::size_t> moved;
        const Text written = dialect.Line(line.text, inQuote, &moved);
        const std::size_t lead = LeadingBlanks(written);
        const std::size_t base = text.size();
        for (std::size_t at : line.replaced) {
            at = dialect.separator != 0 && at < moved.size() ? moved[at] : at;
            replaced.push_back(base + at - std::min(at, lead));
        }
        text += TrimControlsAndBlanks(written);
    };
    text.clear();
    replaced.clear();
    append(first, false);
    std::vector<SourceLine> taken;
    taken.push_back(std::move(first));
    if (!LeavesQuoteOpen(text) || taken.back().cutByMark) {
        return taken;
    }
    const Text alone = text;
    const std::vector<std::size_t> aloneReplaced = replaced;
    while (static_cast<int>(taken.size()) < kMaxQuotedFieldLines && !lines.AtEnd()) {
        SourceLine next = lines.Next();
        if (dialect.EndsRecords(next.text)) {
            lines.PutBack({std::move(next)});
            break;
        }
        text += '\n';
        append(next, true);
        taken.push_back(std::move(next));
        if (!LeavesQuoteOpen(text)) {
            return taken;
        }
        if (taken.back().cutByMark) {
            break;
        }
    }
    // No line closes the field: the first line is a record of its own. One
    // further on may, which is told.
    if (closedAt != nullptr && static_cast<int>(taken.size()) == kMaxQuotedFieldLines &&
        !taken.back().cutByMark) {
        *closedAt = LineClosingTheField(lines, text, taken);
    }
    text = alone;
    replaced = aloneReplaced;
    lines.PutBack(std::vector<SourceLine>(std::make_move_iterator(taken.begin() + 1),
                                          std::make_move_iterator(taken.end())));
    taken.resize(1);
    return taken;
}

// The records end at a byte 1A inside line number: what follows the mark on
// that line and the lines after it are counted, not read.
void EndAtMarkInsideLine(LineSource& source, int32_t number, LoadReport& report,
                         const Dialect& dialect) {
    report.endLine = number;
    report.endedByMark = true;
    report.markInsideLine = true;
    source.SkipEndOfFileMark();
    report.restOfLineNotRead = !dialect.EndsRecords(source.ReadLine());
    report.linesAfterEnd =
        LinesAfterTheEnd(source, dialect, source.LastLineCutByMark(), report.restOfLineNotRead);
}

// A class between no-break spaces is told, once a class.
void NoteClassCell(const Text& cell, LoadReport& report) {
    if (!NoBreakSpaceAtEnds(cell)) {
        return;
    }
    const std::string named = "la classe « " + Cp1252ToUtf8(TrimmedCell(cell)) + " »";
    std::vector<std::string>& trimmed = report.noBreakSpacesTrimmed;
    if (std::find(trimmed.begin(), trimmed.end(), named) == trimmed.end()) {
        trimmed.push_back(named);
    }
}

void NoteEncoding(const SourceLine& line, LoadReport& report) {
    report.linesFromCp1252 += line.fromCp1252 ? 1 : 0;
    report.linesFromUtf8 += line.fromUtf8 ? 1 : 0;
    if (line.alsoUtf8 && report.linesAlsoUtf8++ == 0) {
        report.firstLineAlsoUtf8 = line.number;
    }
}

// Reads the data lines into the extraction's RawTable, width fields a
// record, and gathers the pupils' classes or the children's. Returns the characters replaced in
// the label columns of each record.
std::vector<int32_t> ReadRecords(LineSource& source, std::size_t width, Extraction& extraction) {
    const std::vector<int32_t> columns = LabelColumns(extraction);
    const std::vector<int32_t> lineColumns = AddressLineColumns(extraction);
    LoadReport& report = extraction.Report;
    const Dialect dialect{report.separator};
    ClassGatherer classes(extraction.ClassList);
    LineQueue lines(source);
    std::vector<int32_t> replacedInRecord;
    Text text;
    std::vector<std::size_t> replaced;
    for (;;) {
        if (lines.AtEnd()) {
            if (source.SkipEndOfFileMark()) {
                report.endLine = lines.LineNumber() + 1;
                report.endedByMark = true;
                report.linesAfterEnd = LinesAfterTheEnd(source, dialect);
            }
            break;
        }
        SourceLine first = lines.Next();
        if (dialect.EndsRecords(first.text)) {
            if (first.cutByMark) {
                EndAtMarkInsideLine(source, first.number, report, dialect);
            } else {
                report.endLine = first.number;
                report.linesAfterEnd = LinesAfterTheEnd(source, dialect);
            }
            break;
        }
        if (static_cast<int>(extraction.RawTable.size()) == kMaxRecords) {
            // A record not read counts once, whatever lines its cells span.
            const std::vector<SourceLine> taken =
                RecordText(lines, std::move(first), text, replaced, dialect);
            ++report.linesNotRead;
            if (taken.back().cutByMark) {
                EndAtMarkInsideLine(source, taken.back().number, report, dialect);
                break;
            }
            continue;
        }
        int32_t closedAt = 0;
        const std::vector<SourceLine> taken =
            RecordText(lines, std::move(first), text, replaced, dialect, &closedAt);
        if (closedAt > 0 && report.longCells++ == 0) {
            report.firstLongCell = {taken.front().number, closedAt};
        }
        for (const SourceLine& line : taken) {
            NoteEncoding(line, report);
        }
        Record& record = extraction.RawTable.emplace_back(0);
        const SplitNotes notes = SplitRecord(text, record, width, replaced, columns, lineColumns);
        replacedInRecord.push_back(notes.replacedInColumns);
        // A cell of too many lines is told as such, not as a quote left open.
        if (notes.badlyQuoted && closedAt == 0 && report.linesBadlyQuoted++ == 0) {
            report.firstLineBadlyQuoted = taken.front().number;
        }
        report.nulBytesDropped += notes.nulBytes;
        report.fieldsCut += notes.fieldsCut;
        if (extraction.ExtractionKind == kPupils) {
            const Text& cell = FieldAt(record, extraction.ColumnMap.Line3Column);
            NoteClassCell(cell, report);
            classes.Add(TrimmedCell(cell), report);
        } else if (extraction.HasChildClasses()) {
            for (const int32_t column : extraction.ChildClassColumns) {
                NoteClassCell(FieldAt(record, column), report);
            }
            std::vector<Text> children;
            AddChildClasses(record, extraction.ChildClassColumns, children);
            for (const Text& className : children) {
                classes.Add(className, report);
            }
        }
        if (taken.back().cutByMark) {
            EndAtMarkInsideLine(source, taken.back().number, report, dialect);
            break;
        }
    }
    return replacedInRecord;
}

PostalAddress AddressOf(const ColumnMapRecord& map, const Record& record) {
    return {CellInOneLine(FieldAt(record, map.Line2Column)), FieldAt(record, map.Line3Column),
            FieldAt(record, map.Line3SuffixColumn)};
}

// What tells a person from a namesake: the address of a guardian or a
// teacher (as the household key compares it), the class and birth date of
// a pupil.
Text IdentityKey(const Extraction& extraction, const Record& record) {
    const ColumnMapRecord& map = extraction.ColumnMap;
    if (IsAddressKind(extraction.ExtractionKind)) {
        return AddressKey(FieldAt(record, map.Line2Column), FieldAt(record, map.Line3Column),
                          FieldAt(record, map.Line3SuffixColumn));
    }
    return FieldAt(record, map.Line3Column) + '\n' + FieldAt(record, extraction.BirthDateColumn);
}

// The child a guardian's line is written for: its name and class cells,
// trimmed; empty when the file names no child.
Text ChildOfLine(const Extraction& extraction, const Record& record) {
    Text child;
    for (const auto* columns : {&extraction.ChildNameColumns, &extraction.ChildClassColumns}) {
        for (const int32_t column : *columns) {
            child += LooseKey(FieldAt(record, column)) + '\n';
        }
    }
    return child.find_first_not_of('\n') == Text::npos ? Text() : child;
}

// Copies the records into PersonTable, in file order, but for those of a
// person already read (the same name, first name and identity key): such a
// line is dropped, and reported as a duplicate unless it names another child
// of that guardian; its children's classes go to the person kept. Persons
// of one name and another identity are namesakes: all are kept, and said.
// Returns the characters replaced in the label columns of the persons.
int32_t SelectPersons(Extraction& extraction, const std::vector<int32_t>& replacedInRecord) {
    const ColumnMapRecord& map = extraction.ColumnMap;
    std::vector<Record>& persons = extraction.PersonTable;
    LoadReport& report = extraction.Report;
    const bool guardians = extraction.ExtractionKind == kGuardians;
    const bool addressed = IsAddressKind(extraction.ExtractionKind);
    std::vector<Text> identities;
    // The children named on the lines of each person kept.
    std::vector<std::vector<Text>> children;
    int32_t replaced = 0;
    for (std::size_t r = 0; r < extraction.RawTable.size(); ++r) {
        const Record& record = extraction.RawTable[r];
        const Text& name = PrintedSurname(map, record);
        const Text& firstName = FieldAt(record, map.FirstNameColumn);
        const Text identity = IdentityKey(extraction, record);
        const Text child = guardians ? ChildOfLine(extraction, record) : Text();
        const auto sameName = [&](const Record& person) {
            return PrintedSurname(map, person) == name &&
                   FieldAt(person, map.FirstNameColumn) == firstName;
        };
        std::size_t q = 0;
        bool namesake = false;
        while (q < persons.size() && !(sameName(persons[q]) && identities[q] == identity)) {
            namesake = namesake || sameName(persons[q]);
            ++q;
        }
        if (q == persons.size()) {
            if (namesake) {
                const Text who = PersonName(map, record);
                if (std::find(report.namesakes.begin(), report.namesakes.end(), who) ==
                    report.namesakes.end()) {
                    report.namesakes.push_back(who);
                    ++report.namesakesKept; // the first of them
                }
                ++report.namesakesKept;
            }
            persons.push_back(record);
            identities.push_back(identity);
            children.push_back(child.empty() ? std::vector<Text>{} : std::vector<Text>{child});
            extraction.ChildClasses.emplace_back();
            AddChildClasses(record, extraction.ChildClassColumns, extraction.ChildClasses.back());
            replaced += replacedInRecord[r];
            continue;
        }
        AddChildClasses(record, extraction.ChildClassColumns, extraction.ChildClasses[q]);
        if (!child.empty() &&
            std::find(children[q].begin(), children[q].end(), child) == children[q].end()) {
            children[q].push_back(child);
            ++report.childRepeats;
            continue;
        }
        ++report.duplicatesRemoved;
        report.duplicates.push_back(addressed ? DescribeDuplicate(PersonName(map, record),
                                                                  AddressOf(map, record),
                                                                  AddressOf(map, persons[q]))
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
                " n'est pas une extraction Base-Elèves : aucune colonne d'élèves, de "
                "responsables ni d'enseignants n'a été trouvée (colonnes cherchées : " +
                KindTitlesInWords() + ").") {}

SpreadsheetWorkbook::SpreadsheetWorkbook(const std::string& fileName)
    : UserError((fileName.empty() ? std::string("Le fichier") : "« " + fileName + " »") +
                " est un classeur de tableur, pas un fichier CSV : ouvrez-le dans le tableur, "
                "enregistrez-le au format CSV, séparateur point-virgule, puis ouvrez ce "
                "fichier-là.") {}

namespace {

// The zip archive of .xlsx and .ods files, the compound file of .xls.
bool IsWorkbook(std::string_view bytes) {
    return bytes.substr(0, 4) == std::string_view("PK\x03\x04", 4) ||
           bytes.substr(0, 8) == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

} // namespace

Extraction LoadExtraction(LineSource& source, const KindListener& kindRecognised,
                          const std::string& fileName) {
    Text header = source.ReadLine();
    if (IsWorkbook(source.LeadingBytes())) {
        throw SpreadsheetWorkbook(fileName);
    }
    SourceLine headerLine;
    headerLine.number = 1;
    headerLine.fromCp1252 = source.LastLineFromCp1252();
    headerLine.fromUtf8 = source.LastLineFromUtf8();
    headerLine.alsoUtf8 = source.LastLineAlsoUtf8();
    const char separator = OtherSeparatorOf(header);
    if (separator != 0) {
        bool inQuote = false;
        header = WithSemicolons(header, separator, inQuote);
    }
    if (header.empty() || header.back() != ';') {
        header.push_back(';');
    }

    Extraction extraction;
    ScanHeader(header, extraction, kindRecognised);
    if (extraction.ExtractionKind == kNoKind) {
        throw NotAnExtraction(fileName);
    }
    LoadReport& report = extraction.Report;
    report.kind = extraction.ExtractionKind;
    report.separator = separator;
    NoteEncoding(headerLine, report);
    // A mark inside the header ends the file on its first line.
    if (source.LastLineCutByMark()) {
        EndAtMarkInsideLine(source, 1, report, Dialect{separator});
    }
    report.missingTitles = MissingLabelTitles(extraction);
    report.headerColumns = static_cast<int32_t>(std::count(header.begin(), header.end(), ';'));
    for (const int32_t column : LabelColumns(extraction)) {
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
    report.readAsUtf8 = source.Encoding().FromUtf8;
    extraction.Path = fileName;
    return extraction;
}

Extraction LoadExtraction(const std::string& path, const KindListener& kindRecognised) {
    TextFileReader file(path, kMaxExtractionBytes);
    return LoadExtraction(file, kindRecognised, path);
}

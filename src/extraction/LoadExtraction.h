#pragma once

// Reads one extraction file into the program-wide tables (ExtractionTables.h):
// header scan, records, classes, duplicates removed, sorted by name. Showing
// the result is left to the windows and the command-line tool.

#include <cstdint>
#include <string>

#include "extraction/ExtractionTables.h"
#include "platform/core/LineSource.h"
#include "platform/core/UserError.h"

// The most bytes an extraction file may hold: 600 records of a few hundred
// bytes each fit many times over. A larger file is refused before it is read.
constexpr std::size_t kMaxExtractionBytes = 64u << 20;

// What a load left out or changed, for the user to be told. Lines are data
// lines, counted from the one after the header.
struct LoadReport {
    int32_t linesRead = 0;         // data lines read as records (at most 600)
    int32_t linesNotRead = 0;      // data lines beyond the 600th record
    int32_t personsKept = 0;       // persons once duplicates were removed
    int32_t duplicatesRemoved = 0; // records of the same name and first name as an earlier one
    int32_t classesNotListed = 0;  // distinct classes beyond the 31st
    int32_t endLine = 0;           // line number in the file of the line that ended the records
    int32_t linesAfterEnd = 0;     // lines after it that are not of its kind, not read
    bool readAsUtf8 = false;
    // Characters read from UTF-8 as "?" in the label columns of the persons kept.
    int32_t charactersReplaced = 0;
    bool endedByMark = false;       // the records ended at an end of file mark (1A), at endLine
    int32_t linesFromCp1252 = 0;    // lines of a UTF-8 file read as Windows-1252
    int32_t headerColumns = 0;      // titles of the header
    int32_t columnsBeyondLimit = 0; // label columns beyond kMaxFieldsPerRecord, read as empty
};

// A file whose header names neither the pupils' nor the guardians' columns:
// it is no extraction, and the load is refused before the tables change.
class NotAnExtraction : public UserError {
public:
    explicit NotAnExtraction(const std::string& fileName);
};

// The start of every open: ClassCount and ExtractionKind back to 0, as
// LoadExtraction expects them.
void BeginOpen();

// Precondition: BeginOpen, or ClassCount and ExtractionKind set to 0 by the
// caller; the classes are added from ClassCount on. Throws IoError. When the
// file cannot be opened or read, the previous load stays whole in
// PersonTable, PersonCount, ColumnMap and ClassList, and ExtractionKind and
// ClassCount are as the caller left them; so it is when the file is no
// extraction (NotAnExtraction) or larger than kMaxExtractionBytes.
// kindRecognised, if set, is told the kind during the header scan. fileName
// names the source in the messages.
LoadReport LoadExtraction(const std::string& path, const KindListener& kindRecognised = {});
LoadReport LoadExtraction(LineSource& source, const KindListener& kindRecognised = {},
                          const std::string& fileName = "");

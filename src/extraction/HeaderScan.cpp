#include "extraction/HeaderScan.h"

#include <initializer_list>
#include <string_view>

#include "extraction/ChildClasses.h"

namespace {

// Titles as they read once upper-cased: é is E9, è is E8. The second pupils
// spellings come from the database's current export, which writes the
// titles with lower-case accents ("Nom élève", "Libellé classe").
constexpr std::string_view kGuardianName[] = {"NOM RESPONSABLE", "NOM R\xE9SPONSABLE"};
constexpr std::string_view kPupilName[] = {"NOM ELEVE", "NOM EL\xE8VE", "NOM \xE9L\xE8VE"};
constexpr std::string_view kGuardianFirstName[] = {"PRENOM RESPONSABLE", "PR\xE9NOM RESPONSABLE"};
constexpr std::string_view kPupilFirstName[] = {"PRENOM ELEVE", "PR\xE9NOM EL\xE8VE",
                                                "PR\xE9NOM \xE9L\xE8VE"};
constexpr std::string_view kPupilClass[] = {"CLASSE", "LIBELL\xE9 CLASSE"};
constexpr std::string_view kGuardianCivility[] = {"CIVILITE RESPONSABLE",
                                                  "CIVILIT\xE9 RESPONSABLE"};

template <std::size_t N> bool IsOneOf(const Text& title, const std::string_view (&titles)[N]) {
    for (std::string_view t : titles) {
        if (title == t) {
            return true;
        }
    }
    return false;
}

void MapGuardianTitle(const Text& title, int32_t column, Extraction& extraction) {
    ColumnMapRecord& columns = extraction.ColumnMap;
    if (IsOneOf(title, kGuardianCivility)) {
        extraction.CivilityColumn = column;
    } else if (IsOneOf(title, kGuardianFirstName)) {
        columns.FirstNameColumn = column;
    } else if (title == "ADRESSE RESPONSABLE") {
        columns.Line2Column = column;
    } else if (title == "CP RESPONSABLE") {
        columns.Line3Column = column;
    } else if (title == "COMMUNE RESPONSABLE") {
        columns.Line3SuffixColumn = column;
    }
}

void MapPupilTitle(const Text& title, int32_t column, ColumnMapRecord& columns) {
    if (IsOneOf(title, kPupilFirstName)) {
        columns.FirstNameColumn = column;
    } else if (title == "NIVEAU") {
        columns.Line2Column = column;
    } else if (IsOneOf(title, kPupilClass)) {
        columns.Line3Column = column;
    }
}

} // namespace

void ScanHeader(const Text& header, Extraction& extraction, const KindListener& kindRecognised) {
    int32_t& kind = extraction.ExtractionKind;
    ColumnMapRecord& columns = extraction.ColumnMap;
    ChildClassColumns childClasses;
    std::size_t start = 0;
    int32_t column = 0;
    for (;;) {
        const std::size_t semicolon = header.find(';', start);
        if (semicolon == Text::npos) {
            extraction.ChildClassColumns = childClasses.Columns();
            return;
        }
        const Text title = UpperCaseAscii(
            WithoutQuotes(std::string_view(header).substr(start, semicolon - start)));
        if (kind == kNoKind && (IsOneOf(title, kGuardianName) || IsOneOf(title, kPupilName))) {
            kind = IsOneOf(title, kGuardianName) ? kGuardians : kPupils;
            columns.NameColumn = column;
            if (kindRecognised) {
                kindRecognised(kind);
            }
            // The other titles may stand left of the name title: scan the
            // whole header again, counting columns from its first title.
            start = 0;
            column = 0;
            continue;
        }
        if (kind == kGuardians) {
            MapGuardianTitle(title, column, extraction);
            childClasses.Title(title, column);
        } else if (kind == kPupils) {
            MapPupilTitle(title, column, columns);
        }
        start = semicolon + 1;
        ++column;
    }
}

#include "extraction/HeaderScan.h"

#include <string_view>

#include "extraction/ChildClasses.h"
#include "extraction/LetterTitles.h"
#include "extraction/TitleKey.h"
#include "platform/core/Cp1252.h"

namespace {

// Titles as they read once trimmed, upper-cased with their accents and the
// accents of the E taken off: "Nom élève", "NOM ÉLÈVE", "Nom Elève " and
// "Libellé classe", the database's current export, all match.
constexpr std::string_view kGuardianName = "NOM RESPONSABLE";
constexpr std::string_view kPupilName = "NOM ELEVE";
constexpr std::string_view kGuardianFirstName = "PRENOM RESPONSABLE";
constexpr std::string_view kPupilFirstName = "PRENOM ELEVE";
constexpr std::string_view kPupilClass[] = {"CLASSE", "LIBELLE CLASSE"};
constexpr std::string_view kGuardianCivility = "CIVILITE RESPONSABLE";

void MapGuardianTitle(const Text& title, int32_t column, Extraction& extraction) {
    ColumnMapRecord& columns = extraction.ColumnMap;
    if (title == kGuardianCivility) {
        extraction.CivilityColumn = column;
    } else if (title == kGuardianFirstName) {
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
    if (title == kPupilFirstName) {
        columns.FirstNameColumn = column;
    } else if (title == "NIVEAU") {
        columns.Line2Column = column;
    } else if (title == kPupilClass[0] || title == kPupilClass[1]) {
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
            if (kind == kNoKind) {
                ScanTeachersHeader(header, extraction, kindRecognised);
            }
            return;
        }
        const Text title = TitleKey(std::string_view(header).substr(start, semicolon - start));
        if (kind == kNoKind && (title == kGuardianName || title == kPupilName)) {
            kind = title == kGuardianName ? kGuardians : kPupils;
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
        if (kind != kNoKind) {
            MapLetterTitle(title, column, extraction);
        }
        start = semicolon + 1;
        ++column;
    }
}

std::vector<std::string> MissingLabelTitles(const Extraction& extraction) {
    const ColumnMapRecord& columns = extraction.ColumnMap;
    std::vector<std::string> missing;
    const auto note = [&](int32_t column, const char* title) {
        if (column < 0) {
            missing.emplace_back(title);
        }
    };
    if (extraction.ExtractionKind == kGuardians) {
        note(columns.FirstNameColumn, "Prénom responsable");
        note(columns.Line2Column, "Adresse responsable");
        note(columns.Line3Column, "CP responsable");
        note(columns.Line3SuffixColumn, "Commune responsable");
    } else if (extraction.ExtractionKind == kPupils) {
        note(columns.FirstNameColumn, "Prénom élève");
        note(columns.Line2Column, "Niveau");
        note(columns.Line3Column, "Classe");
    } else if (extraction.ExtractionKind == kTeachers) {
        note(columns.FirstNameColumn, "Prénom");
        note(columns.Line2Column, "Adresse");
        note(columns.Line3Column, "CP");
        note(columns.Line3SuffixColumn, "Commune");
    }
    return missing;
}

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/LetterTitles.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "extraction/TitleKey.h"

namespace {

// The title with its typographic apostrophe written plain: "Nom d’usage".
Text Plain(const Text& title) {
    Text plain = title;
    // In Windows-1252 the curly apostrophe is the single byte 92, so the title keeps its length.
    std::replace(plain.begin(), plain.end(), '\x92', '\'');
    return plain;
}

// Compares whole titles byte for byte, so the lists must be spelled in capitals without accents,
// as TitleKey gives them.
bool IsOneOf(const Text& title, std::initializer_list<std::string_view> titles) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

// "ADRESSE1" gives 0, "CP2" 1: the home a title of a pupil's home is of, or
// -1. "Adresse 1" is read the same.
int32_t HomeNumber(const Text& title, std::string_view stem) {
    // At least one character must follow the stem: "ADRESSE" alone is of no numbered home.
    if (title.size() < stem.size() + 1 || title.compare(0, stem.size(), stem) != 0) {
        return -1;
    }
    std::string_view rest = std::string_view(title).substr(stem.size());
    // One blank at most is skipped: "ADRESSE 1" leaves " 1", then "1", while "ADRESSE 12" leaves
    // three characters and gives -1.
    if (rest.size() == 2 && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    // Taking only 1 and 2 also keeps Homes to two entries at most.
    return rest.size() == 1 && (rest[0] == '1' || rest[0] == '2') ? rest[0] - '1' : -1;
}

// Grows Homes as far as number, which must not be negative. If "CP2" comes first, two entries are
// made and the first keeps its columns at -1 until a title of home 1 fills them. A later growth
// may move the entries, so use the reference at once.
HomeColumns& Home(Extraction& extraction, int32_t number) {
    if (extraction.Homes.size() <= static_cast<std::size_t>(number)) {
        extraction.Homes.resize(static_cast<std::size_t>(number) + 1);
    }
    return extraction.Homes[static_cast<std::size_t>(number)];
}

// "CP1" and "CODE POSTAL 1" fill the same member: in a header with both, the column further right
// wins.
void MapPupilHome(const Text& title, int32_t column, Extraction& extraction) {
    const std::pair<std::string_view, int32_t HomeColumns::*> parts[] = {
        {"ADRESSE", &HomeColumns::Address},
        {"CP", &HomeColumns::Postcode},
        {"CODE POSTAL", &HomeColumns::Postcode},
        {"COMMUNE", &HomeColumns::Town},
        {"PAYS", &HomeColumns::Country}};
    for (const auto& [stem, part] : parts) {
        const int32_t number = HomeNumber(title, stem);
        if (number >= 0) {
            Home(extraction, number).*part = column;
        }
    }
}

constexpr std::string_view kTeacherName = "NOM";
constexpr std::string_view kTeacherFirstName = "PRENOM";
bool IsTeacherUsageName(const Text& title) {
    return IsOneOf(title, {"NOM USAGE", "NOM D'USAGE"});
}
constexpr std::string_view kHeadTeacher = "DIRECTEUR";

void MapTeacherTitle(const Text& title, int32_t column, Extraction& extraction) {
    ColumnMapRecord& columns = extraction.ColumnMap;
    if (title == kTeacherName) {
        // The first "NOM" is kept, whereas for the other single columns a repeated title replaces
        // the one before.
        if (columns.NameColumn < 0) {
            columns.NameColumn = column;
        }
    } else if (title == kTeacherFirstName) {
        columns.FirstNameColumn = column;
    } else if (IsTeacherUsageName(title)) {
        columns.UsageNameColumn = column;
    } else if (title == "CIVILITE") {
        extraction.CivilityColumn = column;
    } else if (title == "ADRESSE") {
        // Address, postcode and town go where AddressOf and IdentityKey look for them; in a
        // pupils' file Line3Column holds the class instead.
        columns.Line2Column = column;
    } else if (IsOneOf(title, {"CP", "CODE POSTAL"})) {
        columns.Line3Column = column;
    } else if (IsOneOf(title, {"COMMUNE", "VILLE"})) {
        columns.Line3SuffixColumn = column;
    } else if (title == "PAYS") {
        extraction.CountryColumn = column;
    } else if (IsOneOf(title, {"CLASSE", "CLASSES", "LIBELLE CLASSE"})) {
        // Class columns add up in header order, and ReadRecords gathers the classes of each.
        extraction.ChildClassColumns.push_back(column);
    }
}

} // namespace

// The kind must be set before the call, since the same title is read differently by kind; with any
// other kind nothing is mapped.
void MapLetterTitle(const Text& written, int32_t column, Extraction& extraction) {
    const Text title = Plain(written);
    ColumnMapRecord& columns = extraction.ColumnMap;
    if (extraction.ExtractionKind == kGuardians) {
        if (IsOneOf(title, {"NOM USAGE RESPONSABLE", "NOM D'USAGE RESPONSABLE"})) {
            columns.UsageNameColumn = column;
        } else if (IsOneOf(title, {"PAYS", "PAYS RESPONSABLE"})) {
            extraction.CountryColumn = column;
        }
    } else if (extraction.ExtractionKind == kPupils) {
        if (IsOneOf(title, {"NOM D'USAGE ELEVE", "NOM USAGE ELEVE"})) {
            columns.UsageNameColumn = column;
        } else {
            MapPupilHome(title, column, extraction);
        }
    }
}

// Goes through the header twice: the first pass only decides, so a refused header leaves
// extraction untouched, and the second maps the columns.
void ScanTeachersHeader(const Text& header, Extraction& extraction,
                        const KindListener& kindRecognised) {
    bool name = false;
    bool firstName = false;
    bool teachersOwn = false;
    std::size_t start = 0;
    // A title counts only once a ";" closes it, hence the need for the final one.
    for (std::size_t semicolon; (semicolon = header.find(';', start)) != Text::npos;
         start = semicolon + 1) {
        const Text title =
            Plain(TitleKey(std::string_view(header).substr(start, semicolon - start)));
        name |= title == kTeacherName;
        firstName |= title == kTeacherFirstName;
        // "DIRECTEUR" helps to recognise the file but is given no column by MapTeacherTitle.
        teachersOwn |= IsTeacherUsageName(title) || title == kHeadTeacher;
    }
    if (!name || !firstName || !teachersOwn) {
        return;
    }
    extraction.ExtractionKind = kTeachers;
    // MapTeacherTitle takes a "NOM" only while this is negative.
    extraction.ColumnMap.NameColumn = -1;
    if (kindRecognised) {
        // The listener is told before the columns are mapped.
        kindRecognised(kTeachers);
    }
    start = 0;
    int32_t column = 0;
    // Unknown and empty titles advance column too, so that it stays the index of the field in a
    // record: in "Nom;;Prénom;" the first name is column 2.
    for (std::size_t semicolon; (semicolon = header.find(';', start)) != Text::npos;
         start = semicolon + 1, ++column) {
        MapTeacherTitle(Plain(TitleKey(std::string_view(header).substr(start, semicolon - start))),
                        column, extraction);
    }
}

std::vector<int32_t> AddressLineColumns(const Extraction& extraction) {
    std::vector<int32_t> columns;
    // For pupils Line2Column is passed over and only the homes count: addresses at columns 7 and
    // 11 give {7, 11}.
    if (IsAddressKind(extraction.ExtractionKind) && extraction.ColumnMap.Line2Column >= 0) {
        columns.push_back(extraction.ColumnMap.Line2Column);
    }
    for (const HomeColumns& home : extraction.Homes) {
        if (home.Address >= 0) {
            columns.push_back(home.Address);
        }
    }
    return columns;
}

// LabelColumns adds the label's five to these; SplitRecord cuts the fields of the whole list to
// kMaxLabelFieldLength and counts their replaced characters. Absent columns, at -1, are left out.
std::vector<int32_t> LetterColumns(const Extraction& extraction) {
    std::vector<int32_t> columns;
    for (const int32_t column : {extraction.ColumnMap.UsageNameColumn, extraction.CountryColumn}) {
        if (column >= 0) {
            columns.push_back(column);
        }
    }
    for (const HomeColumns& home : extraction.Homes) {
        for (const int32_t column : {home.Address, home.Postcode, home.Town, home.Country}) {
            if (column >= 0) {
                columns.push_back(column);
            }
        }
    }
    return columns;
}

// NotAnExtraction puts this in its message, so the teachers' part must follow the test in
// ScanTeachersHeader.
std::string KindTitlesInWords() {
    return "« Nom responsable » (responsables), « Nom élève » (élèves), ou « Nom », « Prénom » "
           "et « Nom usage » ou « Directeur » (enseignants)";
}

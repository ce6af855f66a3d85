// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/HeaderScan.h"

#include <string_view>
#include <vector>

#include "extraction/CellEnds.h"
#include "extraction/ChildClasses.h"
#include "extraction/LetterTitles.h"
#include "extraction/TitleKey.h"
#include "platform/core/Cp1252.h"

namespace {

bool IsAccentedE(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xC8 && byte <= 0xCB;
}

// A title as written: without its double quotes and the blanks (and no-break
// spaces) at its ends.
Text WrittenTitle(std::string_view written) {
    return TrimmedCell(WithoutQuotes(written));
}

// A title in capitals, accented letters included, and È É Ê Ë written E:
// the key the other titles (the children's classes) are compared by.
Text PlainE(const Text& upper) {
    Text key = upper;
    for (char& c : key) {
        if (IsAccentedE(c)) {
            c = 'E';
        }
    }
    return key;
}

// The titles of the label columns, in capitals with their accents (the
// guardians' name title also as the database once misspelt it), and as the
// report names them.
enum class Field { Name, FirstName, Line2, Line3, Suffix, Civility };
struct KnownTitle {
    int32_t kind;
    Field field;
    std::string_view spelling;
    const char* shown;
};
constexpr KnownTitle kKnownTitles[] = {
    {kGuardians, Field::Name, "NOM RESPONSABLE", "Nom responsable"},
    {kGuardians, Field::Name, "NOM R\xC9SPONSABLE", "Nom responsable"},
    {kGuardians, Field::FirstName, "PR\xC9NOM RESPONSABLE", "Prénom responsable"},
    {kGuardians, Field::Line2, "ADRESSE RESPONSABLE", "Adresse responsable"},
    {kGuardians, Field::Line3, "CP RESPONSABLE", "CP responsable"},
    {kGuardians, Field::Suffix, "COMMUNE RESPONSABLE", "Commune responsable"},
    {kGuardians, Field::Civility, "CIVILIT\xC9 RESPONSABLE", "Civilité responsable"},
    {kPupils, Field::Name, "NOM \xC9L\xC8VE", "Nom élève"},
    {kPupils, Field::FirstName, "PR\xC9NOM \xC9L\xC8VE", "Prénom élève"},
    {kPupils, Field::Line2, "NIVEAU", "Niveau"},
    {kPupils, Field::Line3, "CLASSE", "Classe"},
    {kPupils, Field::Line3, "LIBELL\xC9 CLASSE", "Libellé classe"},
};

// Exact: the spelling, any of its accented E written plain. Near: the same
// once every E's accent is set aside, but an accent where none belongs or
// the wrong one ("Nivéau", "Classé", "Prénom Résponsable").
enum class Match { None, Near, Exact };
Match MatchOf(const Text& upper, std::string_view spelling) {
    if (upper.size() != spelling.size()) {
        return Match::None;
    }
    bool exact = true;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const char t = upper[i];
        const char p = spelling[i];
        if (t == p || (IsAccentedE(p) && t == 'E')) {
            continue;
        }
        if ((IsAccentedE(t) || t == 'E') && (IsAccentedE(p) || p == 'E')) {
            exact = false;
            continue;
        }
        return Match::None;
    }
    return exact ? Match::Exact : Match::Near;
}

// The best match of each title: its known title and how well.
struct TitleMatch {
    const KnownTitle* known = nullptr;
    Match match = Match::None;
};
TitleMatch BestMatch(const Text& upper) {
    TitleMatch best;
    for (const KnownTitle& known : kKnownTitles) {
        const Match match = MatchOf(upper, known.spelling);
        if (match > best.match) {
            best = {&known, match};
        }
    }
    return best;
}

// Of the columns whose title is field's of kind: an exact one first, a near
// one only when no title is exact; the leftmost for the name, the rightmost
// for the others. -1 when none.
int32_t ChooseColumn(const std::vector<TitleMatch>& matches, int32_t kind, Field field) {
    int32_t chosen = -1;
    Match best = Match::None;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const TitleMatch& m = matches[i];
        if (m.known == nullptr || m.known->kind != kind || m.known->field != field) {
            continue;
        }
        const bool better = m.match > best || (m.match == best && field != Field::Name);
        if (better) {
            chosen = static_cast<int32_t>(i);
            best = m.match;
        }
    }
    return chosen;
}

} // namespace

void ScanHeader(const Text& header, Extraction& extraction, const KindListener& kindRecognised) {
    std::vector<std::string_view> written;
    for (std::size_t start = 0, semicolon; (semicolon = header.find(';', start)) != Text::npos;
         start = semicolon + 1) {
        written.push_back(std::string_view(header).substr(start, semicolon - start));
    }
    std::vector<Text> uppers;
    std::vector<TitleMatch> matches;
    for (const std::string_view title : written) {
        uppers.push_back(UpperCaseCp1252(WrittenTitle(title)));
        matches.push_back(BestMatch(uppers.back()));
    }
    // The kind is the leftmost name title's, an exact one before a near one.
    int32_t& kind = extraction.ExtractionKind;
    for (const Match wanted : {Match::Exact, Match::Near}) {
        for (const TitleMatch& m : matches) {
            if (kind == kNoKind && m.match == wanted && m.known->field == Field::Name) {
                kind = m.known->kind;
            }
        }
    }
    if (kind == kNoKind) {
        ScanTeachersHeader(header, extraction, kindRecognised);
        return;
    }
    const int32_t nameColumn = ChooseColumn(matches, kind, Field::Name);
    ColumnMapRecord& columns = extraction.ColumnMap;
    columns.NameColumn = nameColumn;
    if (kindRecognised) {
        kindRecognised(kind);
    }
    const struct {
        Field field;
        int32_t* column;
    } fields[] = {{Field::Name, &columns.NameColumn},
                  {Field::FirstName, &columns.FirstNameColumn},
                  {Field::Line2, &columns.Line2Column},
                  {Field::Line3, &columns.Line3Column},
                  {Field::Suffix, &columns.Line3SuffixColumn},
                  {Field::Civility, &extraction.CivilityColumn}};
    LoadReport& report = extraction.Report;
    for (const auto& f : fields) {
        if (f.field == Field::Suffix && kind == kPupils) {
            continue;
        }
        if (f.field == Field::Civility && kind == kPupils) {
            continue;
        }
        *f.column = ChooseColumn(matches, kind, f.field);
        if (*f.column < 0) {
            continue;
        }
        const auto at = static_cast<std::size_t>(*f.column);
        const std::string shown = Cp1252ToUtf8(WrittenTitle(written[at]));
        if (matches[at].match == Match::Near) {
            report.titlesReadAs.push_back({shown, matches[at].known->shown});
        }
        if (NoBreakSpaceAtEnds(WithoutQuotes(written[at]))) {
            report.noBreakSpacesTrimmed.push_back("le titre « " + shown + " »");
        }
    }
    if (kind == kGuardians) {
        ChildClassColumns childClasses;
        for (std::size_t i = 0; i < uppers.size(); ++i) {
            childClasses.Title(PlainE(uppers[i]), static_cast<int32_t>(i));
        }
        extraction.ChildClassColumns = childClasses.Columns();
        extraction.ChildNameColumns = childClasses.NameColumns();
    } else {
        // A pupil's birth date tells two pupils of one name and class apart.
        for (std::size_t i = 0; i < uppers.size(); ++i) {
            const Text title = PlainE(uppers[i]);
            if (title == "DATE NAISSANCE" || title == "DATE DE NAISSANCE" ||
                title == "DATE NAISSANCE ELEVE" || title == "DATE DE NAISSANCE ELEVE") {
                extraction.BirthDateColumn = static_cast<int32_t>(i);
            }
        }
    }
    for (std::size_t i = 0; i < written.size(); ++i) {
        MapLetterTitle(TitleKey(written[i]), static_cast<int32_t>(i), extraction);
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

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/LoadReport.h"

#include <algorithm>

#include "extraction/DuplicateReport.h"
#include "extraction/ExtractionTables.h"

namespace {

// French counts: 0 and 1 take the singular.
std::string Count(int32_t n, const char* singular, const char* plural) {
    // Callers pass whole phrases, verb included, so that everything that agrees with the number
    // changes together: "1 ligne lue" but "2 lignes lues".
    return std::to_string(n) + " " + (n > 1 ? plural : singular);
}

// "« a », « b » et « c »".
std::string QuotedList(const std::vector<std::string>& items) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The first item is tested before the last, so a list of one gets no " et ". The inner
        // parentheses build a std::string first; without them two C strings would be added, which
        // does not compile.
        list += (i == 0 ? "" : i + 1 == items.size() ? " et " : ", ") + ("« " + items[i] + " »");
    }
    return list;
}

// Only worth calling when linesAfterEnd is above 0 or restOfLineNotRead is set, as
// AddOmissionWarnings checks; with neither, the sentence would report 0 lines.
std::string EndOfReading(const LoadReport& report) {
    std::string where = report.endedByMark
                            ? "à la marque de fin de fichier (Ctrl-Z) de la ligne n° "
                            : "à la ligne vide n° ";
    std::string what;
    // The wording of this branch speaks of the mark, so restOfLineNotRead belongs with
    // endedByMark. With 3 lines after it: "la fin de cette ligne, après la marque, et 3 lignes
    // suivantes n'ont pas été lues."
    if (report.restOfLineNotRead) {
        what = "la fin de cette ligne, après la marque,";
        if (report.linesAfterEnd > 0) {
            what += " et " + Count(report.linesAfterEnd, "ligne suivante", "lignes suivantes");
        }
        // One following line is already enough for the plural verb, since the end of the cut line
        // is a subject too. Count cannot choose here: it would take the singular for 1.
        what += report.linesAfterEnd > 0 ? " n'ont pas été lues." : " n'a pas été lue.";
    } else {
        what = Count(report.linesAfterEnd, "ligne suivante n'a pas été lue.",
                     "lignes suivantes n'ont pas été lues.");
    }
    return "La lecture s'est arrêtée " + where + std::to_string(report.endLine) + " : " + what;
}

// "La ligne n° 5 …" or "3 lignes …, la première est la ligne n° 5, …".
std::string SomeLines(int32_t lines, int32_t first, const char* one, const char* many) {
    if (lines == 1) {
        return "La ligne n° " + std::to_string(first) + " " + one;
    }
    return std::to_string(lines) + " lignes " + many + " (la première est la ligne n° " +
           std::to_string(first) + ")";
}

// What the header lacks, or holds beyond the columns read.
void AddHeaderWarnings(const LoadReport& report, std::vector<std::string>& warnings) {
    // All missing titles share one warning; article and verb both agree with the size of the list
    // and must be changed together.
    if (!report.missingTitles.empty()) {
        warnings.push_back(
            std::string("L'en-tête n'a pas ") +
            (report.missingTitles.size() > 1 ? "les colonnes " : "la colonne ") +
            QuotedList(report.missingTitles) + " : " +
            (report.missingTitles.size() > 1 ? "elles restent vides" : "elle reste vide") +
            " sur les étiquettes.");
    }
    // The test is on the label columns lost, not on headerColumns: a header wider than
    // kMaxFieldsPerRecord gives no warning as long as this count stays 0.
    if (report.columnsBeyondLimit > 0) {
        warnings.push_back("L'en-tête compte " + std::to_string(report.headerColumns) +
                           " colonnes et Pastillon n'en lit que " +
                           std::to_string(kMaxFieldsPerRecord) + " : " +
                           Count(report.columnsBeyondLimit,
                                 "colonne utile aux étiquettes est au-delà et reste vide.",
                                 "colonnes utiles aux étiquettes sont au-delà et restent vides."));
    }
}

// The lines not read: after the end of the records, beyond the limit, the
// duplicates; and the classes beyond the list.
void AddOmissionWarnings(const LoadReport& report, std::vector<std::string>& warnings) {
    // Either condition is enough: a mark in the middle of the last line leaves no line after it,
    // yet the end of that line is lost. An end with nothing behind it is not reported.
    if (report.linesAfterEnd > 0 || report.restOfLineNotRead) {
        warnings.push_back(EndOfReading(report));
    }
    // Lines read and persons kept are both given because they may differ: duplicates are removed
    // from what was read.
    if (report.linesNotRead > 0) {
        warnings.push_back("Le fichier dépasse " + std::to_string(kMaxRecords) + " lignes : " +
                           Count(report.linesRead, "ligne lue", "lignes lues") + ", " +
                           Count(report.linesNotRead, "ligne non lue", "lignes non lues") + " ; " +
                           Count(report.personsKept, "personne retenue", "personnes retenues") +
                           " après suppression des doublons.");
    }
    if (report.duplicatesRemoved > 0) {
        warnings.push_back(DuplicatesMessage(report.duplicatesRemoved, report.duplicates,
                                             report.kind == kGuardians));
    }
    // These repeats are counted apart from duplicatesRemoved because they add something: the
    // classes of the other child. LoadSummary does not show them.
    if (report.childRepeats > 0) {
        warnings.push_back(Count(report.childRepeats, "ligne répète", "lignes répètent") +
                           " un responsable pour un autre de ses enfants : " +
                           (report.childRepeats > 1 ? "leurs" : "ses") + " classes sont ajoutées.");
    }
    if (report.namesakesKept > 0) {
        warnings.push_back(
            NamesakesMessage(report.namesakesKept, report.namesakes, report.kind == kGuardians));
    }
    // 0 means that no other separator was used, as in the result of OtherSeparatorOf. Whatever is
    // neither 0 nor a comma is described as tabs, so a further separator would need its own words
    // here.
    if (report.separator != 0) {
        warnings.push_back(std::string("Les colonnes du fichier sont séparées par ") +
                           (report.separator == ',' ? "des virgules" : "des tabulations") +
                           " et non par des points-virgules : il a été lu ainsi.");
    }
    if (report.classesNotListed > 0) {
        warnings.push_back(Count(report.classesNotListed, "classe n'a pas été listée",
                                 "classes n'ont pas été listées") +
                           " : le fichier compte plus de " + std::to_string(kMaxClasses) +
                           " classes.");
    }
}

// The lines read in another code page than the rest of the file.
void AddCodePageWarnings(const LoadReport& report, std::vector<std::string>& warnings) {
    // This text takes the rest of the file to be UTF-8, while the next two take it to be
    // Windows-1252. The counts must therefore follow from one choice of code page for the whole
    // file.
    if (report.linesFromCp1252 > 0) {
        warnings.push_back(Count(report.linesFromCp1252, "ligne n'est pas écrite en UTF-8",
                                 "lignes ne sont pas écrites en UTF-8") +
                           " comme le reste du fichier : " +
                           (report.linesFromCp1252 > 1 ? "elles ont été lues" : "elle a été lue") +
                           " en Windows-1252.");
    }
    if (report.linesFromUtf8 > 0) {
        warnings.push_back(Count(report.linesFromUtf8, "ligne est écrite en UTF-8",
                                 "lignes sont écrites en UTF-8") +
                           " alors que le reste du fichier est en Windows-1252 : " +
                           (report.linesFromUtf8 > 1 ? "elles ont été lues" : "elle a été lue") +
                           " en UTF-8.");
    }
    // Unlike the two cases above, these lines were read in the code page of the file; the user is
    // told because another reading was possible, and gets the first line number to check it.
    if (report.linesAlsoUtf8 > 0) {
        warnings.push_back(SomeLines(report.linesAlsoUtf8, report.firstLineAlsoUtf8,
                                     "se lirait aussi en UTF-8", "se liraient aussi en UTF-8") +
                           ", avec des caractères que Pastillon ne sait pas imprimer : " +
                           (report.linesAlsoUtf8 > 1 ? "elles ont été lues" : "elle a été lue") +
                           " en Windows-1252, comme le reste du fichier.");
    }
}

// What was changed inside the fields read.
void AddFieldWarnings(const LoadReport& report, std::vector<std::string>& warnings) {
    // The count is of lines, not fields. The relative clause that follows stays singular for many
    // lines too, since it goes with "un champ", which both forms contain.
    if (report.linesBadlyQuoted > 0) {
        warnings.push_back(
            SomeLines(report.linesBadlyQuoted, report.firstLineBadlyQuoted,
                      "a un champ entre guillemets", "ont un champ entre guillemets") +
            " qui n'est pas fermé, ou dont le guillemet fermant est suivi d'autre chose qu'un "
            "« ; » : " +
            (report.linesBadlyQuoted > 1 ? "ces champs ont été lus" : "ce champ a été lu") +
            " sans tenir compte des guillemets.");
    }
    if (report.nulBytesDropped > 0) {
        warnings.push_back(report.nulBytesDropped > 1
                               ? std::to_string(report.nulBytesDropped) +
                                     " octets nuls (00) dans les champs ont été ignorés."
                               : std::string("1 octet nul (00) dans un champ a été ignoré."));
    }
    if (report.fieldsCut > 0) {
        warnings.push_back(Count(report.fieldsCut, "champ utile aux étiquettes était trop long",
                                 "champs utiles aux étiquettes étaient trop longs") +
                           " : " + (report.fieldsCut > 1 ? "champs coupés" : "champ coupé") +
                           " à " + std::to_string(kMaxLabelFieldLength) + " caractères.");
    }
    if (report.charactersReplaced > 0) {
        warnings.push_back(report.charactersReplaced > 1
                               ? std::to_string(report.charactersReplaced) +
                                     " caractères ne peuvent pas être imprimés : ils ont été "
                                     "remplacés par « ? »."
                               : std::string("1 caractère ne peut pas être imprimé : il a été "
                                             "remplacé par « ? »."));
    }
}

// "a", "a et b", "a, b et c"; past three, "a, b, c et 2 autres".
std::string FrenchList(const std::vector<std::string>& items) {
    constexpr std::size_t kNamed = 3;
    std::string list;
    const std::size_t named = std::min(items.size(), kNamed);
    for (std::size_t i = 0; i < named; ++i) {
        // " et " goes before the last item only when the whole list is named; in a longer list it
        // is kept for the count of the others. Three items give "a, b et c"; five give "a, b, c"
        // here and " et 2 autres" below.
        list += (i == 0 ? "" : i + 1 == named && items.size() <= kNamed ? " et " : ", ") + items[i];
    }
    if (items.size() > kNamed) {
        list += " et " + std::to_string(items.size() - kNamed) + " autres";
    }
    return list;
}

// What was read otherwise than written: titles read for the label title
// they come near, titles and classes taken out of their no-break spaces.
void AddTitlesAndClassesRead(const LoadReport& report, std::vector<std::string>& warnings) {
    // Both lists are filled in the same order and have the same length, so FrenchList cuts them at
    // the same place and the nth title written still answers to the nth title known.
    if (!report.titlesReadAs.empty()) {
        std::vector<std::string> written;
        std::vector<std::string> as;
        for (const auto& [title, known] : report.titlesReadAs) {
            written.push_back("« " + title + " »");
            as.push_back("« " + known + " »");
        }
        const bool one = written.size() == 1;
        warnings.push_back((one ? "Le titre " : "Les titres ") + FrenchList(written) +
                           (one ? " a été lu comme " : " ont été lus comme ") + FrenchList(as) +
                           (one ? ", dont il n'a pas les accents." : ", dont ils n'ont pas les "
                                                                    "accents."));
    }
    // Only the first such cell is described, with its opening and closing lines; the others are
    // just counted.
    if (report.longCells > 0) {
        const auto [from, to] = report.firstLongCell;
        std::string cell = "La ligne n° " + std::to_string(from) +
                           " ouvre un champ entre guillemets qui ne se ferme qu'à la ligne n° " +
                           std::to_string(to) + " : une cellule de plus de " +
                           std::to_string(kMaxQuotedFieldLines) +
                           " lignes n'est pas lue comme une seule, et les lignes n° " +
                           std::to_string(from) + " à " + std::to_string(to) +
                           " ont été lues chacune comme une personne.";
        // The first cell is already told, hence the 1 taken off: longCells of 3 adds "2 autres
        // champs sont dans ce cas."
        if (report.longCells > 1) {
            cell += " " + Count(report.longCells - 1, "autre champ est", "autres champs sont") +
                    " dans ce cas.";
        }
        warnings.push_back(cell);
    }
    // FrenchList adds no quotes, so these entries appear exactly as the report holds them, unlike
    // the titles quoted above.
    if (!report.noBreakSpacesTrimmed.empty()) {
        warnings.push_back("Des espaces insécables entouraient " +
                           FrenchList(report.noBreakSpacesTrimmed) + " : ils ont été ôtés.");
    }
}

} // namespace

// Each helper appends only for what the report counts, so a load with nothing to tell gives an
// empty vector. The order of the calls is the order in which the user reads the warnings.
std::vector<std::string> LoadWarnings(const LoadReport& report) {
    std::vector<std::string> warnings;
    AddHeaderWarnings(report, warnings);
    AddOmissionWarnings(report, warnings);
    AddCodePageWarnings(report, warnings);
    AddFieldWarnings(report, warnings);
    AddTitlesAndClassesRead(report, warnings);
    return warnings;
}

std::string LoadSummary(const LoadReport& report, int32_t kind) {
    const int32_t persons = report.personsKept;
    // A kind that is none of the three falls back to "personne", so the line can be written for
    // any value.
    std::string who = kind == kGuardians  ? Count(persons, "responsable", "responsables")
                      : kind == kPupils   ? Count(persons, "élève", "élèves")
                      : kind == kTeachers ? Count(persons, "enseignant", "enseignants")
                                          : Count(persons, "personne", "personnes");
    // Lines beyond the limit and lines after the end of reading are added up: 4 and 3 give "7
    // lignes non lues". A line cut by the mark is not counted; only LoadWarnings tells of it.
    return who + ", " + Count(report.duplicatesRemoved, "doublon", "doublons") + ", " +
           Count(report.linesNotRead + report.linesAfterEnd, "ligne non lue", "lignes non lues");
}

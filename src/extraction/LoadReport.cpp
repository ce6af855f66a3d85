#include "extraction/LoadReport.h"

#include "extraction/DuplicateReport.h"
#include "extraction/ExtractionTables.h"

namespace {

// French counts: 0 and 1 take the singular.
std::string Count(int32_t n, const char* singular, const char* plural) {
    return std::to_string(n) + " " + (n > 1 ? plural : singular);
}

} // namespace

std::vector<std::string> LoadWarnings(const LoadReport& report) {
    std::vector<std::string> warnings;
    if (report.columnsBeyondLimit > 0) {
        warnings.push_back("L'en-tête compte " + std::to_string(report.headerColumns) +
                           " colonnes et Pastillon n'en lit que " +
                           std::to_string(kMaxFieldsPerRecord) + " : " +
                           Count(report.columnsBeyondLimit,
                                 "colonne utile aux étiquettes est au-delà et reste vide.",
                                 "colonnes utiles aux étiquettes sont au-delà et restent vides."));
    }
    if (report.linesAfterEnd > 0) {
        warnings.push_back(std::string("La lecture s'est arrêtée ") +
                           (report.endedByMark
                                ? "à la marque de fin de fichier (Ctrl-Z) de la ligne n° "
                                : "à la ligne vide n° ") +
                           std::to_string(report.endLine) + " : " +
                           Count(report.linesAfterEnd, "ligne suivante n'a pas été lue.",
                                 "lignes suivantes n'ont pas été lues."));
    }
    if (report.linesNotRead > 0) {
        warnings.push_back("Le fichier dépasse " + std::to_string(kMaxRecords) + " lignes : " +
                           Count(report.linesRead, "ligne lue", "lignes lues") + ", " +
                           Count(report.linesNotRead, "ligne non lue", "lignes non lues") + " ; " +
                           Count(report.personsKept, "personne retenue", "personnes retenues") +
                           " après suppression des doublons.");
    }
    if (report.duplicatesRemoved > 0) {
        warnings.push_back(DuplicatesMessage(report.duplicatesRemoved, report.duplicates));
    }
    if (report.classesNotListed > 0) {
        warnings.push_back(Count(report.classesNotListed, "classe n'a pas été listée",
                                 "classes n'ont pas été listées") +
                           " : le fichier compte plus de " + std::to_string(kMaxClasses) +
                           " classes.");
    }
    if (report.linesFromCp1252 > 0) {
        warnings.push_back(Count(report.linesFromCp1252, "ligne n'est pas écrite en UTF-8",
                                 "lignes ne sont pas écrites en UTF-8") +
                           " comme le reste du fichier : " +
                           (report.linesFromCp1252 > 1 ? "elles ont été lues" : "elle a été lue") +
                           " en Windows-1252.");
    }
    if (report.charactersReplaced > 0) {
        warnings.push_back(report.charactersReplaced > 1
                               ? std::to_string(report.charactersReplaced) +
                                     " caractères ne peuvent pas être imprimés : ils ont été "
                                     "remplacés par « ? »."
                               : std::string("1 caractère ne peut pas être imprimé : il a été "
                                             "remplacé par « ? »."));
    }
    return warnings;
}

std::string LoadSummary(const LoadReport& report, int32_t kind) {
    const int32_t persons = report.personsKept;
    std::string who = kind == kGuardians ? Count(persons, "responsable", "responsables")
                      : kind == kPupils  ? Count(persons, "élève", "élèves")
                                         : Count(persons, "personne", "personnes");
    return who + ", " + Count(report.duplicatesRemoved, "doublon", "doublons") + ", " +
           Count(report.linesNotRead + report.linesAfterEnd, "ligne non lue", "lignes non lues");
}

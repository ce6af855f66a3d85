#include "LoadReport.h"

#include "ExtractionTables.h"

std::vector<std::string> LoadWarnings(const LoadReport& report) {
    std::vector<std::string> warnings;
    if (report.linesNotRead > 0) {
        warnings.push_back(
            std::to_string(report.linesNotRead) +
            (report.linesNotRead == 1 ? " ligne n'a pas été lue" : " lignes n'ont pas été lues") +
            " : le fichier compte plus de " + std::to_string(kMaxRecords) + " personnes.");
    }
    if (report.classesNotListed > 0) {
        warnings.push_back(std::to_string(report.classesNotListed) +
                           (report.classesNotListed == 1 ? " classe n'a pas été listée"
                                                         : " classes n'ont pas été listées") +
                           " : le fichier compte plus de " + std::to_string(kMaxClasses) +
                           " classes.");
    }
    return warnings;
}

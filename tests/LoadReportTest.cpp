#include "extraction/LoadReport.h"

#include <gtest/gtest.h>

#include "extraction/ExtractionTables.h"

namespace {

TEST(LoadReport, NothingLeftOutSaysNothing) {
    LoadReport report;
    report.linesRead = 15;
    report.personsKept = 15;
    report.endLine = 17; // a blank line at the end, with nothing after it
    report.readAsUtf8 = true;
    EXPECT_TRUE(LoadWarnings(report).empty());
}

TEST(LoadReport, WarningsInTheUsersWords) {
    const struct {
        const char* name;
        LoadReport report;
        std::vector<std::string> warnings;
    } cases[] = {
        {"EndOfRecords",
         {.linesRead = 3, .personsKept = 3, .endLine = 5, .linesAfterEnd = 9},
         {"La lecture s'est arrêtée à la ligne vide n° 5 : 9 lignes suivantes n'ont pas été "
          "lues."}},
        {"EndOfRecordsOneLine",
         {.linesRead = 1, .personsKept = 1, .endLine = 3, .linesAfterEnd = 1},
         {"La lecture s'est arrêtée à la ligne vide n° 3 : 1 ligne suivante n'a pas été lue."}},
        {"LimitAndDuplicates",
         {.linesRead = 600, .linesNotRead = 160, .personsKept = 500, .duplicatesRemoved = 100},
         {"Le fichier dépasse 600 lignes : 600 lignes lues, 160 lignes non lues ; 500 personnes "
          "retenues après suppression des doublons.",
          "100 lignes en double ont été écartées : même nom et même prénom qu'une personne déjà "
          "lue."}},
        {"OneOfEach",
         {.linesRead = 600,
          .linesNotRead = 1,
          .personsKept = 1,
          .duplicatesRemoved = 1,
          .classesNotListed = 1,
          .charactersReplaced = 1},
         {"Le fichier dépasse 600 lignes : 600 lignes lues, 1 ligne non lue ; 1 personne retenue "
          "après suppression des doublons.",
          "1 ligne en double a été écartée : même nom et même prénom qu'une personne déjà lue.",
          "1 classe n'a pas été listée : le fichier compte plus de 31 classes.",
          "1 caractère ne peut pas être imprimé : il a été remplacé par « ? »."}},
        {"ClassesAndCharacters",
         {.classesNotListed = 2, .charactersReplaced = 7},
         {"2 classes n'ont pas été listées : le fichier compte plus de 31 classes.",
          "7 caractères ne peuvent pas être imprimés : ils ont été remplacés par « ? »."}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadWarnings(c.report), c.warnings) << c.name;
    }
}

TEST(LoadReport, SummaryLine) {
    EXPECT_EQ(LoadSummary({.linesRead = 13, .personsKept = 13}, kGuardians),
              "13 responsables, 0 doublon, 0 ligne non lue");
    EXPECT_EQ(LoadSummary({.linesRead = 3,
                           .linesNotRead = 1,
                           .personsKept = 1,
                           .duplicatesRemoved = 2,
                           .linesAfterEnd = 1},
                          kPupils),
              "1 élève, 2 doublons, 2 lignes non lues");
    EXPECT_EQ(LoadSummary({}, kNoKind), "0 personne, 0 doublon, 0 ligne non lue");
}

} // namespace

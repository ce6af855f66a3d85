// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/LoadReport.h"

#include <gtest/gtest.h>

#include "extraction/ExtractionTables.h"

namespace {

TEST(LoadReport, NothingLeftOutSaysNothing) {
    LoadReport report;
    report.linesRead = 15;
    report.personsKept = 15;
    // The end line alone must not warn; the table below warns only where linesAfterEnd is set as
    // well.
    report.endLine = 17; // a blank line at the end, with nothing after it
    report.readAsUtf8 = true;
    EXPECT_TRUE(LoadWarnings(report).empty());
}

// Each row compares the full list of warnings, so their number, order and exact French text all
// count. The counts in a row need not add up: OneOfEach reads 600 lines but keeps 1 person and
// drops 1 duplicate, to reach the singular of each message.
TEST(LoadReport, WarningsInTheUsersWords) {
    const struct {
        const char* name;
        // The rows use designated initializers, which must follow the order in which LoadReport
        // declares its fields. Moving a field there can stop this table from compiling; a field
        // left out takes its default.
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
        // The name is printed on failure to tell which row broke, and EXPECT lets the remaining
        // rows run.
        EXPECT_EQ(LoadWarnings(c.report), c.warnings) << c.name;
    }
}

// What the reader read otherwise than the file may mean, or left out of
// a line, or cut.
TEST(LoadReport, WhatWasReadOtherwiseIsNamed) {
    // Each call starts from a new report, so only the fields set by the lambda passed in can cause
    // a warning. The parameter is auto because every lambda has its own type.
    const auto with = [](auto set) {
        LoadReport report;
        set(report);
        return LoadWarnings(report);
    };
    using Lines = std::vector<std::string>;
    EXPECT_EQ(with([](LoadReport& r) { r.missingTitles = {"CP responsable"}; }),
              Lines{"L'en-tête n'a pas la colonne « CP responsable » : elle reste vide sur les "
                    "étiquettes."});
    // Several missing titles share one warning: commas between them, « et » before the last, and
    // plural wording throughout.
    EXPECT_EQ(with([](LoadReport& r) {
                  r.missingTitles = {"Prénom responsable", "CP responsable", "Commune responsable"};
              }),
              Lines{"L'en-tête n'a pas les colonnes « Prénom responsable », « CP responsable » et "
                    "« Commune responsable » : elles restent vides sur les étiquettes."});
    EXPECT_EQ(with([](LoadReport& r) {
                  r.endLine = 4;
                  // endedByMark changes the wording from a blank line to the Ctrl-Z mark, and
                  // restOfLineNotRead adds the clause about the rest of that line.
                  r.endedByMark = r.markInsideLine = r.restOfLineNotRead = true;
                  r.linesAfterEnd = 2;
              }),
              Lines{"La lecture s'est arrêtée à la marque de fin de fichier (Ctrl-Z) de la ligne "
                    "n° 4 : la fin de cette ligne, après la marque, et 2 lignes suivantes n'ont "
                    "pas été lues."});
    // With no lines after the mark, the second clause goes and the verb returns to the singular: «
    // n'a pas été lue ».
    EXPECT_EQ(with([](LoadReport& r) {
                  r.endLine = 4;
                  r.endedByMark = r.markInsideLine = r.restOfLineNotRead = true;
              }),
              Lines{"La lecture s'est arrêtée à la marque de fin de fichier (Ctrl-Z) de la ligne "
                    "n° 4 : la fin de cette ligne, après la marque, n'a pas été lue."});
    // A mark after the text of the last line, as old tools end a file, hides
    // nothing.
    EXPECT_TRUE(with([](LoadReport& r) {
                    r.endLine = 4;
                    r.endedByMark = r.markInsideLine = true;
                }).empty());
    EXPECT_EQ(with([](LoadReport& r) { r.linesFromUtf8 = 1; }),
              Lines{"1 ligne est écrite en UTF-8 alors que le reste du fichier est en "
                    "Windows-1252 : elle a été lue en UTF-8."});
    EXPECT_EQ(with([](LoadReport& r) {
                  r.linesAlsoUtf8 = 2;
                  r.firstLineAlsoUtf8 = 7;
              }),
              Lines{"2 lignes se liraient aussi en UTF-8 (la première est la ligne n° 7), avec "
                    "des caractères que Pastillon ne sait pas imprimer : elles ont été lues en "
                    "Windows-1252, comme le reste du fichier."});
    // A single badly quoted line is named by its number instead of being counted.
    EXPECT_EQ(with([](LoadReport& r) {
                  r.linesBadlyQuoted = 1;
                  r.firstLineBadlyQuoted = 3;
              }),
              Lines{"La ligne n° 3 a un champ entre guillemets qui n'est pas fermé, ou dont le "
                    "guillemet fermant est suivi d'autre chose qu'un « ; » : ce champ a été lu "
                    "sans tenir compte des guillemets."});
    EXPECT_EQ(with([](LoadReport& r) { r.nulBytesDropped = 3; }),
              Lines{"3 octets nuls (00) dans les champs ont été ignorés."});
    // This 600 counts fields and has nothing to do with the 600-line limit in the table above.
    EXPECT_EQ(with([](LoadReport& r) { r.fieldsCut = 600; }),
              Lines{"600 champs utiles aux étiquettes étaient trop longs : champs coupés à 250 "
                    "caractères."});
}

TEST(LoadReport, SummaryLine) {
    // French uses the singular for zero, hence « 0 doublon » beside « 13 responsables ».
    EXPECT_EQ(LoadSummary({.linesRead = 13, .personsKept = 13}, kGuardians),
              "13 responsables, 0 doublon, 0 ligne non lue");
    // The summary adds both kinds of unread lines: linesNotRead 1 plus linesAfterEnd 1 gives « 2
    // lignes non lues ». The kind passed in picks the noun, here « élève ».
    EXPECT_EQ(LoadSummary({.linesRead = 3,
                           .linesNotRead = 1,
                           .personsKept = 1,
                           .duplicatesRemoved = 2,
                           .linesAfterEnd = 1},
                          kPupils),
              "1 élève, 2 doublons, 2 lignes non lues");
    // An empty report still gives a full sentence, with « personne » as the noun when there is no
    // kind.
    EXPECT_EQ(LoadSummary({}, kNoKind), "0 personne, 0 doublon, 0 ligne non lue");
}

} // namespace

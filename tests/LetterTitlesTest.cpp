// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/LetterTitles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "extraction/AddressLines.h"
#include "extraction/LoadExtraction.h"
#include "extraction/Selection.h"
#include "platform/core/TextFileReader.h"

namespace {

// Windows-1252 as the export writes it: "é" is E9.
const std::string kGuardiansHeader =
    "Civilit\xE9 Responsable;Nom usage responsable;Nom responsable;"
    "Pr\xE9nom responsable;Adresse responsable;CP responsable;"
    "Commune responsable;Pays\r\n";
// The first eight titles follow the order of the guardians' header without the word "responsable",
// so both files have their country in column 7. "Directeur" is column 9 and "Classe" column 10.
const std::string kTeachersHeader = "Civilit\xE9;Nom usage;Nom;Pr\xE9nom;Adresse;CP;Commune;Pays;"
                                    "Courriel;Directeur;Classe\r\n";

// Reads the bytes as if they were a file. When told is given, each kind announced during the
// reading is added to it; the list must outlive the call, since the callback keeps only the
// pointer.
Extraction Load(const std::string& bytes, std::vector<int32_t>* told = nullptr) {
    TextBufferReader reader(bytes);
    return LoadExtraction(reader, [told](int32_t kind) {
        if (told) {
            told->push_back(kind);
        }
    });
}

TEST(AddressCell, ItsLinesStayLinesWhereOtherCellsJoinThem) {
    struct Case {
        const char* what;
        std::string cell; // as the file holds it, quoted over several lines
        std::vector<Text> lines;
    };
    const Case cases[] = {
        {"one line", "18 rue du Disque", {"18 rue du Disque"}},
        {"two lines",
         "\"B\xE2timent C escalier 4\r\n18, rue du Disque\"",
         {"B\xE2timent C escalier 4", "18, rue du Disque"}},
        {"four lines",
         "\"Appartement 12\r\nB\xE2timent C\r\n18 rue du Disque\r\nBP 4\"",
         {"Appartement 12", "B\xE2timent C", "18 rue du Disque", "BP 4"}},
        {"five lines, the most a cell spans",
         "\"a\r\n b \r\nc\r\nd\r\ne\"",
         {"a", "b", "c", "d", "e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cell sits in the middle of the row, so a break inside the quotes taken for the end
        // of the row would lose the postcode and the town. Checking the town as well as the
        // address shows that the later columns stay in place.
        const Extraction extraction =
            Load(kGuardiansHeader + "M.;;MARTIN;L\xE9o;" + c.cell + ";75013;PARIS;FRANCE\r\n");
        ASSERT_EQ(extraction.PersonCount(), 1);
        const Record& person = extraction.PersonTable[0];
        EXPECT_EQ(CellLines(FieldAt(person, extraction.ColumnMap.Line2Column)), c.lines);
        EXPECT_EQ(FieldAt(person, extraction.ColumnMap.Line3SuffixColumn), "PARIS");
    }
    // Any other cell joins its lines with a blank.
    const Extraction civility =
        Load(kGuardiansHeader + "\"M.\r\nle docteur\";;MARTIN;L\xE9o;\"a\r\nb\";1;P;\r\n");
    EXPECT_EQ(FieldAt(civility.PersonTable[0], civility.CivilityColumn), "M. le docteur");
}

TEST(CellLines, TrimsEachLineAndLeavesOutTheEmptyOnes) {
    EXPECT_EQ(CellLines(" a "), std::vector<Text>{" a "}); // no break: as it is
    // The middle line holds a single blank: it is empty once trimmed and disappears, so "a", "b"
    // come out and not three lines.
    EXPECT_EQ(CellLines("a \n \n b"), (std::vector<Text>{"a", "b"}));
    EXPECT_EQ(CellInOneLine("a\nb", " / "), "a / b");
}

TEST(UsageName, NamesSortsAndTellsDuplicatesApartWhereItIsGiven) {
    // Four rows go in and three people remain. The fourth has another family name than the first,
    // but both print as DURAND Claire at the same address, so one is removed. The indexes below
    // follow the sort by printed name and not the file: Anne, third in the file, is person 0.
    const Extraction extraction =
        Load(kGuardiansHeader + "Mme;DURAND;MARTIN;Claire;1 rue A;75013;PARIS;\r\n"
                                "M.;;MARTIN;Paul;1 rue A;75013;PARIS;\r\n"
                                "Mme; ;BERNARD;Anne;2 rue B;75013;PARIS;\r\n"
                                // The same person as the first, by the name printed.
                                "Mme;DURAND;DUPONT;Claire;1 rue A;75013;PARIS;\r\n");
    ASSERT_EQ(extraction.PersonCount(), 3);
    // A usage name of blanks is none: the family name stays.
    EXPECT_EQ(PersonName(extraction, 0), "BERNARD Anne");
    EXPECT_EQ(PersonName(extraction, 1), "DURAND Claire");
    EXPECT_EQ(PersonName(extraction, 2), "MARTIN Paul");
    EXPECT_EQ(extraction.Report.duplicatesRemoved, 1);
}

TEST(Country, IsReadForGuardiansAndTeachers) {
    // A header without any row still loads, with its columns found and nobody in the table.
    EXPECT_EQ(Load(kGuardiansHeader).CountryColumn, 7);
    EXPECT_EQ(Load(kTeachersHeader).CountryColumn, 7);
}

TEST(PupilHomes, EachHomeHasItsColumns) {
    // The titles vary on purpose: "Adresse1" beside "Adresse 2", "Cp1" beside "CP2", and an E
    // without its accent in "Elève". None of this may keep a column from being found.
    const Extraction extraction = Load("Nom \xE9l\xE8ve;Nom d'usage El\xE8ve;Pr\xE9nom \xE9l\xE8ve;"
                                       "Niveau;Classe;Adresse1;Cp1;Commune1;Pays1;Adresse 2;CP2;"
                                       "Commune2;Pays2\r\n");
    EXPECT_EQ(extraction.ExtractionKind, kPupils);
    EXPECT_EQ(extraction.ColumnMap.UsageNameColumn, 1);
    ASSERT_EQ(extraction.Homes.size(), 2u);
    EXPECT_EQ(extraction.Homes[0], (HomeColumns{5, 6, 7, 8}));
    EXPECT_EQ(extraction.Homes[1], (HomeColumns{9, 10, 11, 12}));
}

TEST(Teachers, TheirFileIsAKindOfItsOwnWithItsClasses) {
    std::vector<int32_t> told;
    const Extraction extraction =
        Load(kTeachersHeader + "Mme;DURAND;MARTIN;Claire;3 rue A;59000;LILLE;;c@ecole.fr;;CM1\r\n"
                               "M.;;PETIT;Marc;4 rue B;59000;LILLE;;;Oui;\r\n"
                               "Mme;;ROUX;Ines;5 rue C;59000;LILLE;;;;CP\r\n",
             &told);
    // One entry proves that the kind is announced exactly once for a file.
    EXPECT_EQ(told, std::vector<int32_t>{kTeachers});
    EXPECT_EQ(extraction.ExtractionKind, kTeachers);
    const ColumnMapRecord& map = extraction.ColumnMap;
    EXPECT_EQ((std::vector<int32_t>{map.NameColumn, map.FirstNameColumn, map.Line2Column,
                                    map.Line3Column, map.Line3SuffixColumn, map.UsageNameColumn,
                                    extraction.CivilityColumn}),
              (std::vector<int32_t>{2, 3, 4, 5, 6, 1, 0}));
    // Marc's class is empty and adds nothing to the list, which holds only the classes named in
    // the rows.
    EXPECT_EQ(extraction.ClassList, (std::vector<Text>{"CM1", "CP"}));
    ASSERT_TRUE(extraction.HasChildClasses());
    EXPECT_EQ(PersonName(extraction, 0), "DURAND Claire");
    Selection selection;
    selection.ClassesMode = true;
    selection.RowCount = extraction.PersonCount();
    // CM1 is listed but not ticked, and CP is ticked, so Claire is left out and Ines kept. Marc,
    // who has no class, is not selected either. The three rows are already in the order of their
    // printed names, which makes ROUX row 2.
    selection.Classes = {{"CM1", false}, {"CP", true}};
    EXPECT_EQ(SelectedRows(extraction, selection), std::vector<int32_t>{2}); // ROUX
    EXPECT_TRUE(extraction.Report.missingTitles.empty());
}

TEST(Teachers, NearMissesAreRefusedNamingTheTitlesLookedFor) {
    const char* const headers[] = {
        "Nom;Pr\xE9nom;Adresse;CP;Commune\r\n",      // a list of names of any kind
        "Nom usage;Pr\xE9nom;Adresse;Directeur\r\n", // no "Nom"
        "Nom;Nom usage;Adresse;CP\r\n",              // no "Prénom"
        "Nom enseignant;Pr\xE9nom;Nom usage\r\n",
    };
    for (const char* header : headers) {
        SCOPED_TRACE(header);
        try {
            // Load has to throw here; the next line is reached only if the header was accepted,
            // and makes the test fail. The search in the message checks that the user is told
            // which titles are expected.
            Load(header);
            ADD_FAILURE() << "read";
        } catch (const NotAnExtraction& refused) {
            EXPECT_NE(std::string(refused.what()).find(KindTitlesInWords()), std::string::npos);
        }
    }
    // "Directeur" tells the teachers' file without a usage name, in any case.
    EXPECT_EQ(Load("NOM;prenom;directeur\r\n").ExtractionKind, kTeachers);
}

TEST(Teachers, AGuardiansOrPupilsNameTitleComesFirst) {
    // "Nom", "Prénom" and "Nom usage" would be enough for a teachers' file, but "Nom responsable"
    // decides the kind, even as the last column.
    EXPECT_EQ(Load("Nom;Pr\xE9nom;Nom usage;Nom responsable\r\n").ExtractionKind, kGuardians);
}

} // namespace

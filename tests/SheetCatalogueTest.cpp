// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of sheets that ships with the program: every file reads, says
// the list of references it was made from, describes its own geometry, and
// the files that cannot be used are named with what is wrong.

#include "labels/SheetCatalogue.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The list of A4 references (maker part; equivalents) with its geometry in
// hundredths of a mm: columns x rows, label width x height, first left/top,
// pitch across/down.
struct Row {
    // Maker and reference in one text, as CatalogueSheet::Name() gives them.
    const char* name;
    // Compared as a list, so the order here must be that of the sheet's file.
    std::vector<std::string> equivalents;
    SheetLabels labels;
};

// For Avery L7160 the gap between columns is 66.04 - 63.5 = 2.54 mm, and the last column ends at
// 7.2 + 2 × 66.04 + 63.5 = 202.78 mm, inside the 210 of the sheet. Where pitch and size are equal
// the labels touch. Ten rows of 29.69 mm in Avery Zweckform 3651 take 296.9 mm, just under the 297
// there are.
const Row kReferences[] = {
    {"Avery L7160",
     {"Avery J8160", "Herma 4677", "Herma 5074"},
     {3, 7, {6350}, {3810}, {720}, {1515}, {6604}, {3810}}},
    {"Avery L7165",
     {"Avery J8165", "Herma 4269", "Apli 1999"},
     {2, 4, {9906}, {6773}, {467}, {1304}, {10160}, {6773}}},
    {"Avery Zweckform 3474",
     {"Herma 4390", "Herma 4464", "Herma 4615", "Apli 01273"},
     {3, 8, {7000}, {3710}, {0}, {0}, {7000}, {3710}}},
    {"Avery L7163",
     {"Avery J8163", "Herma 4678"},
     {2, 7, {9906}, {3810}, {467}, {1515}, {10160}, {3810}}},
    {"Avery L7161",
     {"Avery J8161", "Herma 4203", "Avery Zweckform 6025"},
     {3, 6, {6350}, {4656}, {721}, {882}, {6604}, {4656}}},
    {"Avery Zweckform 3652",
     {"Herma 4616", "Herma 4668", "Apli 01276", "Viking 02204"},
     {3, 7, {7000}, {4241}, {0}, {0}, {7000}, {4241}}},
    {"Avery L7162",
     {"Avery J8162", "Herma 4267"},
     {2, 8, {9906}, {3387}, {467}, {1302}, {10160}, {3387}}},
    {"Avery Zweckform 3484",
     {"Avery Zweckform 3452", "Herma 4620", "Herma 4462"},
     {2, 8, {10500}, {3710}, {0}, {0}, {10500}, {3710}}},
    {"Avery Zweckform 3475",
     {"Avery Zweckform 3490", "Herma 4360", "Herma 4414", "Herma 4453"},
     {3, 8, {7000}, {3600}, {0}, {443}, {7000}, {3600}}},
    {"Avery Zweckform 3653",
     {"Herma 4625", "Herma 4674"},
     {2, 7, {10500}, {4241}, {0}, {0}, {10500}, {4241}}},
    {"Avery Zweckform 3427",
     {"Herma 4470", "Herma 4626"},
     {2, 4, {10500}, {7420}, {0}, {0}, {10500}, {7420}}},
    {"Avery Zweckform 3477", {"Herma 4475"}, {2, 7, {10500}, {4100}, {0}, {493}, {10500}, {4100}}},
    {"Avery L7159", {"Avery J8159"}, {3, 8, {6400}, {3386}, {646}, {1306}, {6654}, {3386}}},
    {"Avery L7173",
     {"Avery J8173", "Herma 4268", "Apli 01277"},
     {2, 5, {9906}, {5700}, {467}, {600}, {10160}, {5700}}},
    {"Avery Zweckform 3651",
     {"Herma 4610", "Herma 4461", "Apli 01286"},
     {4, 10, {5250}, {2969}, {0}, {0}, {5250}, {2969}}},
    {"Avery Zweckform 3424",
     {"Herma 4457", "Herma 4363"},
     {2, 6, {10500}, {4800}, {0}, {443}, {10500}, {4800}}},
    {"Avery Zweckform 3422",
     {"Herma 4429", "Apli 01272", "Agipa 119006"},
     {3, 8, {7000}, {3500}, {0}, {843}, {7000}, {3500}}},
    {"Avery Zweckform 3425", {"Herma 4425"}, {2, 5, {10500}, {5700}, {0}, {593}, {10500}, {5700}}},
    {"Avery Zweckform 3421",
     {"Herma 4455", "Apli 01270"},
     {3, 11, {7000}, {2540}, {0}, {873}, {7000}, {2540}}},
    {"Apli 1271", {}, {3, 9, {7000}, {3000}, {0}, {1350}, {7000}, {3000}}},
};

TEST(SheetCatalogue, ShipsEveryReferenceOfTheListWithItsGeometry) {
    const LoadedCatalogue catalogue = LoadSheetCatalogue(PASTILLON_CATALOGUE_DIR);
    // front() is evaluated only if the expectation fails, and then the list has a first problem to
    // show.
    EXPECT_TRUE(catalogue.Problems.empty()) << catalogue.Problems.front();
    // With the counts equal and each name below found, a sheet shipped but absent from the table
    // also fails the test.
    ASSERT_EQ(catalogue.Sheets.size(), std::size(kReferences));
    for (const Row& row : kReferences) {
        SCOPED_TRACE(row.name);
        const CatalogueSheet* sheet = SheetNamed(catalogue.Sheets, row.name);
        // A missing sheet ends the test here, before the pointer is used.
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->Name(), row.name);
        EXPECT_EQ(sheet->Equivalents, row.equivalents);
        EXPECT_EQ(sheet->Labels, row.labels);
        // The description stored in the file must equal the one computed from its geometry, so a
        // change of size in a file needs its text changed too.
        EXPECT_EQ(sheet->Description, DescriptionOf(sheet->Labels));
        for (const std::string& equivalent : row.equivalents) {
            // Compares addresses: an equivalent must lead to the very same entry of the catalogue,
            // not to one that looks alike. The pointers lead into catalogue.Sheets, so the
            // catalogue has to outlive them.
            EXPECT_EQ(SheetNamed(catalogue.Sheets, equivalent), sheet) << equivalent;
        }
    }
}

// The title joins name and description, and the line adds the equivalents in brackets. Apli 1271
// has no equivalents, so its line ends after the size with no empty brackets; its 27 labels are 3
// × 9.
TEST(SheetCatalogue, NamesASheetByItsTitleAndLine) {
    const LoadedCatalogue catalogue = LoadSheetCatalogue(PASTILLON_CATALOGUE_DIR);
    const CatalogueSheet* sheet = SheetNamed(catalogue.Sheets, "Avery L7160");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Description, "21 étiquettes 63,5 × 38,1 mm");
    EXPECT_EQ(SheetTitle(*sheet), "Avery L7160 – 21 étiquettes 63,5 × 38,1 mm");
    EXPECT_EQ(SheetLine(*sheet), "Avery L7160 – 21 étiquettes 63,5 × 38,1 mm (aussi : Avery "
                                 "J8160, Herma 4677, Herma 5074)");
    EXPECT_EQ(SheetLine(*SheetNamed(catalogue.Sheets, "Apli 1271")),
              "Apli 1271 – 27 étiquettes 70 × 30 mm");
    // An unknown reference gives a null pointer, not the nearest match.
    EXPECT_EQ(SheetNamed(catalogue.Sheets, "Avery L7164"), nullptr);
}

// Builds the bytes of a sheet file whose maker, reference and description are valid, so a case
// differs only in the entries it adds.
std::string Sheet(const std::string& entries) {
    return "[Planche]\nFabricant=Avery\nReference=L7160\nDescription=21 étiquettes\n" + entries;
}

// The geometry of Avery L7160 in millimetres, with decimal points: 63.5 here is the {6350} of the
// table above.
const std::string kGeometry = "Colonnes=3\nLignes=7\nLargeur=63.5\nHauteur=38.1\nGauche=7.2\n"
                              "Haut=15.15\nPasHorizontal=66.04\nPasVertical=38.1\n";

// The first problem met is the one reported, which is why some texts can stop early: "Colonnes=11"
// is refused before the missing sizes matter, and the byte that is not UTF-8 before the missing
// reference. For the overlap, a pitch of 60 is less than the width of 63.5. For the sheet's edge,
// 17.2 + 2 × 66.04 + 63.5 = 212.78 mm goes past 210.
TEST(SheetCatalogue, AFileThatCannotBeUsedSaysWhy) {
    const struct {
        std::string bytes;
        const char* why;
    } cases[] = {
        {"[Planche]\nReference=L7160\n" + kGeometry, "il n'y a pas d'entrée « Fabricant »"},
        {Sheet("Colonnes=11\nLignes=7\n"), "« Colonnes » n'est pas un nombre de 1 à 10"},
        {Sheet("Colonnes=3\nLignes=7\nLargeur=63,5 mm\n"),
         "« Largeur » n'est pas une longueur en mm (par exemple 63.5)"},
        {Sheet("Colonnes=3\nLignes=7\nLargeur=-63.5\n"),
         "« Largeur » n'est pas une longueur en mm (par exemple 63.5)"},
        {Sheet("Colonnes=3\nLignes=7\nLargeur=63.5\nHauteur=38.1\nGauche=7.2\nHaut=15.15\n"
               "PasHorizontal=60\nPasVertical=38.1\n"),
         "le pas est plus petit que l'étiquette : les étiquettes se chevauchent"},
        {Sheet("Colonnes=3\nLignes=7\nLargeur=63.5\nHauteur=38.1\nGauche=17.2\nHaut=15.15\n"
               "PasHorizontal=66.04\nPasVertical=38.1\n"),
         "ses étiquettes dépassent la feuille A4"},
        {Sheet("Colonnes=3\nLignes=7\nLargeur=0\nHauteur=38.1\nGauche=7.2\nHaut=15.15\n"
               "PasHorizontal=66.04\nPasVertical=38.1\n"),
         "ses étiquettes n'ont pas de taille"},
        {"[Planche]\nFabricant=Apli\xE9\n" + kGeometry, "il n'est pas écrit en UTF-8"},
    };
    for (const auto& c : cases) {
        try {
            // The name is passed for the message; the bytes come from the case, and no such file
            // is created.
            ReadCatalogueSheet(c.bytes, "x.planche");
            // Reached when nothing was thrown, so a file accepted by mistake fails and shows the
            // reason that was expected.
            ADD_FAILURE() << c.why;
        } catch (const CatalogueError& error) {
            // The right side is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(error.what(), "La planche du fichier « x.planche » ne peut pas être lue : " +
                                        std::string(c.why) + ".");
        }
    }
}

TEST(SheetCatalogue, AFileThatCannotBeUsedIsLeftOutAndTheOthersRead) {
    // The process number in the name keeps test processes running at the same time out of each
    // other's folder.
    const fs::path folder =
        fs::path(testing::TempDir()) / ("catalogue-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // Each temporary stream closes its file at the end of its statement, so all three are written
    // out before the folder is loaded.
    std::ofstream(folder / "b.planche") << Sheet(kGeometry);
    std::ofstream(folder / "a.planche") << "[Planche]\n";
    std::ofstream(folder / "notes.txt") << "not a sheet";
    const LoadedCatalogue catalogue = LoadSheetCatalogue(folder.string());
    ASSERT_EQ(catalogue.Sheets.size(), 1u);
    EXPECT_EQ(catalogue.Sheets[0].Name(), "Avery L7160");
    // One problem for three files: a.planche lacks its entries, while notes.txt is passed over
    // without being reported.
    ASSERT_EQ(catalogue.Problems.size(), 1u);
    EXPECT_NE(catalogue.Problems[0].find("« a.planche »"), std::string::npos);

    // A folder that does not exist is reported as a problem like a bad file, with no sheets and no
    // exception.
    const LoadedCatalogue missing = LoadSheetCatalogue((folder / "absent").string());
    EXPECT_TRUE(missing.Sheets.empty());
    EXPECT_EQ(missing.Problems.size(), 1u);
    fs::remove_all(folder);
}

} // namespace

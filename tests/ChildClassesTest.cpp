// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/ChildClasses.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Feeds the titles to the finder from left to right with columns counted from 0, an order that
// matters because a class counts only after a child's name. The split at ';' knows nothing of
// quotes, so a quoted title arrives with its quotes on.
std::vector<int32_t> ColumnsOf(const std::string& header) {
    ChildClassColumns finder;
    std::stringstream titles(header);
    std::string title;
    for (int32_t column = 0; std::getline(titles, title, ';'); ++column) {
        finder.Title(title, column);
    }
    return finder.Columns();
}

TEST(ChildClassColumns, TheThreeLayoutsOfAGuardiansHeader) {
    const struct {
        const char* what;
        std::string header;
        std::vector<int32_t> columns;
    } cases[] = {
        {"the export's blocks",
         "Civilit\xE9 Responsable;Nom usage responsable;Nom responsable;Pr\xE9nom responsable;"
         "Adresse responsable;CP responsable;Commune responsable;Pays;Courriel;"
         "Nom d'usage enfant;Nom de famille enfant;Pr\xE9nom enfant;Classes enfants;"
         "Nom d'usage enfant;Nom de famille enfant;Pr\xE9nom enfant;Classes enfants",
         {12, 16}},
        {"older blocks of pupils",
         "Nom responsable;Pr\xE9nom responsable;Adresse responsable;CP responsable;"
         "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Niveau;Classe;"
         "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Niveau;Libell\xE9 classe",
         {7, 11}},
        {"titles in any case, blanks around, accents or none, a typographic apostrophe",
         " NOM D\x92USAGE ENFANT ;CLASSE;\"classes enfants\";NOM \xC9L\xC8VE;libelle classe",
         {1, 2, 4}},
        {"a class before any child's name is not a child's",
         "Nom responsable;Classe;CP responsable;Nom eleve;Classe",
         {4}},
        {"a guardians header without children", "Nom responsable;Pr\xE9nom responsable;Classe", {}},
    };
    for (const auto& c : cases) {
        // In the export's header the first child's name is title 9 and the class titles are 12 and
        // 16. In the older one "Niveau" at 6 and 10 is passed over for 7 and 11.
        EXPECT_EQ(ColumnsOf(c.header), c.columns) << c.what;
    }
}

TEST(AddChildClasses, EachClassOnceInColumnOrderAndNoneForAnEmptyBlock) {
    Record record;
    record[3] = "CM1";
    record[5] = " CP ";
    record[7] = "CM1";
    record[9] = "  ";
    std::vector<Text> classes{"CE2"};
    // "CE2" was there before and stays first. Column 3 adds "CM1", column 5 adds "CP" without its
    // blanks, 7 repeats "CM1", 9 holds only blanks and 40 was never filled, so these last three
    // add nothing.
    AddChildClasses(record, {3, 5, 7, 9, 40}, classes);
    EXPECT_EQ(classes, (std::vector<Text>{"CE2", "CM1", "CP"}));
}

} // namespace

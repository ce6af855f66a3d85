// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/ChildClasses.h"

#include <algorithm>
#include <string_view>

#include "extraction/CellEnds.h"
#include "platform/core/Cp1252.h"

namespace {

// The title in capitals, trimmed, its E accents and its typographic
// apostrophe made plain: the spellings below are written so.
Text Plain(const Text& title) {
    // Capitals come first, so that lower-case accented e's already stand in the range C8 to CB
    // tested below.
    Text plain = UpperCaseCp1252(TrimControlsAndBlanks(title));
    for (char& c : plain) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xC8 && byte <= 0xCB) {
            c = 'E';
        } else if (byte == 0x92) {
            c = '\'';
        }
    }
    return plain;
}

bool IsOneOf(const Text& title, std::initializer_list<std::string_view> titles) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

} // namespace

// Titles must come in column order, since a first name or a plain "Classe" counts only once a
// child's name title has been seen, and that flag is never cleared. With "Classe;Nom élève;Prénom
// élève;Classe", column 0 is passed over, 1 and 2 become name columns and 3 a class column.
void ChildClassColumns::Title(const Text& title, int32_t column) {
    const Text plain = Plain(WithoutQuotes(title));
    if (IsOneOf(plain, {"NOM ELEVE", "NOM D'USAGE ENFANT", "NOM DE FAMILLE ENFANT", "NOM ENFANT",
                        "NOM D'USAGE ELEVE", "NOM DE FAMILLE ELEVE"})) {
        afterChildName_ = true;
        nameColumns_.push_back(column);
    } else if (afterChildName_ && IsOneOf(plain, {"PRENOM ELEVE", "PRENOM ENFANT"})) {
        nameColumns_.push_back(column);
    } else if (IsOneOf(plain,
                       {"CLASSES ENFANTS", "CLASSE ENFANTS", "CLASSES ENFANT", "CLASSE ENFANT"}) ||
               (afterChildName_ && IsOneOf(plain, {"CLASSE", "LIBELLE CLASSE"}))) {
        columns_.push_back(column);
    }
}

// What classes already holds stays, so calls for several records of one guardian add up. With "6A"
// held, the cells "5B ", "6A" and "" add only "5B".
void AddChildClasses(const Record& record, const std::vector<int32_t>& columns,
                     std::vector<Text>& classes) {
    for (const int32_t column : columns) {
        Text name = TrimmedCell(FieldAt(record, column));
        // Compared after trimming but with case kept: "6a" and "6A" are two classes.
        if (!name.empty() && std::find(classes.begin(), classes.end(), name) == classes.end()) {
            classes.push_back(std::move(name));
        }
    }
}

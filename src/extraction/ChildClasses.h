// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a guardians extraction holds the classes of the guardians' children,
// and which classes a record gives. Gathering them into the class list and
// selecting by them is left to the reader and the selection.

#include <cstdint>
#include <vector>

#include "extraction/ExtractionTables.h"
#include "platform/core/Text.h"

// Told every title of a guardians header, left to right, with its column:
// every "Classes enfants" column is a child's class, and so is a "Classe" or
// "Libellé classe" column that stands after a child's name title ("Nom
// élève", "Nom d'usage enfant", "Nom de famille enfant"). Titles match once
// trimmed, in any case, with or without their accents.
class ChildClassColumns {
public:
    void Title(const Text& title, int32_t column);
    const std::vector<int32_t>& Columns() const { return columns_; }
    // The columns of the children's names: what tells one child of a
    // guardian from another, with the classes.
    const std::vector<int32_t>& NameColumns() const { return nameColumns_; }

private:
    bool afterChildName_ = false;
    std::vector<int32_t> columns_;
    std::vector<int32_t> nameColumns_;
};

// Adds to classes the children's classes of record that it does not hold yet,
// in column order, trimmed (CellEnds.h); a cell of blanks names no class (a guardian with
// fewer children than the file has blocks).
void AddChildClasses(const Record& record, const std::vector<int32_t>& columns,
                     std::vector<Text>& classes);

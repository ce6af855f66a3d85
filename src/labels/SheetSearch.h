// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finding catalogued sheets from what a user types: part of a reference
// ("7160", "l7160", "01273"), a number of labels ("21", "24 étiquettes") or a
// label size ("63,5", "70 x 37", "70×37"), sizes matched to the tenth of a
// millimetre at most; and choosing the one sheet a text names. Showing the
// sheets found is left to the window and the command line.

#include <cstddef>
#include <string_view>
#include <vector>

#include "labels/SheetCatalogue.h"

// The indexes in catalogue of the sheets text (UTF-8) finds, in catalogue
// order. Letter case, accents and blanks do not count. A bare whole number
// finds the sheets of that many labels, the references that contain it and
// the labels of that size; followed by "étiquettes", only the count. A
// decimal number finds the labels that wide or high, "A x B" those A wide
// and B high (or a grid of A columns and B rows). Any text finds the sheets
// whose maker and reference, or an equivalent's, contain it. An empty text
// finds every sheet.
std::vector<std::size_t> FindSheets(const SheetCatalogue& catalogue, std::string_view text);

// The one sheet a text names: the sheet of which it is a reference, with or
// without the maker, or else the only sheet it finds. Otherwise nothing,
// and candidates holds what it finds (none for an unknown text).
struct NamedSheet {
    const CatalogueSheet* Sheet = nullptr;
    std::vector<std::size_t> Candidates;
};
NamedSheet ChooseSheet(const SheetCatalogue& catalogue, std::string_view text);

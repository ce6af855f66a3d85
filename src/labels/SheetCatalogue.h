// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The catalogue of label sheets sold by reference: one data file a sheet,
// shipped with the program, each giving its maker, reference, the other
// references of the same geometry, a short French description and the
// geometry. Reading the files and naming a sheet; finding one from what a
// user types is SheetSearch.h's, printing on it the layout's.

#include <string>
#include <vector>

#include "labels/LabelLayout.h"
#include "platform/core/UserError.h"

// A catalogue file that cannot be used; the message names it and says why.
class CatalogueError : public UserError {
public:
    explicit CatalogueError(const std::string& message) : UserError(message) {}
};

// Texts in UTF-8.
struct CatalogueSheet {
    std::string Maker;                    // "Avery"
    std::string Reference;                // "L7160"
    std::vector<std::string> Equivalents; // "Avery J8160", "Herma 4677": maker and reference
    std::string Description;              // "21 étiquettes 63,5 × 38,1 mm"
    SheetLabels Labels;

    // "Avery L7160".
    std::string Name() const { return Maker + " " + Reference; }
};

using SheetCatalogue = std::vector<CatalogueSheet>;

// The extension of a catalogue file.
inline constexpr const char* kCatalogueExtension = ".planche";

// One catalogue file's bytes (UTF-8, INI). Throws CatalogueError naming
// fileName for a missing entry, a value that does not read, or labels that
// leave the A4 sheet or overlap.
CatalogueSheet ReadCatalogueSheet(const std::string& bytes, const std::string& fileName);

// Every catalogue file of folder, in the order of their names; each file
// that cannot be used is left out and said in Problems (French, UTF-8).
struct LoadedCatalogue {
    SheetCatalogue Sheets;
    std::vector<std::string> Problems;
};
LoadedCatalogue LoadSheetCatalogue(const std::string& folder);

// "21 étiquettes 63,5 × 38,1 mm".
std::string DescriptionOf(const SheetLabels& labels);
// "Avery L7160 – 21 étiquettes 63,5 × 38,1 mm".
std::string SheetTitle(const CatalogueSheet& sheet);
// "Avery L7160 – 21 étiquettes 63,5 × 38,1 mm (aussi : Avery J8160, Herma
// 4677)"; the title alone for a sheet without equivalents.
std::string SheetLine(const CatalogueSheet& sheet);

// The sheet of catalogue named name ("Avery L7160", or an equivalent's
// name), exactly; nullptr when there is none.
const CatalogueSheet* SheetNamed(const SheetCatalogue& catalogue, const std::string& name);

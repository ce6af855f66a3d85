// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the print configuration says of the sheet it prints on: the
// catalogued sheet chosen, that sheet once its margins or grid were changed
// ("personnalisée"), or the labels a set-up without a reference gives.
// Showing it is left to the window.

#include <string>

#include "labels/LabelLayout.h"
#include "labels/SheetCatalogue.h"

// Whether layout is the sheet of the catalogue named reference, as chosen.
bool IsCatalogueSheet(const SheetCatalogue& catalogue, const std::string& reference,
                      const LabelLayoutRecord& layout);

// "Planche : Avery L7160 – 21 étiquettes 63,5 × 38,1 mm"; once changed,
// "Planche personnalisée (d'après Avery L7160) : 3 × 7 étiquettes de
// 63,5 × 38,1 mm, 2,54 mm entre les colonnes"; without a reference,
// "Planche : 4 × 10 étiquettes de 47,5 × 27,7 mm". UTF-8.
std::string SheetCaption(const SheetCatalogue& catalogue, const std::string& reference,
                         const LabelLayoutRecord& layout);

// The same after the word that leads it, for a field labelled "Planche :":
// "Avery L7160 – 21 étiquettes 63,5 × 38,1 mm", "personnalisée (d'après
// Avery L7160) : 3 × 7 étiquettes de …".
std::string SheetFieldText(const SheetCatalogue& catalogue, const std::string& reference,
                           const LabelLayoutRecord& layout);

// The note of a reference that the catalogue does not know, as a profile or
// the kept set-up may name: its measures are taken.
std::string UnknownReferenceNote(const std::string& reference);

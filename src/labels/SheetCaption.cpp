// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/SheetCaption.h"

#include "labels/LengthText.h"
#include "platform/core/Numbers.h"

namespace {

// The layout holds label sizes as floating-point millimetres. Rounding to whole hundredths first
// removes the float's error: 38.1 times 100 comes out slightly off 3810 and is brought back to it
// before it becomes text.
std::string Mm(float size) {
    return LengthText(Length{Round(static_cast<Extended>(size) * 100)}, ',');
}

// "3 × 7 étiquettes de 63,5 × 38,1 mm, 2,54 mm entre les colonnes".
std::string LabelsInWords(const LabelLayoutRecord& layout) {
    std::string words = std::to_string(layout.Columns) + " × " + std::to_string(layout.Rows) +
                        " étiquettes de " + Mm(layout.LabelWidth) + " × " + Mm(layout.LabelHeight) +
                        " mm";
    const std::string across = LengthText(layout.GapX, ',') + " mm entre les colonnes";
    const std::string down = LengthText(layout.GapY, ',') + " mm entre les lignes";
    // A zero gap gets no clause, so for labels that touch on both sides the sentence ends at "mm".
    if (layout.GapX.Hundredths != 0 && layout.GapY.Hundredths != 0) {
        return words + ", " + across + " et " + down;
    }
    if (layout.GapX.Hundredths != 0) {
        return words + ", " + across;
    }
    if (layout.GapY.Hundredths != 0) {
        return words + ", " + down;
    }
    return words;
}

} // namespace

bool IsCatalogueSheet(const SheetCatalogue& catalogue, const std::string& reference,
                      const LabelLayoutRecord& layout) {
    const CatalogueSheet* sheet = SheetNamed(catalogue, reference);
    // An unknown reference gives a null sheet, and so false before any layout is compared.
    return sheet && LayoutOfLabels(sheet->Labels) == layout;
}

std::string SheetCaption(const SheetCatalogue& catalogue, const std::string& reference,
                         const LabelLayoutRecord& layout) {
    const std::string text = SheetFieldText(catalogue, reference, layout);
    // Searching backwards from position 0 can only match at the very start, so this is a "starts
    // with" test. It relies on the exact word SheetFieldText puts first for a changed sheet;
    // rewording it there would bring the colon back here.
    return "Planche" + std::string(text.rfind("personnalisée", 0) == 0 ? " " : " : ") + text;
}

std::string SheetFieldText(const SheetCatalogue& catalogue, const std::string& reference,
                           const LabelLayoutRecord& layout) {
    // Tested before the reference, so a catalogued sheet whose margins leave no label size gets
    // this sentence too, instead of meaningless measures.
    if (!LabelsHaveSize(layout)) {
        return "les marges ne laissent pas de place aux étiquettes.";
    }
    if (reference.empty()) {
        return LabelsInWords(layout);
    }
    const CatalogueSheet* sheet = SheetNamed(catalogue, reference);
    if (!sheet) {
        return "« " + reference + " », inconnue du catalogue : " + LabelsInWords(layout);
    }
    if (LayoutOfLabels(sheet->Labels) == layout) {
        return SheetTitle(*sheet);
    }
    // Name() is the sheet's own name: a reference that matched through an equivalent is shown
    // under the catalogued name, not as it was passed in.
    return "personnalisée (d'après " + sheet->Name() + ") : " + LabelsInWords(layout);
}

std::string UnknownReferenceNote(const std::string& reference) {
    return "la planche « " + reference +
           " » n'est pas au catalogue : les mesures du profil "
           "sont prises";
}

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/LetterTexts.h"

#include "extraction/AddressKey.h"
#include "labels/PostalNorm.h"
#include "platform/core/Cp1252.h"

bool IsFrance(const Text& country) {
    // The comparison is on the loose key, so a cell that holds only blanks or punctuation has an
    // empty key and counts as France, as an empty cell does.
    const Text key = LooseKey(country);
    return key.empty() || key == "FRANCE";
}

Text CountryLine(const Text& country, bool postalNorm) {
    if (IsFrance(country)) {
        return {};
    }
    return postalNorm ? NormTownLine(country) : UpperCaseCp1252(TrimControlsAndBlanks(country));
}

Text PlaceLine(const Text& postcode, const Text& town, const Text& countryLine) {
    // The blank is written even when postcode is empty: "" and "Lyon" give " Lyon". NormFaults
    // trims the line before it looks for the postcode.
    Text line = postcode + " " + town;
    if (!countryLine.empty()) {
        line += "\n" + countryLine;
    }
    return line;
}

ColumnMapRecord PrintedColumns(const Extraction& extraction, const LetterOptions& letters) {
    // A copy is changed, so the extraction keeps its own column map. A column of -1 is one the
    // extraction does not have.
    ColumnMapRecord columns = extraction.ColumnMap;
    if (letters.FamilyName) {
        columns.UsageNameColumn = -1;
    }
    return columns;
}

LabelLines LetterTexts(const Extraction& extraction, int32_t row, const LetterOptions& letters) {
    const ColumnMapRecord columns = PrintedColumns(extraction, letters);
    // The row is not checked here: it must be an index into PersonTable.
    const Record& person = extraction.PersonTable[static_cast<std::size_t>(row)];
    LabelLines lines;
    lines[0] = PersonName(columns, person);
    lines[1] = FieldAt(person, columns.Line2Column);
    lines[2] = FieldAt(person, columns.Line3Column);
    if (columns.Line3SuffixColumn != -1) {
        lines[2] += " " + FieldAt(person, columns.Line3SuffixColumn);
    }
    // Pupils leave here, before the country and the norm, so only the FamilyName option can change
    // their texts.
    if (!IsAddressKind(extraction.ExtractionKind)) {
        return lines;
    }
    const Text country = CountryLine(FieldAt(person, extraction.CountryColumn), letters.PostalNorm);
    if (!country.empty()) {
        lines[2] += "\n" + country;
    }
    return letters.PostalNorm ? NormTexts(lines) : lines;
}

LabelLines LabelTexts(const Extraction& extraction, int32_t row) {
    return LetterTexts(extraction, row, {});
}

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/PreviewPerson.h"

#include <algorithm>

int32_t ChoosePreviewPerson(const Extraction& extraction, const Selection& selection) {
    if (!selection.ClassesMode) {
        // A tick's index is its row in the table, and the first one ticked wins.
        for (std::size_t i = 0; i < selection.PersonTicks.size(); ++i) {
            if (selection.PersonTicks[i]) {
                return static_cast<int32_t>(i);
            }
        }
        // Row 0 is also the answer when nothing is ticked or the table is empty, so it does not
        // prove that the row exists.
        return 0;
    }
    for (const Selection::ClassEntry& entry : selection.Classes) {
        if (!entry.Ticked) {
            continue;
        }
        // The smaller count keeps row within both the selection and the table.
        const int32_t rows = std::min(selection.RowCount, extraction.PersonCount());
        for (int32_t row = 0; row < rows; ++row) {
            if (RowIsInClass(extraction, row, entry.Name)) {
                return row;
            }
        }
        // Only the first ticked class is searched; when it has no row, the later ones are not
        // tried.
        return 0;
    }
    return 0;
}

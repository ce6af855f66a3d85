// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/PreciseSheet.h"

PreciseSheet PreciseSheetOf(const LabelLayoutRecord& layout, const std::string& reference) {
    // The order left, right, top, bottom is shared with WholeMargins and LayoutOfPrecise, which go
    // by index; change it in all of them together.
    return {{layout.MarginLeft, layout.MarginRight, layout.MarginTop, layout.MarginBottom},
            layout.GapX,
            layout.GapY,
            reference};
}

std::array<int32_t, 4> WholeMargins(const PreciseSheet& sheet) {
    std::array<int32_t, 4> whole{};
    for (std::size_t i = 0; i < whole.size(); ++i) {
        whole[i] = NearestWholeMm(sheet.Margins[i]);
    }
    return whole;
}

bool NeedsPreciseEntries(const PreciseSheet& sheet) {
    for (const Length margin : sheet.Margins) {
        // A margin of 12.50 mm is 1250 hundredths and leaves 50, so whole millimetres would lose
        // it; 12.00 mm leaves 0.
        if (margin.Hundredths % 100 != 0) {
            return true;
        }
    }
    return sheet.GapX.Hundredths != 0 || sheet.GapY.Hundredths != 0 || !sheet.Reference.empty();
}

bool AgreesWith(const PreciseSheet& sheet, const std::array<int32_t, 4>& whole) {
    // Only the margins are compared: 12.30 mm agrees with a whole 12 but not with 15. Gaps and
    // reference have no whole counterpart to check.
    return WholeMargins(sheet) == whole;
}

LabelLayoutRecord LayoutOfPrecise(const PreciseSheet& sheet, int32_t columns, int32_t rows) {
    return MakeSheetLayout(sheet.Margins[0], sheet.Margins[1], sheet.Margins[2], sheet.Margins[3],
                           columns, rows, sheet.GapX, sheet.GapY);
}

// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/StartLabelClick.h"

#include "platform/core/Numbers.h"

namespace {

// The column (or row) under a point at mm, from the first label's edge at
// first: nothing when it lies outside the grid or in the gap after a label.
// The quotient is that of the distance by the pitch, each in hundredths, so
// that whole-millimetre margins give the quotient they always gave.
bool Under(int32_t mm, Length first, float pitch, float size, Length gap, int32_t count,
           int32_t& index) {
    const Extended distance =
        static_cast<Extended>(static_cast<int64_t>(mm) * 100 - first.Hundredths);
    const Extended quotient = distance / (static_cast<Extended>(pitch) * 100);
    // Truncation toward zero gives 0 .. n - 1 exactly for quotients in (-1, n).
    if (!(quotient > -1 && quotient < count)) {
        return false;
    }
    index = static_cast<int32_t>(quotient);
    if (gap.Hundredths != 0 && distance - static_cast<Extended>(index) * pitch * 100 >=
                                   static_cast<Extended>(size) * 100) {
        return false;
    }
    return true;
}

} // namespace

int32_t StartLabelFromClick(const LabelLayoutRecord& layout, int32_t x, int32_t y,
                            int32_t current) {
    if (!LabelsHaveSize(layout)) {
        return current;
    }
    int32_t column = 0;
    int32_t row = 0;
    if (!Under(x, layout.MarginLeft, layout.PitchX, layout.LabelWidth, layout.GapX, layout.Columns,
               column) ||
        !Under(y, layout.MarginTop, layout.PitchY, layout.LabelHeight, layout.GapY, layout.Rows,
               row)) {
        return current;
    }
    return column + row * layout.Columns;
}

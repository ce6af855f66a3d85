// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/LabelLayout.h"

#include "platform/core/Numbers.h"

namespace {

// The size of each of count labels sharing room hundredths, count - 1 gaps
// of gap between them, and their pitch, in mm. Each is one quotient of two
// integers rounded once, so that whole-millimetre margins without gaps give
// to the bit what (room in mm) / count gives.
void Share(int64_t room, int32_t count, int32_t gap, float& size, float& pitch) {
    const int64_t labels = room - static_cast<int64_t>(count - 1) * gap;
    const Extended divisor = static_cast<Extended>(count) * 100;
    size = Single(static_cast<Extended>(labels) / divisor);
    pitch = Single(static_cast<Extended>(labels + static_cast<int64_t>(count) * gap) / divisor);
}

} // namespace

void DeriveLabelSize(LabelLayoutRecord& layout) {
    const int64_t width =
        int64_t{kSheetWidthMm} * 100 - layout.MarginLeft.Hundredths - layout.MarginRight.Hundredths;
    const int64_t height = int64_t{kSheetHeightMm} * 100 - layout.MarginTop.Hundredths -
                           layout.MarginBottom.Hundredths;
    Share(width, layout.Columns, layout.GapX.Hundredths, layout.LabelWidth, layout.PitchX);
    Share(height, layout.Rows, layout.GapY.Hundredths, layout.LabelHeight, layout.PitchY);
}

LabelLayoutRecord MakeSheetLayout(Length left, Length right, Length top, Length bottom,
                                  int32_t columns, int32_t rows, Length gapX, Length gapY) {
    LabelLayoutRecord layout;
    layout.MarginLeft = left;
    layout.MarginRight = right;
    layout.MarginTop = top;
    layout.MarginBottom = bottom;
    layout.Columns = columns;
    layout.Rows = rows;
    layout.GapX = gapX;
    layout.GapY = gapY;
    DeriveLabelSize(layout);
    return layout;
}

LabelLayoutRecord MakeLabelLayout(int32_t left, int32_t right, int32_t top, int32_t bottom,
                                  int32_t columns, int32_t rows) {
    return MakeSheetLayout(Length::Mm(left), Length::Mm(right), Length::Mm(top), Length::Mm(bottom),
                           columns, rows);
}

LabelLayoutRecord LayoutOfLabels(const SheetLabels& s) {
    // What the last label leaves of the sheet is the far margin.
    const auto far = [](int32_t sheet, Length first, int32_t count, Length pitch, Length size) {
        return Length{sheet * 100 - first.Hundredths - (count - 1) * pitch.Hundredths -
                      size.Hundredths};
    };
    return MakeSheetLayout(s.Left, far(kSheetWidthMm, s.Left, s.Columns, s.PitchX, s.Width), s.Top,
                           far(kSheetHeightMm, s.Top, s.Rows, s.PitchY, s.Height), s.Columns,
                           s.Rows, Length{s.PitchX.Hundredths - s.Width.Hundredths},
                           Length{s.PitchY.Hundredths - s.Height.Hundredths});
}

LabelLayoutRecord InitialLabelLayout() {
    return MakeLabelLayout(kInitialMargin, kInitialMargin, kInitialMargin, kInitialMargin,
                           kInitialColumns, kInitialRows);
}

int32_t NearestWholeMm(Length length) {
    return Round(static_cast<Extended>(length.Hundredths) / 100);
}

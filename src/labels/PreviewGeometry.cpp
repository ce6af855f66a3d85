// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/PreviewGeometry.h"

#include "labels/LabelRule.h"
#include "platform/core/Numbers.h"

std::vector<SheetCell> SheetPreviewCells(const LabelLayoutRecord& layout, int32_t startLabel) {
    std::vector<SheetCell> cells;
    if (!LabelsHaveSize(layout)) {
        return cells;
    }
    // The first label's edges to the nearest pixel, then each label's pitches
    // from it: whole-millimetre margins land where they always did.
    const int32_t left = NearestWholeMm(layout.MarginLeft);
    const int32_t top = NearestWholeMm(layout.MarginTop);
    const int32_t count = LabelsPerSheet(layout);
    cells.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t c = LabelColumn(layout, i);
        const int32_t r = LabelRow(layout, i);
        SheetCell cell;
        // Rounded from the column's whole distance, so errors do not add up: with a pitch of 63.4,
        // column 3 lies 190 pixels from the first, not 3 times 63.
        cell.X1 = left + Round(static_cast<Extended>(c) * layout.PitchX);
        cell.Y1 = top + Round(static_cast<Extended>(r) * layout.PitchY);
        // X2 is one past the outline, so labels without a gap share a line: with a width and pitch
        // of 70 from 0, the first outline ends on column 70, where the second begins.
        cell.X2 = Round(static_cast<Extended>(cell.X1) + layout.LabelWidth) + 1;
        cell.Y2 = Round(static_cast<Extended>(cell.Y1) + layout.LabelHeight) + 1;
        cell.Used = i < startLabel;
        cells.push_back(cell);
    }
    return cells;
}

LabelPreviewPlace PlaceLabelPreview(const LabelLayoutRecord& layout, int32_t windowOuterWidth) {
    LabelPreviewPlace place;
    // Without a size the division below would have no meaning; Width and Height then stay 0.
    if (LabelsHaveSize(layout)) {
        const float ratio = Single(static_cast<Extended>(layout.LabelHeight) / layout.LabelWidth);
        // The band is 380 by 190, a ratio of 0.5. A label of 70 x 37 mm (0.529) is limited by the
        // height and becomes 359 x 190; one of 99 x 38 mm (0.384) is limited by the width and
        // becomes 380 x 146.
        if (ratio > 0.5f) {
            place.Height = kLabelBandHeight;
            place.Width = Round(static_cast<Extended>(place.Height) / ratio);
        } else {
            place.Width = kLabelBandWidth;
            place.Height = Round(static_cast<Extended>(place.Width) * ratio);
        }
    }
    place.Left = Div(windowOuterWidth - place.Width, 2);
    // A preview 146 high leaves 44 pixels of the band, so it starts 22 below its top, at 406.
    place.Top = kLabelBandTop + Div(kLabelBandHeight - place.Height, 2);
    return place;
}

bool LabelPreviewHoldsText(int32_t width, int32_t height) {
    // The frame is the one the preview's text is laid out in, so the answer follows any change to
    // its insets.
    const TextFrame frame = PreviewTextFrame(width, height);
    return frame.WidthLimit > 0 && frame.HeightLimit > 0;
}

Extended PreviewPointScale(int32_t width, float labelWidthMm, int32_t dotsPerInch) {
    // A scale of 1 leaves sizes as they are and avoids dividing by zero.
    if (labelWidthMm <= 0 || dotsPerInch <= 0) {
        return 1;
    }
    // 25.4 mm an inch.
    return static_cast<Extended>(width) * 254 /
           (static_cast<Extended>(labelWidthMm) * dotsPerInch * 10);
}

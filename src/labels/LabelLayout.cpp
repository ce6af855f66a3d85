/*
 * Turns margins and a grid into label sizes in millimetres. Both makers go through
 * DeriveLabelSize, which must be called again after a margin or a count changes.
 */
#include "labels/LabelLayout.h"

#include "platform/core/Numbers.h"

void DeriveLabelSize(LabelLayoutRecord& layout) {
    const int32_t width = kSheetWidthMm - layout.MarginLeft - layout.MarginRight;
    const int32_t height = kSheetHeightMm - layout.MarginTop - layout.MarginBottom;
    // The cast keeps the fraction: 190 mm over 4 columns is 47.5, not 47. Margins wider than the
    // sheet give a negative size, which LabelsHaveSize turns down.
    layout.LabelWidth = Single(static_cast<Extended>(width) / layout.Columns);
    layout.LabelHeight = Single(static_cast<Extended>(height) / layout.Rows);
}

LabelLayoutRecord MakeLabelLayout(int32_t left, int32_t right, int32_t top, int32_t bottom,
                                  int32_t columns, int32_t rows) {
    LabelLayoutRecord layout{left, right, top, bottom, columns, rows, 0, 0};
    DeriveLabelSize(layout);
    return layout;
}

LabelLayoutRecord InitialLabelLayout() {
    return MakeLabelLayout(kInitialMargin, kInitialMargin, kInitialMargin, kInitialMargin,
                           kInitialColumns, kInitialRows);
}

/*
 * Turns a point on the sheet into a label index counted from 0, row after row, and gives back the
 * caller's current index when the labels have no size or the point is outside the grid.
 */
#include "labels/StartLabelClick.h"

#include "platform/core/Numbers.h"

int32_t StartLabelFromClick(const LabelLayoutRecord& layout, int32_t x, int32_t y,
                            int32_t current) {
    if (!LabelsHaveSize(layout)) {
        return current;
    }
    const Extended column =
        static_cast<Extended>(x - static_cast<int64_t>(layout.MarginLeft)) / layout.LabelWidth;
    const Extended row =
        static_cast<Extended>(y - static_cast<int64_t>(layout.MarginTop)) / layout.LabelHeight;
    // Truncation toward zero gives 0 .. n - 1 exactly for quotients in (-1, n).
    if (!(column > -1 && column < layout.Columns) || !(row > -1 && row < layout.Rows)) {
        return current;
    }
    return static_cast<int32_t>(column) + static_cast<int32_t>(row) * layout.Columns;
}

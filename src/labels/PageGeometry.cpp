/*
 * Decides on which page and in which cell each row is printed, and turns a layout in millimetres
 * into printer dots. PlanPrintJob works from counts alone, so the plan is known without a printer.
 * The working values come from the printer or from a given resolution, through one shared
 * calculation, and PrintedLabelFrame combines them with a position on the sheet to give the
 * label's frame.
 */
#include "labels/PageGeometry.h"

#include "platform/core/Numbers.h"

int32_t StartLabelInSheet(int32_t startLabel, int32_t labelsPerSheet) {
    return startLabel >= 0 && startLabel < labelsPerSheet ? startLabel : 0;
}

PrintPlan PlanPrintJob(const std::vector<int32_t>& rows, int32_t startLabel,
                       int32_t labelsPerSheet) {
    PrintPlan plan;
    int32_t position = StartLabelInSheet(startLabel, labelsPerSheet);
    int32_t page = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        plan.Labels.push_back({page, position, rows[i]});
        if (++position == labelsPerSheet) {
            position = 0;
            // With 24 labels a sheet and a start at 22, three rows take positions 22 and 23 of
            // page 0 and position 0 of page 1. Two rows fill the sheet with nothing to follow, so
            // the job stays at one page.
            if (i + 1 < rows.size()) {
                ++page;
            }
        }
    }
    // page is the index of the last page used, so an empty list of rows still gives one page.
    plan.Pages = page + 1;
    return plan;
}

namespace {

PrintWorkingValues WorkingValues(int32_t offsetX, int32_t offsetY, int32_t dpiX, int32_t dpiY,
                                 const LabelLayoutRecord& layout) {
    PrintWorkingValues v;
    v.OffsetX = offsetX;
    v.OffsetY = offsetY;
    // An inch is 25.4 mm: 600 dots per inch give about 23.622 dots per millimetre.
    v.DotsPerMmX = Single(dpiX / Ratio(254, 10));
    v.DotsPerMmY = Single(dpiY / Ratio(254, 10));
    v.W = Single(static_cast<Extended>(layout.LabelWidth) * v.DotsPerMmX);
    v.H = Single(static_cast<Extended>(layout.LabelHeight) * v.DotsPerMmY);
    v.LeftMarginDots = Single(static_cast<Extended>(layout.MarginLeft) * v.DotsPerMmX);
    v.TopMarginDots = Single(static_cast<Extended>(layout.MarginTop) * v.DotsPerMmY);
    return v;
}

} // namespace

PrintWorkingValues ComputeWorkingValues(Printer& printer, const LabelLayoutRecord& layout) {
    // In the order the job queries them.
    const int32_t offsetX = printer.DeviceCaps(DeviceValue::PhysicalOffsetX);
    const int32_t offsetY = printer.DeviceCaps(DeviceValue::PhysicalOffsetY);
    const int32_t dpiX = printer.DeviceCaps(DeviceValue::LogPixelsX);
    const int32_t dpiY = printer.DeviceCaps(DeviceValue::LogPixelsY);
    return WorkingValues(offsetX, offsetY, dpiX, dpiY, layout);
}

PrintWorkingValues WorkingValuesAt(int32_t dpiX, int32_t dpiY, const LabelLayoutRecord& layout) {
    return WorkingValues(0, 0, dpiX, dpiY, layout);
}

TextFrame PrintedLabelFrame(const PrintWorkingValues& values, const LabelLayoutRecord& layout,
                            int32_t position) {
    const int32_t c = LabelColumn(layout, position);
    const int32_t r = LabelRow(layout, position);
    // Each edge is rounded from its exact multiple, so rounding errors do not add up: with W =
    // 826.77 and no margin, column 3 starts at 2480, where three rounded widths would give 2481.
    // The offset is taken off after rounding, so it moves all the edges by the same whole number
    // of dots.
    const auto left = [&](int32_t column) {
        return Round(static_cast<Extended>(column) * values.W + values.LeftMarginDots) -
               values.OffsetX;
    };
    const auto top = [&](int32_t row) {
        return Round(static_cast<Extended>(row) * values.H + values.TopMarginDots) - values.OffsetY;
    };
    // The text limits come from the unrounded W and H, not from the rounded edges set below, which
    // can differ by a dot from one cell to the next.
    TextFrame frame = PrintedTextFrame(left(c), top(r), values.W, values.H, values.DotsPerMmX);
    // The cell ends where the next one starts, so that neighbouring cells
    // share their edge whatever the rounding of each.
    frame.CellRight = left(c + 1);
    frame.CellBottom = top(r + 1);
    return frame;
}

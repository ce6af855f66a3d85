#pragma once

// A printer's correction of where it puts things on paper, as the user
// measured it: a point at (x, y) millimetres from the paper's top-left
// corner is printed at (x * scale x + offset x, y * scale y + offset y).
// Whole tenths, so that a value typed, stored and read back is the same
// number: of a millimetre for the offsets, of a percent for the scales. The
// ranges and what the print job does with it are the labels core's.

#include <cstdint>

struct PrinterCalibration {
    int32_t OffsetX = 0; // tenths of a millimetre
    int32_t OffsetY = 0;
    int32_t ScaleX = 1000; // tenths of a percent
    int32_t ScaleY = 1000;
    bool operator==(const PrinterCalibration&) const = default;
};
